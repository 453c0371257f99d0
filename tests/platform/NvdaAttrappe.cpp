// Stands in for NVDA's controller client library in the Windows tests: it answers like a running
// NVDA and keeps what it was asked to do, for the test to read back. With the environment
// variable RUNDORA_NVDA_PROTOKOLL naming a file, every spoken text is also appended to it as a
// UTF-8 line, for tests that run the program in a process of its own.

#include <windows.h>

#include <string>

namespace {
std::wstring GesprochenerText;
std::wstring BrailleText;
int Abbrueche = 0;

void Protokollieren(const std::wstring& AText) {
    wchar_t Pfad[MAX_PATH];
    const DWORD Laenge = GetEnvironmentVariableW(L"RUNDORA_NVDA_PROTOKOLL", Pfad, MAX_PATH);
    if (Laenge == 0 || Laenge >= MAX_PATH) {
        return;
    }
    const std::wstring Zeile = AText + L"\n";
    const int Groesse = WideCharToMultiByte(CP_UTF8, 0, Zeile.data(), static_cast<int>(Zeile.size()), nullptr,
                                            0, nullptr, nullptr);
    std::string Utf8(static_cast<std::size_t>(Groesse > 0 ? Groesse : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Zeile.data(), static_cast<int>(Zeile.size()), Utf8.data(), Groesse,
                        nullptr, nullptr);
    HANDLE Datei = CreateFileW(Pfad, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Datei == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD Geschrieben = 0;
    WriteFile(Datei, Utf8.data(), static_cast<DWORD>(Utf8.size()), &Geschrieben, nullptr);
    CloseHandle(Datei);
}
} // namespace

extern "C" {

__declspec(dllexport) unsigned long __stdcall nvdaController_testIfRunning() {
    return 0;
}

__declspec(dllexport) unsigned long __stdcall nvdaController_speakText(const wchar_t* AText) {
    GesprochenerText = AText != nullptr ? AText : L"";
    Protokollieren(GesprochenerText);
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
