#ifdef _WIN32

#include "data/DateiZugriff.h"

#include <atomic>
#include <share.h>
#include <string>
#include <windows.h>

namespace rundora {

namespace {
std::string SystemFehlerText(DWORD ACode) {
    wchar_t* Puffer = nullptr;
    const DWORD Laenge = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ACode, 0, reinterpret_cast<wchar_t*>(&Puffer), 0, nullptr);
    std::wstring Text = Laenge ? std::wstring(Puffer, Laenge) : std::wstring();
    LocalFree(Puffer);
    return PfadNachUtf8(std::filesystem::path(Text));
}
} // namespace

TDatei DateiZumLesenOeffnen(const std::filesystem::path& APfad, std::string& AFehlerText) {
    TDatei Datei(_wfsopen(APfad.c_str(), L"rb", _SH_DENYWR));
    if (!Datei)
        AFehlerText = SystemFehlerText(GetLastError());
    return Datei;
}

bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt) {
    static std::atomic<unsigned> Zaehler{0};
    std::filesystem::path Temporaer = AZiel;
    Temporaer += L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(Zaehler++);
    HANDLE Datei =
        CreateFileW(Temporaer.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Datei == INVALID_HANDLE_VALUE)
        return false;
    bool OkS = true;
    while (OkS && !AInhalt.empty()) {
        DWORD Geschrieben = 0;
        const DWORD Teil = static_cast<DWORD>(std::min<std::size_t>(AInhalt.size(), 1 << 20));
        OkS = WriteFile(Datei, AInhalt.data(), Teil, &Geschrieben, nullptr) && Geschrieben == Teil;
        AInhalt.remove_prefix(Geschrieben);
    }
    OkS = OkS && FlushFileBuffers(Datei);
    OkS = CloseHandle(Datei) && OkS;
    OkS = OkS &&
          MoveFileExW(Temporaer.c_str(), AZiel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!OkS)
        DeleteFileW(Temporaer.c_str());
    return OkS;
}

void NachDateizugriffWarten() {
    Sleep(10);
}

} // namespace rundora

#endif
