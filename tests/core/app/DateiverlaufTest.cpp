/*
 * Tests the recent-files list: adding entries with duplicates moved to the front, the length limit
 * dropping the oldest, numbered menu captions, and the round trip through an INI section with
 * numbered keys. Each test starts from a list with room for nine entries and checks its contents
 * after a series of AddString calls.
 */
#include "app/Dateiverlauf.h"
#include "app/Einstellungsdatei.h"

#include "TempOrdner.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

using TListe = std::vector<std::string>;

// Each case feeds its paths in order with the given GrossS flag. When the flag is true, entries
// that differ only in case count as duplicates, umlauts included. The newest spelling replaces the
// older one at the top. For example, adding a, b and then "c:\t\A.RDX" gives [A.RDX, b].
TEST(DateiverlaufTest, AddStringMovesDuplicatesToTheTop) {
    struct TFall {
        const char* Name;
        TListe Hinzu;
        bool GrossS;
        TListe Erwartet;
    };
    const std::vector<TFall> Faelle = {
        {"ignoring case, written as the second time",
         {"C:\\T\\a.rdx", "C:\\T\\b.rdx", "c:\\t\\A.RDX"},
         true,
         {"c:\\t\\A.RDX", "C:\\T\\b.rdx"}},
        {"exact", {"/t/a.rdx", "/t/A.rdx"}, false, {"/t/A.rdx", "/t/a.rdx"}},
        {"trimmed, empty ignored", {"  /t/a.rdx ", "   ", "", "/t/a.rdx"}, false, {"/t/a.rdx"}},
        {"umlauts ignoring case", {"/t/Süd.rdx", "/t/SÜD.rdx"}, true, {"/t/SÜD.rdx"}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // A fresh list for each case, so entries from one case never reach the next.
        THistoryList Liste(9);
        for (const auto& Text : Fall.Hinzu)
            Liste.AddString(Text, Fall.GrossS);
        EXPECT_EQ(Liste.Eintraege(), Fall.Erwartet);
    }
}

// Ten additions into a list of nine: the newest sits at index 0, so entry 1 fell out and index 8
// holds entry 2.
TEST(DateiverlaufTest, TheTenthFilePushesTheOldestOut) {
    THistoryList Liste(9);
    for (int I = 1; I <= 10; ++I)
        Liste.AddString("/t/" + std::to_string(I) + ".rdx", true);
    ASSERT_EQ(Liste.Count(), 9);
    EXPECT_EQ(Liste.Get(0), "/t/10.rdx");
    EXPECT_EQ(Liste.Get(8), "/t/2.rdx");
    EXPECT_EQ(Liste.Get(9), ""); // out of range gives an empty entry

    // A limit of zero is rejected and nine stays; shrinking to three keeps only the three newest.
    Liste.SetMaxLen(0); // ignored
    EXPECT_EQ(Liste.MaxLen(), 9);
    Liste.SetMaxLen(3);
    EXPECT_EQ(Liste.Eintraege(), (TListe{"/t/10.rdx", "/t/9.rdx", "/t/8.rdx"}));
}

// Captions number entries from &1 by position. With false, false the caption shows only the file
// name and keeps a "&" as written. With true, true it shows the full path and doubles the "&".
TEST(DateiverlaufTest, MenuCaptionsNumberTheEntries) {
    THistoryMenuList Kurz(9, false, false);
    THistoryMenuList Voll(9, true, true);
    // x&y.rdx is added first and a.rdx last, so a.rdx ends up at index 0.
    for (const char* Pfad : {"/t/x&y.rdx", "/t/b.rdx", "/t/a.rdx"}) {
        Kurz.AddString(Pfad, false);
        Voll.AddString(Pfad, false);
    }
    EXPECT_EQ(Kurz.MenuCaption(0), "&1 a.rdx");
    EXPECT_EQ(Kurz.MenuCaption(1), "&2 b.rdx");
    EXPECT_EQ(Kurz.MenuCaption(2), "&3 x&y.rdx"); // the "&" stays an access key
    EXPECT_EQ(Kurz.MenuCaption(3), "");
    EXPECT_EQ(Voll.MenuCaption(2), "&3 /t/x&&y.rdx");
}

// The file holds History1 to 3 and History5, with a gap at 4, plus an unrelated section. Saving
// two entries overwrites History1 and 2 and removes History3, but stops there.
TEST(DateiverlaufTest, StoresUnderNumberedKeysAndClearsTheRest) {
    TTempOrdner Ordner;
    const auto Datei =
        Ordner.Schreiben("Rundora.ini", "[FileHistory]\nHistory1=/alt/1.rdx\nHistory2=/alt/2.rdx\n"
                                        "History3=/alt/3.rdx\nHistory5=/alt/5.rdx\n[Andere]\nX=1\n");
    THistoryList Liste(9);
    Liste.AddString("/neu/b.rdx", false);
    Liste.AddString("/neu/a.rdx", false);
    ASSERT_TRUE(Liste.SaveToIni(Datei, "FileHistory", true));

    TIniDatei Ini;
    ASSERT_TRUE(Ini.Laden(Datei));
    EXPECT_EQ(Ini.LiesText("FileHistory", "History1", ""), "/neu/a.rdx");
    EXPECT_EQ(Ini.LiesText("FileHistory", "History2", ""), "/neu/b.rdx");
    EXPECT_FALSE(Ini.SchluesselVorhanden("FileHistory", "History3"));
    // Removal stops at the first gap, as it always has.
    EXPECT_TRUE(Ini.SchluesselVorhanden("FileHistory", "History5"));
    EXPECT_EQ(Ini.LiesText("Andere", "X", ""), "1");

    THistoryList Gelesen(9);
    // Loading reads History5 past the gap, so the leftover old entry comes back after the two new
    // ones.
    Gelesen.LoadFromIni(Datei, "FileHistory");
    EXPECT_EQ(Gelesen.Eintraege(), (TListe{"/neu/a.rdx", "/neu/b.rdx", "/alt/5.rdx"}));
}

} // namespace
} // namespace rundora
