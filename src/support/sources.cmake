target_sources(qj6150core PRIVATE
    support/dailylog.cpp support/dailylog.h
    support/fileerror.cpp support/fileerror.h
    support/inifile.cpp support/inifile.h
    support/listtext.cpp support/listtext.h
    support/logging.cpp support/logging.h
    support/numbertext.cpp support/numbertext.h
    support/pairedfilewriter.cpp support/pairedfilewriter.h
    support/promptservice.cpp support/promptservice.h
    support/safefile.cpp support/safefile.h
    support/scriptedprompts.cpp support/scriptedprompts.h
    support/statelocation.cpp support/statelocation.h
)
target_sources(qj6150gui PRIVATE
    support/twips.h
)
