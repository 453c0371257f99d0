/*
 * Two modal dialogs. One edits a match's day, time, hall, category, sides, round and template
 * through a TSpielBearbeitenZustand and previews the result. The other asks for a number of
 * minutes and checks it. In the match dialog each control writes its change into the state, and
 * Geaendert then reselects the template the state reports and refreshes the preview. A category
 * change also reloads the side and template lists; a template choice or a swap reselects sides,
 * round and template from the state. TWertListe pairs a wxChoice with the TAuswahlListe it shows,
 * so selections are set and read as values rather than indices.
 */
#include "gui/schedule/SpielBearbeitenForm.h"

#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Feldgrenze.h"
#include "gui/ui/Steuerelementmasse.h"
#include "gui/ui/TimePicker.h"
#include "gui/ui/Ziffernfeld.h"
#include "schedule/Bearbeitung.h"
#include "texts/Rueckfragen.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace rundora {

namespace {

// A drop-down list of items that carry values; the selection is read back as a value.
class TWertListe {
public:
    // Must run before any other member is used, since every other member goes through FListe.
    wxChoice* Erstellen(wxWindow* AParent) {
        FListe = new wxChoice(AParent, wxID_ANY);
        return FListe;
    }
    wxChoice* Fenster() const { return FListe; }

    // Keeps a copy of the entries, so later Wert and Waehlen calls map indices against exactly the
    // texts shown.
    void Fuellen(const TAuswahlListe& AEintraege, std::optional<int32_t> AWert) {
        FEintraege = AEintraege;
        std::vector<std::string> Texte;
        for (const TAuswahlEintrag& E : AEintraege)
            Texte.push_back(E.Text);
        FListe->Set(WxListe(Texte));
        Waehlen(AWert);
    }
    // A nullopt or unknown value clears the selection (-1); it never falls back to the first
    // entry.
    void Waehlen(std::optional<int32_t> AWert) {
        const auto Treffer =
            std::find_if(FEintraege.begin(), FEintraege.end(),
                         [&](const TAuswahlEintrag& E) { return AWert && E.Wert == *AWert; });
        const int Index = Treffer != FEintraege.end() ? static_cast<int>(Treffer - FEintraege.begin()) : -1;
        if (FListe->GetSelection() != Index)
            FListe->SetSelection(Index);
    }
    // Returns nullopt when nothing is selected. Otherwise it returns the value of the entry at the
    // selected index.
    std::optional<int32_t> Wert() const {
        const int Index = FListe->GetSelection();
        return Index >= 0 && Index < static_cast<int>(FEintraege.size())
                   ? std::optional(FEintraege[static_cast<std::size_t>(Index)].Wert)
                   : std::nullopt;
    }

private:
    wxChoice* FListe = nullptr;
    TAuswahlListe FEintraege;
};

class TSpielBearbeitenForm : public TDialogBasis {
public:
    // Runs build, tooltips, Fuellen, then binding. Fuellen sets the controls before any handler is
    // bound.
    TSpielBearbeitenForm(wxWindow* AOwner, TSpielBearbeitenZustand& AZustand, TSpielUebernehmenEvent AVorher)
        : TDialogBasis(AOwner, AZustand.Caption()), FZustand(AZustand), FVorher(std::move(AVorher)),
          FTexte(SpielBearbeitenTexte()) {
        HilfeKontextSetzen(this, hiSpielBearbeiten);
        wxFlexGridSizer* Felder = FelderErstellen();
        wxStaticText* LabelVorschau = VorschauErstellen();
        wxBoxSizer* Schalter = SchalterErstellen();
        RahmenSetzen(Felder, LabelVorschau, Schalter);
        HinweiseSetzen();

        Fuellen();
        AuswahlenBinden();
        SchalterBinden();

        AttachControlEnter(this);
        // The day list is focused first only when the state shows it; otherwise the time field is.
        AnfangsfokusSetzen(FZustand.SpieltagSichtbarS() ? FSpieltag.Fenster()
                                                        : static_cast<wxWindow*>(FZeit));
        Einrichten();
    }

protected:
    void SchalterEinrichten() override {
        SchalterAngleichen({FPruefen, FOk, FSchliessen});
        GetSizer()->SetSizeHints(this);
    }

private:
    // The fields from match day to template, one row each; category and swap sit in the field column.
    wxFlexGridSizer* FelderErstellen() {
        auto* Felder = new wxFlexGridSizer(2, wxSize(FromDIP(8), FromDIP(6)));
        Felder->AddGrowableCol(1, 1);
        // Each label is made right before its field: Windows readers take it as the field's name.
        const auto Zeile = [&](const std::string& ALabel, const std::function<wxWindow*()>& AErstellen) {
            auto* Label = new wxStaticText(this, wxID_ANY, Wx(ALabel));
            wxWindow* Feld = AErstellen();
            ZugaenglichenNamenSetzen(Feld, ALabel);
            Label->Bind(wxEVT_LEFT_UP, [Feld](wxMouseEvent&) { Feld->SetFocus(); });
            Felder->Add(Label, wxSizerFlags().CenterVertical());
            // The time picker gets its arrows beside it in a horizontal pair; every other field
            // expands across the column. AErstellen has already run, so FZeit is set by the time
            // of this comparison.
            if (Feld != FZeit) {
                Felder->Add(Feld, wxSizerFlags().Expand());
                return Label;
            }
            auto* Paar = new wxBoxSizer(wxHORIZONTAL);
            Paar->Add(FZeit, wxSizerFlags().CenterVertical());
            Paar->Add(FZeit->Pfeile(), wxSizerFlags().CenterVertical());
            Felder->Add(Paar);
            return Label;
        };
        FLabelSpieltag = Zeile(FTexte.Spieltag, [this] { return FSpieltag.Erstellen(this); });
        Zeile(FTexte.Zeit, [this] { return FZeit = new TTimePicker(this); });
        Zeile(FTexte.Halle, [this] { return FHalle.Erstellen(this); });
        // One row, so the choices sit side by side. The radio box carries its own caption, so
        // column 0 gets an empty spacer.
        FKategorie = new wxRadioBox(this, wxID_ANY, Wx(FTexte.Kategorie), wxDefaultPosition, wxDefaultSize,
                                    WxListe(FTexte.KategorieEintraege), 1, wxRA_SPECIFY_ROWS);
        Felder->AddSpacer(0);
        Felder->Add(FKategorie);
        Zeile(FTexte.M1, [this] { return FM1.Erstellen(this); });
        Zeile(FTexte.M2, [this] { return FM2.Erstellen(this); });
        FTauschen = new wxButton(this, wxID_ANY, Wx(FTexte.Tauschen));
        Felder->AddSpacer(0);
        Felder->Add(FTauschen);
        Zeile(FTexte.Runde, [this] { return FRunde.Erstellen(this); });
        Zeile(FTexte.Vorlage, [this] { return FVorlage.Erstellen(this); });
        return Felder;
    }

    // The read-only preview of the game as it will be stored.
    wxStaticText* VorschauErstellen() {
        auto* LabelVorschau = new wxStaticText(this, wxID_ANY, Wx(FTexte.Vorschau));
        FVorschau = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxTE_MULTILINE | wxTE_READONLY | wxTE_PROCESS_ENTER);
        ZugaenglichenNamenSetzen(FVorschau, FTexte.Vorschau);
        FVorschau->SetMinSize(wxSize(FromDIP(560), MemoHoehe(FVorschau, 12)));
        return LabelVorschau;
    }

    wxBoxSizer* SchalterErstellen() {
        FPruefen = new wxButton(this, wxID_ANY, Wx(FTexte.Pruefen));
        FOk = new wxButton(this, wxID_OK, Wx(FTexte.Ok));
        FSchliessen = new wxButton(this, wxID_CANCEL, Wx(FTexte.Schliessen));
        FOk->SetDefault();

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FPruefen);
        Schalter->AddStretchSpacer();
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FSchliessen);
        return Schalter;
    }

    void RahmenSetzen(wxFlexGridSizer* AFelder, wxStaticText* ALabelVorschau, wxBoxSizer* ASchalter) {
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(AFelder, wxSizerFlags().Expand().Border());
        Rahmen->Add(ALabelVorschau, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        Rahmen->Add(FVorschau, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(ASchalter, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
        SetSizer(Rahmen);
    }

    void HinweiseSetzen() {
        // Holds pointers into FTexte, which lives as long as the dialog.
        for (const auto& [Fenster, Hinweis] : std::initializer_list<std::pair<wxWindow*, const std::string*>>{
                 {FSpieltag.Fenster(), &FTexte.SpieltagHint},
                 {FZeit, &FTexte.ZeitHint},
                 {FHalle.Fenster(), &FTexte.HalleHint},
                 {FKategorie, &FTexte.KategorieHint},
                 {FM1.Fenster(), &FTexte.M1Hint},
                 {FM2.Fenster(), &FTexte.M2Hint},
                 {FRunde.Fenster(), &FTexte.RundeHint},
                 {FVorlage.Fenster(), &FTexte.VorlageHint},
                 {FVorschau, &FTexte.VorschauHint}})
            Fenster->SetToolTip(Wx(*Hinweis));
    }

    // Every change of a field goes to the state; the window then shows the result.
    void AuswahlenBinden() {
        FSpieltag.Fenster()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The selection index plus one is the day number, matching Fuellen, which selects day
            // minus one.
            FZustand.SetSpieltag(FSpieltag.Fenster()->GetSelection() + 1);
            Geaendert();
        });
        FZeit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            // Fuellen sets the time with FLadenS true, so that text is not stored back as a user
            // change.
            if (FLadenS)
                return;
            FZustand.SetUhrzeit(FZeit->Zeit());
            Geaendert();
        });
        FHalle.Fenster()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            FZustand.SetHalle(FHalle.Wert());
            Geaendert();
        });
        FKategorie->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) {
            // Index 1 sets DamenS true, any other index false. ListenFuellen then reloads both
            // side lists and the template list from the state.
            FZustand.SetDamenS(FKategorie->GetSelection() == 1);
            ListenFuellen();
            Geaendert();
        });
        FM1.Fenster()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            FZustand.SetSeite(1, FM1.Wert());
            Geaendert();
        });
        FM2.Fenster()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            FZustand.SetSeite(2, FM2.Wert());
            Geaendert();
        });
        FRunde.Fenster()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            const std::optional<int32_t> Wert = FRunde.Wert();
            // The round's value is cast to TRundentyp; no selection stores nullopt.
            FZustand.SetRunde(Wert ? std::optional(static_cast<TRundentyp>(*Wert)) : std::nullopt);
            Geaendert();
        });
        FVorlage.Fenster()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // No selection stores VorlageBenutzerdefiniert. The state may then have changed the
            // sides and round as well, so AuswahlZeigen reselects them rather than going through
            // Geaendert.
            FZustand.SetVorlage(FVorlage.Wert().value_or(VorlageBenutzerdefiniert));
            AuswahlZeigen();
            VorschauZeigen();
        });
    }

    void SchalterBinden() {
        FTauschen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // Tauschen changes both sides in the state, so the lists are reselected and the
            // preview is rebuilt.
            FZustand.Tauschen();
            AuswahlZeigen();
            VorschauZeigen();
        });
        FPruefen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FZustand.PruefenZeigen(); });
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Ok(); });
        FVorschau->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Ok(); });
    }

    // FLadenS stays true throughout, so events raised while filling are not stored back. The
    // category is set before ListenFuellen, and the preview is built last, from the filled state.
    void Fuellen() {
        FLadenS = true;
        std::vector<std::string> Tage = FZustand.Spieltage();
        FSpieltag.Fenster()->Set(WxListe(Tage));
        // The day number minus one is the list index; the label is hidden together with the list.
        FSpieltag.Fenster()->SetSelection(FZustand.Spieltag() - 1);
        FSpieltag.Fenster()->Show(FZustand.SpieltagSichtbarS());
        FLabelSpieltag->Show(FZustand.SpieltagSichtbarS());
        FZeit->SetZeit(FZustand.Uhrzeit());
        FHalle.Fuellen(FZustand.HallenListe(), FZustand.Halle());
        FKategorie->SetSelection(FZustand.DamenS() ? 1 : 0);
        FRunde.Fuellen(FZustand.RundenListe(), FZustand.Runde()
                                                   ? std::optional(static_cast<int32_t>(*FZustand.Runde()))
                                                   : std::nullopt);
        ListenFuellen();
        VorschauZeigen();
        FLadenS = false;
    }

    // Reloads both side lists and the template list and selects the state's current values.
    void ListenFuellen() {
        FM1.Fuellen(FZustand.SeitenListe(1), FZustand.Seite(1));
        FM2.Fuellen(FZustand.SeitenListe(2), FZustand.Seite(2));
        FVorlage.Fuellen(FZustand.VorlagenListe(), FZustand.Vorlage());
    }

    // After a template or a swap: the lists show what the state chose.
    void AuswahlZeigen() {
        // FLadenS keeps these reselections from being taken as user changes.
        FLadenS = true;
        FM1.Waehlen(FZustand.Seite(1));
        FM2.Waehlen(FZustand.Seite(2));
        FRunde.Waehlen(FZustand.Runde() ? std::optional(static_cast<int32_t>(*FZustand.Runde()))
                                        : std::nullopt);
        FVorlage.Waehlen(FZustand.Vorlage());
        FLadenS = false;
    }

    // A change by the user makes the match a custom one again.
    void Geaendert() {
        // Does nothing while loading. Otherwise the template list shows the state's template, and
        // the preview is rebuilt.
        if (FLadenS)
            return;
        FLadenS = true;
        FVorlage.Waehlen(FZustand.Vorlage());
        FLadenS = false;
        VorschauZeigen();
    }

    void VorschauZeigen() {
        // ChangeValue raises no text event; the preview then scrolls back to its start.
        FVorschau->ChangeValue(Wx(FZustand.Vorschau()));
        FVorschau->ShowPosition(0);
    }

    void Ok() {
        // On a refused takeover the dialog simply stays open.
        if (FZustand.Uebernehmen(FVorher))
            EndModal(wxID_OK);
    }

    TSpielBearbeitenZustand& FZustand;
    TSpielUebernehmenEvent FVorher;
    TSpielBearbeitenTexte FTexte;
    // True while Fuellen, AuswahlZeigen or Geaendert set controls from the state.
    bool FLadenS = false;
    TWertListe FSpieltag;
    wxStaticText* FLabelSpieltag = nullptr;
    TTimePicker* FZeit = nullptr;
    TWertListe FHalle;
    wxRadioBox* FKategorie = nullptr;
    TWertListe FM1;
    TWertListe FM2;
    wxButton* FTauschen = nullptr;
    TWertListe FRunde;
    TWertListe FVorlage;
    wxTextCtrl* FVorschau = nullptr;
    wxButton* FPruefen = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FSchliessen = nullptr;
};

// The minutes of a shift: digits only, two at most; the arrows are for the mouse.
class TMinutenForm : public TDialogBasis {
public:
    // The field starts with the suggestion as given. The arrows are clamped to 1 to
    // MaxVerschiebeMinuten, so a suggestion of 0 shows "0" in the field with the arrows at 1.
    TMinutenForm(wxWindow* AOwner, int32_t AVorschlag, TRueckfragen& ARueckfragen)
        : TDialogBasis(AOwner, MinutenTitelText(), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
          FRueckfragen(ARueckfragen) {
        HilfeKontextSetzen(this, hiSpielBearbeiten);
        auto* Label = new wxStaticText(this, wxID_ANY, Wx(MinutenLabelText()));
        FFeld = new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", AVorschlag), wxDefaultPosition,
                               wxDefaultSize);
        FeldgrenzeSetzen(FFeld, std::to_string(MaxVerschiebeMinuten).size());
        NurZiffern(FFeld);
        ZugaenglichenNamenSetzen(FFeld, MinutenLabelText());
        auto* Pfeile = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        Pfeile->SetRange(1, MaxVerschiebeMinuten);
        Pfeile->SetValue(std::clamp(AVorschlag, 1, MaxVerschiebeMinuten));
        NurMitMaus(Pfeile);
        ZugaenglichenNamenSetzen(Pfeile, MinutenLabelText());
        Pfeile->Bind(wxEVT_SPIN, [this](wxSpinEvent& AEvent) {
            // ChangeValue raises no text event; the field is only read when OK is pressed.
            FFeld->ChangeValue(wxString::Format("%d", AEvent.GetPosition()));
        });
        FFeld->SetMinSize(
            wxSize(TextBreite(FFeld, std::to_string(MaxVerschiebeMinuten) + "MM") + FromDIP(10), -1));
        auto* Ok = new wxButton(this, wxID_OK, Wx(MinutenOkText()));
        auto* Abbrechen = new wxButton(this, wxID_CANCEL, Wx(MinutenAbbrechenText()));
        Ok->SetDefault();
        SchalterAngleichen({Ok, Abbrechen});
        auto* Zeile = new wxBoxSizer(wxHORIZONTAL);
        Zeile->Add(Label, wxSizerFlags().CenterVertical().Border(wxRIGHT, 5));
        Zeile->Add(FFeld, wxSizerFlags().CenterVertical());
        Zeile->Add(Pfeile, wxSizerFlags().CenterVertical());
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(Ok, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(Abbrechen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(Zeile, wxSizerFlags().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Center().Border());
        // SetSizerAndFit also sizes the dialog to its content.
        SetSizerAndFit(Rahmen);
        // OK goes through Pruefen, which ends the dialog only for a value MinutenLesen accepts.
        Ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Pruefen(); });
        AnfangsfokusSetzen(FFeld);
        Einrichten();
        // Selects the suggested number, so typing replaces it.
        FFeld->SelectAll();
    }

    // Holds the checked value after OK; it stays 0 until then.
    int32_t Minuten() const { return FMinuten; }

private:
    // On an invalid value the same text is both announced and shown as information. Focus then
    // returns to the field with its text selected.
    void Pruefen() {
        const std::optional<int32_t> Minuten = MinutenLesen(Utf8(FFeld->GetValue()));
        if (!Minuten) {
            FRueckfragen.Ansagen(MinutenUngueltigText());
            FRueckfragen.Information(MinutenUngueltigText());
            FFeld->SetFocus();
            FFeld->SelectAll();
            return;
        }
        FMinuten = *Minuten;
        EndModal(wxID_OK);
    }

    TRueckfragen& FRueckfragen;
    wxTextCtrl* FFeld = nullptr;
    int32_t FMinuten = 0;
};

} // namespace

// True when the match dialog ended with wxID_OK, which Ok() sets only after Uebernehmen succeeds.
bool SpielBearbeitenZeigen(wxWindow* AOwner, TSpielBearbeitenZustand& AZustand,
                           const TSpielUebernehmenEvent& AVorher) {
    TSpielBearbeitenForm Form(AOwner, AZustand, AVorher);
    return Form.ShowModal() == wxID_OK;
}

// Returns nullopt when the dialog ends in any other way than OK. Otherwise it returns the minutes
// checked by Pruefen.
std::optional<int32_t> MinutenAbfragen(wxWindow* AOwner, int32_t AVorschlag, TRueckfragen& ARueckfragen) {
    TMinutenForm Form(AOwner, AVorschlag, ARueckfragen);
    if (Form.ShowModal() != wxID_OK)
        return std::nullopt;
    return Form.Minuten();
}

} // namespace rundora
