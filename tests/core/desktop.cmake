# The Linux build's packaging; the Windows build's is tested from the Linux
# build (tests/windows).
if(WIN32)
    return()
endif()

qj_add_test(tst_statelocation core/tst_statelocation.cpp)
qj_add_test(tst_portlist core/tst_portlist.cpp)

# The Debian package, built by scripts/package.sh (a release build of its own
# in the test build tree) and run from an unpacked tree. Skipped without dpkg-deb.
add_test(NAME package_deb
         COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/package/test-package.sh" "${PROJECT_SOURCE_DIR}"
                 "${CMAKE_BINARY_DIR}/package-release")
# The longest test: started first when ctest runs tests side by side.
set_tests_properties(package_deb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 3600 LABELS package COST 1000)
