// A save with its automatic backup, failing at each step of the file access in turn: creating,
// writing, flushing, renaming and syncing the folder, of the backup copy, of the backups' index
// and of the tournament file itself. Whichever step fails, the tournament file and the backups
// that existed stay byte for byte as they were, nothing temporary is left beside the file, and
// the user is told: asked what to do when the backup fails, given the reason when the file does.

#include "DatenDateiHilfen.h"

#include "app/Dateiverwaltung.h"
#include "app/Programmeinstellungen.h"
#include "app/Sicherungen.h"
#include "data/DateiZugriff.h"

#include <gtest/gtest.h>

#include "../texts/SkriptRueckfragen.h"

#include <map>
#include <optional>
#include <vector>

namespace rundora::test {
namespace {

// What the user was shown as an error: message boxes and error text dialogs.
std::vector<std::string> Fehler(const TSkriptRueckfragen& ASkript) {
    std::vector<std::string> Texte;
    for (const auto& R : ASkript.Protokoll()) {
        if (R.Art == TRueckfrageArt::Fehler)
            Texte.push_back(R.Text);
        else if (R.Art == TRueckfrageArt::Textdialog && R.Klang == TMeldungsklang::Fehler)
            Texte.push_back(R.Titel + ": " + R.Text);
    }
    return Texte;
}

// Every file under a folder with its bytes.
std::map<std::string, TBytes> Stand(const fs::path& AOrdner) {
    std::map<std::string, TBytes> Dateien;
    for (const auto& Eintrag : fs::recursive_directory_iterator(AOrdner))
        if (Eintrag.is_regular_file())
            Dateien[fs::relative(Eintrag.path(), AOrdner).string()] = DateiLesen(Eintrag.path());
    return Dateien;
}

// A tournament file with two automatic backups already made, opened and changed: the next save
// first copies the file into the backups, then replaces it.
struct TSzene {
    TTempOrdner Ordner;
    TDaten Daten;
    TProgrammEinstellungen Einstellungen;
    TSicherungen Sicherungen{Ordner / "Sicherungen"};
    TSkriptRueckfragen Oberflaeche; // a save never asks anything here
    TDateiverwaltung Dateien{
        Daten, Einstellungen, Sicherungen, Oberflaeche, {}, (Ordner / "Dokumente").string()};
    fs::path Turnier = Ordner / "Turniere" / "pokal.rdx";

    TSzene() {
        fs::create_directories(Turnier.parent_path());
        DatenFuellen(Daten, ReicherInhalt());
        EXPECT_TRUE(Daten.SaveToFile(Turnier));
        EXPECT_TRUE(Dateien.DateiOeffnen(Turnier.string()));
        for (const char* Name : {"erster Stand", "zweiter Stand"}) {
            Daten.Name = Name;
            EXPECT_TRUE(Dateien.Speichern(false));
        }
        Daten.Name = "neuer Stand";
        Daten.SpeichernS = true;
    }
};

class DateiZugriffFehlerTest : public ::testing::Test {
protected:
    void TearDown() override { DateiFehlerNahtSetzen(nullptr); }
};

TEST_F(DateiZugriffFehlerTest, JederScheiterndeSchrittLaesstDateiUndSicherungenUnberuehrt) {
    // The steps of one undisturbed save, in order.
    std::vector<TDateiSchritt> Schritte;
    {
        TSzene Szene;
        ASSERT_TRUE(Fehler(Szene.Oberflaeche).empty());
        DateiFehlerNahtSetzen([&](TDateiSchritt ASchritt) {
            Schritte.push_back(ASchritt);
            return false;
        });
        ASSERT_TRUE(Szene.Dateien.Speichern(false));
        DateiFehlerNahtSetzen(nullptr);
    }
    const std::vector<TDateiSchritt> Arten = {TDateiSchritt::dsAnlegen, TDateiSchritt::dsSchreiben,
                                              TDateiSchritt::dsLeeren, TDateiSchritt::dsUmbenennen
#ifndef _WIN32
                                              ,
                                              TDateiSchritt::dsOrdnerSichern
#endif
    };
    // Backup copy, backups' index, tournament file: each of the three writes takes every step.
    for (const TDateiSchritt Art : Arten)
        EXPECT_EQ(std::count(Schritte.begin(), Schritte.end(), Art), 3) << static_cast<int>(Art);

    for (std::size_t Scheitert = 0; Scheitert < Schritte.size(); ++Scheitert) {
        SCOPED_TRACE("step " + std::to_string(Scheitert) + " of kind " +
                     std::to_string(static_cast<int>(Schritte[Scheitert])));
        TSzene Szene;
        const std::map<std::string, TBytes> Vorher = Stand(Szene.Ordner.Pfad());
        // The backup (its copy, then its index) comes first: when it fails, the user is asked and
        // here cancels; a failing save of the file itself is an error message.
        const bool SicherungS = Scheitert < 2 * Arten.size();
        if (SicherungS)
            Szene.Oberflaeche.KnopfDruecken(2);
        std::size_t Zaehler = 0;
        DateiFehlerNahtSetzen([&](TDateiSchritt) { return Zaehler++ == Scheitert; });
        EXPECT_FALSE(Szene.Dateien.Speichern(false));
        DateiFehlerNahtSetzen(nullptr);

        EXPECT_EQ(Fehler(Szene.Oberflaeche).size(), SicherungS ? 0u : 1u);
        EXPECT_EQ(Szene.Oberflaeche.Texte(TRueckfrageArt::Knopfdialog).size(), SicherungS ? 1u : 0u);
        EXPECT_EQ(Szene.Oberflaeche.Ansagen().back(), "Speichern fehlgeschlagen.");
        EXPECT_TRUE(Szene.Daten.SpeichernS);
        const std::map<std::string, TBytes> Nachher = Stand(Szene.Ordner.Pfad());
        // Every file that was there is unchanged, but the backups' index, which may have gained
        // an entry; only a complete new backup may have been added, and nothing temporary.
        const std::string Original = (fs::path("Turniere") / "pokal.rdx").string();
        for (const auto& [Name, Bytes] : Vorher) {
            if (fs::path(Name).extension() == ".ini")
                continue;
            ASSERT_TRUE(Nachher.count(Name)) << Name << " is gone";
            EXPECT_TRUE(Nachher.at(Name) == Bytes) << Name << " changed";
        }
        std::size_t NeueSicherungen = 0;
        for (const auto& [Name, Bytes] : Nachher) {
            if (Vorher.count(Name))
                continue;
            ASSERT_EQ(fs::path(Name).extension(), ".rdx") << "left behind: " << Name;
            EXPECT_TRUE(Bytes == Vorher.at(Original)) << "an incomplete backup: " << Name;
            ++NeueSicherungen;
        }
        EXPECT_LE(NeueSicherungen, 1u);
        // The turn after the failure saves as if nothing had happened.
        EXPECT_TRUE(Szene.Dateien.Speichern(false));
        TDaten Geladen;
        ASSERT_TRUE(Geladen.LoadFromFile(Szene.Turnier));
        EXPECT_EQ(Geladen.Name, "neuer Stand");
    }
}

} // namespace
} // namespace rundora::test
