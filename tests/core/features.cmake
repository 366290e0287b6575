qj_add_test(tst_optionfeaturerules core/tst_optionfeaturerules.cpp WINDOWS)
qj_add_test(tst_rogertonerules core/tst_rogertonerules.cpp WINDOWS)
qj_add_test(tst_toneplayer core/tst_toneplayer.cpp WINDOWS)
qj_add_test(tst_weatherrules core/tst_weatherrules.cpp WINDOWS)
