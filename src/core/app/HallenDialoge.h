#pragma once

// The halls list and the hall dialog without their widgets. The list works on a copy of the
// tournament's halls; the tournament sees it only when the caller takes the copy over after OK
// (HallenUebernehmen).

#include "data/Hallen.h"
#include "texts/Rueckfragen.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace rundora {

inline constexpr int MaxHallennameZeichen = 20;

struct THallenTexte {
    std::string Titel;                // "Hallen"
    std::string Liste;                // the list's name for screen readers
    std::vector<std::string> Spalten; // "Halle", "Name", "Verwendet", "Finale"
    std::string Hinzufuegen, Ok, Schliessen;
    std::string MenueHinzufuegen, MenueBearbeiten, MenueEntfernen;
};
THallenTexte HallenTexte();

struct THalleTexte {
    std::string Name;                         // "&Hallenname:"
    std::string Verwendung;                   // "Halle verwenden für"
    std::vector<std::string> VerwendungWerte; // the three texts of THalleVerwendet
    std::string Finale;                       // "Finalhalle für"
    std::vector<std::string> FinaleWerte;     // the four texts of THalleFinale
    std::string Ok, Abbrechen;
};
THalleTexte HalleTexte();

// The hall being added or edited.
class THalleBearbeitenZustand {
public:
    // AAlleHallen: every hall of the list's working copy, for the duplicate-name check.
    THalleBearbeitenZustand(const THalleRec& AHalle, const THallen& AAlleHallen, std::string ATitel,
                            TRueckfragen& ARueckfragen);

    const std::string& Titel() const { return FTitel; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& AName) { FName = AName; }
    int Verwendung() const { return FVerwendung; } // ordinal of THalleVerwendet
    void SetVerwendung(int AIndex);
    int Finale() const { return FFinale; } // ordinal of THalleFinale
    void SetFinale(int AIndex);

    bool OkMoeglichS() const;
    // OK refused: says that the name is blank.
    void PflichtfeldMelden() const;
    // OK: false (the dialog stays open, the name field is focused and selected) when another hall
    // has the same name ignoring case; the message has been shown.
    bool Pruefen() const;
    // The hall with the trimmed name.
    THalleRec Daten() const;

private:
    THalleRec FHalle;
    THallen FAlleHallen;
    std::string FTitel;
    TRueckfragen& FRueckfragen;
    std::string FName;
    int FVerwendung = 0;
    int FFinale = 0;
};

// Opens the hall dialog for a state; true after OK. The wx view implements it, tests script it.
using THalleDialog = std::function<bool(THalleBearbeitenZustand&)>;

class THallenZustand {
public:
    THallenZustand(const THallen& AHallen, TRueckfragen& ARueckfragen);

    const THallen& Hallen() const { return FHallen; }
    // One row per hall in stored order: number, name, use, finals.
    std::vector<std::vector<std::string>> Zeilen() const;
    std::vector<std::string> Zeile(int AIndex) const;

    // The focused row, -1 for none.
    int Auswahl() const { return FAuswahl; }
    void SetAuswahl(int AIndex);
    bool BearbeitenMoeglichS() const { return FAuswahl >= 0; }

    // The commands. Each returns true when the working copy changed; the focused row is then
    // Auswahl(). The hall dialog opens through ADialog.
    bool Hinzufuegen(const THalleDialog& ADialog);
    bool Bearbeiten(const THalleDialog& ADialog);
    bool Entfernen();

    // The id for a new hall: free in the working copy and never one the list started with or
    // handed out before, so that a deleted hall's id does not come back within one opening.
    int32_t NeueId() const;

private:
    THallen FHallen;
    TRueckfragen& FRueckfragen;
    std::set<int32_t> FVergebeneIds;
    int FAuswahl = -1;
};

} // namespace rundora
