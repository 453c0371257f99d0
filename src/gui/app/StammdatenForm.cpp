/*
 * Holds the modal dialogs for a tournament's master data: tournament information with a logo, the
 * halls list and one hall, and the teams list with one team and one player. It also holds the two
 * import steps, column mapping and preview. Each form edits a state object passed by reference.
 * Controls write every change into that state at once, and the state holds the checks, the
 * messages and the list commands. The list forms give the state lambdas that open the child forms,
 * so the state decides whether and when a child dialog appears. A list is redrawn from the state's
 * rows after each command that reports a change.
 */
#include "gui/app/StammdatenForm.h"

#include "accessibility/Sprachausgabe.h"
#include "app/HallenDialoge.h"
#include "app/MannschaftenDialoge.h"
#include "app/Turnierinformationen.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/Berichtsliste.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Feldgrenze.h"
#include "gui/ui/Fensterhilfen.h"
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/Radiogruppen.h"
#include "gui/ui/Steuerelementmasse.h"
#include "ui/Feldgrenze.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>

namespace rundora {

namespace {

// Shows the context menu of a list (add, edit, remove with their keys) and returns the chosen
// command.
std::optional<TListenBefehl> ListenMenue(wxWindow* AFenster, const std::string& AHinzufuegen,
                                         const std::string& ABearbeiten, const std::string& AEntfernen,
                                         bool AHinzufuegenS, bool ABearbeitenS) {
    // The captions are held by reference to the caller's strings, which outlive the menu. Remove
    // uses the same enabled flag as edit, so both are greyed together.
    const struct {
        TListenBefehl Befehl;
        const std::string& Caption;
        bool AktivS;
    } Punkte[] = {{TListenBefehl::Hinzufuegen, AHinzufuegen, AHinzufuegenS},
                  {TListenBefehl::Bearbeiten, ABearbeiten, ABearbeitenS},
                  {TListenBefehl::Entfernen, AEntfernen, ABearbeitenS}};
    // Each item's id is this base plus the command's value. Subtracting the base turns the user's
    // pick back into a command.
    constexpr int IdBasis = wxID_HIGHEST + 1;
    wxMenu Menue;
    for (const auto& Punkt : Punkte) {
        const int Id = IdBasis + static_cast<int>(Punkt.Befehl);
        Menue.Append(Id, Wx(Punkt.Caption) + Beschleuniger(ListenKurztaste(Punkt.Befehl)));
        Menue.Enable(Id, Punkt.AktivS);
    }
    // A dismissed menu gives an id below the base, so Wahl is negative and the result is nullopt.
    // Only 0, 1 and 2 are cast back to a command.
    const int Wahl = AFenster->GetPopupMenuSelectionFromUser(Menue) - IdBasis;
    return Wahl >= 0 && Wahl < 3 ? std::optional(static_cast<TListenBefehl>(Wahl)) : std::nullopt;
}

void ZeilenFuellen(TBerichtsliste* AListe, const std::vector<std::vector<std::string>>& AZeilen,
                   int AAuswahl) {
    // Freeze and Thaw keep the list from redrawing after each added row. The selection is set
    // after Thaw, on the finished rows.
    AListe->Freeze();
    AListe->Leeren();
    for (const auto& Zeile : AZeilen)
        AListe->ZeileHinzufuegen(Zeile);
    AListe->Thaw();
    AListe->AuswahlSetzen(AAuswahl);
}

// ---------------------------------------------------------------------------------------------
// Tournament information

class TTurnierinformationenForm : public TDialogBasis {
public:
    // The texts are read once into FTexte; the title comes from a separate call to the same
    // function.
    TTurnierinformationenForm(wxWindow* AOwner, TTurnierinformationenZustand& AZustand)
        : TDialogBasis(AOwner, TurnierinformationenTexte().Titel, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
          FZustand(AZustand), FTexte(TurnierinformationenTexte()) {
        HilfeKontextSetzen(this, hiTurnierinformationen);
        auto* Felder = new wxFlexGridSizer(2, wxSize(FromDIP(8), FromDIP(8)));
        Felder->AddGrowableCol(1, 1);
        constexpr int Laengen[3] = {MaxTurniernameZeichen, MaxZeitraumZeichen, MaxVeranstalterZeichen};
        for (int I = 0; I < 3; ++I) {
            FLabels[I] = Beschriftung(this);
            FFelder[I] = new wxTextCtrl(this, wxID_ANY, Wx(FZustand.Feld(static_cast<TFeld>(I))),
                                        wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
            FeldgrenzeSetzen(FFelder[I], static_cast<std::size_t>(Laengen[I]));
            Felder->Add(FLabels[I], wxSizerFlags().CenterVertical());
            Felder->Add(FFelder[I], wxSizerFlags().Expand().CenterVertical());
            FFelder[I]->Bind(wxEVT_TEXT, [this, I](wxCommandEvent&) {
                FZustand.SetFeld(static_cast<TFeld>(I), Utf8(FFelder[I]->GetValue()));
                Freigeben();
            });
            // Enter in any field runs the same check as OK instead of closing the dialog straight
            // away.
            FFelder[I]->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { EnterImFeld(); });
        }

        FLogo =
            new wxStaticBitmap(this, wxID_ANY, wxBitmap(), wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
        FLogoLaden = new wxButton(this, wxID_ANY, wxString());
        FLogoEntfernen = new wxButton(this, wxID_ANY, wxString());
        FOk = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();

        auto* LogoSchalter = new wxBoxSizer(wxVERTICAL);
        LogoSchalter->Add(FLogoLaden, wxSizerFlags().Expand().Border(wxBOTTOM));
        LogoSchalter->Add(FLogoEntfernen, wxSizerFlags().Expand());
        auto* LogoZeile = new wxBoxSizer(wxHORIZONTAL);
        LogoZeile->Add(FLogo, wxSizerFlags().Border(wxRIGHT));
        LogoZeile->Add(LogoSchalter, wxSizerFlags().Top());
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(Felder, wxSizerFlags().Expand().Border());
        Rahmen->Add(LogoZeile, wxSizerFlags().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);

        FLogoLaden->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LogoLaden(); });
        FLogoEntfernen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // After removing the logo, the remove button is greyed by LogoZeigen, so the focus
            // moves to the load button and is not lost.
            FZustand.LogoEntfernen();
            LogoZeigen();
            FLogoLaden->SetFocus();
        });
        // This handler does not call Skip, so the default wxID_OK handling never runs and OK
        // closes only when EnterImFeld allows it.
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EnterImFeld(); });

        // The preview size must be known before LogoZeigen scales the picture to it.
        LogoGroesseSetzen(AOwner);
        LogoZeigen();
        Freigeben();
        TextPopupFormularAnhaengen(this);
        AttachControlEnter(this);
        // The state chooses which of the three fields takes the first focus.
        AnfangsfokusSetzen(FFelder[FZustand.Startfeld()]);
        Einrichten();
        BeschriftungenZuordnen(this);
    }

protected:
    void CaptionZuweisen() override {
        const std::string Labels[3] = {FTexte.Name, FTexte.Zeitraum, FTexte.Veranstalter};
        for (int I = 0; I < 3; ++I)
            BeschriftungBinden(FLabels[I], FFelder[I], Labels[I]);
        FLogoLaden->SetLabel(Wx(FTexte.LogoLaden));
        FLogoEntfernen->SetLabel(Wx(FTexte.LogoEntfernen));
        FOk->SetLabel(Wx(FTexte.Ok));
        FAbbrechen->SetLabel(Wx(FTexte.Abbrechen));
        ZugaenglichenNamenSetzen(FLogo, FTexte.LogoVorschau);
    }
    void SchalterEinrichten() override {
        // All four buttons get one common size; each field is at least 40 letters 'n' wide.
        SchalterAngleichen({FLogoLaden, FLogoEntfernen, FOk, FAbbrechen});
        for (wxTextCtrl* Feld : FFelder)
            Feld->SetMinSize(wxSize(TextBreite(Feld, std::string(40, 'n')), -1));
        GetSizer()->SetSizeHints(this);
    }

private:
    using TFeld = TTurnierinformationenZustand::TFeld;

    // Remove is offered only while the state holds a logo.
    void Freigeben() { FLogoEntfernen->Enable(FZustand.LogoVorhandenS()); }

    // OK and Enter: a blank required field refuses, names the field and takes the focus there.
    void EnterImFeld() {
        if (FZustand.OkMoeglichS()) {
            EndModal(wxID_OK);
            return;
        }
        // The bell sounds, the focus moves to the first blank required field if there is one, and
        // then the state reports which field is missing.
        wxBell();
        if (const auto Feld = FZustand.ErstesLeeresPflichtfeld())
            FFelder[*Feld]->SetFocus();
        FZustand.PflichtfeldMelden();
    }

    void LogoGroesseSetzen(wxWindow* AOwner) {
        // The preview is a third of the owner's client area, between 320×200 and 520×320 DIP. At
        // 100 % scaling, an owner of 1200×900 gives 400×300, and an owner of 1800×1200 is capped
        // at 520×320. A missing owner counts as 0×0, which gives 320×200.
        const wxSize Client = AOwner ? AOwner->GetClientSize() : wxSize(0, 0);
        const int Breite = std::min(std::max(Client.x / 3, FromDIP(320)), FromDIP(520));
        const int Hoehe = std::min(std::max(Client.y / 3, FromDIP(200)), FromDIP(320));
        FLogoGroesse = wxSize(Breite, Hoehe);
        FLogo->SetMinSize(FLogoGroesse);
    }

    void LogoZeigen() {
        // LogoBitmap gives an invalid bitmap for no data or an unreadable picture, so the preview
        // then shows nothing. The minimum size is set again so the empty preview keeps its space.
        const wxBitmap Bild = LogoBitmap(FZustand.LogoDaten(), FLogoGroesse);
        FLogo->SetBitmap(Bild.IsOk() ? Bild : wxBitmap());
        FLogo->SetMinSize(FLogoGroesse);
        Freigeben();
        Layout();
    }

    void LogoLaden() {
        // Loading may open further windows. Afterwards the focus goes back to the control that had
        // it, or to the load button if that control is now disabled.
        wxWindow* Vorher = FindFocus();
        if (FZustand.LogoLadenBefehl(std::string()))
            LogoZeigen();
        if (Vorher && Vorher->IsEnabled())
            Vorher->SetFocus();
        else
            FLogoLaden->SetFocus();
    }

    TTurnierinformationenZustand& FZustand;
    TTurnierinformationenTexte FTexte;
    wxStaticText* FLabels[3] = {};
    wxTextCtrl* FFelder[3] = {};
    wxStaticBitmap* FLogo = nullptr;
    // The size every logo picture is scaled into; LogoGroesseSetzen sets it once in the
    // constructor.
    wxSize FLogoGroesse;
    wxButton* FLogoLaden = nullptr;
    wxButton* FLogoEntfernen = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FAbbrechen = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Hall

class THalleForm : public TDialogBasis {
public:
    THalleForm(wxWindow* AOwner, THalleBearbeitenZustand& AZustand)
        : TDialogBasis(AOwner, AZustand.Titel(), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), FZustand(AZustand),
          FTexte(HalleTexte()) {
        HilfeKontextSetzen(this, hiHalleBearbeiten);
        FLabel = Beschriftung(this);
        // wxTE_PROCESS_ENTER makes Enter raise wxEVT_TEXT_ENTER in the name field, which goes to
        // OkDruecken.
        FName = new wxTextCtrl(this, wxID_ANY, Wx(FZustand.Name()), wxDefaultPosition, wxDefaultSize,
                               wxTE_PROCESS_ENTER);
        FeldgrenzeSetzen(FName, MaxHallennameZeichen);
        FVerwendung = new TRadiogruppe(this, wxID_ANY, Wx(FTexte.Verwendung), wxDefaultPosition,
                                       wxDefaultSize, WxListe(FTexte.VerwendungWerte), 1, wxRA_SPECIFY_COLS);
        FFinale = new TRadiogruppe(this, wxID_ANY, Wx(FTexte.Finale), wxDefaultPosition, wxDefaultSize,
                                   WxListe(FTexte.FinaleWerte), 1, wxRA_SPECIFY_COLS);
        // Both radio groups start from the state's indexes and write back on every change.
        FVerwendung->SetSelection(FZustand.Verwendung());
        FFinale->SetSelection(FZustand.Finale());
        FOk = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();

        auto* NameZeile = new wxBoxSizer(wxHORIZONTAL);
        NameZeile->Add(FLabel, wxSizerFlags().CenterVertical().Border(wxRIGHT));
        NameZeile->Add(FName, wxSizerFlags(1).CenterVertical());
        auto* Gruppen = new wxBoxSizer(wxHORIZONTAL);
        Gruppen->Add(FVerwendung, wxSizerFlags(1).Expand().Border(wxRIGHT));
        Gruppen->Add(FFinale, wxSizerFlags(1).Expand());
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(NameZeile, wxSizerFlags().Expand().Border());
        Rahmen->Add(Gruppen, wxSizerFlags().Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);

        FName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FZustand.SetName(Utf8(FName->GetValue())); });
        FName->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OkDruecken(); });
        FVerwendung->Bind(wxEVT_RADIOBOX,
                          [this](wxCommandEvent&) { FZustand.SetVerwendung(FVerwendung->GetSelection()); });
        FFinale->Bind(wxEVT_RADIOBOX,
                      [this](wxCommandEvent&) { FZustand.SetFinale(FFinale->GetSelection()); });
        // OK is handled here without Skip, so the dialog closes only through OkDruecken.
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OkDruecken(); });
        TextPopupFormularAnhaengen(this);
        AttachControlEnter(this);
        AnfangsfokusSetzen(FName);
        Einrichten();
        BeschriftungenZuordnen(this);
        // The current name starts selected, so typing replaces it.
        FName->SelectAll();
    }

protected:
    void CaptionZuweisen() override {
        BeschriftungBinden(FLabel, FName, FTexte.Name);
        ZugaenglichenNamenSetzen(FVerwendung, FTexte.Verwendung);
        ZugaenglichenNamenSetzen(FFinale, FTexte.Finale);
        FOk->SetLabel(Wx(FTexte.Ok));
        FAbbrechen->SetLabel(Wx(FTexte.Abbrechen));
    }
    void SchalterEinrichten() override {
        SchalterAngleichen({FOk, FAbbrechen});
        // The name field is at least two letters wider than its longest allowed value.
        FName->SetMinSize(wxSize(TextBreite(FName, std::string(MaxHallennameZeichen + 2, 'n')), -1));
        GetSizer()->SetSizeHints(this);
    }

private:
    void OkDruecken() {
        // There are two checks. A blank required name rings the bell, and the state reports it.
        // Otherwise, if Pruefen rejects the name, the state has already handled the rejection and
        // the name is selected for retyping.
        if (!FZustand.OkMoeglichS()) {
            wxBell();
            FName->SetFocus();
            FZustand.PflichtfeldMelden();
            return;
        }
        if (!FZustand.Pruefen()) {
            FName->SetFocus();
            FName->SelectAll();
            return;
        }
        EndModal(wxID_OK);
    }

    THalleBearbeitenZustand& FZustand;
    THalleTexte FTexte;
    wxStaticText* FLabel = nullptr;
    wxTextCtrl* FName = nullptr;
    wxRadioBox* FVerwendung = nullptr;
    wxRadioBox* FFinale = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FAbbrechen = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Halls list

class THallenForm : public TDialogBasis {
public:
    THallenForm(wxWindow* AOwner, THallenZustand& AZustand)
        : TDialogBasis(AOwner, HallenTexte().Titel, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
          FZustand(AZustand), FTexte(HallenTexte()) {
        HilfeKontextSetzen(this, hiHallen);
        // Only the close button and the close box leave without taking anything over; Esc does not.
        SetEscapeId(wxID_NONE);
        FListe = new TBerichtsliste(this, FTexte.Liste);
        for (std::size_t I = 0; I < FTexte.Spalten.size(); ++I)
            FListe->SpalteHinzufuegen(FTexte.Spalten[I], FromDIP(I == 1 ? 200 : 150),
                                      TSpaltenAusrichtung::Mitte);
        FListe->SetMinSize(wxSize(FromDIP(680), ListenHoehe(FListe, 6)));
        FHinzufuegen = new wxButton(this, wxID_ANY, wxString());
        FOk = new wxButton(this, wxID_OK, wxString());
        FSchliessen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FHinzufuegen, wxSizerFlags().Border(wxRIGHT));
        Schalter->AddStretchSpacer();
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FSchliessen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(FListe, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Expand().Border());
        SetSizer(Rahmen);

        FHinzufuegen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Ausfuehren(TListenBefehl::Hinzufuegen); });
        // Without an escape id wx would no longer close the dialog on its cancel button.
        FSchliessen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
        // The state's selection follows the list, so a command run from the menu or a key acts on
        // the row shown as selected.
        FListe->BeiAuswahl([this] { FZustand.SetAuswahl(FListe->Auswahl()); });
        FListe->BeiAktivierung([this](int) { Ausfuehren(TListenBefehl::Bearbeiten); });
        FListe->BeiKontextmenue([this] {
            // Add is always enabled; edit and remove only when the state allows editing.
            if (const auto Befehl = ListenMenue(this, FTexte.MenueHinzufuegen, FTexte.MenueBearbeiten,
                                                FTexte.MenueEntfernen, true, FZustand.BearbeitenMoeglichS()))
                Ausfuehren(*Befehl);
        });
        // A key that maps to a list command runs that command only while the focus is inside the
        // list. Every other key is passed on by Skip.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& AEvent) {
            const auto Befehl = ListenBefehlFuerTaste(GedrueckteTaste(AEvent));
            if (Befehl && FokusInnerhalb(FListe)) {
                Ausfuehren(*Befehl);
                return;
            }
            AEvent.Skip();
        });
        FTracker = std::make_unique<TListViewBreitenTracker>(FListe, "Hallen", false);
        // If nothing is selected but halls exist, the first one is selected, so edit and remove
        // have a row to act on at once.
        if (FZustand.Auswahl() < 0 && FZustand.Hallen().Count() > 0)
            FZustand.SetAuswahl(0);
        Auffrischen();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FListe);
        Einrichten();
        BeschriftungenZuordnen(this);
        // The tracker is created before the saved widths are loaded, under the same key "Hallen".
        SpaltenbreitenLaden(FListe, "Hallen", false);
    }

protected:
    void CaptionZuweisen() override {
        FHinzufuegen->SetLabel(Wx(FTexte.Hinzufuegen));
        FOk->SetLabel(Wx(FTexte.Ok));
        FSchliessen->SetLabel(Wx(FTexte.Schliessen));
    }
    void SchalterEinrichten() override {
        SchalterAngleichen({FHinzufuegen, FOk, FSchliessen});
        GetSizer()->SetSizeHints(this);
    }

private:
    void Ausfuehren(TListenBefehl ABefehl) {
        // The state calls this to show one hall's dialog. A true result means OK, and only then
        // does the state take the changes over.
        const THalleDialog Dialog = [this](THalleBearbeitenZustand& AHalle) {
            THalleForm Form(this, AHalle);
            return Form.ShowModal() == wxID_OK;
        };
        // The list's selection is copied to the state before the command, in case it has moved
        // without an event.
        FZustand.SetAuswahl(FListe->Auswahl());
        bool GeaendertS = false;
        switch (ABefehl) {
        case TListenBefehl::Hinzufuegen:
            GeaendertS = FZustand.Hinzufuegen(Dialog);
            break;
        case TListenBefehl::Bearbeiten:
            // Edit and remove are checked against BearbeitenMoeglichS first, so a command from a
            // key on an empty or unselected list does nothing.
            GeaendertS = FZustand.BearbeitenMoeglichS() && FZustand.Bearbeiten(Dialog);
            break;
        case TListenBefehl::Entfernen:
            GeaendertS = FZustand.BearbeitenMoeglichS() && FZustand.Entfernen();
            break;
        }
        // The rows are rebuilt only when the state reports a change; the focus goes back to the
        // list either way.
        if (GeaendertS)
            Auffrischen();
        FListe->SetFocus();
    }

    void Auffrischen() { ZeilenFuellen(FListe, FZustand.Zeilen(), FZustand.Auswahl()); }

    THallenZustand& FZustand;
    THallenTexte FTexte;
    TBerichtsliste* FListe = nullptr;
    wxButton* FHinzufuegen = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FSchliessen = nullptr;
    std::unique_ptr<TListViewBreitenTracker> FTracker;
};

// ---------------------------------------------------------------------------------------------
// Team

class TMannschaftForm : public TDialogBasis {
public:
    TMannschaftForm(wxWindow* AOwner, TMannschaftBearbeitenZustand& AZustand)
        : TDialogBasis(AOwner, AZustand.Titel(), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), FZustand(AZustand),
          FTexte(MannschaftTexte()) {
        HilfeKontextSetzen(this, hiMannschaftBearbeiten);
        wxBoxSizer* Felder = FelderErstellen();
        AuswahlErstellen();
        SchalterErstellen();
        RahmenSetzen(Felder);
        EreignisseBinden();

        // The club and nation fields are usable only when the state enables them. Uebertragen
        // likewise copies their text only in that case.
        FLabels[1]->Enable(FZustand.VereinAktivS());
        FBoxen[1]->Enable(FZustand.VereinAktivS());
        FLabels[2]->Enable(FZustand.NationAktivS());
        FBoxen[2]->Enable(FZustand.NationAktivS());
        for (wxComboBox* Box : FBoxen)
            TextPopupAnhaengen(Box);
        AttachControlEnter(this);
        AnfangsfokusSetzen(FBoxen[0]);
        Einrichten();
        BeschriftungenZuordnen(this);
    }

protected:
    void CaptionZuweisen() override {
        const std::string Labels[3] = {FTexte.Name, FTexte.Verein, FTexte.Nation};
        for (int I = 0; I < 3; ++I)
            BeschriftungBinden(FLabels[I], FBoxen[I], Labels[I]);
        FDamen->SetLabel(Wx(FTexte.Damen));
        FGast->SetLabel(Wx(FTexte.Gast));
        FGast->SetToolTip(Wx(FTexte.GastHinweis));
        ZugaenglicheBeschreibungSetzen(FGast, FTexte.GastKurzhinweis);
        ZugaenglichenNamenSetzen(FGruppe, FTexte.Gruppe);
        FOk->SetLabel(Wx(FTexte.Ok));
        FAbbrechen->SetLabel(Wx(FTexte.Abbrechen));
    }
    void SchalterEinrichten() override {
        SchalterAngleichen({FOk, FAbbrechen});
        // Minimum widths in letters 'n': name 24, club 20, nation 12.
        constexpr int Breiten[3] = {24, 20, 12};
        for (int I = 0; I < 3; ++I)
            FBoxen[I]->SetMinSize(wxSize(TextBreite(FBoxen[I], std::string(Breiten[I], 'n')), -1));
        GetSizer()->SetSizeHints(this);
    }

private:
    // Name, club and nation side by side, each label above its field.
    wxBoxSizer* FelderErstellen() {
        // Each combo box lists the state's suggestions for its field and starts with the current
        // value.
        const std::vector<std::string> Vorschlaege[3] = {
            FZustand.NamenVorschlaege(), FZustand.VereinVorschlaege(), FZustand.NationVorschlaege()};
        const std::string Werte[3] = {FZustand.Name(), FZustand.Verein(), FZustand.Nation()};
        constexpr int Laengen[3] = {MaxMannschaftsnameZeichen, MaxVereinZeichen, MaxNationZeichen};
        auto* Felder = new wxBoxSizer(wxHORIZONTAL);
        for (int I = 0; I < 3; ++I) {
            auto* Spalte = new wxBoxSizer(wxVERTICAL);
            FLabels[I] = Beschriftung(this);
            FBoxen[I] = new wxComboBox(this, wxID_ANY, Wx(Werte[I]), wxDefaultPosition, wxDefaultSize,
                                       WxListe(Vorschlaege[I]), wxTE_PROCESS_ENTER);
            FeldgrenzeSetzen(FBoxen[I], static_cast<std::size_t>(Laengen[I]));
            Spalte->Add(FLabels[I], wxSizerFlags().Border(wxBOTTOM, FromDIP(3)));
            Spalte->Add(FBoxen[I], wxSizerFlags().Expand());
            // The first column has no left border; the other two get one, so the columns are
            // spaced evenly.
            Felder->Add(Spalte, wxSizerFlags(1).Border(I == 0 ? 0 : wxLEFT));
            // Typing and picking a suggestion both copy all fields into the state, because a pick
            // raises wxEVT_COMBOBOX.
            FBoxen[I]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Uebertragen(); });
            FBoxen[I]->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Uebertragen(); });
            FBoxen[I]->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OkDruecken(); });
        }
        return Felder;
    }

    void AuswahlErstellen() {
        FDamen = new wxCheckBox(this, wxID_ANY, wxString());
        FGast = new wxCheckBox(this, wxID_ANY, wxString());
        FDamen->SetValue(FZustand.DamenS());
        FGast->SetValue(FZustand.GastS());
        FGruppe = new TRadiogruppe(this, wxID_ANY, Wx(FTexte.Gruppe), wxDefaultPosition, wxDefaultSize,
                                   WxListe(FTexte.Gruppen), 1, wxRA_SPECIFY_COLS);
        // The group radio box starts at the state's index and writes back through
        // EreignisseBinden.
        FGruppe->SetSelection(FZustand.GruppenIndex());
    }

    void SchalterErstellen() {
        FOk = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();
    }

    void RahmenSetzen(wxBoxSizer* AFelder) {
        auto* Haken = new wxBoxSizer(wxVERTICAL);
        Haken->Add(FDamen, wxSizerFlags().Border(wxBOTTOM));
        Haken->Add(FGast);
        auto* Mitte = new wxBoxSizer(wxHORIZONTAL);
        Mitte->Add(Haken, wxSizerFlags(1).Border(wxRIGHT));
        Mitte->Add(FGruppe);
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(AFelder, wxSizerFlags().Expand().Border());
        Rahmen->Add(Mitte, wxSizerFlags().Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);
    }

    void EreignisseBinden() {
        FDamen->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { FZustand.SetDamenS(FDamen->GetValue()); });
        FGast->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { FZustand.SetGastS(FGast->GetValue()); });
        FGruppe->Bind(wxEVT_RADIOBOX,
                      [this](wxCommandEvent&) { FZustand.SetGruppenIndex(FGruppe->GetSelection()); });
        // OK is routed to OkDruecken without Skip, so the checks below decide whether the dialog
        // closes.
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OkDruecken(); });
    }

    // The name is always copied. Club and nation are copied only while enabled, so a greyed field
    // cannot overwrite the state's value.
    void Uebertragen() {
        FZustand.SetName(Utf8(FBoxen[0]->GetValue()));
        if (FZustand.VereinAktivS())
            FZustand.SetVerein(Utf8(FBoxen[1]->GetValue()));
        if (FZustand.NationAktivS())
            FZustand.SetNation(Utf8(FBoxen[2]->GetValue()));
    }

    // OK and Enter: a blank required field refuses, names the field and takes the focus there.
    void OkDruecken() {
        // The fields are copied first, so the check sees the latest text even without a text
        // event.
        Uebertragen();
        if (const auto Feld = FZustand.ErstesLeeresPflichtfeld()) {
            wxBell();
            FBoxen[*Feld]->SetFocus();
            FZustand.PflichtfeldMelden();
            return;
        }
        // If Pruefen rejects the entry, the focus moves to the women checkbox; the state handles
        // the rejection itself.
        if (!FZustand.Pruefen()) {
            FDamen->SetFocus();
            return;
        }
        EndModal(wxID_OK);
    }

    TMannschaftBearbeitenZustand& FZustand;
    TMannschaftTexte FTexte;
    wxStaticText* FLabels[3] = {};
    wxComboBox* FBoxen[3] = {};
    wxCheckBox* FDamen = nullptr;
    wxCheckBox* FGast = nullptr;
    wxRadioBox* FGruppe = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FAbbrechen = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Player

class TSpielerForm : public TDialogBasis {
public:
    TSpielerForm(wxWindow* AOwner, TSpielerBearbeitenZustand& AZustand)
        : TDialogBasis(AOwner, AZustand.Titel(), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), FZustand(AZustand),
          FTexte(SpielerTexte()) {
        HilfeKontextSetzen(this, hiSpielerBearbeiten);
        auto* Felder = new wxFlexGridSizer(2, wxSize(FromDIP(8), FromDIP(8)));
        Felder->AddGrowableCol(1, 1);
        // Row 3 holds the data field, which grows in height with the dialog; column 1 grows in
        // width.
        Felder->AddGrowableRow(3, 1);
        constexpr int Laengen[4] = {MaxVornameZeichen, MaxNachnameZeichen, MaxNummerZeichen,
                                    MaxSpielerdatenZeichen};
        for (int I = 0; I < 4; ++I) {
            FLabels[I] = Beschriftung(this);
            // The data field is multi-line, so Enter adds a line break there. It gets no
            // wxEVT_TEXT_ENTER binding, and only the other three fields finish with Enter.
            const long Stil = I == fDaten ? wxTE_MULTILINE : wxTE_PROCESS_ENTER;
            FFelder[I] = new wxTextCtrl(this, wxID_ANY, Wx(FZustand.Feld(static_cast<TFeld>(I))),
                                        wxDefaultPosition, wxDefaultSize, Stil);
            // GTK limits only single-line fields; the multi-line one is cut in BeiText.
            if (I != fDaten)
                FeldgrenzeSetzen(FFelder[I], static_cast<std::size_t>(Laengen[I]));
            Felder->Add(FLabels[I], wxSizerFlags().Top().Border(wxTOP, FromDIP(4)));
            Felder->Add(FFelder[I], wxSizerFlags().Expand());
            FFelder[I]->Bind(wxEVT_TEXT, [this, I](wxCommandEvent&) { BeiText(I); });
            if (I != fDaten)
                FFelder[I]->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { EnterImFeld(); });
        }
        FOk = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(Felder, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);

        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OkDruecken(); });
        TextPopupFormularAnhaengen(this);
        AttachControlEnter(this);
        AnfangsfokusSetzen(FFelder[0]);
        Einrichten();
        BeschriftungenZuordnen(this);
    }

protected:
    void CaptionZuweisen() override {
        const std::string Labels[4] = {FTexte.Vorname, FTexte.Nachname, FTexte.Nummer, FTexte.Daten};
        for (int I = 0; I < 4; ++I)
            BeschriftungBinden(FLabels[I], FFelder[I], Labels[I]);
        FOk->SetLabel(Wx(FTexte.Ok));
        FAbbrechen->SetLabel(Wx(FTexte.Abbrechen));
    }
    void SchalterEinrichten() override {
        SchalterAngleichen({FOk, FAbbrechen});
        // The three single-line fields are at least 32 letters 'n' wide. The data field is at
        // least four lines tall.
        for (int I = 0; I < 3; ++I)
            FFelder[I]->SetMinSize(wxSize(TextBreite(FFelder[I], std::string(32, 'n')), -1));
        FFelder[fDaten]->SetMinSize(wxSize(-1, MemoHoehe(FFelder[fDaten], 4)));
        GetSizer()->SetSizeHints(this);
    }

private:
    using TFeld = TSpielerBearbeitenZustand::TFeld;
    static constexpr int fDaten = TSpielerBearbeitenZustand::fDaten;
    static constexpr int fNummer = TSpielerBearbeitenZustand::fNummer;

    void BeiText(int AFeld) {
        wxTextCtrl* Feld = FFelder[AFeld];
        // For example, if a paste makes the data field the limit plus 5 characters long, the bell
        // sounds, the limit is spoken, and the text is cut to its first MaxSpielerdatenZeichen
        // characters with the cursor at the end. ChangeValue raises no new text event, so this
        // does not run again.
        if (AFeld == fDaten && Feld->GetValue().length() > MaxSpielerdatenZeichen) {
            wxBell();
            SpeakText(HoechstensZeichenText(MaxSpielerdatenZeichen), true);
            Feld->ChangeValue(Feld->GetValue().Left(MaxSpielerdatenZeichen));
            Feld->SetInsertionPointEnd();
        }
        // The state always receives the field's value after any cut, never the text that was too
        // long.
        FZustand.SetFeld(static_cast<TFeld>(AFeld), Utf8(Feld->GetValue()));
    }

    void EnterImFeld() { OkDruecken(); }

    // OK and Enter: a blank required field refuses, names the field and takes the focus there.
    void OkDruecken() {
        if (const auto Feld = FZustand.ErstesLeeresPflichtfeld()) {
            wxBell();
            FFelder[*Feld]->SetFocus();
            FZustand.PflichtfeldMelden();
            return;
        }
        if (!FZustand.Pruefen()) {
            // A rejection from Pruefen points at the number field and selects it for retyping.
            FFelder[fNummer]->SetFocus();
            FFelder[fNummer]->SelectAll();
            return;
        }
        EndModal(wxID_OK);
    }

    TSpielerBearbeitenZustand& FZustand;
    TSpielerTexte FTexte;
    wxStaticText* FLabels[4] = {};
    wxTextCtrl* FFelder[4] = {};
    wxButton* FOk = nullptr;
    wxButton* FAbbrechen = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Import: column assignment and preview

class TSpaltenzuordnungForm : public TDialogBasis {
public:
    TSpaltenzuordnungForm(wxWindow* AOwner, TSpaltenzuordnungZustand& AZustand)
        : TDialogBasis(AOwner, ImportTexte().ZuordnungTitel,
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
          FZustand(AZustand), FTexte(ImportTexte()) {
        HilfeKontextSetzen(this, hiMannschaften);
        FListe = new TBerichtsliste(this, FTexte.Spaltenliste);
        // Each header in Spaltenkoepfe becomes a left-aligned column of 170 DIP.
        for (const std::string& Titel : FTexte.Spaltenkoepfe)
            FListe->SpalteHinzufuegen(Titel, FromDIP(170), TSpaltenAusrichtung::Links);
        FFeldLabel = Beschriftung(this);
        // The choice lists the state's target fields; the choice's index is the state's field
        // index.
        FFeld = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, WxListe(FZustand.Feldnamen()));
        FUeberschrift = new wxCheckBox(this, wxID_ANY, wxString());
        FWeiter = new wxButton(this, wxID_OK, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FWeiter->SetDefault();

        auto* Feldzeile = new wxBoxSizer(wxHORIZONTAL);
        Feldzeile->Add(FFeldLabel, wxSizerFlags().Centre().Border(wxRIGHT));
        Feldzeile->Add(FFeld, wxSizerFlags(1));
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FWeiter, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(FListe, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Feldzeile, wxSizerFlags().Expand().Border());
        Rahmen->Add(FUeberschrift, wxSizerFlags().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Right().Border());
        SetSizer(Rahmen);

        // Selecting a source column shows the field it is assigned to. A cleared selection, -1,
        // leaves both the state and the choice as they are.
        FListe->BeiAuswahl([this] {
            if (FListe->Auswahl() >= 0) {
                FZustand.SetAuswahl(FListe->Auswahl());
                FFeld->SetSelection(FZustand.FeldIndex());
            }
        });
        FFeld->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The new assignment goes to the state first, so Zeilen returns rows that already show
            // it.
            FZustand.SetFeldIndex(FFeld->GetSelection());
            // Rows filled anew, not one cell changed: screen readers keep the names of cells
            // they have seen.
            ZeilenFuellen(FListe, FZustand.Zeilen(), FZustand.Auswahl());
        });
        FUeberschrift->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            FZustand.SetUeberschriftS(FUeberschrift->GetValue());
        });
        FWeiter->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // Weiter ends the dialog only when the state accepts the mapping; otherwise the focus
            // goes back to the list.
            if (FZustand.Pruefen())
                EndModal(wxID_OK);
            else
                FListe->SetFocus();
        });
        // The starting rows, field and header checkbox all come from the state.
        ZeilenFuellen(FListe, FZustand.Zeilen(), FZustand.Auswahl());
        FFeld->SetSelection(FZustand.FeldIndex());
        FUeberschrift->SetValue(FZustand.UeberschriftS());
        AttachControlEnter(this);
        AnfangsfokusSetzen(FListe);
        Einrichten();
        BeschriftungenZuordnen(this);
    }

protected:
    void CaptionZuweisen() override {
        BeschriftungBinden(FFeldLabel, FFeld, FTexte.Feldwahl);
        FUeberschrift->SetLabel(Wx(FTexte.Ueberschrift));
        FWeiter->SetLabel(Wx(FTexte.Weiter));
        FAbbrechen->SetLabel(Wx(FTexte.Abbrechen));
    }
    void SchalterEinrichten() override {
        SchalterAngleichen({FWeiter, FAbbrechen});
        // The list is at least 60 letters 'n' wide and 220 DIP tall.
        FListe->SetMinSize(wxSize(TextBreite(FListe, std::string(60, 'n')), FromDIP(220)));
        GetSizer()->SetSizeHints(this);
    }

private:
    TSpaltenzuordnungZustand& FZustand;
    TImportTexte FTexte;
    TBerichtsliste* FListe = nullptr;
    wxStaticText* FFeldLabel = nullptr;
    wxChoice* FFeld = nullptr;
    wxCheckBox* FUeberschrift = nullptr;
    wxButton* FWeiter = nullptr;
    wxButton* FAbbrechen = nullptr;
};

class TImportVorschauForm : public TDialogBasis {
public:
    TImportVorschauForm(wxWindow* AOwner, const TImportVorschauZustand& AZustand)
        : TDialogBasis(AOwner, ImportTexte().VorschauTitel,
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
          FZustand(AZustand), FTexte(ImportTexte()) {
        HilfeKontextSetzen(this, hiMannschaften);
        // A read-only summary from the state. It gets the focus first, as the comment further down
        // explains.
        FZusammenfassung = new wxTextCtrl(this, wxID_ANY, Wx(FZustand.Zusammenfassung()), wxDefaultPosition,
                                          wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxTE_NOHIDESEL);
        FListe = new TBerichtsliste(this, FTexte.Vorschauliste);
        const std::vector<std::string> Spalten = VorschauSpalten();
        for (std::size_t i = 0; i < Spalten.size(); ++i)
            FListe->SpalteHinzufuegen(Spalten[i],
                                      FromDIP(i == 0   ? 60
                                              : i == 4 ? 360
                                                       : 170),
                                      TSpaltenAusrichtung::Links);
        FOk = new wxButton(this, wxID_OK, wxString());
        FZuordnen = new wxButton(this, wxID_ANY, wxString());
        FAbbrechen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();
        // OK starts greyed when the state cannot import. The handler below checks OkMoeglichS
        // again before closing.
        FOk->Enable(FZustand.OkMoeglichS());

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FZuordnen);
        Schalter->AddStretchSpacer();
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FAbbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(FZusammenfassung, wxSizerFlags().Expand().Border());
        Rahmen->Add(FListe, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Expand().Border());
        SetSizer(Rahmen);

        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (FZustand.OkMoeglichS())
                EndModal(wxID_OK);
        });
        FZuordnen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // Going back to the mapping closes the dialog with wxID_CANCEL. FAntwort remembers
            // that this was not a plain cancel.
            FAntwort = TVorschauAntwort::Zuordnen;
            EndModal(wxID_CANCEL);
        });
        ZeilenFuellen(FListe, FZustand.Zeilen(), 0);
        TextPopupAnhaengen(FZusammenfassung, TTextPopupArt::NurLesen);
        AttachControlEnter(this);
        // The summary first: it says what OK would do, and why it may not.
        AnfangsfokusSetzen(FZusammenfassung);
        Einrichten();
        BeschriftungenZuordnen(this);
    }

    // FAntwort is checked before the modal result, so Zuordnen wins over the wxID_CANCEL it closed
    // with. Otherwise OK gives Ok, and anything else gives Abbrechen.
    TVorschauAntwort Zeigen() {
        const int Ergebnis = ShowModal();
        if (FAntwort == TVorschauAntwort::Zuordnen)
            return FAntwort;
        return Ergebnis == wxID_OK ? TVorschauAntwort::Ok : TVorschauAntwort::Abbrechen;
    }

protected:
    void CaptionZuweisen() override {
        ZugaenglichenNamenSetzen(FZusammenfassung, FTexte.Zusammenfassung);
        FOk->SetLabel(Wx(FTexte.Ok));
        FZuordnen->SetLabel(Wx(FTexte.Zuordnen));
        FAbbrechen->SetLabel(Wx(FTexte.Abbrechen));
    }
    void SchalterEinrichten() override {
        SchalterAngleichen({FOk, FZuordnen, FAbbrechen});
        FZusammenfassung->SetMinSize(
            wxSize(TextBreite(FZusammenfassung, std::string(60, 'n')), MemoHoehe(FZusammenfassung, 3)));
        FListe->SetMinSize(wxSize(-1, FromDIP(260)));
        GetSizer()->SetSizeHints(this);
    }

private:
    const TImportVorschauZustand& FZustand;
    TImportTexte FTexte;
    wxTextCtrl* FZusammenfassung = nullptr;
    TBerichtsliste* FListe = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FZuordnen = nullptr;
    wxButton* FAbbrechen = nullptr;
    // This stays Abbrechen unless the mapping button was pressed.
    TVorschauAntwort FAntwort = TVorschauAntwort::Abbrechen;
};

// Returns nullopt when the clipboard cannot be opened, when it holds no text, or when reading
// fails. It closes the clipboard only after a successful Open.
std::optional<std::string> ZwischenablageText() {
    std::optional<std::string> Text;
    if (!wxTheClipboard->Open())
        return Text;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject Daten;
        if (wxTheClipboard->GetData(Daten))
            Text = Utf8(Daten.GetText());
    }
    wxTheClipboard->Close();
    return Text;
}

// ---------------------------------------------------------------------------------------------
// Teams list

class TMannschaftenForm : public TDialogBasis {
public:
    TMannschaftenForm(wxWindow* AOwner, TMannschaftenZustand& AZustand)
        : TDialogBasis(AOwner, MannschaftenTexte().Titel, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
          FZustand(AZustand), FTexte(MannschaftenTexte()) {
        HilfeKontextSetzen(this, hiMannschaften);
        // Esc is switched off here as in the halls list; FSchliessen gets its own handler in
        // SchalterBinden.
        SetEscapeId(wxID_NONE);
        FelderErstellen();
        SchalterErstellen();
        RahmenSetzen();

        AnzeigeBinden();
        SchalterBinden();
        ListenBinden();
        TastenBinden();

        // The team list's tracker uses true and the player list's uses false, the same flags their
        // SpaltenbreitenLaden calls use below.
        FTracker = std::make_unique<TListViewBreitenTracker>(FMannschaften, "Mannschaften", true);
        FSpielerTracker = std::make_unique<TListViewBreitenTracker>(FSpieler, "MannschaftenSpieler", false);
        // If nothing is selected but teams exist, the first team is selected, so the player list
        // shows its players at once.
        if (FZustand.Auswahl() < 0 && FZustand.Zeilenzahl() > 0)
            FZustand.SetAuswahl(0);
        Auffrischen();
        TextPopupAnhaengen(FInfo, TTextPopupArt::NurLesen);
        AttachControlEnter(this);
        // With no teams the focus starts on the filter, since an empty list has nothing to act on.
        AnfangsfokusSetzen(FZustand.Zeilenzahl() > 0 ? static_cast<wxWindow*>(FMannschaften) : FFilter);
        Einrichten();
        BeschriftungenZuordnen(this);
        SpaltenbreitenLaden(FMannschaften, "Mannschaften", true);
        SpaltenbreitenLaden(FSpieler, "MannschaftenSpieler", false);
        // SpaltenZeigen runs again after the saved widths are loaded.
        SpaltenZeigen();
    }

protected:
    void CaptionZuweisen() override {
        ZugaenglichenNamenSetzen(FFilter, FTexte.Anzeigen);
        FNation->SetLabel(Wx(FTexte.NationVerwenden));
        FVerein->SetLabel(Wx(FTexte.VereinVerwenden));
        ZugaenglichenNamenSetzen(FInfo, FTexte.InformationName);
        FMannschaftHinzufuegen->SetLabel(Wx(FTexte.MannschaftHinzufuegen));
        FSpielerHinzufuegen->SetLabel(Wx(FTexte.SpielerHinzufuegen));
        FImportieren->SetLabel(Wx(FTexte.Importieren));
        FExportieren->SetLabel(Wx(FTexte.Exportieren));
        FRueckzug->SetLabel(Wx(FTexte.Rueckzug));
        FOk->SetLabel(Wx(FTexte.Ok));
        FSchliessen->SetLabel(Wx(FTexte.Schliessen));
    }
    void SchalterEinrichten() override {
        SchalterAngleichen({FMannschaftHinzufuegen, FSpielerHinzufuegen, FImportieren, FExportieren,
                            FRueckzug, FOk, FSchliessen});
        // The info box is at least 40 letters 'n' wide and five lines tall.
        FInfo->SetMinSize(wxSize(TextBreite(FInfo, std::string(40, 'n')), MemoHoehe(FInfo, 5)));
        GetSizer()->SetSizeHints(this);
    }
    void FensterEinrichten() override {
        // The owner's size less a margin, within the work area, not smaller than needed.
        wxWindow* Owner = Besitzer();
        // GetFromWindow gives wxNOT_FOUND when no display is found; max(0, …) turns that into the
        // first display.
        const wxRect Arbeit =
            wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(Owner ? Owner : this))))
                .GetClientArea();
        // The owner's size less 50 DIP, or 900×600 DIP without an owner. Each side is raised to
        // 600×430 DIP and then capped at the work area less 20 pixels. The cap comes last and
        // wins: a work area 580 wide gives min(600, 560) = 560.
        wxSize Groesse = Owner ? Owner->GetSize() - FromDIP(wxSize(50, 50)) : FromDIP(wxSize(900, 600));
        Groesse.x = std::min(std::max(Groesse.x, FromDIP(600)), Arbeit.width - 20);
        Groesse.y = std::min(std::max(Groesse.y, FromDIP(430)), Arbeit.height - 20);
        SetSize(Groesse);
        CentreOnScreen();
    }

private:
    // The filter, the nation and club switches, the information and the two lists.
    void FelderErstellen() {
        FFilter = new TRadiogruppe(this, wxID_ANY, Wx(FTexte.Anzeigen), wxDefaultPosition, wxDefaultSize,
                                   WxListe(FTexte.Filter), 1, wxRA_SPECIFY_COLS);
        FNation = new wxCheckBox(this, wxID_ANY, wxString());
        FVerein = new wxCheckBox(this, wxID_ANY, wxString());
        FInfo = new wxTextCtrl(this, wxID_ANY, Wx(FTexte.Information), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY | wxTE_NOHIDESEL);
        FMannschaften = new TBerichtsliste(this, FTexte.MannschaftenListe);
        // One column per TMannschaftSpalte from 0 to Spieler, in enum order; Art is also passed as
        // the column's id.
        for (int Art = 0; Art <= static_cast<int>(TMannschaftSpalte::Spieler); ++Art)
            FMannschaften->SpalteHinzufuegen(MannschaftSpaltenTitel(static_cast<TMannschaftSpalte>(Art)),
                                             Spaltenbreite(static_cast<TMannschaftSpalte>(Art)),
                                             TSpaltenAusrichtung::Mitte, Art);
        FSpieler = new TBerichtsliste(this, FTexte.SpielerListe);
        for (const std::string& Titel : FTexte.SpielerSpalten)
            FSpieler->SpalteHinzufuegen(Titel, FromDIP(130), TSpaltenAusrichtung::Mitte);
    }

    void SchalterErstellen() {
        FMannschaftHinzufuegen = new wxButton(this, wxID_ANY, wxString());
        FSpielerHinzufuegen = new wxButton(this, wxID_ANY, wxString());
        FImportieren = new wxButton(this, wxID_ANY, wxString());
        FExportieren = new wxButton(this, wxID_ANY, wxString());
        FRueckzug = new wxButton(this, wxID_ANY, wxString());
        // The withdrawal button exists always, but it is shown only when the state offers it.
        FRueckzug->Show(FZustand.RueckzugAngebotenS());
        FOk = new wxButton(this, wxID_OK, wxString());
        FSchliessen = new wxButton(this, wxID_CANCEL, wxString());
        FOk->SetDefault();
    }

    void RahmenSetzen() {
        auto* Schalter = new wxBoxSizer(wxVERTICAL);
        Schalter->Add(FNation, wxSizerFlags().Border(wxBOTTOM));
        Schalter->Add(FVerein);
        auto* Oben = new wxBoxSizer(wxHORIZONTAL);
        Oben->Add(FFilter, wxSizerFlags().Border(wxRIGHT));
        Oben->Add(Schalter, wxSizerFlags().Border(wxRIGHT));
        Oben->Add(FInfo, wxSizerFlags(1).Expand());
        auto* Listen = new wxBoxSizer(wxHORIZONTAL);
        // The teams list takes 62 parts and the players list 38 parts of the width.
        Listen->Add(FMannschaften, wxSizerFlags(62).Expand().Border(wxRIGHT));
        Listen->Add(FSpieler, wxSizerFlags(38).Expand());
        auto* Unten = new wxBoxSizer(wxHORIZONTAL);
        Unten->Add(FMannschaftHinzufuegen, wxSizerFlags().Border(wxRIGHT));
        Unten->Add(FSpielerHinzufuegen, wxSizerFlags().Border(wxRIGHT));
        Unten->Add(FImportieren, wxSizerFlags().Border(wxRIGHT));
        Unten->Add(FExportieren, wxSizerFlags().Border(wxRIGHT));
        Unten->Add(FRueckzug);
        Unten->AddStretchSpacer();
        Unten->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Unten->Add(FSchliessen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(Oben, wxSizerFlags().Expand().Border());
        Rahmen->Add(Listen, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Unten, wxSizerFlags().Expand().Border());
        SetSizer(Rahmen);
    }

    // The filter and the nation and club switches go to the state and refresh the lists.
    void AnzeigeBinden() {
        FFilter->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) {
            // The filter index is cast to TKategorieFilter, so the radio items must keep the
            // enum's order.
            FZustand.SetFilter(static_cast<TKategorieFilter>(FFilter->GetSelection()));
            Auffrischen();
        });
        FNation->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            FZustand.SetNationS(FNation->GetValue());
            Auffrischen();
        });
        FVerein->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            FZustand.SetVereinS(FVerein->GetValue());
            Auffrischen();
        });
    }

    void SchalterBinden() {
        // Needed because Esc is off: without it the close button would not end the dialog.
        FSchliessen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
        FMannschaftHinzufuegen->Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { Ausfuehren(FMannschaften, TListenBefehl::Hinzufuegen); });
        FSpielerHinzufuegen->Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { Ausfuehren(FSpieler, TListenBefehl::Hinzufuegen); });
        FImportieren->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Importieren(); });
        // Export runs through the state with default arguments and does not change the lists.
        FExportieren->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FZustand.ExportBefehl({}); });
        FRueckzug->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            FZustand.MannschaftZiehtZurueck();
            Auffrischen();
            FMannschaften->SetFocus();
        });
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // The rows are rebuilt even when the check fails, so whatever Pruefen changed in the
            // state is shown. The dialog closes only on success.
            const bool OkS = FZustand.Pruefen();
            Auffrischen();
            if (OkS)
                EndModal(wxID_OK);
            else
                FMannschaften->SetFocus();
        });
    }

    void ListenBinden() {
        FMannschaften->BeiAuswahl([this] {
            // Only a selection that differs from the state's refills the player list. A selection
            // equal to the stored one leaves it as it is.
            if (FMannschaften->Auswahl() != FZustand.Auswahl()) {
                FZustand.SetAuswahl(FMannschaften->Auswahl());
                SpielerAuffrischen();
            }
        });
        FSpieler->BeiAuswahl([this] { FZustand.SetSpielerAuswahl(FSpieler->Auswahl()); });
        FMannschaften->BeiAktivierung([this](int) { Ausfuehren(FMannschaften, TListenBefehl::Bearbeiten); });
        FSpieler->BeiAktivierung([this](int) { Ausfuehren(FSpieler, TListenBefehl::Bearbeiten); });
        for (TBerichtsliste* Liste : {FMannschaften, FSpieler})
            Liste->BeiKontextmenue([this, Liste] {
                const bool SpielerS = Liste == FSpieler;
                if (const auto Befehl = ListenMenue(this, FTexte.MenueHinzufuegen, FTexte.MenueBearbeiten,
                                                    FTexte.MenueEntfernen,
                                                    !SpielerS || FZustand.SpielerHinzufuegenMoeglichS(),
                                                    SpielerS ? FZustand.SpielerBearbeitenMoeglichS()
                                                             : FZustand.MannschaftBearbeitenMoeglichS()))
                    Ausfuehren(Liste, *Befehl);
            });
    }

    // The file shortcuts, then the list commands for the list that has the focus.
    void TastenBinden() {
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& AEvent) {
            const TKurztaste Taste = GedrueckteTaste(AEvent);
            // File shortcuts work wherever the focus is and end the key's handling.
            if (const auto Datei = MannschaftslisteBefehlFuerTaste(Taste)) {
                if (*Datei == TMannschaftslisteBefehl::Importieren)
                    Importieren();
                else
                    FZustand.ExportBefehl({});
                return;
            }
            const auto Befehl = ListenBefehlFuerTaste(Taste);
            // The teams list is checked before the players list. A list command goes only to the
            // list that holds the focus; any other key is passed on.
            for (TBerichtsliste* Liste : {FMannschaften, FSpieler})
                if (Befehl && FokusInnerhalb(Liste)) {
                    Ausfuehren(Liste, *Befehl);
                    return;
                }
            AEvent.Skip();
        });
    }

    void SpaltenZeigen() {
        // Club and nation are shown only while they are used; hidden columns keep their place.
        const std::vector<TMannschaftSpalte> Spalten = FZustand.Spalten();
        for (int Art = 0; Art <= static_cast<int>(TMannschaftSpalte::Spieler); ++Art) {
            // A column is visible exactly when the state's current column list contains it.
            const bool SichtbarS = std::find(Spalten.begin(), Spalten.end(),
                                             static_cast<TMannschaftSpalte>(Art)) != Spalten.end();
            // Before the list is shown its columns report no width; what is hidden is kept here.
            auto& Gezeigt = FSpalteGezeigt[static_cast<std::size_t>(Art)];
            // A column is hidden by setting its width to 0. It is shown again at its computed
            // default width, not at the width it had before. Columns whose visibility has not
            // changed keep their width.
            if (!SichtbarS && Gezeigt)
                FMannschaften->SpaltenBreiteSetzen(Art, 0);
            else if (SichtbarS && !Gezeigt)
                FMannschaften->SpaltenBreiteSetzen(Art, Spaltenbreite(static_cast<TMannschaftSpalte>(Art)));
            Gezeigt = SichtbarS;
        }
    }

    // Name, club and nation get room for 18, 20 and 14 letters; the other columns for their
    // header and a short value.
    int Spaltenbreite(TMannschaftSpalte AArt) const {
        // Every width is text measured in the list's font, plus 16 DIP of margin.
        const int Rand = FromDIP(16);
        switch (AArt) {
        case TMannschaftSpalte::Name:
            return TextBreite(FMannschaften, std::string(18, 'n')) + Rand;
        case TMannschaftSpalte::Verein:
            return TextBreite(FMannschaften, std::string(20, 'n')) + Rand;
        case TMannschaftSpalte::Nation:
            return TextBreite(FMannschaften, std::string(14, 'n')) + Rand;
        default:
            // Other columns fit the wider of their header and 12 letters 'n'.
            return std::max(TextBreite(FMannschaften, MannschaftSpaltenTitel(AArt)),
                            TextBreite(FMannschaften, std::string(12, 'n'))) +
                   Rand;
        }
    }

    std::vector<std::string> VolleZeile(const std::vector<std::string>& AZellen) const {
        const std::vector<TMannschaftSpalte> Spalten = FZustand.Spalten();
        // The state's rows hold cells only for the visible columns, in the order of Spalten. This
        // spreads them into a row with one cell per column and leaves the hidden columns empty.
        // For example, Spalten {Name, Spieler} with cells {"A", "3"} puts "A" at Name's index and
        // "3" at Spieler's index. Cells beyond the length of Spalten are dropped.
        std::vector<std::string> Zeile(static_cast<std::size_t>(TMannschaftSpalte::Spieler) + 1);
        for (std::size_t I = 0; I < Spalten.size() && I < AZellen.size(); ++I)
            Zeile[static_cast<std::size_t>(Spalten[I])] = AZellen[I];
        return Zeile;
    }

    void Auffrischen() {
        // The controls are set from the state rather than the other way round, so they show
        // exactly what the state holds.
        FFilter->SetSelection(static_cast<int>(FZustand.Filter()));
        FNation->SetValue(FZustand.NationS());
        FVerein->SetValue(FZustand.VereinS());
        // Visibility is settled before the rows are filled, so the cells land in columns that
        // already have their final widths.
        SpaltenZeigen();
        std::vector<std::vector<std::string>> Zeilen;
        for (const auto& Zeile : FZustand.Zeilen())
            Zeilen.push_back(VolleZeile(Zeile));
        ZeilenFuellen(FMannschaften, Zeilen, FZustand.Auswahl());
        SpielerAuffrischen();
    }

    void SpielerAuffrischen() {
        ZeilenFuellen(FSpieler, FZustand.SpielerZeilen(), FZustand.SpielerAuswahl());
        // The add-player button follows the state, for example when no team is selected.
        FSpielerHinzufuegen->Enable(FZustand.SpielerHinzufuegenMoeglichS());
    }

    void Importieren() {
        const TZuordnungDialog Zuordnung = [this](TSpaltenzuordnungZustand& AZustand) {
            TSpaltenzuordnungForm Form(this, AZustand);
            return Form.ShowModal() == wxID_OK;
        };
        const TVorschauDialog Vorschau = [this](const TImportVorschauZustand& AZustand) {
            TImportVorschauForm Form(this, AZustand);
            return Form.Zeigen();
        };
        // The state receives the clipboard reader and the two dialog callbacks. It decides which
        // dialogs to show and returns true only if the teams changed.
        if (FZustand.ImportBefehl({{}, ZwischenablageText}, Zuordnung, Vorschau))
            Auffrischen();
        FMannschaften->SetFocus();
    }

    void Ausfuehren(TBerichtsliste* AListe, TListenBefehl ABefehl) {
        const TMannschaftDialog Mannschaft = [this](TMannschaftBearbeitenZustand& AZustand) {
            TMannschaftForm Form(this, AZustand);
            return Form.ShowModal() == wxID_OK;
        };
        const TSpielerDialog Spieler = [this](TSpielerBearbeitenZustand& AZustand) {
            TSpielerForm Form(this, AZustand);
            return Form.ShowModal() == wxID_OK;
        };
        // Both selections are copied to the state first, so the command acts on the rows shown as
        // selected.
        FZustand.SetAuswahl(FMannschaften->Auswahl());
        FZustand.SetSpielerAuswahl(FSpieler->Auswahl());
        const bool SpielerS = AListe == FSpieler;
        bool GeaendertS = false;
        switch (ABefehl) {
        case TListenBefehl::Hinzufuegen:
            // Adding a team is always allowed. Adding a player first checks that the state can
            // take one, and the && skips the dialog otherwise.
            GeaendertS = SpielerS
                             ? FZustand.SpielerHinzufuegenMoeglichS() && FZustand.SpielerHinzufuegen(Spieler)
                             : FZustand.MannschaftHinzufuegen(Mannschaft);
            break;
        case TListenBefehl::Bearbeiten:
            GeaendertS =
                SpielerS
                    ? FZustand.SpielerBearbeitenMoeglichS() && FZustand.SpielerBearbeiten(Spieler)
                    : FZustand.MannschaftBearbeitenMoeglichS() && FZustand.MannschaftBearbeiten(Mannschaft);
            break;
        case TListenBefehl::Entfernen:
            // Removal uses the same edit checks as editing, in each list.
            GeaendertS = SpielerS
                             ? FZustand.SpielerBearbeitenMoeglichS() && FZustand.SpielerEntfernen()
                             : FZustand.MannschaftBearbeitenMoeglichS() && FZustand.MannschaftEntfernen();
            break;
        }
        if (GeaendertS)
            Auffrischen();
        // After adding or editing a player the focus stays with the players.
        AListe->SetFocus();
    }

    TMannschaftenZustand& FZustand;
    TMannschaftenTexte FTexte;
    wxRadioBox* FFilter = nullptr;
    wxCheckBox* FNation = nullptr;
    wxCheckBox* FVerein = nullptr;
    wxTextCtrl* FInfo = nullptr;
    TBerichtsliste* FMannschaften = nullptr;
    TBerichtsliste* FSpieler = nullptr;
    wxButton* FMannschaftHinzufuegen = nullptr;
    wxButton* FSpielerHinzufuegen = nullptr;
    wxButton* FImportieren = nullptr;
    wxButton* FExportieren = nullptr;
    wxButton* FRueckzug = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FSchliessen = nullptr;
    std::unique_ptr<TListViewBreitenTracker> FTracker;
    std::unique_ptr<TListViewBreitenTracker> FSpielerTracker;
    // Which of the six team columns are shown; all of them when the list is built.
    std::array<bool, static_cast<std::size_t>(TMannschaftSpalte::Spieler) + 1> FSpalteGezeigt{
        true, true, true, true, true, true};
};

} // namespace

wxBitmap LogoBitmap(const std::vector<uint8_t>& ADaten, const wxSize& AGroesse) {
    // Without data, or with a size that is not positive, the result is an invalid bitmap, which
    // LogoZeigen shows as an empty preview.
    if (ADaten.empty() || AGroesse.x <= 0 || AGroesse.y <= 0)
        return wxBitmap();
    // Registers the handlers for every format wx supports, so LoadFile on the stream can detect
    // the picture's type from its content.
    wxInitAllImageHandlers();
    wxMemoryInputStream Strom(ADaten.data(), ADaten.size());
    wxLogNull Still;
    wxImage Bild;
    if (!Bild.LoadFile(Strom) || !Bild.IsOk() || Bild.GetWidth() <= 0 || Bild.GetHeight() <= 0)
        return wxBitmap();
    // Scales to fit inside AGroesse and keeps the aspect ratio. For example, 800×400 into 400×300
    // gives a factor of min(0.5, 0.75) = 0.5, so the result is 400×200.
    const double Faktor =
        std::min(double(AGroesse.x) / Bild.GetWidth(), double(AGroesse.y) / Bild.GetHeight());
    // A side that scales below one pixel is kept at 1: 10000×1 into 400×300 gives a factor of
    // 0.04, so the result is 400×1.
    Bild.Rescale(std::max(1, int(Bild.GetWidth() * Faktor)), std::max(1, int(Bild.GetHeight() * Faktor)),
                 wxIMAGE_QUALITY_HIGH);
    return wxBitmap(Bild);
}

// True only when the dialog ended with OK; the state has been changed during editing either way.
bool TurnierinformationenBearbeiten(wxWindow* AOwner, TTurnierinformationenZustand& AZustand) {
    TTurnierinformationenForm Dialog(AOwner, AZustand);
    return Dialog.ShowModal() == wxID_OK;
}

// True only when OK ended the dialog; Close and the close box give false.
bool HallenBearbeiten(wxWindow* AOwner, THallenZustand& AZustand) {
    THallenForm Dialog(AOwner, AZustand);
    return Dialog.ShowModal() == wxID_OK;
}

// True only when OK ended the dialog after the state's check passed.
bool MannschaftenBearbeiten(wxWindow* AOwner, TMannschaftenZustand& AZustand) {
    TMannschaftenForm Dialog(AOwner, AZustand);
    return Dialog.ShowModal() == wxID_OK;
}

} // namespace rundora
