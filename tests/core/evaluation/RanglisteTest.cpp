/*
 * Tests RanglisteBerechnen and the helpers around it. The cases check the order of rows, the codes
 * in each row's Hinweis, the place texts, and whether a decision is still needed. In these cases
 * DV appears where head-to-head matches separated teams, and FW where stored decisions did. "!"
 * marks a tie still open, "=" teams rated equal, and AUS, NA, Abb and oW mark withdrawals,
 * absence, abandonment and matches without rating. TTabelle keeps the snapshot TAuswertungsbasis
 * together with the result computed from it, so helpers such as PlatzText and EntscheidungNoetig
 * get both. Further cases cover guests in championship mode, the teams of the intermediate round,
 * 64-bit sums, and cell and name texts.
 */
#include "evaluation/Rangliste.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TSpielStatus;
using enum TRundentyp;

// Basis is declared before E on purpose: members are initialised in declaration order, and E is
// computed from Basis.
struct TTabelle {
    TAuswertungsbasis Basis;
    TRanglistenErgebnis E;

    TTabelle(const TDaten& ADaten, int32_t AAuswahl, bool AMeisterschaftS = false, bool ADamenS = false)
        : Basis(ADaten), E(RanglisteBerechnen(Basis, ADamenS, AAuswahl, AMeisterschaftS)) {}

    std::vector<std::string> Namen() const {
        std::vector<std::string> Liste;
        for (const auto& R : E.Zeilen) {
            Liste.push_back(R.Name);
        }
        return Liste;
    }
    std::vector<std::string> Hinweise() const {
        std::vector<std::string> Liste;
        for (const auto& R : E.Zeilen) {
            Liste.push_back(R.Hinweis);
        }
        return Liste;
    }
    std::vector<std::string> Plaetze() const {
        std::vector<std::string> Liste;
        for (std::size_t i = 0; i < E.Zeilen.size(); ++i) {
            Liste.push_back(PlatzText(Basis, E, i));
        }
        return Liste;
    }
    // The name must be in the table, because the result of find_if is dereferenced without a
    // check.
    const TRangRec& Zeile(const std::string& AName) const {
        return *std::find_if(E.Zeilen.begin(), E.Zeilen.end(),
                             [&](const TRangRec& R) { return R.Name == AName; });
    }
    bool EntscheidungNoetigS() const { return EntscheidungNoetig(Basis, E); }
};

using TTexte = std::vector<std::string>;

} // namespace

// A beat B, B beat C, C beat A by the same score, and D beat all three: the three are level on
// everything and head-to-head separates nobody.
TEST(Rangliste, CyclicTieIsMarkedOnlyWhereItsPlacesFeedALaterRound) {
    struct TFall {
        const char* Name;
        std::vector<int32_t> Vorrundenplaetze; // places named by "%d. Vorrunde" placeholders
        TTexte Hinweise;
        bool EntscheidungNoetigS;
    };
    const std::vector<TFall> Faelle = {
        {"no later round: every tie matters", {}, {"", "DV/FW/!", "DV/FW/!", "DV/FW/!"}, true},
        {"the run starts at place 2, which feeds a placement match",
         {1, 2},
         {"", "DV/FW/!", "DV/FW/!", "DV/FW/!"},
         true},
        {"only place 1 feeds a later round", {1}, {"", "", "", ""}, false},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier B;
        const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"),
                   D = B.Mannschaft("D");
        B.Spiel(A, Bb, 1, 0);
        B.Spiel(Bb, C, 1, 0);
        B.Spiel(C, A, 1, 0);
        for (const auto Gegner : {A, Bb, C}) {
            B.Spiel(D, Gegner, 1, 0);
        }
        for (const auto Platz : Fall.Vorrundenplaetze) {
            // Only side 1 carries a preliminary-place code, so exactly the listed places feed a
            // later round.
            B.Offen(PlatzhalterCode(false, 1, Platz), -1, rtPlatzierung);
        }
        const TTabelle T(B.Daten(), AuswahlVorrunde);
        // D has three wins. A, B and C each have one win and goals of 1:2, and head-to-head each
        // has one 1:0 win, so nothing separates them.
        EXPECT_EQ(T.Namen(), (TTexte{"D", "A", "B", "C"}));
        EXPECT_EQ(T.Hinweise(), Fall.Hinweise);
        EXPECT_EQ(T.EntscheidungNoetigS(), Fall.EntscheidungNoetigS);
        // An undecided run stands on the places it shares: its order is no ranking yet.
        EXPECT_EQ(T.Plaetze(), Fall.EntscheidungNoetigS ? (TTexte{"1", "2-4", "2-4", "2-4"})
                                                        : (TTexte{"1", "2", "3", "4"}));
    }
}

// Alpha, Zeta and Beta are level overall; among the three Alpha scored most, Zeta and Beta are
// still level and their own match puts Zeta first, against the order of names.
TEST(Rangliste, HeadToHeadComparesTheTeamsStillLevelAgainOnTheirOwnMatches) {
    TTestTurnier B;
    const auto Alpha = B.Mannschaft("Alpha"), Beta = B.Mannschaft("Beta"), Zeta = B.Mannschaft("Zeta"),
               D = B.Mannschaft("D");
    // Overall, Alpha, Beta and Zeta each have 2 wins, 4 points and goals of 6:5. Among the three,
    // Alpha scored 5 while Zeta and Beta scored 3 each, and Zeta's 1:0 over Beta then puts Zeta
    // second.
    B.Spiel(Beta, Alpha, 3, 2);
    B.Spiel(Alpha, Zeta, 3, 2);
    B.Spiel(Zeta, Beta, 1, 0);
    B.Spiel(Alpha, D, 1, 0);
    B.Spiel(Zeta, D, 3, 2);
    B.Spiel(Beta, D, 3, 2);
    const TTabelle T(B.Daten(), AuswahlVorrunde);
    EXPECT_EQ(T.Namen(), (TTexte{"Alpha", "Zeta", "Beta", "D"}));
    EXPECT_EQ(T.Hinweise(), (TTexte{"DV", "DV", "DV", ""}));
    EXPECT_FALSE(T.EntscheidungNoetigS());
    const auto& Z = T.Zeile("Zeta");
    EXPECT_EQ((std::array<int64_t, 4>{Z.Punkte, Z.Tore, Z.Gegen, Z.Diff}),
              (std::array<int64_t, 4>{4, 6, 5, 1}));
}

// X, Y and Z drew every match 1:1, so only stored decisions can order them.
TEST(Rangliste, StoredDecisionsInAThreeTeamTie) {
    struct TEnt {
        int32_t Auswahl;
        int A, B, Gewinner; // indexes into X, Y, Z; -1 equal
    };
    struct TFall {
        const char* Name;
        std::vector<TEnt> Entscheidungen;
        TTexte Namen;
        TTexte Hinweise;
        TTexte Plaetze;
        bool EntscheidungNoetigS;
    };
    const TTexte Offen = {"DV/FW/!", "DV/FW/!", "DV/FW/!"};
    // Each entry is {evaluation, team, team, winner}. Y>X, Y>Z and Z>X give the consistent order
    // Y, Z, X, while X>Y, Y>Z and Z>X form a cycle. X above both and Y=Z puts X first and lets Y
    // and Z share place 2. Under evaluation 300, Z>X, Z>Y and X>Y give Z, X, Y.
    const std::vector<TFall> Faelle = {
        {"no decision", {}, {"X", "Y", "Z"}, Offen, {"1-3", "1-3", "1-3"}, true},
        {"one pair still open",
         {{0, 1, 0, 1}, {0, 1, 2, 1}},
         {"X", "Y", "Z"},
         Offen,
         {"1-3", "1-3", "1-3"},
         true},
        {"a cycle of decisions fits no order",
         {{0, 0, 1, 0}, {0, 1, 2, 1}, {0, 2, 0, 2}},
         {"X", "Y", "Z"},
         Offen,
         {"1-3", "1-3", "1-3"},
         true},
        {"decisions of another evaluation do not count",
         {{1, 1, 0, 1}, {1, 1, 2, 1}, {1, 0, 2, 0}},
         {"X", "Y", "Z"},
         Offen,
         {"1-3", "1-3", "1-3"},
         true},
        {"a consistent order",
         {{0, 1, 0, 1}, {0, 1, 2, 1}, {0, 2, 0, 2}},
         {"Y", "Z", "X"},
         {"FW", "FW", "FW"},
         {"1", "2", "3"},
         false},
        {"a winner above two teams rated equal",
         {{0, 0, 1, 0}, {0, 2, 0, 0}, {0, 1, 2, -1}},
         {"X", "Y", "Z"},
         {"FW", "FW/=", "FW/="},
         {"1", "2", "2"},
         false},
        {"decisions for the final standings serve a plain round robin",
         {{300, 2, 0, 2}, {300, 2, 1, 2}, {300, 0, 1, 0}},
         {"Z", "X", "Y"},
         {"FW", "FW", "FW"},
         {"1", "2", "3"},
         false},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier B;
        const std::array<int32_t, 3> Id = {B.Mannschaft("X"), B.Mannschaft("Y"), B.Mannschaft("Z")};
        B.Spiel(Id[0], Id[1], 1, 1);
        B.Spiel(Id[1], Id[2], 1, 1);
        B.Spiel(Id[2], Id[0], 1, 1);
        for (const auto& E : Fall.Entscheidungen) {
            // A negative winner maps to -1, which stores the pair as rated equal.
            B.Entscheidung(E.Auswahl, Id[static_cast<std::size_t>(E.A)], Id[static_cast<std::size_t>(E.B)],
                           E.Gewinner < 0 ? -1 : Id[static_cast<std::size_t>(E.Gewinner)]);
        }
        const TTabelle T(B.Daten(), AuswahlVorrunde);
        EXPECT_EQ(T.Namen(), Fall.Namen);
        EXPECT_EQ(T.Hinweise(), Fall.Hinweise);
        EXPECT_EQ(T.Plaetze(), Fall.Plaetze);
        EXPECT_EQ(T.EntscheidungNoetigS(), Fall.EntscheidungNoetigS);
    }
}

TEST(Rangliste, StoredDecisionsInATwoTeamTie) {
    struct TFall {
        const char* Name;
        int32_t Auswahl;         // evaluation the decision is stored under
        int32_t TabellenAuswahl; // evaluation computed
        int Gewinner;            // 0 P, 1 Q, -1 equal, -2 none
        TTexte Namen;
        TTexte Hinweise;
        TTexte Plaetze;
    };
    // Evaluation 300, the final standings, finds the decision stored under 0; a decision stored
    // under 1 does not serve the preliminary table.
    const std::vector<TFall> Faelle = {
        {"none", 0, 0, -2, {"P", "Q"}, {"DV/FW/!", "DV/FW/!"}, {"1-2", "1-2"}},
        {"Q placed before P", 0, 0, 1, {"Q", "P"}, {"FW", "FW"}, {"1", "2"}},
        {"rated equal: both share the place", 0, 0, -1, {"P", "Q"}, {"=", "="}, {"1", "1"}},
        {"the final standings fall back on the preliminary table",
         0,
         300,
         1,
         {"Q", "P"},
         {"FW", "FW"},
         {"1", "2"}},
        {"a group decision does not serve the preliminary table",
         1,
         0,
         1,
         {"P", "Q"},
         {"DV/FW/!", "DV/FW/!"},
         {"1-2", "1-2"}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier B;
        const auto P = B.Mannschaft("P"), Q = B.Mannschaft("Q");
        B.Spiel(P, Q, 2, 2);
        if (Fall.Gewinner != -2) {
            B.Entscheidung(Fall.Auswahl, P, Q, Fall.Gewinner == 0 ? P : Fall.Gewinner == 1 ? Q : -1);
        }
        const TTabelle T(B.Daten(), Fall.TabellenAuswahl);
        EXPECT_EQ(T.Namen(), Fall.Namen);
        EXPECT_EQ(T.Hinweise(), Fall.Hinweise);
        EXPECT_EQ(T.Plaetze(), Fall.Plaetze);
        // A decision is needed exactly when the rows still carry DV/FW/!.
        EXPECT_EQ(T.EntscheidungNoetigS(), Fall.Hinweise[0] == "DV/FW/!");
    }
}

TEST(Rangliste, AnOpenMatchStopsAllTieBreaking) {
    TTestTurnier B;
    const auto X = B.Mannschaft("X"), Y = B.Mannschaft("Y"), Z = B.Mannschaft("Z"), W = B.Mannschaft("W");
    B.Spiel(Z, Y, 1, 1);
    B.Spiel(Y, X, 1, 1);
    B.Spiel(X, Z, 1, 1);
    // The open match against X stops all tie breaking, so the three 1:1 teams carry no codes and
    // need no decision.
    B.Offen(W, X);
    const TTabelle T(B.Daten(), AuswahlVorrunde);
    EXPECT_EQ(T.Namen(), (TTexte{"X", "Y", "Z", "W"}));
    EXPECT_EQ(T.Hinweise(), (TTexte{"", "", "", ""}));
    EXPECT_EQ(T.E.Zaehler.Offen, 1);
    // Gezaehlt 3 counts the three played draws, and Offen 1 the open W–X match.
    EXPECT_EQ(T.E.Zaehler.Gezaehlt, 3);
    EXPECT_FALSE(T.EntscheidungNoetigS());
}

// Places 3 and 4 are level after a draw, and only places 1 and 2 feed a later round: the rows
// carry no "!", but the table still needs a decision.
TEST(Rangliste, ATieBelowTheQualifyingPlacesStillNeedsADecision) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"), D = B.Mannschaft("D");
    // A wins three times and B twice; C and D both have no win and draw 0:0, so they are level on
    // places 3 and 4.
    B.Spiel(A, Bb, 2, 0);
    B.Spiel(A, C, 2, 0);
    B.Spiel(A, D, 2, 0);
    B.Spiel(Bb, C, 2, 0);
    B.Spiel(Bb, D, 2, 0);
    B.Spiel(C, D, 0, 0);
    // The final reads only places 1 and 2, so the C/D tie gets no "!" but still blocks a complete
    // table.
    B.Offen(PlatzhalterCode(false, 1, 2), PlatzhalterCode(false, 1, 1), rtFinale);
    {
        const TTabelle T(B.Daten(), AuswahlVorrunde);
        EXPECT_EQ(T.Namen(), (TTexte{"A", "B", "C", "D"}));
        EXPECT_EQ(T.Hinweise(), (TTexte{"", "", "", ""}));
        EXPECT_TRUE(T.EntscheidungNoetigS());
    }
    // The stored decision for D lifts D above C and completes the table.
    B.Entscheidung(AuswahlVorrunde, C, D, D);
    const TTabelle T(B.Daten(), AuswahlVorrunde);
    EXPECT_EQ(T.Namen(), (TTexte{"A", "B", "D", "C"}));
    EXPECT_FALSE(T.EntscheidungNoetigS());
}

TEST(Rangliste, SpecialResultsOfOneMatch) {
    struct TFall {
        const char* Name;
        TSpielStatus Status;
        std::array<int32_t, 2> Tore;
        int32_t PunkteSieg;
        // Sp, S, U, N, Tore, Gegen, Punkte, Strafe of side 1, then side 2
        std::array<int64_t, 8> Seite1;
        std::array<int64_t, 8> Seite2;
        const char* Hinweis1;
        const char* Hinweis2;
    };
    // Each array lists Sp, S, U, N, Tore, Gegen, Punkte and Strafe. An absent side is counted as a
    // defeat carrying a penalty of minus the points per win: -3 at 3 points, and -2 for each side
    // when both are absent. Abandoning counts as a defeat with 0 points and no penalty. The empty
    // arrays are all zeros, because a match without rating is left out.
    const std::vector<TFall> Faelle = {
        {"2:2 with 3 points per win",
         ssGespielt,
         {2, 2},
         3,
         {1, 0, 1, 0, 2, 2, 1, 0},
         {1, 0, 1, 0, 2, 2, 1, 0},
         "",
         ""},
        {"side 1 absent",
         ssM1NichtAngetreten,
         {0, 5},
         3,
         {1, 0, 0, 1, 0, 5, -3, -3},
         {1, 1, 0, 0, 5, 0, 3, 0},
         "NA",
         ""},
        {"both absent: a match, but no win, draw or defeat",
         ssBeideNichtAngetreten,
         {0, 0},
         2,
         {1, 0, 0, 0, 0, 0, -2, -2},
         {1, 0, 0, 0, 0, 0, -2, -2},
         "NA",
         "NA"},
        {"side 2 abandoned",
         ssM2Abgebrochen,
         {5, 0},
         2,
         {1, 1, 0, 0, 5, 0, 2, 0},
         {1, 0, 0, 1, 0, 5, 0, 0},
         "",
         "Abb"},
        {"without rating: left out", ssOhneWertung, {0, 0}, 2, {}, {}, "oW", "oW"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier B;
        const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B");
        // The points per win are set before the match, so the penalty and the win points of each
        // case follow them.
        B.Daten().Spielplan.PunkteSieg = Fall.PunkteSieg;
        B.Aendern(B.Status(A, Bb, Fall.Status), [&](TSpielRec& S) { S.Tore = Fall.Tore; });
        // The overall statistics break no ties, so the rows show only what the match gave.
        const TTabelle T(B.Daten(), AuswahlGesamtstatistik);
        const auto Werte = [](const TRangRec& R) {
            return std::array<int64_t, 8>{R.Sp, R.S, R.U, R.N, R.Tore, R.Gegen, R.Punkte, R.Strafe};
        };
        EXPECT_EQ(Werte(T.Zeile("A")), Fall.Seite1);
        EXPECT_EQ(Werte(T.Zeile("B")), Fall.Seite2);
        EXPECT_EQ(T.Zeile("A").Hinweis, Fall.Hinweis1);
        EXPECT_EQ(T.Zeile("B").Hinweis, Fall.Hinweis2);
        // Diff must equal Tore minus Gegen in every case.
        EXPECT_EQ(T.Zeile("A").Diff, T.Zeile("A").Tore - T.Zeile("A").Gegen);
    }
}

// D leaves on its match against A; its earlier win against B is ignored and its open match
// against C still counts for C.
TEST(Rangliste, ATeamThatLeftGivesEachOpponentTheWinPoints) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"), D = B.Mannschaft("D");
    B.Spiel(A, Bb, 2, 1);
    B.Spiel(Bb, C, 1, 0);
    B.Spiel(A, C, 1, 1);
    B.Spiel(D, Bb, 3, 0);
    B.Offen(C, D);
    // D leaves on its match against A, so D's 3:0 over B is ignored.
    B.Ausstieg(D, A, 1);
    const TTabelle T(B.Daten(), AuswahlVorrunde);
    EXPECT_EQ(T.Namen(), (TTexte{"A", "B", "C", "D"}));
    EXPECT_EQ(T.Hinweise(), (TTexte{"AUS", "AUS", "AUS", "AUS"}));
    const auto Werte = [](const TRangRec& R) {
        return std::array<int64_t, 4>{R.Sp, R.Tore, R.Gegen, R.Punkte};
    };
    // A: a 2:1 win (2), a 1:1 draw (1) and the 2 win points from D make 5, with goals 3:2 from its
    // two real matches. B gets 2 from its win over C plus 2 from D, which makes 4. C gets 1 from
    // the draw plus 2 from D, which makes 3.
    EXPECT_EQ(Werte(T.Zeile("A")), (std::array<int64_t, 4>{2, 3, 2, 5}));
    EXPECT_EQ(Werte(T.Zeile("B")), (std::array<int64_t, 4>{2, 2, 2, 4}));
    EXPECT_EQ(Werte(T.Zeile("C")), (std::array<int64_t, 4>{2, 1, 2, 3}));
    EXPECT_EQ(Werte(T.Zeile("D")), (std::array<int64_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(T.Zeile("D").AusgeschiedenS);
    // Three matches involve D and are counted against the team that left. Gezaehlt reaches 6 with
    // the three real matches, and the open C–D match is not counted as open.
    EXPECT_EQ(T.E.Zaehler.GegenAusgeschiedene, 3);
    EXPECT_EQ(T.E.Zaehler.Gezaehlt, 6);
    EXPECT_EQ(T.E.Zaehler.Offen, 0);
}

// Two teams that left tie with empty rows; as nothing can be decided for them the table is
// complete once the active teams are separated.
TEST(Rangliste, TeamsThatLeftNeedNoDecisionAmongThemselves) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B"), C = B.Mannschaft("C"), D = B.Mannschaft("D"),
               E = B.Mannschaft("E");
    B.Spiel(A, Bb, 1, 0);
    B.Spiel(Bb, C, 1, 0);
    B.Spiel(A, C, 1, 0);
    B.Ausstieg(D, A, 1);
    // The 2 makes side 2, E, the team that leaves, as its AUS code below shows.
    B.Ausstieg(Bb, E, 2);
    B.Offen(D, E);
    const TTabelle T(B.Daten(), AuswahlVorrunde);
    EXPECT_EQ(T.Namen(), (TTexte{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(T.Zeile("D").Hinweis, "AUS");
    EXPECT_EQ(T.Zeile("E").Hinweis, "AUS");
    EXPECT_FALSE(T.EntscheidungNoetigS());
}

// G is a guest that beat both other teams of group 1.
TEST(Rangliste, ChampionshipModeLeavesGuestsAndTheirMatchesOut) {
    struct TFall {
        const char* Name;
        bool GastS;
        bool MeisterschaftS;
        TTexte Namen;
        int64_t PunkteA;
        int64_t SpA;
    };
    // In the championship view G and its matches drop out, leaving A with one match and its 2
    // points from beating B. Without guests the championship view changes nothing, and the result
    // flags championship mode only then.
    const std::vector<TFall> Faelle = {
        {"tournament view", true, false, {"G (Gast)", "A", "B"}, 2, 2},
        {"championship view", true, true, {"A", "B"}, 2, 1},
        {"championship view of a category without guests changes nothing",
         false,
         true,
         {"G", "A", "B"},
         2,
         2},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier B;
        const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1), G = B.Mannschaft("G", 1, Fall.GastS);
        B.Spiel(A, Bb, 1, 0, rtGruppenspiele);
        B.Spiel(G, A, 2, 0, rtGruppenspiele);
        B.Spiel(Bb, G, 0, 2, rtGruppenspiele);
        for (const int32_t Auswahl : {AuswahlGruppe1, AuswahlVorrunde, AuswahlGesamtstatistik}) {
            const TTabelle T(B.Daten(), Auswahl, Fall.MeisterschaftS);
            EXPECT_EQ(T.Namen(), Fall.Namen) << Auswahl;
            EXPECT_EQ(T.Zeile("A").Punkte, Fall.PunkteA) << Auswahl;
            EXPECT_EQ(T.Zeile("A").Sp, Fall.SpA) << Auswahl;
            // The result's MeisterschaftS is set only when a guest exists and the championship
            // view is asked for.
            EXPECT_EQ(T.E.MeisterschaftS, Fall.GastS && Fall.MeisterschaftS);
        }
    }
}

TEST(Rangliste, AMatchAgainstAPlaceholderIsNotCounted) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
    B.Spiel(A, Bb, 3, 0, rtGruppenspiele);
    B.Offen(A, PlatzhalterCode(false, 3, 201), rtGruppenspiele);
    const TTabelle T(B.Daten(), AuswahlGruppe1);
    // The open match against a group-2 code is not counted for A, so A keeps one match and no code
    // is shown.
    EXPECT_EQ(T.E.Zaehler, (TWertungszaehler{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(T.Zeile("A").Sp, 1);
    EXPECT_EQ(T.Hinweise(), (TTexte{"", ""}));
}

// Group 1: guest G ahead of A1, A2, A4; group 2: B1 ... B4 in order. Without
// GastFolgerundenS the guest cannot advance, and A4 played the intermediate round instead.
TEST(Rangliste, IntermediateRoundListsTheTeamsThatReallyQualified) {
    struct TFall {
        const char* Name;
        bool GastFolgerundenS;
        bool ZwischenrundeBesetztS;
        TTexte Namen; // sorted
    };
    const std::vector<TFall> Faelle = {
        {"guests may advance: the first three of each group",
         true,
         true,
         {"A1", "A2", "B1", "B2", "B3", "G (Gast)"}},
        {"guests may not: the teams of the intermediate round",
         false,
         true,
         {"A1", "A2", "A4", "B1", "B2", "B3"}},
        {"guests may not, intermediate round not yet filled: the best three that may advance",
         false,
         false,
         {"A1", "A2", "A4", "B1", "B2", "B3"}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTestTurnier B;
        B.Daten().Spielplan.PlanEinstellungen[0].GastFolgerundenS = Fall.GastFolgerundenS;
        std::array<std::vector<int32_t>, 2> Gruppe;
        Gruppe[0] = {B.Mannschaft("G", 1, true), B.Mannschaft("A1", 1), B.Mannschaft("A2", 1),
                     B.Mannschaft("A4", 1)};
        Gruppe[1] = {B.Mannschaft("B1", 2), B.Mannschaft("B2", 2), B.Mannschaft("B3", 2),
                     B.Mannschaft("B4", 2)};
        for (const auto& Teams : Gruppe) {
            for (std::size_t i = 0; i < Teams.size(); ++i) {
                for (std::size_t j = i + 1; j < Teams.size(); ++j) {
                    // Within each group the earlier team always wins 2:1, so group 1 ends G, A1,
                    // A2, A4 and group 2 ends B1 to B4.
                    B.Spiel(Teams[i], Teams[j], 2, 1, rtGruppenspiele);
                }
            }
        }
        const auto Z = [&](int AGruppe, int AIndex) {
            return Gruppe[static_cast<std::size_t>(AGruppe)][static_cast<std::size_t>(AIndex)];
        };
        if (Fall.ZwischenrundeBesetztS) {
            // With guests allowed, the intermediate round takes group 1 from index 0 (G, A1, A2);
            // otherwise it starts at index 1 (A1, A2, A4).
            const int Erster = Fall.GastFolgerundenS ? 0 : 1;
            B.Spiel(Z(0, Erster), Z(1, 0), 1, 0, rtZwischenrunde);
            B.Spiel(Z(0, Erster + 1), Z(1, 1), 1, 0, rtZwischenrunde);
            B.Offen(Z(0, Erster + 2), Z(1, 2), rtZwischenrunde);
        } else {
            // An unfilled intermediate round holds only codes, so the table must itself pick the
            // best three of each group that may advance.
            B.Offen(PlatzhalterCode(false, 3, 101), PlatzhalterCode(false, 3, 201), rtZwischenrunde);
        }
        const TTabelle T(B.Daten(), AuswahlZwischenrunde);
        auto Namen = T.Namen();
        std::sort(Namen.begin(), Namen.end());
        EXPECT_EQ(Namen, Fall.Namen);
    }
}

TEST(Rangliste, GoalSumsBeyond32Bits) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B");
    // Each match scores the largest int32_t, so A's goals add up to 2 * Max; this only fits
    // because the row sums are int64_t.
    B.Spiel(A, Bb, Max, 0, rtHinRueck);
    B.Spiel(Bb, A, 0, Max, rtHinRueck);
    const TTabelle T(B.Daten(), AuswahlVorrunde);
    EXPECT_EQ(T.Zeile("A").Tore, 2 * int64_t{Max});
    EXPECT_EQ(T.Zeile("B").Diff, -2 * int64_t{Max});
    // Cell 8 is column "D" of the captions, and row 1 is B with a difference of -2 * Max.
    EXPECT_EQ(RangZellen(T.Basis, T.E, 1)[8], "-4294967294");
}

TEST(Rangliste, CellsCaptionsAndDisplayNames) {
    EXPECT_EQ(RangSpaltenTitel(),
              (TTexte{"Pl", "Mannschaft", "Sp", "S", "U", "N", "T", "GT", "D", "Pkt", "Str", "Info"}));

    TTestTurnier B;
    const auto A = B.Mannschaft("Adler", 0, true), Bb = B.Mannschaft("Bär");
    // Bär is absent in the first match. Adler's row shows 7:2 goals and 3 points; Bär's row shows
    // -1 points, from its -2 penalty plus 1 for the 2:2 draw.
    B.Status(A, Bb, ssM2NichtAngetreten);
    B.Spiel(Bb, A, 2, 2, rtHinRueck);
    {
        const TTabelle T(B.Daten(), AuswahlVorrunde);
        EXPECT_EQ(RangZellen(T.Basis, T.E, 0),
                  (TTexte{"1", "Adler (Gast)", "2", "1", "1", "0", "7", "2", "5", "3", "0", ""}));
        EXPECT_EQ(RangZellen(T.Basis, T.E, 1),
                  (TTexte{"2", "Bär", "2", "0", "1", "1", "2", "7", "-5", "-1", "-2", "NA"}));
    }

    struct TFall {
        bool NationS;
        const char* Nation;
        bool GastS;
        const char* Erwartet;
    };
    for (const auto& Fall : std::vector<TFall>{{false, "AUT", true, "Adler (Gast)"},
                                               {true, "AUT", true, "Adler (AUT, Gast)"},
                                               {true, "AUT", false, "Adler (AUT)"},
                                               {true, "", false, "Adler"}}) {
        TMannschaftRec M;
        M.Name = "Adler";
        M.Nation = Fall.Nation;
        M.GastS = Fall.GastS;
        // The nation appears only when NationS is set and the nation is not empty, and the guest
        // mark joins it inside one bracket.
        EXPECT_EQ(MannschaftAnzeigeName(M, Fall.NationS), Fall.Erwartet);
    }
}

TEST(Rangliste, InfoCodesAreWholeItemsAddedOnce) {
    TRangRec R;
    // Codes are joined with "/", and the second "FW" is dropped as a duplicate.
    for (const char* Code : {"FW", "DV", "FW", "!"}) {
        HinweisCodeAnfuegen(R, Code);
    }
    EXPECT_EQ(R.Hinweis, "FW/DV/!");
    EXPECT_TRUE(HinweisEnthaelt("AUS/FW", "FW"));
    // Codes match only as whole items, so "FWX" does not contain "FW".
    EXPECT_FALSE(HinweisEnthaelt("FWX/AUS", "FW"));
    EXPECT_FALSE(HinweisEnthaelt("", "FW"));
}

TEST(Rangliste, EvaluationNamesAndRounds) {
    EXPECT_EQ(AuswahlName(AuswahlGruppe2), "Gruppe 2");
    EXPECT_EQ(AuswahlName(AuswahlVorrunde), "Vorrunde/Gesamt");
    EXPECT_EQ(AuswahlName(AuswahlZwischenrunde), "Zwischenrunde");
    EXPECT_TRUE(RundeSpeistAuswahl(AuswahlZwischenrunde, rtGruppenspiele));
    EXPECT_FALSE(RundeSpeistAuswahl(AuswahlEndstand, rtHalbfinale));
    EXPECT_FALSE(RundeSpeistAuswahl(AuswahlVorrunde, rtZwischenrunde));
    // Empty data yields an empty table, with no rows to rank.
    EXPECT_TRUE(
        RanglisteBerechnen(TAuswertungsbasis(TDaten{}), false, AuswahlBesteOffensive, false).Zeilen.empty());
}
