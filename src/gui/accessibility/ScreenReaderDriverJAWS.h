#pragma once

// Windows: JAWS through its COM automation object, created in-process on the user interface
// thread. Calls go through IDispatch by name, so nothing depends on the layout of JAWS's type
// library.

#ifdef _WIN32

#include "accessibility/ScreenReaderDriver.h"

struct IDispatch;

namespace rundora {

class TScreenReaderDriverJAWS : public TScreenReaderDriver {
public:
    TScreenReaderDriverJAWS();
    ~TScreenReaderDriverJAWS() override;

    bool Speak(const std::string& AText, bool AInterruptS) override;
    bool Braille(const std::string& AText) override;
    bool IsSpeaking() override { return false; }
    bool Silence() override;
    bool IsActive() override;
    bool Output(const std::string& AText, bool AInterruptS) override;

private:
    void Erzeugen();
    void Freigeben();

    // The automation object (IJawsApi, a dual interface), or nullptr.
    IDispatch* FController = nullptr;
    bool FComInitialisiertS = false;
};

} // namespace rundora

#endif
