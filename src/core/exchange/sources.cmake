target_sources(qj6150core PRIVATE
    core/exchange/reportcontent.cpp core/exchange/reportcontent.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/exchange/channelcsv.cpp core/exchange/channelcsv.h
    core/exchange/channelcsvcells.cpp core/exchange/channelcsvcells.h
    core/exchange/channelcsvgenericcells.cpp
    core/exchange/channelcsvimporter.cpp core/exchange/channelcsvimporter.h
    core/exchange/csvmessages.cpp core/exchange/csvmessages.h
    core/exchange/csvtable.cpp core/exchange/csvtable.h
)
