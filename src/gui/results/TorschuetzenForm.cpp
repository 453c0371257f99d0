/*
 * A modal dialog that enters goal scorers for one match through a TSpielTorschuetzenZustand. Team,
 * goal kind, count and the selected player row are written to the state as they change. Anzeigen
 * then copies the state back into the controls, rebuilding the player list when asked to or when
 * its row count differs. FLadenS mutes the count and list-selection handlers while that copy runs.
 * Delete, as a key or from the context menu, clears a goal value when the state allows it. OK
 * closes only when the state's Uebernehmen succeeds; otherwise focus returns to the count.
 */
#include "gui/results/TorschuetzenForm.h"

#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/Berichtsliste.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Feldgrenze.h"
#include "gui/ui/Fensterhilfen.h"
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/Steuerelementmasse.h"
#include "gui/ui/Ziffernfeld.h"
#include "results/TorschuetzenEingabe.h"
#include "ui/Zugriffstasten.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>

namespace rundora {

namespace {

class TTorschuetzenForm : public TDialogBasis {
public:
    // After creating the controls, the order is: lay them out, fill the team names, bind events,
    // attach the width tracker, then run Anzeigen(true). That copy needs the team entries in place
    // and uses the handlers' FLadenS guard.
    TTorschuetzenForm(wxWindow* AOwner, TSpielTorschuetzenZustand& AZustand)
        : TDialogBasis(AOwner, SpielTorschuetzenTexte().Caption), FZustand(AZustand),
          FTexte(SpielTorschuetzenTexte()) {
        HilfeKontextSetzen(this, hiTorschuetzenEingeben);
        // Escape does nothing here: only "Schließen" leaves without taking the scorers.
        SetEscapeId(wxID_NONE);
        InfoErstellen();
        // The controls are made in their keyboard order (information, team, kind, count, players,
        // buttons), each right after its label: GTK hands a label's access key to the next control
        // made after it, so a control moved in the order alone would lose its label's key.
        wxStaticText* LabelMannschaft = MannschaftErstellen();
        wxStaticText* LabelTorart = TorartErstellen();
        wxStaticText* LabelAnzahl = AnzahlErstellen();
        wxSpinButton* Pfeile = PfeileErstellen();
        wxStaticText* LabelSpieler = SpielerErstellen();
        SchalterErstellen();

        // Layout happens only after every control exists, so the sizer order can differ from the
        // creation order that fixes keyboard order.
        wxFlexGridSizer* Felder = FelderAnordnen(LabelMannschaft, LabelTorart, LabelAnzahl, Pfeile);
        RahmenSetzen(Felder, LabelSpieler);

        MannschaftenFuellen();
        ListenBinden();
        EingabenBinden(Pfeile);
        FTracker = std::make_unique<TListViewBreitenTracker>(FSpieler, TorschuetzenSpaltenProfil, true);
        Anzeigen(true);
        AttachControlEnter(this);
        AnfangsfokusSetzen(FInfo);
        Einrichten();
        SpaltenbreitenLaden(FSpieler, TorschuetzenSpaltenProfil, true);
    }

protected:
    void SchalterEinrichten() override {
        SchalterAngleichen({FOk, FSchliessen});
        GetSizer()->SetSizeHints(this);
    }

private:
    // The read-only game summary at the top.
    void InfoErstellen() {
        FInfo = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY);
        ZugaenglichenNamenSetzen(FInfo, FTexte.Caption);
        FInfo->SetMinSize(wxSize(FromDIP(520), MemoHoehe(FInfo, 7)));
    }

    // The choice starts empty; MannschaftenFuellen adds the team names later.
    wxStaticText* MannschaftErstellen() {
        auto* LabelMannschaft = Label(FTexte.Mannschaft);
        FMannschaft = new wxChoice(this, wxID_ANY);
        Benennen(LabelMannschaft, FMannschaft, FTexte.Mannschaft);
        return LabelMannschaft;
    }

    wxStaticText* TorartErstellen() {
        auto* LabelTorart = Label(FTexte.Torart);
        // Left empty here: Anzeigen fills it from the state's Torarten.
        FTorart = new wxChoice(this, wxID_ANY);
        Benennen(LabelTorart, FTorart, FTexte.Torart);
        return LabelTorart;
    }

    // The goal count: digits only, wide enough for the largest count.
    wxStaticText* AnzahlErstellen() {
        auto* LabelAnzahl = Label(FTexte.Anzahl);
        FAnzahl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize);
        // The limit is the digit count of MaxSpielerTore, the same bound the arrows use below.
        FeldgrenzeSetzen(FAnzahl, std::to_string(MaxSpielerTore).size());
        NurZiffern(FAnzahl);
        FAnzahl->SetMinSize(
            wxSize(TextBreite(FAnzahl, std::to_string(MaxSpielerTore) + "MM") + FromDIP(10), -1));
        Benennen(LabelAnzahl, FAnzahl, FTexte.Anzahl);
        return LabelAnzahl;
    }

    // Arrows for the mouse beside the count; the keyboard types the number.
    wxSpinButton* PfeileErstellen() {
        auto* Pfeile = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        Pfeile->SetRange(0, MaxSpielerTore);
        NurMitMaus(Pfeile);
        ZugaenglichenNamenSetzen(Pfeile, FTexte.Anzahl);
        return Pfeile;
    }

    // The player list with its columns; a click on its label focuses it.
    wxStaticText* SpielerErstellen() {
        auto* LabelSpieler = Label(FTexte.Spieler);
        FSpieler = new TBerichtsliste(this, OhneZugriffstaste(FTexte.Spieler));
        // Column 0 holds the player text at 220 DIP, aligned left. Each further column holds a
        // count at 60 DIP, centred. Each column gets its index i as its last argument.
        for (std::size_t i = 0; i < FTexte.Spalten.size(); ++i)
            FSpieler->SpalteHinzufuegen(FTexte.Spalten[i], FromDIP(i == 0 ? 220 : 60),
                                        i == 0 ? TSpaltenAusrichtung::Links : TSpaltenAusrichtung::Mitte,
                                        static_cast<int>(i));
        FSpieler->SetMinSize(wxSize(-1, ListenHoehe(FSpieler, 8)));
        LabelSpieler->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { FSpieler->SetFocus(); });
        return LabelSpieler;
    }

    void SchalterErstellen() {
        FOk = new wxButton(this, wxID_OK, Wx(FTexte.Ok));
        // Here Close has wxID_CANCEL, but it also gets its own handler in EingabenBinden.
        FSchliessen = new wxButton(this, wxID_CANCEL, Wx(FTexte.Schliessen));
        FOk->SetDefault();
    }

    wxFlexGridSizer* FelderAnordnen(wxStaticText* ALabelMannschaft, wxStaticText* ALabelTorart,
                                    wxStaticText* ALabelAnzahl, wxSpinButton* APfeile) {
        auto* Felder = new wxFlexGridSizer(2, wxSize(FromDIP(8), FromDIP(6)));
        Felder->AddGrowableCol(1, 1);
        Felder->Add(ALabelMannschaft, wxSizerFlags().CenterVertical());
        Felder->Add(FMannschaft, wxSizerFlags().Expand());
        Felder->Add(ALabelTorart, wxSizerFlags().CenterVertical());
        Felder->Add(FTorart, wxSizerFlags().Expand());
        // The count and its arrows share one cell of the grid's second column.
        auto* Anzahl = new wxBoxSizer(wxHORIZONTAL);
        Anzahl->Add(FAnzahl, wxSizerFlags().CenterVertical());
        Anzahl->Add(APfeile, wxSizerFlags().CenterVertical());
        Felder->Add(ALabelAnzahl, wxSizerFlags().CenterVertical());
        Felder->Add(Anzahl);
        return Felder;
    }

    void RahmenSetzen(wxFlexGridSizer* AFelder, wxStaticText* ALabelSpieler) {
        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        Schalter->AddStretchSpacer();
        Schalter->Add(FOk, wxSizerFlags().Border(wxRIGHT));
        Schalter->Add(FSchliessen);
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        Rahmen->Add(FInfo, wxSizerFlags().Expand().Border());
        Rahmen->Add(AFelder, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
        Rahmen->Add(ALabelSpieler, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        // Only the player list has proportion 1, so it takes any extra height.
        Rahmen->Add(FSpieler, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(Schalter, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
        SetSizer(Rahmen);
    }

    void MannschaftenFuellen() {
        // Entry order fixes the team numbers: choice index 0 is team 1. Both the handler and
        // Anzeigen rely on this.
        std::vector<std::string> Namen(FZustand.MannschaftNamen().begin(), FZustand.MannschaftNamen().end());
        for (const std::string& Name : Namen)
            FMannschaft->Append(Wx(Name));
    }

    void ListenBinden() {
        FMannschaft->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The selection index plus one is the team number. Anzeigen(true) rebuilds the player
            // list, since a new team brings other players.
            FZustand.SetMannschaft(FMannschaft->GetSelection() + 1);
            Anzeigen(true);
        });
        FTorart->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The index is mapped to the goal kind at that position. An index outside the list
            // leaves the state's kind unchanged.
            const auto Arten = FZustand.Torarten();
            const int Wahl = FTorart->GetSelection();
            if (Wahl >= 0 && Wahl < static_cast<int>(Arten.size()))
                FZustand.SetTorart(Arten[static_cast<std::size_t>(Wahl)].Art);
            Anzeigen(false);
        });
        // Muted while Anzeigen rebuilds or reselects the list. An empty selection stores nullopt.
        FSpieler->BeiAuswahl([this] {
            if (FLadenS)
                return;
            const int Zeile = FSpieler->Auswahl();
            FZustand.SetAuswahl(Zeile >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(Zeile))
                                           : std::nullopt);
            Anzeigen(false);
        });
        FSpieler->BeiKontextmenue([this] { Kontextmenue(); });
    }

    void EingabenBinden(wxSpinButton* APfeile) {
        // The raw text goes to the state; the check happens when OK calls Uebernehmen.
        FAnzahl->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            if (FLadenS)
                return;
            FZustand.SetAnzahlText(Utf8(FAnzahl->GetValue()));
            Anzeigen(false);
        });
        // SetValue raises the text event above, so the arrows' value is stored like a typed one.
        APfeile->Bind(wxEVT_SPIN, [this](wxSpinEvent& AEvent) {
            FAnzahl->SetValue(wxString::Format("%d", AEvent.GetPosition()));
        });
        // A refused takeover leaves the dialog open, with the count focused and selected for
        // retyping.
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (FZustand.Uebernehmen()) {
                EndModal(wxID_OK);
                return;
            }
            FAnzahl->SetFocus();
            FAnzahl->SelectAll();
        });
        FSchliessen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& AEvent) {
            if (AEvent.GetKeyCode() == WXK_ESCAPE && AEvent.GetModifiers() == wxMOD_NONE)
                return;
            // A key that ListenBefehlFuerTaste maps to Entfernen clears a value only while the
            // player list has focus, and it is then consumed. Every other key passes on through
            // Skip.
            if (ListenBefehlFuerTaste(GedrueckteTaste(AEvent)) == TListenBefehl::Entfernen &&
                FSpieler->HatFokus()) {
                TorwertLoeschen();
                return;
            }
            AEvent.Skip();
        });
    }

    wxStaticText* Label(const std::string& AText) { return new wxStaticText(this, wxID_ANY, Wx(AText)); }

    void Benennen(wxStaticText* ALabel, wxWindow* AFeld, const std::string& AText) {
        ZugaenglichenNamenSetzen(AFeld, AText);
        ALabel->Bind(wxEVT_LEFT_UP, [AFeld](wxMouseEvent&) { AFeld->SetFocus(); });
    }

    // The key and the menu both go through here, so the same TorwertLoeschenMoeglichS check
    // applies to each.
    void TorwertLoeschen() {
        if (!FZustand.TorwertLoeschenMoeglichS())
            return;
        FZustand.TorwertLoeschen();
        Anzeigen(false);
    }

    void Kontextmenue() {
        wxMenu Menue;
        // "\tDel" only shows the key in the menu. The key itself is handled in the char hook.
        Menue.Append(wxID_DELETE, Wx(FTexte.TorwertLoeschen) + "\tDel");
        Menue.Enable(wxID_DELETE, FZustand.TorwertLoeschenMoeglichS());
        // The popup returns the chosen item's id, so clearing runs only when Delete was picked.
        if (FSpieler->GetPopupMenuSelectionFromUser(Menue) == wxID_DELETE)
            TorwertLoeschen();
    }

    // Copies the state into the controls; AListeS refills the lists as well.
    void Anzeigen(bool AListeS) {
        FLadenS = true;
        // The team number minus one is the choice index, matching the handler that adds one.
        if (FMannschaft->GetSelection() != FZustand.Mannschaft() - 1)
            FMannschaft->SetSelection(FZustand.Mannschaft() - 1);
        const auto Arten = FZustand.Torarten();
        // The kinds are refilled only when their number changes. The selection is then set from
        // the state's current kind; if no entry matches, the selection stays as it was.
        if (FTorart->GetCount() != Arten.size()) {
            FTorart->Clear();
            for (const TTorartEintrag& Art : Arten)
                FTorart->Append(Wx(Art.Text));
        }
        const auto Art = std::find_if(Arten.begin(), Arten.end(),
                                      [&](const TTorartEintrag& E) { return E.Art == FZustand.Torart(); });
        if (Art != Arten.end())
            FTorart->SetSelection(static_cast<int>(Art - Arten.begin()));
        const auto& Zeilen = FZustand.Spielerliste();
        // The list is rebuilt inside Freeze and Thaw, so it redraws once rather than per row.
        // Otherwise only the cell texts are rewritten in place.
        if (AListeS || FSpieler->Zeilenzahl() != static_cast<int>(Zeilen.size())) {
            FSpieler->Freeze();
            FSpieler->Leeren();
            for (const TTorschuetzenZeile& Z : Zeilen)
                FSpieler->ZeileHinzufuegen(Zellen(Z), Z.SpielerId);
            FSpieler->Thaw();
        } else {
            for (std::size_t i = 0; i < Zeilen.size(); ++i)
                FSpieler->ZeileSetzen(static_cast<int>(i), Zellen(Zeilen[i]));
        }
        // -1 stands for no selected row.
        const int Wahl = FZustand.Auswahl() ? static_cast<int>(*FZustand.Auswahl()) : -1;
        if (FSpieler->Auswahl() != Wahl)
            FSpieler->AuswahlSetzen(Wahl);
        if (Utf8(FAnzahl->GetValue()) != FZustand.AnzahlText())
            FAnzahl->ChangeValue(Wx(FZustand.AnzahlText()));
        const wxString Info = Wx(FZustand.InfoText());
        if (FInfo->GetValue() != Info) {
            FInfo->ChangeValue(Info);
            FInfo->ShowPosition(0);
        }
        FLadenS = false;
    }

    // One cell for the row's text, then one per count. A row "A" with Anzahlen {2, 0} gives {"A",
    // "2", "0"}.
    static std::vector<std::string> Zellen(const TTorschuetzenZeile& AZeile) {
        std::vector<std::string> Zellen{AZeile.Text};
        for (const int32_t Anzahl : AZeile.Anzahlen)
            Zellen.push_back(std::to_string(Anzahl));
        return Zellen;
    }

    // A reference to the caller's state, which outlives this stack-built dialog.
    TSpielTorschuetzenZustand& FZustand;
    TSpielTorschuetzenTexte FTexte;
    bool FLadenS = false;
    wxTextCtrl* FInfo = nullptr;
    wxChoice* FMannschaft = nullptr;
    TBerichtsliste* FSpieler = nullptr;
    wxChoice* FTorart = nullptr;
    wxTextCtrl* FAnzahl = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FSchliessen = nullptr;
    // Created in the constructor and kept for the dialog's lifetime.
    std::unique_ptr<TListViewBreitenTracker> FTracker;
};

} // namespace

// True when the dialog ended with wxID_OK, which the OK handler sets only after Uebernehmen
// succeeds.
bool TorschuetzenBearbeiten(wxWindow* AOwner, TSpielTorschuetzenZustand& AZustand) {
    TTorschuetzenForm Form(AOwner, AZustand);
    return Form.ShowModal() == wxID_OK;
}

} // namespace rundora
