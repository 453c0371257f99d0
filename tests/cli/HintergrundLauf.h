#pragma once

// Runs the built rundora-cli beside the test, for a command that keeps running (serve): the
// test talks to it meanwhile, reads what it printed so far and stops it at the end.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace rundora::test {

class THintergrundLauf {
public:
    // Starts the program in AOrdner; its output goes into files there.
    THintergrundLauf(const std::filesystem::path& AOrdner, const std::vector<std::string>& AArgumente);
    // Ends a program still running, hard.
    ~THintergrundLauf();
    THintergrundLauf(const THintergrundLauf&) = delete;
    THintergrundLauf& operator=(const THintergrundLauf&) = delete;

    std::string Ausgabe() const;
    std::string Fehler() const;
    // Waits until the standard output (or the error output) holds AText; false after AFrist.
    bool AusgabeAbwarten(const std::string& AText, std::chrono::milliseconds AFrist) const;
    bool FehlerAbwarten(const std::string& AText, std::chrono::milliseconds AFrist) const;
    // True while the program runs.
    bool LaeuftS();

#ifndef _WIN32
    // Sends SIGINT, as Ctrl+C in a terminal does, and waits for the end; the exit status, or -1
    // when the program did not end by itself within AFrist.
    int Unterbrechen(std::chrono::milliseconds AFrist);
#endif

private:
    std::filesystem::path FAusgabe;
    std::filesystem::path FFehler;
#ifdef _WIN32
    // The process's HANDLE; windows.h stays out of this header, as the socket headers must come
    // before it.
    void* FProzess = nullptr;
#else
    pid_t FPid = -1;
    int FStatus = -1;
#endif
};

} // namespace rundora::test
