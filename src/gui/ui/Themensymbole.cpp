#include "gui/ui/Themensymbole.h"

#ifdef __WXGTK__
#include <dlfcn.h>

#include <cstring>
#include <string>
#endif

namespace rundora {

#ifdef __WXGTK__

namespace {

// GTK is in the process (wx is built on it), but its headers are not on our include path: the
// few functions needed are looked up by name.
struct TFunktionen {
    void* (*Bildschirm)() = nullptr;
    int (*Skalierung)(void*, int) = nullptr;
    void* (*Einstellungen)() = nullptr;
    void (*EigenschaftHolen)(void*, const char*, ...) = nullptr;
    void (*Freigeben)(void*) = nullptr;
    void* (*AnbieterNeu)() = nullptr;
    int (*AnbieterLaden)(void*, const char*, long, void**) = nullptr;
    void (*AnbieterAnmelden)(void*, void*, unsigned int) = nullptr;

    template <typename T> static void Laden(T& AZiel, const char* AName) {
        AZiel = reinterpret_cast<T>(dlsym(RTLD_DEFAULT, AName));
    }

    TFunktionen() {
        Laden(Bildschirm, "gdk_screen_get_default");
        Laden(Skalierung, "gdk_screen_get_monitor_scale_factor");
        Laden(Einstellungen, "gtk_settings_get_default");
        Laden(EigenschaftHolen, "g_object_get");
        Laden(Freigeben, "g_free");
        Laden(AnbieterNeu, "gtk_css_provider_new");
        Laden(AnbieterLaden, "gtk_css_provider_load_from_data");
        Laden(AnbieterAnmelden, "gtk_style_context_add_provider_for_screen");
    }

    bool Vollstaendig() const {
        return Bildschirm && Skalierung && Einstellungen && EigenschaftHolen && Freigeben && AnbieterNeu &&
               AnbieterLaden && AnbieterAnmelden;
    }
};

// Above the theme, below the user's own style sheet.
constexpr unsigned int AnwendungsVorrang = 600;

// The default theme's own rules for the two marks name the vector picture first and the same
// mark as pixels second; these name only the pixels.
constexpr const char* Regeln =
    "check:checked { -gtk-icon-source: "
    "-gtk-recolor(url(\"resource:///org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png\")); }\n"
    "radio:checked { -gtk-icon-source: "
    "-gtk-recolor(url(\"resource:///org/gtk/libgtk/theme/Adwaita/assets/bullet-symbolic.symbolic.png\")); "
    "}\n";

std::string ThemenName(const TFunktionen& F) {
    char* Name = nullptr;
    F.EigenschaftHolen(F.Einstellungen(), "gtk-theme-name", &Name, nullptr);
    std::string Ergebnis = Name != nullptr ? Name : "";
    F.Freigeben(Name);
    return Ergebnis;
}

} // namespace

void ThemensymboleVorberechnetNutzen() {
    static const TFunktionen F;
    if (!F.Vollstaendig() || F.Bildschirm() == nullptr || F.Einstellungen() == nullptr)
        return;
    const std::string Thema = ThemenName(F);
    if (Thema != "Adwaita" && Thema != "Adwaita-dark")
        return;
    if (F.Skalierung(F.Bildschirm(), 0) != 1)
        return;
    void* Anbieter = F.AnbieterNeu();
    if (Anbieter == nullptr ||
        !F.AnbieterLaden(Anbieter, Regeln, static_cast<long>(std::strlen(Regeln)), nullptr))
        return;
    // The screen keeps the style sheet for the program's life.
    F.AnbieterAnmelden(F.Bildschirm(), Anbieter, AnwendungsVorrang);
}

#else

void ThemensymboleVorberechnetNutzen() {}

#endif

} // namespace rundora
