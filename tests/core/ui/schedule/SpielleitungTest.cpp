/*
 * Exercises the state behind the tournament control window without any widgets: settings
 * normalisation and enabling rules, tab choice, schedule creation, the per-hall match lists,
 * hall-list and window commands, closing, hall changes, editing and change reports. Each test
 * builds a TTestTurnier, opens a TSpielleitungZustand on its data through TFenster, and then
 * drives the state directly. Questions, dialogs and announcements go through the scripted
 * TSkriptRueckfragen. Answers are queued on it before the call that asks, and its record is read
 * back afterwards. Gefragt and the SpielIds overloads flatten that record and the lists into
 * vectors for ElementsAre-style comparisons.
 */
#include "ui/schedule/Spielleitung.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"

#include "../../TestTurnier.h"
#include "../../texts/AlleSprachen.h"
#include "ui/Zugriffstasten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rundora {
namespace {

using test::Minute;
using test::TTestTurnier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using enum TSpieltyp;
using enum TFinaltyp;

// Index of the memo dialog button that KnopfDruecken reports as pressed. Confirming with it lets
// the following step run, as the creation tests show.
constexpr int Bestaetigt = 0;
// The other button index. It cancels the memo dialog, so the command that asked stops without
// changing the schedule.
constexpr int Abgebrochen = 1;

// A tournament and the window on it. The window takes its copy of the schedule when it is
// made, so it is made only once the tournament is built.
struct TFenster {
    // The tournament under construction. It must be complete before Oeffnen, because the state
    // reads its data only then.
    TTestTurnier T;
    TSkriptRueckfragen R;
    TStandardZufall Zufall{5};
    // Empty until Oeffnen. Each Oeffnen destroys the previous state and builds a new one, so
    // references returned earlier dangle afterwards.
    std::optional<TSpielleitungZustand> Z;
    // Counted by the callbacks in Erstellen, so tests can tell which of the two editor dialogs the
    // creation command asked for.
    int HallenDialoge = 0;
    int MannschaftenDialoge = 0;

    // Builds the state from T's current data, the script and Zufall, then opens it on the
    // requested page. With spsAutomatisch the settings tab is chosen when no matches exist and the
    // schedule tab otherwise.
    TSpielleitungZustand& Oeffnen(TSpielplanStartSeite ASeite = TSpielplanStartSeite::spsAutomatisch) {
        Z.emplace(T.Daten(), R, Zufall);
        // The state is opened as a separate call after construction, with the page chosen by the
        // caller.
        Z->Oeffnen(ASeite);
        return *Z;
    }

    // Halls and four men's teams playing a round robin without finals: six matches.
    void Punkterunde(int AHallen = 1) {
        // With no hall added, the creation command asks for halls first; the first creation case
        // relies on this.
        for (int i = 0; i < AHallen; ++i)
            T.Halle();
        // Four teams in a single round robin give 4·3/2 = 6 pairings, the count that later tests
        // expect.
        T.Mannschaftsreihe(4);
        // Applies ftKein to the settings of both categories, so no final matches are added to the
        // six.
        T.EinstellenBeide([](TEinstellungen& E) { E.Finaltyp = ftKein; });
    }

    // "Spielplan erstellen"; the halls and teams dialogs are counted and cancelled.
    bool Erstellen() {
        // The result is whatever SpielplanErstellen returns. Both editor callbacks only count and
        // return false, so a dialog that opens never adds halls or teams.
        return Z->SpielplanErstellen(
            [this](THallenZustand&) {
                ++HallenDialoge;
                return false;
            },
            [this](TMannschaftenZustand&) {
                ++MannschaftenDialoge;
                return false;
            });
    }
};

// The titles of the memo button dialogs and the texts of the other questions, in order.
std::vector<std::string> Gefragt(const TSkriptRueckfragen& ASkript) {
    // Only memo button dialogs (by title) and yes/no or yes/no/cancel questions (by text) are
    // collected. Information boxes and announcements are left out, so ElementsAre on the result
    // ignores them.
    std::vector<std::string> Fragen;
    for (const auto& R : ASkript.Protokoll()) {
        // Memo dialogs carry their distinguishing text in the title, so the title is recorded
        // rather than the body.
        if (R.Art == TRueckfrageArt::Knopfdialog) {
            Fragen.push_back(R.Titel);
        } else if (R.Art == TRueckfrageArt::JaNein || R.Art == TRueckfrageArt::JaNeinAbbrechen) {
            Fragen.push_back(R.Text);
        }
    }
    return Fragen;
}

// Row order as the hall list shows it, after its sorting by time and id.
std::vector<int32_t> SpielIds(const THallenliste& AListe) {
    std::vector<int32_t> Ids;
    for (const auto& Zeile : AListe.Zeilen)
        Ids.push_back(Zeile.SpielId);
    return Ids;
}

// Stored order of the plan. Comparing these ids before and after an action proves that a plan was
// left untouched.
std::vector<int32_t> SpielIds(const TSpielplan& APlan) {
    std::vector<int32_t> Ids;
    for (const auto& Spiel : APlan.GetListe())
        Ids.push_back(Spiel.Id);
    return Ids;
}

// --- settings as the tab reads them ----------------------------------------------------------

TEST(SpielleitungEinstellungen, NormalisierenBringtJedenWertInSeineGrenzen) {
    // Starts from default settings and applies one change, so each case states only what differs.
    // The untouched fields read 08:00–18:00, 20 minutes and one pass after normalisation.
    const auto Mit = [](const std::function<void(TEinstellungen&)>& AAenderung) {
        TEinstellungen E;
        AAenderung(E);
        return E;
    };
    // Expected values after normalisation. Zeit and Ende are compared as text because the stored
    // values are day fractions.
    struct TFall {
        const char* Name;
        TEinstellungen Ein;
        std::string Zeit, Ende;
        int32_t Minuten, Durchgaenge;
        TSpieltyp Spieltyp;
        TFinaltyp Finaltyp;
        bool GruppenS, ZwischenrundeS, PlatzierungS;
    };
    // In the championship case the group, intermediate-round and placement flags stay true, while
    // every non-championship mode expects them false. The defaults have them set, and
    // normalisation clears them outside stMeisterschaft.
    const std::vector<TFall> Faelle = {
        {"end before start late in the day", Mit([](auto& E) {
             // End at or before the start moves one hour past the start. From 23:30 that would
             // cross midnight, so it stops at 23:59.
             E.Zeit = Uhrzeit(23, 30);
             E.Ende = Uhrzeit(23, 0);
         }),
         "23:30", "23:59", 20, 1, stEinfach, ftHalbfinale, false, false, false},
        {"end before start: one hour after the start", Mit([](auto& E) {
             // The same rule without the limit: 22:30 plus one hour gives 23:30.
             E.Zeit = Uhrzeit(22, 30);
             E.Ende = Uhrzeit(22, 0);
         }),
         "22:30", "23:30", 20, 1, stEinfach, ftHalbfinale, false, false, false},
        {"no times", Mit([](auto& E) {
             // Zero times fall back to the defaults, 08:00 and 18:00.
             E.Zeit = 0;
             E.Ende = 0;
         }),
         "08:00", "18:00", 20, 1, stEinfach, ftHalbfinale, false, false, false},
        {"time of a later day, end not a number", Mit([](auto& E) {
             // A time carrying a day part keeps only its time of day (09:15), and a NaN end falls
             // back to 18:00. Both are checked below 1.0 further down.
             E.Zeit = ZeitAmSpieltag(3, Uhrzeit(9, 15));
             E.Ende = std::nan("");
         }),
         "09:15", "18:00", 20, 1, stEinfach, ftHalbfinale, false, false, false},
        {"duration and passes too small", Mit([](auto& E) {
             // Lower bounds: 0 minutes becomes 20 and 0 passes becomes 1.
             E.Spieltyp = stHinRueck;
             E.Minuten = 0;
             E.HinRueckAnzahl = 0;
         }),
         "08:00", "18:00", 20, 1, stHinRueck, ftHalbfinale, false, false, false},
        {"duration and passes too large", Mit([](auto& E) {
             // Upper bounds: 45 minutes becomes 30 and 12 passes becomes 9.
             E.Spieltyp = stHinRueck;
             E.Minuten = 45;
             E.HinRueckAnzahl = 12;
         }),
         "08:00", "18:00", 30, 9, stHinRueck, ftHalbfinale, false, false, false},
        {"championship keeps its structure", Mit([](auto& E) { E.Spieltyp = stMeisterschaft; }), "08:00",
         "18:00", 20, 1, stMeisterschaft, ftHalbfinale, true, true, true},
        {"no groups: no intermediate round, no placement", Mit([](auto& E) {
             // Without groups an intermediate round cannot exist, so normalisation also drops it
             // and the placement flag.
             E.Spieltyp = stMeisterschaft;
             E.GruppenS = false;
         }),
         "08:00", "18:00", 20, 1, stMeisterschaft, ftHalbfinale, false, false, false},
        {"no intermediate round: no placement", Mit([](auto& E) {
             // Placement depends on the intermediate round, so clearing that round clears
             // placement while groups stay.
             E.Spieltyp = stMeisterschaft;
             E.ZwischenrundeS = false;
         }),
         "08:00", "18:00", 20, 1, stMeisterschaft, ftHalbfinale, true, false, false},
        {"modes out of range", Mit([](auto& E) {
             // Enum values outside their ranges fall back separately: the match mode to stEinfach,
             // the final mode to ftKein rather than the default ftHalbfinale.
             E.Spieltyp = static_cast<TSpieltyp>(7);
             E.Finaltyp = static_cast<TFinaltyp>(-1);
         }),
         "08:00", "18:00", 20, 1, stEinfach, ftKein, false, false, false},
    };
    // SCOPED_TRACE names the failing case in any expectation inside the loop.
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TEinstellungen E = F.Ein;
        // Normalises E in place; the case's Ein stays unchanged for the trace.
        EinstellungenNormalisieren(E);
        EXPECT_EQ(UhrzeitText(E.Zeit), F.Zeit);
        EXPECT_EQ(UhrzeitText(E.Ende), F.Ende);
        // Times are fractions of a day, so a value below 1.0 means that no day offset survived,
        // which matters for the ZeitAmSpieltag case.
        EXPECT_LT(E.Zeit, 1.0);
        EXPECT_LT(E.Ende, 1.0);
        EXPECT_EQ(E.Minuten, F.Minuten);
        EXPECT_EQ(E.HinRueckAnzahl, F.Durchgaenge);
        EXPECT_EQ(E.Spieltyp, F.Spieltyp);
        EXPECT_EQ(E.Finaltyp, F.Finaltyp);
        EXPECT_EQ(E.GruppenS, F.GruppenS);
        EXPECT_EQ(E.ZwischenrundeS, F.ZwischenrundeS);
        EXPECT_EQ(E.VorrundePlatzierungS, F.PlatzierungS);
    }
}

// An empty or whitespace-only name yields the bare title. Any other name is appended after a colon
// and a space.
TEST(SpielleitungEinstellungen, TitelNenntDasTurnierNurMitNamen) {
    EXPECT_EQ(SpielleitungTitel(""), "Spielleitung");
    EXPECT_EQ(SpielleitungTitel("   "), "Spielleitung");
    EXPECT_EQ(SpielleitungTitel("Hallencup"), "Spielleitung: Hallencup");
}

// --- enabling rules of the settings tab ------------------------------------------------------

TEST(SpielleitungEinstellungen, StrukturfelderFolgenDemSpielmodus) {
    // The visibility and enabling flags that EinstellungsZustand must report for one mode and
    // structure.
    struct TFall {
        const char* Name;
        TSpieltyp Spieltyp;
        bool GruppenS, ZwischenrundeS;
        bool StrukturSichtbarS, DurchgaengeSichtbarS, ZwischenrundeAktivS, PlatzierungAktivS;
    };
    // Placement stays enabled only for a championship with both groups and an intermediate round,
    // and home-and-away alone shows the passes field.
    const std::vector<TFall> Faelle = {
        {"simple round robin", stEinfach, true, true, false, false, false, false},
        {"home and away", stHinRueck, true, true, false, true, false, false},
        {"championship with groups and intermediate round", stMeisterschaft, true, true, true, false, true,
         true},
        {"championship without groups", stMeisterschaft, false, true, true, false, false, false},
        {"championship without intermediate round", stMeisterschaft, true, false, true, false, true, false},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // A fresh window per case, so one case's structure change cannot leak into the next.
        TFenster W;
        auto& Z = W.Oeffnen();
        TEinstellungen E;
        E.Spieltyp = F.Spieltyp;
        E.GruppenS = F.GruppenS;
        E.ZwischenrundeS = F.ZwischenrundeS;
        // Always ticked, so the check on the read settings shows it surviving only where the
        // placement box is enabled.
        E.VorrundePlatzierungS = true;
        // Without matches a structure change asks nothing and is accepted. With matches the
        // refusal test shows a confirmation memo.
        ASSERT_TRUE(Z.StrukturAendern(E));
        const TEinstellungsZustand S = Z.EinstellungsZustand();
        EXPECT_EQ(S.StrukturSichtbarS, F.StrukturSichtbarS);
        EXPECT_EQ(S.DurchgaengeSichtbarS, F.DurchgaengeSichtbarS);
        EXPECT_EQ(S.ZwischenrundeAktivS, F.ZwischenrundeAktivS);
        EXPECT_EQ(S.PlatzierungAktivS, F.PlatzierungAktivS);
        // A disabled or hidden box keeps its mark on the tab; only the settings read drop it.
        EXPECT_TRUE(Z.Werte().Tab.Einstellungen.VorrundePlatzierungS);
        EXPECT_EQ(Z.Tab().Einstellungen.VorrundePlatzierungS, F.PlatzierungAktivS);
        W.R.SkriptErledigt();
    }
}

// The guest box needs a guest team in the shown category and at least one later round: a final, or
// an intermediate round, which in turn needs groups.
TEST(SpielleitungEinstellungen, GastkastenNurMitGastUndFolgerundenDerGezeigtenKategorie) {
    struct TFall {
        const char* Name;
        bool HerrenGastS;
        int32_t Kategorie;
        TFinaltyp Finaltyp;
        bool GruppenS, ZwischenrundeS;
        bool GastAktivS;
    };
    const std::vector<TFall> Faelle = {
        {"guest and a final", true, 0, ftFinale, false, false, true},
        {"guest without any later round", true, 0, ftKein, false, false, false},
        {"guest, no final but an intermediate round", true, 0, ftKein, true, true, true},
        {"guest, no final, groups only", true, 0, ftKein, true, false, false},
        {"no guest", false, 0, ftHalbfinale, false, false, false},
        {"the guest plays in the other category", true, 1, ftHalbfinale, false, false, false},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TFenster W;
        // Three teams per category, so both categories are populated before the extra team is
        // added.
        W.T.Mannschaftsreihe(3);
        W.T.Mannschaftsreihe(3, true);
        // The case's flag is the third argument. The table expects the guest box active only when
        // it is true, category 0 is shown and a later round exists.
        W.T.Mannschaft("Gäste", 1, F.HerrenGastS);
        auto& Z = W.Oeffnen();
        // The category is chosen before the structure change, so the change applies to the
        // category whose box is checked.
        Z.KategorieWaehlen(F.Kategorie);
        TEinstellungen E;
        E.Spieltyp = stMeisterschaft;
        E.Finaltyp = F.Finaltyp;
        E.GruppenS = F.GruppenS;
        E.ZwischenrundeS = F.ZwischenrundeS;
        E.VorrundePlatzierungS = false;
        ASSERT_TRUE(Z.StrukturAendern(E));
        EXPECT_EQ(Z.EinstellungsZustand().GastAktivS, F.GastAktivS);
    }
}

TEST(SpielleitungEinstellungen, FinalspieleNurWennBeideKategorienFinalspieleHaben) {
    TFenster W;
    // Set in the stored data before opening, so the state reads it on Oeffnen.
    W.T.Daten().Spielplan.FinalspieleZusammenhaltenS = true;
    auto& Z = W.Oeffnen();
    // By default both categories have finals, so the box is enabled and keeps the stored tick.
    EXPECT_TRUE(Z.EinstellungsZustand().FinalspieleAktivS);
    EXPECT_TRUE(Z.Werte().FinalspieleS);

    // The men's final mode as the tab shows it counts before it is stored.
    TEinstellungen Kein;
    Kein.Spieltyp = stMeisterschaft;
    Kein.Finaltyp = ftKein;
    // Choosing ftKein for the shown men's category disables the box and clears the working plan's
    // flag at once, before anything is stored.
    ASSERT_TRUE(Z.StrukturAendern(Kein));
    EXPECT_FALSE(Z.EinstellungsZustand().FinalspieleAktivS);
    EXPECT_FALSE(Z.Werte().FinalspieleS);
    EXPECT_FALSE(Z.Spielplan().FinalspieleZusammenhaltenS);
    // The call reports success, but the next check shows that the disabled box ignored the tick.
    EXPECT_TRUE(Z.FinalspieleAendern(true));
    EXPECT_FALSE(Z.Spielplan().FinalspieleZusammenhaltenS) << "a disabled box stays unchecked";

    // Finals again: the box is usable but the cleared flag does not come back by itself.
    TEinstellungen Finale = Kein;
    Finale.Finaltyp = ftFinale;
    ASSERT_TRUE(Z.StrukturAendern(Finale));
    EXPECT_TRUE(Z.EinstellungsZustand().FinalspieleAktivS);
    // Re-enabling the box does not restore a flag that the disabling cleared.
    EXPECT_FALSE(Z.Werte().FinalspieleS);

    // The women's settings decide as well, while the tab shows the men.
    TFenster Damen;
    Damen.T.Daten().Spielplan.FinalspieleZusammenhaltenS = true;
    // Index 1 is the women's category. Finals missing there disable the box even though category 0
    // is shown, and the stored tick is dropped on opening.
    Damen.T.Daten().Spielplan.AktEinstellungen[1].Finaltyp = ftKein;
    auto& D = Damen.Oeffnen();
    EXPECT_EQ(D.Kategorie(), 0);
    EXPECT_FALSE(D.EinstellungsZustand().FinalspieleAktivS);
    EXPECT_FALSE(D.Spielplan().FinalspieleZusammenhaltenS);
}

TEST(SpielleitungEinstellungen, AbgelehnteStrukturaenderungBehaeltDieUebrigenEingaben) {
    TFenster W;
    W.Punkterunde();
    // Matches exist in the stored data before the window opens, so a structure change now needs
    // confirmation.
    ASSERT_TRUE(W.T.Erstellen(0));
    // spsErstellen opens the settings tab even though matches exist.
    auto& Z = W.Oeffnen(TSpielplanStartSeite::spsErstellen);
    Z.ZeitenSetzen(Uhrzeit(9, 0), 25, 1);

    TEinstellungen Meisterschaft;
    Meisterschaft.Spieltyp = stMeisterschaft;
    // Queued before the call, so the "Einstellung ändern" memo that the change raises is
    // cancelled.
    W.R.KnopfDruecken(Abgebrochen);
    EXPECT_FALSE(Z.StrukturAendern(Meisterschaft));
    EXPECT_THAT(Gefragt(W.R), ElementsAre("Einstellung ändern"));
    // The refused mode change keeps stEinfach, while the duration and start typed just before it
    // stay on the tab.
    EXPECT_EQ(Z.Werte().Tab.Einstellungen.Spieltyp, stEinfach);
    EXPECT_EQ(Z.Werte().Tab.Einstellungen.Minuten, 25);
    EXPECT_EQ(UhrzeitText(Z.Werte().Tab.Einstellungen.Zeit), "09:00");
    // Structure fields stay hidden because the mode is still stEinfach.
    EXPECT_FALSE(Z.EinstellungsZustand().StrukturSichtbarS);
    // The clear button is enabled because the plan holds matches; it turns off once the halls test
    // deletes them.
    EXPECT_TRUE(Z.EinstellungsZustand().LeerenAktivS);
    W.R.SkriptErledigt();
}

TEST(SpielleitungEinstellungen, KategoriewechselUndRegisterwechselSpeichernDasGetippte) {
    TFenster W;
    auto& Z = W.Oeffnen();
    // Typed into category 0 only, not yet in the working copy.
    Z.ZeitenSetzen(Uhrzeit(9, 0), 25, 1);
    // Switching category writes the typed values into the working copy's AktEinstellungen[0] and
    // loads category 1, which still has its default 20 minutes.
    Z.KategorieWaehlen(1);
    EXPECT_EQ(Z.Kategorie(), 1);
    EXPECT_EQ(Z.Werte().Tab.Einstellungen.Minuten, 20);
    EXPECT_EQ(Z.Spielplan().AktEinstellungen[0].Minuten, 25);

    Z.ZeitenSetzen(Uhrzeit(10, 0), 0, 1); // an empty duration field reads as 20
    // Changing the tab stores the shown category 1 as well, so the 0 typed for the duration lands
    // as 20.
    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Spielplan));
    EXPECT_EQ(UhrzeitText(Z.Spielplan().AktEinstellungen[1].Zeit), "10:00");
    EXPECT_EQ(Z.Spielplan().AktEinstellungen[1].Minuten, 20);
    EXPECT_EQ(Z.Turnier().Spielplan.AktEinstellungen[0].Minuten, 20) << "stored in the working copy only";
    // Storing into the working copy counts as an unsaved change, although the tournament itself
    // still has its old settings.
    EXPECT_TRUE(Z.UngespeicherteAenderungenS());
}

// --- tabs ------------------------------------------------------------------------------------

TEST(SpielleitungRegister, StartseiteUndWechsel) {
    // One start page with or without matches, and the tab it must open.
    struct TFall {
        const char* Name;
        TSpielplanStartSeite Seite;
        bool SpieleS;
        TRegister Erwartet;
    };
    using enum TSpielplanStartSeite;
    // Explicit pages win over the automatic choice wherever their tab exists.
    const std::vector<TFall> Faelle = {
        {"automatic without matches", spsAutomatisch, false, TRegister::Einstellungen},
        {"automatic with matches", spsAutomatisch, true, TRegister::Spielplan},
        {"create page with matches", spsErstellen, true, TRegister::Einstellungen},
        {"schedule page", spsSpielplan, true, TRegister::Spielplan},
        // The ranking and scorer tabs exist only with matches; without, their pages open the settings.
        {"ranking page without matches", spsRangliste, false, TRegister::Einstellungen},
        {"ranking page with matches", spsRangliste, true, TRegister::Rangliste},
        {"scorer page with matches", spsTorschuetzen, true, TRegister::Torschuetzen},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TFenster W;
        W.Punkterunde();
        // Matches are created in the stored data, before Oeffnen takes its copy.
        if (F.SpieleS) {
            ASSERT_TRUE(W.T.Erstellen(0));
        }
        auto& Z = W.Oeffnen(F.Seite);
        EXPECT_EQ(Z.Register(), F.Erwartet);
        // Every opening starts on day 1 and category 0, whatever page is chosen.
        EXPECT_EQ(Z.AktiverSpieltag(), 1);
        EXPECT_EQ(Z.Kategorie(), 0);
        // The ranking and scorer tabs are visible exactly when matches exist.
        EXPECT_EQ(Z.RegisterSichtbarS(TRegister::Rangliste), F.SpieleS);
        EXPECT_EQ(Z.RegisterSichtbarS(TRegister::Torschuetzen), F.SpieleS);
        // Choosing the page and tab on opening is not a change to the tournament.
        EXPECT_FALSE(Z.UngespeicherteAenderungenS());
    }

    // Ctrl+Tab stops at the last visible tab.
    {
        TFenster W;
        W.Punkterunde();
        ASSERT_TRUE(W.T.Erstellen(0));
        auto& Z = W.Oeffnen(spsTorschuetzen);
        // +1 from the scorer tab, the last one, is refused and the tab stays.
        EXPECT_FALSE(Z.RegisterWechseln(+1));
        EXPECT_TRUE(Z.RegisterWechseln(-1));
        EXPECT_EQ(Z.Register(), TRegister::Rangliste);
    }

    TFenster W;
    auto& Z = W.Oeffnen();
    // Without matches only the settings and schedule tabs are visible, so each direction stops
    // after one step and a refused step keeps the tab.
    EXPECT_FALSE(Z.RegisterWechseln(-1));
    EXPECT_EQ(Z.Register(), TRegister::Einstellungen);
    EXPECT_TRUE(Z.RegisterWechseln(+1));
    EXPECT_EQ(Z.Register(), TRegister::Spielplan);
    EXPECT_FALSE(Z.RegisterWechseln(+1));
    EXPECT_EQ(Z.Register(), TRegister::Spielplan);
    EXPECT_TRUE(Z.RegisterWechseln(-1));
    EXPECT_EQ(Z.Register(), TRegister::Einstellungen);
}

// --- creating a schedule ---------------------------------------------------------------------

TEST(SpielleitungErstellen, FehlendeHallenOderMannschaftenFragenNurDanach) {
    struct TFall {
        const char* Name;
        int Hallen, Herren, Damen;
        const char* Titel;
        bool HallenDialogS;
    };
    // The third case shows that two men's teams count as missing teams even when the women's
    // category has ten.
    const std::vector<TFall> Faelle = {
        {"no hall", 0, 4, 4, "Hallen erforderlich", true},
        {"no team", 1, 0, 0, "Mannschaften erforderlich", false},
        {"two men's teams beside ten women's", 1, 2, 10, "Mannschaften erforderlich", false},
    };
    for (const auto& F : Faelle) {
        // Each case runs with the memo cancelled and confirmed. Confirming opens the matching
        // editor, which the TFenster callbacks cancel.
        for (const int Antwort : {Abgebrochen, Bestaetigt}) {
            SCOPED_TRACE(std::string(F.Name) + (Antwort == Bestaetigt ? ", confirmed" : ", cancelled"));
            TFenster W;
            for (int i = 0; i < F.Hallen; ++i)
                W.T.Halle();
            W.T.Mannschaftsreihe(F.Herren);
            W.T.Mannschaftsreihe(F.Damen, true);
            auto& Z = W.Oeffnen();
            // Answer for the single memo that reports what is missing.
            W.R.KnopfDruecken(Antwort);
            // Creation fails either way: a cancelled memo stops it, and a confirmed one opens an
            // editor that returns false.
            EXPECT_FALSE(W.Erstellen());
            EXPECT_THAT(Gefragt(W.R), ElementsAre(F.Titel));
            // Halls are checked before teams, so a missing hall opens only the halls dialog and
            // never the teams dialog.
            EXPECT_EQ(W.HallenDialoge, Antwort == Bestaetigt && F.HallenDialogS ? 1 : 0);
            EXPECT_EQ(W.MannschaftenDialoge, Antwort == Bestaetigt && !F.HallenDialogS ? 1 : 0);
            // Nothing is created and the window stays on settings whichever button was pressed.
            EXPECT_EQ(Z.Spielplan().Count(), 0);
            EXPECT_EQ(Z.Register(), TRegister::Einstellungen);
            W.R.SkriptErledigt();
        }
    }
}

TEST(SpielleitungErstellen, NurGastmannschaftenWirdErstNachRueckfrageErstellt) {
    TFenster W;
    W.Punkterunde();
    for (const char* Name : {"Gast A", "Gast B", "Gast C"})
        W.T.Mannschaft(Name, 1, true, true);
    auto& Z = W.Oeffnen();

    // A "no" to the question stops creation before any match or announcement.
    W.R.Antworten(false);
    EXPECT_FALSE(W.Erstellen());
    // Exactly one yes/no question, and it lists the affected categories line by line with CR-LF
    // breaks.
    ASSERT_EQ(W.R.Texte(TRueckfrageArt::JaNein).size(), 1u);
    const std::string Frage = W.R.Texte(TRueckfrageArt::JaNein)[0];
    EXPECT_THAT(Frage, HasSubstr("vorhanden:\r\n- Damen\r\n\r\n"));
    EXPECT_THAT(Frage, Not(HasSubstr("Herren")));
    EXPECT_EQ(Z.Spielplan().Count(), 0);
    EXPECT_TRUE(W.R.Ansagen().empty());

    // With "yes" the same command creates the schedule.
    W.R.Antworten(true);
    EXPECT_TRUE(W.Erstellen());
    EXPECT_GT(Z.Spielplan().Count(), 0);
    W.R.SkriptErledigt();
}

TEST(SpielleitungErstellen, ErfolgZeigtDenSpielplanUndUebernimmtNochNichts) {
    TFenster W;
    W.Punkterunde();
    // Three women's teams add 3·2/2 = 3 matches to the men's six, hence 6 + 3.
    W.T.Mannschaftsreihe(3, true);
    auto& Z = W.Oeffnen();
    Z.ZeitenSetzen(Uhrzeit(9, 0), 15, 1);

    ASSERT_TRUE(W.Erstellen());
    const int Anzahl = Z.Spielplan().Count();
    // The total covers both categories in the one hall.
    EXPECT_EQ(Anzahl, 6 + 3);
    EXPECT_THAT(W.R.Ansagen(), ElementsAre("Spielplan erstellt: 9 Spiele."));
    // A fresh tournament with halls and teams creates without any question; only the announcement
    // is heard.
    EXPECT_TRUE(Gefragt(W.R).empty());
    EXPECT_EQ(Z.Register(), TRegister::Spielplan);
    EXPECT_EQ(Z.AktiverSpieltag(), 1);
    // Made from what the tab showed.
    EXPECT_EQ(Z.Spielplan().PlanEinstellungen[0].Minuten, 15);
    EXPECT_EQ(UhrzeitText(Z.Spielplan().PlanEinstellungen[0].Zeit), "09:00");
    // One hall, so its list on day 1 holds every created match.
    EXPECT_EQ(Z.Hallenlisten()[0].Zeilen.size(), static_cast<std::size_t>(Anzahl));
    EXPECT_EQ(Z.Hallenlisten()[0].Auswahl, 0);

    // The new schedule lives only in the window's working copy. The tournament still has no
    // matches and is not marked for saving until the plan is applied.
    EXPECT_TRUE(Z.UngespeicherteAenderungenS());
    EXPECT_TRUE(Z.SpeichernAktivS());
    EXPECT_EQ(Z.Turnier().Spielplan.Count(), 0);
    EXPECT_FALSE(Z.Turnier().SpeichernS);
    W.R.SkriptErledigt();
}

TEST(SpielleitungErstellen, NeuErstellenAbgebrochenBehaeltDenPlanAberNichtDieAltePlanung) {
    TFenster W;
    W.Punkterunde();
    ASSERT_TRUE(W.T.Erstellen(0));
    // Ids of the stored plan, compared later to show that a cancelled re-creation keeps it.
    const std::vector<int32_t> Vorher = SpielIds(W.T.Daten().Spielplan);
    auto& Z = W.Oeffnen(TSpielplanStartSeite::spsErstellen);
    Z.ZeitenSetzen(Uhrzeit(8, 0), 25, 1);

    // Cancels the "Spielplan neu erstellen" memo shown because a schedule already exists.
    W.R.KnopfDruecken(Abgebrochen);
    EXPECT_FALSE(W.Erstellen());
    EXPECT_THAT(Gefragt(W.R), ElementsAre("Spielplan neu erstellen"));
    // The matches stay, but the plan settings are replaced by the current tab settings (25
    // minutes) even though creation was cancelled.
    EXPECT_EQ(SpielIds(Z.Spielplan()), Vorher);
    EXPECT_EQ(Z.Spielplan().PlanEinstellungen, Z.Spielplan().AktEinstellungen);
    EXPECT_EQ(Z.Spielplan().PlanEinstellungen[0].Minuten, 25);
    EXPECT_EQ(Z.Register(), TRegister::Einstellungen);

    // Clears the record so the second attempt's questions are checked on their own.
    W.R.Leeren();
    W.R.KnopfDruecken(Bestaetigt);
    EXPECT_TRUE(W.Erstellen());
    EXPECT_THAT(Gefragt(W.R), ElementsAre("Spielplan neu erstellen"));
    EXPECT_THAT(W.R.Ansagen(), ElementsAre("Spielplan erstellt: 6 Spiele."));
    W.R.SkriptErledigt();
}

TEST(SpielleitungErstellen, ZuKurzerTagSchlaegtEinSpaeteresTagesendeVor) {
    TFenster W;
    W.T.Halle();
    // Eight teams give 8·7/2 = 28 matches. At 20 minutes each in one hall that is 560 minutes, far
    // beyond the 240 minutes from 08:00 to 12:00.
    W.T.Mannschaftsreihe(8);
    W.T.EinstellenBeide([](TEinstellungen& E) {
        E.Spieltyp = stEinfach;
        E.Finaltyp = ftKein;
        E.Zeit = Uhrzeit(8, 0);
        E.Ende = Uhrzeit(12, 0);
        E.Minuten = 20;
    });
    auto& Z = W.Oeffnen();

    // "No" to the later day end leaves the plan empty and the tab end at 12:00.
    W.R.Antworten(false);
    EXPECT_FALSE(W.Erstellen());
    EXPECT_EQ(Z.Spielplan().Count(), 0);
    EXPECT_EQ(UhrzeitText(Z.Werte().Tab.Einstellungen.Ende), "12:00");

    // The first "no" was consumed, so this "yes" answers the question of the second attempt.
    W.R.Antworten(true);
    ASSERT_TRUE(W.Erstellen());
    // The accepted proposal lets all 28 matches be placed on the day.
    ASSERT_EQ(Z.Spielplan().Count(), 28);
    int64_t Schluss = 0;
    // The last match's time of day in minutes plus its 20-minute duration is the latest end, which
    // should equal the proposed day end.
    for (const TSpielRec& S : Z.Spielplan().GetListe())
        Schluss = std::max(Schluss, TageszeitMinuten(S.Zeit) + 20);
    // Minutes divided by the 1440 minutes of a day give the day fraction that UhrzeitText expects.
    const std::string NeuesEnde = UhrzeitText(static_cast<double>(Schluss) / 1440.0);
    EXPECT_GT(Schluss, 12 * 60);

    // Two yes/no questions in the record: the one answered "no" and the one answered "yes".
    const auto Fragen = W.R.Texte(TRueckfrageArt::JaNein);
    ASSERT_EQ(Fragen.size(), 2u);
    // The proposal names each affected category with its old and new end. The women's category is
    // not named here.
    EXPECT_THAT(Fragen[1], HasSubstr("\r\n\r\nHerren: von 12:00 auf " + NeuesEnde + "\r\n\r\n"));
    EXPECT_THAT(Fragen[1], Not(HasSubstr("Damen")));
    // The accepted end is written to the tab and to the men's plan settings, while the women's
    // current settings keep 12:00.
    EXPECT_EQ(UhrzeitText(Z.Werte().Tab.Einstellungen.Ende), NeuesEnde);
    EXPECT_EQ(UhrzeitText(Z.Spielplan().PlanEinstellungen[0].Ende), NeuesEnde);
    EXPECT_EQ(UhrzeitText(Z.Spielplan().AktEinstellungen[1].Ende), "12:00");
    W.R.SkriptErledigt();
}

// --- the schedule tab ------------------------------------------------------------------------

// Two days in the halls "Nord" and "Süd". Matches are added out of order; on day 2 two matches
// of "Süd" start at 09:00, the one with the higher id first in the list.
struct TZweiTage : TFenster {
    // Hall ids 0 and 1 match the list indices used below, so list 0 is "Nord" and list 1 is "Süd".
    TZweiTage() {
        T.Daten().Hallen.Add({0, "Nord", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        T.Daten().Hallen.Add({1, "Süd", THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
        // H and D hold the new teams' ids, in creation order, for the men's and women's category.
        const auto H = T.Mannschaftsreihe(4);
        const auto D = T.Mannschaftsreihe(3, true);
        // Two days, so the day selector and the day paging commands have somewhere to go.
        T.Daten().Spielplan.TurniertageAnzahl = 2;
        // Arguments are id, day, hour, minute, hall, side 1 and side 2. Id 5 comes before id 4 in
        // the stored list, although the Süd list on day 2 must show 4 first.
        Spiel(5, 2, 9, 0, 1, H[0], H[3]);
        Spiel(0, 1, 9, 0, 0, H[0], H[1]);
        Spiel(1, 1, 8, 0, 0, H[2], H[3]);
        Spiel(2, 1, 8, 0, 1, D[0], D[1]);
        Spiel(3, 2, 10, 0, 0, H[0], H[2]);
        Spiel(4, 2, 9, 0, 1, H[1], H[2]);
        Spiel(6, 2, 8, 30, 1, D[0], D[2]);
    }

    // Builds a record for the two teams and the hall, then overrides its id, number and time
    // before appending it.
    void Spiel(int32_t AId, int32_t ATag, int AStunde, int AMinute, int32_t AHalle, int32_t AM1,
               int32_t AM2) {
        TSpielRec S = T.Daten().Spielplan.NewSpielRec(AM1, AM2, AHalle);
        S.Id = AId;
        // The match number is id + 1, so the row for id 1 shows "2".
        S.SpielNr = AId + 1;
        // The day part goes into the stored time, and the hall lists split by it.
        S.Zeit = ZeitAmSpieltag(ATag, Uhrzeit(AStunde, AMinute));
        T.Daten().Spielplan.Add(S);
    }
};

TEST(SpielleitungSpielplan, EinSpielNachFreiwuerfenNenntDenSieger) {
    TZweiTage W;
    // Match id 1 (08:00 in "Nord", added third): level after extra time, side 2 wins the free throws.
    TSpielRec S = W.T.Daten().Spielplan.GetListe()[2];
    ASSERT_EQ(S.Id, 1);
    S.Runde = TRundentyp::rtFinale;
    S.SpielStatus = TSpielStatus::ssGespielt;
    // 2:2 in regular time plus 1:1 in extra time gives the 3:3 the row shows.
    S.Tore = {2, 2};
    S.VerlaengerungTore = {1, 1};
    // Side 2 of id 1 is H[3], which the list names "Herren Elche".
    S.BevorzugteMannschaft = 2;
    // The record is replaced in the stored data before Oeffnen, so the window's copy carries the
    // result.
    W.T.Daten().Spielplan.Put(2, S);
    auto& Z = W.Oeffnen();
    // Cell 4 is the result column, and row 0 of "Nord" on day 1 is id 1.
    EXPECT_EQ(Z.Hallenlisten()[0].Zeilen[0].Zellen[4], "3:3 n.V. n.FW., Sieger Herren Elche");
}

TEST(SpielleitungSpielplan, ListenZeigenDenTagJeHalleNachZeitUndId) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    ASSERT_EQ(Z.Register(), TRegister::Spielplan);
    const auto& L = Z.Hallenlisten();
    // Day 1 in "Nord": id 1 at 08:00 before id 0 at 09:00, sorted by time whatever the stored
    // order.
    EXPECT_EQ(SpielIds(L[0]), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(SpielIds(L[1]), (std::vector<int32_t>{2}));
    EXPECT_EQ(L[0].Name, "Halle Nord");
    EXPECT_EQ(L[1].Name, "Halle Süd");
    EXPECT_TRUE(L[1].VorhandenS && L[1].SichtbarS);
    // The third list slot exists without a hall, so it is neither present nor visible.
    EXPECT_FALSE(L[2].VorhandenS || L[2].SichtbarS);
    // Cells by column: 0 number, 1 time, 2 and 3 teams, 6 round, 7 category.
    const auto& Z0 = L[0].Zeilen[0].Zellen;
    EXPECT_EQ(Z0[0], "2");
    EXPECT_EQ(Z0[1], "08:00");
    EXPECT_EQ(Z0[2], "Herren Dachse");
    EXPECT_EQ(Z0[3], "Herren Elche");
    EXPECT_EQ(Z0[6], "Punkterunde");
    EXPECT_EQ(Z0[7], "Herren");
    EXPECT_EQ(L[1].Zeilen[0].Zellen[2], "Damen Adler");
    EXPECT_EQ(L[1].Zeilen[0].Zellen[7], "Damen");
    // Nothing remembered yet: every list starts on its first match.
    EXPECT_EQ(L[0].Auswahl, 0);
    EXPECT_EQ(L[1].Auswahl, 0);

    // Two days make the selector visible. On day 1 only "next" is enabled.
    EXPECT_TRUE(Z.SpieltagAuswahlSichtbarS());
    EXPECT_THAT(Z.Spieltage(), ElementsAre("Tag 1", "Tag 2"));
    EXPECT_FALSE(Z.VorherigerTagAktivS());
    EXPECT_TRUE(Z.NaechsterTagAktivS());
    // The second argument false is the selector path and says nothing. The lists are rebuilt for
    // day 2.
    ASSERT_TRUE(Z.SpieltagWechseln(2, false));
    EXPECT_EQ(SpielIds(L[0]), (std::vector<int32_t>{3}));
    // Süd on day 2: id 6 at 08:30, then the two 09:00 matches by ascending id, 4 before 5.
    EXPECT_EQ(SpielIds(L[1]), (std::vector<int32_t>{6, 4, 5}));
    EXPECT_EQ(L[1].Zeilen[0].Zellen[1], "08:30");
    EXPECT_TRUE(Z.VorherigerTagAktivS());
    EXPECT_FALSE(Z.NaechsterTagAktivS());
}

TEST(SpielleitungSpielplan, TagwechselBehaeltDieGemerkteHalle) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    // Selecting row 0 of list 1 remembers that hall and match, id 2 on day 1.
    Z.ZeileGewaehlt(1, 0);
    EXPECT_EQ(Z.LetzteHalleId(), 1);
    EXPECT_EQ(Z.LetzteSpielId(), 2);

    // On the new day the remembered hall keeps the focus and gets its first row. "Nord" has no
    // selection (-1), and the day is announced because the second argument is true.
    ASSERT_TRUE(Z.SpieltagWechseln(2, true));
    EXPECT_EQ(Z.AktiverSpieltag(), 2);
    EXPECT_EQ(Z.Hallenlisten()[1].Auswahl, 0);
    EXPECT_EQ(Z.Hallenlisten()[1].Zeilen[0].SpielId, 6);
    // -1 means no row selected in that list.
    EXPECT_EQ(Z.Hallenlisten()[0].Auswahl, -1);
    EXPECT_EQ(Z.FokusListe(), 1);
    EXPECT_THAT(W.R.Ansagen(), ElementsAre("Tag 2"));

    // The same day, also when asked beyond the last one, changes nothing.
    EXPECT_FALSE(Z.SpieltagWechseln(2, true));
    EXPECT_FALSE(Z.SpieltagWechseln(9, true));
    EXPECT_EQ(W.R.Ansagen().size(), 1u);

    // From the day selector: no announcement.
    ASSERT_TRUE(Z.SpieltagWechseln(0, false));
    EXPECT_EQ(Z.AktiverSpieltag(), 1);
    EXPECT_EQ(Z.Hallenlisten()[1].Auswahl, 0);
    EXPECT_EQ(Z.Hallenlisten()[0].Auswahl, -1);
    EXPECT_EQ(W.R.Ansagen().size(), 1u);
}

// F5 and F8 say the new day, or why the day stays.
TEST(SpielleitungSpielplan, TagBlaetternSagtDenTagOderWarumNicht) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    // Paging before the first day is refused and says why.
    EXPECT_FALSE(Z.SpieltagBlaettern(-1));
    EXPECT_TRUE(Z.SpieltagBlaettern(1));
    EXPECT_FALSE(Z.SpieltagBlaettern(1));
    // Paging is bound to the schedule tab. On the ranking tab it refuses with a hint to the keys
    // and leaves day 2.
    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Rangliste));
    EXPECT_FALSE(Z.SpieltagBlaettern(-1));
    EXPECT_EQ(Z.AktiverSpieltag(), 2);
    EXPECT_THAT(W.R.Ansagen(),
                ElementsAre("Tag 1 ist der erste Spieltag.", "Tag 2", "Tag 2 ist der letzte Spieltag.",
                            "Den Spieltag wechseln F5 und F8 im Register Spielplan."));
}

TEST(SpielleitungSpielplan, FokusGehtAnDieErsteSichtbareListeMitAuswahl) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    // A row of -1 clears the selection of "Nord".
    Z.ZeileGewaehlt(0, -1);
    // The result is (list, row) for the first visible list with a selection, here "Süd" row 0. The
    // remembered hall and match follow it.
    EXPECT_EQ(Z.FokusWiederherstellen(), (std::pair{1, 0}));
    EXPECT_EQ(Z.LetzteSpielId(), 2);
    EXPECT_EQ(Z.LetzteHalleId(), 1);

    // With that list switched off no list has a selection: the first visible takes its first row.
    Z.HalleSchalten(1, false);
    EXPECT_FALSE(Z.Hallenlisten()[1].SichtbarS);
    EXPECT_EQ(Z.FokusWiederherstellen(), (std::pair{0, 0}));
    EXPECT_EQ(Z.Hallenlisten()[0].Auswahl, 0);
    // With no selection anywhere the first visible list takes row 0, which on day 1 in "Nord" is
    // id 1.
    EXPECT_EQ(Z.LetzteSpielId(), 1);
    EXPECT_EQ(Z.LetzteHalleId(), 0);

    // With every list switched off there is nothing to focus.
    Z.HalleSchalten(0, false);
    EXPECT_EQ(Z.FokusWiederherstellen(), std::nullopt);
}

TEST(SpielleitungSpielplan, HallenlisteFokussierenWechseltDasRegisterUndSagtDieHalleAn) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    // Tab shortcut texts, then hall shortcut texts. Captions and announcements below take their
    // key text from these.
    Z.KurztastenSetzen({"Strg+1", "Strg+2", "Strg+3", "Strg+4"},
                       {"Strg+F1", "Strg+F2", "Strg+F3", "Strg+F4"});
    // Row 1 of "Nord" on day 1 is id 0, the match to remember.
    Z.ZeileGewaehlt(0, 1);
    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Einstellungen));

    // The second argument false means the focus comes from elsewhere. The schedule tab is shown
    // and list 1 is returned, and nothing is announced because the screen reader names the newly
    // focused list.
    EXPECT_EQ(Z.HallenlisteFokussieren(1, false), 1);
    EXPECT_EQ(Z.Register(), TRegister::Spielplan);
    // The remembered match is selected again in its list; the other list keeps its row.
    EXPECT_EQ(Z.Hallenlisten()[0].Auswahl, 1);
    EXPECT_EQ(Z.Hallenlisten()[1].Auswahl, 0);
    EXPECT_EQ(Z.LetzteSpielId(), 2);
    // The focus moves: the screen reader names the list itself. Pressed again in that list, the
    // focus stays, and the program says where the user is.
    EXPECT_THAT(W.R.Ansagen(), ElementsAre());
    // The second argument true: the focus is already in that list, so the hall and its key are
    // announced instead.
    EXPECT_EQ(Z.HallenlisteFokussieren(1, true), 1);
    EXPECT_THAT(W.R.Ansagen(), ElementsAre("Halle Süd (Strg+F2)"));
    // Index 1 shows as hall 2 with "&2" as its access key; the register caption uses index 1 of
    // the tab texts.
    EXPECT_EQ(Z.HallenSchalterCaption(1), "Halle &2 (Strg+F2)");
    EXPECT_EQ(Z.RegisterCaption(TRegister::Spielplan), "Spielplan (Strg+2)");

    // No third hall, and a list switched off: nothing.
    EXPECT_EQ(Z.HallenlisteFokussieren(2, true), std::nullopt);
    Z.HalleSchalten(0, false);
    EXPECT_EQ(Z.HallenlisteFokussieren(0, true), std::nullopt);
    EXPECT_EQ(W.R.Ansagen().size(), 1u);
}

// A result stored in one hall leaves the other hall's row where the user left it, and the focus
// returns to the hall the result came from.
TEST(SpielleitungSpielplan, EinErgebnisLaesstDieAndereHalleAufIhrerZeile) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    // Day 2, so "Süd" has three rows to choose from.
    ASSERT_TRUE(Z.SpieltagWechseln(2, false));
    // Row 2 of "Süd" is id 5. "Nord" is selected last, so the result goes to id 3 in list 0.
    Z.ZeileGewaehlt(1, 2);
    Z.ZeileGewaehlt(0, 0);
    // The callback plays the result dialog: it edits the record, asks AVorher whether the change
    // may be taken and stores it into the copy only then.
    Z.ErgebnisEingeben(0, [](TSpielplan& AKopie, int AIndex, const TSpielUebernehmenEvent& AVorher) {
        TSpielRec Neu = AKopie.Get(AIndex);
        const TSpielRec Alt = Neu;
        Neu.SpielStatus = TSpielStatus::ssGespielt;
        Neu.Tore = {3, 1};
        // A refusal by AVorher leaves the copy untouched and reports the dialog as cancelled.
        if (!AVorher(Alt, false, Neu))
            return false;
        AKopie.Put(AIndex, Neu);
        return true;
    });
    ASSERT_EQ(Z.Hallenlisten()[0].Zeilen[0].Zellen[4].substr(0, 3), "3:1");
    // Storing the result rebuilds the lists without moving the other hall's selection off row 2.
    EXPECT_EQ(Z.Hallenlisten()[1].Auswahl, 2);
    EXPECT_EQ(Z.FokusListe(), 0);
    EXPECT_EQ(Z.FokusWiederherstellen(), (std::pair{0, 0}));
}

// Ctrl+E on a match whose teams are still placeholders: the box says why, once; an
// announcement besides it would be heard twice.
TEST(SpielleitungSpielplan, EinPlatzhalterspielErklaertSichEinmal) {
    TZweiTage W;
    // Id 7 on day 1 at 11:00 in "Nord", with placeholder codes for both sides, so its teams are
    // not real teams yet.
    W.Spiel(7, 1, 11, 0, 0, PlatzhalterCode(false, 1, 1), PlatzhalterCode(false, 1, 2));
    auto& Z = W.Oeffnen();
    const auto& Zeilen = Z.Hallenlisten()[0].Zeilen;
    // Rows are sorted by time, so the placeholder match is found by its id rather than by
    // position.
    const auto Zeile =
        std::find_if(Zeilen.begin(), Zeilen.end(), [](const auto& AZ) { return AZ.SpielId == 7; });
    ASSERT_NE(Zeile, Zeilen.end());
    Z.ZeileGewaehlt(0, static_cast<int>(Zeile - Zeilen.begin()));
    bool GeoeffnetS = false;
    // The dialog must not open for a placeholder match; the flag proves it stayed shut.
    Z.ErgebnisEingeben(0, [&](TSpielplan&, int, const TSpielUebernehmenEvent&) {
        GeoeffnetS = true;
        return false;
    });
    EXPECT_FALSE(GeoeffnetS);
    // The explanation comes as one information box and no announcement, so it is heard only once.
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::Information), ElementsAre(HasSubstr("Platzhalter")));
    EXPECT_THAT(W.R.Ansagen(), ElementsAre());
}

// When each command of the hall lists can run: a match command needs a selected match, adding a
// list, the whole-schedule commands matches, and all of them the schedule tab. A result on a
// placeholder match stays reachable by its key (the result entry explains), not from the menu.
TEST(SpielleitungSpielplan, HallenbefehleKoennenNurMitIhrerVoraussetzung) {
    using B = THallenBefehl;
    TZweiTage W;
    W.Spiel(7, 1, 11, 0, 0, PlatzhalterCode(false, 1, 1), PlatzhalterCode(false, 1, 2));
    auto& Z = W.Oeffnen();
    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Spielplan));
    const auto& Zeilen = Z.Hallenlisten()[0].Zeilen;
    // Row index of the placeholder match id 7 in list 0.
    const int Platzhalterzeile = static_cast<int>(
        std::find_if(Zeilen.begin(), Zeilen.end(), [](const auto& AZ) { return AZ.SpielId == 7; }) -
        Zeilen.begin());
    struct TFall {
        const char* Lage;
        int Zeile; // selected in list 0; -1 none
        int Liste; // the list with the focus; -1 none
        std::vector<B> Moeglich;
    };
    // Rueckzug is not in this table; its own test below covers it.
    const std::vector<B> Alle = {B::Hinzufuegen, B::Bearbeiten, B::Ergebnis, B::Torschuetzenproblem,
                                 B::Pause,       B::Spaeter,    B::Frueher,  B::Spielnummern,
                                 B::Platzhalter, B::Loeschen};
    // Without a selected row only adding and the whole-schedule commands remain. Without a focused
    // list adding goes as well.
    const std::vector<TFall> Faelle = {
        {"a match selected", 0, 0, Alle},
        {"the placeholder match", Platzhalterzeile, 0, Alle},
        {"no selection", -1, 0, {B::Hinzufuegen, B::Torschuetzenproblem, B::Spielnummern, B::Platzhalter}},
        {"no list", 0, -1, {B::Torschuetzenproblem, B::Spielnummern, B::Platzhalter}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Lage);
        // The selection in list 0 is set anew for each case and otherwise would carry over.
        Z.ZeileGewaehlt(0, Fall.Zeile);
        for (const B Befehl : Alle) {
            SCOPED_TRACE(static_cast<int>(Befehl));
            const bool MoeglichS =
                std::find(Fall.Moeglich.begin(), Fall.Moeglich.end(), Befehl) != Fall.Moeglich.end();
            // HallenBefehlListe gives the list a command would run in, or nothing when the command
            // cannot run in this state.
            EXPECT_EQ(Z.HallenBefehlListe(Befehl, Fall.Liste).has_value(), MoeglichS);
        }
    }
    // The key path accepts a result for the placeholder match, but the menu item is disabled.
    Z.ZeileGewaehlt(0, Platzhalterzeile);
    EXPECT_FALSE(Z.HallenMenuepunktAktivS(B::Ergebnis, 0)) << "the menu offers no result for placeholders";
    EXPECT_TRUE(Z.HallenMenuepunktAktivS(B::Loeschen, 0));
    Z.ZeileGewaehlt(0, 0);
    EXPECT_TRUE(Z.HallenMenuepunktAktivS(B::Ergebnis, 0));
    // Off the schedule tab no hall command has a list, whatever the selection.
    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Rangliste));
    for (const B Befehl : Alle)
        EXPECT_FALSE(Z.HallenBefehlListe(Befehl, 0).has_value()) << "only on the schedule tab";
}

TEST(SpielleitungSpielplan, HallenbefehleUndIhreTasten) {
    // Ctrl+E enters a result and Ctrl+H adds a match; Del and F9 need no modifier.
    EXPECT_EQ(HallenBefehlFuerTaste(Strg("E")), THallenBefehl::Ergebnis);
    EXPECT_EQ(HallenBefehlFuerTaste(Strg("H")), THallenBefehl::Hinzufuegen);
    EXPECT_EQ(HallenBefehlFuerTaste(TKurztaste{false, false, false, "Del"}), THallenBefehl::Loeschen);
    EXPECT_EQ(HallenBefehlFuerTaste(TKurztaste{false, false, false, "F9"}),
              THallenBefehl::Torschuetzenproblem);
    // Ctrl+S, a bare E, E with the same flags as StrgUmschaltC below, and an empty key map to no
    // command.
    for (const TKurztaste& Andere :
         {Strg("S"), TKurztaste{false, false, false, "E"}, TKurztaste{true, false, true, "E"}, TKurztaste{}})
        EXPECT_EQ(HallenBefehlFuerTaste(Andere), std::nullopt) << KurztastenText(Andere);
    // The window's own keys, and the shortcut texts its captions carry from the same table.
    using F = TFensterBefehl;
    // Tab numbers are zero-based: Ctrl+3 gives tab index 2, and Ctrl+F4 gives hall index 3.
    EXPECT_EQ(FensterBefehlFuerTaste(Strg("3")), (TFensterTaste{F::Register, 2}));
    EXPECT_EQ(FensterBefehlFuerTaste(Strg("F4")), (TFensterTaste{F::Halle, 3}));
    EXPECT_EQ(FensterBefehlFuerTaste(TKurztaste{true, false, true, "Tab"}),
              (TFensterTaste{F::RegisterZurueck}));
    EXPECT_EQ(FensterBefehlFuerTaste(Einzeltaste("F8")), (TFensterTaste{F::TagWeiter}));
    EXPECT_EQ(FensterBefehlFuerTaste(Einzeltaste("Escape")), (TFensterTaste{F::Schliessen}));
    EXPECT_EQ(FensterBefehlFuerTaste(Strg("5")), std::nullopt);
    EXPECT_EQ(FensterBefehlFuerTaste(Einzeltaste("F1")), std::nullopt) << "F1 is the help's";
    // Captions take their key text from the same table. Index 2 (Rangliste) reads "Strg+3" and
    // hall index 1 reads "Strg+F2".
    EXPECT_EQ(KurztastenText(RegisterKurztaste(TRegister::Rangliste)), "Strg+3");
    EXPECT_EQ(KurztastenText(HallenKurztaste(1)), "Strg+F2");
    // The ranking and scorer tabs: F9 decides on the ranking tab wherever the focus is; Enter and the
    // copy keys work in the tab's list.
    using A = TAuswertungsBefehl;
    // The second argument of AuswertungsBefehlFuerTaste tells whether the focus is in the tab's
    // list.
    const TKurztaste F9 = Einzeltaste("F9"), Enter = Einzeltaste("Enter"), StrgC = Strg("C"),
                     StrgUmschaltC{true, false, true, "C"};
    // F9 decides only on the ranking tab, with or without focus in its list, and does nothing on
    // the scorer tab.
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Rangliste, false, F9), A::Entscheiden);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Torschuetzen, true, F9), std::nullopt);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Rangliste, true, Enter), A::Erklaeren);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Rangliste, false, Enter), std::nullopt);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Torschuetzen, true, Enter), std::nullopt);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Torschuetzen, true, StrgC), A::Kopieren);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Rangliste, true, StrgUmschaltC), A::KopierenZweiteForm);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Spielplan, true, StrgC), std::nullopt);
    EXPECT_EQ(AuswertungsBefehlFuerTaste(TRegister::Rangliste, false, StrgC), std::nullopt);
    // Runs the check once per language, so every translation must keep access keys unique.
    InJederSprache([](const std::string&) {
        std::vector<std::string> Captions;
        // One caption per hall command plus the match-protocol menu, hence HallenBefehlAnzahl + 1.
        for (const THallenMenuepunkt& Punkt : HallenMenue(SpielleitungTexte()))
            Captions.push_back(Punkt.Caption);
        Captions.push_back(SpielprotokolleMenue(TSpielplan{}).Caption);
        EXPECT_EQ(Captions.size(), HallenBefehlAnzahl + 1);
        // An empty vector means that no two captions share an access key.
        EXPECT_EQ(DoppelteZugriffstasten(Captions), std::vector<std::string>{});
    });
}

TEST(SpielleitungSpielplan, EineHalleUndEinTag) {
    TFenster W;
    W.Punkterunde();
    ASSERT_TRUE(W.T.Erstellen(0));
    auto& Z = W.Oeffnen(TSpielplanStartSeite::spsErstellen);
    // Switched off while the settings tab shows. The single list still counts as visible once the
    // schedule tab opens.
    Z.HalleSchalten(0, false);
    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Spielplan));
    EXPECT_TRUE(Z.Hallenlisten()[0].SichtbarS);
    // A second switch-off on the schedule tab also leaves the only list visible, and the hall
    // switch itself is hidden.
    Z.HalleSchalten(0, false);

    // One hall, one day: both the hall switch and the day selector are hidden, and day paging is
    // disabled.
    EXPECT_FALSE(Z.HallenSchalterSichtbarS());
    EXPECT_TRUE(Z.Hallenlisten()[0].SichtbarS);
    EXPECT_EQ(Z.Hallenlisten()[0].Zeilen.size(), 6u);
    EXPECT_FALSE(Z.SpieltagAuswahlSichtbarS());
    EXPECT_FALSE(Z.VorherigerTagAktivS());
    EXPECT_FALSE(Z.NaechsterTagAktivS());
    // Asking for a day beyond the only one changes nothing and announces nothing.
    EXPECT_FALSE(Z.SpieltagWechseln(2, true));
    EXPECT_TRUE(W.R.Ansagen().empty());
    // Paging, unlike the selector path, always says why the day stays.
    EXPECT_FALSE(Z.SpieltagBlaettern(1));
    EXPECT_THAT(W.R.Ansagen(), ElementsAre("Das Turnier hat nur einen Spieltag."));
    EXPECT_EQ(Z.FokusWiederherstellen(), (std::pair{0, 0}));
}

// --- every command is heard -------------------------------------------------------------------

// The states a window's commands are tried in: the settings tab before the first match, the
// schedule tab without a focused list, a list without a selected row on the last day, the
// ranking tab, a hall list switched off, and a selected match on the last day.
struct TBefehlsLage {
    // Appears in the trace of every failing expectation.
    const char* Name;
    // Builds a new window in the state each time, so one command's effects cannot reach the next.
    std::function<std::unique_ptr<TFenster>()> Herstellen;
    // The focused list handed to the commands; -1 means no list has the focus.
    int Liste;
};

std::vector<TBefehlsLage> BefehlsLagen() {
    // Wraps a preparation step: builds the two-day window, opens it, runs the step on the state
    // and returns it as a TFenster pointer.
    const auto ZweiTage = [](std::function<void(TSpielleitungZustand&)> AVorbereiten) {
        return [AVorbereiten] {
            auto W = std::make_unique<TZweiTage>();
            AVorbereiten(W->Oeffnen());
            return std::unique_ptr<TFenster>(std::move(W));
        };
    };
    return {
        {"settings tab, no matches",
         [] {
             // Two halls but no matches, so the window opens on the settings tab.
             auto W = std::make_unique<TFenster>();
             W->Punkterunde(2);
             W->Oeffnen();
             return W;
         },
         0},
        {"schedule tab, no list focused", ZweiTage([](TSpielleitungZustand&) {}), -1},
        {"last day, list without a selected row",
         ZweiTage([](TSpielleitungZustand& Z) { ASSERT_TRUE(Z.SpieltagWechseln(2, false)); }), 0},
        {"ranking tab",
         ZweiTage([](TSpielleitungZustand& Z) { ASSERT_TRUE(Z.RegisterZeigen(TRegister::Rangliste)); }), 0},
        {"second hall switched off", ZweiTage([](TSpielleitungZustand& Z) { Z.HalleSchalten(1, false); }), 0},
        {"last day, a match selected", ZweiTage([](TSpielleitungZustand& Z) {
             ASSERT_TRUE(Z.SpieltagWechseln(2, false));
             Z.ZeileGewaehlt(1, 0);
         }),
         1},
    };
}

// Every hall-list command, in every state, ends in something the user hears or answers: its
// refusal with the reason, a dialog, a question, or its change announced.
TEST(SpielleitungBefehle, JederListenbefehlWirdGehoert) {
    // Every state times every hall command, each on its own fresh window.
    for (const TBefehlsLage& Lage : BefehlsLagen()) {
        for (int b = 0; b < HallenBefehlAnzahl; ++b) {
            const auto Befehl = static_cast<THallenBefehl>(b);
            // Built per command, so no command runs on the result of the one before.
            const auto W = Lage.Herstellen();
            TSpielleitungZustand& Z = *W->Z;
            // The refusal text if the command cannot run here, otherwise nothing. It must match
            // what the command itself announces.
            const std::optional<std::string> Sperre = Z.HallenBefehlSperre(Befehl, Lage.Liste);
            int Dialoge = 0;
            // Every dialog the command may open counts the call and is cancelled, so no change
            // follows from it.
            TSpielleitungZustand::THallenDialoge D;
            D.Spiel = [&](TSpielBearbeitenZustand&, const TSpielUebernehmenEvent&) {
                // The comma operator counts first and then returns false as the dialog's answer.
                return ++Dialoge, false;
            };
            D.Ergebnis = [&](TSpielplan&, int, const TSpielUebernehmenEvent&) { return ++Dialoge, false; };
            D.Minuten = [&](int32_t) { return ++Dialoge, std::optional<int32_t>{}; };
            D.Rueckzug = [&](TRueckzugZustand&) { return ++Dialoge, false; };
            // Clears the record from setting up the state, so only the command's own output is
            // checked.
            W->R.Leeren();
            // Renumbering and removing ask first; the answer here is no.
            if (!Sperre && (Befehl == THallenBefehl::Spielnummern || Befehl == THallenBefehl::Loeschen))
                W->R.Antworten(false);

            const bool GelaufenS = Z.HallenBefehlAusfuehren(Befehl, Lage.Liste, D);

            SCOPED_TRACE(std::string(Lage.Name) + ", command " + std::to_string(b));
            // A command runs exactly when no refusal reason exists.
            EXPECT_EQ(GelaufenS, !Sperre);
            if (Sperre) {
                EXPECT_THAT(W->R.Ansagen(), ElementsAre(*Sperre));
                EXPECT_EQ(Dialoge, 0);
            } else {
                // A command that runs must open a dialog or leave at least one entry in the
                // record: a question, a box or an announcement.
                EXPECT_GT(Dialoge + static_cast<int>(W->R.Protokoll().size()), 0)
                    << "nothing was said or asked";
            }
        }
    }
}

// The window's own keys: where one can do nothing, it says why; where it says nothing, it acts.
TEST(SpielleitungBefehle, JedeFenstertasteWirktOderSagtWarumNicht) {
    using F = TFensterBefehl;
    // Tab and day paging keys; direct tab and hall keys are appended below.
    std::vector<TFensterTaste> Tasten = {
        {F::RegisterWeiter}, {F::RegisterZurueck}, {F::TagZurueck}, {F::TagWeiter}};
    // One key per tab index and one per hall slot, including slots without a hall.
    for (int i = 0; i < RegisterAnzahl; ++i)
        Tasten.push_back({F::Register, i});
    for (int i = 0; i < HallenlistenAnzahl; ++i)
        Tasten.push_back({F::Halle, i});
    // What the view does with a key that can run, as far as the state decides it.
    const auto Wirkung = [](TSpielleitungZustand& Z, const TFensterTaste& ATaste) {
        switch (ATaste.Befehl) {
        case F::Register:
            return Z.RegisterZeigen(static_cast<TRegister>(ATaste.Nummer));
        case F::RegisterWeiter:
        case F::RegisterZurueck:
            return Z.RegisterWechseln(ATaste.Befehl == F::RegisterWeiter ? 1 : -1);
        case F::Halle:
            return Z.HallenlisteFokussieren(ATaste.Nummer, false).has_value();
        case F::TagZurueck:
        case F::TagWeiter:
            return Z.SpieltagBlaettern(ATaste.Befehl == F::TagZurueck ? -1 : 1);
        // Other commands, such as closing, count as working once accepted.
        default:
            return true;
        }
    };
    for (const TBefehlsLage& Lage : BefehlsLagen()) {
        for (const TFensterTaste& Taste : Tasten) {
            const auto W = Lage.Herstellen();
            TSpielleitungZustand& Z = *W->Z;
            W->R.Leeren();
            SCOPED_TRACE(std::string(Lage.Name) + ", key " + std::to_string(static_cast<int>(Taste.Befehl)) +
                         "/" + std::to_string(Taste.Nummer));
            // With a refusal reason the key must be rejected and exactly that reason announced.
            if (const std::optional<std::string> Sperre = Z.FensterBefehlSperre(Taste)) {
                EXPECT_FALSE(Z.FensterBefehlAnnehmen(Taste));
                EXPECT_THAT(W->R.Ansagen(), ElementsAre(*Sperre));
            } else {
                // Accepted keys must also take effect, so no key passes silently while nothing
                // happens.
                EXPECT_TRUE(Z.FensterBefehlAnnehmen(Taste));
                EXPECT_TRUE(Wirkung(Z, Taste)) << "the key can run but does nothing";
            }
        }
    }
}

// "Mannschaft zieht zurück..." on a selected match: its first team comes preselected, and the
// change is announced as the window's other changes are.
TEST(SpielleitungBefehle, RueckzugAusDerHallenliste) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    Z.ZeileGewaehlt(0, 0); // 08:00 in "Nord": Herren Dachse against Herren Elche
    W.R.Leeren();
    W.R.Antworten(true);
    TSpielleitungZustand::THallenDialoge D;
    std::string Vorausgewaehlt;
    // The dialog reads the preselected team by its index into MannschaftenListe and then applies
    // the withdrawal.
    D.Rueckzug = [&](TRueckzugZustand& ARueckzug) {
        Vorausgewaehlt = ARueckzug.MannschaftenListe()[static_cast<std::size_t>(ARueckzug.Mannschaft())];
        return ARueckzug.Uebernehmen();
    };
    ASSERT_TRUE(Z.HallenBefehlAusfuehren(THallenBefehl::Rueckzug, 0, D));
    // Herren Dachse (H[2]) plays ids 1, 3 and 4 in TZweiTage, hence three open matches.
    EXPECT_EQ(Vorausgewaehlt, "Herren Dachse (3 offene Spiele)");
    EXPECT_THAT(W.R.Ansagen(), ElementsAre("Herren Dachse: 3 Spiele als \"Nicht angetreten\" eingetragen."));
    EXPECT_TRUE(Z.Bearbeitung().SpielplanGeaendertS());
    // The withdrawing team is side 1, so its match shows a forfeit against it.
    EXPECT_EQ(Z.Hallenlisten()[0].Zeilen[0].Zellen[4], "0:5 n.a.");
    W.R.SkriptErledigt();
}

TEST(SpielleitungBefehle, GruendeNennenBefehlUndWeg) {
    TZweiTage W;
    auto& Z = W.Oeffnen();
    // Without a focused list the reason names the command and the key that focuses the first list.
    EXPECT_EQ(Z.HallenBefehlSperre(THallenBefehl::Ergebnis, -1),
              "Ergebnis eingeben: Zuerst eine Hallenliste wählen (Strg+F1).");
    ASSERT_TRUE(Z.RegisterZeigen(TRegister::Torschuetzen));
    EXPECT_EQ(Z.HallenBefehlSperre(THallenBefehl::Loeschen, 0),
              "Spiel löschen geht nur im Register Spielplan (Strg+2).");
    // The last tab is the scorer tab, so paging forward is refused by name.
    EXPECT_EQ(Z.FensterBefehlSperre({TFensterBefehl::RegisterWeiter}),
              "Torschützen ist das letzte Register.");
    // Hall index 2 is the third hall, which TZweiTage does not have.
    EXPECT_EQ(Z.FensterBefehlSperre({TFensterBefehl::Halle, 2}), "Das Turnier hat keine 3. Halle.");
}

// --- closing and the halls button ------------------------------------------------------------

TEST(SpielleitungSchliessen, UnuebernommenerPlanWirdErfragt) {
    struct TFall {
        const char* Name;
        TJaNeinAbbrechen Antwort;
        bool SchliessenS;
        bool UebernommenS;
    };
    const std::vector<TFall> Faelle = {
        {"no: close without the schedule", TJaNeinAbbrechen::Nein, true, false},
        {"yes: apply and close", TJaNeinAbbrechen::Ja, true, true},
        {"cancel: stay open", TJaNeinAbbrechen::Abbrechen, false, false},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TFenster W;
        W.Punkterunde();
        auto& Z = W.Oeffnen();
        // Before any change closing needs no question.
        EXPECT_TRUE(Z.SchliessenErlaubt()) << "nothing changed yet, nothing asked";
        ASSERT_TRUE(W.Erstellen());

        // Answer for the yes/no/cancel question about the unapplied plan.
        W.R.Antworten(F.Antwort);
        EXPECT_EQ(Z.SchliessenErlaubt(), F.SchliessenS);
        EXPECT_THAT(W.R.Texte(TRueckfrageArt::JaNeinAbbrechen),
                    ElementsAre(HasSubstr("noch nicht übernommen")));
        // Only "yes" applies the six matches to the tournament and marks it for saving.
        EXPECT_EQ(W.T.Daten().Spielplan.Count(), F.UebernommenS ? 6 : 0);
        EXPECT_EQ(W.T.Daten().SpeichernS, F.UebernommenS);
        // The working copy keeps its six matches whichever answer was given.
        EXPECT_EQ(Z.Spielplan().Count(), 6);
        W.R.SkriptErledigt();
    }
}

// A stored final-matches flag that the settings cannot have is cleared when the window opens;
// the user changed nothing, so closing asks nothing.
TEST(SpielleitungSchliessen, BereinigteFinalspieleBeimOeffnenSindKeineAenderung) {
    TFenster W;
    W.T.Daten().Spielplan.FinalspieleZusammenhaltenS = true;
    // Finals missing in one category make the stored flag impossible, so opening clears it.
    W.T.Einstellen(true, [](TEinstellungen& E) { E.Finaltyp = ftKein; });
    auto& Z = W.Oeffnen();
    EXPECT_FALSE(Z.Spielplan().FinalspieleZusammenhaltenS);
    EXPECT_FALSE(Z.SpeichernAktivS());
    EXPECT_TRUE(Z.SchliessenErlaubt());
    W.R.SkriptErledigt();
}

TEST(SpielleitungHallen, SchutzLoeschtDenPlanSofortOderLaesstAllesStehen) {
    for (const bool LoeschenS : {true, false}) {
        SCOPED_TRACE(LoeschenS ? "schedule deleted" : "change refused");
        TFenster W;
        // Two halls, so removing the second one leaves one hall standing.
        W.Punkterunde(2);
        ASSERT_TRUE(W.T.Erstellen(0));
        const std::vector<int32_t> Vorher = SpielIds(W.T.Daten().Spielplan);
        auto& Z = W.Oeffnen();
        // A remembered match, so the reset after deletion can be seen.
        Z.ZeileGewaehlt(0, 0);
        ASSERT_GE(Z.LetzteSpielId(), 0);

        // The first answer confirms the first yes/no question. The second answers whether the
        // schedule, which may no longer fit the halls, is deleted.
        W.R.Antworten(true).Antworten(LoeschenS);
        // The callback plays the halls dialog: it selects hall index 1 and removes it, and its
        // result reports the change.
        Z.HallenBearbeiten([](THallenZustand& H) {
            H.SetAuswahl(1);
            return H.Entfernen();
        });
        const auto Fragen = W.R.Texte(TRueckfrageArt::JaNein);
        ASSERT_EQ(Fragen.size(), 2u);
        EXPECT_THAT(Fragen[1],
                    HasSubstr("passt nach dieser Änderung möglicherweise nicht mehr zu den Hallen"));
        // Deletion empties both the stored and the working plan at once, marks the tournament for
        // saving and leaves nothing unsaved in the window.
        if (LoeschenS) {
            EXPECT_EQ(W.T.Daten().Hallen.Count(), 1);
            EXPECT_EQ(W.T.Daten().Spielplan.Count(), 0);
            EXPECT_EQ(Z.Spielplan().Count(), 0);
            EXPECT_TRUE(W.T.Daten().SpeichernS);
            EXPECT_FALSE(Z.UngespeicherteAenderungenS());
            // The remembered match is reset to -1 along with the plan.
            EXPECT_EQ(Z.LetzteSpielId(), -1);
            EXPECT_FALSE(Z.Hallenlisten()[1].VorhandenS);
            // An empty plan disables the clear button.
            EXPECT_FALSE(Z.EinstellungsZustand().LeerenAktivS);
        } else {
            EXPECT_EQ(W.T.Daten().Hallen.Count(), 2);
            EXPECT_EQ(SpielIds(W.T.Daten().Spielplan), Vorher);
            EXPECT_EQ(SpielIds(Z.Spielplan()), Vorher);
            EXPECT_FALSE(W.T.Daten().SpeichernS);
            EXPECT_TRUE(Z.Hallenlisten()[1].VorhandenS);
        }
        W.R.SkriptErledigt();
    }
}

// --- editing from the hall lists --------------------------------------------------------------

// Six matches of four men's teams in one hall, created and shown on the schedule tab.
struct TBearbeitungsFenster : TFenster {
    // Builds the six-match round robin, opens the window and creates the schedule, so every
    // editing test starts on the schedule tab.
    TSpielleitungZustand& Erstellt() {
        Punkterunde();
        auto& Z = Oeffnen();
        // EXPECT rather than ASSERT because the helper returns a reference.
        EXPECT_TRUE(Erstellen());
        // Clears creation's announcement, so tests see only their own questions and announcements.
        R.Leeren();
        return Z;
    }
};

TEST(SpielleitungBearbeiten, LoeschenFragtUndWaehltDieZeileAnDerselbenStelle) {
    for (const bool JaS : {true, false}) {
        SCOPED_TRACE(JaS ? "yes" : "no");
        TBearbeitungsFenster W;
        auto& Z = W.Erstellt();
        // Row 5 is the last of six.
        Z.ZeileGewaehlt(0, 5);
        const std::vector<int32_t> Vorher = SpielIds(Z.Hallenlisten()[0]);
        W.R.Antworten(JaS);
        Z.SpielLoeschen(0);
        const auto& Liste = Z.Hallenlisten()[0];
        if (JaS) {
            EXPECT_EQ(Z.Spielplan().Count(), 5);
            EXPECT_EQ(Liste.Auswahl, 4) << "the position of the deleted row, clamped to the last";
            EXPECT_THAT(W.R.Texte(TRueckfrageArt::Ansage), ElementsAre("Spiel gelöscht."));
        } else {
            EXPECT_EQ(SpielIds(Liste), Vorher);
            EXPECT_TRUE(W.R.Texte(TRueckfrageArt::Ansage).empty());
        }
        W.R.SkriptErledigt();
    }
}

TEST(SpielleitungBearbeiten, ErstesSpielBeginntDenManuellenPlanUndWirdGewaehlt) {
    TFenster W;
    W.T.Halle();
    // One hall and four teams without any matches, so the first added match starts a manual plan.
    const std::vector<int32_t> Teams = W.T.Mannschaftsreihe(4);
    auto& Z = W.Oeffnen(TSpielplanStartSeite::spsSpielplan);
    int Dialoge = 0;
    // The first call takes the dialog's defaults. The second sets both sides to the other two
    // teams and then applies through AVorher like any edit.
    const TSpielleitungZustand::TSpielDialog Dialog = [&](TSpielBearbeitenZustand& AZustand,
                                                          const TSpielUebernehmenEvent& AVorher) {
        // The second match is played by the other two teams.
        if (++Dialoge == 2) {
            AZustand.SetSeite(1, Teams[2]);
            AZustand.SetSeite(2, Teams[3]);
        }
        return AZustand.Uebernehmen(AVorher);
    };
    // Each call opens the dialog once, hence two dialogs for two matches.
    Z.SpielHinzufuegen(0, Dialog);
    Z.SpielHinzufuegen(0, Dialog);
    EXPECT_EQ(Dialoge, 2);
    ASSERT_EQ(Z.Spielplan().Count(), 2);
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::Textdialog), ElementsAre(HasSubstr("manuellen Spielplan")))
        << "the manual start is explained once";
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::Ansage), ElementsAre("Spiel hinzugefügt.", "Spiel hinzugefügt."));
    const auto& Liste = Z.Hallenlisten()[0];
    ASSERT_EQ(Liste.Zeilen.size(), 2u);
    // The selection follows the newly added match, the second in the plan.
    EXPECT_EQ(Liste.Zeilen[static_cast<std::size_t>(Liste.Auswahl)].SpielId, Z.Spielplan().Get(1).Id);
    EXPECT_EQ(Liste.Zeilen[1].Zellen[1], "08:20") << "after the selected match, one duration later";
    W.R.SkriptErledigt();
}

TEST(SpielleitungBearbeiten, VerschiebenUmDieMinutenDesDialogs) {
    TBearbeitungsFenster W;
    auto& Z = W.Erstellt();
    Z.ZeileGewaehlt(0, 0);
    // Start of the first match in minutes, the base for the shift below.
    const int64_t Vorher = Minute(Z.Spielplan().Get(0).Zeit);
    // Direction +1 moves later. The dialog is offered the match's duration and returns 10 minutes.
    Z.AbHierVerschieben(0, 1, [](int32_t AVorschlag) {
        EXPECT_EQ(AVorschlag, 20) << "the match's duration is proposed";
        return std::optional<int32_t>(10);
    });
    EXPECT_EQ(Minute(Z.Spielplan().Get(0).Zeit), Vorher + 10);
    // An empty optional is the cancelled dialog: nothing moves and nothing is announced.
    Z.AbHierVerschieben(0, -1, [](int32_t) { return std::optional<int32_t>(); });
    EXPECT_EQ(Minute(Z.Spielplan().Get(0).Zeit), Vorher + 10) << "a cancelled dialog moves nothing";
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::Ansage), ElementsAre("Spiele um 10 Minuten später gesetzt."));
    W.R.SkriptErledigt();
}

// A shift the schedule cannot take (past the day's end, before its start) moves nothing and
// says why: it used to close the minutes dialog without a word.
TEST(SpielleitungBearbeiten, EineVerweigerteVerschiebungSagtIhrenGrund) {
    TBearbeitungsFenster W;
    auto& Z = W.Erstellt();
    Z.ZeileGewaehlt(0, 0);
    const TSpieleListe Vorher = Z.Spielplan().GetListe();
    // 20·60 = 1200 minutes, twenty hours: later runs past the day's end and earlier runs before
    // its start.
    Z.AbHierVerschieben(0, 1, [](int32_t) { return std::optional<int32_t>(20 * 60); });
    Z.AbHierVerschieben(0, -1, [](int32_t) { return std::optional<int32_t>(20 * 60); });
    // Both refused shifts leave every record as it was.
    EXPECT_EQ(Z.Spielplan().GetListe(), Vorher);
    const auto Meldungen = W.R.Texte(TRueckfrageArt::Information);
    ASSERT_EQ(Meldungen.size(), 2u);
    EXPECT_THAT(Meldungen[0], HasSubstr("Die Spiele können nicht verschoben werden"));
    EXPECT_EQ(Meldungen[1], "Die Spiele können nicht weiter nach vorne verschoben werden.");
    EXPECT_TRUE(W.R.Texte(TRueckfrageArt::Ansage).empty());
    W.R.SkriptErledigt();
}

TEST(SpielleitungBearbeiten, TorschuetzenproblemWirdGewaehltUndAngesagt) {
    TBearbeitungsFenster W;
    auto& Z = W.Erstellt();
    // Six unplayed matches have no scorer problem, so the search reports that none is left.
    Z.NaechstesTorschuetzenProblem(0);
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::Information),
                ElementsAre("Keine weiteren Torschützenprobleme gefunden."));
    // A played match without scorers although goals fell, with a team that has players.
    auto& Kopie = Z.Bearbeitung().Arbeitskopie();
    TSpielRec Spiel = Kopie.Get(3);
    // A player for side 1's team, so the missing scorers count as a problem.
    W.T.Spieler(Spiel.IdM1, 100, "Anna", "Alt");
    Spiel.SpielStatus = TSpielStatus::ssGespielt;
    Spiel.Tore = {2, 1};
    Kopie.Put(3, Spiel);
    // The search selects the match and announces its number rather than showing a box.
    Z.NaechstesTorschuetzenProblem(0);
    const auto& Liste = Z.Hallenlisten()[0];
    ASSERT_GE(Liste.Auswahl, 0);
    EXPECT_EQ(Liste.Zeilen[static_cast<std::size_t>(Liste.Auswahl)].SpielId, Spiel.Id);
    // The announcement carries the match number, not its id.
    EXPECT_THAT(W.R.Texte(TRueckfrageArt::Ansage),
                ElementsAre(HasSubstr("Spiel " + std::to_string(Spiel.SpielNr) + " gefunden")));
    W.R.SkriptErledigt();
}

// --- recovery ---------------------------------------------------------------------------------

// Every change the user confirms is reported at once with the tournament as the window shows it;
// looking around, and what the user cancelled, is not.
TEST(SpielleitungWiederherstellung, JedeBestaetigteAenderungWirdMitDemSichtbarenStandGemeldet) {
    struct TFall {
        const char* Was;
        std::function<void(TBearbeitungsFenster&, TSpielleitungZustand&)> Tun;
        int Meldungen;
    };
    // Makes a result dialog storing ATore:1. Like the dialog elsewhere it asks AVorher before
    // putting the record.
    const auto Ergebnis = [](int32_t ATore) {
        // Each case gets its own callback with the goals captured by value.
        return [ATore](TSpielplan& AKopie, int AIndex, const TSpielUebernehmenEvent& AVorher) {
            TSpielRec Neu = AKopie.Get(AIndex);
            const TSpielRec Alt = Neu;
            Neu.SpielStatus = TSpielStatus::ssGespielt;
            Neu.Tore = {ATore, 1};
            if (!AVorher(Alt, false, Neu))
                return false;
            AKopie.Put(AIndex, Neu);
            return true;
        };
    };
    const std::vector<TFall> Faelle = {
        {"result stored", [&](auto&, auto& Z) { Z.ErgebnisEingeben(0, Ergebnis(4)); }, 1},
        {"result dialog cancelled",
         [](auto&, auto& Z) { Z.ErgebnisEingeben(0, [](TSpielplan&, int, const auto&) { return false; }); },
         0},
        {"match deleted",
         [](auto& W, auto& Z) {
             // "Yes" to the deletion question, so the deletion goes through and is reported.
             W.R.Antworten(true);
             Z.SpielLoeschen(0);
         },
         1},
        {"deletion refused",
         [](auto& W, auto& Z) {
             W.R.Antworten(false);
             Z.SpielLoeschen(0);
         },
         0},
        {"pause inserted", [](auto&, auto& Z) { Z.PauseEinfuegen(0); }, 1},
        {"moved later",
         [](auto&, auto& Z) { Z.AbHierVerschieben(0, 1, [](int32_t) { return std::optional<int32_t>(5); }); },
         1},
        {"points per win stored",
         [](auto& W, auto& Z) {
             // Confirms the memo that changing points per win raises.
             W.R.KnopfDruecken(Bestaetigt);
             Z.PunkteSiegAendern(true);
         },
         1},
        {"settings stored by leaving the tab",
         [](auto&, auto& Z) {
             // Entering the settings tab and leaving it stores the settings into the working copy,
             // which counts as one reported change.
             Z.RegisterZeigen(TRegister::Einstellungen);
             Z.RegisterZeigen(TRegister::Spielplan);
         },
         1},
        {"applied", [](auto&, auto& Z) { Z.Uebernehmen(); }, 1},
        {"looking around",
         [](auto&, auto& Z) {
             // Selecting a row, checking and switching to the ranking tab change nothing, so
             // nothing is reported.
             Z.ZeileGewaehlt(0, 3);
             Z.Pruefen();
             Z.RegisterZeigen(TRegister::Rangliste);
         },
         0},
    };
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Was);
        TBearbeitungsFenster W;
        auto& Z = W.Erstellt();
        // Row 0 selected, so the match commands have a match to act on.
        Z.ZeileGewaehlt(0, 0);
        std::vector<std::pair<TDaten, bool>> Gemeldet;
        // The callback keeps a copy made with Assign rather than the passed reference, and the
        // unsaved flag given with it.
        Z.BeiAenderung([&](const TDaten& ASichtbar, bool AUngespeichertS) {
            TDaten Kopie;
            Kopie.Assign(ASichtbar);
            Gemeldet.emplace_back(std::move(Kopie), AUngespeichertS);
        });
        Fall.Tun(W, Z);
        // Clears the questions and announcements of each case, since only the reports are checked
        // here.
        W.R.Leeren();
        // The number of reports must match exactly: a confirmed change reports once, and cancelled
        // or read-only steps never do.
        ASSERT_EQ(static_cast<int>(Gemeldet.size()), Fall.Meldungen);
        if (Gemeldet.empty())
            continue;
        // What was reported is what the window shows, and it is unsaved.
        EXPECT_TRUE(Gemeldet.back().second);
        // The last report carries the schedule the window shows, so it can stand in for the
        // window's state.
        EXPECT_TRUE(Gemeldet.back().first.Spielplan == Z.Sichtbar().Spielplan);
        EXPECT_EQ(Gemeldet.back().first.Spielplan.Count(), Z.Spielplan().Count());
        EXPECT_EQ(Gemeldet.back().first.Name, W.T.Daten().Name);
    }
}

} // namespace
} // namespace rundora
