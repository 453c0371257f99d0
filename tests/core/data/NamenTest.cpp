/*
 * Table-driven checks of two name helpers from data/Namen.h: Stammname, expected to lowercase a
 * team name, collapse its spaces and drop a trailing team number, and NamenVergleichen, a
 * three-way comparison in German order. Each case runs in a loop and streams its input into the
 * failure message, so one failing entry does not hide the others.
 */
#include "data/Namen.h"

#include <gtest/gtest.h>

using namespace rundora;

TEST(Namen, StammnameOfNumberedTeams) {
    // An empty expected stem marks a name the function must reject: no number at all, a leading
    // number, a separator with nothing after it, trailing text after the number, or a short or
    // generic stem such as "AB" or "Team".
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"Nordhafen 1", "nordhafen"},
        {"SV Nordhafen (II)", "sv nordhafen"},
        {"SV Nordhafen 2.", "sv nordhafen"},
        {"  SV   Nordhafen   3  ", "sv nordhafen"},
        {"Nordhafen-B", "nordhafen"},
        {"Nordhafen/iv:", "nordhafen"},
        {"Nordhafen_c", "nordhafen"},
        {"ÜBERSEE 2", "übersee"},
        {"SV Nordhafen (II).", ""},
        {"Nordhafen", ""},
        {"Nordhafen 12a", ""},
        {"Nordhafen vivivi", "nordhafen"},
        {"Nordhafen vivivix", ""},
        {"AB 1", ""},
        {"Team 1", ""},
        {"Gruppe 2", ""},
        {"1 Nordhafen", ""},
        {"Nordhafen -", ""},
        {"Nordhafen ()", ""},
        {"Nordhafen .", ""},
        {"", ""},
    };
    for (const auto& [Name, Stamm] : Faelle)
        EXPECT_EQ(Stammname(Name), Stamm) << "'" << Name << "'";
}

// Expected results are only -1, 0 or 1; for example "Müller" sorts after "Muller", but before
// "Mullerin" because the umlaut counts as its base letter.
TEST(Namen, GermanOrderIgnoresCaseAndTreatsUmlautsAsBaseLetters) {
    struct TFall {
        const char* A;
        const char* B;
        int Erwartet;
    };
    const std::vector<TFall> Faelle = {
        {"Ärzte", "Bäcker", -1},
        {"Öhringen", "Oldenburg", -1},
        {"Müller", "Muller", 1},
        {"Müller", "Mullerin", -1},
        {"Straße", "Strasse", 1},
        {"straße", "Strassf", -1},
        {"abc", "ABC", 0},
        {"Zebra", "äpfel", 1},
        {"Élan", "Ende", -1},
        {"Team 10", "Team 9", -1},
        {"", "a", -1},
    };
    for (const auto& Fall : Faelle) {
        EXPECT_EQ(NamenVergleichen(Fall.A, Fall.B), Fall.Erwartet) << Fall.A << " / " << Fall.B;
        // Swapping the arguments must negate the result, so every case also checks antisymmetry;
        // for "abc"/"ABC" the negation of 0 is again 0.
        EXPECT_EQ(NamenVergleichen(Fall.B, Fall.A), -Fall.Erwartet) << Fall.B << " / " << Fall.A;
    }
}
