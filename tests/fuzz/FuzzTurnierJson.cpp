// The JSON input of "rundora-cli build" under coverage-guided fuzzing. Every refusal must be one
// of our own messages (TCliFehler or TDatenFehler), never a library's exception; whatever is
// accepted must save, and the saved file must load again.

#include "cli/CliFehler.h"
#include "cli/TurnierJson.h"
#include "data/DatenDatei.h"
#include "data/DatenFehler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace rundora;

namespace {

[[noreturn]] void Befund(const char* AText, const std::string& ADetail = {}) {
    std::fprintf(stderr, "%s %s\n", AText, ADetail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    const std::string Text(reinterpret_cast<const char*>(AData), ASize);
    TDaten Daten;
    try {
        TurnierAusJson(TurnierJsonLesen("fuzz.json", Text), Daten);
    } catch (const TCliFehler&) {
        return 0;
    } catch (const TDatenFehler&) {
        return 0;
    } catch (const std::exception& E) {
        Befund("a library's exception reaches the user:", E.what());
    }
    bool DamenS = false;
    if (Daten.Mannschaften.BestandsGrenzenStatus(DamenS) != TMannschaftGrenzenStatus::mgsOk)
        return 0;
    std::string Datei;
    try {
        Datei = DateiInhaltErzeugen(Daten);
    } catch (const TDatenFehler& E) {
        Befund("accepted JSON cannot be saved:", E.what());
    }
    TDaten Wieder;
    try {
        DateiInhaltLesen(Datei, Wieder);
    } catch (const TDatenFehler& E) {
        Befund("the file built from JSON does not load:", E.what());
    }
    return 0;
}
