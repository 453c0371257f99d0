/*
 * Checks the update check. TVersion reads a dotted version of four parts and compares it part by
 * part. AntwortAuswerten turns the downloaded version file into an update status and a new
 * version. The offer and hand-over functions build the user texts and the file passed to the
 * updater. The hand-over file is written with TSkriptRueckfragen collecting the messages meant for
 * the user, so a failure shows up as a recorded error text.
 */
#include "app/Aktualisierung.h"

#include "../texts/SkriptRueckfragen.h"
#include "TempOrdner.h"
#include "app/Versionstitel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <string>
#include <vector>

namespace rundora {
namespace {

// Builds the version from text through SetData, so every case goes through the same parsing as
// real input.
TVersion V(std::string_view AText) {
    TVersion Version;
    Version.SetData(AText);
    return Version;
}

TEST(VersionTest, ReadsEachRunBetweenDotsAndZeroForTheRest) {
    struct TFall {
        std::string Text;
        std::string Erwartet;
    };
    // A dot-separated run counts only if it is all digits and fits; otherwise it reads as zero.
    // Empty runs are skipped and parts beyond four are dropped. For example, '1. 2.3' gives 1,
    // then 0 for ' 2', then 3, then 0. '99999999999.1' keeps the overflowing first run as 0, and
    // '010' reads as 10.
    const std::vector<TFall> Faelle = {
        {"1.2.3.4", "1.2.3.4"}, {"0.9", "0.9.0.0"},       {"1..2", "1.2.0.0"},
        {".1.2.", "1.2.0.0"},   {"1. 2.3", "1.0.3.0"},    {" 1.2", "0.2.0.0"},
        {"1.x.3.4", "1.0.3.4"}, {"1,2.3", "0.3.0.0"},     {"", "0.0.0.0"},
        {"...", "0.0.0.0"},     {"1.2.3.4.5", "1.2.3.4"}, {"99999999999.1", "0.1.0.0"},
        {"-1.2", "0.2.0.0"},    {"010.002", "10.2.0.0"},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE("'" + Fall.Text + "'");
        EXPECT_EQ(V(Fall.Text).ToString(), Fall.Erwartet);
    }
    TVersion Version = V("1.2.3.4");
    // Clear returns the version to the null state that NullS reports.
    Version.Clear();
    EXPECT_TRUE(Version.NullS());
}

TEST(VersionTest, ComparesPartByPartFromMajorToBuild) {
    struct TFall {
        std::string Selbst, Andere;
        int Vorzeichen;
    };
    const std::vector<TFall> Faelle = {
        {"1.0.0.1", "1.0.0.2", -1}, {"1.0.0.1", "1.0.0.1", 0}, {"1.0.0.1", "0.9", 1},
        {"2.0.0.0", "1.9.9.9", 1},  {"1.10", "1.9", 1},        {"1.2", "1.2.0.0", 0},
        {"0.0.0.0", "0.0.0.0", 0},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Selbst + " vs " + Fall.Andere);
        const int64_t Ergebnis = V(Fall.Selbst).CompareTo(V(Fall.Andere));
        // Only the sign of the int64_t result is checked, not its size. Parts compare as numbers,
        // so 1.10 is above 1.9, and missing parts count as zero, so 1.2 equals 1.2.0.0.
        EXPECT_EQ((Ergebnis > 0) - (Ergebnis < 0), Fall.Vorzeichen);
    }
}

TEST(VersionTest, TheRunningProgramHasAVersion) {
    EXPECT_FALSE(TVersion::Programm().NullS());
}

TEST(UpdateAntwortTest, VersionFileAgainstTheRunningVersion) {
    struct TFall {
        const char* Name;
        std::optional<std::string> Antwort;
        TUpdateType Status;
        std::string Neu;
    };
    const std::vector<TFall> Faelle = {
        {"newer", "[Rundora]\r\nVersion=1.0.0.2\r\n", TUpdateType::utUpgrade, "1.0.0.2"},
        {"same", "[Rundora]\nVersion=1.0.0.1\n", TUpdateType::utNone, "1.0.0.1"},
        {"older", "[Rundora]\nVersion=0.9\n", TUpdateType::utDowngrade, "0.9.0.0"},
        {"blanks around the value", "[Rundora]\nVersion=   1.0.0.2  \n", TUpdateType::utUpgrade, "1.0.0.2"},
        {"other case of section and key", "[rundora]\nversion=1.0.0.2\n", TUpdateType::utUpgrade, "1.0.0.2"},
        {"empty value", "[Rundora]\nVersion=\n", TUpdateType::utError, "0.0.0.0"},
        {"blank value", "[Rundora]\nVersion=   \n", TUpdateType::utError, "0.0.0.0"},
        {"blank answer", "  \r\n ", TUpdateType::utError, "0.0.0.0"},
        {"no answer", std::nullopt, TUpdateType::utError, "0.0.0.0"},
        {"key in another section", "[Andere]\nVersion=1.0.0.2\n", TUpdateType::utError, "0.0.0.0"},
        {"error page", "<html><body>404 Not Found</body></html>", TUpdateType::utError, "0.0.0.0"},
        {"malformed version", "[Rundora]\nVersion=neu\n", TUpdateType::utError, "0.0.0.0"},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        const TPruefergebnis Ergebnis = AntwortAuswerten(V("1.0.0.1"), Fall.Antwort);
        EXPECT_EQ(Ergebnis.Status, Fall.Status);
        EXPECT_EQ(Ergebnis.NeueVersion.ToString(), Fall.Neu);
    }
}

TEST(UpdateAntwortTest, AProgramWithoutVersionNeverFindsAnUpdate) {
    // An empty running version makes even a real newer answer an error.
    EXPECT_EQ(AntwortAuswerten(TVersion(), "[Rundora]\nVersion=9.0\n").Status, TUpdateType::utError);
}

TEST(UpdateAngebotTest, OnlyANewerVersionWithTheUpdaterInstalledIsOffered) {
    // Only an upgrade with the updater present is offered; a downgrade never is.
    EXPECT_TRUE(UpdateAnbietenS(TUpdateType::utUpgrade, true));
    EXPECT_FALSE(UpdateAnbietenS(TUpdateType::utUpgrade, false));
    for (const TUpdateType Status : {TUpdateType::utNone, TUpdateType::utError, TUpdateType::utDowngrade})
        EXPECT_FALSE(UpdateAnbietenS(Status, true));
}

TEST(UpdateAngebotTest, TextsNameBothVersionsAndTheFile) {
    EXPECT_EQ(UpdateAngebotText(V("1.0.0.1"), V("1.0.0.2")),
              "Es ist eine neue Version des Rundoras verfügbar.\r\n\r\nInstallierte Version: 1.0.0.1\r\n"
              "Verfügbare Version: 1.0.0.2\r\n\r\nSoll der Rundora jetzt aktualisiert werden?");
    EXPECT_EQ(UpdaterFehlerText("/tmp/Rundora.cfg"),
              "Es ist ein Fehler beim Aktualisieren aufgetreten!\r\n"
              "Die Datei \"/tmp/Rundora.cfg\" konnte nicht gespeichert werden.");
}

TEST(UpdateAngebotTest, HandOverFileHasFiveLinesEndedByCrLf) {
    // Five lines, each ended by CR LF: the version title, the window title, the program path, the
    // program name, and the font size followed by the font name.
    EXPECT_EQ(UebergabeText("Cup.rdx - " + Versionstitel(), "/opt/rundora/rundora", 12, "Arial"),
              Versionstitel() + "\r\nCup.rdx - " + Versionstitel() +
                  "\r\n/opt/rundora/rundora\r\nRundora\r\n12 Arial\r\n");
}

TEST(UpdateAngebotTest, HandOverFileReplacesAReadOnlyLeftoverAndReportsAFailure) {
    TTempOrdner Ordner("rundora_uebergabe");
    const auto Datei = Ordner.Schreiben(UebergabeDateiname, "alt\r\n");
    // Leaves the leftover readable only, so writing succeeds only if the old file is replaced
    // rather than written into.
    std::filesystem::permissions(Datei, std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    TSkriptRueckfragen R;
    EXPECT_TRUE(UebergabeDateiSchreiben(Ordner.Pfad(), "neu\r\n", R));
    std::ifstream Ein(Datei, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Ein), {}), "neu\r\n");
    // Nothing was recorded for the user on success.
    EXPECT_TRUE(R.Protokoll().empty());

    // A folder that is not there: the user learns which file failed and why, and nothing starts.
    EXPECT_FALSE(UebergabeDateiSchreiben(Ordner / "fehlt", "neu\r\n", R));
    // The message is the updater error text for the full path, a blank line, and the reason the
    // write failed.
    EXPECT_EQ(
        R.Texte(TRueckfrageArt::Fehler),
        std::vector<std::string>{UpdaterFehlerText(PfadNachUtf8(Ordner / "fehlt" / UebergabeDateiname)) +
                                 "\r\n\r\nDie Datei oder der Ordner ist nicht vorhanden."});
}

} // namespace
} // namespace rundora
