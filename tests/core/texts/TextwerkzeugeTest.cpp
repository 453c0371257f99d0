/*
 * Tests the text helpers: trimming, ASCII-only and Unicode lower-casing, UTF-8 repair and
 * validation, and conversion from Windows-1252. Each test runs a table of inputs and expected
 * results, with each input shown in the trace.
 */
#include "texts/Textwerkzeuge.h"

#include <gtest/gtest.h>

#include <vector>

namespace rundora {
namespace {

struct TTextFall {
    std::string Eingabe;
    std::string Erwartet;
};

// Blanks, tabs, line ends and other control characters are trimmed from both ends; a no-break
// space counts as text. `IstLeer` is true exactly when the trimmed text is empty.
TEST(TextwerkzeugeTest, TrimsBlanksAndControlCharacters) {
    const std::vector<TTextFall> Faelle = {
        {" \t a b \r\n", "a b"},
        {"", ""},
        {" \x01\x1F ", ""},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"}, // a no-break space is text
        {"ä ", "ä"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE("'" + Fall.Eingabe + "'");
        EXPECT_EQ(Trimmen(Fall.Eingabe), Fall.Erwartet);
        EXPECT_EQ(IstLeer(Fall.Eingabe), Fall.Erwartet.empty());
    }
}

// `AsciiKlein` changes only A to Z. The comparison needs equal lengths and treats "Ä" and "ä" as
// different.
TEST(TextwerkzeugeTest, AsciiLowerCaseLeavesOtherLettersAlone) {
    EXPECT_EQ(AsciiKlein("ÄBc-Z"), "Äbc-z");
    EXPECT_TRUE(AsciiGleichOhneFall("MainMenu.Language", "mainmenu.LANGUAGE"));
    EXPECT_FALSE(AsciiGleichOhneFall("Ä", "ä"));
    EXPECT_FALSE(AsciiGleichOhneFall("ab", "abc"));
}

TEST(TextwerkzeugeTest, LowerCasesLettersOfNames) {
    const std::vector<TTextFall> Faelle = {
        {"ÄÖÜ Müller", "äöü müller"},     {"STRAẞE", "straße"},
        {"ÀÉÎÕØÞ×", "àéîõøþ×"}, // the multiplication sign is no letter
        {"ŁÓDŹ ŠKODA Ÿ", "łódź škoda ÿ"}, {"İSTANBUL", "istanbul"},
        {"ΑΘΉΝΑ Ώ", "αθήνα ώ"},           {"ДЁМИН ЄВА", "дёмин єва"},
        {"a\xFF", "a\xEF\xBF\xBD"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Eingabe);
        EXPECT_EQ(Klein(Fall.Eingabe), Fall.Erwartet);
    }
    EXPECT_TRUE(GleichOhneFall("Müller", "MÜLLER"));
    EXPECT_FALSE(GleichOhneFall("Müller", "Muller"));
}

TEST(TextwerkzeugeTest, RepairsInvalidUtf8) {
    const std::string Ersatz = "\xEF\xBF\xBD";
    struct TFall {
        const char* Name;
        std::string Eingabe;
        std::string Erwartet;
    };
    // Each byte that cannot start or continue a valid sequence becomes one replacement character.
    // The three-byte surrogate therefore gives three, and the overlong slash gives two.
    const std::vector<TFall> Faelle = {
        {"valid text stays", "Grüße € 𝄞", "Grüße € 𝄞"},
        {"a real replacement character stays", Ersatz, Ersatz},
        {"stray byte",
         "a\xFF"
         "b",
         "a" + Ersatz + "b"},
        {"Latin-1 umlaut", "M\xFCller", "M" + Ersatz + "ller"},
        {"cut off at the end", "ab\xC3", "ab" + Ersatz},
        {"overlong slash", "\xC0\xAF", Ersatz + Ersatz},
        {"surrogate", "\xED\xA0\x80", Ersatz + Ersatz + Ersatz},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Ersatz + Ersatz + Ersatz + Ersatz},
        {"lead byte before ASCII", "\xE2(x", Ersatz + "(x"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        EXPECT_EQ(Utf8Reparieren(Fall.Eingabe), Fall.Erwartet);
        // A text is valid exactly when repair leaves it unchanged, and the output of a repair is
        // always valid.
        EXPECT_EQ(Utf8Gueltig(Fall.Eingabe), Fall.Eingabe == Fall.Erwartet);
        EXPECT_TRUE(Utf8Gueltig(Utf8Reparieren(Fall.Eingabe)));
    }
}

TEST(TextwerkzeugeTest, ConvertsWindows1252) {
    // Bytes 0x80 to 0x9F get their Windows-1252 characters. Unassigned 0x81 keeps code point
    // U+0081; other bytes map to the same code point.
    const std::vector<TTextFall> Faelle = {
        {"\x80", "€"},
        {"\xE4", "ä"},
        {"\x9F", "Ÿ"},
        {"\x8A\x9A", "Šš"},
        {"\x81", "\xC2\x81"}, // unassigned, kept as the same code point
        {"Gr\xFC\xDF"
         "e",
         "Grüße"},
        {"plain", "plain"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Erwartet);
        EXPECT_EQ(Windows1252NachUtf8(Fall.Eingabe), Fall.Erwartet);
    }
}

} // namespace
} // namespace rundora
