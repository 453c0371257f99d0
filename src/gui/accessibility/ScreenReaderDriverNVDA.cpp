#ifdef _WIN32

#include "gui/accessibility/ScreenReaderDriverNVDA.h"

#include "gui/accessibility/WindowsText.h"

#include <windows.h>

#include <string>
#include <vector>

namespace rundora {

namespace {

// The folder of the running program, with a trailing backslash; empty when it cannot be found.
std::wstring Programmordner() {
    std::vector<wchar_t> Puffer(MAX_PATH);
    while (true) {
        const DWORD Laenge = GetModuleFileNameW(nullptr, Puffer.data(), static_cast<DWORD>(Puffer.size()));
        if (Laenge == 0) {
            return std::wstring();
        }
        if (Laenge < Puffer.size()) {
            std::wstring Pfad(Puffer.data(), Laenge);
            const std::size_t Trenner = Pfad.find_last_of(L"\\/");
            return Trenner == std::wstring::npos ? std::wstring() : Pfad.substr(0, Trenner + 1);
        }
        Puffer.resize(Puffer.size() * 2);
    }
}

template <typename TFunktion> void Laden(HMODULE ABibliothek, const char* AName, TFunktion& AZiel) {
    AZiel = reinterpret_cast<TFunktion>(reinterpret_cast<void*>(GetProcAddress(ABibliothek, AName)));
}

} // namespace

const wchar_t* NvdaBibliotheksname() {
    return sizeof(void*) == 8 ? L"nvdaControllerClient64.dll" : L"nvdaControllerClient32.dll";
}

TScreenReaderDriverNVDA::TScreenReaderDriverNVDA() : TScreenReaderDriver("NVDA", true, true) {
    const std::wstring Ordner = Programmordner();
    if (Ordner.empty()) {
        return;
    }
    // An absolute path, so no other folder can slip in a library of that name.
    const std::wstring Pfad = Ordner + NvdaBibliotheksname();
    HMODULE Bibliothek = LoadLibraryExW(Pfad.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (Bibliothek == nullptr) {
        return;
    }
    FController = Bibliothek;
    Laden(Bibliothek, "nvdaController_speakText", FSpeakText);
    Laden(Bibliothek, "nvdaController_brailleMessage", FBrailleMessage);
    Laden(Bibliothek, "nvdaController_cancelSpeech", FCancelSpeech);
    Laden(Bibliothek, "nvdaController_testIfRunning", FTestIfRunning);
}

TScreenReaderDriverNVDA::~TScreenReaderDriverNVDA() {
    if (FController != nullptr) {
        FreeLibrary(static_cast<HMODULE>(FController));
    }
}

bool TScreenReaderDriverNVDA::IsActive() {
    return FTestIfRunning != nullptr && FindWindowW(L"wxWindowClassNR", L"NVDA") != nullptr &&
           FTestIfRunning() == 0;
}

bool TScreenReaderDriverNVDA::Speak(const std::string& AText, bool AInterruptS) {
    if (AInterruptS && !Silence()) {
        return false;
    }
    if (FSpeakText == nullptr) {
        return false;
    }
    const std::wstring Text = Utf16Von(AText);
    return FSpeakText(Text.c_str()) == 0;
}

bool TScreenReaderDriverNVDA::Braille(const std::string& AText) {
    if (FBrailleMessage == nullptr) {
        return false;
    }
    const std::wstring Text = Utf16Von(AText);
    return FBrailleMessage(Text.c_str()) == 0;
}

bool TScreenReaderDriverNVDA::Silence() {
    return FCancelSpeech != nullptr && FCancelSpeech() == 0;
}

bool TScreenReaderDriverNVDA::Output(const std::string& AText, bool AInterruptS) {
    return SpeakAndBraille(AText, AInterruptS);
}

} // namespace rundora

#endif
