target_sources(qj6150core PRIVATE
    core/radio/simulator/demoradio.cpp core/radio/simulator/demoradio.h
    core/radio/simulator/demoradios.cpp core/radio/simulator/demoradios.h
    core/radio/simulator/inprocesslink.cpp core/radio/simulator/inprocesslink.h
    core/radio/simulator/ptyradio.cpp core/radio/simulator/ptyradio.h
    core/radio/simulator/radiosimulator.cpp core/radio/simulator/radiosimulator.h
)
