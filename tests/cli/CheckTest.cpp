/*
 * Tests the check subcommand end to end: each case saves a small tournament with Speichern, runs
 * the built program on it through Starten and compares exit status, stdout and stderr. A clean
 * plan exits with 0 and prints a summary. Overlapping matches exit with 1 and list numbered
 * faults. Usage and file errors exit with 2 and fill only stderr.
 */
#include "CliLauf.h"

#include "data/Daten.h"
#include "data/Turniertage.h"

namespace rundora::test {
namespace {

// One shared hall, men A and B; the matches vary per case.
class Check : public CliTest {
protected:
    // Each entry of AStartMinuten becomes one match, stored as a fraction of a day: 600 minutes
    // gives 600 / 1440, which the check prints as 10:00.
    void Speichern(const std::vector<int>& AStartMinuten) {
        TDaten Daten;
        THalleRec H;
        H.Name = "Halle 1";
        H.Verwendet = THalleVerwendet::hvGemeinsam;
        Daten.Hallen.Add(H);
        for (const char* Name : {"A", "B"}) {
            TMannschaftRec M;
            M.Id = Daten.Mannschaften.NewId();
            M.Name = Name;
            M.Gruppe = 1;
            Daten.Mannschaften.Add(M);
        }
        Daten.Spielplan.PlanEinstellungen[0].Finaltyp = TFinaltyp::ftKein;
        Daten.Spielplan.PlanEinstellungen[0].VorrundePlatzierungS = false;
        for (const int Minute : AStartMinuten) {
            auto S = Daten.Spielplan.NewSpielRec(0, 1, 0);
            S.Zeit = Minute / 1440.0;
            Daten.Spielplan.Add(S);
        }
        ASSERT_TRUE(Daten.SaveToFile(Pfad("t.rdx")));
    }
};

TEST_F(Check, FehlerfreierSpielplan) {
    Speichern({10 * 60});
    const auto Lauf = Starten({"check", "t.rdx"});
    EXPECT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    EXPECT_EQ(Lauf.Fehler, "");
    EXPECT_TRUE(
        Lauf.Ausgabe.starts_with("Spielplan-Prüfung\n\nSpiele gesamt: 1\nTurniertage: 1\nBeginn: 10:00\n"
                                 "Ende: 10:20\n"))
        << Lauf.Ausgabe;
    EXPECT_NE(Lauf.Ausgabe.find("\nKeine Fehler gefunden.\n"), std::string::npos) << Lauf.Ausgabe;
    // Line ends are plain LF, so no carriage return may appear anywhere in the output.
    EXPECT_EQ(Lauf.Ausgabe.find('\r'), std::string::npos);
}

TEST_F(Check, FehlerGebenStatusEins) {
    // The clean case shows a match running 20 minutes, so starts at 10:00 and 10:19 overlap by one
    // minute. Because the two matches share the hall and teams A and B, the pair yields one hall
    // collision and one team collision.
    Speichern({10 * 60, 10 * 60 + 19});
    const auto Lauf = Starten({"check", "t.rdx"});
    EXPECT_EQ(Lauf.Status, 1) << Lauf.Fehler;
    EXPECT_NE(Lauf.Ausgabe.find("\nFehler:\n1. Hallenkollision zwischen Spiel 1 und Spiel 2.\n2. "
                                "Mannschaftskollision zwischen Spiel 1 und Spiel 2.\n"),
              std::string::npos)
        << Lauf.Ausgabe;
}

TEST_F(Check, OhneSpielplan) {
    Speichern({});
    const auto Lauf = Starten({"check", "t.rdx"});
    EXPECT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    // An empty plan is not a fault: one line of output and status 0.
    EXPECT_EQ(Lauf.Ausgabe, "Es ist kein Spielplan vorhanden.\n");
}

TEST_F(Check, FalscheEingaben) {
    Speichern({});
    const std::string Aufruf = "Aufruf: rundora-cli check DATEI.rdx\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> Faelle = {
        {{"check"}, "Falsche Anzahl von Argumenten.\n" + Aufruf},
        {{"check", "t.rdx", "u.rdx"}, "Falsche Anzahl von Argumenten.\n" + Aufruf},
        {{"check", "t.rdx", "--json"}, "Unbekannte Option \"--json\".\n" + Aufruf},
        {{"check", "fehlt.rdx"}, "Die Datei \"fehlt.rdx\" konnte nicht geöffnet werden!\n"},
    };
    // Every wrong call, the missing file included, exits with 2, writes nothing to stdout and
    // gives the exact stderr text, usage line and all.
    for (const auto& [Argumente, Fehler] : Faelle) {
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, 2) << Fehler;
        EXPECT_EQ(Lauf.Ausgabe, "");
        EXPECT_EQ(Lauf.Fehler, Fehler);
    }
}

} // namespace
} // namespace rundora::test
