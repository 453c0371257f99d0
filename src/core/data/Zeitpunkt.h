#pragma once

// A moment of the local clock, as backups name their copies and documents print their date.

#include <chrono>
#include <compare>
#include <ctime>

namespace rundora {

// A moment in local time, to the millisecond. A moment with year 0 is "none".
struct TZeitpunkt {
    int Jahr = 0;
    int Monat = 0;
    int Tag = 0;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Millisekunde = 0;

    bool GesetztS() const { return Jahr > 0; }
    auto operator<=>(const TZeitpunkt&) const = default;
};

TZeitpunkt LokaleZeitJetzt();
// A moment of the system clock in the user's time zone.
TZeitpunkt AusSystemzeit(std::chrono::system_clock::time_point AZeit);

// The calendar time of AZeit in the user's time zone (each platform has its own call).
std::tm LokaleZeit(std::time_t AZeit);

} // namespace rundora
