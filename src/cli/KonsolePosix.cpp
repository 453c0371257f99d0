#ifndef _WIN32

#include "cli/Konsole.h"

#include <csignal>

namespace rundora {

namespace {

// Written by the signal handler: only a lock-free flag is safe there.
volatile std::sig_atomic_t AbbruchS = 0;

void AbbruchMerken(int) {
    AbbruchS = 1;
}

} // namespace

void StandardausgabeBinaer() {}

void StandardeingabeBinaer() {}

void AbbruchAbfangen() {
    struct sigaction Aktion {};
    Aktion.sa_handler = AbbruchMerken;
    sigemptyset(&Aktion.sa_mask);
    sigaction(SIGINT, &Aktion, nullptr);
    sigaction(SIGTERM, &Aktion, nullptr);
}

bool AbbruchVerlangtS() {
    return AbbruchS != 0;
}

} // namespace rundora

#endif
