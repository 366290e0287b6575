target_sources(qj6150core PRIVATE
    core/rules/options/entryboxrules.cpp core/rules/options/entryboxrules.h
    core/rules/options/numerickeyfilter.cpp core/rules/options/numerickeyfilter.h
    core/rules/options/optioncontrol.h
    core/rules/options/optionfeaturecaptions.cpp core/rules/options/optionfeaturecaptions.h
    core/rules/options/optionfeaturerules.cpp core/rules/options/optionfeaturerules.h
    core/rules/options/weathercaptions.cpp core/rules/options/weathercaptions.h
    core/rules/options/weatherrules.cpp core/rules/options/weatherrules.h
)
