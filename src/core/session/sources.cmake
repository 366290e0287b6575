target_sources(qj6150core PRIVATE
    core/session/documentcommands.cpp core/session/documentcommands.h
    core/session/safetycommands.cpp core/session/safetycommands.h
    core/session/startup.cpp core/session/startup.h
    core/session/session.cpp core/session/session.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/session/channelcsvcommands.cpp core/session/channelcsvcommands.h
    core/session/configurationtextcommands.cpp core/session/configurationtextcommands.h
    core/session/exportfile.cpp core/session/exportfile.h
    core/session/importfile.cpp core/session/importfile.h
)
