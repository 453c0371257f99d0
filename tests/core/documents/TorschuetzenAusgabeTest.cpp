/*
 * Checks the scorer list in two forms: tab-separated text for the clipboard
 * (`TorschuetzenKopieren`) and HTML (`TorschuetzenHtml`, `TorschuetzenHtmlDokument`). Each test
 * builds a fresh `TTore` tournament and then switches the club and nation columns, the category
 * choice or the championship view. `Umgebung` fixes the time and language so the HTML output is
 * stable.
 */
#include "documents/Ranglistendokumente.h"

#include "../TestTurnier.h"
#include "DokumentTestdaten.h"

#include <gtest/gtest.h>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

// A fixed time point and language keep dated HTML output identical from run to run, which the
// golden comparison needs.
TDokumentUmgebung Umgebung() {
    return {TZeitpunkt{2025, 6, 14, 16, 5, 0, 0}, "de"};
}

// The search restarts one character after each hit, so overlapping occurrences are counted as
// well.
std::size_t Anzahl(const std::string& AText, const std::string& ATeil) {
    std::size_t N = 0;
    for (auto Pos = AText.find(ATeil); Pos != std::string::npos; Pos = AText.find(ATeil, Pos + 1)) {
        ++N;
    }
    return N;
}

// Men: Adler (Anna Alt, no. 7, of club "SV Adler") against the guest Bären (Bea Berg); one
// women's team without any goal.
struct TTore {
    // Members are initialised in declaration order, so `Bauer` exists before the three
    // `Mannschaft` calls use it. By the test's expectations, the third argument marks a guest team
    // and the fourth a women's team.
    TTestTurnier Bauer;
    int32_t Adler = Bauer.Mannschaft("Adler");
    int32_t Baeren = Bauer.Mannschaft("Bären", 0, true);
    int32_t Dora = Bauer.Mannschaft("Dora", 0, false, true);

    TTore() {
        Bauer.Spieler(Adler, 10, "Anna", "Alt", "7");
        Bauer.Spieler(Baeren, 20, "Bea", "Berg", "9");
        // `Get(0)` is Adler, the first team added. The record is edited as a copy and written back
        // with `Put`.
        auto M = Bauer.Daten().Mannschaften.Get(0);
        M.Verein = "SV Adler";
        M.Nation = "AUT";
        Bauer.Daten().Mannschaften.Put(0, M);
        // Anna: 5 goals, 1 in extra time, 1 free-throw hit and 2 own goals; Bea: 1 goal.
        const int Index = Bauer.Spiel(Adler, Baeren, 7, 3);
        Bauer.Aendern(Index, [](TSpielRec& S) {
            S.VerlaengerungTore = {1, 0};
            S.FreiwurfTreffer = {1, 0};
            // Anna's row reads total 7 = 5 + 1 + 1 (goals, extra time, free throw). The 2 own
            // goals go to column ET and are not added to the total.
            S.Spielertore = {TSpielertoreListe{{10, 5, 1, 1, 2, 0}}, TSpielertoreListe{{20, 1, 0, 0, 0, 0}}};
        });
    }
    TDaten& Daten() { return Bauer.Daten(); }
};

// Club and nation columns appear right after the team column, in that order, only when their
// switch is set. Anna's row grows to match.
TEST(TorschuetzenKopieren, SpaltenNachVereinUndNation) {
    struct TFall {
        bool VereinS;
        bool NationS;
        std::string Kopf;
        std::string Anna;
    };
    const std::vector<TFall> Faelle = {
        {false, false, "Platz\tNr./Kürzel\tSpieler\tMannschaft\tGesamt\tT\tVL\tFW\tET",
         "1\t7\tAnna Alt\tAdler\t7\t5\t1\t1\t2"},
        {true, false, "Platz\tNr./Kürzel\tSpieler\tMannschaft\tVerein\tGesamt\tT\tVL\tFW\tET",
         "1\t7\tAnna Alt\tAdler\tSV Adler\t7\t5\t1\t1\t2"},
        {true, true, "Platz\tNr./Kürzel\tSpieler\tMannschaft\tVerein\tNation\tGesamt\tT\tVL\tFW\tET",
         "1\t7\tAnna Alt\tAdler\tSV Adler\tAUT\t7\t5\t1\t1\t2"},
    };
    for (const auto& F : Faelle) {
        TTore T;
        T.Daten().Mannschaften.VereinS = F.VereinS;
        T.Daten().Mannschaften.NationS = F.NationS;
        const auto Kopie = TorschuetzenKopieren(T.Daten(), 0, false, false);
        SCOPED_TRACE(F.Kopf);
        ASSERT_TRUE(Kopie.KopiertS);
        // The slice runs up to the end of the header row: the search finds the blank line, skips
        // its 4 characters, finds the next CRLF, and adds 2 to include it.
        EXPECT_EQ(Kopie.Text.substr(0, Kopie.Text.find("\r\n", Kopie.Text.find("\r\n\r\n") + 4) + 2),
                  "Torschützenliste: Herren\r\n"
                  "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.\r\n\r\n" +
                      F.Kopf + "\r\n");
        EXPECT_NE(Kopie.Text.find("\r\n" + F.Anna + "\r\n"), std::string::npos) << Kopie.Text;
    }
}

TEST(TorschuetzenKopieren, BeideKategorienUndMeisterschaft) {
    TTore T;
    T.Daten().Mannschaften.VereinS = false;
    // Mode 1 copies both categories with a leading category column. Bea's guest team is marked
    // "(Gast)". The women add no rows, yet the message still names both categories.
    const auto Beide = TorschuetzenKopieren(T.Daten(), 1, true, false);
    ASSERT_TRUE(Beide.KopiertS);
    EXPECT_EQ(Beide.Text, "Torschützenliste\r\n"
                          "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.\r\n\r\n"
                          "Kategorie\tPlatz\tNr./Kürzel\tSpieler\tMannschaft\tGesamt\tT\tVL\tFW\tET\r\n"
                          "Herren\t1\t7\tAnna Alt\tAdler\t7\t5\t1\t1\t2\r\n"
                          "Herren\t2\t9\tBea Berg\tBären (Gast)\t1\t1\t0\t0\t0\r\n");
    EXPECT_EQ(Beide.Meldung, "Die Torschützenlisten für Herren und Damen wurden in die Zwischenablage "
                             "kopiert. Die Tabelle kann in ein Tabellenprogramm eingefügt werden.");

    // The championship view drops the guest and the match against it, so no scorer is left.
    const auto Meisterschaft = TorschuetzenKopieren(T.Daten(), 0, false, true);
    EXPECT_FALSE(Meisterschaft.KopiertS);
    EXPECT_EQ(Meisterschaft.Text, "");
    EXPECT_EQ(Meisterschaft.Meldung, "Für die gewählte Ausgabe sind noch keine Torschützen vorhanden.");
    // The women have a team but no goals.
    EXPECT_FALSE(TorschuetzenKopieren(T.Daten(), 0, true, false).KopiertS);
}

TEST(TorschuetzenKopieren, TabulatorImSpielernamen) {
    TTore T;
    auto M = T.Daten().Mannschaften.Get(0);
    M.Spieler[0].Vorname = "An\tna";
    M.Spieler[0].Nachname = "Al\r\nt";
    T.Daten().Mannschaften.Put(0, M);
    T.Daten().Mannschaften.VereinS = false;
    const auto Kopie = TorschuetzenKopieren(T.Daten(), 0, false, false);
    // Every tab, CR and LF in a name becomes one space each ("Al\r\nt" becomes "Al  t"). A name
    // therefore can never split a row or a column of the copied table.
    EXPECT_NE(Kopie.Text.find("\r\n1\t7\tAn na Al  t\tAdler\t7\t"), std::string::npos) << Kopie.Text;
}

TEST(TorschuetzenHtml, LeereKategorieUndSpaltenzahl) {
    struct TFall {
        bool VereinS;
        bool NationS;
        int Spalten;
    };
    // 9 base columns, plus 1 for club, plus 1 more for nation. The empty-category row spans all of
    // them.
    for (const auto& F : std::vector<TFall>{{false, false, 9}, {true, false, 10}, {true, true, 11}}) {
        TTore T;
        T.Daten().Mannschaften.VereinS = F.VereinS;
        T.Daten().Mannschaften.NationS = F.NationS;
        const auto Html = TorschuetzenHtml(T.Daten(), true, false, Umgebung());
        EXPECT_NE(Html.find("<tr><td class=\"leer\" colspan=\"" + std::to_string(F.Spalten) +
                            "\">Für diese Kategorie sind noch keine Torschützen vorhanden.</td></tr>"),
                  std::string::npos)
            << F.Spalten;
        // One header cell per column shows that the women's table has exactly one header row, even
        // without data.
        EXPECT_EQ(Anzahl(Html, "</th>"), static_cast<std::size_t>(F.Spalten)) << F.Spalten;
    }
}

TEST(TorschuetzenHtml, SeitenumbruchNurVorDenDamenBeiBeiden) {
    TTore T;
    // With both categories only the second section (women) gets `folgeseite`, and the men's
    // section comes first. A single category gets no page break at all.
    const auto Beide = TorschuetzenHtmlDokument(T.Daten(), 1, false, false, Umgebung());
    EXPECT_EQ(Anzahl(Beide, "<section class=\"kategorie\">"), 1u);
    EXPECT_EQ(Anzahl(Beide, "<section class=\"kategorie folgeseite\">"), 1u);
    EXPECT_LT(Beide.find("<div class=\"untertitel\">Herren</div>"),
              Beide.find("<div class=\"untertitel\">Damen</div>"));
    const auto Damen = TorschuetzenHtmlDokument(T.Daten(), 0, true, false, Umgebung());
    EXPECT_EQ(Anzahl(Damen, "folgeseite\">"), 0u);

    // Without men the women's section is the first one.
    TTestTurnier NurDamen;
    NurDamen.Mannschaft("Dora", 0, false, true);
    // Without men the women's section is the first one, so it gets no break either.
    const auto Html = TorschuetzenHtmlDokument(NurDamen.Daten(), 1, false, false, Umgebung());
    EXPECT_EQ(Anzahl(Html, "<section class=\"kategorie\">"), 1u);
    EXPECT_EQ(Anzahl(Html, "folgeseite\">"), 0u);
}

TEST(TorschuetzenHtml, Golden) {
    TTore T;
    auto& D = T.Daten();
    D.Name = "Stadtpokal";
    D.Veranstalter = "TSV <Lindenfeld>";
    D.Mannschaften.NationS = true;
    auto M = D.Mannschaften.Get(1);
    // Team index 1 is the guest Bären. Its name and the organizer hold markup that must be escaped
    // before the page is compared with the stored file.
    M.Name = "<script>alert(1)</script> & \"Co\"";
    D.Mannschaften.Put(1, M);
    const auto Html = TorschuetzenHtmlDokument(D, 1, false, false, Umgebung());
    EXPECT_EQ(Anzahl(Html, "<script>"), 0u);
    EXPECT_TRUE(rundora::test::WieGolden("torschuetzenliste.html", Html));
}

} // namespace
