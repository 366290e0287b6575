# The Windows build: its own tests of the Win32 files, run under Wine by the
# Windows build's ctest. The Linux build: the Windows build itself, cross-built,
# tested and installed under Wine (test-windows.sh), skipped without a Qt for
# Windows.
if(WIN32)
    qj_add_test(tst_windowsfiles windows/tst_windowsfiles.cpp WINDOWS)
    qj_add_test(tst_windowsports windows/tst_windowsports.cpp WINDOWS)
    # Loads the modules from the program folder as the program does.
    qj_add_test(tst_windowsmodules windows/tst_windowsmodules.cpp WINDOWS)
    target_link_libraries(tst_windowsmodules PRIVATE Qt6::Widgets)
    add_dependencies(tst_windowsmodules qj6150audio qj6150print)
    return()
endif()

add_test(NAME windows_build
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/windows/test-windows.sh" "${PROJECT_SOURCE_DIR}"
                 "${CMAKE_BINARY_DIR}/windows")
# The longest test: started first when ctest runs tests side by side.
set_tests_properties(windows_build PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 3600 LABELS windows
                                              COST 2000)
