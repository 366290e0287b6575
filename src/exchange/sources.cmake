# Channel lists as CSV: used by the CLI and, on demand, by File → Import and
# Export Channels (linked last, see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    exchange/channelcsv.cpp exchange/channelcsv.h
    exchange/csvmessages.cpp exchange/csvmessages.h
    exchange/csvtable.cpp exchange/csvtable.h
)
