qj_add_test(tst_statelocation core/tst_statelocation.cpp)
qj_add_test(tst_portlist core/tst_portlist.cpp)
