/*
 * Connects GLib signals and finds GTK functions by name at run time. Everywhere but GTK it only
 * returns false.
 */
#include "gui/ui/GtkSignal.h"

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace rundora {

bool GtkSignalVerbinden(void* AObjekt, const char* ASignal, void (*AHandler)(), void* ADaten,
                        bool ANachDemStandardS) {
#ifdef __WXGTK__
    using TVerbinden = unsigned long (*)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int);
    // Looked up once per process. RTLD_DEFAULT searches every loaded library.
    static const auto Verbinden = reinterpret_cast<TVerbinden>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    // G_CONNECT_AFTER: the handler runs once the signal's own work is done.
    constexpr int NachDemStandard = 1;
    if (Verbinden == nullptr || AObjekt == nullptr)
        return false;
    // A handler id of 0 means the connection failed. No destroy function is passed, so GLib never
    // frees ADaten.
    return Verbinden(AObjekt, ASignal, AHandler, ADaten, nullptr, ANachDemStandardS ? NachDemStandard : 0) !=
           0;
#else
    (void)AObjekt;
    (void)ASignal;
    (void)AHandler;
    (void)ADaten;
    (void)ANachDemStandardS;
    return false;
#endif
}

#ifdef __WXGTK__
void* GtkFunktionSuchen(const char* AName) {
    return dlsym(RTLD_DEFAULT, AName);
}
#endif

} // namespace rundora
