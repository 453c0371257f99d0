/*
 * Checks the context menu of text fields: which actions appear for read-only and for editable
 * fields, when each action is enabled given the field's state, and that no caption in any language
 * shares an access key with another.
 */
#include "accessibility/TextPopupMenue.h"

#include "../texts/AlleSprachen.h"
#include "ui/Zugriffstasten.h"

#include <gtest/gtest.h>

#include <map>

namespace rundora {
namespace {

using A = TTextPopupAktion;

TEST(TextPopupMenue, ReadOnlyTextsOfferOnlySelectingAndCopying) {
    std::vector<A> Aktionen;
    for (const TTextPopupPunkt& P : TextPopupMenue(true))
        Aktionen.push_back(P.Aktion);
    EXPECT_EQ(Aktionen, (std::vector<A>{A::AllesMarkieren, A::Kopieren}));
    // An editable field gets the six actions, while a read-only one gets only the two that leave
    // its text unchanged.
    EXPECT_EQ(TextPopupMenue(false).size(), 6u);
}

TEST(TextPopupMenue, EachEntryOnlyWhenItCanDoSomething) {
    const TTextfeldStand Leer{false, false, true, false, false}, MitAuswahl{false, true, false, true, true},
        GeschuetztMitAuswahl{true, true, false, true, true};
    const std::map<A, std::array<bool, 3>> Erwartet = {
        // empty field, editable with a selection, read-only with a selection
        {A::Rueckgaengig, {false, true, false}}, {A::Ausschneiden, {false, true, false}},
        {A::Kopieren, {false, true, true}},      {A::Einfuegen, {false, true, false}},
        {A::Loeschen, {false, true, false}},     {A::AllesMarkieren, {false, true, true}},
    };
    for (const auto& [Aktion, Soll] : Erwartet) {
        SCOPED_TRACE(static_cast<int>(Aktion));
        // Each state is checked separately so a failure names the action through the trace and the
        // state through the line.
        EXPECT_EQ(TextPopupAktivS(Aktion, Leer), Soll[0]);
        EXPECT_EQ(TextPopupAktivS(Aktion, MitAuswahl), Soll[1]);
        EXPECT_EQ(TextPopupAktivS(Aktion, GeschuetztMitAuswahl), Soll[2]);
    }
    EXPECT_FALSE(TextPopupAktivS(A::Einfuegen, {false, false, false, false, false})) << "nothing to paste";
}

TEST(TextPopupMenue, NoKeyTwiceInAnyLanguage) {
    InJederSprache([](const std::string&) {
        for (const bool NurLesenS : {true, false}) {
            std::vector<std::string> Captions;
            for (const TTextPopupPunkt& P : TextPopupMenue(NurLesenS))
                Captions.push_back(P.Caption);
            // DoppelteZugriffstasten lists the captions whose access keys clash. Both menu
            // variants must yield none in every language that InJederSprache runs.
            EXPECT_EQ(DoppelteZugriffstasten(Captions), std::vector<std::string>{});
        }
    });
}

} // namespace
} // namespace rundora
