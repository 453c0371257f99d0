/*
 * Modal dialog for deciding the order or equality of a pair of level teams. It is built from the
 * state class: a list of pairs, a group of four options and a read-only info box. Each user choice
 * is handed to the state, and Anzeigen then copies the state's texts, selections and info back
 * into the controls, rewriting only what differs. OK asks the state to store the decision into the
 * schedule. The dialog closes only when that succeeds; otherwise focus goes to whichever control
 * still needs a choice.
 */
#include "gui/evaluation/TabellenentscheidungForm.h"

#include "evaluation/Tabellenentscheidungen.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Radiogruppen.h"
#include "gui/ui/Steuerelementmasse.h"
#include "ui/Zugriffstasten.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace rundora {

namespace {

class TTabellenentscheidungForm : public TDialogBasis {
public:
    TTabellenentscheidungForm(wxWindow* AOwner, TTabellenentscheidungZustand& AZustand,
                              TSpielplan& ASpielplan)
        : TDialogBasis(AOwner, TabellenentscheidungTexte().Titel), FZustand(AZustand), FSpielplan(ASpielplan),
          FTexte(TabellenentscheidungTexte()) {
        HilfeKontextSetzen(this, hiTabellenentscheidung);
        auto* LabelPaar = new wxStaticText(this, wxID_ANY, Wx(FTexte.Paar));
        FPaare = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               WxListe(FZustand.PaarTexte()), wxLB_SINGLE);
        ZugaenglichenNamenSetzen(FPaare, FTexte.Paar);
        ZugriffstasteAnListe(FPaare);
        LabelPaar->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { FPaare->SetFocus(); });
        FPaare->SetMinSize(wxSize(FromDIP(460), ListenHoehe(FPaare, 4)));
        // Four options whatever the pair; their texts name the pair's teams.
        wxArrayString Leer;
        // Four blank items of 40 spaces each create the group's slots with some width before
        // Anzeigen puts the real option texts in.
        for (int i = 0; i < 4; ++i)
            Leer.Add(wxString(' ', static_cast<std::size_t>(40)));
        FOptionen = new TRadiogruppe(this, wxID_ANY, Wx(FTexte.Entscheidung), wxDefaultPosition,
                                     wxDefaultSize, Leer, 1, wxRA_SPECIFY_COLS);
        ZugaenglichenNamenSetzen(FOptionen, FTexte.Entscheidung);
        FInfo = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY);
        ZugaenglichenNamenSetzen(FInfo, FTexte.Titel);
        FInfo->SetMinSize(wxSize(FromDIP(460), MemoHoehe(FInfo, 8)));
        FOk = new wxButton(this, wxID_OK, Wx(FTexte.Ok));
        FSchliessen = new wxButton(this, wxID_CANCEL, Wx(FTexte.Schliessen));
        FOk->SetDefault();

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->AddStretchSpacer();
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FSchliessen);
        Schalter->AddStretchSpacer();
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(LabelPaar, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        Rahmen->Add(FPaare, wxSizerFlags().Expand().Border());
        Rahmen->Add(FOptionen, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
        Rahmen->Add(FInfo, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
        SetSizer(Rahmen);

        FPaare->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
            FZustand.PaarWaehlen(FPaare->GetSelection());
            Anzeigen();
        });
        FOptionen->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) {
            FZustand.OptionWaehlen(FOptionen->GetSelection());
            Anzeigen();
        });
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (FZustand.Ok(FSpielplan)) {
                EndModal(wxID_OK);
                return;
            }
            (FZustand.Paar() < 0 ? static_cast<wxWindow*>(FPaare) : FOptionen)->SetFocus();
        });
        FSchliessen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
        // The toolkit gives a radio group's frame no access key; its key leads to the chosen option.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& AEvent) {
            // Alt plus the one-character access key of the Entscheidung label, compared to the key
            // code after lowercasing, focuses the group, but only while it is enabled. Access keys
            // longer than one byte are not handled here. Every other key is passed on by Skip.
            const std::optional<std::string> Taste = Zugriffstaste(FTexte.Entscheidung);
            if (AEvent.GetModifiers() == wxMOD_ALT && Taste && Taste->size() == 1 &&
                wxTolower(AEvent.GetKeyCode()) == static_cast<unsigned char>((*Taste)[0]) &&
                FOptionen->IsEnabled()) {
                FOptionen->SetFocus();
                return;
            }
            AEvent.Skip();
        });
        // Filled once before Einrichten, so the first layout already shows the state's pair texts,
        // selection and info.
        Anzeigen();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FPaare);
        Einrichten();
    }

private:
    void Anzeigen() {
        const std::vector<std::string> Texte = FZustand.PaarTexte();
        // The loop is bounded by both counts, so if the state's list differs in length from the
        // one the list box was built with, only the shared positions are updated.
        for (std::size_t i = 0; i < Texte.size() && i < FPaare->GetCount(); ++i)
            if (FPaare->GetString(static_cast<unsigned>(i)) != Wx(Texte[i]))
                FPaare->SetString(static_cast<unsigned>(i), Wx(Texte[i]));
        if (FPaare->GetSelection() != FZustand.Paar())
            FPaare->SetSelection(FZustand.Paar());
        const std::vector<std::string> Optionen = FZustand.Optionen();
        for (std::size_t i = 0; i < Optionen.size() && i < FOptionen->GetCount(); ++i) {
            // Team names are shown as typed: an "&" in them is no access key.
            const wxString Text = wxControl::EscapeMnemonics(Wx(Optionen[i]));
            if (FOptionen->GetString(static_cast<unsigned>(i)) != Text)
                FOptionen->SetString(static_cast<unsigned>(i), Text);
        }
        // With no options the group is disabled, which also makes its Alt key do nothing.
        FOptionen->Enable(!Optionen.empty());
        // A negative option leaves the group's current selection as it is.
        if (FZustand.Option() >= 0 && FOptionen->GetSelection() != FZustand.Option())
            FOptionen->SetSelection(FZustand.Option());
        const wxString Info = Wx(FZustand.Info());
        // ChangeValue sends no text event; the comparison avoids rewriting an unchanged box.
        if (FInfo->GetValue() != Info)
            FInfo->ChangeValue(Info);
    }

    // FZustand and FSpielplan refer to the caller's objects, which must outlive the dialog; FTexte
    // is held by value.
    TTabellenentscheidungZustand& FZustand;
    TSpielplan& FSpielplan;
    TTabellenentscheidungTexte FTexte;
    wxListBox* FPaare = nullptr;
    wxRadioBox* FOptionen = nullptr;
    wxTextCtrl* FInfo = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FSchliessen = nullptr;
};

} // namespace

// The form lives on the stack for the modal run. The result is true only for wxID_OK, which the OK
// handler returns after the state's Ok has stored the decision.
bool TabellenentscheidungZeigen(wxWindow* AOwner, TTabellenentscheidungZustand& AZustand,
                                TSpielplan& ASpielplan) {
    TTabellenentscheidungForm Form(AOwner, AZustand, ASpielplan);
    return Form.ShowModal() == wxID_OK;
}

} // namespace rundora
