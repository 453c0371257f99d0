/*
 * Drives TSpielErgebnisZustand, the state behind the match result dialog, on a two-team
 * tournament. Each test loads a match from a schedule with Init and changes it through the
 * setters: status, goal fields, free-throw winner and special case. Uebernehmen then checks the
 * input, asks or reports through the scripted TSkriptRueckfragen, and passes the old and new
 * record to an optional hook that may veto. Only after that does it write to the schedule. Other
 * tests pin the enabled controls, the info box text, the labels and lists built from team names,
 * and the scorer dialog that edits a copy of the typed match.
 */
#include "results/SpielErgebnis.h"

#include "evaluation/Struktur.h"
#include "schedule/Bearbeitung.h"
#include "schedule/Spielplanpruefung.h"

#include "../TestTurnier.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace rundora;
using rundora::test::TTestTurnier;

namespace {

using enum TSpielStatus;
using enum TRundentyp;
using enum TTorfeld;

// Exact texts the dialog reports, compared word for word, so any change of wording shows up in
// these tests.
const std::string FehlerTore = "Bitte gültige Tore eingeben.";
const std::string FehlerKo =
    "Dieses K.-o.-/Finalspiel braucht eine Entscheidung. Wenn reguläre Tore plus "
    "Verlängerungstore unentschieden sind, bitte den Sieger nach Freiwürfen auswählen.";
const std::string FrageTorschuetzen =
    "Die eingetragenen Torschützen passen nicht zum Ergebnis. Trotzdem speichern?";
const std::string FreiwurfVerworfen =
    "Kein Gleichstand nach Verlängerung: FW-Sieger und FW-Treffer werden nicht gespeichert.";
// Rule note the info box shows for played matches after the result lines, also outside knockout
// rounds.
const std::string RegelHinweis =
    "Hinweis: VL und FW nur eintragen, wenn sie nach dem verwendeten Turnierreglement gespielt werden. FW "
    "meint nur Freiwurftreffer zur Entscheidung, nicht Strafwürfe während der regulären Spielzeit.";

// Builds one scorer entry with the trailing counts defaulting to 0, so Tor(10, 2) is player 10
// with two regular goals. The fourth count, StrafwurfTore, is what the tests compare with the
// free-throw hits; Tor(10, 1, 0, 3) is one goal and three hits.
TSpielertoreRec Tor(int32_t AId, int32_t ATore, int32_t AVl = 0, int32_t AFw = 0, int32_t AEt = 0,
                    int32_t AEtVl = 0) {
    return {.Id = AId,
            .Tore = ATore,
            .VerlaengerungTore = AVl,
            .StrafwurfTore = AFw,
            .Eigentore = AEt,
            .VerlaengerungEigentore = AEtVl};
}

// Adler (players 10 and 11) against Biber (player 20) in one hall.
struct TAufbau {
    // Each TAufbau owns its own tournament and scripted question helper, so every table case
    // starts from a fresh schedule with an empty log.
    TTestTurnier Turnier;
    TSkriptRueckfragen R;
    // Ids of the two teams, filled in by the constructor.
    int32_t A = 0, B = 0;

    TAufbau() {
        Turnier.Halle();
        A = Turnier.Mannschaft("Adler");
        B = Turnier.Mannschaft("Biber");
        Turnier.Spieler(A, 10, "Anna", "Alt");
        Turnier.Spieler(A, 11, "Ali", "Auer");
        Turnier.Spieler(B, 20, "Bea", "Berg");
    }

    TSpielplan& Plan() { return Turnier.Daten().Spielplan; }

    // A match of the round, stored as AAenderung leaves it.
    int Spiel(TRundentyp ARunde, const std::function<void(TSpielRec&)>& AAenderung = {}) {
        // Adds an open Adler-Biber match in the given round; the optional change is then applied
        // through Aendern, so a case can start from any stored state.
        const int i = Turnier.Offen(A, B, ARunde);
        if (AAenderung) {
            Turnier.Aendern(i, AAenderung);
        }
        return i;
    }

    // Builds the state on the given schedule, which may be a working copy instead of the
    // tournament's own; Init loads the match at AIndex from it.
    TSpielErgebnisZustand Zustand(TSpielplan& APlan, int AIndex) {
        TSpielErgebnisZustand Z(Turnier.Daten().Hallen, Turnier.Daten().Mannschaften, R);
        Z.Init(APlan, AIndex);
        return Z;
    }
    TSpielErgebnisZustand Zustand(int AIndex) { return Zustand(Plan(), AIndex); }
};

// Sets all six fields in enum order: regular goals of team 1 and 2, then extra time, then
// free-throw hits. So {"2","2","0","0","4","3"} is 2:2 with no extra-time goals and hits 4:3.
void Eintippen(TSpielErgebnisZustand& Z, const std::array<std::string, TorfeldAnzahl>& AFelder) {
    for (std::size_t i = 0; i < TorfeldAnzahl; ++i) {
        Z.SetTorfeld(static_cast<TTorfeld>(i), AFelder[i]);
    }
}

TEST(SpielErgebnis, RefusedInputNamesTheFaultFocusesTheControlAndStoresNothing) {
    struct TFall {
        const char* Name;
        TRundentyp Runde;
        std::array<std::string, TorfeldAnzahl> Felder;
        int32_t Sieger;
        std::string Meldung;
        TErgebnisFokus Fokus;
    };
    // Each case must be refused: a four-digit count, letters, an empty field, a negative number,
    // or an undecided knockout match. In the last case 2:3 plus 1:0 in extra time is 3:3 overall,
    // and winner 0 picks no side, so the focus goes to the free-throw winner.
    const std::vector<TFall> Faelle = {
        {"four digits",
         rtPunkterunde,
         {"1000", "0", "0", "0", "0", "0"},
         0,
         FehlerTore,
         TErgebnisFokus::Tore1},
        {"letters", rtPunkterunde, {"2", "x", "0", "0", "0", "0"}, 0, FehlerTore, TErgebnisFokus::Tore1},
        {"empty field", rtFinale, {"2", "1", "", "0", "0", "0"}, 0, FehlerTore, TErgebnisFokus::Tore1},
        {"negative", rtPunkterunde, {"-1", "0", "0", "0", "0", "0"}, 0, FehlerTore, TErgebnisFokus::Tore1},
        {"drawn semifinal without winner",
         rtHalbfinale,
         {"2", "2", "0", "0", "0", "0"},
         0,
         FehlerKo,
         TErgebnisFokus::FreiwurfSieger},
        {"level only after extra time",
         rtFinale,
         {"2", "3", "1", "0", "0", "0"},
         0,
         FehlerKo,
         TErgebnisFokus::FreiwurfSieger},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau X;
        // The stored match carries one Adler scorer, so the comparisons below also show that the
        // scorer list survives a refusal untouched.
        const int i = X.Spiel(F.Runde, [](TSpielRec& S) { S.Spielertore[0] = {Tor(10, 1)}; });
        const auto Vorher = X.Plan().GetListe();
        auto Z = X.Zustand(i);
        const auto Geladen = Z.Spiel();
        Z.SetStatus(ssGespielt);
        Eintippen(Z, F.Felder);
        Z.SetFreiwurfSieger(F.Sieger);

        // The hook fails the test if it runs, since a refused record must not reach it.
        const auto E = Z.Uebernehmen([](const TSpielRec&, bool, const TSpielRec&) {
            ADD_FAILURE() << "the hook runs only for a record that passed every check";
            return true;
        });
        EXPECT_FALSE(E.GespeichertS);
        EXPECT_EQ(E.Fokus, F.Fokus);
        // The fault appears once as an error and is also announced with the same text.
        EXPECT_EQ(X.R.Texte(TRueckfrageArt::Fehler), std::vector<std::string>{F.Meldung});
        EXPECT_EQ(X.R.Ansagen(), std::vector<std::string>{F.Meldung});
        // Neither the schedule nor the dialog's own record may change on a refusal.
        EXPECT_EQ(X.Plan().GetListe(), Vorher);
        EXPECT_EQ(Z.Spiel(), Geladen);
    }
}

TEST(SpielErgebnis, OkStoresTheFieldsTheStatusLeaves) {
    struct TFall {
        const char* Name;
        TRundentyp Runde;
        std::function<void(TSpielRec&)> Gespeichert; // the match before the dialog opens
        std::function<void(TSpielErgebnisZustand&)> Eingabe;
        std::function<void(TSpielRec&)> Erwartet; // applied to the stored match
        std::vector<std::string> Ansagen = {};
    };
    // Returns a change that marks the match played with the given goals, used as a stored starting
    // state.
    const auto Gespielt = [](int32_t T1, int32_t T2) {
        return [=](TSpielRec& S) {
            S.SpielStatus = ssGespielt;
            S.Tore = {T1, T2};
        };
    };
    const std::vector<TFall> Faelle = {
        {"semifinal won by team 2 on free throws",
         rtHalbfinale,
         {},
         [](TSpielErgebnisZustand& Z) {
             Z.SetStatus(ssGespielt);
             Eintippen(Z, {"2", "2", "0", "0", "4", "3"});
             Z.SetFreiwurfSieger(2);
         },
         [](TSpielRec& S) {
             S.SpielStatus = ssGespielt;
             S.Tore = {2, 2};
             S.FreiwurfTreffer = {4, 3};
             S.BevorzugteMannschaft = 2;
         }},
        {"final 3:1 typed over a free-throw decision", rtFinale,
         [](TSpielRec& S) {
             S.SpielStatus = ssGespielt;
             S.Tore = {1, 1};
             S.FreiwurfTreffer = {4, 3};
             S.BevorzugteMannschaft = 1;
         },
         [](TSpielErgebnisZustand& Z) { Z.SetTorfeld(Tore1, "3"); },
         [](TSpielRec& S) {
             // Typing 3 over the stored 1:1 gives 3:1, no longer level, so the stored hits and
             // winner are cleared and the drop is announced.
             S.Tore = {3, 1};
             S.FreiwurfTreffer = {0, 0};
             S.BevorzugteMannschaft = 0;
         },
         {FreiwurfVerworfen}},
        {"final 3:1 loaded with free-throw hits 4:3", rtFinale,
         [](TSpielRec& S) {
             S.SpielStatus = ssGespielt;
             S.Tore = {3, 1};
             S.FreiwurfTreffer = {4, 3};
             S.BevorzugteMannschaft = 1;
         },
         [](TSpielErgebnisZustand&) {},
         [](TSpielRec& S) {
             // Loading alone does not clear the stale free-throw data; it is dropped only when OK
             // stores the match, with the same announcement.
             S.FreiwurfTreffer = {0, 0};
             S.BevorzugteMannschaft = 0;
         },
         {FreiwurfVerworfen}},
        {"group match drops extra time and free throws, also of the scorers", rtGruppenspiele,
         [](TSpielRec& S) {
             S.SpielStatus = ssGespielt;
             S.Tore = {2, 1};
             S.VerlaengerungTore = {1, 0};
             S.FreiwurfTreffer = {2, 1};
             S.BevorzugteMannschaft = 1;
             S.Spielertore = {TSpielertoreListe{Tor(10, 2, 1, 1)}, TSpielertoreListe{Tor(20, 1, 0, 0, 0, 1)}};
         },
         [](TSpielErgebnisZustand&) {},
         [](TSpielRec& S) {
             // Outside knockout rounds extra time and free throws are cleared, also inside each
             // scorer entry: Tor(10, 2, 1, 1) keeps only its two regular goals, and Tor(20, 1, 0,
             // 0, 0, 1) loses its extra-time own goal.
             S.VerlaengerungTore = {0, 0};
             S.FreiwurfTreffer = {0, 0};
             S.BevorzugteMannschaft = 0;
             S.Spielertore = {TSpielertoreListe{Tor(10, 2)}, TSpielertoreListe{Tor(20, 1)}};
         }},
        {"team 1 leaves during a played 3:1", rtPunkterunde,
         [&](TSpielRec& S) {
             Gespielt(3, 1)(S);
             S.Spielertore = {TSpielertoreListe{Tor(10, 3)}, TSpielertoreListe{Tor(20, 1)}};
         },
         [](TSpielErgebnisZustand& Z) { Z.SetSonderfall(1); },
         [](TSpielRec& S) {
             // Special case 1 turns a played 3:1 into a match without rating, with goals and
             // scorers cleared and team 1 marked as the one that left.
             S.SpielStatus = ssOhneWertung;
             S.Tore = {0, 0};
             S.Spielverlauf = TSpielverlauf::svAbwesend;
             S.AbnormaleMannschaft = 1;
             S.Spielertore = {};
         }},
        {"team 2 leaves in a drawn final without a free-throw winner", rtFinale, Gespielt(2, 2),
         [](TSpielErgebnisZustand& Z) { Z.SetSonderfall(2); },
         [](TSpielRec& S) {
             // A special case also closes a drawn final with no free-throw winner, which the
             // decision check would otherwise refuse.
             S.SpielStatus = ssOhneWertung;
             S.Tore = {0, 0};
             S.Spielverlauf = TSpielverlauf::svAbwesend;
             S.AbnormaleMannschaft = 2;
         }},
        {"a withdrawal taken back", rtPunkterunde,
         [](TSpielRec& S) {
             S.SpielStatus = ssOhneWertung;
             S.Spielverlauf = TSpielverlauf::svAbwesend;
             S.AbnormaleMannschaft = 1;
         },
         [](TSpielErgebnisZustand& Z) {
             // Special case 0 takes the withdrawal back; with status and goal set again, the match
             // becomes a normal played 1:0.
             Z.SetSonderfall(0);
             Z.SetStatus(ssGespielt);
             Z.SetTorfeld(Tore1, "1");
         },
         [](TSpielRec& S) {
             S.SpielStatus = ssGespielt;
             S.Tore = {1, 0};
             S.Spielverlauf = TSpielverlauf::svNormal;
             S.AbnormaleMannschaft = 0;
         }},
        {"team 1 did not turn up", rtPunkterunde,
         [&](TSpielRec& S) {
             Gespielt(7, 7)(S);
             S.Spielertore[0] = {Tor(10, 7)};
         },
         [](TSpielErgebnisZustand& Z) { Z.SetStatus(ssM1NichtAngetreten); },
         [](TSpielRec& S) {
             // Not turning up scores 0:5 against the absent team over whatever was stored, here a
             // 7:7, and clears the scorers.
             S.SpielStatus = ssM1NichtAngetreten;
             S.Tore = {0, 5};
             S.Spielertore = {};
         }},
        {"team 2 abandoned a final that had a free-throw winner", rtFinale,
         [](TSpielRec& S) {
             S.SpielStatus = ssGespielt;
             S.Tore = {2, 2};
             S.VerlaengerungTore = {1, 1};
             S.FreiwurfTreffer = {3, 2};
             S.BevorzugteMannschaft = 1;
         },
         [](TSpielErgebnisZustand& Z) { Z.SetStatus(ssM2Abgebrochen); },
         [](TSpielRec& S) {
             // Abandonment by team 2 scores 5:0 for team 1 and clears extra time, hits and the
             // winner.
             S.SpielStatus = ssM2Abgebrochen;
             S.Tore = {5, 0};
             S.VerlaengerungTore = {0, 0};
             S.FreiwurfTreffer = {0, 0};
             S.BevorzugteMannschaft = 0;
         }},
        {"reopened", rtHalbfinale, Gespielt(4, 2), [](TSpielErgebnisZustand& Z) { Z.SetStatus(ssOffen); },
         [](TSpielRec& S) {
             // Reopening puts the goals back to 0:0.
             S.SpielStatus = ssOffen;
             S.Tore = {0, 0};
         }},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau X;
        const int i = X.Spiel(F.Runde, F.Gespeichert);
        // The expected record starts as the stored one and gets the case's changes, so every field
        // a case does not name must stay as stored.
        auto Erwartet = X.Plan().Get(i);
        F.Erwartet(Erwartet);
        auto Z = X.Zustand(i);
        F.Eingabe(Z);

        // An empty hook means no veto step runs.
        const auto E = Z.Uebernehmen({});
        EXPECT_TRUE(E.GespeichertS);
        EXPECT_EQ(X.Plan().Get(i), Erwartet);
        EXPECT_EQ(Z.Spiel(), Erwartet);
        EXPECT_EQ(X.R.Ansagen(), F.Ansagen);
        // The log holds exactly the announcements, so no question or error was raised.
        EXPECT_EQ(X.R.Protokoll().size(), F.Ansagen.size());
    }
}

TEST(SpielErgebnis, ScorersThatDoNotAddUpToTheResultAreAskedAbout) {
    struct TFall {
        const char* Name;
        TRundentyp Runde;
        std::array<std::string, TorfeldAnzahl> Felder;
        int32_t Sieger;
        std::array<TSpielertoreListe, 2> Torschuetzen;
        std::optional<bool> Antwort; // nothing: no question
    };
    // In the third case a Biber player listed under Adler and Ali's own goal both count for Biber:
    // 2 + 1 = 3 against the typed 0:3. Id -1 counts for the list it stands in. In the fifth, own
    // goals in extra time cross over, giving 1:1 in extra time, and hits 3:2 match. In the last,
    // hits 3:2 differ from the typed 3:1.
    const std::vector<TFall> Faelle = {
        {"2:1 for a 2:2, no",
         rtPunkterunde,
         {"2", "2", "0", "0", "0", "0"},
         0,
         {TSpielertoreListe{Tor(10, 2)}, TSpielertoreListe{Tor(20, 1)}},
         false},
        {"2:1 for a 2:2, yes",
         rtPunkterunde,
         {"2", "2", "0", "0", "0", "0"},
         0,
         {TSpielertoreListe{Tor(10, 2)}, TSpielertoreListe{Tor(20, 1)}},
         true},
        {"a Biber player in Adler's list and an own goal count for Biber",
         rtPunkterunde,
         {"0", "3", "0", "0", "0", "0"},
         0,
         {TSpielertoreListe{Tor(20, 2), Tor(11, 0, 0, 0, 1)}, {}},
         std::nullopt},
        {"the unknown player counts for his list",
         rtPunkterunde,
         {"3", "0", "0", "0", "0", "0"},
         0,
         {TSpielertoreListe{Tor(-1, 3)}, {}},
         std::nullopt},
        {"extra-time own goals and free-throw hits add up",
         rtFinale,
         {"1", "1", "1", "1", "3", "2"},
         1,
         {TSpielertoreListe{Tor(10, 1, 0, 3), Tor(11, 0, 0, 0, 0, 1)},
          TSpielertoreListe{Tor(20, 1, 0, 2, 0, 1)}},
         std::nullopt},
        {"free-throw hits differ",
         rtFinale,
         {"1", "1", "0", "0", "3", "1"},
         1,
         {TSpielertoreListe{Tor(10, 1, 0, 3)}, TSpielertoreListe{Tor(20, 1, 0, 2)}},
         false},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau X;
        const int i = X.Spiel(F.Runde, [&](TSpielRec& S) { S.Spielertore = F.Torschuetzen; });
        const auto Vorher = X.Plan().GetListe();
        auto Z = X.Zustand(i);
        Z.SetStatus(ssGespielt);
        Eintippen(Z, F.Felder);
        Z.SetFreiwurfSieger(F.Sieger);
        // An answer is scripted only where the question is expected.
        if (F.Antwort) {
            X.R.Antworten(*F.Antwort);
        }

        const auto E = Z.Uebernehmen({});
        X.R.SkriptErledigt();
        const bool GefragtS = F.Antwort.has_value();
        EXPECT_EQ(X.R.Texte(TRueckfrageArt::JaNein),
                  GefragtS ? std::vector<std::string>{FrageTorschuetzen} : std::vector<std::string>{});
        // Without a question the match is stored; with one, the answer decides.
        const bool GespeichertS = F.Antwort.value_or(true);
        EXPECT_EQ(E.GespeichertS, GespeichertS);
        if (GespeichertS) {
            EXPECT_EQ(X.Plan().Get(i).Spielertore, F.Torschuetzen);
        } else {
            // A declined save points the focus at the scorers and leaves the schedule as it was.
            EXPECT_EQ(E.Fokus, TErgebnisFokus::Torschuetzen);
            EXPECT_EQ(X.Plan().GetListe(), Vorher);
        }
    }
}

TEST(SpielErgebnis, TheHookSeesOldAndNewRecordAndMayVeto) {
    for (const bool ErlaubtS : {false, true}) {
        SCOPED_TRACE(ErlaubtS ? "agreed" : "vetoed");
        TAufbau X;
        const int i = X.Spiel(rtPunkterunde);
        const auto Alt = X.Plan().Get(i);
        auto Z = X.Zustand(i);
        Z.SetStatus(ssGespielt);
        Z.SetTorfeld(Tore2, "4");
        std::optional<TSpielRec> Gesehen;
        // The hook gets the loaded record, a flag expected false for this match already in the
        // schedule, and the record about to be stored; its return value decides the save.
        const auto E = Z.Uebernehmen([&](const TSpielRec& AAlt, bool ANeuS, const TSpielRec& ANeu) {
            EXPECT_EQ(AAlt, Alt);
            EXPECT_FALSE(ANeuS);
            Gesehen = ANeu;
            return ErlaubtS;
        });
        ASSERT_TRUE(Gesehen);
        EXPECT_EQ(Gesehen->Tore, (std::array<int32_t, 2>{0, 4}));
        EXPECT_EQ(E.GespeichertS, ErlaubtS);
        EXPECT_EQ(E.Fokus, TErgebnisFokus::Keiner);
        // A veto leaves both the schedule and the dialog on the old record.
        EXPECT_EQ(X.Plan().Get(i), ErlaubtS ? *Gesehen : Alt);
        EXPECT_EQ(Z.Spiel(), ErlaubtS ? *Gesehen : Alt);
        EXPECT_TRUE(X.R.Protokoll().empty());
    }
}

// The schedule window stores through its result path, which checks later rounds first; the
// dialog then finds the stored record in place.
TEST(SpielErgebnis, StoredThroughTheSchedulesResultPath) {
    TAufbau X;
    const int i = X.Spiel(rtPunkterunde);
    TSpielplanBearbeitung Bearbeitung(X.Turnier.Daten());
    // The dialog works on the window's working copy; storing goes through ErgebnisSpeichern in the
    // hook, and its GeaendertS decides whether the dialog reports a save.
    auto Z = X.Zustand(Bearbeitung.Arbeitskopie(), i);
    Z.SetStatus(ssGespielt);
    Z.SetTorfeld(Tore1, "2");
    TBearbeitungsErgebnis Gespeichert;
    const auto E = Z.Uebernehmen([&](const TSpielRec&, bool, const TSpielRec& ANeu) {
        Gespeichert = Bearbeitung.ErgebnisSpeichern(ANeu, X.R);
        return Gespeichert.GeaendertS;
    });
    EXPECT_TRUE(E.GespeichertS);
    EXPECT_EQ(Gespeichert.Ansage, "Ergebnis gespeichert.");
    EXPECT_EQ(Bearbeitung.Arbeitskopie().Get(i), Z.Spiel());
    EXPECT_EQ(Bearbeitung.Arbeitskopie().Get(i).Tore, (std::array<int32_t, 2>{2, 0}));
    // The tournament's own schedule keeps the open match until the window applies its copy.
    EXPECT_EQ(X.Plan().Get(i).SpielStatus, ssOffen) << "the tournament waits for the window to apply";
}

TEST(SpielErgebnis, ControlsFollowStatusAndRound) {
    struct TFall {
        TRundentyp Runde;
        TSpielStatus Status;
        TSpielErgebnisSchalter Erwartet;
    };
    // For a played match the last two flags are on in every round, the first two only from
    // placement rounds upward; any other status shown here turns all four off.
    const TSpielErgebnisSchalter Aus{}, NurTore{false, false, true, true}, Alle{true, true, true, true};
    const std::vector<TFall> Faelle = {
        {rtGruppenspiele, ssGespielt, NurTore},
        {rtPunkterunde, ssGespielt, NurTore},
        {rtZwischenrunde, ssGespielt, NurTore},
        {rtPlatzierung, ssGespielt, Alle},
        {rtHalbfinale, ssGespielt, Alle},
        {rtFinale, ssGespielt, Alle},
        {rtPlatz3, ssGespielt, Alle},
        {rtFinale, ssOffen, Aus},
        {rtHalbfinale, ssM1NichtAngetreten, Aus},
        {rtPunkterunde, ssOhneWertung, Aus},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(RundenName(F.Runde) + " " + std::to_string(static_cast<int>(F.Status)));
        TAufbau X;
        auto Z = X.Zustand(X.Spiel(F.Runde));
        Z.SetStatus(F.Status);
        EXPECT_EQ(Z.Schalter(), F.Erwartet);
    }
}

// True when the info box text contains AZeile anywhere.
bool InfoNennt(const TSpielErgebnisZustand& Z, const std::string& AZeile) {
    return Z.Info().find(AZeile) != std::string::npos;
}

TEST(SpielErgebnis, FreeThrowsStayWhileTypingAndAreDroppedAloudWhenTheyCannotDecide) {
    const std::string Waehlen = "Gleichstand nach Verlängerung: nach den Toren den FW-Sieger wählen.";
    const std::string& Verworfen = FreiwurfVerworfen;
    TAufbau X;
    auto Z = X.Zustand(X.Spiel(rtFinale));
    Z.SetStatus(ssGespielt);
    Eintippen(Z, {"1", "1", "0", "0", "4", "3"});
    // While the totals are level at 1:1, the box asks for a free-throw winner; choosing one
    // removes that line.
    EXPECT_TRUE(InfoNennt(Z, Waehlen));
    Z.SetFreiwurfSieger(1);
    EXPECT_FALSE(InfoNennt(Z, Waehlen));

    // 1:1 corrected to 12:12 passes through 12:1; the winner and hits stay, the box says why
    // they would not count.
    Z.SetTorfeld(Tore1, "12");
    // Typing 12 over 1 passes through 12:1; the winner and hits stay in the fields, so finishing
    // 12:12 does not lose them, and the box says why they would not count.
    EXPECT_EQ(Z.Werte().FreiwurfSieger, 1);
    EXPECT_EQ(Z.Werte().Torfelder, (std::array<std::string, TorfeldAnzahl>{"12", "1", "0", "0", "4", "3"}));
    EXPECT_TRUE(InfoNennt(Z, Verworfen));
    Z.SetTorfeld(Tore2, "12");
    EXPECT_FALSE(InfoNennt(Z, Verworfen));
    EXPECT_TRUE(InfoNennt(Z, "Adler gewinnt nach Freiwürfen"));

    // Stored with totals that are not level, they go, and that is said.
    Z.SetTorfeld(Tore2, "11");
    // At 12:11 the totals are not level, so storing clears the winner and hits and announces the
    // drop.
    const auto E = Z.Uebernehmen({});
    ASSERT_TRUE(E.GespeichertS);
    // SpielIndex gives the match's position in the schedule, used here to read the stored record
    // directly.
    const TSpielRec Gespeichert = X.Plan().GetListe()[static_cast<std::size_t>(Z.SpielIndex())];
    EXPECT_EQ(Gespeichert.BevorzugteMannschaft, 0);
    EXPECT_EQ(Gespeichert.FreiwurfTreffer, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(X.R.Ansagen(), std::vector<std::string>{Verworfen});
}

TEST(SpielErgebnis, InformationBoxDescribesMatchAndInput) {
    struct TFall {
        const char* Name;
        TRundentyp Runde;
        std::function<void(TSpielRec&)> Gespeichert;
        std::function<void(TSpielErgebnisZustand&)> Eingabe;
        std::vector<std::string> Ende; // the lines after "Status: ..."
    };
    // In the second case the scorers give 1:2 against the typed 1:1 and 0:0 in extra time against
    // 1:1, while hits 3:2 fit. In the fourth, player 99 belongs to neither team yet still counts
    // in Biber's list, giving 0:2 against 0:1.
    const std::vector<TFall> Faelle = {
        {"final won on free throws without hits",
         rtFinale,
         {},
         [](TSpielErgebnisZustand& Z) {
             Z.SetStatus(ssGespielt);
             Eintippen(Z, {"1", "1", "0", "0", "0", "0"});
             Z.SetFreiwurfSieger(1);
         },
         {"Status: Gespielt", "Reguläre Tore: 1:1", "Verlängerungstore: 0:0", "FW-Treffer: nicht erfasst.",
          "Adler gewinnt nach Freiwürfen", RegelHinweis, "Torschützen: noch nichts eingetragen."}},
        {"final with free-throw scorers",
         rtFinale,
         [](TSpielRec& S) {
             S.Spielertore = {TSpielertoreListe{Tor(10, 1, 0, 3)}, TSpielertoreListe{Tor(20, 2, 0, 2)}};
         },
         [](TSpielErgebnisZustand& Z) {
             Z.SetStatus(ssGespielt);
             Eintippen(Z, {"1", "1", "1", "1", "3", "2"});
             Z.SetFreiwurfSieger(1);
         },
         {"Status: Gespielt", "Reguläre Tore: 1:1", "Verlängerungstore: 1:1", "FW-Treffer: 3:2",
          "Adler gewinnt nach Freiwürfen", RegelHinweis,
          "Torschützen Reguläre Tore: Abweichung, eingetragen 1:2, erwartet 1:1.",
          "Torschützen Verlängerungstore: Abweichung, eingetragen 0:0, erwartet 1:1.",
          "Torschützen FW: passt, eingetragen 3:2."}},
        {"final won on free throws, scorers without hits",
         rtFinale,
         [](TSpielRec& S) { S.Spielertore[0] = {Tor(10, 2)}; },
         [](TSpielErgebnisZustand& Z) {
             Z.SetStatus(ssGespielt);
             Eintippen(Z, {"2", "0", "0", "2", "0", "0"});
             Z.SetFreiwurfSieger(2);
         },
         {"Status: Gespielt", "Reguläre Tore: 2:0", "Verlängerungstore: 0:2", "FW-Treffer: nicht erfasst.",
          "Biber gewinnt nach Freiwürfen", RegelHinweis, "Torschützen Reguläre Tore: passt, eingetragen 2:0.",
          "Torschützen Verlängerungstore: Abweichung, eingetragen 0:0, erwartet 0:2.",
          "Torschützen FW: keine FW-Treffer erfasst. Der FW-Sieger kann trotzdem das Spiel entscheiden."}},
        {"group match with a stranger among the scorers",
         rtGruppenspiele,
         [](TSpielRec& S) {
             S.Spielertore[1] = {Tor(20, 1), Tor(99, 1)};
         },
         [](TSpielErgebnisZustand& Z) {
             Z.SetStatus(ssGespielt);
             Eintippen(Z, {"0", "1", "0", "0", "0", "0"});
         },
         {"Status: Gespielt", "Reguläre Tore: 0:1", RegelHinweis,
          "Torschützen: Mindestens ein Eintrag gehört nicht zu den aktuellen Mannschaften.",
          "Torschützen Reguläre Tore: Abweichung, eingetragen 0:2, erwartet 0:1."}},
        {"not turned up",
         rtPunkterunde,
         {},
         [](TSpielErgebnisZustand& Z) { Z.SetStatus(ssM2NichtAngetreten); },
         {"Status: Biber nicht angetreten", "Gewertet: 5:0 n.a.",
          "Bei diesem Status werden Tore und Torschützen nicht manuell gewertet."}},
        {"withdrawal",
         rtPunkterunde,
         {},
         [](TSpielErgebnisZustand& Z) {
             Z.SetStatus(ssGespielt);
             Z.SetSonderfall(1);
         },
         {"Status: Gespielt", "Sonderfall: Adler hat Turnier verlassen",
          "Bei diesem Status werden Tore und Torschützen nicht manuell gewertet."}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau X;
        // With two tournament days, day 2 at 9:30 is expected to read "Zeit: T2 09:30 h".
        X.Plan().TurniertageAnzahl = 2;
        const int i = X.Spiel(F.Runde, [&](TSpielRec& S) {
            S.SpielNr = 7;
            S.Zeit = ZeitAmSpieltag(2, Uhrzeit(9, 30));
            if (F.Gespeichert) {
                F.Gespeichert(S);
            }
        });
        auto Z = X.Zustand(i);
        F.Eingabe(Z);
        // Every box starts with the same four lines for match 7, and each case appends its own
        // lines after them.
        std::vector<std::string> Zeilen = {"Spiel: 7 (" + RundenName(F.Runde) + ")", "Zeit: T2 09:30 h",
                                           "Halle: Halle 1", "Adler - Biber"};
        Zeilen.insert(Zeilen.end(), F.Ende.begin(), F.Ende.end());
        EXPECT_EQ(Z.Info(), ZeilenText(Zeilen));
        // Werte carries the same info text as Info.
        EXPECT_EQ(Z.Werte().Info, Z.Info());
    }
}

TEST(SpielErgebnis, LoadingSelectsTheStoredChoicesAndNamesTheTeams) {
    TAufbau X;
    TMannschaftRec Adler = X.Turnier.Daten().Mannschaften.Get(0);
    // An ampersand in the team name is doubled in labels, as Rot&&Weiß, while list entries keep it
    // single.
    Adler.Name = "Rot&Weiß";
    X.Turnier.Daten().Mannschaften.Put(0, Adler);
    // The match comes from Ausstieg with team 2 as the one that left, and it loads as status ohne
    // Wertung with special case 2.
    const int i = X.Turnier.Ausstieg(X.A, X.B, 2);
    X.Turnier.Aendern(i, [](TSpielRec& S) {
        // A winner of 7 is no side and loads as 0, while the four-digit 1000 loads into its field
        // unchanged even though typing it would be refused.
        S.BevorzugteMannschaft = 7;
        S.Tore = {1000, 3};
    });
    auto Z = X.Zustand(i);

    const auto W = Z.Werte();
    EXPECT_EQ(W.Status, ssOhneWertung);
    EXPECT_EQ(W.FreiwurfSieger, 0);
    EXPECT_EQ(W.Sonderfall, 2);
    EXPECT_EQ(W.Torfelder, (std::array<std::string, TorfeldAnzahl>{"1000", "3", "0", "0", "0", "0"}));

    const auto T = Z.Texte();
    EXPECT_EQ(T.Torfeld(Tore1), "Reguläre Tore Rot&&Weiß:");
    EXPECT_EQ(T.Torfeld(Verlaengerung2), "Verlängerungstore Biber:");
    EXPECT_EQ(T.Torfeld(Freiwurf1), "FW-Treffer Rot&&Weiß:");
    EXPECT_EQ(T.Paarung, "Rot&&Weiß - Biber");
    EXPECT_EQ(T.Mannschaft2, "Mannschaft 2: Biber");
    // The status list is indexed by status value, so entry 2 holds value 2 and entry 7 holds value
    // 7.
    EXPECT_EQ(Z.StatusListe()[2], (TAuswahlEintrag{"Rot&Weiß nicht angetreten", 2}));
    EXPECT_EQ(Z.StatusListe()[7], (TAuswahlEintrag{"Biber Spiel abgebrochen", 7}));
    EXPECT_EQ(Z.FreiwurfListe()[1].Text, "Rot&Weiß gewinnt nach Freiwürfen");
    EXPECT_EQ(Z.SonderfallListe()[2].Text, "Biber hat Turnier verlassen");
}

TEST(SpielErgebnis, WithoutAMatchOkDoesNothing) {
    TAufbau X;
    X.Spiel(rtPunkterunde);
    const auto Vorher = X.Plan().GetListe();
    // A schedule with one match has no index 5, so the state holds no match: SpielIndex is -1 and
    // the labels fall back to generic text.
    auto Z = X.Zustand(5);
    EXPECT_EQ(Z.SpielIndex(), -1);
    EXPECT_EQ(Z.Texte().Torfeld(Tore1), "Tore Mannschaft &1:");
    Z.SetStatus(ssGespielt);
    Z.SetTorfeld(Tore1, "x");
    // Even with an invalid field and a hook that agrees, OK stores nothing and raises no message.
    EXPECT_FALSE(Z.Uebernehmen([](const TSpielRec&, bool, const TSpielRec&) { return true; }).GespeichertS);
    EXPECT_TRUE(X.R.Protokoll().empty());
    EXPECT_EQ(X.Plan().GetListe(), Vorher);
}

TEST(SpielErgebnis, ScorerDialogWorksOnTheGoalsTyped) {
    struct TFall {
        const char* Name;
        TRundentyp Runde;
        std::array<int32_t, 2> Freiwurf; // what the copy carries
        int32_t Sieger;
    };
    // In a final the copy carries the typed hits 2:1 and winner 2; in a group match both come back
    // cleared to 0.
    const std::vector<TFall> Faelle = {{"final decided on free throws", rtFinale, {2, 1}, 2},
                                       {"group match", rtGruppenspiele, {0, 0}, 0}};
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau X;
        auto Z = X.Zustand(X.Spiel(F.Runde));
        Z.SetStatus(ssGespielt);
        Eintippen(Z, {"1", "1", "0", "0", "2", "1"});
        Z.SetFreiwurfSieger(2);

        const auto Geladen = Z.Spiel();
        // A callback that returns false cancels: the edited copy is discarded and the dialog's
        // record stays as loaded.
        EXPECT_FALSE(Z.TorschuetzenBearbeiten([](TSpielRec& S) {
            S.Spielertore[0] = {Tor(10, 1)};
            return false;
        }));
        EXPECT_EQ(Z.Spiel(), Geladen);

        std::optional<TSpielRec> Kopie;
        EXPECT_TRUE(Z.TorschuetzenBearbeiten([&](TSpielRec& S) {
            Kopie = S;
            S.Spielertore[0] = {Tor(10, 1)};
            return true;
        }));
        ASSERT_TRUE(Kopie);
        // The copy holds the typed 1:1 and not the stored open score, so the scorer dialog works
        // on the current input.
        EXPECT_EQ(Kopie->Tore, (std::array<int32_t, 2>{1, 1}));
        EXPECT_EQ(Kopie->FreiwurfTreffer, F.Freiwurf);
        EXPECT_EQ(Kopie->BevorzugteMannschaft, F.Sieger);
        EXPECT_EQ(Z.Spiel().Spielertore[0], TSpielertoreListe{Tor(10, 1)});
        // Accepting the scorer edit announces "Torschützen".
        EXPECT_EQ(X.R.Ansagen(), std::vector<std::string>{"Torschützen"});
    }
}

} // namespace
