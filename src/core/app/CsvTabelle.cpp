/*
 * Turns the bytes of a team list file into a table of trimmed cells. The bytes are decoded to
 * UTF-8 from UTF-16 with a byte-order mark, from UTF-8 or from Windows-1252, checked for binary
 * content, and parsed with libcsv after the separator is guessed from the first row. TSammler
 * receives libcsv's field and row callbacks, drops blank rows and keeps each kept row's
 * spreadsheet row number for later messages. Every failure becomes a translated message in the
 * result instead of an exception. CsvZelle writes a cell so that CsvLesen reads it back, quoting
 * it and putting an apostrophe before formula-like text.
 */
#include "app/CsvTabelle.h"

#include "data/DateiZugriff.h"
#include "data/Systemgrund.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "TeamImport";

// Each pair of bytes is one code unit in the given byte order; a high surrogate followed by a low
// one combines into one character. Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600.
std::string Utf16NachUtf8(std::string_view ABytes, bool AGrossS) {
    std::string Ergebnis;
    Ergebnis.reserve(ABytes.size());
    const auto Einheit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(ABytes[i]);
        const auto b = static_cast<unsigned char>(ABytes[i + 1]);
        return AGrossS ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    // The condition i + 1 < size demands a whole unit, so an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < ABytes.size(); i += 2) {
        char32_t Zeichen = Einheit(i);
        // The low surrogate is looked at only when all of its two bytes are there.
        if (Zeichen >= 0xD800 && Zeichen <= 0xDBFF && i + 3 < ABytes.size()) {
            const char32_t Zweites = Einheit(i + 2);
            if (Zweites >= 0xDC00 && Zweites <= 0xDFFF) {
                Zeichen = 0x10000 + ((Zeichen - 0xD800) << 10) + (Zweites - 0xDC00);
                // Skips the low surrogate; the loop then adds two more.
                i += 2;
            }
        }
        // A surrogate left unpaired becomes the replacement character U+FFFD.
        if (Zeichen >= 0xD800 && Zeichen <= 0xDFFF)
            Zeichen = 0xFFFD;
        Utf8Anhaengen(Ergebnis, Zeichen);
    }
    return Ergebnis;
}

// Control characters other than tab and line breaks do not occur in a spreadsheet's text.
bool SiehtBinaerAus(std::string_view AText) {
    // A single such byte anywhere rejects the whole text.
    for (const char c : AText) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F)
            return true;
    }
    return false;
}

// The separator is the one of tab, semicolon and comma met most often outside quotes in the
// first row; on a tie tab wins, then semicolon (German spreadsheets write numbers with commas).
char TrennerErkennen(std::string_view AText) {
    // Only the first row is counted: counting stops at the first line break outside quotes.
    // Example: "Name;Verein,Ort" counts tab 0, semicolon 1 and comma 1, a tie that gives ';';
    // "a\tb;c" gives tab.
    std::array<int, 3> Anzahl{};
    bool InAnfuehrungS = false;
    for (const char c : AText) {
        if (c == '"')
            InAnfuehrungS = !InAnfuehrungS;
        else if (!InAnfuehrungS && (c == '\r' || c == '\n'))
            break;
        else if (!InAnfuehrungS && c == '\t')
            ++Anzahl[0];
        else if (!InAnfuehrungS && c == ';')
            ++Anzahl[1];
        else if (!InAnfuehrungS && c == ',')
            ++Anzahl[2];
    }
    if (Anzahl[0] >= Anzahl[1] && Anzahl[0] >= Anzahl[2] && Anzahl[0] > 0)
        return '\t';
    // A comma is chosen only with strictly more commas than semicolons; with none of the three,
    // ';' is the result.
    if (Anzahl[2] > Anzahl[1])
        return ',';
    return ';';
}

// Collects libcsv's fields and rows and counts the rows as a spreadsheet does.
struct TSammler {
    TCsvTabelle Tabelle;
    std::vector<std::string> Zeile;
    // Counts every row ended, blank ones included, so that the numbers match those a spreadsheet
    // shows.
    int Zeilennummer = 0;
    // The last terminator reported, so that the LF of a CR LF is not counted as a second row.
    int LetzterAbschluss = 0;
    // Set instead of stopping the parse; CsvLesen reports it once parsing is done.
    bool ZuVieleS = false;

    static void Feld(void* AFeld, std::size_t ALaenge, void* ASammler) {
        auto* S = static_cast<TSammler*>(ASammler);
        // libcsv hands over a pointer and a length; the bytes are copied into a string of the
        // current row.
        S->Zeile.emplace_back(static_cast<const char*>(AFeld), ALaenge);
    }

    static void Zeilenende(int AZeichen, void* ASammler) {
        auto* S = static_cast<TSammler*>(ASammler);
        // Every line break outside a field is reported; the LF of a CR LF is no row of its own.
        if (S->Zeile.empty() && AZeichen == CSV_LF && S->LetzterAbschluss == CSV_CR) {
            S->LetzterAbschluss = 0;
            return;
        }
        S->LetzterAbschluss = AZeichen;
        ++S->Zeilennummer;
        // A row in which IstLeer holds for every cell, or which has no cells at all, is counted
        // but not kept, so later row numbers stay right.
        const bool LeerS = std::all_of(S->Zeile.begin(), S->Zeile.end(),
                                       [](const std::string& AZelle) { return IstLeer(AZelle); });
        if (!LeerS) {
            // Rows beyond MaxCsvZeilen are dropped and only flagged.
            if (static_cast<int>(S->Tabelle.Zeilen.size()) >= MaxCsvZeilen)
                S->ZuVieleS = true;
            else {
                S->Tabelle.Zeilen.push_back(std::move(S->Zeile));
                S->Tabelle.Zeilennummern.push_back(S->Zeilennummer);
            }
        }
        S->Zeile.clear();
    }
};

// Tells libcsv that only the space character counts as padding, so a tab is never taken for white
// space when it is the separator.
int NurLeerzeichen(unsigned char AZeichen) {
    return AZeichen == ' ' ? 1 : 0;
}

TCsvErgebnis Fehler(std::string AText) {
    return {std::nullopt, std::move(AText)};
}

// The reason follows the general message after a blank line.
std::string LesefehlerText(std::string_view AGrund) {
    return Translate(Abschnitt, "ReadFailed", "Die Daten können nicht eingelesen werden.") + "\r\n\r\n" +
           std::string(AGrund);
}

// What the bytes say about UTF-8: whether any character beyond ASCII is valid UTF-8, and the
// rows (counted as the parser counts them, a line break inside quotes is no new row) that hold
// bytes which are not.
struct TUtf8Befund {
    bool MehrbyteS = false;
    std::vector<int> Zeilen;
};

// Walks the bytes tracking quotes as the parser does, so the row numbers agree with its rows. A
// decoded U+FFFD counts as invalid unless the bytes consumed are the encoding of U+FFFD itself.
// Rows only grow, so comparing with the last entry lists each row once.
TUtf8Befund Utf8Pruefen(std::string_view ABytes) {
    TUtf8Befund Befund;
    int Zeile = 1;
    bool InAnfuehrungS = false;
    std::size_t Pos = 0;
    while (Pos < ABytes.size()) {
        const char c = ABytes[Pos];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t Vorher = Pos;
            const bool GueltigS = Utf8Naechstes(ABytes, Pos) != 0xFFFD ||
                                  ABytes.substr(Vorher, Pos - Vorher) == std::string_view("\xEF\xBF\xBD");
            if (GueltigS)
                Befund.MehrbyteS = true;
            else if (Befund.Zeilen.empty() || Befund.Zeilen.back() != Zeile)
                Befund.Zeilen.push_back(Zeile);
            // Utf8Naechstes has already moved Pos past the sequence; a byte of 0x80 or above is
            // never a quote or a line break.
            continue;
        }
        ++Pos;
        if (c == '"')
            InAnfuehrungS = !InAnfuehrungS;
        else if (!InAnfuehrungS &&
                 (c == '\n' || (c == '\r' && (Pos == ABytes.size() || ABytes[Pos] != '\n'))))
            ++Zeile;
    }
    return Befund;
}

std::string GemischteKodierungText(const std::vector<int>& AZeilen) {
    const std::string Rat = Translate(
        Abschnitt, "EncodingAdvice",
        "Sie würden als falsche Buchstaben übernommen. Bitte speichere die Tabelle als CSV-Datei in UTF-8 "
        "(in der "
        "Tabellenkalkulation der Zeichensatz „Unicode (UTF-8)“ oder das Format „CSV UTF-8“) und importiere "
        "sie erneut.");
    // One row gets the singular text; several go through ZeilennummernText, which lists at most
    // ten.
    if (AZeilen.size() == 1)
        return Format(
                   Translate(Abschnitt, "EncodingMixed1",
                             "Die Daten sind in UTF-8 geschrieben, aber in Zeile %d stehen Zeichen in einer "
                             "anderen Kodierung (wohl Windows-1252)."),
                   {int64_t(AZeilen.front())}) +
               " " + Rat;
    return Format(Translate(Abschnitt, "EncodingMixedN",
                            "Die Daten sind in UTF-8 geschrieben, aber in den Zeilen %s stehen Zeichen in "
                            "einer anderen Kodierung (wohl Windows-1252)."),
                  {ZeilennummernText(AZeilen)}) +
           " " + Rat;
}

// The bytes as UTF-8: a byte-order mark decides; else valid UTF-8 stays, and bytes without any
// UTF-8 character beyond ASCII are Windows-1252. UTF-8 with a few foreign bytes is refused.
TCsvErgebnis TextDekodieren(std::string_view ABytes, std::string& AText) {
    // FF FE marks UTF-16 little-endian, FE FF big-endian; the mark itself is dropped.
    if (ABytes.starts_with("\xFF\xFE")) {
        AText = Utf16NachUtf8(ABytes.substr(2), false);
        return {};
    }
    if (ABytes.starts_with("\xFE\xFF")) {
        AText = Utf16NachUtf8(ABytes.substr(2), true);
        return {};
    }
    const bool BomS = ABytes.starts_with("\xEF\xBB\xBF");
    const std::string_view Rest = BomS ? ABytes.substr(3) : ABytes;
    // Valid UTF-8 is taken as it is, without the mark if there was one.
    if (Utf8Gueltig(Rest)) {
        AText = std::string(Rest);
        return {};
    }
    const TUtf8Befund Befund = Utf8Pruefen(Rest);
    // Invalid bytes beside a UTF-8 mark or beside valid multibyte characters mean a mixed encoding
    // and are refused with their rows. Otherwise, as with "Müller" saved as Windows-1252, whose
    // lone byte for ü is no valid UTF-8, the whole text is converted from Windows-1252.
    if (BomS || Befund.MehrbyteS)
        return Fehler(LesefehlerText(GemischteKodierungText(Befund.Zeilen)));
    AText = Windows1252NachUtf8(Rest);
    return {};
}

// A formula as a spreadsheet would see it, behind any number of apostrophes.
bool SiehtWieFormelAus(std::string_view AText) {
    // Leading apostrophes are skipped. Example: "''=1" looks like a formula, while "'''" does not,
    // because nothing follows the apostrophes.
    const std::size_t Erstes = AText.find_first_not_of('\'');
    return Erstes != std::string_view::npos &&
           std::string_view("=+-@\t\r").find(AText[Erstes]) != std::string_view::npos;
}

} // namespace

TCsvErgebnis CsvLesen(std::string_view ABytes) {
    // Checked on the raw bytes before any decoding; the megabytes in the message are rounded down.
    if (ABytes.size() > MaxCsvBytes)
        return Fehler(LesefehlerText(
            Format(Translate(Abschnitt, "TooBig",
                             "Die Daten sind größer als %d MB. Eine Mannschaftsliste ist viel kleiner; bitte "
                             "prüfe, ob die richtige Datei gewählt wurde."),
                   {int64_t(MaxCsvBytes / (1024 * 1024))})));
    std::string Text;
    if (TCsvErgebnis Kodierung = TextDekodieren(ABytes, Text); !Kodierung.Fehler.empty())
        return Kodierung;
    if (IstLeer(Text))
        return Fehler(LesefehlerText(Translate(Abschnitt, "Empty", "Es sind keine Daten vorhanden.")));
    // Runs on the decoded text, so a UTF-16 file is judged after its conversion.
    if (SiehtBinaerAus(Text))
        return Fehler(LesefehlerText(Translate(
            Abschnitt, "Binary",
            "Die Daten sind kein Text, sondern enthalten Steuerzeichen. Bitte speichere die Tabelle als "
            "CSV-Datei (Trennzeichen Semikolon, Komma oder Tabulator).")));

    csv_parser Parser{};
    // CSV_STRICT makes a misplaced quote an error and CSV_STRICT_FINI an unclosed quote at the
    // end, while CSV_REPALL_NL reports every line break, which TSammler needs to count blank rows.
    if (csv_init(&Parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0)
        return Fehler(LesefehlerText(Translate(Abschnitt, "NoMemory", "Es ist nicht genug Speicher frei.")));
    // Guessed from the decoded text and also stored in the table, so the same separator can be
    // used when writing.
    const char Trenner = TrennerErkennen(Text);
    csv_set_delim(&Parser, static_cast<unsigned char>(Trenner));
    csv_set_space_func(&Parser, NurLeerzeichen);
    TSammler Sammler;
    Sammler.Tabelle.Trenner = Trenner;
    // csv_parse returns how many bytes it processed; fewer than given means that it stopped on an
    // error.
    const std::size_t Gelesen =
        csv_parse(&Parser, Text.data(), Text.size(), TSammler::Feld, TSammler::Zeilenende, &Sammler);
    const bool ParseFehlerS = Gelesen != Text.size();
    const int Fehlerart = ParseFehlerS ? csv_error(&Parser) : CSV_SUCCESS;
    // csv_fini runs only after a complete parse; it hands the last row, when no line break follows
    // it, to the same callbacks.
    const bool SchlussFehlerS =
        !ParseFehlerS && csv_fini(&Parser, TSammler::Feld, TSammler::Zeilenende, &Sammler) != 0;
    const int Schlussart = SchlussFehlerS ? csv_error(&Parser) : CSV_SUCCESS;
    // Freed before any of the returns below.
    csv_free(&Parser);

    // The row being read when the parser stopped: the one the quote belongs to.
    const int64_t Zeile = Sammler.Zeilennummer + 1;
    if (ParseFehlerS && Fehlerart == CSV_EPARSE)
        return Fehler(LesefehlerText(Format(
            Translate(Abschnitt, "QuoteMisplaced",
                      "In Zeile %d steht ein Anführungszeichen an einer Stelle, an der keines erwartet "
                      "wird. Ein Feld mit Anführungszeichen muss ganz in Anführungszeichen stehen, und "
                      "Anführungszeichen darin werden verdoppelt."),
            {Zeile})));
    if (SchlussFehlerS && Schlussart == CSV_EPARSE)
        return Fehler(LesefehlerText(Format(
            Translate(Abschnitt, "QuoteUnclosed",
                      "Das Anführungszeichen am Anfang eines Feldes in Zeile %d wird nicht geschlossen."),
            {Zeile})));
    // Any other failure of the parser is reported as lack of memory.
    if (ParseFehlerS || SchlussFehlerS)
        return Fehler(LesefehlerText(Translate(Abschnitt, "NoMemory", "Es ist nicht genug Speicher frei.")));
    if (Sammler.ZuVieleS)
        return Fehler(LesefehlerText(Format(
            Translate(Abschnitt, "TooManyRows",
                      "Die Daten haben mehr als %d Zeilen. Eine Mannschaftsliste hat höchstens 36 "
                      "Mannschaften mit je 6 Spielern; bitte prüfe, ob die richtige Datei gewählt wurde."),
            {int64_t(MaxCsvZeilen)})));
    if (Sammler.Tabelle.Zeilen.empty())
        return Fehler(LesefehlerText(Translate(Abschnitt, "Empty", "Es sind keine Daten vorhanden.")));
    // Each cell is trimmed, and then one apostrophe is removed when the rest looks like a formula,
    // undoing CsvZelle. Example: "  '=1" becomes "'=1" and then "=1", while "'Hallo" keeps its
    // apostrophe.
    for (auto& Zeile : Sammler.Tabelle.Zeilen)
        for (auto& Zelle : Zeile) {
            Zelle = Trimmen(Zelle);
            // The apostrophe CsvZelle (or a spreadsheet) put before a formula-like text.
            if (Zelle.starts_with('\'') && SiehtWieFormelAus(std::string_view(Zelle).substr(1)))
                Zelle.erase(0, 1);
        }
    return {std::move(Sammler.Tabelle), {}};
}

TCsvDatei CsvDateiLesen(const std::filesystem::path& APfad, const std::string& AName) {
    std::error_code Fehler;
    // A folder gets its own message before any attempt to open it.
    if (std::filesystem::is_directory(APfad, Fehler))
        return {std::nullopt, Format(Translate(Abschnitt, "FileIsFolder",
                                               "\"%s\" ist ein Ordner, keine Datei. Bitte wähle die "
                                               "Tabelle selbst, eine CSV-Datei."),
                                     {AName})};
    const auto LeseFehler = [&](const std::string& AGrund) {
        std::string Text = Format(
            Translate(Abschnitt, "FileReadError", "Die Datei \"%s\" kann nicht gelesen werden."), {AName});
        if (!IstLeer(AGrund))
            Text += "\r\n\r\n" + Trimmen(AGrund);
        return TCsvDatei{std::nullopt, Text};
    };
    std::string Grund;
    const TDatei Datei = DateiZumLesenOeffnen(APfad, Grund);
    if (!Datei)
        return LeseFehler(Grund);
    // One byte more than the limit is read, so a larger file arrives at CsvLesen with more than
    // MaxCsvBytes bytes and is refused there, without the whole file being read.
    std::string Inhalt(MaxCsvBytes + 1, '\0');
    const std::size_t Gelesen = std::fread(Inhalt.data(), 1, Inhalt.size(), Datei.get());
    if (std::ferror(Datei.get()))
        return LeseFehler(SystemgrundAusErrno(errno));
    // Shrinks the buffer to the bytes actually read.
    Inhalt.resize(Gelesen);
    return {std::move(Inhalt), {}};
}

std::string ZeilennummernText(const std::vector<int>& AZeilen) {
    // Ten rows are enough to find the place; a longer list would only be read out.
    constexpr std::size_t Hoechstens = 10;
    std::string Text;
    // Example: {3, 7} gives "3, 7"; with twelve rows the first ten are listed and followed by ",
    // …".
    for (std::size_t i = 0; i < AZeilen.size() && i < Hoechstens; ++i)
        Text += (i > 0 ? ", " : "") + std::to_string(AZeilen[i]);
    if (AZeilen.size() > Hoechstens)
        Text += ", …";
    return Text;
}

std::string ZitatKuerzen(std::string_view AText, std::size_t AZeichen) {
    std::size_t Pos = 0;
    // Counts characters as UTF-8 sequences, not bytes. Example: "Müller" with AZeichen 3 gives
    // "Mül…".
    for (std::size_t Zeichen = 0; Zeichen < AZeichen && Pos < AText.size(); ++Zeichen)
        Utf8Naechstes(AText, Pos);
    // A text of at most AZeichen characters comes back unchanged; with AZeichen 0 a text that is
    // not empty becomes "…" alone.
    if (Pos >= AText.size())
        return std::string(AText);
    return std::string(AText.substr(0, Pos)) + "…";
}

std::string CsvZelle(std::string_view AText, char ATrenner) {
    // The apostrophe makes a spreadsheet show formula-like text as text, and CsvLesen removes it
    // again: "=1+2" is written as "'=1+2".
    const std::string Text = SiehtWieFormelAus(AText) ? "'" + std::string(AText) : std::string(AText);
    // Quotes are needed when the text holds the separator, a quote or a line break, or begins or
    // ends with a space. With ';', "A;B" becomes "\"A;B\"".
    const bool QuotenS = Text.find_first_of(std::string{ATrenner, '"', '\r', '\n'}) != std::string::npos ||
                         (!Text.empty() && (Text.front() == ' ' || Text.back() == ' '));
    if (!QuotenS)
        return Text;
    std::string Ergebnis = "\"";
    for (const char c : Text) {
        // Each quote inside is doubled: Sag "Hi" is written as "Sag ""Hi""".
        if (c == '"')
            Ergebnis += '"';
        Ergebnis += c;
    }
    return Ergebnis + "\"";
}

} // namespace rundora
