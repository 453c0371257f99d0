/*
 * Tests TSpielBearbeitenZustand, the state behind the dialog for editing or adding a single match.
 * Each test builds a fresh TAufbau fixture and opens a match with Init (by plan index) or InitNeu
 * (with a record not yet in the plan). It then changes fields through the setters and reads back
 * the record from Datensatz, the findings from Pruefen, the preview text from Vorschau, or the
 * plan after Uebernehmen. Every user dialog goes through the scripted TSkriptRueckfragen R: its
 * protocol records the dialogs and announcements shown, and its queued button presses answer the
 * questions. Findings are compared as exact German strings, so both their wording and their order
 * are part of what is checked.
 */
#include "schedule/SpielBearbeiten.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/PlatzhalterAufloesung.h"

#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace rundora;

namespace {

using enum TRundentyp;
using enum TSpielStatus;

// Men A, B in group 1 and C, D in group 2, women W without group; two shared halls; day 1 from
// 08:00 to 18:00 with 20-minute matches.
struct TAufbau {
    THallen Hallen;
    TMannschaften Mannschaften;
    TSpielplan Plan;
    // Scripted question handler handed to every state built on this fixture; it records dialogs
    // and announcements so tests can inspect them afterwards, and it answers questions from button
    // presses queued beforehand.
    TSkriptRueckfragen R;
    // Ids returned by NewId for each team, filled in by the constructor; tests use them directly
    // as side values and compare records against them.
    int32_t A = 0, B = 0, C = 0, D = 0, W = 0;
    int32_t H1 = 0, H2 = 0;

    // Halls are added first, then teams in the order A, B, C, D, W; the side-list tests rely on
    // this order, for example A first and D fourth.
    TAufbau() {
        H1 = Halle("Nordhalle");
        H2 = Halle("Südhalle");
        A = Team("A", false, 1);
        B = Team("B", false, 1);
        C = Team("C", false, 2);
        D = Team("D", false, 2);
        W = Team("W", true, 0);
    }

    // Adds a hall usable by both categories (hvGemeinsam) and returns its new id.
    int32_t Halle(const std::string& AName) {
        THalleRec H;
        H.Id = Hallen.NewId();
        H.Name = AName;
        H.Verwendet = THalleVerwendet::hvGemeinsam;
        Hallen.Add(H);
        return H.Id;
    }

    // Adds a team with the given category flag and group number; W gets group 0, which the side
    // lists show as "keine Gruppe".
    int32_t Team(const std::string& AName, bool ADamenS, int32_t AGruppe) {
        TMannschaftRec M;
        M.Id = Mannschaften.NewId();
        M.Name = AName;
        M.DamenS = ADamenS;
        M.Gruppe = AGruppe;
        Mannschaften.Add(M);
        return M.Id;
    }

    // Appends a match with the given sides, hall and start time, in the regular round unless
    // another is given, and returns its plan index, Count() - 1 right after Add; on an empty plan
    // the first call returns 0.
    int Spiel(int32_t AM1, int32_t AM2, int32_t AHalle, int AStunde, int AMinute,
              TRundentyp ARunde = rtPunkterunde) {
        auto S = Plan.NewSpielRec(AM1, AM2, AHalle);
        S.Zeit = Uhrzeit(AStunde, AMinute);
        S.Runde = ARunde;
        Plan.Add(S);
        return Plan.Count() - 1;
    }
};

// The text and memo-button dialogs the user saw, in order.
std::vector<TRueckfrage> Dialoge(const TSkriptRueckfragen& ASkript) {
    std::vector<TRueckfrage> Ergebnis;
    // Keeps only entries of the two dialog kinds, in protocol order, so other protocol entries
    // never change the counts the tests compare.
    for (const auto& R : ASkript.Protokoll())
        if (R.Art == TRueckfrageArt::Textdialog || R.Art == TRueckfrageArt::Knopfdialog)
            Ergebnis.push_back(R);
    return Ergebnis;
}

// Whole-string match only: a finding with different wording or punctuation counts as absent.
bool Enthaelt(const std::vector<std::string>& AListe, const std::string& AText) {
    return std::find(AListe.begin(), AListe.end(), AText) != AListe.end();
}

// Compares only the display text of each item, not its value.
bool ListeEnthaelt(const TAuswahlListe& AListe, const std::string& AText) {
    return std::any_of(AListe.begin(), AListe.end(),
                       [&](const TAuswahlEintrag& E) { return E.Text == AText; });
}

// With both sides cleared, Datensatz stores -1 for each side and Pruefen reports five side errors
// in this fixed order; the two empty sides count as equal, which gives the first error.
TEST(SpielBearbeiten, LeereSeitenGebenAlleFuenfSeitenfehler) {
    TAufbau T;
    const auto i = T.Spiel(T.A, T.B, T.H1, 10, 0);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, i, false, false);
    Z.SetSeite(1, std::nullopt);
    Z.SetSeite(2, std::nullopt);
    const auto R = Z.Datensatz();
    EXPECT_EQ(R.IdM1, -1);
    EXPECT_EQ(R.IdM2, -1);
    EXPECT_EQ(Z.Pruefen(R).Fehler,
              (std::vector<std::string>{"Mannschaft 1 und Mannschaft 2 dürfen nicht gleich sein.",
                                        "Mannschaft 1 ist nicht gültig.", "Mannschaft 2 ist nicht gültig.",
                                        "Mannschaft 1 passt nicht zur gewählten Kategorie.",
                                        "Mannschaft 2 passt nicht zur gewählten Kategorie."}));
}

// Each case opens a new match A - C next to the existing match A - B in hall 1 at 10:00, which
// runs until 10:20 with 20-minute matches.
TEST(SpielBearbeiten, PruefungGegenDieAnderenSpiele) {
    struct TFall {
        const char* Name;
        int Stunde, Minute;
        bool GleicheHalleS;
        std::vector<std::string> Fehler;
        std::vector<std::string> Warnungen;
    };
    // Worked cases: 10:35 leaves a 15-minute gap after 10:20 and warns, while 10:40 leaves 20
    // minutes and does not. 10:19 overlaps by one minute, so team A collides, and in the same hall
    // the hall error comes before the team error. 17:41 ends at 18:01, past the day end, and 07:59
    // starts before 08:00.
    const std::vector<TFall> Faelle = {
        {"short gap 10:35", 10, 35, false, {}, {"Sehr kurzer Abstand zu Spiel 1."}},
        {"enough rest 10:40", 10, 40, false, {}, {}},
        {"team plays 10:19",
         10,
         19,
         false,
         {"Eine Mannschaft spielt zur gewählten Zeit bereits in Spiel 1."},
         {}},
        {"hall taken 10:19",
         10,
         19,
         true,
         {"Die Halle ist zur gewählten Zeit bereits durch Spiel 1 belegt.",
          "Eine Mannschaft spielt zur gewählten Zeit bereits in Spiel 1."},
         {}},
        {"day end 17:41",
         17,
         41,
         false,
         {"Das Spiel muss einschließlich seiner Dauer zwischen 08:00 und 18:00 liegen."},
         {}},
        {"day start 07:59",
         7,
         59,
         false,
         {"Das Spiel muss einschließlich seiner Dauer zwischen 08:00 und 18:00 liegen."},
         {}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // A fresh fixture per case keeps the matches of one case out of the next.
        TAufbau T;
        T.Spiel(T.A, T.B, T.H1, 10, 0);
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        // InitNeu edits a record that is not in the plan, so match 1 is the only other match the
        // check sees.
        Z.InitNeu(T.Plan, T.Plan.NewSpielRec(T.A, T.C, F.GleicheHalleS ? T.H1 : T.H2), false, false);
        Z.SetUhrzeit(Uhrzeit(F.Stunde, F.Minute));
        const auto Befunde = Z.Pruefen(Z.Datensatz());
        EXPECT_EQ(Befunde.Fehler, F.Fehler);
        EXPECT_EQ(Befunde.Warnungen, F.Warnungen);
    }
}

// A played match: 3:1 plus 1:0 in extra time, free throws 0:2, scorers on both sides, side 1
// abnormal, side 2 preferred.
TSpielRec Gespielt(TAufbau& T, TSpielStatus AStatus) {
    // Relies on an empty plan: the new match sits at index 0, which Put then overwrites with the
    // played version.
    auto S = T.Plan.Get(T.Spiel(T.A, T.B, T.H1, 10, 0));
    S.SpielStatus = AStatus;
    S.Tore = {3, 1};
    S.VerlaengerungTore = {1, 0};
    S.FreiwurfTreffer = {0, 2};
    // One scorer row per side, so a swap shows up as the rows trading places.
    S.Spielertore[0] = {{1, 3, 1, 0, 0, 0}};
    S.Spielertore[1] = {{2, 1, 0, 0, 0, 0}};
    // Side numbers are 1-based; the swap test expects them mirrored to 2 and 1.
    S.AbnormaleMannschaft = 1;
    S.BevorzugteMannschaft = 2;
    T.Plan.Put(0, S);
    return S;
}

// Both swap paths must give the same record, the Tauschen button and picking the two sides by
// hand. Sides, all three score pairs and the scorer lists change places. Side-specific statuses
// flip between M1 and M2, and symmetric ones stay. The table protocol and both team plans are
// marked for renewal.
TEST(SpielBearbeiten, TauschenNimmtErgebnisTorschuetzenUndSeitenstatusMit) {
    const std::vector<std::pair<TSpielStatus, TSpielStatus>> Status = {
        {ssGespielt, ssGespielt},
        {ssM1NichtAngetreten, ssM2NichtAngetreten},
        {ssM2NichtAngetreten, ssM1NichtAngetreten},
        {ssBeideNichtAngetreten, ssBeideNichtAngetreten},
        {ssOhneWertung, ssOhneWertung},
        {ssM1Abgebrochen, ssM2Abgebrochen},
        {ssM2Abgebrochen, ssM1Abgebrochen},
    };
    for (const auto& [Vorher, Nachher] : Status) {
        for (const bool SchalterS : {true, false}) {
            SCOPED_TRACE(std::string(EnumName(Vorher)) +
                         (SchalterS ? " swap button" : " sides chosen by hand"));
            TAufbau T;
            const auto Alt = Gespielt(T, Vorher);
            TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
            Z.Init(T.Plan, 0, false, false);
            if (SchalterS) {
                Z.Tauschen();
                // The announcement is checked on the button path only.
                EXPECT_EQ(T.R.Ansagen(), std::vector<std::string>{"Mannschaften getauscht"});
            } else {
                Z.SetSeite(1, T.B);
                Z.SetSeite(2, T.A);
            }
            const auto R = Z.Datensatz();
            EXPECT_EQ(R.IdM1, T.B);
            EXPECT_EQ(R.IdM2, T.A);
            EXPECT_EQ(R.SpielStatus, Nachher);
            EXPECT_EQ(R.Tore, (std::array<int32_t, 2>{1, 3}));
            EXPECT_EQ(R.VerlaengerungTore, (std::array<int32_t, 2>{0, 1}));
            EXPECT_EQ(R.FreiwurfTreffer, (std::array<int32_t, 2>{2, 0}));
            EXPECT_EQ(R.Spielertore[0], Alt.Spielertore[1]);
            EXPECT_EQ(R.Spielertore[1], Alt.Spielertore[0]);
            // AbnormaleMannschaft 1 becomes 2 and BevorzugteMannschaft 2 becomes 1, so both follow
            // their team to the other side.
            EXPECT_EQ(R.AbnormaleMannschaft, 2);
            EXPECT_EQ(R.BevorzugteMannschaft, 1);
            EXPECT_TRUE(R.TischprotokollNeuS);
            EXPECT_EQ(R.MannschaftsplanNeuS, (std::array<bool, 2>{true, true}));
            // Only the note that the match has a result; its scorers stay.
            EXPECT_EQ(
                Z.Pruefen(R).Warnungen,
                std::vector<std::string>{"Dieses Spiel hat bereits ein Ergebnis. Änderungen können Rangliste "
                                         "und Statistik beeinflussen."});
        }
    }
}

// Replacing only side 2 (B by C) empties side 2's scorers but keeps side 1's scorers, the goals
// and the status; the table protocol is marked for renewal, and a second warning explains the
// removed entries.
TEST(SpielBearbeiten, AustauschEinerMannschaftLeertNurDerenTorschuetzen) {
    TAufbau T;
    const auto Alt = Gespielt(T, ssGespielt);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, 0, false, false);
    Z.SetSeite(2, T.C);
    const auto R = Z.Datensatz();
    EXPECT_EQ(R.Spielertore[0], Alt.Spielertore[0]);
    EXPECT_TRUE(R.Spielertore[1].empty());
    EXPECT_EQ(R.Tore, Alt.Tore);
    EXPECT_EQ(R.SpielStatus, ssGespielt);
    EXPECT_TRUE(R.TischprotokollNeuS);
    EXPECT_EQ(
        Z.Pruefen(R).Warnungen,
        (std::vector<std::string>{
            "Dieses Spiel hat bereits ein Ergebnis. Änderungen können Rangliste und Statistik beeinflussen.",
            "Bei geänderten Mannschaften werden die bisherigen Torschützeneinträge der betroffenen Seite "
            "entfernt. Das Spielergebnis bleibt erhalten."}));
}

// Opening a match and reading it back without edits returns the stored record unchanged, and the
// result warning is absent, so that warning appears only once something differs.
TEST(SpielBearbeiten, UnveraenderteSeitenSetzenKeineErneuerung) {
    TAufbau T;
    const auto Alt = Gespielt(T, ssGespielt);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, 0, false, false);
    EXPECT_EQ(Z.Datensatz(), Alt);
    EXPECT_TRUE(Z.Pruefen(Z.Datensatz()).Warnungen.empty());
}

// For each template code, SetVorlage sets the round and both sides; a side is either a real team
// or a placeholder code, which the Text lambda turns into its display text.
TEST(SpielBearbeiten, Vorlagen) {
    struct TFall {
        int32_t Code;
        TRundentyp Runde;
        std::string Seite1, Seite2;
    };
    const std::vector<TFall> Faelle = {
        {VorlageHalbfinale1, rtHalbfinale, "1. Gruppe 1", "2. Gruppe 2"},
        {VorlageHalbfinale2, rtHalbfinale, "1. Gruppe 2", "2. Gruppe 1"},
        {VorlagePlatz3, rtPlatz3, "Verlierer Halbfinale 1", "Verlierer Halbfinale 2"},
        {VorlageFinale, rtFinale, "Sieger Halbfinale 1", "Sieger Halbfinale 2"},
        {VorlagePlatzierungGruppe + 4, rtPlatzierung, "4. Gruppe 1", "4. Gruppe 2"},
        {VorlagePlatzierungVorrunde + 5, rtPlatzierung, "5. Vorrunde", "6. Vorrunde"},
        {VorlagePlatzierungZwischen + 5, rtPlatzierung, "5. Zwischenrunde", "6. Zwischenrunde"},
        {VorlageGruppenspiel, rtGruppenspiele, "A", "B"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Code);
        TAufbau T;
        T.Spiel(T.A, T.B, T.H1, 10, 0);
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        Z.Init(T.Plan, 0, false, false);
        Z.SetVorlage(F.Code);
        EXPECT_EQ(Z.Vorlage(), F.Code);
        const auto R = Z.Datensatz();
        EXPECT_EQ(R.Runde, F.Runde);
        const auto Text = [&](int32_t AWert) {
            return IstPlatzhalter(AWert) ? PlatzhalterText(AWert)
                                         : T.Mannschaften.Get(T.Mannschaften.FindIndex(AWert)).Name;
        };
        EXPECT_EQ(Text(R.IdM1), F.Seite1);
        EXPECT_EQ(Text(R.IdM2), F.Seite2);
        // The chosen sides are items of the side lists.
        for (const int s : {1, 2}) {
            const auto& Liste = Z.SeitenListe(s);
            EXPECT_TRUE(std::any_of(Liste.begin(), Liste.end(),
                                    [&](const TAuswahlEintrag& E) { return E.Wert == *Z.Seite(s); }));
        }
        // A later change by hand resets the list, not the values.
        Z.SetHalle(T.H2);
        EXPECT_EQ(Z.Vorlage(), VorlageBenutzerdefiniert);
        EXPECT_EQ(Z.Datensatz().Runde, F.Runde);
        EXPECT_EQ(Z.Datensatz().IdM1, R.IdM1);
        EXPECT_EQ(Z.Datensatz().IdHalle, T.H2);
    }
}

// With championship mode and groups, the template list starts with the user-defined item, which is
// also the template reported for a match opened by index; Zwischenrunde placement entries appear
// only when ZwischenrundeS is set.
TEST(SpielBearbeiten, VorlagenlisteNachGruppengroesseUndZwischenrunde) {
    for (const bool ZwischenS : {false, true}) {
        SCOPED_TRACE(ZwischenS);
        TAufbau T;
        // The settings are changed before the match is opened with Init.
        auto& E = T.Plan.PlanEinstellungen[0];
        E.Spieltyp = TSpieltyp::stMeisterschaft;
        E.GruppenS = true;
        E.ZwischenrundeS = ZwischenS;
        T.Spiel(T.A, T.B, T.H1, 10, 0);
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        Z.Init(T.Plan, 0, false, false);
        const auto& L = Z.VorlagenListe();
        EXPECT_EQ(L.front().Text, "Benutzerdefiniert");
        EXPECT_EQ(Z.Vorlage(), VorlageBenutzerdefiniert);
        // Four teams: six places per group at least, places 1 ... 6 overall.
        EXPECT_TRUE(ListeEnthaelt(L, "Spiel um Platz 5 (Gruppe 1 - Gruppe 2)"));
        EXPECT_TRUE(ListeEnthaelt(L, "Spiel um Platz 11 (Gruppe 1 - Gruppe 2)"));
        EXPECT_FALSE(ListeEnthaelt(L, "Spiel um Platz 13 (Gruppe 1 - Gruppe 2)"));
        EXPECT_TRUE(ListeEnthaelt(L, "Spiel um Platz 5 (Vorrunde/Gesamt)"));
        EXPECT_FALSE(ListeEnthaelt(L, "Spiel um Platz 7 (Vorrunde/Gesamt)"));
        EXPECT_EQ(ListeEnthaelt(L, "Spiel um Platz 5 (Zwischenrunde)"), ZwischenS);
    }
}

// A placement match between two placeholders gets a meaning line in the preview. The first pair
// names one winner place and one loser place. The differing second pair and the two identical
// sides both give the ambiguous text.
TEST(SpielBearbeiten, BedeutungEinesPlatzierungsspiels) {
    struct TFall {
        int32_t Seite1, Seite2;
        std::string Zeile;
    };
    const std::vector<TFall> Faelle = {
        {PlatzhalterCode(false, 3, 103), PlatzhalterCode(false, 3, 203),
         "Bedeutung: Sieger Platz 5, Verlierer Platz 6."},
        {PlatzhalterCode(false, 3, 103), PlatzhalterCode(false, 3, 204),
         "Bedeutung: Platzierungsspiel, Platzpaar nicht eindeutig."},
        {PlatzhalterCode(false, 3, 103), PlatzhalterCode(false, 3, 103),
         "Bedeutung: Platzierungsspiel, Platzpaar nicht eindeutig."},
    };
    for (const auto& F : Faelle) {
        TAufbau T;
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        auto S = T.Plan.NewSpielRec(F.Seite1, F.Seite2, T.H1);
        S.Zeit = Uhrzeit(10, 0);
        S.Runde = rtPlatzierung;
        Z.InitNeu(T.Plan, S, false, false);
        const auto V = Z.Vorschau();
        // Searching with the surrounding CRLFs ensures the meaning is a whole line of the preview.
        EXPECT_NE(V.find("\r\n" + F.Zeile + "\r\n"), std::string::npos) << V;
    }
}

// With two legs allowed (HinRueckAnzahl = 2), a new match B - A at 14:00 is checked against 0, 1
// or 2 earlier legs. With none there is no finding. One A - B gives only the return-leg hint. A
// second earlier leg B - A, the same orientation as the new match, gives a warning naming match 2.
TEST(SpielBearbeiten, WiederholtePaarungBeiHinUndRueckrunde) {
    struct TFall {
        int Vorhanden;
        bool HinweisS;
        std::vector<std::string> Warnungen;
    };
    const std::vector<TFall> Faelle = {
        {0, false, {}},
        {1, true, {}},
        {2, false, {"Diese Paarung gibt es in dieser Runde bereits in Spiel 2."}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Vorhanden);
        TAufbau T;
        auto& E = T.Plan.PlanEinstellungen[0];
        E.Spieltyp = TSpieltyp::stHinRueck;
        E.HinRueckAnzahl = 2;
        for (int i = 0; i < F.Vorhanden; ++i) {
            // Alternates home and away, so i = 0 gives A - B and i = 1 gives B - A; one hour apart
            // and far from 14:00, they cause no timing findings.
            T.Spiel(i % 2 ? T.B : T.A, i % 2 ? T.A : T.B, T.H1, 8 + i, 0, rtHinRueck);
        }
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        auto S = T.Plan.NewSpielRec(T.B, T.A, T.H1);
        S.Zeit = Uhrzeit(14, 0);
        S.Runde = rtHinRueck;
        Z.InitNeu(T.Plan, S, false, false);
        const auto B = Z.Pruefen(Z.Datensatz());
        EXPECT_EQ(B.Warnungen, F.Warnungen);
        EXPECT_EQ(Enthaelt(B.Hinweise, "Diese Paarung ist bereits vorhanden. Bei Hin-/Rückrunde kann das als "
                                       "Rückspiel korrekt sein."),
                  F.HinweisS);
    }
}

// Turning off placement after the first round makes rtPlatzierung a round the settings do not
// plan. The match gets a hint for that and a hint for the same pairing in the regular round. It
// also gets a warning for real teams in a placement match, but no error.
TEST(SpielBearbeiten, PaarungInAndererRundeUndNichtVorgeseheneRunde) {
    TAufbau T; // a single round robin with semifinals and placement matches by default
    T.Plan.PlanEinstellungen[0].VorrundePlatzierungS = false;
    T.Spiel(T.A, T.B, T.H1, 8, 0);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    auto S = T.Plan.NewSpielRec(T.A, T.B, T.H1);
    S.Zeit = Uhrzeit(14, 0);
    S.Runde = rtPlatzierung;
    Z.InitNeu(T.Plan, S, false, false);
    const auto B = Z.Pruefen(Z.Datensatz());
    EXPECT_EQ(B.Hinweise, (std::vector<std::string>{
                              "Diese Runde ist in den aktuellen Einstellungen nicht vorgesehen. Das Spiel "
                              "wird trotzdem gespeichert und ausgewertet; Status und Prüfung melden die "
                              "Abweichung.",
                              "Diese Paarung gibt es bereits in der Runde Punkterunde, Spiel 1."}));
    EXPECT_EQ(B.Warnungen,
              std::vector<std::string>{"Dieses Platzierungsspiel verwendet echte Mannschaften. Prüfe, "
                                       "ob das bewusst so gewünscht ist."});
}

// Team A already plays 7 or 8 matches, at full hours from 08:00 in hall 1, against C or D. The new
// match A - B at 17:00 in hall 2 is then its 8th or 9th of the day, and only the 9th warns.
TEST(SpielBearbeiten, TagesbelastungWarntBeimNeuntenSpiel) {
    for (const int Vorhanden : {7, 8}) {
        SCOPED_TRACE(Vorhanden);
        TAufbau T;
        for (int i = 0; i < Vorhanden; ++i) {
            T.Spiel(T.A, i % 2 ? T.C : T.D, T.H1, 8 + i, 0);
        }
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        auto S = T.Plan.NewSpielRec(T.A, T.B, T.H2);
        S.Zeit = Uhrzeit(17, 0);
        Z.InitNeu(T.Plan, S, false, false);
        EXPECT_EQ(Enthaelt(Z.Pruefen(Z.Datensatz()).Warnungen,
                           "A (Gruppe 1) hätte an diesem Turniertag mehr als 8 Spiele."),
                  Vorhanden == 8);
    }
}

// A final between the placeholder shown as 3. Gruppe 1 and Sieger Halbfinale 1. Group 1 holds only
// A and B, and the expected warning says the first placeholder cannot be filled. The plan has no
// semifinal, and the second placeholder gets a hint that it needs one.
TEST(SpielBearbeiten, PlatzhalterDieNichtGefuelltWerdenKoennen) {
    TAufbau T;
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    auto S = T.Plan.NewSpielRec(PlatzhalterCode(false, 3, 103), PlatzhalterCode(false, 4, 1), T.H1);
    S.Zeit = Uhrzeit(10, 0);
    S.Runde = rtFinale;
    Z.InitNeu(T.Plan, S, false, false);
    const auto B = Z.Pruefen(Z.Datensatz());
    EXPECT_EQ(B.Warnungen,
              std::vector<std::string>{"Der Platzhalter 3. Gruppe 1 (Platzhalter) kann mit den "
                                       "aktuellen Mannschaften vermutlich nicht gefüllt werden."});
    EXPECT_TRUE(Enthaelt(
        B.Hinweise, "Sieger Halbfinale 1 (Platzhalter) setzt ein entsprechendes Halbfinalspiel voraus."));
}

// With one tournament day the day field is hidden, and a request for day 3 ends up as day 1; with
// three days, day 3 is kept. The time of day 11:30 survives in both cases.
TEST(SpielBearbeiten, SpieltagNurBeiMehrerenTagen) {
    for (const int32_t Tage : {1, 3}) {
        SCOPED_TRACE(Tage);
        TAufbau T;
        T.Plan.TurniertageAnzahl = Tage;
        T.Spiel(T.A, T.B, T.H1, 10, 0);
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        Z.Init(T.Plan, 0, false, false);
        EXPECT_EQ(Z.SpieltagSichtbarS(), Tage > 1);
        EXPECT_EQ(Z.Spieltage().size(), static_cast<std::size_t>(Tage));
        Z.SetSpieltag(3);
        Z.SetUhrzeit(Uhrzeit(11, 30));
        const auto R = Z.Datensatz();
        EXPECT_EQ(SpieltagVonZeit(R.Zeit), Tage > 1 ? 3 : 1);
        EXPECT_EQ(UhrzeitText(R.Zeit), "11:30");
    }
}

// Switching to the women's category keeps both men's sides and appends the kept team at the end of
// the women's list, so it stays selectable; Pruefen then flags both sides as not matching the
// category.
TEST(SpielBearbeiten, KategorieWechselBehaeltDieSeiten) {
    TAufbau T;
    T.Spiel(T.A, T.B, T.H1, 10, 0);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, 0, false, false);
    EXPECT_FALSE(Z.DamenS());
    EXPECT_EQ(Z.SeitenListe(1).front().Text, "A (Gruppe 1)");
    Z.SetDamenS(true);
    EXPECT_EQ(Z.Seite(1), T.A);
    EXPECT_EQ(Z.Seite(2), T.B);
    // The women's list: W first, the kept men's team last.
    EXPECT_EQ(Z.SeitenListe(1).front().Text, "W (keine Gruppe)");
    EXPECT_EQ(Z.SeitenListe(1).back(), (TAuswahlEintrag{"A (Gruppe 1)", T.A}));
    EXPECT_EQ(Z.Pruefen(Z.Datensatz()).Fehler,
              (std::vector<std::string>{"Mannschaft 1 passt nicht zur gewählten Kategorie.",
                                        "Mannschaft 2 passt nicht zur gewählten Kategorie."}));
}

// Init takes the category from the opened match, here women's placeholders, unless its last
// argument is true; in that case the test expects the men's category.
TEST(SpielBearbeiten, KategorieBeimOeffnen) {
    TAufbau T;
    const auto Damenplatzhalter =
        T.Spiel(PlatzhalterCode(true, 1, 1), PlatzhalterCode(true, 1, 2), T.H1, 10, 0);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, Damenplatzhalter, false, false);
    EXPECT_TRUE(Z.DamenS());
    Z.Init(T.Plan, Damenplatzhalter, false, true);
    EXPECT_FALSE(Z.DamenS());
    // An index outside the schedule edits an empty record.
    Z.Init(T.Plan, 7, true, false);
    EXPECT_EQ(Z.Caption(), "Spiel bearbeiten");
    // For the empty record opened with a true third argument, the test expects the women's
    // category.
    EXPECT_TRUE(Z.DamenS());
    // The category labels keep their accelerator marks (&).
    EXPECT_EQ(SpielBearbeitenTexte().KategorieEintraege, (std::vector<std::string>{"&Herren", "&Damen"}));
}

// Side 1 holds a placeholder used in a final. The list must still contain each value once and
// start with the men's teams in fixture order. The group placeholders follow them, and the women's
// team W is left out.
TEST(SpielBearbeiten, Seitenlisten) {
    TAufbau T;
    const auto Fremd = PlatzhalterCode(false, 4, 4);
    T.Spiel(Fremd, T.A, T.H1, 10, 0, rtFinale);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, 0, false, false);
    const auto& L = Z.SeitenListe(1);
    ASSERT_GE(L.size(), 6u);
    EXPECT_EQ(L[0], (TAuswahlEintrag{"A (Gruppe 1)", T.A}));
    EXPECT_EQ(L[3], (TAuswahlEintrag{"D (Gruppe 2)", T.D}));
    EXPECT_EQ(L[4], (TAuswahlEintrag{"1. Gruppe 1", PlatzhalterCode(false, 3, 101)}));
    // A placeholder in use raises the number of semifinals offered to four.
    EXPECT_TRUE(ListeEnthaelt(L, "Verlierer Halbfinale 4"));
    EXPECT_FALSE(ListeEnthaelt(L, "Sieger Halbfinale 5"));
    EXPECT_FALSE(ListeEnthaelt(L, "W (keine Gruppe)"));
    EXPECT_EQ(Z.Seite(1), Fremd);
    // Pairwise check over all items: no two items may share a value.
    for (std::size_t i = 0; i < L.size(); ++i) {
        for (std::size_t j = i + 1; j < L.size(); ++j) {
            EXPECT_NE(L[i].Wert, L[j].Wert) << L[i].Text;
        }
    }
}

// Plan: C - D at 09:00 in hall 1, A - C at 09:30 in hall 2, the edited A - B at 11:00 in hall 1,
// and B - D at 11:00 in hall 2. The environment part names, for the hall and for each team, a
// match before and after, plus any match at the same time.
TEST(SpielBearbeiten, VorschauMitUmgebung) {
    TAufbau T;
    T.Spiel(T.C, T.D, T.H1, 9, 0);
    T.Spiel(T.A, T.C, T.H2, 9, 30);
    const auto i = T.Spiel(T.A, T.B, T.H1, 11, 0);
    T.Spiel(T.B, T.D, T.H2, 11, 0);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, i, false, false);
    const std::string Erwartet =
        "Dieses Spiel wird eingetragen als:\r\n"
        "Kategorie: Herren\r\n"
        "Soll laut Einstellungen: Einfache Punkterunde; Halbfinale+Finale; "
        "Platzierungsspiele nach Vorrunde\r\n"
        "Runde: Punkterunde\r\n"
        "Zeit: 11:00\r\n"
        "Halle: Nordhalle\r\n"
        "A (Gruppe 1) - B (Gruppe 1)\r\n"
        "\r\n"
        "Prüfung:\r\n"
        "Keine Fehler oder Warnungen gefunden.\r\n"
        "\r\n"
        "Umgebung:\r\n"
        "Vorher in dieser Halle: Spiel 1, 09:00 Uhr, Nordhalle: C (Gruppe 2) - D (Gruppe 2)\r\n"
        "Nachher in dieser Halle: kein Spiel gefunden.\r\n"
        "A (Gruppe 1) vorher: Spiel 2, 09:30 Uhr, Südhalle: A (Gruppe 1) - C (Gruppe 2)\r\n"
        "A (Gruppe 1) nachher: kein Spiel gefunden.\r\n"
        "B (Gruppe 1) spielt zur selben Zeit: Spiel 4, 11:00 Uhr, Südhalle: B (Gruppe 1) - D "
        "(Gruppe 2)\r\n"
        "B (Gruppe 1) vorher: kein Spiel gefunden.\r\n"
        "B (Gruppe 1) nachher: kein Spiel gefunden.";
    // Match 4 collides with B, so the check part lists it.
    auto V = Z.Vorschau();
    // Exact text of the team error for match 4, which the test cuts out before the full
    // comparison.
    const auto Pruefung =
        "Prüfung:\r\n\r\nFehler:\r\n1. Eine Mannschaft spielt zur gewählten Zeit bereits in "
        "Spiel 4.\r\n";
    ASSERT_NE(V.find(Pruefung), std::string::npos) << V;
    // Swapping the check part for the no-findings text lets one exact comparison cover every other
    // line of the preview.
    V.replace(V.find(Pruefung), std::string(Pruefung).size(),
              "Prüfung:\r\nKeine Fehler oder Warnungen gefunden.\r\n");
    EXPECT_EQ(V, Erwartet);
}

// Opens index 1 (A - C at 10:30, hall 2), which starts 10 minutes after A - B ends at 10:20 and so
// gets only the short-gap warning. It is shown as one text dialog titled Spiel prüfen with the
// warning sound, and the title is announced.
TEST(SpielBearbeiten, PruefenSchaltflaeche) {
    TAufbau T;
    T.Spiel(T.A, T.B, T.H1, 10, 0);
    T.Spiel(T.A, T.C, T.H2, 10, 30);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    Z.Init(T.Plan, 1, false, false);
    Z.PruefenZeigen();
    const auto Gezeigt = Dialoge(T.R);
    ASSERT_EQ(Gezeigt.size(), 1u);
    EXPECT_EQ(Gezeigt[0].Titel, "Spiel prüfen");
    EXPECT_EQ(Gezeigt[0].Text,
              "Spiel prüfen\r\n\r\nKeine Fehler gefunden.\r\n\r\nWarnungen:\r\n1. Sehr kurzer "
              "Abstand zu Spiel 1.");
    EXPECT_EQ(Gezeigt[0].Klang, TMeldungsklang::Warnung);
    EXPECT_EQ(T.R.Ansagen(), std::vector<std::string>{"Spiel prüfen"});
}

// Moves A - C from 09:00 to 10:10, 10:30 or 10:50, next to A - B from 10:00 to 10:20. 10:10
// overlaps and is refused with an error dialog, without a question or a hook call. 10:30 leaves 10
// minutes and asks first, and 10:50 passes without a question. The hook runs only after any
// question is passed, and it can still stop the save.
TEST(SpielBearbeiten, UebernehmenMitFehlernWarnungenUndVorpruefung) {
    struct TFall {
        const char* Name;
        int Minute;        // start of the edited match after 10:00; the other one is at 10:00
        bool AntwortS;     // to the warning question
        bool VorpruefungS; // answer of the hook
        bool GespeichertS;
        int Fragen;
        bool HakenGerufenS;
    };
    const std::vector<TFall> Faelle = {
        {"error", 10, true, true, false, 0, false},
        {"warning declined", 30, false, true, false, 1, false},
        {"warning confirmed, hook refuses", 30, true, false, false, 1, true},
        {"warning confirmed", 30, true, true, true, 1, true},
        {"clean", 50, true, true, true, 0, true},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TAufbau T;
        T.Spiel(T.A, T.B, T.H1, 10, 0);
        const auto i = T.Spiel(T.A, T.C, T.H2, 9, 0);
        // Copy of the plan before editing; a refused save must leave the plan equal to it.
        const auto Vorher = T.Plan;
        TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
        Z.Init(T.Plan, i, false, false);
        Z.SetUhrzeit(Uhrzeit(10, F.Minute));
        // Answers are queued before Uebernehmen asks: per the expected button list, index 0 is
        // "Spiel trotzdem übernehmen" and index 1 is "Abbrechen".
        if (F.Fragen > 0)
            T.R.KnopfDruecken(F.AntwortS ? 0 : 1);
        bool GerufenS = false;
        const bool Ergebnis =
            Z.Uebernehmen([&](const TSpielRec& AOriginal, bool ANeuS, const TSpielRec& ANeu) {
                GerufenS = true;
                EXPECT_EQ(AOriginal, Vorher.Get(i));
                EXPECT_FALSE(ANeuS);
                EXPECT_EQ(UhrzeitText(ANeu.Zeit), UhrzeitText(Uhrzeit(10, F.Minute)));
                return F.VorpruefungS;
            });
        EXPECT_EQ(Ergebnis, F.GespeichertS);
        const auto Gezeigt = Dialoge(T.R);
        EXPECT_EQ(T.R.Texte(TRueckfrageArt::Knopfdialog).size(), static_cast<std::size_t>(F.Fragen));
        EXPECT_EQ(GerufenS, F.HakenGerufenS);
        if (F.GespeichertS) {
            // An edit is saved in place, so the plan still holds two matches.
            EXPECT_EQ(T.Plan.Count(), 2);
            EXPECT_EQ(UhrzeitText(T.Plan.Get(i).Zeit), UhrzeitText(Uhrzeit(10, F.Minute)));
        } else {
            EXPECT_TRUE(T.Plan == Vorher);
        }
        if (F.Minute == 10) {
            ASSERT_EQ(Gezeigt.size(), 1u);
            EXPECT_EQ(Gezeigt[0].Titel, "Die Änderung kann nicht übernommen werden.");
            EXPECT_EQ(Gezeigt[0].Text,
                      "Die Änderung kann nicht übernommen werden.\r\n\r\n1. Eine Mannschaft spielt "
                      "zur gewählten Zeit bereits in Spiel 1.");
            EXPECT_EQ(Gezeigt[0].Klang, TMeldungsklang::Fehler);
        }
        if (F.Fragen > 0) {
            ASSERT_EQ(Gezeigt.size(), 1u);
            EXPECT_EQ(Gezeigt[0].Titel, "Es gibt Warnungen. Trotzdem übernehmen?");
            EXPECT_EQ(Gezeigt[0].Knoepfe,
                      (std::vector<std::string>{"Spiel &trotzdem übernehmen", "&Abbrechen"}));
            // No default button, so the question has no preselected answer.
            EXPECT_EQ(Gezeigt[0].Standard, std::nullopt);
            EXPECT_EQ(Gezeigt[0].Text,
                      "Es gibt Warnungen. Trotzdem übernehmen?\r\n\r\n1. Sehr kurzer Abstand zu "
                      "Spiel 1.");
        }
    }
}

// A new match is appended after the existing one. The hook sees ANeuS true and approves, and the
// record lands at index 1. It gets match number 2 although SpielNr was set to 0, and it is not
// marked for a new table protocol.
TEST(SpielBearbeiten, NeuesSpielWirdAngehaengt) {
    TAufbau T;
    T.Spiel(T.A, T.B, T.H1, 10, 0);
    TSpielBearbeitenZustand Z(T.Hallen, T.Mannschaften, T.R);
    auto S = T.Plan.NewSpielRec(T.C, T.D, T.H1);
    S.SpielNr = 0;
    S.Zeit = Uhrzeit(12, 0);
    Z.InitNeu(T.Plan, S, false, false);
    EXPECT_EQ(Z.Caption(), "Spiel hinzufügen");
    ASSERT_TRUE(Z.Uebernehmen([](const TSpielRec&, bool ANeuS, const TSpielRec&) { return ANeuS; }));
    ASSERT_EQ(T.Plan.Count(), 2);
    EXPECT_EQ(T.Plan.Get(1).IdM1, T.C);
    EXPECT_EQ(T.Plan.Get(1).SpielNr, 2);
    EXPECT_FALSE(T.Plan.Get(1).TischprotokollNeuS);
}

} // namespace
