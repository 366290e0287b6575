qj_add_test(tst_channelwindow gui/tst_channelwindow.cpp GUI)
