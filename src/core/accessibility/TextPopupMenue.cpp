/*
 * Builds a text field's context menu entries with translated captions and Ctrl shortcuts: a
 * two-entry set for read-only fields, the full editing set otherwise. A snapshot of the field's
 * state then decides, per action, whether the entry is enabled.
 */
#include "accessibility/TextPopupMenue.h"

#include "texts/Sprache.h"

namespace rundora {

namespace {

std::string T(const char* AKey, const char* AStandard) {
    return Translate("TextPopup", AKey, AStandard);
}

} // namespace

std::vector<TTextPopupPunkt> TextPopupMenue(bool ANurLesenS) {
    using A = TTextPopupAktion;
    if (ANurLesenS)
        return {{A::AllesMarkieren, T("SelectAll", "Alles &markieren"), Strg("A")},
                {A::Kopieren, T("Copy", "&Kopieren"), Strg("C")}};
    // Löschen has no shortcut; its key field is left empty.
    return {{A::Rueckgaengig, T("Undo", "&Rückgängig"), Strg("Z")},
            {A::Ausschneiden, T("Cut", "&Ausschneiden"), Strg("X"), true},
            {A::Kopieren, T("Copy", "&Kopieren"), Strg("C")},
            {A::Einfuegen, T("Paste", "&Einfügen"), Strg("V")},
            {A::Loeschen, T("Delete", "&Löschen"), {}},
            {A::AllesMarkieren, T("SelectAll", "Alles &markieren"), Strg("A"), true}};
}

bool TextPopupAktivS(TTextPopupAktion AAktion, const TTextfeldStand& S) {
    // Every editing action is off in a read-only field. Kopieren needs only a selection, and
    // AllesMarkieren only a non-empty field.
    switch (AAktion) {
    case TTextPopupAktion::Rueckgaengig:
        return !S.NurLesenS && S.RueckgaengigS;
    case TTextPopupAktion::Ausschneiden:
    case TTextPopupAktion::Loeschen:
        return !S.NurLesenS && S.AuswahlS;
    case TTextPopupAktion::Einfuegen:
        return !S.NurLesenS && S.ZwischenablageTextS;
    case TTextPopupAktion::Kopieren:
        return S.AuswahlS;
    case TTextPopupAktion::AllesMarkieren:
        return !S.LeerS;
    }
    // Reached only for a value outside the six listed actions.
    return false;
}

} // namespace rundora
