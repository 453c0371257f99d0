#include "gui/app/HauptfensterForm.h"

#include "accessibility/BackFontDlg.h"
#include "accessibility/Sprachausgabe.h"
#include "app/Aktualisierung.h"
#include "app/Einleitung.h"
#include "app/Einstellungsdatei.h"
#include "app/HallenDialoge.h"
#include "app/Hauptfenster.h"
#include "app/MannschaftenDialoge.h"
#include "app/StammdatenSchutz.h"
#include "app/Turnierinformationen.h"
#include "app/Versionstitel.h"
#include "data/DatenFehler.h"
#include "gui/accessibility/BackFontDlgForm.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/EinleitungForm.h"
#include "gui/app/SicherungsDialogeForm.h"
#include "gui/app/SplashScreenForm.h"
#include "gui/app/StammdatenForm.h"
#include "gui/app/WxText.h"
#include "gui/live/LiveErgebnisseForm.h"
#include "gui/results/RueckzugForm.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/Fensterhilfen.h"
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/Messung.h"
#include "gui/ui/ModaleFenster.h"
#include "gui/ui/Steuerelementmasse.h"
#include "gui/ui/TextMemoForm.h"
#include "gui/ui/schedule/SpielleitungForm.h"
#include "live/LiveErgebnisse.h"
#include "live/LiveServer.h"
#include "results/Rueckzug.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace rundora {

namespace {

// Menu ids: one per command, then one per installed language, then one per recent file.
constexpr int BefehlsId(THauptBefehl ABefehl) {
    return wxID_HIGHEST + 1 + static_cast<int>(ABefehl);
}
constexpr int miSprache = BefehlsId(THauptBefehl{}) + static_cast<int>(HauptBefehlAnzahl);
constexpr int miHistoryDatei = miSprache + 100;

std::string DatenPathErmitteln() {
    std::filesystem::path Pfad = PfadAusWx(wxStandardPaths::Get().GetDocumentsDir()) / "Rundora";
    std::error_code Fehler;
    std::filesystem::create_directories(Pfad, Fehler);
    return PfadNachUtf8(Pfad / "");
}

TProgrammEinstellungen EinstellungenAusDatei(const std::string& AStartSprachcode) {
    TIniDatei Ini;
    Ini.Laden(IniDateiname());
    return rundora::EinstellungenLesen(Ini, AStartSprachcode);
}

std::filesystem::path ProgrammOrdnerDatei(const char* AName) {
    return PfadAusWx(wxStandardPaths::Get().GetExecutablePath()).parent_path() / AName;
}

// The name of an installed language as its file gives it; the code without one.
std::string SprachName(const std::string& ACode) {
    std::vector<std::pair<std::string, std::string>> Sprachen;
    ListLanguages(Sprachen);
    for (const auto& [Code, Name] : Sprachen)
        if (AsciiGleichOhneFall(Trimmen(Code), ACode) && !Trimmen(Name).empty())
            return Trimmen(Name);
    return ACode;
}

// Sets a flag for its own lifetime.
class TSolangeOffen {
public:
    explicit TSolangeOffen(bool& AOffenS) : FOffenS(AOffenS) { FOffenS = true; }
    ~TSolangeOffen() { FOffenS = false; }
    TSolangeOffen(const TSolangeOffen&) = delete;
    TSolangeOffen& operator=(const TSolangeOffen&) = delete;

private:
    bool& FOffenS;
};

// Takes a menu item's shortcut away for its own lifetime.
class TOhneKurztaste {
public:
    explicit TOhneKurztaste(wxMenuItem* APunkt)
        : FPunkt(APunkt), FCaption(APunkt != nullptr ? APunkt->GetItemLabel() : wxString()) {
        if (FPunkt != nullptr)
            FPunkt->SetItemLabel(FCaption.BeforeFirst('\t'));
    }
    ~TOhneKurztaste() {
        if (FPunkt != nullptr)
            FPunkt->SetItemLabel(FCaption);
    }
    TOhneKurztaste(const TOhneKurztaste&) = delete;
    TOhneKurztaste& operator=(const TOhneKurztaste&) = delete;

private:
    wxMenuItem* FPunkt;
    wxString FCaption;
};

bool DateiVorhanden(const std::filesystem::path& APfad) {
    std::error_code Fehler;
    return std::filesystem::is_regular_file(APfad, Fehler);
}

} // namespace

THauptfenster::THauptfenster(const std::string& AStartSprachcode, const std::string& AStartDatei)
    : wxFrame(nullptr, wxID_ANY, wxString()), FEinstellungen(EinstellungenAusDatei(AStartSprachcode)),
      FSicherungen(TSicherungen::StandardOrdner()), FWiederherstellung(TWiederherstellung::StandardOrdner()),
      FRueckfragen([this] { return static_cast<wxWindow*>(this); }, [this] { SplashSchliessen(); }),
      FDateien(FDaten, FEinstellungen, FSicherungen, FRueckfragen,
               {[this] { TurnierAnzeigen(); }, [this] { VerlaufAnzeigen(); },
                [this] { EinstellungenSchreiben(); }},
               DatenPathErmitteln()),
      FZustand(FDaten, FDateien), FTimer1(this), FStartDatei(AStartDatei), FUpdateTimer(this) {
    ModaleFensterVerfolgen();
    EigeneOrdnerAufraeumen();
    FDateien.WiederherstellungSetzen(FWiederherstellung);
    // The language of the settings or the start; German when that cannot be loaded.
    if (!LoadLanguage(FEinstellungen.Sprache))
        LoadLanguage("de");

    HilfeKontextSetzen(this, hiHauptfenster);
    CreateStatusBar(1);
    BefehleEinrichten();
    MenueErstellen();
    SteuerelementeErstellen();
    // The font the user chose in an earlier run; the untouched defaults keep the system's font.
    if (SchriftGewaehltS(FEinstellungen.Schrift)) {
        ProgrammSchriftUebernehmen(FEinstellungen.Schrift);
        ProgrammSchriftAnwenden(this);
    }
    CaptionZuweisen();
    FensterEinrichten();
    UpdateAlles();
    SetKopfdaten();
    if (!FEinstellungen.UpdateAdresse.empty())
        FUpdater = std::make_unique<TUpdater>(
            TVersion::Programm(),
            [Adresse = FEinstellungen.UpdateAdresse](const std::function<bool()>& AAbbrechenS) {
                return HttpAbrufen(Adresse, THttpGrenzen{}, AAbbrechenS);
            });
    FensterereignisseBinden();
    Zustandspruefung();
    FTimer1.Start(100);
}

void THauptfenster::FensterereignisseBinden() {
    Bind(wxEVT_CLOSE_WINDOW, &THauptfenster::BeimSchliessen, this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { Zustandspruefung(); }, FTimer1.GetId());
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { UpdateTimerPruefen(); }, FUpdateTimer.GetId());
    Bind(wxEVT_SIZE, [this](wxSizeEvent& AEvent) {
        if (!IsMaximized() && !IsIconized())
            FNormaleGroesse = GetSize();
        AEvent.Skip();
    });
    // For the desktop tests only: with RUNDORA_TESTFEHLER set, Ctrl+Shift+F12 raises a data-layer
    // failure with that text inside an event handler, as a damaged state would.
    if (wxString Testfehler; wxGetEnv("RUNDORA_TESTFEHLER", &Testfehler) && !Testfehler.empty()) {
        Bind(wxEVT_CHAR_HOOK, [Testfehler](wxKeyEvent& AEvent) {
            if (AEvent.GetKeyCode() == WXK_F12 && AEvent.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT))
                throw TDatenFehler(Utf8(Testfehler));
            AEvent.Skip();
        });
    }
}

THauptfenster::~THauptfenster() {
    IsClosing = true;
    FTimer1.Stop();
    FUpdateTimer.Stop();
    FUpdater.reset();
    SplashSchliessen();
    // The documents folder was created at start; an empty one is not left behind.
    std::error_code Fehler;
    std::filesystem::remove(Utf8NachPfad(FDateien.DatenPath()), Fehler);
}

// ---------------------------------------------------------------------------------------------
// Building

void THauptfenster::SteuerelementeErstellen() {
    FPanel = new wxPanel(this);
    const int Rand = FromDIP(10);
    auto* Rahmen = new wxBoxSizer(wxVERTICAL);
    Rahmen->Add(KopfErstellen(), wxSizerFlags().Expand().Border(wxALL, Rand));
    Rahmen->Add(UebersichtenErstellen(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, Rand));
    Rahmen->Add(SchalterErstellen(), wxSizerFlags().Expand().Border(wxALL, Rand * 2));
    FPanel->SetSizer(Rahmen);
    SteuerelementeBinden();
}

// The tournament's details, each label at the left and created right before its field: screen
// readers take it as the field's name. Read-only, yet they take the focus, so the details can be
// read and copied from the keyboard. The logo beside them.
wxSizer* THauptfenster::KopfErstellen() {
    const int Rand = FromDIP(10);
    auto* Kopf = new wxFlexGridSizer(2, wxSize(Rand, Rand));
    Kopf->AddGrowableCol(1, 1);
    for (const THauptFeld F : {THauptFeld::Turniername, THauptFeld::Zeitraum, THauptFeld::Veranstalter}) {
        const auto I = static_cast<std::size_t>(F);
        FLabels[I] = new wxStaticText(FPanel, wxID_ANY, wxString());
        FFelder[I] = new wxTextCtrl(FPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxTE_READONLY | wxTE_PROCESS_ENTER);
        Kopf->Add(FLabels[I], wxSizerFlags().CenterVertical());
        Kopf->Add(FFelder[I], wxSizerFlags().Expand().CenterVertical());
    }
    FLogoPanel = new wxPanel(FPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
    FLogoImage = new wxStaticBitmap(FLogoPanel, wxID_ANY, wxBitmap());
    auto* LogoRahmen = new wxBoxSizer(wxVERTICAL);
    LogoRahmen->Add(FLogoImage, wxSizerFlags(1).Center());
    FLogoPanel->SetSizer(LogoRahmen);
    // The logo is reached by mouse only; from the keyboard its menu is that of the name field.
    NurMitMaus(FLogoPanel);
    FLogoPanel->Hide();
    auto* Oben = new wxBoxSizer(wxHORIZONTAL);
    Oben->Add(Kopf, wxSizerFlags(3).Top());
    Oben->AddStretchSpacer(1);
    Oben->Add(FLogoPanel, wxSizerFlags().Top().Border(wxLEFT, Rand));
    return Oben;
}

// The overviews side by side, labels above, texts centred.
wxSizer* THauptfenster::UebersichtenErstellen() {
    auto* Mitte = new wxBoxSizer(wxHORIZONTAL);
    for (const THauptFeld F : {THauptFeld::Hallen, THauptFeld::Mannschaften, THauptFeld::Spielplan}) {
        const auto I = static_cast<std::size_t>(F);
        auto* Spalte = new wxBoxSizer(wxVERTICAL);
        // Read by their own names, not by the heading they share with a button.
        FLabels[I] = new TUeberschrift(FPanel, wxID_ANY, wxString());
        FFelder[I] = new wxTextCtrl(FPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxTE_READONLY | wxTE_CENTRE | wxTE_PROCESS_ENTER);
        Spalte->Add(FLabels[I], wxSizerFlags().Center().Border(wxBOTTOM, FromDIP(3)));
        Spalte->Add(FFelder[I], wxSizerFlags().Expand());
        Mitte->Add(Spalte, wxSizerFlags(1).Border(F == THauptFeld::Hallen ? 0 : wxLEFT, FromDIP(10)));
    }
    return Mitte;
}

// Two rows of four buttons.
wxSizer* THauptfenster::SchalterErstellen() {
    const int Abstand = FromDIP(20);
    auto* Schalter = new wxGridSizer(2, 4, Abstand, Abstand);
    for (std::size_t S = 0; S < HauptSchalterAnzahl; ++S) {
        FSchalter[S] = new wxButton(FPanel, wxID_ANY, wxString());
        FSchalter[S]->Bind(wxEVT_BUTTON, [this, S](wxCommandEvent&) {
            Ausfuehren(SchalterBefehl(static_cast<THauptSchalter>(S)));
        });
        Schalter->Add(FSchalter[S], wxSizerFlags().Expand());
    }
    return Schalter;
}

void THauptfenster::SteuerelementeBinden() {
    for (std::size_t I = 0; I < HauptFeldAnzahl; ++I) {
        wxTextCtrl* F = FFelder[I];
        const auto Feld = static_cast<THauptFeld>(I);
        // Enter runs the field's action; the field's own context menu offers the same.
        F->Bind(wxEVT_TEXT_ENTER, [this, Feld](wxCommandEvent&) { FeldAktion(Feld); });
        F->Bind(wxEVT_CONTEXT_MENU, [this, Feld](wxContextMenuEvent&) { FeldMenueZeigen(Feld); });
        TextPopupFremdesMenue(F);
        // Clicking a label focuses its field.
        FLabels[I]->Bind(wxEVT_LEFT_UP, [F](wxMouseEvent&) { F->SetFocus(); });
    }
    // The logo belongs to the tournament's details: its menu is that of the name field.
    for (wxWindow* Logo : {static_cast<wxWindow*>(FLogoPanel), static_cast<wxWindow*>(FLogoImage)})
        Logo->Bind(wxEVT_CONTEXT_MENU,
                   [this](wxContextMenuEvent&) { FeldMenueZeigen(THauptFeld::Turniername); });
    // A text field takes keys such as Ctrl+U for itself; the menu's shortcuts come first.
    Bind(wxEVT_CHAR_HOOK, &THauptfenster::MenueKurztaste, this);
}

void THauptfenster::MenueKurztaste(wxKeyEvent& AEvent) {
    wxMenuBar* Leiste = GetMenuBar();
    const int Modifikatoren = AEvent.GetModifiers();
    if (Leiste == nullptr || Modifikatoren == wxMOD_NONE || Modifikatoren == wxMOD_SHIFT) {
        AEvent.Skip();
        return;
    }
    const int Taste = wxToupper(AEvent.GetKeyCode());
    for (std::size_t Menue = 0; Menue < Leiste->GetMenuCount(); ++Menue) {
        for (const wxMenuItem* Punkt : Leiste->GetMenu(Menue)->GetMenuItems()) {
            const std::unique_ptr<wxAcceleratorEntry> Kurztaste(Punkt->GetAccel());
            if (!Kurztaste || Kurztaste->GetKeyCode() != Taste)
                continue;
            const int Erwartet = (Kurztaste->GetFlags() & wxACCEL_CTRL ? wxMOD_CONTROL : 0) |
                                 (Kurztaste->GetFlags() & wxACCEL_ALT ? wxMOD_ALT : 0) |
                                 (Kurztaste->GetFlags() & wxACCEL_SHIFT ? wxMOD_SHIFT : 0);
            if (Erwartet != Modifikatoren)
                continue;
            if (Punkt->IsEnabled()) {
                wxCommandEvent Befehl(wxEVT_MENU, Punkt->GetId());
                Befehl.SetEventObject(this);
                ProcessWindowEvent(Befehl);
            }
            return;
        }
    }
    AEvent.Skip();
}

// What each command does; the menu, the buttons and the fields all run them through Ausfuehren.
void THauptfenster::BefehleEinrichten() {
    using B = THauptBefehl;
    const auto Browser = [](const char* AAdresse) {
        return [AAdresse] { wxLaunchDefaultBrowser(AAdresse); };
    };
    FBefehle = {
        {B::SicherungWiederherstellen, [this] { BefehlSicherungWiederherstellen(); }},
        {B::Oeffnen, [this] { BefehlOeffnen(); }},
        {B::Speichern, [this] { Speichern(!FDateien.DateinameBekanntS()); }},
        {B::SpeichernUnter, [this] { Speichern(true); }},
        {B::Schliessen, [this] { SchliessenOk(); }},
        {B::Beenden, [this] { Close(); }},
        {B::NeuesTurnier, [this] { BefehlNeu(); }},
        {B::Hallen, [this] { FeldAktion(THauptFeld::Hallen); }},
        {B::Mannschaften, [this] { FeldAktion(THauptFeld::Mannschaften); }},
        {B::Spielplan, [this] { FeldAktion(THauptFeld::Spielplan); }},
        {B::Rangliste, [this] { Auswertungsfenster(TSpielplanStartSeite::spsRangliste); }},
        {B::Torschuetzen, [this] { Auswertungsfenster(TSpielplanStartSeite::spsTorschuetzen); }},
        {B::LiveErgebnisse, [this] { LiveErgebnisseZeigen(this, FLive, FDaten, FRueckfragen); }},
        {B::Schrift, [this] { BefehlSchrift(); }},
        {B::AutoSicherungen, [this] { BefehlSicherungsEinstellungen(); }},
        {B::SpaltenbreitenZuruecksetzen, [this] { BefehlSpaltenbreitenZuruecksetzen(); }},
        {B::SplashScreen, [this] { BefehlSplashScreen(); }},
        {B::Hilfe, [] { HilfeOeffnen(hiHilfe); }},
        {B::Kurztasten, [] { HilfeOeffnen(hiKurztasten); }},
        {B::Einleitung, [this] { EinleitungAnzeigen(); }},
        {B::ProgrammInfo, [this] { BefehlProgrammInfo(); }},
        {B::Homepage, Browser(ProgrammHomepage)},
        {B::Aktualisierung, [this] { BefehlUpdate(); }},
        {B::Aenderungen,
         [] { wxLaunchDefaultApplication(Wx(PfadNachUtf8(ProgrammOrdnerDatei("History.txt")))); }},
        {B::Mail,
         [] {
             wxLaunchDefaultBrowser("mailto:" + wxString(ProgrammMailAdresse) +
                                    "?subject=" + Wx(Versionstitel()));
         }},
        {B::Spenden, Browser(ProgrammSpendenseite)},
    };
}

void THauptfenster::Ausfuehren(THauptBefehl ABefehl) {
    if (FZustand.Sperre(ABefehl))
        return;
    if (const auto Befehl = FBefehle.find(ABefehl); Befehl != FBefehle.end())
        Befehl->second();
}

void THauptfenster::MenueErstellen() {
    FHistoryMenuepunkte.clear();
    auto* Leiste = new wxMenuBar;
    for (const THauptMenue& Menue :
         FZustand.Menue(DateiVorhanden(ProgrammOrdnerDatei(AktualisatorDateiname))))
        Leiste->Append(MenueAufbauen(Menue), Wx(Menue.Caption));
    wxMenuBar* Alt = GetMenuBar();
    SetMenuBar(Leiste);
    delete Alt;
    FSperren.clear();
    Leiste->Check(BefehlsId(THauptBefehl::AutoSicherungen), FEinstellungen.AutoSicherungenS);
    Leiste->Check(BefehlsId(THauptBefehl::SplashScreen), FEinstellungen.SplashScreenS);
    HistoryMenueAufbauen();
    SprachmarkenSetzen();
    if (!std::exchange(FMenueGebunden, true))
        MenueBinden();
}

wxMenu* THauptfenster::MenueAufbauen(const THauptMenue& AMenue) {
    auto* Menue = new wxMenu;
    for (const THauptMenuepunkt& Punkt : AMenue.Punkte) {
        const wxString Caption = Wx(Punkt.Caption) + Beschleuniger(Punkt.Kurztaste);
        if (Punkt.HaekchenS)
            Menue->AppendCheckItem(BefehlsId(Punkt.Befehl), Caption);
        else
            Menue->Append(BefehlsId(Punkt.Befehl), Caption);
    }
    if (AMenue.Liste == TMenueListe::Sprachen)
        SpracheMenueFuellen(Menue);
    if (AMenue.Liste == TMenueListe::Dateiverlauf)
        FMenueDatei = Menue;
    return Menue;
}

void THauptfenster::MenueBinden() {
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& AEvent) {
            Ausfuehren(static_cast<THauptBefehl>(AEvent.GetId() - BefehlsId({})));
        },
        BefehlsId({}), miSprache - 1);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& AEvent) {
            const int Index = AEvent.GetId() - miSprache;
            // After the menu's own event: switching rebuilds the menu bar this item belongs to.
            if (Index >= 0 && Index < static_cast<int>(FSprachcodes.size()))
                CallAfter(
                    [this, Code = FSprachcodes[static_cast<std::size_t>(Index)]] { BefehlSprache(Code); });
        },
        miSprache, miHistoryDatei - 1);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& AEvent) {
            if (DateiOeffnen(FEinstellungen.Dateiverlauf.Get(AEvent.GetId() - miHistoryDatei)))
                SetKopfdaten();
        },
        miHistoryDatei, miHistoryDatei + MaxDateiverlauf);
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent&) {
        const THauptBefehl Aenderungen = THauptBefehl::Aenderungen;
        MenuepunktSperren(BefehlsId(Aenderungen),
                          FZustand.Sperre(Aenderungen, DateiVorhanden(ProgrammOrdnerDatei("History.txt"))));
    });
    // Bound last, so it comes before the commands' own handlers.
    Bind(wxEVT_MENU, &THauptfenster::GesperrtenBefehlMelden, this);
}

void THauptfenster::SpracheMenueFuellen(wxMenu* AMenue) {
    std::vector<std::pair<std::string, std::string>> Sprachen;
    ListLanguages(Sprachen);
    FSprachcodes.clear();
    for (const auto& [Code, Name] : Sprachen) {
        const std::string C = Trimmen(Code), N = Trimmen(Name);
        if (C.empty() || N.empty() || FSprachcodes.size() >= 100)
            continue;
        AMenue->AppendRadioItem(miSprache + static_cast<int>(FSprachcodes.size()), Wx(SprachCaption(N)));
        FSprachcodes.push_back(C);
    }
}

void THauptfenster::SprachmarkenSetzen() {
    wxMenuBar* Leiste = GetMenuBar();
    if (!Leiste)
        return;
    for (std::size_t I = 0; I < FSprachcodes.size(); ++I)
        if (AsciiGleichOhneFall(FSprachcodes[I], ActiveLanguageCode()))
            Leiste->Check(miSprache + static_cast<int>(I), true);
}

void THauptfenster::HistoryMenueAufbauen() {
    for (wxMenuItem* Punkt : FHistoryMenuepunkte)
        FMenueDatei->Destroy(Punkt);
    FHistoryMenuepunkte.clear();
    const THistoryMenuList& Liste = FEinstellungen.Dateiverlauf;
    if (Liste.Count() == 0)
        return;
    // Right after "Speichern unter...", before "Schließen".
    size_t Position = 0;
    FMenueDatei->FindChildItem(BefehlsId(THauptBefehl::SpeichernUnter), &Position);
    FHistoryMenuepunkte.push_back(FMenueDatei->InsertSeparator(++Position));
    for (int I = 0; I < Liste.Count(); ++I)
        FHistoryMenuepunkte.push_back(
            FMenueDatei->Insert(++Position, miHistoryDatei + I, Wx(Liste.MenuCaption(I))));
}

void THauptfenster::CaptionZuweisen() {
    FZustand.TexteLaden();
    const THauptfensterTexte& T = FZustand.Texte();
    for (std::size_t I = 0; I < HauptFeldAnzahl; ++I) {
        FLabels[I]->SetLabel(Wx(T.Felder[I].Label));
        FFelder[I]->SetToolTip(Wx(T.Felder[I].Hinweis));
        // Readers on Linux do not take the label before a field as its name; it is set here.
        ZugaenglichenNamenSetzen(FFelder[I], T.Felder[I].Name);
    }
    for (std::size_t S = 0; S < HauptSchalterAnzahl; ++S)
        FSchalter[S]->SetLabel(Wx(T.Schalter[S]));
    if (FMenueDatei)
        MenueErstellen();
    ZugaenglichenNamenSetzen(FLogoPanel, T.LogoName);
    SetTitle(Wx(FZustand.Titel()));
    FStatustext.clear();
    UpdateStatustext();
    SchalterEinrichten();
}

void THauptfenster::SchalterEinrichten() {
    // All buttons as wide as the widest caption, as high as the font asks for.
    int Breite = 0;
    for (wxButton* S : FSchalter)
        Breite = std::max(Breite, SchalterBreite(S));
    for (wxButton* S : FSchalter)
        S->SetMinSize(wxSize(Breite, KontrollHoehe(S)));
    const int Feldbreite = TextBreite(Feld(THauptFeld::Turniername), std::string(50, 'n'));
    for (const THauptFeld F : {THauptFeld::Turniername, THauptFeld::Zeitraum, THauptFeld::Veranstalter})
        Feld(F)->SetMinSize(wxSize(std::min(Feldbreite, FromDIP(250)), -1));
    if (FLogoPanel->IsShown()) {
        const wxSize Client = GetClientSize();
        const int Breite5 = std::clamp(Client.x / 5, FromDIP(220), FromDIP(380));
        const int Hoehe5 = std::clamp(Client.y / 5, FromDIP(140), FromDIP(240));
        FLogoPanel->SetMinSize(wxSize(Breite5, Hoehe5));
    }
    FPanel->Layout();
}

void THauptfenster::FensterEinrichten() {
    // The full size where it fits, never more than the work area of the monitor.
    const wxRect Arbeitsbereich =
        wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(this)))).GetClientArea();
    const wxSize Mindest = FromDIP(wxSize(1120, 780));
    SetMinSize(wxSize(std::min(Mindest.x, Arbeitsbereich.width), std::min(Mindest.y, Arbeitsbereich.height)));
    wxSize Groesse = FromDIP(wxSize(1200, 900));
    if (FEinstellungen.Breite)
        Groesse.x = *FEinstellungen.Breite;
    if (FEinstellungen.Hoehe)
        Groesse.y = *FEinstellungen.Hoehe;
    SetSize(wxSize(std::min(Groesse.x, Arbeitsbereich.width), std::min(Groesse.y, Arbeitsbereich.height)));
    FNormaleGroesse = GetSize();
    CentreOnScreen();
    if (FEinstellungen.Fensterzustand == FensterMaximiert)
        Maximize();
}

void THauptfenster::LogoAnzeigen() {
    const wxBitmap Bild = FDaten.TurnierLogoVorhanden()
                              ? LogoBitmap(FDaten.TurnierLogoDaten, FromDIP(wxSize(360, 220)))
                              : wxBitmap();
    const bool ZeigenS = Bild.IsOk();
    if (ZeigenS)
        FLogoImage->SetBitmap(Bild);
    if (ZeigenS != FLogoPanel->IsShown()) {
        FLogoPanel->Show(ZeigenS);
        SchalterEinrichten();
    }
}

// RUNDORA_LIVE_ADRESSE ("127.0.0.1:8080") switches the live results on at start, for a hall's
// second screen set up once and for the schedule window's benchmark under load.
void THauptfenster::LiveAusUmgebungStarten() {
    const char* Wert = std::getenv("RUNDORA_LIVE_ADRESSE");
    const std::string Angabe = Wert ? Wert : "";
    const size_t Trenner = Angabe.rfind(':');
    if (Trenner == std::string::npos)
        return;
    const auto Port = LivePortLesen(Angabe.substr(Trenner + 1));
    std::string Adresse = Angabe.substr(0, Trenner);
    if (Adresse.size() > 2 && Adresse.front() == '[' && Adresse.back() == ']')
        Adresse = Adresse.substr(1, Adresse.size() - 2);
    try {
        if (!Port)
            throw TLiveServerFehler(
                Format(Translate("LiveDialog", "EnvironmentInvalid",
                                 "RUNDORA_LIVE_ADRESSE \"%s\" ist keine Adresse mit Port wie "
                                 "127.0.0.1:8080."),
                       {Angabe}));
        FLive.ServerStarten(Adresse, *Port, FDaten);
    } catch (const TLiveServerFehler& Fehler) {
        FRueckfragen.Fehler(Fehler.what());
    }
}

// The pages are built once the event that changed the tournament is done: what the user hears
// about the change, and where the focus goes, come first; several changes in one go build once.
void THauptfenster::LiveAktualisieren(const TDaten& ASichtbar) {
    if (!FLive.AnS())
        return;
    FLiveVorgemerkt = ASichtbar;
    if (std::exchange(FLiveAusstehendS, true))
        return;
    CallAfter([this] {
        FLiveAusstehendS = false;
        if (!FLiveVorgemerkt)
            return;
        const TDaten Daten = std::move(*FLiveVorgemerkt);
        FLiveVorgemerkt.reset();
        if (const std::string Fehler = FLive.Aktualisieren(Daten); !Fehler.empty())
            FRueckfragen.Fehler(Fehler);
    });
}

void THauptfenster::UpdateAlles() {
    LiveAktualisieren(FDaten);
    LogoAnzeigen();
    const auto Inhalte = FZustand.Feldinhalte();
    for (const THauptFeld F : {THauptFeld::Hallen, THauptFeld::Mannschaften, THauptFeld::Spielplan})
        Feld(F)->ChangeValue(Wx(Inhalte[static_cast<std::size_t>(F)]));
    // The commands follow the new data at once: a shortcut pressed right after opening a file
    // must not meet the state of the file before.
    Zustandspruefung();
}

void THauptfenster::SetKopfdaten() {
    LiveAktualisieren(FDaten);
    const auto Inhalte = FZustand.Feldinhalte();
    for (const THauptFeld F : {THauptFeld::Turniername, THauptFeld::Zeitraum, THauptFeld::Veranstalter})
        Feld(F)->ChangeValue(Wx(Inhalte[static_cast<std::size_t>(F)]));
    LogoAnzeigen();
    Feld(THauptFeld::Turniername)->SetInsertionPoint(0);
    // A save from the schedule window leaves the keyboard there.
    const bool AnderesFensterS =
        std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [this](wxWindow* AFenster) {
            return AFenster != this && AFenster != FSplash && AFenster->IsShown();
        });
    if (!AnderesFensterS)
        Feld(THauptFeld::Turniername)->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// State every 100 ms

void THauptfenster::Zustandspruefung() {
    if (IsClosing)
        return;
    for (std::size_t S = 0; S < HauptSchalterAnzahl; ++S)
        if (const bool An = FZustand.SchalterAktivS(static_cast<THauptSchalter>(S));
            FSchalter[S]->IsEnabled() != An)
            FSchalter[S]->Enable(An);
    // The list of changes is looked for on disk only when the menu opens.
    for (std::size_t B = 0; B < HauptBefehlAnzahl; ++B)
        if (const auto Befehl = static_cast<THauptBefehl>(B); Befehl != THauptBefehl::Aenderungen)
            MenuepunktSperren(BefehlsId(Befehl), FZustand.Sperre(Befehl));
    UpdateStatustext();
}

wxMenuItem* THauptfenster::Menuepunkt(int AId) const {
    wxMenuBar* Leiste = GetMenuBar();
    return Leiste != nullptr ? Leiste->FindItem(AId) : nullptr;
}

void THauptfenster::MenuepunktSperren(int AId, std::optional<TSperrgrund> AGrund) {
    wxMenuItem* Punkt = Menuepunkt(AId);
    if (Punkt == nullptr)
        return;
    auto [Eintrag, NeuS] = FSperren.try_emplace(AId, TSperre{Punkt->GetItemLabel(), std::nullopt});
    if (!NeuS && Eintrag->second.Grund == AGrund)
        return;
    Eintrag->second.Grund = AGrund;
#ifdef __WXGTK__
    // GTK's menus skip disabled items when the arrows move through them: the user would never
    // learn that the command exists. It stays selectable; its caption says it is unavailable.
    const wxString& Caption = Eintrag->second.Caption;
    Punkt->SetItemLabel(AGrund ? Wx(NichtVerfuegbarCaption(Utf8(Caption))) : Caption);
#else
    // Windows readers announce a disabled item as unavailable.
    Punkt->Enable(!AGrund);
#endif
}

void THauptfenster::GesperrtenBefehlMelden(wxCommandEvent& AEvent) {
    const auto Sperre = FSperren.find(AEvent.GetId());
    if (Sperre == FSperren.end() || !Sperre->second.Grund) {
        AEvent.Skip();
        return;
    }
    FRueckfragen.Ansagen(SperrText(*Sperre->second.Grund, Utf8(Sperre->second.Caption)));
}

void THauptfenster::UpdateStatustext() {
    StatuszeileSetzen(FZustand.Statuszeile());
}

void THauptfenster::StatuszeileSetzen(const std::string& AText) {
    // Written only when it changes: a screen reader would read it again every 100 ms.
    if (AText == FStatustext)
        return;
    const bool ErsterTextS = FStatustext.empty();
    FStatustext = AText;
    SetStatusText(Wx(AText), 0);
    // The status bar is a drawn panel to screen readers; its name carries the text.
    if (wxStatusBar* Leiste = GetStatusBar())
        ZugaenglichenNamenSetzen(Leiste, AText);
    // A new next step is said once, after what the user just did; not at start.
    if (!ErsterTextS && !IsClosing)
        FRueckfragen.Ansagen(AText);
}

// ---------------------------------------------------------------------------------------------
// Commands

void THauptfenster::FeldAktion(THauptFeld AFeld) {
    const THauptBefehl Befehl = FeldBefehl(AFeld);
    if (FZustand.Sperre(Befehl))
        return;
    FokusMerken();
    if (Befehl == THauptBefehl::Turnierangaben)
        Aendern(false, AFeld);
    else if (Befehl == THauptBefehl::Hallen)
        BefehlHallen();
    else if (Befehl == THauptBefehl::Mannschaften)
        BefehlMannschaften();
    else
        SpielplanFensterZeigen(TSpielplanStartSeite::spsAutomatisch);
    SetActiveControl();
}

// "Rangliste" and "Torschützen" open the schedule window on their tab.
void THauptfenster::Auswertungsfenster(TSpielplanStartSeite AStartSeite) {
    FokusMerken();
    SpielplanFensterZeigen(AStartSeite);
    SetActiveControl();
}

void THauptfenster::FeldMenueZeigen(THauptFeld AFeld) {
    FPopupFeld = AFeld;
    wxMenu Menue;
    Menue.Append(wxID_EDIT, Wx(FZustand.Texte().FeldAendern));
    Menue.Enable(wxID_EDIT, !FZustand.Sperre(FeldBefehl(AFeld)));
    Menue.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { FeldAktion(FPopupFeld); }, wxID_EDIT);
    PopupMenu(&Menue);
}

void THauptfenster::Aendern(bool ANeuS, THauptFeld AFeld) {
    TTurnierinformationenZustand Zustand(FRueckfragen);
    Zustand.Init(FDaten, ANeuS);
    Zustand.SetStartfeld(static_cast<int>(AFeld));
    if (!TurnierinformationenBearbeiten(this, Zustand))
        return;
    Zustand.Uebernehmen(FDaten);
    FDateien.AenderungSichern();
    SetKopfdaten();
    UpdateAlles();
}

void THauptfenster::BefehlHallen() {
    THallenZustand Zustand(FDaten.Hallen, FRueckfragen);
    if (HallenBearbeiten(this, Zustand) &&
        HallenUebernehmen(FDaten.Hallen, Zustand.Hallen(), FDaten.Spielplan, FRueckfragen)) {
        FDaten.SpeichernS = true;
        FDateien.AenderungSichern();
        UpdateAlles();
    }
}

void THauptfenster::BefehlMannschaften() {
    TMannschaftenZustand Zustand(FDaten.Mannschaften, FRueckfragen, &FDaten.Spielplan);
    // A withdrawal changes the schedule at once: saved for recovery like a result.
    Zustand.RueckzugBefehlSetzen([this](int32_t AId) {
        if (!RueckzugAusfuehren(
                FDaten.Mannschaften, FDaten.Spielplan, FRueckfragen, AId,
                [](TRueckzugZustand& ARueckzug) { return RueckzugZeigen(nullptr, ARueckzug); }))
            return false;
        FDaten.SpeichernS = true;
        FDateien.AenderungSichern();
        UpdateAlles();
        return true;
    });
    if (MannschaftenBearbeiten(this, Zustand) &&
        MannschaftenUebernehmen(FDaten.Mannschaften, Zustand.Mannschaften(), FDaten.Spielplan,
                                FRueckfragen)) {
        FDaten.SpeichernS = true;
        FDateien.AenderungSichern();
        UpdateAlles();
    }
}

void THauptfenster::SpielplanFensterZeigen(TSpielplanStartSeite AStartSeite) {
    // One schedule window at a time: a second one would work on a stale copy of the schedule.
    if (FSpielplanOffenS || ModalesFenster() != nullptr) {
        NachVorneBringen();
        return;
    }
    const TSolangeOffen Offen(FSpielplanOffenS);
    MessungBeginnen("Oeffnen");
    // F1 belongs to the schedule window's help while it is open.
    const TOhneKurztaste OhneHilfetaste(Menuepunkt(BefehlsId(THauptBefehl::Hilfe)));
    rundora::SpielplanFensterZeigen(
        // Saved from the schedule window: the focus stays there (the main window's own save
        // would move the keyboard to one of its fields, behind the schedule window).
        this, FDaten, FRueckfragen, AStartSeite,
        [this] { FDateien.Speichern(!FDateien.DateinameBekanntS()); },
        [this](const TDaten& ASichtbar, bool AUngespeichertS) {
            // The snapshot's own share of a stored result, for the speed script.
            const auto Beginn = std::chrono::steady_clock::now();
            FDateien.AenderungSichern(ASichtbar, AUngespeichertS);
            MessungEintragen(
                "Wiederherstellung",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Beginn).count());
            LiveAktualisieren(ASichtbar);
        },
        [this](wxWindow* AFenster, const TDaten& ASichtbar) {
            LiveErgebnisseZeigen(AFenster, FLive, ASichtbar, FRueckfragen);
        });
    // What the window left behind: its changes applied, or none (then the snapshot goes).
    FDateien.AenderungSichern();
    UpdateAlles();
    // The commands follow at once, not at the next tick: Ctrl+S right after OK must save.
    Zustandspruefung();
}

void THauptfenster::BefehlNeu() {
    FokusMerken();
    if (SchliessenOk())
        Aendern(true);
    SetActiveControl();
}

void THauptfenster::BefehlOeffnen() {
    FokusMerken();
    if (FDateien.OeffnenBefehl())
        SetKopfdaten();
    else
        SetActiveControl();
}

bool THauptfenster::DateiOeffnen(const std::string& APfad) {
    return FDateien.DateiOeffnen(APfad);
}

bool THauptfenster::Speichern(bool ASpeichernUnterS) {
    FokusMerken();
    const bool OkS = FDateien.Speichern(ASpeichernUnterS);
    // The save button is about to be disabled; the focus must not vanish with it.
    if (OkS && MerkActiveControl == Schalter(THauptSchalter::Speichern))
        MerkActiveControl = Schalter(THauptSchalter::Oeffnen);
    SetActiveControl();
    return OkS;
}

bool THauptfenster::SchliessenOk() {
    return FDateien.SchliessenOk();
}

void THauptfenster::BefehlSicherungWiederherstellen() {
    FokusMerken();
    const TSicherungsEintraege Liste = FSicherungen.SicherungenAuflisten();
    if (Liste.empty()) {
        FRueckfragen.Information(FZustand.Texte().KeineSicherungen);
        SetActiveControl();
        return;
    }
    TSicherungWiederherstellenZustand Zustand(Liste);
    if (SicherungAuswaehlen(this, Zustand) && Zustand.Oeffnen(FDateien)) {
        FDateien.AenderungSichern();
        SetKopfdaten();
        return;
    }
    SetActiveControl();
}

void THauptfenster::BefehlSicherungsEinstellungen() {
    FokusMerken();
    TSicherungsEinstellungenZustand Zustand(FEinstellungen.AutoSicherungenS, FEinstellungen.MaxSicherungen);
    if (SicherungsEinstellungenBearbeiten(this, Zustand)) {
        Zustand.Uebernehmen(FEinstellungen, FSicherungen);
        EinstellungenSchreiben();
    }
    // The check mark shows the setting, whatever the click did to it.
    GetMenuBar()->Check(BefehlsId(THauptBefehl::AutoSicherungen), FEinstellungen.AutoSicherungenS);
    SetActiveControl();
}

void THauptfenster::BefehlSchrift() {
    FokusMerken();
    if (const auto Neu = SchriftEinstellungenWaehlen(this, FEinstellungen.Schrift, FRueckfragen)) {
        FEinstellungen.Schrift = *Neu;
        ProgrammSchriftUebernehmen(*Neu);
        SchriftAufAlleFensterAnwenden();
        SchalterEinrichten();
        EinstellungenSchreiben();
    }
    SetActiveControl();
}

void THauptfenster::BefehlSpaltenbreitenZuruecksetzen() {
    FokusMerken();
    if (FRueckfragen.JaNein(FZustand.Texte().SpaltenbreitenFrage)) {
        SpaltenbreitenZuruecksetzen();
        FRueckfragen.Information(FZustand.Texte().SpaltenbreitenErledigt);
    }
    SetActiveControl();
}

void THauptfenster::BefehlSprache(const std::string& ACode) {
    const std::string Code = AsciiKlein(Trimmen(ACode));
    if (Code.empty() || Code == ActiveLanguageCode()) {
        SprachmarkenSetzen();
        return;
    }
    FokusMerken();
    const bool OkS = LoadLanguage(Code);
    if (!OkS)
        LoadLanguage("de");
    CaptionZuweisen();
    FensterEinrichten();
    UpdateAlles();
    SprachmarkenSetzen();
    if (OkS) {
        EinstellungenSchreiben();
        FRueckfragen.Ansagen(SpracheAnsage(SprachName(Code)));
    } else
        FRueckfragen.Fehler(FZustand.Texte().SpracheFehler);
    SetActiveControl();
}

void THauptfenster::BefehlProgrammInfo() {
    FokusMerken();
    FRueckfragen.Information(ProgrammInfoText());
    SetActiveControl();
}

void THauptfenster::BefehlSplashScreen() {
    FEinstellungen.SplashScreenS = !FEinstellungen.SplashScreenS;
    GetMenuBar()->Check(BefehlsId(THauptBefehl::SplashScreen), FEinstellungen.SplashScreenS);
    EinstellungenSchreiben();
}

// Only a control of this window counts: right after a dialog closed, the toolkit may still
// report the focus inside it.
void THauptfenster::FokusMerken() {
    wxWindow* Fokus = FindFocus();
    MerkActiveControl = Fokus != nullptr && wxGetTopLevelParent(Fokus) == this ? Fokus : nullptr;
}

void THauptfenster::SetActiveControl() {
    if (IsClosing)
        return;
    if (MerkActiveControl && MerkActiveControl->IsShownOnScreen() && MerkActiveControl->IsEnabled())
        MerkActiveControl->SetFocus();
    else
        Feld(THauptFeld::Turniername)->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// What the file commands ask and show

void THauptfenster::TurnierAnzeigen() {
    SetTitle(Wx(FZustand.Titel()));
    // The application's title follows the caption (task switchers show it).
    if (wxTheApp)
        wxTheApp->SetAppDisplayName(GetTitle());
    SetKopfdaten();
    UpdateAlles();
}

void THauptfenster::VerlaufAnzeigen() {
    HistoryMenueAufbauen();
}

void THauptfenster::EinstellungenSchreiben() {
    FEinstellungen.Fensterzustand = IsMaximized() ? FensterMaximiert : FensterNormal;
    if (FNormaleGroesse.x > 100)
        FEinstellungen.Breite = FNormaleGroesse.x;
    if (FNormaleGroesse.y > 100)
        FEinstellungen.Hoehe = FNormaleGroesse.y;
    EinstellungenSpeichern(FEinstellungen, ActiveLanguageCode());
}

// ---------------------------------------------------------------------------------------------
// Start, hand-over, end

void THauptfenster::StartSplashScreen(TSplashScreenForm* ASplash, int AMindestMs) {
    FSplash = ASplash;
    FSplashStartTick = wxGetLocalTimeMillis();
    FSplashMindestMs = AMindestMs;
}

void THauptfenster::SplashSchliessen() {
    if (!FSplash)
        return;
    FSplash->Destroy();
    FSplash = nullptr;
}

void THauptfenster::ErsteAnzeige() {
    if (FStartAktionErledigtS)
        return;
    FStartAktionErledigtS = true;
    // A file named at start is opened, and offers what a crash kept of it; without one, whatever
    // an earlier run left unsaved is offered.
    if (!FStartDatei.empty() ? DateiOeffnen(FStartDatei) : FDateien.StartWiederherstellung())
        SetKopfdaten();
    LiveAusUmgebungStarten();
    // The splash stays its minimum time; a timer, so the window stays responsive meanwhile.
    if (FSplash) {
        const long Rest = FSplashMindestMs - (wxGetLocalTimeMillis() - FSplashStartTick).ToLong();
        if (Rest > 0)
            CallAfter([this, Rest] {
                auto* Zeit = new wxTimer(this);
                Bind(
                    wxEVT_TIMER,
                    [this, Zeit](wxTimerEvent&) {
                        SplashSchliessen();
                        delete Zeit;
                    },
                    Zeit->GetId());
                Zeit->StartOnce(static_cast<int>(Rest));
            });
        else
            SplashSchliessen();
    }
    if (EinleitungBeimStart(FEinstellungen)) {
        MeldungsklangSpielen(TMeldungsklang::Information);
        EinleitungAnzeigen();
    }
    UpdatePruefungStarten();
}

// ---------------------------------------------------------------------------------------------
// Update check

void THauptfenster::UpdatePruefungStarten() {
    if (FUpdatePruefungGestartetS || IsClosing || !FUpdater)
        return;
    FUpdatePruefungGestartetS = true;
    FUpdater->CheckForUpdates();
    FUpdateTimer.Start(250);
}

void THauptfenster::UpdateTimerPruefen() {
    if (IsClosing || !FUpdater || FUpdateHinweisErledigtS) {
        FUpdateTimer.Stop();
        return;
    }
    if (FUpdater->CheckingS())
        return;
    // A dialog (or the splash) in front: the offer waits until the main window is free again.
    const bool AnderesFensterS =
        std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                    [this](wxWindow* AFenster) { return AFenster != this && AFenster->IsShown(); });
    if (AnderesFensterS || !IsEnabled())
        return;
    FUpdateTimer.Stop();
    FUpdateHinweisErledigtS = true;
    UpdateAnbieten();
}

void THauptfenster::UpdateAnbieten() {
    if (!UpdateAnbietenS(FUpdater->Status(), DateiVorhanden(ProgrammOrdnerDatei(AktualisatorDateiname))))
        return;
    FokusMerken();
    const bool JaS =
        FRueckfragen.JaNein(UpdateAngebotText(FUpdater->CurrentVersion(), FUpdater->NewVersion()));
    SetActiveControl();
    if (!JaS)
        return;
    // The updater starts only once the save question has let the window close.
    FUpdaterBeimSchliessenS = true;
    Close();
}

bool THauptfenster::BefehlUpdate() {
    const std::string Text = UebergabeText(Utf8(GetTitle()), Utf8(wxStandardPaths::Get().GetExecutablePath()),
                                           FEinstellungen.Schrift.Groesse, FEinstellungen.Schrift.Name);
    // The updater reads the file in the system's own code page; a text that code page cannot
    // hold goes as UTF-8 rather than not at all.
    const wxCharBuffer Ansi = Wx(Text).mb_str(*wxConvCurrent);
    const std::string Inhalt = Ansi.length() > 0 ? std::string(Ansi.data(), Ansi.length()) : Text;
    if (!UebergabeDateiSchreiben(std::filesystem::temp_directory_path(), Inhalt, FRueckfragen))
        return false;
    const wxString Programm = Wx(PfadNachUtf8(ProgrammOrdnerDatei(AktualisatorDateiname)));
    const wchar_t* const Argumente[] = {Programm.wc_str(), L"Rundora.cfg", nullptr};
    // The program keeps running; a failing start is not reported.
    wxLogNull KeineMeldung;
    wxExecute(Argumente, wxEXEC_ASYNC);
    return true;
}

void THauptfenster::EinleitungAnzeigen() {
    if (EinleitungZeigen(this, FEinstellungen))
        EinstellungenSchreiben();
}

void THauptfenster::NachVorneBringen() {
    if (IsIconized())
        Iconize(false);
    Show();
    Raise();
    // Dialogs that belong to the window come with it, the modal one last, on top.
    for (wxWindow* Fenster : wxTopLevelWindows)
        if (Fenster != this && Fenster->IsShown() && Fenster != FSplash)
            Fenster->Raise();
}

void THauptfenster::DateiUebernehmen(const std::string& ADatei) {
    NachVorneBringen();
    const std::string Datei = UebergebenerDateiname(ADatei);
    // While a dialog is open the window is disabled; the file is not pushed into the middle of it.
    const bool BereitS =
        !IsClosing && IsShown() && IsEnabled() && ModalesFenster() == nullptr && FStartAktionErledigtS;
    if (Datei.empty() || !BereitS)
        return;
    if (DateiOeffnen(Datei))
        SetKopfdaten();
}

bool THauptfenster::TryBefore(wxEvent& AEvent) {
    const wxEventType Art = AEvent.GetEventType();
    if ((Art == wxEVT_MENU || Art == wxEVT_BUTTON || Art == wxEVT_CHAR_HOOK) && ModalesFenster() != nullptr &&
        !IsBeingDeleted()) {
        NachVorneBringen();
        return true;
    }
    return wxFrame::TryBefore(AEvent);
}

void THauptfenster::BeimSchliessen(wxCloseEvent& AEvent) {
    // The window in front asks about its own changes when it closes; the main window goes only
    // after it, so that nothing is lost unasked and no process stays behind without a window.
    if (AEvent.CanVeto() && ModalesFenster() != nullptr) {
        FUpdaterBeimSchliessenS = false;
        AEvent.Veto();
        NachVorneBringen();
        return;
    }
    if (AEvent.CanVeto()) {
        SplashSchliessen();
        if (!FDateien.SpeichernFrage()) {
            FUpdaterBeimSchliessenS = false;
            AEvent.Veto();
            return;
        }
        // Saved, not wanted, or nothing changed. A close that cannot be refused (the system
        // shutting down) asked nothing and keeps the snapshot.
        FDateien.WiederherstellungEntfernen();
    }
    EinstellungenSchreiben();
    IsClosing = true;
    FTimer1.Stop();
    FUpdateTimer.Stop();
    // A check still waiting for the network ends now; the program does not wait for it.
    FUpdater.reset();
    if (std::exchange(FUpdaterBeimSchliessenS, false))
        BefehlUpdate();
    // What the user copied stays available after the program ends.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Flush();
        wxTheClipboard->Close();
    }
    Destroy();
}

} // namespace rundora
