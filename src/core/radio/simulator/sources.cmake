target_sources(qj6150core PRIVATE
    core/radio/simulator/demoline_${QJ_SYSTEM}.cpp core/radio/simulator/demoline.h
    core/radio/simulator/demoradio.cpp core/radio/simulator/demoradio.h
    core/radio/simulator/demoradios.cpp core/radio/simulator/demoradios.h
    core/radio/simulator/inprocesslink.cpp core/radio/simulator/inprocesslink.h
    core/radio/simulator/radiosimulator.cpp core/radio/simulator/radiosimulator.h
    core/radio/simulator/simulatedline.cpp core/radio/simulator/simulatedline.h
)
# The demo radios' pseudo-terminals; Windows has none (demoline_win.cpp).
if(NOT WIN32)
    target_sources(qj6150core PRIVATE
        core/radio/simulator/ptyradio.cpp core/radio/simulator/ptyradio.h)
endif()
