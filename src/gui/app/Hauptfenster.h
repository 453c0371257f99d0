#pragma once

#include "data/Daten.h"

#include <wx/frame.h>

#include <string>

class wxPanel;
class wxTextCtrl;

namespace rundora {

// The main window: the hub from which the tournament is opened and its details are shown.
class THauptfenster : public wxFrame {
public:
    THauptfenster();

    // Opens a tournament file. A file that cannot be read leaves the open tournament untouched
    // and the user sees exactly one error box saying why.
    bool DateiOeffnen(const std::string& APfad);

    // The caption names the open file, or "KeinName" without one. A path that is only a folder
    // is kept (with a trailing separator) as the place to save to later.
    void SetFilename(const std::string& AWert);
    const std::string& Filename() const { return FFilename; }

    // The tournament's details into the fields; the focus goes to the first field.
    void SetKopfdaten();

    const TDaten& Daten() const { return FDaten; }

private:
    void CaptionZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();
    void MenueErstellen();

    TDaten FDaten;
    std::string FFilename;
    wxPanel* FPanel = nullptr;
    wxTextCtrl* FTurniername = nullptr;
};

} // namespace rundora
