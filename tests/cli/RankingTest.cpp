/*
 * Runs the built command line through CliTest::Starten and checks the ranking and scorer commands
 * against their exact standard output, error output and exit status. SetUp writes one tournament
 * file, t.rdx, so every test reads the same four teams and three men's matches. Each test then
 * starts one or more runs and either compares the text or parses the JSON output with
 * nlohmann::json. Status 0 marks success and 2 a refused call, in which case standard output stays
 * empty.
 */
#include "CliLauf.h"

#include "data/Daten.h"

#include <nlohmann/json.hpp>

namespace rundora::test {
namespace {

// Men: Adler and Cobras in group 1 with the guest Bären; Adler beat Bären 2:1 (two goals by
// Anna Alt), Bären and Cobras drew 1:1, Cobras did not turn up against Adler.
class Ranking : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        TDaten Daten;
        const auto Team = [&](int32_t AId, const char* AName, bool AGastS, bool ADamenS) {
            TMannschaftRec M;
            M.Id = AId;
            M.Name = AName;
            M.Gruppe = 1;
            M.GastS = AGastS;
            M.DamenS = ADamenS;
            Daten.Mannschaften.Add(M);
        };
        Team(0, "Adler", false, false);
        Team(1, "Bären", true, false);
        Team(2, "Cobras", false, false);
        // Dora is a women's team, so it never shows in the men's tables, and the women's scorer
        // list below comes out empty.
        Team(3, "Dora", false, true);
        // Anna Alt, number 7, joins the team at the position found for id 0 (Adler); her player id
        // 1 is the one the scorer entry below refers to.
        Daten.Mannschaften.AddSpieler(Daten.Mannschaften.FindIndex(0), {1, "Anna", "Alt", "7", ""});
        // The order of the calls sets the order of the schedule, which scorer-status numbers as 1,
        // 2 and so on.
        const auto Spiel = [&](int32_t AM1, int32_t AM2, TSpielStatus AStatus, std::array<int32_t, 2> ATore) {
            auto S = Daten.Spielplan.NewSpielRec(AM1, AM2, 0);
            S.SpielStatus = AStatus;
            S.Tore = ATore;
            Daten.Spielplan.Add(S);
        };
        Spiel(0, 1, TSpielStatus::ssGespielt, {2, 1});
        Spiel(1, 2, TSpielStatus::ssGespielt, {1, 1});
        // Cobras are the first team and did not turn up, so the 0:5 goes to Adler; that is how
        // Adler reach 7 goals for (2 + 5) in the table.
        Spiel(2, 0, TSpielStatus::ssM1NichtAngetreten, {0, 5});
        // The first match is read, given its scorer entry and written back with Put. Only this
        // match carries scorers, which is why scorer-status marks the second one with fehlt.
        auto Erstes = Daten.Spielplan.Get(0);
        Erstes.Spielertore[0] = {{1, 2, 0, 0, 0, 0}};
        Daten.Spielplan.Put(0, Erstes);
        ASSERT_TRUE(Daten.SaveToFile(Pfad("t.rdx")));
    }
};

TEST_F(Ranking, TabelleAlsTabulatortext) {
    const auto Lauf = Starten({"ranking", "t.rdx", "--category", "men", "--evaluation", "0"});
    EXPECT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    // Traced from the fixture: Adler have 2 wins, 7:1 and 4 points, so a win is worth 2. Bären
    // have a draw and a loss, 2:3 and 1 point. Cobras get 1 for the draw and -2 in Str, giving Pkt
    // -1, so Pkt already includes Str.
    EXPECT_EQ(Lauf.Ausgabe, "Pl\tMannschaft\tSp\tS\tU\tN\tT\tGT\tD\tPkt\tStr\tInfo\n"
                            "1\tAdler\t2\t2\t0\t0\t7\t1\t6\t4\t0\t\n"
                            "2\tBären (Gast)\t2\t0\t1\t1\t2\t3\t-1\t1\t0\t\n"
                            "3\tCobras\t2\t0\t1\t1\t1\t6\t-5\t-1\t-2\tNA\n"
                            "Status: fertig\n");
}

TEST_F(Ranking, MeisterschaftAlsJson) {
    // With --championship the guest Bären and its matches drop out. Two rows remain, Adler keep
    // only the 2 points from the no-show win, and just one match is counted.
    const auto Lauf =
        Starten({"ranking", "t.rdx", "--evaluation=0", "--category=men", "--championship", "--json"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    // ordered_json keeps the keys in output order, so the key list below checks the column order
    // as well as the names. Pkt arrives as a string, while Id and the counters are numbers.
    const auto Json = nlohmann::ordered_json::parse(Lauf.Ausgabe);
    EXPECT_EQ(Json["Auswahl"], 0);
    ASSERT_EQ(Json["Zeilen"].size(), 2u);
    std::vector<std::string> Schluessel;
    for (const auto& [Name, Wert] : Json["Zeilen"][0].items()) {
        Schluessel.push_back(Name);
    }
    EXPECT_EQ(Schluessel, (std::vector<std::string>{"Pl", "Mannschaft", "Sp", "S", "U", "N", "T", "GT", "D",
                                                    "Pkt", "Str", "Info", "Id"}));
    EXPECT_EQ(Json["Zeilen"][0]["Mannschaft"], "Adler");
    EXPECT_EQ(Json["Zeilen"][0]["Pkt"], "2");
    // The second row is Cobras, id 2, still marked NA in Info.
    EXPECT_EQ(Json["Zeilen"][1]["Id"], 2);
    EXPECT_EQ(Json["Zeilen"][1]["Info"], "NA");
    EXPECT_EQ(Json["Zaehler"]["Gezaehlt"], 1);
    EXPECT_EQ(Json["Zaehler"]["Offen"], 0);
}

TEST_F(Ranking, ErklaerungenNachDerTabelle) {
    const auto Lauf = Starten({"ranking", "t.rdx", "--category", "men", "--evaluation", "0", "--explain"});
    ASSERT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    const auto& A = Lauf.Ausgabe;
    // Lines must end in \n only, whatever the platform.
    EXPECT_EQ(A.find('\r'), std::string::npos);
    // The general notes come once, after the status line and a blank line, ahead of the first
    // team's explanation; Adler's explanation in turn comes before Cobras'.
    const auto Notizen =
        A.find("Status: fertig\n\nWertung: Turnierwertung einschließlich Gastmannschaften und "
               "Gastspiele.\nLegende:\n");
    ASSERT_NE(Notizen, std::string::npos) << A;
    const auto Adler = A.find("\n\nAdler: Platz 1 (Vorrunde/Gesamt).\n2 Spiele: 2 Siege, 0 Unentschieden, 0 "
                              "Niederlagen. Tore 7:1, Differenz +6, Punkte 4.\nZur nächsten Mannschaft: ");
    const auto Cobras = A.find("\n\nCobras: Platz 3 (Vorrunde/Gesamt).\n");
    EXPECT_NE(Adler, std::string::npos) << A;
    EXPECT_LT(Notizen, Adler);
    EXPECT_LT(Adler, Cobras);
    // Cobras' -2 in Str reappears in its explanation as this line.
    EXPECT_NE(A.find("Strafpunkte/Sonderabzug: -2.\n"), std::string::npos);
    EXPECT_TRUE(A.ends_with("NA: Nichtantreten wurde als Sonderwertung gerechnet.\n")) << A;
    // The notes stand once, not under every row.
    EXPECT_EQ(A.find("Allgemeine Hinweise"), std::string::npos);

    // With evaluation 300 and JSON, the notes move into a Hinweise field and each row carries its
    // own Erklaerung, where the place reads as open.
    const auto Json =
        Starten({"ranking", "t.rdx", "--category", "men", "--evaluation", "300", "--explain", "--json"});
    ASSERT_EQ(Json.Status, 0) << Json.Fehler;
    const auto J = nlohmann::json::parse(Json.Ausgabe);
    EXPECT_TRUE(J["Hinweise"].get<std::string>().starts_with("Wertung: Turnierwertung"));
    EXPECT_TRUE(
        J["Zeilen"][0]["Erklaerung"].get<std::string>().starts_with("Adler: Platz offen (Endstand).\n"));
    const auto Ohne = Starten({"ranking", "t.rdx", "--category", "men", "--evaluation", "300", "--json"});
    EXPECT_FALSE(nlohmann::json::parse(Ohne.Ausgabe).contains("Hinweise"));
}

TEST_F(Ranking, FehlerhafteAufrufe) {
    // Every refused call below prints its reason followed by this usage line.
    const std::string Aufruf = "Aufruf: rundora-cli ranking DATEI.rdx --category men|women --evaluation N "
                               "[--championship] [--explain] [--json]\n";
    struct TFall {
        std::vector<std::string> Argumente;
        std::string Fehler;
    };
    const std::vector<TFall> Faelle = {
        {{"--category", "men", "--evaluation", "3"},
         "Ungültige Auswertung \"3\": erwartet wird 0, 1, 2, 100, 200, 300, 400 oder 500.\n" + Aufruf},
        {{"--category", "men", "--evaluation", "1x"},
         "Ungültige Auswertung \"1x\": erwartet wird 0, 1, 2, 100, 200, 300, 400 oder 500.\n" + Aufruf},
        {{"--category", "men"}, "Die Auswertung fehlt (--evaluation N).\n" + Aufruf},
        {{"--evaluation", "0"}, "Die Kategorie fehlt (--category men|women).\n" + Aufruf},
        {{"--category", "Herren", "--evaluation", "0"},
         "Ungültige Kategorie \"Herren\": erwartet wird men oder women.\n" + Aufruf},
        {{"--category", "men", "--evaluation"}, "Die Option \"--evaluation\" braucht einen Wert.\n" + Aufruf},
        {{"--category", "men", "--evaluation", "0", "--csv"}, "Unbekannte Option \"--csv\".\n" + Aufruf},
        {{"--category", "men", "--evaluation", "0", "u.rdx"}, "Falsche Anzahl von Argumenten.\n" + Aufruf},
    };
    for (const auto& Fall : Faelle) {
        auto Argumente = Fall.Argumente;
        // The command and the existing t.rdx are put first, so each failure comes from the options
        // alone.
        Argumente.insert(Argumente.begin(), {"ranking", "t.rdx"});
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, 2) << Fall.Fehler;
        EXPECT_EQ(Lauf.Ausgabe, "");
        EXPECT_EQ(Lauf.Fehler, Fall.Fehler);
    }
    // A missing file also gives status 2, but its message has no usage line.
    const auto Fehlt = Starten({"ranking", "fehlt.rdx", "--category", "men", "--evaluation", "0"});
    EXPECT_EQ(Fehlt.Status, 2);
    EXPECT_EQ(Fehlt.Fehler, "Die Datei \"fehlt.rdx\" konnte nicht geöffnet werden!\n");
}

TEST_F(Ranking, TorschuetzenUndIhrStatus) {
    // Only Anna Alt scored in the men's matches, with her 2 goals from the first match.
    const auto Liste = Starten({"scorers", "t.rdx", "--category", "men"});
    EXPECT_EQ(Liste.Status, 0) << Liste.Fehler;
    EXPECT_EQ(Liste.Ausgabe, "Pl\tSpieler\tMannschaft\tT\tVL\tFW\tET\n1\t7 Anna Alt\tAdler\t2\t0\t0\t0\n");

    const auto Json = Starten({"scorers", "t.rdx", "--category", "women", "--json"});
    EXPECT_EQ(Json.Status, 0) << Json.Fehler;
    EXPECT_EQ(nlohmann::json::parse(Json.Ausgabe), nlohmann::json::parse(R"({"Zeilen": []})"));

    // The no-show match is not listed; the guest keeps its (Gast) mark here too.
    const auto Status = Starten({"scorer-status", "t.rdx"});
    EXPECT_EQ(Status.Status, 0) << Status.Fehler;
    EXPECT_EQ(Status.Ausgabe, "Nr.\tM1\tM2\tErgebnis\tTS\n"
                              "1\tAdler\tBären (Gast)\t2:1\tAbw\n"
                              "2\tBären (Gast)\tCobras\t1:1\tfehlt\n");

    // --evaluation belongs to ranking only, so scorers refuses it and prints its own usage line.
    const auto Falsch = Starten({"scorers", "t.rdx", "--category", "men", "--evaluation", "0"});
    EXPECT_EQ(Falsch.Status, 2);
    EXPECT_EQ(Falsch.Fehler, "Unbekannte Option \"--evaluation\".\nAufruf: rundora-cli scorers DATEI.rdx "
                             "--category men|women [--championship] [--json]\n");
}

} // namespace
} // namespace rundora::test
