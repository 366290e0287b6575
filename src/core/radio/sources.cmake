target_sources(qj6150core PRIVATE
    core/radio/comports.cpp core/radio/comports.h
    core/radio/demoradio.cpp core/radio/demoradio.h
    core/radio/demoradios.cpp core/radio/demoradios.h
    core/radio/imagelayout.h
    core/radio/inprocesslink.cpp core/radio/inprocesslink.h
    core/radio/linkengine.cpp core/radio/linkengine.h
    core/radio/linkframes.cpp core/radio/linkframes.h
    core/radio/linkimage.cpp core/radio/linkimage.h
    core/radio/linksession.h
    core/radio/linkstate.h
    core/radio/linktransport.h
    core/radio/memoryimage.cpp core/radio/memoryimage.h
    core/radio/portlist.cpp core/radio/portlist.h
    core/radio/portsettings.h
    core/radio/ptyradio.cpp core/radio/ptyradio.h
    core/radio/radiolink.cpp core/radio/radiolink.h
    core/radio/radiosimulator.cpp core/radio/radiosimulator.h
    core/radio/readcompletion.cpp core/radio/readcompletion.h
    core/radio/receivethreshold.cpp core/radio/receivethreshold.h
    core/radio/replyclassifier.cpp core/radio/replyclassifier.h
    core/radio/seriallink.cpp core/radio/seriallink.h
    core/radio/serialportsource.cpp core/radio/serialportsource.h
    core/radio/transferkind.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/radio/radiopresence.cpp core/radio/radiopresence.h
)
