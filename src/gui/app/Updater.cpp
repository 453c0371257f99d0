/*
 * Runs one update check on a worker thread and lets other threads read its outcome under a mutex.
 * CheckForUpdates resets the status and starts Pruefen on FThread. Pruefen calls the injected
 * fetch function with a stop test, evaluates the answer with AntwortAuswerten, then writes the
 * status, the new version and the time of the check. FChecking and FStopRequested are atomics read
 * without the lock. Stop sets the stop flag and joins the thread, and the destructor calls Stop,
 * so the thread never outlives the members it uses.
 */
#include "gui/app/Updater.h"

#include <exception>
#include <utility>

namespace rundora {

TUpdater::TUpdater(TVersion ACurrentVersion, TAbruf AAbruf)
    : FCurrentVersion(ACurrentVersion), FAbruf(std::move(AAbruf)), FNewVersion(ACurrentVersion) {}

TUpdater::~TUpdater() {
    Stop();
}

void TUpdater::CheckForUpdates() {
    // A finished thread stays joinable until Stop joins it, so a second call after a completed
    // check also returns here.
    if (FChecking.load() || FStopRequested.load() || FThread.joinable())
        return;
    {
        const std::lock_guard Sperre(FCriticalSection);
        FStatus = TUpdateType::utNone;
    }
    // The flag is set before the thread exists, so CheckingS reads true at once. If creating the
    // thread throws, the check ends as an error instead.
    FChecking.store(true);
    try {
        FThread = std::thread([this] { Pruefen(); });
    } catch (const std::exception&) {
        const std::lock_guard Sperre(FCriticalSection);
        FStatus = TUpdateType::utError;
        FChecking.store(false);
    }
}

void TUpdater::Stop() {
    FStopRequested.store(true);
    if (FThread.joinable())
        FThread.join();
}

void TUpdater::Pruefen() {
    const auto AbbrechenS = [this] { return FStopRequested.load(); };
    std::optional<TPruefergebnis> Ergebnis;
    try {
        if (!AbbrechenS()) {
            const std::optional<std::string> Antwort = FAbruf(AbbrechenS);
            // A stopped check leaves the status as it was: nothing is offered.
            if (!AbbrechenS())
                Ergebnis = AntwortAuswerten(FCurrentVersion, Antwort);
        }
    } catch (const std::exception&) {
        Ergebnis = TPruefergebnis{TUpdateType::utError, FCurrentVersion};
    }
    {
        const std::lock_guard Sperre(FCriticalSection);
        if (Ergebnis) {
            FStatus = Ergebnis->Status;
            // An error result without a version keeps the earlier FNewVersion, which starts out as
            // the current version.
            if (Ergebnis->Status != TUpdateType::utError || !Ergebnis->NeueVersion.NullS())
                FNewVersion = Ergebnis->NeueVersion;
        }
        // The time is recorded even when the check was stopped or failed.
        FLastCheck = std::chrono::system_clock::now();
    }
    FChecking.store(false);
}

TUpdateType TUpdater::Status() const {
    const std::lock_guard Sperre(FCriticalSection);
    return FStatus;
}

TVersion TUpdater::NewVersion() const {
    const std::lock_guard Sperre(FCriticalSection);
    return FNewVersion;
}

std::optional<std::chrono::system_clock::time_point> TUpdater::LastCheck() const {
    const std::lock_guard Sperre(FCriticalSection);
    return FLastCheck;
}

} // namespace rundora
