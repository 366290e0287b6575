#pragma once

#include <memory>

// The console as the command line needs it, for as long as it lives:
// standard output passes bytes unchanged (an image written to "-" stays
// whole), text in UTF-8 shows as such, and writing to a closed pipe is an
// error, not the end of the program. The system's part is in
// consolesetup_unix.cpp and consolesetup_win.cpp.
class ConsoleSetup
{
public:
    ConsoleSetup();
    ~ConsoleSetup();
    ConsoleSetup(const ConsoleSetup &) = delete;
    ConsoleSetup &operator=(const ConsoleSetup &) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};
