#pragma once

// Breaking a tie between teams that agree in points, goal difference and goals: first by the
// matches among them (head-to-head, recursively for the teams still level), then by the table
// decisions the director stored. The standings tables and the resolution of placeholders
// both rank ties this way; each supplies its own matches and decisions and reads the outcome
// in its own terms (Info codes there, unambiguous places here).

#include "evaluation/Auswertungsbasis.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rundora {

// One counted match between two teams, as the comparison sees it.
struct TDirektSpiel {
    int32_t Id1 = 0;
    int32_t Id2 = 0;
    int64_t Tore1 = 0;
    int64_t Tore2 = 0;
    int64_t Punkte1 = 0;
    int64_t Punkte2 = 0;
};
using TDirektSpiele = std::vector<TDirektSpiel>;

// One entry of a head-to-head mini table.
struct TDirektRec {
    int RangIndex = 0; // position in the tied run
    int64_t Punkte = 0;
    int64_t Tore = 0;
    int64_t Gegen = 0;
    int64_t Diff = 0;
};
using TDirektListe = std::vector<TDirektRec>;

// What placed a team, in the order it happened.
enum class TVergleichsMarke : uint8_t {
    Direkt,       // head-to-head separated the team from at least one other
    Entscheidung, // a stored decision for a winner placed it
    Gleich        // a stored decision rates it equal with another team
};

struct TVergleichsZeile {
    int32_t Id = 0;
    std::vector<TVergleichsMarke> Marken; // each at most once, in the order first given
};

struct TVergleichsErgebnis {
    // The tied teams in their new order.
    std::vector<TVergleichsZeile> Zeilen;
    // Runs (first and last position in Zeilen) that neither head-to-head nor a consistent set
    // of stored decisions could separate; they keep their previous order.
    std::vector<std::pair<int, int>> OffeneLaeufe;
};

// The stored decision for a pair: the winner's id, -1 for rated equal, -2 for none.
using TEntscheidungsAbfrage = std::function<int32_t(int32_t AId1, int32_t AId2)>;

// Orders the tied teams AIds (in their current order). Only those matches of ASpiele count
// whose two teams are both among the teams being compared.
TVergleichsErgebnis DirekterVergleich(const std::vector<int32_t>& AIds, const TDirektSpiele& ASpiele,
                                      const TEntscheidungsAbfrage& AEntscheidung);

// The stored decision that applies to a pair in an evaluation: the final standings (300) fall
// back on the decision stored for the preliminary table (0), and the preliminary table of a
// plain round robin (simple mode) falls back on the one stored for the final standings, which
// then are the same table. A team id, -1 (equal) or -2 (none).
int32_t EntscheidungSuchen(const TAuswertungsbasis& ABasis, int32_t AAuswahl, bool ADamenS, int32_t AId1,
                           int32_t AId2, bool AEinfacherModusS);

} // namespace rundora
