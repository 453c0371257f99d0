#pragma once

// The program-wide speech output: short announcements of what a command did, sent to the running
// screen reader. Without a reader they are dropped silently.
//
//   SprachausgabeEinrichten(PlattformTreiber);   // once at start (the desktop program)
//   SpeakText("Ergebnis gespeichert.");
//   SprachausgabeBeenden();                       // at program end
//
// Tests record instead of speaking:
//
//   TSprachausgabeAufzeichnung Aufzeichnung;      // every SpeakText lands in Aufzeichnung.Ansagen()

#include "accessibility/ScreenReaderDriver.h"
#include "accessibility/TolkSRD.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rundora {

// Sends the trimmed text, as written, to the program-wide driver set, which is created and loaded
// on the first text. A spoken text is read as it stands ("Müller & Söhne" keeps its "&"): a caption
// is passed without its access-key mark (OhneZugriffstaste) by whoever speaks it.
void SpeakText(const std::string& AText, bool AUnterbrechenS = false);

// The label of a control that got the focus, as SpeakText; not sent to a reader that reads the
// focus itself.
void FokusAnsagen(const std::string& AText);

// Installs the factory of the program's drivers. A driver set already loaded is unloaded and the
// next text loads the new drivers. Without a factory nothing is ever spoken.
void SprachausgabeEinrichten(TDriverFactory AFactory);
// The factory installed now (empty when none).
TDriverFactory SprachausgabeFabrik();

// Unloads the drivers (at program end); a later SpeakText loads them again.
void SprachausgabeBeenden();

// The program-wide driver set (for dialogs that call Output themselves).
TTolkSRD& ProgrammSprachausgabe();

// One text as a driver received it.
struct TAnsage {
    std::string Text;
    bool UnterbrechenS = false;
    bool operator==(const TAnsage&) const = default;
};

// A driver that keeps what it is asked to say. It counts as a running reader unless told
// otherwise.
class TAufzeichnenderTreiber : public TScreenReaderDriver {
public:
    explicit TAufzeichnenderTreiber(std::shared_ptr<std::vector<TAnsage>> AProtokoll,
                                    std::string AName = "Aufzeichnung");

    void SetAktiv(bool AAktivS) { FAktivS = AAktivS; }
    void SetLiestFokusSelbst(bool ALiestS) { FLiestFokusS = ALiestS; }

    bool Speak(const std::string& AText, bool AInterruptS) override;
    bool Braille(const std::string& AText) override;
    bool IsSpeaking() override { return false; }
    bool Silence() override { return true; }
    bool IsActive() override { return FAktivS; }
    bool Output(const std::string& AText, bool AInterruptS) override;
    bool LiestFokusSelbstS() const override { return FLiestFokusS; }

private:
    std::shared_ptr<std::vector<TAnsage>> FProtokoll;
    bool FAktivS = true;
    bool FLiestFokusS = false;
};

// A driver that appends every text as one line to a file (UTF-8), for tests that watch the
// program from outside. Lines of interrupting texts start with "!".
class TDateiProtokollTreiber : public TScreenReaderDriver {
public:
    explicit TDateiProtokollTreiber(std::filesystem::path ADatei);

    bool Speak(const std::string& AText, bool AInterruptS) override;
    bool Braille(const std::string&) override { return false; }
    bool IsSpeaking() override { return false; }
    bool Silence() override { return true; }
    bool IsActive() override { return true; }
    bool Output(const std::string& AText, bool AInterruptS) override { return Speak(AText, AInterruptS); }

private:
    std::filesystem::path FDatei;
};

// While it lives, the program-wide speech output goes to a recording driver; afterwards the
// factory installed before is back.
class TSprachausgabeAufzeichnung {
public:
    TSprachausgabeAufzeichnung();
    ~TSprachausgabeAufzeichnung();
    TSprachausgabeAufzeichnung(const TSprachausgabeAufzeichnung&) = delete;
    TSprachausgabeAufzeichnung& operator=(const TSprachausgabeAufzeichnung&) = delete;

    const std::vector<TAnsage>& Ansagen() const { return *FProtokoll; }
    void Leeren() { FProtokoll->clear(); }

private:
    std::shared_ptr<std::vector<TAnsage>> FProtokoll;
    TDriverFactory FVorher;
};

} // namespace rundora
