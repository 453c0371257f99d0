#include "ui/Feldgrenze.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

// "Sporthalle Am Katzenteich" typed into a field of 20: the first refused letter is told, the
// four after it are not told again; a shorter text or leaving the field makes the next refusal
// heard again.
TEST(Feldgrenze, EinVollesFeldSagtEsEinmal) {
    TFeldgrenze Grenze(20);
    Grenze.TextGeaendert(20);
    EXPECT_EQ(Grenze.Voll(), "höchstens 20 Zeichen");
    for (int Taste = 0; Taste < 4; ++Taste)
        EXPECT_EQ(Grenze.Voll(), std::nullopt);

    Grenze.TextGeaendert(20); // a letter replaced: still full
    EXPECT_EQ(Grenze.Voll(), std::nullopt);
    Grenze.TextGeaendert(19);
    Grenze.TextGeaendert(20);
    EXPECT_EQ(Grenze.Voll(), "höchstens 20 Zeichen");

    Grenze.Verlassen();
    EXPECT_EQ(Grenze.Voll(), "höchstens 20 Zeichen");
}

} // namespace
} // namespace rundora
