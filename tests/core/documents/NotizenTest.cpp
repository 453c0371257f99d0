/*
 * Tests AushangKopieren, which turns the schedule into tab-separated clipboard text in three
 * layouts: the plain schedule, a table overview by hall without results, and match protocols by
 * hall. TPlan builds a small tournament: three halls, two of whose names differ only in case, four
 * teams, and five played matches added out of number order, one with a placeholder side. Each test
 * compares the exact text, the success flag and the message. An empty schedule gives no text in
 * every mode.
 */
#include "documents/Notizen.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"

#include <gtest/gtest.h>

using namespace rundora;

namespace {

// Two halls whose names differ only in case count as one, a third is "Nord". Matches are added
// out of order so that the sorting shows.
struct TPlan {
    // Filled by the constructor; tests then change it directly before copying.
    TDaten Daten;

    TPlan() {
        Daten.Hallen.Add({0, "Halle A", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        Daten.Hallen.Add({1, "halle a", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        Daten.Hallen.Add({2, "Nord", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        // The tab in this name comes out as a space ("Ad ler"), so a name cannot shift the
        // columns.
        Team(0, "Ad\tler", false, false);
        Team(1, "Bären", true, false);
        Team(2, "Dora", false, true);
        Team(3, "Ella", false, true);
        // Arguments: match number, hour, minute, hall id, side 1, side 2. Match 4 at 09:30 is
        // added first, so the output order has to come from sorting.
        Spiel(4, 9, 30, 1, 0, 1);
        Spiel(3, 9, 0, 2, 2, 3);
        Spiel(2, 9, 0, 0, 0, 1);
        Spiel(1, 9, 0, 2, 2, 3);
        // The winner of the first semifinal is not known yet.
        Spiel(5, 10, 0, 0, 0, PlatzhalterCode(false, 4, 1), TRundentyp::rtFinale);
    }

    // GastS shows in the copies as the suffix " (Gast)", and DamenS puts the team in the Damen
    // category.
    void Team(int32_t AId, const char* AName, bool AGastS, bool ADamenS) {
        TMannschaftRec M;
        M.Id = AId;
        M.Name = AName;
        M.GastS = AGastS;
        M.DamenS = ADamenS;
        Daten.Mannschaften.Add(M);
    }

    // Every match is played with a 3:1 score, so the table overview test can show that results are
    // left out.
    void Spiel(int32_t ANr, int AStunde, int AMinute, int32_t AHalle, int32_t AM1, int32_t AM2,
               TRundentyp ARunde = TRundentyp::rtPunkterunde) {
        // NewSpielRec takes both sides and the hall. The other fields are set afterwards, before
        // Add.
        auto S = Daten.Spielplan.NewSpielRec(AM1, AM2, AHalle);
        S.SpielNr = ANr;
        S.Zeit = Uhrzeit(AStunde, AMinute);
        S.Runde = ARunde;
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {3, 1};
        Daten.Spielplan.Add(S);
    }
};

// Traced order: at 09:00, match 2 in "Halle A" sorts before matches 1 and 3 in "Nord", and those
// two follow by number. Match 4 follows at 09:30, then the final at 10:00, whose placeholder is
// written as "Sieger Halbfinale 1".
TEST(AushangKopieren, SpielplanFuerAushang) {
    TPlan P;
    P.Daten.Name = "Pokal";
    const auto Kopie = AushangKopieren(P.Daten, AushangSpielplan);
    ASSERT_TRUE(Kopie.KopiertS);
    // Same time: by hall name regardless of case, then by number.
    EXPECT_EQ(Kopie.Text, "Rundora Spielplan für Aushang\r\n"
                          "Turnier: Pokal\r\n"
                          "\r\n"
                          "Nr.\tZeit\tHalle\tKategorie\tRunde\tMannschaft 1\tMannschaft 2\r\n"
                          "2\t09:00\tHalle A\tHerren\tPunkterunde\tAd ler\tBären (Gast)\r\n"
                          "1\t09:00\tNord\tDamen\tPunkterunde\tDora\tElla\r\n"
                          "3\t09:00\tNord\tDamen\tPunkterunde\tDora\tElla\r\n"
                          "4\t09:30\thalle a\tHerren\tPunkterunde\tAd ler\tBären (Gast)\r\n"
                          "5\t10:00\tHalle A\tHerren\tFinale\tAd ler\tSieger Halbfinale 1\r\n");
    EXPECT_EQ(Kopie.Meldung, "Spielplan für Aushang wurde in die Zwischenablage kopiert.");
}

// Groups matches by hall. Each row keeps its own hall spelling ("halle a") under the shared
// heading, and the result and remark columns stay empty, which gives the two trailing tabs.
TEST(AushangKopieren, TischuebersichtJeHalle) {
    TPlan P;
    const auto Kopie = AushangKopieren(P.Daten, AushangTischuebersicht);
    ASSERT_TRUE(Kopie.KopiertS);
    // "Halle A" and "halle a" are one hall, named after its first match; no result is filled in.
    EXPECT_EQ(Kopie.Text,
              "Rundora Tischübersicht je Halle\r\n"
              "\r\n"
              "\r\n"
              "Halle/Tisch: Halle A\r\n"
              "Nr.\tZeit\tHalle\tKategorie\tRunde\tMannschaft 1\tMannschaft 2\tErgebnis\tBemerkung\r\n"
              "2\t09:00\tHalle A\tHerren\tPunkterunde\tAd ler\tBären (Gast)\t\t\r\n"
              "4\t09:30\thalle a\tHerren\tPunkterunde\tAd ler\tBären (Gast)\t\t\r\n"
              "5\t10:00\tHalle A\tHerren\tFinale\tAd ler\tSieger Halbfinale 1\t\t\r\n"
              "\r\n"
              "Halle/Tisch: Nord\r\n"
              "Nr.\tZeit\tHalle\tKategorie\tRunde\tMannschaft 1\tMannschaft 2\tErgebnis\tBemerkung\r\n"
              "1\t09:00\tNord\tDamen\tPunkterunde\tDora\tElla\t\t\r\n"
              "3\t09:00\tNord\tDamen\tPunkterunde\tDora\tElla\t\t\r\n");
    EXPECT_EQ(Kopie.Meldung, "Tischübersicht je Halle wurde ohne Ergebnisse in die Zwischenablage kopiert.");
}

// Checks the opening, the hall headings and one sheet per match, with every line ended by CR LF.
TEST(AushangKopieren, SpielprotokolleJeHalle) {
    TPlan P;
    P.Daten.Zeit = "Juni";
    P.Daten.Veranstalter = "TSV";
    const auto Kopie = AushangKopieren(P.Daten, AushangSpielprotokolle);
    ASSERT_TRUE(Kopie.KopiertS);
    // Lines of 60 "=" frame each hall heading, and lines of 60 "-" open each match sheet.
    const std::string Gleich(60, '=');
    const std::string Strich(60, '-');
    const std::string Anfang = "Rundora Spielprotokolle je Halle\r\n"
                               "Zeitraum: Juni\r\n"
                               "Veranstalter: TSV\r\n"
                               "\r\n" +
                               Gleich + "\r\nHalle/Tisch: Halle A\r\n" + Gleich + "\r\n\r\n" + Strich +
                               "\r\nSpiel Nr. 2\r\n";
    EXPECT_TRUE(Kopie.Text.starts_with(Anfang)) << Kopie.Text.substr(0, 400);
    EXPECT_NE(Kopie.Text.find("\r\n" + Gleich + "\r\nHalle/Tisch: Nord\r\n" + Gleich + "\r\n\r\n" + Strich +
                              "\r\nSpiel Nr. 1\r\n"),
              std::string::npos);
    // Two hall headings, one sheet per match, every line ended by CR LF.
    std::size_t Blaetter = 0;
    // Counts each dash line followed by "Spiel Nr.". Five matches give five sheets.
    for (auto Pos = Kopie.Text.find(Strich + "\r\nSpiel Nr. "); Pos != std::string::npos;
         Pos = Kopie.Text.find(Strich + "\r\nSpiel Nr. ", Pos + 1)) {
        ++Blaetter;
    }
    EXPECT_EQ(Blaetter, 5u);
    // The first LF comes right after the first CR. Together with the next two checks, this means
    // the text ends with CR LF and never has a bare LF followed by another LF.
    EXPECT_EQ(Kopie.Text.find('\n'), Kopie.Text.find("\r\n") + 1);
    EXPECT_EQ(Kopie.Text.substr(Kopie.Text.size() - 2), "\r\n");
    EXPECT_EQ(Kopie.Text.find("\n\n"), std::string::npos);
    EXPECT_EQ(Kopie.Meldung, "Spielprotokolle je Halle wurden in die Zwischenablage kopiert.");
}

// Clearing the schedule makes every mode fail with the same message and empty text.
TEST(AushangKopieren, KeinSpielplan) {
    TPlan P;
    P.Daten.Spielplan.Clear();
    for (const int Modus : {AushangSpielplan, AushangTischuebersicht, AushangSpielprotokolle}) {
        const auto Kopie = AushangKopieren(P.Daten, Modus);
        EXPECT_FALSE(Kopie.KopiertS) << Modus;
        EXPECT_EQ(Kopie.Text, "");
        EXPECT_EQ(Kopie.Meldung, "Es ist kein Spielplan vorhanden.");
    }
}

// With two tournament days, each time gets a "T<day> " prefix, and the day takes priority over the
// clock time when sorting.
TEST(AushangKopieren, MehrtaegigMitTag) {
    TPlan P;
    P.Daten.Spielplan.TurniertageAnzahl = 2;
    auto S = P.Daten.Spielplan.Get(0);
    // Moves match 4, which is at index 0, to day 2 at 09:30.
    S.Zeit = ZeitAmSpieltag(2, Uhrzeit(9, 30));
    P.Daten.Spielplan.Put(0, S);
    const auto Kopie = AushangKopieren(P.Daten, AushangSpielplan);
    EXPECT_NE(Kopie.Text.find("\r\n4\tT2 09:30\thalle a\t"), std::string::npos) << Kopie.Text;
    EXPECT_NE(Kopie.Text.find("\r\n2\tT1 09:00\tHalle A\t"), std::string::npos) << Kopie.Text;
    // The match on day 2 comes after every match of day 1.
    EXPECT_GT(Kopie.Text.find("T2 09:30"), Kopie.Text.find("T1 10:00"));
}

} // namespace
