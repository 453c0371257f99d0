// The recovery snapshot: written at each confirmed change, gone after a clean save or when the
// user does not want the changes, left behind by a crash and offered by the next run; a snapshot
// that cannot be read, a file saved again since, and a disk that is full.

#include "../data/DatenDateiHilfen.h"

#include "app/Dateiverwaltung.h"
#include "app/Programmeinstellungen.h"
#include "app/Sicherungen.h"
#include "app/Wiederherstellung.h"
#include "data/DateiZugriff.h"

#include <gtest/gtest.h>

#include "../texts/SkriptRueckfragen.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace rundora::test {
namespace {

// A fixed clock for every run's snapshot, so the stored time and the time shown in the restore
// dialog are predictable.
constexpr TZeitpunkt Mittag{2026, 5, 16, 12, 30, 15, 250};

// One run of the program: the tournament, the file commands and the snapshot, on folders that
// outlive it, as the next run after a crash finds them.
struct TLauf {
    TDaten Daten;
    TProgrammEinstellungen Einstellungen;
    TSicherungen Sicherungen;
    TWiederherstellung Wiederherstellung;
    TSkriptRueckfragen Oberflaeche;
    // Declared last because members are built in declaration order and Dateien is given the
    // members above it.
    TDateiverwaltung Dateien;

    // Backups, snapshots and documents each get their own subfolder of AOrdner, so a later TLauf
    // on the same TTempOrdner finds what this one left behind.
    TLauf(
        const TTempOrdner& AOrdner, TWiederherstellung::TUhr AUhr = [] { return Mittag; })
        : Sicherungen(AOrdner / "Sicherungen"),
          Wiederherstellung(AOrdner / "Wiederherstellung", std::move(AUhr)),
          Dateien(Daten, Einstellungen, Sicherungen, Oberflaeche, {}, (AOrdner / "Dokumente").string()) {
        // Connects the file commands to this run's snapshot store.
        Dateien.WiederherstellungSetzen(Wiederherstellung);
    }
};

// A result of a new match between the first two teams, as the result dialog would store it.
void ErgebnisEintragen(TDaten& ADaten, int32_t ATore) {
    TSpielRec Spiel;
    // Ids start at 1000 plus the current match count: with 12 matches the new one gets id and
    // number 1012, and the next one gets 1013.
    Spiel.Id = 1000 + ADaten.Spielplan.Count();
    Spiel.SpielNr = Spiel.Id;
    Spiel.Zeit = 0.5;
    Spiel.IdM1 = ADaten.Mannschaften.Get(0).Id;
    Spiel.IdM2 = ADaten.Mannschaften.Get(1).Id;
    Spiel.IdHalle = ADaten.Hallen.Get(0).Id;
    Spiel.SpielStatus = TSpielStatus::ssGespielt;
    Spiel.Tore = {ATore, 0};
    ADaten.Spielplan.Add(Spiel);
    // Marks the data as unsaved, as a real edit would.
    ADaten.SpeichernS = true;
}

// Entries are sorted so that tests can compare lists and pick the same file each time; a listing
// error simply ends the list.
std::vector<fs::path> Dateien(const fs::path& AOrdner) {
    std::vector<fs::path> Liste;
    std::error_code Fehler;
    for (fs::directory_iterator It(AOrdner, Fehler), Ende; !Fehler && It != Ende; It.increment(Fehler))
        Liste.push_back(It->path());
    std::sort(Liste.begin(), Liste.end());
    return Liste;
}

// Keeps only the logged dialogs of one kind, in the order they were shown.
std::vector<TRueckfrage> Von(const TSkriptRueckfragen& ASkript, TRueckfrageArt AArt) {
    std::vector<TRueckfrage> Liste;
    for (const TRueckfrage& R : ASkript.Protokoll())
        if (R.Art == AArt)
            Liste.push_back(R);
    return Liste;
}

class WiederherstellungTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(FDatei.parent_path());
        TDaten Daten;
        DatenFuellen(Daten, ReicherInhalt());
        ASSERT_TRUE(Daten.SaveToFile(FDatei));
        // The saved bytes are kept so that later checks can prove the file was not written. With
        // the file older than the snapshot, no saved-again warning appears;
        // AFileSavedAgainSinceIsNamedAndBothAnswersStay moves the time forward to get that
        // warning.
        FGespeichert = DateiLesen(FDatei);
        // The file was saved well before the changes of the run that crashes.
        fs::last_write_time(FDatei, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 3));
    }
    // Clears the write-fault hook of the full-disk test even when that test stopped midway, so
    // later tests write normally.
    void TearDown() override { DateiFehlerNahtSetzen(nullptr); }

    // A run that opens the file, enters two results and dies without saving.
    void AbgestuerzterLauf() {
        TLauf Lauf(FOrdner);
        ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
        for (int32_t Tore : {3, 5}) {
            ErgebnisEintragen(Lauf.Daten, Tore);
            Lauf.Dateien.AenderungSichern();
        }
        // Two changes leave one snapshot file, because each confirmed change replaces the earlier
        // snapshot.
        ASSERT_EQ(Dateien(FOrdner / "Wiederherstellung").size(), 1u);
    }

    // Declared before FDatei, whose initializer uses it.
    TTempOrdner FOrdner;
    fs::path FDatei = FOrdner / "Turniere" / "pokal.rdx";
    TBytes FGespeichert;
};

TEST_F(WiederherstellungTest, LivesFromTheFirstConfirmedChangeUntilACleanSaveOrANo) {
    TLauf Lauf(FOrdner);
    const fs::path Ordner = FOrdner / "Wiederherstellung";
    ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
    Lauf.Dateien.AenderungSichern();
    EXPECT_TRUE(Dateien(Ordner).empty()) << "nothing changed, nothing to keep";

    // The first real change creates the snapshot.
    ErgebnisEintragen(Lauf.Daten, 3);
    Lauf.Dateien.AenderungSichern();
    ASSERT_EQ(Dateien(Ordner).size(), 1u);
    const TWiederherstellungsStand Stand = WiederherstellungLesen(Dateien(Ordner)[0]);
    ASSERT_FALSE(Stand.BeschaedigtS) << Stand.Fehler;
    // The snapshot records the original as an absolute, normalized path together with the clock's
    // time, and outside Windows only its owner may read and write it.
    EXPECT_EQ(Stand.Original, fs::absolute(FDatei).lexically_normal().string());
    EXPECT_EQ(Stand.Zeitpunkt, Mittag);
#ifndef _WIN32
    // On Windows the user's profile is private as a whole; there are no mode bits to check.
    EXPECT_EQ(fs::status(Dateien(Ordner)[0]).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
#endif

    // A clean save removes the snapshot.
    EXPECT_TRUE(Lauf.Dateien.Speichern(false));
    EXPECT_TRUE(Dateien(Ordner).empty()) << "a clean save leaves nothing to recover";

    ErgebnisEintragen(Lauf.Daten, 4);
    Lauf.Dateien.AenderungSichern();
    EXPECT_EQ(Dateien(Ordner).size(), 1u);
    // Cancel keeps the snapshot; no discards the changes and removes it.
    Lauf.Oberflaeche.Antworten(TJaNeinAbbrechen::Abbrechen);
    EXPECT_FALSE(Lauf.Dateien.SchliessenOk());
    EXPECT_EQ(Dateien(Ordner).size(), 1u) << "cancelled: the changes are still wanted";
    Lauf.Oberflaeche.Antworten(TJaNeinAbbrechen::Nein);
    EXPECT_TRUE(Lauf.Dateien.SchliessenOk());
    EXPECT_TRUE(Dateien(Ordner).empty()) << "\"Nicht speichern\" answered";
    Lauf.Oberflaeche.SkriptErledigt();
}

TEST_F(WiederherstellungTest, TheNextRunOffersWhatACrashLeftAndEachAnswerDoesWhatItSays) {
    // Each part below starts from its own crash, since restoring and discarding both use up the
    // snapshot.
    AbgestuerzterLauf();
    {
        SCOPED_TRACE("Wiederherstellen");
        TLauf Lauf(FOrdner);
        // Queues button 0, Wiederherstellen, for the dialog that DateiOeffnen will show.
        Lauf.Oberflaeche.KnopfDruecken(0);
        ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
        const auto Fragen = Von(Lauf.Oberflaeche, TRueckfrageArt::Knopfdialog);
        ASSERT_EQ(Fragen.size(), 1u);
        EXPECT_EQ(Fragen[0].Titel, "Nicht gespeicherte Änderungen gefunden");
        EXPECT_EQ(Fragen[0].Knoepfe, (std::vector<std::string>{"&Wiederherstellen", "&Verwerfen"}));
        EXPECT_EQ(Fragen[0].Standard, 0) << "Enter restores";
        // The count 2 is the two results the crashed run entered; the time text follows the fixed
        // clock.
        for (const char* Teil : {"Turnier: Stadtpokal Nordhafen – Ü30", "pokal.rdx",
                                 "Letzte bestätigte Änderung: 16.05.2026 12:30:15 Uhr",
                                 "Ergebnisse, die in der Datei fehlen: 2", "Verwerfen: öffnet den zuletzt"})
            EXPECT_NE(Fragen[0].Text.find(Teil), std::string::npos) << Teil << "\n" << Fragen[0].Text;
        // No warning appears because the file is older than the snapshot.
        EXPECT_EQ(Fragen[0].Text.find("Achtung"), std::string::npos);
        EXPECT_TRUE(Lauf.Daten.SpeichernS);
        EXPECT_TRUE(Lauf.Dateien.WiederhergestelltS());
        // The two results of the crashed run are back on top of the saved content.
        EXPECT_EQ(Lauf.Daten.Spielplan.Count(), static_cast<int>(ReicherInhalt().Spiele.size()) + 2);
        EXPECT_EQ(fs::path(Lauf.Dateien.Filename()), fs::absolute(FDatei).lexically_normal());
        EXPECT_EQ(DateiLesen(FDatei), FGespeichert) << "restoring alone writes nothing";
        EXPECT_EQ(Dateien(FOrdner / "Wiederherstellung").size(), 1u) << "kept until saved";

        // Ctrl+S: to the original file, with its backup first.
        EXPECT_TRUE(Lauf.Dateien.SpeichernBefehl());
        EXPECT_FALSE(Lauf.Dateien.WiederhergestelltS());
        EXPECT_TRUE(Dateien(FOrdner / "Wiederherstellung").empty());
        ASSERT_EQ(Lauf.Sicherungen.SicherungenAuflisten().size(), 1u);
        EXPECT_EQ(DateiLesen(Lauf.Sicherungen.SicherungenAuflisten()[0].SicherungsDatei), FGespeichert);
        TDaten Gespeichert;
        ASSERT_TRUE(Gespeichert.LoadFromFile(FDatei));
        EXPECT_EQ(Gespeichert.Spielplan.Count(), Lauf.Daten.Spielplan.Count());
        Lauf.Oberflaeche.SkriptErledigt();
    }
    AbgestuerzterLauf();
    {
        SCOPED_TRACE("Verwerfen");
        TLauf Lauf(FOrdner);
        const std::size_t SicherungenVorher = Lauf.Sicherungen.SicherungenAuflisten().size();
        // Button 1 is Verwerfen.
        Lauf.Oberflaeche.KnopfDruecken(1);
        ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
        // Discarding opens the file as saved, with nothing unsaved.
        EXPECT_FALSE(Lauf.Daten.SpeichernS);
        EXPECT_FALSE(Lauf.Dateien.WiederhergestelltS());
        TDaten Datei;
        ASSERT_TRUE(Datei.LoadFromFile(FDatei));
        EXPECT_TRUE(Lauf.Daten.InhaltGleich(Datei)) << "opened as saved";
        EXPECT_TRUE(Dateien(FOrdner / "Wiederherstellung").empty());
        // Never deleted: the changes wait among the backups, listed for their file.
        const TSicherungsEintraege Liste = Lauf.Sicherungen.SicherungenAuflisten();
        ASSERT_EQ(Liste.size(), SicherungenVorher + 1);
        EXPECT_EQ(fs::path(Liste[0].OriginalDatei), fs::absolute(FDatei).lexically_normal());
        TDaten Beiseite;
        ASSERT_TRUE(Beiseite.LoadFromFile(Liste[0].SicherungsDatei));
        EXPECT_EQ(Beiseite.Spielplan.Count(), Datei.Spielplan.Count() + 2);
        Lauf.Oberflaeche.SkriptErledigt();
    }
}

TEST_F(WiederherstellungTest, AFileSavedAgainSinceIsNamedAndBothAnswersStay) {
    AbgestuerzterLauf();
    // Saved elsewhere after the crash (the snapshot's clock says 2026).
    fs::last_write_time(FDatei, fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 2));
    TLauf Lauf(FOrdner);
    Lauf.Oberflaeche.KnopfDruecken(1);
    ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
    const auto Fragen = Von(Lauf.Oberflaeche, TRueckfrageArt::Knopfdialog);
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_NE(Fragen[0].Text.find("Achtung: Die Datei wurde danach noch einmal gespeichert"),
              std::string::npos)
        << Fragen[0].Text;
    EXPECT_EQ(Fragen[0].Knoepfe.size(), 2u);
    EXPECT_FALSE(Lauf.Daten.SpeichernS);
}

// Killed after the save had put the file in place but before its snapshot was removed: the file
// holds every change, and the next start opens it without offering anything.
TEST_F(WiederherstellungTest, ASnapshotEqualToTheSavedFileIsNotOffered) {
    {
        TLauf Lauf(FOrdner);
        ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
        ErgebnisEintragen(Lauf.Daten, 3);
        Lauf.Dateien.AenderungSichern();
        // Writing the file directly leaves the snapshot in place, as a kill right after the save
        // would.
        ASSERT_TRUE(Lauf.Daten.SaveToFile(FDatei)); // the save's rename, and then the kill
    }
    ASSERT_EQ(Dateien(FOrdner / "Wiederherstellung").size(), 1u);
    TLauf Lauf(FOrdner);
    // At start, a snapshot that equals the saved file is removed without a dialog, and the file
    // opens with its one added match.
    EXPECT_TRUE(Lauf.Dateien.StartWiederherstellung()) << "the file is opened";
    EXPECT_TRUE(Von(Lauf.Oberflaeche, TRueckfrageArt::Knopfdialog).empty());
    EXPECT_TRUE(Dateien(FOrdner / "Wiederherstellung").empty());
    EXPECT_FALSE(Lauf.Dateien.WiederhergestelltS());
    EXPECT_EQ(Lauf.Daten.Spielplan.Count(), static_cast<int>(ReicherInhalt().Spiele.size()) + 1);
    EXPECT_FALSE(Lauf.Daten.SpeichernS);
}

// The file the changes belong to was moved or deleted since: the offer says so and does not
// promise to open it.
TEST_F(WiederherstellungTest, AFileGoneSinceIsNamedAsGone) {
    // With the original gone, the offer marks it as missing, restoring yields no file name, and
    // the data counts as unsaved.
    AbgestuerzterLauf();
    fs::remove(FDatei);
    TLauf Lauf(FOrdner);
    Lauf.Oberflaeche.KnopfDruecken(0);
    ASSERT_TRUE(Lauf.Dateien.StartWiederherstellung());
    const auto Fragen = Von(Lauf.Oberflaeche, TRueckfrageArt::Knopfdialog);
    ASSERT_EQ(Fragen.size(), 1u);
    const std::string Original = fs::absolute(FDatei).lexically_normal().string();
    for (const std::string& Teil :
         {"Datei: " + Original + " (nicht mehr vorhanden)", std::string("Eingegebene Ergebnisse: "),
          std::string("Verwerfen: öffnet es nicht.")})
        EXPECT_NE(Fragen[0].Text.find(Teil), std::string::npos) << Teil << "\n" << Fragen[0].Text;
    EXPECT_EQ(Lauf.Dateien.Filename(), "");
    EXPECT_TRUE(Lauf.Daten.SpeichernS);
}

TEST_F(WiederherstellungTest, ADamagedSnapshotIsToldSetAsideUntouchedAndTheFileOpensAsSaved) {
    struct TFall {
        const char* Was;
        std::function<void(std::string&)> Beschaedigen;
        const char* Grund;
    };
    // Four rows damage the snapshot's bytes; the last writes a well-formed snapshot whose
    // tournament part cannot be read, and that row's reason text is not checked.
    const std::vector<TFall> Faelle = {
        {"cut short", [](std::string& S) { S.resize(S.size() - 7); }, "unvollständig"},
        {"a byte changed", [](std::string& S) { S[S.size() - 20] ^= 0x55; }, "verändert oder beschädigt"},
        {"no head", [](std::string& S) { S = "RDX12" + S; }, "kein bekanntes Format"},
        {"empty", [](std::string& S) { S.clear(); }, "kein bekanntes Format"},
        {"head fine, tournament bytes not",
         [this](std::string& S) {
             S = WiederherstellungsDatei(fs::absolute(FDatei).lexically_normal().string(), Mittag,
                                         "RDX12 kaputt");
         },
         "RDX"},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Was);
        // Each row needs a fresh snapshot, since the previous row's snapshot was set aside.
        AbgestuerzterLauf();
        const fs::path Snapshot = Dateien(FOrdner / "Wiederherstellung")[0];
        std::string Inhalt;
        {
            const TBytes Bytes = DateiLesen(Snapshot);
            Inhalt.assign(Bytes.begin(), Bytes.end());
        }
        Fall.Beschaedigen(Inhalt);
        // The damaged bytes overwrite the snapshot under its own name.
        DateiSchreiben(Snapshot, TBytes(Inhalt.begin(), Inhalt.end()));

        TLauf Lauf(FOrdner);
        // Opening shows no offer but one error message, loads the file as saved, and moves the
        // snapshot out of its folder.
        ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
        EXPECT_TRUE(Von(Lauf.Oberflaeche, TRueckfrageArt::Knopfdialog).empty()) << "nothing to offer";
        const auto Meldungen = Von(Lauf.Oberflaeche, TRueckfrageArt::Fehler);
        ASSERT_EQ(Meldungen.size(), 1u);
        EXPECT_NE(Meldungen[0].Text.find("können aber nicht geladen werden"), std::string::npos);
        EXPECT_NE(Meldungen[0].Text.find("Geöffnet wird der zuletzt gespeicherte Stand."), std::string::npos);
        TDaten Datei;
        ASSERT_TRUE(Datei.LoadFromFile(FDatei));
        EXPECT_TRUE(Lauf.Daten.InhaltGleich(Datei));
        EXPECT_FALSE(Lauf.Daten.SpeichernS);
        EXPECT_TRUE(Dateien(FOrdner / "Wiederherstellung").empty());
        // Kept aside byte for byte, where the message says.
        std::vector<fs::path> Liste = Dateien(FOrdner / "Sicherungen");
        std::vector<fs::path> Beschaedigte;
        // Set-aside copies carry "_beschaedigt_" in their name; the last one in sorted order is
        // taken as this row's copy.
        std::copy_if(Liste.begin(), Liste.end(), std::back_inserter(Beschaedigte), [](const fs::path& P) {
            return P.filename().string().find("_beschaedigt_") != std::string::npos;
        });
        ASSERT_FALSE(Beschaedigte.empty());
        const fs::path Letzte = Beschaedigte.back();
        // The message names the exact path, and the copy holds the damaged bytes unchanged.
        EXPECT_NE(Meldungen[0].Text.find(Letzte.string()), std::string::npos) << Meldungen[0].Text;
        EXPECT_EQ(DateiLesen(Letzte), TBytes(Inhalt.begin(), Inhalt.end()));
        // Removed so that the next row's copy is the only one left to pick.
        fs::remove(Letzte);
        // "RDX" marks the row whose reason text is not checked.
        if (std::string(Fall.Grund) != "RDX") {
            EXPECT_NE(Meldungen[0].Text.find(Fall.Grund), std::string::npos) << Meldungen[0].Text;
        }
    }
}

// Snapshot writes fail first at the write step and then at the flush step. Each stretch of
// failures must keep the old snapshot and the tournament file and warn only once.
TEST_F(WiederherstellungTest, AFullDiskKeepsTournamentAndOldSnapshotAndIsToldOnce) {
    TLauf Lauf(FOrdner);
    ASSERT_TRUE(Lauf.Dateien.DateiOeffnen(FDatei.string()));
    ErgebnisEintragen(Lauf.Daten, 1);
    Lauf.Dateien.AenderungSichern();
    // The good snapshot made before any failure; its bytes are the reference for each stretch.
    const fs::path Snapshot = Dateien(FOrdner / "Wiederherstellung").at(0);
    for (const TDateiSchritt Voll : {TDateiSchritt::dsSchreiben, TDateiSchritt::dsLeeren}) {
        const TBytes Alt = DateiLesen(Snapshot);
        // The hook makes every file step of kind Voll fail until it is cleared.
        DateiFehlerNahtSetzen([Voll](TDateiSchritt S) { return S == Voll; });
        for (int32_t Tore : {2, 3, 4}) {
            ErgebnisEintragen(Lauf.Daten, Tore);
            Lauf.Dateien.AenderungSichern();
        }
        DateiFehlerNahtSetzen(nullptr);
        // After three failed writes only the old snapshot exists, still with its old bytes, and
        // the tournament file is as first saved.
        EXPECT_EQ(Dateien(FOrdner / "Wiederherstellung"), std::vector<fs::path>{Snapshot})
            << "nothing temporary left behind";
        EXPECT_EQ(DateiLesen(Snapshot), Alt) << "the last good snapshot stays";
        EXPECT_EQ(DateiLesen(FDatei), FGespeichert);
        // Writing works again: the latest state is on the disk with the next change.
        ErgebnisEintragen(Lauf.Daten, 5);
        Lauf.Dateien.AenderungSichern();
        TDaten Wieder;
        // The first change after clearing the hook rewrites the snapshot with every match entered
        // so far.
        DateiInhaltLesen(WiederherstellungLesen(Snapshot).Inhalt, Wieder);
        EXPECT_EQ(Wieder.Spielplan.Count(), Lauf.Daten.Spielplan.Count());
        // One more successful change before the next failing stretch starts.
        ErgebnisEintragen(Lauf.Daten, 6);
        Lauf.Dateien.AenderungSichern();
    }
    const auto Warnungen = Von(Lauf.Oberflaeche, TRueckfrageArt::Warnung);
    // Two failing stretches give two warnings, not one per failed change.
    ASSERT_EQ(Warnungen.size(), 2u) << "once per failing stretch, not at every result";
    EXPECT_NE(Warnungen[0].Text.find("Diese Meldung erscheint nur einmal."), std::string::npos);
    EXPECT_NE(Warnungen[0].Text.find("Grund: "), std::string::npos);
}

// A tournament that was never saved leaves a snapshot without a file. The next start offers it by
// name, counts all entered results and has nothing to open instead.
TEST_F(WiederherstellungTest, ATournamentNeverSavedIsOfferedAtStart) {
    {
        TLauf Lauf(FOrdner);
        DatenFuellen(Lauf.Daten, ReicherInhalt());
        Lauf.Daten.Name = "Hallenturnier ohne Datei";
        ErgebnisEintragen(Lauf.Daten, 2);
        Lauf.Dateien.AenderungSichern();
    }
    TLauf Lauf(FOrdner);
    Lauf.Oberflaeche.KnopfDruecken(0);
    ASSERT_TRUE(Lauf.Dateien.StartWiederherstellung());
    const auto Fragen = Von(Lauf.Oberflaeche, TRueckfrageArt::Knopfdialog);
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_NE(Fragen[0].Text.find("Turnier: Hallenturnier ohne Datei\r\nDatei: noch nie gespeichert"),
              std::string::npos)
        << Fragen[0].Text;
    const TSpieleListe Spiele = Lauf.Daten.Spielplan.GetListe();
    // Every match whose status is not open counts, including the one entered above.
    const auto MitErgebnis = std::count_if(Spiele.begin(), Spiele.end(), [](const TSpielRec& S) {
        return S.SpielStatus != TSpielStatus::ssOffen;
    });
    // No file to lack them, no file to open instead.
    EXPECT_NE(Fragen[0].Text.find("Eingegebene Ergebnisse: " + std::to_string(MitErgebnis)),
              std::string::npos);
    EXPECT_EQ(Fragen[0].Text.find("in der Datei fehlen"), std::string::npos);
    EXPECT_NE(Fragen[0].Text.find("Strg+S fragt, wohin es gespeichert werden soll.\r\nVerwerfen: öffnet es "
                                  "nicht."),
              std::string::npos)
        << Fragen[0].Text;
    // Restoring brings back the name, marks the data as unsaved and sets no file name.
    EXPECT_EQ(Lauf.Daten.Name, "Hallenturnier ohne Datei");
    EXPECT_TRUE(Lauf.Daten.SpeichernS);
    EXPECT_EQ(Lauf.Dateien.Filename(), "");
    EXPECT_TRUE(Lauf.Dateien.WiederhergestelltS());
    // A second start finds nothing more to offer than this run's own snapshot.
    EXPECT_TRUE(Lauf.Wiederherstellung.Auflisten().empty());
}

} // namespace
} // namespace rundora::test
