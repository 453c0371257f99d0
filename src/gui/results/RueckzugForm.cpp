/*
 * Modal dialog for a team's withdrawal, with a team choice, a choice of special case and a
 * read-only explanation. Each choice is passed to the state, and Anzeigen mirrors the state back
 * into the controls, changing only what differs. OK stays disabled until a team is chosen. It
 * calls the state's Uebernehmen and closes only if that succeeds; otherwise focus returns to the
 * team choice.
 */
#include "gui/results/RueckzugForm.h"

#include "documents/Hilfe.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Steuerelementmasse.h"
#include "results/Rueckzug.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace rundora {

namespace {

class TRueckzugForm : public TDialogBasis {
public:
    TRueckzugForm(wxWindow* AOwner, TRueckzugZustand& AZustand)
        : TDialogBasis(AOwner, AZustand.Texte().Caption), FZustand(AZustand), FTexte(AZustand.Texte()) {
        HilfeKontextSetzen(this, hiErgebnisEingeben);
        // Each label right before its control: a screen reader takes it as the control's name.
        auto* LabelMannschaft = new wxStaticText(this, wxID_ANY, Wx(FTexte.Mannschaft));
        // The teams keep the state's order, so the choice's index is what SetMannschaft and
        // Mannschaft() use.
        wxArrayString Mannschaften;
        for (const std::string& Text : FZustand.MannschaftenListe())
            Mannschaften.Add(Wx(Text));
        FMannschaft = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, Mannschaften);
        ZugaenglichenNamenSetzen(FMannschaft, FTexte.Mannschaft);
        // Clicking a label focuses its control, as the access key would.
        LabelMannschaft->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { FMannschaft->SetFocus(); });
        auto* LabelArt = new wxStaticText(this, wxID_ANY, Wx(FTexte.Art));
        wxArrayString Arten;
        // The kinds are listed in the order of FTexte.Arten, and the selection index is later cast
        // directly to TRueckzugArt, so these texts must follow the enum's order.
        for (const std::string& Art : FTexte.Arten)
            Arten.Add(Wx(Art));
        FArt = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, Arten);
        ZugaenglichenNamenSetzen(FArt, FTexte.Art);
        LabelArt->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { FArt->SetFocus(); });
        auto* LabelErklaerung = new wxStaticText(this, wxID_ANY, Wx(FTexte.Erklaerung));
        FErklaerung = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                     wxTE_MULTILINE | wxTE_READONLY);
        ZugaenglichenNamenSetzen(FErklaerung, FTexte.Erklaerung);
        // At least 480 DIP wide and six text lines high; the proportion 1 lets it take the extra
        // height when the dialog grows.
        FErklaerung->SetMinSize(wxSize(FromDIP(480), MemoHoehe(FErklaerung, 6)));
        LabelErklaerung->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { FErklaerung->SetFocus(); });
        FOk = new wxButton(this, wxID_OK, Wx(FTexte.Ok));
        auto* Abbrechen = new wxButton(this, wxID_CANCEL, Wx(FTexte.Abbrechen));
        FOk->SetDefault();

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->AddStretchSpacer();
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(Abbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(LabelMannschaft, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        Rahmen->Add(FMannschaft, wxSizerFlags().Expand().Border());
        Rahmen->Add(LabelArt, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        Rahmen->Add(FArt, wxSizerFlags().Expand().Border());
        Rahmen->Add(LabelErklaerung, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        Rahmen->Add(FErklaerung, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
        SetSizer(Rahmen);

        FMannschaft->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            FZustand.SetMannschaft(FMannschaft->GetSelection());
            Anzeigen();
        });
        FArt->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            FZustand.SetArt(static_cast<TRueckzugArt>(FArt->GetSelection()));
            Anzeigen();
        });
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // A refused Uebernehmen keeps the dialog open and sends the user back to the team
            // choice.
            if (FZustand.Uebernehmen())
                EndModal(wxID_OK);
            else
                FMannschaft->SetFocus();
        });
        Abbrechen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
        // Filled before Einrichten, so OK starts out disabled while the state has no team.
        Anzeigen();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FMannschaft);
        Einrichten();
    }

private:
    void Anzeigen() {
        // Mannschaft() is negative until a team is chosen; that same value disables OK below.
        if (FMannschaft->GetSelection() != FZustand.Mannschaft())
            FMannschaft->SetSelection(FZustand.Mannschaft());
        const int Art = static_cast<int>(FZustand.Art());
        if (FArt->GetSelection() != Art)
            FArt->SetSelection(Art);
        // ChangeValue sends no text event; comparing first avoids rewriting unchanged text.
        const wxString Erklaerung = Wx(FZustand.Erklaerung());
        if (FErklaerung->GetValue() != Erklaerung)
            FErklaerung->ChangeValue(Erklaerung);
        FOk->Enable(FZustand.Mannschaft() >= 0);
    }

    TRueckzugZustand& FZustand;
    // A reference to the texts the state returns, not a copy as in the other dialogs.
    const TRueckzugTexte& FTexte;
    wxChoice* FMannschaft = nullptr;
    wxChoice* FArt = nullptr;
    wxTextCtrl* FErklaerung = nullptr;
    wxButton* FOk = nullptr;
};

} // namespace

// True only when OK closed the dialog, that is, after Uebernehmen accepted the special case.
bool RueckzugZeigen(wxWindow* AOwner, TRueckzugZustand& AZustand) {
    TRueckzugForm Form(AOwner, AZustand);
    return Form.ShowModal() == wxID_OK;
}

} // namespace rundora
