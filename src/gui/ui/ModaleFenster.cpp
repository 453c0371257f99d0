#include "gui/ui/ModaleFenster.h"

#include "ui/Fensterfolge.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace rundora {

namespace {

TFensterfolge& Folge() {
    static TFensterfolge Fenster;
    return Fenster;
}

// wx calls it around every modal dialog, its own and the system's (message boxes, file dialogs).
class TModalHaken : public wxModalDialogHook {
protected:
    int Enter(wxDialog* ADialog) override {
        Folge().Geoeffnet(ADialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* ADialog) override { Folge().Geschlossen(ADialog); }
};

} // namespace

void ModaleFensterVerfolgen() {
    static TModalHaken Haken;
    static bool AngemeldetS = false;
    if (!AngemeldetS) {
        Haken.Register();
        AngemeldetS = true;
    }
}

wxWindow* ModalesFenster() {
    // A system message box on Windows has no window of wx's own; the one below it owns instead.
    for (const void* Eintrag : Folge().VonInnen()) {
        auto* Dialog = static_cast<wxDialog*>(const_cast<void*>(Eintrag));
        if (Dialog->IsShown() && !Dialog->IsBeingDeleted())
            return Dialog;
    }
    return nullptr;
}

} // namespace rundora
