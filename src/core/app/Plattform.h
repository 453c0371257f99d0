#pragma once

// The few things the application shell's engine asks the operating system; each platform answers
// in a file of its own (Plattform*.cpp).

#include <ctime>

namespace rundora {

// Windows file systems take names that differ only in case for the same file; the others don't.
#ifdef _WIN32
inline constexpr bool DateinamenOhneGrossKleinS = true;
#else
inline constexpr bool DateinamenOhneGrossKleinS = false;
#endif

} // namespace rundora
