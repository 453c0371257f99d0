/*
 * Checks the match-sheet documents built from the shared `DokumentTurnier` fixture and the fixed
 * `FesteUmgebung`. The checks cover which matches each selection mode picks, the HTML page layout
 * per match, escaping of user text, one whole page against a stored file, saving through scripted
 * dialogs, and the plain-text sheet. `Nummern` and `Seite` reduce a selection or a single match
 * page to something a test can compare directly.
 */
#include "documents/Spielberichte.h"

#include "DokumentTestdaten.h"
#include "data/Platzhalter.h"

#include <gtest/gtest.h>

using namespace rundora;
using namespace rundora::test;

namespace {

// Keeps the order of the list, so a comparison also checks the order in which a mode returns its
// matches, not just which ones.
std::vector<int32_t> Nummern(const TSpieleListe& ASpiele) {
    std::vector<int32_t> N;
    for (const auto& S : ASpiele) {
        N.push_back(S.SpielNr);
    }
    return N;
}

// The lines of the page of one match.
std::string Seite(const TDaten& ADaten, int32_t ASpielId) {
    // `FindIndex` turns the match id into a schedule position. The one-element list then renders
    // exactly one page, and `Zusammen` joins its lines into one searchable string.
    const auto Spiel = ADaten.Spielplan.Get(ADaten.Spielplan.FindIndex(ASpielId));
    return Zusammen(SpielberichteHtml(ADaten, {Spiel}, FesteUmgebung()));
}

} // namespace

// Each row gives a raw mode number, the marked match, the expected match numbers in order, the
// suggested file name and the message. Mode 7 is expected to behave exactly like mode 0. A marked
// id that matches no match (99) gives the same message as no mark at all.
TEST(Spielberichte, SelectionOfEveryMode) {
    const TDaten D = DokumentTurnier();
    const struct {
        int Modus;
        std::optional<int32_t> Markiert;
        std::vector<int32_t> Spiele;
        std::string Datei, Meldung;
    } Faelle[] = {
        {0, std::nullopt, {2, 3, 1, 4, 5}, "spielprotokolle_alle.html", ""},
        {7, std::nullopt, {2, 3, 1, 4, 5}, "spielprotokolle_alle.html", ""},
        // The final still waits for its opponent, the other open match is printable.
        {1, std::nullopt, {2}, "spielprotokolle_offen.html", ""},
        {2, std::nullopt, {2}, "spielprotokolle_neu_aufgeloest.html", ""},
        {3, SpielPlatz3, {5}, "spielprotokoll_spiel_5.html", ""},
        {3, 99, {}, "", "Es ist kein Spiel markiert."},
        {3, std::nullopt, {}, "", "Es ist kein Spiel markiert."},
    };
    for (const auto& F : Faelle) {
        // The plain int is cast to the enum, so out-of-range mode numbers reach
        // `SpielberichtAuswahl` as they are.
        const auto A = SpielberichtAuswahl(D, SpielberichtModus(F.Modus), F.Markiert);
        EXPECT_EQ(Nummern(A.Spiele), F.Spiele) << "Modus " << F.Modus;
        EXPECT_EQ(A.Meldung, F.Meldung) << "Modus " << F.Modus;
        // The file name is only checked where a selection succeeds; the failing rows leave it
        // unspecified.
        if (!F.Datei.empty()) {
            EXPECT_EQ(A.Dateiname, F.Datei) << "Modus " << F.Modus;
        }
    }

    // The copy removes, one at a time, the only reason the match at index 1 was selected. Clearing
    // its new flag empties mode `Neu`. Marking it played then empties mode `Offen`, so each
    // message is tested in isolation.
    TDaten OhneNeue = D;
    auto S = OhneNeue.Spielplan.Get(1);
    S.TischprotokollNeuS = false;
    OhneNeue.Spielplan.Put(1, S);
    EXPECT_EQ(SpielberichtAuswahl(OhneNeue, TSpielberichtModus::Neu, {}).Meldung,
              "Es sind keine neu aufgelösten Spiele mit noch auszugebendem Tischprotokoll vorhanden.");
    S.SpielStatus = TSpielStatus::ssGespielt;
    OhneNeue.Spielplan.Put(1, S);
    EXPECT_EQ(
        SpielberichtAuswahl(OhneNeue, TSpielberichtModus::Offen, {}).Meldung,
        "Es sind keine druckbereiten offenen Spiele mit zwei bereits feststehenden Mannschaften vorhanden.");
}

TEST(Spielberichte, OnePagePerMatchAndNoBreakAfterTheLast) {
    const TDaten D = DokumentTurnier();
    // Five scheduled matches give five pages and five logo boxes, but the image data is embedded
    // only once for the whole document.
    const auto Text = Zusammen(SpielberichteHtml(D, D.Spielplan.GetListe(), FesteUmgebung()));
    EXPECT_EQ(Anzahl(Text, "<div class=\"page\">"), 5u);
    EXPECT_EQ(Anzahl(Text, "<div class=\"logoBox\" role=\"img\" aria-label=\"Turnierlogo\"></div>"), 5u);
    EXPECT_EQ(Anzahl(Text, "data:image/png;base64,"), 1u);
    // A CSS rule resets the page break of the last page, so printing leaves no blank sheet after
    // the final match.
    EXPECT_NE(Text.find(".page:last-child { page-break-after: auto; break-after: auto; }"),
              std::string::npos);
    EXPECT_NE(Text.find("<!-- Turnierlogo ist einmal"), std::string::npos);
}

TEST(Spielberichte, TeamBlocksForKnownTeamsAndPlaceholders) {
    const TDaten D = DokumentTurnier();
    // Team 1 of the final is a known guest team with an empty club and nation AUT. Team 2 is still
    // the placeholder "2. Vorrunde", whose block carries just its name and one hint line.
    const auto Finale = Seite(D, SpielFinale);
    // Nine players give nine rows, the trimmed number included.
    EXPECT_NE(Finale.find("<div class=\"teaminfo\"><strong>Mannschaft 1:</strong> Adler (Gast)\n"
                          "<br><strong>Verein:</strong> \n<br><strong>Nation:</strong> AUT\n</div>"),
              std::string::npos)
        << Finale;
    EXPECT_NE(Finale.find("<tr><td class=\"nr\">7</td>"), std::string::npos);
    EXPECT_NE(Finale.find("<tr><td class=\"nr\">9</td>"), std::string::npos);
    EXPECT_NE(Finale.find("<div class=\"teaminfo\"><strong>Mannschaft 2:</strong> 2. Vorrunde</div>"),
              std::string::npos);
    EXPECT_EQ(Anzahl(Finale, "Platzhalter: Nummern/Kürzel nachtragen."), 1u);
    // 9 player rows for team 1 plus 6 blank rows for the placeholder team give 15 number cells.
    EXPECT_EQ(Anzahl(Finale, "<tr><td class=\"nr\">"), 9u + 6u);
    EXPECT_NE(Finale.find("<strong>Kategorie:</strong> Herren&nbsp;&nbsp; <strong>Runde:</strong> Finale"),
              std::string::npos);

    // Two players still give six rows, four of them empty.
    const auto Gespielt = Seite(D, SpielGespielt);
    // The played match still renders the same 15 number cells, but only four of them are empty.
    // This shows that padding rows are added to reach the minimum of six.
    EXPECT_EQ(Anzahl(Gespielt, "<tr><td class=\"nr\"></td>"), 4u + 0u);
    EXPECT_EQ(Anzahl(Gespielt, "<tr><td class=\"nr\">"), 9u + 6u);
    EXPECT_NE(
        Gespielt.find("<strong>Spiel Nr.:</strong> 1&nbsp;&nbsp; <strong>Zeit:</strong> 09:00&nbsp;&nbsp; "
                      "<strong>Halle/Tisch:</strong> halle 2<br>"),
        std::string::npos);
}

TEST(Spielberichte, UserDataIsTextNeverMarkup) {
    const TDaten D = DokumentTurnier();
    // `SpielBoese` carries names with tags, ampersands and quotes. They must appear only as
    // entities. The title and the organizer line (`TSV <Lindenfeld>`) are escaped the same way.
    const auto Text = Seite(D, SpielBoese);
    EXPECT_EQ(Text.find("<script>"), std::string::npos);
    EXPECT_EQ(Text.find("<b>Club"), std::string::npos);
    EXPECT_EQ(Text.find("<i>"), std::string::npos);
    EXPECT_NE(Text.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Co&quot;"), std::string::npos);
    EXPECT_NE(Text.find("<title>Rundora Spielprotokolle je Halle</title>"), std::string::npos);
    EXPECT_NE(Text.find("<strong>Veranstalter:</strong> TSV &lt;Lindenfeld&gt;<br>"), std::string::npos);
}

TEST(Spielberichte, GoldenMatchSheetOfThePlaceholderFinal) {
    const TDaten D = DokumentTurnier();
    const auto Spiel = D.Spielplan.Get(D.Spielplan.FindIndex(SpielFinale));
    // The whole page of the placeholder final is compared with the stored file, so any change to
    // layout or text shows up as a mismatch.
    EXPECT_TRUE(
        WieGolden("spielprotokoll_finale.html", Zusammen(SpielberichteHtml(D, {Spiel}, FesteUmgebung()))));
}

using SpielberichteSpeichern = DokumentOrdnerTest;

TEST_F(SpielberichteSpeichern, SavingClearsTheNewFlagsOnlyAfterAWrite) {
    TDaten D = DokumentTurnier();
    TSkriptRueckfragen Fehlschlag;
    // The folder "fehlt" is never created inside the test folder, so writing the file fails.
    Fehlschlag.SpeichernUnter(PfadNachUtf8(FOrdner / "fehlt" / "x.html"));
    // A failed write must return false and leave every new flag set, so the sheets still count as
    // not yet printed.
    EXPECT_FALSE(SpielprotokolleHtml(D, 0, {}, Fehlschlag, FesteUmgebung()));
    EXPECT_TRUE(D.Spielplan.Get(1).TischprotokollNeuS);
    const auto Fehler = Fehlschlag.Texte(TRueckfrageArt::Fehler);
    ASSERT_EQ(Fehler.size(), 1u);
    EXPECT_TRUE(Fehler[0].starts_with("Die HTML-Datei konnte nicht gespeichert werden:\r\n"));

    TSkriptRueckfragen Ok;
    // Two save answers are queued because `SpielprotokolleHtml` is called twice below, and each
    // call opens the save dialog.
    SpeichernUndSchliessen(Ok, FOrdner / "alle");
    SpeichernUndSchliessen(Ok, FOrdner / "alle");
    // The return value reports whether flags were cleared, that is, whether the tournament
    // changed. The file itself is named by the scripted path "alle.html", not by the suggested
    // name.
    EXPECT_TRUE(SpielprotokolleHtml(D, 0, {}, Ok, FesteUmgebung()));
    EXPECT_EQ(Vorschlag(Ok), "spielprotokolle_alle.html");
    EXPECT_EQ(DialogTitel(Ok), "Spielprotokolle als HTML speichern");
    EXPECT_FALSE(D.Spielplan.Get(1).TischprotokollNeuS);
    EXPECT_TRUE(std::filesystem::exists(FOrdner / "alle.html"));
    // Nothing left to clear: the document is written, the tournament needs no saving.
    EXPECT_FALSE(SpielprotokolleHtml(D, 0, {}, Ok, FesteUmgebung()));
    Ok.SkriptErledigt();
}

TEST_F(SpielberichteSpeichern, MarkedMatchAsksFirstAndEmptyScheduleStops) {
    TDaten D = DokumentTurnier();
    TSkriptRueckfragen Nein;
    Nein.KnopfDruecken(1);
    // Mode 3 with a marked match first asks whether to export it, and button 1 declines. The test
    // expects no file to be written and the new flag to be untouched.
    EXPECT_FALSE(SpielprotokolleHtml(D, 3, SpielBoese, Nein, FesteUmgebung()));
    ASSERT_EQ(Fragen(Nein).size(), 1u);
    EXPECT_EQ(Fragen(Nein)[0],
              std::string("Markiertes Spiel für den HTML-Export:\r\nSpiel 2, Halle/Tisch: Halle 10, "
                          "Zeit: 09:00 h\r\n") +
                  BoeserName + " gegen Dachse (  )\r\n\r\nDieses Spiel als HTML speichern?");
    EXPECT_FALSE(std::filesystem::exists(FOrdner / "m.html"));
    EXPECT_TRUE(D.Spielplan.Get(1).TischprotokollNeuS);

    // A default `TDaten` has no schedule, so only an information message is shown and nothing is
    // saved.
    TDaten Leer;
    TSkriptRueckfragen Info;
    EXPECT_FALSE(SpielprotokolleHtml(Leer, 0, {}, Info, FesteUmgebung()));
    EXPECT_EQ(Info.Texte(TRueckfrageArt::Information),
              std::vector<std::string>{"Es ist kein Spielplan vorhanden."});
}

TEST(Spielberichte, PlainTextSheet) {
    const TDaten D = DokumentTurnier();
    // The sheet uses CRLF line ends and starts with a 60-dash rule. Team 1 lists its nine players,
    // 7 among them. Team 2 gets the hint line followed by six blank rows. The captain line ends
    // the text, and a 60-underscore rule precedes the scorer line.
    const auto Text = SpielberichtText(D, D.Spielplan.Get(D.Spielplan.FindIndex(SpielFinale)));
    const std::string Soll =
        std::string(60, '-') +
        "\r\nSpiel Nr. 3\r\nZeit: 11:00\r\nHalle/Tisch: Halle 10\r\nKategorie: Herren\r\n"
        "Runde: Finale\r\nMannschaft 1: Adler (Gast)\r\nVerein M1: \r\nNation M1: AUT\r\n"
        "Mannschaft 2: 2. Vorrunde\r\n\r\nSpieler Mannschaft 1:\r\n"
        "  Nr./Kürzel  T     VL  FW  ET  ET VL\r\n"
        "  1    ____  __  __  __  _____\r\n";
    EXPECT_TRUE(Text.starts_with(Soll)) << Text;
    EXPECT_NE(Text.find("  7    ____  __  __  __  _____\r\n"), std::string::npos);
    EXPECT_NE(Text.find("Spieler Mannschaft 2:\r\n  Nr./Kürzel  T     VL  FW  ET  ET VL\r\n"
                        "  Platzhalter: Nummern/Kürzel nachtragen.\r\n  ____ ____  __  __  __  _____\r\n"),
              std::string::npos);
    EXPECT_EQ(Anzahl(Text, "  ____ ____  __  __  __  _____\r\n"), 6u);
    EXPECT_TRUE(Text.ends_with("Kapitän M1: ___________________  Kapitän M2: _______________\r\n")) << Text;
    EXPECT_NE(Text.find(std::string(60, '_') + "\r\n\r\nSchreiber:"), std::string::npos);
}
