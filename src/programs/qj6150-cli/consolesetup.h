#pragma once

#include <memory>

// The console as the command line needs it, for as long as it lives:
// standard output passes bytes unchanged (an image written to "-" stays
// whole), and text in UTF-8 shows as such. The system's part is in
// consolesetup_unix.cpp (nothing to do) and consolesetup_win.cpp.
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
