/*
 * Table tests for Format and Platzhalterfolge. %d takes a number, %s a text, and %% gives a
 * literal percent sign; any other or trailing percent sign stays as it is. A placeholder whose
 * next value is of the wrong kind or missing stays in the text and leaves that value for the next
 * placeholder. Inserted text is not scanned again, and extra values are ignored.
 */
#include "texts/Format.h"

#include <gtest/gtest.h>

#include <vector>

namespace rundora {
namespace {

TEST(FormatTest, FillsPlaceholdersInOrder) {
    struct TFall {
        const char* Name;
        std::string Muster;
        std::vector<TFormatWert> Werte;
        std::string Erwartet;
    };
    // Each case is named after its rule, and SCOPED_TRACE shows that name when a row fails.
    const std::vector<TFall> Faelle = {
        {"number and text", "%d. Gruppe %s", {int64_t{2}, std::string("Damen")}, "2. Gruppe Damen"},
        {"negative and large numbers", "%d/%d", {int64_t{-7}, int64_t{9000000000}}, "-7/9000000000"},
        {"percent sign", "100%% von %d", {int64_t{5}}, "100% von 5"},
        {"percent before a letter", "%%d", {int64_t{5}}, "%d"},
        {"lone percent at the end", "50%", {}, "50%"},
        {"unknown placeholder stays", "%x %d", {int64_t{1}}, "%x 1"},
        {"missing value keeps the placeholder", "%d und %d", {int64_t{1}}, "1 und %d"},
        {"value of the other kind keeps the placeholder", "%d Tore", {std::string("drei")}, "%d Tore"},
        {"kept placeholder leaves its value for the next", "%d %s", {std::string("x")}, "%d x"},
        {"surplus values are ignored", "Nur Text", {int64_t{1}, std::string("a")}, "Nur Text"},
        {"filled text is not read again", "%s %d", {std::string("%d"), int64_t{4}}, "%d 4"},
        {"UTF-8 text", "Halle %s", {std::string("Süd")}, "Halle Süd"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        std::string Ergebnis;
        // Format takes an initializer list, so the cases are spelled out by their value count.
        switch (Fall.Werte.size()) {
        case 0:
            Ergebnis = Format(Fall.Muster, {});
            break;
        case 1:
            Ergebnis = Format(Fall.Muster, {Fall.Werte[0]});
            break;
        // No case has more than two values; this branch passes only the first two.
        default:
            Ergebnis = Format(Fall.Muster, {Fall.Werte[0], Fall.Werte[1]});
            break;
        }
        EXPECT_EQ(Ergebnis, Fall.Erwartet);
    }
}

TEST(FormatTest, ListsThePlaceholderSequence) {
    struct TFall {
        std::string Text;
        std::string Folge;
    };
    // "%%%d" gives "d" because the first two percent signs form a literal and the third begins a
    // real %d.
    const std::vector<TFall> Faelle = {
        {"%d. Gruppe %s", "ds"}, {"Kein Platzhalter", ""}, {"%%d", ""},       {"%%%d", "d"}, {"%", ""},
        {"%x%s", "s"},           {"%s%d%s", "sds"},        {"100%% %s", "s"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Text);
        EXPECT_EQ(Platzhalterfolge(Fall.Text), Fall.Folge);
    }
}

} // namespace
} // namespace rundora
