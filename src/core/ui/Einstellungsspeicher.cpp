/*
 * Holds the one global settings store as a pointer and implements the in-memory store used by
 * tests. That store keeps sections and keys lowered with `AsciiKlein`, so reads and writes that
 * differ only in ASCII case meet the same entry.
 */
#include "ui/Einstellungsspeicher.h"

#include "texts/Textwerkzeuge.h"

namespace rundora {

namespace {

// A function-local static holds the pointer. Neither setter nor getter owns or deletes the store,
// so whoever installs it must keep it alive while it is in use.
TEinstellungsSpeicher*& GlobalerSpeicher() {
    static TEinstellungsSpeicher* Speicher = nullptr;
    return Speicher;
}

} // namespace

void SetEinstellungsSpeicher(TEinstellungsSpeicher* ASpeicher) {
    GlobalerSpeicher() = ASpeicher;
}

TEinstellungsSpeicher* EinstellungsSpeicher() {
    return GlobalerSpeicher();
}

std::optional<std::string> TEinstellungsSpeicherImSpeicher::Lesen(std::string_view ASektion,
                                                                  std::string_view AKey) const {
    const auto Sektion = FInhalt.find(AsciiKlein(ASektion));
    if (Sektion == FInhalt.end()) {
        return std::nullopt;
    }
    // A missing section and a missing key both give std::nullopt; an entry holding an empty value
    // still gives an empty string.
    const auto Wert = Sektion->second.find(AsciiKlein(AKey));
    if (Wert == Sektion->second.end()) {
        return std::nullopt;
    }
    return Wert->second;
}

void TEinstellungsSpeicherImSpeicher::Schreiben(std::string_view ASektion, std::string_view AKey,
                                                std::string_view AWert) {
    // operator[] creates the section and the key when absent, and a later write to the same key
    // replaces its value.
    FInhalt[AsciiKlein(ASektion)][AsciiKlein(AKey)] = std::string(AWert);
    FVorhandenS = true;
}

void TEinstellungsSpeicherImSpeicher::SektionLoeschen(std::string_view ASektion) {
    // Erasing leaves FVorhandenS as it is, so the store still reports that it exists.
    FInhalt.erase(AsciiKlein(ASektion));
}

// Nothing is written anywhere; the call is only counted and always succeeds.
bool TEinstellungsSpeicherImSpeicher::Speichern() {
    ++FSpeicherungen;
    FVorhandenS = true;
    return true;
}

} // namespace rundora
