/*
 * Writes the engine's messages to the error stream with terminal line ends.
 */
#include "cli/KonsolenRueckfragen.h"

#include "cli/Argumente.h"

namespace rundora {

void TKonsolenRueckfragen::Melden(const std::string& AText) {
    FFehler << Meldungszeilen(AText) << std::flush;
}

} // namespace rundora
