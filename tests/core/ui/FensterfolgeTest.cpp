#include "ui/Fensterfolge.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

// The schedule window, a status text opened from it and a question over that; the window the
// user works in is always the innermost one still open, also when one ends out of order.
TEST(Fensterfolge, InnermostOpenWindowOwnsWhatOpensNext) {
    const int Spielleitung = 0, Status = 0, Frage = 0, Fremd = 0;
    TFensterfolge Folge;
    EXPECT_EQ(Folge.Oberstes(), nullptr);
    EXPECT_TRUE(Folge.LeerS());

    Folge.Geoeffnet(&Spielleitung);
    Folge.Geoeffnet(&Status);
    Folge.Geoeffnet(&Frage);
    EXPECT_EQ(Folge.Oberstes(), &Frage);
    EXPECT_EQ(Folge.VonInnen(), (std::vector<const void*>{&Frage, &Status, &Spielleitung}));

    Folge.Geschlossen(&Status);
    EXPECT_EQ(Folge.Oberstes(), &Frage);
    EXPECT_FALSE(Folge.OffenS(&Status));
    Folge.Geschlossen(&Fremd);
    Folge.Geoeffnet(nullptr);
    Folge.Geschlossen(&Frage);
    EXPECT_EQ(Folge.Oberstes(), &Spielleitung) << "back to the schedule window, not the main window";
    EXPECT_TRUE(Folge.OffenS(&Spielleitung));

    Folge.Geschlossen(&Spielleitung);
    EXPECT_TRUE(Folge.LeerS());
    EXPECT_EQ(Folge.Oberstes(), nullptr);
}

} // namespace
} // namespace rundora
