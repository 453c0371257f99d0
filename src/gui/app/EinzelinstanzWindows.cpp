#ifdef _WIN32

// A named mutex per user, and a DDE service of the same name for the hand-over. Both names are
// per user, so that two users of one machine each run their own copy.

#include "gui/accessibility/WindowsText.h"
#include "gui/app/Einzelinstanz.h"

#include <windows.h>

#include <string>
#include <vector>

namespace rundora {

namespace {

std::string Benutzername() {
    std::vector<wchar_t> Puffer(257);
    DWORD Laenge = static_cast<DWORD>(Puffer.size());
    if (!GetUserNameW(Puffer.data(), &Laenge)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
            return std::string();
        }
        Puffer.resize(Laenge);
        if (!GetUserNameW(Puffer.data(), &Laenge)) {
            return std::string();
        }
    }
    // Laenge counts the terminating zero.
    return Utf8Von(std::wstring(Puffer.data(), Laenge > 0 ? Laenge - 1 : 0));
}

} // namespace

TEinzelinstanzOrte EinzelinstanzOrte() {
    // Backslashes are not allowed in a mutex name outside the "Local\" prefix; a user name never
    // holds one, but a domain-qualified one might be handed in some day.
    std::string Benutzer = Benutzername();
    for (char& Zeichen : Benutzer) {
        if (Zeichen == '\\') {
            Zeichen = '_';
        }
    }
    const std::string Name = "Rundora-" + (Benutzer.empty() ? std::string("Benutzer") : Benutzer);
    TEinzelinstanzOrte Orte;
    Orte.Sperrname = Name;
    Orte.Dienst = Name;
    return Orte;
}

} // namespace rundora

#endif
