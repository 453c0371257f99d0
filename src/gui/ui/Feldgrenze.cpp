#include "gui/ui/Feldgrenze.h"

#include "accessibility/Sprachausgabe.h"
#include "ui/Feldgrenze.h"

#include <memory>

#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace rundora {

namespace {

// A text field or the text part of a combo box: the window for the events, the entry for the text.
void Begrenzen(wxWindow* AFenster, wxTextEntry* AEintrag, std::size_t AZeichen) {
    AEintrag->SetMaxLength(static_cast<unsigned long>(AZeichen));
    auto Grenze = std::make_shared<TFeldgrenze>(AZeichen);
    AFenster->Bind(wxEVT_TEXT_MAXLEN, [Grenze](wxCommandEvent&) {
        if (const auto Text = Grenze->Voll())
            SpeakText(*Text, true);
    });
    AFenster->Bind(wxEVT_TEXT, [Grenze, AEintrag](wxCommandEvent& AEvent) {
        Grenze->TextGeaendert(AEintrag->GetValue().length());
        AEvent.Skip();
    });
    AFenster->Bind(wxEVT_KILL_FOCUS, [Grenze](wxFocusEvent& AEvent) {
        Grenze->Verlassen();
        AEvent.Skip();
    });
}

} // namespace

void FeldgrenzeSetzen(wxTextCtrl* AFeld, std::size_t AZeichen) {
    Begrenzen(AFeld, AFeld, AZeichen);
}

void FeldgrenzeSetzen(wxComboBox* AFeld, std::size_t AZeichen) {
    Begrenzen(AFeld, AFeld, AZeichen);
}

} // namespace rundora
