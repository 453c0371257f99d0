/*
 * Checks the final standings and the best-attack and best-defence statistics. `TAuswertung`
 * computes one evaluation once, and its helpers read the text of one cell column across all rows:
 * 0 is the place, 1 the name, 8 the average and 11 the info field. The tournament structs build
 * fixed results that the tests extend with knock-out matches before evaluating.
 */
#include "evaluation/Endstand.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TSpielStatus;
using enum TRundentyp;
using TTexte = std::vector<std::string>;

struct TAuswertung {
    TAuswertungsbasis Basis;
    TRanglistenErgebnis E;

    TAuswertung(const TDaten& ADaten, int32_t AAuswahl = AuswahlEndstand, bool AMeisterschaftS = false)
        : Basis(ADaten), E(AuswertungBerechnen(Basis, false, AAuswahl, AMeisterschaftS)) {}

    // Rebuilds the cells of every row on each call. This is cheap for these few teams and keeps
    // the helper free of cached state.
    TTexte Spalte(std::size_t ASpalte) const {
        TTexte Liste;
        for (std::size_t i = 0; i < E.Zeilen.size(); ++i) {
            Liste.push_back(AuswertungZellen(Basis, E, i)[ASpalte]);
        }
        return Liste;
    }
    TTexte Namen() const { return Spalte(1); }
    TTexte Plaetze() const { return Spalte(0); }
    TTexte Infos() const { return Spalte(11); }
};

// Four teams in a round robin A > B > C > D, then semifinals 1-4 and 2-3.
struct THalbfinalTurnier {
    TTestTurnier B;
    int32_t A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"), D = B.Mannschaft("D");
    THalbfinalTurnier() {
        B.Spiel(A, Bb, 3, 0);
        B.Spiel(A, C, 3, 0);
        B.Spiel(A, D, 3, 0);
        B.Spiel(Bb, C, 2, 0);
        B.Spiel(Bb, D, 2, 0);
        B.Spiel(C, D, 1, 0);
        B.Spiel(A, D, 2, 1, rtHalbfinale);
        // Semifinal winners are A (2:1 against D) and C (1:0 against B). The tests then add the
        // final and the third-place match as needed.
        B.Spiel(Bb, C, 0, 1, rtHalbfinale);
    }
};

} // namespace

TEST(Endstand, FinalAndThirdPlaceMatchFixPlacesOneToFour) {
    THalbfinalTurnier T;
    // C beats A 3:2 in the final and comes first. B and D draw 1:1, and free throws 3:2 give B
    // third place, hence "P3/FW".
    T.B.Spiel(T.A, T.C, 2, 3, rtFinale);
    const int i = T.B.Spiel(T.Bb, T.D, 1, 1, rtPlatz3);
    T.B.Aendern(i, [](TSpielRec& S) {
        S.FreiwurfTreffer = {3, 2};
        S.BevorzugteMannschaft = 1;
    });
    const TAuswertung E(T.B.Daten());
    EXPECT_EQ(E.Namen(), (TTexte{"C", "A", "B", "D"}));
    EXPECT_EQ(E.Plaetze(), (TTexte{"1", "2", "3", "4"}));
    EXPECT_EQ(E.Infos(), (TTexte{"FIN", "FIN", "P3/FW", "P3/FW"}));
    EXPECT_EQ(E.E.Zaehler.OffeneFinalspiele, 0);
}

TEST(Endstand, OpenFinalShowsItsRangeAndSemifinalRangesOrderTheRows) {
    {
        SCOPED_TRACE("final and third-place match scheduled, still open");
        THalbfinalTurnier T;
        T.B.Offen(T.A, T.C, rtFinale);
        T.B.Offen(T.Bb, T.D, rtPlatz3);
        const TAuswertung E(T.B.Daten());
        // With both deciding matches open, the places show as ranges and the counter reports the
        // two open matches.
        EXPECT_EQ(E.Plaetze(), (TTexte{"1-2", "1-2", "3-4", "3-4"}));
        EXPECT_EQ(E.Infos(), (TTexte{"HF/!", "HF/!", "HF/!", "HF/!"}));
        EXPECT_EQ(E.E.Zaehler.OffeneFinalspiele, 2);
    }
    {
        SCOPED_TRACE("final not yet scheduled");
        THalbfinalTurnier T;
        const TAuswertung E(T.B.Daten());
        // Without a scheduled final, the semifinal winners A and C are listed before the losers B
        // and D, each pair sharing its range.
        EXPECT_EQ(E.Namen(), (TTexte{"A", "C", "B", "D"}));
        EXPECT_EQ(E.Plaetze(), (TTexte{"1-2", "1-2", "3-4", "3-4"}));
    }
    {
        SCOPED_TRACE("final open without semifinals");
        TTestTurnier B;
        const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C");
        B.Spiel(A, Bb, 1, 0);
        B.Spiel(A, C, 1, 0);
        B.Spiel(Bb, C, 1, 0);
        // Without semifinals, the open final gives its two teams the range 1-2, and C's place
        // stays "offen".
        B.Offen(A, Bb, rtFinale);
        const TAuswertung E(B.Daten());
        EXPECT_EQ(E.Plaetze(), (TTexte{"1-2", "1-2", "offen"}));
        EXPECT_EQ(E.Infos()[0], "FIN/!");
    }
}

TEST(Endstand, FinalWithoutRatingPlacesByTableBase) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C");
    B.Spiel(A, Bb, 1, 0);
    B.Spiel(A, C, 1, 0);
    B.Spiel(C, Bb, 1, 0);
    // The table gives A two wins, C one and B none. The final without rating leaves that order
    // standing, and both finalists are tagged "FIN/oW".
    B.Status(C, A, ssOhneWertung, rtFinale);
    const TAuswertung E(B.Daten());
    EXPECT_EQ(E.Namen(), (TTexte{"A", "C", "B"}));
    EXPECT_EQ((std::vector<int32_t>{E.E.Zeilen[0].Platz, E.E.Zeilen[1].Platz, E.E.Zeilen[2].Platz}),
              (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(E.Infos()[0], "FIN/oW");
    EXPECT_EQ(E.Infos()[1], "FIN/oW");
}

namespace {

// 2 x 4 teams; the top three of each group go on to the intermediate round.
struct TGruppenTurnier {
    TTestTurnier B;
    std::vector<int32_t> G1, G2;
    explicit TGruppenTurnier(bool AGastS = false) {
        for (int i = 0; i < 4; ++i) {
            // The second argument is the group, and only A1 can be made a guest.
            G1.push_back(B.Mannschaft("A" + std::to_string(i + 1), 1, AGastS && i == 0));
            G2.push_back(B.Mannschaft("B" + std::to_string(i + 1), 2));
        }
        // In each group the lower index wins.
        for (const auto* G : {&G1, &G2}) {
            for (int i = 0; i < 4; ++i) {
                for (int j = i + 1; j < 4; ++j) {
                    B.Spiel((*G)[i], (*G)[j], 2, 1, rtGruppenspiele);
                }
            }
        }
        // Intermediate round: group 1 beats group 2 except A3.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // A1 and A2 win 3:0 against each of B1 to B3, while A3 loses every intermediate
                // match 0:1.
                B.Spiel(G1[i], G2[j], i == 2 ? 0 : 3, i == 2 ? 1 : 0, rtZwischenrunde);
            }
        }
    }
};

} // namespace

TEST(Endstand, IntermediateRoundGivesPlacesFiveAndSixAndPlacementMatchSevenAndEight) {
    TGruppenTurnier T;
    // Intermediate table: A1, A2 (6 wins), then B1, B2, B3, A3; take A1-A2 final, B1-B2 third.
    T.B.Spiel(T.G1[0], T.G1[1], 2, 1, rtFinale);
    T.B.Spiel(T.G2[1], T.G2[0], 2, 1, rtPlatz3);
    T.B.Spiel(T.G2[3], T.G1[3], 2, 1, rtPlatzierung);
    const TAuswertung E(T.B.Daten());
    // The final and the third-place match decide 1 to 4. The intermediate table gives B3 and A3
    // places 5 and 6. B4 beating A4 in the placement match gives 7 and 8.
    EXPECT_EQ(E.Namen(), (TTexte{"A1", "A2", "B2", "B1", "B3", "A3", "B4", "A4"}));
    std::vector<int32_t> P;
    for (const auto& R : E.E.Zeilen) {
        P.push_back(R.Platz);
    }
    EXPECT_EQ(P, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The settings ask for none of these rounds, and the placement match names no group places,
    // so only the places of the final and the third-place match show.
    EXPECT_EQ(E.Plaetze(), (TTexte{"1", "2", "3", "4", "offen", "offen", "offen", "offen"}));
    // The statistics of the six intermediate teams are those of the intermediate round.
    const auto& B3 = E.E.Zeilen[4];
    EXPECT_EQ(B3.Sp, 5);
    // B3's 5 matches are its group matches against B1 and B2 (one goal each) and three
    // intermediate matches (one goal against A3). That gives 3 goals, so group matches among
    // intermediate teams count.
    EXPECT_EQ(B3.Tore, 3);
}

TEST(Endstand, PlacementMatchStartPlaces) {
    struct TFall {
        const char* Name;
        int32_t Id1, Id2;
        int32_t Start;
    };
    // Placeholder codes: kind 3 is a group place coded as group * 100 + place, kind 1 a
    // preliminary place and kind 2 an intermediate place.
    const auto G = [](int32_t AGruppe, int32_t APlatz) {
        return PlatzhalterCode(false, 3, AGruppe * 100 + APlatz);
    };
    const auto V = [](int32_t APlatz) { return PlatzhalterCode(false, 1, APlatz); };
    const auto Z = [](int32_t APlatz) { return PlatzhalterCode(false, 2, APlatz); };
    // Fourth places of both groups start at 7, third places at 5. Template pairs start at their
    // smaller place, in either order. Only an odd first place counts. Same-group pairs and mixed
    // kinds give 0, meaning no start place.
    const std::vector<TFall> Faelle = {
        {"fourth of each group", G(1, 4), G(2, 4), 7},
        {"third of each group", G(2, 3), G(1, 3), 5},
        {"same group", G(1, 4), G(1, 5), 0},
        {"preliminary template 7/8", V(7), V(8), 7},
        {"intermediate template 6/5", Z(6), Z(5), 5},
        {"even first place is no template", V(8), V(9), 0},
        {"mixed kinds", V(7), Z(8), 0},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTestTurnier B;
        B.Offen(F.Id1, F.Id2, rtPlatzierung);
        const TAuswertungsbasis Basis(B.Daten());
        EXPECT_EQ(PlatzierungStartPlatz(Basis, Basis.Spiele()[0]), F.Start);
    }
}

// Two decided placement matches nobody can place: only the first takes 7 and 8.
TEST(Endstand, UnknownPlacementMatchesNeverShareTheirPlaces) {
    TTestTurnier B;
    std::vector<int32_t> T;
    for (int i = 0; i < 6; ++i) {
        T.push_back(B.Mannschaft("T" + std::to_string(i + 1)));
    }
    B.Spiel(T[0], T[1], 2, 0, rtFinale);
    B.Spiel(T[2], T[3], 2, 0, rtPlatzierung);
    B.Spiel(T[4], T[5], 2, 0, rtPlatzierung);
    const TAuswertung E(B.Daten());
    auto Plaetze = E.E.Zeilen;
    std::vector<int32_t> P;
    for (const auto& R : Plaetze) {
        P.push_back(R.Platz);
    }
    // The test sorts because only the set of places matters here: the first unknown placement
    // match takes 7 and 8, and no two teams share a place.
    std::sort(P.begin(), P.end());
    EXPECT_EQ(P, (std::vector<int32_t>{1, 2, 3, 4, 7, 8}));
}

TEST(Endstand, ChampionshipRemovesGuestsAndClosesThePlaces) {
    TGruppenTurnier T(true); // A1 is a guest
    T.B.Spiel(T.G1[1], T.G1[0], 2, 1, rtFinale);
    T.B.Spiel(T.G2[0], T.G2[1], 2, 1, rtPlatz3);
    // In the normal view the guest A1 keeps second place, marked "(Gast)".
    const TAuswertung Ohne(T.B.Daten(), AuswahlEndstand, false);
    EXPECT_EQ(Ohne.Namen()[1], "A1 (Gast)");
    // The championship view removes A1, leaving 7 rows. A2 and B1 move up and the places close to
    // 1 through 7 without a gap.
    const TAuswertung Mit(T.B.Daten(), AuswahlEndstand, true);
    ASSERT_EQ(Mit.E.Zeilen.size(), 7U);
    EXPECT_EQ(Mit.Namen()[0], "A2");
    EXPECT_EQ(Mit.Namen()[1], "B1");
    std::vector<int32_t> P;
    for (const auto& R : Mit.E.Zeilen) {
        P.push_back(R.Platz);
    }
    EXPECT_EQ(P, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    // Without the guest's match: two group and three intermediate matches.
    EXPECT_EQ(Mit.E.Zeilen[0].Sp, 5);
}

TEST(Endstand, BestAttackAndDefenceShareEqualAverages) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"), D = B.Mannschaft("D");
    // A concedes 3 in 2, B 6 in 4, C 10 in 2, D never plays a counted match.
    B.Spiel(A, C, 4, 1);
    B.Spiel(A, Bb, 1, 2);
    B.Spiel(Bb, C, 2, 2);
    B.Spiel(Bb, C, 5, 1);
    B.Spiel(Bb, C, 3, 2);
    B.Offen(D, A);
    const TAuswertung Def(B.Daten(), AuswahlBesteDefensive);
    // A's 3 in 2 and B's 6 in 4 both give 1.50, so they share place 1 and C follows at 3. D, with
    // no counted match, shows "-" and comes last.
    EXPECT_EQ(Def.Namen(), (TTexte{"A", "B", "C", "D"}));
    EXPECT_EQ(Def.Plaetze(), (TTexte{"1", "1", "3", "4"}));
    EXPECT_EQ(Def.Spalte(8), (TTexte{"1.50", "1.50", "3.50", "-"}));
    EXPECT_EQ(Def.Infos()[0], "Statistik");
    const TAuswertung Off(B.Daten(), AuswahlBesteOffensive);
    EXPECT_EQ(Off.Namen(), (TTexte{"B", "A", "C", "D"}));
    // B scores 2 + 2 + 5 + 3 = 12 goals in 4 matches, which leads the attack ranking at 3.00.
    EXPECT_EQ(Off.Spalte(8)[0], "3.00");
}
