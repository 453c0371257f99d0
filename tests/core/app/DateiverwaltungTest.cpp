/*
 * Tests the file commands of TDateiverwaltung (open, save, save as, close and restoring a backup)
 * against a real temporary folder. A fixture wires the manager to tournament data, program
 * settings, a backup store in that folder and a scripted dialog object. That object's queued
 * answers decide each question, and its log records what was asked and shown. Each test writes
 * tournament files with Turnier and runs a command. It then compares the log, the data's name and
 * unsaved flag, the bound file name, the recent-files list and the files on disk.
 */
#include "app/Dateiverwaltung.h"
#include "app/Programmeinstellungen.h"

#include "data/Daten.h"
#include "data/Systemgrund.h"

#include "../texts/SkriptRueckfragen.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <deque>
#include <system_error>

namespace rundora {
namespace {

namespace fs = std::filesystem;
using TAntwort = TJaNeinAbbrechen;

// What the user was asked and shown, one line each, as the file commands' tests compare it.
std::vector<std::string> Zeilen(const TSkriptRueckfragen& ASkript) {
    // Each log record becomes one line prefixed by its kind, so a test compares a whole exchange
    // as a list of strings. Kinds without a case fall to "? " plus ArtName, so they still show up
    // in a mismatch.
    std::vector<std::string> Ergebnis;
    for (const auto& R : ASkript.Protokoll()) {
        switch (R.Art) {
        case TRueckfrageArt::JaNeinAbbrechen:
            Ergebnis.push_back("Frage");
            break;
        case TRueckfrageArt::DateiSpeichern:
            Ergebnis.push_back("SpeichernUnter " + R.Dateiwahl.Ordner + " | " + R.Dateiwahl.Dateiname);
            break;
        case TRueckfrageArt::Fehler:
            Ergebnis.push_back("Fehler " + R.Text);
            break;
        case TRueckfrageArt::Information:
            Ergebnis.push_back("Info " + R.Text);
            break;
        case TRueckfrageArt::Ansage:
            Ergebnis.push_back("Ansage " + R.Text);
            break;
        case TRueckfrageArt::Textdialog:
            // A text dialog with the error sound gets "Textfehler ", so it can be told apart from
            // a plain one with the same text.
            Ergebnis.push_back(std::string(R.Klang == TMeldungsklang::Fehler ? "Textfehler " : "Text ") +
                               R.Titel + ": " + R.Text);
            break;
        default:
            Ergebnis.push_back(std::string("? ") + ArtName(R.Art));
            break;
        }
    }
    return Ergebnis;
}

// The reason for an error, as the messages quote it.
std::string Grund(std::errc AFehler) {
    // Systemgrund turns the code into the text the manager puts under its messages, so
    // expectations follow the platform's wording.
    return Systemgrund(std::make_error_code(AFehler));
}

// Removes one trailing full stop; empty text stays empty. For example, "abc." becomes "abc" and
// "abc" is unchanged.
std::string OhneSchlusspunkt(std::string AText) {
    if (!AText.empty() && AText.back() == '.')
        AText.pop_back();
    return AText;
}

// Members are built in declaration order. The temp folder therefore exists before the backup store
// takes a path inside it, and everything passed to FDateien by reference is built before FDateien.
class DateiverwaltungTest : public ::testing::Test {
protected:
    TTempOrdner FTemp{"rundora_dateien"};
    TDaten FDaten;
    TProgrammEinstellungen FEinstellungen;
    // Backups go to the "Sicherungen" subfolder; one test replaces it with a regular file to make
    // backups fail.
    TSicherungen FSicherungen{FTemp / "Sicherungen"};
    TSkriptRueckfragen FUi;
    // Counters raised by the callbacks handed to FDateien; the open test expects exactly one write
    // after a successful open.
    int FAnzeigen = 0;
    int FSchreibvorgaenge = 0;
    // Of the three callbacks the first counts displays, the second is empty and the third counts
    // writes. The last argument is the "Dokumente" folder path with a trailing separator.
    TDateiverwaltung FDateien{FDaten,
                              FEinstellungen,
                              FSicherungen,
                              FUi,
                              {[this] { ++FAnzeigen; }, {}, [this] { ++FSchreibvorgaenge; }},
                              PfadText(FTemp / "Dokumente" / "")};

    std::vector<std::string> Protokoll() const { return Zeilen(FUi); }

    // Writes a tournament with the given name, creating parent folders first. A failed write marks
    // the test failed but still returns the path text.
    std::string Turnier(std::string_view AName, std::string_view ATurniername) {
        TDaten D;
        D.Name = std::string(ATurniername);
        const fs::path Pfad = FTemp / AName;
        fs::create_directories(Pfad.parent_path());
        EXPECT_TRUE(D.SaveToFile(Pfad));
        return PfadText(Pfad);
    }
    // Reads a file back and returns the tournament name stored in it; a load failure reports
    // LadeFehlerText with the test failure.
    static std::string NameIn(const std::string& APfad) {
        TDaten D;
        EXPECT_TRUE(D.LoadFromFile(APfad)) << D.LadeFehlerText();
        return D.Name;
    }
    // The empty last component gives the trailing separator that folder settings carry; Ordner("")
    // is the temp folder itself.
    std::string Ordner(std::string_view AName) const { return PfadText(FTemp / AName / ""); }
};

TEST_F(DateiverwaltungTest, OpeningBindsTheTournamentToItsFile) {
    const std::string Datei = Turnier("Turniere/Süd.rdx", "Süd-Cup");
    EXPECT_EQ(FDateien.DialogOrdner(), FDateien.DatenPath()); // not created yet

    // The surrounding spaces are trimmed before opening. Success clears the unsaved flag, binds
    // the file, remembers its folder, puts it in the recent list, triggers one write and announces
    // the file name.
    ASSERT_TRUE(FDateien.DateiOeffnen("  " + Datei + " "));
    EXPECT_EQ(FDaten.Name, "Süd-Cup");
    EXPECT_FALSE(FDaten.SpeichernS);
    EXPECT_EQ(FDateien.Filename(), Datei);
    EXPECT_EQ(FEinstellungen.LetzterDateiPfad, Ordner("Turniere"));
    EXPECT_EQ(FDateien.DialogOrdner(), Ordner("Turniere"));
    EXPECT_EQ(FEinstellungen.Dateiverlauf.Eintraege(), std::vector<std::string>{Datei});
    EXPECT_EQ(FSchreibvorgaenge, 1);
    EXPECT_EQ(Protokoll(), std::vector<std::string>{"Ansage Süd.rdx geöffnet."});
}

TEST_F(DateiverwaltungTest, AFileThatCannotBeOpenedKeepsTheOpenTournament) {
    const std::string Gut = Turnier("gut.rdx", "Gut");
    const std::string Kaputt = PfadText(FTemp.Schreiben("kaputt.rdx", "kein Turnier"));
    const std::string Ordner = PfadText(FTemp / "Ordner.rdx");
    fs::create_directories(Ordner);
    ASSERT_TRUE(FDateien.DateiOeffnen(Gut));

    // The message names the file and, below it, the reason.
    struct TFall {
        std::string Pfad;
        std::string Meldungsanfang;
    };
    const auto Meldung = [](const std::string& APfad) {
        return "Fehler Die Datei \"" + APfad + "\" konnte nicht geöffnet werden!\r\n\r\n";
    };
    const std::string Fehlt = PfadText(FTemp / "fehlt.rdx");
    const std::vector<TFall> Faelle = {
        {Fehlt, Meldung(Fehlt) + Grund(std::errc::no_such_file_or_directory)},
        {Ordner, Meldung(Ordner) + Grund(std::errc::is_a_directory)},
        {Kaputt, Meldung(Kaputt)},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Pfad);
        // Clearing the log for each case makes the two-line count apply to that case alone.
        FUi.Leeren();
        EXPECT_FALSE(FDateien.DateiOeffnen(Fall.Pfad));
        ASSERT_EQ(Protokoll().size(), 2u);
        EXPECT_EQ(Protokoll()[0], "Ansage Öffnen fehlgeschlagen.");
        EXPECT_EQ(Protokoll()[1].substr(0, Fall.Meldungsanfang.size()), Fall.Meldungsanfang);
        EXPECT_GT(Protokoll()[1].size(), Meldung(Fall.Pfad).size());
        EXPECT_EQ(FDaten.Name, "Gut");
        EXPECT_EQ(FDateien.Filename(), Gut);
    }
    FUi.Leeren();
    // Text that trims to empty returns false before any dialog, and the recent list still holds
    // only the good file.
    EXPECT_FALSE(FDateien.DateiOeffnen("   ")); // nothing to open, nothing said
    EXPECT_TRUE(Protokoll().empty());
    EXPECT_EQ(FEinstellungen.Dateiverlauf.Count(), 1);
}

// The whole flow as a user meets it: a changed tournament, a damaged file picked in the open
// dialog, then closing with the save question, cancelled once and then answered by saving.
TEST_F(DateiverwaltungTest, DamagedFileThenTheSaveQuestionOnClose) {
    // The explicit length of ten is needed because the content has zero bytes; without it the
    // string would end at the first one.
    const std::string Kaputt = PfadText(FTemp.Schreiben("kaputt.rdx", std::string("\0\x05RDX12\0\x09a", 10)));
    FDaten.Name = "Geändert";
    FDaten.SpeichernS = true;

    // The open dialog returns the damaged file, and the save question that follows is answered No.
    // Opening then fails, so the changed data and its unsaved flag remain.
    FUi.OeffnenWaehlen(Kaputt).Antworten(TAntwort::Nein);
    EXPECT_FALSE(FDateien.OeffnenBefehl());
    EXPECT_EQ(FDaten.Name, "Geändert");
    EXPECT_TRUE(FDaten.SpeichernS);

    // Cancel on the close question leaves everything as it was.
    FUi.Antworten(TAntwort::Abbrechen);
    EXPECT_FALSE(FDateien.SchliessenOk());
    EXPECT_EQ(FDaten.Name, "Geändert");

    const std::string Ziel = PfadText(FTemp / "gerettet.rdx");
    // Yes to the close question saves. With no file bound this goes through Save As to Ziel; then
    // the tournament is closed and its data cleared.
    FUi.Antworten(TAntwort::Ja).SpeichernUnter(Ziel);
    EXPECT_TRUE(FDateien.SchliessenOk());
    FUi.SkriptErledigt();
    EXPECT_EQ(NameIn(Ziel), "Geändert");
    EXPECT_EQ(FDaten.Name, "");

    // The order of all questions: open dialog, save question, failure announcement and error, then
    // the cancelled close question, and the accepted one with its save dialog and two
    // announcements.
    const auto Arten = FUi.Arten();
    using enum TRueckfrageArt;
    EXPECT_EQ(Arten,
              (std::vector<TRueckfrageArt>{DateiOeffnen, JaNeinAbbrechen, Ansage, Fehler, JaNeinAbbrechen,
                                           JaNeinAbbrechen, DateiSpeichern, Ansage, Ansage}));
    EXPECT_EQ(FUi.Ansagen(), (std::vector<std::string>{"Öffnen fehlgeschlagen.", "gerettet.rdx gespeichert.",
                                                       "Turnier geschlossen."}));
    EXPECT_EQ(FUi.Protokoll()[0].Dateiwahl.Titel, "Rundoradatei öffnen");
    const std::string Fehlertext = FUi.Texte(Fehler)[0];
    EXPECT_TRUE(Fehlertext.starts_with("Die Datei \"" + Kaputt + "\" konnte nicht geöffnet werden!\r\n\r\n"))
        << Fehlertext;
}

// One save question decides each open. Cancel stops the open, Yes writes a.rdx before opening
// b.rdx, and No drops the change so b.rdx keeps "B".
TEST_F(DateiverwaltungTest, SaveQuestionDecidesWhetherOpeningGoesOn) {
    const std::string A = Turnier("a.rdx", "A");
    const std::string B = Turnier("b.rdx", "B");
    ASSERT_TRUE(FDateien.DateiOeffnen(A));

    FDaten.Name = "A geändert";
    FDaten.SpeichernS = true;
    FUi.Antworten(TAntwort::Abbrechen);
    EXPECT_FALSE(FDateien.DateiOeffnen(B));
    EXPECT_EQ(FDaten.Name, "A geändert");

    FUi.Antworten(TAntwort::Ja); // saves a.rdx, then opens b.rdx
    EXPECT_TRUE(FDateien.DateiOeffnen(B));
    EXPECT_EQ(NameIn(A), "A geändert");
    EXPECT_EQ(FDaten.Name, "B");

    FDaten.SpeichernS = true;
    FUi.Antworten(TAntwort::Nein);
    EXPECT_TRUE(FDateien.DateiOeffnen(A));
    EXPECT_EQ(NameIn(B), "B");
    // Reopening A moves it to the front of the recent list ahead of B.
    EXPECT_EQ(FEinstellungen.Dateiverlauf.Eintraege(), (std::vector<std::string>{A, B}));
}

// Saving over an existing file first copies the old content to a backup, which records the
// original path. With automatic backups off, the next save adds no backup.
TEST_F(DateiverwaltungTest, SavingAChangedFileBacksUpTheOldOneFirst) {
    const std::string Datei = Turnier("Turniere/Cup.rdx", "Alt");
    ASSERT_TRUE(FDateien.DateiOeffnen(Datei));
    FDaten.Name = "Neu";
    FDaten.SpeichernS = true;

    ASSERT_TRUE(FDateien.SpeichernBefehl());
    EXPECT_FALSE(FDaten.SpeichernS);
    EXPECT_EQ(NameIn(Datei), "Neu");
    EXPECT_EQ(FUi.Ansagen().back(), "Cup.rdx gespeichert.");
    const auto Liste = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Liste.size(), 1u);
    EXPECT_EQ(NameIn(PfadText(Liste[0].SicherungsDatei)), "Alt");
    EXPECT_EQ(Liste[0].OriginalDatei, Datei);

    // Without automatic backups the file is only written.
    FEinstellungen.AutoSicherungenS = false;
    FDaten.SpeichernS = true;
    ASSERT_TRUE(FDateien.SpeichernBefehl());
    EXPECT_EQ(FSicherungen.SicherungenAuflisten().size(), 1u);
}

// Seven saves with a limit of five leave exactly five backups, so each save prunes the store down
// to the limit.
TEST_F(DateiverwaltungTest, SavingPrunesToTheChosenCount) {
    const std::string Datei = Turnier("Cup.rdx", "Cup");
    ASSERT_TRUE(FDateien.DateiOeffnen(Datei));
    FEinstellungen.MaxSicherungen = 5;
    for (int I = 0; I < 7; ++I) {
        FDaten.SpeichernS = true;
        ASSERT_TRUE(FDateien.SpeichernBefehl());
    }
    EXPECT_EQ(FSicherungen.SicherungenAuflisten().size(), 5u);
}

// A backup that cannot be written (here its folder is a file) does not keep the tournament from
// its own file: the user hears why and chooses, saving anyway first.
TEST_F(DateiverwaltungTest, AFailedBackupAsksHowToSave) {
    // Knopf is the index of the button pressed in the button dialog, in the order of the Knoepfe
    // list checked below: 0 saves without a backup, 1 opens Save As, 2 cancels.
    struct TFall {
        const char* Name;
        int Knopf;
        bool GespeichertS;
        std::string DateiName;    // the tournament's name in the file afterwards
        std::string AnderswoName; // ... in the file chosen by Save As, if any
        std::string Ansage;
    };
    const std::vector<TFall> Faelle = {
        {"save without backup", 0, true, "Neu", "", "Cup.rdx gespeichert."},
        {"save as", 1, true, "Alt", "Neu", "Anders.rdx gespeichert."},
        {"cancel", 2, false, "Alt", "", "Speichern fehlgeschlagen."},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // Each case starts over. Cup.rdx is rewritten with "Alt", Anders.rdx and the backup folder
        // are removed, and the file is reopened. Then a regular file named Sicherungen is written,
        // so making the backup fails with not_a_directory.
        const std::string Datei = Turnier("Cup.rdx", "Alt");
        const std::string Anders = PfadText(FTemp / "Anders.rdx");
        fs::remove(Anders);
        fs::remove_all(FTemp / "Sicherungen");
        ASSERT_TRUE(FDateien.DateiOeffnen(Datei));
        FTemp.Schreiben("Sicherungen", "hier sollte ein Ordner sein");
        FUi.Leeren();
        FDaten.Name = "Neu";
        FDaten.SpeichernS = true;
        FUi.KnopfDruecken(Fall.Knopf);
        if (Fall.Knopf == 1)
            FUi.SpeichernUnter(Anders);

        EXPECT_EQ(FDateien.SpeichernBefehl(), Fall.GespeichertS);
        FUi.SkriptErledigt();
        // The log was cleared after opening, so its first entry is the button dialog raised by the
        // failed backup.
        const TRueckfrage& Frage = FUi.Protokoll().front();
        ASSERT_EQ(Frage.Art, TRueckfrageArt::Knopfdialog);
        EXPECT_EQ(Frage.Titel, "Automatische Sicherung fehlgeschlagen");
        const std::string Anfang =
            "Die vorhandene Datei konnte vor dem Speichern nicht automatisch gesichert "
            "werden.\r\n\r\nDatei: " +
            Datei + "\r\nFehler: " + Grund(std::errc::not_a_directory);
        EXPECT_EQ(Frage.Text.substr(0, Anfang.size()), Anfang);
        EXPECT_EQ(Frage.Knoepfe, (std::vector<std::string>{"&Ohne Sicherung speichern", "Speichern &unter...",
                                                           "Abbrechen"}));
        // Button 0 is the default, and 2 is the one used when the dialog is dismissed.
        EXPECT_EQ(Frage.Standard, 0);
        EXPECT_EQ(Frage.Abbrechen, 2);
        EXPECT_EQ(NameIn(Datei), Fall.DateiName);
        if (!Fall.AnderswoName.empty()) {
            EXPECT_EQ(NameIn(Anders), Fall.AnderswoName);
        }
        // The unsaved flag clears only in the cases where something was written.
        EXPECT_EQ(FDaten.SpeichernS, !Fall.GespeichertS);
        EXPECT_EQ(FUi.Ansagen().back(), Fall.Ansage);
        EXPECT_TRUE(fs::is_regular_file(FTemp / "Sicherungen")) << "nothing made in place of the backups";
    }
}

// A Save As that cannot write leaves the tournament bound to the file that still holds it: the
// caption, the next Save and the recent files keep it, and the message says why.
TEST_F(DateiverwaltungTest, AFailedSaveAsKeepsTheFileAndNamesTheReason) {
    // A second file named "eine Datei" makes the path "eine Datei/a.rdx" point through a file
    // instead of a folder.
    const std::string Datei = Turnier("Cup.rdx", "Alt");
    ASSERT_TRUE(FDateien.DateiOeffnen(Datei));
    FTemp.Schreiben("eine Datei", "kein Ordner");
    FDaten.Name = "Neu";
    FDaten.SpeichernS = true;

    struct TFall {
        std::string Ziel;
        std::string Grund;
    };
#ifdef _WIN32
    // Windows names both a missing folder and a file in its place a path not found (error 3).
    const std::string PfadFehlt = Grund(std::errc::no_such_file_or_directory);
    const std::vector<TFall> Faelle = {
        {PfadText(FTemp / "gibt es nicht" / "a.rdx"), PfadFehlt},
        {PfadText(FTemp / "eine Datei" / "a.rdx"), PfadFehlt},
    };
#else
    const std::vector<TFall> Faelle = {
        {PfadText(FTemp / "gibt es nicht" / "a.rdx"), Grund(std::errc::no_such_file_or_directory)},
        {PfadText(FTemp / "eine Datei" / "a.rdx"), Grund(std::errc::not_a_directory)},
        {"/proc/rundora.rdx", Grund(std::errc::no_such_file_or_directory)},
    };
#endif
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Ziel);
        FUi.Leeren();
        FUi.SpeichernUnter(Fall.Ziel);
        // Speichern(true) is Save As. The log then holds three lines: the save dialog, the failure
        // announcement and the error.
        EXPECT_FALSE(FDateien.Speichern(true));
        const auto Zeilen = Protokoll();
        ASSERT_EQ(Zeilen.size(), 3u);
        EXPECT_EQ(Zeilen[1], "Ansage Speichern fehlgeschlagen.");
        // The system's sentence may end with a full stop or not, depending on where it came from.
        EXPECT_EQ(OhneSchlusspunkt(Zeilen[2]), "Fehler Die Datei \"" + Fall.Ziel +
                                                   "\" konnte nicht gespeichert werden!\r\n\r\n" +
                                                   OhneSchlusspunkt(Fall.Grund));
        EXPECT_TRUE(FDaten.SpeichernS);
        EXPECT_EQ(FDateien.Filename(), Datei);
        EXPECT_EQ(FEinstellungen.Dateiverlauf.Eintraege(), std::vector<std::string>{Datei});
        // The remembered folder stays the temp folder that holds Cup.rdx.
        EXPECT_EQ(FEinstellungen.LetzterDateiPfad, Ordner(""));
    }

    // Save still writes the open file.
    ASSERT_TRUE(FDateien.SpeichernBefehl());
    EXPECT_EQ(NameIn(Datei), "Neu");

    // A new tournament stays without a name.
    ASSERT_TRUE(FDateien.SchliessenOk());
    // After closing, nothing is bound; the failed Save As below must not bind the unwritable path
    // either.
    FDaten.SpeichernS = true;
    FUi.SpeichernUnter(Faelle[0].Ziel);
    EXPECT_FALSE(FDateien.SpeichernBefehl());
    EXPECT_EQ(FDateien.Filename(), "");
}

TEST_F(DateiverwaltungTest, ANewTournamentIsSavedUnderTheChosenName) {
    FDaten.Name = "Neu";
    FDaten.SpeichernS = true;
    // nullopt cancels the save dialog; the logged line shows it suggested DatenPath with an empty
    // file name.
    FUi.SpeichernUnter(std::nullopt);
    EXPECT_FALSE(FDateien.SpeichernBefehl()); // cancelled
    EXPECT_EQ(Protokoll().back(), "SpeichernUnter " + FDateien.DatenPath() + " | ");

    const std::string Ziel = PfadText(FTemp / "neu.rdx");
    FUi.SpeichernUnter(Ziel);
    // Choosing a name binds the tournament to it and writes it.
    ASSERT_TRUE(FDateien.SpeichernBefehl());
    EXPECT_EQ(FDateien.Filename(), Ziel);
    EXPECT_EQ(NameIn(Ziel), "Neu");
    EXPECT_TRUE(FSicherungen.SicherungenAuflisten().empty()); // first save: nothing to back up
}

// Save writes "Stand 2" and backs up "Stand 1", then the tournament is closed. Restoring that
// backup loads "Stand 1" unsaved and unbound, keeping the trimmed original path for the next save.
TEST_F(DateiverwaltungTest, ARestoredBackupIsAnUnsavedStateSavedUnderTheOriginalsName) {
    const std::string Datei = Turnier("Turniere/Cup.rdx", "Stand 1");
    ASSERT_TRUE(FDateien.DateiOeffnen(Datei));
    FDaten.Name = "Stand 2";
    FDaten.SpeichernS = true;
    ASSERT_TRUE(FDateien.SpeichernBefehl()); // backup holds "Stand 1"
    ASSERT_TRUE(FDateien.SchliessenOk());
    EXPECT_EQ(FDateien.Filename(), "");
    EXPECT_EQ(FDaten.Name, "");

    const auto Sicherung = FSicherungen.SicherungenAuflisten().at(0);
    FUi.Leeren();
    // The original path is passed with spaces around it; the getter below shows they were trimmed.
    ASSERT_TRUE(FDateien.SicherungLaden(Sicherung.SicherungsDatei, " " + Sicherung.OriginalDatei + " "));
    EXPECT_EQ(FDaten.Name, "Stand 1");
    EXPECT_TRUE(FDaten.SpeichernS);
    EXPECT_EQ(FDateien.Filename(), "");
    EXPECT_EQ(FDateien.WiederherstellungsOriginalDatei(), Datei);
    ASSERT_EQ(Protokoll().size(), 1u);
    EXPECT_EQ(
        Protokoll()[0],
        "Text Sicherung wiederherstellen: Die Sicherung wurde als ungespeicherter Arbeitsstand "
        "geladen.\r\n\r\nUrsprüngliche Datei: " +
            Datei +
            "\r\n\r\nBeim Speichern wird Speichern unter geöffnet. Eine vorhandene Zieldatei wird vor dem "
            "Überschreiben erneut gesichert.");
    EXPECT_EQ(NameIn(Datei), "Stand 2"); // the original is untouched

    // Save suggests the original in its folder; confirming backs up "Stand 2" first.
    FUi.SpeichernUnter(Datei);
    ASSERT_TRUE(FDateien.SpeichernBefehl());
    // The line before the last is the save dialog, which suggests the original's folder and file
    // name.
    EXPECT_EQ(Protokoll().end()[-2], "SpeichernUnter " + Ordner("Turniere") + " | Cup.rdx");
    EXPECT_EQ(NameIn(Datei), "Stand 1");
    EXPECT_EQ(FDateien.Filename(), Datei);
    EXPECT_EQ(FDateien.WiederherstellungsOriginalDatei(), "");
    const auto Liste = FSicherungen.SicherungenAuflisten();
    ASSERT_EQ(Liste.size(), 2u);
    // Index 0 holds the backup made by this save, which contains "Stand 2".
    EXPECT_EQ(NameIn(PfadText(Liste[0].SicherungsDatei)), "Stand 2");
}

// A missing backup fails like a missing file: announcement, then the open error with the system
// reason, and the open tournament stays.
TEST_F(DateiverwaltungTest, RestoringAMissingBackupSaysSoAndKeepsTheTournament) {
    FDaten.Name = "Offen";
    EXPECT_FALSE(FDateien.SicherungLaden(FTemp / "weg.rdx", ""));
    EXPECT_EQ(FDaten.Name, "Offen");
    EXPECT_EQ(Protokoll(), (std::vector<std::string>{"Ansage Öffnen fehlgeschlagen.",
                                                     "Fehler Die Datei \"" + PfadText(FTemp / "weg.rdx") +
                                                         "\" konnte nicht geöffnet werden!\r\n\r\n" +
                                                         Grund(std::errc::no_such_file_or_directory)}));
}

// With nothing open, closing succeeds without any announcement.
TEST_F(DateiverwaltungTest, ClosingWithNothingOpenReportsNothingClosed) {
    EXPECT_TRUE(FDateien.SchliessenOk());
    EXPECT_TRUE(FUi.Ansagen().empty());
}

// Cancel keeps the file bound. No closes without saving, clears the flag and keeps the file's
// folder remembered.
TEST_F(DateiverwaltungTest, ClosingWithUnsavedChangesAsksFirst) {
    const std::string Datei = Turnier("Turniere/Cup.rdx", "Cup");
    ASSERT_TRUE(FDateien.DateiOeffnen(Datei));
    FDaten.SpeichernS = true;
    FUi.Antworten(TAntwort::Abbrechen);
    EXPECT_FALSE(FDateien.SchliessenOk());
    EXPECT_EQ(FDateien.Filename(), Datei);

    FUi.Antworten(TAntwort::Nein);
    EXPECT_TRUE(FDateien.SchliessenOk());
    EXPECT_EQ(FUi.Ansagen().back(), "Turnier geschlossen.");
    EXPECT_EQ(FDateien.Filename(), "");
    EXPECT_FALSE(FDaten.SpeichernS);
    EXPECT_EQ(FEinstellungen.LetzterDateiPfad, Ordner("Turniere"));
}

// Nineteen teams make the save fail before any dialog. The log holds only the failure announcement
// and an information message, even though no file is bound and Save As would otherwise be asked.
TEST_F(DateiverwaltungTest, TeamLimitsStopTheSaveWithTheirMessage) {
    for (int I = 0; I < 19; ++I) {
        TMannschaftRec M;
        M.Id = I;
        M.Name = "M" + std::to_string(I);
        FDaten.Mannschaften.Add(M);
    }
    FDaten.SpeichernS = true;
    EXPECT_FALSE(FDateien.SpeichernBefehl());
    ASSERT_EQ(Protokoll().size(), 2u);
    EXPECT_EQ(Protokoll()[0], "Ansage Speichern fehlgeschlagen.");
    EXPECT_EQ(Protokoll()[1].substr(0, 5), "Info ");
}

} // namespace
} // namespace rundora
