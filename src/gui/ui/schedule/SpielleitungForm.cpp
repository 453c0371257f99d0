/*
 * A modal window edits a tournament's schedule through a TSpielleitungZustand working copy: the
 * controls only mirror that state. Each user action calls one state method, then Auffrischen
 * copies the whole state back into the controls, with FLadenS and FSeitenWechselS set so that the
 * events this raises are ignored. The notebook holds the settings page, the schedule page with one
 * list per hall, and the ranking and scorer pages that TAuswertungsregisterForm adds and removes.
 * Keys arrive through a char hook and go first to those two pages, then to window commands, then
 * to hall-list commands. SpielplanFensterZeigen builds the state, calls Starten and then runs the
 * window modally.
 */
#include "gui/ui/schedule/SpielleitungForm.h"

#include "accessibility/Sprachausgabe.h"
#include "app/Hauptfenster.h"
#include "data/Daten.h"
#include "data/Zufall.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/StammdatenForm.h"
#include "gui/app/WxText.h"
#include "gui/results/RueckzugForm.h"
#include "gui/results/SpielErgebnisForm.h"
#include "gui/schedule/SpielBearbeitenForm.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/Berichtsliste.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Fensterhilfen.h"
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/Messung.h"
#include "gui/ui/Radiogruppen.h"
#include "gui/ui/Steuerelementmasse.h"
#include "gui/ui/Steuerwerte.h"
#include "gui/ui/TimePicker.h"
#include "gui/ui/schedule/AuswertungsregisterForm.h"
#include "results/SpielErgebnis.h"
#include "ui/Zugriffstasten.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/recguard.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace rundora {

namespace {

// The window itself. Page order in the notebook is the TRegister order, because page indices and
// TRegister values are cast into each other in CaptionZuweisen, the page-change handler and
// Auffrischen.
class TSpielleitungForm : public TDialogBasis {
public:
    // Construction order matters: the notebook exists before any page, the settings page becomes
    // page 0 and the schedule page page 1, and only then does the evaluation form get the
    // notebook, so its pages can only follow these two.
    TSpielleitungForm(wxWindow* AOwner, TSpielleitungZustand& AZustand,
                      std::function<void()> AOnSofortSpeichern, TLiveErgebnisseOeffnen ALiveErgebnisse)
        : TDialogBasis(AOwner, AZustand.Titel()), FZustand(AZustand), FTexte(AZustand.Texte()),
          FOnSofortSpeichern(std::move(AOnSofortSpeichern)), FLiveErgebnisse(std::move(ALiveErgebnisse)) {
        FZustand.KurztastenSetzen();
        // Esc closes through the close button, which asks about unapplied changes first.
        SetEscapeId(wxID_NONE);
        FRegister = new wxNotebook(this, wxID_ANY);
        EinstellungenErstellen();
        SpielplanErstellen();
        FAuswertungsregister = std::make_unique<TAuswertungsregisterForm>(
            FRegister, FZustand, [this] { UpdateSpeichernSchalter(); });
        RahmenSetzen(SchalterErstellen());
        EreignisseBinden();

        // Focus announcements pass through here; every control except the two time pickers keeps
        // the default announcement from ControlEnter.
        AttachControlEnter(this, [this](wxWindow* AFeld) {
            // The time fields say which time they hold; their hint would not.
            if (AFeld == FStart)
                FokusAnsagen(OhneZugriffstaste(FTexte.Startzeit));
            else if (AFeld == FEnde)
                FokusAnsagen(OhneZugriffstaste(FTexte.Tagesende));
            else
                ControlEnter(AFeld);
        });
        Einrichten();
        BeschriftungenZuordnen(this);
        // Each hall list loads its saved column widths under the same key, "Spielplan", which its
        // width tracker also uses.
        for (TBerichtsliste* Liste : FListen)
            SpaltenbreitenLaden(Liste, "Spielplan", false);
    }

    // The ranking and scorer pages go first, and the notebook says so with a page change that
    // must find nothing to show any more.
    ~TSpielleitungForm() override { FSeitenWechselS = true; }

    // Must run before ShowModal: the state opens on the requested tab, the controls are filled
    // once, and the first focus goes to that tab's start control.
    void Starten(TSpielplanStartSeite AStartSeite) {
        FZustand.Oeffnen(AStartSeite);
        Auffrischen();
        AnfangsfokusSetzen(RegisterZiel());
#ifdef __WXGTK__
        // Orca names the window when it opens on the settings, whose first control is a radio
        // button; opening on a list, it reads the tab and the list only. The title is said for
        // that case alone: said in both, it would be heard twice.
        if (FZustand.Register() != TRegister::Einstellungen)
            CallAfter([this] { FZustand.Rueckfragen().Ansagen(FZustand.Titel()); });
#endif
    }

protected:
    // Sets every visible text and accessible name from the state's texts and then lets the
    // settings, schedule and evaluation parts caption their own controls.
    void CaptionZuweisen() override {
        SetTitle(Wx(FZustand.Titel()));
        // The tab strip is one control to screen readers; it carries the window's short name.
        ZugaenglichenNamenSetzen(FRegister, SpielleitungTitel(std::string()));
        FUebernehmen->SetLabel(Wx(FTexte.Uebernehmen));
        FSpeichern->SetLabel(Wx(FTexte.Speichern));
        FOk->SetLabel(Wx(FTexte.Ok));
        FSchliessen->SetLabel(Wx(FTexte.Schliessen));
        // Loops over the pages that exist right now, so evaluation pages that are absent at this
        // moment are not captioned here.
        for (std::size_t i = 0; i < FRegister->GetPageCount(); ++i)
            FRegister->SetPageText(i, Wx(FZustand.RegisterCaption(static_cast<TRegister>(i))));
        EinstellungenBeschriften();
        SpielplanBeschriften();
        FAuswertungsregister->Beschriften();
    }

    void SchalterEinrichten() override {
        // The window buttons share one size, and so do the hall and team buttons on the settings
        // page.
        SchalterAngleichen({FUebernehmen, FSpeichern, FOk, FSchliessen, FHallen, FMannschaften});
        // The four schedule buttons are larger: the widest caption and a quarter more, one and a
        // half lines high.
        int Breite = 0;
        // Example: widest caption 100 pixels and control height 24 give each of the four buttons a
        // minimum of 125 by 36.
        for (wxButton* S : {FErstellen, FLeeren, FLoeschen, FStatus1})
            Breite = std::max(Breite, SchalterBreite(S));
        for (wxButton* S : {FErstellen, FLeeren, FLoeschen, FStatus1})
            S->SetMinSize(wxSize(Breite + Breite / 4, KontrollHoehe(S) * 3 / 2));
        SchalterAngleichen({FPruefen, FStatus2});
        FAuswertungsregister->SchalterEinrichten();
        // The toolkit's spin field brings its own buttons; the digits need room beside them.
        for (wxSpinCtrl* Feld : {FTage, FDauer, FDurchgaenge})
            Feld->SetMinSize(wxSize(Feld->GetSizeFromTextSize(TextBreite(Feld, "99MM")).x, -1));
        for (TTimePicker* Feld : {FStart, FEnde})
            Feld->SetMinSize(wxSize(std::max(FromDIP(96), TextBreite(Feld, "23:59 MM") + FromDIP(10)), -1));
        FSpieltag->SetMinSize(wxSize(std::max(FromDIP(180), FSpieltag->GetBestSize().x), -1));
    }

    // The window covers its owner, the main window, as a second face of it.
    void FensterEinrichten() override {
        // Takes the owner's whole screen rectangle; without a parent the window keeps its size and
        // is centred.
        if (wxWindow* Besitzer = GetParent())
            SetSize(Besitzer->GetScreenRect());
        else
            CentreOnScreen();
        // One row of schedule buttons where they fit, else two.
        Layout();
        // Layout runs first so the buttons' minimum sizes and the client size are current.
        const int Breite = FErstellen->GetMinSize().x;
        // Example: buttons 150 DIP wide and a client width of 700 DIP give 630 <= 640, so four
        // columns in one row; at 600 DIP the test gives 630 > 540 and the grid keeps two columns,
        // two rows.
        FAktionen->SetCols(4 * Breite + FromDIP(30) <= GetClientSize().x - FromDIP(60) ? 4 : 2);
        // The column shares depend on the new client width, so they are applied only after the
        // size is set.
        SpaltenAnteileSetzen();
    }

private:
    // The window's buttons below the tabs, spread evenly over the width.
    wxBoxSizer* SchalterErstellen() {
        // The standard ids give the buttons the toolkit's stock meaning; Escape was unhooked from
        // wxID_CANCEL in the constructor, so only a click or Alt reaches Close.
        FUebernehmen = new wxButton(this, wxID_APPLY, wxString());
        FSpeichern = new wxButton(this, wxID_SAVE, wxString());
        FOk = new wxButton(this, wxID_OK, wxString());
        FSchliessen = new wxButton(this, wxID_CANCEL, wxString());
        // Enter in a field that does not use it presses OK, which applies and ends the dialog.
        FOk->SetDefault();

        auto* Schalter = new wxBoxSizer(wxHORIZONTAL);
        // A stretch spacer before each button and one after the last gives the four buttons equal
        // gaps across the width.
        for (wxButton* S : {FUebernehmen, FSpeichern, FOk, FSchliessen}) {
            Schalter->AddStretchSpacer();
            Schalter->Add(S);
        }
        Schalter->AddStretchSpacer();
        return Schalter;
    }

    void RahmenSetzen(wxBoxSizer* ASchalter) {
        auto* Rahmen = new wxBoxSizer(wxVERTICAL);
        // Proportion 1 hands all spare height to the notebook; the button row keeps its natural
        // height.
        Rahmen->Add(FRegister, wxSizerFlags(1).Expand().Border());
        Rahmen->Add(ASchalter, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
        SetSizer(Rahmen);
    }

    void EreignisseBinden() {
        FUebernehmen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Uebernehmen(); });
        FSpeichern->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Speichern(); });
        // OK applies the working copy and ends the dialog at once, without passing through the
        // close handler's question.
        FOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            Uebernehmen();
            EndModal(wxID_OK);
        });
        // Close raises wxEVT_CLOSE_WINDOW, so the button and the window's own close box take the
        // same path.
        FSchliessen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
        // A close that can be vetoed is stopped when the state does not allow it; one that cannot
        // be vetoed ends the dialog regardless.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& AEvent) {
            if (AEvent.CanVeto() && !FZustand.SchliessenErlaubt()) {
                AEvent.Veto();
                return;
            }
            EndModal(wxID_CANCEL);
        });
        // Page-change events also come from notebooks nested in pages and from the changes
        // Auffrischen makes itself; both are ignored here.
        FRegister->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& AEvent) {
            if (AEvent.GetEventObject() != FRegister || FSeitenWechselS)
                return;
            // If the state refuses the tab, Auffrischen still runs and turns the notebook back to
            // the tab the state holds.
            if (FZustand.RegisterZeigen(static_cast<TRegister>(AEvent.GetSelection())))
                RegisterBetreten(false);
            Auffrischen();
        });
        // A char hook sees keys before the focused control does, so the window's shortcuts work in
        // every field.
        Bind(wxEVT_CHAR_HOOK, &TSpielleitungForm::Kurztaste, this);
    }

    // --- Settings tab ---------------------------------------------------------------------------

    void EinstellungenErstellen() {
        auto* Seite = new wxPanel(FRegister);
        // Index 0: Auffrischen lays out this page after filling it.
        FSeiten[0] = Seite;
        StrukturfelderErstellen(Seite);
        ZeitfelderErstellen(Seite);
        EinstellungsschalterErstellen(Seite);

        wxBoxSizer* Gruppen = StrukturAnordnen();
        wxBoxSizer* Zeile = ZeitenAnordnen();
        EinstellungenAnordnen(Seite, Gruppen, Zeile);
        // Added with an empty caption; CaptionZuweisen sets the text later.
        FRegister->AddPage(Seite, wxString());

        // Bound after all controls exist, because the handlers read several controls at once.
        EinstellungsfelderBinden();
        EinstellungsschalterBinden();
    }

    // Category, game mode, rounds, the group, intermediate-round and placement switches and the final.
    void StrukturfelderErstellen(wxPanel* ASeite) {
        // The category choice runs in one row; game mode and final stack their options in one
        // column.
        FKategorie =
            new TRadiogruppe(ASeite, wxID_ANY, Wx(FTexte.Kategorie), wxDefaultPosition, wxDefaultSize,
                             WxListe(FTexte.KategorieEintraege), 1, wxRA_SPECIFY_ROWS);
        FSpielmodus =
            new TRadiogruppe(ASeite, wxID_ANY, Wx(FTexte.Spielmodus), wxDefaultPosition, wxDefaultSize,
                             WxListe(FTexte.SpielmodusEintraege), 1, wxRA_SPECIFY_COLS);
        FLabelDurchgaenge = Beschriftung(ASeite, FDurchgaengeFokus);
        // Rounds run from 1 to MaxHinRueckAnzahl and start at 1; the spin control itself keeps the
        // value in that range.
        FDurchgaenge = new wxSpinCtrl(ASeite, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS | wxALIGN_CENTRE_HORIZONTAL, 1, MaxHinRueckAnzahl, 1);
        FDurchgaengeFokus = FDurchgaenge;
        FGruppen = new wxCheckBox(ASeite, wxID_ANY, wxString());
        FZwischenrunde = new wxCheckBox(ASeite, wxID_ANY, wxString());
        FPlatzierung = new wxCheckBox(ASeite, wxID_ANY, wxString());
        FFinale = new TRadiogruppe(ASeite, wxID_ANY, Wx(FTexte.Finale), wxDefaultPosition, wxDefaultSize,
                                   WxListe(FTexte.FinaleEintraege), 1, wxRA_SPECIFY_COLS);
    }

    // Days, start, end, game length and points, each label right before its field.
    void ZeitfelderErstellen(wxPanel* ASeite) {
        FLabelTage = Beschriftung(ASeite, FTageFokus);
        // Days run from 1 to MaxTurniertage.
        FTage = new wxSpinCtrl(ASeite, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS | wxALIGN_CENTRE_HORIZONTAL, 1, MaxTurniertage, 1);
        FTageFokus = FTage;
        FLabelStart = Beschriftung(ASeite, FStartFokus);
        FStart = new TTimePicker(ASeite);
        FStartFokus = FStart;
        FLabelEnde = Beschriftung(ASeite, FEndeFokus);
        FEnde = new TTimePicker(ASeite);
        FEndeFokus = FEnde;
        FLabelDauer = Beschriftung(ASeite, FDauerFokus);
        // Game length runs from MinSpielMinuten to MaxSpielMinuten and starts at
        // StandardSpielMinuten.
        FDauer = new wxSpinCtrl(ASeite, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS | wxALIGN_CENTRE_HORIZONTAL, MinSpielMinuten, MaxSpielMinuten,
                                StandardSpielMinuten);
        FDauerFokus = FDauer;
        FLabelPunkte = Beschriftung(ASeite, FPunkteFokus);
        // Entry 0 and entry 1 of the points choice map to the state's flag: index 1 means three
        // points for a win.
        FPunkte = new wxChoice(ASeite, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               WxListe(FTexte.PunkteSiegEintraege));
        FPunkteFokus = FPunkte;
    }

    void EinstellungsschalterErstellen(wxPanel* ASeite) {
        FFinalspiele = new wxCheckBox(ASeite, wxID_ANY, wxString());
        FGast = new wxCheckBox(ASeite, wxID_ANY, wxString());
        FHallen = new wxButton(ASeite, wxID_ANY, wxString());
        FMannschaften = new wxButton(ASeite, wxID_ANY, wxString());
        FErstellen = new wxButton(ASeite, wxID_ANY, wxString());
        FLeeren = new wxButton(ASeite, wxID_ANY, wxString());
        FLoeschen = new wxButton(ASeite, wxID_ANY, wxString());
        FStatus1 = new wxButton(ASeite, wxID_ANY, wxString());
    }

    // Game mode on the left, rounds and switches in the middle, the final on the right.
    wxBoxSizer* StrukturAnordnen() {
        auto* Struktur = new wxBoxSizer(wxVERTICAL);
        // The group switch sits above the intermediate-round and placement switches, which share
        // one row.
        Struktur->Add(FGruppen, wxSizerFlags().Border(wxBOTTOM));
        auto* Unten = new wxBoxSizer(wxHORIZONTAL);
        Unten->Add(FZwischenrunde, wxSizerFlags().Border(wxRIGHT));
        Unten->Add(FPlatzierung);
        Struktur->Add(Unten);
        auto* Durchgaenge = new wxBoxSizer(wxHORIZONTAL);
        Durchgaenge->Add(FLabelDurchgaenge, wxSizerFlags().CenterVertical().Border(wxRIGHT, 5));
        Durchgaenge->Add(FDurchgaenge, wxSizerFlags().CenterVertical());
        auto* Mittelteil = new wxBoxSizer(wxVERTICAL);
        Mittelteil->Add(Durchgaenge, wxSizerFlags().Center());
        Mittelteil->Add(Struktur, wxSizerFlags().Center());
        auto* Gruppen = new wxBoxSizer(wxHORIZONTAL);
        Gruppen->Add(FSpielmodus, wxSizerFlags().Expand());
        // Proportion 1 gives the middle column the spare width, so game mode and final sit at the
        // outer edges.
        Gruppen->Add(Mittelteil, wxSizerFlags(1).CenterVertical().Border(wxLEFT | wxRIGHT));
        Gruppen->Add(FFinale, wxSizerFlags().Expand());
        return Gruppen;
    }

    // The time fields in one row, the time pickers with their arrows.
    wxBoxSizer* ZeitenAnordnen() {
        auto* Zeile = new wxBoxSizer(wxHORIZONTAL);
        const std::array<std::pair<wxWindow*, wxWindow*>, 4> Paare = {
            std::pair<wxWindow*, wxWindow*>{FLabelTage, FTage},
            {FLabelStart, FStart},
            {FLabelEnde, FEnde},
            {FLabelDauer, FDauer}};
        // The label comes before its field in the sizer as well as in creation, so reading and tab
        // order agree.
        for (const auto& [Label, Feld] : Paare) {
            Zeile->Add(Label, wxSizerFlags().CenterVertical().Border(wxRIGHT, 5));
            Zeile->Add(Feld, wxSizerFlags().CenterVertical());
            // A time picker's arrow buttons are a separate window and are placed right after its
            // text part.
            if (Feld == FStart)
                Zeile->Add(FStart->Pfeile(), wxSizerFlags().CenterVertical());
            if (Feld == FEnde)
                Zeile->Add(FEnde->Pfeile(), wxSizerFlags().CenterVertical());
            // The gap follows every pair, the last one included.
            Zeile->AddSpacer(FromDIP(16));
        }
        return Zeile;
    }

    void EinstellungenAnordnen(wxPanel* ASeite, wxBoxSizer* AGruppen, wxBoxSizer* AZeile) {
        auto* Punkte = new wxBoxSizer(wxHORIZONTAL);
        Punkte->Add(FLabelPunkte, wxSizerFlags().CenterVertical().Border(wxRIGHT, 5));
        Punkte->Add(FPunkte, wxSizerFlags().CenterVertical());
        auto* Stamm = new wxBoxSizer(wxHORIZONTAL);
        Stamm->Add(FHallen, wxSizerFlags().Border(wxRIGHT));
        Stamm->Add(FMannschaften);
        // Starts with two columns, two rows for the four buttons; FensterEinrichten may switch it
        // to four columns.
        FAktionen = new wxGridSizer(2, wxSize(FromDIP(10), FromDIP(10)));
        for (wxButton* S : {FErstellen, FLeeren, FLoeschen, FStatus1})
            FAktionen->Add(S, wxSizerFlags().Expand());

        auto* Spalte = new wxBoxSizer(wxVERTICAL);
        Spalte->Add(FKategorie, wxSizerFlags().Center().Border());
        Spalte->Add(AGruppen, wxSizerFlags().Expand().Border());
        Spalte->Add(AZeile, wxSizerFlags().Center().Border());
        Spalte->Add(Punkte, wxSizerFlags().Center().Border());
        Spalte->Add(FFinalspiele, wxSizerFlags().Center().Border());
        Spalte->Add(FGast, wxSizerFlags().Center().Border());
        Spalte->Add(Stamm, wxSizerFlags().Center().Border(wxALL, FromDIP(20)));
        // The stretch spacer pushes the four schedule buttons to the bottom of the page.
        Spalte->AddStretchSpacer();
        Spalte->Add(FAktionen, wxSizerFlags().Center().Border());
        ASeite->SetSizer(Spalte);
    }

    void EinstellungsfelderBinden() {
        FKategorie->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) {
            // A day end typed and left by Alt+D or Alt+H belongs to the category it was typed
            // for: taken (or asked about) before the other category's values replace it.
            const int Kategorie = FKategorie->GetSelection();
            FZustand.TageOderEndeAendern(FTage->GetValue(), FEnde->Zeit());
            FZustand.KategorieWaehlen(Kategorie);
            Auffrischen();
        });
        // Game mode, final and the structure switches all go through StrukturGeaendert, which
        // reads every structure control at once.
        for (wxRadioBox* Gruppe : {FSpielmodus, FFinale})
            Gruppe->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { StrukturGeaendert(); });
        for (wxCheckBox* Kasten : {FGruppen, FZwischenrunde, FPlatzierung, FGast})
            Kasten->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { StrukturGeaendert(); });
        FPunkte->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The choice's index 1 means three points for a win; index 0 and any other index clear
            // the flag.
            FZustand.PunkteSiegAendern(FPunkte->GetSelection() == 1);
            Auffrischen();
        });
        FFinalspiele->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            FZustand.FinalspieleAendern(FFinalspiele->GetValue());
            Auffrischen();
        });
        // Days are taken at each spin step; the day end only when the field loses the focus, so a
        // half-typed time is never taken.
        FTage->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { TageOderEndeGeaendert(); });
        FEnde->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& AEvent) {
            AEvent.Skip();
            // Deferred so the focus change finishes before Auffrischen rewrites the controls; the
            // deferred call can arrive after closing has begun, which TageOderEndeGeaendert
            // checks.
            CallAfter([this] { TageOderEndeGeaendert(); });
        });
        // The start time is taken at every keystroke, game length and rounds at every spin step.
        FStart->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ZeitenGeaendert(); });
        for (wxSpinCtrl* Feld : {FDauer, FDurchgaenge})
            Feld->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { ZeitenGeaendert(); });
    }

    void EinstellungsschalterBinden() {
        // The state receives a function that opens the halls dialog, so the state decides when and
        // whether it opens.
        FHallen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            FZustand.HallenBearbeiten(HallenDialog());
            Auffrischen();
        });
        FMannschaften->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            FZustand.MannschaftenBearbeiten(MannschaftenDialog());
            Auffrischen();
        });
        FErstellen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            MessungBeginnen("Erstellen");
            // Both dialog openers are handed over so the state can ask for halls or teams while
            // creating the schedule.
            const bool ErstelltS = FZustand.SpielplanErstellen(HallenDialog(), MannschaftenDialog());
            Auffrischen();
            // Only a schedule that was actually made moves the focus, forced, to the start control
            // of the current tab.
            if (ErstelltS)
                RegisterBetreten(true);
        });
        // Both buttons share Geleert and differ only in the state method they run.
        FLeeren->Bind(wxEVT_BUTTON,
                      [this](wxCommandEvent&) { Geleert(&TSpielleitungZustand::SpielplandatenLeeren); });
        FLoeschen->Bind(wxEVT_BUTTON,
                        [this](wxCommandEvent&) { Geleert(&TSpielleitungZustand::SpielplanLoeschen); });
        FStatus1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FZustand.EinstellungenStatusZeigen(); });
    }

    void EinstellungenBeschriften() {
        FDurchgaenge->SetToolTip(Wx(FTexte.DurchgaengeHint));
        // Each label and its field's accessible name come from the same text, so a screen reader
        // names the field as the label reads.
        const std::array<std::pair<wxStaticText*, std::pair<wxWindow*, const std::string*>>, 6> Labels = {{
            {FLabelDurchgaenge, {FDurchgaenge, &FTexte.Durchgaenge}},
            {FLabelTage, {FTage, &FTexte.Turniertage}},
            {FLabelStart, {FStart, &FTexte.Startzeit}},
            {FLabelEnde, {FEnde, &FTexte.Tagesende}},
            {FLabelDauer, {FDauer, &FTexte.Spieldauer}},
            {FLabelPunkte, {FPunkte, &FTexte.PunkteSieg}},
        }};
        for (const auto& [Label, Ziel] : Labels) {
            Label->SetLabel(Wx(*Ziel.second));
            ZugaenglichenNamenSetzen(Ziel.first, *Ziel.second);
        }
        // The two time pickers get no tooltip of their own; their labels carry the hints, in line
        // with the focus announcement set in the constructor.
        const std::array<std::pair<wxWindow*, const std::string*>, 18> Hinweise = {{
            {FKategorie, &FTexte.KategorieHint},
            {FSpielmodus, &FTexte.SpielmodusHint},
            {FFinale, &FTexte.FinaleHint},
            {FGruppen, &FTexte.GruppenHint},
            {FZwischenrunde, &FTexte.ZwischenrundeHint},
            {FPlatzierung, &FTexte.PlatzierungHint},
            {FTage, &FTexte.TurniertageHint},
            {FLabelTage, &FTexte.TurniertageHint},
            {FLabelStart, &FTexte.StartzeitHint},
            {FLabelEnde, &FTexte.TagesendeHint},
            {FDauer, &FTexte.SpieldauerHint},
            {FPunkte, &FTexte.PunkteSiegHint},
            {FFinalspiele, &FTexte.FinalspieleHint},
            {FGast, &FTexte.GastFolgerundenHint},
            {FHallen, &FTexte.HallenHint},
            {FMannschaften, &FTexte.MannschaftenHint},
            {FErstellen, &FTexte.ErstellenHint},
            {FStatus1, &FTexte.EinstellungenStatusHint},
        }};
        for (const auto& [Fenster, Text] : Hinweise)
            Fenster->SetToolTip(Wx(*Text));
        FLeeren->SetToolTip(Wx(FTexte.LeerenHint));
        FLoeschen->SetToolTip(Wx(FTexte.LoeschenHint));
        FGruppen->SetLabel(Wx(FTexte.Gruppen));
        FZwischenrunde->SetLabel(Wx(FTexte.Zwischenrunde));
        FPlatzierung->SetLabel(Wx(FTexte.Platzierung));
        FFinalspiele->SetLabel(Wx(FTexte.Finalspiele));
        FGast->SetLabel(Wx(FTexte.GastFolgerunden));
        FHallen->SetLabel(Wx(FTexte.Hallen));
        FMannschaften->SetLabel(Wx(FTexte.Mannschaften));
        FErstellen->SetLabel(Wx(FTexte.Erstellen));
        FLeeren->SetLabel(Wx(FTexte.Leeren));
        FLoeschen->SetLabel(Wx(FTexte.Loeschen));
        FStatus1->SetLabel(Wx(FTexte.EinstellungenStatus));
        // Both tabs have a status button; readers tell them apart by what they report on.
        ZugaenglichenNamenSetzen(FStatus1, FTexte.EinstellungenStatus + " - " + FTexte.Register[0]);
    }

    TEinstellungen StrukturLesen() const {
        // Starts from the stored settings, so values with no control here, such as the times, pass
        // through unchanged.
        TEinstellungen E = FZustand.Werte().Tab.Einstellungen;
        // A radio group with no selection reports -1: the game mode then falls back to type 0, and
        // the final becomes ftKein.
        E.Spieltyp = static_cast<TSpieltyp>(std::max(0, FSpielmodus->GetSelection()));
        E.Finaltyp =
            FFinale->GetSelection() < 0 ? TFinaltyp::ftKein : static_cast<TFinaltyp>(FFinale->GetSelection());
        E.GruppenS = FGruppen->GetValue();
        E.ZwischenrundeS = FZwischenrunde->GetValue();
        E.VorrundePlatzierungS = FPlatzierung->GetValue();
        E.GastFolgerundenS = FGast->GetValue();
        return E;
    }

    void StrukturGeaendert() {
        // While Auffrischen writes the controls, the change events this raises must not be taken
        // as user input.
        if (FLadenS)
            return;
        FZustand.StrukturAendern(StrukturLesen());
        Auffrischen();
    }

    void ZeitenGeaendert() {
        if (FLadenS)
            return;
        // Called at every keystroke in the start field; reading leaves the part being typed alone.
        FZustand.ZeitenSetzen(FStart->Zeit(), FDauer->GetValue(), FDurchgaenge->GetValue());
        // Only the save button is refreshed, so no full refresh rewrites the fields under the
        // user's typing.
        UpdateSpeichernSchalter();
    }

    void TageOderEndeGeaendert() {
        // The deferred call from the day-end field can arrive while the window is being deleted;
        // it must not touch the state then.
        if (FLadenS || IsBeingDeleted())
            return;
        FZustand.TageOderEndeAendern(FTage->GetValue(), FEnde->Zeit());
        Auffrischen();
    }

    void Geleert(void (TSpielleitungZustand::*AAktion)()) {
        (FZustand.*AAktion)();
        Auffrischen();
        // The cleared tab's start control takes the focus even if it was elsewhere.
        RegisterBetreten(true);
    }

    TSpielleitungZustand::THallenDialogOeffnen HallenDialog() {
        // The closure captures this, so the dialog opens with this window as its parent whenever
        // the state calls it.
        return [this](THallenZustand& AZustand) { return rundora::HallenBearbeiten(this, AZustand); };
    }
    TSpielleitungZustand::TMannschaftenDialogOeffnen MannschaftenDialog() {
        return [this](TMannschaftenZustand& AZustand) {
            return rundora::MannschaftenBearbeiten(this, AZustand);
        };
    }

    void EinstellungenAnzeigen() {
        const TEinstellungsWerte& W = FZustand.Werte();
        const TEinstellungen& E = W.Tab.Einstellungen;
        // A copy of which controls are visible and enabled, computed by the state from the current
        // values.
        const TEinstellungsZustand Z = FZustand.EinstellungsZustand();
        Setzen(FKategorie, FZustand.Kategorie());
        Setzen(FSpielmodus, static_cast<int>(E.Spieltyp));
        Setzen(FFinale, static_cast<int>(E.Finaltyp));
        Setzen(FGruppen, E.GruppenS);
        Setzen(FZwischenrunde, E.ZwischenrundeS);
        Setzen(FPlatzierung, E.VorrundePlatzierungS);
        Setzen(FGast, E.GastFolgerundenS);
        Setzen(FFinalspiele, W.FinalspieleS);
        Setzen(FTage, W.Tab.Turniertage);
        Setzen(FDauer, E.Minuten);
        Setzen(FDurchgaenge, E.HinRueckAnzahl);
        // The choice is written only when it differs from the state's flag: index 1 for three
        // points, 0 otherwise.
        if (FPunkte->GetSelection() != (W.Tab.DreiPunkteS ? 1 : 0))
            FPunkte->SetSelection(W.Tab.DreiPunkteS ? 1 : 0);
        // The time field holding the focus is not overwritten, so a time being typed survives the
        // refresh that other changes cause.
        if (FindFocus() != FStart)
            FStart->SetZeit(E.Zeit);
        if (FindFocus() != FEnde)
            FEnde->SetZeit(E.Ende);
        // The three structure switches appear and disappear together.
        for (wxWindow* F : {static_cast<wxWindow*>(FGruppen), static_cast<wxWindow*>(FZwischenrunde),
                            static_cast<wxWindow*>(FPlatzierung)})
            Zeigen(F, Z.StrukturSichtbarS);
        Zeigen(FDurchgaenge, Z.DurchgaengeSichtbarS);
        Zeigen(FLabelDurchgaenge, Z.DurchgaengeSichtbarS);
        Freigeben(FZwischenrunde, Z.ZwischenrundeAktivS);
        Freigeben(FPlatzierung, Z.PlatzierungAktivS);
        Freigeben(FGast, Z.GastAktivS);
        Freigeben(FFinalspiele, Z.FinalspieleAktivS);
        // Clear and delete are enabled by the same state flag.
        Freigeben(FLeeren, Z.LeerenAktivS);
        Freigeben(FLoeschen, Z.LeerenAktivS);
    }

    // --- Schedule tab ---------------------------------------------------------------------------

    void SpielplanErstellen() {
        auto* Seite = new wxPanel(FRegister);
        // Index 1: Auffrischen relies on this pointer when the schedule page is laid out.
        FSeiten[1] = Seite;
        wxBoxSizer* Kopf = SpieltagErstellen(Seite);
        wxGridSizer* Schalter = HallenschalterErstellen(Seite);
        auto* Spalte = new wxBoxSizer(wxVERTICAL);
        Spalte->Add(Kopf, wxSizerFlags().Center().Border());
        Spalte->Add(Schalter, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
        HallenlistenErstellen(Seite, Spalte);
        wxBoxSizer* Fuss = FussErstellen(Seite);
        Spalte->Add(Fuss, wxSizerFlags().Center().Border());
        Seite->SetSizer(Spalte);
        FRegister->AddPage(Seite, wxString());

        SpielplanBinden();
    }

    wxBoxSizer* SpieltagErstellen(wxPanel* ASeite) {
        FLabelSpieltag = Beschriftung(ASeite, FSpieltagFokus);
        FSpieltag = new wxChoice(ASeite, wxID_ANY);
        FSpieltagFokus = FSpieltag;
        auto* Kopf = new wxBoxSizer(wxHORIZONTAL);
        Kopf->Add(FLabelSpieltag, wxSizerFlags().CenterVertical().Border(wxRIGHT, 5));
        Kopf->Add(FSpieltag, wxSizerFlags().CenterVertical());
        return Kopf;
    }

    // One switch per hall list, side by side in one row.
    wxGridSizer* HallenschalterErstellen(wxPanel* ASeite) {
        // As many columns as hall lists, so all switches fit in a single row.
        auto* Schalter = new wxGridSizer(HallenlistenAnzahl, wxSize(FromDIP(10), 0));
        for (int i = 0; i < HallenlistenAnzahl; ++i) {
            FHallenAn[i] = new wxCheckBox(ASeite, wxID_ANY, wxString());
            Schalter->Add(FHallenAn[i], wxSizerFlags().Expand());
            // Each handler captures its own index i by value, so switch i always acts on hall i.
            FHallenAn[i]->Bind(wxEVT_CHECKBOX, [this, i](wxCommandEvent&) {
                FZustand.HalleSchalten(i, FHallenAn[i]->GetValue());
                Auffrischen();
            });
        }
        return Schalter;
    }

    // One heading and one list per hall, one under the other.
    void HallenlistenErstellen(wxPanel* ASeite, wxBoxSizer* ASpalte) {
        for (int i = 0; i < HallenlistenAnzahl; ++i) {
            // The heading shows the shortcut; the list is named by its hall alone.
            FHallenLabel[i] =
                new TUeberschrift(ASeite, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
            // The list's accessible name starts as the hall switch text; SpielplanAnzeigen
            // replaces it with the hall's name when that is known.
            FListen[i] = new TBerichtsliste(ASeite, FTexte.HallenSchalter[static_cast<std::size_t>(i)]);
            // Every column starts at 60 DIP; SpaltenAnteileSetzen later gives them their shares of
            // the width.
            for (std::size_t Spalte = 0; Spalte < FTexte.Spalten.size(); ++Spalte)
                FListen[i]->SpalteHinzufuegen(FTexte.Spalten[Spalte], FromDIP(60), TSpaltenAusrichtung::Mitte,
                                              static_cast<int>(Spalte));
            // The list is never shorter than three rows, even when the page has little height.
            FListen[i]->SetMinSize(wxSize(-1, ListenHoehe(FListen[i], 3)));
            ASpalte->Add(FHallenLabel[i], wxSizerFlags().Expand().Border(wxTOP | wxLEFT | wxRIGHT));
            ASpalte->Add(FListen[i], wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));
            // A click on the heading acts like the hall's shortcut key.
            FHallenLabel[i]->Bind(wxEVT_LEFT_UP, [this, i](wxMouseEvent&) { HalleFokussieren(i); });
            FListen[i]->BeiAuswahl([this, i] {
                // Windows reports the rows a refill selects; only the user's choice counts.
                if (!FListeFuellenS)
                    FZustand.ZeileGewaehlt(i, FListen[i]->Auswahl());
            });
            FListen[i]->BeiKontextmenue([this, i] { KontextmenueZeigen(i); });
            // A double click enters the result; Enter does nothing in the lists.
            FListen[i]->BeiAktivierung([this](int) { Befehl(THallenBefehl::Ergebnis); });
            // Each list's width tracker calls BreitenAngleichen when a column border moves, so the
            // other lists follow.
            FTracker[i] = std::make_unique<TListViewBreitenTracker>(
                FListen[i], "Spielplan", false, std::string(), -1,
                [this](TBerichtsliste* AListe) { BreitenAngleichen(AListe); });
        }
    }

    wxBoxSizer* FussErstellen(wxPanel* ASeite) {
        FPruefen = new wxButton(ASeite, wxID_ANY, wxString());
        FStatus2 = new wxButton(ASeite, wxID_ANY, wxString());
        FTorschuetzenproblem = new wxButton(ASeite, wxID_ANY, wxString());
        FProtokolle = new wxButton(ASeite, wxID_ANY, wxString());
        auto* Fuss = new wxBoxSizer(wxHORIZONTAL);
        Fuss->Add(FPruefen, wxSizerFlags().Border(wxRIGHT));
        Fuss->Add(FStatus2, wxSizerFlags().Border(wxRIGHT));
        Fuss->Add(FTorschuetzenproblem, wxSizerFlags().Border(wxRIGHT));
        Fuss->Add(FProtokolle);
        return Fuss;
    }

    void SpielplanBinden() {
        FSpieltag->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            if (FLadenS)
                return;
            // The choice counts from 0 and the state's days from 1: selection 0 is day 1.
            FZustand.SpieltagWechseln(FSpieltag->GetSelection() + 1, false);
            Auffrischen();
        });
        FPruefen->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FZustand.Pruefen(); });
        FStatus2->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FZustand.SpielplanStatusZeigen(); });
        FTorschuetzenproblem->Bind(wxEVT_BUTTON,
                                   [this](wxCommandEvent&) { Befehl(THallenBefehl::Torschuetzenproblem); });
        // The menu acts on the hall list holding the focus, or on -1 when none does.
        FProtokolle->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ProtokolleZeigen(FokussierteListe()); });
        // "Unterlagen erstellen" after filled placeholders opens the same menu.
        FZustand.UnterlagenAngebotSetzen([this] { ProtokolleZeigen(FokussierteListe()); });
    }

    void SpielplanBeschriften() {
        FLabelSpieltag->SetLabel(Wx(FTexte.Spieltag));
        ZugaenglichenNamenSetzen(FSpieltag, FTexte.Spieltag);
        FSpieltag->SetToolTip(Wx(FTexte.SpieltagHint));
        FLabelSpieltag->SetToolTip(Wx(FTexte.SpieltagHint));
        for (int i = 0; i < HallenlistenAnzahl; ++i)
            FHallenAn[i]->SetLabel(Wx(FZustand.HallenSchalterCaption(i)));
        for (std::size_t i = 0; i < FTexte.Spalten.size(); ++i)
            for (TBerichtsliste* Liste : FListen)
                Liste->SpaltenTitelSetzen(static_cast<int>(i), FTexte.Spalten[i]);
        FPruefen->SetLabel(Wx(FTexte.Pruefen));
        FStatus2->SetLabel(Wx(FTexte.SpielplanStatus));
        FStatus2->SetToolTip(Wx(FTexte.SpielplanStatusHint));
        FTorschuetzenproblem->SetLabel(Wx(FTexte.Torschuetzenproblem));
        // The button caption and hint come from the state's menu, because they depend on the
        // current schedule.
        const TSpielprotokolleMenue Protokolle = FZustand.ProtokolleMenue();
        FProtokolle->SetLabel(Wx(Protokolle.Schalter));
        FProtokolle->SetToolTip(Wx(Protokolle.SchalterHint));
        FTorschuetzenproblem->SetToolTip(Wx(FTexte.TorschuetzenproblemHint));
        ZugaenglichenNamenSetzen(FStatus2, FTexte.SpielplanStatus + " - " + FTexte.Register[1]);
    }

    void SpielplanAnzeigen() {
        const std::vector<std::string> Tage = FZustand.Spieltage();
        if (FSpieltag->GetCount() != Tage.size()) {
            FSpieltag->Set(WxListe(Tage));
        }
        // The state's active day is 1-based, so day 3 selects entry 2.
        if (FSpieltag->GetSelection() != FZustand.AktiverSpieltag() - 1)
            FSpieltag->SetSelection(FZustand.AktiverSpieltag() - 1);
        Zeigen(FSpieltag, FZustand.SpieltagAuswahlSichtbarS());
        Zeigen(FLabelSpieltag, FZustand.SpieltagAuswahlSichtbarS());
        const auto& Listen = FZustand.Hallenlisten();
        for (int i = 0; i < HallenlistenAnzahl; ++i) {
            Zeigen(FHallenAn[i], FZustand.HallenSchalterSichtbarS(i));
            Freigeben(FHallenAn[i], FZustand.HallenSchalterAktivS(i));
            Setzen(FHallenAn[i], FZustand.HalleAn(i));
            const THallenliste& Liste = Listen[static_cast<std::size_t>(i)];
            // EscapeMnemonics doubles each ampersand, so a hall name containing one is shown as
            // written rather than creating an access key.
            const wxString Label = wxControl::EscapeMnemonics(Wx(Liste.Beschriftung));
            if (FHallenLabel[i]->GetLabel() != Label)
                FHallenLabel[i]->SetLabel(Label);
            // An empty name leaves the list's existing accessible name as it is; an equal one is
            // not rewritten.
            if (!Liste.Name.empty() && ZugaenglicherName(FListen[i]) != Liste.Name)
                ZugaenglichenNamenSetzen(FListen[i], Liste.Name);
            Zeigen(FHallenLabel[i], Liste.SichtbarS);
            Zeigen(FListen[i], Liste.SichtbarS);
        }
        Freigeben(FPruefen, FZustand.SpieleVorhandenS());
        Freigeben(FTorschuetzenproblem, FZustand.SpieleVorhandenS());
        Freigeben(FProtokolle, FZustand.SpieleVorhandenS());
        // The lists are refilled only when the state's list stamp moved, so refreshes that leave
        // the schedule unchanged keep each list's scroll position.
        if (FListenStand != FZustand.ListenStand()) {
            FListenStand = FZustand.ListenStand();
            for (int i = 0; i < HallenlistenAnzahl; ++i)
                ListeFuellen(i, Listen[static_cast<std::size_t>(i)]);
            // The focus moves to the state's chosen list only when the window is visible, enabled
            // and on the schedule tab, so a refresh from another tab does not pull the focus away.
            if (const auto Fokus = FZustand.FokusListe();
                Fokus && IsShown() && IsEnabled() && FZustand.Register() == TRegister::Spielplan)
                FListen[*Fokus]->SetFocus();
        }
        // Showing or hiding switches, headings and lists changes the page layout, so the page is
        // laid out again.
        FSeiten[1]->Layout();
    }

    void ListeFuellen(int AListe, const THallenliste& AInhalt) {
        TBerichtsliste* Liste = FListen[AListe];
        // The guard sets FListeFuellenS for the whole fill, including the final selection, and
        // resets it when the function returns.
        const wxRecursionGuard Fuellen(FListeFuellenS);
        // Freeze holds back drawing until Thaw, so the list is not redrawn for each added row.
        Liste->Freeze();
        Liste->Leeren();
        for (const TSpielplanZeile& Zeile : AInhalt.Zeilen)
            Liste->ZeileHinzufuegen(std::vector<std::string>(Zeile.Zellen.begin(), Zeile.Zellen.end()),
                                    Zeile.SpielId + 1);
        Liste->Thaw();
        // The selection is restored after Thaw, still inside the guard, so the selection event it
        // may fire is ignored.
        Liste->AuswahlSetzen(AInhalt.Auswahl);
    }

    void SpaltenAnteileSetzen() {
        Layout();
        for (TBerichtsliste* Liste : FListen) {
            // Example: a list 900 pixels wide in a 1000-pixel client gives max(900, 960) = 960 at
            // 100 % scaling.
            const int Breite = std::max(Liste->ClientBreite(), GetClientSize().x - FromDIP(40));
            for (std::size_t i = 0; i < FTexte.SpaltenAnteile.size(); ++i)
                Liste->SpaltenBreiteSetzen(static_cast<int>(i), Breite * FTexte.SpaltenAnteile[i] / 100);
        }
    }

    // A border dragged in one hall list moves the same border in the others.
    void BreitenAngleichen(TBerichtsliste* AQuelle) {
        for (TBerichtsliste* Liste : FListen) {
            if (Liste == AQuelle)
                continue;
            // Only the columns both lists have are copied, so lists with different column counts
            // do not go out of range.
            const int Anzahl = std::min(Liste->Spaltenzahl(), AQuelle->Spaltenzahl());
            for (int i = 0; i < Anzahl; ++i)
                Liste->SpaltenBreiteSetzen(i, AQuelle->SpaltenBreite(i));
        }
    }

    void HalleFokussieren(int AListe) {
        // An out-of-range index is still passed to the state, with FokusDortS false; the state
        // decides which list, if any, takes the focus.
        const bool FokusDortS = AListe >= 0 && AListe < static_cast<int>(FListen.size()) &&
                                FListen[AListe]->HatFokus() && FZustand.Register() == TRegister::Spielplan;
        const std::optional<int> Liste = FZustand.HallenlisteFokussieren(AListe, FokusDortS);
        Auffrischen();
        if (!Liste)
            return;
        const THallenliste& Inhalt = FZustand.Hallenlisten()[static_cast<std::size_t>(*Liste)];
        // The list's selection is brought to the state's row before the focus moves there, so the
        // screen reader announces the right row.
        if (FListen[*Liste]->Auswahl() != Inhalt.Auswahl)
            FListen[*Liste]->AuswahlSetzen(Inhalt.Auswahl);
        FListen[*Liste]->SetFocus();
    }

    // The list and row the schedule tab returns to, selected; the list itself, or nothing.
    wxWindow* FokusWiederherstellen() {
        const auto Ziel = FZustand.FokusWiederherstellen();
        if (!Ziel)
            return nullptr;
        TBerichtsliste* Liste = FListen[Ziel->first];
        // A negative row leaves the list's selection as it is and only returns the list.
        if (Ziel->second >= 0 && Liste->Auswahl() != Ziel->second)
            Liste->AuswahlSetzen(Ziel->second);
        return Liste;
    }

    // --- Window ---------------------------------------------------------------------------------

    // Copies the whole state into the controls; called after every action.
    void Auffrischen() {
        // FLadenS stays set until every control is written, so change events raised along the way
        // are ignored.
        FLadenS = true;
        if (GetTitle() != Wx(FZustand.Titel()))
            SetTitle(Wx(FZustand.Titel()));
        const int Seite = static_cast<int>(FZustand.Register());
        // F1 opens the page of the tab in front.
        HilfeKontextSetzen(this, static_cast<THilfeId>(hiSpielplanEinstellungen + Seite));
        // The evaluation form adds or removes pages and the notebook may change selection; the
        // page-change handler must not send those back to the state.
        FSeitenWechselS = true;
        FAuswertungsregister->Anzeigen();
        if (FRegister->GetSelection() != Seite)
            FRegister->ChangeSelection(static_cast<std::size_t>(Seite));
        FSeitenWechselS = false;
        // The settings and schedule pages are written after the notebook shows the right tab.
        EinstellungenAnzeigen();
        SpielplanAnzeigen();
        FSeiten[0]->Layout();
        FLadenS = false;
        // Outside the FLadenS block, so it holds for the state as it stands after the refresh.
        UpdateSpeichernSchalter();
    }

    void UpdateSpeichernSchalter() {
        Freigeben(FSpeichern, FZustand.SpeichernAktivS());
    }

    // The control a tab starts with: the category group, or the hall list last used.
    wxWindow* RegisterZiel() {
        if (FZustand.Register() == TRegister::Einstellungen)
            return FKategorie;
        if (FZustand.Register() != TRegister::Spielplan)
            return FAuswertungsregister->Ziel(FZustand.Register());
        wxWindow* Liste = FokusWiederherstellen();
        // With no list to return to, the check button on the schedule page takes the focus.
        return Liste != nullptr ? Liste : FPruefen;
    }

    // The first control of the tab gets the focus after a switch by command (AImmerS) or when the
    // focus is not on the tab strip, where the user is choosing tabs.
    void RegisterBetreten(bool AImmerS) {
        // Without AImmerS, a focus on the tab strip stays there, so arrow keys can keep walking
        // the tabs.
        if (!AImmerS && FindFocus() == FRegister)
            return;
        RegisterZiel()->SetFocus();
    }

    void RegisterWaehlen(TRegister ARegister) {
        // The first showing of a tab also has the toolkit make its controls.
        if (ARegister == TRegister::Rangliste)
            MessungBeginnen(FGezeigt[2] ? "Ranglistenneuberechnung" : "Ranglistenanzeige");
        else if (ARegister == TRegister::Torschuetzen)
            MessungBeginnen(FGezeigt[3] ? "Torschuetzenneuberechnung" : "Torschuetzenanzeige");
        // FGezeigt is indexed by TRegister; ranking and scorer are indices 2 and 3 in the two
        // checks above.
        FGezeigt[static_cast<std::size_t>(ARegister)] = true;
        if (!FZustand.RegisterZeigen(ARegister))
            return;
        Auffrischen();
        RegisterBetreten(true);
    }

    void Uebernehmen() {
        // The working copy is applied to the tournament; the focus then goes to the current tab's
        // start control.
        FZustand.Uebernehmen();
        RegisterBetreten(true);
        UpdateSpeichernSchalter();
    }

    // Ctrl+S saves where the user is: the focus stays, unless it is on the button that the
    // saving disables.
    void Speichern() {
        // Ctrl+S reaches here even when the button is disabled; the state then announces that
        // there is nothing to save.
        if (!FSpeichern->IsEnabled()) {
            FZustand.NichtsZuSpeichernAnsagen();
            return;
        }
        const bool VomSchalterS = FindFocus() == FSpeichern;
        FZustand.Uebernehmen();
        // Applying comes first, then the owner's save callback, so what gets saved includes the
        // working copy's changes.
        if (FOnSofortSpeichern)
            FOnSofortSpeichern();
        UpdateSpeichernSchalter();
        // Only a focus on the save button, which the refresh may have disabled, is moved away.
        if (VomSchalterS)
            RegisterBetreten(true);
    }

    // --- Editing from the hall lists ------------------------------------------------------------

    // The context menu's ids of the hall-list commands.
    static constexpr int HallenBefehlIdBasis = wxID_HIGHEST + 100;

    // The hall list that has the keyboard focus, -1 for none.
    int FokussierteListe() const {
        // The first visible list holding the focus or a child of it wins.
        for (int i = 0; i < HallenlistenAnzahl; ++i)
            if (FListen[i]->IsShown() && FokusInnerhalb(FListen[i]))
                return i;
        return -1;
    }

    // The list a command works on: the one whose menu is open, else the one with the focus.
    std::optional<int> Befehlsliste(THallenBefehl ABefehl) const {
        // FMenueListe is at least 0 only while a context menu is open.
        return FZustand.HallenBefehlListe(ABefehl, FMenueListe >= 0 ? FMenueListe : FokussierteListe());
    }

    void Befehl(THallenBefehl ABefehl) {
        // The list is fixed and FMenueListe reset before any dialog opens, so keys or menus inside
        // the dialogs do not reuse the menu's list.
        const int Liste = FMenueListe >= 0 ? FMenueListe : FokussierteListe();
        FMenueListe = -1;
        // The state gets openers for every dialog a command may need and opens only the one the
        // command asks for.
        TSpielleitungZustand::THallenDialoge Dialoge;
        Dialoge.Spiel = [this](TSpielBearbeitenZustand& AZustand, const TSpielUebernehmenEvent& AVorher) {
            return SpielBearbeitenZeigen(this, AZustand, AVorher);
        };
        Dialoge.Minuten = [this](int32_t AVorschlag) {
            return MinutenAbfragen(this, AVorschlag, FZustand.Rueckfragen());
        };
        Dialoge.Rueckzug = [this](TRueckzugZustand& AZustand) { return RueckzugZeigen(this, AZustand); };
        Dialoge.Ergebnis = [this](TSpielplan& AKopie, int AIndex, const TSpielUebernehmenEvent& AVorher) {
            // A fresh result state for each call, built on the tournament's halls and teams and on
            // the copy the state hands in.
            TSpielErgebnisZustand Ergebnis(FZustand.Turnier().Hallen, FZustand.Turnier().Mannschaften,
                                           FZustand.Rueckfragen());
            Ergebnis.Init(AKopie, AIndex);
            return ErgebnisEingeben(this, Ergebnis, AVorher);
        };
        if (ABefehl == THallenBefehl::Hinzufuegen || ABefehl == THallenBefehl::Bearbeiten)
            MessungBeginnen("Spieldialog");
        else if (ABefehl == THallenBefehl::Ergebnis)
            MessungBeginnen("Ergebnisdialog");
        // False means nothing changed, so there is no refresh and no focus move.
        if (!FZustand.HallenBefehlAusfuehren(ABefehl, Liste, Dialoge))
            return;
        Auffrischen();
        if (wxWindow* Ziel = FokusWiederherstellen())
            Ziel->SetFocus();
    }

    // Right click, the Menu key or Shift+F10 on a hall list: that list takes the focus first.
    void KontextmenueZeigen(int AListe) {
        // The list takes the focus first, so the menu belongs visibly to it; FMenueListe keeps it
        // as the target while the menu is open.
        FListen[AListe]->SetFocus();
        FMenueListe = AListe;
        wxMenu Menue;
        for (const THallenMenuepunkt& Punkt : HallenMenue(FTexte)) {
            if (Punkt.TrennerDavorS)
                Menue.AppendSeparator();
            const wxString Taste = Punkt.KurztasteImMenueS ? Beschleuniger(Punkt.Kurztaste) : wxString();
            // Ids are HallenBefehlIdBasis plus the command's number: command 3 becomes
            // wxID_HIGHEST + 103.
            const int Id = HallenBefehlIdBasis + static_cast<int>(Punkt.Befehl);
            Menue.Append(Id, Wx(Punkt.Caption) + Taste);
            Menue.Enable(Id, FZustand.HallenMenuepunktAktivS(Punkt.Befehl, AListe));
            if (Punkt.ProtokolleDanachS)
                ProtokolleUntermenue(Menue);
        }
        const int Wahl = GetPopupMenuSelectionFromUser(Menue);
        // An id in the command range runs the command; anything else, including a dismissed menu,
        // goes to ProtokollWahl, which ignores ids outside its own range.
        if (Wahl >= HallenBefehlIdBasis && Wahl < HallenBefehlIdBasis + HallenBefehlAnzahl)
            Befehl(static_cast<THallenBefehl>(Wahl - HallenBefehlIdBasis));
        else
            ProtokollWahl(Wahl, AListe);
        // Reset even when no command ran, so later keys use the focused list again.
        FMenueListe = -1;
    }

    // --- Documents ------------------------------------------------------------------------------

    static constexpr int ProtokollIdBasis = wxID_HIGHEST + 200;

    // The documents menu as a submenu of the hall lists' context menu, between separators.
    void ProtokolleUntermenue(wxMenu& AMenue) const {
        // The separator before the submenu puts it apart from the hall commands above it.
        AMenue.AppendSeparator();
        const TSpielprotokolleMenue Protokolle = FZustand.ProtokolleMenue();
        auto* Untermenue = new wxMenu;
        ProtokolleEintragen(Untermenue, Protokolle.Eintraege);
        // The whole submenu is enabled or disabled by the state's flag.
        AMenue.AppendSubMenu(Untermenue, Wx(Protokolle.Caption))->Enable(Protokolle.AktivS);
    }

    // Recurses through nested entries; an entry with neither a submenu nor an action is left out.
    static void ProtokolleEintragen(wxMenu* AMenue, const std::vector<TProtokollEintrag>& AEintraege) {
        for (const TProtokollEintrag& E : AEintraege) {
            if (!E.Untermenue.empty()) {
                auto* Unter = new wxMenu;
                ProtokolleEintragen(Unter, E.Untermenue);
                AMenue->AppendSubMenu(Unter, Wx(E.Caption))->Enable(E.AktivS);
            } else if (E.Aktion) {
                // Document ids start 100 above the hall-command ids, so the ranges stay apart as
                // long as there are at most 100 hall commands.
                AMenue->Append(ProtokollIdBasis + static_cast<int>(*E.Aktion), Wx(E.Caption))
                    ->Enable(E.AktivS);
            }
        }
    }

    // The menu of the button "Spielprotokolle", just below the button.
    void ProtokolleZeigen(int AListe) {
        // Without games the button's menu does not open at all.
        if (!FZustand.SpieleVorhandenS())
            return;
        wxMenu Menue;
        ProtokolleEintragen(&Menue, FZustand.ProtokolleMenue().Eintraege);
        // The point is in the parent's coordinates, so the menu is popped up from the parent,
        // right below the button's lower edge.
        const wxPoint Position = FProtokolle->GetPosition() + wxPoint(0, FProtokolle->GetSize().y);
        ProtokollWahl(FProtokolle->GetParent()->GetPopupMenuSelectionFromUser(Menue, Position), AListe);
    }

    void ProtokollWahl(int AWahl, int AListe) {
        // A dismissed menu reports an id outside the range, and nothing happens.
        if (AWahl < ProtokollIdBasis || AWahl >= ProtokollIdBasis + ProtokollAktionenAnzahl)
            return;
        FZustand.ProtokollAusfuehren(static_cast<TProtokollAktion>(AWahl - ProtokollIdBasis), AListe,
                                     [](const std::string& AText) {
                                         // If the clipboard cannot be opened the text is dropped
                                         // without a message; Flush keeps it on the clipboard
                                         // after the program ends.
                                         if (wxTheClipboard->Open()) {
                                             wxTheClipboard->SetData(new wxTextDataObject(Wx(AText)));
                                             wxTheClipboard->Flush();
                                             wxTheClipboard->Close();
                                         }
                                     });
        // A document action can change the state, so the window is refreshed afterwards.
        Auffrischen();
    }

    void Tageswechsel(int ARichtung) {
        MessungBeginnen("Tageswechsel");
        // False means there is no day in that direction, and nothing changes.
        if (!FZustand.SpieltagBlaettern(ARichtung))
            return;
        Auffrischen();
        if (wxWindow* Liste = FokusWiederherstellen())
            Liste->SetFocus();
    }

    // The dialog works on what this window shows; the focus comes back to where it was.
    void LiveErgebnisse() {
        if (!FLiveErgebnisse)
            return;
        // The live-results dialog may take the focus; it is given back only if the old window is
        // still on screen.
        wxWindow* Fokus = FindFocus();
        FLiveErgebnisse(this, FZustand.Sichtbar());
        if (Fokus && Fokus->IsShownOnScreen())
            Fokus->SetFocus();
    }

    void Fensterbefehl(TFensterTaste ABefehl) {
        // The state decides whether the command is allowed now; a refused one does nothing here.
        if (!FZustand.FensterBefehlAnnehmen(ABefehl))
            return;
        switch (ABefehl.Befehl) {
        case TFensterBefehl::Register:
            // The command's number is cast to a tab, so numbers follow the TRegister order.
            RegisterWaehlen(static_cast<TRegister>(ABefehl.Nummer));
            break;
        case TFensterBefehl::RegisterWeiter:
        case TFensterBefehl::RegisterZurueck:
            // Forward is +1 and back is -1; a refused change leaves focus and controls as they
            // are.
            if (FZustand.RegisterWechseln(ABefehl.Befehl == TFensterBefehl::RegisterWeiter ? 1 : -1)) {
                Auffrischen();
                RegisterBetreten(true);
            }
            break;
        case TFensterBefehl::Halle:
            HalleFokussieren(ABefehl.Nummer);
            break;
        case TFensterBefehl::Speichern:
            Speichern();
            break;
        case TFensterBefehl::LiveErgebnisse:
            LiveErgebnisse();
            break;
        case TFensterBefehl::TagZurueck:
        case TFensterBefehl::TagWeiter:
            Tageswechsel(ABefehl.Befehl == TFensterBefehl::TagZurueck ? -1 : 1);
            break;
        case TFensterBefehl::Schliessen:
            // Closed once the key is done: on Windows the key's character would otherwise reach
            // the question about unapplied changes and close it unseen.
            if (!std::exchange(FSchliessenAngefordertS, true))
                CallAfter([this] {
                    Close();
                    // Cleared after Close returns, also when the close was vetoed, so the next
                    // Escape can ask again.
                    FSchliessenAngefordertS = false;
                });
            break;
        }
    }

    // The window's hidden commands: tabs, halls, days, save; Enter in a hall list does nothing.
    void Kurztaste(wxKeyEvent& AEvent) {
        // The ranking and scorer pages see the key first; a key they use goes no further.
        if (FAuswertungsregister->Taste(AEvent))
            return;
        const TKurztaste Taste = GedrueckteTaste(AEvent);
        // Window commands come next: tabs, halls, days, save, live results and close.
        if (const auto Befehl = FensterBefehlFuerTaste(Taste)) {
            Fensterbefehl(*Befehl);
            return;
        }
        const bool InHallenlisteS = std::any_of(FListen.begin(), FListen.end(),
                                                [](const TBerichtsliste* L) { return FokusInnerhalb(L); });
        // A command that cannot run says why; only Del stays with a text field it belongs to.
        if (const auto B = HallenBefehlFuerTaste(Taste);
            B && (*B != THallenBefehl::Loeschen || InHallenlisteS || Befehlsliste(*B))) {
            Befehl(*B);
            return;
        }
        // Enter in a hall list is swallowed, so it does not press the default OK button.
        if (Taste == Einzeltaste("Enter") && InHallenlisteS)
            return;
        // Unused keys continue to the focused control.
        AEvent.Skip();
    }

    TSpielleitungZustand& FZustand;
    const TSpielleitungTexte& FTexte;
    std::function<void()> FOnSofortSpeichern;
    TLiveErgebnisseOeffnen FLiveErgebnisse;
    // Set during Auffrischen; change handlers check it and ignore what the refresh caused.
    bool FLadenS = false;
    // Set while Auffrischen changes pages and in the destructor; the page-change handler returns
    // early while it is set.
    bool FSeitenWechselS = false;
    // Recursion flag for ListeFuellen; the lists' selection callback reads it.
    wxRecursionGuardFlag FListeFuellenS = 0;
    // The state's list stamp at the last fill; -1 until the first one.
    int FListenStand = -1;

    wxNotebook* FRegister = nullptr;
    // Index 0 is the settings page, index 1 the schedule page.
    std::array<wxPanel*, 2> FSeiten{};
    wxButton* FUebernehmen = nullptr;
    wxButton* FSpeichern = nullptr;
    wxButton* FOk = nullptr;
    wxButton* FSchliessen = nullptr;

    wxRadioBox* FKategorie = nullptr;
    wxRadioBox* FSpielmodus = nullptr;
    wxRadioBox* FFinale = nullptr;
    wxCheckBox* FGruppen = nullptr;
    wxCheckBox* FZwischenrunde = nullptr;
    wxCheckBox* FPlatzierung = nullptr;
    wxStaticText* FLabelDurchgaenge = nullptr;
    wxSpinCtrl* FDurchgaenge = nullptr;
    // The window its label stands for; each of these is set right after its field is made.
    wxWindow* FDurchgaengeFokus = nullptr;
    wxStaticText* FLabelTage = nullptr;
    wxSpinCtrl* FTage = nullptr;
    wxWindow* FTageFokus = nullptr;
    wxStaticText* FLabelStart = nullptr;
    TTimePicker* FStart = nullptr;
    wxWindow* FStartFokus = nullptr;
    wxStaticText* FLabelEnde = nullptr;
    TTimePicker* FEnde = nullptr;
    wxWindow* FEndeFokus = nullptr;
    wxStaticText* FLabelDauer = nullptr;
    wxSpinCtrl* FDauer = nullptr;
    wxWindow* FDauerFokus = nullptr;
    wxStaticText* FLabelPunkte = nullptr;
    wxChoice* FPunkte = nullptr;
    wxWindow* FPunkteFokus = nullptr;
    wxCheckBox* FFinalspiele = nullptr;
    wxCheckBox* FGast = nullptr;
    wxButton* FHallen = nullptr;
    wxButton* FMannschaften = nullptr;
    wxButton* FErstellen = nullptr;
    wxButton* FLeeren = nullptr;
    wxButton* FLoeschen = nullptr;
    wxButton* FStatus1 = nullptr;
    // Kept to change its column count between two and four in FensterEinrichten.
    wxGridSizer* FAktionen = nullptr;

    wxStaticText* FLabelSpieltag = nullptr;
    wxChoice* FSpieltag = nullptr;
    wxWindow* FSpieltagFokus = nullptr;
    std::array<wxCheckBox*, HallenlistenAnzahl> FHallenAn{};
    std::array<wxStaticText*, HallenlistenAnzahl> FHallenLabel{};
    std::array<TBerichtsliste*, HallenlistenAnzahl> FListen{};
    // One width tracker per hall list, each calling BreitenAngleichen when a border is dragged.
    std::array<std::unique_ptr<TListViewBreitenTracker>, HallenlistenAnzahl> FTracker;
    wxButton* FPruefen = nullptr;
    wxButton* FStatus2 = nullptr;
    wxButton* FTorschuetzenproblem = nullptr;
    wxButton* FProtokolle = nullptr;
    // The hall list whose context menu is open; -1 otherwise.
    int FMenueListe = -1;
    std::unique_ptr<TAuswertungsregisterForm> FAuswertungsregister;
    // Indexed by TRegister; set once a tab is chosen by command.
    std::array<bool, RegisterAnzahl> FGezeigt{};
    // Escape asked to close; the close follows once the key is done.
    bool FSchliessenAngefordertS = false;
};

} // namespace

// The state and the window live on this function's stack for the whole modal run; the window is
// declared later, so it is destroyed first, while the state it refers to still exists.
void SpielplanFensterZeigen(wxWindow* AOwner, TDaten& ATurnier, TRueckfragen& ARueckfragen,
                            TSpielplanStartSeite AStartSeite, std::function<void()> AOnSofortSpeichern,
                            TSpielleitungZustand::TAenderungBestaetigt ABeiAenderung,
                            TLiveErgebnisseOeffnen ALiveErgebnisse) {
    // The random source is seeded from the clock, so each opening draws differently.
    TStandardZufall Zufall = TStandardZufall::AusUhr();
    TSpielleitungZustand Zustand(ATurnier, ARueckfragen, Zufall);
    // The change callback is set before the window exists, so it already applies to changes made
    // while opening.
    Zustand.BeiAenderung(std::move(ABeiAenderung));
    TSpielleitungForm Form(AOwner, Zustand, std::move(AOnSofortSpeichern), std::move(ALiveErgebnisse));
    // Starten fills the controls and sets the first focus before the modal loop begins.
    Form.Starten(AStartSeite);
    Form.ShowModal();
}

} // namespace rundora
