target_sources(qj6150core PRIVATE
    core/support/dailylog.cpp core/support/dailylog.h
    core/support/fileerror.cpp core/support/fileerror.h
    core/support/folder_${QJ_SYSTEM}.cpp core/support/folder.h
    core/support/inifile.cpp core/support/inifile.h
    core/support/listtext.cpp core/support/listtext.h
    core/support/logging.cpp core/support/logging.h
    core/support/numbertext.cpp core/support/numbertext.h
    core/support/pairedfilewriter.cpp core/support/pairedfilewriter.h
    core/support/pairlock_${QJ_SYSTEM}.cpp core/support/pairlock.h
    core/support/promptservice.cpp core/support/promptservice.h
    core/support/safefile.cpp core/support/safefile_${QJ_SYSTEM}.cpp core/support/safefile.h
    core/support/samefile.cpp core/support/samefile.h
    core/support/scriptedprompts.cpp core/support/scriptedprompts.h
    core/support/statelocation.cpp core/support/statelocation.h
    core/support/systemerror_${QJ_SYSTEM}.cpp core/support/systemerror.h
    core/support/windowsnames.cpp core/support/windowsnames.h
)
# What only the Windows implementation files use; ntdll tells a lock file
# being removed from one that may not be opened.
if(WIN32)
    target_sources(qj6150core PRIVATE core/support/win32_win.cpp core/support/win32.h)
    target_link_libraries(qj6150core PUBLIC ntdll)
endif()
