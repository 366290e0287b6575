# The sound card in a module the program loads on the first tone (start-up
# stays free of the sound system's libraries): through Qt Multimedia on Linux,
# through the Windows audio API (waveOut) on Windows. Tests link it.
add_library(qj6150audio SHARED
    modules/audio/audiomodule_${QJ_SYSTEM}.cpp
    modules/audio/sinewave.cpp modules/audio/sinewave.h)
if(WIN32)
    target_sources(qj6150audio PRIVATE
        modules/audio/waveouttoneoutput.cpp modules/audio/waveouttoneoutput.h)
    target_link_libraries(qj6150audio PUBLIC Qt6::Core winmm)
else()
    target_sources(qj6150audio PRIVATE
        modules/audio/qttoneoutput.cpp modules/audio/qttoneoutput.h)
    target_link_libraries(qj6150audio PUBLIC Qt6::Multimedia)
endif()
target_include_directories(qj6150audio PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
qj_program_module(qj6150audio)
add_dependencies(qj6150 qj6150audio)
