target_sources(qj6150core PRIVATE
    core/safety/backupstore.cpp core/safety/backupstore.h
    core/safety/configurationdiff.cpp core/safety/configurationdiff.h
    core/safety/transfercommands.cpp core/safety/transfercommands.h
    core/safety/transfersafety.cpp core/safety/transfersafety.h
    core/safety/transferview.h
    core/safety/transferworkflow.cpp core/safety/transferworkflow.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/safety/groupwrite.cpp core/safety/groupwrite.h
    core/safety/radiowritejob.cpp core/safety/radiowritejob.h
    core/safety/radiowriterow.cpp core/safety/radiowriterow.h
)
