#pragma once

#include "app/EinstellungsdateiSpeicher.h"
#include "gui/ui/WxRueckfragen.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

namespace rundora {

class TEinzelinstanz;

class TRundoraApp : public wxApp {
public:
    TRundoraApp();
    ~TRundoraApp() override;

    bool OnInit() override;
    int OnExit() override;

    // Every event handler runs through here: an exception it lets out becomes an error message,
    // and the program goes on.
    void CallEventHandler(wxEvtHandler* AHandler, wxEventFunctor& AFunctor, wxEvent& AEvent) const override;
    bool OnExceptionInMainLoop() override;

private:
    void ErstenLeerlaufMelden(wxIdleEvent& AEvent);

    mutable TWxRueckfragen FRueckfragen;
    std::unique_ptr<TEinzelinstanz> FEinzelinstanz;
    std::unique_ptr<TEinstellungsdateiSpeicher> FSpaltenbreiten;
    std::unique_ptr<wxTimer> FZugriffstastenPruefung;
};

// The command-line parameters after the program name, as UTF-8, exactly as the user gave them.
// Each platform takes them from where they are still unspoilt (Programmstart*.cpp).
std::vector<std::string> Programmparameter();

} // namespace rundora

wxDECLARE_APP(rundora::TRundoraApp);
