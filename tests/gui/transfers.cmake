qj_add_test(tst_transfers gui/tst_transfers.cpp GUI)
