# Printing, through Qt Print Support, in a module the program loads on the
# first print, preview or PDF (start-up stays free of the print system's
# libraries). Tests link it.
add_library(qj6150print SHARED
    modules/print/printmodule.cpp
    modules/print/reportprinter.cpp modules/print/reportprinter.h)
target_include_directories(qj6150print PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(qj6150print PUBLIC Qt6::PrintSupport)
set_target_properties(qj6150print PROPERTIES
    PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY "${QJ_PROGRAM_DIR}")
add_dependencies(qj6150 qj6150print)
