/*
 * Resetting later rounds is given a creation callback from SchmierErstellung, which reruns
 * schedule creation on the data. The fixture creates a grouped schedule with one final and then
 * fills that final with two real teams and a played result. When the rerun succeeds, the final
 * gets the placeholder codes from creation back. When the rerun fails, the reset returns false,
 * and the final's teams stay but its status and goals are still cleared.
 */
#include "schedule/creation/Erstellung.h"

#include "evaluation/Folgerunden.h"

#include "data/Daten.h"
#include "data/Platzhalter.h"
#include "data/Zufall.h"

#include "../../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

using namespace rundora;

namespace {

using enum TRundentyp;

// Two groups of three and a final between the group winners, created automatically; the final
// has since been filled with A and C and played.
struct TGespielterPlan {
    TDaten D;
    int Finale = -1;
    // One shared hall and six teams in two groups, added in order, so A has id 0 and C has id 2,
    // as the comments below rely on. The category 0 settings are copied into both
    // PlanEinstellungen and AktEinstellungen before creating with seed 7.
    TGespielterPlan() {
        D.Hallen.Add({0, "Halle", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        for (const auto& [Name, Gruppe] : std::vector<std::pair<const char*, int32_t>>{
                 {"A", 1}, {"B", 1}, {"C", 2}, {"D", 2}, {"E", 1}, {"F", 2}}) {
            TMannschaftRec M;
            M.Id = D.Mannschaften.NewId();
            M.Name = Name;
            M.Gruppe = Gruppe;
            D.Mannschaften.Add(M);
        }
        auto& E = D.Spielplan.PlanEinstellungen[0];
        E.Spieltyp = TSpieltyp::stMeisterschaft;
        E.GruppenS = true;
        E.ZwischenrundeS = false;
        E.Finaltyp = TFinaltyp::ftFinale;
        D.Spielplan.AktEinstellungen[0] = E;
        TStandardZufall Zufall(7);
        TSkriptRueckfragen Meldungen;
        const bool OkS = ErstellenAufKopie(
            D.Spielplan, 0, true, TErstellungsUmgebung{D.Hallen, D.Mannschaften, Zufall, &Meldungen});
        EXPECT_TRUE(OkS) << testing::PrintToString(Meldungen.Texte(TRueckfrageArt::Information));
        // Finale stays -1 if no final was created; every test asserts it before use.
        for (int i = 0; i < D.Spielplan.Count(); ++i) {
            if (D.Spielplan.Get(i).Runde == rtFinale) {
                Finale = i;
            }
        }
        auto S = D.Spielplan.Get(Finale);
        S.IdM1 = 0; // A
        S.IdM2 = 2; // C
        S.SpielStatus = TSpielStatus::ssGespielt;
        S.Tore = {2, 1};
        D.Spielplan.Put(Finale, S);
    }
};

} // namespace

TEST(SchmierErstellung, ResetRebuildsTheCodesFromCreation) {
    TGespielterPlan P;
    ASSERT_GE(P.Finale, 0);
    EXPECT_TRUE(FolgerundenZuruecksetzen(P.D.Spielplan, P.D.Mannschaften, 1, false, SchmierErstellung(P.D)));
    const auto S = P.D.Spielplan.Get(P.Finale);
    EXPECT_EQ(S.IdM1, PlatzhalterCode(false, static_cast<int32_t>(TPlatzhalterArt::Gruppe), 101));
    EXPECT_EQ(S.IdM2, PlatzhalterCode(false, static_cast<int32_t>(TPlatzhalterArt::Gruppe), 201));
    EXPECT_EQ(S.SpielStatus, TSpielStatus::ssOffen);
    EXPECT_EQ(S.Tore, (std::array<int32_t, 2>{0, 0}));
    // The group matches are not later rounds of stage 1 and keep their teams.
    EXPECT_TRUE(IstMannschaftId(P.D.Spielplan.Get(0).IdM1));
}

TEST(SchmierErstellung, FailedCreationStillClearsTheResults) {
    TGespielterPlan P;
    ASSERT_GE(P.Finale, 0);
    const auto Vorher = P.D.Spielplan.Get(P.Finale);
    // Without a hall nothing can be created any more.
    P.D.Hallen.Clear();
    EXPECT_FALSE(SchmierErstellung(P.D)(false).has_value());
    EXPECT_FALSE(FolgerundenZuruecksetzen(P.D.Spielplan, P.D.Mannschaften, 1, false, SchmierErstellung(P.D)));
    const auto S = P.D.Spielplan.Get(P.Finale);
    EXPECT_EQ(S.IdM1, Vorher.IdM1);
    EXPECT_EQ(S.IdM2, Vorher.IdM2);
    EXPECT_EQ(S.SpielStatus, TSpielStatus::ssOffen);
    EXPECT_EQ(S.Tore, (std::array<int32_t, 2>{0, 0}));
}
