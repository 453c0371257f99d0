/*
 * Tests the backup store and its helpers: safe file names, a case-folding path hash, timestamp
 * texts, and the texts of the settings and backup chooser. The fixture builds a store in a
 * temporary folder whose clock reads the member FJetzt, so a test sets the time before each backup
 * and can predict the names it gets. Each backup is a copy named from the safe name, the exact
 * stamp and the path hash, and it is recorded under a "Backup." section of an index file. Listing
 * returns copies newest first, and pruning counts copies per original file.
 */
#include "app/Sicherungen.h"
#include "app/Einstellungsdatei.h"
#include "app/SicherungsDialoge.h"

#include "TempOrdner.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

namespace fs = std::filesystem;

class SicherungenTest : public ::testing::Test {
protected:
    TTempOrdner FTemp{"rundora_sicherungen"};
    // Fixed clock value. The lambda in FSicherungen reads it on every call, so changing FJetzt
    // between backups changes the time the store sees.
    TZeitpunkt FJetzt{2024, 3, 9, 14, 5, 7, 42};
    // Declared after FTemp and FJetzt because members are built in declaration order, and this
    // constructor needs the folder and captures this.
    TSicherungen FSicherungen{FTemp / "Sicherungen", [this] { return FJetzt; }};

    // Writes a tournament file under Turniere in the temporary folder and returns its path, so
    // each backup test has a file that exists.
    fs::path Turnier(std::string_view AName, std::string_view AInhalt = "RDX12 …") {
        return FTemp.Schreiben("Turniere/" + std::string(AName), AInhalt);
    }
    // A failed backup records a test failure with the store's error text, but the helper still
    // returns LetzteSicherung so the test can go on.
    fs::path Sichern(const fs::path& ADatei) {
        std::string Fehler;
        EXPECT_TRUE(FSicherungen.SicherungErstellen(ADatei, Fehler)) << Fehler;
        return FSicherungen.LetzteSicherung();
    }
    // File names of the listed backups, in listing order.
    std::vector<std::string> Namen() const {
        std::vector<std::string> Ergebnis;
        for (const auto& E : FSicherungen.SicherungenAuflisten())
            Ergebnis.push_back(E.SicherungsDatei.filename().string());
        return Ergebnis;
    }
    // Reads the index file the store writes, so tests can check its sections and keys directly.
    TIniDatei Index() const {
        TIniDatei Ini;
        Ini.Laden(FSicherungen.IndexDatei());
        return Ini;
    }
};

// Formats a path hash as eight uppercase hex digits, as it appears in backup names. The hash is
// reduced mod 1000000007, which is below 2^32, so the unsigned cast keeps every bit, and eight
// digits plus the terminator fit the 16-byte buffer.
std::string HashText(std::string_view APfad) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "%08X", static_cast<unsigned>(PfadHash(APfad)));
    return Text;
}

TEST(SicherungsNamenTest, SafeNamesReplaceOnlyForbiddenCharacters) {
    struct TFall {
        std::string Original;
        std::string Erwartet;
    };
    // Forbidden characters become '_' and the extension and surrounding blanks are dropped. A name
    // left empty becomes Turnier, and a bare dot file keeps its whole text.
    const std::vector<TFall> Faelle = {
        {"/t/Hafen|Nord.rdx", "Hafen_Nord"},
        {"/t/a\"b*c<d>e?f:g.rdx", "a_b_c_d_e_f_g"},
        {"/t/   .rdx", "Turnier"},
        {"/t/.rdx", ".rdx"}, // a dot file has no extension
        {"/t/ Süd-Cup 2024 (Damen) .rdx", "Süd-Cup 2024 (Damen)"},
#ifdef _WIN32
        {"/t/a\\b.rdx", "b"}, // a folder separator there
#else
        {"/t/a\\b.rdx", "a_b"},
#endif
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Original);
        EXPECT_EQ(SichererName(Utf8NachPfad(Fall.Original)), Fall.Erwartet);
    }
}

TEST(SicherungsNamenTest, LongNamesAreCutAtAWholeCharacter) {
    // Worked case: 79 ASCII bytes plus a two-byte UTF-8 letter make 81 bytes, which is over the
    // 80-byte limit, so the cut falls before that letter instead of splitting it.
    const std::string Lang = std::string(79, 'x') + "äöü" + std::string(200, 'y');
    const std::string Name = SichererName("/t/" + Lang + ".rdx");
    EXPECT_EQ(Name, std::string(79, 'x')); // "ä" would not fit whole
    // Any overlong name ends at no more than 80 bytes.
    EXPECT_LE(SichererName("/t/" + std::string(300, 'z') + ".rdx").size(), 80u);
}

TEST(SicherungsNamenTest, PathHashIsTheSameForEveryCaseAndDiffersBetweenFolders) {
    // h = ((('/' * 131 + 'A') * 131 + '/') * 131 + 'B') mod 1000000007
    const uint64_t Erwartet = ((((uint64_t('/') * 131 + 'A') * 131 + '/') * 131 + 'B') % 1000000007);
    // The expected value uses uppercase letters for lowercase input, so the hash folds case first
    // and then takes each character as a base-131 digit.
    EXPECT_EQ(PfadHash("/a/b"), Erwartet);
    EXPECT_EQ(PfadHash("/a/b"), PfadHash("/A/B"));
    EXPECT_EQ(PfadHash("/t/süd.rdx"), PfadHash("/T/SÜD.RDX"));
    // Paths that differ only in one folder digit must still give different hashes, because the
    // hash is part of each backup name.
    EXPECT_NE(PfadHash("/t1/a.rdx"), PfadHash("/t2/a.rdx"));
    // Beyond the 16-bit plane the two UTF-16 code units count.
    EXPECT_EQ(PfadHash("\xF0\x9F\x8E\xBE"), (uint64_t(0xD83C) * 131 + 0xDFBE) % 1000000007);
}

TEST(SicherungsNamenTest, TimeStampsAreReadOnlyWhenTheyAreValid) {
    struct TFall {
        const char* Text;
        bool GueltigS;
    };
    // The stamp must be exactly YYYYMMDD_HHMMSS_mmm. A leap day counts only in a leap year. Month
    // 13 and hour 24 are rejected, and so are a wrong separator, a misplaced underscore, a
    // non-digit and a four-digit millisecond part.
    const std::vector<TFall> Faelle = {
        {"20240229_235959_999", true},  {"20230229_120000_000", false},  {"20241301_120000_000", false},
        {"20240101_240000_000", false}, {"20240101-120000_000", false},  {"2024010_1120000_000", false},
        {"20240101_12000a_000", false}, {"20240101_120000_0000", false},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Text);
        EXPECT_EQ(ZeitstempelLesen(Fall.Text).has_value(), Fall.GueltigS);
    }
    const TZeitpunkt Z{2024, 3, 9, 14, 5, 7, 42};
    // The stamp pads every field to fixed width and reads back to the same value. The display text
    // drops the milliseconds, while its reader also accepts them after a dot and rejects a day the
    // month does not have.
    EXPECT_EQ(ZeitstempelText(Z), "20240309_140507_042");
    EXPECT_EQ(ZeitstempelLesen(ZeitstempelText(Z)), Z);
    EXPECT_EQ(ZeitpunktText(Z), "09.03.2024 14:05:07");
    EXPECT_EQ(ZeitpunktTextLesen("09.03.2024 14:05:07.042"), Z);
    EXPECT_FALSE(ZeitpunktTextLesen("31.02.2024 14:05:07"));
}

TEST_F(SicherungenTest, AMissingFileNeedsNoBackup) {
    std::string Fehler;
    // With no file at the path, SicherungErstellen returns true, makes no copy and leaves
    // LetzteSicherung empty.
    EXPECT_TRUE(FSicherungen.SicherungErstellen(FTemp / "neu.rdx", Fehler));
    EXPECT_TRUE(FSicherungen.LetzteSicherung().empty());
    EXPECT_FALSE(fs::exists(FSicherungen.Ordner())); // not even the folder
}

TEST_F(SicherungenTest, BackupCopiesTheFileAndRecordsItInTheIndex) {
#ifdef _WIN32
    // Windows allows none of the characters that backup names replace.
    const fs::path Datei = Turnier("Hafen Nord.rdx", "Inhalt A");
    const std::string Basis = "Hafen Nord_20240309_140507_042_" + HashText(PfadText(Datei));
#else
    // Expected base name: the safe name, the stamp of FJetzt and the hash of the original's path
    // text, joined by underscores. The copy adds the .rdx extension.
    const fs::path Datei = Turnier("Hafen|Nord.rdx", "Inhalt A");
    const std::string Basis = "Hafen_Nord_20240309_140507_042_" + HashText(PfadText(Datei));
#endif
    const fs::path Kopie = Sichern(Datei);
    EXPECT_EQ(Kopie.filename().string(), Basis + ".rdx");
    EXPECT_EQ(DateiLesen(Kopie), "Inhalt A");

    // The index section is named Backup. plus the copy's stem, and it holds the original path, the
    // exact stamp and the display time.
    const TIniDatei Ini = Index();
    EXPECT_EQ(Ini.LiesText("Backup." + Basis, "OriginalDatei", ""), PfadText(Datei));
    EXPECT_EQ(Ini.LiesText("Backup." + Basis, "ZeitpunktExakt", ""), "20240309_140507_042");
    EXPECT_EQ(Ini.LiesText("Backup." + Basis, "Zeitpunkt", ""), "09.03.2024 14:05:07");

    // The same millisecond again: a second copy beside the first, never over it.
    const fs::path Zweite = Sichern(Datei);
    // A name that is already taken gets _1 before the extension, so the first copy keeps its
    // content.
    EXPECT_EQ(Zweite.filename().string(), Basis + "_1.rdx");
    EXPECT_EQ(DateiLesen(Kopie), "Inhalt A");
    const auto Liste = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Liste.size(), 2u);
    EXPECT_EQ(Liste[0].SicherungsDatei, Zweite) << "of two copies in one millisecond the later is the newest";
}

TEST_F(SicherungenTest, AFailedBackupLeavesNoCopyAndSaysWhy) {
    const fs::path Datei = Turnier("a.rdx");
    // The backup folder's place is taken by a file.
    FTemp.Schreiben("Sicherungen", "kein Ordner");
    std::string Fehler;
    // Creating the folder fails before any copy is made, and the error is the store's message for
    // a path part that is not a folder.
    EXPECT_FALSE(FSicherungen.SicherungErstellen(Datei, Fehler));
    EXPECT_EQ(Fehler, "Ein Teil des Pfades ist kein Ordner.");

    // The index cannot be written: the copy made goes again.
    TTempOrdner Anderer;
    // A second store in another temporary folder backs up the same original, so the fixture's
    // folder stays untouched.
    TSicherungen Sicherungen(Anderer / "S", [this] { return FJetzt; });
    fs::create_directories(Anderer / "S" / "Sicherungen.ini"); // a folder where the index belongs
    Fehler.clear();
    EXPECT_FALSE(Sicherungen.SicherungErstellen(Datei, Fehler));
    EXPECT_NE(Fehler.find("Sicherungen.ini"), std::string::npos) << Fehler;
    // Only the directory standing where the index belongs is left, because the copy made before
    // the failed index write was deleted again.
    std::vector<fs::path> Reste;
    for (const auto& E : fs::directory_iterator(Anderer / "S"))
        Reste.push_back(E.path().filename());
    EXPECT_EQ(Reste, std::vector<fs::path>{"Sicherungen.ini"});
}

TEST_F(SicherungenTest, PruningKeepsTheNewestOfThatFileOnly) {
    const fs::path A = Turnier("a.rdx");
    const fs::path B = Turnier("b.rdx");
    FJetzt.Sekunde = 0;
    Sichern(B);
    for (int Sekunde = 1; Sekunde <= 6; ++Sekunde) {
        FJetzt.Sekunde = Sekunde;
        Sichern(A);
    }
    // Worked order: b is backed up at second 0, then a at seconds 1 to 6. Newest first, indices 0
    // to 5 are a's copies from second 6 down to second 1, and index 6 is b's copy, so index 5 is
    // a's oldest.
    const auto Vorher = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Vorher.size(), 7u);
    const fs::path Aelteste = Vorher[5].SicherungsDatei; // a's first, second last before b's
    ASSERT_EQ(Vorher[5].OriginalDatei, PfadText(A));

    FSicherungen.SicherungenBegrenzen(A, 0); // unlimited: nothing goes
    EXPECT_EQ(FSicherungen.SicherungenAuflisten().size(), 7u);

    // A limit of 5 on a's six copies removes just the oldest one, both its file and its index
    // section, and leaves b's older copy alone.
    FSicherungen.SicherungenBegrenzen(A, 5);
    const auto Nachher = FSicherungen.SicherungenAuflisten();
    EXPECT_EQ(Nachher.size(), 6u);
    EXPECT_FALSE(fs::exists(Aelteste));
    EXPECT_FALSE(Index().SektionVorhanden("Backup." + Aelteste.stem().string()));
    EXPECT_EQ(Nachher.back().OriginalDatei, PfadText(B)); // b's backup is older but another file's

    // A limit of 1 for every original keeps a's copy from second 6 and b's single copy.
    FSicherungen.AlleSicherungenBegrenzen(1);
    const auto Rest = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Rest.size(), 2u);
    EXPECT_EQ(Rest[0].Zeitpunkt.Sekunde, 6);
    EXPECT_EQ(Rest[1].OriginalDatei, PfadText(B));
}

TEST_F(SicherungenTest, TheCopyJustMadeStaysEvenWhenTheClockWentBack) {
    const fs::path A = Turnier("a.rdx");
    FJetzt.Stunde = 20;
    Sichern(A);
    Sichern(A);
    FJetzt.Stunde = 8; // the clock was set back
    const fs::path Neu = Sichern(A);
    // There are two copies at hour 20 (the second with _1) and then one at hour 8, which sorts as
    // the oldest. Passing it as the third argument keeps it, so with a limit of 1 both hour-20
    // copies go.
    FSicherungen.SicherungenBegrenzen(A, 1, Neu);
    const auto Rest = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Rest.size(), 1u);
    EXPECT_EQ(Rest[0].SicherungsDatei, Neu);
}

TEST_F(SicherungenTest, BackupsWithoutIndexAreListedWithTheTimeFromTheirName) {
    // These hand-placed files have no index sections, except the one written for Handkopie below.
    fs::create_directories(FSicherungen.Ordner());
    // Older names, a name without stamp (its file time counts) and a file that is no backup.
    FTemp.Schreiben("Sicherungen/Alt_Cup_20230102_030405_006_ABCDEF01.rdx", "x");
    FTemp.Schreiben("Sicherungen/Alt_Cup_20230102_030405_005_ABCDEF01_1.rdx", "x");
    FTemp.Schreiben("Sicherungen/Handkopie.RDX", "x");
    FTemp.Schreiben("Sicherungen/Notiz.txt", "x");
    FTemp.Schreiben("Sicherungen/Sicherungen.ini", "[Backup.Handkopie]\nZeitpunkt=01.01.2020 10:00:00\n");

    // Three entries: the two stamped copies and Handkopie, whose uppercase extension still counts.
    // Notiz.txt is skipped. Stamped names take their time from the name, so 006 ranks before 005
    // with _1, and Handkopie takes its time from the Zeitpunkt key of its section.
    const auto Liste = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Liste.size(), 3u);
    EXPECT_EQ(Liste[0].SicherungsDatei.filename(), "Alt_Cup_20230102_030405_006_ABCDEF01.rdx");
    EXPECT_EQ(Liste[1].SicherungsDatei.filename(), "Alt_Cup_20230102_030405_005_ABCDEF01_1.rdx");
    EXPECT_EQ(Liste[0].Zeitpunkt, (TZeitpunkt{2023, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Liste[2].Zeitpunkt, (TZeitpunkt{2020, 1, 1, 10, 0, 0, 0}));
    // With no index section the original is unknown. The empty path is shown as a fixed text, and
    // the file name comes from the copy itself.
    EXPECT_TRUE(Liste[0].OriginalDatei.empty());
    EXPECT_EQ(SicherungOriginalText(Liste[0]), "Ursprünglicher Pfad unbekannt");
    EXPECT_EQ(SicherungDateiname(Liste[0]), "Alt_Cup_20230102_030405_006_ABCDEF01.rdx");
    // Unknown originals are never pruned.
    FSicherungen.AlleSicherungenBegrenzen(1);
    // Pruning groups copies by original, so entries with an empty original are left out of it.
    EXPECT_EQ(FSicherungen.SicherungenAuflisten().size(), 3u);
}

TEST_F(SicherungenTest, BracketsAndLongNamesSurviveTheIndex) {
    // The brackets end up in the section name Backup.<stem>, and the original path must still read
    // back intact.
    const fs::path Datei = Turnier("Cup [2024] " + std::string(150, 'n') + ".rdx");
    const fs::path Kopie = Sichern(Datei);
    // The safe name is at most 80 bytes, so the copy name is at most 80 + 1 + 19 + 1 + 8 + 4 = 113
    // bytes, below the 140 checked here.
    EXPECT_LT(Kopie.filename().string().size(), 140u);
    const auto Liste = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Liste.size(), 1u);
    EXPECT_EQ(Liste[0].OriginalDatei, PfadText(Datei));
}

TEST(SicherungsDialogeTest, CountChoices) {
    EXPECT_EQ(MaxSicherungenAuswahl(), (std::vector<std::string>{"5", "10", "20", "50", "Unbegrenzt"}));
    // Counts map to list positions. 0 means unlimited and sits at position 4, and a count that is
    // not offered, such as 7, maps to position 1, the entry for 10.
    const std::vector<std::pair<int, int>> Faelle = {{0, 4}, {5, 0}, {10, 1}, {20, 2}, {50, 3}, {7, 1}};
    for (const auto& [Anzahl, Index] : Faelle) {
        SCOPED_TRACE(Anzahl);
        EXPECT_EQ(MaxSicherungenIndex(Anzahl), Index);
    }
    // Position 4 gives 0 for unlimited, and a position beyond the list gives 10.
    EXPECT_EQ(MaxSicherungenAusIndex(4), 0);
    EXPECT_EQ(MaxSicherungenAusIndex(9), 10);
}

// The settings name the folder the backups really go to, on every platform.
TEST(SicherungsDialogeTest, SettingsNameTheBackupFolder) {
    // The info text quotes the given folder and breaks lines with CR LF.
    const TSicherungsEinstellungenZustand Zustand(true, 10, "/home/anna/.local/share/Rundora/Sicherungen");
    EXPECT_EQ(
        Zustand.InfoText(),
        "Vor dem Überschreiben einer vorhandenen Rundoradatei wird automatisch eine Sicherung erstellt.\r\n"
        "Die Sicherungen liegen im Ordner \"/home/anna/.local/share/Rundora/Sicherungen\" und verändern "
        "die Turnierdatei nicht.\r\n\r\nBei Unbegrenzt werden alte Sicherungen nicht automatisch "
        "gelöscht.");
    const TSicherungsEinstellungenZustand Standard(true, 10);
    // Without a folder argument, the text names the default backup folder, converted from a path
    // to UTF-8.
    EXPECT_NE(Standard.InfoText().find(PfadNachUtf8(TSicherungen::StandardOrdner())), std::string::npos);
}

TEST(SicherungsDialogeTest, DetailsOfTheSelectedBackup) {
    // The details show the time with a trailing h, then the original's file name alone, then its
    // full path.
    TSicherungsEintrag E{"/s/a_x.rdx", "/home/anna/Turniere/Süd.rdx", TZeitpunkt{2024, 3, 9, 14, 5, 7, 42}};
    EXPECT_EQ(
        SicherungsInfoText(&E),
        "Wähle die gewünschte Sicherung aus.\r\nDie Sicherung wird als ungespeicherter Arbeitsstand geladen; "
        "deine aktuelle Originaldatei wird dabei nicht überschrieben.\r\n\r\nAusgewählte Sicherung:\r\n"
        "Zeitpunkt: 09.03.2024 14:05:07 h\r\nTurnierdatei: Süd.rdx\r\n"
        "Originaldatei: /home/anna/Turniere/Süd.rdx");
}

TEST(SicherungsDialogeTest, LongPathsAreShortenedFromTheFront) {
    // Width is measured in bytes here, so a two-byte letter counts twice.
    const auto Messen = [](std::string_view AText) { return static_cast<int>(AText.size()); };
    struct TFall {
        int Breite;
        std::string Erwartet;
    };
#ifdef _WIN32
    const std::string Pfad = "C:\\Users\\anna\\Turniere\\2024\\Süd.rdx";
    const std::vector<TFall> Faelle = {
        {100, Pfad},
        {30, "C:\\...\\Turniere\\2024\\Süd.rdx"},
        {20, "C:\\...\\2024\\Süd.rdx"},
        {5, "...\\Süd.rdx"},
    };
#else
    const std::string Pfad = "/home/anna/Turniere/2024/Süd.rdx";
    const std::vector<TFall> Faelle = {
        {100, Pfad},
        {30, "/.../Turniere/2024/Süd.rdx"},
        {20, "/.../2024/Süd.rdx"},
        {5, ".../Süd.rdx"},
    };
#endif
    // Worked case for width 30: the full path is 33 bytes, and leading folders are replaced by ...
    // one at a time until the text is 27 bytes. At width 5 even the root goes, and ... with the
    // file name remains, although it is still wider than 5.
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Breite);
        EXPECT_EQ(PfadKuerzen(Pfad, Fall.Breite, Messen), Fall.Erwartet);
    }
}

} // namespace
} // namespace rundora
