target_sources(qj6150-cli PRIVATE
    cli/cliarguments.cpp cli/cliarguments.h
    cli/clicontext.cpp cli/clicontext.h
    cli/consoleprompts.cpp cli/consoleprompts.h
    cli/csvcommands.cpp cli/csvcommands.h
    cli/filecommands.cpp cli/filecommands.h
    cli/imagecommands.cpp cli/imagecommands.h
    cli/main.cpp
    cli/radiocommands.cpp cli/radiocommands.h
    cli/reportcommand.cpp cli/reportcommand.h
    cli/safetycommands.cpp cli/safetycommands.h
)
