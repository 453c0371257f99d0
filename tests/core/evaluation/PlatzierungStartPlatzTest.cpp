#include "evaluation/Endstand.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TRundentyp;

// Two groups of five with an intermediate round: creation makes placement matches for places
// 7/8 (the fourths) and 9/10 (the fifths). The real schedule holds three placement matches
// between teams already filled in, so their own sides tell nothing.
struct TGruppenPlan {
    TTestTurnier B;
    std::vector<int32_t> G1, G2;
    std::vector<int> Platzierungen;
    TGruppenPlan() {
        auto& E = B.Daten().Spielplan.PlanEinstellungen[0];
        E.Spieltyp = TSpieltyp::stMeisterschaft;
        E.GruppenS = true;
        E.ZwischenrundeS = true;
        E.VorrundePlatzierungS = true;
        for (int i = 0; i < 5; ++i) {
            G1.push_back(B.Mannschaft("A" + std::to_string(i), 1));
            G2.push_back(B.Mannschaft("B" + std::to_string(i), 2));
        }
        B.Spiel(G1[0], G1[1], 1, 0, rtGruppenspiele);
        for (int i = 0; i < 3; ++i) {
            Platzierungen.push_back(B.Spiel(G1[i + 2], G2[i + 2], 1, 0, rtPlatzierung));
        }
    }
    std::vector<int32_t> Starts() {
        const TAuswertungsbasis Basis(B.Daten());
        std::vector<int32_t> Liste;
        for (const int i : Platzierungen) {
            Liste.push_back(PlatzierungStartPlatz(Basis, Basis.Spiele()[static_cast<std::size_t>(i)]));
        }
        return Liste;
    }
};

} // namespace

TEST(PlatzierungStartPlatz, TakesTheStartOfTheCreatedScheduleAtTheSamePosition) {
    TGruppenPlan P;
    EXPECT_EQ(P.Starts(), (std::vector<int32_t>{7, 9, 0}));

    // A copy of the match record finds its position as well as the snapshot's own record.
    const TAuswertungsbasis Basis(P.B.Daten());
    EXPECT_EQ(PlatzierungStartPlatz(Basis, P.B.Daten().Spielplan.Get(P.Platzierungen[1])), 9);

    // Without placement matches in the settings, creation makes none.
    P.B.Daten().Spielplan.PlanEinstellungen[0].VorrundePlatzierungS = false;
    EXPECT_EQ(P.Starts(), (std::vector<int32_t>{0, 0, 0}));
}

TEST(PlatzierungStartPlatz, ComputedOncePerSnapshotAndNeverStale) {
    TGruppenPlan P;
    // Three placement matches of one snapshot: creation's list is made once.
    const auto Vorher = PlatzierungStartPlatzBerechnungen();
    EXPECT_EQ(P.Starts(), (std::vector<int32_t>{7, 9, 0}));
    EXPECT_EQ(PlatzierungStartPlatzBerechnungen(), Vorher + 1);

    // A snapshot taken after the tournament changed sees the change: a team moved to the other
    // group leaves group 1 without a fifth.
    auto M = P.B.Daten().Mannschaften.Get(P.B.Daten().Mannschaften.FindIndex(P.G1[4]));
    M.Gruppe = 2;
    P.B.Daten().Mannschaften.Put(P.B.Daten().Mannschaften.FindIndex(P.G1[4]), M);
    EXPECT_EQ(P.Starts(), (std::vector<int32_t>{7, 0, 0}));
    EXPECT_EQ(PlatzierungStartPlatzBerechnungen(), Vorher + 2);
}

TEST(PlatzierungStartPlatz, OwnCodesComeFirst) {
    TGruppenPlan P;
    // The fifths of both groups on the first placement match: their codes say 9, not 7.
    P.B.Aendern(P.Platzierungen[0], [](TSpielRec& S) {
        S.IdM1 = PlatzhalterCode(false, static_cast<int32_t>(TPlatzhalterArt::Gruppe), 105);
        S.IdM2 = PlatzhalterCode(false, static_cast<int32_t>(TPlatzhalterArt::Gruppe), 205);
    });
    EXPECT_EQ(P.Starts()[0], 9);
}
