/*
 * Builds and runs the greeting dialog: a read-only introduction text, a box for showing it at
 * start, and quick-start and close buttons. The constructor creates every control before
 * Einrichten, and the base dialog's overrides then set the captions, the layout and the size.
 * EinleitungZeigen reads the start setting, shows the dialog modally and writes the box's state
 * back.
 */
#include "gui/app/EinleitungForm.h"

#include "app/Einleitung.h"
#include "app/Programmeinstellungen.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Steuerelementmasse.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace rundora {

namespace {

constexpr int Rand = 10;

class TEinleitungDialogForm : public TDialogBasis {
public:
    TEinleitungDialogForm(wxWindow* AOwner, bool ABeimStartAnzeigenS)
        : TDialogBasis(AOwner, EinleitungTexte().Titel,
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
          FTexte(EinleitungTexte()) {
        HilfeKontextSetzen(this, hiSchnellstart);
        FMemo = new wxTextCtrl(this, wxID_ANY, Wx(FTexte.Text), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL | wxTE_NOHIDESEL);
        FMemo->SetInsertionPoint(0);
        TextPopupAnhaengen(FMemo, TTextPopupArt::NurLesen);
        ZugaenglichenNamenSetzen(FMemo, FTexte.Titel);
        FCheckBox = new wxCheckBox(this, wxID_ANY, wxString());
        FCheckBox->SetValue(ABeimStartAnzeigenS);
        // ShowModal returns wxID_YES only through this button, which EinleitungZeigen tests for.
        FButtonQuickStart = new wxButton(this, wxID_YES, wxString());
        FButtonClose = new wxButton(this, wxID_CANCEL, wxString());
        // Enter and Escape both end the dialog as Close, without the quick start.
        FButtonClose->SetDefault();
        SetEscapeId(wxID_CANCEL);
        FButtonQuickStart->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_YES); });
        ZugriffstastenImLesefeld(FMemo);
        AnfangsfokusSetzen(FMemo);
        Einrichten();
    }

    bool BeimStartS() const { return FCheckBox->GetValue(); }

protected:
    void CaptionZuweisen() override {
        SetTitle(Wx(FTexte.Titel));
        FCheckBox->SetLabel(Wx(FTexte.BeimStart));
        FButtonQuickStart->SetLabel(Wx(FTexte.Schnellstart));
        FButtonClose->SetLabel(Wx(FTexte.Schliessen));
    }

    void SchalterEinrichten() override {
        auto* Zeile = new wxBoxSizer(wxHORIZONTAL);
        for (wxButton* Schalter : {FButtonQuickStart, FButtonClose}) {
            // Width is the caption plus two M, at least 125: a caption of 80 with MM of 20 gives
            // 100, so 125.
            Schalter->SetMinSize(wxSize(std::max(SchalterBreite(Schalter) + TextBreite(Schalter, "MM"), 125),
                                        ZeilenHoehe(Schalter) + 12));
            // The spacer goes only between the buttons, never before the first one.
            if (Schalter != FButtonQuickStart)
                Zeile->AddSpacer(Rand);
            Zeile->Add(Schalter);
        }
        auto* Spalte = new wxBoxSizer(wxVERTICAL);
        Spalte->Add(FMemo, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxTOP, Rand));
        Spalte->Add(FCheckBox, wxSizerFlags().Expand().Border(wxALL, Rand));
        Spalte->Add(Zeile, wxSizerFlags().Center().Border(wxLEFT | wxRIGHT | wxBOTTOM, Rand));
        SetSizer(Spalte);
    }

    void FensterEinrichten() override {
        SetMinSize(wxSize(600, 420));
        const wxRect Bereich = Arbeitsbereich(this);
        // Wide enough for 68 M, at least 780 and at most the work area less 80: at 10 per M that
        // gives 780, but an 800 work area caps it at 720.
        const int Breite =
            std::min(std::max(TextBreite(FMemo, std::string(68, 'M')), 780), Bereich.width - 80);
        const int Hoehe = std::min(std::max(25 * ZeilenHoehe(FMemo), 520), Bereich.height - 80);
        SetClientSize(wxSize(Breite, Hoehe));
        Layout();
        DialogAnBesitzerAnpassen(this, Besitzer(), false, 100, Rand, false);
    }

private:
    TEinleitungTexte FTexte;
    wxTextCtrl* FMemo = nullptr;
    wxCheckBox* FCheckBox = nullptr;
    wxButton* FButtonQuickStart = nullptr;
    wxButton* FButtonClose = nullptr;
};

} // namespace

bool EinleitungZeigen(wxWindow* AOwner, TProgrammEinstellungen& AEinstellungen) {
    TEinleitungDialogForm Dialog(AOwner, EinleitungBeimStart(AEinstellungen));
    const bool SchnellstartS = Dialog.ShowModal() == wxID_YES;
    // The box's state is taken whichever way the dialog was closed.
    const bool GeaendertS = EinleitungUebernehmen(AEinstellungen, Dialog.BeimStartS());
    if (SchnellstartS)
        HilfeOeffnen(hiSchnellstart);
    return GeaendertS;
}

} // namespace rundora
