#include "app/CsvTabelle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rundora {
namespace {

using ::testing::HasSubstr;

using TZeilen = std::vector<std::vector<std::string>>;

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
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const TCsvErgebnis E = CsvLesen(F.Bytes);
        ASSERT_TRUE(E.Tabelle) << E.Fehler;
        EXPECT_EQ(E.Tabelle->Zeilen, F.Zeilen);
        EXPECT_EQ(E.Tabelle->Zeilennummern, F.Nummern);
        EXPECT_EQ(E.Tabelle->Trenner, F.Trenner);
    }
}

TEST(CsvTabelle, UnlesbaresWirdBenannt) {
    std::string VieleZeilen;
    for (int i = 0; i < 10000; ++i)
        VieleZeilen += "Team " + std::to_string(i) + ";Verein\r\n";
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
    EXPECT_EQ(CsvZelle("Adler", ';'), "Adler");
    EXPECT_EQ(CsvZelle("Adler, Nord", ';'), "Adler, Nord");
    EXPECT_EQ(CsvZelle("Adler; Nord", ';'), "\"Adler; Nord\"");
    EXPECT_EQ(CsvZelle("sagt \"hi\"", ';'), "\"sagt \"\"hi\"\"\"");
    EXPECT_EQ(CsvZelle("a\r\nb", ';'), "\"a\r\nb\"");
    EXPECT_EQ(CsvZelle(" a", ';'), "\" a\"");
}

} // namespace
} // namespace rundora
