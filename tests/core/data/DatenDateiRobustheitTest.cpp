// Damaged and hostile tournament files: every cut of a valid file, and thousands of files with
// bytes overwritten. A load may succeed or fail with one of its own texts, but it must never
// crash, hang or take memory a count in the file asks for.

#include "DatenDateiHilfen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

namespace rundora::test {
namespace {

// Accepts the texts the reader gives for a rejected file: the too-long-text message with any field
// name between the quotes, or one of the fixed texts from DatenDateiHilfen.h. Any other text makes
// the test fail.
bool IstBekannterLadeFehler(const std::string& AText) {
    const std::string TextZuLang = "\": Der Text ist länger als 65535 Bytes.";
    if (AText.rfind("Feld \"", 0) == 0 && AText.ends_with(TextZuLang))
        return true;
    return AText == TextUnvollstaendig || AText == TextLogo || AText == TextGesamt || AText == TextHerren ||
           AText == TextDamen || IstTextUnbekanntesFormat(AText);
}

// Turns a hang into a failure with a name: aborts when one case takes longer than allowed. The
// limit is per case, not for the whole loop, so that a slow machine (or Wine, where every load
// pauses for the virus scanners) does not pass for a hang.
class TWaechter {
public:
    // The watching thread waits at most AFrist at a time for the next case. Each Fall call raises
    // FFaelle and restarts the wait, so only a single case that runs longer than AFrist aborts the
    // process, naming that case.
    explicit TWaechter(std::chrono::seconds AFrist) {
        FFaden = std::thread([this, AFrist] {
            std::unique_lock<std::mutex> Sperre(FMutex);
            while (!FFertigS) {
                const unsigned Stand = FFaelle;
                // The predicate guards against spurious wakeups. wait_for returns false only when
                // the time ran out with no new case and no end.
                if (!FBedingung.wait_for(Sperre, AFrist,
                                         [this, Stand] { return FFertigS || FFaelle != Stand; })) {
                    std::fprintf(stderr, "loading a damaged file hangs (case: %s)\n", FFall.c_str());
                    // The process is aborted rather than a failure recorded, because the test
                    // thread is stuck in the load and cannot report anything itself.
                    std::abort();
                }
            }
        });
    }
    // The end flag is set under the lock, so the thread cannot miss it between checking and
    // waiting. The thread is joined before the mutex and condition variable are destroyed.
    ~TWaechter() {
        {
            std::lock_guard<std::mutex> Sperre(FMutex);
            FFertigS = true;
        }
        FBedingung.notify_one();
        FFaden.join();
    }
    // Call this before each case; its text is what the abort message names.
    void Fall(const std::string& AFall) {
        {
            std::lock_guard<std::mutex> Sperre(FMutex);
            FFall = AFall;
            ++FFaelle;
        }
        FBedingung.notify_one();
    }

private:
    std::mutex FMutex;
    std::condition_variable FBedingung;
    bool FFertigS = false;
    unsigned FFaelle = 0;
    std::string FFall;
    std::thread FFaden;
};

class DatenDateiRobustheitTest : public ::testing::Test {
protected:
    // Built once for all tests of the suite: the folder, the template file, the marks and whether
    // the composed layout matches. They are held as heap pointers, created here and deleted in
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        FOrdner = new TTempOrdner();
        TDaten Daten;
        DatenFuellen(Daten, ReicherInhalt());
        const fs::path Pfad = *FOrdner / "vorlage.rdx";
        // An ASSERT in this function only returns from it. FVorlage then stays null, and the tests
        // stop at their own ASSERT_NE.
        ASSERT_TRUE(Daten.SaveToFile(Pfad));
        FVorlage = new TBytes(DateiLesen(Pfad));
        // Where counts, times and match sides lie; the composer writes the same layout as the
        // program's writer (checked with the file tests), so its positions fit the saved file.
        const TDateiBauer Bauer = DateiBauen(InhaltVon(Daten), 12);
        FMarken = new std::vector<TMarke>(Bauer.Marken());
        // When this is false, the marks may point at the wrong bytes.
        // BeschaedigteDateienStuerzenNichtAb reports this but still runs.
        FLayoutGleichS = Bauer.Daten() == *FVorlage;
    }
    static void TearDownTestSuite() {
        delete FMarken;
        delete FVorlage;
        delete FOrdner;
        FMarken = nullptr;
        FVorlage = nullptr;
        FOrdner = nullptr;
    }

    struct TErgebnis {
        bool GeladenS;
        std::string Text;
    };

    // Every load uses the same path in the folder, and DateiSchreiben removes the previous file
    // first. The error text is read right after the load, so it belongs to this file.
    static TErgebnis Laden(const TBytes& ABytes, TDaten& ADaten) {
        const fs::path Pfad = *FOrdner / "kaputt.rdx";
        DateiSchreiben(Pfad, ABytes);
        const bool GeladenS = ADaten.LoadFromFile(Pfad);
        return {GeladenS, ADaten.LadeFehlerText()};
    }

    static TTempOrdner* FOrdner;
    static TBytes* FVorlage;
    static std::vector<TMarke>* FMarken;
    static bool FLayoutGleichS;
};

TTempOrdner* DatenDateiRobustheitTest::FOrdner = nullptr;
TBytes* DatenDateiRobustheitTest::FVorlage = nullptr;
std::vector<TMarke>* DatenDateiRobustheitTest::FMarken = nullptr;
bool DatenDateiRobustheitTest::FLayoutGleichS = false;

TEST_F(DatenDateiRobustheitTest, JedeAbgeschnitteneDateiIstUnvollstaendig) {
    ASSERT_NE(FVorlage, nullptr);
    const TBytes& Vorlage = *FVorlage;
    // A template this small would leave few cuts, so the loop could pass without testing much.
    ASSERT_GT(Vorlage.size(), 500u);
    {
        // The uncut file must load and equal ReicherInhalt; otherwise every cut failure below
        // would mean nothing.
        TDaten Ganz;
        const TErgebnis e = Laden(Vorlage, Ganz);
        ASSERT_TRUE(e.GeladenS) << e.Text;
        TDaten Erwartet;
        DatenFuellen(Erwartet, ReicherInhalt());
        EXPECT_TRUE(Ganz.InhaltGleich(Erwartet));
    }

    TWaechter Waechter(std::chrono::seconds(30));
    int Fehler = 0;
    // Every length from 0 to size - 1 is tried. For a 1000-byte template that is 1000 loads, and
    // each must fail with exactly the incomplete-file text.
    for (std::size_t Laenge = 0; Laenge < Vorlage.size(); ++Laenge) {
        Waechter.Fall("cut at " + std::to_string(Laenge));
        TDaten Daten;
        const TErgebnis e =
            Laden(TBytes(Vorlage.begin(), Vorlage.begin() + static_cast<std::ptrdiff_t>(Laenge)), Daten);
        if (e.GeladenS || e.Text != TextUnvollstaendig) {
            // Report a handful, not a thousand lines.
            if (++Fehler <= 10)
                ADD_FAILURE() << "file cut to " << Laenge << " of " << Vorlage.size()
                              << " bytes: " << (e.GeladenS ? "loaded" : "failed with '" + e.Text + "'");
        }
    }
    EXPECT_EQ(Fehler, 0) << "cuts that did not fail with '" << TextUnvollstaendig << "'";
}

TEST_F(DatenDateiRobustheitTest, JedeAbgeschnitteneAeltereVersionIstUnvollstaendig) {
    TWaechter Waechter(std::chrono::seconds(30));
    // Versions 1 to 11 come from the composer. Each whole file must load before its cuts are
    // tried, and at most three failures are reported per version.
    for (int v = 1; v <= 11; ++v) {
        const TBytes Ganz = DateiBauen(ReicherInhalt(), v).Daten();
        {
            TDaten Daten;
            const TErgebnis e = Laden(Ganz, Daten);
            ASSERT_TRUE(e.GeladenS) << "version " << v << ": " << e.Text;
        }
        int Fehler = 0;
        for (std::size_t Laenge = 0; Laenge < Ganz.size(); ++Laenge) {
            Waechter.Fall("version " + std::to_string(v) + " cut at " + std::to_string(Laenge));
            TDaten Daten;
            const TErgebnis e =
                Laden(TBytes(Ganz.begin(), Ganz.begin() + static_cast<std::ptrdiff_t>(Laenge)), Daten);
            if ((e.GeladenS || e.Text != TextUnvollstaendig) && ++Fehler <= 3)
                ADD_FAILURE() << "version " << v << " cut to " << Laenge << " of " << Ganz.size()
                              << " bytes: " << (e.GeladenS ? "loaded" : "failed with '" + e.Text + "'");
        }
    }
}

// Values that have broken readers before: counts that ask for everything, times that are no
// numbers, codes at the edge of the integer range.
std::vector<int32_t> BoeseGanzzahlen(TMarkenArt AArt) {
    const int32_t Min = std::numeric_limits<int32_t>::min();
    const int32_t Max = std::numeric_limits<int32_t>::max();
    // Kinds not listed get no values here; the test handles Zeit and Textlaenge marks itself.
    switch (AArt) {
    case TMarkenArt::Anzahl:
        return {0, -1, Max, Min, 1, 37, 10485760, 10485761, 0x01000000};
    case TMarkenArt::Seite:
        return {Min, Min + 1, -999999, -1000000, -1099999, -1100000, -1999999, Max, 0};
    case TMarkenArt::Aufzaehlung:
    case TMarkenArt::Turniertage:
    case TMarkenArt::Punkte:
    case TMarkenArt::Ganzzahl:
        return {Min, -1, 8, 100, Max};
    default:
        return {};
    }
}

std::vector<uint64_t> BoeseZeiten() {
    // Copying the bytes of the double is how its bit pattern is obtained without breaking aliasing
    // rules.
    auto Bits = [](double d) {
        uint64_t u;
        std::memcpy(&u, &d, sizeof u);
        return u;
    };
    return {0x7FF8000000000000ull, // quiet NaN
            0xFFF8000000000001ull, // negative NaN with payload
            0x7FF0000000000001ull, // signalling NaN
            0x7FF0000000000000ull, // +inf
            0xFFF0000000000000ull, // -inf
            0x7FEFFFFFFFFFFFFFull, // largest double
            0x0000000000000001ull, // smallest subnormal
            0x8000000000000000ull, // -0
            Bits(-1e-300),         Bits(2958466.0), Bits(2958466.5),
            Bits(-2958467.0),      Bits(1e19),      Bits(-0.5)};
}

// Writes big-endian and stops at the end of the buffer. Writing 0x01020304 at position 10 stores
// 01 02 03 04 in bytes 10 to 13; at the last position only 01 is written.
void Int32Schreiben(TBytes& ADaten, std::size_t APos, int32_t AWert) {
    const auto u = static_cast<uint32_t>(AWert);
    for (int i = 0; i < 4 && APos + i < ADaten.size(); ++i)
        ADaten[APos + i] = static_cast<uint8_t>(u >> (24 - 8 * i));
}

// Writes little-endian, least significant byte first, and also stops at the end, so a time near
// the end of a file changes only the bytes that exist.
void Int64LeSchreiben(TBytes& ADaten, std::size_t APos, uint64_t AWert) {
    for (int i = 0; i < 8 && APos + i < ADaten.size(); ++i)
        ADaten[APos + i] = static_cast<uint8_t>(AWert >> (8 * i));
}

TEST_F(DatenDateiRobustheitTest, BeschaedigteDateienStuerzenNichtAb) {
    ASSERT_NE(FVorlage, nullptr);
    const TBytes& Vorlage = *FVorlage;
    // A layout mismatch is reported, but the test goes on, since the random damage below does not
    // depend on the marks.
    if (!FLayoutGleichS)
        ADD_FAILURE()
            << "the saved file differs from the composed layout; positions of counts and times are off";

    struct TVariante {
        std::string Name;
        TBytes Daten;
    };
    std::vector<TVariante> Varianten;

    // Every marked place with every hostile value of its kind.
    for (const TMarke& Marke : *FMarken) {
        const std::string Ort = "at " + std::to_string(Marke.Position);
        if (Marke.Art == TMarkenArt::Zeit) {
            for (uint64_t Bits : BoeseZeiten()) {
                TBytes d = Vorlage;
                Int64LeSchreiben(d, Marke.Position, Bits);
                char Puffer[40];
                std::snprintf(Puffer, sizeof Puffer, "time %016llx ", static_cast<unsigned long long>(Bits));
                Varianten.push_back({Puffer + Ort, std::move(d)});
            }
        } else if (Marke.Art == TMarkenArt::Textlaenge) {
            // The mark points at a two-byte big-endian length. For a length of 5 the variants are
            // 0, 65535, 6 and 4; for 0 they are 0, 65535, 1 and 7.
            const uint32_t Laenge = (uint32_t(Vorlage[Marke.Position]) << 8) | Vorlage[Marke.Position + 1];
            for (uint32_t Neu : {0u, 0xFFFFu, Laenge + 1, Laenge > 0 ? Laenge - 1 : 7u}) {
                TBytes d = Vorlage;
                d[Marke.Position] = static_cast<uint8_t>(Neu >> 8);
                d[Marke.Position + 1] = static_cast<uint8_t>(Neu & 0xFF);
                Varianten.push_back({"text length " + std::to_string(Neu) + " " + Ort, std::move(d)});
            }
        } else {
            for (int32_t Wert : BoeseGanzzahlen(Marke.Art)) {
                TBytes d = Vorlage;
                Int32Schreiben(d, Marke.Position, Wert);
                Varianten.push_back({"int " + std::to_string(Wert) + " " + Ort, std::move(d)});
            }
        }
    }

    // Random damage with a fixed seed, so that a failure can be repeated.
    std::mt19937 Zufall(20240607u);
    // A fresh distribution covers every index of the template. It also gives the cut length, so a
    // cut always makes the file shorter.
    auto Position = [&] { return std::uniform_int_distribution<std::size_t>(0, Vorlage.size() - 1)(Zufall); };
    const std::vector<int32_t> Werte = {0,          -1, 0x7FFFFFFF, std::numeric_limits<int32_t>::min(),
                                        0x00FFFFFF, 36, 19};
    for (int n = 0; n < 3000; ++n) {
        TBytes d = Vorlage;
        std::string Name = "random " + std::to_string(n) + ":";
        // Each file gets one to four changes. Each change is a flipped bit, a random byte, a
        // big-endian int from Werte, or a little-endian time from BoeseZeiten.
        const int Eingriffe = 1 + static_cast<int>(Zufall() % 4);
        for (int k = 0; k < Eingriffe; ++k) {
            const std::size_t p = Position();
            switch (Zufall() % 4) {
            case 0:
                d[p] ^= static_cast<uint8_t>(1u << (Zufall() % 8));
                Name += " bit@" + std::to_string(p);
                break;
            case 1:
                d[p] = static_cast<uint8_t>(Zufall());
                Name += " byte@" + std::to_string(p);
                break;
            case 2:
                Int32Schreiben(d, p, Werte[Zufall() % Werte.size()]);
                Name += " int@" + std::to_string(p);
                break;
            default:
                Int64LeSchreiben(d, p, BoeseZeiten()[Zufall() % BoeseZeiten().size()]);
                Name += " time@" + std::to_string(p);
                break;
            }
        }
        // On average one file in eight is also cut after its changes, so damage and truncation
        // meet in the same file.
        if (Zufall() % 8 == 0) {
            d.resize(Position());
            Name += " cut@" + std::to_string(d.size());
        }
        Varianten.push_back({std::move(Name), std::move(d)});
    }

    TWaechter Waechter(std::chrono::seconds(30));
    int Fehler = 0;
    int Geladen = 0;
    const auto Melden = [&](const std::string& AText) {
        if (++Fehler <= 10)
            ADD_FAILURE() << AText;
    };
    // A failed load passes when its text is one the reader is known to give. A successful load
    // must keep every rule and survive the round trip.
    for (const TVariante& Variante : Varianten) {
        Waechter.Fall(Variante.Name);
        TDaten Daten;
        const TErgebnis e = Laden(Variante.Daten, Daten);
        if (!e.GeladenS) {
            if (!IstBekannterLadeFehler(e.Text))
                Melden(Variante.Name + ": failed with an unexpected text '" + e.Text + "'");
            continue;
        }
        const std::string Regel = VerletzteRegel(Daten);
        if (!Regel.empty())
            Melden(Variante.Name + ": loaded, but " + Regel);
        // Whatever loads can be saved, loaded again and saved to the same bytes.
        ++Geladen;
        const std::string Rundreise = RundreiseFehler(Daten);
        if (!Rundreise.empty())
            Melden(Variante.Name + ": " + Rundreise);
    }
    EXPECT_EQ(Fehler, 0) << "of " << Varianten.size() << " damaged files";
    // The number of files that loaded goes into the test report as a property.
    RecordProperty("loaded", Geladen);
    // The damage must not be so wild that nothing loads any more, nor so mild that everything does.
    EXPECT_GT(Geladen, 100);
    EXPECT_LT(Geladen, static_cast<int>(Varianten.size()));
}

// The same round trip for the examples and for a rich file of every version.
TEST(DatenDateiRundreiseTest, BeispieleUndJedeVersionSpeichernSichGleich) {
    std::vector<std::pair<std::string, TBytes>> Dateien;
    // Reads every .rdx file in the examples folder of the source tree; the test needs at least two
    // of them.
    for (const auto& Eintrag : fs::directory_iterator(fs::path(RUNDORA_SOURCE_DIR) / "examples"))
        if (Eintrag.path().extension() == ".rdx")
            Dateien.emplace_back(Eintrag.path().filename().string(), DateiLesen(Eintrag.path()));
    ASSERT_GE(Dateien.size(), 2u);
    // Composed files of versions 1 to 12 are added and read from memory, without going through a
    // file.
    for (int Version = 1; Version <= 12; ++Version)
        Dateien.emplace_back("version " + std::to_string(Version),
                             DateiBauen(ReicherInhalt(), Version).Daten());
    for (const auto& [Name, Bytes] : Dateien) {
        SCOPED_TRACE(Name);
        TDaten Daten;
        // DateiInhaltLesen on the raw bytes must not throw. RundreiseFehler then checks save,
        // reload and a second save.
        ASSERT_NO_THROW(DateiInhaltLesen(
            std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()), Daten));
        EXPECT_EQ(RundreiseFehler(Daten), "");
    }
}

} // namespace
} // namespace rundora::test
