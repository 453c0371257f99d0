#pragma once

// The settings file and the index of the backups are INI files: sections in square brackets with
// key=value lines. Both are read whole into a TIniDatei, changed in memory and written back whole,
// so that sections this program does not know (or another part of it wrote) survive every write.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rundora {

class TIniDatei {
public:
    TIniDatei() = default;

    // Reads ADatei. A missing file, or one that cannot be read, gives an empty object; the result
    // says whether the file was read.
    bool Laden(const std::filesystem::path& ADatei);
    // Writes the whole object to ADatei (the folder is created first). The old file is replaced
    // only by a complete new one; the result is false when that failed.
    bool Speichern(const std::filesystem::path& ADatei) const;

    // Text form of the file: UTF-8 without byte-order mark. Parsing: lines are trimmed, ";"
    // starts a comment, a line without "=" outside a section header is skipped; section and key
    // names are compared without regard to case; the first of two equal keys counts.
    static TIniDatei AusText(std::string_view AText);
    std::string Text() const;

    std::optional<std::string> Wert(std::string_view ASektion, std::string_view AKey) const;
    std::string LiesText(std::string_view ASektion, std::string_view AKey, std::string_view AStandard) const;
    // Decimal (also "$" or "0x" hexadecimal) with an optional sign; anything else, or a number
    // beyond 32 bits, gives AStandard.
    int32_t LiesGanzzahl(std::string_view ASektion, std::string_view AKey, int32_t AStandard) const;
    // True when the number is not zero; text that is no number gives AStandard.
    bool LiesBool(std::string_view ASektion, std::string_view AKey, bool AStandard) const;

    // Sets the value of an existing key in place, or appends the key (and its section).
    // Line breaks in the value become spaces: a value is one line.
    void SchreibeText(std::string_view ASektion, std::string_view AKey, std::string_view AWert);
    void SchreibeGanzzahl(std::string_view ASektion, std::string_view AKey, int64_t AWert);
    void SchreibeBool(std::string_view ASektion, std::string_view AKey, bool AWert);

    bool SektionVorhanden(std::string_view ASektion) const;
    bool SchluesselVorhanden(std::string_view ASektion, std::string_view AKey) const;
    void SchluesselLoeschen(std::string_view ASektion, std::string_view AKey);
    void SektionLoeschen(std::string_view ASektion);
    std::vector<std::string> Sektionen() const;

private:
    // Sections and keys keep the order of the file; the indexes find them by their lower-cased
    // name, so that reading a file takes time in proportion to its length.
    struct TSektion {
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Eintraege;
        std::unordered_map<std::string, std::size_t> Index;

        const std::string* Wert(std::string_view AKey) const;
        std::string* Wert(std::string_view AKey);
        void Anhaengen(std::string AKey, std::string AWert);
        void IndexAufbauen();
    };
    TSektion* SektionSuchen(std::string_view ASektion);
    const TSektion* SektionSuchen(std::string_view ASektion) const;
    TSektion& SektionAnlegen(std::string_view ASektion);

    std::vector<TSektion> FSektionen;
    std::unordered_map<std::string, std::size_t> FIndex;
};

// Rundora's folder in the user's application-data folder: Windows %APPDATA%\Rundora, elsewhere
// $XDG_CONFIG_HOME/Rundora or ~/.config/Rundora. Without such a folder, the program's own folder.
// Every reader and writer of the settings and the backups takes its place from here.
std::filesystem::path AnwendungsdatenOrdner();

// "Rundora.ini" in AnwendungsdatenOrdner().
std::filesystem::path IniDateiname();

// The settings file as read before the main window exists; the same file as IniDateiname().
std::filesystem::path StartEinstellungsdatei();

// The value of AKey in section ASektion of ADatei, trimmed; a missing file, section or key, or a
// file that cannot be read, gives AStandard. Never throws.
std::string EinstellungLesen(const std::filesystem::path& ADatei, std::string_view ASektion,
                             std::string_view AKey, std::string_view AStandard);

} // namespace rundora
