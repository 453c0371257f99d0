/*
 * Drives NVDA through its controller client library, loaded from the program's folder. Four entry
 * points are resolved by name; each method first checks its own pointer, so a missing export makes
 * only that method fail. The library stays loaded until the destructor frees it.
 */
#ifdef _WIN32

#include "gui/accessibility/ScreenReaderDriverNVDA.h"

#include "gui/accessibility/WindowsText.h"
#include "texts/Sprache.h"

#include <windows.h>

#include <filesystem>
#include <string>

namespace rundora {

namespace {

template <typename TFunktion> void Laden(HMODULE ABibliothek, const char* AName, TFunktion& AZiel) {
    AZiel = reinterpret_cast<TFunktion>(reinterpret_cast<void*>(GetProcAddress(ABibliothek, AName)));
}

} // namespace

const wchar_t* NvdaBibliotheksname() {
    // The pointer size picks the name: 8 bytes means a 64-bit build.
    return sizeof(void*) == 8 ? L"nvdaControllerClient64.dll" : L"nvdaControllerClient32.dll";
}

TScreenReaderDriverNVDA::TScreenReaderDriverNVDA() : TScreenReaderDriver("NVDA", true, true) {
    // An absolute path, so no other folder can slip in a library of that name; when the
    // program's own folder is unknown, no library is loaded at all.
    const std::filesystem::path Ordner = ExecutableFolder();
    if (Ordner.empty()) {
        return;
    }
    const std::wstring Pfad = (Ordner / NvdaBibliotheksname()).wstring();
    // With an absolute path, this flag makes the library's own dependencies resolve from its
    // folder.
    HMODULE Bibliothek = LoadLibraryExW(Pfad.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (Bibliothek == nullptr) {
        return;
    }
    // The module is kept even when some exports are missing; the destructor frees it in any case.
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
    // The window is looked for first, so the library is asked only when an NVDA window exists; 0
    // from testIfRunning means running.
    return FTestIfRunning != nullptr && FindWindowW(L"wxWindowClassNR", L"NVDA") != nullptr &&
           FTestIfRunning() == 0;
}

bool TScreenReaderDriverNVDA::Speak(const std::string& AText, bool AInterruptS) {
    // An interrupting call first cancels current speech; if the cancel fails, nothing is spoken.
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
