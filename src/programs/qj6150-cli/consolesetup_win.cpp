#include "programs/qj6150-cli/consolesetup.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The console's code page before, given back at the end: the console
// outlives the program.
struct ConsoleSetup::Saved
{
    UINT outputCodePage = 0;
};

ConsoleSetup::ConsoleSetup() : m_saved(std::make_unique<Saved>())
{
    // Without this Windows turns every "\n" written into "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    m_saved->outputCodePage = GetConsoleOutputCP();
    if (m_saved->outputCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
}

ConsoleSetup::~ConsoleSetup()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (m_saved->outputCodePage != 0)
        SetConsoleOutputCP(m_saved->outputCodePage);
}
