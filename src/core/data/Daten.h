#pragma once

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rundora {

class TRueckfragen;

// The tournament: its details and logo, halls, teams and schedule.
class TDaten {
public:
    TDaten() { Clear(); }

    bool SpeichernS = false;
    std::string Name;
    std::string Zeit;
    std::string Veranstalter;
    std::string TurnierLogoDateiname;
    std::string TurnierLogoFormat;
    std::vector<uint8_t> TurnierLogoDaten;

    THallen Hallen;
    TMannschaften Mannschaften;
    TSpielplan Spielplan;

    void Clear();
    void Assign(const TDaten& ADaten);

    void SetTurnierLogo(const std::string& ADateiname, const std::string& AFormat,
                        const std::vector<uint8_t>& ADaten);
    void ClearTurnierLogo();
    bool TurnierLogoVorhanden() const;

    // Reads a tournament file of any version. On failure LadeFehlerText says why; with
    // ARueckfragen the failure is also shown there.
    bool LoadFromFile(const std::filesystem::path& AFilename, TRueckfragen* ARueckfragen = nullptr);
    // Writes the tournament as the newest version. The previous file is replaced only when the
    // new one is complete; on any failure it stays as it was and the result is false.
    // When a value the file cannot hold (or a team limit) refused the save, SpeicherFehlerText
    // says which; a failure of the disk leaves it empty and SystemFehlerText holds the system's
    // reason instead.
    bool SaveToFile(const std::filesystem::path& AFilename);
    const std::string& LadeFehlerText() const { return FLadeFehlerText; }
    const std::string& SpeicherFehlerText() const { return FSpeicherFehlerText; }
    const std::string& SystemFehlerText() const { return FSystemFehlerText; }

    // Everything but the transient SpeichernS and the load failure text.
    bool InhaltGleich(const TDaten& B) const {
        return Name == B.Name && Zeit == B.Zeit && Veranstalter == B.Veranstalter &&
               TurnierLogoDateiname == B.TurnierLogoDateiname && TurnierLogoFormat == B.TurnierLogoFormat &&
               TurnierLogoDaten == B.TurnierLogoDaten && Hallen == B.Hallen &&
               Mannschaften == B.Mannschaften && Spielplan == B.Spielplan;
    }

private:
    std::string FLadeFehlerText;
    std::string FSpeicherFehlerText;
    std::string FSystemFehlerText;
};

// The category of a match: from the team on side 1, else side 2, else a placeholder code on
// side 1, else side 2, else men.
bool KategorieVonSpiel(const TSpielRec& ASpiel, const TMannschaften& AMannschaften);

// The text of the load error dialog for a file.
std::string LadeFehlerMeldung(const std::string& ADateiname, const std::string& ALadeFehlerText);

} // namespace rundora
