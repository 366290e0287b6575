target_sources(qj6150core PRIVATE
    exchange/channelcsv.cpp exchange/channelcsv.h
    exchange/csvmessages.cpp exchange/csvmessages.h
    exchange/csvtable.cpp exchange/csvtable.h
)
