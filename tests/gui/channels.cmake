qj_add_test(tst_channelwindow gui/tst_channelwindow.cpp GUI)
qj_add_test(tst_channellist gui/tst_channellist.cpp GUI)
