#pragma once

// The screen reader drivers of this platform, for SprachausgabeEinrichten at program start:
// Windows JAWS, then NVDA; Linux speech-dispatcher while Orca runs. When the environment
// variable RUNDORA_SPRACHPROTOKOLL names a file, every announcement is appended to it instead
// (tests watch the program from outside that way).

#include "accessibility/TolkSRD.h"

namespace rundora {

TDriverFactory PlattformTreiber();

} // namespace rundora
