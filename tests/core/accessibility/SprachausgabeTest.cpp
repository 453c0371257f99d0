/*
 * Checks the speech output layer, from the driver list up to the free functions the program calls.
 * TTolkSRD gets its drivers from a factory on Load and sends each text to the first driver that
 * reports itself active. SpeakText and FokusAnsagen reach a shared setup installed with
 * SprachausgabeEinrichten, and TSprachausgabeAufzeichnung replaces that setup with a recorder
 * while it lives. Recording drivers append to vectors held through shared_ptr, so expectations are
 * checked against what each reader heard. Tests that install a factory put back nullptr before
 * their local readers go out of scope.
 */
#include "accessibility/Sprachausgabe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace rundora {
namespace {

// Two recording readers in the order of preference, switched on and off by the test like
// readers started and quit while the program runs.
struct TZweiLeser {
    // Held through shared_ptr and handed to the driver when it is created, so the test reads the
    // log the driver writes.
    std::shared_ptr<std::vector<TAnsage>> Erster = std::make_shared<std::vector<TAnsage>>();
    std::shared_ptr<std::vector<TAnsage>> Zweiter = std::make_shared<std::vector<TAnsage>>();
    // Filled only when the factory runs, so they stay null until the object under test has created
    // its drivers. They point into that object's list and are invalid once it drops the drivers.
    TAufzeichnenderTreiber* ErsterTreiber = nullptr;
    TAufzeichnenderTreiber* ZweiterTreiber = nullptr;

    TDriverFactory Fabrik() {
        // Captures this, so the TZweiLeser must outlive anything that may still call the factory.
        // The list order is the order of preference.
        return [this] {
            std::vector<std::unique_ptr<TScreenReaderDriver>> Liste;
            auto A = std::make_unique<TAufzeichnenderTreiber>(Erster, "JAWS");
            auto B = std::make_unique<TAufzeichnenderTreiber>(Zweiter, "NVDA");
            ErsterTreiber = A.get();
            ZweiterTreiber = B.get();
            Liste.push_back(std::move(A));
            Liste.push_back(std::move(B));
            return Liste;
        };
    }
};

TEST(TolkSRD, FirstActiveReaderWinsAndQuittingHandsOver) {
    TZweiLeser Leser;
    TTolkSRD Tolk(Leser.Fabrik());
    // Before Load there are no drivers, so no reader is found and output fails.
    EXPECT_EQ(Tolk.DetectScreenReader(), "") << "nothing before Load";
    EXPECT_FALSE(Tolk.Output("vorher", false));

    Tolk.Load();
    EXPECT_EQ(Tolk.DetectScreenReader(), "JAWS");
    EXPECT_TRUE(Tolk.Output("beide laufen", false));

    // With the first reader quit, the same Output call falls through to the second, and the
    // interrupt flag travels with the text.
    Leser.ErsterTreiber->SetAktiv(false);
    EXPECT_TRUE(Tolk.Output("JAWS beendet", true));

    Leser.ZweiterTreiber->SetAktiv(false);
    EXPECT_FALSE(Tolk.Output("keiner", false));
    EXPECT_EQ(Tolk.DetectScreenReader(), "");
    EXPECT_FALSE(Tolk.HasSpeech());

    // Each reader heard only what was sent while it was the first active one. Nothing was sent
    // twice or to a quit reader.
    EXPECT_EQ(*Leser.Erster, (std::vector<TAnsage>{{"beide laufen", false}}));
    EXPECT_EQ(*Leser.Zweiter, (std::vector<TAnsage>{{"JAWS beendet", true}}));
}

TEST(TolkSRD, EmptyTextIsNotSent) {
    TZweiLeser Leser;
    TTolkSRD Tolk(Leser.Fabrik());
    Tolk.Load();
    // Both Output and Speak refuse an empty text before any driver sees it.
    EXPECT_FALSE(Tolk.Output("", false));
    EXPECT_FALSE(Tolk.Speak("", false));
    EXPECT_TRUE(Leser.Erster->empty());
}

// Throws from Speak and Braille on every call, and from IsActive once FAktivS is cleared, to show
// that TTolkSRD contains driver exceptions.
class TWerfenderTreiber : public TScreenReaderDriver {
public:
    TWerfenderTreiber() : TScreenReaderDriver("Kaputt", true, true) {}
    bool Speak(const std::string&, bool) override { throw std::runtime_error("Speak"); }
    bool Braille(const std::string&) override { throw std::runtime_error("Braille"); }
    bool IsSpeaking() override { return false; }
    bool Silence() override { return false; }
    bool IsActive() override { return FAktivS ? true : throw std::runtime_error("IsActive"); }
    bool Output(const std::string& AText, bool AInterruptS) override { return Speak(AText, AInterruptS); }
    bool FAktivS = true;
};

TEST(TolkSRD, FailingDriverNeverReachesTheCaller) {
    TWerfenderTreiber* Treiber = nullptr;
    TTolkSRD Tolk([&Treiber] {
        std::vector<std::unique_ptr<TScreenReaderDriver>> Liste;
        auto T = std::make_unique<TWerfenderTreiber>();
        Treiber = T.get();
        Liste.push_back(std::move(T));
        return Liste;
    });
    Tolk.Load();
    EXPECT_EQ(Tolk.DetectScreenReader(), "Kaputt");
    // Output reaches Speak, which throws, and the call reports false instead of passing the
    // exception on.
    EXPECT_FALSE(Tolk.Output("Text", false)) << "an exception while speaking is a failed output";
    Treiber->FAktivS = false;
    EXPECT_EQ(Tolk.DetectScreenReader(), "") << "an exception while detecting is no reader";
}

TEST(TolkSRD, UnloadDropsTheDriversAndFactoryExceptionsMeanNoReader) {
    TZweiLeser Leser;
    TTolkSRD Tolk(Leser.Fabrik());
    Tolk.Load();
    Tolk.Unload();
    EXPECT_FALSE(Tolk.IsLoaded());
    EXPECT_FALSE(Tolk.Output("weg", false));

    // A factory that throws still leaves the object loaded, only without drivers.
    TTolkSRD Kaputt(
        []() -> std::vector<std::unique_ptr<TScreenReaderDriver>> { throw std::runtime_error("x"); });
    Kaputt.Load();
    EXPECT_TRUE(Kaputt.IsLoaded());
    EXPECT_EQ(Kaputt.DetectScreenReader(), "");
}

TEST(SpeakText, SpeaksTheTextAsWrittenWithoutOuterBlanks) {
    const struct {
        std::string Eingabe;
        std::vector<TAnsage> Erwartet;
    } Faelle[] = {
        {"  Ergebnis gespeichert.  ", {{"Ergebnis gespeichert.", false}}},
        {"   ", {}},
        {"Mannschaft \"Müller & Söhne\" hinzugefügt.",
         {{"Mannschaft \"Müller & Söhne\" hinzugefügt.", false}}},
        {"R&B Köln 3:2", {{"R&B Köln 3:2", false}}},
    };
    // Each case gets a fresh recording so earlier cases cannot leak in. Quotes, ampersands and
    // colons arrive unchanged, and a text of blanks only produces no announcement.
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Eingabe);
        TSprachausgabeAufzeichnung Aufzeichnung;
        SpeakText(Fall.Eingabe);
        EXPECT_EQ(Aufzeichnung.Ansagen(), Fall.Erwartet);
    }
}

TEST(SpeakText, RecordingEndsWithItsScopeAndRestoresTheFactory) {
    auto Aussen = std::make_shared<std::vector<TAnsage>>();
    SprachausgabeEinrichten([Aussen] {
        std::vector<std::unique_ptr<TScreenReaderDriver>> Liste;
        Liste.push_back(std::make_unique<TAufzeichnenderTreiber>(Aussen));
        return Liste;
    });
    {
        // While this lives, output goes to the recording instead of the factory installed above.
        // Its end puts that factory back, as the next call shows.
        TSprachausgabeAufzeichnung Aufzeichnung;
        SpeakText("innen", true);
        EXPECT_EQ(Aufzeichnung.Ansagen(), (std::vector<TAnsage>{{"innen", true}}));
    }
    SpeakText("aussen");
    EXPECT_EQ(*Aussen, (std::vector<TAnsage>{{"aussen", false}}));
    // With no factory, SpeakText has nowhere to go and must not fail. The outer log stays at its
    // one entry.
    SprachausgabeEinrichten(nullptr);
    SpeakText("ohne Treiber geht nichts verloren und nichts schief");
    EXPECT_EQ(Aussen->size(), 1u);
}

// A reader that reads the focus itself hears no focus announcement of ours, but every command
// result; the reader taken is the one that runs now.
TEST(FokusAnsagen, LeftToAReaderThatReadsTheFocusItself) {
    TZweiLeser Leser;
    SprachausgabeEinrichten(Leser.Fabrik());
    FokusAnsagen("Name:");
    Leser.ErsterTreiber->SetLiestFokusSelbst(true);
    FokusAnsagen("Ort:");
    SpeakText("Halle gespeichert.");
    Leser.ErsterTreiber->SetAktiv(false);
    FokusAnsagen("Beginn:");
    // Reset before the checks so the setup no longer holds a factory that captures the local
    // Leser.
    SprachausgabeEinrichten(nullptr);
    // Trace: Name: reaches the first reader. Ort: is dropped because that reader now reads the
    // focus itself. The command result still reaches it, and after it quits, Beginn: goes to the
    // second reader.
    EXPECT_EQ(*Leser.Erster, (std::vector<TAnsage>{{"Name:", false}, {"Halle gespeichert.", false}}));
    EXPECT_EQ(*Leser.Zweiter, (std::vector<TAnsage>{{"Beginn:", false}}));
}

TEST(DateiProtokollTreiber, OneLinePerTextInterruptionsMarked) {
    // A random number in the name keeps parallel or repeated runs apart, and the remove clears a
    // leftover from an earlier run.
    const auto Datei = std::filesystem::temp_directory_path() /
                       ("rundora_sprachprotokoll_" + std::to_string(std::random_device{}()) + ".txt");
    std::filesystem::remove(Datei);
    {
        // The driver keeps its file open; Windows removes it only after both are closed.
        TDateiProtokollTreiber Treiber(Datei);
        EXPECT_TRUE(Treiber.Output("Zeile eins\r\nmit Umbruch", false));
        EXPECT_TRUE(Treiber.Output("Größe", true));
        // Read while the driver is still open, so each Output must already have reached the file.
        // Binary mode keeps the line ends as written.
        std::ifstream Ein(Datei, std::ios::binary);
        const std::string Inhalt((std::istreambuf_iterator<char>(Ein)), std::istreambuf_iterator<char>());
        // The CR LF inside the first text becomes two blanks, keeping one line per text, and an
        // interrupting text is marked by a leading exclamation mark.
        EXPECT_EQ(Inhalt, "Zeile eins  mit Umbruch\n!Größe\n");
    }
    std::filesystem::remove(Datei);
}

} // namespace
} // namespace rundora
