/*
 * Checks the tournament-day time helpers and the placeholder side codes through their results.
 * Times are fractional day values whose whole part picks the day and whose fraction is the time of
 * day. Minutes, windows and day texts are derived from them. Placeholder sides are encoded as
 * negative ids and decoded back.
 */
#include "data/Turniertage.h"
#include "data/Platzhalter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace rundora;

TEST(Turniertage, DaysAndTimesOfDay) {
    // 1.5 lies in the second day, so day 2; a negative time is held at day 1 rather than giving
    // day 0 or less.
    EXPECT_EQ(SpieltagVonZeit(1.5), 2);
    EXPECT_EQ(SpieltagVonZeit(0.99), 1);
    EXPECT_EQ(SpieltagVonZeit(-3.0), 1);
    // Day 3 starts at 2.0, so 0.5 gives 2.5; day 0 is taken as day 1, and 1.25 contributes only
    // its time of day 0.25.
    EXPECT_DOUBLE_EQ(ZeitAmSpieltag(3, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(ZeitAmSpieltag(0, 1.25), 0.25);
    // The fraction is taken towards negative infinity, so -0.25 lies at 0.75 of the day before and
    // the result stays within [0, 1).
    EXPECT_DOUBLE_EQ(TageszeitVon(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(TageszeitVon(45000.75), 0.75);
    // 1.5 days are 36 hours, 36 * 60 = 2160 minutes.
    EXPECT_EQ(ZeitMinuten(1.5), 2160);
    EXPECT_EQ(TageszeitMinuten(Uhrzeit(8, 0)), 480);
    EXPECT_EQ(ZeitMinuten(0.5 / 1440), 0) << "halves round to even";
    EXPECT_EQ(ZeitMinuten(1.5 / 1440), 2);
    // A day is valid from 1 up to the day count, both ends included.
    EXPECT_TRUE(SpieltagGueltig(9, 9));
    EXPECT_FALSE(SpieltagGueltig(0, 9));
    EXPECT_FALSE(SpieltagGueltig(10, 9));
}

TEST(Turniertage, TimeWindowIsHalfOpen) {
    const TDateTime Von = Uhrzeit(8, 0), Bis = Uhrzeit(18, 0);
    // Only the time of day is compared, so 08:00 on the third day still lies in the window.
    EXPECT_TRUE(ZeitImFenster(2 + Von, Von, Bis));
    EXPECT_TRUE(ZeitImFenster(Uhrzeit(17, 59), Von, Bis));
    EXPECT_FALSE(ZeitImFenster(Bis, Von, Bis));
    EXPECT_FALSE(ZeitImFenster(Uhrzeit(7, 59), Von, Bis));
    EXPECT_FALSE(ZeitImFenster(Uhrzeit(9, 0), Bis, Von)) << "an empty window holds nothing";
}

TEST(Turniertage, Texts) {
    // A day below 1 is printed as day 1.
    EXPECT_EQ(SpieltagText(0), "Tag 1");
    EXPECT_EQ(SpieltagText(3), "Tag 3");
    // Day index 1 plus 09:05 is shown as the second day; without the flag only the clock time
    // remains.
    EXPECT_EQ(SpieltagZeitText(true, 1 + Uhrzeit(9, 5)), "Tag 2, 09:05");
    EXPECT_EQ(SpieltagZeitText(false, 1 + Uhrzeit(9, 5)), "09:05");
    EXPECT_EQ(SpieltagZeitKurzText(true, 2 + Uhrzeit(14, 30)), "T3 14:30");
    EXPECT_EQ(SpieltagZeitKurzText(false, 2 + Uhrzeit(14, 30)), "14:30");
}

// NaN, infinity and huge values must still give a day of at least 1 and a time of day in [0, 1);
// ZeitMinuten only has to return.
TEST(Turniertage, AbsurdValuesStayDefined) {
    for (double t :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
        EXPECT_GE(SpieltagVonZeit(t), 1);
        const double Tageszeit = TageszeitVon(t);
        EXPECT_TRUE(Tageszeit >= 0 && Tageszeit < 1);
        (void)ZeitMinuten(t);
    }
}

TEST(Platzhalter, CodesAndDecoding) {
    // Layout: -(1000000 + 100000 for women + kind * 1000 + number), e.g. (true, 3, 102) gives
    // -(1000000 + 100000 + 3000 + 102) = -1103102.
    EXPECT_EQ(PlatzhalterCode(false, 4, 2), -(1000000 + 4 * 1000 + 2));
    EXPECT_EQ(PlatzhalterCode(true, 1, 1), -(1000000 + 100000 + 1 * 1000 + 1));
    EXPECT_EQ(PlatzhalterCode(true, 3, 102), -1103102);
    // Round trip over kinds 1 to 5 and numbers up to 999, both categories.
    for (bool DamenS : {false, true})
        for (int32_t Art = 1; Art <= 5; ++Art)
            for (int32_t N : {0, 1, 102, 999}) {
                const auto Code = PlatzhalterDekodieren(PlatzhalterCode(DamenS, Art, N));
                ASSERT_TRUE(Code.has_value());
                EXPECT_EQ(*Code, (TPlatzhalter{DamenS, Art, N}));
            }
    // -1 and -999999 lie above the code range and 7 is positive, so none of them is a placeholder.
    EXPECT_FALSE(PlatzhalterDekodieren(-1).has_value());
    EXPECT_FALSE(PlatzhalterDekodieren(-999999).has_value());
    EXPECT_FALSE(PlatzhalterDekodieren(7).has_value());
    // The smallest int32 still decodes, but into a kind above 5 that no caller knows.
    const auto Kaputt = PlatzhalterDekodieren(std::numeric_limits<int32_t>::min());
    ASSERT_TRUE(Kaputt.has_value());
    EXPECT_GT(Kaputt->Art, 5) << "decodes into no known kind";
}
