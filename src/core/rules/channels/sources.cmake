target_sources(qj6150core PRIVATE
    core/rules/channels/cellkeys.cpp core/rules/channels/cellkeys.h
    core/rules/channels/channelcaptions.cpp core/rules/channels/channelcaptions.h
    core/rules/channels/channeldetails.cpp core/rules/channels/channeldetails.h
    core/rules/channels/channelgridfill.cpp core/rules/channels/channelgridfill.h
    core/rules/channels/channelgroups.cpp core/rules/channels/channelgroups.h
    core/rules/channels/channelstepnames.cpp core/rules/channels/channelstepnames.h
    core/rules/channels/channelstore.cpp core/rules/channels/channelstore.h
    core/rules/channels/groupsettings.cpp core/rules/channels/groupsettings.h
    core/rules/channels/workchannels.cpp core/rules/channels/workchannels.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/rules/channels/channellistrows.cpp core/rules/channels/channellistrows.h
)
