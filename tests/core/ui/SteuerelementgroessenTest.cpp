#include "ui/Steuerelementgroessen.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

// A font whose every character is APixel wide (UTF-8 continuation bytes add nothing).
TTextbreite FesteBreite(int APixel) {
    return [APixel](std::string_view AText) {
        int Zeichen = 0;
        for (const char C : AText) {
            if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) {
                ++Zeichen;
            }
        }
        return Zeichen * APixel;
    };
}

TEST(Steuerelementgroessen, ButtonWidthGrowsWithTheFont) {
    const struct {
        const char* Caption;
        int Pixel;
        int Minimum;
        int Breite;
    } Faelle[] = {
        {"&OK", 7, 75, 75},               // "OKMM " = 5 x 7 = 35: the minimum holds
        {"&OK", 40, 75, 200},             // a 36-point font: 5 x 40
        {"S&chließen", 7, 125, 125},      // the text dialogs' own minimum
        {"S&chließen", 20, 125, 240},     // "SchließenMM " = 12 characters
        {"Müller && Söhne", 10, 75, 170}, // "&&" is shown as one "&": 17 characters
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Caption);
        EXPECT_EQ(SchalterBreite(FesteBreite(Fall.Pixel), Fall.Caption, Fall.Minimum), Fall.Breite);
    }
}

TEST(Steuerelementgroessen, ControlHeights) {
    const struct {
        int Zeile;
        TSteuerelementArt Art;
        int Hoehe;
    } Faelle[] = {
        {16, TSteuerelementArt::Eingabe, 24},      {16, TSteuerelementArt::Schalter, 28},
        {16, TSteuerelementArt::Statusleiste, 22}, {16, TSteuerelementArt::Optionsgruppe, 24},
        {16, TSteuerelementArt::Ankreuzfeld, 24},  {16, TSteuerelementArt::Sonstiges, 16},
        {0, TSteuerelementArt::Schalter, 24},      {-3, TSteuerelementArt::Sonstiges, 12},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(testing::Message() << "line " << Fall.Zeile << " kind " << static_cast<int>(Fall.Art));
        EXPECT_EQ(KontrollHoehe(Fall.Zeile, Fall.Art), Fall.Hoehe);
    }
}

TEST(Steuerelementgroessen, RadioGroupAndListsFromMeasuredTexts) {
    EXPECT_EQ(OptionsgruppenHoehe(20, 3, 0), 96) << "items are raised to 22: 4 x 22 + 8";
    EXPECT_EQ(OptionsgruppenHoehe(30, 3, 0), 128);
    EXPECT_EQ(OptionsgruppenHoehe(20, 1, 200), 200);

    const auto Breite = FesteBreite(10);
    // "LangerEintragMM " = 16 x 10, plus check mark 13, plus 28.
    EXPECT_EQ(OptionsgruppenBreite(Breite, "&Art", {"&Kurz", "LangerEintrag"}, 13, 0), 201);
    EXPECT_EQ(OptionsgruppenBreite(Breite, "", {}, 13, 0), 80);
    // The current text counts like an item: "ZwölfzeichenMM " = 15 x 10 + 17 + 10.
    EXPECT_EQ(AuswahlfeldBreite(Breite, {"a"}, "Zwölfzeichen", 17, 0), 177);
    EXPECT_EQ(ListenfeldBreite(Breite, {"a"}, 17, 0), 80);
    EXPECT_EQ(ListenfeldBreite(Breite, {"a"}, 17, 300), 300);
    // "&Fett" -> "FettMM " = 7 x 10, plus check mark 13, plus 12.
    EXPECT_EQ(AnkreuzfeldBreite(Breite, "&Fett", 13), 95);
}

TEST(Steuerelementgroessen, ListAndMemoHeights) {
    EXPECT_EQ(ListenZeilenHoehe(std::nullopt, 16), 20) << "an empty list asks for control height + 4";
    EXPECT_EQ(ListenZeilenHoehe(std::nullopt, 10), 22);
    EXPECT_EQ(ListenZeilenHoehe(31, 16), 31) << "a shown row counts as it is";
    EXPECT_EQ(ListenHoehe(16, 20, 5), 26 + 100 + 8);
    EXPECT_EQ(ListenHoehe(12, 20, 5), 24 + 100 + 8) << "small fonts keep a header of 24";
    EXPECT_EQ(ListenHoehe(16, 20, 0), 26 + 20 + 8) << "at least one row";
    EXPECT_EQ(ListenHoehe(std::nullopt, 0, 3), 102);
    EXPECT_EQ(MemoHoehe(15, 4), 4 * 18 + 12);
    EXPECT_EQ(MemoHoehe(30, 4), 132);
    EXPECT_EQ(MemoHoehe(std::nullopt, 2), 54);
}

// A message box fits its text: one line takes the least room, not the width of the window
// that opened it; long lines wrap within the widest box, and many lines are capped.
TEST(Steuerelementgroessen, MessageTextTakesTheRoomItNeeds) {
    struct TFall {
        const char* Name;
        std::string Text;
        int Breite, Zeilen;
    };
    // 10 px a character, 40 px padding, 300 to 600 px wide, 3 to 18 lines.
    const std::vector<TFall> Faelle = {
        {"one short line", "Gespeichert.\n", 300, 3},
        {"one line wider than the least", std::string(40, 'x'), 440, 3},
        {"lines with CR LF, the widest counts", "kurz\r\n" + std::string(50, 'y') + "\r\n\r\nEnde", 540, 4},
        {"a line longer than the widest box wraps", std::string(112, 'z'), 600, 3},
        {"a much longer one", std::string(560, 'z'), 600, 11},
        {"more lines than the box shows", std::string(30, '\n'), 300, 18},
        {"empty", "", 300, 3},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const auto [Breite, Zeilen] = MeldungstextMasse(FesteBreite(10), F.Text, 40, 300, 600, 3, 18);
        EXPECT_EQ(Breite, F.Breite);
        EXPECT_EQ(Zeilen, F.Zeilen);
    }
}

} // namespace
} // namespace rundora
