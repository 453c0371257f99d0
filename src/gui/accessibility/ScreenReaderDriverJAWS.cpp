#ifdef _WIN32

#include "gui/accessibility/ScreenReaderDriverJAWS.h"

#include "gui/accessibility/WindowsText.h"

#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

#include <string>

namespace rundora {

namespace {

// {CCE5B1E5-B2ED-45D5-B09F-8EC54B75ABF4}
constexpr CLSID ClsidJawsApi = {0xCCE5B1E5, 0xB2ED, 0x45D5, {0xB0, 0x9F, 0x8E, 0xC5, 0x4B, 0x75, 0xAB, 0xF4}};
// {123DEDB4-2CF6-429C-A2AB-CC809E5516CE}
constexpr IID IidJawsApi = {0x123DEDB4, 0x2CF6, 0x429C, {0xA2, 0xAB, 0xCC, 0x80, 0x9E, 0x55, 0x16, 0xCE}};

// Calls AName with the given arguments (in the order of the declaration) and reports whether
// the call succeeded and, when ABoolErgebnisS, also returned true.
bool Aufrufen(IDispatch* AObjekt, const wchar_t* AName, VARIANT* AArgumente, UINT AAnzahl,
              bool ABoolErgebnisS) {
    if (AObjekt == nullptr) {
        return false;
    }
    LPOLESTR Name = const_cast<LPOLESTR>(AName);
    DISPID Id = 0;
    if (FAILED(AObjekt->GetIDsOfNames(IID_NULL, &Name, 1, LOCALE_USER_DEFAULT, &Id))) {
        return false;
    }
    // IDispatch takes the arguments last first.
    VARIANT Umgekehrt[2];
    for (UINT I = 0; I < AAnzahl && I < 2; ++I) {
        Umgekehrt[I] = AArgumente[AAnzahl - 1 - I];
    }
    DISPPARAMS Parameter{AAnzahl > 0 ? Umgekehrt : nullptr, nullptr, AAnzahl, 0};
    VARIANT Ergebnis;
    VariantInit(&Ergebnis);
    const HRESULT Rueckgabe = AObjekt->Invoke(Id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &Parameter,
                                              &Ergebnis, nullptr, nullptr);
    bool ErfolgS = SUCCEEDED(Rueckgabe);
    if (ErfolgS && ABoolErgebnisS) {
        ErfolgS = Ergebnis.vt == VT_BOOL && Ergebnis.boolVal == VARIANT_TRUE;
    }
    VariantClear(&Ergebnis);
    return ErfolgS;
}

// A BSTR that frees itself.
class TBstr {
public:
    explicit TBstr(const std::wstring& AText)
        : FText(SysAllocStringLen(AText.data(), static_cast<UINT>(AText.size()))) {}
    ~TBstr() { SysFreeString(FText); }
    TBstr(const TBstr&) = delete;
    TBstr& operator=(const TBstr&) = delete;
    BSTR Get() const { return FText; }

private:
    BSTR FText;
};

} // namespace

TScreenReaderDriverJAWS::TScreenReaderDriverJAWS() : TScreenReaderDriver("JAWS", true, true) {
    // Single-threaded apartment for the user interface thread. S_FALSE (already initialised, as
    // wx does) also counts and is balanced at the end; another apartment model is left alone.
    const HRESULT Rueckgabe = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    FComInitialisiertS = Rueckgabe == S_OK || Rueckgabe == S_FALSE;
    Erzeugen();
}

TScreenReaderDriverJAWS::~TScreenReaderDriverJAWS() {
    Freigeben();
    if (FComInitialisiertS) {
        CoUninitialize();
    }
}

void TScreenReaderDriverJAWS::Erzeugen() {
    if (FController != nullptr) {
        return;
    }
    void* Objekt = nullptr;
    if (SUCCEEDED(CoCreateInstance(ClsidJawsApi, nullptr, CLSCTX_INPROC_SERVER, IidJawsApi, &Objekt))) {
        // IJawsApi is a dual interface: its pointer is an IDispatch pointer as well.
        FController = static_cast<IDispatch*>(Objekt);
    } else if (SUCCEEDED(
                   CoCreateInstance(ClsidJawsApi, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &Objekt))) {
        FController = static_cast<IDispatch*>(Objekt);
    }
}

void TScreenReaderDriverJAWS::Freigeben() {
    if (FController != nullptr) {
        FController->Release();
        FController = nullptr;
    }
}

bool TScreenReaderDriverJAWS::IsActive() {
    if (FindWindowW(L"JFWUI2", nullptr) == nullptr) {
        Freigeben();
        return false;
    }
    Erzeugen();
    return FController != nullptr;
}

bool TScreenReaderDriverJAWS::Speak(const std::string& AText, bool AInterruptS) {
    const TBstr Text(Utf16Von(AText));
    VARIANT Argumente[2];
    VariantInit(&Argumente[0]);
    VariantInit(&Argumente[1]);
    Argumente[0].vt = VT_BSTR;
    Argumente[0].bstrVal = Text.Get();
    Argumente[1].vt = VT_BOOL;
    Argumente[1].boolVal = AInterruptS ? VARIANT_TRUE : VARIANT_FALSE;
    return Aufrufen(FController, L"SayString", Argumente, 2, true);
}

bool TScreenReaderDriverJAWS::Braille(const std::string& AText) {
    // The text becomes a string literal of a JAWS script call, where a double quote would end it.
    std::wstring Text = Utf16Von(AText);
    for (wchar_t& Zeichen : Text) {
        if (Zeichen == L'"') {
            Zeichen = L'\'';
        }
    }
    const TBstr Aufruf(L"BrailleString(\"" + Text + L"\")");
    VARIANT Argument;
    VariantInit(&Argument);
    Argument.vt = VT_BSTR;
    Argument.bstrVal = Aufruf.Get();
    return Aufrufen(FController, L"RunFunction", &Argument, 1, true);
}

bool TScreenReaderDriverJAWS::Silence() {
    return Aufrufen(FController, L"StopSpeech", nullptr, 0, false);
}

bool TScreenReaderDriverJAWS::Output(const std::string& AText, bool AInterruptS) {
    return SpeakAndBraille(AText, AInterruptS);
}

} // namespace rundora

#endif
