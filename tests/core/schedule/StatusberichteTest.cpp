/*
 * Tests the status reports built by EinstellungenStatusbericht, SpielplanStatusbericht,
 * RanglisteStatusbericht and TorschuetzenStatusbericht. Each returns a title and a CRLF-separated
 * text, and the tests check the title and prefixes, suffixes or substrings of the text.
 * TStatusTurnier wraps a TTestTurnier with one shared hall, four men's teams and an optional
 * women's team. Its helpers add a round robin and fetch the schedule report for a day. Matches
 * come from the test tournament's Spiel for results and Offen for unplayed matches, and Aendern
 * then breaks individual records to reach the invalid cases.
 */
#include "schedule/Statusberichte.h"

#include "../TestTurnier.h"
#include "data/Turniertage.h"
#include "evaluation/Rangliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TSpielStatus;

// Substring test on the report text, unlike the whole-entry comparison in the schedule check
// tests.
bool Enthaelt(const std::string& AText, const std::string& ATeil) {
    return AText.find(ATeil) != std::string::npos;
}

// Four men's teams in one hall (id 0), optionally one women's team.
struct TStatusTurnier {
    // B holds the tournament data, M the four men's team ids in creation order, and W the women's
    // team id, or -1 when none was created.
    TTestTurnier B;
    std::vector<int32_t> M;
    int32_t W = -1;

    explicit TStatusTurnier(bool ADamenS = false) {
        // The only hall has id 0, so any other hall id written into a match, such as 3 or 7 below,
        // is unknown to the reports.
        B.Daten().Hallen.Add({0, "Halle A", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        for (int i = 0; i < 4; ++i) {
            M.push_back(B.Mannschaft("M" + std::to_string(i)));
        }
        if (ADamenS) {
            W = B.Mannschaft("W", 0, false, true);
        }
        // Only the men's settings are set to a single round robin without finals; the women's
        // settings stay as TTestTurnier provides them.
        auto& E = B.Daten().Spielplan.PlanEinstellungen[0];
        E.Spieltyp = TSpieltyp::stEinfach;
        E.Finaltyp = TFinaltyp::ftKein;
    }
    // Adds all six pairings once; the first side scores 2 + i against 1, so every match is played
    // and decided.
    void AlleGegenAlle() {
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                B.Spiel(M[i], M[j], 2 + i, 1);
            }
        }
    }
    const TSpielplan& Plan() { return B.Daten().Spielplan; }
    const TMannschaften& Teams() { return B.Daten().Mannschaften; }
    // Builds the schedule report for the given day and returns only its text.
    std::string Spielplan(int32_t ATag = 1) {
        return SpielplanStatusbericht(Plan(), Teams(), B.Daten().Hallen, ATag).Text;
    }
};

} // namespace

TEST(Statusberichte, SettingsReportShowsTheCategoryAndEndsWithTheCreationNoteOnlyWithoutMatches) {
    TStatusTurnier T(true);
    auto& P = T.B.Daten().Spielplan;
    P.TurniertageAnzahl = 2;
    P.AktEinstellungen[1].Zeit = Uhrzeit(9, 0);
    P.AktEinstellungen[1].Ende = Uhrzeit(12, 30);
    // Passing true makes the report describe the women's category, whose day window comes from
    // AktEinstellungen entry 1, set to 09:00 to 12:30 above.
    const auto Bericht = EinstellungenStatusbericht(P, T.Teams(), true);
    EXPECT_EQ(Bericht.Titel, "Status der Einstellungen");
    EXPECT_TRUE(Bericht.Text.starts_with("Empfohlene Reihenfolge für einen neuen Spielplan:\r\n1. Hallen und "
                                         "Mannschaften vollständig erfassen.\r\n2. Hier für Herren"));
    EXPECT_TRUE(Enthaelt(Bericht.Text,
                         "\r\n\r\nAktive Kategorie: Damen\r\nTurniertage: 2\r\nTageszeit: 09:00 bis "
                         "12:30\r\nSoll laut Einstellungen: "));
    EXPECT_TRUE(Enthaelt(Bericht.Text, "\r\nIst im Spielplan: "));
    EXPECT_TRUE(Enthaelt(Bericht.Text, "\r\nAktueller Strukturstand: "));
    const std::string Schluss =
        "\r\n\r\nDie Einstellungen sind die Vorgabe für die automatische Erstellung und "
        "die spätere Strukturprüfung.";
    EXPECT_TRUE(Bericht.Text.ends_with(Schluss)) << Bericht.Text;

    // Once a match exists, the closing note about automatic creation no longer appears.
    T.B.Spiel(T.M[0], T.M[1], 1, 0);
    EXPECT_FALSE(Enthaelt(EinstellungenStatusbericht(P, T.Teams(), true).Text, Schluss));
}

TEST(Statusberichte, ScheduleReportCountsMatchesTeamsAndProblems) {
    TStatusTurnier T(true);
    T.B.Spiel(T.M[0], T.M[1], 2, 1);
    T.B.Offen(T.M[0], T.M[2]);
    // Traced counts: 6 matches, 1 played and 5 open. The -1 side counts as a placeholder match.
    // The self-match and the match against id 99 are the 2 invalid assignments, and hall 7 is the
    // 1 invalid hall. Every men's team appears, while the women's team does not.
    T.B.Offen(-1, T.M[3]); // no team yet: a placeholder, not an invalid match
    T.B.Offen(T.M[2], T.M[2]);
    T.B.Offen(99, T.M[1]);
    // M[1] appears in the first match, the match against 99 and this one, which gives the highest
    // daily load of 3 in the expected text.
    const int Halle = T.B.Offen(T.M[1], T.M[3]);
    T.B.Aendern(Halle, [](TSpielRec& S) { S.IdHalle = 7; });
    const auto Bericht = SpielplanStatusbericht(T.Plan(), T.Teams(), T.B.Daten().Hallen, 1);
    EXPECT_EQ(Bericht.Titel, "Status des Spielplans");
    EXPECT_TRUE(Bericht.Text.starts_with(
        "Spiele gesamt: 6\r\nAbgeschlossen: 1\r\nOffen: 5\r\nSpiele mit Platzhaltern: 1\r\n\r\n"
        "Nicht verwendete Mannschaften: Herren 0, Damen 1\r\n"
        "Spiele mit ungültigen Mannschaftszuordnungen oder Verweisen: 2, ungültige Hallen: 1\r\n\r\n"
        "Turniertage: 1\r\nAusgewählter Spieltag: 1\r\nSpiele an diesem Tag: 6\r\n"
        "Höchste Belastung einer Mannschaft an einem Tag: 3 Spiele.\r\n\r\n"
        "Bewertung: Der Spielplan benötigt noch Aufmerksamkeit.\r\n\r\nSoll-/Ist-Struktur:\r\nHerren: "
        "Struktur "))
        << Bericht.Text;
    // The women's team makes the women's category get its own structure block.
    EXPECT_TRUE(Enthaelt(Bericht.Text, "\r\nDamen: Struktur "));
    EXPECT_TRUE(Bericht.Text.ends_with("\r\n\r\nHinweis: Eine vollständige Struktur kann in der Rangliste "
                                       "trotzdem noch eine Tabellenentscheidung "
                                       "erfordern.\r\nFür Zeit-, Hallen- und Mannschaftskonflikte verwende "
                                       "zusätzlich den Schalter Prüfen."));
}

TEST(Statusberichte, ScheduleAssessment) {
    struct TFall {
        const char* Name;
        // Captureless lambdas in the table convert to this plain function pointer.
        void (*Aufbauen)(TStatusTurnier&);
        std::string Bewertung;
        std::string Belastung;
    };
    // An open match counts as work still to be done, while a played match with a missing side or
    // an unknown hall needs attention. With no match, the daily load reads "0 Spiele".
    const std::vector<TFall> Faelle = {
        {"no match", [](TStatusTurnier&) {}, "Bewertung: Es ist noch kein Spielplan vorhanden.", "0 Spiele."},
        {"one decided match", [](TStatusTurnier& T) { T.B.Spiel(T.M[0], T.M[1], 1, 0); },
         "Bewertung: Alle vorhandenen Spiele sind abgeschlossen. Ob auch der Endstand vollständig bestimmt "
         "ist, "
         "zeigt der Status in der Rangliste.",
         "1 Spiel."},
        {"an open match is work to do, not a fault", [](TStatusTurnier& T) { T.B.Offen(T.M[0], T.M[1]); },
         "Bewertung: Der Spielplan ist in Ordnung; offene Spiele: 1. Ergebnisse werden in den Hallenlisten "
         "mit Strg+E eingegeben.",
         "1 Spiel."},
        {"a result against no team",
         [](TStatusTurnier& T) {
             const int i = T.B.Spiel(T.M[0], T.M[1], 1, 0);
             T.B.Aendern(i, [](TSpielRec& S) { S.IdM2 = -1; });
         },
         "Bewertung: Der Spielplan benötigt noch Aufmerksamkeit.", "1 Spiel."},
        {"unknown hall",
         [](TStatusTurnier& T) {
             const int i = T.B.Spiel(T.M[0], T.M[1], 1, 0);
             // Hall 3 does not exist, since the setup only adds hall 0.
             T.B.Aendern(i, [](TSpielRec& S) { S.IdHalle = 3; });
         },
         "Bewertung: Der Spielplan benötigt noch Aufmerksamkeit.", "1 Spiel."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TStatusTurnier T;
        F.Aufbauen(T);
        const auto Text = T.Spielplan();
        EXPECT_TRUE(Enthaelt(Text, "\r\n\r\n" + F.Bewertung + "\r\n\r\n")) << Text;
        EXPECT_TRUE(Enthaelt(Text, "Höchste Belastung einer Mannschaft an einem Tag: " + F.Belastung))
            << Text;
        // Only categories with teams get a structure block.
        EXPECT_FALSE(Enthaelt(Text, "Damen: Struktur"));
    }
}

TEST(Statusberichte, RankingReportFollowsTheEvaluationStatus) {
    TStatusTurnier T;
    T.AlleGegenAlle();
    struct TFall {
        int32_t Auswahl;
        std::string Marker;
        std::string Bewertung;
        bool StrukturS; // a structure finding follows
    };
    // After the complete round robin, the preliminary round is finished, the intermediate round is
    // unused and the overall statistics is no final standing; none of the three adds a structure
    // finding.
    const std::vector<TFall> Faelle = {
        {AuswahlGesamtstatistik, "Statistik",
         "Bewertung: Diese Auswahl ist eine statistische Auswertung und kein endgültiger Endstand.", false},
        {AuswahlZwischenrunde, "nicht verwendet",
         "Bewertung: Diese Auswertung wird im aktuellen Spielplan nicht verwendet.", false},
        {AuswahlVorrunde, "fertig", "Bewertung: Die aktuelle Auswertung ist abgeschlossen.", false},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Auswahl);
        const auto Bericht = RanglisteStatusbericht(T.Plan(), T.Teams(), false, F.Auswahl, false);
        EXPECT_EQ(Bericht.Titel, "Status der Rangliste");
        EXPECT_TRUE(Bericht.Text.starts_with("Kategorie: Herren\r\nAuswertung: " + AuswahlName(F.Auswahl) +
                                             " (" + F.Marker + ")\r\nAngezeigte Mannschaften: "))
            << Bericht.Text;
        EXPECT_TRUE(Enthaelt(Bericht.Text, "\r\n\r\n" + F.Bewertung)) << Bericht.Text;
        EXPECT_EQ(Enthaelt(Bericht.Text, "Strukturprüfung: "), F.StrukturS);
    }
}

TEST(Statusberichte, RankingReportOfIncompleteFinalStandingsNamesWhatIsMissing) {
    TStatusTurnier T;
    // Semifinals are set but only round-robin matches exist, so the final standing cannot be
    // complete and a structure finding follows.
    T.B.Daten().Spielplan.PlanEinstellungen[0].Finaltyp = TFinaltyp::ftHalbfinale;
    T.AlleGegenAlle();
    const auto Text = RanglisteStatusbericht(T.Plan(), T.Teams(), false, AuswahlEndstand, false).Text;
    EXPECT_TRUE(Enthaelt(Text, "Angezeigte Mannschaften: 4\r\n\r\nBewertung: Alle vorhandenen Spiele können "
                               "abgeschlossen sein, aber die vorhandene Turnierstruktur bestimmt noch keinen "
                               "vollständigen Endstand."))
        << Text;
    EXPECT_TRUE(Enthaelt(Text, "\r\n\r\nStrukturprüfung: ")) << Text;
}

TEST(Statusberichte, ScorerReportSortsMatchesIntoCompleteMissingDifferingAndInvalid) {
    TStatusTurnier T;
    T.B.Spieler(T.M[0], 10, "A", "Eins");
    T.B.Spieler(T.M[1], 20, "B", "Zwei");
    T.B.Spieler(T.M[2], 30, "C", "Drei");
    const auto Tore = [&T](int i, int32_t ASpieler, int32_t ATore) {
        T.B.Aendern(i, [&](TSpielRec& S) { S.Spielertore[0].push_back({ASpieler, ATore, 0, 0, 0, 0}); });
    };
    // Traced: this 2:0 with two goals by player 10 of M[0] is complete. The 1:0 without entries is
    // missing, and the 3:0 with one entry deviates. The match scored by player 30 of M[2], which
    // is not playing, is invalid scorer data. The match against team 99 is invalid match data.
    // Only the first three are counted as checked, and the open match is not counted at all.
    const int Ok = T.B.Spiel(T.M[0], T.M[1], 2, 0);
    Tore(Ok, 10, 2);
    T.B.Spiel(T.M[0], T.M[1], 1, 0); // no scorers
    const int Abw = T.B.Spiel(T.M[0], T.M[1], 3, 0);
    Tore(Abw, 10, 1);
    const int Fremd = T.B.Spiel(T.M[0], T.M[1], 1, 0);
    Tore(Fremd, 30, 1);          // a player of a team that does not play here
    T.B.Spiel(99, T.M[1], 1, 0); // unknown team: invalid match data
    T.B.Offen(T.M[2], T.M[3]);   // not played: not checked

    const auto Bericht = TorschuetzenStatusbericht(T.Plan(), T.Teams(), false);
    EXPECT_EQ(Bericht.Titel, "Status der Torschützen");
    // The missing and deviating lists give the matches as 2 and 3, following creation order.
    EXPECT_EQ(Bericht.Text, "Gespielte Spiele mit Torschützenprüfung: 3\r\nVollständig: 1\r\nFehlend: 1\r\n"
                            "Abweichend: 1\r\nWegen ungültiger Spieldaten nicht geprüft: 1 Spiel.\r\n"
                            "Wegen ungültiger Spieler- oder Torschützendaten nicht geprüft: 1 Spiel.\r\n\r\n"
                            "Torschützen fehlen bei Spiel: 2\r\nTorschützen weichen ab bei Spiel: 3\r\n\r\n"
                            "Bewertung: Die Torschützenerfassung ist noch nicht vollständig.");
}

TEST(Statusberichte, ScorerReportWithoutCheckableMatches) {
    TStatusTurnier T(true);
    T.B.Spieler(T.M[0], 10, "A", "Eins");
    // Only a player exists and no match is played, so there is nothing to check.
    EXPECT_EQ(TorschuetzenStatusbericht(T.Plan(), T.Teams(), false).Text,
              "Es gibt noch keine gespielten Spiele für die Torschützenprüfung.");

    for (int i = 0; i < 2; ++i) {
        const int k = T.B.Spiel(T.M[0], T.M[1], 1, 0);
        // Player 77 belongs to no team, so both played matches are excluded as invalid scorer data
        // and no valid match remains.
        T.B.Aendern(k, [](TSpielRec& S) { S.Spielertore[0].push_back({77, 1, 0, 0, 0, 0}); });
    }
    EXPECT_EQ(TorschuetzenStatusbericht(T.Plan(), T.Teams(), false).Text,
              "Es gibt keine gültigen gespielten Spiele für die Torschützenprüfung.\r\n"
              "Wegen ungültiger Spieler- oder Torschützendaten nicht geprüft: 2 Spiele.");

    // The women have a played match with matching (no) scorers: complete.
    const int32_t W2 = T.B.Mannschaft("W2", 0, false, true);
    // A 0:0 women's match with no entries fits its score; passing true selects the women's
    // category, where it is the only checkable match.
    T.B.Spiel(T.W, W2, 0, 0);
    EXPECT_TRUE(
        TorschuetzenStatusbericht(T.Plan(), T.Teams(), true)
            .Text.ends_with("\r\n\r\nBewertung: Die Torschützen passen bei allen prüfbaren gespielten "
                            "Spielen."));
}
