/*
 * Checks the Windows-only parts of the platform layer. The NVDA driver is tested against the
 * client library loaded in this process, and that library's Attrappe exports report the last
 * spoken text, the last braille text and the number of cancels. The file also checks the JAWS
 * driver with no JAWS running, the per-user single-instance names and the UTF-8/UTF-16 conversion.
 * TNvdaFenster supplies the window whose presence makes the NVDA driver report itself as active.
 */
#ifdef _WIN32

#include "gui/accessibility/ScreenReaderDriverJAWS.h"
#include "gui/accessibility/ScreenReaderDriverNVDA.h"
#include "gui/accessibility/WindowsText.h"
#include "gui/app/Einzelinstanz.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace rundora {
namespace {

// GetModuleHandleW only finds a module that is already loaded and never loads one, so this returns
// null until the library is in the process or when the export is missing. The cast through void*
// turns FARPROC into the requested pointer type.
template <typename TFunktion> TFunktion AttrappeFunktion(const char* AName) {
    HMODULE Attrappe = GetModuleHandleW(NvdaBibliotheksname());
    return Attrappe == nullptr
               ? nullptr
               : reinterpret_cast<TFunktion>(reinterpret_cast<void*>(GetProcAddress(Attrappe, AName)));
}

std::wstring Gesprochen() {
    auto Funktion = AttrappeFunktion<const wchar_t* (*)()>("AttrappeGesprochen");
    // The fallback text makes a missing library show up as a readable mismatch in EXPECT_EQ rather
    // than as a call through null.
    return Funktion ? Funktion() : L"<keine Attrappe>";
}

// NVDA is taken for running only while its main window exists; the test opens one of that
// class and caption for as long as it needs it.
class TNvdaFenster {
public:
    TNvdaFenster() {
        WNDCLASSW Klasse{};
        Klasse.lpfnWndProc = DefWindowProcW;
        Klasse.hInstance = GetModuleHandleW(nullptr);
        Klasse.lpszClassName = L"wxWindowClassNR";
        // A failed registration of a class name that already exists leaves that class usable, so
        // its result is not checked.
        RegisterClassW(&Klasse);
        FFenster = CreateWindowW(L"wxWindowClassNR", L"NVDA", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 Klasse.hInstance, nullptr);
    }
    ~TNvdaFenster() {
        if (FFenster != nullptr) {
            DestroyWindow(FFenster);
        }
    }
    TNvdaFenster(const TNvdaFenster&) = delete;
    TNvdaFenster& operator=(const TNvdaFenster&) = delete;
    bool Offen() const { return FFenster != nullptr; }

private:
    HWND FFenster = nullptr;
};

TEST(PlattformWindows, NvdaDriverSpeaksUtf16ThroughTheClientLibraryBesideTheProgram) {
    TScreenReaderDriverNVDA Treiber;
    // Without the window, IsActive must be false even though the library may be present.
    EXPECT_FALSE(Treiber.IsActive()) << "without NVDA's window NVDA counts as not running";

    TNvdaFenster Fenster;
    ASSERT_TRUE(Fenster.Offen());
    EXPECT_TRUE(Treiber.IsActive());

    // The lookup comes after IsActive has run, so the driver has had the chance to load the
    // library. The count is read first because it is process-wide and earlier calls have already
    // added to it.
    const auto Abbrueche = AttrappeFunktion<int (*)()>("AttrappeAbbrueche");
    ASSERT_NE(Abbrueche, nullptr) << "the stand-in library was not loaded from the program folder";
    const int AbbruecheVorher = Abbrueche();
    EXPECT_TRUE(Treiber.Speak("Grüße aus Köln – Halle 2", false));
    EXPECT_EQ(Gesprochen(), L"Gr\u00fc\u00dfe aus K\u00f6ln \u2013 Halle 2");
    // Speak with false must not cancel the current speech.
    EXPECT_EQ(Abbrueche(), AbbruecheVorher);

    EXPECT_TRUE(Treiber.Output("Tor für Damen", true));
    EXPECT_EQ(Abbrueche(), AbbruecheVorher + 1) << "interrupting stops the current speech first";
    EXPECT_EQ(Gesprochen(), L"Tor f\u00fcr Damen");
    const auto Braille = AttrappeFunktion<const wchar_t* (*)()>("AttrappeBraille");
    ASSERT_NE(Braille, nullptr);
    // Output sends the same text to braille as it speaks.
    EXPECT_EQ(std::wstring(Braille()), L"Tor f\u00fcr Damen");
}

// With no JAWS present, each call reports failure instead of pretending success.
TEST(PlattformWindows, JawsDriverWithoutJawsStaysSilentAndSafe) {
    TScreenReaderDriverJAWS Treiber;
    EXPECT_FALSE(Treiber.IsActive());
    EXPECT_FALSE(Treiber.Speak("Spiel 3", true));
    EXPECT_FALSE(Treiber.Braille("Spiel 3"));
    EXPECT_FALSE(Treiber.Silence());
}

TEST(PlattformWindows, SingleInstanceNamesArePerUserAndUsableAsMutexNames) {
    const TEinzelinstanzOrte Orte = EinzelinstanzOrte();
    // rfind at position 0 tests for the prefix, and the size check requires something after it.
    EXPECT_EQ(Orte.Sperrname.rfind("Rundora-", 0), 0u) << Orte.Sperrname;
    EXPECT_GT(Orte.Sperrname.size(), std::string("Rundora-").size());
    // A backslash in a kernel object name separates a namespace prefix such as "Global\", so the
    // name must contain none.
    EXPECT_EQ(Orte.Sperrname.find('\\'), std::string::npos);
    EXPECT_EQ(Orte.Dienst, Orte.Sperrname);

    HANDLE Mutex = CreateMutexW(nullptr, FALSE, Utf16Von(Orte.Sperrname).c_str());
    ASSERT_NE(Mutex, nullptr) << "the lock name must be a valid mutex name";
    CloseHandle(Mutex);
}

TEST(PlattformWindows, Utf16ConversionRoundTrips) {
    // The cases cover empty input and plain ASCII text, umlauts, and an emoji that lies outside
    // the Basic Multilingual Plane and needs a surrogate pair in UTF-16.
    for (const std::string Text : {"", "Halle", "Müller & Söhne", "Zoë – 😀"}) {
        EXPECT_EQ(Utf8Von(Utf16Von(Text)), Text);
    }
}

} // namespace
} // namespace rundora

#endif
