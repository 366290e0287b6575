# Makes the Windows packages from the installed run tree (the target
# windows-packages runs it): the portable zip and the NSIS installer.
#   cmake -DBUILD_DIR= -DSTAGE= -DSTEM= -DZIP= -DSETUP= -DNSIS_SCRIPT= -DMAKENSIS= -P packages.cmake
foreach(var BUILD_DIR STAGE STEM ZIP SETUP NSIS_SCRIPT)
    if(NOT ${var})
        message(FATAL_ERROR "packages.cmake: ${var} is not set")
    endif()
endforeach()

# The tree as `cmake --install` lays it out, in a folder named after the release.
set(tree "${STAGE}/${STEM}")
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${tree}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing the run tree into ${tree} failed")
endif()
foreach(required Version.ini Z100/qj6150.exe Z100/qj6150-cli.exe Z100/Qt6Core.dll
                 Z100/platforms/qwindows.dll Z100/Init/0_QJ615_New.dat)
    if(NOT EXISTS "${tree}/${required}")
        message(FATAL_ERROR "the run tree lacks ${required}")
    endif()
endforeach()

# Portable: unpacked anywhere the user can write, it keeps its settings inside.
file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip "${STEM}"
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "making ${ZIP} failed")
endif()
message(STATUS "Portable archive: ${ZIP}")

if(NOT MAKENSIS)
    message(FATAL_ERROR "makensis is not installed (Debian package nsis): no installer made")
endif()
file(REMOVE "${SETUP}")
# Shown by Windows beside the uninstall entry.
file(GLOB_RECURSE files "${tree}/*")
set(bytes 0)
foreach(file IN LISTS files)
    file(SIZE "${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
execute_process(COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DTREE=${tree}" "-DOUTFILE=${SETUP}"
                        "-DSIZE_KB=${kilobytes}" "${NSIS_SCRIPT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${SETUP}")
    message(FATAL_ERROR "makensis failed (${status})")
endif()
message(STATUS "Installer: ${SETUP}")
