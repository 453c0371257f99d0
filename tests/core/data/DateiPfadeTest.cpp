#include "data/DateiZugriff.h"
#include "data/Daten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace rundora {
namespace {

namespace fs = std::filesystem;

// Tournament files live in folders whose names the user chose: umlauts, spaces, and on Windows
// whatever spelling of the path the dialogs or the command line hand over.
TEST(DateiPfade, EverySpellingOfAnUmlautPathReachesTheSameFile) {
    const fs::path Wurzel =
        fs::temp_directory_path() / Utf8NachPfad("rundora_pfade_" + std::to_string(std::random_device{}()));
    const fs::path Ordner = Wurzel / Utf8NachPfad("Übungen für Jürgen");
    fs::create_directories(Ordner);
    const fs::path Datei = Ordner / Utf8NachPfad("Süd-Cup ß.rdx");

    TDaten Gespeichert;
    Gespeichert.Name = "Süd-Cup";
    ASSERT_TRUE(Gespeichert.SaveToFile(Datei));

    // On disk under its real name, not under a code-page garbling of it.
    std::vector<std::string> Namen;
    for (const auto& Eintrag : fs::directory_iterator(Ordner)) {
        Namen.push_back(PfadNachUtf8(Eintrag.path().filename()));
    }
    EXPECT_EQ(Namen, std::vector<std::string>{"Süd-Cup ß.rdx"});

    const std::string Text = PfadNachUtf8(fs::absolute(Datei));
    std::vector<std::string> Schreibweisen = {Text, PfadNachUtf8(Datei.generic_u8string())};
#ifdef _WIN32
    ASSERT_GE(Text.size(), 3u);
    EXPECT_TRUE(Text[1] == ':' && Text[2] == '\\') << Text;
    std::string Klein = Text;
    Klein[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Klein[0])));
    std::string Vorwaerts = Text;
    std::replace(Vorwaerts.begin(), Vorwaerts.end(), '\\', '/');
    Schreibweisen.push_back(Klein);
    Schreibweisen.push_back(Vorwaerts);
#endif
    for (const std::string& Schreibweise : Schreibweisen) {
        SCOPED_TRACE(Schreibweise);
        TDaten Geladen;
        EXPECT_TRUE(Geladen.LoadFromFile(Utf8NachPfad(Schreibweise))) << Geladen.LadeFehlerText();
        EXPECT_EQ(Geladen.Name, "Süd-Cup");
        EXPECT_EQ(PfadNachUtf8(Utf8NachPfad(Schreibweise).filename()), "Süd-Cup ß.rdx");
    }
    std::error_code Fehler;
    fs::remove_all(Wurzel, Fehler);
}

} // namespace
} // namespace rundora
