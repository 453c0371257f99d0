#pragma once
// What the plan settings of a category prescribe against the matches that exist, and how far the
// category's final standings are already determined by them. Reads a snapshot; changes nothing.
#include "evaluation/Auswertungsbasis.h"
#include <cstdint>
#include <string>

namespace rundora {

inline constexpr int StrukturOffen = 0;
inline constexpr int StrukturVorlaeufig = 1;
inline constexpr int StrukturUnvollstaendig = 2;
inline constexpr int StrukturVollstaendig = 3;

struct TStrukturpruefung {
    bool OkS = false;    // complete (round structure) or in order (round order)
    std::string Befunde; // the findings, separated by one blank
};

struct TStrukturstatus {
    int Status = StrukturOffen;
    std::string NochErforderlich; // what a complete final standing still needs
    std::string Abweichung;       // contradictions between settings and schedule
};

// The settings as the settings tab shows them: unknown values replaced, impossible combinations
// switched off.
TEinstellungen PlanEinstellungenNormalisiert(const TEinstellungen& AEinstellungen);

// "Herren" or "Damen".
std::string KategorieWort(bool ADamenS);
// The display name of a round ("Punkterunde", ..., "Platz 3").
std::string RundenName(TRundentyp ARunde);
// "offen", "vorläufig", "unvollständig", "vollständig".
std::string StrukturstatusText(int AStatus);

std::string SollStrukturText(const TAuswertungsbasis& ABasis, bool ADamenS);
std::string IstStrukturText(const TAuswertungsbasis& ABasis, bool ADamenS);

// Whether the matches of evaluation 0, 1, 2 or 100 form the round the settings ask for.
TStrukturpruefung Rundenstrukturpruefung(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl);
// Whether later rounds start after, and are only filled once, the rounds they depend on.
TStrukturpruefung RundenReihenfolge(const TAuswertungsbasis& ABasis, bool ADamenS);
TStrukturstatus Strukturstatus(const TAuswertungsbasis& ABasis, bool ADamenS);

} // namespace rundora
