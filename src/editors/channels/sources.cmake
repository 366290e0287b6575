target_sources(qj6150core PRIVATE
    editors/channels/cellkeys.cpp editors/channels/cellkeys.h
    editors/channels/channelcaptions.cpp editors/channels/channelcaptions.h
    editors/channels/channeldetails.cpp editors/channels/channeldetails.h
    editors/channels/channelgridfill.cpp editors/channels/channelgridfill.h
    editors/channels/channelgroups.cpp editors/channels/channelgroups.h
    editors/channels/channelstore.cpp editors/channels/channelstore.h
    editors/channels/groupsettings.cpp editors/channels/groupsettings.h
    editors/channels/workchannels.cpp editors/channels/workchannels.h
)
target_sources(qj6150gui PRIVATE
    editors/channels/channeldetailpanel.cpp editors/channels/channeldetailpanel.h
    editors/channels/channeleditors.cpp editors/channels/channeleditors.h
    editors/channels/channelgridmodel.cpp editors/channels/channelgridmodel.h
    editors/channels/channelgridview.cpp editors/channels/channelgridview.h
    editors/channels/channelwindow.cpp editors/channels/channelwindow.h
    editors/channels/frequencydelegate.cpp editors/channels/frequencydelegate.h
    editors/channels/frequencyeditor.cpp editors/channels/frequencyeditor.h
    editors/channels/listselector.cpp editors/channels/listselector.h
)
# The channel list is opened on demand: linked last (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    editors/channels/channellistrows.cpp editors/channels/channellistrows.h)
list(APPEND QJ_ON_DEMAND_GUI_SOURCES
    editors/channels/channellistdelegate.cpp editors/channels/channellistdelegate.h
    editors/channels/channellistmodel.cpp editors/channels/channellistmodel.h
    editors/channels/channellistwindow.cpp editors/channels/channellistwindow.h)
