#pragma once

// Windows: NVDA through its controller client library, which ships beside the program in the
// build's bitness ("nvdaControllerClient64.dll" or "nvdaControllerClient32.dll") and is loaded
// from the program's own folder by absolute path, never from the search path.

#ifdef _WIN32

#include "accessibility/ScreenReaderDriver.h"

namespace rundora {

class TScreenReaderDriverNVDA : public TScreenReaderDriver {
public:
    TScreenReaderDriverNVDA();
    ~TScreenReaderDriverNVDA() override;

    bool Speak(const std::string& AText, bool AInterruptS) override;
    bool Braille(const std::string& AText) override;
    bool IsSpeaking() override { return false; }
    bool Silence() override;
    bool IsActive() override;
    bool Output(const std::string& AText, bool AInterruptS) override;

private:
    using TTextFunktion = unsigned long(__stdcall*)(const wchar_t*);
    using TFunktion = unsigned long(__stdcall*)();

    void* FController = nullptr; // HMODULE
    TTextFunktion FSpeakText = nullptr;
    TTextFunktion FBrailleMessage = nullptr;
    TFunktion FCancelSpeech = nullptr;
    TFunktion FTestIfRunning = nullptr;
};

// The client library's name for this build.
const wchar_t* NvdaBibliotheksname();

} // namespace rundora

#endif
