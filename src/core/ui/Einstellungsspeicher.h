#pragma once

// The values other parts of the program keep in the settings file (column widths), reached
// through this small interface: the settings file implements it, tests use the in-memory store.
// Section and key names are compared without regard to ASCII case, as in INI files.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rundora {

class TEinstellungsSpeicher {
public:
    virtual ~TEinstellungsSpeicher() = default;

    // False while there is no settings file yet: then nothing is read from it.
    virtual bool Vorhanden() const = 0;
    virtual std::optional<std::string> Lesen(std::string_view ASektion, std::string_view AKey) const = 0;
    virtual void Schreiben(std::string_view ASektion, std::string_view AKey, std::string_view AWert) = 0;
    virtual void SektionLoeschen(std::string_view ASektion) = 0;
    // Writes the file now (creating its folder when needed); false when that failed. Sections
    // and keys that belong to others stay as they are.
    virtual bool Speichern() = 0;
};

// The store every column-width tracker uses: the program's settings file, installed at start.
// nullptr (the default) means widths are neither read nor stored.
void SetEinstellungsSpeicher(TEinstellungsSpeicher* ASpeicher);
TEinstellungsSpeicher* EinstellungsSpeicher();

// A store in memory, for tests; it "exists" once something was written or when told so.
class TEinstellungsSpeicherImSpeicher : public TEinstellungsSpeicher {
public:
    bool Vorhanden() const override { return FVorhandenS; }
    void SetVorhanden(bool AVorhandenS) { FVorhandenS = AVorhandenS; }
    std::optional<std::string> Lesen(std::string_view ASektion, std::string_view AKey) const override;
    void Schreiben(std::string_view ASektion, std::string_view AKey, std::string_view AWert) override;
    void SektionLoeschen(std::string_view ASektion) override;
    bool Speichern() override;

    // How often Speichern was called.
    int Speicherungen() const { return FSpeicherungen; }
    // The whole content, "section" -> "key" -> value, names in lower case.
    const std::map<std::string, std::map<std::string, std::string>>& Inhalt() const { return FInhalt; }

private:
    bool FVorhandenS = false;
    int FSpeicherungen = 0;
    std::map<std::string, std::map<std::string, std::string>> FInhalt;
};

} // namespace rundora
