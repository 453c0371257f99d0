/*
 * Runs the built program as a background process whose stdout and stderr go to .bg_stdout and
 * .bg_stderr in the given folder, which is also its working folder. Tests poll those files with
 * AusgabeAbwarten or FehlerAbwarten while the program runs, and ask LaeuftS whether it has ended.
 * On POSIX, Unterbrechen sends SIGINT and returns the exit status. The destructor ends a process
 * that is still running, so no child outlives its object.
 */
#include "HintergrundLauf.h"

#include "CliLauf.h"

#include <string_view>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace rundora::test {

namespace {

// Rereads the whole file every 20 ms until AText appears, and returns false once AFrist has
// passed. Text that is already there returns true at once, without sleeping.
bool Abwarten(const std::filesystem::path& ADatei, const std::string& AText,
              std::chrono::milliseconds AFrist) {
    const auto Ende = std::chrono::steady_clock::now() + AFrist;
    while (DateiLesen(ADatei).find(AText) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= Ende) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

std::string THintergrundLauf::Ausgabe() const {
    return DateiLesen(FAusgabe);
}

std::string THintergrundLauf::Fehler() const {
    return DateiLesen(FFehler);
}

bool THintergrundLauf::AusgabeAbwarten(const std::string& AText, std::chrono::milliseconds AFrist) const {
    return Abwarten(FAusgabe, AText, AFrist);
}

bool THintergrundLauf::FehlerAbwarten(const std::string& AText, std::chrono::milliseconds AFrist) const {
    return Abwarten(FFehler, AText, AFrist);
}

#ifdef _WIN32

THintergrundLauf::THintergrundLauf(const std::filesystem::path& AOrdner,
                                   const std::vector<std::string>& AArgumente)
    : FAusgabe(AOrdner / ".bg_stdout"), FFehler(AOrdner / ".bg_stderr") {
    // Inheritable handles let the child receive the two files as its stdout and stderr, and shared
    // read access lets the test read them while the child writes.
    SECURITY_ATTRIBUTES Erben{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto Oeffnen = [&](const std::filesystem::path& APfad) {
        return CreateFileW(APfad.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &Erben,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW Start{};
    Start.cb = sizeof Start;
    Start.dwFlags = STARTF_USESTDHANDLES;
    Start.hStdInput = INVALID_HANDLE_VALUE;
    Start.hStdOutput = Oeffnen(FAusgabe);
    Start.hStdError = Oeffnen(FFehler);
    // The test's arguments hold neither quotes nor backslashes before them.
    std::wstring Zeile = L"\"" + std::filesystem::path(RUNDORA_CLI).wstring() + L"\"";
    for (const auto& Argument : AArgumente) {
        Zeile += L" \"" + std::filesystem::path(Argument).wstring() + L"\"";
    }
    PROCESS_INFORMATION Prozess{};
    // CreateProcessW may change the command line, so it gets the string's writable buffer; TRUE
    // passes the inheritable handles on.
    if (CreateProcessW(nullptr, Zeile.data(), nullptr, nullptr, TRUE, 0, nullptr, AOrdner.c_str(), &Start,
                       &Prozess)) {
        CloseHandle(Prozess.hThread);
        FProzess = Prozess.hProcess;
    }
    // The child holds its own copies of the handles, so the parent closes its handles whether or
    // not the start succeeded.
    CloseHandle(Start.hStdOutput);
    CloseHandle(Start.hStdError);
}

THintergrundLauf::~THintergrundLauf() {
    if (FProzess != nullptr) {
        TerminateProcess(FProzess, 1);
        WaitForSingleObject(FProzess, INFINITE);
        CloseHandle(FProzess);
    }
}

bool THintergrundLauf::LaeuftS() {
    // A zero-length wait that times out means the process has not ended yet.
    return FProzess != nullptr && WaitForSingleObject(FProzess, 0) == WAIT_TIMEOUT;
}

#else

THintergrundLauf::THintergrundLauf(const std::filesystem::path& AOrdner,
                                   const std::vector<std::string>& AArgumente)
    : FAusgabe(AOrdner / ".bg_stdout"), FFehler(AOrdner / ".bg_stderr") {
    std::vector<std::string> Liste = {RUNDORA_CLI};
    Liste.insert(Liste.end(), AArgumente.begin(), AArgumente.end());
    std::vector<char*> Zeiger;
    for (auto& Argument : Liste) {
        Zeiger.push_back(Argument.data());
    }
    Zeiger.push_back(nullptr);
    // Everything the child needs is prepared before the fork; after it, only system calls.
    const auto Ausgabe = FAusgabe.string();
    const auto Fehler = FFehler.string();
    // Settings live in the scratch folder, never in the user's own.
    std::vector<std::string> Umgebung = {"XDG_CONFIG_HOME=" + (AOrdner / ".config").string()};
    // XDG_CONFIG_HOME is placed first and any inherited entry of that name is dropped, so the
    // child sees exactly one.
    for (char** Eintrag = environ; *Eintrag != nullptr; ++Eintrag) {
        if (std::string_view(*Eintrag).rfind("XDG_CONFIG_HOME=", 0) != 0) {
            Umgebung.emplace_back(*Eintrag);
        }
    }
    std::vector<char*> UmgebungZeiger;
    for (auto& Eintrag : Umgebung) {
        UmgebungZeiger.push_back(Eintrag.data());
    }
    UmgebungZeiger.push_back(nullptr);
    const auto Ordner = AOrdner.string();
    FPid = fork();
    if (FPid == 0) {
        const int Aus = open(Ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int Fehl = open(Fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int Ein = open("/dev/null", O_RDONLY);
        // _exit with 127 ends the child when its files or folder cannot be set up, without running
        // cleanup code copied from the parent.
        if (Aus < 0 || Fehl < 0 || Ein < 0 || chdir(Ordner.c_str()) != 0) {
            _exit(127);
        }
        dup2(Ein, 0);
        dup2(Aus, 1);
        dup2(Fehl, 2);
        // execve takes the program path as given, with no search in PATH, and returns only on
        // failure.
        execve(Zeiger[0], Zeiger.data(), UmgebungZeiger.data());
        _exit(127);
    }
}

THintergrundLauf::~THintergrundLauf() {
    // LaeuftS reaps a child that has already ended; one still running is killed and waited for, so
    // no zombie remains.
    if (LaeuftS()) {
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
    }
}

bool THintergrundLauf::LaeuftS() {
    if (FPid <= 0) {
        return false;
    }
    int Status = 0;
    // waitpid with WNOHANG returns 0 while the child runs; any result other than its pid counts as
    // still running.
    if (waitpid(FPid, &Status, WNOHANG) != FPid) {
        return true;
    }
    FStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    // Setting FPid to -1 makes later calls return false without waiting on the pid again.
    FPid = -1;
    return false;
}

int THintergrundLauf::Unterbrechen(std::chrono::milliseconds AFrist) {
    if (FPid > 0) {
        kill(FPid, SIGINT);
    }
    const auto Ende = std::chrono::steady_clock::now() + AFrist;
    while (LaeuftS()) {
        if (std::chrono::steady_clock::now() >= Ende) {
            // A process still running at the deadline gives -1, as does a child ended by a signal.
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return FStatus;
}

#endif

} // namespace rundora::test
