/*
 * Tests the help-page generator THilfeSystem, which turns per-language Markdown sources and HTML
 * templates into pages with a byte-order mark and CR LF line ends. Each HilfeTest gets its own
 * random program folder and a fresh THilfeSystem over it. SpracheAnlegen first writes a complete
 * language; tests then break one part and check that generation fails, keeps the previous pages
 * and names the reason. Further tests cover the users' folder, the shipped sources, heading
 * extraction and page lookup with its fallbacks.
 */
#include "documents/Hilfe.h"

#include "data/DateiZugriff.h"
#include "texts/Pfadtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace rundora {
namespace {

namespace fs = std::filesystem;

// Binary read, so the byte-order mark and CR are checked as written.
std::string Lesen(const fs::path& APfad) {
    std::ifstream Datei(APfad, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Datei.rdbuf();
    return std::move(Inhalt).str();
}

// Creates missing parent folders, so a test can write anywhere below FOrdner.
void Schreiben(const fs::path& APfad, std::string_view AInhalt) {
    fs::create_directories(APfad.parent_path());
    std::ofstream(APfad, std::ios::binary) << AInhalt;
}

// A program folder of its own: sources under "Hilfetexte", pages under "Ausgabe", the working
// folders under "Arbeit".
class HilfeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the Markdown converter no page can be built, so every test of this fixture is
        // skipped.
        if (!HilfeUmwandlungVorhanden())
            GTEST_SKIP() << "built without cmark";
        std::random_device Zufall;
        FOrdner = fs::temp_directory_path() / ("rundora_hilfe_" + std::to_string(Zufall()));
        // The number 4711 shows up in the working folder's name "Hilfe_4711_de"; version and date
        // fill the templates' {{VERSION}}, {{DATE}} and {{YEAR}}.
        FSystem.emplace(THilfeOrdner{FOrdner / "Hilfetexte", FOrdner / "Ausgabe", FOrdner / "Arbeit", 4711},
                        "V9.9.9 (Test)", "2026-03-14");
    }
    void TearDown() override {
        std::error_code Fehler;
        fs::remove_all(FOrdner, Fehler);
    }

    fs::path Quelle(const std::string& ACode) const { return FOrdner / "Hilfetexte" / ACode; }
    // Pages lie in one folder per language below the output folder.
    fs::path Seite(const std::string& ACode, THilfeId AId) const {
        return FOrdner / "Ausgabe" / ACode / HilfeSeitenDatei(AId);
    }

    // A complete language: templates, style sheet and every source with a heading of its own.
    void SpracheAnlegen(const std::string& ACode) {
        const fs::path Q = Quelle(ACode);
        // The start page's {inhalt} is replaced by the index of links, the other placeholders by
        // language, title, date and version.
        Schreiben(Q / "_oben.html", "<html lang=\"{{LANG}}\"><title>{{TITLE}}</title>{{DATE}} {{VERSION}}\n");
        Schreiben(Q / "_unten.html", "</html>\n");
        Schreiben(Q / "_zurueck.html", "<a href=\"Rundora-Hilfe.html\">Zurueck</a>\n");
        Schreiben(Q / "_copyright.html", "<footer>{{YEAR}} {{VERSION}}</footer>\n");
        Schreiben(Q / "aussehen.css", "body { color: black; }\n");
        Schreiben(Q / "Rundora-Hilfe.md", "# Hilfe " + ACode + "\n\n{inhalt}\n");
        // Each page's heading "Seite N" carries its id, so tests can tell which source ended up
        // where; the raw <b> checks that HTML does not pass.
        for (int Id = hiSchnellstart; Id <= HilfeSeitenAnzahl; ++Id)
            Schreiben(Q / HilfeQuellDatei(static_cast<THilfeId>(Id)),
                      "# Seite " + std::to_string(Id) + "\n\nText <b>fett</b>\n");
    }

    fs::path FOrdner;
    std::optional<THilfeSystem> FSystem;
};

TEST_F(HilfeTest, GeneratesEveryPageWithIndexTemplatesAndLineEnds) {
    SpracheAnlegen("de");
    // A leftover folder of an earlier run that must be gone afterwards.
    Schreiben(FOrdner / "Ausgabe" / ".__Hilfe_alt" / "x.html", "alt");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen()) << FSystem->LetzterFehler();
    EXPECT_EQ(FSystem->LetzterFehler(), "");

    // From the start page on, whose source is Rundora-Hilfe.md.
    for (int Id = hiHilfe; Id <= HilfeSeitenAnzahl; ++Id)
        EXPECT_TRUE(fs::exists(Seite("de", static_cast<THilfeId>(Id)))) << Id;
    EXPECT_TRUE(fs::exists(FOrdner / "Ausgabe" / "de" / "aussehen.css"));
    EXPECT_FALSE(fs::exists(FOrdner / "Ausgabe" / ".__Hilfe_alt")) << "leftover removed";
    EXPECT_FALSE(fs::exists(FOrdner / "Arbeit" / "Hilfe_4711_de")) << "working folder removed";

    const std::string Start = Lesen(Seite("de", hiHilfe));
    // Title from the start page's heading, date and version from the constructor, line end turned
    // into CR LF after the byte-order mark.
    EXPECT_TRUE(Start.starts_with(
        "\xEF\xBB\xBF<html lang=\"de\"><title>Hilfe de</title>2026-03-14 V9.9.9 (Test)\r\n"));
    // The index link texts are the pages' headings, so the source written for id 2 shows "Seite
    // 2".
    EXPECT_NE(Start.find("<a href=\"Schnellstart.html\">Seite 2</a>"), std::string::npos);
    EXPECT_NE(Start.find("<a href=\"Impressum.html\">Seite 29</a>"), std::string::npos);
    // The start page gets neither a link to itself nor the back-link template.
    EXPECT_EQ(Start.find("href=\"Rundora-Hilfe.html\""), std::string::npos)
        << "no link to itself, no back link";
    // {{YEAR}} is the year taken from the date "2026-03-14".
    EXPECT_NE(Start.find("<footer>2026 V9.9.9 (Test)</footer>\r\n</html>\r\n"), std::string::npos);
    // Every LF must follow a CR; Pos - 1 is always valid because the text starts with the
    // byte-order mark.
    for (std::size_t Pos = Start.find('\n'); Pos != std::string::npos; Pos = Start.find('\n', Pos + 1))
        ASSERT_EQ(Start[Pos - 1], '\r') << "bare LF at " << Pos;

    const std::string Kurz = Lesen(Seite("de", hiKurztasten));
    EXPECT_NE(Kurz.find("<title>Seite 3</title>"), std::string::npos);
    EXPECT_NE(Kurz.find("<h1>Seite 3</h1>"), std::string::npos);
    EXPECT_NE(Kurz.find("<a href=\"Rundora-Hilfe.html\">Zurueck</a>"), std::string::npos);
    EXPECT_EQ(Kurz.find("<b>"), std::string::npos) << "raw HTML must not pass";
}

TEST_F(HilfeTest, LanguagesWithoutStartPageAndMissingSourceFolderAreNoError) {
    // Without any source folder generation still succeeds; a language without a start page, as
    // "fr" here, is skipped and gets no output folder.
    EXPECT_TRUE(FSystem->HtmlDateienErzeugen());
    Schreiben(Quelle("fr") / "Schnellstart.md", "# Démarrage\n");
    SpracheAnlegen("de");
    EXPECT_TRUE(FSystem->HtmlDateienErzeugen()) << FSystem->LetzterFehler();
    EXPECT_FALSE(fs::exists(FOrdner / "Ausgabe" / "fr"));
}

// A full disk while the pages are written: the pages of the last start stay whole, nothing is
// left half-written, and the message names the file and the reason in the user's words (it was
// "Input/output error").
TEST_F(HilfeTest, AFullDiskKeepsThePreviousPagesAndSaysWhy) {
    SpracheAnlegen("de");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen());
    const std::string Vorher = Lesen(Seite("de", hiSchnellstart));
    Schreiben(Quelle("de") / "Schnellstart.md", "# Neu\n");
    int Schreibvorgang = 0;
    // Room for the working folder, none left once the pages go into place.
    DateiFehlerNahtSetzen(
        [&](TDateiSchritt S) {
            // The first HilfeSeitenAnzahl + 1 write steps succeed, every later one fails as if the
            // disk were full.
            return S == TDateiSchritt::dsSchreiben && ++Schreibvorgang > HilfeSeitenAnzahl + 1;
        },
        std::errc::no_space_on_device);
    EXPECT_FALSE(FSystem->HtmlDateienErzeugen());
    // Reset at once so that no later file step of this test runs into the seam.
    DateiFehlerNahtSetzen(nullptr);
    // The message states the reason in German and names the language's output folder.
    EXPECT_NE(FSystem->LetzterFehler().find("Auf dem Datenträger ist kein Platz mehr frei."),
              std::string::npos)
        << FSystem->LetzterFehler();
    EXPECT_NE(FSystem->LetzterFehler().find(PfadNachUtf8(FOrdner / "Ausgabe" / "de")), std::string::npos)
        << FSystem->LetzterFehler();
    EXPECT_EQ(Lesen(Seite("de", hiSchnellstart)), Vorher);
    // No temporary file of the failed write may remain anywhere in the output.
    for (const auto& Eintrag : fs::recursive_directory_iterator(FOrdner / "Ausgabe"))
        EXPECT_FALSE(AlsSchreibrest(Eintrag.path())) << Eintrag.path();
}

TEST_F(HilfeTest, FaultySourceStopsAndKeepsThePreviousPages) {
    SpracheAnlegen("de");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen());
    const std::string Vorher = Lesen(Seite("de", hiSchnellstart));

    struct TFall {
        const char* Name;
        std::function<void()> Aendern;
        std::string Fehler;
    };
    // Each case changes Schnellstart first, so an equal page afterwards proves that nothing of the
    // failed run was put in place.
    const std::vector<TFall> Faelle = {
        {"missing source", [&] { fs::remove(Quelle("de") / "Kurztasten.md"); },
         "Die Hilfetextdatei \"" + PfadNachUtf8(Quelle("de") / "Kurztasten.md") + "\" fehlt."},
        {"text without a level-one heading",
         [&] { Schreiben(Quelle("de") / "Kurztasten.md", "\n\n## Nur Unterkapitel\n\nText\n"); },
         "Der Inhalt der Hilfetextdatei \"" + PfadNachUtf8(Quelle("de") / "Kurztasten.md") +
             "\" konnte nicht in HTML umgewandelt werden."},
        {"missing template", [&] { fs::remove(Quelle("de") / "_zurueck.html"); }, "_zurueck.html"},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // Rewrites every source, restoring the file the previous case removed.
        SpracheAnlegen("de");
        Schreiben(Quelle("de") / "Schnellstart.md", "# Neu\n");
        Fall.Aendern();
        EXPECT_FALSE(FSystem->HtmlDateienErzeugen());
        EXPECT_NE(FSystem->LetzterFehler().find(Fall.Fehler), std::string::npos) << FSystem->LetzterFehler();
        EXPECT_EQ(Lesen(Seite("de", hiSchnellstart)), Vorher);
        EXPECT_FALSE(fs::exists(FOrdner / "Arbeit" / "Hilfe_4711_de"));
    }
}

TEST_F(HilfeTest, EmptySourceGivesAnEmptyPageTitledByItsFileNameInTheIndex) {
    SpracheAnlegen("de");
    // An empty source has no heading: its page gets an empty title, and the index falls back to
    // the file name without extension.
    Schreiben(Quelle("de") / "Kurztasten.md", "");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen()) << FSystem->LetzterFehler();
    EXPECT_NE(Lesen(Seite("de", hiHilfe)).find("<a href=\"Kurztasten.html\">Kurztasten</a>"),
              std::string::npos);
    EXPECT_NE(Lesen(Seite("de", hiKurztasten)).find("<title></title>"), std::string::npos);
}

// Every start regenerates over the pages of the last one, in the user's own folder: a changed
// source reaches its page, a working folder left by a cut-off run goes, and nothing is put
// together anywhere else (a temporary folder shared by all users gave the second user no help).
TEST_F(HilfeTest, SecondStartRefreshesThePagesInTheUsersFolder) {
    const fs::path Benutzer = FOrdner / "Benutzer";
    // The pages now go into the "Hilfe" folder below the user's folder.
    FSystem.emplace(HilfeOrdnerDesBenutzers(FOrdner / "Hilfetexte", Benutzer, 4711), "V9.9.9 (Test)",
                    "2026-03-14");
    SpracheAnlegen("de");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen()) << FSystem->LetzterFehler();
    const fs::path Seite = Benutzer / "Hilfe" / "de" / HilfeSeitenDatei(hiSchnellstart);
    EXPECT_NE(Lesen(Seite).find("<h1>Seite 2</h1>"), std::string::npos);

    Schreiben(Quelle("de") / "Schnellstart.md", "# Neu geschrieben\n");
    // A working folder with another number, as left by an interrupted run, must be removed too.
    Schreiben(FSystem->Ordner().Arbeit / "Hilfe_12_de" / "Schnellstart.html", "abgebrochen");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen()) << FSystem->LetzterFehler();
    EXPECT_NE(Lesen(Seite).find("<h1>Neu geschrieben</h1>"), std::string::npos);
    EXPECT_TRUE(Lesen(Benutzer / "Hilfe" / "de" / "aussehen.css").starts_with("body"));

    std::vector<std::string> Inhalt;
    for (const auto& Eintrag : fs::directory_iterator(Benutzer / "Hilfe"))
        Inhalt.push_back(PfadNachUtf8(Eintrag.path().filename()));
    // Only the language folder stays below "Hilfe".
    EXPECT_EQ(Inhalt, std::vector<std::string>{"de"}) << "working folders removed";
    std::vector<std::string> Oben;
    for (const auto& Eintrag : fs::directory_iterator(FOrdner))
        Oben.push_back(PfadNachUtf8(Eintrag.path().filename()));
    std::sort(Oben.begin(), Oben.end());
    // Nothing was created next to the user's folder, so no output or working folder lies
    // elsewhere.
    EXPECT_EQ(Oben, (std::vector<std::string>{"Benutzer", "Hilfetexte"}));
}

// The pages that come with the program: every language folder converts without an error.
TEST_F(HilfeTest, ShippedSourcesGenerate) {
    // The sources shipped in the source tree's "help" folder.
    FSystem.emplace(
        THilfeOrdner{fs::path(RUNDORA_SOURCE_DIR) / "help", FOrdner / "Ausgabe", FOrdner / "Arbeit", 1},
        "V9.9.9 (Test)", "2026-03-14");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen()) << FSystem->LetzterFehler();
    EXPECT_TRUE(fs::exists(Seite("de", hiKurztasten)));
}

TEST(HilfeUeberschrift, FirstLevelOneHeadingTrimmed) {
    // Only "# " at a line start, after optional spaces, counts; the first such heading wins even
    // after a level-two one, and spaces and CR around it are trimmed.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"\n\n#   Tasten \nText", "Tasten"},   {"## Unterkapitel\n# Haupt", "Haupt"},
        {"## Nur Unterkapitel\n", ""},         {"#Ohne Leerzeichen\n", ""},
        {"   # Eingerückt\r\n", "Eingerückt"}, {"", ""},
    };
    for (const auto& [Markdown, Titel] : Faelle)
        EXPECT_EQ(HilfeUeberschrift(Markdown), Titel) << Markdown;
}

TEST_F(HilfeTest, PageSearchFallsBackToGermanAndToTheStartPage) {
    SpracheAnlegen("de");
    ASSERT_TRUE(FSystem->HtmlDateienErzeugen());
    // No English pages exist, so the German page of the same id is found.
    EXPECT_EQ(FSystem->SeiteSuchen(hiKurztasten, "en"), Seite("de", hiKurztasten));

    Schreiben(Seite("en", hiHilfe), "start en");
    fs::remove(Seite("de", hiKurztasten));
    // Once the German page is gone, the English start page is preferred to the German one.
    EXPECT_EQ(FSystem->SeiteSuchen(hiKurztasten, "en"), Seite("en", hiHilfe));
    EXPECT_EQ(FSystem->SeiteSuchen(hiKurztasten, "de"), Seite("de", hiHilfe));
    // No page id, or one past the last page, leads to the start page.
    EXPECT_EQ(FSystem->SeiteSuchen(hiKeine, "de"), Seite("de", hiHilfe));
    EXPECT_EQ(FSystem->SeiteSuchen(static_cast<THilfeId>(HilfeSeitenAnzahl + 1), "de"), Seite("de", hiHilfe));

    fs::remove_all(FOrdner / "Ausgabe");
    // Without any generated page there is nothing to show.
    EXPECT_EQ(FSystem->SeiteSuchen(hiKurztasten, "de"), std::nullopt);
}

} // namespace
} // namespace rundora
