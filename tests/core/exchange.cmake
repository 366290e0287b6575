qj_add_test(tst_channelcsv core/tst_channelcsv.cpp WINDOWS)
qj_add_test(tst_csvcli core/tst_csvcli.cpp)
