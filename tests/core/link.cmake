qj_add_test(tst_memoryimage core/tst_memoryimage.cpp)
qj_add_test(tst_linkengine core/tst_linkengine.cpp)
qj_add_test(tst_seriallink core/tst_seriallink.cpp)
qj_add_test(tst_linkcli core/tst_linkcli.cpp)
