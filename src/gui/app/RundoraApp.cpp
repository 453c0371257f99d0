// Program start: locale, language, message sink, main window, and the file named on the command
// line.

#include "gui/app/RundoraApp.h"

#include "app/Einstellungsdatei.h"
#include "app/Meldungen.h"
#include "gui/app/Hauptfenster.h"
#include "gui/app/WxText.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <wx/stdpaths.h>

#include <clocale>

namespace rundora {

std::string StartDateiParameter(const std::vector<std::string>& AParameter) {
    for (const std::string& Parameter : AParameter) {
        if (!IsLanguageSwitch(Parameter)) {
            return Trimmen(Parameter);
        }
    }
    return std::string();
}

TRundoraApp::TRundoraApp() {
    // wx leaves the C locale alone; the user's locale is wanted for everything but numbers, whose
    // parsing must not depend on a decimal comma. Set before the toolkit starts.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

bool TRundoraApp::OnInit() {
    // The base class is deliberately not called: its command-line parser would refuse the
    // language switches "/L:xx" and "-l:xx".
    std::setlocale(LC_NUMERIC, "C");

    const std::vector<std::string> Parameter = Programmparameter();

    SetProgramFolder(PfadAusWx(wxStandardPaths::Get().GetExecutablePath()).parent_path());
    if (!LoadLanguage(StartLanguageCode(Parameter, StartEinstellungsdatei()))) {
        LoadLanguage("de");
    }

    FMeldungen = std::make_unique<TGuiMeldungen>();
    SetMeldungen(FMeldungen.get());

    auto* Fenster = new THauptfenster;
    SetTopWindow(Fenster);
    Fenster->Show();

    // Opened once the window is on screen, so that an error box has the window as its owner.
    const std::string StartDatei = StartDateiParameter(Parameter);
    if (!StartDatei.empty()) {
        Fenster->CallAfter([Fenster, StartDatei]() { Fenster->DateiOeffnen(StartDatei); });
    }
    return true;
}

int TRundoraApp::OnExit() {
    SetMeldungen(nullptr);
    FMeldungen.reset();
    return wxApp::OnExit();
}

} // namespace rundora
