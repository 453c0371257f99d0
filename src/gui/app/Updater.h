#pragma once

// The update check in the background: one request to the version endpoint on a thread of its
// own, its result read by the main window from a timer. Closing the program stops a running
// request at once instead of waiting for the network.

#include "app/Aktualisierung.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace rundora {

struct THttpGrenzen {
    std::chrono::milliseconds Verbindung{VerbindungsTimeoutMs};
    std::chrono::milliseconds Gesamt{GesamtTimeoutMs};
    std::size_t MaxBytes = MaxAntwortBytes;
};

// One GET of AAdresse; the body of a successful answer. Nothing when the request fails, the
// server answers with an error status, the answer is larger than allowed, the time is up, or
// AAbbrechenS says so (asked several times a second while the request runs).
std::optional<std::string> HttpAbrufen(const std::string& AAdresse, const THttpGrenzen& AGrenzen,
                                       const std::function<bool()>& AAbbrechenS);

class TUpdater {
public:
    // Fetches the version file; gets the stop test to pass on to the request.
    using TAbruf = std::function<std::optional<std::string>(const std::function<bool()>& AAbbrechenS)>;

    TUpdater(TVersion ACurrentVersion, TAbruf AAbruf);
    // Stops a running check and waits for its thread, which ends within moments.
    ~TUpdater();
    TUpdater(const TUpdater&) = delete;
    TUpdater& operator=(const TUpdater&) = delete;

    // Starts the check unless one runs, has run, or a stop was requested.
    void CheckForUpdates();
    // Asks a running check to end and waits for it; afterwards no check starts.
    void Stop();

    bool CheckingS() const { return FChecking.load(); }
    TUpdateType Status() const;
    TVersion CurrentVersion() const { return FCurrentVersion; }
    TVersion NewVersion() const;
    std::optional<std::chrono::system_clock::time_point> LastCheck() const;

private:
    void Pruefen();

    const TVersion FCurrentVersion;
    const TAbruf FAbruf;
    std::atomic<bool> FChecking{false};
    std::atomic<bool> FStopRequested{false};
    mutable std::mutex FCriticalSection;
    TUpdateType FStatus = TUpdateType::utNone;
    TVersion FNewVersion;
    std::optional<std::chrono::system_clock::time_point> FLastCheck;
    std::thread FThread;
};

} // namespace rundora
