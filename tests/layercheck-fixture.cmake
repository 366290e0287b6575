# The layer check itself: a tiny tree with one include that runs up the layers,
# one that runs down and a file in no layer. The check must fail, name the
# upward include by file and line and the stray file, and pass the rest.
#   cmake -DCHECK=tests/layercheck.sh -DSCRATCH=<dir> -P tests/layercheck-fixture.cmake
foreach(var CHECK SCRATCH)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(src "${SCRATCH}/src")
file(REMOVE_RECURSE "${src}")
file(WRITE "${src}/core/data/record.h" "#pragma once\n#include <QString>\n#include \"core/support/text.h\"\n")
file(WRITE "${src}/core/support/text.h" "#pragma once\n")
file(WRITE "${src}/core/rules/channels/rule.cpp"
     "#include \"core/rules/channels/rule.h\"\n\n  # include \"gui/editors/grid.h\" // up\n#include \"core/data/record.h\"\n")
file(WRITE "${src}/gui/editors/grid.h" "#pragma once\n#include \"core/rules/channels/rule.h\"\n")
file(WRITE "${src}/stray/loose.h" "#pragma once\n")
# Within a folder split by job: the link may not reach the simulator.
file(WRITE "${src}/core/radio/simulator/radio.h" "#pragma once\n#include \"core/radio/link/engine.h\"\n")
file(WRITE "${src}/core/radio/link/engine.cpp" "#include \"core/radio/simulator/radio.h\"\n")

execute_process(COMMAND bash "${CHECK}" "${src}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(status EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree with an upward include")
endif()
set(expected
    "core/rules/channels/rule.cpp:3:   # include \"gui/editors/grid.h\" // up (core/rules may not include gui/editors)"
    "stray/loose.h: in no layer; add its folder to tests/layercheck.sh"
    "core/radio/link/engine.cpp:1: #include \"core/radio/simulator/radio.h\" (core/radio/link may not include core/radio/simulator)")
foreach(line IN LISTS expected)
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the layer check did not print: ${line}")
    endif()
endforeach()
string(REGEX MATCHALL "may not include" reports "${out}")
list(LENGTH reports count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "the layer check reported ${count} includes, expected the two upward ones only")
endif()

# Without the upward include and the stray file the same tree passes.
file(WRITE "${src}/core/rules/channels/rule.cpp" "#include \"core/data/record.h\"\n")
file(REMOVE_RECURSE "${src}/stray")
file(WRITE "${src}/core/radio/link/engine.cpp" "#include \"core/radio/link/engine.h\"\n")
execute_process(COMMAND bash "${CHECK}" "${src}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the layer check failed a clean tree:\n${out}")
endif()
file(REMOVE_RECURSE "${src}")
