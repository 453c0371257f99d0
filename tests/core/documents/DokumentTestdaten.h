#pragma once

// A small tournament that shows every side kind the documents print: a guest with a nation and
// nine players, a team without a club, a team whose name and club are markup, placeholders on
// one and on both sides, halls whose names differ only in case and digits.

#include "data/Daten.h"
#include "documents/HtmlGrundlagen.h"

#include "../texts/SkriptRueckfragen.h"
#include "texts/Pfadtext.h"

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

// What the save flow asked, read from the scripted user.
inline bool IstGespeichertDialog(const TRueckfrage& R) {
    return R.Art == TRueckfrageArt::Knopfdialog && R.Titel == "HTML-Datei gespeichert";
}
// The file name proposed by the last save dialog; empty when none was shown.
inline std::string Vorschlag(const TSkriptRueckfragen& ASkript) {
    std::string Name;
    for (const auto& R : ASkript.Protokoll())
        if (R.Art == TRueckfrageArt::DateiSpeichern)
            Name = R.Dateiwahl.Dateiname;
    return Name;
}
inline std::string DialogTitel(const TSkriptRueckfragen& ASkript) {
    std::string Titel;
    for (const auto& R : ASkript.Protokoll())
        if (R.Art == TRueckfrageArt::DateiSpeichern)
            Titel = R.Dateiwahl.Titel;
    return Titel;
}
// The texts of the confirmations asked before saving.
inline std::vector<std::string> Fragen(const TSkriptRueckfragen& ASkript) {
    std::vector<std::string> Texte;
    for (const auto& R : ASkript.Protokoll())
        if (R.Art == TRueckfrageArt::Knopfdialog && !IstGespeichertDialog(R))
            Texte.push_back(R.Text);
    return Texte;
}
inline int GespeichertAufrufe(const TSkriptRueckfragen& ASkript) {
    int Anzahl = 0;
    for (const auto& R : ASkript.Protokoll())
        Anzahl += IstGespeichertDialog(R) ? 1 : 0;
    return Anzahl;
}
// The file dialog answers APfad, then the saved-file dialog is closed.
inline void SpeichernUndSchliessen(TSkriptRueckfragen& ASkript, const std::filesystem::path& APfad) {
    ASkript.SpeichernUnter(PfadNachUtf8(APfad)).KnopfDruecken(2);
}

// A fresh folder per test.
class DokumentOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path FOrdner;
};

std::string DateiInhalt(const std::filesystem::path& APfad);

} // namespace rundora::test
