#include "live/LiveErgebnisse.h"
#include "live/LiveDienst.h"
#include "live/LiveServer.h"
#include "live/QrCode.h"

#include "../TestTurnier.h"
#include "../app/TempOrdner.h"
#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace rundora {
namespace {

using test::TTestTurnier;

std::string Lesen(const std::filesystem::path& APfad) {
    // Opened in binary mode so the bytes compare exactly with Seite.Inhalt; a file that cannot be
    // opened yields an empty string.
    std::ifstream Datei(APfad, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Datei.rdbuf();
    return Inhalt.str();
}

TDokumentUmgebung FesteUmgebung() {
    // A fixed instant and "de" as the language, so pages built in different runs are identical;
    // TLiveDienst receives this function itself and calls it for each build.
    return {TZeitpunkt{2026, 6, 14, 16, 5, 0}, "de"};
}

// A small tournament with one played and one open match.
struct TLiveTurnier {
    TTestTurnier T;
    // Schedule indices returned by the builder, later passed to Aendern to enter or change
    // results.
    int Gespielt = 0;
    int Offen = 0;
    TLiveTurnier() {
        T.Daten().Name = "Hallencup";
        T.Halle();
        const int32_t Adler = T.Mannschaft("Adler");
        const int32_t Eulen = T.Mannschaft("Eulen");
        // Falken plays only the open match, so its name in stand.json shows whether that match's
        // result has been announced.
        const int32_t Falken = T.Mannschaft("Falken");
        Gespielt = T.Spiel(Adler, Eulen, 3, 2);
        Offen = T.Offen(Eulen, Falken);
    }
};

TEST(QrCode, EncodesTheAddressWithItsFinderPatterns) {
    const TQrCode Code = QrCodeErzeugen("http://192.168.1.20:8080/");
    ASSERT_EQ(Code.Breite, 25) << "25 bytes at medium correction need version 2";
    ASSERT_EQ(Code.Module.size(), 25u * 25u);
    // The finder pattern in the top-left corner: a dark ring, a light ring, a dark centre.
    EXPECT_TRUE(Code.DunkelS(0, 0));
    EXPECT_TRUE(Code.DunkelS(6, 6));
    EXPECT_FALSE(Code.DunkelS(1, 1));
    EXPECT_TRUE(Code.DunkelS(3, 3));
    EXPECT_FALSE(Code.DunkelS(7, 7)) << "the separator around the finder is light";
    // 24 is Breite - 1, the far edge of a 25-module symbol, where the other two finder patterns
    // start.
    EXPECT_TRUE(Code.DunkelS(24, 0)) << "top-right finder";
    EXPECT_TRUE(Code.DunkelS(0, 24)) << "bottom-left finder";
    // Both an empty text and one longer than any QR code can hold give an empty code rather than
    // an error.
    EXPECT_TRUE(QrCodeErzeugen("").LeerS());
    EXPECT_TRUE(QrCodeErzeugen(std::string(5000, 'x')).LeerS()) << "too long for any QR code";
}

TEST(LivePort, TakesOnlyWholeNumbersFrom1To65535) {
    const struct {
        const char* Text;
        std::optional<uint16_t> Port;
    } Faelle[] = {{"8080", 8080},
                  {" 8081 ", 8081},
                  {"1", 1},
                  {"65535", 65535},
                  {"0", std::nullopt},
                  {"65536", std::nullopt},
                  {"", std::nullopt},
                  {"80a", std::nullopt},
                  {"-1", std::nullopt},
                  {"8 080", std::nullopt},
                  {"99999999999", std::nullopt}};
    for (const auto& Fall : Faelle)
        EXPECT_EQ(LivePortLesen(Fall.Text), Fall.Port) << "\"" << Fall.Text << "\"";
}

TEST(LiveDateiname, OnlyPlainFileNamesBecomeFiles) {
    const struct {
        const char* Pfad;
        const char* Datei;
    } Faelle[] = {{"/index.html", "index.html"},
                  {"/stand.json", "stand.json"},
                  {"/mannschaft-12.html", "mannschaft-12.html"},
                  {"/", ""},
                  {"", ""},
                  {"index.html", ""},
                  {"/../x.html", ""},
                  {"/a/b.html", ""},
                  {"/.versteckt", ""},
                  {"/a\\b.html", ""},
                  {"/C:x.html", ""}};
    for (const auto& Fall : Faelle)
        EXPECT_EQ(LiveDateiname(Fall.Pfad), Fall.Datei) << Fall.Pfad;
}

TEST(LiveDienst, BuildsNothingWhileNoOneListens) {
    TLiveTurnier Turnier;
    TLiveDienst Dienst(FesteUmgebung);
    // With neither a folder nor a server switched on, Aktualisieren builds nothing: it returns no
    // error text and Stand() stays null.
    EXPECT_EQ(Dienst.Aktualisieren(Turnier.T.Daten()), "");
    EXPECT_EQ(Dienst.Stand(), nullptr);
    EXPECT_FALSE(Dienst.ServerLaeuftS());
    EXPECT_EQ(Dienst.ServerUrl(), "");
}

TEST(LiveDienst, PublishesThePagesIntoAFolderAndFollowsEveryChange) {
    TLiveTurnier Turnier;
    TTempOrdner Temp("rundora_live");
    // A nested target with a non-ASCII name, which OrdnerEinschalten has to create.
    const auto Ordner = Temp / "Veröffentlicht/live";
    TLiveDienst Dienst(FesteUmgebung);
    std::string Fehler;
    ASSERT_TRUE(Dienst.OrdnerEinschalten(Ordner, Turnier.T.Daten(), Fehler)) << Fehler;
    ASSERT_NE(Dienst.Stand(), nullptr);
    // Every page of the set, under its own name; "/" is the folder's index.html.
    for (const auto& [Pfad, Seite] : Dienst.Stand()->Seiten) {
        // "/" maps to no file name, so it would read the folder itself; its content is checked as
        // index.html below.
        if (Pfad == "/")
            continue;
        EXPECT_EQ(Lesen(Ordner / LiveDateiname(Pfad)), Seite.Inhalt) << Pfad;
    }
    EXPECT_TRUE(std::filesystem::exists(Ordner / "index.html"));
    // Before the result is entered, the open match's team appears nowhere in stand.json.
    EXPECT_EQ(Lesen(Ordner / "stand.json").find("Falken"), std::string::npos);

    // A result entered for the open match reaches the folder with the next change.
    Turnier.T.Aendern(Turnier.Offen, [](TSpielRec& S) {
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {4, 1};
    });
    // An empty return means the update succeeded; the pages are rewritten at once, without
    // switching the folder on again.
    EXPECT_EQ(Dienst.Aktualisieren(Turnier.T.Daten()), "");
    EXPECT_NE(Lesen(Ordner / "stand.json").find("Falken"), std::string::npos) << "announced";
    EXPECT_NE(Lesen(Ordner / "spielplan.html").find("4:1"), std::string::npos);

    // After switching off, Aktualisieren still runs but must leave the files alone, so
    // spielplan.html keeps 4:1.
    Dienst.OrdnerAusschalten();
    Turnier.T.Aendern(Turnier.Offen, [](TSpielRec& S) { S.Tore = {5, 1}; });
    Dienst.Aktualisieren(Turnier.T.Daten());
    EXPECT_EQ(Lesen(Ordner / "spielplan.html").find("5:1"), std::string::npos) << "switched off";
}

TEST(LiveDienst, AFolderThatCannotBeWrittenSwitchesPublishingOffWithItsName) {
    TLiveTurnier Turnier;
    TTempOrdner Temp("rundora_live");
    // A file stands where the folder should be made.
    const auto Hindernis = Temp.Schreiben("belegt", "x");
    TLiveDienst Dienst(FesteUmgebung);
    std::string Fehler;
    EXPECT_FALSE(Dienst.OrdnerEinschalten(Hindernis / "live", Turnier.T.Daten(), Fehler));
    EXPECT_TRUE(Fehler.starts_with("Die Live-Seiten konnten nicht in den Ordner ")) << Fehler;
    // The message must contain the path in UTF-8, as PfadNachUtf8 renders it.
    EXPECT_NE(Fehler.find(PfadNachUtf8(Hindernis / "live")), std::string::npos) << Fehler;
    // A failed switch-on leaves no folder recorded in the service.
    EXPECT_FALSE(Dienst.Ordner().has_value());
}

// A port free at this moment: one the system handed to a server that is gone again.
uint16_t FreierPort() {
    // Port 0 lets the system pick; the server is destroyed on return, so the port is free again,
    // though another process could take it before the test binds it.
    const TLiveServer Kurz("127.0.0.1", 0, std::make_shared<TLiveStand>());
    return Kurz.Port();
}

TEST(LiveErgebnisseZustand, RefusesABadOrTakenPortAndGoesBackToIt) {
    TLiveTurnier Turnier;
    TLiveDienst Dienst(FesteUmgebung);
    TSkriptRueckfragen Rueckfragen;
    TLiveErgebnisseZustand Z(Dienst, Turnier.T.Daten(), Rueckfragen, {"127.0.0.1"});
    // A new dialog state proposes 8080 as the port.
    EXPECT_EQ(Z.PortText, "8080");

    Z.PortText = "0";
    // On failure ServerUmschalten names the field to return focus to; on success it returns
    // std::nullopt.
    EXPECT_EQ(Z.ServerUmschalten(), TLiveFeld::Port);
    EXPECT_EQ(Rueckfragen.Texte(TRueckfrageArt::Fehler),
              std::vector<std::string>{"Der Port muss eine ganze Zahl von 1 bis 65535 sein."});

    // A port another server holds: the message names it, nothing listens for us.
    Rueckfragen.Leeren();
    // Fremder holds its port for the rest of the test, so Z's attempt on the same port must fail.
    const TLiveServer Fremder("127.0.0.1", 0, std::make_shared<TLiveStand>());
    Z.PortText = std::to_string(Fremder.Port());
    EXPECT_EQ(Z.ServerUmschalten(), TLiveFeld::Port);
    ASSERT_EQ(Rueckfragen.Texte(TRueckfrageArt::Fehler).size(), 1u);
    EXPECT_NE(Rueckfragen.Texte(TRueckfrageArt::Fehler)[0].find(Z.PortText), std::string::npos)
        << Rueckfragen.Texte(TRueckfrageArt::Fehler)[0];
    // After the refused start the server is off, the address stays editable and nothing was
    // announced.
    EXPECT_FALSE(Z.ServerLaeuftS());
    EXPECT_TRUE(Z.AdresseAenderbarS());
    EXPECT_TRUE(Rueckfragen.Ansagen().empty());
}

TEST(LiveErgebnisseZustand, StartsAndStopsTheServerAndSaysWhereItRuns) {
    TLiveTurnier Turnier;
    TLiveDienst Dienst(FesteUmgebung);
    TSkriptRueckfragen Rueckfragen;
    TLiveErgebnisseZustand Z(Dienst, Turnier.T.Daten(), Rueckfragen, {"127.0.0.1"});
    EXPECT_EQ(Z.ServerCaption(), "Server &starten");
    EXPECT_EQ(Z.Url(), "Der Server ist ausgeschaltet.");
    EXPECT_TRUE(Z.Qr().LeerS());

    Z.PortText = std::to_string(FreierPort());
    // On failure the error texts are printed, since a refused port is the likely cause.
    ASSERT_EQ(Z.ServerUmschalten(), std::nullopt)
        << ::testing::PrintToString(Rueckfragen.Texte(TRueckfrageArt::Fehler));
    const std::string Url = "http://127.0.0.1:" + Z.PortText + "/";
    EXPECT_TRUE(Z.ServerLaeuftS());
    EXPECT_EQ(Z.Url(), Url);
    EXPECT_EQ(Rueckfragen.Ansagen(), std::vector<std::string>{"Live-Ergebnisse laufen unter " + Url});
    EXPECT_EQ(Z.ServerCaption(), "Server &beenden");
    EXPECT_FALSE(Z.AdresseAenderbarS());
    // The QR code shown encodes exactly the announced URL, checked by comparing its width with a
    // freshly built code.
    EXPECT_EQ(Z.Qr().Breite, QrCodeErzeugen(Url).Breite);
    ASSERT_NE(Dienst.Stand(), nullptr);
    EXPECT_NE(Dienst.Stand()->Seite("/index.html"), nullptr) << "the pages are built at the start";

    // Cleared so the check below sees only the announcement of the stop.
    Rueckfragen.Leeren();
    EXPECT_EQ(Z.ServerUmschalten(), std::nullopt);
    EXPECT_FALSE(Z.ServerLaeuftS());
    EXPECT_EQ(Rueckfragen.Ansagen(), std::vector<std::string>{"Live-Ergebnisse beendet."});
    EXPECT_TRUE(Z.Qr().LeerS());
    // Nothing listens any more: the same port can be taken again at once.
    EXPECT_NO_THROW(TLiveServer("127.0.0.1", static_cast<uint16_t>(std::stoi(Z.PortText)),
                                std::make_shared<TLiveStand>()));
}

TEST(LiveErgebnisseZustand, TheFolderIsChosenOrTypedAndRequiredBeforePublishing) {
    TLiveTurnier Turnier;
    TLiveDienst Dienst(FesteUmgebung);
    TSkriptRueckfragen Rueckfragen;
    TTempOrdner Temp("rundora_live");
    TLiveErgebnisseZustand Z(Dienst, Turnier.T.Daten(), Rueckfragen, {"127.0.0.1"});

    Z.OrdnerText = "   ";
    // A text of blanks only counts as no folder: the dialog reports it, points at the folder field
    // and stays off.
    EXPECT_EQ(Z.OrdnerUmschalten(), TLiveFeld::Ordner);
    EXPECT_EQ(Rueckfragen.Texte(TRueckfrageArt::Fehler),
              std::vector<std::string>{"Bitte zuerst den Ordner für die Live-Seiten angeben."});
    EXPECT_FALSE(Z.OrdnerAnS());

    const std::string Gewaehlt = PfadNachUtf8(Temp / "Halle Nord");
    // Two scripted answers for the folder dialog, used in order: the first is cancelled, the
    // second returns Gewaehlt.
    Rueckfragen.OrdnerWaehlen(std::nullopt).OrdnerWaehlen(Gewaehlt);
    Z.OrdnerWaehlen();
    EXPECT_EQ(Z.OrdnerText, "   ") << "cancelled: the text stays";
    Z.OrdnerWaehlen();
    EXPECT_EQ(Z.OrdnerText, Gewaehlt);

    Rueckfragen.Leeren();
    // The chosen folder, with a space in its name, is created and filled; an empty result means no
    // field needs attention.
    EXPECT_EQ(Z.OrdnerUmschalten(), std::nullopt);
    EXPECT_TRUE(Z.OrdnerAnS());
    EXPECT_TRUE(std::filesystem::exists(Temp / "Halle Nord/index.html"));
    EXPECT_EQ(Rueckfragen.Ansagen(),
              std::vector<std::string>{"Live-Seiten werden in den Ordner " + Gewaehlt + " geschrieben."});
    // A second dialog shows the folder in use.
    EXPECT_EQ(TLiveErgebnisseZustand(Dienst, Turnier.T.Daten(), Rueckfragen, {"127.0.0.1"}).OrdnerText,
              Gewaehlt);

    // The second toggle switches publishing off, again without naming a field.
    EXPECT_EQ(Z.OrdnerUmschalten(), std::nullopt);
    EXPECT_FALSE(Z.OrdnerAnS());
    Rueckfragen.SkriptErledigt();
}

} // namespace
} // namespace rundora
