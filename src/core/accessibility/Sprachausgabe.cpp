/*
 * Keeps one program-wide driver set and its factory in a function-local static, creating the set
 * lazily from the factory on the first text. Installing a factory or ending speech output drops
 * the set, so the next text builds it again. Two recording drivers are defined here: one appends
 * texts to a shared vector, the other writes them as lines to a file. A scope guard swaps in the
 * recording factory and restores the previous factory when it is destroyed.
 */
#include "accessibility/Sprachausgabe.h"

#include "texts/Textwerkzeuge.h"

#include <fstream>
#include <utility>

namespace rundora {

namespace {

struct TProgrammweit {
    TDriverFactory Fabrik;
    std::unique_ptr<TTolkSRD> Tolk;
};

TProgrammweit& Programmweit() {
    // Constructed on the first call, so the factory and set exist before any other static needs
    // them.
    static TProgrammweit Instanz;
    return Instanz;
}

} // namespace

TTolkSRD& ProgrammSprachausgabe() {
    TProgrammweit& P = Programmweit();
    if (!P.Tolk) {
        // Built from whichever factory is installed at that moment; SprachausgabeEinrichten resets
        // it so that a new factory takes effect.
        P.Tolk = std::make_unique<TTolkSRD>(P.Fabrik);
    }
    return *P.Tolk;
}

void SpeakText(const std::string& AText, bool AUnterbrechenS) {
    const std::string Text = Trimmen(AText);
    // Blank or whitespace-only texts return before any driver set is created or loaded.
    if (Text.empty()) {
        return;
    }
    TTolkSRD& Tolk = ProgrammSprachausgabe();
    Tolk.Load();
    Tolk.Output(Text, AUnterbrechenS);
}

void FokusAnsagen(const std::string& AText) {
    TTolkSRD& Tolk = ProgrammSprachausgabe();
    // Loaded here too, because LiestFokusSelbst is asked before any text goes out.
    Tolk.Load();
    if (!Tolk.LiestFokusSelbst()) {
        SpeakText(AText);
    }
}

void SprachausgabeEinrichten(TDriverFactory AFactory) {
    TProgrammweit& P = Programmweit();
    // The old set is dropped before the factory is replaced, so no driver built by the old factory
    // outlives it.
    P.Tolk.reset();
    P.Fabrik = std::move(AFactory);
}

TDriverFactory SprachausgabeFabrik() {
    return Programmweit().Fabrik;
}

void SprachausgabeBeenden() {
    Programmweit().Tolk.reset();
}

TAufzeichnenderTreiber::TAufzeichnenderTreiber(std::shared_ptr<std::vector<TAnsage>> AProtokoll,
                                               std::string AName)
    : TScreenReaderDriver(std::move(AName), true, false), FProtokoll(std::move(AProtokoll)) {}

bool TAufzeichnenderTreiber::Speak(const std::string& AText, bool AInterruptS) {
    FProtokoll->push_back(TAnsage{AText, AInterruptS});
    return true;
}

bool TAufzeichnenderTreiber::Braille(const std::string&) {
    return false;
}

bool TAufzeichnenderTreiber::Output(const std::string& AText, bool AInterruptS) {
    return SpeakAndBraille(AText, AInterruptS);
}

TDateiProtokollTreiber::TDateiProtokollTreiber(std::filesystem::path ADatei)
    : TScreenReaderDriver("Protokoll", true, false), FDatei(std::move(ADatei)) {}

bool TDateiProtokollTreiber::Speak(const std::string& AText, bool AInterruptS) {
    std::ofstream Datei(FDatei, std::ios::binary | std::ios::app);
    if (!Datei) {
        return false;
    }
    // One text per line, whatever line breaks it carries.
    std::string Zeile = AInterruptS ? "!" : "";
    for (const char Zeichen : AText) {
        Zeile += (Zeichen == '\r' || Zeichen == '\n') ? ' ' : Zeichen;
    }
    Datei << Zeile << '\n';
    // Flushed per line so an outside observer sees the text at once; false when the write failed.
    return static_cast<bool>(Datei.flush());
}

TSprachausgabeAufzeichnung::TSprachausgabeAufzeichnung()
    : FProtokoll(std::make_shared<std::vector<TAnsage>>()), FVorher(SprachausgabeFabrik()) {
    // The lambda holds its own shared_ptr to the log, so drivers made from it still have a valid
    // log even if they outlive the guard.
    SprachausgabeEinrichten([Protokoll = FProtokoll] {
        std::vector<std::unique_ptr<TScreenReaderDriver>> Liste;
        Liste.push_back(std::make_unique<TAufzeichnenderTreiber>(Protokoll));
        return Liste;
    });
}

TSprachausgabeAufzeichnung::~TSprachausgabeAufzeichnung() {
    // Restoring through SprachausgabeEinrichten also drops the recording driver set, so the next
    // text loads the earlier drivers.
    SprachausgabeEinrichten(std::move(FVorher));
}

} // namespace rundora
