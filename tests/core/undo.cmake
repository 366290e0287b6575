qj_add_test(tst_undohistory core/tst_undohistory.cpp WINDOWS)
