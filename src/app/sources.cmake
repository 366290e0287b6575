target_sources(qj6150core PRIVATE
    app/portsettings.h
    app/startup.cpp app/startup.h
    app/workspace.cpp app/workspace.h
)
target_sources(qj6150gui PRIVATE
    app/mainwindow.cpp app/mainwindow.h
    app/messageboxprompts.cpp app/messageboxprompts.h
)
