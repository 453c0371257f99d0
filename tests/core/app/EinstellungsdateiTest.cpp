/*
 * Tests reading single values from the INI settings file and finding that file through the
 * environment. Each fixture test gets its own randomly named temporary folder, which is removed
 * afterwards. The location test sets XDG_CONFIG_HOME and HOME for each case and puts them back
 * when the case ends.
 */
#include "app/Einstellungsdatei.h"

#include "texts/Sprache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>

namespace rundora {
namespace {

namespace fs = std::filesystem;

class EinstellungsdateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device Zufall;
        // A random suffix keeps test runs from sharing one folder.
        FOrdner = fs::temp_directory_path() / ("rundora_einstellungen_" + std::to_string(Zufall()));
        fs::create_directories(FOrdner);
    }
    void TearDown() override {
        std::error_code Fehler;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(FOrdner, Fehler);
    }
    fs::path Schreiben(std::string_view AInhalt) const {
        const fs::path Pfad = FOrdner / "Rundora.ini";
        // Binary mode writes the content byte for byte, so the mixed line endings reach the reader
        // unchanged.
        std::ofstream(Pfad, std::ios::binary) << AInhalt;
        return Pfad;
    }
    fs::path FOrdner;
};

TEST_F(EinstellungsdateiTest, ReadsSingleValues) {
    // The expectations show these rules. Section and key names are trimmed and matched ignoring
    // case, and the first of two equal keys wins. Lines starting with ";" are skipped, and a line
    // without "=" yields no value. Only the first "=" splits, so "Jahr = 2024" stays in the value.
    // "\r\n", "\n" and "\r" each end a line.
    const std::string Inhalt = "\xEF\xBB\xBF; written by Rundora\r\n"
                               "[MainForm]\r\n"
                               "Language=wrong section\r\n"
                               "[ Settings ]\r\n"
                               "  ShowSplashScreen = 0 \r\n"
                               "Language=fr\r\n"
                               "Language=second\r\n"
                               "Empty=\r\n"
                               "; Backups=comment\r\n"
                               "NoValue\r\n"
                               "Pfad=C:\\Turniere\\Jahr = 2024\\\r\n"
                               "[ListViewWidths.Spielplan]\r\n"
                               "Col0=120\n"
                               "[Files]\r"
                               "LastFilePath=/home/anna/Turniere/Österreich/\r";
    const fs::path Datei = Schreiben(Inhalt);
    struct TFall {
        const char* Sektion;
        const char* Key;
        std::string Erwartet;
    };
    const std::vector<TFall> Faelle = {
        {"Settings", "Language", "fr"}, // the first one counts
        {"SETTINGS", "language", "fr"},
        {"Settings", "ShowSplashScreen", "0"},
        {"Settings", "Empty", ""},
        {"Settings", "Backups", "default"},
        {"Settings", "NoValue", "default"},
        {"Settings", "Pfad", "C:\\Turniere\\Jahr = 2024\\"},
        {"MainForm", "Language", "wrong section"},
        {"ListViewWidths.spielplan", "col0", "120"},
        {"Files", "LastFilePath", "/home/anna/Turniere/Österreich/"},
        {"Font", "FontName", "default"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(std::string(Fall.Sektion) + "/" + Fall.Key);
        EXPECT_EQ(EinstellungLesen(Datei, Fall.Sektion, Fall.Key, "default"), Fall.Erwartet);
    }
}

TEST_F(EinstellungsdateiTest, AFileThatCannotBeReadGivesTheDefault) {
    // A missing file, a folder and an empty file all give the default.
    EXPECT_EQ(EinstellungLesen(FOrdner / "missing.ini", "Settings", "Language", "de"), "de");
    EXPECT_EQ(EinstellungLesen(FOrdner, "Settings", "Language", "de"), "de"); // a folder
    EXPECT_EQ(EinstellungLesen(Schreiben(""), "Settings", "Language", "de"), "de");
}

#ifndef _WIN32
// Sets or removes environment variables for one test and puts them back afterwards.
class TUmgebung {
public:
    // The old value, or its absence, is stored before the change; a null value unsets the
    // variable.
    void Setzen(const char* AName, const char* AWert) {
        const char* Alt = std::getenv(AName);
        FAlt.emplace_back(AName, Alt ? std::optional<std::string>(Alt) : std::nullopt);
        if (AWert)
            setenv(AName, AWert, 1);
        else
            unsetenv(AName);
    }
    ~TUmgebung() {
        // Restoring in reverse order means a variable set twice gets back the value it had before
        // the first change.
        for (auto It = FAlt.rbegin(); It != FAlt.rend(); ++It) {
            if (It->second)
                setenv(It->first.c_str(), It->second->c_str(), 1);
            else
                unsetenv(It->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FAlt;
};

TEST_F(EinstellungsdateiTest, FindsTheSettingsFileInTheUsersConfigurationFolder) {
    struct TFall {
        const char* Name;
        const char* Xdg;
        const char* Heim;
        fs::path Erwartet;
    };
    // XDG_CONFIG_HOME is used only when it is set and absolute. Empty or relative values fall back
    // to HOME plus ".config", and with neither set the program folder is used.
    const std::vector<TFall> Faelle = {
        {"XDG_CONFIG_HOME", "/tmp/xdg", "/home/anna", fs::path("/tmp/xdg/Rundora/Rundora.ini")},
        {"HOME", nullptr, "/home/anna", fs::path("/home/anna/.config/Rundora/Rundora.ini")},
        {"empty XDG_CONFIG_HOME", "", "/home/anna", fs::path("/home/anna/.config/Rundora/Rundora.ini")},
        {"relative XDG_CONFIG_HOME", "config", "/home/anna",
         fs::path("/home/anna/.config/Rundora/Rundora.ini")},
        {"neither", nullptr, nullptr, ProgramFolder() / "Rundora.ini"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TUmgebung Umgebung;
        Umgebung.Setzen("XDG_CONFIG_HOME", Fall.Xdg);
        Umgebung.Setzen("HOME", Fall.Heim);
        EXPECT_EQ(StartEinstellungsdatei(), Fall.Erwartet);
    }
}
#endif

} // namespace
} // namespace rundora
