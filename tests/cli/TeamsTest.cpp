/*
 * Checks export-teams and import-teams end to end. Tournaments are built from JSON with the build
 * command, lists are exported to CSV or written by hand and imported back, and the result is read
 * with show. TurnierBauen and Mannschaften form that round trip, while OhneIds drops the ids so
 * that two tournaments can be compared by content. Most tests keep the bytes of the .rdx file from
 * before a refused call and compare them afterwards, because a refused import must leave the file
 * as it was. Status 0 is success, 1 an import that cannot be taken as it stands, and 2 bad input
 * or a file that cannot be read or written.
 */
#include "CliLauf.h"
#include "cli/TurnierJson.h"

#include <gmock/gmock.h>

namespace rundora::test {
namespace {

using ::testing::HasSubstr;

class Teams : public CliTest {
protected:
    // ASSERT_EQ only returns from this helper; the calling test goes on, so its later checks fail
    // as well.
    void TurnierBauen(const TJson& AMannschaften, const std::string& AName) const {
        const TJson Turnier = {{"Mannschaften", AMannschaften}};
        DateiSchreiben(Pfad("turnier.json"), Turnier.dump());
        const auto Lauf = Starten({"build", "turnier.json", "-o", AName});
        ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    }

    // Reads the file back through show and returns the Mannschaften part of the JSON, which in
    // turn holds a Mannschaften array.
    TJson Mannschaften(const std::string& ADatei) const {
        const auto Show = Starten({"show", ADatei});
        EXPECT_EQ(Show.Status, 0) << Show.Fehler;
        return TJson::parse(Show.Ausgabe)["Mannschaften"];
    }

    // The teams without the ids, which each list hands out itself.
    static TJson OhneIds(TJson AMannschaften) {
        // AMannschaften is taken by value, so removing Id from each team and player leaves the
        // caller's JSON unchanged.
        for (auto& M : AMannschaften["Mannschaften"]) {
            M.erase("Id");
            for (auto& S : M["Spieler"])
                S.erase("Id");
        }
        return AMannschaften;
    }
};

// Covers the awkward CSV cases: a ';' in a name, quotes in a club, a line break inside player
// data, a number that is no digit, and a guest and a women's team in different groups.
const TJson Anmeldungen = {
    {"VereinS", true},
    {"Mannschaften",
     {{{"Id", 0},
       {"Name", "Adler; Nord"},
       {"Verein", "TSV \"Blau\""},
       {"Gruppe", 2},
       {"GastS", true},
       {"Spieler",
        {{{"Id", 0},
          {"Vorname", "Anna"},
          {"Nachname", "Alt"},
          {"Nummer", "7"},
          {"Daten", "Zeile 1\r\nZeile 2"}},
         {{"Id", 1}, {"Vorname", "Bernd"}, {"Nachname", "Bäumer"}, {"Nummer", "K1"}}}}},
      {{"Id", 1}, {"Name", "Biber"}, {"Verein", "SV"}, {"DamenS", true}, {"Gruppe", 1}}}}};

TEST_F(Teams, ExportThenImportGivesTheSameTeamsAndKeepsABackup) {
    TurnierBauen(Anmeldungen, "quelle.rdx");
    const auto Export = Starten({"export-teams", "quelle.rdx"});
    ASSERT_EQ(Export.Status, 0) << Export.Fehler;
    EXPECT_TRUE(Export.Ausgabe.starts_with("\xEF\xBB\xBFMannschaft;Verein;Nation;Damen;"));
    // Byte for byte, also the line break inside a cell.
    EXPECT_THAT(Export.Ausgabe, HasSubstr(";Anna;Alt;7;\"Zeile 1\r\nZeile 2\"\r\n"));
    // The exported text becomes teams.csv for the import into an empty tournament.
    DateiSchreiben(Pfad("teams.csv"), Export.Ausgabe);

    TurnierBauen({{"VereinS", true}, {"Mannschaften", TJson::array()}}, "ziel.rdx");
    const auto Import = Starten({"import-teams", "ziel.rdx", "teams.csv"});
    ASSERT_EQ(Import.Status, 0) << Import.Fehler;
    // Both teams and both players are new to ziel.rdx.
    EXPECT_EQ(Import.Ausgabe, "2 Mannschaften, 2 Spieler übernehmen, 0 Zeilen mit Fehlern\n");
    // Ids differ between the two files, so only the content is compared.
    EXPECT_EQ(OhneIds(Mannschaften("ziel.rdx")), OhneIds(Mannschaften("quelle.rdx")));
    // The file as it was went into the backups first.
    const auto Sicherungen = Pfad(".config") / "Rundora" / "Sicherungen";
    ASSERT_TRUE(std::filesystem::exists(Sicherungen));
    EXPECT_TRUE(std::filesystem::exists(Sicherungen / "Sicherungen.ini"));

    // Once more: nothing changes, nothing is written.
    const auto Vorher = DateiLesen(Pfad("ziel.rdx"));
    // The same CSV comes in again as '-', with the file passed to Starten. Everything already
    // matches, so nothing is taken and ziel.rdx keeps its bytes.
    const auto Nochmal = Starten({"import-teams", "ziel.rdx", "-"}, Pfad("teams.csv"));
    ASSERT_EQ(Nochmal.Status, 0) << Nochmal.Fehler;
    EXPECT_EQ(Nochmal.Ausgabe, "0 Mannschaften, 0 Spieler übernehmen, 0 Zeilen mit Fehlern\n");
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("ziel.rdx")), Vorher));
}

TEST_F(Teams, ARowThatCannotBeTakenRefusesTheWholeImport) {
    TurnierBauen(Anmeldungen, "turnier.rdx");
    const auto Vorher = DateiLesen(Pfad("turnier.rdx"));
    DateiSchreiben(Pfad("teams.csv"), "Team;Club;First name;Last name;Number\r\n"
                                      "Condor;FC;Carl;Czech;3\r\n"
                                      "Condor;FC;Dora;Dorn;3\r\n");
    const auto Lauf = Starten({"import-teams", "turnier.rdx", "teams.csv"});
    // Status 1 with nothing on standard output: the summary and the advice go to the error output.
    EXPECT_EQ(Lauf.Status, 1);
    EXPECT_EQ(Lauf.Ausgabe, "");
    EXPECT_THAT(Lauf.Fehler,
                HasSubstr("Zeile 3: Die Nummer \"3\" steht bei dieser Mannschaft schon in Zeile 2. "
                          "(Condor, Herren, Nr./Kürzel 3 Dorn Dora)\n"));
    EXPECT_THAT(Lauf.Fehler, HasSubstr("1 Mannschaft, 1 Spieler übernehmen, 1 Zeile mit Fehlern\n"));
    EXPECT_THAT(Lauf.Fehler, HasSubstr("Nichts wurde übernommen; die Datei ist unverändert. Mit "
                                       "--skip-bad-rows werden nur die fehlerfreien Zeilen übernommen.\n"));
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("turnier.rdx")), Vorher));

    // Told so, it takes the good rows and still names the one it left out.
    const auto Ausgelassen = Starten({"import-teams", "turnier.rdx", "teams.csv", "--skip-bad-rows"});
    ASSERT_EQ(Ausgelassen.Status, 0) << Ausgelassen.Fehler;
    EXPECT_EQ(Ausgelassen.Ausgabe, "1 Mannschaft, 1 Spieler übernehmen, 1 Zeile mit Fehlern\n");
    EXPECT_EQ(Ausgelassen.Fehler, "Zeile 3: Die Nummer \"3\" steht bei dieser Mannschaft schon in Zeile 2. "
                                  "(Condor, Herren, Nr./Kürzel 3 Dorn Dora)\n"
                                  "Diese Zeilen wurden ausgelassen (--skip-bad-rows).\n");
    // Condor comes after the two registered teams, hence index 2, and holds only Carl.
    const TJson Condor = Mannschaften("turnier.rdx")["Mannschaften"][2];
    EXPECT_EQ(Condor["Name"], "Condor");
    ASSERT_EQ(Condor["Spieler"].size(), 1u);
    EXPECT_EQ(Condor["Spieler"][0]["Vorname"], "Carl");
}

TEST_F(Teams, ColumnAssignsAFieldByItsHeader) {
    TurnierBauen(Anmeldungen, "turnier.rdx");
    const auto Vorher = DateiLesen(Pfad("turnier.rdx"));
    // Team, Vorname and Trikot are matched by their headers; Lfd. Nr., Name and Geburtstag are
    // not.
    DateiSchreiben(Pfad("teams.csv"), "Lfd. Nr.;Verein;Team;Vorname;Name;Trikot;Geburtstag\r\n"
                                      "1;FC;Condor;Carl;Czech;9;2001\r\n"
                                      "2;FC;Condor;Dora;Dorn;11;2002\r\n");
    // "Name" names no field by itself: without a word the players lack their last name.
    const auto Ohne = Starten({"import-teams", "turnier.rdx", "teams.csv"});
    EXPECT_EQ(Ohne.Status, 1);
    EXPECT_THAT(Ohne.Fehler, HasSubstr("Zeile 2: Beim Spieler fehlt: Nachname."));
    EXPECT_THAT(Ohne.Fehler, HasSubstr("Diese Spalten werden nicht übernommen: Spalte 1 \"Lfd. Nr.\", "
                                       "Spalte 5 \"Name\", Spalte 7 \"Geburtstag\".\n"));

    // Each wrong --column value fails with status 2, and the file must stay unchanged afterwards.
    const struct {
        std::vector<std::string> Optionen;
        std::string Meldung;
    } Falsch[] = {
        {{"--column", "Name=surname"},
         "Unbekanntes Feld \"surname\" bei --column: erwartet wird eines von none, team, club, nation, "
         "women, "
         "guest, group, first-name, last-name, number, data.\nAufruf: rundora-cli import-teams"},
        {{"--column=Nachname=last-name"},
         "Die Spalte \"Nachname\" steht nicht in der ersten Zeile. Dort stehen: \"Lfd. Nr.\", \"Verein\", "
         "\"Team\", \"Vorname\", \"Name\", \"Trikot\", \"Geburtstag\".\nAufruf: rundora-cli import-teams"},
        {{"--column", "Name"}, "\"Name\": --column erwartet ÜBERSCHRIFT=FELD"},
    };
    for (const auto& Fall : Falsch) {
        SCOPED_TRACE(Fall.Meldung);
        std::vector<std::string> Aufruf = {"import-teams", "turnier.rdx", "teams.csv"};
        Aufruf.insert(Aufruf.end(), Fall.Optionen.begin(), Fall.Optionen.end());
        const auto Lauf = Starten(Aufruf);
        EXPECT_EQ(Lauf.Status, 2);
        EXPECT_THAT(Lauf.Fehler, HasSubstr(Fall.Meldung));
    }
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("turnier.rdx")), Vorher));

    // The match ignores case on both sides: name finds the header Name, and Last-Name finds
    // last-name. Geburtstag mapped to none is still listed among the columns not taken.
    const auto Mit = Starten({"import-teams", "turnier.rdx", "teams.csv", "--column", "name=Last-Name",
                              "--column=Geburtstag=none"});
    ASSERT_EQ(Mit.Status, 0) << Mit.Fehler;
    EXPECT_EQ(Mit.Ausgabe, "1 Mannschaft, 2 Spieler übernehmen, 0 Zeilen mit Fehlern\n"
                           "Diese Spalten werden nicht übernommen: Spalte 1 \"Lfd. Nr.\", Spalte 7 "
                           "\"Geburtstag\".\n");
    const TJson Condor = Mannschaften("turnier.rdx")["Mannschaften"][2];
    EXPECT_EQ(Condor["Name"], "Condor");
    ASSERT_EQ(Condor["Spieler"].size(), 2u);
    EXPECT_EQ(Condor["Spieler"][0]["Nachname"], "Czech");
    // Trikot supplied the numbers 9 and 11.
    EXPECT_EQ(Condor["Spieler"][0]["Nummer"], "9");
    EXPECT_EQ(Condor["Spieler"][1]["Nummer"], "11");
}

TEST_F(Teams, ExportToAFileKeepsFormulasAsText) {
    // Cells starting with =, @, - or + gain an apostrophe on export. A cell already starting with
    // an apostrophe, a number like 007 and an inner apostrophe stay as they are.
    const TJson Formeln = {
        {"VereinS", true},
        {"Mannschaften",
         {{{"Id", 0},
           {"Name", "=1+1"},
           {"Verein", "@a"},
           {"Gruppe", 1},
           {"Spieler",
            {{{"Id", 0},
              {"Vorname", "=HYPERLINK(\"http://x\";\"y\")"},
              {"Nachname", "-Minus"},
              {"Nummer", "007"}},
             {{"Id", 1}, {"Vorname", "Sean"}, {"Nachname", "O'Neill"}, {"Nummer", "+49"}}}}},
          {{"Id", 1}, {"Name", "'s Gravenhage"}, {"Verein", "a;b\"c"}, {"Gruppe", 1}}}}};
    TurnierBauen(Formeln, "quelle.rdx");
    const auto Export = Starten({"export-teams", "quelle.rdx", "-o", "teams.csv"});
    ASSERT_EQ(Export.Status, 0) << Export.Fehler;
    EXPECT_EQ(Export.Ausgabe, "2 Mannschaften exportiert.\n");
    const std::string Csv = DateiLesen(Pfad("teams.csv"));
    // With -o the file holds the same bytes the command prints without it, and the output then
    // reports only the count.
    EXPECT_TRUE(BytesGleich(Csv, Starten({"export-teams", "quelle.rdx"}).Ausgabe));
    // a;b"c is quoted and its quote doubled, because it holds both the separator and a quote.
    EXPECT_THAT(Csv, HasSubstr("\r\n's Gravenhage;\"a;b\"\"c\";"));
    EXPECT_THAT(
        Csv,
        HasSubstr("\r\n'=1+1;'@a;;nein;nein;1;\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";'-Minus;007;\r\n"));
    EXPECT_THAT(Csv, HasSubstr(";Sean;O'Neill;'+49;\r\n"));

    TurnierBauen({{"VereinS", true}, {"Mannschaften", TJson::array()}}, "ziel.rdx");
    const auto Import = Starten({"import-teams", "ziel.rdx", "teams.csv"});
    ASSERT_EQ(Import.Status, 0) << Import.Fehler;
    // The round trip compares equal, so the import strips the added apostrophes yet keeps the one
    // in 's Gravenhage.
    EXPECT_EQ(OhneIds(Mannschaften("ziel.rdx")), OhneIds(Mannschaften("quelle.rdx")));
}

TEST_F(Teams, AnExportThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    TurnierBauen(Anmeldungen, "turnier.rdx");
    // One target lies in a folder that does not exist; the other is an existing folder.
    const struct { std::string Ziel; } Faelle[] = {{"fehlt/teams.csv"}, {"ordner.csv"}};
    std::filesystem::create_directory(Pfad("ordner.csv"));
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Ziel);
        const auto Lauf = Starten({"export-teams", "turnier.rdx", "-o", Fall.Ziel});
        EXPECT_EQ(Lauf.Status, 2);
        EXPECT_EQ(Lauf.Ausgabe, "");
        const std::string Kopf = "Die Datei \"" + Fall.Ziel + "\" konnte nicht gespeichert werden!\n\n";
        EXPECT_TRUE(Lauf.Fehler.starts_with(Kopf)) << Lauf.Fehler;
        // At least two more characters must follow the head, so that a reason is given.
        EXPECT_GT(Lauf.Fehler.size(), Kopf.size() + 1) << "the reason is missing";
    }
    // Only what the test made is left in the folder.
    std::vector<std::string> Namen;
    // No partly written file may remain after either failure.
    for (const auto& Eintrag : std::filesystem::directory_iterator(FOrdner))
        Namen.push_back(Eintrag.path().filename().string());
    std::sort(Namen.begin(), Namen.end());
    EXPECT_EQ(Namen, (std::vector<std::string>{"ordner.csv", "turnier.json", "turnier.rdx"}));
    EXPECT_TRUE(std::filesystem::is_empty(Pfad("ordner.csv")));
}

TEST_F(Teams, TheScheduleProtectionDecidesAsInTheDialog) {
    // Two teams and one match between them; with goals it counts as started.
    const auto Bauen = [&](bool AGespieltS) {
        // Ids 0 and 1 are the two registered teams.
        TJson Spiel = {{"Id", 0}, {"SpielNr", 1}, {"IdM1", 0}, {"IdM2", 1}};
        if (AGespieltS) {
            Spiel["SpielStatus"] = "ssGespielt";
            Spiel["Tore"] = {2, 1};
        }
        const TJson Turnier = {{"Mannschaften", Anmeldungen}, {"Spielplan", {{"Spiele", {Spiel}}}}};
        DateiSchreiben(Pfad("turnier.json"), Turnier.dump());
        ASSERT_EQ(Starten({"build", "turnier.json", "-o", "turnier.rdx"}).Status, 0);
    };
    DateiSchreiben(Pfad("neu.csv"), "Mannschaft;Verein\r\nCondor;FC\r\n");
    DateiSchreiben(Pfad("spieler.csv"),
                   "Mannschaft;Damen;Vorname;Nachname;Nummer\r\nbiber;ja;Dora;Dorn;4\r\n");

    Bauen(true);
    const auto Vorher = DateiLesen(Pfad("turnier.rdx"));
    // Once the match has goals, even --delete-schedule cannot let a new team in: status 1, and the
    // file is unchanged.
    const auto Gesperrt = Starten({"import-teams", "turnier.rdx", "neu.csv", "--delete-schedule"});
    EXPECT_EQ(Gesperrt.Status, 1);
    EXPECT_THAT(Gesperrt.Fehler, HasSubstr("Der Import kann nicht übernommen werden"));
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("turnier.rdx")), Vorher));
    // A player may still join once results exist.
    const auto Spieler = Starten({"import-teams", "turnier.rdx", "spieler.csv"});
    EXPECT_EQ(Spieler.Status, 0) << Spieler.Fehler;
    EXPECT_EQ(Mannschaften("turnier.rdx")["Mannschaften"][1]["Spieler"][0]["Vorname"], "Dora");

    // Without results the schedule goes only when asked to.
    Bauen(false);
    // A new team without results asks for --delete-schedule and exits with 1.
    const auto Frage = Starten({"import-teams", "turnier.rdx", "neu.csv"});
    EXPECT_EQ(Frage.Status, 1);
    EXPECT_THAT(Frage.Fehler, HasSubstr("--delete-schedule"));
    const auto Geloescht = Starten({"import-teams", "turnier.rdx", "neu.csv", "--delete-schedule"});
    ASSERT_EQ(Geloescht.Status, 0) << Geloescht.Fehler;
    const auto Show = Starten({"show", "turnier.rdx"});
    const TJson Turnier = TJson::parse(Show.Ausgabe);
    // Condor is the third team, and the schedule is now empty.
    EXPECT_EQ(Turnier["Mannschaften"]["Mannschaften"].size(), 3u);
    EXPECT_TRUE(Turnier["Spielplan"]["Spiele"].empty());
}

TEST_F(Teams, UnreadableListsAreBadInput) {
    TurnierBauen(Anmeldungen, "turnier.rdx");
    const auto Vorher = DateiLesen(Pfad("turnier.rdx"));
    // A header without a known column, a quote never closed, and a file whose third line uses
    // another encoding all count as bad input.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"Spalte A;Spalte B\r\nx;y\r\n", "Die erste Zeile nennt keine bekannte Spalte."},
        {"Mannschaft\r\n\"Adler\r\n", "wird nicht geschlossen"},
        {"Mannschaft\r\nF\xC3\xBC"
         "chse K\xC3\xB6ln\r\nM\xFC"
         "ller\r\n",
         "in Zeile 3 stehen Zeichen in einer anderen Kodierung (wohl Windows-1252)."},
    };
    for (const auto& [Inhalt, Meldung] : Faelle) {
        SCOPED_TRACE(Meldung);
        DateiSchreiben(Pfad("teams.csv"), Inhalt);
        const auto Lauf = Starten({"import-teams", "turnier.rdx", "teams.csv"});
        EXPECT_EQ(Lauf.Status, 2);
        EXPECT_THAT(Lauf.Fehler, HasSubstr(Meldung));
    }
    EXPECT_EQ(Starten({"import-teams", "turnier.rdx", "fehlt.csv"}).Status, 2);
    // A folder given in place of the list gets its own message.
    const auto Ordner = Starten({"import-teams", "turnier.rdx", "."});
    EXPECT_EQ(Ordner.Status, 2);
    EXPECT_EQ(Ordner.Fehler,
              "\".\" ist ein Ordner, keine Datei. Bitte wähle die Tabelle selbst, eine CSV-Datei.\n");
    // None of the refused imports touched turnier.rdx.
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("turnier.rdx")), Vorher));
}

} // namespace
} // namespace rundora::test
