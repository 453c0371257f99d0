/*
 * Tests for the tournament data object, its logo helpers and its file load and save. They check
 * when a logo counts as present and that Assign copies all content except the SpeichernS flag.
 * They check how a game's category follows from team ids or placeholder codes, and which error
 * text each faulty logo file produces. Loads of files with the wrong content must fail without
 * changing the object, and saves must write through symbolic links, keep permissions and refuse an
 * oversized logo.
 */
#include "data/Daten.h"
#include "data/DatenFehler.h"
#include "data/Platzhalter.h"
#include "data/TurnierLogo.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace rundora;

// A logo counts as present only with a non-blank format and at least one byte. With an empty byte
// list the setter also clears the file name and the format.
TEST(Daten, LogoIsPresentOnlyWithBytesAndFormat) {
    TDaten D;
    D.SetTurnierLogo("logo.png", "png", {1, 2, 3});
    EXPECT_TRUE(D.TurnierLogoVorhanden());
    D.SetTurnierLogo("logo.png", "  ", {1, 2, 3});
    EXPECT_FALSE(D.TurnierLogoVorhanden());
    D.SetTurnierLogo("logo.png", "png", {});
    EXPECT_TRUE(D.TurnierLogoDateiname.empty() && D.TurnierLogoFormat.empty());
}

// SpeichernS is treated as transient: B's flag stays false after Assign, yet InhaltGleich still
// reports equal content, so that comparison must ignore the flag.
TEST(Daten, AssignCopiesEverythingButTheTransientState) {
    TDaten A;
    A.Name = "Stadtpokal";
    A.SetTurnierLogo("l.bmp", "bmp", {9});
    A.Hallen.Add({0, "Halle Nord", THalleVerwendet::hvGemeinsam, THalleFinale::hfDamen});
    A.Mannschaften.NationS = true;
    A.Spielplan.PunkteSieg = 3;
    A.SpeichernS = true;
    TDaten B;
    B.Assign(A);
    EXPECT_TRUE(B.InhaltGleich(A));
    EXPECT_FALSE(B.SpeichernS);
    // Clear must reset the flag as well and bring A back to the content of a default-constructed
    // object, while B keeps its copy.
    A.Clear();
    EXPECT_FALSE(A.SpeichernS);
    EXPECT_FALSE(B.InhaltGleich(A));
    EXPECT_TRUE(A.InhaltGleich(TDaten{}));
}

// Team 4 is the only team and is flagged DamenS; the cases expect true when it appears by id on
// either side or as the placeholder built from true and 4.
TEST(Daten, KategorieVonSpiel) {
    TMannschaften M;
    TMannschaftRec Damen;
    Damen.Id = 4;
    Damen.DamenS = true;
    M.Add(Damen);
    struct TFall {
        int32_t M1, M2;
        bool Erwartet;
    };
    // The fourth case pairs that same placeholder with one built from false, and expects false; -1
    // and unknown ids alone also give false.
    const std::vector<TFall> Faelle = {
        {4, 99, true},
        {99, 4, true},
        {-1, PlatzhalterCode(true, 4, 1), true},
        {PlatzhalterCode(false, 1, 2), PlatzhalterCode(true, 4, 1), false},
        {-1, -1, false},
        {-1, 77, false},
    };
    for (const auto& Fall : Faelle) {
        TSpielRec S;
        S.IdM1 = Fall.M1;
        S.IdM2 = Fall.M2;
        // Streaming both ids into the failure message shows which case failed.
        EXPECT_EQ(KategorieVonSpiel(S, M), Fall.Erwartet) << Fall.M1 << " " << Fall.M2;
    }
}

// Extensions are matched without regard to case, jpeg is reduced to jpg, and unsupported types
// give an empty format.
TEST(TurnierLogo, FormatsAndLoadingFailures) {
    EXPECT_EQ(LogoFormatVonDatei("A.PNG"), "png");
    EXPECT_EQ(LogoFormatVonDatei("a.jpeg"), "jpg");
    EXPECT_EQ(LogoFormatVonDatei("a.Jpg"), "jpg");
    EXPECT_EQ(LogoFormatVonDatei("a.bmp"), "bmp");
    EXPECT_EQ(LogoFormatVonDatei("a.gif"), "");
    EXPECT_TRUE(LogoFormatGueltig("JPEG"));
    EXPECT_FALSE(LogoFormatGueltig("gif"));

    // The gtest random seed goes into the folder name, so runs with different seeds use separate
    // folders.
    const auto Ordner = std::filesystem::temp_directory_path() /
                        ("rundora-logo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(Ordner);
    // Turns a thrown TDatenFehler into its message and a successful load into "kein Fehler", so
    // each case is one string comparison.
    const auto Fehler = [](const std::filesystem::path& APfad) {
        try {
            LogoDateiLaden(APfad);
        } catch (const TDatenFehler& E) {
            return std::string(E.what());
        }
        return std::string("kein Fehler");
    };
    // The GIF file was never created, yet the format message appears, so the extension is checked
    // before any read.
    EXPECT_EQ(Fehler(Ordner / "logo.gif"), "Bitte wähle eine PNG-, JPG-, JPEG- oder BMP-Datei aus.");
    std::ofstream(Ordner / "leer.png").close();
    // An empty file and a missing file report the same read error.
    EXPECT_EQ(Fehler(Ordner / "leer.png"), "Das Turnierlogo konnte nicht gelesen werden.");
    EXPECT_EQ(Fehler(Ordner / "fehlt.png"), "Das Turnierlogo konnte nicht gelesen werden.");
    // 10485761 is 10 * 1024 * 1024 + 1, one byte over the limit named in the message.
    std::filesystem::resize_file(Ordner / "leer.png", 10485761);
    EXPECT_EQ(Fehler(Ordner / "leer.png"),
              "Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit maximal 10 MB aus.");
    {
        std::ofstream Datei(Ordner / "ok.PNG", std::ios::binary);
        Datei << "\x89PNG";
    }
    // An upper-case extension still loads; the name is kept as written, the format is lowered, and
    // all four written bytes are returned.
    const TLogoDatei Logo = LogoDateiLaden(Ordner / "ok.PNG");
    EXPECT_EQ(Logo.Dateiname, "ok.PNG");
    EXPECT_EQ(Logo.Format, "png");
    EXPECT_EQ(Logo.Daten.size(), 4u);
    std::filesystem::remove_all(Ordner);
}

// Each case must make the load fail, leave Name unchanged and produce an error text that begins
// with the expected prefix.
TEST(DatenDatei, AnyFileWithoutTheMagicIsAnUnknownFormat) {
    const auto Ordner =
        std::filesystem::temp_directory_path() /
        ("rundora-kennung-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(Ordner);
    const std::string Unbekannt = "Das Dateiformat ist unbekannt!\r\n";
    struct TFall {
        const char* Name;
        std::string Inhalt;
        std::string ErwarteterAnfang;
    };
    const std::vector<TFall> Faelle = {
        {"a short text file", "Hallo", Unbekannt},
        {"a long text file", std::string(70000, 'x'), Unbekannt},
        {"a lower-case magic", std::string("\0\5rdx12", 7), Unbekannt},
        {"a magic of another length", std::string("\0\6RDX012", 8), Unbekannt},
        {"a magic cut short", std::string("\0\5RD", 4), "Datei unvollständig"},
        {"a single byte", std::string("\0", 1), "Datei unvollständig"},
    };
    for (const auto& Fall : Faelle) {
        // The same path is reused and truncated on every pass, so no case sees another case's
        // bytes.
        const auto Pfad = Ordner / "t.rdx";
        {
            std::ofstream Datei(Pfad, std::ios::binary);
            Datei << Fall.Inhalt;
        }
        TDaten D;
        D.Name = "unverändert";
        EXPECT_FALSE(D.LoadFromFile(Pfad)) << Fall.Name;
        // Only the beginning of the text is compared, so anything appended after it is allowed.
        EXPECT_EQ(D.LadeFehlerText().substr(0, Fall.ErwarteterAnfang.size()), Fall.ErwarteterAnfang)
            << Fall.Name;
        EXPECT_EQ(D.Name, "unverändert") << Fall.Name;
    }
    std::filesystem::remove_all(Ordner);
}

TEST(DatenDatei, SaveKeepsLinksAndPermissionsAndRefusesAnOversizedLogo) {
    const auto Ordner =
        std::filesystem::temp_directory_path() /
        ("rundora-speichern-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(Ordner);
    TDaten D;
    D.Name = "Pokal";
    const auto Ziel = Ordner / "ziel.rdx";
    ASSERT_TRUE(D.SaveToFile(Ziel));
#ifndef _WIN32
    // Narrowing to owner read and write makes a save that recreated the file with default
    // permissions visible.
    std::filesystem::permissions(Ziel,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto Link = Ordner / "link.rdx";
    std::filesystem::create_symlink(Ziel, Link);
    D.Name = "Pokal 2";
    // Saving through the link must write into the target: the link stays a link, the permissions
    // stay the same, and the target holds the new name.
    ASSERT_TRUE(D.SaveToFile(Link));
    EXPECT_TRUE(std::filesystem::is_symlink(Link));
    EXPECT_EQ(std::filesystem::status(Ziel).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    TDaten Gelesen;
    ASSERT_TRUE(Gelesen.LoadFromFile(Ziel));
    EXPECT_EQ(Gelesen.Name, "Pokal 2");
#endif
    // The recorded size shows that the refused save below leaves the existing file untouched.
    const auto Vorher = std::filesystem::file_size(Ziel);
    // The logo is one byte over 10 * 1024 * 1024, so SaveToFile must return false.
    D.SetTurnierLogo("riesig.png", "png", std::vector<uint8_t>(10485761, 1));
    EXPECT_FALSE(D.SaveToFile(Ziel));
    EXPECT_EQ(std::filesystem::file_size(Ziel), Vorher);
    std::filesystem::remove_all(Ordner);
}
