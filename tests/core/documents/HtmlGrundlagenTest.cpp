/*
 * Tests the HTML building blocks shared by the document outputs: escaping, Base64 and logo data
 * URIs, the page skeleton and header lines. It also covers the texts for teams, sides, halls and
 * times, match order by hall and by time, tab rows, the command-line clock, file names and file
 * URIs. The file tests check writing and the save flow. The save flow is driven by a scripted user
 * whose answers are queued before the call and whose log is read afterwards with the helpers of
 * DokumentTestdaten.h.
 */
#include "documents/HtmlGrundlagen.h"
#include "data/DateiZugriff.h"

#include "DokumentTestdaten.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "documents/Ordneranzeige.h"

#include <gtest/gtest.h>

using namespace rundora;
using namespace rundora::test;

// Only &, <, > and the double quote are replaced; an existing entity is escaped again, and
// apostrophe, tab and control bytes stay.
TEST(HtmlGrundlagen, EscapingReplacesOnlyTheFourCharactersAndNeverTwice) {
    const struct {
        std::string Ein, Aus;
    } Faelle[] = {
        {"A & B <c> \"d\"", "A &amp; B &lt;c&gt; &quot;d&quot;"},
        {"&amp;", "&amp;amp;"},
        {"l'été\t\x01", "l'été\t\x01"},
        {"", ""},
    };
    for (const auto& F : Faelle) {
        EXPECT_EQ(HtmlEscape(F.Ein), F.Aus) << F.Ein;
    }
    // CR LF, a lone CR and a lone LF each become one <br>, so the five breaks here give five <br>.
    EXPECT_EQ(HtmlEscapeLines("a<b\r\nc\rd\ne\r\n\r\n"), "a&lt;b<br>c<br>d<br>e<br><br>");
}

// Standard padding: one byte gives two characters and "==", two bytes give three and "=".
TEST(HtmlGrundlagen, Base64AndLogoDataUri) {
    const struct {
        std::vector<uint8_t> Ein;
        std::string Aus;
    } Faelle[] = {{{}, ""},
                  {{'f'}, "Zg=="},
                  {{'f', 'o'}, "Zm8="},
                  {{'f', 'o', 'o'}, "Zm9v"},
                  {{0xFF, 0xFE, 0xFD, 0xFC}, "//79/A=="}};
    for (const auto& F : Faelle) {
        EXPECT_EQ(Base64Text(F.Ein), F.Aus) << F.Aus;
    }
    // A long logo stays one line.
    EXPECT_EQ(Base64Text(std::vector<uint8_t>(300, 7)).find_first_of("\r\n"), std::string::npos);

    const struct {
        std::string Format, Uri;
    } Formate[] = {{"png", "data:image/png;base64,AQI="},
                   {"JPEG", "data:image/jpeg;base64,AQI="},
                   {"jpg", "data:image/jpeg;base64,AQI="},
                   {"Bmp", "data:image/bmp;base64,AQI="},
                   {"gif", ""},
                   {"", ""}};
    for (const auto& F : Formate) {
        TDaten D;
        D.SetTurnierLogo("logo", F.Format, {1, 2});
        EXPECT_EQ(LogoDataUri(D), F.Uri) << F.Format;
    }
    TDaten OhneLogo;
    EXPECT_EQ(LogoDataUri(OhneLogo), "");
}

TEST(HtmlGrundlagen, SkeletonCarriesLanguageTitleStyleAndBody) {
    TDokumentUmgebung U = FesteUmgebung();
    U.Sprache = "en";
    // The title is escaped, while style and body lines are inserted as given.
    const TZeilen Soll = {"<!DOCTYPE html>",
                          "<html lang=\"en\">",
                          "<head>",
                          "<meta charset=\"utf-8\">",
                          "<title>A &amp; B</title>",
                          "<style>",
                          "p { }",
                          "</style>",
                          "</head>",
                          "<body>",
                          "<p>x</p>",
                          "</body>",
                          "</html>"};
    EXPECT_EQ(HtmlDokument(U, "A & B", {"p { }"}, {"<p>x</p>"}), Soll);
}

TEST(HtmlGrundlagen, HeaderDetailLinesOnlyForFilledFields) {
    TDaten D;
    D.Name = "Pokal <1>";
    D.Zeit = "   ";
    // A field of spaces only counts as empty; by default the last line ends in <br>, with false it
    // does not.
    EXPECT_EQ(KopfDetailZeilen(D), TZeilen{"<strong>Turnier:</strong> Pokal &lt;1&gt;<br>"});
    D.Veranstalter = "TSV";
    EXPECT_EQ(KopfDetailZeilen(D, false), (TZeilen{"<strong>Turnier:</strong> Pokal &lt;1&gt;<br>",
                                                   "<strong>Veranstalter:</strong> TSV"}));
    EXPECT_TRUE(KopfDetailZeilen(TDaten()).empty());
}

TEST(HtmlGrundlagen, SharedTexts) {
    const struct {
        std::string Nation;
        bool NationS, GastS, TrimmenS;
        std::string Soll;
    } Faelle[] = {
        {"AUT", true, true, false, "Adler (AUT, Gast)"}, {"AUT", true, false, false, "Adler (AUT)"},
        {"AUT", false, true, false, "Adler (Gast)"},     {"", true, false, false, "Adler"},
        {"  ", true, false, false, "Adler (  )"},        {"  ", true, false, true, "Adler"},
    };
    for (const auto& F : Faelle) {
        TMannschaftRec M;
        M.Name = "Adler";
        M.Nation = F.Nation;
        M.GastS = F.GastS;
        EXPECT_EQ(TeamAnzeigeText(M, F.NationS, F.TrimmenS), F.Soll);
    }

    const TDaten D = DokumentTurnier();
    EXPECT_EQ(SeitenText(D.Mannschaften, 0), "Adler (AUT, Gast)");
    // Ids that are neither teams nor halls fall back to their number.
    EXPECT_EQ(SeitenText(D.Mannschaften, PlatzhalterCode(true, 3, 201)), "1. Gruppe 2");
    EXPECT_EQ(SeitenText(D.Mannschaften, 77), "77");
    EXPECT_EQ(HallenNameText(D.Hallen, 1), "halle 2");
    EXPECT_EQ(HallenNameText(D.Hallen, 9), "9");
    EXPECT_EQ(KategorieWortText(true), "Damen");

    TSpielplan Plan;
    const TDateTime Tag2 = ZeitAmSpieltag(2, Uhrzeit(9, 30));
    // The day prefix appears only once the plan has more than one day.
    EXPECT_EQ(SpielZeitText(Plan, Tag2), "09:30");
    Plan.TurniertageAnzahl = 2;
    EXPECT_EQ(SpielZeitText(Plan, Tag2), "T2 09:30");
}

TEST(HtmlGrundlagen, HallOrderIgnoresAsciiCaseAndComparesCharacterWise) {
    TDaten D = DokumentTurnier();
    auto Spiele = D.Spielplan.GetListe();
    NachHalleSortieren(Spiele, D.Hallen);
    std::vector<int32_t> Nummern;
    for (const auto& S : Spiele) {
        Nummern.push_back(S.SpielNr);
    }
    // "Halle 10" before "halle 2", then time within a hall.
    EXPECT_EQ(Nummern, (std::vector<int32_t>{2, 3, 1, 4, 5}));
    NachZeitSortieren(Spiele, D.Hallen);
    Nummern.clear();
    for (const auto& S : Spiele) {
        Nummern.push_back(S.SpielNr);
    }
    // Both 09:00 matches tie on time, and the tie is broken by hall order, so 2 comes before 1.
    EXPECT_EQ(Nummern, (std::vector<int32_t>{2, 1, 4, 3, 5}));
}

TEST(HtmlGrundlagen, TabRowsKeepTheirColumns) {
    // The ranking outputs turn every tab, CR and LF into a space; the notices take a CR LF pair
    // as one line break and so as one space.
    const struct {
        std::vector<std::string> Werte;
        bool CrLfEinLeerzeichenS;
        std::string Zeile;
    } Faelle[] = {
        {{"A\tB", "C\r\nD", "E\rF\nG"}, false, "A B\tC  D\tE F G"},
        {{"A\tB", "C\r\nD", "E\rF\nG"}, true, "A B\tC D\tE F G"},
        {{"\n\r", "", "x\r"}, true, "  \t\tx "},
        {{}, true, ""},
    };
    for (const auto& F : Faelle) {
        EXPECT_EQ(TabZeile(F.Werte, F.CrLfEinLeerzeichenS), F.Zeile) << F.Zeile;
    }
    // Each line, the last included, ends in CR LF.
    EXPECT_EQ(CrLfText({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(HtmlGrundlagen, ClockFromTheCommandLine) {
    // Only the exact form "YYYY-MM-DD HH:MM" with a real date is read: 2024 has a 29th of
    // February, 2023 has none.
    const auto Zeit = DokumentZeitLesen("2024-02-29 23:59");
    ASSERT_TRUE(Zeit);
    EXPECT_EQ(DokumentZeitText(*Zeit), "29.02.2024 23:59");
    for (const char* Falsch : {"2023-02-29 10:00", "2024-13-01 10:00", "2024-01-01 24:00", "2024-01-01T10:00",
                               "2024-1-01 10:00", "2024-01-01 10:00 ", ""}) {
        EXPECT_FALSE(DokumentZeitLesen(Falsch)) << Falsch;
    }
}

TEST(HtmlGrundlagen, ExtensionIsAddedOnlyWhenMissing) {
    // The extension is added only when the file name has none; a dot in a folder name does not
    // count.
    EXPECT_EQ(MitHtmlEndung("a/b"), std::filesystem::path("a/b.html"));
    EXPECT_EQ(MitHtmlEndung("a/b.htm"), std::filesystem::path("a/b.htm"));
    EXPECT_EQ(MitHtmlEndung("a.b/c"), std::filesystem::path("a.b/c.html"));
}

TEST(HtmlGrundlagen, FileUriEncodesEverythingButPathCharacters) {
#ifdef _WIN32
    // Drive letters keep their colon, backslashes become slashes.
    EXPECT_EQ(DateiUri(Utf8NachPfad("C:\\tmp\\ä b'#.html")), "file:///C:/tmp/%C3%A4%20b%27%23.html");
#else
    // UTF-8 bytes, space, apostrophe and hash are percent-encoded, slashes stay.
    EXPECT_EQ(DateiUri(Utf8NachPfad("/tmp/ä b'#.html")), "file:///tmp/%C3%A4%20b%27%23.html");
    // Outside Windows the folder is shown through a gdbus call whose second-to-last argument lists
    // the file URI.
    const auto Aufruf = OrdnerAnzeigenAufruf("/x/y.html");
    EXPECT_EQ(Aufruf.front(), "gdbus");
    EXPECT_EQ(Aufruf.at(Aufruf.size() - 2), "['file:///x/y.html']");
#endif
}

using HtmlDatei = DokumentOrdnerTest;

TEST_F(HtmlDatei, WrittenWithByteOrderMarkAndCrLfAfterEveryLine) {
    const auto Pfad = FOrdner / "a.html";
    // The byte-order mark comes first, and every line, the empty last one too, ends in CR LF.
    HtmlDateiSchreiben(Pfad, {"<p>ä</p>", ""});
    EXPECT_EQ(DateiInhalt(Pfad), "\xEF\xBB\xBF<p>ä</p>\r\n\r\n");
}

TEST_F(HtmlDatei, FailedWriteLeavesNoHalfDocument) {
    // A folder under the chosen name cannot be replaced; it stays, and no temporary file is left.
    const auto Ziel = FOrdner / "ziel.html";
    // A non-empty folder stands at the target path and cannot be replaced by the file.
    std::filesystem::create_directory(Ziel);
    std::filesystem::create_directory(Ziel / "inhalt");
    EXPECT_THROW(HtmlDateiSchreiben(Ziel, {"x"}), TDokumentFehler);
    EXPECT_TRUE(std::filesystem::is_directory(Ziel / "inhalt"));
    // Only the target folder remains in FOrdner, so no temporary file was left.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(FOrdner), std::filesystem::directory_iterator()),
        1);

    try {
        // A missing parent folder is reported in the error text.
        HtmlDateiSchreiben(FOrdner / "fehlt" / "a.html", {"x"});
        FAIL();
    } catch (const TDokumentFehler& Fehler) {
        EXPECT_NE(std::string(Fehler.what()).find("ist nicht vorhanden"), std::string::npos) << Fehler.what();
    }
}

TEST_F(HtmlDatei, SaveFlowCancelWriteErrorAndShellFailure) {
    const TDokumentAuftrag Auftrag{"Titel", "vorschlag.html", "Fehlertext:"};
    int Erstellt = 0, Nachbereitet = 0;
    const auto Erstellen = [&] {
        ++Erstellt;
        return TZeilen{"x"};
    };
    const auto Nachbereiten = [&] { ++Nachbereitet; };

    TSkriptRueckfragen Abbruch;
    // Cancelling the file dialog ends the flow before anything is built, post-processed or
    // reported as saved.
    Abbruch.SpeichernUnter(std::nullopt);
    EXPECT_FALSE(DokumentSpeichern(Abbruch, Auftrag, Erstellen, Nachbereiten));
    EXPECT_EQ(Vorschlag(Abbruch), "vorschlag.html");
    EXPECT_EQ(Erstellt + Nachbereitet + GespeichertAufrufe(Abbruch), 0);

    TSkriptRueckfragen Fehlschlag;
    // The write fails, the error text starts with the job's third field followed by CR LF, and no
    // post-processing runs.
    Fehlschlag.SpeichernUnter(PfadNachUtf8(FOrdner / "fehlt" / "a"));
    EXPECT_FALSE(DokumentSpeichern(Fehlschlag, Auftrag, Erstellen, Nachbereiten));
    const auto Fehler = Fehlschlag.Texte(TRueckfrageArt::Fehler);
    ASSERT_EQ(Fehler.size(), 1u);
    EXPECT_TRUE(Fehler[0].starts_with("Fehlertext:\r\nDer Ordner"));
    EXPECT_EQ(Nachbereitet, 0);
    EXPECT_EQ(GespeichertAufrufe(Fehlschlag), 0);

    TSkriptRueckfragen Ok;
    // The chosen name has no extension, so ".html" is added; button 0 opens the file, and opening
    // is scripted to fail.
    Ok.SpeichernUnter(PfadNachUtf8(FOrdner / "neu")).KnopfDruecken(0);
    Ok.DesktopErfolgS = false;
    EXPECT_TRUE(DokumentSpeichern(Ok, Auftrag, Erstellen, Nachbereiten));
    Ok.SkriptErledigt();
    EXPECT_TRUE(std::filesystem::exists(FOrdner / "neu.html"));
    EXPECT_EQ(Nachbereitet, 1);
    // Entry 1 of the log is the saved-file dialog that follows the file dialog; its default is
    // button 0, and Escape acts as button 2.
    const auto Gespeichert = Ok.Protokoll()[1];
    EXPECT_EQ(Gespeichert.Knoepfe,
              (std::vector<std::string>{"Datei &öffnen", "&Ordner anzeigen", "S&chließen"}));
    EXPECT_EQ(Gespeichert.Standard, 0);
    EXPECT_EQ(Gespeichert.Abbrechen, 2);
    const auto OkFehler = Ok.Texte(TRueckfrageArt::Fehler);
    ASSERT_EQ(OkFehler.size(), 1u);
    // The failed opening is reported with the file name.
    EXPECT_TRUE(OkFehler[0].starts_with("Die Datei konnte nicht geöffnet werden:\r\n\r\n"));
    EXPECT_NE(OkFehler[0].find("neu.html"), std::string::npos);
}
