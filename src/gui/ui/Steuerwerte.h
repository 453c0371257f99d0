#pragma once

// Puts a state into a control only when it differs: setting what is already shown would make
// some screen readers read the control again.

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/window.h>

namespace rundora {

inline void Zeigen(wxWindow* AFenster, bool ASichtbarS) {
    if (AFenster->IsShown() != ASichtbarS)
        AFenster->Show(ASichtbarS);
}

inline void Freigeben(wxWindow* AFenster, bool AAktivS) {
    if (AFenster->IsEnabled() != AAktivS)
        AFenster->Enable(AAktivS);
}

inline void Setzen(wxCheckBox* AKasten, bool AWertS) {
    if (AKasten->GetValue() != AWertS)
        AKasten->SetValue(AWertS);
}

// -1 (nothing chosen) leaves the group as it is.
inline void Setzen(wxRadioBox* AGruppe, int AWahl) {
    if (AWahl >= 0 && AGruppe->GetSelection() != AWahl)
        AGruppe->SetSelection(AWahl);
}

inline void Setzen(wxSpinCtrl* AFeld, int AWert) {
    if (AFeld->GetValue() != AWert)
        AFeld->SetValue(AWert);
}

} // namespace rundora
