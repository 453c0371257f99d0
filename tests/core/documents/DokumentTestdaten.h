#pragma once

// A small tournament that shows every side kind the documents print: a guest with a nation and
// nine players, a team without a club, a team whose name and club are markup, placeholders on
// one and on both sides, halls whose names differ only in case and digits.

#include "data/Daten.h"
#include "documents/HtmlGrundlagen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rundora::test {

inline constexpr const char* BoeserName = "<script>alert(1)</script> & \"Co\"";

TDaten DokumentTurnier();
TDokumentUmgebung FesteUmgebung();

// Ids of the fixture's matches (and their numbers).
inline constexpr int32_t SpielGespielt = 1;        // Adler (guest) - Bären, "halle 2", 09:00, played
inline constexpr int32_t SpielBoese = 2;           // markup team - Dachse, "Halle 10", 09:00, open, new
inline constexpr int32_t SpielFinale = 3;          // Adler - 2. Vorrunde, "Halle 10", 11:00, final
inline constexpr int32_t SpielNichtAngetreten = 4; // Bären - Dachse, "halle 2", 10:00, forfeit
inline constexpr int32_t SpielPlatz3 = 5;          // two placeholders, "halle 2", 12:00

std::string Zusammen(const TZeilen& AZeilen);
std::size_t Anzahl(const std::string& AText, const std::string& ATeil);

// Compares with the stored file (lines ended by LF: the byte-order mark and CR LF are checked
// where the file is written, and git keeps such files intact); with RUNDORA_GOLDEN_UPDATE set
// the file is (re)written.
::testing::AssertionResult WieGolden(const std::string& AName, const std::string& AInhalt);

// Dialogs with scripted answers that remember what was shown.
class TSkriptDialoge : public TDokumentDialoge {
public:
    std::optional<std::filesystem::path> Datei;
    TGespeichertWahl Wahl = TGespeichertWahl::Schliessen;
    bool OeffnenOkS = true;
    bool BestaetigenS = true;

    std::vector<std::string> Informationen;
    std::vector<std::string> Fehlermeldungen;
    std::vector<std::string> Fragen;
    std::string DialogTitel;
    std::string Vorschlag;
    int GespeichertAufrufe = 0;

    void Information(const std::string& AText) override { Informationen.push_back(AText); }
    void Fehler(const std::string& AText) override { Fehlermeldungen.push_back(AText); }
    std::optional<std::filesystem::path> DateiWaehlen(const std::string& ATitel, const std::string&,
                                                      const std::string& ADateiname) override {
        DialogTitel = ATitel;
        Vorschlag = ADateiname;
        return Datei;
    }
    TGespeichertWahl Gespeichert(const std::filesystem::path&) override {
        ++GespeichertAufrufe;
        return Wahl;
    }
    bool DateiOeffnen(const std::filesystem::path&) override { return OeffnenOkS; }
    bool OrdnerZeigen(const std::filesystem::path&) override { return OeffnenOkS; }
    bool Bestaetigen(const std::string&, const std::string& AText, const std::string&,
                     const std::string&) override {
        Fragen.push_back(AText);
        return BestaetigenS;
    }
};

// A fresh folder per test.
class DokumentOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path FOrdner;
};

std::string DateiInhalt(const std::filesystem::path& APfad);

} // namespace rundora::test
