// The tournament file loader under coverage-guided fuzzing. Besides crashes and memory errors it
// checks the round trip: whatever loads saves, the saved file loads, and that tournament saves to
// the same bytes.

#include "data/Daten.h"
#include "data/DatenDatei.h"
#include "data/DatenFehler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace rundora;

namespace {

[[noreturn]] void Befund(const char* AText, const std::string& ADetail = {}) {
    std::fprintf(stderr, "round trip broken: %s %s\n", AText, ADetail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    TDaten Daten;
    try {
        DateiInhaltLesen(std::string_view(reinterpret_cast<const char*>(AData), ASize), Daten);
    } catch (const TDatenFehler&) {
        return 0;
    }
    std::string Erste;
    try {
        Erste = DateiInhaltErzeugen(Daten);
    } catch (const TDatenFehler& E) {
        Befund("a loaded file cannot be saved:", E.what());
    }
    TDaten Wieder;
    try {
        DateiInhaltLesen(Erste, Wieder);
    } catch (const TDatenFehler& E) {
        Befund("a saved file does not load:", E.what());
    }
    if (DateiInhaltErzeugen(Wieder) != Erste)
        Befund("saving the reloaded tournament gives other bytes");
    return 0;
}
