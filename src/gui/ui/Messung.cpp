/*
 * Times actions until the next idle event and appends "name milliseconds" lines to the file named
 * by RUNDORA_MESSPROTOKOLL. One static TLaufendeMessung holds the running measurement.
 * MessungBeginnen binds the idle handler once and restarts the clock; BeiLeerlauf writes the entry
 * and clears it on the first idle event after. A second MessungBeginnen before that idle event
 * replaces the first one's name and start.
 */
#include "gui/ui/Messung.h"

#include <wx/app.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace rundora {

namespace {

struct TLaufendeMessung {
    std::string Name;
    std::chrono::steady_clock::time_point Beginn;
    bool LaeuftS = false;
    bool GebundenS = false;
};

TLaufendeMessung& Messung() {
    static TLaufendeMessung M;
    return M;
}

const char* Protokoll() {
    // An unset and an empty variable both give nullptr, which turns every measurement off.
    const char* Datei = std::getenv("RUNDORA_MESSPROTOKOLL");
    return Datei != nullptr && *Datei != '\0' ? Datei : nullptr;
}

void BeiLeerlauf(wxIdleEvent& AEvent) {
    // Skip lets other idle handlers still receive the event.
    AEvent.Skip();
    TLaufendeMessung& M = Messung();
    if (!M.LaeuftS)
        return;
    // Cleared before writing, so each begin is written at most once even when more idle events
    // follow.
    M.LaeuftS = false;
    const auto Dauer = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - M.Beginn);
    if (const char* Datei = Protokoll())
        std::ofstream(Datei, std::ios::app) << M.Name << ' ' << Dauer.count() << '\n';
}

} // namespace

void MessungEintragen(const char* AName, double AMillisekunden) {
    if (const char* Datei = Protokoll())
        std::ofstream(Datei, std::ios::app) << AName << ' ' << AMillisekunden << '\n';
}

void MessungBeginnen(const char* AName) {
    if (Protokoll() == nullptr || wxTheApp == nullptr)
        return;
    TLaufendeMessung& M = Messung();
    if (!M.GebundenS) {
        // GebundenS ensures a single binding; the handler stays bound afterwards and returns at
        // once while nothing runs.
        wxTheApp->Bind(wxEVT_IDLE, &BeiLeerlauf);
        M.GebundenS = true;
    }
    M.Name = AName;
    M.Beginn = std::chrono::steady_clock::now();
    M.LaeuftS = true;
}

} // namespace rundora
