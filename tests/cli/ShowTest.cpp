/*
 * Checks how the show command handles damaged, missing and over-long tournament files, using
 * copies of the example files from BeispielOrdner written into the test folder. Each damaged copy
 * must end with status 2, empty standard output and an error that begins with the expected text.
 */
#include "CliLauf.h"

namespace rundora::test {
namespace {

class Show : public CliTest {};

TEST_F(Show, BeschaedigteDateienMeldenDenLadefehler) {
    const auto Original = DateiLesen(BeispielOrdner() / "Stadtpokal.rdx");
    // With more than 100 bytes, the three cuts below (12 bytes, half, all but one) give three
    // different lengths, each shorter than the file.
    ASSERT_GT(Original.size(), 100u);
    struct TFall {
        std::string Name;
        std::string Inhalt;
        std::string Meldung;
    };
    const std::string Unvollstaendig =
        "Die Datei \"kaputt.rdx\" konnte nicht geöffnet werden!\n\nDatei unvollständig\n";
    const std::vector<TFall> Faelle = {
        {"nach der Kennung abgeschnitten", Original.substr(0, 12), Unvollstaendig},
        {"in der Mitte abgeschnitten", Original.substr(0, Original.size() / 2), Unvollstaendig},
        {"letztes Byte fehlt", Original.substr(0, Original.size() - 1), Unvollstaendig},
        {"leer", "", "Die Datei \"kaputt.rdx\" konnte nicht geöffnet werden!\n\n"},
        {"kleingeschriebene Kennung", std::string("\x00\x05rdx12", 7) + Original.substr(7),
         "Die Datei \"kaputt.rdx\" konnte nicht geöffnet werden!\n\nDas Dateiformat ist unbekannt!\n"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // Every case overwrites the same kaputt.rdx, so the file name in each message stays the
        // same.
        DateiSchreiben(Pfad("kaputt.rdx"), Fall.Inhalt);
        const auto Lauf = Starten({"show", "kaputt.rdx"});
        EXPECT_EQ(Lauf.Status, 2);
        EXPECT_EQ(Lauf.Ausgabe, "");
        // Only the first Meldung.size() characters are compared, so details after the expected
        // text are allowed; the empty case thus checks just the open message and a blank line.
        EXPECT_EQ(Lauf.Fehler.substr(0, Fall.Meldung.size()), Fall.Meldung) << Lauf.Fehler;
    }
}

TEST_F(Show, EineFehlendeDateiMeldetNurDenOeffnungsfehler) {
    const auto Lauf = Starten({"show", "fehlt.rdx"});
    EXPECT_EQ(Lauf.Status, 2);
    EXPECT_EQ(Lauf.Ausgabe, "");
    EXPECT_EQ(Lauf.Fehler, "Die Datei \"fehlt.rdx\" konnte nicht geöffnet werden!\n");
}

TEST_F(Show, ZusaetzlicheBytesNachDemEndeWerdenNichtGelesen) {
    const auto Original = DateiLesen(BeispielOrdner() / "Minipokal.rdx");
    DateiSchreiben(Pfad("lang.rdx"), Original + "Anhang");
    const auto Lauf = Starten({"show", "lang.rdx"});
    EXPECT_EQ(Lauf.Status, 0) << Lauf.Fehler;
    // Bytes after the end are ignored: the output must equal the JSON stored beside the example.
    EXPECT_EQ(Lauf.Ausgabe, DateiLesen(BeispielOrdner() / "Minipokal.json"));
}

} // namespace
} // namespace rundora::test
