/*
 * Checks the head-to-head comparison and how stored manual decisions are looked up for it.
 * `Spiele()` gives one fixed set of results among four teams. One match lists team 4 first, so the
 * pairs are not ordered by id.
 */
#include "evaluation/DirekterVergleich.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TVergleichsMarke;

// Team 1 beat 2, 3 and 4; those three drew among themselves.
TDirektSpiele Spiele() {
    return {{1, 2, 1, 0, 2, 0}, {1, 3, 1, 0, 2, 0}, {4, 1, 0, 1, 0, 2},
            {2, 3, 1, 1, 1, 1}, {3, 4, 1, 1, 1, 1}, {2, 4, 1, 1, 1, 1}};
}

} // namespace

// The callback stands for stored decisions and is called with a pair of teams. -2 means nothing
// stored; otherwise it returns the winner's id, and -1 marks the pair as equal.
TEST(DirekterVergleich, SeparatesWhatItCanAndReportsTheRest) {
    struct TFall {
        const char* Name;
        TEntscheidungsAbfrage Entscheidung;
        std::vector<int32_t> Reihenfolge;
        std::vector<std::vector<TVergleichsMarke>> Marken;
        std::vector<std::pair<int, int>> OffeneLaeufe;
    };
    const std::vector<TFall> Faelle = {
        {"no stored decisions",
         [](int32_t, int32_t) { return -2; },
         {1, 2, 3, 4},
         {{Direkt}, {Direkt}, {Direkt}, {Direkt}},
         {{1, 3}}},
        {"3 before both others, who are rated equal",
         [](int32_t A, int32_t B) { return A == 3 || B == 3 ? 3 : -1; },
         {1, 3, 2, 4},
         {{Direkt}, {Direkt, Entscheidung}, {Direkt, Entscheidung, Gleich}, {Direkt, Entscheidung, Gleich}},
         {}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        const auto Ergebnis = DirekterVergleich({1, 2, 3, 4}, Spiele(), Fall.Entscheidung);
        std::vector<int32_t> Reihenfolge;
        std::vector<std::vector<TVergleichsMarke>> Marken;
        for (const auto& Z : Ergebnis.Zeilen) {
            Reihenfolge.push_back(Z.Id);
            Marken.push_back(Z.Marken);
        }
        EXPECT_EQ(Reihenfolge, Fall.Reihenfolge);
        EXPECT_EQ(Marken, Fall.Marken);
        EXPECT_EQ(Ergebnis.OffeneLaeufe, Fall.OffeneLaeufe);
    }
}

// Each row stores one decision for the pair 5/7 with winner 7, then asks under another evaluation
// or category. 7 means the stored decision was found, -2 that it was not. Evaluation 0 and 300 are
// the preliminary table and the final standings, as the row names state.
TEST(DirekterVergleich, StoredDecisionFallbacks) {
    struct TFall {
        const char* Name;
        int32_t Gespeichert;
        bool DamenS;
        int32_t Gefragt;
        bool EinfacherModusS;
        int32_t Erwartet; // 7 = the stored winner
    };
    const std::vector<TFall> Faelle = {
        {"same evaluation, pair asked the other way round", 1, false, 1, false, 7},
        {"final standings fall back on the preliminary table", 0, false, 300, false, 7},
        {"a plain round robin falls back on the final standings", 300, false, 0, true, 7},
        {"otherwise the preliminary table does not", 300, false, 0, false, -2},
        {"no fallback between other evaluations", 100, false, 1, true, -2},
        {"categories are separate", 0, true, 0, false, -2},
    };
    for (const auto& Fall : Faelle) {
        TTestTurnier B;
        B.Entscheidung(Fall.Gespeichert, 5, 7, 7, Fall.DamenS);
        const TAuswertungsbasis Basis(B.Daten());
        EXPECT_EQ(EntscheidungSuchen(Basis, Fall.Gefragt, false, 7, 5, Fall.EinfacherModusS), Fall.Erwartet)
            << Fall.Name;
    }
    TTestTurnier B;
    // With decisions stored for both the preliminary table (5) and the final standings (-1),
    // asking for the final standings returns -1. The fallback is used only when no own decision
    // exists.
    B.Entscheidung(0, 5, 7, 5);
    B.Entscheidung(300, 5, 7, -1);
    EXPECT_EQ(EntscheidungSuchen(TAuswertungsbasis(B.Daten()), 300, false, 5, 7, false), -1)
        << "a decision of the final standings themselves comes first";
}
