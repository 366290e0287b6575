qj_add_test(tst_memoryimage core/tst_memoryimage.cpp)
