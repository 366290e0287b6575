target_sources(qj6150core PRIVATE
    app/documentcommands.cpp app/documentcommands.h
    app/maincaptions.cpp app/maincaptions.h
    app/safetycommands.cpp app/safetycommands.h
    app/startup.cpp app/startup.h
    app/workspace.cpp app/workspace.h
)
target_sources(qj6150gui PRIVATE
    app/aboutdialog.cpp app/aboutdialog.h
    app/editorfactories.cpp app/editorfactories.h
    app/editorhooks.h
    app/editorsubwindow.cpp app/editorsubwindow.h
    app/languagedialog.cpp app/languagedialog.h
    app/mainwindow.cpp app/mainwindow.h
    app/messageboxprompts.cpp app/messageboxprompts.h
)
list(APPEND QJ_ON_DEMAND_CORE_SOURCES app/channelcsvcommands.cpp app/channelcsvcommands.h)
