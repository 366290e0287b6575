target_sources(qj6150gui PRIVATE
    gui/editors/channeldetailpanel.cpp gui/editors/channeldetailpanel.h
    gui/editors/channelgridmodel.cpp gui/editors/channelgridmodel.h
    gui/editors/channelgridview.cpp gui/editors/channelgridview.h
    gui/editors/channelwindow.cpp gui/editors/channelwindow.h
    gui/editors/frequencydelegate.cpp gui/editors/frequencydelegate.h
    gui/editors/frequencyeditor.cpp gui/editors/frequencyeditor.h
    gui/editors/optionfeatureswindow.cpp gui/editors/optionfeatureswindow.h
    gui/editors/tonedesignerwindow.cpp gui/editors/tonedesignerwindow.h
    gui/editors/tonepreviewwidget.cpp gui/editors/tonepreviewwidget.h
    gui/editors/weatherchannelwindow.cpp gui/editors/weatherchannelwindow.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_GUI_SOURCES
    gui/editors/channellistdelegate.cpp gui/editors/channellistdelegate.h
    gui/editors/channellistmodel.cpp gui/editors/channellistmodel.h
    gui/editors/channellistwindow.cpp gui/editors/channellistwindow.h
)
