/*
 * Tests the file-filter helpers. Filters have the form "description|pattern;pattern|…", and these
 * helpers make patterns match either case, add the first pattern's extension to a proposed name,
 * and drop an extension that was typed twice.
 */
#include "ui/Dateifilter.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

TEST(DateifilterTest, PatternsMatchEitherCaseAndDescriptionsStay) {
    struct TFall {
        std::string Filter;
        std::string Erwartet;
    };
    // Only the pattern fields change. Each ASCII letter becomes a two-case class, while existing
    // classes, non-ASCII letters and descriptions stay.
    const std::vector<TFall> Faelle = {
        {"Rundoradateien (*.RDX)|*.RDX|Alle Dateien (*.*)|*.*",
         "Rundoradateien (*.RDX)|*.[rR][dD][xX]|Alle Dateien (*.*)|*.*"},
        {"HTML (*.htm;*.html)|*.htm;*.html", "HTML (*.htm;*.html)|*.[hH][tT][mM];*.[hH][tT][mM][lL]"},
        {"Bilder|*.jp2;Logo_1.[pP]ng", "Bilder|*.[jJ][pP]2;[lL][oO][gG][oO]_1.[pP][nN][gG]"},
        {"Ä-Dateien|*.ä", "Ä-Dateien|*.ä"},
        {"", ""},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Filter);
        EXPECT_EQ(FilterOhneGrossKlein(Fall.Filter), Fall.Erwartet);
    }
}

TEST(DateifilterTest, AProposedNameGetsTheFirstPatternsExtension) {
    const std::string Filter = "Rundoradateien (*.RDX)|*.RDX";
    // An extension is added only when the name lacks one that matches case-insensitively. A dot in
    // a folder name does not count; `*.*` and a field without patterns add nothing.
    EXPECT_EQ(MitFilterEndung("Cup", Filter), "Cup.RDX");
    EXPECT_EQ(MitFilterEndung("Cup.rdx", Filter), "Cup.rdx");
    EXPECT_EQ(MitFilterEndung("", Filter), "");
    EXPECT_EQ(MitFilterEndung("Ordner.alt/Cup", Filter), "Ordner.alt/Cup.RDX");
    EXPECT_EQ(MitFilterEndung("Cup", "Alle Dateien|*.*"), "Cup");
    EXPECT_EQ(MitFilterEndung("Cup", "ohne Muster"), "Cup");
}

TEST(DateifilterTest, AnExtensionTypedOverTheProposedOneCountsOnce) {
    const struct {
        const char* Name;
        const char* Erwartet;
    } Faelle[] = {
        {"/tmp/Plan.html.html", "/tmp/Plan.html"},
        {"/tmp/Plan.HTML.html", "/tmp/Plan.HTML"},
        {"/tmp/Plan.html", "/tmp/Plan.html"},
        {"/tmp/.html.html", "/tmp/.html"},
        {"/tmp/.html", "/tmp/.html"},
        {"C:\\Cup.rdx.rdx", "C:\\Cup.rdx"},
        {"/a.html/b.html", "/a.html/b.html"},
        {"Plan.htm.html", "Plan.htm.html"},
        {"Plan", "Plan"},
        {"Plan.", "Plan."},
    };
    // The last extension is dropped only when it repeats the one before it, ignoring case.
    // "Plan.htm.html" and the dot in a folder name are left as they are.
    for (const auto& Fall : Faelle)
        EXPECT_EQ(OhneDoppelteEndung(Fall.Name), Fall.Erwartet) << Fall.Name;
}

} // namespace
} // namespace rundora
