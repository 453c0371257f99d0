/*
 * Builds the live pages for the ranking tables, the final standings and the scorers, plus the
 * ranking sections that the overview and the projector reuse. Each page walks the category with
 * DamenS false first, then true, and skips a category without teams. For each view that Sichten
 * lists, it asks the evaluation code for a RanglistenAnsicht or a scorer list. AnsichtAbschnitt or
 * TorschuetzenTabelle turns that into HTML lines, and LiveHtmlSeite wraps the joined lines into a
 * page. No state is kept between calls; the views are recomputed from the TAuswertungsbasis each
 * time.
 */
#include "live/LiveSeitenTeile.h"

#include "documents/DokumentTexte.h"
#include "documents/Ranglistendokumente.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Erklaerungen.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Torschuetzen.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

// The views a category is shown in: the tournament's own, and where guests play the
// championship view without them as well, each named, so that neither has to be chosen for the
// whole hall.
std::vector<bool> Sichten(const TAuswertungsbasis& ABasis, bool ADamenS) {
    // The tournament view always comes first, so on every page its sections stand above the
    // championship ones.
    return MeisterschaftAktiv(ABasis, ADamenS, true) ? std::vector<bool>{false, true}
                                                     : std::vector<bool>{false};
}

std::string SichtName(bool AMeisterschaftS) {
    return AMeisterschaftS ? LiveText("ViewChampionship", "Meisterschaftswertung")
                           : LiveText("ViewTournament", "Turnierwertung");
}

// An empty team list gives false, so the pages leave out that category's heading entirely.
bool KategorieHatMannschaften(const TAuswertungsbasis& ABasis, bool ADamenS) {
    const auto& M = ABasis.Mannschaften();
    return std::any_of(M.begin(), M.end(), [ADamenS](const auto& R) { return R.DamenS == ADamenS; });
}

// The evaluations the full ranking report takes: the ranking tab's list without the entries it
// marks as not used.
std::vector<int32_t> GenutzteAuswertungen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                          bool AMeisterschaftS) {
    // The marker and each entry are both lowered with Klein, so the match ignores case: with the
    // default text, "Gruppe A (Nicht verwendet)" contains "(nicht verwendet)" and is dropped.
    const std::string Unbenutzt = "(" + Klein(DirektText("StatusUnused", "nicht verwendet")) + ")";
    std::vector<int32_t> Liste;
    for (const auto& E : AuswertungsListe(ABasis, ADamenS, AMeisterschaftS)) {
        if (Klein(E.Text).find(Unbenutzt) == std::string::npos) {
            Liste.push_back(E.Auswahl);
        }
    }
    return Liste;
}

TLiveTabelle AnsichtTabelle(const TRanglistenAnsicht& AAnsicht, const std::string& ABeschriftung) {
    TLiveTabelle T;
    T.Beschriftung = ABeschriftung;
    T.Spalten = AAnsicht.Spalten;
    T.ZahlS = AAnsicht.ZahlS;
    // The team, the first column that is no number, names the row.
    const auto Team = std::find(AAnsicht.ZahlS.begin(), AAnsicht.ZahlS.end(), false);
    // For ZahlS {true, false, true}, find stops at index 1, so the second column heads each row.
    T.Zeilenkopf = static_cast<std::size_t>(Team - AAnsicht.ZahlS.begin());
    T.Zeilen = AAnsicht.Zeilen;
    return T;
}

// The evaluation's name with its status, and the view where a category is shown in two.
std::string AnsichtTitel(const TAuswertungsbasis& ABasis, const TRanglistenAnsicht& AAnsicht,
                         bool AMeisterschaftS) {
    // The view's name is added only when the category really has two views; with one view the
    // title stays the evaluation's own.
    const bool ZweiSichtenS = Sichten(ABasis, AAnsicht.DamenS).size() > 1;
    return AAnsicht.Titel + (ZweiSichtenS ? ", " + SichtName(AMeisterschaftS) : std::string());
}

// One evaluation: heading, the championship line where guests play, the table as the ranking
// tab fills it, and the evaluation's fixed note. With AMitKategorieS the heading names the
// category too (the projector shows one section at a time, without a category heading above).
TZeilen AnsichtAbschnitt(const TLiveKontext& AKontext, const TRanglistenAnsicht& AAnsicht,
                         bool AMeisterschaftS, int AEbene, bool AMitKategorieS) {
    const std::string Titel = AnsichtTitel(AKontext.Basis, AAnsicht, AMeisterschaftS);
    // The table's caption always carries the category, even when the heading leaves it out, so the
    // table is named on its own.
    const std::string MitKategorie = KategorieWortText(AAnsicht.DamenS) + " – " + Titel;
    TZeilen Z = {"<section>", Ueberschrift(AEbene, AMitKategorieS ? MitKategorie : Titel)};
    // The line explaining the championship view is added under the same condition as the view name
    // in the title.
    if (Sichten(AKontext.Basis, AAnsicht.DamenS).size() > 1) {
        Z.push_back(Absatz(WertungsZeile(AKontext.Basis, AAnsicht.DamenS, AMeisterschaftS)));
    }
    TabelleAnfuegen(Z, AnsichtTabelle(AAnsicht, MitKategorie));
    // The note is trimmed and escaped line by line; an evaluation without a note gets no empty
    // paragraph.
    if (const auto Hinweis = AuswertungsHinweis(AAnsicht.Auswahl); !Hinweis.empty()) {
        Z.push_back("<p class=\"hinweis\">" + HtmlEscapeLines(Trimmen(Hinweis)) + "</p>");
    }
    Z.emplace_back("</section>");
    return Z;
}

void TorschuetzenTabelle(TZeilen& AZeilen, const TLiveKontext& AKontext, bool ADamenS, bool AMeisterschaftS,
                         const std::string& ABeschriftung) {
    const auto Liste = TorschuetzenlisteBerechnen(AKontext.Basis, ADamenS, AMeisterschaftS);
    // With no scorers, a message takes the table's place, so a view heading above is never left
    // without content.
    if (Liste.empty()) {
        AZeilen.push_back(Absatz(PlanText("cSpT4HtmlKeineEintraegeText",
                                          "Für diese Kategorie sind noch keine Torschützen vorhanden.")));
        return;
    }
    const bool VereinS = AKontext.Daten.Mannschaften.VereinS;
    const bool NationS = AKontext.Daten.Mannschaften.NationS;
    TLiveTabelle T;
    T.Beschriftung = ABeschriftung;
    T.Spalten = {DirektText("Place", "Platz"), DirektText("NoCode", "Nr./Kürzel"),
                 DirektText("Player", "Spieler"), DirektText("Team", "Mannschaft")};
    if (VereinS) {
        T.Spalten.push_back(DirektText("Club", "Verein"));
    }
    if (NationS) {
        T.Spalten.push_back(DirektText("Nation", "Nation"));
    }
    T.ZahlS.assign(T.Spalten.size(), false);
    // Of the text columns only the place is numeric; the five count columns added below are
    // numeric too.
    T.ZahlS[0] = true;
    for (const auto& [Key, Vorgabe] :
         {std::pair{"Total", "Gesamt"}, std::pair{"GoalAbbrev", "T"}, std::pair{"ExtraTimeAbbrev", "VL"},
          std::pair{"PenaltyAbbrev", "FW"}, std::pair{"OwnGoalAbbrev", "ET"}}) {
        T.Spalten.push_back(DirektText(Key, Vorgabe));
        T.ZahlS.push_back(true);
    }
    // Index 2 is the player, after the place and the number or code, so the player's name heads
    // each row.
    T.Zeilenkopf = 2;
    for (const auto& R : Liste) {
        std::vector<std::string> Zeile = {std::to_string(R.Platz), R.Nummer, R.SpielerName, R.MannschaftName};
        if (VereinS) {
            Zeile.push_back(R.Verein);
        }
        if (NationS) {
            Zeile.push_back(R.Nation);
        }
        // These five values follow the order of the column headings. Gesamt leaves out own goals:
        // 3 goals, 1 in extra time, 1 free throw and 2 own goals give Gesamt 5.
        for (const int64_t Wert : {R.Tore + R.VerlaengerungTore + R.FreiwurfTreffer, R.Tore,
                                   R.VerlaengerungTore, R.FreiwurfTreffer, R.Eigentore}) {
            Zeile.push_back(std::to_string(Wert));
        }
        T.Zeilen.push_back(std::move(Zeile));
    }
    TabelleAnfuegen(AZeilen, T);
}

} // namespace

std::vector<TZeilen> RanglistenAbschnitte(const TLiveKontext& AKontext, bool ADamenS, int AEbene,
                                          bool AMitKategorieS) {
    std::vector<TZeilen> Abschnitte;
    // No sections for a category without teams, so callers can treat an empty result as "skip this
    // category".
    if (!KategorieHatMannschaften(AKontext.Basis, ADamenS)) {
        return Abschnitte;
    }
    for (const bool MeisterschaftS : Sichten(AKontext.Basis, ADamenS)) {
        for (const auto Auswahl : GenutzteAuswertungen(AKontext.Basis, ADamenS, MeisterschaftS)) {
            const auto Ansicht = RanglistenAnsicht(AKontext.Basis, ADamenS, Auswahl, MeisterschaftS);
            // An evaluation with no rows yet is passed over silently instead of showing an empty
            // table.
            if (Ansicht.Zeilen.empty()) {
                continue;
            }
            Abschnitte.push_back(AnsichtAbschnitt(AKontext, Ansicht, MeisterschaftS, AEbene, AMitKategorieS));
        }
    }
    return Abschnitte;
}

std::string TabellenSeite(const TLiveKontext& AKontext) {
    TZeilen Z;
    for (const bool DamenS : {false, true}) {
        // Level 3 headings sit under the category's h2 added below, so the headings do not repeat
        // the category.
        const auto Abschnitte = RanglistenAbschnitte(AKontext, DamenS, 3, false);
        if (Abschnitte.empty()) {
            continue;
        }
        // The category heading is written only when at least one section follows it.
        Z.push_back(Ueberschrift(2, KategorieWortText(DamenS)));
        for (const auto& A : Abschnitte) {
            Z.insert(Z.end(), A.begin(), A.end());
        }
    }
    // Z stays empty only when neither category produced a section.
    if (Z.empty()) {
        Z.push_back(Absatz(LiveText("NoTables", "Noch keine Tabellen.")));
    } else {
        Z.push_back(Ueberschrift(2, LiveText("Legend", "Legende")));
        // The legend follows only when at least one table is shown.
        Z.push_back("<p class=\"hinweis\">" + HtmlEscapeLines(Trimmen(LegendeText())) + "</p>");
    }
    return LiveHtmlSeite(AKontext, LivePfadTabellen, LiveText("NavTables", "Tabellen"), Z);
}

std::string EndstandSeite(const TLiveKontext& AKontext) {
    TZeilen Z;
    for (const bool DamenS : {false, true}) {
        if (!KategorieHatMannschaften(AKontext.Basis, DamenS)) {
            continue;
        }
        Z.push_back(Ueberschrift(2, KategorieWortText(DamenS)));
        for (const bool MeisterschaftS : Sichten(AKontext.Basis, DamenS)) {
            // The final standings are one fixed evaluation, shown once per view.
            const auto Ansicht = RanglistenAnsicht(AKontext.Basis, DamenS, AuswahlEndstand, MeisterschaftS);
            if (Ansicht.Zeilen.empty()) {
                Z.push_back(Absatz(LiveText("NoFinalStandings", "Noch kein Endstand.")));
                // When a view has no rows, one message stands for the category and the loop stops,
                // so any later view is not tried.
                break;
            }
            const auto A = AnsichtAbschnitt(AKontext, Ansicht, MeisterschaftS, 3, false);
            Z.insert(Z.end(), A.begin(), A.end());
        }
    }
    // Z is empty here only when no category has teams, since each category with teams adds at
    // least its heading.
    if (Z.empty()) {
        Z.push_back(Absatz(LiveText("NoTeams", "Noch keine Mannschaften.")));
    }
    return LiveHtmlSeite(AKontext, LivePfadEndstand, LiveText("NavFinal", "Endstand"), Z);
}

std::string TorschuetzenSeite(const TLiveKontext& AKontext) {
    TZeilen Z;
    for (const bool DamenS : {false, true}) {
        if (!KategorieHatMannschaften(AKontext.Basis, DamenS)) {
            continue;
        }
        const std::string Kategorie = KategorieWortText(DamenS);
        Z.push_back(Ueberschrift(2, Kategorie));
        const auto Liste = Sichten(AKontext.Basis, DamenS);
        for (const bool MeisterschaftS : Liste) {
            std::string Beschriftung = Kategorie;
            // With two views, each table gets its own heading, the championship line and a caption
            // naming the view.
            if (Liste.size() > 1) {
                Z.push_back(Ueberschrift(3, SichtName(MeisterschaftS)));
                Z.push_back(Absatz(WertungsZeile(AKontext.Basis, DamenS, MeisterschaftS)));
                Beschriftung += ", " + SichtName(MeisterschaftS);
            }
            TorschuetzenTabelle(Z, AKontext, DamenS, MeisterschaftS, Beschriftung);
        }
    }
    if (Z.empty()) {
        Z.push_back(Absatz(LiveText("NoTeams", "Noch keine Mannschaften.")));
    } else {
        // The legend pieces are HTML already and are appended without escaping; each piece is its
        // own text key, so a translation can replace it.
        Z.push_back(
            DirektText("ScorerLegendHtml1",
                       "<div class=\"legende\"><strong>Legende:</strong> Gesamt = T + VL + FW; ") +
            DirektText("ScorerLegendHtml2",
                       "T = Tore in der regulären Spielzeit einschließlich Strafwurftoren im Spiel; ") +
            DirektText("ScorerLegendHtml3",
                       "VL = Verlängerungstore; FW = Freiwurftreffer zur Entscheidung; ") +
            DirektText("ScorerLegendHtml4", "ET = Eigentore einschließlich Eigentore in der Verlängerung. ") +
            DirektText("ScorerLegendHtml5", "Eigentore beeinflussen die Platzierung nicht.</div>"));
    }
    return LiveHtmlSeite(AKontext, LivePfadTorschuetzen, LiveText("NavScorers", "Torschützen"), Z);
}

} // namespace rundora
