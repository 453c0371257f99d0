/*
 * Runs the CLI text command on tournament files written in SetUp and compares its standard output
 * and error exactly. The fixture saves t.rdx with one played match and leer.rdx with a single
 * default team and no matches. One test walks the notice kinds and checks the tab-separated,
 * CRLF-ended text each prints. The other checks that every rejected call leaves standard output
 * empty, with status 2 for a bad call or an unopenable file and status 1 when there is nothing to
 * print.
 */
#include "CliLauf.h"

#include "data/Daten.h"
#include "data/Turniertage.h"

namespace rundora::test {
namespace {

// One hall, men Adler and Bären; Adler beat Bären 2:1 with two goals by Anna Alt.
class Text : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        TDaten Daten;
        Daten.Name = "Pokal";
        Daten.Hallen.Add({0, "Halle A", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        for (const auto& [Id, Name] : {std::pair{0, "Adler"}, std::pair{1, "Bären"}}) {
            TMannschaftRec M;
            M.Id = Id;
            M.Name = Name;
            Daten.Mannschaften.Add(M);
        }
        Daten.Mannschaften.VereinS = false;
        Daten.Mannschaften.AddSpieler(0, {1, "Anna", "Alt", "7", ""});
        auto S = Daten.Spielplan.NewSpielRec(0, 1, 0);
        S.SpielNr = 1;
        S.Zeit = Uhrzeit(9, 0);
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {2, 1};
        // Side 0 (Adler) gets player 1 with 2 goals and nothing in extra time, penalties or own
        // goals; the scorer list below reports this as Gesamt 2 and T 2.
        S.Spielertore[0] = {{1, 2, 0, 0, 0, 0}};
        Daten.Spielplan.Add(S);
        // ASSERT stops the test here, so no case runs against a file that was never written.
        ASSERT_TRUE(Daten.SaveToFile(Pfad("t.rdx")));

        TDaten Leer;
        // A single default team but no match: table-overview on this file must report that no
        // schedule exists.
        Leer.Mannschaften.Add(TMannschaftRec{});
        ASSERT_TRUE(Leer.SaveToFile(Pfad("leer.rdx")));
    }
};

TEST_F(Text, DruecktDenTextDerZwischenablage) {
    struct TFall {
        std::vector<std::string> Argumente;
        std::string Ausgabe;
    };
    // Each case gives the arguments after the file name and the whole expected output. The ranking
    // rows follow from the 2:1 result: Adler has T 2, GT 1, D 2 - 1 = 1 and Pkt 2 for its one win,
    // and Bären has D -1 and 0 points. Options are accepted both as separate words and in the
    // --name=value form.
    const std::vector<TFall> Faelle = {
        {{"--notice", "notice-board", "--now", "2025-06-14 16:05"},
         "Rundora Spielplan für Aushang\r\nTurnier: Pokal\r\n\r\n"
         "Nr.\tZeit\tHalle\tKategorie\tRunde\tMannschaft 1\tMannschaft 2\r\n"
         "1\t09:00\tHalle A\tHerren\tPunkterunde\tAdler\tBären\r\n"},
        {{"--notice", "table-overview"},
         "Rundora Tischübersicht je Halle\r\nTurnier: Pokal\r\n\r\n\r\nHalle/Tisch: Halle A\r\n"
         "Nr.\tZeit\tHalle\tKategorie\tRunde\tMannschaft 1\tMannschaft 2\tErgebnis\tBemerkung\r\n"
         "1\t09:00\tHalle A\tHerren\tPunkterunde\tAdler\tBären\t\t\r\n"},
        {{"--notice", "ranking", "--category", "men", "--evaluation", "0", "--both"},
         "Ranglistenbericht: Vorrunde/Gesamt\r\n"
         "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.\r\n\r\n"
         "Kategorie\tPl\tMannschaft\tSp\tS\tU\tN\tT\tGT\tD\tPkt\tStr\tInfo\r\n"
         "Herren\t1\tAdler\t1\t1\t0\t0\t2\t1\t1\t2\t0\t\r\n"
         "Herren\t2\tBären\t1\t0\t0\t1\t1\t2\t-1\t0\t0\t\r\n"},
        {{"--notice=scorers", "--category=men", "--championship"},
         "Torschützenliste: Herren\r\n"
         "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.\r\n\r\n"
         "Platz\tNr./Kürzel\tSpieler\tMannschaft\tGesamt\tT\tVL\tFW\tET\r\n"
         "1\t7\tAnna Alt\tAdler\t2\t2\t0\t0\t0\r\n"},
    };
    for (const auto& Fall : Faelle) {
        auto Argumente = Fall.Argumente;
        // Prepends the command and the file name, in that order, to each case's arguments.
        Argumente.insert(Argumente.begin(), {"text", "t.rdx"});
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, 0) << Lauf.Fehler;
        // Exact comparison, so a changed column, heading or line ending fails the case.
        EXPECT_EQ(Lauf.Ausgabe, Fall.Ausgabe);
    }
    // The sheet text is checked only for the hall heading, a 60-character rule of '=' and a blank
    // line, and then a 60-character rule of '-' before the first match sheet.
    const auto Blaetter = Starten({"text", "t.rdx", "--notice", "sheets-per-hall"});
    EXPECT_EQ(Blaetter.Status, 0) << Blaetter.Fehler;
    EXPECT_NE(Blaetter.Ausgabe.find("Halle/Tisch: Halle A\r\n" + std::string(60, '=') + "\r\n\r\n" +
                                    std::string(60, '-') + "\r\nSpiel Nr. 1\r\n"),
              std::string::npos)
        << Blaetter.Ausgabe;
}

TEST_F(Text, FehlerUndNichtsZuKopieren) {
    // Appended after each argument error; it ends in LF, unlike the CRLF lines of the printed
    // texts.
    const std::string Aufruf =
        "Aufruf: rundora-cli text DATEI.rdx --notice "
        "notice-board|table-overview|sheets-per-hall|ranking|scorers "
        "[--category men|women] [--evaluation N] [--championship] [--both] [--now \"JJJJ-MM-TT hh:mm\"]\n";
    struct TFall {
        std::vector<std::string> Argumente;
        int Status;
        std::string Fehler;
    };
    // Status 2 covers argument errors, which repeat the usage text, and an unopenable file, which
    // does not. Status 1 means valid arguments with nothing to print, such as women when only
    // men's teams exist. Options are checked against the chosen kind: --category is refused for
    // notice-board, --evaluation is refused for scorers, and ranking needs --evaluation.
    const std::vector<TFall> Faelle = {
        {{"t.rdx"},
         2,
         "Die Art des Textes fehlt (--notice "
         "notice-board|table-overview|sheets-per-hall|ranking|scorers).\n" +
             Aufruf},
        {{"t.rdx", "--notice", "poster"},
         2,
         "Unbekannte Art des Textes \"poster\": erwartet wird notice-board, table-overview, sheets-per-hall, "
         "ranking oder scorers.\n" +
             Aufruf},
        {{"t.rdx", "--notice", "notice-board", "--category", "men"},
         2,
         "Die Option \"--category\" gilt nicht für die Art \"notice-board\".\n" + Aufruf},
        {{"t.rdx", "--notice", "scorers", "--category", "men", "--evaluation", "0"},
         2,
         "Die Option \"--evaluation\" gilt nicht für die Art \"scorers\".\n" + Aufruf},
        {{"t.rdx", "--notice", "ranking", "--category", "men"},
         2,
         "Die Auswertung fehlt (--evaluation N).\n" + Aufruf},
        {{"t.rdx", "--notice", "scorers", "--category", "both"},
         2,
         "Ungültige Kategorie \"both\": erwartet wird men oder women.\n" + Aufruf},
        {{"t.rdx", "--notice", "notice-board", "--now", "14.06.2025"},
         2,
         "Ungültiger Zeitpunkt \"14.06.2025\": erwartet wird \"JJJJ-MM-TT hh:mm\".\n" + Aufruf},
        {{"leer.rdx", "--notice", "table-overview"}, 1, "Es ist kein Spielplan vorhanden.\n"},
        {{"t.rdx", "--notice", "ranking", "--category", "women", "--evaluation", "0"},
         1,
         "Für die gewählte Auswertung sind noch keine Ranglisteneinträge vorhanden.\n"},
        {{"t.rdx", "--notice", "scorers", "--category", "women"},
         1,
         "Für die gewählte Ausgabe sind noch keine Torschützen vorhanden.\n"},
        {{"fehlt.rdx", "--notice", "notice-board"},
         2,
         "Die Datei \"fehlt.rdx\" konnte nicht geöffnet werden!\n"},
    };
    for (const auto& Fall : Faelle) {
        auto Argumente = Fall.Argumente;
        // Only the command is prepended, because the cases name different files, among them
        // leer.rdx and the absent fehlt.rdx.
        Argumente.insert(Argumente.begin(), "text");
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, Fall.Status) << Fall.Fehler;
        // A failing call must not write anything to standard output.
        EXPECT_EQ(Lauf.Ausgabe, "");
        EXPECT_EQ(Lauf.Fehler, Fall.Fehler);
    }
}

} // namespace
} // namespace rundora::test
