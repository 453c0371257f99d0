#pragma once

// The tournament information dialog without its widgets: name, period, organiser and the logo as
// chosen in the dialog, when OK may be pressed, loading and removing the logo, and what OK
// stores in the tournament.

#include "data/Daten.h"
#include "texts/Rueckfragen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// Longest texts the fields accept, in characters.
inline constexpr int MaxTurniernameZeichen = 50;
inline constexpr int MaxZeitraumZeichen = 50;
inline constexpr int MaxVeranstalterZeichen = 50;

struct TTurnierinformationenTexte {
    std::string Titel;                        // "Turnierinformationen"
    std::string Name, Zeitraum, Veranstalter; // labels with access keys
    std::string Ok, Abbrechen, LogoLaden, LogoEntfernen;
    std::string LogoVorschau; // the name a screen reader gives the preview
};
TTurnierinformationenTexte TurnierinformationenTexte();

class TTurnierinformationenZustand {
public:
    explicit TTurnierinformationenZustand(TRueckfragen& ARueckfragen) : FRueckfragen(ARueckfragen) {}

    // With ANeuS the dialog starts empty without a logo (a new tournament); otherwise with the
    // tournament's details and logo.
    void Init(const TDaten& ADaten, bool ANeuS);

    // The fields, indexed 0 name, 1 period, 2 organiser.
    enum TFeld { fName = 0, fZeitraum = 1, fVeranstalter = 2 };
    const std::string& Feld(TFeld AFeld) const { return FFelder[AFeld]; }
    void SetFeld(TFeld AFeld, const std::string& AText);

    // The field the dialog starts on: the one the user came from (0 name, 1 period, 2 organiser;
    // anything else means the name).
    void SetStartfeld(int AFeld) {
        FStartfeld = AFeld >= fName && AFeld <= fVeranstalter ? TFeld(AFeld) : fName;
    }
    TFeld Startfeld() const { return FStartfeld; }

    // Name and period must hold more than blanks; the organiser is optional.
    bool OkMoeglichS() const;
    // Enter while OK is disabled: the first blank one of name and period.
    std::optional<TFeld> ErstesLeeresPflichtfeld() const;
    // OK refused: says which required field is blank.
    void PflichtfeldMelden() const;

    const std::string& LogoDateiname() const { return FLogoDateiname; }
    const std::string& LogoFormat() const { return FLogoFormat; }
    const std::vector<uint8_t>& LogoDaten() const { return FLogoDaten; }
    // At least one byte and a format: the remove button is enabled.
    bool LogoVorhandenS() const;

    // The picture dialog's title, start folder and filter.
    TDateiwahl Bildwahl(const std::string& AOrdner) const;
    // The load button: asks for a picture through the interaction interface and loads it.
    // True when the dialog's logo was replaced; a refused file is reported and changes nothing.
    bool LogoLadenBefehl(const std::string& AOrdner);
    // Loads APfad as the dialog's logo: a file of another kind, a file whose content is not a
    // picture of its kind, one too large or unreadable is reported as an error.
    bool LogoLaden(const std::filesystem::path& APfad);
    void LogoEntfernen();

    // OK: the three texts exactly as typed and the logo go into the tournament, which is marked
    // as changed. Announces that the details were taken over.
    void Uebernehmen(TDaten& ADaten) const;

private:
    TRueckfragen& FRueckfragen;
    TFeld FStartfeld = fName;
    std::string FFelder[3];
    std::string FLogoDateiname;
    std::string FLogoFormat;
    std::vector<uint8_t> FLogoDaten;
};

// Whether the bytes start the way a picture of AFormat ("png", "jpg"/"jpeg", "bmp") does.
bool LogoInhaltPasst(const std::string& AFormat, const std::vector<uint8_t>& ADaten);

} // namespace rundora
