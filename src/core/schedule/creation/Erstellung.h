#pragma once

// What creating a schedule needs besides the schedule itself. The engine keeps no tournament
// object of its own, so the caller hands in the halls, the teams, the random source behind the
// shuffling and the place where failures are shown.

#include <cstdint>
#include <string>
#include <vector>

namespace rundora {

class THallen;
class TMannschaften;
class TSpielplan;
class TZufall;

// Where creation shows its failures (an information box with an OK button in the program).
class TErstellungsMeldungen {
public:
    virtual ~TErstellungsMeldungen() = default;
    virtual void Information(const std::string& AText) = 0;
};

// Keeps the messages instead of showing them, so that a scratch run can tell its reason later.
class TMeldungsprotokoll : public TErstellungsMeldungen {
public:
    void Information(const std::string& AText) override { Texte.push_back(AText); }
    void Weitergeben(TErstellungsMeldungen* AZiel) const {
        if (AZiel)
            for (const std::string& Text : Texte)
                AZiel->Information(Text);
    }
    std::vector<std::string> Texte;
};

// The program places with the indexed search; the plain search that follows the rules step by
// step stays as the yardstick the tests measure it against. Both give the same schedule.
enum class TPlatzierungsart { Schnell, Referenz };

struct TErstellungsUmgebung {
    const THallen& Hallen;
    const TMannschaften& Mannschaften;
    TZufall& Zufall;
    TErstellungsMeldungen* Meldungen = nullptr;
    TPlatzierungsart Platzierung = TPlatzierungsart::Schnell;
};

// Creates on a scratch copy that takes the working copy's settings but none of its matches or
// table decisions, and hands the new schedule to the working copy only on success: a failure
// never leaves a half-made schedule behind.
bool ErstellenAufKopie(TSpielplan& AArbeitskopie, int32_t AKategorie, bool AMeldungenS,
                       const TErstellungsUmgebung& AUmgebung);
TSpielplan Schmierkopie(const TSpielplan& AArbeitskopie);

} // namespace rundora
