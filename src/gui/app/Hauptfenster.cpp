#include "gui/app/Hauptfenster.h"

#include "accessibility/BackFontDlg.h"
#include "accessibility/Sprachausgabe.h"
#include "app/Aktualisierung.h"
#include "app/Einleitung.h"
#include "app/Einstellungsdatei.h"
#include "app/HallenDialoge.h"
#include "app/Hauptansicht.h"
#include "app/MannschaftenDialoge.h"
#include "app/StammdatenSchutz.h"
#include "app/Turnierinformationen.h"
#include "app/Versionstitel.h"
#include "data/DatenFehler.h"
#include "gui/accessibility/BackFontDlg.h"
#include "gui/accessibility/Fokusansage.h"
#include "gui/accessibility/TextPopup.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/SicherungsFenster.h"
#include "gui/app/SplashScreen.h"
#include "gui/app/StammdatenFenster.h"
#include "gui/app/WxText.h"
#include "gui/texts/EinleitungDialog.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/DialogBasis.h"
#include "gui/ui/ListViewBreiten.h"
#include "gui/ui/Messung.h"
#include "gui/ui/ModaleFenster.h"
#include "gui/ui/Steuerelementmasse.h"
#include "gui/ui/TextMemoDlg.h"
#include "gui/ui/schedule/SpielplanForm.h"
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
#include <fstream>
#include <utility>

namespace rundora {

namespace {

// Commands whose windows come with later parts of the program: present, but not yet usable.

enum TMenueId {
    miSicherungWiederherstellen = wxID_HIGHEST + 1,
    miOeffnen,
    miSpeichern,
    miSpeichernUnter,
    miSchliessen,
    miBeenden,
    miNeuesTurnier,
    miHallen,
    miMannschaften,
    miSpielplan,
    miRangliste,
    miTorschuetzen,
    miSchrift,
    miSicherungen,
    miSpaltenbreiten,
    miSplashScreen,
    miHilfe,
    miKurztasten,
    miEinleitung,
    miInfo,
    miHomepage,
    miUpdate,
    miHistory,
    miMail,
    miSpenden,
    miSprache,                        // one per language from here
    miHistoryDatei = miSprache + 100, // one per recent file from here
};

constexpr const char* Homepage = "https://rundora.example.org/";
constexpr const char* Spendenseite = "https://rundora.example.org/spenden";
constexpr const char* MailAdresse = "rundora@example.org";

TKurztaste Strg(const char* ATaste) {
    return TKurztaste{true, false, false, ATaste};
}

// The shortcut as the toolkit reads it in a menu caption.
wxString Beschleuniger(const TKurztaste& K) {
    if (K.LeerS())
        return wxString();
    wxString Text = "\t";
    if (K.StrgS)
        Text += "Ctrl+";
    if (K.UmschaltS)
        Text += "Shift+";
    if (K.AltS)
        Text += "Alt+";
    return Text + Wx(K.Taste);
}

const TKurztaste KtOeffnen = Strg("O"), KtSpeichern = Strg("S"), KtSpeichernUnter = Strg("U"),
                 KtSchliessen = Strg("F4"), KtBeenden{false, true, false, "F4"}, KtNeu = Strg("N"),
                 KtHallen = Strg("L"), KtMannschaften = Strg("M"), KtSpielplan = Strg("P"),
                 KtRangliste = Strg("R"), KtTorschuetzen = Strg("T"), KtHilfe = Strg("F1");

wxString MenueText(const char* AKey, const char* AStandard, const TKurztaste& AKurztaste = TKurztaste{}) {
    return Wx(Translate("MainMenu", AKey, AStandard)) + Beschleuniger(AKurztaste);
}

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
      FTimer1(this), FStartDatei(AStartDatei), FUpdateTimer(this) {
    ModaleFensterVerfolgen();
    FWiederherstellung.ResteEntfernen();
    FDateien.WiederherstellungSetzen(FWiederherstellung);
    // The language of the settings or the start; German when that cannot be loaded.
    if (!LoadLanguage(FEinstellungen.Sprache))
        LoadLanguage("de");

    HilfeKontextSetzen(this, hiHauptfenster);
    CreateStatusBar(1);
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

    Bind(wxEVT_CLOSE_WINDOW, &THauptfenster::BeimSchliessen, this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { Zustandspruefung(); }, FTimer1.GetId());
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { UpdateTimerPruefen(); }, FUpdateTimer.GetId());
    if (!FEinstellungen.UpdateAdresse.empty())
        FUpdater = std::make_unique<TUpdater>(
            TVersion::Programm(),
            [Adresse = FEinstellungen.UpdateAdresse](const std::function<bool()>& AAbbrechenS) {
                return HttpAbrufen(Adresse, THttpGrenzen{}, AAbbrechenS);
            });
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
    Zustandspruefung();
    FTimer1.Start(100);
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

    // Fields 1 to 3, each label at the left and created right before its field: screen readers
    // take it as the field's name. Read-only, yet they take the focus, so the details can be read
    // and copied from the keyboard.
    auto* Kopf = new wxFlexGridSizer(2, wxSize(Rand, Rand));
    Kopf->AddGrowableCol(1, 1);
    for (int Feld = fTurniername; Feld <= fVeranstalter; ++Feld) {
        FLabels[Feld] = new wxStaticText(FPanel, wxID_ANY, wxString());
        FFelder[Feld] = new wxTextCtrl(FPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                       wxTE_READONLY | wxTE_PROCESS_ENTER);
        Kopf->Add(FLabels[Feld], wxSizerFlags().CenterVertical());
        Kopf->Add(FFelder[Feld], wxSizerFlags().Expand().CenterVertical());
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

    // Fields 4 to 6 side by side, labels above, texts centred.
    auto* Mitte = new wxBoxSizer(wxHORIZONTAL);
    for (int Feld = fHallen; Feld <= fSpielplan; ++Feld) {
        auto* Spalte = new wxBoxSizer(wxVERTICAL);
        // Read by their own names, not by the heading they share with a button.
        FLabels[Feld] = new TUeberschrift(FPanel, wxID_ANY, wxString());
        FFelder[Feld] = new wxTextCtrl(FPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                       wxTE_READONLY | wxTE_CENTRE | wxTE_PROCESS_ENTER);
        Spalte->Add(FLabels[Feld], wxSizerFlags().Center().Border(wxBOTTOM, FromDIP(3)));
        Spalte->Add(FFelder[Feld], wxSizerFlags().Expand());
        Mitte->Add(Spalte, wxSizerFlags(1).Border(Feld == fHallen ? 0 : wxLEFT, Rand));
    }

    // Two rows of four buttons.
    auto* Schalter = new wxGridSizer(2, 4, Rand * 2, Rand * 2);
    for (int S = 0; S < sAnzahl; ++S) {
        FSchalter[S] = new wxButton(FPanel, wxID_ANY, wxString());
        Schalter->Add(FSchalter[S], wxSizerFlags().Expand());
    }

    auto* Rahmen = new wxBoxSizer(wxVERTICAL);
    Rahmen->Add(Oben, wxSizerFlags().Expand().Border(wxALL, Rand));
    Rahmen->Add(Mitte, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, Rand));
    Rahmen->Add(Schalter, wxSizerFlags().Expand().Border(wxALL, Rand * 2));
    FPanel->SetSizer(Rahmen);

    for (int Feld = 0; Feld < fAnzahl; ++Feld) {
        wxTextCtrl* F = FFelder[Feld];
        // Enter runs the field's action; the field's own context menu offers the same.
        F->Bind(wxEVT_TEXT_ENTER, [this, Feld](wxCommandEvent&) { FeldAktion(Feld + 1); });
        F->Bind(wxEVT_CONTEXT_MENU, [this, Feld](wxContextMenuEvent&) { FeldMenueZeigen(Feld + 1); });
        TextPopupFremdesMenue(F);
        // Clicking a label focuses its field.
        FLabels[Feld]->Bind(wxEVT_LEFT_UP, [F](wxMouseEvent&) { F->SetFocus(); });
    }
    // The logo belongs to the tournament's details: its menu is that of field 1.
    FLogoPanel->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { FeldMenueZeigen(1); });
    FLogoImage->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { FeldMenueZeigen(1); });

    FSchalter[sNeu]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BefehlNeu(); });
    FSchalter[sOeffnen]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BefehlOeffnen(); });
    FSchalter[sSpeichern]->Bind(wxEVT_BUTTON,
                                [this](wxCommandEvent&) { Speichern(!FDateien.DateinameBekanntS()); });
    FSchalter[sHallen]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FeldAktion(4); });
    FSchalter[sMannschaften]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FeldAktion(5); });
    FSchalter[sSpielplan]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FeldAktion(6); });
    FSchalter[sRangliste]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Auswertungsfenster(sRangliste); });
    FSchalter[sTorschuetzen]->Bind(wxEVT_BUTTON,
                                   [this](wxCommandEvent&) { Auswertungsfenster(sTorschuetzen); });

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

void THauptfenster::MenueErstellen() {
    auto* Datei = new wxMenu;
    Datei->Append(miSicherungWiederherstellen, MenueText("RestoreBackup", "Sicherung &wiederherstellen..."));
    Datei->Append(miOeffnen, MenueText("Open", "Ö&ffnen...", KtOeffnen));
    Datei->Append(miSpeichern, MenueText("Save", "&Speichern", KtSpeichern));
    Datei->Append(miSpeichernUnter, MenueText("SaveAs", "Speichern &unter...", KtSpeichernUnter));
    Datei->Append(miSchliessen, MenueText("Close", "S&chließen", KtSchliessen));
    Datei->Append(miBeenden, MenueText("Exit", "&Beenden", KtBeenden));
    FMenueDatei = Datei;
    FHistoryMenuepunkte.clear();

    auto* Aktionen = new wxMenu;
    Aktionen->Append(miNeuesTurnier, MenueText("NewTournament", "&Neues Turnier...", KtNeu));
    Aktionen->Append(miHallen, MenueText("Halls", "&Hallen hinzufügen...", KtHallen));
    Aktionen->Append(miMannschaften, MenueText("Teams", "&Mannschaften hinzufügen...", KtMannschaften));
    Aktionen->Append(miSpielplan, MenueText("Schedule", "&Spielplan...", KtSpielplan));
    Aktionen->Append(miRangliste, MenueText("Ranking", "&Rangliste...", KtRangliste));
    Aktionen->Append(miTorschuetzen, MenueText("Scorers", "&Torschützen...", KtTorschuetzen));

    auto* Sprache = new wxMenu;
    SpracheMenueFuellen(Sprache);

    auto* Ansicht = new wxMenu;
    Ansicht->Append(miSchrift, MenueText("FontSettings", "&Schrifteinstellungen..."));

    auto* Einstellungen = new wxMenu;
    Einstellungen->AppendCheckItem(miSicherungen,
                                   MenueText("AutomaticBackups", "Automatische &Datensicherungen..."));
    Einstellungen->Append(miSpaltenbreiten, MenueText("ResetColumnWidths", "Spaltenbreiten &zurücksetzen"));
    Einstellungen->AppendCheckItem(miSplashScreen,
                                   MenueText("SplashScreen", "Zeige &SplashScreen beim Start"));

    auto* Hilfe = new wxMenu;
    Hilfe->Append(miHilfe, MenueText("OpenHelp", "&Hilfe...", KtHilfe));
    Hilfe->Append(miKurztasten, MenueText("KeyboardShortcuts", "&Kurztasten..."));
    Hilfe->Append(miEinleitung, MenueText("Introduction", "&Einführung..."));
    Hilfe->Append(miInfo, MenueText("ProgramInfo", "Programm-&Info"));
    Hilfe->Append(miHomepage, MenueText("Homepage", "Programm-Home&page..."));
    // Only where the updater was installed beside the program.
    if (DateiVorhanden(ProgrammOrdnerDatei("Aktualisator.exe")))
        Hilfe->Append(miUpdate, MenueText("Update", "Programm-&Aktualisierung..."));
    Hilfe->Append(miHistory, MenueText("History", "Programm-&Änderungen..."));
    Hilfe->Append(miMail, MenueText("Mail", "&Mail an den Programmierer..."));
    Hilfe->Append(miSpenden, MenueText("Donate", "&Spenden..."));

    auto* Leiste = new wxMenuBar;
    Leiste->Append(Datei, MenueText("File", "&Datei"));
    Leiste->Append(Aktionen, MenueText("Actions", "A&ktionen"));
    Leiste->Append(Sprache, MenueText("Language", "Spra&che"));
    Leiste->Append(Ansicht, MenueText("View", "&Ansicht"));
    Leiste->Append(Einstellungen, MenueText("Settings", "&Einstellungen"));
    Leiste->Append(Hilfe, MenueText("Help", "&Hilfe"));
    wxMenuBar* Alt = GetMenuBar();
    SetMenuBar(Leiste);
    delete Alt;
    FSperren.clear();

    Leiste->Check(miSicherungen, FEinstellungen.AutoSicherungenS);
    Leiste->Check(miSplashScreen, FEinstellungen.SplashScreenS);
    HistoryMenueAufbauen();
    SprachmarkenSetzen();

    if (!FMenueGebunden) {
        FMenueGebunden = true;
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlSicherungWiederherstellen(); },
            miSicherungWiederherstellen);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlOeffnen(); }, miOeffnen);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { Speichern(!FDateien.DateinameBekanntS()); }, miSpeichern);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { Speichern(true); }, miSpeichernUnter);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { SchliessenOk(); }, miSchliessen);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, miBeenden);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlNeu(); }, miNeuesTurnier);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { FeldAktion(4); }, miHallen);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { FeldAktion(5); }, miMannschaften);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { FeldAktion(6); }, miSpielplan);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { Auswertungsfenster(sRangliste); }, miRangliste);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { Auswertungsfenster(sTorschuetzen); }, miTorschuetzen);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlSicherungsEinstellungen(); }, miSicherungen);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlSpaltenbreitenZuruecksetzen(); }, miSpaltenbreiten);
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent&) {
                FEinstellungen.SplashScreenS = !FEinstellungen.SplashScreenS;
                GetMenuBar()->Check(miSplashScreen, FEinstellungen.SplashScreenS);
                EinstellungenSchreiben();
            },
            miSplashScreen);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlProgrammInfo(); }, miInfo);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlSchrift(); }, miSchrift);
        Bind(
            wxEVT_MENU, [](wxCommandEvent&) { HilfeOeffnen(hiHilfe); }, miHilfe);
        Bind(
            wxEVT_MENU, [](wxCommandEvent&) { HilfeOeffnen(hiKurztasten); }, miKurztasten);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { EinleitungAnzeigen(); }, miEinleitung);
        Bind(
            wxEVT_MENU, [](wxCommandEvent&) { wxLaunchDefaultBrowser(Homepage); }, miHomepage);
        Bind(
            wxEVT_MENU, [](wxCommandEvent&) { wxLaunchDefaultBrowser(Spendenseite); }, miSpenden);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { BefehlUpdate(); }, miUpdate);
        Bind(
            wxEVT_MENU,
            [](wxCommandEvent&) {
                wxLaunchDefaultBrowser("mailto:" + wxString(MailAdresse) + "?subject=" + Wx(Versionstitel()));
            },
            miMail);
        Bind(
            wxEVT_MENU,
            [](wxCommandEvent&) {
                wxLaunchDefaultApplication(Wx(PfadNachUtf8(ProgrammOrdnerDatei("History.txt"))));
            },
            miHistory);
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& AEvent) {
                const int Index = AEvent.GetId() - miSprache;
                // After the menu's own event: switching rebuilds the menu bar this item belongs to.
                if (Index >= 0 && Index < static_cast<int>(FSprachcodes.size()))
                    CallAfter([this, Code = FSprachcodes[static_cast<std::size_t>(Index)]] {
                        BefehlSprache(Code);
                    });
            },
            miSprache, miSprache + 99);
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& AEvent) {
                const std::string Pfad = FEinstellungen.Dateiverlauf.Get(AEvent.GetId() - miHistoryDatei);
                if (DateiOeffnen(Pfad))
                    SetKopfdaten();
            },
            miHistoryDatei, miHistoryDatei + MaxDateiverlauf);
        Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent&) {
            MenuepunktSperren(miHistory, DateiVorhanden(ProgrammOrdnerDatei("History.txt"))
                                             ? std::nullopt
                                             : std::optional(TSperrgrund::DateiFehlt));
        });
        // Bound last, so it comes before the commands' own handlers.
        Bind(wxEVT_MENU, &THauptfenster::GesperrtenBefehlMelden, this);
    }
}

void THauptfenster::SpracheMenueFuellen(wxMenu* AMenue) {
    std::vector<std::pair<std::string, std::string>> Sprachen;
    ListLanguages(Sprachen);
    FSprachcodes.clear();
    for (const auto& [Code, Name] : Sprachen) {
        const std::string C = Trimmen(Code), N = Trimmen(Name);
        if (C.empty() || N.empty() || FSprachcodes.size() >= 100)
            continue;
        // The first letter is the access key unless the name brings its own.
        const std::string Caption = N.find('&') == std::string::npos ? "&" + N : N;
        AMenue->AppendRadioItem(miSprache + static_cast<int>(FSprachcodes.size()), Wx(Caption));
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
    FMenueDatei->FindChildItem(miSpeichernUnter, &Position);
    FHistoryMenuepunkte.push_back(FMenueDatei->InsertSeparator(++Position));
    for (int I = 0; I < Liste.Count(); ++I)
        FHistoryMenuepunkte.push_back(
            FMenueDatei->Insert(++Position, miHistoryDatei + I, Wx(Liste.MenuCaption(I))));
}

void THauptfenster::CaptionZuweisen() {
    struct TFeldText {
        const char* Key;
        const char* Label;
        const char* HintKey;
        const char* Hint;
    };
    static constexpr TFeldText Felder[fAnzahl] = {
        {"LabelTournamentName", "T&urniername:", "HintTournament",
         "Enter oder Ändern im Kontextmenü öffnet die Turnierinformationen."},
        {"LabelPeriod", "&Zeitraum:", "HintTournament",
         "Enter oder Ändern im Kontextmenü öffnet die Turnierinformationen."},
        {"LabelOrganizer", "&Veranstalter:", "HintTournament",
         "Enter oder Ändern im Kontextmenü öffnet die Turnierinformationen."},
        {"LabelHalls", "Hallen", "HintHalls",
         "Enter oder Ändern im Kontextmenü öffnet die Hallenverwaltung."},
        {"LabelTeams", "Mannschaften", "HintTeams",
         "Enter oder Ändern im Kontextmenü öffnet die Mannschaftsverwaltung."},
        {"LabelSchedule", "Spielplan", "HintSchedule",
         "Enter oder Ändern im Kontextmenü öffnet den Spielplan."},
    };
    // The labels of fields 4 to 6 are also the captions of buttons; the fields get names of
    // their own so that a screen reader can tell them apart.
    const std::string FeldNamen[fAnzahl] = {"",
                                            "",
                                            "",
                                            Translate("Main", "FieldHallsName", "Hallenübersicht"),
                                            Translate("Main", "FieldTeamsName", "Mannschaftsübersicht"),
                                            Translate("Main", "FieldScheduleName", "Spielplanstand")};
    for (int Feld = 0; Feld < fAnzahl; ++Feld) {
        const std::string Label = Translate("Main", Felder[Feld].Key, Felder[Feld].Label);
        FLabels[Feld]->SetLabel(Wx(Label));
        FFelder[Feld]->SetToolTip(Wx(Translate("Main", Felder[Feld].HintKey, Felder[Feld].Hint)));
        // Readers on Linux do not take the label before a field as its name; it is set here.
        ZugaenglichenNamenSetzen(FFelder[Feld], FeldNamen[Feld].empty() ? Label : FeldNamen[Feld]);
    }
    struct TSchalterText {
        const char* Key;
        const char* Text;
    };
    static constexpr TSchalterText Schalter[sAnzahl] = {
        {"ButtonNew", "&Neu"},           {"ButtonOpen", "&Öffnen"},         {"ButtonSave", "&Speichern"},
        {"ButtonHalls", "Ha&llen"},      {"ButtonTeams", "&Mannschaften"},  {"ButtonSchedule", "Spiel&plan"},
        {"ButtonRanking", "&Rangliste"}, {"ButtonScorers", "&Torschützen"},
    };
    for (int S = 0; S < sAnzahl; ++S)
        FSchalter[S]->SetLabel(Wx(Translate("Main", Schalter[S].Key, Schalter[S].Text)));
    if (FMenueDatei)
        MenueErstellen();
    ZugaenglichenNamenSetzen(FLogoPanel, Translate("Main", "LogoName", "Turnierlogo"));
    SetTitle(Wx(Fenstertitel(FDateien.Filename(), FDateien.WiederhergestelltS())));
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
    const int Feldbreite = TextBreite(FFelder[fTurniername], std::string(50, 'n'));
    for (int Feld = fTurniername; Feld <= fVeranstalter; ++Feld)
        FFelder[Feld]->SetMinSize(wxSize(std::min(Feldbreite, FromDIP(250)), -1));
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

void THauptfenster::UpdateAlles() {
    LogoAnzeigen();
    FFelder[fHallen]->ChangeValue(Wx(HallenText(FDaten)));
    FFelder[fMannschaften]->ChangeValue(Wx(MannschaftenText(FDaten)));
    FFelder[fSpielplan]->ChangeValue(Wx(SpielplanText(FDaten)));
    // The commands follow the new data at once: a shortcut pressed right after opening a file
    // must not meet the state of the file before.
    Zustandspruefung();
}

void THauptfenster::SetKopfdaten() {
    FFelder[fTurniername]->ChangeValue(Wx(FDaten.Name));
    FFelder[fZeitraum]->ChangeValue(Wx(FDaten.Zeit));
    FFelder[fVeranstalter]->ChangeValue(Wx(FDaten.Veranstalter));
    LogoAnzeigen();
    FFelder[fTurniername]->SetInsertionPoint(0);
    // A save from the schedule window leaves the keyboard there.
    const bool AnderesFensterS =
        std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [this](wxWindow* AFenster) {
            return AFenster != this && AFenster != FSplash && AFenster->IsShown();
        });
    if (!AnderesFensterS)
        FFelder[fTurniername]->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// State every 100 ms

void THauptfenster::Zustandspruefung() {
    if (IsClosing)
        return;
    const TBedienzustand Z = Bedienzustand(FDaten, FDateien.Filename());
    const bool StammdatenS = true;
    const bool AuswertungenS = Z.AuswertungenS;
    const std::array<bool, sAnzahl> An = {true,        true, Z.SpeichernS,  StammdatenS,
                                          StammdatenS, true, AuswertungenS, AuswertungenS};
    for (int S = 0; S < sAnzahl; ++S)
        if (FSchalter[S]->IsEnabled() != An[S])
            FSchalter[S]->Enable(An[S]);
    const auto Wenn = [](bool AGesperrtS, TSperrgrund AGrund) {
        return AGesperrtS ? std::optional(AGrund) : std::nullopt;
    };
    const std::optional<TSperrgrund> Auswertungen = Wenn(!Z.AuswertungenS, TSperrgrund::KeineSpiele);
    MenuepunktSperren(miSchliessen, Wenn(!Z.SchliessenS, TSperrgrund::NichtsZuSchliessen));
    MenuepunktSperren(miSpeichern, Wenn(!Z.SpeichernS, TSperrgrund::NichtsZuSpeichern));
    MenuepunktSperren(miRangliste, Auswertungen);
    MenuepunktSperren(miTorschuetzen, Auswertungen);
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
    const TStatusKurztasten K{KurztastenText(KtSpeichern), KurztastenText(KtNeu), KurztastenText(KtHallen),
                              KurztastenText(KtMannschaften), KurztastenText(KtSpielplan)};
    StatuszeileSetzen(Statustext(FDaten, K, FDateien.WiederhergestelltS()));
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

bool THauptfenster::FeldAktionMoeglich(int AFeld) const {
    switch (AFeld) {
    case 1:
    case 2:
    case 3:
        return FSchalter[sNeu]->IsEnabled();
    case 4:
        return FSchalter[sHallen]->IsEnabled();
    case 5:
        return FSchalter[sMannschaften]->IsEnabled();
    case 6:
        return FSchalter[sSpielplan]->IsEnabled();
    default:
        return false;
    }
}

void THauptfenster::FeldAktion(int AFeld) {
    if (!FeldAktionMoeglich(AFeld))
        return;
    FokusMerken();
    if (AFeld <= 3)
        Aendern(false, AFeld - 1); // the tags count the details from 1
    else if (AFeld == 4)
        BefehlHallen();
    else if (AFeld == 5)
        BefehlMannschaften();
    else if (AFeld == 6)
        SpielplanFensterZeigen(TSpielplanStartSeite::spsAutomatisch);
    SetActiveControl();
}

// "Rangliste" and "Torschützen" open the schedule window on their tab.
void THauptfenster::Auswertungsfenster(int ASchalter) {
    if (!FSchalter[ASchalter]->IsEnabled())
        return;
    FokusMerken();
    SpielplanFensterZeigen(ASchalter == sRangliste ? TSpielplanStartSeite::spsRangliste
                                                   : TSpielplanStartSeite::spsTorschuetzen);
    SetActiveControl();
}

void THauptfenster::FeldMenueZeigen(int AFeld) {
    FPopupTag = AFeld;
    wxMenu Menue;
    Menue.Append(wxID_EDIT, Wx(Translate("Main", "PopupEdit", "&Ändern...")));
    Menue.Enable(wxID_EDIT, FeldAktionMoeglich(AFeld));
    Menue.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { FeldAktion(FPopupTag); }, wxID_EDIT);
    PopupMenu(&Menue);
}

void THauptfenster::Aendern(bool ANeuS, int AFeld) {
    TTurnierinformationenZustand Zustand(FRueckfragen);
    Zustand.Init(FDaten, ANeuS);
    Zustand.SetStartfeld(AFeld);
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
    struct TOffen {
        bool& OffenS;
        explicit TOffen(bool& AOffenS) : OffenS(AOffenS) { OffenS = true; }
        ~TOffen() { OffenS = false; }
        TOffen(const TOffen&) = delete;
        TOffen& operator=(const TOffen&) = delete;
    } Offen(FSpielplanOffenS);
    MessungBeginnen("Oeffnen");
    // F1 belongs to the schedule window's help while it is open.
    wxMenuItem* Hilfe = Menuepunkt(miHilfe);
    const wxString HilfeText = Hilfe != nullptr ? Hilfe->GetItemLabel() : wxString();
    if (Hilfe != nullptr)
        Hilfe->SetItemLabel(HilfeText.BeforeFirst('\t'));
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
        });
    // What the window left behind: its changes applied, or none (then the snapshot goes).
    FDateien.AenderungSichern();
    if (Hilfe != nullptr)
        Hilfe->SetItemLabel(HilfeText);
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
    if (OkS && MerkActiveControl == FSchalter[sSpeichern])
        MerkActiveControl = FSchalter[sOeffnen];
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
        FRueckfragen.Information(
            Translate("Backups", "None", "Es sind keine automatischen Sicherungen vorhanden."));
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
    GetMenuBar()->Check(miSicherungen, FEinstellungen.AutoSicherungenS);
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
    if (FRueckfragen.JaNein(Translate("GeneralMessages", "ResetColumnsQuestion",
                                      "Sollen alle persönlich eingestellten Spaltenbreiten zurückgesetzt "
                                      "werden?\r\nBeim nächsten Öffnen der Fenster werden wieder die "
                                      "Standardbreiten verwendet."))) {
        SpaltenbreitenZuruecksetzen();
        FRueckfragen.Information(Translate("GeneralMessages", "ResetColumnsDone",
                                           "Die Spaltenbreiten wurden auf die Standardwerte zurückgesetzt."));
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
        FRueckfragen.Ansagen(
            Format(Translate("Main", "AnnounceLanguage", "Sprache: %s"), {SprachName(Code)}));
    } else
        FRueckfragen.Fehler(Translate("Messages", "LanguageFileError",
                                      "Die Sprachdatei konnte nicht geladen werden. Deutsch bleibt aktiv."));
    SetActiveControl();
}

void THauptfenster::BefehlProgrammInfo() {
    FokusMerken();
    std::string Text =
        Translate("GeneralMessages", "ProgramInfo",
                  "Rundora hilft beim Organisieren von Tonkugel-Turnieren: Turnierdaten, Hallen und "
                  "Mannschaften erfassen, Spielpläne erstellen und Ergebnisse auswerten.\r\n\r\n"
                  "© {{YEAR}} Das Rundora-Team\r\n%s");
    const std::size_t Jahr = Text.find("{{YEAR}}");
    if (Jahr != std::string::npos)
        Text.replace(Jahr, 8, "2026");
    Text = Format(Text, {std::string("Ein freies Programm für Turnierleitungen.")});
    FRueckfragen.Information(Versionstitel() + "\r\n" + Text);
    SetActiveControl();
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
        FFelder[fTurniername]->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// What the file commands ask and show

void THauptfenster::TurnierAnzeigen() {
    SetTitle(Wx(Fenstertitel(FDateien.Filename(), FDateien.WiederhergestelltS())));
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
    const std::filesystem::path Datei = std::filesystem::temp_directory_path() / UebergabeDateiname;
    const std::string Text = UebergabeText(Utf8(GetTitle()), Utf8(wxStandardPaths::Get().GetExecutablePath()),
                                           FEinstellungen.Schrift.Groesse, FEinstellungen.Schrift.Name);
    // A read-only file left from an earlier run is replaced all the same.
    std::error_code Fehler;
    if (std::filesystem::exists(Datei, Fehler))
        std::filesystem::permissions(Datei,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, Fehler);
    // The updater reads the file in the system's own code page; a text that code page cannot
    // hold goes as UTF-8 rather than not at all.
    const wxCharBuffer Ansi = Wx(Text).mb_str(*wxConvCurrent);
    const std::string Inhalt = Ansi.length() > 0 ? std::string(Ansi.data(), Ansi.length()) : Text;
    std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
    Aus << Inhalt;
    Aus.close();
    if (!Aus) {
        FRueckfragen.Fehler(UpdaterFehlerText(PfadNachUtf8(Datei)));
        return false;
    }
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
