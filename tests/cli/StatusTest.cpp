/*
 * Checks the four reports of the status command on one small tournament, and the ways a call is
 * refused. Each report runs through Starten and must exit with 0, start with its title and contain
 * one expected line. Bad calls must exit with 2, print nothing on standard output and begin their
 * error with the reason, followed by the status usage line.
 */
#include "CliLauf.h"

#include "data/Daten.h"

namespace rundora::test {
namespace {

// Two men's teams with one played match (no scorers although a goal fell) and an open one
// against a team not known yet; one women's team without matches.
class Status : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        TDaten Daten;
        Daten.Hallen.Add({0, "Halle", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        const auto Team = [&](int32_t AId, const char* AName, bool ADamenS) {
            TMannschaftRec M;
            M.Id = AId;
            M.Name = AName;
            M.DamenS = ADamenS;
            Daten.Mannschaften.Add(M);
        };
        Team(0, "Adler", false);
        Team(1, "Bären", false);
        Team(2, "Dora", true);
        auto Gespielt = Daten.Spielplan.NewSpielRec(0, 1, 0);
        Gespielt.SpielStatus = TSpielStatus::ssGespielt;
        Gespielt.Tore = {1, 0};
        Daten.Spielplan.Add(Gespielt);
        // This open match is the one the schedule report counts under placeholders.
        Daten.Spielplan.Add(Daten.Spielplan.NewSpielRec(1, -1, 0));
        ASSERT_TRUE(Daten.SaveToFile(Pfad("t.rdx")));
    }
};

TEST_F(Status, EachReportStartsWithItsTitleAndShowsItsMainLines) {
    struct TFall {
        std::vector<std::string> Argumente;
        std::string Anfang;
        std::string Zeile;
    };
    // Traced from SetUp: 2 matches, 1 done and 1 open. No men's team is unused, but Dora, the only
    // women's team, has no match, which gives Herren 0, Damen 1.
    const std::vector<TFall> Faelle = {
        {{"--report", "settings", "--category", "women"},
         "Status der Einstellungen\n\n",
         "\nAktive Kategorie: Damen\n"},
        {{"--report", "schedule"},
         "Status des Spielplans\n\nSpiele gesamt: 2\nAbgeschlossen: 1\nOffen: 1\nSpiele mit Platzhaltern: "
         "1\n",
         "\nNicht verwendete Mannschaften: Herren 0, Damen 1\n"},
        {{"--report", "ranking", "--evaluation", "200"},
         "Status der Rangliste\n\nKategorie: Herren\n",
         "\nBewertung: Diese Auswahl ist eine statistische Auswertung und kein endgültiger Endstand.\n"},
        {{"--report=scorers", "--category=men"},
         "Status der Torschützen\n\n",
         "\nTorschützen fehlen bei Spiel: 1\n"},
    };
    for (const auto& F : Faelle) {
        // The second argument is enough to tell the four cases apart.
        SCOPED_TRACE(F.Argumente[1]);
        std::vector<std::string> Argumente = {"status", "t.rdx"};
        Argumente.insert(Argumente.end(), F.Argumente.begin(), F.Argumente.end());
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, 0) << Lauf.Fehler;
        EXPECT_TRUE(Lauf.Ausgabe.starts_with(F.Anfang)) << Lauf.Ausgabe;
        EXPECT_NE(Lauf.Ausgabe.find(F.Zeile), std::string::npos) << Lauf.Ausgabe;
        // Each report must use \n line ends only.
        EXPECT_EQ(Lauf.Ausgabe.find('\r'), std::string::npos);
    }
}

TEST_F(Status, BadInputIsRefusedWithItsReason) {
    struct TFall {
        std::vector<std::string> Argumente;
        std::string Meldung;
    };
    // Options are checked against the chosen report: --evaluation is refused for settings,
    // --category for schedule, and --json is unknown wherever it stands.
    const std::vector<TFall> Faelle = {
        {{"t.rdx"}, "Der Bericht fehlt (--report settings|schedule|ranking|scorers)."},
        {{"t.rdx", "--report", "teams"},
         "Ungültiger Bericht \"teams\": erwartet wird settings, schedule, ranking oder scorers."},
        {{"t.rdx", "--report", "settings", "--category", "mixed"},
         "Ungültige Kategorie \"mixed\": erwartet wird men oder women."},
        {{"t.rdx", "--report", "ranking", "--evaluation", "3"},
         "Ungültige Auswertung \"3\": erwartet wird 0, 1, 2, 100, 200, 300, 400 oder 500."},
        {{"t.rdx", "--report", "settings", "--evaluation", "0"},
         "Die Option \"--evaluation\" passt nicht zu diesem Bericht."},
        {{"t.rdx", "--report", "schedule", "--category", "men"},
         "Die Option \"--category\" passt nicht zu diesem Bericht."},
        {{"t.rdx", "--report"}, "Die Option \"--report\" braucht einen Wert."},
        {{"t.rdx", "--json", "--report", "schedule"}, "Unbekannte Option \"--json\"."},
        {{"--report", "schedule"}, "Falsche Anzahl von Argumenten."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Meldung);
        std::vector<std::string> Argumente = {"status"};
        Argumente.insert(Argumente.end(), F.Argumente.begin(), F.Argumente.end());
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, 2);
        // Only the start of the usage line is fixed, so the check holds whatever the rest of it
        // says.
        EXPECT_TRUE(Lauf.Fehler.starts_with(F.Meldung + "\nAufruf: rundora-cli status DATEI.rdx"))
            << Lauf.Fehler;
        EXPECT_TRUE(Lauf.Ausgabe.empty());
    }
}

TEST_F(Status, MissingFileIsBadInput) {
    // A missing file counts as bad input, with status 2 like a wrong option, and the message names
    // the file.
    const auto Lauf = Starten({"status", "fehlt.rdx", "--report", "schedule"});
    EXPECT_EQ(Lauf.Status, 2);
    EXPECT_NE(Lauf.Fehler.find("fehlt.rdx"), std::string::npos) << Lauf.Fehler;
    EXPECT_TRUE(Lauf.Ausgabe.empty());
}

} // namespace
} // namespace rundora::test
