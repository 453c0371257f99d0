#include "app/EinstellungsdateiSpeicher.h"
#include "app/Einstellungsdatei.h"

#include "TempOrdner.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

// The column widths and the main window write the same file at different times; neither may
// bring back an old state of the other's keys.
TEST(EinstellungsdateiSpeicherTest, WritesOnlyItsOwnChangesIntoTheFileAsItIsNow) {
    TTempOrdner Ordner;
    const auto Datei = Ordner / "Konfig" / "Rundora.ini";
    TEinstellungsdateiSpeicher Speicher(Datei);
    EXPECT_FALSE(Speicher.Vorhanden());

    Speicher.Schreiben("ListViewWidths.Hallen", "Col0", "150");
    Speicher.SektionLoeschen("ListViewWidths.Alt");
    EXPECT_EQ(Speicher.Lesen("listviewwidths.hallen", "COL0"), "150"); // pending changes are read back

    // Meanwhile the main window rewrote the file.
    Ordner.Schreiben("Konfig/Rundora.ini", "[Settings]\nLanguage=en\n[ListViewWidths.Alt]\nCol0=1\n");
    ASSERT_TRUE(Speicher.Speichern());

    TIniDatei Ini;
    ASSERT_TRUE(Ini.Laden(Datei));
    EXPECT_EQ(Ini.LiesText("Settings", "Language", ""), "en");
    EXPECT_EQ(Ini.LiesText("ListViewWidths.Hallen", "Col0", ""), "150");
    EXPECT_FALSE(Ini.SektionVorhanden("ListViewWidths.Alt"));
    EXPECT_TRUE(Speicher.Vorhanden());
}

} // namespace
} // namespace rundora
