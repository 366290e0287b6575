# Writes a manual page from a program's --help text; the SYNOPSIS is the
# help's usage line.
#   cmake -DPROGRAM=<exe> -DNAME=<name> -DSUMMARY=<one line> -DVERSION=<v> -DDATE=<YYYY-MM-DD>
#         -DOUTPUT=<file.1> -P manpage.cmake
# The help may go to stdout or stderr and end with any exit status: both
# streams are taken and the status is ignored, so the page follows the help
# whatever the program's conventions.
foreach(var PROGRAM NAME SUMMARY VERSION DATE OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "manpage.cmake: ${var} is not set")
    endif()
endforeach()

execute_process(COMMAND "${PROGRAM}" --help
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
set(help "${out}${err}")
# A usage line may name the program by the path it was started from.
string(REPLACE "${PROGRAM}" "${NAME}" help "${help}")
string(STRIP "${help}" help)
if(help STREQUAL "")
    message(FATAL_ERROR "manpage.cmake: ${PROGRAM} --help printed nothing (status ${status})")
endif()

# "usage: NAME <command> [options]" gives the arguments of the synopsis.
if(NOT help MATCHES "(^|\n)[Uu]sage: ${NAME} ([^\n]*)")
    message(FATAL_ERROR "manpage.cmake: the help of ${PROGRAM} has no line \"usage: ${NAME} ...\"")
endif()
string(STRIP "${CMAKE_MATCH_2}" synopsis)

# troff escapes: backslashes first, then lines that would read as requests.
string(REPLACE "\\" "\\e" synopsis "${synopsis}")
string(REPLACE "-" "\\-" synopsis "${synopsis}")
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

string(TOUPPER "${NAME}" title)
string(REPLACE "-" "\\-" name_escaped "${NAME}")
file(WRITE "${OUTPUT}"
".TH ${title} 1 \"${DATE}\" \"${NAME} ${VERSION}\" \"User Commands\"
.SH NAME
${name_escaped} \\- ${SUMMARY}
.SH SYNOPSIS
.B ${name_escaped}
${synopsis}
.SH DESCRIPTION
The text below is the program's own help (\\fB${name_escaped} \\-\\-help\\fR).
.PP
.nf
${help}
.fi
.SH FILES
Settings and daily logs are kept in
\\fI$XDG_CONFIG_HOME/QJ6150/QJ6150/mysetup.ini\\fR and
\\fI$XDG_DATA_HOME/QJ6150/QJ6150/logs/\\fR; nothing is written into the installed
program tree. A day's log stops at 10 MB and logs older than 31 days are removed
when the program starts.
")
