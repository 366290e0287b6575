target_sources(qj6150gui PRIVATE
    gui/dialogs/aboutdialog.cpp gui/dialogs/aboutdialog.h
    gui/dialogs/backupdialog.cpp gui/dialogs/backupdialog.h
    gui/dialogs/comparewindow.cpp gui/dialogs/comparewindow.h
    gui/dialogs/languagedialog.cpp gui/dialogs/languagedialog.h
    gui/dialogs/portdialog.cpp gui/dialogs/portdialog.h
    gui/dialogs/progresswindow.cpp gui/dialogs/progresswindow.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_GUI_SOURCES
    gui/dialogs/groupwritewindow.cpp gui/dialogs/groupwritewindow.h
)
