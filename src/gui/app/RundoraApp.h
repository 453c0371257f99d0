#pragma once

#include "gui/app/GuiMeldungen.h"

#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

namespace rundora {

class TRundoraApp : public wxApp {
public:
    TRundoraApp();

    bool OnInit() override;
    int OnExit() override;

private:
    std::unique_ptr<TGuiMeldungen> FMeldungen;
};

// The command-line parameters after the program name, as UTF-8, exactly as the user gave them.
// Each platform takes them from where they are still unspoilt (Programmstart*.cpp).
std::vector<std::string> Programmparameter();

// The first parameter that is not a language switch, trimmed: the tournament file to open.
std::string StartDateiParameter(const std::vector<std::string>& AParameter);

} // namespace rundora

wxDECLARE_APP(rundora::TRundoraApp);
