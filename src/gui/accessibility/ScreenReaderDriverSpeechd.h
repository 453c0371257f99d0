#pragma once

// Linux: announcements go to speech-dispatcher, the speech server Orca speaks through, but only
// while a screen reader runs; a sighted user without one hears nothing. libspeechd is loaded at
// run time, so the program starts and works on systems without it.

#ifndef _WIN32

#include "accessibility/ScreenReaderDriver.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rundora {

// True while a screen reader of this user runs in this session (a process named "orca").
bool ScreenReaderLaeuft();

// Whether a process with the environment AAndere ("NAME=value" entries) belongs to the desktop
// session of the environment AEigene: the session bus, X display and Wayland display that both
// name are the same. A reader in another login of the same user must not be taken for ours.
bool GleicheSitzung(const std::vector<std::string>& AEigene, const std::vector<std::string>& AAndere);

class TScreenReaderDriverSpeechd : public TScreenReaderDriver {
public:
    // ALeserLaeuft decides whether a reader runs (tests replace it); ASprache is the language
    // code the texts are spoken in ("de"), empty for the server's default.
    explicit TScreenReaderDriverSpeechd(std::function<bool()> ALeserLaeuft = ScreenReaderLaeuft,
                                        std::string ASprache = std::string());
    ~TScreenReaderDriverSpeechd() override;

    bool Speak(const std::string& AText, bool AInterruptS) override;
    bool Braille(const std::string& AText) override;
    bool IsSpeaking() override { return false; }
    bool Silence() override;
    bool IsActive() override;
    bool Output(const std::string& AText, bool AInterruptS) override;
    // Orca reads each focused control with its label and hint.
    bool LiestFokusSelbstS() const override { return true; }

    // True once libspeechd could be loaded.
    bool BibliothekGeladen() const { return FBibliothek != nullptr; }

private:
    // The library's entry points and the open connection.
    struct TFunktionen;

    bool Verbinden();
    void Trennen();

    std::function<bool()> FLeserLaeuft;
    std::string FSprache;
    void* FBibliothek = nullptr;
    std::unique_ptr<TFunktionen> FFunktionen;
    std::chrono::steady_clock::time_point FNaechsterVersuch{};
};

} // namespace rundora

#endif
