#ifndef _WIN32

#include "cli/Konsole.h"

#include <atomic>
#include <csignal>

namespace rundora {

namespace {

// Written by the signal handler, in whichever thread the signal reaches (the server's threads
// too): a lock-free atomic flag is safe there and seen by the command's thread.
std::atomic<bool> AbbruchS{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void AbbruchMerken(int) {
    AbbruchS = true;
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
    return AbbruchS;
}

} // namespace rundora

#endif
