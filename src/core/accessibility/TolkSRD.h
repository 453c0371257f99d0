#pragma once

// The set of screen reader drivers and the choice of the one that runs. The drivers come from a
// factory, so the engine stays free of any platform: the desktop program installs its platform's
// drivers, tests install recording ones.

#include "accessibility/ScreenReaderDriver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rundora {

// The drivers in the order of preference (the first active one is used).
using TDriverFactory = std::function<std::vector<std::unique_ptr<TScreenReaderDriver>>()>;

class TTolkSRD {
public:
    explicit TTolkSRD(TDriverFactory AFactory);
    ~TTolkSRD();
    TTolkSRD(const TTolkSRD&) = delete;
    TTolkSRD& operator=(const TTolkSRD&) = delete;

    // Creates the drivers once.
    void Load();
    void Unload();
    bool IsLoaded() const { return FIsLoadedS; }

    // The name of the first active driver ("JAWS", "NVDA", ...), or empty. Run before every
    // output; it never throws.
    std::string DetectScreenReader();
    bool HasSpeech();
    bool HasBraille();
    // False without a reader.
    bool LiestFokusSelbst();

    // Each goes to the detected driver; without one, or with an empty text, false and nothing
    // happens.
    bool Output(const std::string& AText, bool AInterruptS);
    bool Speak(const std::string& AText, bool AInterruptS);
    bool Braille(const std::string& AText);
    bool IsSpeaking();
    bool Silence();
    bool Stop() { return Silence(); }

private:
    TDriverFactory FFactory;
    bool FIsLoadedS = false;
    std::vector<std::unique_ptr<TScreenReaderDriver>> FList;
    TScreenReaderDriver* FCurrentSRD = nullptr;
};

} // namespace rundora
