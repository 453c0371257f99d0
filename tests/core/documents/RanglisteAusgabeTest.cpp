/*
 * Tests the ranking outputs: RanglisteKopieren for clipboard text, RanglistenAnsicht for the
 * visible columns and rows, and the HTML documents, the full report and the save flows. TRunde
 * builds three men's teams, one of them a guest, with three results, and the expected rows are
 * traced from those results. Across the calls, mode 0 gives the current category, mode 1 both
 * categories, and mode 2 the full report. The last boolean asks for championship scoring without
 * guests. Ablauf flattens a scripted dialog log into lines, so whole save flows can be compared.
 */
#include "documents/Ranglistendokumente.h"

#include "../TestTurnier.h"
#include "../app/TempOrdner.h"
#include "DokumentTestdaten.h"
#include "data/DatenFehler.h"
#include "evaluation/Rangliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TRundentyp;

// The wording line, expected as the second line of each copy.
const std::string Turnierwertung = "Wertung: Turnierwertung einschließlich Gastmannschaften und Gastspiele.";
const std::string Meisterschaftswertung =
    "Wertung: Meisterschaftswertung ohne Gastmannschaften und Gastspiele.";

TDokumentUmgebung Umgebung() {
    // A fixed moment and language, so that the generated documents can be compared with each other
    // and with golden files.
    return {TZeitpunkt{2025, 6, 14, 16, 5, 0, 0}, "de"};
}

std::size_t Anzahl(const std::string& AText, const std::string& ATeil) {
    std::size_t N = 0;
    // The search resumes at Pos + 1, so overlapping matches are counted too.
    for (auto Pos = AText.find(ATeil); Pos != std::string::npos; Pos = AText.find(ATeil, Pos + 1)) {
        ++N;
    }
    return N;
}

// Men: Adler beat the guest Bären 3:1, Bären and Cobras drew 2:2, Adler won 1:0 at Cobras.
struct TRunde {
    TTestTurnier Bauer;
    // Members are initialised in declaration order, so Bauer exists before these Mannschaft calls.
    // The true passed for Bären marks it as a guest.
    int32_t Adler = Bauer.Mannschaft("Adler");
    int32_t Baeren = Bauer.Mannschaft("Bären", 0, true);
    int32_t Cobras = Bauer.Mannschaft("Cobras");

    TRunde() {
        // Traced table: Adler has 2 wins, 4:1 goals and 4 points. Cobras and Bären have 1 point
        // each, and Cobras rank above Bären on goal difference, -1 against -2.
        Bauer.Spiel(Adler, Baeren, 3, 1);
        Bauer.Spiel(Baeren, Cobras, 2, 2);
        Bauer.Spiel(Cobras, Adler, 0, 1);
    }
    const TDaten& Daten() { return Bauer.Daten(); }
};

TEST(RanglisteKopieren, AktuelleAuswertungAlsTabulatortext) {
    TRunde R;
    const auto Kopie = RanglisteKopieren(R.Daten(), 0, false, AuswahlVorrunde, false);
    ASSERT_TRUE(Kopie.KopiertS);
    // Mode 0 has no category column. Each row ends with a tab for the empty Info cell.
    EXPECT_EQ(Kopie.Text, "Ranglistenbericht: Herren - " + AuswahlName(AuswahlVorrunde) + "\r\n" +
                              Turnierwertung +
                              "\r\n\r\n"
                              "Pl\tMannschaft\tSp\tS\tU\tN\tT\tGT\tD\tPkt\tStr\tInfo\r\n"
                              "1\tAdler\t2\t2\t0\t0\t4\t1\t3\t4\t0\t\r\n"
                              "2\tCobras\t2\t0\t1\t1\t2\t3\t-1\t1\t0\t\r\n"
                              "3\tBären (Gast)\t2\t0\t1\t1\t3\t5\t-2\t1\t0\t\r\n");
    EXPECT_EQ(Kopie.Meldung, "Die aktuell angezeigte Rangliste wurde in die Zwischenablage kopiert. Die "
                             "Tabelle kann in ein Tabellenprogramm eingefügt werden.");
    // A mode the menu never passes behaves as mode 0.
    EXPECT_EQ(RanglisteKopieren(R.Daten(), 7, false, AuswahlVorrunde, false).Text, Kopie.Text);
}

TEST(RanglisteKopieren, BeideKategorienOhneDamenBlock) {
    TRunde R;
    // Mode 1 adds a leading Kategorie column. The women have no teams, so no women's block
    // follows.
    const auto Kopie = RanglisteKopieren(R.Daten(), 1, true, AuswahlVorrunde, false);
    ASSERT_TRUE(Kopie.KopiertS);
    EXPECT_EQ(Kopie.Text, "Ranglistenbericht: " + AuswahlName(AuswahlVorrunde) + "\r\n" + Turnierwertung +
                              "\r\n\r\n"
                              "Kategorie\tPl\tMannschaft\tSp\tS\tU\tN\tT\tGT\tD\tPkt\tStr\tInfo\r\n"
                              "Herren\t1\tAdler\t2\t2\t0\t0\t4\t1\t3\t4\t0\t\r\n"
                              "Herren\t2\tCobras\t2\t0\t1\t1\t2\t3\t-1\t1\t0\t\r\n"
                              "Herren\t3\tBären (Gast)\t2\t0\t1\t1\t3\t5\t-2\t1\t0\t\r\n");
    EXPECT_EQ(Kopie.Meldung, "Die gewählte Auswertung für Herren und Damen wurde in die Zwischenablage "
                             "kopiert. Die Tabelle kann in ein Tabellenprogramm eingefügt werden.");
}

TEST(RanglisteKopieren, NichtsZuKopieren) {
    TRunde R;
    // A plain round robin has no group tables; the women have no teams at all.
    for (const auto& [DamenS, Auswahl] :
         {std::pair{false, AuswahlGruppe1}, std::pair{true, AuswahlVorrunde}}) {
        // Both cases fail without text and give the same message.
        const auto Kopie = RanglisteKopieren(R.Daten(), 0, DamenS, Auswahl, false);
        EXPECT_FALSE(Kopie.KopiertS) << Auswahl;
        EXPECT_EQ(Kopie.Text, "");
        EXPECT_EQ(Kopie.Meldung, "Für die gewählte Auswertung sind noch keine Ranglisteneinträge vorhanden.");
    }
}

TEST(RanglisteKopieren, WertungsZeile) {
    TRunde R;
    // Adds two women's teams without a guest, so only the men's category is affected by
    // championship scoring.
    const int32_t Dora = R.Bauer.Mannschaft("Dora", 0, false, true);
    const int32_t Ella = R.Bauer.Mannschaft("Ella", 0, false, true);
    R.Bauer.Spiel(Dora, Ella, 1, 0);
    struct TFall {
        int Modus;
        bool DamenS;
        bool GewaehltS;
        std::string Zeile;
    };
    // Only the men have a guest: the women alone stay in tournament mode, the range men..women
    // takes the championship wording from its first category.
    const std::vector<TFall> Faelle = {{0, false, true, Meisterschaftswertung},
                                       {0, false, false, Turnierwertung},
                                       {0, true, true, Turnierwertung},
                                       {1, true, true, Meisterschaftswertung}};
    for (const auto& F : Faelle) {
        const auto Kopie = RanglisteKopieren(R.Daten(), F.Modus, F.DamenS, AuswahlVorrunde, F.GewaehltS);
        // Cuts out the second line, between the first and the second CR LF.
        const std::size_t Zweite = Kopie.Text.find("\r\n") + 2;
        EXPECT_EQ(Kopie.Text.substr(Zweite, Kopie.Text.find("\r\n", Zweite) - Zweite), F.Zeile)
            << "Modus " << F.Modus << " Damen " << F.DamenS << " gewählt " << F.GewaehltS;
    }
    // In championship mode the guest's row is gone.
    EXPECT_EQ(Anzahl(RanglisteKopieren(R.Daten(), 0, false, AuswahlVorrunde, true).Text, "Bären"), 0u);
}

TEST(RanglisteKopieren, TabulatorUndZeilenumbruchImNamen) {
    TTestTurnier Bauer;
    // Control characters in names become spaces, one each: "Ad\tler\r\nNord" becomes "Ad ler
    // Nord", with two spaces.
    const int32_t A = Bauer.Mannschaft("Ad\tler\r\nNord");
    const int32_t B = Bauer.Mannschaft("Bä\nren");
    Bauer.Spiel(A, B, 2, 1);
    const auto Kopie = RanglisteKopieren(Bauer.Daten(), 1, false, AuswahlVorrunde, false);
    ASSERT_TRUE(Kopie.KopiertS);
    EXPECT_NE(Kopie.Text.find("Herren\t1\tAd ler  Nord\t1\t"), std::string::npos) << Kopie.Text;
    EXPECT_NE(Kopie.Text.find("Herren\t2\tBä ren\t1\t"), std::string::npos) << Kopie.Text;
    // The title, the wording and an empty line, the header and one line per team, each with all 13
    // columns.
    std::vector<std::string> Zeilen;
    // Splits the text at each CR LF. A trailing part without CR LF would be dropped.
    for (std::size_t Anfang = 0, Ende; (Ende = Kopie.Text.find("\r\n", Anfang)) != std::string::npos;
         Anfang = Ende + 2) {
        Zeilen.push_back(Kopie.Text.substr(Anfang, Ende - Anfang));
    }
    ASSERT_EQ(Zeilen.size(), 6u);
    // Lines from index 3 on (the header and the team rows) each hold 12 tabs, which makes 13
    // columns.
    for (std::size_t i = 3; i < Zeilen.size(); ++i) {
        EXPECT_EQ(std::count(Zeilen[i].begin(), Zeilen[i].end(), '\t'), 12) << Zeilen[i];
    }
}

TEST(RanglistenAnsicht, SichtbareSpalten) {
    TRunde R;
    const TAuswertungsbasis Basis(R.Daten());
    auto OhneStr = AlleRangSpalten;
    // Index 10 is the Str column. Turning it off removes it from the view, the copy and the HTML
    // below.
    OhneStr[10] = false;
    const auto Ansicht = RanglistenAnsicht(Basis, false, AuswahlVorrunde, false, OhneStr);
    EXPECT_EQ(Ansicht.Spalten, (std::vector<std::string>{"Pl", "Mannschaft", "Sp", "S", "U", "N", "T", "GT",
                                                         "D", "Pkt", "Info"}));
    ASSERT_EQ(Ansicht.Zeilen.size(), 3u);
    EXPECT_EQ(Ansicht.Zeilen[0].size(), 11u);
    EXPECT_EQ(Ansicht.Titel, "Vorrunde/Gesamt (fertig)");

    // The statistics hide what they do not count and call D the average.
    const auto Offensive = RanglistenAnsicht(Basis, false, AuswahlBesteOffensive, false);
    EXPECT_EQ(Offensive.Spalten,
              (std::vector<std::string>{"Pl", "Mannschaft", "Sp", "T", "GT", "Schnitt", "Info"}));
    // ZahlS marks which visible columns are numeric. Here every column except Mannschaft and Info
    // is.
    EXPECT_EQ(Offensive.ZahlS, (std::vector<bool>{true, false, true, true, true, true, false}));
    ASSERT_FALSE(Offensive.Zeilen.empty());
    EXPECT_EQ(Offensive.Zeilen[0],
              (std::vector<std::string>{"1", "Adler", "2", "4", "1", "2.00", "Statistik"}));

    const auto Kopie = RanglisteKopieren(R.Daten(), 0, false, AuswahlVorrunde, false, OhneStr);
    EXPECT_NE(Kopie.Text.find("Pl\tMannschaft\tSp\tS\tU\tN\tT\tGT\tD\tPkt\tInfo\r\n"), std::string::npos);
    const auto Html = RanglisteHtmlDokument(R.Daten(), 0, false, AuswahlVorrunde, false, Umgebung(), OhneStr);
    ASSERT_TRUE(Html);
    EXPECT_EQ(Anzahl(*Html, ">Str</th>"), 0u);
    EXPECT_EQ(Anzahl(*Html, "<th class=\"zahl\">Pkt</th>"), 1u);
}

TEST(RanglisteHtml, AbschnitteUndSeitenumbrueche) {
    TRunde R;
    // Men only: one section without a page break, however many categories were asked for.
    const auto Beide = RanglisteHtmlDokument(R.Daten(), 1, false, AuswahlVorrunde, false, Umgebung());
    ASSERT_TRUE(Beide);
    EXPECT_EQ(Anzahl(*Beide, "<section class=\"auswertung\">"), 1u);
    EXPECT_EQ(Anzahl(*Beide, "folgeseite\">"), 0u);
    EXPECT_EQ(Anzahl(*Beide, "<div class=\"legende\">"), 1u);

    // The full report of a plain round robin: the groups and the intermediate round are listed
    // as unused, which leaves 0, 300, 200, 400 and 500 in list order.
    const auto Bericht = RanglisteHtmlDokument(R.Daten(), 2, false, 0, false, Umgebung());
    ASSERT_TRUE(Bericht);
    EXPECT_EQ(Anzahl(*Bericht, "<section class=\"auswertung\">"), 1u);
    EXPECT_EQ(Anzahl(*Bericht, "<section class=\"auswertung folgeseite\">"), 4u);
    std::vector<std::size_t> Stellen;
    for (const char* Untertitel :
         {"Herren - Vorrunde/Gesamt (", "Herren - Endstand (", "Herren - Gesamtstatistik (",
          "Herren - Beste Offensive (", "Herren - Beste Defensive ("}) {
        Stellen.push_back(Bericht->find(Untertitel));
        EXPECT_NE(Stellen.back(), std::string::npos) << Untertitel;
    }
    // The five subtitles must appear in the listed order.
    EXPECT_TRUE(std::is_sorted(Stellen.begin(), Stellen.end()));
    // Explanations stand under the evaluations that have one: 300, 200, 400 and 500.
    EXPECT_EQ(Anzahl(*Bericht, "<div class=\"hinweis\">"), 4u);
    // Mode 2 must give exactly the same text as the full report function.
    EXPECT_EQ(GesamtberichtHtml(R.Daten(), false, false, Umgebung()), *Bericht);

    // Nothing to report: no document, and the export's functions say why.
    EXPECT_FALSE(RanglisteHtmlDokument(R.Daten(), 0, true, AuswahlVorrunde, false, Umgebung()));
    try {
        AuswertungHtml(R.Daten(), false, AuswahlGruppe2, false, Umgebung());
        ADD_FAILURE() << "no error";
    } catch (const TDatenFehler& Fehler) {
        EXPECT_STREQ(Fehler.what(),
                     "Für die gewählte HTML-Ausgabe sind noch keine Ranglisteneinträge vorhanden.");
    }
    EXPECT_THROW(GesamtberichtHtml(R.Daten(), true, false, Umgebung()), TDatenFehler);
}

TEST(RanglisteHtml, NamenUndTexteAlsText) {
    TTestTurnier Bauer;
    // Markup in a team name and in the tournament name must come out escaped in the HTML
    // evaluation.
    const int32_t A = Bauer.Mannschaft("<script>alert(1)</script> & \"Co\"");
    const int32_t B = Bauer.Mannschaft("B");
    Bauer.Spiel(A, B, 1, 0);
    Bauer.Daten().Name = "Pokal <&>";
    const auto Html = AuswertungHtml(Bauer.Daten(), false, AuswahlVorrunde, false, Umgebung());
    EXPECT_EQ(Anzahl(Html, "<script>"), 0u);
    EXPECT_NE(Html.find("<td>&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Co&quot;</td>"),
              std::string::npos);
    EXPECT_NE(Html.find("<strong>Turnier:</strong> Pokal &lt;&amp;&gt;<br>"), std::string::npos);
}

TEST(RanglisteHtml, Golden) {
    TRunde R;
    auto& D = R.Bauer.Daten();
    D.Name = "Stadtpokal";
    D.Zeit = "14. Juni 2025";
    D.Veranstalter = "TSV & Co";
    // A logo is set so that the golden file also covers the logo output.
    D.SetTurnierLogo("logo.png", "PNG", {0x89, 'P', 'N', 'G'});
    const auto Html = RanglisteHtmlDokument(D, 2, false, 0, true, Umgebung());
    ASSERT_TRUE(Html);
    EXPECT_TRUE(rundora::test::WieGolden("rangliste_bericht.html", *Html));
}

// What the save flow showed, one line each: the file dialog, messages and the saved-file dialog.
std::vector<std::string> Ablauf(const TSkriptRueckfragen& ASkript) {
    // Only file dialogs, information messages, errors and button dialogs are kept. Any other entry
    // in the log is skipped.
    std::vector<std::string> Zeilen;
    for (const auto& R : ASkript.Protokoll()) {
        if (R.Art == TRueckfrageArt::DateiSpeichern)
            Zeilen.push_back("Datei: " + R.Dateiwahl.Titel + " / " + R.Dateiwahl.Dateiname);
        else if (R.Art == TRueckfrageArt::Information)
            Zeilen.push_back("Info: " + R.Text);
        else if (R.Art == TRueckfrageArt::Fehler)
            Zeilen.push_back("Fehler: " + R.Text);
        else if (R.Art == TRueckfrageArt::Knopfdialog)
            Zeilen.push_back(R.Titel);
    }
    return Zeilen;
}

TEST(RanglisteHtml, SpeichernMitDialogen) {
    TRunde R;
    TTempOrdner Ordner("rundora_rangliste");
    using TProtokoll = std::vector<std::string>;
    {
        // Nothing for the women: the name is chosen first, then the user hears why no file came.
        TSkriptRueckfragen Dialoge;
        // The name is chosen first. The save then fails with an information message, and no file
        // is created.
        Dialoge.SpeichernUnter(PfadNachUtf8(Ordner / "leer"));
        EXPECT_FALSE(RanglisteHtmlSpeichern(R.Daten(), 0, true, AuswahlVorrunde, false, AlleRangSpalten,
                                            Dialoge, Umgebung()));
        EXPECT_EQ(Ablauf(Dialoge),
                  (TProtokoll{
                      "Datei: Rangliste als HTML speichern / rangliste_aktuelle_auswertung.html",
                      "Info: Für die gewählte HTML-Ausgabe sind noch keine Ranglisteneinträge vorhanden."}));
        EXPECT_FALSE(std::filesystem::exists(Ordner / "leer.html"));
    }
    {
        TSkriptRueckfragen Dialoge;
        // KnopfDruecken(2) answers the dialog that appears after saving. Ablauf logs that dialog
        // by its title.
        Dialoge.SpeichernUnter(PfadNachUtf8(Ordner / "bericht")).KnopfDruecken(2);
        EXPECT_TRUE(
            RanglisteHtmlSpeichern(R.Daten(), 2, false, 0, false, AlleRangSpalten, Dialoge, Umgebung()));
        EXPECT_EQ(Ablauf(Dialoge), (TProtokoll{"Datei: Rangliste als HTML speichern / "
                                               "ranglistenbericht_vollstaendig.html",
                                               "HTML-Datei gespeichert"}));
        std::ifstream Datei(Ordner / "bericht.html", std::ios::binary);
        std::stringstream Inhalt;
        Inhalt << Datei.rdbuf();
        // The saved file must consist of a fixed three-byte prefix followed by exactly the
        // document built for mode 2.
        EXPECT_EQ(Inhalt.str(),
                  "\xEF\xBB\xBF" + *RanglisteHtmlDokument(R.Daten(), 2, false, 0, false, Umgebung()));
    }
    {
        TSkriptRueckfragen Dialoge;
        TDaten Leer;
        // Without a schedule, the scorer export shows only the information message and opens no
        // file dialog.
        EXPECT_FALSE(TorschuetzenHtmlSpeichern(Leer, 1, false, false, Dialoge, Umgebung()));
        EXPECT_EQ(Ablauf(Dialoge), (TProtokoll{"Info: Es ist kein Spielplan vorhanden."}));
    }
}

} // namespace
