/*
 * Turns shortcuts into translated display text and maps keys to the list and team-list commands.
 * `ListenKurztaste` is the single table of list shortcuts. `ListenBefehlFuerTaste` searches it
 * through `ListenBefehle`, so a changed shortcut changes both display and lookup.
 */
#include "ui/Kurztasten.h"

#include "texts/Sprache.h"

#include <array>

namespace rundora {

std::string KurztastenText(const TKurztaste& K) {
    if (K.LeerS())
        return std::string();
    std::string Text;
    // The modifiers always come in the order Ctrl, Shift, Alt: "Strg+Umschalt+S".
    if (K.StrgS)
        Text += Translate("Main", "KeyCtrl", "Strg") + "+";
    if (K.UmschaltS)
        Text += Translate("Main", "KeyShift", "Umschalt") + "+";
    if (K.AltS)
        Text += Translate("Main", "KeyAlt", "Alt") + "+";
    // The key's own name is appended untranslated, so "Del" stays "Del".
    return Text + K.Taste;
}

namespace {

constexpr std::array ListenBefehle = {TListenBefehl::Hinzufuegen, TListenBefehl::Bearbeiten,
                                      TListenBefehl::Entfernen};

} // namespace

TKurztaste ListenKurztaste(TListenBefehl ABefehl) {
    switch (ABefehl) {
    case TListenBefehl::Hinzufuegen:
        return Strg("H");
    case TListenBefehl::Bearbeiten:
        return Strg("B");
    case TListenBefehl::Entfernen:
        return Einzeltaste("Del");
    }
    // Reached only with a value outside the enumerators, and gives an empty shortcut.
    return {};
}

std::optional<TListenBefehl> ListenBefehlFuerTaste(const TKurztaste& ATaste) {
    for (const TListenBefehl Befehl : ListenBefehle)
        if (!ATaste.LeerS() && ListenKurztaste(Befehl) == ATaste)
            return Befehl;
    return std::nullopt;
}

std::optional<TMannschaftslisteBefehl> MannschaftslisteBefehlFuerTaste(const TKurztaste& ATaste) {
    if (ATaste == Strg("I"))
        return TMannschaftslisteBefehl::Importieren;
    if (ATaste == Strg("E"))
        return TMannschaftslisteBefehl::Exportieren;
    return std::nullopt;
}

} // namespace rundora
