# Printing, through Qt Print Support, in a module the program loads on the
# first print, preview or PDF (start-up stays free of the print system's
# libraries). Tests link it.
add_library(qj6150print SHARED
    modules/print/printmodule.cpp
    modules/print/reportprinter.cpp modules/print/reportprinter_${QJ_SYSTEM}.cpp
    modules/print/reportprinter.h)
target_include_directories(qj6150print PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(qj6150print PUBLIC Qt6::PrintSupport)
qj_program_module(qj6150print)
add_dependencies(qj6150 qj6150print)
