#include "gui/ui/Radiogruppen.h"

#include "gui/app/WxText.h"
#include "ui/Zugriffstasten.h"

#include <wx/radiobox.h>
#include <wx/radiobut.h>

#include <string>
#include <vector>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace rundora {

namespace {

// One radio button: a wxRadioButton, or an item of a wxRadioBox.
struct TRadioknopf {
    wxRadioButton* Knopf = nullptr;
    wxRadioBox* Gruppe = nullptr;
    unsigned int Eintrag = 0;
};

void RadioknoepfeSammeln(wxWindow* AFenster, std::vector<TRadioknopf>& AKnoepfe,
                         std::vector<std::string>& ACaptions) {
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel() || !Kind->IsShownOnScreen() || !Kind->IsEnabled())
            continue;
        if (auto* Knopf = dynamic_cast<wxRadioButton*>(Kind); Knopf != nullptr) {
            AKnoepfe.push_back({Knopf, nullptr, 0});
            ACaptions.push_back(Utf8(Knopf->GetLabel()));
        } else if (auto* Gruppe = dynamic_cast<wxRadioBox*>(Kind); Gruppe != nullptr) {
            for (unsigned int i = 0; i < Gruppe->GetCount(); ++i) {
                if (!Gruppe->IsItemShown(i) || !Gruppe->IsItemEnabled(i))
                    continue;
                AKnoepfe.push_back({nullptr, Gruppe, i});
                ACaptions.push_back(Utf8(Gruppe->GetString(i)));
            }
        }
        RadioknoepfeSammeln(Kind, AKnoepfe, ACaptions);
    }
}

// Chooses and announces as a click would: the toolkit sends no event for a value set by code.
void Waehlen(const TRadioknopf& AKnopf) {
    if (AKnopf.Knopf != nullptr) {
        if (!AKnopf.Knopf->GetValue()) {
            AKnopf.Knopf->SetValue(true);
            wxCommandEvent Ereignis(wxEVT_RADIOBUTTON, AKnopf.Knopf->GetId());
            Ereignis.SetEventObject(AKnopf.Knopf);
            Ereignis.SetInt(1);
            AKnopf.Knopf->GetEventHandler()->ProcessEvent(Ereignis);
        }
        AKnopf.Knopf->SetFocus();
        return;
    }
    if (AKnopf.Gruppe->GetSelection() != static_cast<int>(AKnopf.Eintrag)) {
        AKnopf.Gruppe->SetSelection(static_cast<int>(AKnopf.Eintrag));
        wxCommandEvent Ereignis(wxEVT_RADIOBOX, AKnopf.Gruppe->GetId());
        Ereignis.SetEventObject(AKnopf.Gruppe);
        Ereignis.SetInt(static_cast<int>(AKnopf.Eintrag));
        Ereignis.SetString(AKnopf.Gruppe->GetString(AKnopf.Eintrag));
        AKnopf.Gruppe->GetEventHandler()->ProcessEvent(Ereignis);
    }
    // The box gives the focus to its chosen item.
    AKnopf.Gruppe->SetFocus();
}

#ifdef __WXGTK__

// GTK and GLib are in the process (wx is built on them), but their headers are not on our
// include path: the few functions needed are looked up by name.
struct TGtk {
    unsigned long (*RadioTyp)() = nullptr;
    int (*IstTyp)(void*, unsigned long) = nullptr;
    int (*AktivS)(void*) = nullptr;
    void (*AktivSetzen)(void*, int) = nullptr;
    unsigned long (*Verbinden)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int) = nullptr;

    template <typename T> static void Laden(T& AZiel, const char* AName) {
        AZiel = reinterpret_cast<T>(dlsym(RTLD_DEFAULT, AName));
    }

    TGtk() {
        Laden(RadioTyp, "gtk_radio_button_get_type");
        Laden(IstTyp, "g_type_check_instance_is_a");
        Laden(AktivS, "gtk_toggle_button_get_active");
        Laden(AktivSetzen, "gtk_toggle_button_set_active");
        Laden(Verbinden, "g_signal_connect_data");
    }

    bool Vollstaendig() const { return RadioTyp && IstTyp && AktivS && AktivSetzen && Verbinden; }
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

constexpr int NachDemStandard = 1; // G_CONNECT_AFTER: once the focus has moved

#endif

} // namespace

void RadiogruppenWaehlenBeimFokus(wxWindow* AFenster) {
#ifdef __WXGTK__
    if (!Gtk().Vollstaendig() || AFenster == nullptr || AFenster->GetHandle() == nullptr)
        return;
    Gtk().Verbinden(AFenster->GetHandle(), "set-focus", reinterpret_cast<void (*)()>(&FokusGesetzt), nullptr,
                    nullptr, NachDemStandard);
#else
    (void)AFenster;
#endif
}

bool RadioknopfMitZugriffstaste(wxWindow* ADialog, const wxKeyEvent& AEvent) {
    if (AEvent.GetModifiers() != wxMOD_ALT || AEvent.GetUnicodeKey() == WXK_NONE)
        return false;
    std::vector<TRadioknopf> Knoepfe;
    std::vector<std::string> Captions;
    RadioknoepfeSammeln(ADialog, Knoepfe, Captions);
    const int Treffer = SchalterFuerZeichen(Captions, static_cast<char32_t>(AEvent.GetUnicodeKey()));
    if (Treffer < 0)
        return false;
    Waehlen(Knoepfe[static_cast<std::size_t>(Treffer)]);
    return true;
}

} // namespace rundora
