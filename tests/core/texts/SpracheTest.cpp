/*
 * Tests the language layer: reading `.lng` files, decoding backslash escapes, case-insensitive
 * `Translate` with fallback to the German default, validating and loading a language, normalizing
 * codes, listing languages and choosing the start language. The active language and the program
 * folder are process-wide, so the fixture points the program folder at a fresh temporary folder
 * before each test. Afterwards it restores both. Language files are written into that folder first
 * and read only when a load, list or start call runs, so each test writes its files before making
 * those calls.
 */
#include "texts/Sprache.h"

#include "texts/Textwerkzeuge.h"

#include "app/Einstellungsdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>

namespace rundora {
namespace {

namespace fs = std::filesystem;

using TListe = std::vector<std::pair<std::string, std::string>>;

// Each test gets its own program folder with its own "Sprachen"; afterwards German is active
// again and the program folder is what it was, so no other test sees a language.
class SpracheTest : public ::testing::Test {
protected:
    // The old folder is saved before redirecting so that TearDown can put it back. The random
    // number in the folder name makes it unlikely that two test processes share one folder.
    void SetUp() override {
        FVorher = ProgramFolder();
        std::random_device Zufall;
        FOrdner = fs::temp_directory_path() / ("rundora_sprache_" + std::to_string(Zufall()));
        fs::create_directories(FOrdner);
        SetProgramFolder(FOrdner);
    }

    // Deletion errors go into an `error_code` instead of throwing, so the later steps still run.
    // German is loaded before the folder is restored; German needs no file, so this always resets
    // the active language.
    void TearDown() override {
        std::error_code Fehler;
        fs::remove_all(FOrdner, Fehler);
        LoadLanguage("de");
        SetProgramFolder(FVorher);
    }

    // Binary mode writes the text byte for byte, so the CR, LF and CR LF cases reach the reader
    // exactly as written.
    static void DateiSchreiben(const fs::path& APfad, std::string_view AInhalt) {
        fs::create_directories(APfad.parent_path());
        std::ofstream Datei(APfad, std::ios::binary);
        Datei << AInhalt;
    }

    // Layout the loader uses: `<program folder>/Sprachen/<code>/Rundora.lng`.
    fs::path Sprachdatei(const std::string& AOrdner) const {
        return FOrdner / "Sprachen" / AOrdner / "Rundora.lng";
    }

    void Sprache(const std::string& AOrdner, std::string_view AInhalt) const {
        DateiSchreiben(Sprachdatei(AOrdner), AInhalt);
    }

    // A valid file with the given code and name and a few texts.
    static std::string GueltigeDatei(const std::string& ACode, const std::string& AName,
                                     const std::string& ATexte = "") {
        // `GueltigeDatei("fr", "Français", "[Common]\nYes=Oui\n")` gives a `[Language]` header
        // with `Code=fr`, `Name=Français` and `FileVersion=1`, followed by the extra sections
        // unchanged.
        return "[Language]\nCode=" + ACode + "\nName=" + AName + "\nFileVersion=1\n" + ATexte;
    }

    // Names compared as the lookup compares them.
    static TListe Klein(const TLanguageTable& ATabelle) {
        // Only the names are lower-cased; values and order stay, so a comparison also checks the
        // order of the entries.
        TListe Ergebnis;
        for (const auto& [Name, Wert] : ATabelle)
            Ergebnis.emplace_back(AsciiKlein(Name), Wert);
        return Ergebnis;
    }

    fs::path FOrdner;
    fs::path FVorher;
};

// A program installed as <prefix>/bin/rundora reads its languages from <prefix>/share/rundora;
// a program with "Sprachen" beside it (build folder, Windows) reads those.
TEST_F(SpracheTest, DatenBeimProgrammOderUnterShare) {
    const fs::path Bin = FOrdner / "bin";
    fs::create_directories(Bin);
    SetProgramFolder(Bin);
    // With neither `bin/Sprachen` nor `share/rundora` present, the data folder is the program
    // folder itself.
    EXPECT_EQ(DataFolder(), Bin);
    DateiSchreiben(FOrdner / "share" / "rundora" / "Sprachen" / "en" / "Rundora.lng", GueltigeDatei("en", "English"));
    // Once `share/rundora/Sprachen` exists, the folder above it becomes the data folder, and
    // language paths are built under it.
    EXPECT_EQ(DataFolder(), FOrdner / "share" / "rundora");
    EXPECT_EQ(LanguageFilePath("en"), FOrdner / "share" / "rundora" / "Sprachen" / "en" / "Rundora.lng");
    fs::create_directories(Bin / "Sprachen");
    // A `Sprachen` folder beside the program takes precedence over `share` again.
    EXPECT_EQ(DataFolder(), Bin);
}

TEST_F(SpracheTest, ReadsSectionsKeysAndValuesAsWritten) {
    struct TFall {
        const char* Name;
        std::string Inhalt;
        TListe Erwartet;
    };
    // Expected entries are named "section.key" in lower case, as `Klein` turns them. The cases
    // show which lines the reader skips and how later lines override or remove earlier ones.
    const std::vector<TFall> Faelle = {
        {"BOM and CR LF", "\xEF\xBB\xBF[A]\r\nx=1\r\ny=2\r\n", {{"a.x", "1"}, {"a.y", "2"}}},
        {"LF only, no final line end", "[A]\nx=1\ny=2", {{"a.x", "1"}, {"a.y", "2"}}},
        {"CR only", "[A]\rx=1\ry=2\r", {{"a.x", "1"}, {"a.y", "2"}}},
        {"mixed line ends and blank lines", "[A]\r\n\r\nx=1\n\n\ry=2\r\n", {{"a.x", "1"}, {"a.y", "2"}}},
        {"comments, also indented", "[A]\n;x=1\n  # y=2\nz=3\n", {{"a.z", "3"}}},
        {"keys before the first section", "x=1\n[A]\ny=2\n", {{"a.y", "2"}}},
        {"empty section takes no keys", "[A]\nx=1\n[  ]\ny=2\n[B]\nz=3\n", {{"a.x", "1"}, {"b.z", "3"}}},
        {"section name trimmed", "[  Main Menu \t]\nx=1\n", {{"main menu.x", "1"}}},
        {"key trimmed, value kept with its blanks", "[A]\n  Key \t= a b \n", {{"a.key", " a b "}}},
        {"only the first = separates", "[A]\nx=a=b\n", {{"a.x", "a=b"}}},
        {"line starting with = skipped, also after blanks", "[A]\n=1\n   =2\nx=3\n", {{"a.x", "3"}}},
        {"line without = skipped", "[A]\njust text\nx=1\n", {{"a.x", "1"}}},
        {"unclosed bracket is a key line", "[A]\n[Broken=1\n", {{"a.[broken", "1"}}},
        {"later duplicate replaces, case ignored", "[A]\nKey=1\n[a]\nKEY=2\n", {{"a.key", "2"}}},
        {"empty value removes", "[A]\nx=1\ny=2\nX=\n", {{"a.y", "2"}}},
        {"removed entry can come back", "[A]\nx=1\nx=\nx=3\n", {{"a.x", "3"}}},
        {"blank value is kept (the lookup ignores it)", "[A]\nx=   \n", {{"a.x", "   "}}},
        {"invalid UTF-8 repaired",
         "[A]\nx=a\xFF"
         "b\n",
         {{"a.x", "a\xEF\xBF\xBD"
                  "b"}}},
    };
    // Each case overwrites the same file. The table starts with a stale entry, so every
    // expectation also proves that reading replaces the table's content instead of adding to it.
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        const fs::path Pfad = FOrdner / "Datei.lng";
        DateiSchreiben(Pfad, Fall.Inhalt);
        TLanguageTable Tabelle = {{"old.entry", "stays?"}};
        // Malformed lines are skipped without making the read fail, so every case returns true.
        EXPECT_TRUE(ReadLanguageFile(Pfad, Tabelle));
        EXPECT_EQ(Klein(Tabelle), Fall.Erwartet);
    }
}

TEST_F(SpracheTest, DecodesBackslashSequencesInOnePass) {
    struct TFall {
        std::string ImFile;
        std::string Erwartet;
    };
    // `\n` becomes CR LF, `\r` and `\t` single characters, and `\\` one backslash; any other
    // backslash, even at the end, stays as it is. Trace of `a\\\nb`: `a`, then `\\` gives one
    // backslash, then `\n` gives CR LF, then `b`.
    const std::vector<TFall> Faelle = {
        {R"(one\ntwo)", "one\r\ntwo"}, {R"(a\rb)", "a\rb"},    {R"(a\tb)", "a\tb"},
        {R"(a\\b)", "a\\b"},           {R"(a\\nb)", "a\\nb"}, // the doubled backslash is consumed first
        {R"(a\\\nb)", "a\\\r\nb"},     {R"(100\%)", "100\\%"}, {R"(C:\Users)", "C:\\Users"},
        {R"(end\)", "end\\"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.ImFile);
        const fs::path Pfad = FOrdner / "Datei.lng";
        DateiSchreiben(Pfad, "[A]\nx=" + Fall.ImFile + "\n");
        TLanguageTable Tabelle;
        ReadLanguageFile(Pfad, Tabelle);
        // ASSERT stops the case before `Tabelle[0]` is read from an empty table.
        ASSERT_EQ(Tabelle.size(), 1u);
        EXPECT_EQ(Tabelle[0].second, Fall.Erwartet);
    }
}

// A missing file throws `std::filesystem::error` carrying the path, and the table is empty
// afterwards even though it held an entry before the call.
TEST_F(SpracheTest, ReadingAMissingFileRaisesTheError) {
    TLanguageTable Tabelle = {{"a.b", "c"}};
    try {
        ReadLanguageFile(FOrdner / "fehlt.lng", Tabelle);
        FAIL() << "no error raised";
    } catch (const fs::filesystem_error& Fehler) {
        EXPECT_EQ(Fehler.path1(), FOrdner / "fehlt.lng");
    }
    EXPECT_TRUE(Tabelle.empty());
}

TEST_F(SpracheTest, TranslateLooksUpCaseInsensitivelyAndFallsBackToTheDefault) {
    Sprache("en", GueltigeDatei("en", "English",
                                "[Common]\nYes=Yes\nNo=   \nClose= Close \n"
                                "[MAINMENU]\nlanguage=&Language\n"
                                "[Messages]\nCount=%d files in %s\nSwapped=%s: %d\nFewer=no number\n"
                                "Percent=100%% of %d\nMore=%d of %d\n"));
    ASSERT_TRUE(LoadLanguage("en"));

    struct TFall {
        const char* Sektion;
        const char* Key;
        const char* Standard;
        std::string Erwartet;
    };
    // The default comes back when the value is blank only, when the section or key is missing, or
    // when the `%` placeholders differ in order or count from the default's. `%%` is literal text,
    // so "100%% of %d" matches "100%% von %d".
    const std::vector<TFall> Faelle = {
        {"Common", "Yes", "Ja", "Yes"},
        {"common", "YES", "Ja", "Yes"},
        {"MainMenu", "Language", "Spra&che", "&Language"},
        {"Common", "No", "Nein", "Nein"},               // blanks only
        {"Common", "Close", "Schließen", " Close "},    // blanks around a word stay
        {"Common", "Cancel", "Abbrechen", "Abbrechen"}, // missing
        {"Nowhere", "Yes", "Ja", "Ja"},
        {"Messages", "Count", "%d Dateien in %s", "%d files in %s"},
        {"Messages", "Percent", "100%% von %d", "100%% of %d"},
        // Placeholders that differ from the German text's would be filled wrongly.
        {"Messages", "Swapped", "%d: %s", "%d: %s"},
        {"Messages", "Fewer", "%d Tore", "%d Tore"},
        {"Messages", "More", "%d Tore", "%d Tore"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(std::string(Fall.Sektion) + "." + Fall.Key);
        // Each case names its section and key in the trace, so a failing lookup is found at once.
        EXPECT_EQ(Translate(Fall.Sektion, Fall.Key, Fall.Standard), Fall.Erwartet);
    }
}

TEST_F(SpracheTest, GermanWithoutAFileGivesEveryDefault) {
    // German is built in: with no file it loads successfully and every lookup returns its default.
    EXPECT_TRUE(LoadLanguage("de"));
    EXPECT_EQ(ActiveLanguageCode(), "de");
    EXPECT_EQ(Translate("Common", "Yes", "Ja"), "Ja");
}

TEST_F(SpracheTest, AGermanFileIsLoadedLikeAnyOther) {
    Sprache("de", GueltigeDatei("de", "Deutsch (eigene)", "[Common]\nYes=Jawohl\n"));
    // The code is normalized before loading, so "DE" finds the `de` folder and is reported as
    // "de".
    EXPECT_TRUE(LoadLanguage("DE"));
    EXPECT_EQ(ActiveLanguageCode(), "de");
    EXPECT_EQ(Translate("Common", "Yes", "Ja"), "Jawohl");
}

TEST_F(SpracheTest, AnInvalidGermanFileStillGivesGerman) {
    Sprache("en", GueltigeDatei("en", "English", "[Common]\nYes=Yes\n"));
    ASSERT_TRUE(LoadLanguage("en"));
    // The German file names another code. Loading German still succeeds, but without its texts,
    // and the English texts loaded before are dropped too.
    Sprache("de", GueltigeDatei("fr", "Deutsch", "[Common]\nYes=Oui\n"));
    EXPECT_TRUE(LoadLanguage("de"));
    EXPECT_EQ(ActiveLanguageCode(), "de");
    EXPECT_EQ(Translate("Common", "Yes", "Ja"), "Ja");
}

TEST_F(SpracheTest, LoadsOnlyAFileThatNamesItsFolderAndHasVersionOne) {
    struct TFall {
        const char* Name;
        std::string Ordner;
        std::string Inhalt;
        bool ErwartetS;
    };
    // A file loads only when its `[Language]` section has a `Code` equal, after trimming and
    // lower-casing, to the folder's code and a `FileVersion` that is exactly 1 after trimming.
    // `Name` is not required.
    const std::vector<TFall> Faelle = {
        {"valid", "fr", GueltigeDatei("fr", "Français"), true},
        {"code in other case and with blanks", "fr", GueltigeDatei("  FR ", "Français"), true},
        {"version with blanks", "fr", "[Language]\nCode=fr\nFileVersion= 1 \n", true},
        {"name not needed for loading", "fr", "[Language]\nCode=fr\nFileVersion=1\n", true},
        {"code of another language", "fr", GueltigeDatei("en", "English"), false},
        {"no code", "fr", "[Language]\nName=Français\nFileVersion=1\n", false},
        {"version 2", "fr", "[Language]\nCode=fr\nName=Français\nFileVersion=2\n", false},
        {"version no number", "fr", "[Language]\nCode=fr\nName=Français\nFileVersion=one\n", false},
        {"version 1 with trailing text", "fr", "[Language]\nCode=fr\nName=Français\nFileVersion=1a\n", false},
        {"no version", "fr", "[Language]\nCode=fr\nName=Français\n", false},
        {"keys outside section Language", "fr", "[Other]\nCode=fr\nName=Français\nFileVersion=1\n", false},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // The `[Common]` text is appended to every case, so a successful load shows up as "Oui".
        Sprache(Fall.Ordner, Fall.Inhalt + "[Common]\nYes=Oui\n");
        // Resetting to German before each case keeps an earlier success from hiding a failed load.
        ASSERT_TRUE(LoadLanguage("de"));
        EXPECT_EQ(LoadLanguage("fr"), Fall.ErwartetS);
        EXPECT_EQ(ActiveLanguageCode(), Fall.ErwartetS ? "fr" : "de");
        EXPECT_EQ(Translate("Common", "Yes", "Ja"), Fall.ErwartetS ? "Oui" : "Ja");
    }
}

TEST_F(SpracheTest, AFailedLoadKeepsThePreviousLanguage) {
    Sprache("en", GueltigeDatei("en", "English", "[Common]\nYes=Yes\n"));
    Sprache("fr", GueltigeDatei("en", "Français", "[Common]\nYes=Oui\n"));
    ASSERT_TRUE(LoadLanguage("en"));

    // A file naming another code and a missing file both fail, and English stays active with its
    // texts.
    EXPECT_FALSE(LoadLanguage("fr"));
    EXPECT_FALSE(LoadLanguage("it")); // no file at all
    EXPECT_EQ(ActiveLanguageCode(), "en");
    EXPECT_EQ(Translate("Common", "Yes", "Ja"), "Yes");
}

TEST_F(SpracheTest, AFileThatCannotBeReadFailsToLoad) {
    // A folder where the file should be cannot be read as a file.
    fs::create_directories(Sprachdatei("fr"));
    EXPECT_FALSE(LoadLanguage("fr"));
    EXPECT_EQ(ActiveLanguageCode(), "de");
}

TEST_F(SpracheTest, NormalizesAndChecksLanguageCodes) {
    struct TFall {
        std::string Eingabe;
        std::string Normal;
        bool GueltigS; // of the normalized code
    };
    // Normalizing trims the code and lower-cases it, and a blank code becomes "de". The cases
    // accept ASCII letters, digits and hyphens up to 12 characters ("zh-hant-2024" has 12). They
    // reject non-ASCII letters, slashes, backslashes, underscores, blanks and dots. Validity is
    // checked on the normalized code.
    const std::vector<TFall> Faelle = {
        {"de", "de", true},
        {" FR\t", "fr", true},
        {"", "de", true},
        {" \r\n", "de", true},
        {"Pt-BR", "pt-br", true},
        {"zh-hant-2024", "zh-hant-2024", true},
        {"zh-hant-20245", "zh-hant-20245", false}, // 13 characters
        {"ÄÖ", "ÄÖ", false},
        {"../../etc", "../../etc", false},
        {"en/../fr", "en/../fr", false},
        {"C:\\x", "c:\\x", false},
        {"pt_br", "pt_br", false},
        {"e n", "e n", false},
        {".", ".", false},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE("'" + Fall.Eingabe + "'");
        EXPECT_EQ(NormalizeLanguageCode(Fall.Eingabe), Fall.Normal);
        EXPECT_EQ(LanguageCodeLooksValid(NormalizeLanguageCode(Fall.Eingabe)), Fall.GueltigS);
    }
}

TEST_F(SpracheTest, ACodeThatIsNoCodeNeverLeavesTheLanguageFolder) {
    // A valid code is trimmed and lower-cased into its folder name.
    EXPECT_EQ(LanguageFilePath(" FR "), FOrdner / "Sprachen" / "fr" / "Rundora.lng");
    // An invalid code yields German's path, so no path is built from its text.
    EXPECT_EQ(LanguageFilePath("../evil"), LanguageFilePath("de"));

    // A valid-looking file that a path built from "../evil" would reach.
    DateiSchreiben(FOrdner / "evil" / "Rundora.lng",
                   GueltigeDatei("../evil", "Evil", "[Common]\nYes=Pwned\n"));
    // Loading an invalid code succeeds as German and ignores the file that such a path would
    // reach.
    EXPECT_TRUE(LoadLanguage("../evil")); // counts as German
    EXPECT_EQ(ActiveLanguageCode(), "de");
    EXPECT_EQ(Translate("Common", "Yes", "Ja"), "Ja");
}

TEST_F(SpracheTest, WithoutLanguageFolderOnlyGermanIsListed) {
    // The list is cleared first, and German is added as "Deutsch" when there is no German file.
    TListe Liste = {{"xx", "stale"}};
    ListLanguages(Liste);
    EXPECT_EQ(Liste, (TListe{{"de", "Deutsch"}}));
}

// The list holds only folders whose name is a valid code and whose file matches that code, has
// version 1 and has a non-blank name, which is trimmed. Empty folders and plain files in
// `Sprachen` are skipped.
TEST_F(SpracheTest, ListsOnlyValidLanguagesAndGermanLast) {
    Sprache("en", GueltigeDatei("en", "  English ", "[Common]\nYes=Yes\n"));
    Sprache("pt-br", GueltigeDatei("PT-BR", "Português"));
    Sprache("fr", GueltigeDatei("en", "Français"));                       // names another language
    Sprache("it", "[Language]\nCode=it\nName=Italiano\nFileVersion=2\n"); // newer format
    Sprache("es", "[Language]\nCode=es\nName=  \nFileVersion=1\n");       // no name
    Sprache("bad name", GueltigeDatei("bad name", "Bad"));                // folder is no code
    fs::create_directories(FOrdner / "Sprachen" / "nl");                  // no file
    DateiSchreiben(FOrdner / "Sprachen" / "sv", "not a folder");

    TListe Liste;
    ListLanguages(Liste);
    ASSERT_FALSE(Liste.empty());
    EXPECT_EQ(Liste.back(), (std::pair<std::string, std::string>("de", "Deutsch")));
    // German's last place is checked first. Sorting then makes the check independent of the order
    // in which folders are found.
    std::sort(Liste.begin(), Liste.end());
    EXPECT_EQ(Liste, (TListe{{"de", "Deutsch"}, {"en", "English"}, {"pt-br", "Português"}}));
}

TEST_F(SpracheTest, AGermanFileIsListedWithItsOwnNameAndNotAppended) {
    Sprache("de", GueltigeDatei("de", "Deutsch (Schweiz)"));
    TListe Liste;
    ListLanguages(Liste);
    // A valid German file supplies German's entry, so it appears once, with the file's name.
    EXPECT_EQ(Liste, (TListe{{"de", "Deutsch (Schweiz)"}}));
}

TEST_F(SpracheTest, AnUnreadableFileIsNotListed) {
    Sprache("en", GueltigeDatei("en", "English"));
    // Access is removed so that opening the file fails.
    fs::permissions(Sprachdatei("en"), fs::perms::none);
    // Some users can still read the file (the file permissions do not restrict them); then the
    // test is skipped after restoring access.
    if (std::ifstream(Sprachdatei("en")).good()) {
        fs::permissions(Sprachdatei("en"), fs::perms::owner_all);
        GTEST_SKIP() << "file permissions do not restrict this user";
    }
    TListe Liste;
    ListLanguages(Liste);
    // Access is restored before the check, so the file is readable again whether the expectation
    // passes or fails.
    fs::permissions(Sprachdatei("en"), fs::perms::owner_all);
    EXPECT_EQ(Liste, (TListe{{"de", "Deutsch"}}));
}

TEST_F(SpracheTest, RecognizesLanguageSwitches) {
    struct TFall {
        std::string Argument;
        bool SchalterS;
    };
    // A switch is `/` or `-`, then `L` in either case, then `:` and a non-blank value; the whole
    // argument is trimmed first.
    const std::vector<TFall> Faelle = {
        {"/L:fr", true},        {"-l:fr", true},
        {"  /l:FR  ", true},    {"-L:x", true},
        {"/L:", false},         {"/L:   ", false},
        {"L:fr", false},        {"/Lfr", false},
        {"/M:fr", false},       {"C:\\turnier.rdx", false},
        {"turnier.rdx", false}, {"", false},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE("'" + Fall.Argument + "'");
        EXPECT_EQ(IsLanguageSwitch(Fall.Argument), Fall.SchalterS);
    }
}

TEST_F(SpracheTest, ChoosesTheStartLanguage) {
    Sprache("en", GueltigeDatei("en", "English"));
    Sprache("fr", GueltigeDatei("fr", "Français"));
    Sprache("it", GueltigeDatei("en", "Italiano")); // invalid

    struct TFall {
        const char* Name;
        std::vector<std::string> Argumente;
        std::optional<std::string> Einstellungen; // content of the settings file, none = no file
        std::string Erwartet;
    };
    // The first switch decides. A switch with an unknown, invalid or unloadable code gives German
    // without falling back to the settings. An empty switch counts as absent, so the settings
    // value is tried, with the same checks.
    const std::vector<TFall> Faelle = {
        {"nothing given", {}, std::nullopt, "de"},
        {"slash switch", {"/L:fr"}, std::nullopt, "fr"},
        {"minus, lower case, blanks", {"turnier.rdx", " -l: FR "}, std::nullopt, "fr"},
        {"first switch counts", {"/L:en", "/L:fr"}, std::nullopt, "en"},
        {"switch before settings", {"/L:fr"}, "[Settings]\nLanguage=en\n", "fr"},
        {"invalid language file", {"/L:it"}, std::nullopt, "de"},
        {"unknown language on command line ignores settings", {"/L:zz"}, "[Settings]\nLanguage=en\n", "de"},
        {"switch that is no code", {"/L:../fr"}, "[Settings]\nLanguage=en\n", "de"},
        {"settings", {"turnier.rdx"}, "[Settings]\nLanguage=en\n", "en"},
        {"settings, case of names and value", {}, "[settings]\nLANGUAGE= EN \n", "en"},
        {"empty switch is no switch", {"/L:"}, "[Settings]\nLanguage=en\n", "en"},
        {"settings without the key", {}, "[Settings]\nShowSplashScreen=0\n", "de"},
        {"settings with empty value", {}, "[Settings]\nLanguage=\n", "de"},
        {"settings with invalid file", {}, "[Settings]\nLanguage=it\n", "de"},
        {"settings value that is no code", {}, "[Settings]\nLanguage=..\\en\n", "de"},
    };
    const fs::path Einstellungsdatei = FOrdner / "Rundora.ini";
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        std::error_code Fehler;
        // The settings file is removed before each case so that "no file" cases see none; a
        // missing file is not an error here.
        fs::remove(Einstellungsdatei, Fehler);
        if (Fall.Einstellungen)
            DateiSchreiben(Einstellungsdatei, *Fall.Einstellungen);
        // English is loaded first, so a result of "de" proves the start call really switched back
        // to German.
        ASSERT_TRUE(LoadLanguage("en"));
        EXPECT_EQ(StartLanguageCode(Fall.Argumente,
                                    EinstellungLesen(Einstellungsdatei, "Settings", "Language", "")),
                  Fall.Erwartet);
        // Choosing the start language also loads it, so the active code must match the returned
        // one.
        EXPECT_EQ(ActiveLanguageCode(), Fall.Erwartet);
    }
}

TEST_F(SpracheTest, ShippedLanguageFilesAreListedAndLoad) {
    // The shipped language folder is copied into the test folder. `RUNDORA_SOURCE_DIR` must be
    // defined by the build, and each entry of the copied folder is used as a code.
    const fs::path Quelle = fs::path(RUNDORA_SOURCE_DIR) / "lang";
    fs::copy(Quelle, FOrdner / "Sprachen", fs::copy_options::recursive);
    TListe Liste;
    ListLanguages(Liste);
    for (const auto& Eintrag : fs::directory_iterator(Quelle)) {
        const std::string Code = Eintrag.path().filename().string();
        SCOPED_TRACE(Code);
        EXPECT_TRUE(std::any_of(Liste.begin(), Liste.end(),
                                [&](const auto& AEintrag) { return AEintrag.first == Code; }));
        EXPECT_TRUE(LoadLanguage(Code));
        EXPECT_EQ(ActiveLanguageCode(), Code);
    }
}

// The executable's folder, not the current one: the tests run in another folder than the one
// that holds their program.
TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
    // The result must be absolute and contain the test program, with or without the Windows `.exe`
    // extension.
    const fs::path Ordner = ExecutableFolder();
    ASSERT_TRUE(Ordner.is_absolute()) << Ordner;
    EXPECT_TRUE(fs::exists(Ordner / "rundora_core_tests") || fs::exists(Ordner / "rundora_core_tests.exe"))
        << Ordner;
}

} // namespace
} // namespace rundora
