# The check for sums returned with a deduced type, on a file of cases: each
# line marked "flag" must be named by its line, no other line may be.
#   cmake -DCHECK=tests/stringbuildercheck.py -DSCRATCH=<dir> -P tests/stringbuildercheck-fixture.cmake
foreach(var CHECK SCRATCH)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
file(WRITE "${SCRATCH}/cases.cpp" [=[
QString a(qint16 stored)
{
    const auto bracketed = [](qint16 v) {
        return u'(' + QString::number(v) + u')'; // flag
    };
    const auto named = [](qint16 v) -> QString { return u'(' + QString::number(v) + u')'; };
    const auto captured = [&, this](int v) mutable noexcept {
        if (v)
            return QString::number(v) + u"x"_s; // flag
        return QString();
    };
    const auto nested = [](int v) -> QString {
        const auto inner = [v] { return prefix() + QString::number(v); }; // flag
        return inner();
    };
    const auto called = [](QString s) { return s.left(3) + "x"; }; // flag
    const auto counted = [](int v) { return v++; };
    const auto signs = [](int v) { return -v; };
    const auto unary = [](int v) { return +v; };
    const auto grouped = [](int v) { return std::max(v + 1, 2); };
    const auto texts = [](int) { return "a+b"; };
    // return a + b; in a comment
    return bracketed(stored) + named(stored);
}
auto joined(const QString &a) { return a + u'/'; } // flag
auto declared(const QString &a) -> QString { return a + u'/'; }
static auto twice(int v)
{
    return v + v; // flag
}
QString plain(const QString &a) { return a + a; }
int subscripted(int *values) { return values[0] + values[1]; }
]=])

execute_process(COMMAND python3 "${CHECK}" "${SCRATCH}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(status EQUAL 0)
    message(FATAL_ERROR "the check passed a file with sums returned with a deduced type")
endif()
file(STRINGS "${SCRATCH}/cases.cpp" lines)
set(number 0)
set(expected 0)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(FIND "${line}" "// flag" flagged)
    string(FIND "${out}" "cases.cpp:${number}:" named)
    if(NOT flagged EQUAL -1)
        math(EXPR expected "${expected} + 1")
        if(named EQUAL -1)
            message(FATAL_ERROR "the check did not name line ${number}: ${line}")
        endif()
    elseif(NOT named EQUAL -1)
        message(FATAL_ERROR "the check named line ${number}, which is sound: ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
