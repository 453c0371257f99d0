#include "gui/texts/HilfeSteuerung.h"

#include "app/Einstellungsdatei.h"
#include "app/Versionstitel.h"
#include "gui/app/WxText.h"
#include "gui/ui/Fensterhilfen.h"
#include "texts/Format.h"
#include "texts/Pfadtext.h"
#include "texts/Sprache.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <map>
#include <memory>

namespace rundora {

namespace {

std::unique_ptr<THilfeSystem>& Hilfesystem() {
    static std::unique_ptr<THilfeSystem> System;
    return System;
}

std::map<const wxWindow*, THilfeId>& Kontexte() {
    static std::map<const wxWindow*, THilfeId> Liste;
    return Liste;
}

// "V1.0.0 (Beta 2)" from "Rundora V1.0.0 (Beta 2)".
std::string Versionstext() {
    const std::string Titel = Versionstitel();
    const std::size_t Leer = Titel.find(' ');
    return Leer == std::string::npos ? Titel : Titel.substr(Leer + 1);
}

THilfeOrdner Ordner() {
    return HilfeOrdnerDesBenutzers(DataFolder() / "Hilfetexte", AnwendungsdatenOrdner(),
                                   static_cast<long>(wxGetProcessId()));
}

THilfeId KontextVon(const wxWindow* AFenster) {
    const auto Gefunden = Kontexte().find(AFenster);
    return Gefunden == Kontexte().end() ? hiHilfe : Gefunden->second;
}

// The user's browser. Outside Windows a browser named in $BROWSER comes first, as the desktop's
// own opener does it (the first of a colon-separated list, started without a shell); the desktop
// may otherwise pick an HTML viewer rather than the browser.
void ImBrowserOeffnen(const wxString& AAdresse) {
#ifndef _WIN32
    wxString Browser;
    if (wxGetEnv("BROWSER", &Browser) && !Browser.BeforeFirst(':').empty()) {
        const std::string Programm = Utf8(Browser.BeforeFirst(':'));
        const std::string Adresse = Utf8(AAdresse);
        const char* const Aufruf[] = {Programm.c_str(), Adresse.c_str(), nullptr};
        if (wxExecute(Aufruf, wxEXEC_ASYNC) > 0)
            return;
    }
#endif
    wxLaunchDefaultBrowser(AAdresse);
}

} // namespace

void HilfeEinrichten() {
    auto& System = Hilfesystem();
    System = std::make_unique<THilfeSystem>(Ordner(), Versionstext(), HeutigesDatum());
    if (!System->HtmlDateienErzeugen())
        wxMessageBox(Wx(Format(Translate("Messages", "HelpGenerationError",
                                         "Die HTML-Hilfe konnte nicht neu erstellt werden:\r\n%s\r\n\r\n"
                                         "Vorhandene Hilfedateien werden weiter verwendet."),
                               {System->LetzterFehler()})),
                     Wx(Versionstitel()), wxOK | wxICON_WARNING);
}

void HilfeOeffnen(THilfeId AId) {
    auto& System = Hilfesystem();
    if (!System)
        System = std::make_unique<THilfeSystem>(Ordner(), Versionstext(), HeutigesDatum());
    const auto Seite = System->SeiteSuchen(AId, ActiveLanguageCode());
    if (!Seite) {
        wxMessageBox(Wx(Translate("Messages", "HelpMissing", "Die Hilfe ist noch nicht vorhanden.")),
                     Wx(Versionstitel()), wxOK | wxICON_INFORMATION,
                     wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
        return;
    }
    ImBrowserOeffnen(wxFileName::FileNameToURL(wxFileName(Wx(PfadNachUtf8(*Seite)))));
}

void HilfeKontextSetzen(wxWindow* AFenster, THilfeId AId) {
    if (AFenster == nullptr)
        return;
    const bool NeuS = Kontexte().find(AFenster) == Kontexte().end();
    Kontexte()[AFenster] = AId;
    if (!NeuS)
        return;
    AFenster->Bind(wxEVT_DESTROY, [AFenster](wxWindowDestroyEvent& AEvent) {
        if (AEvent.GetEventObject() == AFenster)
            Kontexte().erase(AFenster);
        AEvent.Skip();
    });
    // Before every other key handler of the window: F1 is the help wherever the focus is.
    // Shift+F1 opens nothing; Ctrl+F1 is a shortcut of its own (help menu, first hall list).
    AFenster->Bind(wxEVT_CHAR_HOOK, [AFenster](wxKeyEvent& AEvent) {
        const TKurztaste Taste = GedrueckteTaste(AEvent);
        if (Taste == HilfeTaste)
            HilfeOeffnen(KontextVon(AFenster));
        else if (Taste != TKurztaste{false, false, true, HilfeTaste.Taste})
            AEvent.Skip();
    });
}

} // namespace rundora
