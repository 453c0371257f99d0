// Program start: locale, single instance, language, main window, splash, and the file named on
// the command line.

#include "gui/app/RundoraApp.h"

#include "accessibility/Sprachausgabe.h"
#include "app/Befehlsausfuehrung.h"
#include "app/Einstellungsdatei.h"
#include "app/Hauptfenster.h"
#include "app/Programmeinstellungen.h"
#include "data/DateiZugriff.h"
#include "gui/accessibility/Eingabefeldlaeufe.h"
#include "gui/accessibility/Plattformtreiber.h"
#include "gui/accessibility/ZugriffstastenPruefung.h"
#include "gui/app/Einzelinstanz.h"
#include "gui/app/HauptfensterForm.h"
#include "gui/app/SplashScreenForm.h"
#include "gui/app/WxText.h"
#include "gui/texts/HilfeSteuerung.h"
#include "gui/ui/Themensymbole.h"
#include "texts/Sprache.h"
#include "ui/Einstellungsspeicher.h"

#include <wx/stdpaths.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <thread>

namespace rundora {

namespace {

constexpr int SplashMindestMs = 3000;

// A file name from the command line, absolute in this copy's working folder: the running copy
// has its own.
std::string Absolut(const std::string& ADatei) {
    if (ADatei.empty())
        return ADatei;
    std::error_code Fehler;
    const std::filesystem::path Pfad = std::filesystem::absolute(Utf8NachPfad(ADatei), Fehler);
    return Fehler ? ADatei : PfadNachUtf8(Pfad.lexically_normal());
}

} // namespace

TRundoraApp::TRundoraApp() {
    // wx leaves the C locale alone; the user's locale is wanted for everything but numbers, whose
    // parsing must not depend on a decimal comma. Set before the toolkit starts.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

TRundoraApp::~TRundoraApp() = default;

bool TRundoraApp::OnInit() {
    // The base class is deliberately not called: its command-line parser would refuse the
    // language switches "/L:xx" and "-l:xx".
    std::setlocale(LC_NUMERIC, "C");
    if (const char* Messdatei = std::getenv("RUNDORA_STARTZEIT_DATEI"); Messdatei && *Messdatei)
        Bind(wxEVT_IDLE, &TRundoraApp::ErstenLeerlaufMelden, this);
    // For the desktop tests only: while the file named by RUNDORA_TESTPAUSE exists, every write
    // through the file access waits with its new file complete but not yet in place, so that a
    // test can kill the program in the middle of a write.
    if (const char* Pause = std::getenv("RUNDORA_TESTPAUSE"); Pause && *Pause)
        SchreibpauseEinrichten(Pause);

    const std::vector<std::string> Parameter = Programmparameter();
    const std::string StartDatei = Absolut(StartDateiParameter(Parameter));
    SetProgramFolder(PfadAusWx(wxStandardPaths::Get().GetExecutablePath()).parent_path());

    FEinzelinstanz = std::make_unique<TEinzelinstanz>();
    if (!FEinzelinstanz->ErsteInstanz()) {
        // A second start: the running copy takes the file and comes forward; this one ends
        // without showing anything, also when the running copy cannot be reached.
        FEinzelinstanz->Uebergeben(StartDatei);
        CallAfter([this] { ExitMainLoop(); });
        return true;
    }

    const std::string Sprachcode =
        StartLanguageCode(Parameter, EinstellungLesen(StartEinstellungsdatei(), "Settings", "Language", ""));

    EingabefeldLaeufeKorrigieren();
    EingabefeldAuswahlNachFokus();
    ThemensymboleVorberechnetNutzen();
    // The screen reader is reached only on the first announcement: starting stays quick.
    SprachausgabeEinrichten(PlattformTreiber());
    FSpaltenbreiten = std::make_unique<TEinstellungsdateiSpeicher>(IniDateiname());
    SetEinstellungsSpeicher(FSpaltenbreiten.get());

    HilfeEinrichten();
    FZugriffstastenPruefung = ZugriffstastenPruefungStarten();
    auto* Fenster = new THauptfenster(Sprachcode, StartDatei);
    SetTopWindow(Fenster);
    FEinzelinstanz->Lauschen([](const std::string& ADatei) {
        if (auto* Haupt = dynamic_cast<THauptfenster*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr))
            Haupt->DateiUebernehmen(ADatei);
    });

    TIniDatei Ini;
    Ini.Laden(IniDateiname());
    if (Ini.LiesBool("Settings", "ShowSplashScreen", true)) {
        if (TSplashScreenForm* Splash = TSplashScreenForm::Erstellen(SplashBildDatei())) {
            Splash->Show();
            Splash->Raise();
            Splash->Update();
            Fenster->StartSplashScreen(Splash, SplashMindestMs);
        }
    }
    Fenster->Show();
    // Once the window is on screen, so that a box about the start file has the window as owner.
    Fenster->CallAfter([Fenster] { Fenster->ErsteAnzeige(); });
    return true;
}

void TRundoraApp::ErstenLeerlaufMelden(wxIdleEvent& AEvent) {
    AEvent.Skip();
    Unbind(wxEVT_IDLE, &TRundoraApp::ErstenLeerlaufMelden, this);
    // For the start-time measurement: the moment the program first has nothing to do, in
    // microseconds since 1970, for the caller to compare with the moment it started us.
    const auto Jetzt = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    if (const char* Messdatei = std::getenv("RUNDORA_STARTZEIT_DATEI"))
        std::ofstream(Messdatei) << Jetzt << "\n";
}

void TRundoraApp::CallEventHandler(wxEvtHandler* AHandler, wxEventFunctor& AFunctor, wxEvent& AEvent) const {
    BefehlAusfuehren(FRueckfragen, [&] { wxApp::CallEventHandler(AHandler, AFunctor, AEvent); });
}

bool TRundoraApp::OnExceptionInMainLoop() {
    // Reached only from outside a handler (the handlers have their own net): report the same way
    // and keep running rather than lose the tournament.
    BefehlAusfuehren(FRueckfragen, [] { std::rethrow_exception(std::current_exception()); });
    return true;
}

int TRundoraApp::OnExit() {
    FZugriffstastenPruefung.reset();
    SprachausgabeBeenden();
    SetEinstellungsSpeicher(nullptr);
    FEinzelinstanz.reset();
    return wxApp::OnExit();
}

} // namespace rundora
