// Who may read and change the files the program writes: a tournament file or a document gets what
// the user's umask allows (and an existing one keeps its mode), while everything in the user's own
// folder (settings, backups and their folders) is the user's alone whatever the umask.

#ifndef _WIN32

#include "../data/DatenDateiHilfen.h"

#include "app/Dateiverwaltung.h"
#include "app/Einstellungsdatei.h"
#include "app/Programmeinstellungen.h"
#include "app/Sicherungen.h"
#include "app/Wiederherstellung.h"
#include "data/DateiZugriff.h"
#include "documents/HtmlGrundlagen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora::test {
namespace {

mode_t Modus(const fs::path& APfad) {
    struct stat Info {};
    EXPECT_EQ(::stat(APfad.c_str(), &Info), 0) << APfad;
    // Keeps the permission bits together with setuid, setgid and sticky, and drops the file type,
    // so a shared folder compares as 01777.
    return Info.st_mode & 07777;
}

// The umask and XDG_CONFIG_HOME of one case, put back afterwards.
class TProzessumgebung {
public:
    // umask returns the previous mask, which is kept for restoring. XDG_CONFIG_HOME is pointed
    // into the temporary folder so the settings written by a case land there.
    TProzessumgebung(mode_t AUmask, const fs::path& AKonfiguration) : FUmask(::umask(AUmask)) {
        if (const char* Alt = std::getenv("XDG_CONFIG_HOME"))
            FXdg = Alt;
        ::setenv("XDG_CONFIG_HOME", AKonfiguration.c_str(), 1);
    }
    // Restores the old mask and either the old variable or its absence, so later tests see the
    // environment they started with.
    ~TProzessumgebung() {
        ::umask(FUmask);
        if (FXdg)
            ::setenv("XDG_CONFIG_HOME", FXdg->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

private:
    mode_t FUmask;
    std::optional<std::string> FXdg;
};

TEST(DateiRechteTest, NewFilesFollowTheUmaskAndTheUsersFolderIsPrivate) {
    struct TFall {
        const char* Was;
        // Writes the file (or makes the folder) and returns its path.
        std::function<fs::path(const fs::path& AOrdner)> Schreiben;
        // Expected modes under umask 022 and under 077. Equal pairs mark files and folders that do
        // not follow the umask.
        mode_t Bei022;
        mode_t Bei077;
    };
    // Saves a filled tournament. The backup and resave cases reuse it so they start from a real
    // file.
    const auto Turnier = [](const fs::path& AOrdner) {
        TDaten Daten;
        DatenFuellen(Daten, ReicherInhalt());
        EXPECT_TRUE(Daten.SaveToFile(AOrdner / "neu.rdx"));
        return AOrdner / "neu.rdx";
    };
    const std::vector<TFall> Faelle = {
        {"new tournament file", Turnier, 0644, 0600},
        {"document",
         [](const fs::path& AOrdner) {
             HtmlTextSchreiben(AOrdner / "spielplan.html", "<html></html>");
             return AOrdner / "spielplan.html";
         },
         0644, 0600},
        {"settings file",
         [](const fs::path&) {
             EinstellungenSpeichern(TProgrammEinstellungen{}, "de");
             return IniDateiname();
         },
         0600, 0600},
        {"settings folder",
         [](const fs::path&) {
             EinstellungenSpeichern(TProgrammEinstellungen{}, "de");
             return AnwendungsdatenOrdner();
         },
         0700, 0700},
        {"settings file an older version left open to everyone",
         [](const fs::path&) {
             // Saves once, opens the file to everyone, then saves again with another language,
             // which must tighten it back to 0600.
             EinstellungenSpeichern(TProgrammEinstellungen{}, "de");
             ::chmod(IniDateiname().c_str(), 0666);
             EinstellungenSpeichern(TProgrammEinstellungen{}, "en");
             return IniDateiname();
         },
         0600, 0600},
        {"folders an older version left open to everyone, at the next start",
         [](const fs::path&) {
             // The test creates the folders and loosens them to 0755 itself.
             // EigeneOrdnerAufraeumen must bring all three back to 0700; two are checked here and
             // the third through the returned path.
             fs::create_directories(TSicherungen::StandardOrdner());
             fs::create_directories(TWiederherstellung::StandardOrdner());
             for (const fs::path& Ordner : {AnwendungsdatenOrdner(), TSicherungen::StandardOrdner(),
                                            TWiederherstellung::StandardOrdner()})
                 ::chmod(Ordner.c_str(), 0755);
             EigeneOrdnerAufraeumen();
             EXPECT_EQ(Modus(AnwendungsdatenOrdner()), 0700u);
             EXPECT_EQ(Modus(TWiederherstellung::StandardOrdner()), 0700u);
             return TSicherungen::StandardOrdner();
         },
         0700, 0700},
        {"a folder shared by everyone stays shared when the program writes into it",
         [](const fs::path& AOrdner) {
             // A sticky, world-writable folder. Asking for a private folder that already exists
             // must leave 01777 untouched, and so must writing a settings file into it.
             const fs::path Geteilt = AOrdner / "geteilt";
             fs::create_directories(Geteilt);
             ::chmod(Geteilt.c_str(), 01777);
             std::error_code Fehler;
             EXPECT_TRUE(OrdnerAnlegen(Geteilt, TDateiRechte::Privat, Fehler));
             TIniDatei Ini;
             Ini.SchreibeText("Settings", "Language", "de");
             EXPECT_TRUE(Ini.Speichern(Geteilt / "Rundora.ini"));
             return Geteilt;
         },
         01777, 01777},
        {"backup and its folder",
         [&](const fs::path& AOrdner) {
             const fs::path Original = Turnier(AOrdner);
             TSicherungen Sicherungen(TSicherungen::StandardOrdner());
             std::string Fehler;
             EXPECT_TRUE(Sicherungen.SicherungErstellen(Original, Fehler)) << Fehler;
             EXPECT_EQ(Modus(Sicherungen.Ordner()), 0700u);
             EXPECT_EQ(Modus(Sicherungen.IndexDatei()), 0600u);
             return Sicherungen.LetzteSicherung();
         },
         0600, 0600},
        {"tournament file saved again keeps its mode",
         [&](const fs::path& AOrdner) {
             // A file set to 0640 by hand keeps that mode after being loaded and saved under
             // either umask.
             const fs::path Datei = Turnier(AOrdner);
             ::chmod(Datei.c_str(), 0640);
             TDaten Daten;
             EXPECT_TRUE(Daten.LoadFromFile(Datei));
             Daten.Name = "geändert";
             EXPECT_TRUE(Daten.SaveToFile(Datei));
             return Datei;
         },
         0640, 0640},
    };
    // Every case runs under both masks, each in a fresh temporary folder.
    for (const mode_t Umask : {mode_t{022}, mode_t{077}}) {
        for (const TFall& Fall : Faelle) {
            SCOPED_TRACE(std::string(Fall.Was) + (Umask == 022 ? ", umask 022" : ", umask 077"));
            TTempOrdner Ordner;
            // Constructed after Ordner, so it is destroyed first and the environment is restored
            // before the folder is removed.
            const TProzessumgebung Umgebung(Umask, Ordner / "config");
            const fs::path Pfad = Fall.Schreiben(Ordner.Pfad());
            EXPECT_EQ(Modus(Pfad), Umask == 022 ? Fall.Bei022 : Fall.Bei077) << Pfad;
        }
    }
}

} // namespace
} // namespace rundora::test

#endif
