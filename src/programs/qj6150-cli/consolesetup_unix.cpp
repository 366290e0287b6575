#include "programs/qj6150-cli/consolesetup.h"

// Standard output takes bytes as they are and terminals show UTF-8.
struct ConsoleSetup::Saved
{
};

ConsoleSetup::ConsoleSetup() = default;

ConsoleSetup::~ConsoleSetup() = default;
