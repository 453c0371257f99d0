// Plays NVDA's presence for the Windows smoke test: the program takes NVDA for running while a
// window of NVDA's class and caption exists. Opens that window, writes "nvda_bereit" into the
// working folder once it exists, and keeps it until it is ended (after ten minutes at the latest).

#include <windows.h>

#include <fstream>

int main() {
    WNDCLASSW Klasse{};
    Klasse.lpfnWndProc = DefWindowProcW;
    Klasse.hInstance = GetModuleHandleW(nullptr);
    Klasse.lpszClassName = L"wxWindowClassNR";
    if (RegisterClassW(&Klasse) == 0) {
        return 1;
    }
    HWND Fenster = CreateWindowW(L"wxWindowClassNR", L"NVDA", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 Klasse.hInstance, nullptr);
    if (Fenster == nullptr) {
        return 1;
    }
    std::ofstream("nvda_bereit") << "bereit\n";

    SetTimer(nullptr, 0, 10 * 60 * 1000, nullptr);
    MSG Nachricht;
    while (GetMessageW(&Nachricht, nullptr, 0, 0) > 0) {
        if (Nachricht.message == WM_TIMER) {
            break;
        }
        DispatchMessageW(&Nachricht);
    }
    DestroyWindow(Fenster);
    return 0;
}
