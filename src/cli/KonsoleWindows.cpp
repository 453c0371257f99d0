#ifdef _WIN32

#include "cli/Konsole.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>

namespace rundora {

namespace {

// Set from the thread Windows starts for the console's control events.
std::atomic<bool> AbbruchS{false};

BOOL WINAPI AbbruchMerken(DWORD AEreignis) {
    switch (AEreignis) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        AbbruchS = true;
        // Closing the window ends the process shortly after this returns; the command's next
        // look at the flag, every few milliseconds, mostly comes before that.
        if (AEreignis == CTRL_CLOSE_EVENT) {
            Sleep(1000);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void StandardausgabeBinaer() {
    std::cout.flush();
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

void StandardeingabeBinaer() {
    _setmode(_fileno(stdin), _O_BINARY);
}

void AbbruchAbfangen() {
    SetConsoleCtrlHandler(AbbruchMerken, TRUE);
}

bool AbbruchVerlangtS() {
    return AbbruchS;
}

} // namespace rundora

#endif
