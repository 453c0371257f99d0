/*
 * Checks when the table-decision switch is active and what opening it leads to, for evaluations
 * computed from small test tournaments. Each case builds two teams with TTestTurnier, computes the
 * evaluation with AuswertungBerechnen and asks TTabellenentscheidungZustand for SchalterAktiv and
 * Oeffnen. A message result must reach the script prompt recorder exactly once, both as an
 * announcement and as an Information text. A dialog or Nichts must leave the recorder's log empty.
 */
#include "evaluation/Endstand.h"
#include "evaluation/Tabellenentscheidungen.h"

#include "../TestTurnier.h"
#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TEntscheidungsStart;

// Compared whole, so any change to its wording breaks every case that expects it.
const std::string KeinePaare =
    "Aktuell gibt es für diese Auswertung keine offene Tabellenentscheidung und keine "
    "gespeicherte Entscheidung/Gleichwertung zum Ändern oder Löschen.";
// Used for evaluation kinds that never take a decision, even when a 1:1 draw leaves the pair
// level.
const std::string NichtMoeglich = "In dieser Auswertung ist keine Tabellenentscheidung vorgesehen.";

} // namespace

TEST(EntscheidungsSchalter, EnableRuleAndOpeningMessages) {
    // Each case names its setup, the evaluation to compute, the expected switch state, the
    // expected opening kind and, for Meldung, the exact text.
    struct TFall {
        const char* Name;
        int32_t Auswahl;
        std::function<void(TTestTurnier&, int32_t, int32_t)> Aufbau;
        bool AktivS;
        TEntscheidungsStart Art;
        std::string Meldung;
    };
    const std::vector<TFall> Faelle = {
        {"level pair needs a decision", AuswahlVorrunde,
         [](TTestTurnier& B, int32_t A, int32_t Bb) { B.Spiel(A, Bb, 1, 1); }, true, Dialog, ""},
        {"clear table without decisions", AuswahlVorrunde,
         [](TTestTurnier& B, int32_t A, int32_t Bb) { B.Spiel(A, Bb, 2, 1); }, false, Meldung, KeinePaare},
        {"stored decision no longer needed", AuswahlVorrunde,
         [](TTestTurnier& B, int32_t A, int32_t Bb) {
             // A 2:1 result separates the pair, so only the stored decision can keep the switch
             // active here.
             B.Spiel(A, Bb, 2, 1);
             B.Entscheidung(AuswahlVorrunde, A, Bb, Bb);
         },
         true, Dialog, ""},
        {"final standings read the decision of the preliminary table", AuswahlEndstand,
         [](TTestTurnier& B, int32_t A, int32_t Bb) {
             B.Spiel(A, Bb, 2, 1);
             // The decision is stored under the preliminary table, yet the case computes the final
             // standings and still expects an active switch.
             B.Entscheidung(AuswahlVorrunde, A, Bb, -1);
         },
         true, Dialog, ""},
        {"decision of another category", AuswahlVorrunde,
         [](TTestTurnier& B, int32_t A, int32_t Bb) {
             B.Spiel(A, Bb, 2, 1);
             // Per the case name, the trailing true stores the decision in another category, so it
             // counts as nothing and the message of no pairs follows.
             B.Entscheidung(AuswahlVorrunde, A, Bb, A, true);
         },
         false, Meldung, KeinePaare},
        {"overall statistics take no decisions", AuswahlGesamtstatistik,
         [](TTestTurnier& B, int32_t A, int32_t Bb) { B.Spiel(A, Bb, 1, 1); }, false, Meldung, NichtMoeglich},
        {"preliminary overview of groups takes no decisions", AuswahlVorrunde,
         [](TTestTurnier& B, int32_t A, int32_t Bb) { B.Spiel(A, Bb, 1, 1, TRundentyp::rtGruppenspiele); },
         false, Meldung, NichtMoeglich},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTestTurnier B;
        const auto A = B.Mannschaft("A", 1), Bb = B.Mannschaft("B", 1);
        // Every case turns off the final type in the first plan settings, so the cases differ only
        // in their setup.
        B.Daten().Spielplan.PlanEinstellungen[0].Finaltyp = TFinaltyp::ftKein;
        F.Aufbau(B, A, Bb);
        const TAuswertungsbasis Basis(B.Daten());
        const auto E = AuswertungBerechnen(Basis, false, F.Auswahl, false);
        EXPECT_EQ(TTabellenentscheidungZustand::SchalterAktiv(Basis, E), F.AktivS);
        TSkriptRueckfragen Sprache;
        EXPECT_EQ(TTabellenentscheidungZustand::Oeffnen(Basis, E, Sprache), F.Art);
        // A message must appear once among the announcements and once among the Information texts,
        // and nothing else may be recorded.
        if (F.Art == Meldung) {
            EXPECT_EQ(Sprache.Ansagen(), std::vector<std::string>{F.Meldung});
            EXPECT_EQ(Sprache.Texte(TRueckfrageArt::Information), std::vector<std::string>{F.Meldung});
        } else {
            // Opening a dialog must not produce any announcement or text.
            EXPECT_TRUE(Sprache.Protokoll().empty());
        }
    }
}

TEST(EntscheidungsSchalter, OneRowOpensNothing) {
    TTestTurnier B;
    const auto A = B.Mannschaft("A"), Bb = B.Mannschaft("B");
    B.Spiel(A, Bb, 1, 1);
    const TAuswertungsbasis Basis(B.Daten());
    auto E = AuswertungBerechnen(Basis, false, AuswahlVorrunde, false);
    // Cutting the rows to one leaves no pair, so even the level 1:1 result must neither enable the
    // switch nor open anything.
    E.Zeilen.resize(1);
    EXPECT_FALSE(TTabellenentscheidungZustand::SchalterAktiv(Basis, E));
    TSkriptRueckfragen Stumm;
    EXPECT_EQ(TTabellenentscheidungZustand::Oeffnen(Basis, E, Stumm), Nichts);
    EXPECT_TRUE(Stumm.Protokoll().empty());
}
