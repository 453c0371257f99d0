/*
 * Builds the two backup dialogs and the two functions that show them modally. One dialog switches
 * automatic backups on or off and picks how many copies to keep. The other lists the existing
 * backups and lets the user pick one to open. Both forms derive from TDialogBasis: they create
 * their controls and sizers in the constructor, put their captions in CaptionZuweisen and give
 * both buttons one width in SchalterEinrichten. The settings function writes to its reference
 * arguments only after OK, and the restore function returns the chosen row, which is also the
 * index into the caller's list.
 */
#include "gui/app/SicherungsFenster.h"

#include "app/SicherungsDialoge.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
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

// Translation section shared by every text of both dialogs.
constexpr const char* Sektion = "Backups";

// Read-only multi-line info box, at least as wide as 60 letters 'n' and as tall as AZeilen lines
// in its own font. wxTE_NOHIDESEL keeps a selection visible after the focus leaves, and the
// read-only text popup is attached to it.
wxTextCtrl* InfoMemo(wxWindow* AParent, const std::string& AText, int AZeilen) {
    auto* Memo = new wxTextCtrl(AParent, wxID_ANY, Wx(AText), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_NOHIDESEL);
    Memo->SetMinSize(wxSize(TextBreite(Memo, std::string(60, 'n')), MemoHoehe(Memo, AZeilen)));
    TextPopupAnhaengen(Memo, TTextPopupArt::NurLesen);
    return Memo;
}

class TSicherungsEinstellungenForm : public TDialogBasis {
public:
    TSicherungsEinstellungenForm(wxWindow* AOwner, bool AAktivS, int AMaxAnzahl)
        : TDialogBasis(AOwner, Translate(Sektion, "SettingsTitle", "Automatische Sicherungen")) {
        FInfo = InfoMemo(
            this,
            Translate(Sektion, "SettingsInfo",
                      "Vor dem Überschreiben einer vorhandenen Rundoradatei wird automatisch eine "
                      "Sicherung erstellt.\r\nDie Sicherungen liegen im persönlichen AppData-Ordner und "
                      "verändern die Turnierdatei nicht.\r\n\r\nBei Unbegrenzt werden alte Sicherungen "
                      "nicht automatisch gelöscht."),
            5);
        // The label starts empty here; CaptionZuweisen fills it, as it does every other caption.
        FAktiv = new wxCheckBox(this, wxID_ANY, wxString());
        FAktiv->SetValue(AAktivS);
        FLabel = new wxStaticText(this, wxID_ANY, wxString());
        FAnzahl = new wxChoice(this, wxID_ANY);
        for (const std::string& Eintrag : MaxSicherungenAuswahl())
            FAnzahl->Append(Wx(Eintrag));
        // The stored count becomes a choice index through MaxSicherungenIndex, and GetMaxAnzahl
        // maps it back through MaxSicherungenAusIndex. Both must agree with the order of
        // MaxSicherungenAuswahl.
        FAnzahl->SetSelection(MaxSicherungenIndex(AMaxAnzahl));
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

        // Toggling the checkbox greys the count row or enables it again at once. The direct call
        // below makes the starting state match AAktivS.
        FAktiv->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Freigeben(); });
        Freigeben();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FAktiv);
        Einrichten();
    }

    bool GetAktivS() const { return FAktiv->GetValue(); }
    int GetMaxAnzahl() const { return MaxSicherungenAusIndex(FAnzahl->GetSelection()); }

protected:
    void CaptionZuweisen() override {
        FAktiv->SetLabel(Wx(Translate(Sektion, "EnableCaption", "Automatische &Sicherungen erstellen")));
        FLabel->SetLabel(Wx(Translate(Sektion, "CountCaption", "Sicherungen pro Turnierdatei:")));
        FOk->SetLabel(Wx(Translate(Sektion, "ButtonOk", "O&K")));
        FAbbrechen->SetLabel(Wx(Translate(Sektion, "ButtonCancel", "&Abbrechen")));
        ZugaenglichenNamenSetzen(FInfo, Translate(Sektion, "SettingsTitle", "Automatische Sicherungen"));
        ZugaenglichenNamenSetzen(FAnzahl,
                                 Translate(Sektion, "CountCaption", "Sicherungen pro Turnierdatei:"));
    }
    void SchalterEinrichten() override {
        // Both buttons get the width of the wider one, so captions of different lengths still line
        // up.
        const int Breite = std::max(SchalterBreite(FOk), SchalterBreite(FAbbrechen));
        FOk->SetMinSize(wxSize(Breite, KontrollHoehe(FOk)));
        FAbbrechen->SetMinSize(wxSize(Breite, KontrollHoehe(FAbbrechen)));
        GetSizer()->SetSizeHints(this);
    }

private:
    // The count matters only while backups are made.
    void Freigeben() {
        FLabel->Enable(FAktiv->GetValue());
        FAnzahl->Enable(FAktiv->GetValue());
    }

    wxTextCtrl* FInfo = nullptr;
    wxCheckBox* FAktiv = nullptr;
    wxStaticText* FLabel = nullptr;
    wxChoice* FAnzahl = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FAbbrechen = nullptr;
};

class TSicherungsAuswahlForm : public TDialogBasis {
public:
    TSicherungsAuswahlForm(wxWindow* AOwner, const TSicherungsEintraege& AListe)
        : TDialogBasis(AOwner, Translate(Sektion, "RestoreTitle", "Sicherung wiederherstellen")),
          FListe(AListe) {
        // No entry is selected yet, so the info text is built from nullptr; AuswahlAnzeigen
        // replaces it once a row is chosen.
        FInfo = InfoMemo(this, SicherungsInfoText(nullptr), 8);
        FListView =
            new TBerichtsliste(this, Translate(Sektion, "RestoreTitle", "Sicherung wiederherstellen"));
        // Three columns: time, file and original path. PfadeKuerzen relies on the path being
        // column 2.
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

        // Rows are added in the order of AListe, so a row index is also the index into FListe and
        // is what SicherungAuswaehlen returns.
        for (const TSicherungsEintrag& E : FListe)
            FListView->ZeileHinzufuegen(
                {ZeitpunktText(E.Zeitpunkt), SicherungDateiname(E), SicherungOriginalText(E)});
        // The key "SicherungenDialogV4" here and in SpaltenbreitenLaden below must be the same, so
        // the widths the user sets are stored and read back under one name.
        FTracker = std::make_unique<TListViewBreitenTracker>(FListView, "SicherungenDialogV4", false);
        FListView->BeiAuswahl([this] { AuswahlAnzeigen(); });
        // Double-click or Enter on a row opens that backup, but only while a row is actually
        // selected.
        FListView->BeiAktivierung([this](int) {
            if (FListView->Auswahl() >= 0)
                EndModal(wxID_OK);
        });
        // Skip lets the normal resize and layout run first. CallAfter then shortens the paths once
        // the columns have their new widths, not the old ones.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& AEvent) {
            AEvent.Skip();
            CallAfter([this] { PfadeKuerzen(); });
        });
        // On an empty list nothing is selected, so AuswahlAnzeigen below leaves the open button
        // disabled.
        if (!FListe.empty())
            FListView->AuswahlSetzen(0);
        AuswahlAnzeigen();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FListView);
        Einrichten();
        // Saved widths are loaded only after Einrichten has sized the dialog. The paths are
        // shortened after that, so they fit the loaded width of column 2.
        SpaltenbreitenLaden(FListView, "SicherungenDialogV4", false);
        PfadeKuerzen();
    }

    int GewaehlterIndex() const { return FListView->Auswahl(); }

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
    // The index is checked against the list size as well as against -1, so the info text never
    // reads past the end of FListe.
    void AuswahlAnzeigen() {
        const int Index = FListView->Auswahl();
        const bool GewaehltS = Index >= 0 && Index < static_cast<int>(FListe.size());
        FInfo->ChangeValue(
            Wx(SicherungsInfoText(GewaehltS ? &FListe[static_cast<std::size_t>(Index)] : nullptr)));
        FOeffnen->Enable(GewaehltS);
    }

    // The original's path keeps its file name and as much of its folder as the column shows.
    void PfadeKuerzen() {
        // The usable width is column 2 less 12 DIP of cell padding. Messen measures with the
        // list's own font, so the cut matches what is drawn.
        const int Breite = FListView->SpaltenBreite(2) - FromDIP(12);
        const auto Messen = [this](std::string_view AText) {
            return TextBreite(FListView, std::string(AText));
        };
        for (std::size_t I = 0; I < FListe.size(); ++I) {
            // An entry without an original path shows the same text as when its row was added. Any
            // other entry has its path fitted into Breite by PfadKuerzen.
            const std::string Text = FListe[I].OriginalDatei.empty()
                                         ? SicherungOriginalText(FListe[I])
                                         : PfadKuerzen(FListe[I].OriginalDatei, Breite, Messen);
            // A cell is written only when its text differs, so a resize that changes nothing
            // leaves the rows as they are.
            if (FListView->Zelle(static_cast<int>(I), 2) != Text)
                FListView->ZelleSetzen(static_cast<int>(I), 2, Text);
        }
    }

    // This is a reference, so the caller's list must outlive the dialog. SicherungAuswaehlen
    // ensures that by keeping the dialog within its own call.
    const TSicherungsEintraege& FListe;
    wxTextCtrl* FInfo = nullptr;
    TBerichtsliste* FListView = nullptr;
    wxButton* FOeffnen = nullptr;
    wxButton* FAbbrechen = nullptr;
    std::unique_ptr<TListViewBreitenTracker> FTracker;
};

} // namespace

// Cancel or closing returns false and leaves AAktivS and AMaxAnzahl as they were.
bool SicherungsEinstellungenBearbeiten(wxWindow* AOwner, bool& AAktivS, int& AMaxAnzahl) {
    TSicherungsEinstellungenForm Dialog(AOwner, AAktivS, AMaxAnzahl);
    if (Dialog.ShowModal() != wxID_OK)
        return false;
    AAktivS = Dialog.GetAktivS();
    AMaxAnzahl = Dialog.GetMaxAnzahl();
    return true;
}

// Returns -1 on cancel; after OK it returns the list's current selection.
int SicherungAuswaehlen(wxWindow* AOwner, const TSicherungsEintraege& AListe) {
    TSicherungsAuswahlForm Dialog(AOwner, AListe);
    if (Dialog.ShowModal() != wxID_OK)
        return -1;
    return Dialog.GewaehlterIndex();
}

} // namespace rundora
