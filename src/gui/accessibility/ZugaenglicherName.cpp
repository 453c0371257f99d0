#include "gui/accessibility/ZugaenglicherName.h"

#include "gui/app/WxText.h"
#include "gui/ui/GtkSignal.h"
#include "ui/Zugriffstasten.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <map>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace rundora {

namespace {

std::map<const wxWindow*, std::string>& Namen() {
    static std::map<const wxWindow*, std::string> Liste;
    return Liste;
}

#ifdef __WXGTK__
// GTK and ATK are in the process already (wx is built on them), but their headers are not on
// our include path; the few functions needed are looked up by name instead.
struct TAtk {
    using TGetAccessible = void* (*)(void*);
    using TSetName = void (*)(void*, const char*);
    using TSetDescription = void (*)(void*, const char*);
    using TSetMnemonic = void (*)(void*, void*);
    using TSetCanFocus = void (*)(void*, int);
    using TRueckruf = void (*)(void*, void*);
    using TForall = void (*)(void*, TRueckruf, void*);
    using TTypHolen = unsigned long (*)();
    using TIstTyp = int (*)(void*, unsigned long);

    TGetAccessible GetAccessible = nullptr;
    TSetName SetName = nullptr;
    TSetDescription SetDescription = nullptr;
    TSetMnemonic SetMnemonic = nullptr;
    TSetCanFocus SetCanFocus = nullptr;
    TForall Forall = nullptr;
    TTypHolen ContainerTyp = nullptr;
    TTypHolen ToggleButtonTyp = nullptr;
    TIstTyp IstTyp = nullptr;

    TAtk() {
        Forall = reinterpret_cast<TForall>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
        ContainerTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
        ToggleButtonTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_toggle_button_get_type"));
        IstTyp = reinterpret_cast<TIstTyp>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        GetAccessible = reinterpret_cast<TGetAccessible>(dlsym(RTLD_DEFAULT, "gtk_widget_get_accessible"));
        SetName = reinterpret_cast<TSetName>(dlsym(RTLD_DEFAULT, "atk_object_set_name"));
        SetDescription = reinterpret_cast<TSetDescription>(dlsym(RTLD_DEFAULT, "atk_object_set_description"));
        SetMnemonic = reinterpret_cast<TSetMnemonic>(dlsym(RTLD_DEFAULT, "gtk_label_set_mnemonic_widget"));
        SetCanFocus = reinterpret_cast<TSetCanFocus>(dlsym(RTLD_DEFAULT, "gtk_widget_set_can_focus"));
    }
};

const TAtk& Atk() {
    static const TAtk Instanz;
    return Instanz;
}

// The GTK widget that takes the focus: inside a multi-line text or a tree view that is not the
// outer (scrolled) widget.
GtkWidget* FokusWidget(wxWindow* AFenster) {
    if (AFenster->m_focusWidget != nullptr) {
        return AFenster->m_focusWidget;
    }
    if (GtkWidget* Verbunden = AFenster->GetConnectWidget(); Verbunden != nullptr) {
        return Verbunden;
    }
    return AFenster->GetHandle();
}

struct TInnenName {
    const char* Name;
    int Tiefe;
};

// A drop-down list takes the focus on a button of its own inside it, which readers would
// announce without a name; it gets the list's name.
void InnereKnoepfeBenennen(void* AWidget, void* AName) {
    const TAtk& A = Atk();
    auto* Name = static_cast<TInnenName*>(AName);
    if (A.IstTyp(AWidget, A.ToggleButtonTyp())) {
        if (void* Objekt = A.GetAccessible(AWidget); Objekt != nullptr)
            A.SetName(Objekt, Name->Name);
    }
    if (Name->Tiefe < 4 && A.IstTyp(AWidget, A.ContainerTyp())) {
        TInnenName Tiefer{Name->Name, Name->Tiefe + 1};
        A.Forall(AWidget, &InnereKnoepfeBenennen, &Tiefer);
    }
}

// A combo box one can type into takes the focus in a text field inside it; readers announce the
// field together with the combo box around it. The name belongs to the field alone (GTK links the
// label to the field too): given to the combo box as well, Orca reads it twice ("Verein editable
// combo box", then the same for the field).
bool EingabeKombiS(const wxWindow* AFenster) {
    return dynamic_cast<const wxComboBox*>(AFenster) != nullptr;
}

void AtkNameSetzen(wxWindow* AFenster, const std::string& AName) {
    const TAtk& A = Atk();
    if (A.GetAccessible == nullptr || A.SetName == nullptr) {
        return;
    }
    GtkWidget* Widgets[] = {FokusWidget(AFenster), EingabeKombiS(AFenster) ? nullptr : AFenster->GetHandle()};
    for (GtkWidget* Widget : Widgets) {
        if (Widget == nullptr) {
            continue;
        }
        if (void* Objekt = A.GetAccessible(Widget); Objekt != nullptr) {
            A.SetName(Objekt, AName.c_str());
        }
    }
    const bool AuswahlS = dynamic_cast<const wxChoice*>(AFenster) != nullptr ||
                          dynamic_cast<const wxComboBox*>(AFenster) != nullptr;
    if (AuswahlS && A.Forall != nullptr && A.ContainerTyp != nullptr && A.ToggleButtonTyp != nullptr &&
        A.IstTyp != nullptr && AFenster->GetHandle() != nullptr) {
        TInnenName Name{AName.c_str(), 0};
        A.Forall(AFenster->GetHandle(), &InnereKnoepfeBenennen, &Name);
    }
}

// The label's access key moves the focus to its control, and readers find the label through
// the relation GTK sets up with it.
void AtkBeschriftungVerknuepfen(wxStaticText* ABeschriftung, wxWindow* AFenster) {
    const TAtk& A = Atk();
    if (A.SetMnemonic != nullptr && ABeschriftung->GetHandle() != nullptr) {
        if (GtkWidget* Ziel = FokusWidget(AFenster); Ziel != nullptr) {
            A.SetMnemonic(ABeschriftung->GetHandle(), Ziel);
        }
    }
}
#endif

#ifdef __WXGTK__
int ListeFokussieren(void* /*ARahmen*/, int /*AZyklischS*/, void* AListe) {
    static_cast<wxWindow*>(AListe)->SetFocus();
    return 1;
}
#endif

bool NimmtFokus(const wxWindow* AFenster) {
    return AFenster->IsShown() && AFenster->AcceptsFocusFromKeyboard() &&
           dynamic_cast<const wxStaticText*>(AFenster) == nullptr;
}

void BeschriftungenDurchlaufen(wxWindow* AFenster) {
    wxStaticText* Beschriftung = nullptr;
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel()) {
            continue;
        }
        if (auto* Text = dynamic_cast<wxStaticText*>(Kind); Text != nullptr) {
            Beschriftung = Text;
            continue;
        }
        if (Beschriftung != nullptr && NimmtFokus(Kind)) {
            if (ZugaenglicherName(Kind).empty()) {
                ZugaenglichenNamenSetzen(Kind, Utf8(Beschriftung->GetLabel()));
            }
#ifdef __WXGTK__
            AtkBeschriftungVerknuepfen(Beschriftung, Kind);
#endif
        }
        Beschriftung = nullptr;
        BeschriftungenDurchlaufen(Kind);
    }
}

} // namespace

void ZugaenglichenNamenSetzen(wxWindow* AFenster, const std::string& AName) {
    if (AFenster == nullptr) {
        return;
    }
    const std::string Name = OhneZugriffstaste(AName);
    auto& Liste = Namen();
    if (Liste.find(AFenster) == Liste.end()) {
        AFenster->Bind(wxEVT_DESTROY, [AFenster](wxWindowDestroyEvent& AEvent) {
            AEvent.Skip();
            if (AEvent.GetEventObject() == AFenster) {
                Namen().erase(AFenster);
            }
        });
    }
    Liste[AFenster] = Name;
#ifdef __WXGTK__
    AtkNameSetzen(AFenster, Name);
#endif
    // Windows readers take the name from the label created right before the control; the name
    // kept here serves the focus announcements there.
}

void ZugaenglicheBeschreibungSetzen(wxWindow* AFenster, const std::string& ABeschreibung) {
#ifdef __WXGTK__
    const TAtk& A = Atk();
    if (AFenster == nullptr || A.GetAccessible == nullptr || A.SetDescription == nullptr) {
        return;
    }
    if (GtkWidget* Widget = FokusWidget(AFenster); Widget != nullptr) {
        if (void* Objekt = A.GetAccessible(Widget); Objekt != nullptr) {
            A.SetDescription(Objekt, ABeschreibung.c_str());
        }
    }
#else
    (void)AFenster;
    (void)ABeschreibung;
#endif
}

std::string ZugaenglicherName(const wxWindow* AFenster) {
    const auto Eintrag = Namen().find(AFenster);
    return Eintrag != Namen().end() ? Eintrag->second : std::string();
}

void NurMitMaus(wxWindow* AFenster) {
    if (AFenster == nullptr) {
        return;
    }
    AFenster->DisableFocusFromKeyboard();
#ifdef __WXGTK__
    // wx only leaves it out of its own Tab order; GTK would still offer it to screen readers as
    // a place for the focus.
    if (const TAtk& A = Atk(); A.SetCanFocus != nullptr) {
        for (GtkWidget* Widget : {FokusWidget(AFenster), AFenster->GetHandle()}) {
            if (Widget != nullptr) {
                A.SetCanFocus(Widget, 0);
            }
        }
    }
#endif
}

void ZugriffstasteAnListe(wxWindow* AListe) {
#ifdef __WXGTK__
    if (AListe != nullptr) {
        GtkSignalVerbinden(AListe->GetHandle(), "mnemonic-activate",
                           reinterpret_cast<void (*)()>(&ListeFokussieren), AListe);
    }
#else
    (void)AListe;
#endif
}

void BeschriftungenZuordnen(wxWindow* AFenster) {
    if (AFenster != nullptr) {
        BeschriftungenDurchlaufen(AFenster);
    }
}

} // namespace rundora
