target_sources(qj6150gui PRIVATE
    gui/common/editorframe.cpp gui/common/editorframe.h
    gui/common/editorhooks.h
    gui/common/listselector.cpp gui/common/listselector.h
    gui/common/numericentrybox.cpp gui/common/numericentrybox.h
    gui/common/soundcardtoneoutput.cpp gui/common/soundcardtoneoutput.h
    gui/common/toneplaybackservice.cpp gui/common/toneplaybackservice.h
    gui/common/twips.h
    gui/common/twipslayout.cpp gui/common/twipslayout.h
    gui/common/undokeyrouter.cpp gui/common/undokeyrouter.h
)
