# The Windows build, cross-compiled with MinGW-w64 against the Qt for Windows
# (scripts/windows.sh). Programs of the build that run while building (the
# tools that make the shipped data) and the tests run under Wine, in a Wine
# prefix of the build's own, with the Qt DLLs on Wine's search path.
find_program(QJ_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(QJ_WINE NAMES wine64 wine)

# The Qt for Windows in use: its DLLs (bin/) and plugins (plugins/).
get_target_property(QJ_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(QJ_QT_WINDOWS_BIN "${QJ_QT_CORE_DLL}" DIRECTORY)
get_filename_component(QJ_QT_WINDOWS_PREFIX "${QJ_QT_WINDOWS_BIN}" DIRECTORY)
set(QJ_QT_WINDOWS_PLUGINS "${QJ_QT_WINDOWS_PREFIX}/plugins")

set(QJ_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH "Wine prefix for the build's programs and tests")
set(QJ_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
# Wine takes Windows paths; Z: is the Linux root. Qt's own settings (no
# screen, messages on standard error) are in the prefix (wine-run.sh): Wine
# passes no QT_* variable on.
set(QJ_WINE_ENV
    "QJ_WINEPREFIX=${QJ_WINE_PREFIX}"
    "QJ_WINEPATH=Z:${QJ_QT_WINDOWS_BIN}")
if(CMAKE_CROSSCOMPILING)
    if(NOT QJ_WINE)
        message(WARNING "Wine is not installed: the Windows build cannot make its data files or run its tests")
    endif()
    set(QJ_RUN_BUILT ${CMAKE_COMMAND} -E env ${QJ_WINE_ENV} bash "${QJ_WINE_RUN}")
    # ctest runs every test program this way.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QJ_RUN_BUILT})
else()
    set(QJ_RUN_BUILT ${CMAKE_COMMAND} -E env "PATH=${QJ_QT_WINDOWS_BIN};$ENV{PATH}"
        "QT_QPA_PLATFORM=offscreen")
endif()
