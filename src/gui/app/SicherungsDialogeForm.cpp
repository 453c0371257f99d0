/*
 * Shows two backup dialogs: one switches backups on and sets how many are kept, and one picks a
 * stored backup to open. Each form works on a state object passed in by reference. It writes every
 * change into the state as the user makes it and reads captions, rows and enable rules back from
 * it, so changes made before Cancel remain in the state. The controls are created without labels,
 * which CaptionZuweisen fills in. The two functions at the end each show one form modally and
 * report whether it was closed with the OK button.
 */
#include "gui/app/SicherungsDialogeForm.h"

#include "app/SicherungsDialoge.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/Berichtsliste.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/Steuerelementmasse.h"
#include "texts/Sprache.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

namespace rundora {

namespace {

// Translation section for the texts these dialogs look up themselves.
constexpr const char* Sektion = "Backups";

// Read-only multi-line box for explanations. wxTE_NOHIDESEL keeps a selection visible after focus
// moves away, and the minimum size fits sixty 'n' characters across and AZeilen lines down.
wxTextCtrl* InfoMemo(wxWindow* AParent, const std::string& AText, int AZeilen) {
    auto* Memo = new wxTextCtrl(AParent, wxID_ANY, Wx(AText), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_NOHIDESEL);
    Memo->SetMinSize(wxSize(TextBreite(Memo, std::string(60, 'n')), MemoHoehe(Memo, AZeilen)));
    TextPopupAnhaengen(Memo, TTextPopupArt::NurLesen);
    return Memo;
}

class TSicherungsEinstellungenForm : public TDialogBasis {
public:
    TSicherungsEinstellungenForm(wxWindow* AOwner, TSicherungsEinstellungenZustand& AZustand)
        : TDialogBasis(AOwner, AZustand.Titel()), FZustand(AZustand) {
        HilfeKontextSetzen(this, hiSicherungseinstellungen);
        FInfo = InfoMemo(this, FZustand.InfoText(), 5);
        FAktiv = new wxCheckBox(this, wxID_ANY, wxString());
        FAktiv->SetValue(FZustand.AktivS());
        FLabel = new wxStaticText(this, wxID_ANY, wxString());
        FAnzahl = new wxChoice(this, wxID_ANY);
        for (const std::string& Eintrag : FZustand.AnzahlAuswahl())
            FAnzahl->Append(Wx(Eintrag));
        // The index refers to the entries just appended from AnzahlAuswahl, in the same order.
        FAnzahl->SetSelection(FZustand.AnzahlIndex());
        FOk = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();

        auto* Zeile = new wxBoxSizer(wxHORIZONTAL);
        Zeile->Add(FLabel, wxSizerFlags().CenterVertical().Border(wxRIGHT));
        Zeile->Add(FAnzahl, wxSizerFlags().CenterVertical());
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(FInfo, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(FAktiv, wxSizerFlags().Border());
        Rahmen->Add(Zeile, wxSizerFlags().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);

        // The state is updated first, so Freigeben reads the new value when it enables or disables
        // the count.
        FAktiv->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            FZustand.SetAktivS(FAktiv->GetValue());
            Freigeben();
        });
        FAnzahl->Bind(wxEVT_CHOICE,
                      [this](wxCommandEvent&) { FZustand.SetAnzahlIndex(FAnzahl->GetSelection()); });
        // Also called once here, so the count starts enabled or disabled to match the initial
        // checkbox.
        Freigeben();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FAktiv);
        Einrichten();
    }

protected:
    void CaptionZuweisen() override {
        FAktiv->SetLabel(Wx(FZustand.AktivCaption()));
        FLabel->SetLabel(Wx(FZustand.AnzahlCaption()));
        FOk->SetLabel(Wx(Translate(Sektion, "ButtonOk", "O&K")));
        FAbbrechen->SetLabel(Wx(Translate(Sektion, "ButtonCancel", "&Abbrechen")));
        ZugaenglichenNamenSetzen(FInfo, FZustand.Titel());
        ZugaenglichenNamenSetzen(FAnzahl, FZustand.AnzahlCaption());
    }
    void SchalterEinrichten() override {
        // Both buttons take the width of the wider one; SetSizeHints then makes the dialog's
        // minimum size fit the new layout.
        const int Breite = std::max(SchalterBreite(FOk), SchalterBreite(FAbbrechen));
        FOk->SetMinSize(wxSize(Breite, KontrollHoehe(FOk)));
        FAbbrechen->SetMinSize(wxSize(Breite, KontrollHoehe(FAbbrechen)));
        GetSizer()->SetSizeHints(this);
    }

private:
    void Freigeben() {
        FLabel->Enable(FZustand.AnzahlFreigegebenS());
        FAnzahl->Enable(FZustand.AnzahlFreigegebenS());
    }

    // The state must outlive the dialog; the functions at the end keep the dialog on their stack
    // while the caller holds the state.
    TSicherungsEinstellungenZustand& FZustand;
    wxTextCtrl* FInfo = nullptr;
    wxCheckBox* FAktiv = nullptr;
    wxStaticText* FLabel = nullptr;
    wxChoice* FAnzahl = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FAbbrechen = nullptr;
};

class TSicherungsAuswahlForm : public TDialogBasis {
public:
    TSicherungsAuswahlForm(wxWindow* AOwner, TSicherungWiederherstellenZustand& AZustand)
        : TDialogBasis(AOwner, AZustand.Titel()), FZustand(AZustand) {
        HilfeKontextSetzen(this, hiSicherungWiederherstellen);
        FInfo = InfoMemo(this, FZustand.InfoText(), 8);
        FListView = new TBerichtsliste(this, FZustand.Titel());
        // Widths are given in DIP so that they scale with screen density; the list's minimum size
        // is 780 DIP wide and twelve rows high.
        FListView->SpalteHinzufuegen(Translate(Sektion, "ColumnTime", "Sicherungszeitpunkt"), FromDIP(170));
        FListView->SpalteHinzufuegen(Translate(Sektion, "ColumnFile", "Turnierdatei"), FromDIP(200));
        FListView->SpalteHinzufuegen(Translate(Sektion, "ColumnPath", "Ursprüngliche Datei"), FromDIP(380));
        FListView->SetMinSize(wxSize(FromDIP(780), ListenHoehe(FListView, 12)));
        FOeffnen = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOeffnen->SetDefault();

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FOeffnen, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(FInfo, wxSizerFlags().Expand().Border());
        Rahmen->Add(FListView, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);

        for (const auto& Zeile : FZustand.Zeilen())
            FListView->ZeileHinzufuegen(Zeile);
        FTracker = std::make_unique<TListViewBreitenTracker>(FListView, "SicherungenDialogV4", false);
        FListView->BeiAuswahl([this] { AuswahlAnzeigen(); });
        // Activating a row closes the dialog with OK only while the state allows opening, the same
        // rule as for the Open button.
        FListView->BeiAktivierung([this](int) {
            if (FZustand.OeffnenFreigegebenS())
                EndModal(wxID_OK);
        });
        // Skip lets the normal layout run. CallAfter defers the shortening until the resize has
        // been handled, so that PfadeKuerzen sees the new column width.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& AEvent) {
            AEvent.Skip();
            CallAfter([this] { PfadeKuerzen(); });
        });
        // A negative Auswahl means no row is preselected; AuswahlAnzeigen still brings the info
        // text and the Open button in line with the list.
        if (FZustand.Auswahl() >= 0)
            FListView->AuswahlSetzen(FZustand.Auswahl());
        AuswahlAnzeigen();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FListView);
        Einrichten();
        // Stored widths are loaded before the first shortening, so the paths fit the loaded width
        // of the path column.
        SpaltenbreitenLaden(FListView, "SicherungenDialogV4", false);
        PfadeKuerzen();
    }

protected:
    void CaptionZuweisen() override {
        FOeffnen->SetLabel(Wx(Translate(Sektion, "ButtonOpen", "Sicherung &öffnen")));
        FAbbrechen->SetLabel(Wx(Translate(Sektion, "ButtonCancel", "&Abbrechen")));
        ZugaenglichenNamenSetzen(FInfo, Translate(Sektion, "DetailsTitle", "Ausgewählte Sicherung:"));
    }
    void SchalterEinrichten() override {
        const int Breite = std::max(SchalterBreite(FOeffnen), SchalterBreite(FAbbrechen));
        FOeffnen->SetMinSize(wxSize(Breite, KontrollHoehe(FOeffnen)));
        FAbbrechen->SetMinSize(wxSize(Breite, KontrollHoehe(FAbbrechen)));
        GetSizer()->SetSizeHints(this);
    }

private:
    // The selection goes into the state first, because the info text and the Open button are then
    // read from the state.
    void AuswahlAnzeigen() {
        FZustand.SetAuswahl(FListView->Auswahl());
        FInfo->ChangeValue(Wx(FZustand.InfoText()));
        FOeffnen->Enable(FZustand.OeffnenFreigegebenS());
    }

    // The original's path keeps its file name and as much of its folder as the column shows.
    void PfadeKuerzen() {
        // Column 2 holds the original path, and 12 DIP are kept back for cell padding: at 100%
        // scaling, a column 380 pixels wide leaves 368 for the text.
        const int Breite = FListView->SpaltenBreite(2) - FromDIP(12);
        const auto Messen = [this](std::string_view AText) {
            return TextBreite(FListView, std::string(AText));
        };
        for (int I = 0; I < static_cast<int>(FZustand.Liste().size()); ++I) {
            const std::string Text = FZustand.PfadSpalte(I, Breite, Messen);
            // Only cells whose text changes are rewritten, so a resize that leaves a path
            // unchanged does not touch its cell.
            if (FListView->Zelle(I, 2) != Text)
                FListView->ZelleSetzen(I, 2, Text);
        }
    }

    TSicherungWiederherstellenZustand& FZustand;
    wxTextCtrl* FInfo = nullptr;
    TBerichtsliste* FListView = nullptr;
    wxButton* FOeffnen = nullptr;
    wxButton* FAbbrechen = nullptr;
    std::unique_ptr<TListViewBreitenTracker> FTracker;
};

} // namespace

bool SicherungsEinstellungenBearbeiten(wxWindow* AOwner, TSicherungsEinstellungenZustand& AZustand) {
    TSicherungsEinstellungenForm Dialog(AOwner, AZustand);
    return Dialog.ShowModal() == wxID_OK;
}

// The chosen row is left in AZustand's Auswahl, from which the caller learns which backup to open.
bool SicherungAuswaehlen(wxWindow* AOwner, TSicherungWiederherstellenZustand& AZustand) {
    TSicherungsAuswahlForm Dialog(AOwner, AZustand);
    return Dialog.ShowModal() == wxID_OK;
}

} // namespace rundora
