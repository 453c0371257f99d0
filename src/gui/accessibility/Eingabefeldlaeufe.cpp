#include "gui/accessibility/Eingabefeldlaeufe.h"

#ifdef __WXGTK__
#include <dlfcn.h>

#include <cstring>
#include <memory>
#endif

namespace rundora {

#ifdef __WXGTK__

namespace {

// GLib, GTK and Pango are in the process already (wx is built on them), but their headers are
// not on our include path; the few functions needed are looked up by name. The two structures
// below have the layout the libraries document as public.
struct TPangoAttribut {
    const void* Klasse;
    unsigned int Anfang;
    unsigned int Ende;
};

struct TGWert {
    unsigned long Typ;
    alignas(8) unsigned char Daten[16];
};

struct TFunktionen {
    using TTyp = unsigned long (*)();
    TTyp EntryTyp = nullptr;
    void* (*KlasseHolen)(unsigned long) = nullptr;
    unsigned int (*SignalSuchen)(const char*, unsigned long) = nullptr;
    unsigned long (*HakenAnfuegen)(unsigned int, unsigned int,
                                   int (*)(void*, unsigned int, const TGWert*, void*), void*,
                                   void (*)(void*)) = nullptr;
    void* (*ObjektVon)(const TGWert*) = nullptr;
    int (*IstTyp)(void*, unsigned long) = nullptr;
    void* (*DatenHolen)(void*, const char*) = nullptr;
    void (*DatenSetzen)(void*, const char*, void*) = nullptr;
    const char* (*TextHolen)(void*) = nullptr;
    int (*SichtbarS)(void*) = nullptr;
    void* (*AttributeHolen)(void*) = nullptr;
    void (*AttributeSetzen)(void*, void*) = nullptr;
    void* (*ListeNeu)() = nullptr;
    void (*ListeFreigeben)(void*) = nullptr;
    void (*ListeEinfuegen)(void*, TPangoAttribut*) = nullptr;
    TPangoAttribut* (*FallbackNeu)(int) = nullptr;
    int (*BearbeitbarS)(void*) = nullptr;
    void (*BereichWaehlen)(void*, int, int) = nullptr;
    int (*PositionHolen)(void*) = nullptr;
    int (*BereichHolen)(void*, int*, int*) = nullptr;
    int (*HatFokusS)(void*) = nullptr;
    void* (*Referenz)(void*) = nullptr;
    void (*ReferenzLoesen)(void*) = nullptr;
    unsigned int (*Leerlauf)(int, int (*)(void*), void*, void (*)(void*)) = nullptr;
    unsigned short (*TextLaenge)(void*) = nullptr;
    void* (*StandardEinstellungen)() = nullptr;
    void (*EigenschaftHolen)(void*, const char*, ...) = nullptr;
    void (*EigenschaftSetzen)(void*, const char*, ...) = nullptr;
    void* (*AktuellesEreignis)() = nullptr;
    int (*EreignisTyp)(const void*) = nullptr;
    void (*EreignisFreigeben)(void*) = nullptr;

    template <typename T> static void Laden(T& AZiel, const char* AName) {
        AZiel = reinterpret_cast<T>(dlsym(RTLD_DEFAULT, AName));
    }

    TFunktionen() {
        Laden(EntryTyp, "gtk_entry_get_type");
        Laden(KlasseHolen, "g_type_class_ref");
        Laden(SignalSuchen, "g_signal_lookup");
        Laden(HakenAnfuegen, "g_signal_add_emission_hook");
        Laden(ObjektVon, "g_value_get_object");
        Laden(IstTyp, "g_type_check_instance_is_a");
        Laden(DatenHolen, "g_object_get_data");
        Laden(DatenSetzen, "g_object_set_data");
        Laden(TextHolen, "gtk_entry_get_text");
        Laden(SichtbarS, "gtk_entry_get_visibility");
        Laden(AttributeHolen, "gtk_entry_get_attributes");
        Laden(AttributeSetzen, "gtk_entry_set_attributes");
        Laden(ListeNeu, "pango_attr_list_new");
        Laden(ListeFreigeben, "pango_attr_list_unref");
        Laden(ListeEinfuegen, "pango_attr_list_insert");
        Laden(FallbackNeu, "pango_attr_fallback_new");
        Laden(BearbeitbarS, "gtk_editable_get_editable");
        Laden(BereichWaehlen, "gtk_editable_select_region");
        Laden(PositionHolen, "gtk_editable_get_position");
        Laden(BereichHolen, "gtk_editable_get_selection_bounds");
        Laden(HatFokusS, "gtk_widget_has_focus");
        Laden(Referenz, "g_object_ref");
        Laden(ReferenzLoesen, "g_object_unref");
        Laden(Leerlauf, "g_idle_add_full");
        Laden(TextLaenge, "gtk_entry_get_text_length");
        Laden(StandardEinstellungen, "gtk_settings_get_default");
        Laden(EigenschaftHolen, "g_object_get");
        Laden(EigenschaftSetzen, "g_object_set");
        Laden(AktuellesEreignis, "gtk_get_current_event");
        Laden(EreignisTyp, "gdk_event_get_event_type");
        Laden(EreignisFreigeben, "gdk_event_free");
    }

    bool VollstaendigS() const {
        return EntryTyp && KlasseHolen && SignalSuchen && HakenAnfuegen && ObjektVon && IstTyp &&
               DatenHolen && DatenSetzen && TextHolen && SichtbarS && AttributeHolen && AttributeSetzen &&
               ListeNeu && ListeFreigeben && ListeEinfuegen && FallbackNeu;
    }

    bool AuswahlVollstaendigS() const {
        return EntryTyp && KlasseHolen && SignalSuchen && HakenAnfuegen && ObjektVon && IstTyp &&
               BearbeitbarS && BereichWaehlen && PositionHolen && BereichHolen && HatFokusS && Referenz &&
               ReferenzLoesen && Leerlauf && TextLaenge && StandardEinstellungen && EigenschaftHolen &&
               EigenschaftSetzen && AktuellesEreignis && EreignisTyp && EreignisFreigeben;
    }
};

const TFunktionen& Funktionen() {
    static const TFunktionen Instanz;
    return Instanz;
}

// Marks the attribute lists set here, so that lists of other code (a font preview) stay.
constexpr const char* Marke = "rundora-textlauf";

// After every change of an entry's text: one font-fallback attribute (the default, so nothing
// changes on screen) over the whole text, in bytes as Pango counts.
int NachAenderung(void*, unsigned int AAnzahl, const TGWert* AWerte, void*) {
    const TFunktionen& F = Funktionen();
    void* Feld = AAnzahl > 0 ? F.ObjektVon(&AWerte[0]) : nullptr;
    if (Feld == nullptr || !F.IstTyp(Feld, F.EntryTyp()) || !F.SichtbarS(Feld)) {
        return 1;
    }
    void* Bisher = F.AttributeHolen(Feld);
    if (Bisher != nullptr && Bisher != F.DatenHolen(Feld, Marke)) {
        return 1;
    }
    const char* Text = F.TextHolen(Feld);
    void* Liste = F.ListeNeu();
    TPangoAttribut* Attribut = F.FallbackNeu(1);
    Attribut->Anfang = 0;
    Attribut->Ende = Text != nullptr ? static_cast<unsigned int>(std::strlen(Text)) : 0;
    F.ListeEinfuegen(Liste, Attribut);
    F.AttributeSetzen(Feld, Liste);
    F.DatenSetzen(Feld, Marke, Liste);
    F.ListeFreigeben(Liste);
    // Stay installed for the next change.
    return 1;
}

// GDK's event types of a mouse button or a touch, which place the caret where they land.
bool ZeigerEreignisS(int ATyp) {
    constexpr int ButtonPress = 4, ZweifachPress = 5, DreifachPress = 6, TouchBegin = 37;
    return ATyp == ButtonPress || ATyp == ZweifachPress || ATyp == DreifachPress || ATyp == TouchBegin;
}

bool VonZeigerS() {
    const TFunktionen& F = Funktionen();
    void* Ereignis = F.AktuellesEreignis();
    if (Ereignis == nullptr) {
        return false;
    }
    const bool ZeigerS = ZeigerEreignisS(F.EreignisTyp(Ereignis));
    F.EreignisFreigeben(Ereignis);
    return ZeigerS;
}

// Whether entries select their text when the keyboard brings the focus (the user's GTK setting,
// read once; GTK's own selecting is switched off and done by NachFokus instead).
bool AuswahlBeimFokusS = true;

// Where an entry's caret and selection stood when it was asked for the focus.
struct TVorFokus {
    void* Feld;
    int Position;
    int Anfang;
    int Ende;
    bool ErledigtS = false;
};

// The selecting still to be done, if any.
TVorFokus* Ausstehend = nullptr;

TVorFokus StandVon(void* AFeld) {
    const TFunktionen& F = Funktionen();
    TVorFokus Stand{AFeld, F.PositionHolen(AFeld), 0, 0, false};
    if (!F.BereichHolen(AFeld, &Stand.Anfang, &Stand.Ende)) {
        Stand.Anfang = Stand.Ende = Stand.Position;
    }
    return Stand;
}

// Once the focus has arrived and been reported: the whole text is selected, unless the program
// has placed the caret or a selection itself meanwhile. The caret stays at whichever end of the
// text it is on, so that no caret move is reported.
int NachFokus(void* AStand) {
    const TFunktionen& F = Funktionen();
    auto& Vorher = *static_cast<TVorFokus*>(AStand);
    if (Vorher.ErledigtS) {
        return 0;
    }
    Vorher.ErledigtS = true;
    const TVorFokus Jetzt = StandVon(Vorher.Feld);
    const int Laenge = F.TextLaenge(Vorher.Feld);
    if (Laenge > 0 && F.HatFokusS(Vorher.Feld) && Jetzt.Position == Vorher.Position &&
        Jetzt.Anfang == Vorher.Anfang && Jetzt.Ende == Vorher.Ende) {
        if (Jetzt.Position == 0) {
            F.BereichWaehlen(Vorher.Feld, Laenge, 0);
        } else {
            F.BereichWaehlen(Vorher.Feld, 0, -1);
        }
    }
    return 0;
}

// GLib hands the state back once the idle step has run or was removed.
void StandFreigeben(void* AStand) {
    const std::unique_ptr<TVorFokus> Stand(static_cast<TVorFokus*>(AStand));
    if (Ausstehend == Stand.get()) {
        Ausstehend = nullptr;
    }
    Funktionen().ReferenzLoesen(Stand->Feld);
}

// GTK selects an entry's text as soon as the keyboard brings the focus, before it reports the
// focus to screen readers (it does so when idle). Orca then hears of a caret move in a field it
// does not know as focused yet, takes that for the focus change and reads only "<text>
// selected", without the label; and the field left behind loses its selection while Orca still
// counts it as focused ("Text unselected"). So the selecting is put off until after the focus
// has been reported.
int VorFokus(void*, unsigned int AAnzahl, const TGWert* AWerte, void*) {
    const TFunktionen& F = Funktionen();
    void* Feld = AAnzahl > 0 ? F.ObjektVon(&AWerte[0]) : nullptr;
    if (!AuswahlBeimFokusS || Feld == nullptr || !F.IstTyp(Feld, F.EntryTyp()) || !F.BearbeitbarS(Feld) ||
        F.HatFokusS(Feld) || VonZeigerS()) {
        return 1;
    }
    // Lower than GTK's idle work, which reports the focus.
    constexpr int NachLeerlauf = 300;
    F.Referenz(Feld);
    auto Stand = std::make_unique<TVorFokus>(StandVon(Feld));
    Ausstehend = Stand.get();
    F.Leerlauf(NachLeerlauf, &NachFokus, Stand.release(), &StandFreigeben);
    return 1;
}

// A key pressed in the field before the selecting was done (keys typed in quick succession):
// the text is selected first, so the key replaces it as it would on a field selected at once.
int VorTaste(void*, unsigned int AAnzahl, const TGWert* AWerte, void*) {
    void* Feld = AAnzahl > 0 ? Funktionen().ObjektVon(&AWerte[0]) : nullptr;
    if (Ausstehend != nullptr && Ausstehend->Feld == Feld) {
        NachFokus(Ausstehend);
    }
    return 1;
}

// Hooks AHaken onto every emission of the entry signal ASignal; false when it does not exist.
// The signal exists once the entry class is set up; the class reference keeps it for good.
bool AnEntrySignal(const char* ASignal, int (*AHaken)(void*, unsigned int, const TGWert*, void*)) {
    const TFunktionen& F = Funktionen();
    F.KlasseHolen(F.EntryTyp());
    const unsigned int Signal = F.SignalSuchen(ASignal, F.EntryTyp());
    if (Signal == 0) {
        return false;
    }
    F.HakenAnfuegen(Signal, 0, AHaken, nullptr, nullptr);
    return true;
}

} // namespace

void EingabefeldAuswahlNachFokus() {
    static bool InstalliertS = false;
    const TFunktionen& F = Funktionen();
    if (InstalliertS || !F.AuswahlVollstaendigS()) {
        return;
    }
    void* Einstellungen = F.StandardEinstellungen();
    if (Einstellungen == nullptr || !AnEntrySignal("grab-focus", &VorFokus)) {
        return;
    }
    int WaehltS = 1;
    F.EigenschaftHolen(Einstellungen, "gtk-entry-select-on-focus", &WaehltS, nullptr);
    AuswahlBeimFokusS = WaehltS != 0;
    F.EigenschaftSetzen(Einstellungen, "gtk-entry-select-on-focus", 0, nullptr);
    AnEntrySignal("key-press-event", &VorTaste);
    InstalliertS = true;
}

void EingabefeldLaeufeKorrigieren() {
    static bool InstalliertS = false;
    if (!InstalliertS && Funktionen().VollstaendigS()) {
        InstalliertS = AnEntrySignal("changed", &NachAenderung);
    }
}

#else

void EingabefeldLaeufeKorrigieren() {}
void EingabefeldAuswahlNachFokus() {}

#endif

} // namespace rundora
