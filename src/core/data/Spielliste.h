#pragma once

// The matches a category has to play, before they get a hall and a time: round robins,
// home-and-away passes, groups, intermediate round, placement matches and finals.

#include "data/Typen.h"

#include <string>
#include <vector>

namespace rundora {

class TMannschaften;
class TSpielplan;
class TZufall;

// The order in which the rounds of a category are played: 1 for the preliminary rounds up to
// 6 for the final.
int RundenStufe(TRundentyp ARunde);
inline constexpr int MaxRundenStufe = 6;
// The final and the match for 3rd place.
bool IstFinaltypRunde(TRundentyp ARunde);
// Semifinals, final and match for 3rd place go to the final halls when there are any.
bool IstFinalhallenRunde(TRundentyp ARunde);

// A pairing of a round robin: 1-based positions in the team list, M1 on side 1.
struct TSpielPaar {
    int M1 = 0;
    int M2 = 0;

    bool operator==(const TSpielPaar&) const = default;
};
using TSpieleArr = std::vector<TSpielPaar>;

// How long a team rests between two of its matches, as the fewest and most matches of others in
// between; 0 until a gap was seen.
struct TMinMax {
    int Min = 0;
    int Max = 0;
};
using TMinMaxArr = std::vector<TMinMax>;

// The pairings of a round robin of AAnzahl teams in the order that spreads every team's matches.
TSpieleArr JederGegenJedenPaare(int AAnzahl);
// The gaps of every team (index 0 is team 1) in an arrangement of AAnzahl teams.
TMinMaxArr PaarAbstaende(const TSpieleArr& APaare, int AAnzahl);

struct TSpiellisteErgebnis {
    TSpieleListe Spiele; // hall -1, time 0, provisional ids
    std::string Fehler;  // the translated failure; empty when the list could be built
};

// The pending list of one category from the plan settings of APlan and the teams; the teams
// are shuffled through AZufall.
TSpiellisteErgebnis SpiellisteErstellen(const TSpielplan& APlan, bool ADamenS,
                                        const TMannschaften& AMannschaften, TZufall& AZufall);

} // namespace rundora
