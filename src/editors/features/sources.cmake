target_sources(qj6150core PRIVATE
    editors/features/entryboxrules.cpp editors/features/entryboxrules.h
    editors/features/eventlooppacer.cpp editors/features/eventlooppacer.h
    editors/features/numerickeyfilter.cpp editors/features/numerickeyfilter.h
    editors/features/optioncontrol.h
    editors/features/optionfeaturecaptions.cpp editors/features/optionfeaturecaptions.h
    editors/features/optionfeaturerules.cpp editors/features/optionfeaturerules.h
    editors/features/playbackpacer.h
    editors/features/recordingtoneoutput.cpp editors/features/recordingtoneoutput.h
    editors/features/rogertonerules.cpp editors/features/rogertonerules.h
    editors/features/tonelists.cpp editors/features/tonelists.h
    editors/features/toneoutput.h
    editors/features/toneplayer.cpp editors/features/toneplayer.h
    editors/features/tonepreview.cpp editors/features/tonepreview.h
    editors/features/tonetexts.cpp editors/features/tonetexts.h
    editors/features/weathercaptions.cpp editors/features/weathercaptions.h
    editors/features/weatherrules.cpp editors/features/weatherrules.h
)
target_sources(qj6150gui PRIVATE
    editors/features/editorframe.cpp editors/features/editorframe.h
    editors/features/featureeditors.cpp editors/features/featureeditors.h
    editors/features/numericentrybox.cpp editors/features/numericentrybox.h
    editors/features/optionfeatureswindow.cpp editors/features/optionfeatureswindow.h
    editors/features/soundcardtoneoutput.cpp editors/features/soundcardtoneoutput.h
    editors/features/tonedesignerwindow.cpp editors/features/tonedesignerwindow.h
    editors/features/toneplaybackservice.cpp editors/features/toneplaybackservice.h
    editors/features/tonepreviewwidget.cpp editors/features/tonepreviewwidget.h
    editors/features/twipslayout.cpp editors/features/twipslayout.h
    editors/features/weatherchannelwindow.cpp editors/features/weatherchannelwindow.h
)

# The sound card, through Qt Multimedia, in a module the program loads on the
# first tone (start-up stays free of the sound system's libraries). Tests link it.
add_library(qj6150audio SHARED
    editors/features/audiomodule.cpp
    editors/features/qttoneoutput.cpp editors/features/qttoneoutput.h)
target_include_directories(qj6150audio PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(qj6150audio PUBLIC Qt6::Multimedia)
set_target_properties(qj6150audio PROPERTIES
    PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY "${QJ_PROGRAM_DIR}")
add_dependencies(qj6150 qj6150audio)
