#include "gui/accessibility/Eingabefeldlaeufe.h"

#ifdef __WXGTK__
#include <dlfcn.h>

#include <cstring>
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
    }

    bool VollstaendigS() const {
        return EntryTyp && KlasseHolen && SignalSuchen && HakenAnfuegen && ObjektVon && IstTyp &&
               DatenHolen && DatenSetzen && TextHolen && SichtbarS && AttributeHolen && AttributeSetzen &&
               ListeNeu && ListeFreigeben && ListeEinfuegen && FallbackNeu;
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

} // namespace

void EingabefeldLaeufeKorrigieren() {
    static bool InstalliertS = false;
    const TFunktionen& F = Funktionen();
    if (InstalliertS || !F.VollstaendigS()) {
        return;
    }
    // The signal exists once the entry class is set up; the reference keeps it for good.
    F.KlasseHolen(F.EntryTyp());
    const unsigned int Signal = F.SignalSuchen("changed", F.EntryTyp());
    if (Signal != 0) {
        F.HakenAnfuegen(Signal, 0, &NachAenderung, nullptr, nullptr);
        InstalliertS = true;
    }
}

#else

void EingabefeldLaeufeKorrigieren() {}

#endif

} // namespace rundora
