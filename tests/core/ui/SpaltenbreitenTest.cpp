/*
 * Checks how list-view column widths are kept per named profile in a settings store. TSpaltenStand
 * carries the client width, the column widths and, for lists keyed by tag, the tags.
 * SpaltenbreitenSpeichern writes one section per profile. SpaltenbreitenLaden scales the stored
 * widths to the current client width and keeps the designed width wherever nothing usable is
 * stored. SpaltenbreitenZuruecksetzen drops the section of every profile, and TrackerProfil picks
 * the profile a dragged column is stored under. The in-memory store counts its saves, so the
 * checks can tell one batched write from none.
 */
#include "ui/Spaltenbreiten.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

TEST(Spaltenbreiten, StoredAt800RestoredAt400AreHalvedHiddenColumnsStayHidden) {
    TEinstellungsSpeicherImSpeicher Speicher;
    // Column 1 is 0 wide, which counts as hidden, so only ClientWidth, Col0, Col2 and Col3 are
    // written, all in one save.
    ASSERT_TRUE(SpaltenbreitenSpeichern(Speicher, {800, {100, 0, 300, 50}, {}}, "Spielplan", false));
    EXPECT_EQ(Speicher.Lesen("ListViewWidths.Spielplan", "ClientWidth"), "800");
    EXPECT_EQ(Speicher.Lesen("listviewwidths.spielplan", "col2"), "300") << "names without regard to case";
    EXPECT_EQ(Speicher.Lesen("ListViewWidths.Spielplan", "Col1"), std::nullopt)
        << "hidden columns are not stored";
    EXPECT_EQ(Speicher.Speicherungen(), 1);

    // Column 2 is hidden by the program now; column 1 is visible but has no stored width.
    const std::vector<int> Breiten =
        SpaltenbreitenLaden(Speicher, {400, {80, 77, 0, 60}, {}}, "Spielplan", false);
    // The stored client width was 800 and the list is now 400, a factor of 0.5, so 100 becomes 50
    // and 50 becomes 25. Column 1 has nothing stored and keeps its designed 77. Column 2 stays 0
    // because the list hides it now.
    EXPECT_EQ(Breiten, (std::vector<int>{50, 77, 0, 25}));
}

TEST(Spaltenbreiten, LimitsAndUnreadableValues) {
    TEinstellungsSpeicherImSpeicher Speicher;
    const std::string Sektion = SpaltenbreitenSektion("Hallen");
    Speicher.Schreiben(Sektion, "ClientWidth", "100");
    Speicher.Schreiben(Sektion, "Tag7", "5");   // below 20 after scaling
    Speicher.Schreiben(Sektion, "Tag8", "900"); // above 4 x 100
    Speicher.Schreiben(Sektion, "Tag9", "abc"); // unreadable: keeps the designed width
    Speicher.Schreiben(Sektion, "Col0", "222"); // by index: not used for a list keyed by tag
    const std::vector<int> Breiten =
        SpaltenbreitenLaden(Speicher, {100, {60, 60, 60}, {7, 8, 9}}, "Hallen", true);
    // With the last argument true, widths are looked up as TagN from the tags 7, 8 and 9, so Col0
    // is ignored. 5 is raised to the floor of 20, 900 is cut to 4 x 100 = 400, and the unreadable
    // Tag9 keeps its 60. With a client width of 0 the cap falls away but the floor of 20 still
    // holds.
    EXPECT_EQ(Breiten, (std::vector<int>{20, 400, 60}));

    // Without a known client width the stored widths are taken as they are.
    EXPECT_EQ(SpaltenbreitenLaden(Speicher, {0, {60, 60, 60}, {7, 8, 9}}, "Hallen", true),
              (std::vector<int>{20, 900, 60}));
}

TEST(Spaltenbreiten, NothingHappensWithoutFileProfileOrColumns) {
    TEinstellungsSpeicherImSpeicher Speicher;
    EXPECT_EQ(SpaltenbreitenLaden(Speicher, {400, {80, 90}, {}}, "Spielplan", false),
              (std::vector<int>{80, 90}))
        << "no settings file";
    // Neither an empty column list nor a blank profile name writes anything, yet both calls report
    // success.
    ASSERT_TRUE(SpaltenbreitenSpeichern(Speicher, {400, {}, {}}, "Spielplan", false));
    ASSERT_TRUE(SpaltenbreitenSpeichern(Speicher, {400, {80}, {}}, "   ", false));
    EXPECT_EQ(Speicher.Speicherungen(), 0);
    EXPECT_TRUE(Speicher.Inhalt().empty());
}

TEST(Spaltenbreiten, ResetErasesEveryProfileAndKeepsOtherSections) {
    TEinstellungsSpeicherImSpeicher Speicher;
    for (const std::string& Profil : SpaltenbreitenProfile()) {
        Speicher.Schreiben(SpaltenbreitenSektion(Profil), "Col0", "99");
    }
    Speicher.Schreiben("Einstellungen", "Sprache", "en");
    EXPECT_EQ(SpaltenbreitenProfile().size(), 12u);
    ASSERT_TRUE(SpaltenbreitenZuruecksetzen(Speicher));
    EXPECT_EQ(Speicher.Inhalt().size(), 1u);
    EXPECT_EQ(Speicher.Lesen("Einstellungen", "Sprache"), "en");
    EXPECT_EQ(Speicher.Speicherungen(), 1);
}

TEST(Spaltenbreiten, DragWhileStatisticsColumnsHiddenStoresUnderTheAlternativeProfile) {
    const TSpaltenStand Versteckt{600, {40, 200, 0, 0}, {}};
    const TSpaltenStand Sichtbar{600, {40, 200, 60, 60}, {}};
    // Column 2 is 0 wide in Versteckt, so a drag there is stored under the alternative profile. An
    // empty alternative, or an index outside the columns such as 9 or -1, falls back to the
    // standard profile.
    EXPECT_EQ(TrackerProfil(Versteckt, "RanglisteStandard", "RanglisteStatistik", 2), "RanglisteStatistik");
    EXPECT_EQ(TrackerProfil(Sichtbar, "RanglisteStandard", "RanglisteStatistik", 2), "RanglisteStandard");
    EXPECT_EQ(TrackerProfil(Versteckt, "RanglisteStandard", "", 2), "RanglisteStandard");
    EXPECT_EQ(TrackerProfil(Versteckt, "RanglisteStandard", "RanglisteStatistik", 9), "RanglisteStandard");
    EXPECT_EQ(TrackerProfil(Versteckt, "RanglisteStandard", "RanglisteStatistik", -1), "RanglisteStandard");
}

} // namespace
} // namespace rundora
