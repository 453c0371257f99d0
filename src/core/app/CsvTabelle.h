#pragma once

// A spreadsheet's text as a table of cells: a CSV file (comma, semicolon or tab; UTF-8 with or
// without byte-order mark, UTF-16 with one, else Windows-1252) or rows copied from a spreadsheet
// (tab-separated). The cells are parsed by libcsv in its strict mode, so a quote out of place is
// reported instead of swallowing the rest of the file.
//
// A file that is UTF-8 but for a few bytes (one row typed in another program) is refused with
// those rows named: decoding it as Windows-1252 would garble every umlaut of the file, and
// guessing row by row would put names into the tournament that nobody has seen. Only a file
// without a single UTF-8 character beyond ASCII is taken for Windows-1252.
//
//   const TCsvErgebnis E = CsvLesen(Bytes);
//   if (!E.Tabelle)
//       ARueckfragen.Fehler(E.Fehler);

#include <cstddef>
#include <filesystem>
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

struct TCsvDatei {
    std::optional<std::string> Bytes;
    // Why the file cannot be read (a folder, missing, no permission); empty with bytes.
    std::string Fehler;
};
// A file's bytes, at most one more than MaxCsvBytes, so that a huge file is refused by its size
// without being read whole. AName is the file as the user gave it, for the message.
TCsvDatei CsvDateiLesen(const std::filesystem::path& APfad, const std::string& AName);

// One cell as written to a CSV file: quoted when it holds the separator, a quote, a line break
// or spaces at either end. A cell a spreadsheet would take for a formula (beginning with =, +,
// -, @, a tab or a CR, also behind apostrophes) gets an apostrophe in front, as spreadsheets mark
// text themselves; CsvLesen takes exactly that one apostrophe away again.
std::string CsvZelle(std::string_view AText, char ATrenner);

// "3" or "3, 7, 12"; after ten rows ", …".
std::string ZeilennummernText(const std::vector<int>& AZeilen);

// A value quoted in a message: at most AZeichen characters, a longer one cut with "…".
std::string ZitatKuerzen(std::string_view AText, std::size_t AZeichen = 60);

} // namespace rundora
