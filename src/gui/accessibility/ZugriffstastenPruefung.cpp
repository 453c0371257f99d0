#include "gui/accessibility/ZugriffstastenPruefung.h"

#include "ui/Zugriffstasten.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace rundora {

namespace {

std::string Utf8Text(const wxString& AText) {
    return std::string(AText.utf8_str());
}

// The captions that carry access keys: labels, buttons, check boxes, radio buttons and the
// frames of groups, as far as they are shown.
bool MitZugriffstasteS(const wxWindow* AFenster) {
    return dynamic_cast<const wxStaticText*>(AFenster) != nullptr ||
           dynamic_cast<const wxButton*>(AFenster) != nullptr ||
           dynamic_cast<const wxCheckBox*>(AFenster) != nullptr ||
           dynamic_cast<const wxRadioButton*>(AFenster) != nullptr ||
           dynamic_cast<const wxStaticBox*>(AFenster) != nullptr ||
           dynamic_cast<const wxToggleButton*>(AFenster) != nullptr;
}

void CaptionsSammeln(const wxWindow* AFenster, std::vector<std::string>& ACaptions) {
    for (const wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel() || !Kind->IsShownOnScreen()) {
            continue;
        }
        if (const auto* Gruppe = dynamic_cast<const wxRadioBox*>(Kind); Gruppe != nullptr) {
            ACaptions.push_back(Utf8Text(Gruppe->GetLabel()));
            for (unsigned int I = 0; I < Gruppe->GetCount(); ++I) {
                if (Gruppe->IsItemShown(I)) {
                    ACaptions.push_back(Utf8Text(Gruppe->GetString(I)));
                }
            }
        } else if (MitZugriffstasteS(Kind)) {
            ACaptions.push_back(Utf8Text(Kind->GetLabel()));
        }
        CaptionsSammeln(Kind, ACaptions);
    }
}

class TZugriffstastenPruefung : public wxTimer {
public:
    explicit TZugriffstastenPruefung(std::string ADatei) : FDatei(std::move(ADatei)) {}

    void Notify() override {
        for (const wxWindow* Fenster : wxTopLevelWindows) {
            if (const auto* Oben = dynamic_cast<const wxTopLevelWindow*>(Fenster);
                Oben != nullptr && Oben->IsShown()) {
                Pruefen(*Oben);
            }
        }
    }

private:
    std::string FDatei;
    std::set<std::string> FGemeldet;

    void Pruefen(const wxTopLevelWindow& AFenster) {
        std::vector<std::string> Captions;
        CaptionsSammeln(&AFenster, Captions);
        for (const std::string& Doppelt : DoppelteZugriffstasten(Captions)) {
            const std::string Zeile = Utf8Text(AFenster.GetTitle()) + ": " + Doppelt;
            if (FGemeldet.insert(Zeile).second) {
                std::ofstream(FDatei, std::ios::app) << Zeile << '\n';
            }
        }
    }
};

} // namespace

std::unique_ptr<wxTimer> ZugriffstastenPruefungStarten() {
    const char* Datei = std::getenv("RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL");
    if (Datei == nullptr || *Datei == '\0') {
        return nullptr;
    }
    auto Pruefung = std::make_unique<TZugriffstastenPruefung>(Datei);
    constexpr int AbstandMs = 200;
    Pruefung->Start(AbstandMs);
    return Pruefung;
}

} // namespace rundora
