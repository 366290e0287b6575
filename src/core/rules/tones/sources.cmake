target_sources(qj6150core PRIVATE
    core/rules/tones/eventlooppacer.cpp core/rules/tones/eventlooppacer.h
    core/rules/tones/playbackpacer.h
    core/rules/tones/recordingtoneoutput.cpp core/rules/tones/recordingtoneoutput.h
    core/rules/tones/rogertonerules.cpp core/rules/tones/rogertonerules.h
    core/rules/tones/tonelists.cpp core/rules/tones/tonelists.h
    core/rules/tones/toneoutput.h
    core/rules/tones/toneplayer.cpp core/rules/tones/toneplayer.h
    core/rules/tones/tonepreview.cpp core/rules/tones/tonepreview.h
    core/rules/tones/tonetexts.cpp core/rules/tones/tonetexts.h
)
