/*
 * Tests the menu and the dispatcher for the match-sheet and schedule documents. The menu test
 * walks the nested entries recursively. It checks that the leaves carry each action exactly once,
 * in enum order, and are enabled only when the schedule holds a match. The dispatcher tests run
 * each action with scripted dialog answers and a fixed environment. They check the proposed file
 * names, that cancelling changes nothing, that saving clears sheet flags in the working copy only,
 * and that clipboard text is handed over before the confirmation dialog. The fixture adds a match
 * that exists only in the working copy, so any output or flag change can be traced to that copy.
 */
#include "ui/schedule/Spielprotokolle.h"

#include "data/Turniertage.h"

#include "../../documents/DokumentTestdaten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {
namespace {

using namespace rundora::test;
using enum TProtokollAktion;

// Id of the extra match that ArbeitskopieBauen adds; the tournament's own schedule lacks it, so
// finding its number 42 in the output proves the working copy was printed.
constexpr int32_t NurInArbeitskopie = 6; // match number 42, Adler - Eulen, sheets due

// Depth-first, pre-order walk. It records the enabled flag of every entry, submenu headers
// included, but an action only for entries that have one, so AAktiv can end up longer than
// AAktionen.
void Blaetter(const std::vector<TProtokollEintrag>& AEintraege, std::vector<TProtokollAktion>& AAktionen,
              std::vector<bool>& AAktiv) {
    for (const auto& E : AEintraege) {
        AAktiv.push_back(E.AktivS);
        if (E.Aktion) {
            AAktionen.push_back(*E.Aktion);
        }
        // Recursing after the entry's own push keeps leaves in menu order, which the index check
        // below relies on.
        Blaetter(E.Untermenue, AAktionen, AAktiv);
    }
}

TEST(Spielprotokolle, MenuHoldsEveryLeafOnceAndNeedsAMatchInTheWorkingCopy) {
    TSpielplan Leer;
    const auto Ohne = SpielprotokolleMenue(Leer);
    const TSpielplan MitSpiel = DokumentTurnier().Spielplan;
    const auto Mit = SpielprotokolleMenue(MitSpiel);

    ASSERT_EQ(Mit.Eintraege.size(), 6u);
    // Captions are compared raw, ampersand accelerator markers included.
    EXPECT_EQ(Mit.Eintraege[3].Caption, "Spielprotokolle als &HTML speichern");
    EXPECT_EQ(Mit.Eintraege[4].Caption, "Mannschaftsspiel&pläne als HTML speichern");
    EXPECT_EQ(Mit.Eintraege[5].Caption, "&Vorab-Unterlagen zum handschriftlichen Ausfüllen");
    EXPECT_EQ(Mit.Eintraege[5].Untermenue[4].Caption, "Spielleiter&übersicht als HTML speichern...");

    std::vector<TProtokollAktion> Aktionen;
    std::vector<bool> AktivMit, AktivOhne;
    Blaetter(Mit.Eintraege, Aktionen, AktivMit);
    // The count equals ProtokollAktionenAnzahl and leaf i carries action value i, so the menu
    // order must follow the enum order exactly.
    ASSERT_EQ(static_cast<int>(Aktionen.size()), ProtokollAktionenAnzahl);
    for (int i = 0; i < ProtokollAktionenAnzahl; ++i) {
        EXPECT_EQ(static_cast<int>(Aktionen[static_cast<std::size_t>(i)]), i) << "leaf " << i;
    }
    Aktionen.clear();
    Blaetter(Ohne.Eintraege, Aktionen, AktivOhne);

    EXPECT_TRUE(Mit.AktivS);
    // With one match in the plan every entry, header or leaf, is enabled; with the empty plan
    // every one is disabled.
    EXPECT_EQ(AktivMit, std::vector<bool>(AktivMit.size(), true));
    EXPECT_FALSE(Ohne.AktivS);
    EXPECT_EQ(AktivOhne, std::vector<bool>(AktivOhne.size(), false));
}

TEST(Spielprotokolle, WithoutMatchesEveryEntryOnlySaysThereIsNoSchedule) {
    const TDaten Turnier = DokumentTurnier();
    for (int i = 0; i < ProtokollAktionenAnzahl; ++i) {
        SCOPED_TRACE("action " + std::to_string(i));
        TSpielplan Arbeitskopie;
        TSkriptRueckfragen Dialoge;
        bool KopiertS = false;
        // SpielBoese is passed as the marked match although the empty working copy has no matches.
        // The empty-schedule message must therefore come before any lookup of the marked match or
        // any file dialog.
        const auto Ergebnis = SpielprotokolleAusfuehren(static_cast<TProtokollAktion>(i), Turnier,
                                                        Arbeitskopie, SpielBoese, Dialoge, FesteUmgebung(),
                                                        [&KopiertS](const std::string&) { KopiertS = true; });
        EXPECT_EQ(Dialoge.Arten(), std::vector<TRueckfrageArt>{TRueckfrageArt::Information});
        EXPECT_EQ(Dialoge.Texte(TRueckfrageArt::Information),
                  std::vector<std::string>{"Es ist kein Spielplan vorhanden."});
        EXPECT_FALSE(KopiertS);
        EXPECT_FALSE(Ergebnis.GeaendertS);
        EXPECT_EQ(Ergebnis.Zwischenablage, "");
    }
}

TEST(Spielprotokolle, MarkedMatchIsTheSelectionElseTheLastOneWhileItExists) {
    const TSpielplan Plan = DokumentTurnier().Spielplan;
    struct TFall {
        const char* Name;
        std::optional<int32_t> Auswahl;
        int32_t Letzte;
        std::optional<int32_t> Erwartet;
    };
    // The selection wins over the last match. Without a selection, the last id counts only while
    // FindIndex still finds it in the plan: 99 is an id the plan lacks and -1 means none was ever
    // chosen, so both give nullopt.
    const std::vector<TFall> Faelle = {
        {"selection wins", SpielFinale, SpielGespielt, SpielFinale},
        {"last selected", std::nullopt, SpielGespielt, SpielGespielt},
        {"last one deleted since", std::nullopt, 99, std::nullopt},
        {"nothing", std::nullopt, -1, std::nullopt},
    };
    for (const auto& F : Faelle) {
        EXPECT_EQ(MarkiertesSpiel(Plan, F.Auswahl, F.Letzte), F.Erwartet) << F.Name;
    }
}

// The tournament of the documents and a working copy that has one match more than the
// tournament's own schedule, with its sheets due.
class SpielprotokolleLauf : public DokumentOrdnerTest {
protected:
    void SetUp() override {
        DokumentOrdnerTest::SetUp();
        ArbeitskopieBauen();
    }

    // Rebuilds the working copy from the tournament's schedule each time. Calling it again
    // restores the flags that an earlier case cleared.
    void ArbeitskopieBauen() {
        FArbeitskopie = FTurnier.Spielplan;
        TSpielRec S;
        S.Id = NurInArbeitskopie;
        S.SpielNr = 42;
        S.IdM1 = 0;
        S.IdM2 = 4;
        S.IdHalle = 0;
        S.Zeit = Uhrzeit(13, 0);
        S.Runde = TRundentyp::rtGruppenspiele;
        S.SpielStatus = TSpielStatus::ssOffen;
        // Both sheet flags are set, so the extra match is due for a new table sheet and for both
        // teams' plans.
        S.TischprotokollNeuS = true;
        S.MannschaftsplanNeuS = {true, true};
        FArbeitskopie.Add(S);
    }

    // The FindIndex result goes straight to Get, so AId must exist in the working copy.
    TSpielRec Spiel(int32_t AId) const { return FArbeitskopie.Get(FArbeitskopie.FindIndex(AId)); }

    // By default no match is marked and the clipboard callback is an empty std::function.
    TProtokollErgebnis Ausfuehren(TProtokollAktion AAktion, TSkriptRueckfragen& ADialoge,
                                  std::optional<int32_t> AMarkiert = std::nullopt,
                                  const TZwischenablageSetzen& AZwischenablage = {}) {
        return SpielprotokolleAusfuehren(AAktion, FTurnier, FArbeitskopie, AMarkiert, ADialoge,
                                         FesteUmgebung(), AZwischenablage);
    }

    TDaten FTurnier = DokumentTurnier();
    TSpielplan FArbeitskopie;
};

TEST_F(SpielprotokolleLauf, SavedDocumentsPrintTheWorkingCopyAndClearItsFlagsOnly) {
    struct TFall {
        TProtokollAktion Aktion;
        std::string Zeile42; // the working copy's own match in the file
        std::function<bool(const TSpielRec&)> FlagS;
    };
    const std::vector<TFall> Faelle = {
        {SpielprotokolleNeu, "<strong>Spiel Nr.:</strong> 42",
         [](const TSpielRec& S) { return S.TischprotokollNeuS; }},
        {MannschaftsplaeneErgaenzung, "<tr><td class=\"nr\">42</td>",
         [](const TSpielRec& S) { return S.MannschaftsplanNeuS[0] || S.MannschaftsplanNeuS[1]; }},
    };
    const TDaten Vorher = FTurnier;
    for (const auto& F : Faelle) {
        SCOPED_TRACE(static_cast<int>(F.Aktion));
        // The previous case cleared the flags, so each case starts from a freshly built working
        // copy.
        ArbeitskopieBauen();
        const auto Datei = FOrdner / ("unterlagen" + std::to_string(static_cast<int>(F.Aktion)) + ".html");
        TSkriptRueckfragen Dialoge;
        // Dialog answers are queued before the run, because the dispatcher asks them while it
        // runs; SkriptErledigt afterwards checks the script.
        SpeichernUndSchliessen(Dialoge, Datei);

        const auto Ergebnis = Ausfuehren(F.Aktion, Dialoge);

        Dialoge.SkriptErledigt();
        EXPECT_TRUE(Ergebnis.GeaendertS);
        EXPECT_NE(DateiInhalt(Datei).find(F.Zeile42), std::string::npos);
        // Both the tournament's match and the extra match lose their flag in the working copy.
        EXPECT_FALSE(F.FlagS(Spiel(SpielBoese)));
        EXPECT_FALSE(F.FlagS(Spiel(NurInArbeitskopie)));
        EXPECT_TRUE(FTurnier.InhaltGleich(Vorher)) << "the tournament's own schedule keeps its flags";
        // The same flag is still set in the tournament's own schedule, which shows that clearing
        // touched the working copy only.
        EXPECT_TRUE(F.FlagS(FTurnier.Spielplan.Get(FTurnier.Spielplan.FindIndex(SpielBoese))));
    }
}

TEST_F(SpielprotokolleLauf, EveryDocumentProposesItsFileAndCancellingChangesNothing) {
    struct TFall {
        TProtokollAktion Aktion;
        std::string Dateiname;
        bool FrageS = false; // the marked match is confirmed first
    };
    const std::vector<TFall> Faelle = {
        {SpielprotokolleAlle, "spielprotokolle_alle.html"},
        {SpielprotokolleOffen, "spielprotokolle_offen.html"},
        {SpielprotokolleNeu, "spielprotokolle_neu_aufgeloest.html"},
        {SpielprotokolleMarkiert, "spielprotokoll_spiel_2.html", true},
        {MannschaftsplaeneAlle, "mannschaftsspielplaene_alle.html"},
        {MannschaftsplaeneOffen, "mannschaftsspielplaene_offene_spiele.html"},
        {MannschaftsplaeneErgaenzung, "mannschaftsspielplaene_ergaenzungen.html"},
        {MannschaftsplaeneMarkiert, "mannschaftsspielplaene_markiertes_spiel.html", true},
        {VorabKomplett, "vorabunterlagen_komplett.html"},
        {VorabHallen, "vorabunterlagen_hallenspielplaene.html"},
        {VorabTischprotokolle, "vorabunterlagen_blanko_tischprotokolle.html"},
        {VorabFolgespielZettel, "vorabunterlagen_folgespiel_zettel.html"},
        {VorabSpielleiter, "vorabunterlagen_spielleiteruebersicht.html"},
    };
    const TSpielplan Vorher = FArbeitskopie;
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Dateiname);
        TSkriptRueckfragen Dialoge;
        // The two marked-match actions first ask to confirm the match, so button 0 is queued ahead
        // of the file dialog.
        if (F.FrageS) {
            Dialoge.KnopfDruecken(0);
        }
        // A nullopt answer cancels the file dialog. After that, no file may appear in FOrdner and
        // the working copy must compare equal to its earlier state.
        Dialoge.SpeichernUnter(std::nullopt);

        const auto Ergebnis = Ausfuehren(F.Aktion, Dialoge, SpielBoese);

        Dialoge.SkriptErledigt();
        EXPECT_EQ(Vorschlag(Dialoge), F.Dateiname);
        EXPECT_FALSE(Ergebnis.GeaendertS);
        EXPECT_TRUE(FArbeitskopie == Vorher);
        EXPECT_TRUE(std::filesystem::is_empty(FOrdner));
    }
}

TEST_F(SpielprotokolleLauf, ClipboardGetsTheWorkingCopyBeforeTheConfirmation) {
    struct TFall {
        TProtokollAktion Aktion;
        std::string Titel;
        std::string Zeile42;
        std::string Bestaetigung;
    };
    const std::vector<TFall> Faelle = {
        {SpielplanAushang, "Rundora Spielplan für Aushang", "\r\n42\t13:00\tHalle 10\t",
         "Spielplan für Aushang wurde in die Zwischenablage kopiert."},
        {Tischuebersicht, "Rundora Tischübersicht je Halle", "\r\n42\t13:00\tHalle 10\t",
         "Tischübersicht je Halle wurde ohne Ergebnisse in die Zwischenablage kopiert."},
        {SpielprotokolleJeHalle, "Rundora Spielprotokolle je Halle", "\r\nSpiel Nr. 42\r\n",
         "Spielprotokolle je Halle wurden in die Zwischenablage kopiert."},
    };
    const TSpielplan Vorher = FArbeitskopie;
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Titel);
        TSkriptRueckfragen Dialoge;
        std::string Zwischenablage;
        // 99 is only a sentinel: it stays unless the callback runs, so the check below also fails
        // if the clipboard is never set.
        std::size_t GefragtVorher = 99;
        const auto Ergebnis = Ausfuehren(F.Aktion, Dialoge, std::nullopt, [&](const std::string& AText) {
            Zwischenablage = AText;
            // Records how many dialogs had been shown when the text arrived; 0 proves the
            // confirmation came afterwards.
            GefragtVorher = Dialoge.Protokoll().size();
        });

        // rfind at position 0 checks that the text begins with the title followed by CRLF.
        EXPECT_EQ(Zwischenablage.rfind(F.Titel + "\r\n", 0), 0u);
        // The extra match's row proves the working copy, not the tournament's schedule, was
        // copied.
        EXPECT_NE(Zwischenablage.find(F.Zeile42), std::string::npos);
        EXPECT_EQ(Ergebnis.Zwischenablage, Zwischenablage);
        EXPECT_EQ(GefragtVorher, 0u);
        // Exactly one information dialog follows, with the action's own confirmation text.
        EXPECT_EQ(Dialoge.Texte(TRueckfrageArt::Information), std::vector<std::string>{F.Bestaetigung});
        EXPECT_FALSE(Ergebnis.GeaendertS);
        EXPECT_TRUE(FArbeitskopie == Vorher) << "copying leaves the sheet flags alone";
    }
}

} // namespace
} // namespace rundora
