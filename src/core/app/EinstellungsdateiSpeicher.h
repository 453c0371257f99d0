#pragma once

// The settings file as the store of the column widths. Every read and write goes to the file as
// it is on disk now, so the main window's own writes of the same file are never overwritten with
// an old copy.

#include "ui/Einstellungsspeicher.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rundora {

class TIniDatei;

class TEinstellungsdateiSpeicher : public TEinstellungsSpeicher {
public:
    explicit TEinstellungsdateiSpeicher(std::filesystem::path ADatei);

    bool Vorhanden() const override;
    std::optional<std::string> Lesen(std::string_view ASektion, std::string_view AKey) const override;
    void Schreiben(std::string_view ASektion, std::string_view AKey, std::string_view AWert) override;
    void SektionLoeschen(std::string_view ASektion) override;
    bool Speichern() override;

private:
    // A change not yet written: a value, or (without key) the removal of a section.
    struct TAenderung {
        std::string Sektion;
        std::optional<std::string> Key;
        std::string Wert;
    };
    TIniDatei Stand() const;

    std::filesystem::path FDatei;
    std::vector<TAenderung> FAenderungen;
};

} // namespace rundora
