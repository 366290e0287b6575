target_sources(qj6150gui PRIVATE
    gui/shell/editorfactories.cpp gui/shell/editorfactories.h
    gui/shell/editorregistry.cpp gui/shell/editorregistry.h
    gui/shell/editorsubwindow.cpp gui/shell/editorsubwindow.h
    gui/shell/maintoolbar.cpp gui/shell/maintoolbar.h
    gui/shell/mainwindow.cpp gui/shell/mainwindow.h
    gui/shell/messageboxprompts.cpp gui/shell/messageboxprompts.h
    gui/shell/reportcommands.cpp gui/shell/reportcommands.h
    gui/shell/reportoutput.h
)
