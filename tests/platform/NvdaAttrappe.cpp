// Stands in for NVDA's controller client library in the Windows tests: it answers like a running
// NVDA and keeps what it was asked to do, for the test to read back.

#include <windows.h>

#include <string>

namespace {
std::wstring GesprochenerText;
std::wstring BrailleText;
int Abbrueche = 0;
} // namespace

extern "C" {

__declspec(dllexport) unsigned long __stdcall nvdaController_testIfRunning() {
    return 0;
}

__declspec(dllexport) unsigned long __stdcall nvdaController_speakText(const wchar_t* AText) {
    GesprochenerText = AText != nullptr ? AText : L"";
    return 0;
}

__declspec(dllexport) unsigned long __stdcall nvdaController_brailleMessage(const wchar_t* AText) {
    BrailleText = AText != nullptr ? AText : L"";
    return 0;
}

__declspec(dllexport) unsigned long __stdcall nvdaController_cancelSpeech() {
    ++Abbrueche;
    return 0;
}

__declspec(dllexport) const wchar_t* AttrappeGesprochen() {
    return GesprochenerText.c_str();
}
__declspec(dllexport) const wchar_t* AttrappeBraille() {
    return BrailleText.c_str();
}
__declspec(dllexport) int AttrappeAbbrueche() {
    return Abbrueche;
}
}
