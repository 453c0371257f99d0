#pragma once

// The name a screen reader gives a control. On Windows readers take the label created right
// before a control; on Linux (wx built without its accessibility layer) the name is set through
// ATK on the control's GTK widget.

#include <wx/stattext.h>

#include <string>

class wxWindow;

namespace rundora {

// Sets AName (an "&" is removed) as the accessible name of AFenster.
void ZugaenglichenNamenSetzen(wxWindow* AFenster, const std::string& AName);

// What a screen reader says after the name at every focus. GTK would read a control's whole
// tooltip there; a long tooltip gets a short description instead. Only on GTK: Windows readers
// do not read tooltips on focus.
void ZugaenglicheBeschreibungSetzen(wxWindow* AFenster, const std::string& ABeschreibung);

// The name set with ZugaenglichenNamenSetzen, else empty.
std::string ZugaenglicherName(const wxWindow* AFenster);

// A label that heads its control on screen but does not name it for screen readers: they take
// the control's own name (a field headed "Hallen" beside a button "Hallen" would sound the same).
class TUeberschrift : public wxStaticText {
public:
    using wxStaticText::wxStaticText;

#ifdef __WXGTK__
protected:
    // wx would make it the label of the next control, and readers would read it as its name.
    bool GTKWidgetNeedsMnemonic() const override {
        return false;
    }
#endif
};

// Takes AFenster out of the keyboard focus altogether, for the toolkit too: for controls that
// are only a mouse shortcut for what their neighbour does from the keyboard (the arrows beside
// the time entry).
void NurMitMaus(wxWindow* AFenster);

// A list that GTK shows inside a scrolled frame (wxListBox): the access key of its label reaches
// the frame, which takes the focus itself, so the arrow keys scroll instead of choosing. The key
// is passed on to the list.
void ZugriffstasteAnListe(wxWindow* AListe);

// For every focusable control in AFenster (and below) that has no name yet and follows a label
// (wxStaticText) among its siblings, that label's text becomes its name. Called by windows once
// they are built; labels are created right before their controls.
void BeschriftungenZuordnen(wxWindow* AFenster);

} // namespace rundora
