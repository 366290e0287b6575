qj_add_test(tst_optionfeatureswindow gui/tst_optionfeatureswindow.cpp GUI)
qj_add_test(tst_tonedesigner gui/tst_tonedesigner.cpp GUI)
