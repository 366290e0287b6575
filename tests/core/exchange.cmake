qj_add_test(tst_channelcsv core/tst_channelcsv.cpp WINDOWS)
qj_add_test(tst_csvcli core/tst_csvcli.cpp)
# The CSV files that other programs and spreadsheets write.
target_compile_definitions(tst_channelcsv PRIVATE QJ_CSV_FILES="${CMAKE_CURRENT_LIST_DIR}/data/csv")
