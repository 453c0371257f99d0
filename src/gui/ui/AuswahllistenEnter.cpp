#include "gui/ui/AuswahllistenEnter.h"

#include "gui/ui/GtkSignal.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>

#include <set>

namespace rundora {

namespace {

#ifdef __WXGTK__

// The few GTK and GDK functions needed, looked up by name (their headers are not on our path).
struct TGtk {
    void* (*Eltern)(void*) = nullptr;
    int (*Taste)(const void*, unsigned*) = nullptr;
    int (*Zustand)(const void*, unsigned*) = nullptr;

    TGtk() {
        GtkFunktionLaden(Eltern, "gtk_widget_get_parent");
        GtkFunktionLaden(Taste, "gdk_event_get_keyval");
        GtkFunktionLaden(Zustand, "gdk_event_get_state");
    }

    bool Vollstaendig() const { return Eltern && Taste && Zustand; }
};

const TGtk& Gtk() {
    static const TGtk Funktionen;
    return Funktionen;
}

// What the dialog's handlers share; the widgets that already take Enter.
struct TVerbindung {
    wxDialog* Dialog;
    std::function<void()> Druecken;
    std::set<void*> Verbunden;
};

// Return, the keypad's Enter and ISO Enter; Shift, Ctrl and Alt.
constexpr unsigned EnterTasten[] = {0xff0d, 0xff8d, 0xfe34};
constexpr unsigned Umschalter = 0x1 | 0x4 | 0x8;

bool EnterOhneUmschalter(const void* AEreignis) {
    const TGtk& G = Gtk();
    unsigned Taste = 0, Zustand = 0;
    if (!G.Taste(AEreignis, &Taste) || !G.Zustand(AEreignis, &Zustand) || (Zustand & Umschalter) != 0)
        return false;
    for (const unsigned Enter : EnterTasten)
        if (Taste == Enter)
            return true;
    return false;
}

// A selection list (not a combo box with a text field) among AFenster's children whose GTK
// widget is AWidget.
bool IstAuswahlliste(wxWindow* AFenster, void* AWidget) {
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->GetHandle() == AWidget)
            return dynamic_cast<wxChoice*>(Kind) != nullptr && dynamic_cast<wxComboBox*>(Kind) == nullptr;
        if (IstAuswahlliste(Kind, AWidget))
            return true;
    }
    return false;
}

// A key on a selection list's focused widget, before the widget's own bindings open the list.
int TasteGedrueckt(void* /*AWidget*/, void* AEreignis, void* ADaten) {
    const auto* V = static_cast<const TVerbindung*>(ADaten);
    if (!EnterOhneUmschalter(AEreignis))
        return 0;
    V->Dialog->CallAfter([Druecken = V->Druecken] { Druecken(); });
    return 1;
}

// The focus moved to AWidget: when it lies inside a selection list (its inner button), Enter
// there is taken from then on. wx handles keys in the window before GTK hands them on to the
// focused widget, so the focused widget is where Enter can be caught first.
void FokusGesetzt(void* /*AFenster*/, void* AWidget, void* ADaten) {
    auto* V = static_cast<TVerbindung*>(ADaten);
    if (AWidget == nullptr || V->Verbunden.count(AWidget) != 0)
        return;
    for (void* W = AWidget; W != nullptr; W = Gtk().Eltern(W)) {
        if (IstAuswahlliste(V->Dialog, W)) {
            V->Verbunden.insert(AWidget);
            GtkSignalVerbinden(AWidget, "key-press-event", reinterpret_cast<void (*)()>(&TasteGedrueckt), V);
            return;
        }
    }
}

#endif

} // namespace

void EnterInAuswahllistenBestaetigt(wxDialog* ADialog, std::function<void()> ADruecken) {
#ifdef __WXGTK__
    if (!Gtk().Vollstaendig() || ADialog == nullptr || ADialog->GetHandle() == nullptr)
        return;
    // Lives as long as the dialog: deleted with it.
    auto* V = new TVerbindung{ADialog, std::move(ADruecken), {}};
    ADialog->Bind(wxEVT_DESTROY, [V, ADialog](wxWindowDestroyEvent& AEvent) {
        AEvent.Skip();
        if (AEvent.GetEventObject() == ADialog)
            delete V;
    });
    GtkSignalVerbinden(ADialog->GetHandle(), "set-focus", reinterpret_cast<void (*)()>(&FokusGesetzt), V,
                       true);
#else
    (void)ADialog;
    (void)ADruecken;
#endif
}

} // namespace rundora
