#include "gui/accessibility/ZugriffstastenPruefung.h"

#include "gui/accessibility/ZugaenglicherName.h"
#include "ui/Steuerelementgroessen.h"
#include "ui/Zugriffstasten.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace rundora {

namespace {

std::string Utf8Text(const wxString& AText) {
    return std::string(AText.utf8_str());
}

// The captions that carry access keys: labels, buttons, check boxes, radio buttons and the
// frames of groups, as far as they are shown.
bool MitZugriffstasteS(const wxWindow* AFenster) {
    return dynamic_cast<const wxStaticText*>(AFenster) != nullptr ||
           dynamic_cast<const wxButton*>(AFenster) != nullptr ||
           dynamic_cast<const wxCheckBox*>(AFenster) != nullptr ||
           dynamic_cast<const wxRadioButton*>(AFenster) != nullptr ||
           dynamic_cast<const wxStaticBox*>(AFenster) != nullptr ||
           dynamic_cast<const wxToggleButton*>(AFenster) != nullptr;
}

#ifdef __WXGTK__
// GTK's functions for the options of a group, looked up by name: GTK's headers are not on our
// include path.
struct TGtkOptionen {
    using TRueckruf = void (*)(void*, void*);
    using TForall = void (*)(void*, TRueckruf, void*);
    using TTypHolen = unsigned long (*)();
    using TIstTyp = int (*)(void*, unsigned long);
    using TText = const char* (*)(void*);
    using TSichtbar = int (*)(void*);
    TForall Forall = reinterpret_cast<TForall>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
    TTypHolen ContainerTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
    TTypHolen RadioTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_radio_button_get_type"));
    TIstTyp IstTyp = reinterpret_cast<TIstTyp>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    TText Beschriftung = reinterpret_cast<TText>(dlsym(RTLD_DEFAULT, "gtk_button_get_label"));
    TSichtbar Sichtbar = reinterpret_cast<TSichtbar>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));

    bool Vollstaendig() const {
        return Forall != nullptr && ContainerTyp != nullptr && RadioTyp != nullptr && IstTyp != nullptr &&
               Beschriftung != nullptr && Sichtbar != nullptr;
    }
};

const TGtkOptionen& GtkOptionen() {
    static const TGtkOptionen Instanz;
    return Instanz;
}

// GTK marks the access key with "_" ("__" for the character itself); ours is "&".
std::string AusGtkText(const char* AText) {
    std::string Ergebnis;
    for (const char* Z = AText; *Z != '\0'; ++Z) {
        if (*Z == '_' && Z[1] == '_') {
            Ergebnis += '_';
            ++Z;
        } else if (*Z == '_') {
            Ergebnis += '&';
        } else if (*Z == '&') {
            Ergebnis += "&&";
        } else {
            Ergebnis += *Z;
        }
    }
    return Ergebnis;
}

void OptionenSammeln(void* AWidget, void* ACaptions) {
    const TGtkOptionen& G = GtkOptionen();
    if (G.Sichtbar(AWidget) == 0) {
        return;
    }
    if (G.IstTyp(AWidget, G.RadioTyp()) != 0) {
        if (const char* Text = G.Beschriftung(AWidget); Text != nullptr) {
            static_cast<std::vector<std::string>*>(ACaptions)->push_back(AusGtkText(Text));
        }
    } else if (G.IstTyp(AWidget, G.ContainerTyp()) != 0) {
        G.Forall(AWidget, &OptionenSammeln, ACaptions);
    }
}
#endif

// The captions of the shown options of a group, with their access keys (wx gives them without).
void OptionenSammeln(const wxRadioBox& AGruppe, std::vector<std::string>& ACaptions) {
#ifdef __WXGTK__
    if (GtkOptionen().Vollstaendig() && AGruppe.GetHandle() != nullptr) {
        GtkOptionen().Forall(AGruppe.GetHandle(), &OptionenSammeln, &ACaptions);
        return;
    }
#endif
    for (unsigned int I = 0; I < AGruppe.GetCount(); ++I) {
        if (AGruppe.IsItemShown(I)) {
            ACaptions.push_back(Utf8Text(AGruppe.GetString(I)));
        }
    }
}

void CaptionsSammeln(const wxWindow* AFenster, std::vector<std::string>& ACaptions) {
    for (const wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel() || !Kind->IsShownOnScreen()) {
            continue;
        }
        if (const auto* Gruppe = dynamic_cast<const wxRadioBox*>(Kind); Gruppe != nullptr) {
            ACaptions.push_back(Utf8Text(Gruppe->GetLabel()));
            OptionenSammeln(*Gruppe, ACaptions);
        } else if (MitZugriffstasteS(Kind)) {
            ACaptions.push_back(Utf8Text(Kind->GetLabel()));
        }
        CaptionsSammeln(Kind, ACaptions);
    }
}

#ifdef __WXGTK__
// Where a label's access key leads is GTK's: the checks below are for Linux, where the desktop
// tests run.

// The control a label heads on screen: what follows it in its sizer (a sizer or panel there
// stands for its first control that takes the focus). This is where the label's access key
// must lead, whatever the order the controls were created or moved in.
wxWindow* ErsteSteuerung(wxWindow* AFenster);

wxWindow* ErsteSteuerungIn(wxSizer* ASizer) {
    for (wxSizerItem* Eintrag : ASizer->GetChildren()) {
        if (!Eintrag->IsShown()) {
            continue;
        }
        wxWindow* Gefunden = nullptr;
        if (Eintrag->IsWindow()) {
            Gefunden = ErsteSteuerung(Eintrag->GetWindow());
        } else if (Eintrag->IsSizer()) {
            Gefunden = ErsteSteuerungIn(Eintrag->GetSizer());
        }
        if (Gefunden != nullptr) {
            return Gefunden;
        }
    }
    return nullptr;
}

wxWindow* ErsteSteuerung(wxWindow* AFenster) {
    if (!AFenster->IsShown() || dynamic_cast<wxStaticText*>(AFenster) != nullptr) {
        return nullptr;
    }
    if (AFenster->AcceptsFocusFromKeyboard() && dynamic_cast<wxStaticBox*>(AFenster) == nullptr) {
        return AFenster;
    }
    if (wxSizer* Innen = AFenster->GetSizer(); Innen != nullptr) {
        if (wxWindow* Gefunden = ErsteSteuerungIn(Innen); Gefunden != nullptr) {
            return Gefunden;
        }
    }
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (wxWindow* Gefunden = ErsteSteuerung(Kind); Gefunden != nullptr) {
            return Gefunden;
        }
    }
    return nullptr;
}

wxWindow* GemeinteSteuerung(wxStaticText* ABeschriftung) {
    wxSizer* Sizer = ABeschriftung->GetContainingSizer();
    if (Sizer == nullptr) {
        return nullptr;
    }
    bool Danach = false;
    for (wxSizerItem* Eintrag : Sizer->GetChildren()) {
        if (!Danach) {
            Danach = Eintrag->IsWindow() && Eintrag->GetWindow() == ABeschriftung;
            continue;
        }
        if (!Eintrag->IsShown()) {
            continue;
        }
        if (Eintrag->IsWindow()) {
            return ErsteSteuerung(Eintrag->GetWindow());
        }
        if (Eintrag->IsSizer()) {
            return ErsteSteuerungIn(Eintrag->GetSizer());
        }
    }
    return nullptr;
}

std::string Beschreibung(const wxWindow* AFenster) {
    if (AFenster == nullptr) {
        return "nichts";
    }
    std::string Name = ZugaenglicherName(AFenster);
    if (Name.empty()) {
        Name = OhneZugriffstaste(Utf8Text(AFenster->GetLabel()));
    }
    return "\"" + Name + "\" (" + Utf8Text(AFenster->GetClassInfo()->GetClassName()) + ")";
}

// The GTK functions needed are looked up by name: GTK's headers are not on our include path.
struct TGtkMnemonik {
    using TWidgetHolen = void* (*)(void*);
    using TIstVorfahr = int (*)(void*, void*);
    using TTypHolen = unsigned long (*)();
    using TIstTyp = int (*)(void*, unsigned long);
    TWidgetHolen MnemonikWidget =
        reinterpret_cast<TWidgetHolen>(dlsym(RTLD_DEFAULT, "gtk_label_get_mnemonic_widget"));
    TIstVorfahr IstVorfahr = reinterpret_cast<TIstVorfahr>(dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
    TTypHolen LabelTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_label_get_type"));
    TIstTyp IstTyp = reinterpret_cast<TIstTyp>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    TTypHolen RahmenTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_frame_get_type"));
    TWidgetHolen RahmenLabel =
        reinterpret_cast<TWidgetHolen>(dlsym(RTLD_DEFAULT, "gtk_frame_get_label_widget"));
    TTypHolen RollTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_type"));
    TTypHolen WidgetTyp = reinterpret_cast<TTypHolen>(dlsym(RTLD_DEFAULT, "gtk_widget_get_type"));
    using TSignalSuchen = unsigned int (*)(const char*, unsigned long);
    using TBehandelt = int (*)(void*, unsigned int, unsigned int, int);
    TSignalSuchen SignalSuchen = reinterpret_cast<TSignalSuchen>(dlsym(RTLD_DEFAULT, "g_signal_lookup"));
    TBehandelt Behandelt = reinterpret_cast<TBehandelt>(dlsym(RTLD_DEFAULT, "g_signal_has_handler_pending"));

    bool Vollstaendig() const {
        return MnemonikWidget != nullptr && IstVorfahr != nullptr && LabelTyp != nullptr &&
               IstTyp != nullptr && RahmenTyp != nullptr && RahmenLabel != nullptr && RollTyp != nullptr &&
               WidgetTyp != nullptr && SignalSuchen != nullptr && Behandelt != nullptr;
    }
};

const TGtkMnemonik& GtkMnemonik() {
    static const TGtkMnemonik Instanz;
    return Instanz;
}

// The innermost window of AFenster's tree whose GTK widget is AWidget or holds it.
wxWindow* FensterZuWidget(wxWindow* AFenster, void* AWidget) {
    const TGtkMnemonik& G = GtkMnemonik();
    void* Eigenes = AFenster->GetHandle();
    if (Eigenes == nullptr || (Eigenes != AWidget && G.IstVorfahr(AWidget, Eigenes) == 0)) {
        return nullptr;
    }
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (!Kind->IsTopLevel()) {
            if (wxWindow* Tiefer = FensterZuWidget(Kind, AWidget); Tiefer != nullptr) {
                return Tiefer;
            }
        }
    }
    return AFenster;
}

// The control GTK moves the focus to when the label's access key is pressed; nullptr when the
// key leads nowhere. The label of a group is the one in its frame.
void* MnemonikZiel(wxWindow* ABeschriftung) {
    const TGtkMnemonik& G = GtkMnemonik();
    void* Label = ABeschriftung->GetHandle();
    if (Label != nullptr && G.IstTyp(Label, G.RahmenTyp()) != 0) {
        Label = G.RahmenLabel(Label);
    }
    if (Label == nullptr || G.IstTyp(Label, G.LabelTyp()) == 0) {
        return nullptr;
    }
    return G.MnemonikWidget(Label);
}

wxWindow* VerknuepfteSteuerung(wxTopLevelWindow& AOben, wxWindow* ABeschriftung) {
    void* Ziel = MnemonikZiel(ABeschriftung);
    return Ziel != nullptr ? FensterZuWidget(&AOben, Ziel) : nullptr;
}

// Whether the key reaches only the scrolled frame around a list: the frame takes the focus, and
// the arrow keys then scroll instead of choosing. A handler of the frame's "mnemonic-activate"
// signal may pass the key on to the list inside.
bool NurRollrahmen(wxWindow* ABeschriftung) {
    const TGtkMnemonik& G = GtkMnemonik();
    void* Ziel = MnemonikZiel(ABeschriftung);
    if (Ziel == nullptr || G.IstTyp(Ziel, G.RollTyp()) == 0) {
        return false;
    }
    return G.Behandelt(Ziel, G.SignalSuchen("mnemonic-activate", G.WidgetTyp()), 0, 0) == 0;
}

// The labels with an access key: texts, and the frames of groups (a choice of options, or a
// box around controls).
void BeschriftungenSammeln(wxWindow* AFenster, std::vector<wxWindow*>& ABeschriftungen) {
    for (wxWindow* Kind : AFenster->GetChildren()) {
        if (Kind->IsTopLevel() || !Kind->IsShownOnScreen()) {
            continue;
        }
        const bool BeschriftungS = dynamic_cast<wxStaticText*>(Kind) != nullptr ||
                                   dynamic_cast<wxStaticBox*>(Kind) != nullptr ||
                                   dynamic_cast<wxRadioBox*>(Kind) != nullptr;
        if (BeschriftungS && Zugriffstaste(Utf8Text(Kind->GetLabel())).has_value()) {
            ABeschriftungen.push_back(Kind);
        }
        BeschriftungenSammeln(Kind, ABeschriftungen);
    }
}

// The sizer a box frames.
wxSizer* GerahmterSizer(wxSizer* ASizer, const wxStaticBox* ABox) {
    if (const auto* Rahmen = dynamic_cast<wxStaticBoxSizer*>(ASizer);
        Rahmen != nullptr && Rahmen->GetStaticBox() == ABox) {
        return ASizer;
    }
    for (wxSizerItem* Eintrag : ASizer->GetChildren()) {
        wxSizer* Innen = Eintrag->IsSizer()    ? Eintrag->GetSizer()
                         : Eintrag->IsWindow() ? Eintrag->GetWindow()->GetSizer()
                                               : nullptr;
        if (Innen != nullptr) {
            if (wxSizer* Gefunden = GerahmterSizer(Innen, ABox); Gefunden != nullptr) {
                return Gefunden;
            }
        }
    }
    return nullptr;
}

// The control a label stands for: a choice of options itself, the first control in a box, the
// control after a text.
wxWindow* GemeintFuer(wxTopLevelWindow& AOben, wxWindow* ABeschriftung) {
    if (dynamic_cast<wxRadioBox*>(ABeschriftung) != nullptr) {
        return ABeschriftung;
    }
    if (auto* Box = dynamic_cast<wxStaticBox*>(ABeschriftung); Box != nullptr) {
        wxSizer* Gerahmt = AOben.GetSizer() != nullptr ? GerahmterSizer(AOben.GetSizer(), Box) : nullptr;
        return Gerahmt != nullptr ? ErsteSteuerungIn(Gerahmt) : ErsteSteuerung(Box);
    }
    return GemeinteSteuerung(static_cast<wxStaticText*>(ABeschriftung));
}

// Each label whose access key does not lead to the control it heads, leads only into the frame
// around it, or leads to a control that screen readers call by another name, as a line for the
// protocol.
std::vector<std::string> FalscheVerknuepfungen(wxTopLevelWindow& AOben) {
    std::vector<std::string> Zeilen;
    if (!GtkMnemonik().Vollstaendig()) {
        return Zeilen;
    }
    std::vector<wxWindow*> Beschriftungen;
    BeschriftungenSammeln(&AOben, Beschriftungen);
    for (wxWindow* Beschriftung : Beschriftungen) {
        wxWindow* Gemeint = GemeintFuer(AOben, Beschriftung);
        wxWindow* Verknuepft = VerknuepfteSteuerung(AOben, Beschriftung);
        const bool Passt = Gemeint != nullptr && Verknuepft != nullptr &&
                           (Verknuepft == Gemeint || Gemeint->IsDescendant(Verknuepft));
        if (!Passt) {
            Zeilen.push_back("\"" + Utf8Text(Beschriftung->GetLabel()) + "\" führt zu " +
                             Beschreibung(Verknuepft) + " statt zu " + Beschreibung(Gemeint));
        } else if (NurRollrahmen(Beschriftung)) {
            Zeilen.push_back("\"" + Utf8Text(Beschriftung->GetLabel()) + "\" führt nur in den Rahmen um " +
                             Beschreibung(Gemeint));
        } else if (const std::string Name = ZugaenglicherName(Gemeint);
                   !Name.empty() && Name != OhneZugriffstaste(Utf8Text(Beschriftung->GetLabel()))) {
            // A screen reader names the control otherwise than the label the user sees.
            Zeilen.push_back("\"" + Utf8Text(Beschriftung->GetLabel()) + "\" führt zu " +
                             Beschreibung(Gemeint) + ", das anders heißt");
        }
    }
    return Zeilen;
}
#else
std::vector<std::string> FalscheVerknuepfungen(wxTopLevelWindow&) {
    return {};
}
#endif

// The captions of a frame's menus with their access keys, for the list of keys.
void MenueCaptionsSammeln(const wxMenu& AMenue, std::vector<std::string>& ACaptions) {
    for (const wxMenuItem* Eintrag : AMenue.GetMenuItems()) {
        if (Eintrag->IsSeparator()) {
            continue;
        }
        ACaptions.push_back("Menü " + Utf8Text(Eintrag->GetItemLabel().BeforeFirst('\t')));
        if (const wxMenu* Unter = Eintrag->GetSubMenu(); Unter != nullptr) {
            MenueCaptionsSammeln(*Unter, ACaptions);
        }
    }
}

class TZugriffstastenPruefung : public wxTimer {
public:
    TZugriffstastenPruefung(std::string ADatei, std::string AListe)
        : FDatei(std::move(ADatei)), FListe(std::move(AListe)) {}

    void Notify() override {
        std::set<std::string> Jetzt;
        for (wxWindow* Fenster : wxTopLevelWindows) {
            if (auto* Oben = dynamic_cast<wxTopLevelWindow*>(Fenster); Oben != nullptr && Oben->IsShown()) {
                Pruefen(*Oben, Jetzt);
            }
        }
        FVorher = std::move(Jetzt);
    }

private:
    std::string FDatei;
    std::string FListe;
    std::set<std::string> FGemeldet;
    std::set<std::string> FAufgelistet;
    // Links seen wrong at the previous look: a window being built or rearranged may show a
    // label for a moment before wx links it, so only a fault seen twice in a row is noted.
    std::set<std::string> FVorher;

    void Melden(const std::string& AZeile) {
        if (FGemeldet.insert(AZeile).second) {
            std::ofstream(FDatei, std::ios::app) << AZeile << '\n';
        }
    }

    void Pruefen(wxTopLevelWindow& AFenster, std::set<std::string>& AJetzt) {
        const std::string Titel = Utf8Text(AFenster.GetTitle());
        std::vector<std::string> Captions;
        CaptionsSammeln(&AFenster, Captions);
        for (const std::string& Doppelt : DoppelteZugriffstasten(Captions)) {
            Melden(Titel + ": " + Doppelt);
        }
        for (const std::string& Falsch : FalscheVerknuepfungen(AFenster)) {
            const std::string Zeile = Titel + ": " + Falsch;
            AJetzt.insert(Zeile);
            if (FVorher.count(Zeile) != 0) {
                Melden(Zeile);
            }
        }
        if (!FListe.empty()) {
            if (const auto* Rahmen = dynamic_cast<const wxFrame*>(&AFenster);
                Rahmen != nullptr && Rahmen->GetMenuBar() != nullptr) {
                const wxMenuBar& Leiste = *Rahmen->GetMenuBar();
                for (size_t I = 0; I < Leiste.GetMenuCount(); ++I) {
                    Captions.push_back("Menüleiste " + Utf8Text(Leiste.GetMenuLabel(I)));
                    MenueCaptionsSammeln(*Leiste.GetMenu(I), Captions);
                }
            }
            for (const std::string& Caption : Captions) {
                const std::string Zeile = Titel + "\t" + Caption;
                if (Zugriffstaste(Caption).has_value() && FAufgelistet.insert(Zeile).second) {
                    std::ofstream(FListe, std::ios::app) << Zeile << '\n';
                }
            }
        }
    }
};

} // namespace

std::unique_ptr<wxTimer> ZugriffstastenPruefungStarten() {
    const char* Datei = std::getenv("RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL");
    if (Datei == nullptr || *Datei == '\0') {
        return nullptr;
    }
    const char* Liste = std::getenv("RUNDORA_ZUGRIFFSTASTEN_LISTE");
    auto Pruefung = std::make_unique<TZugriffstastenPruefung>(Datei, Liste != nullptr ? Liste : "");
    constexpr int AbstandMs = 200;
    Pruefung->Start(AbstandMs);
    return Pruefung;
}

} // namespace rundora
