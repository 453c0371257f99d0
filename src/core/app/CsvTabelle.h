#pragma once

// A spreadsheet's text as a table of cells: a CSV file (comma, semicolon or tab; UTF-8 with or
// without byte-order mark, UTF-16 with one, else Windows-1252) or rows copied from a spreadsheet
// (tab-separated). The cells are parsed by libcsv in its strict mode, so a quote out of place is
// reported instead of swallowing the rest of the file.
//
//   const TCsvErgebnis E = CsvLesen(Bytes);
//   if (!E.Tabelle)
//       ARueckfragen.Fehler(E.Fehler);

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// More is no team list: 36 teams with 6 players each fit many times over.
inline constexpr std::size_t MaxCsvBytes = 2 * 1024 * 1024;
inline constexpr int MaxCsvZeilen = 1000;

struct TCsvTabelle {
    // The rows that hold at least one cell, in file order; blank lines are left out.
    std::vector<std::vector<std::string>> Zeilen;
    // The row number of each, as a spreadsheet counts them (the first line is 1; a cell with
    // line breaks inside stays one row).
    std::vector<int> Zeilennummern;
    char Trenner = ';';

    bool operator==(const TCsvTabelle&) const = default;
};

struct TCsvErgebnis {
    std::optional<TCsvTabelle> Tabelle;
    // Why the text cannot be read; empty with a table.
    std::string Fehler;
};

// Reads raw bytes (a file's or the clipboard's). Never throws.
TCsvErgebnis CsvLesen(std::string_view ABytes);

// The bytes as UTF-8: a byte-order mark decides, else valid UTF-8 stays, anything else is taken
// for Windows-1252.
std::string CsvTextNachUtf8(std::string_view ABytes);

// One cell as written to a CSV file: quoted when it holds the separator, a quote, a line break
// or spaces at either end.
std::string CsvZelle(std::string_view AText, char ATrenner);

} // namespace rundora
