#pragma once

// The main window: the hub from which tournaments are opened, saved and closed, the tournament's
// details are shown, and every other window is reached. Its rules live in the engine
// (app/Hauptfenster.h, app/Dateiverwaltung.h); this class builds the controls and forwards.

#include "app/Dateiverwaltung.h"
#include "app/Hauptfenster.h"
#include "app/Programmeinstellungen.h"
#include "app/Sicherungen.h"
#include "app/Wiederherstellung.h"
#include "data/Daten.h"
#include "gui/app/Updater.h"
#include "gui/ui/WxRueckfragen.h"
#include "live/LiveDienst.h"
#include "ui/schedule/Spielleitung.h"

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxButton;
class wxSizer;
class wxMenu;
class wxMenuItem;
class wxPanel;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

namespace rundora {

class TSplashScreenForm;

class THauptfenster : public wxFrame {
public:
    // AStartSprachcode: the language chosen at start (may be blank: then the stored one).
    explicit THauptfenster(const std::string& AStartSprachcode, const std::string& AStartDatei);
    ~THauptfenster() override;

    // Opens a tournament file after the save question. A file that cannot be read leaves the open
    // tournament untouched and the user sees exactly one error box saying why.
    bool DateiOeffnen(const std::string& APfad);
    bool Speichern(bool ASpeichernUnterS);
    bool SchliessenOk();

    // A file name from a second start: the window comes forward and opens it, unless a dialog
    // is open.
    void DateiUebernehmen(const std::string& ADatei);
    // The window and its open dialogs to the front.
    void NachVorneBringen();

    void StartSplashScreen(TSplashScreenForm* ASplash, int AMindestMs);
    // The start actions of the first showing: the file named on the command line, the splash's
    // minimum time.
    void ErsteAnzeige();

    const std::string& Filename() const { return FDateien.Filename(); }
    const TDaten& Daten() const { return FDaten; }

    // All texts of the window in the active language.
    void CaptionZuweisen();
    void UpdateAlles();
    // The tournament's details into fields 1 to 3; the focus goes to the first field.
    void SetKopfdaten();

protected:
    // While a modal window is open the window's own commands wait: its keys and menus must not
    // open a second schedule window or a dialog over the one in front.
    bool TryBefore(wxEvent& AEvent) override;

private:
    wxTextCtrl* Feld(THauptFeld AFeld) const { return FFelder[static_cast<std::size_t>(AFeld)]; }
    wxButton* Schalter(THauptSchalter ASchalter) const {
        return FSchalter[static_cast<std::size_t>(ASchalter)];
    }

    // What the file commands change on the window.
    void SplashSchliessen();
    void TurnierAnzeigen();
    void VerlaufAnzeigen();
    void EinstellungenSchreiben();

    void FensterereignisseBinden();
    void SteuerelementeErstellen();
    wxSizer* KopfErstellen();
    wxSizer* UebersichtenErstellen();
    wxSizer* SchalterErstellen();
    void SteuerelementeBinden();
    void BefehleEinrichten();
    void MenueErstellen();
    wxMenu* MenueAufbauen(const THauptMenue& AMenue);
    void MenueBinden();
    void SpracheMenueFuellen(wxMenu* AMenue);
    void SprachmarkenSetzen();
    void HistoryMenueAufbauen();
    void SchalterEinrichten();
    void FensterEinrichten();
    void LogoAnzeigen();
    void Zustandspruefung();
    void UpdateStatustext();

    // Runs a command of the menu, a button or a field, unless it cannot run now.
    void Ausfuehren(THauptBefehl ABefehl);
    void FeldAktion(THauptFeld AFeld);
    void FeldMenueZeigen(THauptFeld AFeld);
    // AFeld: the detail whose field the dialog starts on.
    void Aendern(bool ANeuS, THauptFeld AFeld = THauptFeld::Turniername);
    void BefehlHallen();
    void BefehlMannschaften();
    void SpielplanFensterZeigen(TSpielplanStartSeite AStartSeite);
    void Auswertungsfenster(TSpielplanStartSeite AStartSeite);
    void MenueKurztaste(wxKeyEvent& AEvent);
    void BefehlNeu();
    void BefehlOeffnen();
    void BefehlSicherungWiederherstellen();
    void BefehlSicherungsEinstellungen();
    void BefehlSchrift();
    void BefehlSpaltenbreitenZuruecksetzen();
    void BefehlSprache(const std::string& ACode);
    void BefehlProgrammInfo();
    void BefehlSplashScreen();
    // The update check: started once after the first showing, its result polled by a timer.
    void UpdatePruefungStarten();
    void UpdateTimerPruefen();
    void UpdateAnbieten();
    // Hands over to the external updater; false when the hand-over file could not be written.
    bool BefehlUpdate();
    void EinleitungAnzeigen();
    void BeimSchliessen(wxCloseEvent& AEvent);
    void FokusMerken();
    void SetActiveControl();
    void StatuszeileSetzen(const std::string& AText);
    // Hands the tournament as the user sees it to the live pages; a folder that cannot be
    // written is said once (publishing then switches off).
    void LiveAktualisieren(const TDaten& ASichtbar);
    void LiveAusUmgebungStarten();
    wxMenuItem* Menuepunkt(int AId) const;
    // A menu command that cannot run now (AGrund) or can again (empty).
    void MenuepunktSperren(int AId, std::optional<TSperrgrund> AGrund);
    void GesperrtenBefehlMelden(wxCommandEvent& AEvent);

    TDaten FDaten;
    TProgrammEinstellungen FEinstellungen;
    TSicherungen FSicherungen;
    TWiederherstellung FWiederherstellung;
    TWxRueckfragen FRueckfragen;
    TDateiverwaltung FDateien;
    THauptfensterZustand FZustand;
    // The live pages follow the tournament as shown; declared after the data they read.
    TLiveDienst FLive;
    std::optional<TDaten> FLiveVorgemerkt;
    bool FLiveAusstehendS = false;
    std::map<THauptBefehl, std::function<void()>> FBefehle;

    wxPanel* FPanel = nullptr;
    std::array<wxStaticText*, HauptFeldAnzahl> FLabels{};
    std::array<wxTextCtrl*, HauptFeldAnzahl> FFelder{};
    std::array<wxButton*, HauptSchalterAnzahl> FSchalter{};
    wxPanel* FLogoPanel = nullptr;
    wxStaticBitmap* FLogoImage = nullptr;
    wxMenu* FMenueDatei = nullptr;
    std::vector<wxMenuItem*> FHistoryMenuepunkte;
    std::vector<std::string> FSprachcodes;
    THauptFeld FPopupFeld = THauptFeld::Turniername;
    // A weak reference: the control may be gone by the time the focus goes back to it.
    wxWeakRef<wxWindow> MerkActiveControl;
    wxTimer FTimer1;
    TSplashScreenForm* FSplash = nullptr;
    wxLongLong FSplashStartTick = 0;
    int FSplashMindestMs = 0;
    std::string FStartDatei;
    bool FStartAktionErledigtS = false;
    bool IsClosing = false;
    wxSize FNormaleGroesse;
    std::string FStatustext;
    bool FMenueGebunden = false;
    // No updater without an endpoint address in the settings.
    std::unique_ptr<TUpdater> FUpdater;
    wxTimer FUpdateTimer;
    bool FUpdatePruefungGestartetS = false;
    bool FUpdateHinweisErledigtS = false;
    // The user accepted the update: the updater starts once closing is certain.
    bool FUpdaterBeimSchliessenS = false;
    bool FSpielplanOffenS = false;
    // Per command that was ever unavailable: its caption without the mark and why it is
    // unavailable now (empty when it can run).
    struct TSperre {
        wxString Caption;
        std::optional<TSperrgrund> Grund;
    };
    std::map<int, TSperre> FSperren;
};

} // namespace rundora
