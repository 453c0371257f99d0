#include "gui/app/Hauptfenster.h"

#include "gui/app/GuiMeldungen.h"
#include "gui/app/Versionstitel.h"
#include "gui/app/WxText.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <system_error>

namespace rundora {

namespace {

// The fields are as wide as this many characters; longer texts scroll inside them.
constexpr int FeldZeichen = 50;

} // namespace

THauptfenster::THauptfenster() : wxFrame(nullptr, wxID_ANY, wxString()) {
    MenueErstellen();

    FPanel = new wxPanel(this);
    auto* Zeile = new wxBoxSizer(wxHORIZONTAL);
    // The label comes right before its field: screen readers take it as the field's name.
    auto* Label =
        new wxStaticText(FPanel, wxID_ANY, Wx(Translate("Main", "LabelTournamentName", "T&urniername:")));
    // Read-only, yet it takes the focus, so the name can be read and copied from the keyboard.
    FTurniername =
        new wxTextCtrl(FPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    FTurniername->SetMinSize(wxSize(FTurniername->GetTextExtent(wxString('n', FeldZeichen)).x, -1));
    Zeile->Add(Label, wxSizerFlags().CenterVertical().Border(wxRIGHT));
    Zeile->Add(FTurniername, wxSizerFlags().CenterVertical());

    auto* Rahmen = new wxBoxSizer(wxVERTICAL);
    Rahmen->Add(Zeile, wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    FPanel->SetSizer(Rahmen);

    CaptionZuweisen();
    SchalterEinrichten();
    FensterEinrichten();
    SetKopfdaten();
}

void THauptfenster::MenueErstellen() {
    auto* Datei = new wxMenu;
    Datei->Append(wxID_EXIT, Wx(Translate("MainMenu", "Exit", "&Beenden") + "\tAlt+F4"));

    auto* Leiste = new wxMenuBar;
    Leiste->Append(Datei, Wx(Translate("MainMenu", "File", "&Datei")));
    SetMenuBar(Leiste);

    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
}

void THauptfenster::CaptionZuweisen() {
    // The caption carries the open file's name (or "KeinName"); refresh it in the language now
    // active.
    SetFilename(FFilename);
}

void THauptfenster::SchalterEinrichten() {
    FPanel->Layout();
}

void THauptfenster::FensterEinrichten() {
    // The full size where it fits, never more than the work area of the monitor.
    const wxRect Arbeitsbereich = wxDisplay(this).GetClientArea();
    const wxSize Groesse = FromDIP(wxSize(1200, 900));
    const wxSize Mindest = FromDIP(wxSize(1120, 780));
    SetMinSize(wxSize(std::min(Mindest.x, Arbeitsbereich.width), std::min(Mindest.y, Arbeitsbereich.height)));
    SetSize(wxSize(std::min(Groesse.x, Arbeitsbereich.width), std::min(Groesse.y, Arbeitsbereich.height)));
    CentreOnScreen();
}

void THauptfenster::SetFilename(const std::string& AWert) {
    const std::filesystem::path Pfad = Utf8NachPfad(AWert);
    std::string Angezeigt = Translate("Main", "NoName", "KeinName");
    if (AWert.empty()) {
        FFilename.clear();
    } else if (Pfad.has_filename()) {
        FFilename = AWert;
        Angezeigt = PfadNachUtf8(Pfad.filename());
    } else {
        // Already ends in a separator: only the folder is known.
        FFilename = AWert;
    }
    SetTitle(Wx(Angezeigt + " - " + Versionstitel()));
}

void THauptfenster::SetKopfdaten() {
    FTurniername->ChangeValue(Wx(FDaten.Name));
    FTurniername->SetFocus();
    FTurniername->SetInsertionPoint(0);
}

bool THauptfenster::DateiOeffnen(const std::string& APfad) {
    const std::string Getrimmt = Trimmen(APfad);
    if (Getrimmt.empty()) {
        return false;
    }
    std::error_code Fehler;
    std::filesystem::path Pfad = std::filesystem::absolute(Utf8NachPfad(Getrimmt), Fehler);
    if (Fehler) {
        Pfad = Utf8NachPfad(Getrimmt);
    }
    const std::string Voll = PfadNachUtf8(Pfad);
    if (!std::filesystem::is_regular_file(Pfad, Fehler)) {
        // The engine stays silent about a missing file, so the window says it.
        FehlerZeigen(LadeFehlerMeldung(Voll, std::string()));
        return false;
    }

    // Loaded into a scratch object: a damaged file must not leave half a tournament behind.
    // Asked to report, the engine shows the error box itself through the message sink.
    TDaten Neu;
    if (!Neu.LoadFromFile(Pfad, true)) {
        return false;
    }
    SetFilename(Voll);
    FDaten.Assign(Neu);
    FDaten.SpeichernS = false;
    SetKopfdaten();
    return true;
}

} // namespace rundora
