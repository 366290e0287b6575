target_sources(qj6150core PRIVATE
    core/safety/backupstore.cpp core/safety/backupstore.h
    core/safety/configurationdiff.cpp core/safety/configurationdiff.h
    core/safety/transfersafety.cpp core/safety/transfersafety.h
)
