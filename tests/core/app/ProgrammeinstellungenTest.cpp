/*
 * Tests for turning an INI file into the program's settings and back again. EinstellungenLesen
 * takes a TIniDatei and a start language and gives a TProgrammEinstellungen, with every missing or
 * unusable value replaced by its default. EinstellungenSchreiben stores the settings into an
 * existing TIniDatei. It leaves keys it does not own alone, but it replaces the file history. The
 * last tests check the INI text layer itself: odd lines, section names with brackets, and how
 * integers are read.
 */
#include "app/Programmeinstellungen.h"
#include "app/Einstellungsdatei.h"

#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <functional>

namespace rundora {
namespace {

TEST(ProgrammeinstellungenTest, MissingFileGivesEveryDefault) {
    // An empty TIniDatei stands for a settings file that is absent, and an empty start language
    // means none was given.
    const TProgrammEinstellungen E = EinstellungenLesen(TIniDatei(), "");
    EXPECT_EQ(E.Sprache, "de");
    EXPECT_TRUE(E.SplashScreenS);
    EXPECT_TRUE(E.EinleitungBeimStartS);
    EXPECT_TRUE(E.AutoSicherungenS);
    EXPECT_EQ(E.MaxSicherungen, 10);
    EXPECT_EQ(E.Fensterzustand, FensterMaximiert);
    EXPECT_FALSE(E.Hoehe);
    EXPECT_FALSE(E.Breite);
    EXPECT_EQ(E.Schrift.Name, "Arial");
    EXPECT_EQ(E.Schrift.Groesse, 12);
    EXPECT_EQ(E.Schrift.Farbe, FarbeFenstertext);
    EXPECT_EQ(E.Schrift.Stil, -1);
    EXPECT_EQ(E.Schrift.Hintergrund, FarbeWeiss);
    EXPECT_TRUE(E.LetzterDateiPfad.empty());
    EXPECT_EQ(E.Dateiverlauf.Count(), 0);
    EXPECT_TRUE(E.UpdateAdresse.empty());
}

TEST(ProgrammeinstellungenTest, UpdateAddressIsReadTrimmedAndSurvivesWriting) {
    TIniDatei Ini = TIniDatei::AusText("[Settings]\nUpdateUrl=  http://127.0.0.1:8000/Rundora.ver \n");
    TProgrammEinstellungen E = EinstellungenLesen(Ini, "");
    EXPECT_EQ(E.UpdateAdresse, "http://127.0.0.1:8000/Rundora.ver");
    // Clearing the address before writing shows that an empty UpdateAdresse does not remove the
    // stored UpdateUrl key.
    E.UpdateAdresse.clear();
    EinstellungenSchreiben(Ini, E, "de");
    EXPECT_EQ(EinstellungenLesen(Ini, "").UpdateAdresse, "http://127.0.0.1:8000/Rundora.ver");
}

// Each case feeds one small INI text through EinstellungenLesen and checks only the fields it is
// about.
TEST(ProgrammeinstellungenTest, ReadingPutsOddValuesRight) {
    struct TFall {
        const char* Ini;
        std::function<void(const TProgrammEinstellungen&)> Pruefen;
    };
    const std::vector<TFall> Faelle = {
        {"[Settings]\nAutoBackupsMax=7", [](const auto& E) { EXPECT_EQ(E.MaxSicherungen, 10); }},
        {"[Settings]\nAutoBackupsMax=0", [](const auto& E) { EXPECT_EQ(E.MaxSicherungen, 0); }},
        {"[Settings]\nAutoBackupsMax=50", [](const auto& E) { EXPECT_EQ(E.MaxSicherungen, 50); }},
        {"[Settings]\nAutoBackupsMax=viele", [](const auto& E) { EXPECT_EQ(E.MaxSicherungen, 10); }},
        {"[Settings]\nAutoBackupsEnabled=0\nShowSplashScreen=2\nShowIntroduction=nein",
         [](const auto& E) {
             EXPECT_FALSE(E.AutoSicherungenS);
             // Any number other than zero counts as on, so 2 reads as true.
             EXPECT_TRUE(E.SplashScreenS);        // not zero
             EXPECT_TRUE(E.EinleitungBeimStartS); // no number: the default
         }},
        {"[MainForm]\nWindowState=1", [](const auto& E) { EXPECT_EQ(E.Fensterzustand, FensterMaximiert); }},
        {"[MainForm]\nWindowState=0", [](const auto& E) { EXPECT_EQ(E.Fensterzustand, FensterNormal); }},
        {"[MainForm]\nHeight=90\nWidth=101",
         [](const auto& E) {
             // A height of 90 is refused and left at zero, while a width of 101 is kept.
             EXPECT_FALSE(E.Hoehe);
             EXPECT_EQ(E.Breite, 101);
         }},
        {"[Font]\nFontStyle=3",
         [](const auto& E) {
             // FontStyle is a bit set: 3 turns on bold and italic, but not underline.
             EXPECT_TRUE(E.Schrift.FettS());
             EXPECT_TRUE(E.Schrift.KursivS());
             EXPECT_FALSE(E.Schrift.UnterstrichenS());
         }},
        {"[Font]\nFontName=  \nFontSize=14",
         [](const auto& E) {
             // A name that is only blanks falls back to Arial without affecting FontSize.
             EXPECT_EQ(E.Schrift.Name, "Arial");
             EXPECT_EQ(E.Schrift.Groesse, 14);
         }},
        {"[MainForm]\nBackColor=255", [](const auto& E) { EXPECT_EQ(E.Schrift.Hintergrund, 255); }},
        {"[MainForm]\nBackColor=255\n[Font]\nBackColor=65280",
         [](const auto& E) { EXPECT_EQ(E.Schrift.Hintergrund, 65280); }},
        {"[Font]\nFontColor=$80000005",
         [](const auto& E) { EXPECT_EQ(E.Schrift.Farbe, int32_t(0x80000005u)); }},
        {"[Files]\nLastFilePath=/gibt/es/sicher/nicht/",
         [](const auto& E) { EXPECT_TRUE(E.LetzterDateiPfad.empty()); }},
        {"[Settings]\nLanguage= en ", [](const auto& E) { EXPECT_EQ(E.Sprache, "en"); }},
    };
    for (const auto& Fall : Faelle) {
        // The INI text is attached to any failure, so the report shows which case broke.
        SCOPED_TRACE(Fall.Ini);
        Fall.Pruefen(EinstellungenLesen(TIniDatei::AusText(Fall.Ini), ""));
    }
}

TEST(ProgrammeinstellungenTest, StartLanguageWinsOverTheStoredOne) {
    const TIniDatei Ini = TIniDatei::AusText("[Settings]\nLanguage=fr\n");
    EXPECT_EQ(EinstellungenLesen(Ini, "en").Sprache, "en");
    // A start language of only blanks counts as none, so the stored language is used.
    EXPECT_EQ(EinstellungenLesen(Ini, "  ").Sprache, "fr");
}

TEST(ProgrammeinstellungenTest, WritingKeepsWhatOthersStoredAndRoundTrips) {
    TTempOrdner Ordner;
    // The non-ASCII folder name checks that LastFilePath keeps UTF-8 paths intact.
    const std::filesystem::path Turniere = Ordner / "Turniere Österreich";
    std::filesystem::create_directories(Turniere);

    // The ListViewWidths section and the Unbekannt key belong to other code; writing must leave
    // them in place.
    TIniDatei Ini = TIniDatei::AusText("[ListViewWidths.Spielplan]\nClientWidth=800\nCol0=120\n"
                                       "[Settings]\nLanguage=de\nUnbekannt=bleibt\n");
    TProgrammEinstellungen E;
    E.MaxSicherungen = 20;
    E.AutoSicherungenS = false;
    E.Fensterzustand = FensterNormal;
    E.Hoehe = 700;
    E.Breite = 1000;
    E.Schrift.Stil = 6;
    E.Schrift.Name = "DejaVu Sans";
    E.LetzterDateiPfad = Turniere.string();
    E.Dateiverlauf.AddString("/t/b.rdx", false);
    E.Dateiverlauf.AddString("/t/a.rdx", false);
    // The language comes from the third argument, so "en" is stored here rather than any field of
    // E.
    EinstellungenSchreiben(Ini, E, "en");

    EXPECT_EQ(Ini.LiesText("ListViewWidths.Spielplan", "Col0", ""), "120");
    EXPECT_EQ(Ini.LiesText("ListViewWidths.Spielplan", "ClientWidth", ""), "800");
    EXPECT_EQ(Ini.LiesText("Settings", "Unbekannt", ""), "bleibt");
    EXPECT_EQ(Ini.LiesText("Settings", "Language", ""), "en");
    EXPECT_EQ(Ini.LiesText("Files", "LastFilePath", ""), (Turniere / "").string()); // trailing separator
    // b was added first and a second, yet a is History1, so the most recently added entry is
    // written first.
    EXPECT_EQ(Ini.LiesText("FileHistory", "History1", ""), "/t/a.rdx");

    // Saving into a folder that does not exist yet also checks that Speichern creates it.
    ASSERT_TRUE(Ini.Speichern(Ordner / "neu" / "Rundora.ini")); // the folder is created
    TIniDatei Gelesen;
    ASSERT_TRUE(Gelesen.Laden(Ordner / "neu" / "Rundora.ini"));
    const TProgrammEinstellungen Zurueck = EinstellungenLesen(Gelesen, "");
    EXPECT_EQ(Zurueck.Sprache, "en");
    EXPECT_EQ(Zurueck.MaxSicherungen, 20);
    EXPECT_FALSE(Zurueck.AutoSicherungenS);
    EXPECT_EQ(Zurueck.Fensterzustand, FensterNormal);
    EXPECT_EQ(Zurueck.Hoehe, 700);
    EXPECT_EQ(Zurueck.Breite, 1000);
    EXPECT_EQ(Zurueck.Schrift.Stil, 6);
    EXPECT_EQ(Zurueck.Schrift.Name, "DejaVu Sans");
    EXPECT_EQ(Zurueck.LetzterDateiPfad, (Turniere / "").string());
    // Reading back gives the same order as written: a, then b.
    EXPECT_EQ(Zurueck.Dateiverlauf.Eintraege(), (std::vector<std::string>{"/t/a.rdx", "/t/b.rdx"}));
    EXPECT_EQ(Gelesen.LiesText("ListViewWidths.Spielplan", "Col0", ""), "120");
}

TEST(ProgrammeinstellungenTest, NineRecentFilesAreReadAndSurplusKeysGoOnTheNextWrite) {
    std::string Text = "[FileHistory]\n";
    // Twelve entries are written, which is three more than the history holds.
    for (int I = 1; I <= 12; ++I)
        Text += "History" + std::to_string(I) + "=/t/" + std::to_string(I) + ".rdx\n";
    TIniDatei Ini = TIniDatei::AusText(Text);
    const TProgrammEinstellungen E = EinstellungenLesen(Ini, "");
    // Only History1 to History9 are read, so the list stops at nine entries.
    ASSERT_EQ(E.Dateiverlauf.Count(), 9);
    EXPECT_EQ(E.Dateiverlauf.Get(0), "/t/1.rdx");
    EXPECT_EQ(E.Dateiverlauf.Get(8), "/t/9.rdx");

    // Writing these nine entries back must also delete the stored History10 to History12.
    EinstellungenSchreiben(Ini, E, "de");
    EXPECT_TRUE(Ini.SchluesselVorhanden("FileHistory", "History9"));
    for (const char* Key : {"History10", "History11", "History12"}) {
        SCOPED_TRACE(Key);
        EXPECT_FALSE(Ini.SchluesselVorhanden("FileHistory", Key));
    }
}

TEST(ProgrammeinstellungenTest, IniTextKeepsUnicodeBracketsAndOddLines) {
    // The input starts with a UTF-8 byte-order mark and uses CRLF line ends. It also has a comment
    // line, a key before any section, a line with no "=" and a line with no key name. Only the
    // section and its one key survive.
    const TIniDatei Ini = TIniDatei::AusText("\xEF\xBB\xBF; Kommentar\r\nvor=jeder Sektion\r\n"
                                             "[Backup.Cup [2024]_20240101_101010_000_0000ABCD]\r\n"
                                             "OriginalDatei=/home/zoë/Cup [2024].rdx\r\n"
                                             "ohne Gleichheitszeichen\r\n=ohne Namen\r\n");
    EXPECT_EQ(Ini.Sektionen(), std::vector<std::string>{"Backup.Cup [2024]_20240101_101010_000_0000ABCD"});
    // Section and key names are found regardless of case, even when they contain brackets and
    // non-ASCII letters.
    EXPECT_EQ(Ini.LiesText("backup.cup [2024]_20240101_101010_000_0000abcd", "originaldatei", ""),
              "/home/zoë/Cup [2024].rdx");
    // Rebuilding a TIniDatei from its own Text gives the same text again.
    EXPECT_EQ(TIniDatei::AusText(Ini.Text()).Text(), Ini.Text());

    TIniDatei Neu;
    Neu.SchreibeText("S", "Zwei Zeilen", "eins\r\nzwei");
    // The CR and the LF in the value each become a space, so a stored value can never break a
    // line.
    EXPECT_EQ(TIniDatei::AusText(Neu.Text()).LiesText("S", "Zwei Zeilen", ""), "eins  zwei");
}

TEST(ProgrammeinstellungenTest, IntegersBeyondThirtyTwoBitsGiveTheDefault) {
    // A is larger than 32 bits, B is exactly INT32_MIN, C uses the 0x prefix, D has trailing
    // letters and E is empty.
    const TIniDatei Ini = TIniDatei::AusText("[S]\nA=99999999999\nB=-2147483648\nC=0x10\nD=12abc\nE=\n");
    EXPECT_EQ(Ini.LiesGanzzahl("S", "A", 7), 7);
    // INT32_MIN itself still fits and is returned unchanged.
    EXPECT_EQ(Ini.LiesGanzzahl("S", "B", 7), INT32_MIN);
    // The 0x prefix is read as hexadecimal, so 0x10 gives 16.
    EXPECT_EQ(Ini.LiesGanzzahl("S", "C", 7), 16);
    // Trailing non-digits make the whole value unusable, so the default 7 is returned rather than
    // 12.
    EXPECT_EQ(Ini.LiesGanzzahl("S", "D", 7), 7);
    EXPECT_EQ(Ini.LiesGanzzahl("S", "E", 7), 7);
}

} // namespace
} // namespace rundora
