#pragma once

// Teams and players from a spreadsheet, and back. A table (CsvTabelle.h) holds one row per
// player with the team repeated on each row, or one row per team without players; its columns
// are known by their German or English header or assigned by the user. The import is first
// worked out completely against a copy of the teams (ImportVorbereiten): what would be added or
// changed, and every row that cannot be taken with its number and reason. Only the caller
// decides to take the result over. The rules are those of typing the teams in: the limits of
// teams per category and players per team, required club and nation while they are used, the
// field lengths, a number once per team (ignoring case), and the structure protection of a
// schedule with results.
//
// A team of the file is the team of the list with the same name (ignoring case) and category;
// it is updated, not added again. Its club, nation, guest flag and group change only where the
// file gives a value. A player is the team's player with the same first and last name (ignoring
// case); he gets the file's number and data. Nothing is ever removed.

#include "app/CsvTabelle.h"
#include "data/Mannschaften.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rundora {

class TSpielplan;

// What a column holds.
enum class TImportFeld {
    Keins,
    Mannschaft,
    Verein,
    Nation,
    Damen,
    Gast,
    Gruppe,
    Vorname,
    Nachname,
    Nummer,
    Daten
};
inline constexpr int ImportFeldAnzahl = 11;

// The name of a field as the column choice shows it ("(nicht übernehmen)", "Mannschaft", ...).
std::string ImportFeldName(TImportFeld AFeld);

struct TSpaltenzuordnung {
    std::vector<TImportFeld> Felder; // one per column of the table
    bool UeberschriftS = false;      // the first row names the columns and is no data

    bool operator==(const TSpaltenzuordnung&) const = default;
};

// The columns named in the first row, in German or English; nothing when no cell of it is a
// known header. A field named twice counts for its first column, but for the number: a shirt
// number's header ("Rückennummer", "Trikot", "Jersey", ...) wins over a bare "Nr.", and a column
// that only counts the rows 1, 2, 3 ... loses against any other.
std::optional<TSpaltenzuordnung> UeberschriftErkennen(const TCsvTabelle& ATabelle);
// The widest row's number of cells.
int CsvSpaltenzahl(const TCsvTabelle& ATabelle);
// Why an assignment cannot be used with the table (no team column, a field given twice, no row
// below the header); empty when it can.
std::string ZuordnungPruefen(const TCsvTabelle& ATabelle, const TSpaltenzuordnung& AZuordnung);

// A column chosen by its header, as the command line's --column NAME=FIELD gives it.
struct TSpaltenwahl {
    std::string Ueberschrift;
    TImportFeld Feld = TImportFeld::Keins;
};
// The field of a name as a script types it ("team", "first-name", "none", ...) or as the column
// choice shows it ("Mannschaft", "(nicht übernehmen)"); case, blanks and punctuation aside.
std::optional<TImportFeld> ImportFeldVonName(std::string_view AName);
// The names a script types, in TImportFeld order: "none, team, club, ...".
std::string ImportFeldSchluessel(TImportFeld AFeld);
std::string ImportFeldSchluesselListe();
// Each chosen column takes its field, and a column the header gave that field loses it. Why the
// choice does not fit the table (a header not in the first row, or in several columns); empty
// when it was applied.
std::string SpaltenwahlAnwenden(const TCsvTabelle& ATabelle, const std::vector<TSpaltenwahl>& AWahl,
                                TSpaltenzuordnung& AZuordnung);

enum class TVorschauArt { NeueMannschaft, MannschaftAendern, NeuerSpieler, SpielerAendern, Fehler };

struct TVorschauZeile {
    TVorschauArt Art = TVorschauArt::Fehler;
    int Zeile = 0;          // the row of the table it comes from (the first one for a team)
    std::string Mannschaft; // display name with category
    std::string Spieler;    // display name with number, for players
    std::string Hinweis;    // the reason, for rows that cannot be taken

    bool operator==(const TVorschauZeile&) const = default;
};

struct TImportVorschau {
    // The teams as they would be after the import.
    TMannschaften Ergebnis;
    // Rows that cannot be taken first, then each team with its players, in file order.
    std::vector<TVorschauZeile> Zeilen;
    int Mannschaften = 0; // teams added or changed (their own fields or their players)
    int Spieler = 0;      // players added or changed
    int Fehlerzeilen = 0; // rows that cannot be taken
    // The structure protection refuses the import as a whole: its text; empty otherwise.
    std::string Sperre;
    // The ids handed out to new teams and players.
    std::set<int32_t> NeueMannschaftIds, NeueSpielerIds;
    // The columns that hold something no field takes ("Spalte 1 "Nr.""), so that nothing read is
    // dropped without a word.
    std::vector<std::string> UngenutzteSpalten;

    bool UebernahmeMoeglichS() const { return Sperre.empty() && (Mannschaften > 0 || Spieler > 0); }
};

// Ids a new team or player must not get (besides those in use).
struct TVergebeneIds {
    std::set<int32_t> Mannschaften;
    std::set<int32_t> Spieler;
};

// Works the table into ABasis. ASpielplan: the schedule the teams belong to, for the structure
// protection; nullptr when there is none.
TImportVorschau ImportVorbereiten(const TCsvTabelle& ATabelle, const TSpaltenzuordnung& AZuordnung,
                                  const TMannschaften& ABasis, const TSpielplan* ASpielplan,
                                  const TVergebeneIds& AVergeben = {});

struct TImportErgebnis {
    std::optional<TImportVorschau> Vorschau;
    std::string Fehler;              // why there is no preview
    bool SpaltenwahlFehlerS = false; // the reason is the chosen columns, not the data
};
// The whole way from the bytes of a file to the preview, the columns known by their header and
// the choices of ASpaltenwahl (the command line's import).
TImportErgebnis ImportAusText(std::string_view ABytes, const TMannschaften& ABasis,
                              const TSpielplan* ASpielplan, const TVergebeneIds& AVergeben = {},
                              const std::vector<TSpaltenwahl>& ASpaltenwahl = {});

// "12 Mannschaften, 58 Spieler übernehmen, 2 Zeilen mit Fehlern".
std::string ImportZusammenfassung(const TImportVorschau& AVorschau);
// "1 Mannschaft", "12 Mannschaften"; "1 Spieler", "58 Spieler".
std::string MannschaftenAnzahl(int AAnzahl);
std::string SpielerAnzahl(int AAnzahl);
// "Diese Spalte wird nicht übernommen: Spalte 1 "Nr.".", or empty when every column is used.
std::string UngenutzteSpaltenText(const TImportVorschau& AVorschau);
// "1 Mannschaft exportiert.", "12 Mannschaften exportiert."
std::string ExportiertText(int AMannschaften);
// The preview's columns ("Zeile", "Änderung", "Mannschaft", "Spieler", "Hinweis") and the text
// of a row's kind.
std::vector<std::string> VorschauSpalten();
std::string VorschauArtText(TVorschauArt AArt);
// The cells of a preview row; an empty one shows LeereZelle().
std::vector<std::string> VorschauZellen(const TVorschauZeile& AZeile);
std::string LeereZelle();

// The team list with players as CSV: UTF-8 with byte-order mark, semicolons, CR LF, a header in
// the program's language; one row per player with the team repeated, one row for a team without
// players. Reading it back gives the same teams and players.
std::string MannschaftenCsv(const TMannschaften& AMannschaften);

} // namespace rundora
