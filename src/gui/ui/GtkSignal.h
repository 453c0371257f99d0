#pragma once

// Connects a handler to a GLib signal of a GTK object (a widget's GetHandle()). GTK and GLib are
// in the process on Linux (wx is built on them), but their headers are not on our include path,
// so the connecting function is looked up by name. False where there is no GLib (Windows) or no
// object.

namespace rundora {

bool GtkSignalVerbinden(void* AObjekt, const char* ASignal, void (*AHandler)(), void* ADaten,
                        bool ANachDemStandardS = false);

#ifdef __WXGTK__
// A function of GTK, GDK or GLib looked up by its name in the process; nullptr where it is missing.
void* GtkFunktionSuchen(const char* AName);
template <typename T> void GtkFunktionLaden(T& AZiel, const char* AName) {
    AZiel = reinterpret_cast<T>(GtkFunktionSuchen(AName));
}
#endif

} // namespace rundora
