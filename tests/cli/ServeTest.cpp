/*
 * Starts serve in the background through THintergrundLauf and checks it with plain HTTP requests
 * made by Anfrage. The tests cover pages being served, a new save of the watched file showing up,
 * a broken save keeping the last state, and a busy port or bad options being refused. SetUp writes
 * t.rdx with two teams and one open match. Speichern rewrites the same file, with or without a
 * result, which is how a save is made while the server runs. Short runs that must be refused go
 * through Starten and have to end with status 2 and empty standard output.
 */
#include "CliLauf.h"
#include "HintergrundLauf.h"

#include "../core/live/LiveKlient.h"
#include "data/Daten.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rundora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// Two men's teams and their match, first without a result.
class Serve : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        Speichern(std::nullopt);
    }

    // Builds the whole file anew on each call: with ATore the match counts as played with that
    // score, without it the match stays open.
    void Speichern(std::optional<std::array<int32_t, 2>> ATore) {
        TDaten Daten;
        Daten.Name = "Hallenpokal Serve";
        Daten.Hallen.Add({0, "Halle", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        for (int32_t Id = 0; Id < 2; ++Id) {
            TMannschaftRec M;
            M.Id = Id;
            M.Name = Id == 0 ? "Adler" : "Bären";
            Daten.Mannschaften.Add(M);
        }
        auto Spiel = Daten.Spielplan.NewSpielRec(0, 1, 0);
        if (ATore) {
            Spiel.SpielStatus = TSpielStatus::ssGespielt;
            Spiel.Tore = *ATore;
        }
        Daten.Spielplan.Add(Spiel);
        ASSERT_TRUE(Daten.SaveToFile(Pfad("t.rdx")));
    }

    // The schedule page as it is served within AFrist once it shows ATeil (or as last seen).
    static TAntwort SpielplanAbwarten(uint16_t APort, const std::string& ATeil,
                                      std::chrono::milliseconds AFrist) {
        // Polls every 50 ms. The last answer is returned even after the deadline, so the caller's
        // assertion shows the page as it was last served.
        const auto Ende = std::chrono::steady_clock::now() + AFrist;
        for (;;) {
            TAntwort Antwort = Anfrage(APort, "GET", "/spielplan.html");
            if (Antwort.Inhalt.find(ATeil) != std::string::npos || std::chrono::steady_clock::now() >= Ende) {
                return Antwort;
            }
            std::this_thread::sleep_for(50ms);
        }
    }
};

TEST_F(Serve, ServesThePagesAndFollowsEverySaveOfTheFile) {
    // The URL is built exactly as the server prints it, so waiting for it in the output holds the
    // requests back until the start line has appeared.
    const uint16_t Port = FreierPort();
    const std::string Url = "http://127.0.0.1:" + std::to_string(Port) + "/";
    THintergrundLauf Lauf(FOrdner,
                          {"serve", "t.rdx", "--port", std::to_string(Port), "--address", "127.0.0.1"});
    ASSERT_TRUE(Lauf.AusgabeAbwarten(Url, 10s)) << Lauf.Ausgabe() << Lauf.Fehler();
    // The start line must be the whole output so far.
    EXPECT_EQ(Lauf.Ausgabe(),
              "Die Live-Seiten sind unter " + Url + " zu sehen; Strg+C beendet den Server.\n");

    const TAntwort Start = Anfrage(Port, "GET", "/");
    EXPECT_EQ(Start.Status, 200);
    EXPECT_THAT(Start.Inhalt, HasSubstr("<title>Hallenpokal Serve</title>"));
    const TAntwort Offen = Anfrage(Port, "GET", "/spielplan.html");
    EXPECT_EQ(Offen.Status, 200);
    // Before the first save the match has no result, so 7:4 must not appear yet.
    EXPECT_THAT(Offen.Inhalt, Not(HasSubstr(">7:4<")));

    // A new result saved shows within two seconds.
    Speichern(std::array<int32_t, 2>{7, 4});
    EXPECT_THAT(SpielplanAbwarten(Port, ">7:4<", 2s).Inhalt, HasSubstr(">7:4<"));

    // A file that cannot be read keeps the pages in hand; the next good save is read again.
    DateiSchreiben(Pfad("t.rdx"), "kein Turnier");
    // The message must reach the error output within 3 s, and the page must still show 7:4
    // afterwards.
    EXPECT_TRUE(Lauf.FehlerAbwarten("Die Datei \"t.rdx\" konnte nicht gelesen werden; die Live-Seiten zeigen "
                                    "weiter den letzten Stand.\n",
                                    3s))
        << Lauf.Fehler();
    EXPECT_THAT(Anfrage(Port, "GET", "/spielplan.html").Inhalt, HasSubstr(">7:4<"));
    Speichern(std::array<int32_t, 2>{8, 2});
    EXPECT_THAT(SpielplanAbwarten(Port, ">8:2<", 2s).Inhalt, HasSubstr(">8:2<"));

    // A second server on the same port is refused with the reason.
    const auto Zweiter =
        Starten({"serve", "t.rdx", "--port", std::to_string(Port), "--address", "127.0.0.1"});
    // The second server runs to its end while the first still holds the port; the first must keep
    // running after the refusal.
    EXPECT_EQ(Zweiter.Status, 2);
    EXPECT_EQ(Zweiter.Fehler, "Der Port " + std::to_string(Port) +
                                  " ist schon belegt, vielleicht von einem anderen Programm. Bitte einen "
                                  "anderen Port wählen.\n");
    EXPECT_EQ(Zweiter.Ausgabe, "");
    EXPECT_TRUE(Lauf.LaeuftS());

#ifdef _WIN32
    // The skip comes after all other checks, so on Windows those checks still ran and only the
    // stop is left out.
    GTEST_SKIP() << "Ctrl+C reaches a console of its own only";
#else
    // Ctrl+C stops the server cleanly and frees the port.
    EXPECT_EQ(Lauf.Unterbrechen(5s), 0) << Lauf.Fehler();
    // After the exit the closing line must be there, and a TKlient on the same port must fail to
    // connect, showing that the port was freed.
    EXPECT_THAT(Lauf.Ausgabe(), HasSubstr("\nDer Live-Server ist beendet.\n"));
    EXPECT_FALSE(TKlient(Port).Verbunden());
#endif
}

TEST_F(Serve, ListensOnAllAddressesByDefaultAndNamesTheOnesToOpen) {
    const uint16_t Port = FreierPort();
    const std::string PortTeil = ":" + std::to_string(Port) + "/";
    // Without --address, so the server picks the addresses it listens on.
    THintergrundLauf Lauf(FOrdner, {"serve", "t.rdx", "--port", std::to_string(Port)});
    // Waits only for the port part, because the host in the first URL depends on the machine.
    ASSERT_TRUE(Lauf.AusgabeAbwarten(PortTeil, 10s)) << Lauf.Ausgabe() << Lauf.Fehler();
    // The loopback address comes last, and an IPv4 server names no IPv6 address.
    EXPECT_THAT(Lauf.Ausgabe(), ::testing::StartsWith("Die Live-Seiten sind unter http://"));
    EXPECT_THAT(Lauf.Ausgabe(), HasSubstr("http://127.0.0.1" + PortTeil));
    EXPECT_THAT(Lauf.Ausgabe(), Not(HasSubstr("[")));
    EXPECT_EQ(Anfrage(Port, "GET", "/").Status, 200);
}

TEST_F(Serve, RefusesWhatItCannotServe) {
    // kaputt.rdx holds plain text instead of a tournament.
    DateiSchreiben(Pfad("kaputt.rdx"), "kein Turnier");
    const std::string Aufruf = "Aufruf: rundora-cli serve DATEI.rdx [--port N] [--address ADRESSE]\n";
    struct TFall {
        std::vector<std::string> Argumente;
        std::string Meldung;
    };
    // Cases with a short Meldung fix only the start of the message, since they are checked with
    // StartsWith.
    const std::vector<TFall> Faelle = {
        {{"fehlt.rdx"}, "Die Datei \"fehlt.rdx\" konnte nicht geöffnet werden!"},
        {{"kaputt.rdx"}, "Die Datei \"kaputt.rdx\""},
        {{"t.rdx", "--port", "0"},
         "Ungültiger Port \"0\": erwartet wird eine ganze Zahl von 1 bis 65535.\n" + Aufruf},
        {{"t.rdx", "--port=65536"},
         "Ungültiger Port \"65536\": erwartet wird eine ganze Zahl von 1 bis 65535.\n" + Aufruf},
        {{"t.rdx", "--port", "80a"}, "Ungültiger Port \"80a\""},
        {{"t.rdx", "--address", "1.2.3"}, "\"1.2.3\" ist keine gültige IP-Adresse wie 192.168.1.20.\n"},
        {{"t.rdx", "--address", "192.0.2.77"}, "Die Adresse 192.0.2.77 gehört nicht zu diesem Rechner."},
    };
    for (const auto& F : Faelle) {
        // Labels each case with its last argument, so a failure shows which case it was.
        SCOPED_TRACE(F.Argumente.back());
        std::vector<std::string> Argumente = {"serve"};
        Argumente.insert(Argumente.end(), F.Argumente.begin(), F.Argumente.end());
        const auto Lauf = Starten(Argumente);
        EXPECT_EQ(Lauf.Status, 2);
        EXPECT_THAT(Lauf.Fehler, ::testing::StartsWith(F.Meldung));
        EXPECT_EQ(Lauf.Ausgabe, "");
    }
}

} // namespace
} // namespace rundora::test
