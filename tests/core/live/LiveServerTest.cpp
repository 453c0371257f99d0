/*
 * Exercises TLiveServer over real loopback connections. Each server starts on port 0 and reports
 * the chosen port through Port(). It serves a set (TLiveStand) that maps paths to a content type
 * and a body. Single exchanges go through Anfrage; raw bytes go through TKlient, with Zerlegen
 * splitting a raw answer into status, headers and body. The tests cover which paths and methods
 * are answered, the headers on each answer, keep-alive, swapping the set with StandSetzen, hostile
 * and slow input, the address and port checks at construction, and the URL and address helpers.
 */
#include "live/LiveServer.h"

#include "LiveKlient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace rundora;
using namespace rundora::test;
using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The marker text inside the page lets later tests check that an error answer never carries the
// start page, by searching for STARTSEITE-INHALT.
constexpr std::string_view StartSeite = "<!DOCTYPE html><title>Live</title><p>STARTSEITE-INHALT</p>";
constexpr std::string_view Skript = "/* SKRIPT-INHALT */";

// Builds set number 1 with three entries; "/" and "/index.html" carry the same page, so both paths
// must answer with identical bodies.
TLiveStandPtr StandMit(std::string_view AStartseite) {
    auto Stand = std::make_shared<TLiveStand>();
    Stand->Nummer = 1;
    Stand->Seiten["/"] = {"text/html; charset=utf-8", std::string(AStartseite)};
    Stand->Seiten["/index.html"] = {"text/html; charset=utf-8", std::string(AStartseite)};
    Stand->Seiten["/live.js"] = {"text/javascript; charset=utf-8", std::string(Skript)};
    return Stand;
}

class LiveServerTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, so tests never collide on a fixed one; the fixture
    // builds a fresh server for each TEST_F.
    TLiveServer FServer{"127.0.0.1", 0, StandMit(StartSeite)};
};

TEST_F(LiveServerTest, GetAnswersThePagesOfTheSetWithTheirTypeAndTheProtectiveHeaders) {
    struct TFall {
        std::string Pfad;
        std::string_view Inhalt;
        std::string Typ;
    };
    // The last two cases show that a query string is ignored for lookup and that a percent-escaped
    // letter (%6C) is decoded before lookup, so both reach /live.js.
    const std::vector<TFall> Faelle = {
        {"/", StartSeite, "text/html; charset=utf-8"},
        {"/index.html", StartSeite, "text/html; charset=utf-8"},
        {"/live.js", Skript, "text/javascript; charset=utf-8"},
        {"/live.js?stand=7", Skript, "text/javascript; charset=utf-8"},
        {"/%6Cive.js", Skript, "text/javascript; charset=utf-8"},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Pfad);
        const TAntwort Antwort = Anfrage(FServer.Port(), "GET", Fall.Pfad);
        EXPECT_EQ(Antwort.Status, 200);
        EXPECT_EQ(Antwort.Inhalt, Fall.Inhalt);
        // Header names are matched in lower case and framed by CRLF on both sides, so each check
        // pins a whole header line and not a fragment of another header.
        EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\ncontent-type: " + Fall.Typ + "\r\n"));
        EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\ncache-control: no-cache\r\n"));
        EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\nx-content-type-options: nosniff\r\n"));
        EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\ncontent-security-policy: default-src 'self'; "
                                              "script-src 'self'; style-src 'self'\r\n"));
        EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\nreferrer-policy: no-referrer\r\n"));
    }
}

// A phone polls every second and a half: its connection stays open for the next request instead
// of costing a new one each time.
TEST_F(LiveServerTest, AConnectionStaysOpenForTheNextRequest) {
    TKlient Klient(FServer.Port());
    // Both requests go out in one write, and only the second asks for a close, so AllesLesen can
    // read to end of stream and get both answers back to back.
    Klient.Senden("GET /index.html HTTP/1.1\r\nHost: halle\r\n\r\n"
                  "GET /live.js HTTP/1.1\r\nHost: halle\r\nConnection: close\r\n\r\n");
    const std::string Roh = Klient.AllesLesen();
    // Searching from offset 1 skips the status line of the first answer at offset 0 and finds
    // where the second answer begins.
    const size_t Zweite = Roh.find("HTTP/1.1 200", 1);
    ASSERT_NE(Zweite, std::string::npos) << "only one answer on the connection:\n" << Roh;
    EXPECT_NE(Zerlegen(Roh.substr(0, Zweite)).Inhalt.find("STARTSEITE-INHALT"), std::string::npos);
    // The first answer must not announce a close, or the connection would not have stayed open for
    // the second request.
    EXPECT_EQ(Zerlegen(Roh.substr(0, Zweite)).Koepfe.find("connection: close"), std::string::npos);
    EXPECT_EQ(Zerlegen(Roh.substr(Zweite)).Inhalt, Skript);
}

TEST_F(LiveServerTest, HeadSendsTheHeadersOfThePageWithoutItsBody) {
    const TAntwort Antwort = Anfrage(FServer.Port(), "HEAD", "/");
    EXPECT_EQ(Antwort.Status, 200);
    EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\ncontent-type: text/html; charset=utf-8\r\n"));
    // HEAD reports the length the GET body would have, the size of StartSeite, while the body
    // itself stays empty.
    EXPECT_THAT(Antwort.Koepfe,
                HasSubstr("\r\ncontent-length: " + std::to_string(StartSeite.size()) + "\r\n"));
    EXPECT_EQ(Antwort.Inhalt, "");
}

TEST_F(LiveServerTest, OtherMethodsAreRefusedWithTheAllowedOnesNamed) {
    // Each method carries a 3-byte body declared by Content-Length, so the refusal is also checked
    // for requests that send content.
    for (const std::string Methode : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
        SCOPED_TRACE(Methode);
        TKlient Klient(FServer.Port());
        Klient.Senden(Methode +
                      " / HTTP/1.1\r\nHost: halle\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
        const TAntwort Antwort = Zerlegen(Klient.AllesLesen());
        EXPECT_EQ(Antwort.Status, 405);
        // The allow header names the two accepted methods in lower case.
        EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\nallow: get, head\r\n"));
        EXPECT_THAT(Antwort.Inhalt, Not(HasSubstr("STARTSEITE-INHALT")));
    }
}

TEST_F(LiveServerTest, APathOutsideTheSetGetsTheShortNotFoundAnswer) {
    // Lookup is exact: a missing file, a shorter suffix, a trailing slash and a change of case
    // each miss.
    for (const std::string Pfad : {"/fehlt.html", "/index.htm", "/index.html/", "/LIVE.JS"}) {
        SCOPED_TRACE(Pfad);
        const TAntwort Antwort = Anfrage(FServer.Port(), "GET", Pfad);
        EXPECT_EQ(Antwort.Status, 404);
        // The not-found body is one fixed bilingual line, the same for each missing path.
        EXPECT_EQ(Antwort.Inhalt, "404 Nicht gefunden / Not found\n");
        EXPECT_THAT(Antwort.Koepfe, HasSubstr("\r\nx-content-type-options: nosniff\r\n"));
    }
}

TEST_F(LiveServerTest, TheNextRequestAfterAHandOverSeesTheNewSet) {
    auto Neu = std::make_shared<TLiveStand>();
    Neu->Nummer = 2;
    Neu->Seiten["/"] = {"text/html; charset=utf-8", "NEUER-STAND"};
    // StandSetzen swaps the set the server answers from; the new set has only "/", so /live.js
    // from the old set must now give 404.
    FServer.StandSetzen(Neu);
    EXPECT_EQ(Anfrage(FServer.Port(), "GET", "/").Inhalt, "NEUER-STAND");
    EXPECT_EQ(Anfrage(FServer.Port(), "GET", "/live.js").Status, 404);

    // With no set at all the server still answers, with 404 for "/".
    FServer.StandSetzen(nullptr);
    EXPECT_EQ(Anfrage(FServer.Port(), "GET", "/").Status, 404);
}

// Each request either gets a 4xx (a 505 for an unknown HTTP version) or a closed connection, and
// never a page or anything from the disk.
TEST_F(LiveServerTest, HostileRequestsGetAnErrorOrAClosedConnectionAndNeverContent) {
    // Builds a request with 500 extra header lines after Host, so it is large in header count
    // rather than in line length.
    std::string VieleKoepfe = "GET / HTTP/1.1\r\nHost: halle\r\n";
    for (int Nr = 0; Nr < 500; ++Nr)
        VieleKoepfe += "X-Feld-" + std::to_string(Nr) + ": x\r\n";
    VieleKoepfe += "\r\n";
    // Each entry pairs a trace name with raw request bytes; the zero-byte and binary entries use
    // the s suffix so embedded zero bytes stay in the std::string instead of ending it.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"dot-dot", "GET /../etc/passwd HTTP/1.1\r\nHost: halle\r\n\r\n"},
        {"escaped dot-dot", "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: halle\r\n\r\n"},
        {"double slash", "GET //etc/passwd HTTP/1.1\r\nHost: halle\r\n\r\n"},
        {"escaped zero byte", "GET /index.html%00.txt HTTP/1.1\r\nHost: halle\r\n\r\n"},
        {"raw zero byte", "GET /index.html\0.txt HTTP/1.1\r\nHost: halle\r\n\r\n"s},
        {"absolute URI", "GET http://x/etc/passwd HTTP/1.1\r\nHost: halle\r\n\r\n"},
        {"64 KB request line", "GET /" + std::string(64 * 1024, 'a') + " HTTP/1.1\r\nHost: halle\r\n\r\n"},
        {"500 headers", VieleKoepfe},
        {"garbage", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\xff\xfe\r\n\r\n"s},
        {"HTTP/9.9", "GET / HTTP/9.9\r\nHost: halle\r\n\r\n"},
        {"no host", "GET / HTTP/1.1\r\n\r\n"},
    };
    for (const auto& [Name, Roh] : Faelle) {
        SCOPED_TRACE(Name);
        TKlient Klient(FServer.Port());
        Klient.Senden(Roh);
        const std::string Antwort = Klient.AllesLesen();
        const int Status = Zerlegen(Antwort).Status;
        // A closed connection gives an empty answer, which passes; only a non-empty answer has to
        // carry a 4xx status or a 505.
        if (!Antwort.empty()) {
            EXPECT_TRUE((Status >= 400 && Status < 500) || Status == 505) << Antwort.substr(0, 200);
        }
        // Whatever came back must hold neither the start page marker nor the root: text that a
        // password file read from disk would show.
        EXPECT_THAT(Antwort, Not(HasSubstr("STARTSEITE-INHALT")));
        EXPECT_THAT(Antwort, Not(HasSubstr("root:")));
    }
}

TEST_F(LiveServerTest, SlowClientsDoNotKeepOthersWaiting) {
    // More half-sent requests than the server has threads.
    std::vector<std::unique_ptr<TKlient>> Langsame;
    // Ten connections each send a request cut off mid-path and stay open, so a server that kept
    // one worker busy per waiting connection would stall the request below.
    for (int Nr = 0; Nr < 10; ++Nr) {
        Langsame.push_back(std::make_unique<TKlient>(FServer.Port()));
        Langsame.back()->Senden("GET /ind");
    }
    const auto Beginn = std::chrono::steady_clock::now();
    EXPECT_EQ(Anfrage(FServer.Port(), "GET", "/").Status, 200);
    // The full request must be answered within one second while all ten slow connections are still
    // open.
    EXPECT_LT(std::chrono::steady_clock::now() - Beginn, std::chrono::seconds(1));
}

TEST(LiveServer, ATakenPortIsNamedInTheMessage) {
    TLiveServer Erster("127.0.0.1", 0, StandMit(StartSeite));
    try {
        // The second server asks for the port the first one holds, so its constructor must throw
        // TLiveServerFehler naming that port.
        TLiveServer Zweiter("127.0.0.1", Erster.Port(), StandMit(StartSeite));
        FAIL() << "a second server started on a taken port";
    } catch (const TLiveServerFehler& Fehler) {
        EXPECT_EQ(std::string(Fehler.what()), "Der Port " + std::to_string(Erster.Port()) +
                                                  " ist schon belegt, vielleicht von einem anderen "
                                                  "Programm. Bitte einen anderen Port wählen.");
    }
    // The first one still serves.
    EXPECT_EQ(Anfrage(Erster.Port(), "GET", "/").Status, 200);
}

TEST(LiveServer, AnAddressThatIsNoneOrNotThisMachinesIsRefusedByName) {
    // The first five entries do not parse as addresses and share one message; the last parses but
    // is not an address of this machine, which gives a different message.
    const std::vector<std::pair<std::string, std::string>> Faelle = {
        {"", "\"\" ist keine gültige IP-Adresse wie 192.168.1.20."},
        {"halle.local", "\"halle.local\" ist keine gültige IP-Adresse wie 192.168.1.20."},
        {"192.168.1", "\"192.168.1\" ist keine gültige IP-Adresse wie 192.168.1.20."},
        {"256.1.1.1", "\"256.1.1.1\" ist keine gültige IP-Adresse wie 192.168.1.20."},
        {"::g", "\"::g\" ist keine gültige IP-Adresse wie 192.168.1.20."},
        {"192.0.2.1", "Die Adresse 192.0.2.1 gehört nicht zu diesem Rechner. Bitte eine der angebotenen "
                      "Adressen wählen."},
    };
    for (const auto& [Adresse, Meldung] : Faelle) {
        SCOPED_TRACE(Adresse);
        try {
            TLiveServer Server(Adresse, 0, StandMit(StartSeite));
            // Reached only if the constructor did not throw; the server then goes out of scope at
            // once.
            ADD_FAILURE() << "started";
        } catch (const TLiveServerFehler& Fehler) {
            EXPECT_EQ(std::string(Fehler.what()), Meldung);
        }
    }
}

TEST(LiveServer, NothingListensAfterTheServerIsGone) {
    uint16_t Port = 0;
    {
        TLiveServer Server("127.0.0.1", 0, StandMit(StartSeite));
        Port = Server.Port();
        // Inside the block a plain connect succeeds, showing the server was listening.
        ASSERT_TRUE(TKlient(Port).Verbunden());
    }
    // Once the block ends the server is destroyed, and a new connect to the same port must fail.
    EXPECT_FALSE(TKlient(Port).Verbunden());
}

TEST(LiveServer, ServesOverIPv6WhereTheMachineHasIt) {
    // The server sits in an optional because construction may throw where there is no IPv6
    // loopback, and the test is then skipped instead of failed.
    std::optional<TLiveServer> Server;
    try {
        Server.emplace("::1", 0, StandMit(StartSeite));
    } catch (const TLiveServerFehler&) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    // The extra argument makes Anfrage connect to ::1 instead of its default address.
    EXPECT_EQ(Anfrage(Server->Port(), "GET", "/", "::1").Inhalt, StartSeite);
}

TEST(LiveServer, UrlPutsIPv6AddressesInBrackets) {
    // IPv4 addresses go in unchanged; IPv6 addresses are put in brackets, and the % before a zone
    // id is escaped as %25.
    const std::vector<std::tuple<std::string, uint16_t, std::string>> Faelle = {
        {"192.168.1.20", 8080, "http://192.168.1.20:8080/"},
        {"127.0.0.1", 80, "http://127.0.0.1:80/"},
        {"::1", 8080, "http://[::1]:8080/"},
        {"2001:db8::20", 65535, "http://[2001:db8::20]:65535/"},
        {"fe80::1%eth0", 8080, "http://[fe80::1%25eth0]:8080/"},
    };
    for (const auto& [Adresse, Port, Url] : Faelle)
        EXPECT_EQ(LiveServerUrl(Adresse, Port), Url) << Adresse;
}

TEST(LiveServer, TheOfferedAddressesEndWithTheLoopbackOnes) {
    const std::vector<std::string> Adressen = LiveServerAdressen();
    ASSERT_FALSE(Adressen.empty());
    const auto Loopback = std::find(Adressen.begin(), Adressen.end(), "127.0.0.1");
    ASSERT_NE(Loopback, Adressen.end());
    for (auto Danach = Loopback; Danach != Adressen.end(); ++Danach)
        EXPECT_TRUE(*Danach == "127.0.0.1" || *Danach == "::1") << *Danach;
    // rfind with position 0 tests only the prefix: no address beginning with fe80: may be offered.
    for (const std::string& Adresse : Adressen)
        EXPECT_NE(Adresse.rfind("fe80:", 0), 0u) << Adresse;
}

} // namespace
