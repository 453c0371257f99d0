// Lists the shown top-level windows of the desktop for the Windows walk, one a line, as UTF-8:
//   <title> TAB <enabled: 1 or 0> TAB <the owner's title, "-" without owner>
// The walk reads from it which window a dialog belongs to and whether the main window can be
// reached while another window of the program is in front.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& AText) {
    if (AText.empty())
        return {};
    const int Laenge = WideCharToMultiByte(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), nullptr,
                                           0, nullptr, nullptr);
    std::string Text(static_cast<std::size_t>(Laenge), '\0');
    WideCharToMultiByte(CP_UTF8, 0, AText.data(), static_cast<int>(AText.size()), Text.data(), Laenge,
                        nullptr, nullptr);
    return Text;
}

std::string Titel(HWND AFenster) {
    wchar_t Puffer[512] = {};
    GetWindowTextW(AFenster, Puffer, 512);
    return Utf8(Puffer);
}

BOOL CALLBACK Eintrag(HWND AFenster, LPARAM) {
    if (!IsWindowVisible(AFenster))
        return TRUE;
    const HWND Besitzer = GetWindow(AFenster, GW_OWNER);
    std::printf("%s\t%d\t%s\n", Titel(AFenster).c_str(), IsWindowEnabled(AFenster) ? 1 : 0,
                Besitzer != nullptr ? Titel(Besitzer).c_str() : "-");
    return TRUE;
}

} // namespace

int main() {
    EnumWindows(Eintrag, 0);
    std::fflush(stdout);
    return 0;
}
