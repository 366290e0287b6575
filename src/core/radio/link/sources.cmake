target_sources(qj6150core PRIVATE
    core/radio/link/linkengine.cpp core/radio/link/linkengine.h
    core/radio/link/linkframes.cpp core/radio/link/linkframes.h
    core/radio/link/linkstate.h
    core/radio/link/linktransport.h
    core/radio/link/radiolink.cpp core/radio/link/radiolink.h
    core/radio/link/receivethreshold.cpp core/radio/link/receivethreshold.h
    core/radio/link/replyclassifier.cpp core/radio/link/replyclassifier.h
    core/radio/link/seriallink.cpp core/radio/link/seriallink.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/radio/link/radiopresence.cpp core/radio/link/radiopresence.h
)
