target_sources(qj6150core PRIVATE
    core/transfer/linkoutcometexts.cpp core/transfer/linkoutcometexts.h
    core/transfer/transfercommands.cpp core/transfer/transfercommands.h
    core/transfer/transferview.h
    core/transfer/transferworkflow.cpp core/transfer/transferworkflow.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/transfer/backgroundbackups.cpp core/transfer/backgroundbackups.h
    core/transfer/groupwrite.cpp core/transfer/groupwrite.h
    core/transfer/radiowritejob.cpp core/transfer/radiowritejob.h
    core/transfer/radiowriterow.cpp core/transfer/radiowriterow.h
)
