/*
 * Checks the CSV import and export. CsvLesen turns raw bytes either into rows with their source
 * line numbers and the detected separator, or into an error message. CsvZelle writes one cell for
 * export, and CsvDateiLesen reads a file up to a size limit. The read cases cover encodings,
 * separators, quoting, blank lines and the apostrophe that marks a formula. The round-trip test
 * feeds each exported cell back through CsvLesen to prove that export and import agree.
 */
#include "app/CsvTabelle.h"

#include "TempOrdner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rundora {
namespace {

using ::testing::HasSubstr;

using TZeilen = std::vector<std::vector<std::string>>;

// One read case: the input bytes, the expected rows, the source line of each row, and the
// separator that should be detected.
struct TLeseFall {
    std::string Name;
    std::string Bytes;
    TZeilen Zeilen;
    std::vector<int> Nummern;
    char Trenner;
};

TEST(CsvTabelle, LiestWasTabellenprogrammeSchreiben) {
    const std::vector<TLeseFall> Faelle = {
        {"Semikolon mit CR LF",
         "Mannschaft;Verein\r\nAdler;TSV\r\n",
         {{"Mannschaft", "Verein"}, {"Adler", "TSV"}},
         {1, 2},
         ';'},
        {"Komma ohne letzten Zeilenumbruch", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}, ','},
        {"Tabulator mit leeren Zellen (Zwischenablage)",
         "a\t\tc\r\n\tb\t\r\n",
         {{"a", "", "c"}, {"", "b", ""}},
         {1, 2},
         '\t'},
        {"Anführungszeichen mit Trenner, Quote und Zeilenumbruch",
         "Name;Daten\r\n\"Adler; Nord\";\"sagt \"\"hallo\"\"\r\nzweite Zeile\"\r\nBiber;x\r\n",
         {{"Name", "Daten"}, {"Adler; Nord", "sagt \"hallo\"\r\nzweite Zeile"}, {"Biber", "x"}},
         {1, 2, 3},
         ';'},
        {"Leerzeilen zählen mit, werden aber übergangen",
         "a;b\r\n\r\n;\r\nc;d\r\n",
         {{"a", "b"}, {"c", "d"}},
         {1, 4},
         ';'},
        {"Komma in Anführungszeichen entscheidet nicht über den Trenner",
         "\"a,b,c\";d\n",
         {{"a,b,c", "d"}},
         {1},
         ';'},
        {"UTF-8 mit BOM", "\xEF\xBB\xBFM\xC3\xBCller;x\n", {{"Müller", "x"}}, {1}, ';'},
        {"Windows-1252",
         "M\xFCller;Stra\xDF"
         "e \x80\n",
         {{"Müller", "Straße €"}},
         {1},
         ';'},
        {"UTF-16 mit BOM",
         std::string("\xFF\xFE"
                     "a\0;\0\xFC\0\n\0",
                     10),
         {{"a", "ü"}},
         {1},
         ';'},
        {"Leerzeichen um Zellen fallen weg", "  a  ; \" b \" \n", {{"a", "b"}}, {1}, ';'},
        {"Ein Apostroph vor einer Formel fällt weg, jedes andere bleibt",
         "'=1+1;'+49;''-x;'s Gravenhage;O'Neill;'\n",
         {{"=1+1", "+49", "'-x", "'s Gravenhage", "O'Neill", "'"}},
         {1},
         ';'},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const TCsvErgebnis E = CsvLesen(F.Bytes);
        // ASSERT ends the case on a failed read so the Tabelle accesses below never touch an empty
        // result, and the message shows why the read failed.
        ASSERT_TRUE(E.Tabelle) << E.Fehler;
        EXPECT_EQ(E.Tabelle->Zeilen, F.Zeilen);
        EXPECT_EQ(E.Tabelle->Zeilennummern, F.Nummern);
        EXPECT_EQ(E.Tabelle->Trenner, F.Trenner);
    }
}

TEST(CsvTabelle, UnlesbaresWirdBenannt) {
    std::string VieleZeilen;
    // 10000 rows, well past the row limit while staying under the byte limit.
    for (int i = 0; i < 10000; ++i)
        VieleZeilen += "Team " + std::to_string(i) + ";Verein\r\n";
    // Each refused input must carry both the common lead sentence and its own reason. In the
    // quoted-line-break case, the quoted pair is row 1, Müller row 2, the blank row 3 and Bär row
    // 4, so rows 2 and 4 are named.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"", "Es sind keine Daten vorhanden."},
        {" \r\n\t\r\n", "Es sind keine Daten vorhanden."},
        {"a;b\r\n\"offen;c\r\nd;e\r\n",
         "Das Anführungszeichen am Anfang eines Feldes in Zeile 2 wird nicht geschlossen."},
        {"a;b\r\nx;y\"z\r\n",
         "In Zeile 2 steht ein Anführungszeichen an einer Stelle, an der keines erwartet wird."},
        {VieleZeilen, "Die Daten haben mehr als 1000 Zeilen."},
        {"Mannschaft\r\n" + std::string(5 * 1024 * 1024, 'x') + "\r\n", "Die Daten sind größer als 2 MB."},
        {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "Die Daten sind kein Text"},
        // UTF-8 with one row saved by another program: refused, not turned into "FÃ¼chse".
        {"Mannschaft\r\nF\xC3\xBC"
         "chse K\xC3\xB6ln\r\nM\xFC"
         "ller\r\n",
         "Die Daten sind in UTF-8 geschrieben, aber in Zeile 3 stehen Zeichen in einer anderen Kodierung "
         "(wohl Windows-1252). Sie würden als falsche Buchstaben übernommen. Bitte speichere die Tabelle als "
         "CSV-Datei "
         "in UTF-8"},
        // Rows count as the parser counts them: the line break inside quotes makes no row.
        {"\"K\xC3\xB6ln\r\nNord\";x\r\nM\xFC"
         "ller\r\n\r\nB\xE4r\r\n",
         "in den Zeilen 2, 4 stehen Zeichen in einer anderen Kodierung"},
        {"\xEF\xBB\xBFMannschaft\r\nM\xFC"
         "ller\r\n",
         "in Zeile 2 stehen Zeichen in einer anderen Kodierung"},
    };
    for (const auto& [Bytes, Meldung] : Faelle) {
        SCOPED_TRACE(Meldung);
        const TCsvErgebnis E = CsvLesen(Bytes);
        EXPECT_FALSE(E.Tabelle);
        EXPECT_THAT(E.Fehler, HasSubstr("Die Daten können nicht eingelesen werden."));
        EXPECT_THAT(E.Fehler, HasSubstr(Meldung));
    }
}

TEST(CsvTabelle, ZellenWerdenNurWennNoetigInAnfuehrungszeichenGesetzt) {
    // A cell is quoted only when it holds the separator, a quote, a line break or outer blanks,
    // and inner quotes are doubled. A comma is harmless under a semicolon separator.
    EXPECT_EQ(CsvZelle("Adler", ';'), "Adler");
    EXPECT_EQ(CsvZelle("Adler, Nord", ';'), "Adler, Nord");
    EXPECT_EQ(CsvZelle("Adler; Nord", ';'), "\"Adler; Nord\"");
    EXPECT_EQ(CsvZelle("sagt \"hi\"", ';'), "\"sagt \"\"hi\"\"\"");
    EXPECT_EQ(CsvZelle("a\r\nb", ';'), "\"a\r\nb\"");
    EXPECT_EQ(CsvZelle(" a", ';'), "\" a\"");
}

// What a spreadsheet would evaluate goes out as text and comes back unchanged.
TEST(CsvTabelle, FormelnGehenAlsTextHinausUndUnveraendertZurueck) {
    // A value starting with =, +, -, @ or a tab gets an apostrophe in front, as does one whose
    // leading apostrophe stands before such a character, so reading back strips exactly one. A
    // leading CR gets the apostrophe and quotes as well. Digits and inner apostrophes or equals
    // signs stay as they are.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"+49 30 1234", "'+49 30 1234"},
        {"-x", "'-x"},
        {"@a", "'@a"},
        {"\tTab", "'\tTab"},
        {"\rCR", "\"'\rCR\""},
        {"'=schon markiert", "''=schon markiert"},
        {"007", "007"},
        {"O'Neill", "O'Neill"},
        {"'s Gravenhage", "'s Gravenhage"},
        {"a;b\"c", "\"a;b\"\"c\""},
        {"x=1", "x=1"},
    };
    for (const auto& [Wert, Zelle] : Faelle) {
        SCOPED_TRACE(Wert);
        EXPECT_EQ(CsvZelle(Wert, ';'), Zelle);
        // Below a header, as in an export: the first row decides the separator.
        const TCsvErgebnis E = CsvLesen("Kopf;Wert\r\nx;" + Zelle + "\r\n");
        ASSERT_TRUE(E.Tabelle) << E.Fehler;
        EXPECT_EQ(E.Tabelle->Zeilen, TZeilen({{"Kopf", "Wert"}, {"x", Wert}}));
    }
}

TEST(CsvTabelle, OrdnerUndFehlendeDateienWerdenBenannt) {
    TTempOrdner Ordner{"rundora_csv"};
    // A folder passed as a file is named as such, using the display name given as the second
    // argument.
    const TCsvDatei AlsOrdner = CsvDateiLesen(Ordner.Pfad(), "Anmeldungen");
    EXPECT_FALSE(AlsOrdner.Bytes);
    EXPECT_EQ(AlsOrdner.Fehler,
              "\"Anmeldungen\" ist ein Ordner, keine Datei. Bitte wähle die Tabelle selbst, eine CSV-Datei.");
    const TCsvDatei Fehlt = CsvDateiLesen(Ordner / "fehlt.csv", "fehlt.csv");
    EXPECT_FALSE(Fehlt.Bytes);
    EXPECT_THAT(Fehlt.Fehler,
                ::testing::StartsWith("Die Datei \"fehlt.csv\" kann nicht gelesen werden.\r\n\r\n"));
    // One byte more than a list may have is read, no more.
    const TCsvDatei Gross =
        CsvDateiLesen(Ordner.Schreiben("gross.csv", std::string(MaxCsvBytes + 100, 'x')), "");
    ASSERT_TRUE(Gross.Bytes);
    EXPECT_EQ(Gross.Bytes->size(), MaxCsvBytes + 1);
}

TEST(CsvTabelle, ZitateWerdenAufLesbareLaengeGekuerzt) {
    EXPECT_EQ(ZitatKuerzen("Adler"), "Adler");
    EXPECT_EQ(ZitatKuerzen(std::string(60, 'x')), std::string(60, 'x'));
    // Quotes keep up to 60 characters. Longer ones are cut to 60 and get an ellipsis.
    EXPECT_EQ(ZitatKuerzen(std::string(2 * 1024 * 1024, 'x')), std::string(60, 'x') + "…");
    // Cut between characters, never inside one.
    std::string Umlaute;
    for (int i = 0; i < 61; ++i)
        Umlaute += "ä";
    // Each ä takes two bytes in UTF-8, so 61 of them are 122 bytes and the cut after 60 characters
    // falls at byte 120.
    EXPECT_EQ(ZitatKuerzen(Umlaute), Umlaute.substr(0, 120) + "…");
    EXPECT_EQ(ZeilennummernText({3}), "3");
    // Eleven numbers: the first ten are listed and the rest is replaced by an ellipsis.
    EXPECT_EQ(ZeilennummernText({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "2, 3, 4, 5, 6, 7, 8, 9, 10, 11, …");
}

} // namespace
} // namespace rundora
