# The report printed and made into PDF; the PDF is read back with poppler's
# pdftotext and pdfinfo.
qj_add_test(tst_report gui/tst_report.cpp GUI)
target_link_libraries(tst_report PRIVATE qj6150print)
target_include_directories(tst_report PRIVATE "${PROJECT_SOURCE_DIR}/src")
