qj_add_test(tst_reportcontent core/tst_reportcontent.cpp WINDOWS)
