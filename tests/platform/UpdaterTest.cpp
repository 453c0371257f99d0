/*
 * Tests TUpdater and HttpAbrufen against a local HTTP endpoint. Judging by the expected results,
 * its paths answer with a newer version, the same version, an error, an oversized body or a slow
 * reply. On POSIX the suite forks python3 with the endpoint script, takes the port from the
 * script's first output line, and ends it by closing its standard input. On Windows the address
 * comes from RUNDORA_VERSIONSSERVER, and every test is skipped when it is missing. Each updater
 * gets its fetch function from Abruf; after CheckForUpdates the check runs while CheckingS is
 * true, and Abwarten polls until it ends.
 */
#include "gui/app/Updater.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace rundora {
namespace {

using namespace std::chrono_literals;

// The local version endpoint (versionsserver.py), started once for these tests; it ends when
// its standard input is closed. The Windows build runs under Wine, where the test script starts
// the endpoint on the host and names it in RUNDORA_VERSIONSSERVER.
class UpdaterTest : public ::testing::Test {
protected:
#ifdef _WIN32
    static void SetUpTestSuite() {
        if (const char* Adresse = std::getenv("RUNDORA_VERSIONSSERVER"))
            FBasis = Adresse;
    }
    static void TearDownTestSuite() {}
#else
    static void SetUpTestSuite() {
        // Eingabe becomes the server's stdin and Ausgabe its stdout.
        int Eingabe[2], Ausgabe[2];
        ASSERT_EQ(::pipe(Eingabe), 0);
        ASSERT_EQ(::pipe(Ausgabe), 0);
        FServer = ::fork();
        ASSERT_GE(FServer, 0);
        // The child must close its copy of Eingabe[1], or the server would never see end of input
        // when the parent closes its end.
        if (FServer == 0) {
            ::dup2(Eingabe[0], 0);
            ::dup2(Ausgabe[1], 1);
            ::close(Eingabe[1]);
            ::close(Ausgabe[0]);
            const std::string Skript = RUNDORA_TEST_DIR "/versionsserver.py";
            ::execlp("python3", "python3", Skript.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(Eingabe[0]);
        ::close(Ausgabe[1]);
        // The parent keeps only the write end; closing it later is what ends the server.
        FServerEingabe = Eingabe[1];
        std::string Zeile;
        char Zeichen = 0;
        while (::read(Ausgabe[0], &Zeichen, 1) == 1 && Zeichen != '\n')
            Zeile += Zeichen;
        ::close(Ausgabe[0]);
        // A failed ASSERT here only leaves this function, so FBasis stays empty and SetUp skips
        // every test.
        ASSERT_FALSE(Zeile.empty()) << "the version server did not start";
        FBasis = "http://127.0.0.1:" + Zeile;
    }
    // The pipe is closed before waitpid, because the server only exits on end of input; waiting
    // first would hang.
    static void TearDownTestSuite() {
        if (FServerEingabe >= 0)
            ::close(FServerEingabe);
        if (FServer > 0)
            ::waitpid(FServer, nullptr, 0);
    }
    static inline pid_t FServer = -1;
    static inline int FServerEingabe = -1;
#endif

    void SetUp() override {
        if (FBasis.empty())
            GTEST_SKIP() << "no version endpoint";
    }

    static std::string Adresse(const char* APfad) { return FBasis + APfad; }

    static TUpdater::TAbruf Abruf(const char* APfad, THttpGrenzen AGrenzen = {}) {
        // The capture copies the full address and limits. The cancel callback that the updater
        // supplies is passed on to HttpAbrufen unchanged.
        return [Ziel = Adresse(APfad), AGrenzen](const std::function<bool()>& AAbbrechenS) {
            return HttpAbrufen(Ziel, AGrenzen, AAbbrechenS);
        };
    }

    static void Abwarten(const TUpdater& AUpdater) {
        // The 20-second cap turns a check that never ends into failed expectations instead of a
        // hung test.
        const auto Ende = std::chrono::steady_clock::now() + 20s;
        while (AUpdater.CheckingS() && std::chrono::steady_clock::now() < Ende)
            std::this_thread::sleep_for(5ms);
    }

    static inline std::string FBasis;
};

// Every updater here runs as version 1.0.0.1.
const TVersion Laufend(1, 0, 0, 1);

TEST_F(UpdaterTest, CheckAgainstTheLocalEndpoint) {
    struct TFall {
        const char* Pfad;
        TUpdateType Status;
        std::string Neu;
    };
    // When there is no upgrade, NewVersion is expected to stay at the running version, including
    // after an error or an answer that is too large.
    const TFall Faelle[] = {
        {"/neu", TUpdateType::utUpgrade, "99.0.0.0"},
        {"/gleich", TUpdateType::utNone, "1.0.0.1"},
        {"/fehler", TUpdateType::utError, "1.0.0.1"},
        {"/gross", TUpdateType::utError, "1.0.0.1"},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Pfad);
        // A fresh updater is built for each case, because each updater checks only once.
        TUpdater Updater(Laufend, Abruf(Fall.Pfad));
        Updater.CheckForUpdates();
        Abwarten(Updater);
        EXPECT_EQ(Updater.Status(), Fall.Status);
        EXPECT_EQ(Updater.NewVersion().ToString(), Fall.Neu);
        EXPECT_TRUE(Updater.LastCheck().has_value());
    }
}

TEST_F(UpdaterTest, OnlyTheLimitOfTheAnswerDecidesWhatIsTooLarge) {
    EXPECT_FALSE(HttpAbrufen(Adresse("/gross"), {}, {}).has_value());
    THttpGrenzen Weit;
    Weit.MaxBytes = 200 * 1024;
    const std::optional<std::string> Antwort = HttpAbrufen(Adresse("/gross"), Weit, {});
    ASSERT_TRUE(Antwort.has_value());
    // With MaxBytes at 200 KiB, the same answer that default limits reject arrives whole at 29 +
    // 100 × 1024 bytes, so only the limit decides.
    EXPECT_EQ(Antwort->size(), 29u + 100 * 1024);
}

TEST_F(UpdaterTest, ASlowServerIsGivenUpAtTheTimeLimit) {
    THttpGrenzen Kurz;
    // Gesamt caps the whole exchange; the 5-second bound shows the slow reply was abandoned rather
    // than awaited.
    Kurz.Gesamt = 300ms;
    const auto Anfang = std::chrono::steady_clock::now();
    TUpdater Updater(Laufend, Abruf("/langsam", Kurz));
    Updater.CheckForUpdates();
    Abwarten(Updater);
    EXPECT_EQ(Updater.Status(), TUpdateType::utError);
    EXPECT_LT(std::chrono::steady_clock::now() - Anfang, 5s);
}

TEST_F(UpdaterTest, ClosingStopsARunningCheckAtOnce) {
    // The optional lets the test time the destructor separately through reset.
    std::optional<TUpdater> Updater(std::in_place, Laufend, Abruf("/langsam"));
    Updater->CheckForUpdates();
    // The pause lets the check start, so that Stop meets a running one.
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(Updater->CheckingS());
    const auto Anfang = std::chrono::steady_clock::now();
    Updater->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - Anfang, 1s);
    EXPECT_FALSE(Updater->CheckingS());
    // Stopped: nothing to offer, and no second check starts.
    EXPECT_EQ(Updater->Status(), TUpdateType::utNone);
    // After Stop, a new request must not start another check.
    Updater->CheckForUpdates();
    EXPECT_FALSE(Updater->CheckingS());
    const auto Zerstoert = std::chrono::steady_clock::now();
    Updater.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - Zerstoert, 1s);
}

TEST_F(UpdaterTest, AnUnreachableEndpointIsAnError) {
    // Nothing listens on the discard port here: the connection is refused.
    TUpdater Updater(Laufend, [](const std::function<bool()>& AAbbrechenS) {
        return HttpAbrufen("http://127.0.0.1:9/Rundora.ver", {}, AAbbrechenS);
    });
    Updater.CheckForUpdates();
    Abwarten(Updater);
    EXPECT_EQ(Updater.Status(), TUpdateType::utError);
}

TEST_F(UpdaterTest, TheCheckRunsOncePerUpdater) {
    int Aufrufe = 0;
    TUpdater Updater(Laufend, [&Aufrufe](const std::function<bool()>&) {
        ++Aufrufe;
        return std::optional<std::string>("[Rundora]\nVersion=1.0.0.2\n");
    });
    Updater.CheckForUpdates();
    Abwarten(Updater);
    Updater.CheckForUpdates();
    Abwarten(Updater);
    EXPECT_EQ(Aufrufe, 1);
    EXPECT_EQ(Updater.Status(), TUpdateType::utUpgrade);
}

} // namespace
} // namespace rundora
