qj_add_test(tst_channelrules core/tst_channelrules.cpp)
