#pragma once

// The context menu of a text field as data: its entries with captions and keys, and when each
// can run. A read-only text offers selecting and copying; an editable one the whole set.

#include "ui/Kurztasten.h"

#include <string>
#include <vector>

namespace rundora {

enum class TTextPopupAktion { Rueckgaengig, Ausschneiden, Kopieren, Einfuegen, Loeschen, AllesMarkieren };

struct TTextPopupPunkt {
    TTextPopupAktion Aktion;
    std::string Caption;
    TKurztaste Kurztaste;
    bool TrennerDavorS = false;
};
std::vector<TTextPopupPunkt> TextPopupMenue(bool ANurLesenS);

// What the field holds when its menu opens.
struct TTextfeldStand {
    bool NurLesenS = false;
    bool AuswahlS = false;
    bool LeerS = false;
    bool RueckgaengigS = false;       // the field can undo
    bool ZwischenablageTextS = false; // the clipboard holds text
};
// Changing entries need an editable field; cutting, copying and deleting a selection; pasting
// text on the clipboard; selecting all a text.
bool TextPopupAktivS(TTextPopupAktion AAktion, const TTextfeldStand& AStand);

} // namespace rundora
