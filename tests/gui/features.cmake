qj_add_test(tst_optionfeatureswindow gui/tst_optionfeatureswindow.cpp GUI)
qj_add_test(tst_tonedesigner gui/tst_tonedesigner.cpp GUI)
qj_add_test(tst_weatherwindow gui/tst_weatherwindow.cpp GUI)
