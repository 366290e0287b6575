qj_add_test(tst_channelrules core/tst_channelrules.cpp WINDOWS)
qj_add_test(tst_channellistrows core/tst_channellistrows.cpp WINDOWS)
