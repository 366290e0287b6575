# The sound card, through Qt Multimedia, in a module the program loads on the
# first tone (start-up stays free of the sound system's libraries). Tests link it.
add_library(qj6150audio SHARED
    modules/audio/audiomodule.cpp
    modules/audio/qttoneoutput.cpp modules/audio/qttoneoutput.h)
target_include_directories(qj6150audio PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(qj6150audio PUBLIC Qt6::Multimedia)
set_target_properties(qj6150audio PROPERTIES
    PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY "${QJ_PROGRAM_DIR}")
add_dependencies(qj6150 qj6150audio)
