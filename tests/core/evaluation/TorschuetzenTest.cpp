/*
 * Tests the scorer list and the per-match scorer check. TTeams sets up teams A and B with players;
 * its Spiel helper adds a 0:0 match and then replaces the per-side scorer lists, so tests that
 * need a score set it afterwards. TorschuetzenlisteBerechnen totals goals, extra-time goals,
 * free-throw hits and own goals per player and ranks them. TorschuetzenStatus compares a match's
 * entries with its score, and NaechstesTorschuetzenProblem searches for the next match whose
 * entries are missing or deviate.
 */
#include "evaluation/Torschuetzen.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TSpielStatus;
using enum TRundentyp;

// Arguments in order: player id, goals, extra-time goals, free-throw hits, own goals, extra-time
// own goals.
TSpielertoreRec Eintrag(int32_t AId, int32_t ATore, int32_t AVerl = 0, int32_t AFreiwurf = 0,
                        int32_t AEigen = 0, int32_t AVerlEigen = 0) {
    return {AId, ATore, AVerl, AFreiwurf, AEigen, AVerlEigen};
}

// Team A (players 10 Anna, 11 Bea) and team B (players 20 Cora, 21 Dana, 22 Ella).
struct TTeams {
    TTestTurnier Bauer;
    int32_t A = Bauer.Mannschaft("A");
    int32_t B = Bauer.Mannschaft("B");

    TTeams() {
        // The last argument is the shirt number; " 9 " is listed as "9", and players without a
        // number are shown by name only.
        Bauer.Spieler(A, 10, "Anna", "Alt", "7");
        Bauer.Spieler(A, 11, "Bea", "Berg", " 9 ");
        Bauer.Spieler(B, 20, "Cora", "Czerny");
        Bauer.Spieler(B, 21, "Dana", "Dorn");
        Bauer.Spieler(B, 22, "Ella", "Eck");
    }

    int Spiel(int32_t AM1, int32_t AM2, TSpielertoreListe ASeite1, TSpielertoreListe ASeite2,
              TRundentyp ARunde = rtPunkterunde) {
        const int Index = Bauer.Spiel(AM1, AM2, 0, 0, ARunde);
        // Only the scorer lists are replaced; score and round stay as Bauer.Spiel set them.
        Bauer.Aendern(Index, [&](TSpielRec& S) { S.Spielertore = {ASeite1, ASeite2}; });
        return Index;
    }
};

struct TZeileKurz {
    int32_t Platz;
    std::string Spieler;
    std::string Mannschaft;
    std::array<int64_t, 4> Tore; // T, VL, FW, ET

    bool operator==(const TZeileKurz&) const = default;
};

std::vector<TZeileKurz> Kurz(const TTorschuetzenStatListe& AListe) {
    std::vector<TZeileKurz> Ergebnis;
    for (const auto& Z : AListe) {
        Ergebnis.push_back({Z.Platz,
                            Z.SpielerAnzeige,
                            Z.MannschaftAnzeige,
                            {Z.Tore, Z.VerlaengerungTore, Z.FreiwurfTreffer, Z.Eigentore}});
    }
    return Ergebnis;
}

// Lets GoogleTest print a row as place, name, team and the four totals when a comparison fails.
void PrintTo(const TZeileKurz& Z, std::ostream* AAusgabe) {
    *AAusgabe << Z.Platz << " " << Z.Spieler << " (" << Z.Mannschaft << ") " << Z.Tore[0] << "/" << Z.Tore[1]
              << "/" << Z.Tore[2] << "/" << Z.Tore[3];
}

} // namespace

TEST(Torschuetzen, ListOrderSharedPlacesAndOwnGoals) {
    TTeams T;
    T.Spiel(T.A, T.B,
            {Eintrag(10, 3), Eintrag(20, 4), Eintrag(11, 0)}, // Cora's id in A's list does not count
            {Eintrag(20, 2), Eintrag(21, 2), Eintrag(-7, 1), Eintrag(22, 0, 0, 0, 1)});
    T.Spiel(T.A, T.B, {Eintrag(11, 2, 1)}, {}, rtFinale);
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    // Totals: Anna 3; Bea 2 plus 1 in extra time; Cora and Dana 2 each. Bea's extra-time goal puts
    // her above Cora and Dana, who share place 3, and the next row takes place 5. Id -7 becomes an
    // unknown-player row with SpielerId -1. Ella appears with only her own goal.
    const auto Liste = TorschuetzenlisteBerechnen(Basis, false, false);
    EXPECT_EQ(Kurz(Liste), (std::vector<TZeileKurz>{
                               {1, "7 Anna Alt", "A", {3, 0, 0, 0}},
                               {2, "9 Bea Berg", "A", {2, 1, 0, 0}},
                               {3, "Cora Czerny", "B", {2, 0, 0, 0}},
                               {3, "Dana Dorn", "B", {2, 0, 0, 0}},
                               {5, "Unbekannter Spieler", "B", {1, 0, 0, 0}},
                               {6, "Ella Eck", "B", {0, 0, 0, 1}},
                           }));
    EXPECT_EQ(Liste[4].SpielerId, -1);
    EXPECT_EQ(Liste[1].Nummer, "9");
    EXPECT_EQ(Liste[1].SpielerName, "Bea Berg");
    EXPECT_TRUE(TorschuetzenlisteBerechnen(Basis, true, false).empty());
}

// G is a guest; W leaves the tournament, and its matches count for nobody.
TEST(Torschuetzen, GuestsInTheChampionshipViewAndTeamsThatLeft) {
    TTeams T;
    const auto G = T.Bauer.Mannschaft("G", 0, true);
    const auto W = T.Bauer.Mannschaft("W");
    T.Bauer.Spieler(G, 30, "Gina", "Gast");
    T.Bauer.Spieler(W, 40, "Wim", "Weg");
    T.Spiel(T.A, G, {Eintrag(10, 1)}, {Eintrag(30, 2)});
    T.Spiel(T.B, T.A, {Eintrag(20, 1)}, {});
    T.Spiel(T.B, W, {Eintrag(21, 5)}, {Eintrag(40, 1)});
    T.Bauer.Ausstieg(W, T.A, 1);
    const TAuswertungsbasis Basis(T.Bauer.Daten());

    // Dana's 5 and Wim's 1 from the match against W drop out, and Anna and Cora share place 2.
    const auto Turnier = TorschuetzenlisteBerechnen(Basis, false, false);
    EXPECT_EQ(Kurz(Turnier), (std::vector<TZeileKurz>{
                                 {1, "Gina Gast", "G (Gast)", {2, 0, 0, 0}},
                                 {2, "7 Anna Alt", "A", {1, 0, 0, 0}},
                                 {2, "Cora Czerny", "B", {1, 0, 0, 0}},
                             }));
    EXPECT_EQ(Turnier[0].MannschaftName, "G (Gast)");

    // With the championship flag set, the match against guest G drops as a whole, taking Gina's
    // and Anna's goals with it.
    EXPECT_EQ(Kurz(TorschuetzenlisteBerechnen(Basis, false, true)), (std::vector<TZeileKurz>{
                                                                        {1, "Cora Czerny", "B", {1, 0, 0, 0}},
                                                                    }));
}

TEST(Torschuetzen, StatusOfAMatch) {
    struct TFall {
        const char* Name;
        TRundentyp Runde;
        TSpielStatus Status;
        std::array<int32_t, 2> Tore;
        std::array<int32_t, 2> Verl;
        std::array<int32_t, 2> Freiwurf;
        TSpielertoreListe Seite1;
        TSpielertoreListe Seite2;
        const char* Text;
    };
    // "fehlt" means a nonzero score with no nonzero entry, "Abw" entries that do not add up,
    // "ungültig" an entry naming a player of the other team, and "-" a match that is not checked.
    // A 0:0 with no entries is "OK", and id -1 counts as an unknown player's goal.
    const std::vector<TFall> Faelle = {
        {"0:0 without entries", rtPunkterunde, ssGespielt, {0, 0}, {}, {}, {}, {}, "OK"},
        {"1:0 without entries", rtPunkterunde, ssGespielt, {1, 0}, {}, {}, {}, {}, "fehlt"},
        {"an entry with only zeros is no entry",
         rtPunkterunde,
         ssGespielt,
         {1, 0},
         {},
         {},
         {Eintrag(10, 0)},
         {},
         "fehlt"},
        {"entries 1:0 for 2:0", rtPunkterunde, ssGespielt, {2, 0}, {}, {}, {Eintrag(10, 1)}, {}, "Abw"},
        {"entries matching 2:1",
         rtPunkterunde,
         ssGespielt,
         {2, 1},
         {},
         {},
         {Eintrag(10, 1), Eintrag(-1, 1)},
         {Eintrag(21, 1)},
         "OK"},
        {"an own goal counts for the opponent",
         rtPunkterunde,
         ssGespielt,
         {1, 0},
         {},
         {},
         {},
         {Eintrag(22, 0, 0, 0, 1)},
         "OK"},
        {"a player of the other team",
         rtPunkterunde,
         ssGespielt,
         {1, 0},
         {},
         {},
         {Eintrag(20, 1)},
         {},
         "ungültig"},
        {"extra-time goals in a table round",
         rtPunkterunde,
         ssGespielt,
         {1, 0},
         {},
         {},
         {Eintrag(10, 1, 1)},
         {},
         "Abw"},
        {"final after extra time and free throws",
         rtFinale,
         ssGespielt,
         {1, 1},
         {1, 1},
         {3, 2},
         {Eintrag(10, 1, 0, 3, 0, 1), Eintrag(11, 0, 1)},
         {Eintrag(20, 1, 0, 2)},
         "OK"},
        {"free-throw hits missing",
         rtFinale,
         ssGespielt,
         {1, 1},
         {1, 1},
         {3, 2},
         {Eintrag(10, 1, 0, 3), Eintrag(11, 0, 1)},
         {Eintrag(20, 1, 1)},
         "Abw"},
        {"an open match", rtPunkterunde, ssOffen, {0, 0}, {}, {}, {}, {}, "-"},
        {"a no-show", rtPunkterunde, ssM1NichtAngetreten, {0, 5}, {}, {}, {}, {}, "-"},
    };
    TTeams T;
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    // In the final, player 10's extra-time own goal counts for side 2, giving 1:1, 1:1 and 3:2, so
    // "OK". The "missing" case drops side 2's two free throws, giving 3:0 against 3:2.
    for (const auto& Fall : Faelle) {
        TSpielRec S;
        S.IdM1 = T.A;
        S.IdM2 = T.B;
        S.Runde = Fall.Runde;
        S.SpielStatus = Fall.Status;
        S.Tore = Fall.Tore;
        S.VerlaengerungTore = Fall.Verl;
        S.FreiwurfTreffer = Fall.Freiwurf;
        // A side with more free-throw hits is marked preferred, so the final's shoot-out has a
        // winner.
        S.BevorzugteMannschaft = Fall.Freiwurf[0] != Fall.Freiwurf[1] ? 1 : 0;
        S.Spielertore = {Fall.Seite1, Fall.Seite2};
        EXPECT_EQ(TorschuetzenStatusText(TorschuetzenStatus(S, Basis)), Fall.Text) << Fall.Name;
    }
}

TEST(Torschuetzen, SearchForTheNextProblemWrapsRound) {
    TTeams T;
    const auto Ergebnis = [&](int AIndex, int32_t ATore1) {
        T.Bauer.Aendern(AIndex, [&](TSpielRec& S) { S.Tore = {ATore1, 0}; });
    };
    Ergebnis(T.Spiel(T.A, T.B, {}, {}), 1);               // 1: missing
    T.Spiel(T.A, T.B, {}, {});                            // 2: 0:0, fine
    Ergebnis(T.Spiel(T.A, T.B, {Eintrag(10, 1)}, {}), 2); // 3: deviates
    Ergebnis(T.Spiel(T.A, T.B, {Eintrag(20, 1)}, {}), 1); // 4: invalid entry, not searched
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    struct TFall {
        int32_t Ausgewaehlt;
        std::optional<int32_t> Gefunden;
    };
    // The selected value acts as a match number. The search skips the selected match, fine matches
    // and match 4 with its invalid entry, and it wraps: from 3 it passes 4 and finds 1.
    for (const auto& Fall : std::vector<TFall>{{0, 1}, {1, 3}, {2, 3}, {3, 1}, {4, 1}}) {
        const auto Index = NaechstesTorschuetzenProblem(Basis, Fall.Ausgewaehlt);
        ASSERT_TRUE(Index.has_value()) << Fall.Ausgewaehlt;
        EXPECT_EQ(Basis.Spiele()[*Index].SpielNr, Fall.Gefunden) << Fall.Ausgewaehlt;
    }
    // Missing scorers where neither team has a player are no problem to stop at.
    {
        TTeams Ohne;
        const int32_t C = Ohne.Bauer.Mannschaft("C");
        const int32_t D = Ohne.Bauer.Mannschaft("D");
        const auto Tore = [&](int AIndex) {
            Ohne.Bauer.Aendern(AIndex, [](TSpielRec& S) { S.Tore = {2, 1}; });
        };
        Tore(Ohne.Spiel(C, D, {}, {}));      // 1: nobody to enter
        Tore(Ohne.Spiel(Ohne.A, C, {}, {})); // 2: one side has players
        const TAuswertungsbasis OhneBasis(Ohne.Bauer.Daten());
        // Match 1 has nobody to enter, so from 0 or 1 the search stops at match 2. From 2 it finds
        // nothing, since only the selected match is a problem.
        for (const int32_t Ausgewaehlt : {0, 1}) {
            const auto Index = NaechstesTorschuetzenProblem(OhneBasis, Ausgewaehlt);
            ASSERT_TRUE(Index.has_value()) << Ausgewaehlt;
            EXPECT_EQ(OhneBasis.Spiele()[*Index].SpielNr, 2) << Ausgewaehlt;
        }
        EXPECT_FALSE(NaechstesTorschuetzenProblem(OhneBasis, 2).has_value());
    }
    // Match 3 is worded as found and deviating; match 1 as missing.
    const auto& Spiel3 = Basis.Spiele()[2];
    EXPECT_EQ(TorschuetzenProblemGefundenText(Spiel3, TorschuetzenStatus(Spiel3, Basis)),
              "Spiel 3 gefunden: Spiel 3: Torschützen weichen vom Ergebnis ab.");
    const auto& Spiel1 = Basis.Spiele()[0];
    EXPECT_EQ(TorschuetzenPruefText(Spiel1, TorschuetzenStatus(Spiel1, Basis)),
              "Spiel 1: Torschützen fehlen.");
}

TEST(Torschuetzen, SearchFindsNothingWhenOnlyTheSelectedMatchIsAProblem) {
    TTeams T;
    T.Bauer.Aendern(T.Spiel(T.A, T.B, {}, {}), [](TSpielRec& S) { S.Tore = {1, 0}; });
    const TAuswertungsbasis Basis(T.Bauer.Daten());
    // With the only problem match selected the search finds nothing; from 0 it finds that match.
    EXPECT_FALSE(NaechstesTorschuetzenProblem(Basis, 1).has_value());
    EXPECT_TRUE(NaechstesTorschuetzenProblem(Basis, 0).has_value());
    EXPECT_EQ(KeinTorschuetzenProblemText(), "Keine weiteren Torschützenprobleme gefunden.");
}
