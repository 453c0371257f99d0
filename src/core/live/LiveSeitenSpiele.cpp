/*
 * Builds the match-based live pages: the overview with the latest results and the next matches per
 * hall, the schedule split into days and halls, the team list, and one page per team. Each page
 * filters and orders the matches from AKontext.Basis.Spiele() and turns them into a TLiveTabelle
 * through SpielTabelle. SpielTabelle asks SpaltenTitel for each heading and Zelle for each cell of
 * the requested column kinds. TabelleAnfuegen then renders the table, and LiveHtmlSeite wraps the
 * lines into the full page. HatErgebnis decides here, as it does for the announcements, whether a
 * match counts as played.
 */
#include "live/LiveSeitenTeile.h"

#include "data/Turniertage.h"
#include "evaluation/Spielausgang.h"
#include "texts/Format.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace rundora {

namespace {

// How many finished matches the overview lists, and how many coming ones per hall.
constexpr std::size_t NeuesteAnzahl = 10;
// At most this many open matches are kept in each hall's table on the overview.
constexpr std::size_t NaechsteJeHalle = 3;

// One translated heading for each column kind; the switch covers every case, and the empty string
// after it is reached only by a value outside them.
std::string SpaltenTitel(TSpielSpalte ASpalte) {
    switch (ASpalte) {
    case TSpielSpalte::Zeit:
        return LiveText("ColumnTime", "Zeit");
    case TSpielSpalte::Nummer:
        return LiveText("ColumnNumber", "Spiel");
    case TSpielSpalte::Kategorie:
        return LiveText("ColumnCategory", "Kategorie");
    case TSpielSpalte::Halle:
        return LiveText("ColumnHall", "Halle");
    case TSpielSpalte::Runde:
        return LiveText("ColumnRound", "Runde");
    case TSpielSpalte::Mannschaft1:
        return LiveText("ColumnTeam1", "Mannschaft 1");
    case TSpielSpalte::Mannschaft2:
        return LiveText("ColumnTeam2", "Mannschaft 2");
    case TSpielSpalte::Ergebnis:
        return LiveText("ColumnResult", "Ergebnis");
    }
    return {};
}

// Produces the text of one cell. Team names, the hall and the category are resolved from the
// tournament data, and the round from the evaluation basis, so a cell shows the state of the data
// at the time this set is built.
std::string Zelle(const TLiveKontext& AKontext, const TSpielRec& ASpiel, TSpielSpalte ASpalte) {
    const TDaten& D = AKontext.Daten;
    switch (ASpalte) {
    case TSpielSpalte::Zeit:
        return SpielZeitText(D.Spielplan, ASpiel.Zeit);
    case TSpielSpalte::Nummer:
        return std::to_string(ASpiel.SpielNr);
    case TSpielSpalte::Kategorie:
        return KategorieWortText(KategorieVonSpiel(ASpiel, D.Mannschaften));
    case TSpielSpalte::Halle:
        return HallenNameText(D.Hallen, ASpiel.IdHalle);
    case TSpielSpalte::Runde:
        return RundeAnzeigeText(AKontext.Basis, ASpiel);
    case TSpielSpalte::Mannschaft1:
        return SeitenText(D.Mannschaften, ASpiel.IdM1);
    case TSpielSpalte::Mannschaft2:
        return SeitenText(D.Mannschaften, ASpiel.IdM2);
    case TSpielSpalte::Ergebnis:
        return LiveErgebnisText(D, ASpiel);
    }
    return {};
}

// Halls in the order of the hall list; a match whose hall is gone comes after them.
std::pair<int, int32_t> HallenRang(const THallen& AHallen, int32_t AId) {
    for (int i = 0; i < AHallen.Count(); ++i) {
        if (AHallen.Get(i).Id == AId) {
            return {i, AId};
        }
    }
    // An unknown hall ranks after every listed hall; its id is kept in the key, so two unknown
    // halls still form separate groups.
    return {AHallen.Count(), AId};
}

// The matches grouped by hall, each group ordered by time and number.
std::vector<std::vector<TSpielRec>> NachHallen(const THallen& AHallen,
                                               const std::vector<TSpielRec>& ASpiele) {
    // The std::map orders the groups by hall rank first and by id second, which fixes the order of
    // the halls' tables.
    std::map<std::pair<int, int32_t>, std::vector<TSpielRec>> Gruppen;
    for (const auto& S : ASpiele) {
        Gruppen[HallenRang(AHallen, S.IdHalle)].push_back(S);
    }
    std::vector<std::vector<TSpielRec>> Liste;
    for (auto& [Rang, Spiele] : Gruppen) {
        // The sort is stable, so matches with the same time and number keep the order they had in
        // ASpiele.
        std::stable_sort(Spiele.begin(), Spiele.end(), [](const TSpielRec& A, const TSpielRec& B) {
            return std::tie(A.Zeit, A.SpielNr) < std::tie(B.Zeit, B.SpielNr);
        });
        Liste.push_back(std::move(Spiele));
    }
    return Liste;
}

std::string MannschaftenLink(const TMannschaftRec& AMannschaft, bool ANationS) {
    return "<li><a href=\"" + LiveLink(LivePfadMannschaft(AMannschaft.Id)) + "\">" +
           HtmlEscape(TeamAnzeigeText(AMannschaft, ANationS)) + "</a></li>";
}

} // namespace

// Every status other than ssOffen counts as having a result, so the status alone decides this and
// not the goals.
bool HatErgebnis(const TSpielRec& ASpiel) {
    return ASpiel.SpielStatus != TSpielStatus::ssOffen;
}

// The result text names each side through SeitenText, the same naming the team columns use.
std::string LiveErgebnisText(const TDaten& ADaten, const TSpielRec& ASpiel) {
    return ErgebnisTextMitSieger(ASpiel,
                                 [&ADaten](int32_t AId) { return SeitenText(ADaten.Mannschaften, AId); });
}

// The columns follow the order of ASpalten, and each match in ASpiele gives one row in the same
// order.
TLiveTabelle SpielTabelle(const TLiveKontext& AKontext, const std::string& ABeschriftung,
                          const std::vector<TSpielRec>& ASpiele, const std::vector<TSpielSpalte>& ASpalten) {
    TLiveTabelle T;
    T.Beschriftung = ABeschriftung;
    for (std::size_t k = 0; k < ASpalten.size(); ++k) {
        T.Spalten.push_back(SpaltenTitel(ASpalten[k]));
        // Match number and result columns are marked as numbers, which the style sheet centres and
        // keeps on one line.
        T.ZahlS.push_back(ASpalten[k] == TSpielSpalte::Nummer || ASpalten[k] == TSpielSpalte::Ergebnis);
        // The match number names the row when it is read across.
        if (ASpalten[k] == TSpielSpalte::Nummer) {
            // If Nummer appears more than once, the last one becomes the row header; if it does
            // not appear, Zeilenkopf keeps the value it had.
            T.Zeilenkopf = k;
        }
    }
    for (const auto& S : ASpiele) {
        std::vector<std::string> Zeile;
        for (const auto Spalte : ASpalten) {
            Zeile.push_back(Zelle(AKontext, S, Spalte));
        }
        T.Zeilen.push_back(std::move(Zeile));
    }
    return T;
}

TZeilen NeuesteErgebnisse(const TLiveKontext& AKontext, int AEbene) {
    std::vector<TSpielRec> Spiele;
    for (const auto& S : AKontext.Basis.Spiele()) {
        if (HatErgebnis(S)) {
            Spiele.push_back(S);
        }
    }
    // Latest first: by time, then by number.
    std::stable_sort(Spiele.begin(), Spiele.end(), [](const TSpielRec& A, const TSpielRec& B) {
        // The comparison is reversed, so the latest time comes first; for equal times the higher
        // match number comes first.
        return std::tie(A.Zeit, A.SpielNr) > std::tie(B.Zeit, B.SpielNr);
    });
    // Only the newest entries are kept; for example, 14 played matches leave the first 10 after
    // sorting.
    if (Spiele.size() > NeuesteAnzahl) {
        Spiele.resize(NeuesteAnzahl);
    }
    const std::string Titel = LiveText("LatestResults", "Neueste Ergebnisse");
    TZeilen Z = {Ueberschrift(AEbene, Titel)};
    if (Spiele.empty()) {
        Z.push_back(Absatz(LiveText("NoResults", "Noch keine Ergebnisse.")));
        return Z;
    }
    using enum TSpielSpalte;
    // The heading text doubles as the table caption, so a screen reader announces the table by the
    // same name.
    TabelleAnfuegen(Z, SpielTabelle(AKontext, Titel, Spiele,
                                    {Zeit, Nummer, Kategorie, Halle, Mannschaft1, Mannschaft2, Ergebnis}));
    return Z;
}

// Lists the open matches grouped by hall; a hall with no open match gets no table.
TZeilen NaechsteSpiele(const TLiveKontext& AKontext, int AEbene) {
    std::vector<TSpielRec> Offene;
    for (const auto& S : AKontext.Basis.Spiele()) {
        if (!HatErgebnis(S)) {
            Offene.push_back(S);
        }
    }
    TZeilen Z = {Ueberschrift(AEbene, LiveText("NextMatches", "Nächste Spiele"))};
    if (Offene.empty()) {
        Z.push_back(Absatz(LiveText("NoOpenMatches", "Keine offenen Spiele.")));
        return Z;
    }
    // Each group from NachHallen holds at least one match, so front() is always valid here.
    for (auto& Spiele : NachHallen(AKontext.Daten.Hallen, Offene)) {
        const std::string HallenName = HallenNameText(AKontext.Daten.Hallen, Spiele.front().IdHalle);
        // Groups are already ordered by time, so cutting after the third match keeps the three
        // earliest open ones.
        if (Spiele.size() > NaechsteJeHalle) {
            Spiele.resize(NaechsteJeHalle);
        }
        using enum TSpielSpalte;
        TabelleAnfuegen(
            Z,
            SpielTabelle(AKontext, Format(LiveText("NextMatchesCaption", "Nächste Spiele, %s"), {HallenName}),
                         Spiele, {Zeit, Nummer, Kategorie, Runde, Mannschaft1, Mannschaft2}));
    }
    return Z;
}

std::string UebersichtSeite(const TLiveKontext& AKontext) {
    TZeilen Z;
    // The detail lines are placed inside one paragraph, and only when KopfDetailZeilen returns
    // any.
    if (const auto Details = KopfDetailZeilen(AKontext.Daten, false); !Details.empty()) {
        Z.emplace_back("<p class=\"details\">");
        Z.insert(Z.end(), Details.begin(), Details.end());
        Z.emplace_back("</p>");
    }
    // The two sections are built with heading level 2, under the page's level 1 heading.
    for (auto Teil : {NeuesteErgebnisse(AKontext, 2), NaechsteSpiele(AKontext, 2)}) {
        Z.insert(Z.end(), Teil.begin(), Teil.end());
    }
    return LiveHtmlSeite(AKontext, LivePfadUebersicht, LiveTurnierTitel(AKontext.Daten), Z);
}

std::string SpielplanSeite(const TLiveKontext& AKontext) {
    TZeilen Z;
    std::map<int32_t, std::vector<TSpielRec>> Tage;
    for (const auto& S : AKontext.Basis.Spiele()) {
        // The std::map orders the days by the value SpieltagVonZeit returns, from smallest to
        // largest.
        Tage[SpieltagVonZeit(S.Zeit)].push_back(S);
    }
    // With no matches, only the text from KeinSpielplanText is shown, and the loop below adds
    // nothing.
    if (Tage.empty()) {
        Z.push_back(Absatz(KeinSpielplanText(AKontext.Daten.Spielplan)));
    }
    for (const auto& [Tag, Spiele] : Tage) {
        const std::string TagText = SpieltagText(Tag);
        Z.push_back(Ueberschrift(2, TagText));
        for (const auto& HallenSpiele : NachHallen(AKontext.Daten.Hallen, Spiele)) {
            const std::string HallenName =
                HallenNameText(AKontext.Daten.Hallen, HallenSpiele.front().IdHalle);
            Z.push_back(Ueberschrift(3, HallenName));
            using enum TSpielSpalte;
            auto Tabelle = SpielTabelle(
                AKontext, Format(LiveText("ScheduleCaption", "%s, %s"), {TagText, HallenName}), HallenSpiele,
                {Zeit, Nummer, Kategorie, Runde, Mannschaft1, Mannschaft2, Ergebnis});
            // The day is in the heading; the column needs the time of day only.
            for (std::size_t i = 0; i < HallenSpiele.size(); ++i) {
                // Index 0 is the Zeit column because Zeit is first in the column list above;
                // changing that order would overwrite a different column.
                Tabelle.Zeilen[i][0] = UhrzeitText(HallenSpiele[i].Zeit);
            }
            TabelleAnfuegen(Z, Tabelle);
        }
    }
    return LiveHtmlSeite(AKontext, LivePfadSpielplan, LiveText("NavSchedule", "Spielplan"), Z);
}

std::string MannschaftenSeite(const TLiveKontext& AKontext) {
    TZeilen Z;
    const auto& M = AKontext.Daten.Mannschaften;
    // Men's teams come before women's teams, and a category with no teams gets no heading.
    for (const bool DamenS : {false, true}) {
        const auto Liste = M.GetListe(DamenS);
        if (Liste.empty()) {
            continue;
        }
        Z.push_back(Ueberschrift(2, KategorieWortText(DamenS)));
        Z.emplace_back("<ul>");
        for (const auto& Mannschaft : Liste) {
            Z.push_back(MannschaftenLink(Mannschaft, M.NationS));
        }
        Z.emplace_back("</ul>");
    }
    // Z stays empty only when both lists were empty.
    if (Z.empty()) {
        Z.push_back(Absatz(LiveText("NoTeams", "Noch keine Mannschaften.")));
    }
    return LiveHtmlSeite(AKontext, LivePfadMannschaften, LiveText("NavTeams", "Mannschaften"), Z);
}

std::string MannschaftSeite(const TLiveKontext& AKontext, const TMannschaftRec& AMannschaft) {
    // The name is shown as TeamAnzeigeText gives it for the tournament's NationS setting, the same
    // form the team list uses.
    const std::string Name = TeamAnzeigeText(AMannschaft, AKontext.Daten.Mannschaften.NationS);
    std::string Angaben = KategorieWortText(AMannschaft.DamenS);
    if (!IstLeer(AMannschaft.Verein)) {
        Angaben += ", " + AMannschaft.Verein;
    }
    TZeilen Z = {Absatz(Angaben)};
    std::vector<TSpielRec> Spiele;
    for (const auto& S : AKontext.Basis.Spiele()) {
        // A match appears on a team's page when the team is on either side.
        if (S.IdM1 == AMannschaft.Id || S.IdM2 == AMannschaft.Id) {
            Spiele.push_back(S);
        }
    }
    std::stable_sort(Spiele.begin(), Spiele.end(), [](const TSpielRec& A, const TSpielRec& B) {
        return std::tie(A.Zeit, A.SpielNr) < std::tie(B.Zeit, B.SpielNr);
    });
    const std::string Titel = Format(LiveText("TeamMatches", "Spiele von %s"), {Name});
    Z.push_back(Ueberschrift(2, Titel));
    if (Spiele.empty()) {
        Z.push_back(Absatz(LiveText("NoTeamMatches", "Noch keine Spiele angesetzt.")));
    } else {
        using enum TSpielSpalte;
        TabelleAnfuegen(Z, SpielTabelle(AKontext, Titel, Spiele,
                                        {Zeit, Nummer, Halle, Runde, Mannschaft1, Mannschaft2, Ergebnis}));
    }
    // The page's own path is LivePfadMannschaft of the team's id, the same path the team list
    // links to, so no navigation link is marked current here.
    return LiveHtmlSeite(AKontext, LivePfadMannschaft(AMannschaft.Id), Name, Z);
}

} // namespace rundora
