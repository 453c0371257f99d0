/*
 * Splits a system-clock moment into local calendar fields plus milliseconds, using each platform's
 * reentrant local-time call.
 */
#include "data/Zeitpunkt.h"

#include <algorithm>

namespace rundora {

TZeitpunkt AusSystemzeit(std::chrono::system_clock::time_point AZeit) {
    using namespace std::chrono;
    const auto Ms = duration_cast<milliseconds>(AZeit.time_since_epoch()).count();
    // Floors instead of truncating before the epoch: -1500 ms gives -2 s here and 500 ms below.
    const std::time_t Sekunden = static_cast<std::time_t>(Ms / 1000 - (Ms % 1000 < 0 ? 1 : 0));
    const std::tm T = LokaleZeit(Sekunden);
    return TZeitpunkt{T.tm_year + 1900,
                      T.tm_mon + 1,
                      T.tm_mday,
                      T.tm_hour,
                      T.tm_min,
                      std::min(T.tm_sec, 59),
                      static_cast<int>(((Ms % 1000) + 1000) % 1000)};
}

TZeitpunkt LokaleZeitJetzt() {
    return AusSystemzeit(std::chrono::system_clock::now());
}

std::tm LokaleZeit(std::time_t AZeit) {
    std::tm Ergebnis{};
#ifdef _WIN32
    localtime_s(&Ergebnis, &AZeit);
#else
    localtime_r(&AZeit, &Ergebnis);
#endif
    return Ergebnis;
}

} // namespace rundora
