# Fails when a file of the lower layers includes a header of the application
# or the editors: data, link, i18n and support are shared by the windows, the
# command-line companion and the tests, so they must not depend on either.
#   cmake -DSOURCE_DIR=<repo>/src -P layercheck.cmake
set(offenders "")
foreach(folder data link i18n support)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](app|editors)/")
        foreach(line IN LISTS lines)
            file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
            list(APPEND offenders "${name}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " text)
    message(FATAL_ERROR "lower layers include app/ or editors/:\n  ${text}")
endif()
message(STATUS "data, link, i18n and support include nothing of app/ or editors/")
