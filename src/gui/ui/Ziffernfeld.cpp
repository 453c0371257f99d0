#include "gui/ui/Ziffernfeld.h"

#include <wx/textctrl.h>

namespace rundora {

void NurZiffern(wxTextCtrl* AFeld) {
    AFeld->Bind(wxEVT_CHAR, [](wxKeyEvent& AEvent) {
        const int Zeichen = AEvent.GetUnicodeKey();
        const bool ModifikatorS = (AEvent.GetModifiers() & (wxMOD_ALT | wxMOD_CONTROL | wxMOD_META)) != 0;
        // Control keys (Tab, Backspace, arrows) have no printable character.
        if (ModifikatorS || Zeichen == WXK_NONE || Zeichen < 32 || (Zeichen >= '0' && Zeichen <= '9'))
            AEvent.Skip();
    });
}

} // namespace rundora
