/*
 * Checks the guard that decides whether edited halls and teams may replace the stored ones once a
 * schedule exists. The guard either takes the change over, refuses it with a text dialog, or asks
 * and, on yes, clears the schedule. Table tests rebuild the fixture with Aufbauen, bring the
 * schedule into one of five states with Planen, edit a copy of the halls or teams, script an
 * optional yes/no answer in R, call the check and hand its result to Erwarten, which also inspects
 * the single logged dialog. Further tests cover what counts as schedule and as match data, what
 * SpielplanLoeschen keeps, the strict equality helpers, and the Uebernehmen calls that write or
 * leave the data.
 */
#include "app/StammdatenSchutz.h"

#include "../TestTurnier.h"
#include "TempOrdner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace rundora {
namespace {

using test::TTestTurnier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each text is only a substring, matched with HasSubstr against the logged dialog. The Blockiert
// texts go with refusals in rows that script no answer, the Frage texts with rows that script a
// yes or no.
const std::string HallenBlockiert = "Diese Änderung an den Hallen kann nicht übernommen werden";
const std::string HallenFrage = "passt nach dieser Änderung möglicherweise nicht mehr zu den Hallen";
const std::string MannschaftenBlockiert = "Diese Änderung an den Mannschaften kann nicht übernommen werden";
const std::string MannschaftenFrage =
    "passt nach dieser Änderung möglicherweise nicht mehr zu den Mannschaften";
// Expected when a player who already has a scorer entry is removed from a team or moved to another
// one; this refusal takes precedence over the team texts, as
// EntfernterTorschuetzeWirdVorDerStrukturGeprueft shows.
const std::string TorschuetzenBlockiert =
    "Mindestens ein entfernter oder verschobener Spieler besitzt bereits";

// What the schedule holds when the change is checked.
enum class TPlanStand { Keiner, Offen, Ergebnis, NurEntscheidung, NurTorschuetze };

// Two halls, four men's teams in group 1 and two players of the first team; the schedule as asked.
class StammdatenSchutzTest : public ::testing::Test {
protected:
    // The tournament builder every case works on; its data is the old state the checks compare
    // against.
    TTestTurnier T;
    // Id returned for the first hall, used when a match is built by hand in
    // SpieldatenZaehlenJedeEingabe.
    int32_t H0 = 0;
    // Ids of the four teams in order; the tables refer to them as M[0] to M[3].
    std::vector<int32_t> M;
    // Scripted dialogs: answers are queued with Antworten and every shown dialog lands in
    // Protokoll, which Erwarten reads.
    TSkriptRueckfragen R;

    // Single-case tests need the fixture ready as is; the table tests call Aufbauen again for each
    // row.
    void SetUp() override { Aufbauen(); }

    // Fresh for every case of a table.
    void Aufbauen() {
        // Both are replaced so that no schedule, answer or logged dialog of the previous row leaks
        // into the next; Planen only adds to T and would otherwise pile up matches.
        T = TTestTurnier();
        R = TSkriptRueckfragen();
        // Hall 0 is for men, hall 1 is shared and holds the men's finals; VerwendungAendern edits
        // index 0 and FinaleAendern edits index 1.
        H0 = T.Halle(THalleVerwendet::hvHerren);
        T.Halle(THalleVerwendet::hvGemeinsam, THalleFinale::hfHerren);
        M = T.Mannschaftsreihe(4);
        // Both players belong to M[0], Anna at index 0 and Ben at index 1, so the team cases can
        // move one and delete the other by index.
        T.Spieler(M[0], 0, "Anna", "Berg", "7");
        T.Spieler(M[0], 1, "Ben", "Kurz", "9");
    }

    // Keiner leaves no schedule. Offen adds two open matches. Ergebnis adds one open match and one
    // played 3:1. NurEntscheidung adds only a table decision. NurTorschuetze adds one open match
    // whose only entry is a scorer.
    void Planen(TPlanStand AStand) {
        switch (AStand) {
        case TPlanStand::Keiner:
            break;
        case TPlanStand::Offen:
            T.Offen(M[0], M[1]);
            T.Offen(M[2], M[3]);
            break;
        case TPlanStand::Ergebnis:
            T.Offen(M[0], M[1]);
            T.Spiel(M[2], M[3], 3, 1);
            break;
        case TPlanStand::NurEntscheidung:
            // A decision without any match still counts as schedule data, so structural changes
            // are refused rather than asked about.
            T.Entscheidung(0, M[0], M[1], M[0]);
            break;
        case TPlanStand::NurTorschuetze: {
            // Offen returns the index of the new match, which Aendern then edits in place.
            const int Index = T.Offen(M[0], M[1]);
            T.Aendern(Index, [](TSpielRec& S) { S.Spielertore[0].push_back({0, 1}); });
            break;
        }
        }
    }

    TMannschaften Mannschaften() { return T.Daten().Mannschaften; }
    // A missing id fails the expectation and returns a default-constructed record.
    TMannschaftRec Mannschaft(const TMannschaften& AListe, int32_t AId) {
        TMannschaftRec Ergebnis;
        EXPECT_TRUE(AListe.FindMannschaft(AId, Ergebnis));
        return Ergebnis;
    }

    // Checks the outcome and the one dialog shown (none, the refusal or the question).
    void Erwarten(TSchutzErgebnis AErgebnis, TSchutzErgebnis AErwartet, const std::string& AText) {
        EXPECT_EQ(AErgebnis, AErwartet);
        const auto& P = R.Protokoll();
        // An empty expected text means that no dialog at all may have been logged.
        if (AText.empty()) {
            EXPECT_TRUE(P.empty());
            return;
        }
        // ASSERT returns from Erwarten on a wrong count, so P[0] is never read from an empty log.
        ASSERT_EQ(P.size(), 1u);
        EXPECT_THAT(P[0].Text, HasSubstr(AText));
        // Refusals come as a text dialog with a fixed title and a warning sound; any other dialog
        // must be the yes/no question.
        if (P[0].Art == TRueckfrageArt::Textdialog) {
            EXPECT_EQ(P[0].Titel, "Strukturänderung");
            EXPECT_EQ(P[0].Klang, TMeldungsklang::Warnung);
        } else {
            EXPECT_EQ(P[0].Art, TRueckfrageArt::JaNein);
        }
        // Closes this row's script after its one dialog was checked, before the next row rebuilds
        // R.
        R.SkriptErledigt();
    }
};

// One row of the hall table: an empty Antwort scripts no answer, and an empty Text expects no
// dialog.
struct THallenFall {
    const char* Name;
    std::function<void(THallen&)> Aenderung;
    TPlanStand Stand;
    std::optional<bool> Antwort;
    TSchutzErgebnis Erwartet;
    std::string Text;
};

TEST_F(StammdatenSchutzTest, HallenAenderungenJeNachSpielplan) {
    // Each edit goes through Get and Put by list index, so indexes 0 and 1 are the two halls made
    // in Aufbauen.
    const auto Umbenennen = [](THallen& H) {
        auto Halle = H.Get(0);
        Halle.Name = "Sporthalle";
        H.Put(0, Halle);
    };
    // The new hall gets a fresh id from NewId, so it cannot clash with the existing two.
    const auto Hinzufuegen = [](THallen& H) { H.Add({H.NewId(), "Neu", THalleVerwendet::hvDamen, {}}); };
    const auto VerwendungAendern = [](THallen& H) {
        auto Halle = H.Get(0);
        Halle.Verwendet = THalleVerwendet::hvDamen;
        H.Put(0, Halle);
    };
    const auto FinaleAendern = [](THallen& H) {
        auto Halle = H.Get(1);
        Halle.Finale = THalleFinale::hfKein;
        H.Put(1, Halle);
    };
    const auto Entfernen = [](THallen& H) { H.Delete(1); };
    using E = TSchutzErgebnis;
    // Renaming or adding passes even with results. Changing the use or the finals, or removing a
    // hall, is refused with results or even a lone decision. A removal without a schedule passes
    // silently; with an open schedule it asks, where yes yields SpielplanLoeschen and no yields
    // Ablehnen.
    const std::vector<THallenFall> Faelle = {
        {"rename with results", Umbenennen, TPlanStand::Ergebnis, {}, E::Uebernehmen, ""},
        {"add with results", Hinzufuegen, TPlanStand::Ergebnis, {}, E::Uebernehmen, ""},
        {"use changed with results",
         VerwendungAendern,
         TPlanStand::Ergebnis,
         {},
         E::Ablehnen,
         HallenBlockiert},
        {"finals changed with results",
         FinaleAendern,
         TPlanStand::Ergebnis,
         {},
         E::Ablehnen,
         HallenBlockiert},
        {"removed with results", Entfernen, TPlanStand::Ergebnis, {}, E::Ablehnen, HallenBlockiert},
        {"removed with a decision only",
         Entfernen,
         TPlanStand::NurEntscheidung,
         {},
         E::Ablehnen,
         HallenBlockiert},
        {"removed without schedule", Entfernen, TPlanStand::Keiner, {}, E::Uebernehmen, ""},
        {"removed, open schedule, yes", Entfernen, TPlanStand::Offen, true, E::SpielplanLoeschen,
         HallenFrage},
        {"removed, open schedule, no", Entfernen, TPlanStand::Offen, false, E::Ablehnen, HallenFrage},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        Aufbauen();
        Planen(Fall.Stand);
        // Only the copy is edited, while T.Daten().Hallen stays as the old state the check
        // compares against.
        THallen Neu = T.Daten().Hallen;
        Fall.Aenderung(Neu);
        // Only rows that expect the question queue an answer.
        if (Fall.Antwort)
            R.Antworten(*Fall.Antwort);
        Erwarten(HallenAenderungPruefen(T.Daten().Hallen, Neu, T.Daten().Spielplan, R), Fall.Erwartet,
                 Fall.Text);
    }
}

// Like THallenFall, but the edit also receives the team ids so it can find teams by id instead of
// by index.
struct TMannschaftenFall {
    const char* Name;
    std::function<void(TMannschaften&, const std::vector<int32_t>&)> Aenderung;
    TPlanStand Stand;
    std::optional<bool> Antwort;
    TSchutzErgebnis Erwartet;
    std::string Text;
};

TEST_F(StammdatenSchutzTest, MannschaftenAenderungenJeNachSpielplan) {
    // Builds an edit that looks up team M[1] by id, applies AAenderung to the record and passes it
    // back to Add.
    const auto Aendern = [](const std::function<void(TMannschaftRec&)>& AAenderung) {
        return [AAenderung](TMannschaften& L, const std::vector<int32_t>& AIds) {
            TMannschaftRec Team;
            L.FindMannschaft(AIds[1], Team);
            AAenderung(Team);
            L.Add(Team);
        };
    };
    const auto Umbenennen = Aendern([](TMannschaftRec& A) { A.Name = "Herren Zebras"; });
    const auto GruppeAendern = Aendern([](TMannschaftRec& A) { A.Gruppe = 2; });
    const auto GastAendern = Aendern([](TMannschaftRec& A) { A.GastS = true; });
    // A new player on M[1], which has no players after Aufbauen.
    const auto SpielerNeu = Aendern([](TMannschaftRec& A) {
        A.Spieler.push_back({5, "Carl", "Ost", "3", ""});
    });
    // Removes M[3], a team that plays no match in the NurTorschuetze state.
    const auto Entfernen = [](TMannschaften& L, const std::vector<int32_t>& AIds) {
        L.Delete(L.FindIndex(AIds[3]));
    };
    // Moves Anna from M[0] to M[1]; under NurTorschuetze she has the scorer entry, which triggers
    // the scorer refusal.
    const auto SpielerVerschieben = [](TMannschaften& L, const std::vector<int32_t>& AIds) {
        const int Von = L.FindIndex(AIds[0]);
        const TSpielerRec Anna = L.Get(Von).Spieler[0];
        L.DeleteSpieler(Von, 0);
        L.AddSpieler(L.FindIndex(AIds[1]), Anna);
    };
    // Removes Ben, who has no goals, so the change passes even with results.
    const auto AndererSpielerWeg = [](TMannschaften& L, const std::vector<int32_t>& AIds) {
        L.DeleteSpieler(L.FindIndex(AIds[0]), 1);
    };
    using E = TSchutzErgebnis;
    using S = TPlanStand;
    // Names and players are free as long as no goals are lost. Group or guest changes are refused
    // with results or a lone decision, and removal follows the hall pattern. The last row removes
    // M[3], which plays no match: a single scorer entry still counts as match data, so the change
    // is refused as a structure change instead of asked about.
    const std::vector<TMannschaftenFall> Faelle = {
        {"rename with results", Umbenennen, S::Ergebnis, {}, E::Uebernehmen, ""},
        {"player added with results", SpielerNeu, S::Ergebnis, {}, E::Uebernehmen, ""},
        {"player without goals removed with results", AndererSpielerWeg, S::Ergebnis, {}, E::Uebernehmen, ""},
        {"group changed with results", GruppeAendern, S::Ergebnis, {}, E::Ablehnen, MannschaftenBlockiert},
        {"guest changed with results", GastAendern, S::Ergebnis, {}, E::Ablehnen, MannschaftenBlockiert},
        {"group changed, decisions only",
         GruppeAendern,
         S::NurEntscheidung,
         {},
         E::Ablehnen,
         MannschaftenBlockiert},
        {"removed without schedule", Entfernen, S::Keiner, {}, E::Uebernehmen, ""},
        {"removed, open schedule, yes", Entfernen, S::Offen, true, E::SpielplanLoeschen, MannschaftenFrage},
        {"removed, open schedule, no", Entfernen, S::Offen, false, E::Ablehnen, MannschaftenFrage},
        {"scorer moved", SpielerVerschieben, S::NurTorschuetze, {}, E::Ablehnen, TorschuetzenBlockiert},
        {"team removed, a scorer entry only",
         Entfernen,
         S::NurTorschuetze,
         {},
         E::Ablehnen,
         MannschaftenBlockiert},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        Aufbauen();
        Planen(Fall.Stand);
        // Mannschaften() returns a copy; the edit changes only Neu, and the second call below
        // reads the untouched stored teams.
        TMannschaften Neu = Mannschaften();
        Fall.Aenderung(Neu, M);
        if (Fall.Antwort)
            R.Antworten(*Fall.Antwort);
        Erwarten(MannschaftenAenderungPruefen(Mannschaften(), Neu, T.Daten().Spielplan, R), Fall.Erwartet,
                 Fall.Text);
    }
}

// The team with the scorer entry is M[0], so removing it matches both the scorer rule and the team
// rule.
TEST_F(StammdatenSchutzTest, EntfernterTorschuetzeWirdVorDerStrukturGeprueft) {
    // The team with the scorer goes away: the scorer refusal comes first, even with an open plan.
    Planen(TPlanStand::NurTorschuetze);
    TMannschaften Neu = Mannschaften();
    Neu.Delete(Neu.FindIndex(M[0]));
    // TorschuetzenSpielerEntfernt reports that removing the team also removes its scoring player.
    EXPECT_TRUE(TorschuetzenSpielerEntfernt(Mannschaften(), Neu, T.Daten().Spielplan));
    Erwarten(MannschaftenAenderungPruefen(Mannschaften(), Neu, T.Daten().Spielplan, R),
             TSchutzErgebnis::Ablehnen, TorschuetzenBlockiert);
}

// A new match makes a schedule but no match data; any single filled field of the match, or a table
// decision alone, makes data.
TEST_F(StammdatenSchutzTest, SpieldatenZaehlenJedeEingabe) {
    const std::vector<std::pair<const char*, std::function<void(TSpielRec&)>>> Faelle = {
        {"status", [](TSpielRec& S) { S.SpielStatus = TSpielStatus::ssOhneWertung; }},
        {"course", [](TSpielRec& S) { S.Spielverlauf = TSpielverlauf::svAnnuliert; }},
        {"abnormal team", [](TSpielRec& S) { S.AbnormaleMannschaft = 2; }},
        {"preferred team", [](TSpielRec& S) { S.BevorzugteMannschaft = 1; }},
        {"goals", [](TSpielRec& S) { S.Tore[1] = 1; }},
        {"extra time", [](TSpielRec& S) { S.VerlaengerungTore[0] = 1; }},
        {"free throws", [](TSpielRec& S) { S.FreiwurfTreffer[1] = 2; }},
        {"scorer",
         [](TSpielRec& S) {
             S.Spielertore[1].push_back({4, 0});
         }},
    };
    // A local plan, independent of the fixture's schedule.
    TSpielplan Plan;
    Plan.Add(Plan.NewSpielRec(M[0], M[1], H0));
    EXPECT_TRUE(SpielplanVorhanden(Plan));
    EXPECT_FALSE(SpieldatenVorhanden(Plan));
    for (const auto& [Name, Aenderung] : Faelle) {
        SCOPED_TRACE(Name);
        // Each row edits its own copy of the plan, so only one field at a time differs from the
        // fresh match.
        TSpielplan Mit = Plan;
        TSpielRec S = Mit.Get(0);
        Aenderung(S);
        Mit.Put(0, S);
        EXPECT_TRUE(SpieldatenVorhanden(Mit));
    }
    TSpielplan NurEntscheidung;
    EXPECT_FALSE(SpielplanVorhanden(NurEntscheidung));
    // A table decision with no match at all.
    NurEntscheidung.SetTabellenEntscheidung(0, true, 1, 2, 1);
    EXPECT_TRUE(SpielplanVorhanden(NurEntscheidung));
    EXPECT_TRUE(SpieldatenVorhanden(NurEntscheidung));
}

// Deleting the schedule must drop matches and decisions but keep the scoring, the flags, the day
// count and both settings lists.
TEST_F(StammdatenSchutzTest, SpielplanLoeschenBehaeltEinstellungen) {
    Planen(TPlanStand::Ergebnis);
    // A decision is added so that its removal is checked as well.
    T.Entscheidung(0, M[0], M[1], M[1]);
    TSpielplan& Plan = T.Daten().Spielplan;
    Plan.PunkteSieg = 3;
    Plan.FinalspieleZusammenhaltenS = true;
    Plan.TurniertageAnzahl = 2;
    T.Einstellen(false, [](TEinstellungen& E) {
        E.Minuten = 12;
        E.Finaltyp = TFinaltyp::ftFinale;
    });
    // Set directly at index 1 so that a second entry of each settings list holds non-default data
    // too.
    T.Daten().Spielplan.AktEinstellungen[1].HinRueckAnzahl = 3;
    T.Daten().Spielplan.PlanEinstellungen[1].Spieltyp = TSpieltyp::stMeisterschaft;
    // Taken after every setting is in place, so the comparisons below cover them.
    const TSpielplan Vorher = Plan;

    SpielplanLoeschen(Plan);

    EXPECT_EQ(Plan.Count(), 0);
    EXPECT_EQ(Plan.TabellenEntscheidungenCount(), 0);
    EXPECT_EQ(Plan.PunkteSieg, 3);
    EXPECT_TRUE(Plan.FinalspieleZusammenhaltenS);
    EXPECT_EQ(Plan.TurniertageAnzahl, 2);
    EXPECT_EQ(Plan.AktEinstellungen, Vorher.AktEinstellungen);
    EXPECT_EQ(Plan.PlanEinstellungen, Vorher.PlanEinstellungen);
}

// Equality must notice every field: each row changes one thing, and the check must fail in both
// argument orders.
TEST_F(StammdatenSchutzTest, GleichheitVergleichtJedesFeld) {
    const TMannschaften A = Mannschaften();
    EXPECT_TRUE(MannschaftenGleich(A, A));
    const std::vector<std::pair<const char*, std::function<void(TMannschaften&)>>> Faelle = {
        {"nation flag", [](TMannschaften& L) { L.NationS = !L.NationS; }},
        {"club flag", [](TMannschaften& L) { L.VereinS = !L.VereinS; }},
        {"name case",
         [&](TMannschaften& L) {
             auto X = L.Get(0);
             X.Name = "herren adler";
             L.Put(0, X);
         }},
        {"player number",
         [&](TMannschaften& L) {
             auto X = L.Get(0);
             // Only the number of the second player changes.
             X.Spieler[1].Nummer = "10";
             L.Put(0, X);
         }},
        {"player order",
         [&](TMannschaften& L) {
             auto X = L.Get(0);
             // Same players in another order: the order counts.
             std::swap(X.Spieler[0], X.Spieler[1]);
             L.Put(0, X);
         }},
        {"team removed", [&](TMannschaften& L) { L.Delete(3); }},
    };
    for (const auto& [Name, Aenderung] : Faelle) {
        SCOPED_TRACE(Name);
        TMannschaften B = A;
        Aenderung(B);
        EXPECT_FALSE(MannschaftenGleich(A, B));
        EXPECT_FALSE(MannschaftenGleich(B, A));
    }
    // Halls are compared the same way; one name edit must break equality.
    THallen H = T.Daten().Hallen;
    EXPECT_TRUE(HallenGleich(H, T.Daten().Hallen));
    auto Halle = H.Get(0);
    Halle.Name = "halle 1";
    H.Put(0, Halle);
    EXPECT_FALSE(HallenGleich(H, T.Daten().Hallen));
}

// Unchanged teams and halls: both calls return false, the data stays the same and each call
// announces that nothing changed.
TEST_F(StammdatenSchutzTest, UebernahmeOhneAenderungTutNichts) {
    Planen(TPlanStand::Ergebnis);
    const TDaten Vorher = T.Daten();
    // Mannschaften() yields an equal copy, so the old and new teams are the same.
    EXPECT_FALSE(MannschaftenUebernehmen(T.Daten().Mannschaften, Mannschaften(), T.Daten().Spielplan, R));
    EXPECT_FALSE(HallenUebernehmen(T.Daten().Hallen, T.Daten().Hallen, T.Daten().Spielplan, R));
    EXPECT_TRUE(T.Daten().InhaltGleich(Vorher));
    EXPECT_THAT(R.Ansagen(), ElementsAre("Mannschaften unverändert.", "Hallen unverändert."));
}

// A refused change must leave both the data and its saved bytes unchanged, so the file is saved
// before and after and the two are compared.
TEST_F(StammdatenSchutzTest, AbgelehnteUebernahmeLaesstDieDateiGleich) {
    Planen(TPlanStand::Ergebnis);
    TTempOrdner Ordner{"rundora_schutz"};
    ASSERT_TRUE(T.Daten().SaveToFile(Ordner / "vorher.rdx"));
    const TDaten Vorher = T.Daten();

    TMannschaften Neu = Mannschaften();
    // With a result on the plan, removing a team or a hall is refused outright, each time with one
    // text dialog.
    Neu.Delete(3);
    EXPECT_FALSE(MannschaftenUebernehmen(T.Daten().Mannschaften, Neu, T.Daten().Spielplan, R));
    THallen NeueHallen = T.Daten().Hallen;
    NeueHallen.Delete(0);
    EXPECT_FALSE(HallenUebernehmen(T.Daten().Hallen, NeueHallen, T.Daten().Spielplan, R));

    EXPECT_EQ(R.Texte(TRueckfrageArt::Textdialog).size(), 2u);
    EXPECT_TRUE(T.Daten().InhaltGleich(Vorher));
    ASSERT_TRUE(T.Daten().SaveToFile(Ordner / "nachher.rdx"));
    EXPECT_EQ(DateiLesen(Ordner / "vorher.rdx"), DateiLesen(Ordner / "nachher.rdx"));
}

// With an open schedule a removal asks. No leaves everything as it is; yes takes the teams and
// empties the schedule while its settings stay.
TEST_F(StammdatenSchutzTest, UebernahmeLoeschtDenSpielplanNurNachJa) {
    Planen(TPlanStand::Offen);
    // A scoring setting that must survive the deletion.
    T.Daten().Spielplan.PunkteSieg = 3;
    TMannschaften Neu = Mannschaften();
    Neu.Delete(3);

    R.Antworten(false);
    const TDaten Vorher = T.Daten();
    EXPECT_FALSE(MannschaftenUebernehmen(T.Daten().Mannschaften, Neu, T.Daten().Spielplan, R));
    EXPECT_TRUE(T.Daten().InhaltGleich(Vorher));

    R.Antworten(true);
    EXPECT_TRUE(MannschaftenUebernehmen(T.Daten().Mannschaften, Neu, T.Daten().Spielplan, R));
    EXPECT_EQ(T.Daten().Mannschaften, Neu);
    EXPECT_EQ(T.Daten().Spielplan.Count(), 0);
    EXPECT_EQ(T.Daten().Spielplan.PunkteSieg, 3);
    EXPECT_THAT(R.Ansagen(), ElementsAre("Mannschaften übernommen, Spielplan gelöscht."));
    // Settles the answers used so far before the hall part.
    R.SkriptErledigt();

    // A harmless change with a schedule is taken over as it is.
    Planen(TPlanStand::Ergebnis);
    THallen NeueHallen = T.Daten().Hallen;
    NeueHallen.Add({NeueHallen.NewId(), "Dritte", THalleVerwendet::hvDamen, THalleFinale::hfKein});
    const TSpielplan Plan = T.Daten().Spielplan;
    EXPECT_TRUE(HallenUebernehmen(T.Daten().Hallen, NeueHallen, T.Daten().Spielplan, R));
    EXPECT_EQ(T.Daten().Hallen, NeueHallen);
    // The plan must stay untouched when a harmless change is taken over.
    EXPECT_TRUE(T.Daten().Spielplan == Plan);
    EXPECT_EQ(R.Ansagen().back(), "Hallen übernommen.");
}

} // namespace
} // namespace rundora
