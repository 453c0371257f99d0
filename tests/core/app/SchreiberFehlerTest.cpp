// Every writer of the program on a full disk, on a read-only target and killed in the middle:
// the tournament file, a backup, the settings, the recovery snapshot, an HTML document, the live
// folder, the exported team list and the updater's hand-over file. A failure leaves every file as
// it was and nothing beside it, and says which file and why in the user's words; a kill leaves a
// leftover that the next start clears, and never a damaged target.

#include "../data/DatenDateiHilfen.h"

#include "app/Aktualisierung.h"
#include "app/Dateiverwaltung.h"
#include "app/Einstellungsdatei.h"
#include "app/MannschaftenDialoge.h"
#include "app/Programmeinstellungen.h"
#include "app/Sicherungen.h"
#include "app/Wiederherstellung.h"
#include "data/DateiZugriff.h"
#include "documents/HtmlGrundlagen.h"
#include "live/LiveDienst.h"

#include <gtest/gtest.h>

#include "../texts/SkriptRueckfragen.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace rundora::test {
namespace {

// Every file below a folder with its bytes.
std::map<std::string, TBytes> Stand(const fs::path& AOrdner) {
    std::map<std::string, TBytes> Dateien;
    for (const auto& Eintrag : fs::recursive_directory_iterator(AOrdner))
        if (Eintrag.is_regular_file())
            Dateien[PfadNachUtf8(fs::relative(Eintrag.path(), AOrdner))] = DateiLesen(Eintrag.path());
    return Dateien;
}

std::vector<std::string> Schreibreste(const fs::path& AOrdner) {
    std::vector<std::string> Reste;
    for (const auto& Eintrag : fs::recursive_directory_iterator(AOrdner))
        if (AlsSchreibrest(Eintrag.path()))
            Reste.push_back(PfadNachUtf8(Eintrag.path().filename()));
    return Reste;
}

TDaten Turnier(const std::string& AName) {
    TDaten Daten;
    DatenFuellen(Daten, ReicherInhalt());
    Daten.Name = AName;
    return Daten;
}

// One writer: Vorbereiten writes the old state into the folder (as a first, undisturbed run);
// Schreiben writes the new one and returns what the user is told on failure (empty on success).
struct TSchreiber {
    const char* Name;
    std::function<void(const fs::path&)> Vorbereiten;
    std::function<std::string(const fs::path&)> Schreiben;
};

std::string Protokoll(const TSkriptRueckfragen& ASkript) {
    std::string Text;
    for (const TRueckfrage& R : ASkript.Protokoll())
        Text += R.Titel + " " + R.Text + "\n";
    return Text;
}

// The teams dialog's "Exportieren..." of a list with one team into AOrdner/Mannschaften.csv;
// what the user was told on failure.
std::string TeamlisteExportieren(const fs::path& AOrdner, const std::string& ATeam) {
    TMannschaften Mannschaften;
    Mannschaften.VereinS = false;
    TMannschaftRec Team;
    Team.Name = ATeam;
    Mannschaften.Add(Team);
    TSkriptRueckfragen R;
    TMannschaftenZustand Dialog(Mannschaften, R);
    R.SpeichernUnter(PfadNachUtf8(AOrdner / "Mannschaften.csv"));
    return Dialog.ExportBefehl({}) ? std::string() : Protokoll(R);
}

std::vector<TSchreiber> AlleSchreiber() {
    static const TZeitpunkt Mittag{2026, 5, 16, 12, 30, 15, 250};
    return {
        {"tournament file",
         [](const fs::path& O) { ASSERT_TRUE(Turnier("alt").SaveToFile(O / "pokal.rdx")); },
         [](const fs::path& O) {
             TDaten Neu = Turnier("neu");
             return Neu.SaveToFile(O / "pokal.rdx") ? std::string() : Neu.SystemFehlerText();
         }},
        {"backup with its index",
         [](const fs::path& O) {
             ASSERT_TRUE(Turnier("alt").SaveToFile(O / "pokal.rdx"));
             std::string Fehler;
             ASSERT_TRUE(TSicherungen(O / "Sicherungen").SicherungErstellen(O / "pokal.rdx", Fehler));
         },
         [](const fs::path& O) {
             std::string Fehler;
             TSicherungen Sicherungen(O / "Sicherungen", [] { return Mittag; });
             return Sicherungen.SicherungErstellen(O / "pokal.rdx", Fehler) ? std::string() : Fehler;
         }},
        {"settings",
         [](const fs::path& O) {
             TIniDatei Ini;
             Ini.SchreibeText("Settings", "Language", "de");
             ASSERT_TRUE(Ini.Speichern(O / "Rundora.ini"));
         },
         [](const fs::path& O) {
             TIniDatei Ini;
             Ini.SchreibeText("Settings", "Language", "en");
             // The settings are written quietly; a failure is a false, and no word is due.
             return Ini.Speichern(O / "Rundora.ini") ? std::string() : std::string("-");
         }},
        {"recovery snapshot",
         [](const fs::path& O) {
             std::string Fehler;
             TWiederherstellung W(O, [] { return Mittag; });
             ASSERT_TRUE(W.Schreiben(Turnier("alt"), "", Fehler));
             fs::rename(W.AktuelleDatei(), O / "stand.rdw");
         },
         [](const fs::path& O) {
             // A later write of the same run replaces its own snapshot.
             TWiederherstellung W(O, [] { return Mittag; });
             TWiederherstellungsStand Stand = WiederherstellungLesen(O / "stand.rdw");
             W.Uebernehmen(Stand);
             std::string Fehler;
             return W.Schreiben(Turnier("neu"), "", Fehler) ? std::string() : Fehler;
         }},
        {"HTML document", [](const fs::path& O) { HtmlTextSchreiben(O / "Tabelle.html", "<p>alt</p>"); },
         [](const fs::path& O) {
             try {
                 HtmlTextSchreiben(O / "Tabelle.html", "<p>neu</p>");
                 return std::string();
             } catch (const std::exception& E) {
                 return std::string(E.what());
             }
         }},
        {"live folder",
         [](const fs::path& O) {
             TLiveDienst Dienst;
             std::string Fehler;
             ASSERT_TRUE(Dienst.OrdnerEinschalten(O / "live", Turnier("alt"), Fehler)) << Fehler;
         },
         [](const fs::path& O) {
             TLiveDienst Dienst;
             std::string Fehler;
             return Dienst.OrdnerEinschalten(O / "live", Turnier("neu"), Fehler) ? std::string() : Fehler;
         }},
        {"team list export", [](const fs::path& O) { ASSERT_EQ(TeamlisteExportieren(O, "Adler"), ""); },
         [](const fs::path& O) { return TeamlisteExportieren(O, "Eulen"); }},
        {"updater hand-over",
         [](const fs::path& O) {
             TSkriptRueckfragen R;
             ASSERT_TRUE(UebergabeDateiSchreiben(O, "alt\r\n", R));
         },
         [](const fs::path& O) {
             TSkriptRueckfragen R;
             return UebergabeDateiSchreiben(O, "neu\r\n", R) ? std::string() : Protokoll(R);
         }},
    };
}

class SchreiberFehlerTest : public ::testing::Test {
protected:
    void TearDown() override { DateiFehlerNahtSetzen(nullptr); }
};

// A full disk (the content does not fit) and a read-only drive (no new file at all), each told
// in German with the file's state untouched.
TEST_F(SchreiberFehlerTest, AFullDiskOrAReadOnlyTargetLeavesEveryFileAsItWas) {
    struct TFehler {
        const char* Name;
        TDateiSchritt Schritt;
        std::errc Grund;
        std::string Text;
    };
    const std::vector<TFehler> Fehlerarten = {
        {"full disk", TDateiSchritt::dsSchreiben, std::errc::no_space_on_device,
         "Auf dem Datenträger ist kein Platz mehr frei."},
        {"read-only target", TDateiSchritt::dsAnlegen, std::errc::read_only_file_system,
         "Der Datenträger ist schreibgeschützt."},
    };
    for (const TSchreiber& Schreiber : AlleSchreiber())
        for (const TFehler& Fehler : Fehlerarten) {
            SCOPED_TRACE(std::string(Schreiber.Name) + ", " + Fehler.Name);
            TTempOrdner Ordner;
            Schreiber.Vorbereiten(Ordner.Pfad());
            const auto Vorher = Stand(Ordner.Pfad());
            DateiFehlerNahtSetzen([&](TDateiSchritt S) { return S == Fehler.Schritt; }, Fehler.Grund);
            const std::string Meldung = Schreiber.Schreiben(Ordner.Pfad());
            DateiFehlerNahtSetzen(nullptr);
            ASSERT_FALSE(Meldung.empty()) << "the write did not fail";
            if (Meldung != "-") {
                EXPECT_NE(Meldung.find(Fehler.Text), std::string::npos) << Meldung;
            }
            EXPECT_TRUE(Stand(Ordner.Pfad()) == Vorher) << "a file changed, went or came";
            // Once the disk has room again, the same write goes through.
            EXPECT_EQ(Schreiber.Schreiben(Ordner.Pfad()), "");
            EXPECT_TRUE(Schreibreste(Ordner.Pfad()).empty());
        }
}

// The messages that name the file: the save of the tournament and a document export say which
// file could not be written and why, in the program's language.
TEST_F(SchreiberFehlerTest, TheSaveNamesTheFileAndTheReason) {
    TTempOrdner Ordner;
    TDaten Daten = Turnier("neu");
    TProgrammEinstellungen Einstellungen;
    Einstellungen.AutoSicherungenS = false;
    TSicherungen Sicherungen(Ordner / "Sicherungen");
    TSkriptRueckfragen Oberflaeche;
    TDateiverwaltung Dateien(Daten, Einstellungen, Sicherungen, Oberflaeche, {}, Ordner.Pfad().string());
    Dateien.SetFilename(PfadNachUtf8(Ordner / "pokal.rdx"));
    DateiFehlerNahtSetzen([](TDateiSchritt S) { return S == TDateiSchritt::dsSchreiben; },
                          std::errc::no_space_on_device);
    EXPECT_FALSE(Dateien.Speichern(false));
    DateiFehlerNahtSetzen(nullptr);
    EXPECT_EQ(Oberflaeche.Texte(TRueckfrageArt::Fehler),
              std::vector<std::string>{"Die Datei \"" + PfadNachUtf8(Ordner / "pokal.rdx") +
                                       "\" konnte nicht gespeichert werden!\r\n\r\nAuf dem Datenträger ist "
                                       "kein Platz mehr frei."});
}

#ifndef _WIN32
// The program killed while a writer's new file is complete but not yet in place (where the
// desktop tests pause it): the target is whole, old or new, and the leftovers go at the next start.
TEST_F(SchreiberFehlerTest, AKillInTheMiddleLeavesALeftoverThatTheNextStartClears) {
    for (const TSchreiber& Schreiber : AlleSchreiber()) {
        SCOPED_TRACE(Schreiber.Name);
        TTempOrdner Ordner;
        Schreiber.Vorbereiten(Ordner.Pfad());
        const auto Vorher = Stand(Ordner.Pfad());
        const pid_t Kind = ::fork();
        ASSERT_GE(Kind, 0);
        if (Kind == 0) {
            DateiFehlerNahtSetzen([](TDateiSchritt S) {
                if (S == TDateiSchritt::dsUmbenennen)
                    ::_exit(9);
                return false;
            });
            Schreiber.Schreiben(Ordner.Pfad());
            ::_exit(0);
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Kind, &Status, 0), Kind);
        ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 9) << "the writer never reached its rename";
        EXPECT_FALSE(Schreibreste(Ordner.Pfad()).empty());
        // Every file that was there is still whole, as it was.
        const auto Nachher = Stand(Ordner.Pfad());
        for (const auto& [Name, Bytes] : Vorher)
            EXPECT_TRUE(Nachher.count(Name) && Nachher.at(Name) == Bytes) << Name;

        for (const auto& Eintrag : fs::recursive_directory_iterator(Ordner.Pfad()))
            if (Eintrag.is_directory())
                SchreibresteEntfernen(Eintrag.path());
        SchreibresteEntfernen(Ordner.Pfad());
        EXPECT_TRUE(Stand(Ordner.Pfad()) == Vorher);
        EXPECT_TRUE(Schreibreste(Ordner.Pfad()).empty());
    }
}

void Anlegen(const fs::path& ADatei, std::string_view AInhalt) {
    std::ofstream(ADatei, std::ios::binary) << AInhalt;
}

std::string Text(const fs::path& ADatei) {
    std::ifstream Datei(ADatei, std::ios::binary);
    return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

// Only leftovers of programs that no longer run go; a running program's write in progress, and
// files that merely look alike, stay. The old file's second name is put back when its target has
// gone, rather than lost.
TEST_F(SchreiberFehlerTest, LeftoversOfRunningProgramsAndLookalikesStay) {
    TTempOrdner Ordner;
    const std::string Tot = "999999999";
    const std::string Lebend = std::to_string(::getpid());
    Anlegen(Ordner / "a.rdx", "a");
    Anlegen(Ordner / ("a.rdx.~" + Tot + "-0-17"), "halb");
    Anlegen(Ordner / ("a.rdx.~" + Tot + "-0-17-alt"), "a");
    Anlegen(Ordner / ("b.csv.~" + Tot + "-3"), "halb"); // as the Windows build names them
    Anlegen(Ordner / ("weg.rdx.~" + Tot + "-1-5-alt"), "das einzige Exemplar");
    Anlegen(Ordner / ("c.rdx.~" + Lebend + "-0-1"), "wird gerade geschrieben");
    for (const char* Name : {"Notizen.txt.~alt", "d.rdx.~12-x", "e.rdx.~-1-2", "f.~1-2-3-4-alt-alt"})
        Anlegen(Ordner / Name, "meins");

    EXPECT_EQ(SchreibresteEntfernen(Ordner.Pfad()), 4);
    std::vector<std::string> Bleiben;
    for (const auto& [Name, Bytes] : Stand(Ordner.Pfad()))
        Bleiben.push_back(Name);
    EXPECT_EQ(Bleiben,
              (std::vector<std::string>{"Notizen.txt.~alt", "a.rdx", "c.rdx.~" + Lebend + "-0-1",
                                        "d.rdx.~12-x", "e.rdx.~-1-2", "f.~1-2-3-4-alt-alt", "weg.rdx"}));
    EXPECT_EQ(Text(Ordner / "weg.rdx"), "das einzige Exemplar");
}
#endif

} // namespace
} // namespace rundora::test
