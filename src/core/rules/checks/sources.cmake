target_sources(qj6150core PRIVATE
    core/rules/checks/radiorules.cpp core/rules/checks/radiorules.h
    core/rules/checks/writecheck.cpp core/rules/checks/writecheck.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/rules/checks/configurationtext.cpp core/rules/checks/configurationtext.h
)
