#pragma once

// The two backup dialogs without their widgets: the settings (backups on or off, how many to
// keep) and the restore list with the details of the chosen copy.

#include "app/Sicherungen.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// "5", "10", "20", "50", "Unbegrenzt".
std::vector<std::string> MaxSicherungenAuswahl();
// The entry of a count: 0 is "Unbegrenzt", 5, 20 and 50 theirs, anything else "10".
int MaxSicherungenIndex(int AMax);
// The count of an entry; 10 for an index out of range.
int MaxSicherungenAusIndex(int AIndex);

// The tournament file's name of a backup: the original's, or the backup's own without index.
std::string SicherungDateiname(const TSicherungsEintrag& AEintrag);
// The original path, or "Ursprünglicher Pfad unbekannt".
std::string SicherungOriginalText(const TSicherungsEintrag& AEintrag);

// The information text of the restore dialog with the details of the selected backup (none
// selected: only the information).
std::string SicherungsInfoText(const TSicherungsEintrag* AAuswahl);

// A path shortened with "..." to fit ABreite (as AMessen measures text): the file name stays
// whole, and as much of the folder as fits, from its end.
std::string PfadKuerzen(std::string_view APfad, int ABreite,
                        const std::function<int(std::string_view)>& AMessen);

class TDateiverwaltung;
class TSicherungen;
struct TProgrammEinstellungen;

class TSicherungsEinstellungenZustand {
public:
    // AOrdner: where the backups are kept, named in the information text.
    TSicherungsEinstellungenZustand(bool AAktivS, int AMax,
                                    std::filesystem::path AOrdner = TSicherungen::StandardOrdner());

    std::string Titel() const;
    std::string InfoText() const;
    std::string AktivCaption() const;
    std::string AnzahlCaption() const;

    bool AktivS() const { return FAktivS; }
    void SetAktivS(bool AAktivS) { FAktivS = AAktivS; }
    std::vector<std::string> AnzahlAuswahl() const { return MaxSicherungenAuswahl(); }
    int AnzahlIndex() const { return FAnzahlIndex; }
    void SetAnzahlIndex(int AIndex) { FAnzahlIndex = AIndex; }
    int MaxAnzahl() const { return MaxSicherungenAusIndex(FAnzahlIndex); }
    // The count matters only while backups are made.
    bool AnzahlFreigegebenS() const { return FAktivS; }

    // OK: the settings take the choice, and copies beyond the new count are removed at once.
    void Uebernehmen(TProgrammEinstellungen& AEinstellungen, TSicherungen& ASicherungen) const;

private:
    bool FAktivS;
    int FAnzahlIndex;
    std::filesystem::path FOrdner;
};

class TSicherungWiederherstellenZustand {
public:
    explicit TSicherungWiederherstellenZustand(TSicherungsEintraege AListe);

    std::string Titel() const;
    // Time, tournament file, original path of each backup, newest first.
    std::vector<std::vector<std::string>> Zeilen() const;
    const TSicherungsEintraege& Liste() const { return FListe; }

    int Auswahl() const { return FAuswahl; }
    // An index outside the list means none.
    void SetAuswahl(int AIndex);
    bool OeffnenFreigegebenS() const { return FAuswahl >= 0; }
    std::string InfoText() const;
    // The original's path of a row as a column of ABreite shows it.
    std::string PfadSpalte(int AZeile, int ABreite,
                           const std::function<int(std::string_view)>& AMessen) const;

    // "Sicherung öffnen": the chosen copy becomes the unsaved working state. False when none is
    // chosen or it could not be loaded (the file manager said why).
    bool Oeffnen(TDateiverwaltung& ADateien) const;

private:
    TSicherungsEintraege FListe;
    int FAuswahl = -1;
};

} // namespace rundora
