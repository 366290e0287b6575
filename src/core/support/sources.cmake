target_sources(qj6150core PRIVATE
    core/support/dailylog.cpp core/support/dailylog.h
    core/support/fileerror.cpp core/support/fileerror.h
    core/support/folder.cpp core/support/folder.h
    core/support/inifile.cpp core/support/inifile.h
    core/support/listtext.cpp core/support/listtext.h
    core/support/logging.cpp core/support/logging.h
    core/support/numbertext.cpp core/support/numbertext.h
    core/support/pairedfilewriter.cpp core/support/pairedfilewriter.h
    core/support/pairlock.cpp core/support/pairlock.h
    core/support/promptservice.cpp core/support/promptservice.h
    core/support/safefile.cpp core/support/safefile.h
    core/support/samefile.cpp core/support/samefile.h
    core/support/scriptedprompts.cpp core/support/scriptedprompts.h
    core/support/statelocation.cpp core/support/statelocation.h
)
