#include "gui/ui/Radiogruppen.h"

#include "gui/app/WxText.h"
#include "gui/ui/GtkSignal.h"
#include "ui/Zugriffstasten.h"

namespace rundora {

namespace {

#ifdef __WXGTK__

// GTK and GLib are in the process (wx is built on them), but their headers are not on our
// include path: the few functions needed are looked up by name.
struct TGtk {
    unsigned long (*RadioTyp)() = nullptr;
    int (*IstTyp)(void*, unsigned long) = nullptr;
    int (*AktivS)(void*) = nullptr;
    void (*AktivSetzen)(void*, int) = nullptr;

    TGtk() {
        GtkFunktionLaden(RadioTyp, "gtk_radio_button_get_type");
        GtkFunktionLaden(IstTyp, "g_type_check_instance_is_a");
        GtkFunktionLaden(AktivS, "gtk_toggle_button_get_active");
        GtkFunktionLaden(AktivSetzen, "gtk_toggle_button_set_active");
    }

    bool Vollstaendig() const { return RadioTyp && IstTyp && AktivS && AktivSetzen; }
};

const TGtk& Gtk() {
    static const TGtk Funktionen;
    return Funktionen;
}

// The window's focus moved to AWidget: a radio button there is chosen. Toggling the GTK button
// makes wx send its usual event, as a click does.
void FokusGesetzt(void* /*AFenster*/, void* AWidget, void* /*ADaten*/) {
    const TGtk& G = Gtk();
    if (AWidget != nullptr && G.IstTyp(AWidget, G.RadioTyp()) && !G.AktivS(AWidget))
        G.AktivSetzen(AWidget, 1);
}

// The caption's access key reached the group's frame: the focus goes to the chosen option.
int TasteDerGruppe(void* /*ARahmen*/, int /*AZyklischS*/, void* AGruppe) {
    static_cast<wxRadioBox*>(AGruppe)->SetFocus();
    return 1;
}

#endif

} // namespace

#ifdef __WXGTK__
bool TRadiogruppe::GTKWidgetNeedsMnemonic() const {
    return Zugriffstaste(Utf8(GetLabel())).has_value() && wxRadioBox::GTKWidgetNeedsMnemonic();
}

void TRadiogruppe::GTKWidgetDoSetMnemonic(GtkWidget* /*AWidget*/) {
    // The caption is linked to the frame itself, whose signal passes the key on to the options.
    wxRadioBox::GTKWidgetDoSetMnemonic(GetHandle());
    if (!FTasteVerbundenS) {
        FTasteVerbundenS = GtkSignalVerbinden(GetHandle(), "mnemonic-activate",
                                              reinterpret_cast<void (*)()>(&TasteDerGruppe), this);
    }
}
#endif

void RadiogruppenWaehlenBeimFokus(wxWindow* AFenster) {
#ifdef __WXGTK__
    if (!Gtk().Vollstaendig() || AFenster == nullptr || AFenster->GetHandle() == nullptr)
        return;
    // After the window's own handler: once the focus has moved.
    GtkSignalVerbinden(AFenster->GetHandle(), "set-focus", reinterpret_cast<void (*)()>(&FokusGesetzt),
                       nullptr, true);
#else
    (void)AFenster;
#endif
}

} // namespace rundora
