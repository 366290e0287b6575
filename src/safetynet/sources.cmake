# Backups of every transfer, comparison of configurations, verification.
target_sources(qj6150core PRIVATE
    safetynet/backupstore.cpp safetynet/backupstore.h
    safetynet/configurationdiff.cpp safetynet/configurationdiff.h
    safetynet/transfersafety.cpp safetynet/transfersafety.h
)
