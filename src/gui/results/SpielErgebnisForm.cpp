/*
 * A modal dialog that enters one game's result through a TSpielErgebnisZustand. Each control's
 * event writes its new value into the state, and Anzeigen then copies the state's values and
 * switch flags back into every control. The state therefore decides what is selected, shown and
 * enabled. FLadenS is true during that copy, so events raised by the copy are not stored back as
 * user input. The goal scorer button passes the game to the goal scorer dialog through the state,
 * and OK asks the state to take the result over. ErgebnisEingeben builds the dialog on the stack
 * and reports whether it ended with wxID_OK.
 */
#include "gui/results/SpielErgebnisForm.h"

#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/results/TorschuetzenForm.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Feldgrenze.h"
#include "gui/ui/Messung.h"
#include "gui/ui/Steuerelementmasse.h"
#include "gui/ui/Ziffernfeld.h"
#include "results/SpielErgebnis.h"
#include "results/TorschuetzenEingabe.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>

namespace rundora {

namespace {

class TSpielErgebnisForm : public TDialogBasis {
public:
    // Builds all controls and sizers, then binds the events, and only then runs Anzeigen. The
    // controls therefore hold the state's values before the dialog is first shown, and the
    // handlers already exist when that copy runs.
    TSpielErgebnisForm(wxWindow* AOwner, TSpielErgebnisZustand& AZustand, TSpielUebernehmenEvent AVorher)
        : TDialogBasis(AOwner, AZustand.Texte().Caption), FZustand(AZustand), FVorher(std::move(AVorher)),
          FTexte(AZustand.Texte()) {
        HilfeKontextSetzen(this, hiErgebnisEingeben);
        // Escape does nothing: "Schließen" is the one way out without storing.
        SetEscapeId(wxID_NONE);
        InfoErstellen();
        wxFlexGridSizer* Felder = FelderErstellen();
        wxBoxSizer* Schalter = SchalterErstellen();
        RahmenSetzen(Felder, Schalter);
        EreignisseBinden();

        Anzeigen();
        AttachControlEnter(this);
        AnfangsfokusSetzen(FInfo);
        Einrichten();
    }

protected:
    void SchalterEinrichten() override {
        // SetSizeHints runs after the buttons are adjusted, so the dialog's minimum size includes
        // their final widths.
        SchalterAngleichen({FOk, FSchliessen, FTorschuetzen});
        GetSizer()->SetSizeHints(this);
    }

private:
    // The read-only game summary that opens the dialog.
    void InfoErstellen() {
        FInfo = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY);
        ZugaenglichenNamenSetzen(FInfo, FTexte.Caption);
        // The width is given in DIPs, so FromDIP scales it with the display's DPI.
        FInfo->SetMinSize(wxSize(FromDIP(560), MemoHoehe(FInfo, 9)));
    }

    // Status, special case, the goal fields and the free-throw winner, each label before its field.
    wxFlexGridSizer* FelderErstellen() {
        // Two columns, label then field, with 8 by 6 DIP gaps. Column 1 grows, so the fields take
        // any extra width.
        auto* Felder = new wxFlexGridSizer(2, wxSize(FromDIP(8), FromDIP(6)));
        Felder->AddGrowableCol(1, 1);
        FStatus = Liste(Felder, FTexte.Status, FZustand.StatusListe());
        FSonderfall = Liste(Felder, FTexte.Sonderfall, FZustand.SonderfallListe());
        // The cast relies on TTorfeld values running from 0 to TorfeldAnzahl - 1. Anzeigen indexes
        // FTorfelder and W.Torfelder by the same i.
        for (std::size_t i = 0; i < TorfeldAnzahl; ++i)
            Torfeld(Felder, static_cast<TTorfeld>(i));
        // The free-throw winner follows the goals: it is chosen once the score is known.
        std::tie(FLabelFreiwurf, FFreiwurf) =
            ListeMitLabel(Felder, FTexte.FreiwurfSieger, FZustand.FreiwurfListe());
        return Felder;
    }

    // The buttons, laid out in one row: goal scorers on the left, OK and close on the right.
    wxBoxSizer* SchalterErstellen() {
        // Close has wxID_ANY rather than wxID_CANCEL, so it only ends the dialog through the
        // handler bound in EreignisseBinden.
        FTorschuetzen = new wxButton(this, wxID_ANY, Wx(FTexte.Torschuetzen));
        FOk = new wxButton(this, wxID_OK, Wx(FTexte.Ok));
        FSchliessen = new wxButton(this, wxID_ANY, Wx(FTexte.Schliessen));
        FOk->SetDefault();

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->Add(FTorschuetzen);
        Schalter->AddStretchSpacer();
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FSchliessen);
        return Schalter;
    }

    void RahmenSetzen(wxFlexGridSizer* AFelder, wxBoxSizer* ASchalter) {
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        // Only the summary has proportion 1, so it alone grows when the dialog is made taller.
        Rahmen->Add(FInfo, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(AFelder, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
        Rahmen->Add(ASchalter, wxSizerFlags().Expand().Border());
        SetSizer(Rahmen);
    }

    void EreignisseBinden() {
        FStatus->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The value is stored only for a user change. Anzeigen runs in either case, so fields
            // that depend on the status are shown or hidden again at once.
            if (!FLadenS)
                FZustand.SetStatus(static_cast<TSpielStatus>(Wert(FStatus, FZustand.StatusListe())));
            Anzeigen();
        });
        FFreiwurf->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            if (!FLadenS)
                FZustand.SetFreiwurfSieger(Wert(FFreiwurf, FZustand.FreiwurfListe()));
            Anzeigen();
        });
        FSonderfall->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            if (!FLadenS)
                FZustand.SetSonderfall(Wert(FSonderfall, FZustand.SonderfallListe()));
            Anzeigen();
        });
        FTorschuetzen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // The state passes the game record to this callback. The callback builds a scorer
            // state from the teams and Rueckfragen, loads the game into it, and returns whether
            // the scorer dialog closed with OK.
            const bool OkS = FZustand.TorschuetzenBearbeiten([this](TSpielRec& ASpiel) {
                TSpielTorschuetzenZustand Dialog(FZustand.Mannschaften(), FZustand.Rueckfragen());
                Dialog.Init(ASpiel);
                return TorschuetzenBearbeiten(this, Dialog);
            });
            // Refreshes even after Close, since the state may have changed the game's summary.
            // Focus returns to the summary only after OK.
            Anzeigen();
            if (OkS)
                FInfo->SetFocus();
        });
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Ok(); });
        FSchliessen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
        // Swallows only Escape without modifiers, so Escape never closes this dialog. Every other
        // key, including Escape with a modifier, passes on through Skip.
        Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& AEvent) {
            if (AEvent.GetKeyCode() == WXK_ESCAPE && AEvent.GetModifiers() == wxMOD_NONE)
                return;
            AEvent.Skip();
        });
    }

    // Keeps the list's order, so choice index i is entry i. Wert and Waehlen both depend on this.
    static wxArrayString Texte(const TAuswahlListe& AListe) {
        std::vector<std::string> Texte;
        for (const TAuswahlEintrag& E : AListe)
            Texte.push_back(E.Text);
        return WxListe(Texte);
    }

    // Maps the selected index back to the entry's value. With entries valued {3, 5}, selection 1
    // gives 5, while no selection (-1) or an index past the end gives 0.
    static int32_t Wert(const wxChoice* AListe, const TAuswahlListe& AEintraege) {
        const int Wahl = AListe->GetSelection();
        return Wahl >= 0 && Wahl < static_cast<int>(AEintraege.size())
                   ? AEintraege[static_cast<std::size_t>(Wahl)].Wert
                   : 0;
    }

    // Selects the first entry carrying AWert. A value found in no entry selects index 0.
    // SetSelection is called only when the index actually changes.
    static void Waehlen(wxChoice* AListe, const TAuswahlListe& AEintraege, int32_t AWert) {
        const auto Treffer = std::find_if(AEintraege.begin(), AEintraege.end(),
                                          [&](const TAuswahlEintrag& E) { return E.Wert == AWert; });
        const int Index = Treffer != AEintraege.end() ? static_cast<int>(Treffer - AEintraege.begin()) : 0;
        if (AListe->GetSelection() != Index)
            AListe->SetSelection(Index);
    }

    // A label made right before its field, which it names for screen readers.
    wxStaticText* Beschriftung(wxFlexGridSizer* AFelder, const std::string& AText) {
        // The label takes column 0 of the current grid row, so the field added next lands beside
        // it.
        auto* Label = new wxStaticText(this, wxID_ANY, Wx(AText));
        AFelder->Add(Label, wxSizerFlags().CenterVertical());
        return Label;
    }

    std::pair<wxStaticText*, wxChoice*> ListeMitLabel(wxFlexGridSizer* AFelder, const std::string& AText,
                                                      const TAuswahlListe& AEintraege) {
        wxStaticText* Label = Beschriftung(AFelder, AText);
        auto* Liste = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, Texte(AEintraege));
        ZugaenglichenNamenSetzen(Liste, AText);
        // A static text does not take focus, so a click on the label moves focus to its list
        // instead.
        Label->Bind(wxEVT_LEFT_UP, [Liste](wxMouseEvent&) { Liste->SetFocus(); });
        AFelder->Add(Liste, wxSizerFlags().Expand());
        return {Label, Liste};
    }

    wxChoice* Liste(wxFlexGridSizer* AFelder, const std::string& AText, const TAuswahlListe& AEintraege) {
        return ListeMitLabel(AFelder, AText, AEintraege).second;
    }

    // Each goal field is one grid row: label, digits-only text box and arrows. Its length limit is
    // the digit count of MaxTore. With a MaxTore of 99, the limit would be 2 and the width would
    // be measured on "99MM", plus 10 DIP.
    void Torfeld(wxFlexGridSizer* AFelder, TTorfeld AFeld) {
        const auto i = static_cast<std::size_t>(AFeld);
        const std::string& Text = FTexte.Torfeld(AFeld);
        FTorLabels[i] = Beschriftung(AFelder, Text);
        auto* Feld = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize);
        FeldgrenzeSetzen(Feld, std::to_string(MaxTore).size());
        NurZiffern(Feld);
        Feld->SetMinSize(wxSize(TextBreite(Feld, std::to_string(MaxTore) + "MM") + FromDIP(10), -1));
        ZugaenglichenNamenSetzen(Feld, Text);
        Feld->SetToolTip(Wx(Text));
        FTorLabels[i]->Bind(wxEVT_LEFT_UP, [Feld](wxMouseEvent&) { Feld->SetFocus(); });
        auto* Pfeile = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        Pfeile->SetRange(0, MaxTore);
        NurMitMaus(Pfeile);
        ZugaenglichenNamenSetzen(Pfeile, Text);
        // SetValue raises a text event, so a click on an arrow is stored in the state by the text
        // handler below.
        Pfeile->Bind(wxEVT_SPIN, [Feld](wxSpinEvent& AEvent) {
            Feld->SetValue(wxString::Format("%d", AEvent.GetPosition()));
        });
        // Passes the raw text to the state, which holds the field's text as typed. The handler
        // returns at once while Anzeigen is writing the fields.
        Feld->Bind(wxEVT_TEXT, [this, AFeld, Feld](wxCommandEvent&) {
            if (FLadenS)
                return;
            FZustand.SetTorfeld(AFeld, Utf8(Feld->GetValue()));
            Anzeigen();
        });
        auto* Paar = new wxBoxSizer(wxHORIZONTAL);
        Paar->Add(Feld, wxSizerFlags().CenterVertical());
        Paar->Add(Pfeile, wxSizerFlags().CenterVertical());
        AFelder->Add(Paar);
        // Stored by index so that Anzeigen and Ok can reach each row's controls.
        FTorfelder[i] = Feld;
        FTorPfeile[i] = Pfeile;
    }

    // Copies the state into the controls with their events muted.
    void Anzeigen() {
        FLadenS = true;
        const TSpielErgebnisWerte W = FZustand.Werte();
        const TSpielErgebnisSchalter S = FZustand.Schalter();
        Waehlen(FStatus, FZustand.StatusListe(), static_cast<int32_t>(W.Status));
        Waehlen(FFreiwurf, FZustand.FreiwurfListe(), W.FreiwurfSieger);
        Waehlen(FSonderfall, FZustand.SonderfallListe(), W.Sonderfall);
        for (std::size_t i = 0; i < TorfeldAnzahl; ++i) {
            // Writes only when the texts differ, so the field being typed in keeps its caret when
            // the state returns the same text. ChangeValue raises no text event.
            if (Utf8(FTorfelder[i]->GetValue()) != W.Torfelder[i])
                FTorfelder[i]->ChangeValue(Wx(W.Torfelder[i]));
            // Fields 0 and 1 are always shown and follow ToreAktivS. Fields from index 2 on are
            // shown by ZusatzSichtbarS and enabled by ZusatzAktivS. Only the text box is enabled
            // or disabled; its label and arrows follow visibility alone.
            const bool ZusatzS = i >= 2;
            const bool SichtbarS = !ZusatzS || S.ZusatzSichtbarS;
            const bool AktivS = ZusatzS ? S.ZusatzAktivS : S.ToreAktivS;
            for (wxWindow* F : {static_cast<wxWindow*>(FTorLabels[i]), static_cast<wxWindow*>(FTorfelder[i]),
                                static_cast<wxWindow*>(FTorPfeile[i])})
                if (F->IsShown() != SichtbarS)
                    F->Show(SichtbarS);
            if (FTorfelder[i]->IsEnabled() != AktivS)
                FTorfelder[i]->Enable(AktivS);
        }
        for (wxWindow* F : {static_cast<wxWindow*>(FLabelFreiwurf), static_cast<wxWindow*>(FFreiwurf)})
            if (F->IsShown() != S.ZusatzSichtbarS)
                F->Show(S.ZusatzSichtbarS);
        if (FFreiwurf->IsEnabled() != S.ZusatzAktivS)
            FFreiwurf->Enable(S.ZusatzAktivS);
        if (FTorschuetzen->IsEnabled() != S.TorschuetzenAktivS)
            FTorschuetzen->Enable(S.TorschuetzenAktivS);
        // The summary is replaced only when it changed, and it is then scrolled back to its first
        // line.
        const wxString Info = Wx(W.Info);
        if (FInfo->GetValue() != Info) {
            FInfo->ChangeValue(Info);
            FInfo->ShowPosition(0);
        }
        // Needed because shown or hidden rows change the sizer's layout.
        Layout();
        FLadenS = false;
    }

    // On success the dialog ends with wxID_OK. Otherwise the controls are refreshed and focus goes
    // to the field the state names. For Tore1 the text is selected, so typing replaces it.
    void Ok() {
        MessungBeginnen("Ergebnis");
        const TErgebnisUebernahme Ergebnis = FZustand.Uebernehmen(FVorher);
        if (Ergebnis.GespeichertS) {
            EndModal(wxID_OK);
            return;
        }
        Anzeigen();
        switch (Ergebnis.Fokus) {
        case TErgebnisFokus::Tore1:
            FTorfelder[0]->SetFocus();
            FTorfelder[0]->SelectAll();
            break;
        case TErgebnisFokus::FreiwurfSieger:
            FFreiwurf->SetFocus();
            break;
        case TErgebnisFokus::Torschuetzen:
            FTorschuetzen->SetFocus();
            break;
        case TErgebnisFokus::Keiner:
            break;
        }
    }

    // A reference: the caller's state outlives the dialog, which lives only inside
    // ErgebnisEingeben.
    TSpielErgebnisZustand& FZustand;
    TSpielUebernehmenEvent FVorher;
    // A copy of the state's texts, taken once at construction.
    TSpielErgebnisTexte FTexte;
    // True only while Anzeigen copies the state into the controls.
    bool FLadenS = false;
    wxTextCtrl* FInfo = nullptr;
    wxChoice* FStatus = nullptr;
    wxStaticText* FLabelFreiwurf = nullptr;
    wxChoice* FFreiwurf = nullptr;
    wxChoice* FSonderfall = nullptr;
    // One entry per goal field, indexed like the TTorfeld values.
    std::array<wxStaticText*, TorfeldAnzahl> FTorLabels{};
    std::array<wxTextCtrl*, TorfeldAnzahl> FTorfelder{};
    std::array<wxSpinButton*, TorfeldAnzahl> FTorPfeile{};
    wxButton* FTorschuetzen = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FSchliessen = nullptr;
};

} // namespace

// True when the dialog ended with wxID_OK, which Ok() sets only after the state reports the result
// stored.
bool ErgebnisEingeben(wxWindow* AOwner, TSpielErgebnisZustand& AZustand,
                      const TSpielUebernehmenEvent& AVorher) {
    TSpielErgebnisForm Form(AOwner, AZustand, AVorher);
    return Form.ShowModal() == wxID_OK;
}

} // namespace rundora
