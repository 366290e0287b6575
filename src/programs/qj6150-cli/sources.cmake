target_sources(qj6150-cli PRIVATE
    programs/qj6150-cli/cliarguments.cpp programs/qj6150-cli/cliarguments.h
    programs/qj6150-cli/clicontext.cpp programs/qj6150-cli/clicontext.h
    programs/qj6150-cli/clilog.cpp programs/qj6150-cli/clilog.h
    programs/qj6150-cli/consoleprompts.cpp programs/qj6150-cli/consoleprompts.h
    programs/qj6150-cli/consolesetup_${QJ_SYSTEM}.cpp programs/qj6150-cli/consolesetup.h
    programs/qj6150-cli/csvcommands.cpp programs/qj6150-cli/csvcommands.h
    programs/qj6150-cli/filecommands.cpp programs/qj6150-cli/filecommands.h
    programs/qj6150-cli/groupwritecommand.cpp programs/qj6150-cli/groupwritecommand.h
    programs/qj6150-cli/imagecommands.cpp programs/qj6150-cli/imagecommands.h
    programs/qj6150-cli/inputwatch_${QJ_SYSTEM}.cpp programs/qj6150-cli/inputwatch.h
    programs/qj6150-cli/main.cpp
    programs/qj6150-cli/radiocommands.cpp programs/qj6150-cli/radiocommands.h
    programs/qj6150-cli/reportcommand.cpp programs/qj6150-cli/reportcommand.h
    programs/qj6150-cli/safetycommands.cpp programs/qj6150-cli/safetycommands.h
    programs/qj6150-cli/stopsignals_${QJ_SYSTEM}.cpp programs/qj6150-cli/stopsignals.h
)
