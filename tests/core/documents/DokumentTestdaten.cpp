/*
 * Builds the fixture tournament and the fixed document environment shared by the document tests,
 * plus small helpers for them. The helpers join lines, count substrings, read files and compare
 * output with stored golden files. WieGolden either rewrites the stored file, when
 * RUNDORA_GOLDEN_UPDATE is set, or reports the first differing line. DokumentOrdnerTest creates a
 * randomly named temporary folder in SetUp and removes it with its content in TearDown.
 */
#include "DokumentTestdaten.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace rundora::test {

TDaten DokumentTurnier() {
    TDaten D;
    // Name and organiser carry &, < and > so that every document has to escape them.
    D.Name = "27. Pokal A&B";
    D.Zeit = "Samstag, 14. Juni";
    D.Veranstalter = "TSV <Lindenfeld>";
    D.SetTurnierLogo("logo.png", "png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    // The hall names differ in case and in digits, so sorting must show whether it ignores case
    // and compares character-wise ("Halle 10" before "halle 2").
    D.Hallen.Add({0, "Halle 10", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
    D.Hallen.Add({1, "halle 2", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
    D.Mannschaften.VereinS = true;
    D.Mannschaften.NationS = true;

    // The guest side with nation AUT and nine players; player 7 has spaces around his number.
    TMannschaftRec Adler{0, "AUT", "", "Adler", false, true, 1, {}};
    for (int i = 1; i <= 9; ++i) {
        Adler.Spieler.push_back({100 + i, "V", "N", i == 7 ? " 7 " : std::to_string(i), ""});
    }
    D.Mannschaften.Add(Adler);
    D.Mannschaften.Add(
        {1, "", "TSV", "Bären", false, false, 1, {{200, "V", "N", "11", ""}, {201, "V", "N", "K", ""}}});
    // Club and name are markup, so an unescaped document would run the script.
    D.Mannschaften.Add({2, "", "<b>Club</b>", BoeserName, false, false, 2, {{300, "V", "N", "<i>", ""}}});
    // A nation of spaces only, which counts as empty only where texts are trimmed.
    D.Mannschaften.Add({3, "  ", "Verein D", "Dachse", false, false, 2, {}});
    D.Mannschaften.Add({4, "", "", "Eulen", true, false, 1, {}});

    D.Spielplan.PlanEinstellungen[0].GruppenS = true;
    D.Spielplan.PlanEinstellungen[1].GruppenS = false;
    // Each match gets its id as its number and a full hour on the first day.
    const auto Spiel = [&](int32_t AId, int32_t AM1, int32_t AM2, int32_t AHalle, int AStunde,
                           TRundentyp ARunde, TSpielStatus AStatus) {
        TSpielRec S;
        S.Id = AId;
        S.SpielNr = AId;
        S.IdM1 = AM1;
        S.IdM2 = AM2;
        S.IdHalle = AHalle;
        S.Zeit = Uhrzeit(AStunde, 0);
        S.Runde = ARunde;
        S.SpielStatus = AStatus;
        return S;
    };
    // The ids are the constants of DokumentTestdaten.h, which name hall, time and status of each
    // match.
    D.Spielplan.Add(Spiel(SpielGespielt, 0, 1, 1, 9, TRundentyp::rtGruppenspiele, TSpielStatus::ssGespielt));
    auto Neu = Spiel(SpielBoese, 2, 3, 0, 9, TRundentyp::rtGruppenspiele, TSpielStatus::ssOffen);
    Neu.TischprotokollNeuS = true;
    Neu.MannschaftsplanNeuS = {true, true};
    D.Spielplan.Add(Neu);
    // One side is a placeholder code; the match for third place has placeholders on both sides.
    D.Spielplan.Add(Spiel(SpielFinale, 0, PlatzhalterCode(false, 1, 2), 0, 11, TRundentyp::rtFinale,
                          TSpielStatus::ssOffen));
    D.Spielplan.Add(Spiel(SpielNichtAngetreten, 1, 3, 1, 10, TRundentyp::rtGruppenspiele,
                          TSpielStatus::ssM1NichtAngetreten));
    D.Spielplan.Add(Spiel(SpielPlatz3, PlatzhalterCode(false, 5, 1), PlatzhalterCode(false, 5, 2), 1, 12,
                          TRundentyp::rtPlatz3, TSpielStatus::ssOffen));
    return D;
}

TDokumentUmgebung FesteUmgebung() {
    TDokumentUmgebung U;
    // A fixed clock and language keep the golden documents from changing between runs.
    U.Jetzt = TZeitpunkt{2025, 6, 14, 16, 5, 0, 0};
    U.Sprache = "de";
    return U;
}

// Every line, the last one included, ends in LF; an empty list gives an empty text.
std::string Zusammen(const TZeilen& AZeilen) {
    std::string Text;
    for (const auto& Z : AZeilen) {
        Text += Z;
        Text += '\n';
    }
    return Text;
}

// The search resumes after each hit, so hits are counted without overlap: "aa" occurs once in
// "aaa".
std::size_t Anzahl(const std::string& AText, const std::string& ATeil) {
    std::size_t n = 0;
    for (auto p = AText.find(ATeil); p != std::string::npos; p = AText.find(ATeil, p + ATeil.size())) {
        ++n;
    }
    return n;
}

// Read in binary mode so that a byte-order mark and CR LF reach the comparison unchanged.
std::string DateiInhalt(const std::filesystem::path& APfad) {
    std::ifstream Datei(APfad, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Datei.rdbuf();
    return Inhalt.str();
}

::testing::AssertionResult WieGolden(const std::string& AName, const std::string& AInhalt) {
    const auto Pfad = std::filesystem::path(RUNDORA_SOURCE_DIR) / "tests/core/documents/golden" / AName;
    // In update mode every comparison passes and the stored file is overwritten with AInhalt.
    if (std::getenv("RUNDORA_GOLDEN_UPDATE") != nullptr) {
        std::filesystem::create_directories(Pfad.parent_path());
        std::ofstream(Pfad, std::ios::binary) << AInhalt;
        return ::testing::AssertionSuccess();
    }
    // A missing golden file fails and the message tells how to create it.
    if (!std::filesystem::exists(Pfad)) {
        return ::testing::AssertionFailure() << Pfad << " fehlt (RUNDORA_GOLDEN_UPDATE=1 schreibt sie)";
    }
    const std::string Soll = DateiInhalt(Pfad);
    if (Soll == AInhalt) {
        return ::testing::AssertionSuccess();
    }
    // The first differing line tells more than two whole documents.
    std::istringstream Ist(AInhalt), SollStrom(Soll);
    std::string A, B;
    // Both texts are read line by line until both run out.
    for (int Zeile = 1;; ++Zeile) {
        const bool IstS = static_cast<bool>(std::getline(Ist, A));
        const bool SollS = static_cast<bool>(std::getline(SollStrom, B));
        if (!IstS && !SollS) {
            break;
        }
        // Besides differing text, one document ending before the other also stops here.
        if (A != B || IstS != SollS) {
            return ::testing::AssertionFailure()
                   << AName << ", Zeile " << Zeile << ":\n  ist:  " << A << "\n  soll: " << B;
        }
    }
    // Reached when all lines match but the texts do not, e.g. "a\n" against "a", which getline
    // reads alike.
    return ::testing::AssertionFailure() << AName << " unterscheidet sich";
}

void DokumentOrdnerTest::SetUp() {
    // Two random numbers make a clash with the folder of a parallel run unlikely.
    std::random_device Zufall;
    FOrdner = std::filesystem::temp_directory_path() /
              ("rundora_dokumente_" + std::to_string(Zufall()) + "_" + std::to_string(Zufall()));
    std::filesystem::create_directories(FOrdner);
}

void DokumentOrdnerTest::TearDown() {
    std::error_code Fehler;
    // The error_code overload keeps TearDown from throwing when the folder cannot be removed.
    std::filesystem::remove_all(FOrdner, Fehler);
}

} // namespace rundora::test
