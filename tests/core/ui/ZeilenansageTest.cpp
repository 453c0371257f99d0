/*
 * Checks ZeilenAnsage. It joins cells as column: value with commas, says an empty value as leer,
 * gives an untitled cell by its value alone and returns an empty text for no cells.
 */
#include "ui/Zeilenansage.h"

#include <gtest/gtest.h>

using namespace rundora;

TEST(Zeilenansage, EachCellIsSaidWithItsColumn) {
    struct TFall {
        std::vector<TSpaltenZelle> Zellen;
        std::string Erwartet;
    };
    const std::vector<TFall> Faelle = {
        {{{"Spieler", "7 Anna Alt"}, {"T", "2"}, {"VL", "0"}}, "Spieler: 7 Anna Alt, T: 2, VL: 0"},
        {{{"Info", ""}}, "Info: leer"},
        {{{"", "Kiel"}, {"Punkte", "3"}}, "Kiel, Punkte: 3"},
        {{}, ""},
    };
    for (const auto& F : Faelle) {
        EXPECT_EQ(ZeilenAnsage(F.Zellen), F.Erwartet);
    }
}
