#include "CliLauf.h"
#include "cli/TurnierJson.h"

#include <gmock/gmock.h>

namespace rundora::test {
namespace {

using ::testing::HasSubstr;

class Teams : public CliTest {
protected:
    void TurnierBauen(const TJson& AMannschaften, const std::string& AName) const {
        const TJson Turnier = {{"Mannschaften", AMannschaften}};
        DateiSchreiben(Pfad("turnier.json"), Turnier.dump());
        const auto Lauf = Starten({"build", "turnier.json", "-o", AName});
        ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    }

    TJson Mannschaften(const std::string& ADatei) const {
        const auto Show = Starten({"show", ADatei});
        EXPECT_EQ(Show.Status, 0) << Show.Fehler;
        return TJson::parse(Show.Ausgabe)["Mannschaften"];
    }

    // The teams without the ids, which each list hands out itself.
    static TJson OhneIds(TJson AMannschaften) {
        for (auto& M : AMannschaften["Mannschaften"]) {
            M.erase("Id");
            for (auto& S : M["Spieler"])
                S.erase("Id");
        }
        return AMannschaften;
    }
};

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
    DateiSchreiben(Pfad("teams.csv"), Export.Ausgabe);

    TurnierBauen({{"VereinS", true}, {"Mannschaften", TJson::array()}}, "ziel.rdx");
    const auto Import = Starten({"import-teams", "ziel.rdx", "teams.csv"});
    ASSERT_EQ(Import.Status, 0) << Import.Fehler;
    EXPECT_EQ(Import.Ausgabe, "2 Mannschaften, 2 Spieler übernehmen, 0 Zeilen mit Fehlern\n");
    EXPECT_EQ(OhneIds(Mannschaften("ziel.rdx")), OhneIds(Mannschaften("quelle.rdx")));
    // The file as it was went into the backups first.
    const auto Sicherungen = Pfad(".config") / "Rundora" / "Sicherungen";
    ASSERT_TRUE(std::filesystem::exists(Sicherungen));
    EXPECT_TRUE(std::filesystem::exists(Sicherungen / "Sicherungen.ini"));

    // Once more: nothing changes, nothing is written.
    const auto Vorher = DateiLesen(Pfad("ziel.rdx"));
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
    EXPECT_EQ(Lauf.Status, 1);
    EXPECT_EQ(Lauf.Ausgabe, "");
    EXPECT_THAT(Lauf.Fehler,
                HasSubstr("Zeile 3: Die Nummer \"3\" steht bei dieser Mannschaft schon in Zeile 2. "
                          "(Condor, Herren, Nr./Kürzel 3 Dorn Dora)\n"));
    EXPECT_THAT(Lauf.Fehler, HasSubstr("1 Mannschaft, 1 Spieler übernehmen, 1 Zeile mit Fehlern\n"));
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("turnier.rdx")), Vorher));
}

TEST_F(Teams, TheScheduleProtectionDecidesAsInTheDialog) {
    // Two teams and one match between them; with goals it counts as started.
    const auto Bauen = [&](bool AGespieltS) {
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
    const auto Frage = Starten({"import-teams", "turnier.rdx", "neu.csv"});
    EXPECT_EQ(Frage.Status, 1);
    EXPECT_THAT(Frage.Fehler, HasSubstr("--delete-schedule"));
    const auto Geloescht = Starten({"import-teams", "turnier.rdx", "neu.csv", "--delete-schedule"});
    ASSERT_EQ(Geloescht.Status, 0) << Geloescht.Fehler;
    const auto Show = Starten({"show", "turnier.rdx"});
    const TJson Turnier = TJson::parse(Show.Ausgabe);
    EXPECT_EQ(Turnier["Mannschaften"]["Mannschaften"].size(), 3u);
    EXPECT_TRUE(Turnier["Spielplan"]["Spiele"].empty());
}

TEST_F(Teams, UnreadableListsAreBadInput) {
    TurnierBauen(Anmeldungen, "turnier.rdx");
    const auto Vorher = DateiLesen(Pfad("turnier.rdx"));
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"Spalte A;Spalte B\r\nx;y\r\n", "Die erste Zeile nennt keine bekannte Spalte."},
        {"Mannschaft\r\n\"Adler\r\n", "wird nicht geschlossen"},
    };
    for (const auto& [Inhalt, Meldung] : Faelle) {
        SCOPED_TRACE(Meldung);
        DateiSchreiben(Pfad("teams.csv"), Inhalt);
        const auto Lauf = Starten({"import-teams", "turnier.rdx", "teams.csv"});
        EXPECT_EQ(Lauf.Status, 2);
        EXPECT_THAT(Lauf.Fehler, HasSubstr(Meldung));
    }
    EXPECT_EQ(Starten({"import-teams", "turnier.rdx", "fehlt.csv"}).Status, 2);
    EXPECT_TRUE(BytesGleich(DateiLesen(Pfad("turnier.rdx")), Vorher));
}

} // namespace
} // namespace rundora::test
