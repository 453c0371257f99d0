/*
 * Interprets the "&" marks of captions: it removes them for display, derives a command name,
 * escapes data text, finds the access key, picks the caption for a typed character and lists keys
 * used twice. Zugriffstaste is the single parser behind SchalterFuerZeichen and
 * DoppelteZugriffstasten, so the two agree on what counts as a key.
 */
#include "ui/Zugriffstasten.h"

#include "texts/Textwerkzeuge.h"

#include <cctype>
#include <map>

namespace rundora {

std::string OhneZugriffstaste(std::string_view ACaption) {
    std::string Ergebnis;
    for (std::size_t I = 0; I < ACaption.size(); ++I) {
        if (ACaption[I] != '&') {
            Ergebnis += ACaption[I];
        } else if (I + 1 < ACaption.size() && ACaption[I + 1] == '&') {
            Ergebnis += '&';
            ++I;
        }
    }
    return Ergebnis;
}

std::string Befehlsname(std::string_view ACaption) {
    // The text from the first tab onward is cut off before the marks are removed; when there is no
    // tab, find gives npos and the whole caption is kept.
    std::string Name = OhneZugriffstaste(ACaption.substr(0, ACaption.find('\t')));
    while (!Name.empty() && (Name.back() == '.' || Name.back() == ' '))
        Name.pop_back();
    return Name;
}

std::string AmpersandVerdoppeln(std::string_view AText) {
    std::string Ergebnis;
    for (const char Zeichen : AText) {
        Ergebnis += Zeichen;
        if (Zeichen == '&') {
            Ergebnis += '&';
        }
    }
    return Ergebnis;
}

std::optional<std::string> Zugriffstaste(std::string_view ACaption) {
    std::size_t Pos = 0;
    while (Pos < ACaption.size()) {
        if (ACaption[Pos] != '&') {
            ++Pos;
            continue;
        }
        // A lone "&" at the very end marks nothing, so the caption has no key.
        if (Pos + 1 >= ACaption.size()) {
            break;
        }
        if (ACaption[Pos + 1] == '&') {
            Pos += 2;
            continue;
        }
        std::size_t Ende = Pos + 1;
        // Ende starts right after the "&" and is moved on by Utf8Naechstes; the key is the bytes
        // between the two positions.
        Utf8Naechstes(ACaption, Ende);
        return Klein(ACaption.substr(Pos + 1, Ende - Pos - 1));
    }
    return std::nullopt;
}

int SchalterFuerZeichen(const std::vector<std::string>& ACaptions, char32_t AZeichen) {
    std::string Zeichen;
    Utf8Anhaengen(Zeichen, AZeichen);
    // The typed character is lower-cased with the same Klein as the keys, so case does not matter.
    Zeichen = Klein(Zeichen);
    int Gefunden = -1;
    for (std::size_t I = 0; I < ACaptions.size(); ++I) {
        const std::optional<std::string> Taste = Zugriffstaste(ACaptions[I]);
        if (Taste && *Taste == Zeichen) {
            // A second match makes the choice ambiguous, so -1 is returned at once instead of
            // picking one.
            if (Gefunden >= 0) {
                return -1;
            }
            Gefunden = static_cast<int>(I);
        }
    }
    return Gefunden;
}

namespace {

// How a key is written in a message: a Latin letter in upper case, as on the keyboard.
std::string TastenName(const std::string& ATaste) {
    if (ATaste.size() == 1) {
        // Only one-byte keys are upper-cased; longer keys are returned as stored.
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ATaste[0]))));
    }
    return ATaste;
}

} // namespace

std::vector<std::string> DoppelteZugriffstasten(const std::vector<std::string>& ACaptions) {
    std::vector<std::string> Reihenfolge;
    // The map groups the captions by key, while Reihenfolge keeps the order of first use, which
    // the map's sorting would lose.
    std::map<std::string, std::vector<const std::string*>> NachTaste;
    for (const std::string& Caption : ACaptions) {
        const std::optional<std::string> Taste = Zugriffstaste(Caption);
        // A "&" before a space is text shown as it is ("A & B"), not an access key.
        if (!Taste || *Taste == " ") {
            continue;
        }
        auto& Liste = NachTaste[*Taste];
        if (Liste.empty()) {
            Reihenfolge.push_back(*Taste);
        }
        Liste.push_back(&Caption);
    }
    std::vector<std::string> Doppelte;
    for (const std::string& Taste : Reihenfolge) {
        const auto& Liste = NachTaste[Taste];
        if (Liste.size() < 2) {
            continue;
        }
        std::string Zeile = "Alt+" + TastenName(Taste) + ":";
        for (std::size_t I = 0; I < Liste.size(); ++I) {
            // Each caption is quoted as given, with its "&" marks still in place.
            Zeile += (I == 0 ? " \"" : ", \"") + *Liste[I] + "\"";
        }
        Doppelte.push_back(Zeile);
    }
    return Doppelte;
}

} // namespace rundora
