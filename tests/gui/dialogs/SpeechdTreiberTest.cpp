// The Linux speech driver against a real speech-dispatcher. The server runs with its own socket,
// its own HOME (whose ALSA configuration is the null device) and one output module, a shell
// command that appends every text it is asked to say to a file, so the test reads exactly what
// would have been spoken.

#include "accessibility/Sprachausgabe.h"
#include "gui/accessibility/ScreenReaderDriverSpeechd.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace rundora {
namespace {

namespace fs = std::filesystem;

// Starts a program; AHeim, when given, becomes its HOME.
pid_t Starten(const std::vector<std::string>& AArgumente, const std::string& AHeim = std::string()) {
    std::vector<char*> Zeiger;
    for (const std::string& Argument : AArgumente) {
        Zeiger.push_back(const_cast<char*>(Argument.c_str()));
    }
    Zeiger.push_back(nullptr);
    std::vector<std::string> Umgebung;
    for (char** Eintrag = environ; *Eintrag != nullptr; ++Eintrag) {
        if (AHeim.empty() || std::string(*Eintrag).rfind("HOME=", 0) != 0) {
            Umgebung.emplace_back(*Eintrag);
        }
    }
    if (!AHeim.empty()) {
        Umgebung.push_back("HOME=" + AHeim);
    }
    std::vector<char*> UmgebungZeiger;
    for (std::string& Eintrag : Umgebung) {
        UmgebungZeiger.push_back(Eintrag.data());
    }
    UmgebungZeiger.push_back(nullptr);
    pid_t Pid = 0;
    if (posix_spawn(&Pid, Zeiger[0], nullptr, nullptr, Zeiger.data(), UmgebungZeiger.data()) != 0) {
        return 0;
    }
    return Pid;
}

void Beenden(pid_t APid) {
    if (APid > 0) {
        kill(APid, SIGTERM);
        int Status = 0;
        waitpid(APid, &Status, 0);
    }
}

std::string DateiLesen(const fs::path& ADatei) {
    std::ifstream Ein(ADatei, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(Ein)), std::istreambuf_iterator<char>());
}

template <typename TBedingung> bool Abwarten(TBedingung ABedingung, std::chrono::milliseconds AHoechstens) {
    const auto Ende = std::chrono::steady_clock::now() + AHoechstens;
    while (std::chrono::steady_clock::now() < Ende) {
        if (ABedingung()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ABedingung();
}

class SpeechdTreiber : public testing::Test {
protected:
    static void SetUpTestSuite() {
        FOrdner = fs::temp_directory_path() / ("rundora_speechd_" + std::to_string(std::random_device{}()));
        fs::create_directories(FOrdner / "conf" / "modules");
        FSocket = FOrdner / "sock";
        FGesagt = FOrdner / "gesagt.txt";
        std::ofstream(FOrdner / "conf" / "speechd.conf")
            << "CommunicationMethod \"unix_socket\"\n"
            << "SocketPath \"" << FSocket.string() << "\"\n"
            << "Timeout 0\n"
            << "LogLevel 1\n"
            // No sound card here: ALSA's null device (below) takes the module's audio.
            << "AudioOutputMethod \"alsa\"\n"
            << "AddModule \"datei\" \"sd_generic\" \"datei.conf\"\n"
            << "DefaultModule datei\n"
            << "DefaultLanguage \"de\"\n";
        // The module's command: the text arrives shell-quoted in $DATA.
        std::ofstream(FOrdner / "conf" / "modules" / "datei.conf")
            << "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> " << FGesagt.string() << "\"\n"
            << "GenericLanguage \"de\" \"de\" \"utf-8\"\n"
            << "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
            << "AddVoice \"de\" \"MALE1\" \"stimme\"\n"
            << "AddVoice \"en\" \"MALE1\" \"stimme\"\n"
            << "DefaultVoice \"stimme\"\n";
        std::ofstream(FOrdner / ".asoundrc") << "pcm.!default {\n    type null\n}\n";
        const char* Programm = std::getenv("RUNDORA_SPEECH_DISPATCHER");
        FServer = Starten({Programm != nullptr ? Programm : "/usr/bin/speech-dispatcher", "-s", "-t", "0",
                           "-c", "unix_socket", "-S", FSocket.string(), "-C", (FOrdner / "conf").string(),
                           "-L", FOrdner.string()},
                          FOrdner.string());
        FBereitS = FServer > 0 && Abwarten([] { return fs::exists(FSocket); }, std::chrono::seconds(15));
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + FSocket.string()).c_str(), 1);
    }

    static void TearDownTestSuite() {
        Beenden(FServer);
        std::error_code Fehler;
        fs::remove_all(FOrdner, Fehler);
    }

    void SetUp() override {
        ASSERT_TRUE(FBereitS) << "speech-dispatcher did not start (socket " << FSocket << "); its log:\n"
                              << DateiLesen(FOrdner / "speech-dispatcher.log");
        std::error_code Fehler;
        fs::remove(FGesagt, Fehler);
    }

    // Waits until the module wrote ALinien lines and returns the file.
    static std::string Gesagt(std::size_t AZeilen) {
        Abwarten(
            [AZeilen] {
                const std::string Inhalt = DateiLesen(FGesagt);
                return static_cast<std::size_t>(std::count(Inhalt.begin(), Inhalt.end(), '\n')) >= AZeilen;
            },
            std::chrono::seconds(10));
        return DateiLesen(FGesagt);
    }

    static inline fs::path FOrdner;
    static inline fs::path FSocket;
    static inline fs::path FGesagt;
    static inline pid_t FServer = 0;
    static inline bool FBereitS = false;
};

TEST_F(SpeechdTreiber, SpeaksThroughTheServerWhileAReaderRuns) {
    TScreenReaderDriverSpeechd Treiber([] { return true; }, "de");
    ASSERT_TRUE(Treiber.BibliothekGeladen());
    EXPECT_TRUE(Treiber.IsActive());
    EXPECT_TRUE(Treiber.Output("Ergebnis gespeichert.", false));
    // Every text waits for the one before: "message" priority is never cut off.
    EXPECT_TRUE(Treiber.Output("Größe \"3\" 'x' $HOME; `id`", false));
    EXPECT_EQ(Gesagt(2), "Ergebnis gespeichert.\nGröße \"3\" 'x' $HOME; `id`\n");
    EXPECT_FALSE(Treiber.Braille("Braille")) << "speech-dispatcher has no braille";
}

TEST_F(SpeechdTreiber, ProgramWideSpeakTextReachesTheServer) {
    SprachausgabeEinrichten([] {
        std::vector<std::unique_ptr<TScreenReaderDriver>> Liste;
        Liste.push_back(std::make_unique<TScreenReaderDriverSpeechd>([] { return true; }, "de"));
        return Liste;
    });
    // A name is spoken as written, its "&" included; only the blanks around the text go.
    SpeakText("  Müller & Söhne 3:2  ");
    EXPECT_EQ(Gesagt(1), "Müller & Söhne 3:2\n");
    SprachausgabeEinrichten(nullptr);
}

TEST_F(SpeechdTreiber, SilentWithoutAScreenReader) {
    bool LaeuftS = false;
    TTolkSRD Tolk([&LaeuftS] {
        std::vector<std::unique_ptr<TScreenReaderDriver>> Liste;
        Liste.push_back(std::make_unique<TScreenReaderDriverSpeechd>([&LaeuftS] { return LaeuftS; }, "de"));
        return Liste;
    });
    Tolk.Load();
    EXPECT_EQ(Tolk.DetectScreenReader(), "");
    EXPECT_FALSE(Tolk.Output("ungehoert", false));
    LaeuftS = true; // the reader was started while the program runs
    EXPECT_EQ(Tolk.DetectScreenReader(), "speech-dispatcher");
    EXPECT_TRUE(Tolk.Output("gehoert", false));
    EXPECT_EQ(Gesagt(1), "gehoert\n");
}

TEST(ScreenReaderLaeuft, FollowsAnOrcaProcessOfThisUser) {
    if (ScreenReaderLaeuft()) {
        GTEST_SKIP() << "a screen reader runs on this machine";
    }
    // A stand-in named like the reader: a link to "sleep" runs under the link's name.
    const fs::path Ordner =
        fs::temp_directory_path() / ("rundora_orca_" + std::to_string(std::random_device{}()));
    fs::create_directories(Ordner);
    fs::create_symlink("/bin/sleep", Ordner / "orca");
    const pid_t Orca = Starten({(Ordner / "orca").string(), "30"});
    ASSERT_GT(Orca, 0);
    EXPECT_TRUE(Abwarten([] { return ScreenReaderLaeuft(); }, std::chrono::seconds(5)));
    Beenden(Orca);
    EXPECT_FALSE(ScreenReaderLaeuft());
    fs::remove_all(Ordner);
}

} // namespace
} // namespace rundora
