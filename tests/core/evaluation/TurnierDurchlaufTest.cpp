#include "../TestTurnier.h"
#include "data/Platzhalter.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/PlatzhalterAufloesung.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rundora;
using rundora::test::TTestTurnier;

// A championship of two groups of four through the engine: the automatic creation, results
// round by round (the team created first always wins), the placeholders filled after each
// round, and final standings with every place fixed. The loser's goals depend on the loser, so
// that no two teams end level in the table base: a level pair there asks for a table decision
// even when matches fix both places.
TEST(TurnierDurchlauf, ChampionshipFromCreationToFinishedFinalStandings) {
    TTestTurnier T;
    T.Halle();
    T.Halle();
    T.Halle();
    for (int i = 0; i < 8; ++i) {
        T.Mannschaft("T" + std::to_string(i + 1), i % 2 + 1);
    }
    T.Einstellen(false, [](TEinstellungen& E) {
        E.Spieltyp = TSpieltyp::stMeisterschaft;
        E.GruppenS = true;
        E.ZwischenrundeS = true;
        E.VorrundePlatzierungS = true;
        E.Finaltyp = TFinaltyp::ftHalbfinale;
    });
    ASSERT_TRUE(T.Erstellen(0)) << (T.Meldungen.Texte(TRueckfrageArt::Information).empty()
                                        ? ""
                                        : T.Meldungen.Texte(TRueckfrageArt::Information)[0]);
    using enum TRundentyp;
    const std::vector<std::vector<TRundentyp>> Runden = {
        {rtGruppenspiele}, {rtZwischenrunde, rtPlatzierung}, {rtHalbfinale}, {rtFinale, rtPlatz3}};
    for (const auto& Runde : Runden) {
        for (int i = 0; i < T.Daten().Spielplan.Count(); ++i) {
            auto S = T.Daten().Spielplan.Get(i);
            if (std::find(Runde.begin(), Runde.end(), S.Runde) == Runde.end()) {
                continue;
            }
            ASSERT_TRUE(IstMannschaftId(S.IdM1) && IstMannschaftId(S.IdM2))
                << "match " << S.SpielNr << " still has a placeholder";
            S.SpielStatus = TSpielStatus::ssGespielt;
            const bool ErsterS = S.IdM1 < S.IdM2;
            const int32_t Verlierer = std::max(S.IdM1, S.IdM2);
            const int32_t VerliererTore = Verlierer % 3;
            const int32_t SiegerTore = VerliererTore + 1 + Verlierer - std::min(S.IdM1, S.IdM2);
            S.Tore = ErsterS ? std::array<int32_t, 2>{SiegerTore, VerliererTore}
                             : std::array<int32_t, 2>{VerliererTore, SiegerTore};
            T.Daten().Spielplan.Put(i, S);
        }
        PlatzhalterAufloesen(T.Daten().Spielplan, T.Daten().Mannschaften, false);
    }
    const TAuswertungsbasis Basis(T.Daten().Mannschaften, T.Daten().Spielplan);
    const auto E = AuswertungBerechnen(Basis, false, AuswahlEndstand, false);
    ASSERT_EQ(E.Zeilen.size(), 8U);
    for (std::size_t i = 0; i < E.Zeilen.size(); ++i) {
        EXPECT_EQ(AuswertungZellen(Basis, E, i)[0], std::to_string(i + 1)) << E.Zeilen[i].Name;
    }
    EXPECT_EQ(E.Zeilen[0].Name, "T1");
    EXPECT_EQ(E.Zaehler.OffeneFinalspiele, 0);
    EXPECT_EQ(AuswertungStatus(Basis, E, false), "fertig");
}
