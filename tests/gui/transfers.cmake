qj_add_test(tst_transfers gui/tst_transfers.cpp GUI)
qj_add_test(tst_groupwritewindow gui/tst_groupwritewindow.cpp GUI)
