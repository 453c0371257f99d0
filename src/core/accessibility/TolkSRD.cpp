/*
 * Keeps the drivers a factory made and, before each query or output, picks the first one in list
 * order that reports itself active, remembering it in FCurrentSRD. Load fills the list once and
 * Unload empties it; until Load has run, every question finds no reader and every output returns
 * false. Each driver call made for an output is wrapped so that an exception becomes a false
 * result instead of reaching the caller. FCurrentSRD points into FList, so it is reset whenever
 * the list is cleared or replaced.
 */
#include "accessibility/TolkSRD.h"

#include <utility>

namespace rundora {

TTolkSRD::TTolkSRD(TDriverFactory AFactory) : FFactory(std::move(AFactory)) {}

TTolkSRD::~TTolkSRD() {
    Unload();
}

void TTolkSRD::Load() {
    if (FIsLoadedS) {
        return;
    }
    // Reset before FList is replaced, since the pointer may only ever point into the list it is
    // about to lose.
    FCurrentSRD = nullptr;
    // Without a factory the list stays empty and Load still counts as done, so detection simply
    // finds no reader.
    if (FFactory) {
        try {
            FList = FFactory();
        } catch (...) {
            // A driver that cannot even be created counts as a reader that does not run.
            FList.clear();
        }
    }
    // Set even when the factory threw, so Load does not retry until Unload has run.
    FIsLoadedS = true;
}

void TTolkSRD::Unload() {
    if (!FIsLoadedS) {
        return;
    }
    FCurrentSRD = nullptr;
    FList.clear();
    FIsLoadedS = false;
}

std::string TTolkSRD::DetectScreenReader() {
    // Reset first so that an early return or an exception leaves no reader chosen, rather than one
    // kept from an earlier call.
    FCurrentSRD = nullptr;
    if (!FIsLoadedS) {
        return std::string();
    }
    try {
        // List order is the preference; null entries are skipped.
        for (const auto& Treiber : FList) {
            if (Treiber && Treiber->IsActive()) {
                FCurrentSRD = Treiber.get();
                break;
            }
        }
        // Asked once more: a reader that quit between the two questions gets nothing.
        if (FCurrentSRD != nullptr && !FCurrentSRD->IsActive()) {
            FCurrentSRD = nullptr;
        }
    } catch (...) {
        FCurrentSRD = nullptr;
    }
    return FCurrentSRD != nullptr ? FCurrentSRD->Name() : std::string();
}

bool TTolkSRD::HasSpeech() {
    // Detection runs on every query, so a reader started or quit since the last call is noticed at
    // once.
    DetectScreenReader();
    return FCurrentSRD != nullptr && FCurrentSRD->HasSpeech();
}

bool TTolkSRD::LiestFokusSelbst() {
    DetectScreenReader();
    return FCurrentSRD != nullptr && FCurrentSRD->LiestFokusSelbstS();
}

bool TTolkSRD::HasBraille() {
    DetectScreenReader();
    return FCurrentSRD != nullptr && FCurrentSRD->HasBraille();
}

namespace {

// A driver's failure must never reach the user: it only makes that output false.
template <typename TAufruf> bool Geschuetzt(TAufruf AAufruf) {
    // A throwing driver gives false, the same as a driver that reports failure, so callers cannot
    // tell the two apart.
    try {
        return AAufruf();
    } catch (...) {
        return false;
    }
}

} // namespace

bool TTolkSRD::Output(const std::string& AText, bool AInterruptS) {
    DetectScreenReader();
    // An empty text is refused before the driver is asked, so the result is false even with a
    // reader running.
    if (FCurrentSRD == nullptr || AText.empty()) {
        return false;
    }
    return Geschuetzt([&] { return FCurrentSRD->Output(AText, AInterruptS); });
}

bool TTolkSRD::Speak(const std::string& AText, bool AInterruptS) {
    DetectScreenReader();
    if (FCurrentSRD == nullptr || AText.empty()) {
        return false;
    }
    return Geschuetzt([&] { return FCurrentSRD->Speak(AText, AInterruptS); });
}

bool TTolkSRD::Braille(const std::string& AText) {
    DetectScreenReader();
    if (FCurrentSRD == nullptr || AText.empty()) {
        return false;
    }
    return Geschuetzt([&] { return FCurrentSRD->Braille(AText); });
}

bool TTolkSRD::IsSpeaking() {
    DetectScreenReader();
    if (FCurrentSRD == nullptr) {
        return false;
    }
    return Geschuetzt([&] { return FCurrentSRD->IsSpeaking(); });
}

bool TTolkSRD::Silence() {
    DetectScreenReader();
    if (FCurrentSRD == nullptr) {
        return false;
    }
    return Geschuetzt([&] { return FCurrentSRD->Silence(); });
}

} // namespace rundora
