/*
 * Keeps column-width writes as a list of pending changes instead of a copy of the file. Every read
 * and every save reloads the file from disk and replays the pending changes over it in call order,
 * so entries written to the file in the meantime are kept.
 */
#include "app/EinstellungsdateiSpeicher.h"

#include "app/Einstellungsdatei.h"

namespace rundora {

TEinstellungsdateiSpeicher::TEinstellungsdateiSpeicher(std::filesystem::path ADatei)
    : FDatei(std::move(ADatei)) {}

TIniDatei TEinstellungsdateiSpeicher::Stand() const {
    TIniDatei Ini;
    Ini.Laden(FDatei);
    // Changes are replayed in call order, so the later one wins: a value written after its section
    // was deleted creates the section again.
    for (const TAenderung& A : FAenderungen) {
        if (A.Key)
            Ini.SchreibeText(A.Sektion, *A.Key, A.Wert);
        else
            Ini.SektionLoeschen(A.Sektion);
    }
    return Ini;
}

bool TEinstellungsdateiSpeicher::Vorhanden() const {
    std::error_code Fehler;
    // Counts as present as soon as a change is pending, even while the file does not exist yet.
    return std::filesystem::is_regular_file(FDatei, Fehler) || !FAenderungen.empty();
}

std::optional<std::string> TEinstellungsdateiSpeicher::Lesen(std::string_view ASektion,
                                                             std::string_view AKey) const {
    return Stand().Wert(ASektion, AKey);
}

void TEinstellungsdateiSpeicher::Schreiben(std::string_view ASektion, std::string_view AKey,
                                           std::string_view AWert) {
    FAenderungen.push_back({std::string(ASektion), std::string(AKey), std::string(AWert)});
}

void TEinstellungsdateiSpeicher::SektionLoeschen(std::string_view ASektion) {
    FAenderungen.push_back({std::string(ASektion), std::nullopt, std::string()});
}

bool TEinstellungsdateiSpeicher::Speichern() {
    const bool OkS = Stand().Speichern(FDatei);
    // Pending changes are dropped even when the write failed, so they are not replayed by later
    // reads.
    FAenderungen.clear();
    return OkS;
}

} // namespace rundora
