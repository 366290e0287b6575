# Backups of every transfer, comparison of configurations, verification.
target_sources(qj6150core PRIVATE
    safetynet/backupstore.cpp safetynet/backupstore.h
    safetynet/configurationdiff.cpp safetynet/configurationdiff.h
    safetynet/transfersafety.cpp safetynet/transfersafety.h
)
target_sources(qj6150gui PRIVATE
    safetynet/backupdialog.cpp safetynet/backupdialog.h
    safetynet/comparewindow.cpp safetynet/comparewindow.h
)
