#include "programs/qj6150-cli/consolesetup.h"

#include <csignal>

// Standard output takes bytes as they are and terminals show UTF-8.
struct ConsoleSetup::Saved
{
};

ConsoleSetup::ConsoleSetup()
{
    // A reader of our output that went away (a closed pipe) makes the write
    // fail with a reason, instead of ending the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
}

ConsoleSetup::~ConsoleSetup() = default;
