/*
 * Sets up spoken announcements for controls when they get the focus, and builds the text that is
 * spoken. Durchlaufen walks a window's children, sorts each one with AnsageArt, and gives text
 * fields, selection controls and radio groups a handler through HandlerSetzen. The handlers are
 * kept in one static map keyed by control, so the focus binding made for a control looks its
 * handler up at event time. A later AttachControlEnter therefore only swaps the map entry.
 * ControlSpeechText picks the first non-empty text from a fixed chain of sources.
 */
#include "gui/accessibility/Fokusansage.h"

#include "accessibility/Sprachausgabe.h"
#include "gui/accessibility/ZugaenglicherName.h"
#include "gui/app/WxText.h"
#include "gui/ui/Berichtsliste.h"
#include "texts/Textwerkzeuge.h"
#include "ui/Zugriffstasten.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbase.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <map>

namespace rundora {

namespace {

enum class TAnsageArt { Keine, Textfeld, Auswahl, Optionsgruppe };

// The checks run in this order, so a control that matches more than one cast gets the first kind
// that fits.
TAnsageArt AnsageArt(const wxWindow* AControl) {
    if (dynamic_cast<const wxTextCtrl*>(AControl) != nullptr) {
        return TAnsageArt::Textfeld;
    }
    if (dynamic_cast<const wxComboBox*>(AControl) != nullptr ||
        dynamic_cast<const wxChoice*>(AControl) != nullptr ||
        dynamic_cast<const wxListCtrl*>(AControl) != nullptr ||
        dynamic_cast<const TBerichtsliste*>(AControl) != nullptr) {
        return TAnsageArt::Auswahl;
    }
    if (dynamic_cast<const wxRadioBox*>(AControl) != nullptr) {
        return TAnsageArt::Optionsgruppe;
    }
    return TAnsageArt::Keine;
}

// The label created right before the control under the same parent.
std::string VorigeBeschriftung(const wxWindow* AControl) {
    const wxWindow* Parent = AControl->GetParent();
    if (Parent == nullptr) {
        return std::string();
    }
    const wxWindow* Vorher = nullptr;
    // If AControl is the first child, Vorher stays nullptr and the cast below yields nullptr, so
    // the result is empty.
    for (const wxWindow* Kind : Parent->GetChildren()) {
        if (Kind == AControl) {
            break;
        }
        Vorher = Kind;
    }
    if (const auto* Beschriftung = dynamic_cast<const wxStaticText*>(Vorher); Beschriftung != nullptr) {
        return OhneZugriffstaste(Utf8(Beschriftung->GetLabel()));
    }
    return std::string();
}

// The handler per control; replaced by a later AttachControlEnter.
std::map<const wxWindow*, std::function<void(wxWindow*)>>& Handler() {
    // An entry is erased when its control is destroyed, so a later window at the same address does
    // not inherit the handler.
    static std::map<const wxWindow*, std::function<void(wxWindow*)>> Liste;
    return Liste;
}

void HandlerSetzen(wxWindow* AControl, std::function<void(wxWindow*)> AHandler) {
    auto& Liste = Handler();
    const bool NeuS = Liste.find(AControl) == Liste.end();
    Liste[AControl] = std::move(AHandler);
    // Binding a second time would run the lookup twice for each focus event, so a control that is
    // already known only gets its map entry replaced.
    if (!NeuS) {
        return;
    }
    AControl->Bind(wxEVT_SET_FOCUS, [AControl](wxFocusEvent& AEvent) {
        // Skip lets the default focus handling run as well.
        AEvent.Skip();
        const auto Eintrag = Handler().find(AControl);
        if (Eintrag != Handler().end() && Eintrag->second) {
            Eintrag->second(AControl);
        }
    });
    AControl->Bind(wxEVT_DESTROY, [AControl](wxWindowDestroyEvent& AEvent) {
        AEvent.Skip();
        // The entry is erased only when the event's object is this control itself.
        if (AEvent.GetEventObject() == AControl) {
            Handler().erase(AControl);
        }
    });
}

void Durchlaufen(wxWindow* AFenster, const std::function<void(wxWindow*)>& AHandler) {
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel()) {
            continue;
        }
        switch (AnsageArt(Kind)) {
        case TAnsageArt::Textfeld:
            // Only text fields take the caller's handler, and ControlEnter when none is given.
            HandlerSetzen(
                Kind, AHandler ? AHandler : [](wxWindow* AControl) { ControlEnter(AControl); });
            break;
        case TAnsageArt::Auswahl:
        case TAnsageArt::Optionsgruppe:
            HandlerSetzen(Kind, [](wxWindow* AControl) { ControlEnter(AControl); });
            break;
        case TAnsageArt::Keine:
            // Only unclassified windows are descended into, so the children of a classified
            // control are never visited.
            Durchlaufen(Kind, AHandler);
            break;
        }
    }
}

} // namespace

std::string ControlSpeechText(const wxWindow* AControl) {
    if (AControl == nullptr) {
        return std::string();
    }
    const TAnsageArt Art = AnsageArt(AControl);
    if (Art == TAnsageArt::Keine) {
        return std::string();
    }
    // Sources in order: trimmed tooltip, accessible name, the label (radio groups only, access key
    // removed), the preceding static text, then the window name. For example, a radio box without
    // tooltip or accessible name speaks its own label.
    std::string Text = Trimmen(Utf8(AControl->GetToolTipText()));
    if (Text.empty()) {
        Text = ZugaenglicherName(AControl);
    }
    if (Text.empty() && Art == TAnsageArt::Optionsgruppe) {
        Text = OhneZugriffstaste(Utf8(AControl->GetLabel()));
    }
    if (Text.empty()) {
        Text = VorigeBeschriftung(AControl);
    }
    // Only this last step trims before it tests, so text made of blanks alone also falls back to
    // the window name.
    if (Trimmen(Text).empty()) {
        Text = Utf8(AControl->GetName());
    }
    return Text;
}

void ControlEnter(const wxWindow* AControl) {
    FokusAnsagen(ControlSpeechText(AControl));
}

void AttachControlEnter(wxWindow* AFenster, std::function<void(wxWindow*)> AHandler) {
    if (AFenster != nullptr) {
        Durchlaufen(AFenster, AHandler);
    }
}

} // namespace rundora
