/*
 * Tests the mapping from shortcut keys to list commands and team-list commands; keys without a
 * command map to no command.
 */
#include "ui/Kurztasten.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

TEST(Kurztasten, ListsAndTheTeamsWindowShareTheirKeys) {
    EXPECT_EQ(ListenBefehlFuerTaste(Strg("H")), TListenBefehl::Hinzufuegen);
    EXPECT_EQ(ListenBefehlFuerTaste(Strg("B")), TListenBefehl::Bearbeiten);
    EXPECT_EQ(ListenBefehlFuerTaste(Einzeltaste("Del")), TListenBefehl::Entfernen);
    // Ctrl+E, plain H, H with other flags and an empty key give no list command.
    for (const TKurztaste& Andere :
         {Strg("E"), Einzeltaste("H"), TKurztaste{true, false, true, "H"}, TKurztaste{}})
        EXPECT_EQ(ListenBefehlFuerTaste(Andere), std::nullopt) << KurztastenText(Andere);
    EXPECT_EQ(MannschaftslisteBefehlFuerTaste(Strg("I")), TMannschaftslisteBefehl::Importieren);
    EXPECT_EQ(MannschaftslisteBefehlFuerTaste(Strg("E")), TMannschaftslisteBefehl::Exportieren);
    // Ctrl+H adds to a list, but it has no team-list command.
    EXPECT_EQ(MannschaftslisteBefehlFuerTaste(Strg("H")), std::nullopt);
}

} // namespace
} // namespace rundora
