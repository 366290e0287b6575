qj_add_test(tst_mainwindow gui/tst_mainwindow.cpp GUI)
qj_add_test(tst_dialogs gui/tst_dialogs.cpp GUI)
qj_add_test(tst_messageboxes gui/tst_messageboxes.cpp GUI)
qj_add_test(tst_undo gui/tst_undo.cpp GUI)
