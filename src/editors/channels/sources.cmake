target_sources(qj6150core PRIVATE
    editors/channels/cellkeys.cpp editors/channels/cellkeys.h
    editors/channels/channelcaptions.cpp editors/channels/channelcaptions.h
    editors/channels/channeldetails.cpp editors/channels/channeldetails.h
    editors/channels/channelgridfill.cpp editors/channels/channelgridfill.h
    editors/channels/channelgroups.cpp editors/channels/channelgroups.h
    editors/channels/channelstore.cpp editors/channels/channelstore.h
    editors/channels/frequencyplan.cpp editors/channels/frequencyplan.h
    editors/channels/groupsettings.cpp editors/channels/groupsettings.h
    editors/channels/workchannels.cpp editors/channels/workchannels.h
)
target_sources(qj6150gui PRIVATE
    editors/channels/channeleditors.cpp editors/channels/channeleditors.h
)
