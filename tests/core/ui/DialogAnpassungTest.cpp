#include "ui/DialogAnpassung.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

const TRechteck Arbeitsbereich{0, 0, 1280, 1000};

TEST(DialogAnpassung, TextDialogTakesOwnersWidthLessMarginsAnd95Percent) {
    const TRechteck Besitzer{100, 50, 1000, 800};
    const TDialogAnpassung A =
        DialogAnpassen({0, 0, 640, 400}, 420, 260, Besitzer, Arbeitsbereich, true, 95, 25, false);
    // 1000 - 2 x 25 wide; 95 % of 800 = 760 is the limit, the dialog's 400 stays.
    EXPECT_EQ(A.Fenster, (TRechteck{125, 250, 950, 400}));
    EXPECT_EQ(A.MinBreite, 420);
    EXPECT_EQ(A.MinHoehe, 260);

    const TDialogAnpassung Voll =
        DialogAnpassen({0, 0, 640, 400}, 420, 260, Besitzer, Arbeitsbereich, true, 95, 25, true);
    EXPECT_EQ(Voll.Fenster, (TRechteck{125, 70, 950, 760}));
}

TEST(DialogAnpassung, SmallOwnerLowersMinimumsAndKeepsFloors) {
    const TRechteck Besitzer{10, 10, 200, 150};
    const TDialogAnpassung A =
        DialogAnpassen({0, 0, 640, 400}, 420, 260, Besitzer, Arbeitsbereich, true, 95, 25, false);
    // Width 200 - 50 = 150 is raised to 180; height 95 % of 150 = 143 (rounded) is raised to 160.
    EXPECT_EQ(A.Fenster.Breite, 180);
    EXPECT_EQ(A.Fenster.Hoehe, 160);
    EXPECT_EQ(A.MinBreite, 180);
    EXPECT_EQ(A.MinHoehe, 160);
    // Still centred on the owner: 10 + (200 - 180) / 2 and 10 + (150 - 160) / 2.
    EXPECT_EQ(A.Fenster.Links, 20);
    EXPECT_EQ(A.Fenster.Oben, 5);
}

TEST(DialogAnpassung, KeptInsideTheWorkAreaAndPercentClamped) {
    // An owner hanging over the right and bottom edges.
    const TRechteck Besitzer{1000, 900, 600, 400};
    const TDialogAnpassung A =
        DialogAnpassen({0, 0, 300, 300}, 0, 0, Besitzer, Arbeitsbereich, false, 10, 0, false);
    // 10 % counts as 50 %: 200 high; not full width: the dialog's 300.
    EXPECT_EQ(A.Fenster, (TRechteck{980, 800, 300, 200}));

    // An owner larger than the work area: limited to the work area less 10.
    const TDialogAnpassung Gross = DialogAnpassen({0, 0, 300, 300}, 0, 0, TRechteck{-50, -50, 3000, 3000},
                                                  Arbeitsbereich, true, 100, 0, true);
    EXPECT_EQ(Gross.Fenster, (TRechteck{10, 10, 1270, 990}));
}

TEST(DialogAnpassung, WithoutOwnerCentredInTheWorkArea) {
    const TDialogAnpassung A =
        DialogAnpassen({0, 0, 2000, 300}, 420, 260, std::nullopt, Arbeitsbereich, true, 95, 25, false);
    EXPECT_EQ(A.Fenster, (TRechteck{10, 350, 1260, 300}));
    EXPECT_EQ(A.MinBreite, 420) << "minimums are left alone without an owner";
}

TEST(DialogAnpassung, HoechstmasseAndMulDiv) {
    EXPECT_EQ(DialogHoechstmasse(TRechteck{0, 0, 1000, 800}, Arbeitsbereich, 95, 25, {16, 40}),
              (TGroesse{934, 720}));
    EXPECT_EQ(DialogHoechstmasse(std::nullopt, Arbeitsbereich, 95, 25, {16, 40}), (TGroesse{1244, 940}));
    EXPECT_EQ(DialogHoechstmasse(TRechteck{0, 0, 100, 100}, Arbeitsbereich, 95, 25, {16, 40}),
              (TGroesse{180, 160}));
    EXPECT_EQ(MulDiv(150, 95, 100), 143);
    EXPECT_EQ(MulDiv(-150, 95, 100), -143);
    EXPECT_EQ(MulDiv(10, 1, 4), 3) << "2.5 rounds away from zero";
}

} // namespace
} // namespace rundora
