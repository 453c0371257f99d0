/*
 * Turns placeholder codes in the schedule into teams once the rounds they refer to are decided,
 * and gives their readable text. A place code is resolved from a qualification table built for the
 * preliminary round, a group or the intermediate round. The table is built in four steps: rows
 * from the listed teams, results of the counted matches, a base-order sort, then head-to-head and
 * stored decisions for level runs. A team is taken only when the table is complete and its row's
 * place is beyond doubt. A semifinal code takes the winner or loser of the n-th semifinal.
 * PlatzhalterAufloesen applies every resolvable code at once and reports the changes; the two
 * message functions wrap it with announcements and the offer of new documents.
 */
#include "evaluation/PlatzhalterAufloesung.h"

#include "data/Namen.h"
#include "data/Platzhalter.h"
#include "evaluation/Basisordnung.h"
#include "evaluation/DirekterVergleich.h"
#include "evaluation/Endstand.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Spielausgang.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace rundora {

namespace {

using enum TRundentyp;
using enum TSpielStatus;

bool GaesteErlaubt(const TAuswertungsbasis& ABasis, bool ADamenS) {
    return ABasis.PlanEinstellungen(ADamenS).GastFolgerundenS;
}

} // namespace

// A group code keeps the group in the hundreds and the place below: N = 203 reads as place 3 of
// group 2. A code that does not decode, or decodes to an unknown kind, reads as the open text.
std::string PlatzhalterText(int32_t AId) {
    const auto P = PlatzhalterDekodieren(AId);
    const auto Unbekannt = [] { return Translate("Schedule", "cSpPlatzhalterUnbekanntText", "Offen"); };
    if (!P) {
        return Unbekannt();
    }
    switch (static_cast<TPlatzhalterArt>(P->Art)) {
    case TPlatzhalterArt::Vorrunde:
        return Format(Translate("Schedule", "cSpPlatzhalterPlatzText", "%d. Vorrunde"), {int64_t{P->N}});
    case TPlatzhalterArt::Zwischenrunde:
        return Format(Translate("Schedule", "cSpPlatzhalterZwischenText", "%d. Zwischenrunde"),
                      {int64_t{P->N}});
    case TPlatzhalterArt::Gruppe:
        return Format(Translate("Schedule", "cSpPlatzhalterGruppeText", "%d. Gruppe %d"),
                      {int64_t{P->N % 100}, int64_t{P->N / 100}});
    case TPlatzhalterArt::SiegerHalbfinale:
        return Format(Translate("Schedule", "cSpPlatzhalterSiegerHalbfinaleText", "Sieger Halbfinale %d"),
                      {int64_t{P->N}});
    case TPlatzhalterArt::VerliererHalbfinale:
        return Format(
            Translate("Schedule", "cSpPlatzhalterVerliererHalbfinaleText", "Verlierer Halbfinale %d"),
            {int64_t{P->N}});
    default:
        return Unbekannt();
    }
}

namespace {

// The teams a qualification table lists, in their first order.
struct TTabellenTeilnehmer {
    std::vector<int32_t> Ids;
    std::unordered_set<int32_t> Liste; // the same teams as a set; only the intermediate round uses it
};

// The intermediate round lists the teams of its matches; a side still held by a placeholder
// leaves the table incomplete.
TTabellenTeilnehmer ZwischenrundenTeilnehmer(const TAuswertungsbasis& ABasis, bool ADamenS,
                                             TQualifikationstabelle& T) {
    TTabellenTeilnehmer Teilnehmer;
    for (const auto& S : ABasis.Spiele()) {
        if (S.Runde != rtZwischenrunde || ABasis.Kategorie(S) != ADamenS) {
            continue;
        }
        // A negative id is a side not yet filled, so the table cannot be final; each team is
        // listed once, in the order of its first appearance.
        for (const int32_t Id : {S.IdM1, S.IdM2}) {
            if (Id < 0) {
                T.VollstaendigS = false;
            } else if (Teilnehmer.Liste.insert(Id).second) {
                Teilnehmer.Ids.push_back(Id);
            }
        }
    }
    return Teilnehmer;
}

// The preliminary round lists every team of the category, a group only its own teams.
TTabellenTeilnehmer TabellenTeilnehmer(const TAuswertungsbasis& ABasis, bool ADamenS, TQualifikationsArt AArt,
                                       int32_t AGruppe, TQualifikationstabelle& T) {
    // The intermediate round takes its teams from its own matches; the other kinds take them from
    // the team list, whose order the rows keep until sorting.
    if (AArt == TQualifikationsArt::Zwischenrunde) {
        return ZwischenrundenTeilnehmer(ABasis, ADamenS, T);
    }
    TTabellenTeilnehmer Teilnehmer;
    for (const auto& M : ABasis.Mannschaften()) {
        if (M.DamenS == ADamenS && (AArt != TQualifikationsArt::Gruppe || M.Gruppe == AGruppe)) {
            Teilnehmer.Ids.push_back(M.Id);
        }
    }
    return Teilnehmer;
}

// One row per listed team, guests only where their category lets them into later rounds. The
// result maps a team to its row.
std::unordered_map<int32_t, std::size_t>
ZeilenAnlegen(const TAuswertungsbasis& ABasis, const std::vector<int32_t>& AIds, TQualifikationstabelle& T) {
    std::unordered_map<int32_t, std::size_t> Index;
    for (const int32_t Id : AIds) {
        const auto* M = ABasis.Mannschaft(Id);
        // Unknown ids, duplicates and guests barred from later rounds get no row. A team that left
        // gets a row but is never unambiguous, so no code resolves to it.
        if (M == nullptr || (M->GastS && !GaesteErlaubt(ABasis, M->DamenS)) || Index.contains(Id)) {
            continue;
        }
        TRangMiniRec R;
        R.Id = Id;
        R.Name = MannschaftAnzeigeName(*M, ABasis.NationS());
        R.AusgeschiedenS = ABasis.Ausgeschieden(Id);
        R.EindeutigS = !R.AusgeschiedenS;
        Index.emplace(Id, T.Zeilen.size());
        T.Zeilen.push_back(std::move(R));
    }
    return Index;
}

// The match belongs to the round the table ranks.
bool SpielGehoertZurTabelle(const TSpielRec& S, const TMannschaftRec& M1, const TMannschaftRec& M2,
                            TQualifikationsArt AArt, int32_t AGruppe,
                            const TTabellenTeilnehmer& ATeilnehmer) {
    switch (AArt) {
    case TQualifikationsArt::Vorrunde:
        // A category whose teams all sit in one group has its preliminary round in group matches.
        return S.Runde == rtPunkterunde || S.Runde == rtHinRueck || S.Runde == rtGruppenspiele;
    case TQualifikationsArt::Gruppe:
        return S.Runde == rtGruppenspiele && M1.Gruppe == AGruppe && M2.Gruppe == AGruppe;
    // Group matches count here too, but only between two teams that both appear in the
    // intermediate round, so their mutual results carry into this table.
    case TQualifikationsArt::Zwischenrunde:
        return (S.Runde == rtGruppenspiele || S.Runde == rtZwischenrunde) &&
               ATeilnehmer.Liste.contains(S.IdM1) && ATeilnehmer.Liste.contains(S.IdM2);
    }
    return false;
}

// Adds the counted result of a match to the rows of its two teams.
void ErgebnisEintragen(const TSpielWertung& W, TRangMiniRec& R1, TRangMiniRec& R2) {
    R1.Tore += W.Tore1;
    R1.Gegen += W.Tore2;
    R1.Punkte += W.Punkte1;
    // The difference is recomputed after each match rather than summed, so it always equals goals
    // minus goals conceded.
    R1.Diff = R1.Tore - R1.Gegen;
    R2.Tore += W.Tore2;
    R2.Gegen += W.Tore1;
    R2.Punkte += W.Punkte2;
    R2.Diff = R2.Tore - R2.Gegen;
}

// Counts the results of the round's matches between two listed teams into their rows and
// returns those matches for the head-to-head. An open one leaves the table incomplete.
TDirektSpiele SpieleZaehlen(const TAuswertungsbasis& ABasis, TQualifikationsArt AArt, int32_t AGruppe,
                            const TTabellenTeilnehmer& ATeilnehmer,
                            const std::unordered_map<int32_t, std::size_t>& AIndex,
                            TQualifikationstabelle& T) {
    TDirektSpiele Direkt;
    for (const auto& S : ABasis.Spiele()) {
        if (!IstMannschaftId(S.IdM1) || !IstMannschaftId(S.IdM2)) {
            continue;
        }
        const auto* M1 = ABasis.Mannschaft(S.IdM1);
        const auto* M2 = ABasis.Mannschaft(S.IdM2);
        if (M1 == nullptr || M2 == nullptr) {
            continue;
        }
        // Guest matches are dropped when the category keeps guests out of later rounds; the first
        // team's category decides.
        if ((M1->GastS || M2->GastS) && !GaesteErlaubt(ABasis, M1->DamenS)) {
            continue;
        }
        const bool PasstS = SpielGehoertZurTabelle(S, *M1, *M2, AArt, AGruppe, ATeilnehmer);
        const auto I1 = AIndex.find(S.IdM1);
        const auto I2 = AIndex.find(S.IdM2);
        if (!PasstS || I1 == AIndex.end() || I2 == AIndex.end()) {
            continue;
        }
        // A fixture against a team that left neither counts nor waits: the standings treat it so.
        if (ABasis.Ausgeschieden(S.IdM1) || ABasis.Ausgeschieden(S.IdM2)) {
            continue;
        }
        // Only an open match blocks the table. A match that is played but not counted (Gewertet
        // false) is skipped and still lets the table complete.
        if (S.SpielStatus == ssOffen) {
            T.VollstaendigS = false;
            continue;
        }
        const auto W = SpielWertung(S, ABasis);
        if (!W.Gewertet) {
            continue;
        }
        ErgebnisEintragen(W, T.Zeilen[I1->second], T.Zeilen[I2->second]);
        // The same counted result also goes into the head-to-head list used for level runs.
        Direkt.push_back({S.IdM1, S.IdM2, W.Tore1, W.Tore2, W.Punkte1, W.Punkte2});
    }
    return Direkt;
}

// The stored decision between two teams that applies to the table's round.
TEntscheidungsAbfrage EntscheidungsAbfrage(const TAuswertungsbasis& ABasis, bool ADamenS,
                                           TQualifikationsArt AArt, int32_t AGruppe) {
    // The lambda keeps a reference to ABasis, so the query must not outlive the evaluation base;
    // Qualifikationstabelle uses it only within its own call. A group table looks decisions up
    // under its group number, the intermediate round under AuswahlZwischenrunde, and the
    // preliminary round through EntscheidungSuchen.
    return [&ABasis, ADamenS, AArt, AGruppe](int32_t A, int32_t B) -> int32_t {
        switch (AArt) {
        case TQualifikationsArt::Vorrunde:
            return EntscheidungSuchen(ABasis, AuswahlVorrunde, ADamenS, A, B, true);
        case TQualifikationsArt::Gruppe:
            return ABasis.GespeicherteEntscheidung(AGruppe, ADamenS, A, B);
        default:
            return ABasis.GespeicherteEntscheidung(AuswahlZwischenrunde, ADamenS, A, B);
        }
    };
}

// Orders the level rows [AVon, ABis) by their head-to-head and the stored decisions; a row left
// level, or in a run nothing could order, has no place beyond doubt.
void LaufOrdnen(TQualifikationstabelle& T, std::size_t AVon, std::size_t ABis, const TDirektSpiele& ADirekt,
                const TEntscheidungsAbfrage& AAbfrage) {
    // Rows are copied into a map by id, because DirekterVergleich returns only the new order of
    // ids; the copies are then written back into [AVon, ABis) in that order.
    std::vector<int32_t> LaufIds;
    std::unordered_map<int32_t, TRangMiniRec> Zeilen;
    for (std::size_t k = AVon; k < ABis; ++k) {
        LaufIds.push_back(T.Zeilen[k].Id);
        Zeilen.emplace(T.Zeilen[k].Id, T.Zeilen[k]);
    }
    const auto V = DirekterVergleich(LaufIds, ADirekt, AAbfrage);
    for (std::size_t k = 0; k < V.Zeilen.size(); ++k) {
        auto R = Zeilen.at(V.Zeilen[k].Id);
        const auto& Marken = V.Zeilen[k].Marken;
        // A row still marked Gleich after head-to-head and decisions shares its place with
        // another, so its code must wait.
        if (std::find(Marken.begin(), Marken.end(), TVergleichsMarke::Gleich) != Marken.end()) {
            R.EindeutigS = false;
        }
        T.Zeilen[AVon + k] = std::move(R);
    }
    // Open runs are inclusive and relative to AVon: with AVon = 3 and a run {0, 1}, rows 3 and 4
    // lose their certainty.
    for (const auto& [Von, Bis] : V.OffeneLaeufe) {
        for (int k = Von; k <= Bis; ++k) {
            T.Zeilen[AVon + static_cast<std::size_t>(k)].EindeutigS = false;
        }
    }
}

// Every run of level rows among the teams still in the tournament is ordered on its own.
void GleichstaendeOrdnen(TQualifikationstabelle& T, const TDirektSpiele& ADirekt,
                         const TEntscheidungsAbfrage& AAbfrage) {
    for (std::size_t i = 0; i < T.Zeilen.size();) {
        std::size_t j = i + 1;
        // Adjacent rows join a run while they stand level with its first row; a team that left
        // never joins a run.
        while (j < T.Zeilen.size() && !T.Zeilen[i].AusgeschiedenS && !T.Zeilen[j].AusgeschiedenS &&
               GleicherStand(T.Zeilen[i], T.Zeilen[j])) {
            ++j;
        }
        // A single row needs no ordering and keeps the certainty ZeilenAnlegen gave it.
        if (j - i > 1) {
            LaufOrdnen(T, i, j, ADirekt, AAbfrage);
        }
        i = j;
    }
}

} // namespace

TQualifikationstabelle Qualifikationstabelle(const TAuswertungsbasis& ABasis, bool ADamenS,
                                             TQualifikationsArt AArt, int32_t AGruppe) {
    TQualifikationstabelle T;
    // 1. rows
    const auto Teilnehmer = TabellenTeilnehmer(ABasis, ADamenS, AArt, AGruppe, T);
    // Index holds row positions from before the sort, so the matches must be counted before the
    // sort reorders the rows.
    const auto Index = ZeilenAnlegen(ABasis, Teilnehmer.Ids, T);
    // 2. matches
    const auto Direkt = SpieleZaehlen(ABasis, AArt, AGruppe, Teilnehmer, Index, T);
    // 3. sort
    // A team that left is out of the evaluation: it sorts last and is never placed.
    std::stable_sort(T.Zeilen.begin(), T.Zeilen.end(), KommtInBasisordnungVor<TRangMiniRec>);
    // 4./5. runs of level teams: head-to-head, then the stored decisions
    GleichstaendeOrdnen(T, Direkt, EntscheidungsAbfrage(ABasis, ADamenS, AArt, AGruppe));
    return T;
}

std::optional<int32_t> PlatzhalterAufloesenEinzeln(const TAuswertungsbasis& ABasis, int32_t ACode) {
    const auto P = PlatzhalterDekodieren(ACode);
    if (!P) {
        return std::nullopt;
    }
    // A place resolves only from a complete table and an unambiguous row. Place 2 reads row index
    // 1; a place of 0, or one beyond the last row, gives nothing.
    const auto AusTabelle = [](const TQualifikationstabelle& T, int32_t APlatz) -> std::optional<int32_t> {
        if (!T.VollstaendigS || APlatz < 1 || static_cast<std::size_t>(APlatz) > T.Zeilen.size()) {
            return std::nullopt;
        }
        const auto& R = T.Zeilen[static_cast<std::size_t>(APlatz - 1)];
        return R.EindeutigS ? std::optional<int32_t>(R.Id) : std::nullopt;
    };
    switch (static_cast<TPlatzhalterArt>(P->Art)) {
    case TPlatzhalterArt::Vorrunde:
        return AusTabelle(Qualifikationstabelle(ABasis, P->DamenS, TQualifikationsArt::Vorrunde), P->N);
    case TPlatzhalterArt::Zwischenrunde:
        return AusTabelle(Qualifikationstabelle(ABasis, P->DamenS, TQualifikationsArt::Zwischenrunde), P->N);
    // The group number sits in the hundreds of N and the place below it, as in PlatzhalterText.
    case TPlatzhalterArt::Gruppe:
        return AusTabelle(Qualifikationstabelle(ABasis, P->DamenS, TQualifikationsArt::Gruppe, P->N / 100),
                          P->N % 100);
    case TPlatzhalterArt::SiegerHalbfinale:
    case TPlatzhalterArt::VerliererHalbfinale: {
        int32_t n = 0;
        for (const auto& S : ABasis.Spiele()) {
            // n counts the semifinals of the code's category in schedule order, so N = 2 means the
            // second one listed; with fewer semifinals, the loop ends and gives nothing.
            if (S.Runde != rtHalbfinale || ABasis.Kategorie(S) != P->DamenS || ++n != P->N) {
                continue;
            }
            // The chosen semifinal must have two real teams and a result; otherwise the code waits
            // rather than falling through to a later semifinal.
            if (!IstMannschaftId(S.IdM1) || !IstMannschaftId(S.IdM2) || S.SpielStatus == ssOffen) {
                return std::nullopt;
            }
            const auto* M1 = ABasis.Mannschaft(S.IdM1);
            const auto* M2 = ABasis.Mannschaft(S.IdM2);
            if (M1 == nullptr || M2 == nullptr ||
                ((M1->GastS || M2->GastS) && !GaesteErlaubt(ABasis, P->DamenS))) {
                return std::nullopt;
            }
            const auto W = SpielWertung(S, ABasis);
            if (!W.Gewertet) {
                return std::nullopt;
            }
            int64_t T1 = W.Tore1;
            int64_t T2 = W.Tore2;
            // A played match is decided by regular plus extra-time goals, not by the counted goals
            // of SpielWertung; other statuses keep the counted goals.
            if (S.SpielStatus == ssGespielt) {
                T1 = int64_t{S.Tore[0]} + S.VerlaengerungTore[0];
                T2 = int64_t{S.Tore[1]} + S.VerlaengerungTore[1];
            }
            // When level, BevorzugteMannschaft names the winning side, and any value other than 1
            // or 2 leaves the code open. Example: 3:3 after extra time with BevorzugteMannschaft 2
            // makes side 2 the winner, so the loser code yields IdM1.
            int Sieger = T1 > T2 ? 1 : T2 > T1 ? 2 : S.BevorzugteMannschaft;
            if (Sieger != 1 && Sieger != 2) {
                return std::nullopt;
            }
            const bool GewinnerS = P->Art == static_cast<int32_t>(TPlatzhalterArt::SiegerHalbfinale);
            return (Sieger == 1) == GewinnerS ? S.IdM1 : S.IdM2;
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

TAufloesungsBericht PlatzhalterAufloesen(TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                         bool AProbeS) {
    // The evaluation base is built once, and the schedule is written only after the loop. A code
    // that becomes resolvable only through another code filled in this pass waits for the next
    // call.
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    TAufloesungsBericht Bericht;
    // Each code is resolved at most once per call, failures included; the same code may stand in
    // several matches, and each resolution rebuilds a table.
    std::unordered_map<int32_t, std::optional<int32_t>> Gemerkt;
    const auto Aufloesen = [&](int32_t ACode) {
        auto It = Gemerkt.find(ACode);
        if (It == Gemerkt.end()) {
            It = Gemerkt.emplace(ACode, PlatzhalterAufloesenEinzeln(Basis, ACode)).first;
        }
        return It->second;
    };
    std::vector<TSpielRec> Neu;
    for (int i = 0; i < ASpielplan.Count(); ++i) {
        auto S = ASpielplan.Get(i);
        const bool Code1S = IstPlatzhalter(S.IdM1);
        const bool Code2S = IstPlatzhalter(S.IdM2);
        if (Code1S || Code2S) {
            const auto T1 = Code1S ? Aufloesen(S.IdM1) : std::optional<int32_t>(S.IdM1);
            const auto T2 = Code2S ? Aufloesen(S.IdM2) : std::optional<int32_t>(S.IdM2);
            // A team never meets itself: two codes that name the same team wait for a clearer table.
            if (T1 && T2 && *T1 != *T2) {
                // Both sides must resolve, and a side without a code counts as its own id.
                // Example: a code resolving to team 7 against team 9 changes side 1 only, adding
                // one entry and one to Geaendert.
                int Aenderungen = 0;
                for (int Seite : {1, 2}) {
                    const int32_t Alt = Seite == 1 ? S.IdM1 : S.IdM2;
                    const int32_t Team = Seite == 1 ? *T1 : *T2;
                    if (Alt != Team) {
                        ++Aenderungen;
                        Bericht.Eintraege.push_back({i, S.SpielNr, Seite, Alt, Team});
                        (Seite == 1 ? S.IdM1 : S.IdM2) = Team;
                    }
                }
                Bericht.Geaendert += Aenderungen;
                // A match counts as newly resolved only when this pass changed it and both sides
                // now hold team ids; its index is kept for the pairing list.
                if (Aenderungen > 0 && IstMannschaftId(S.IdM1) && IstMannschaftId(S.IdM2)) {
                    ++Bericht.NeuAufgeloest;
                    Bericht.NeueSpiele.push_back(i);
                }
            }
        }
        Neu.push_back(std::move(S));
    }
    // A trial (AProbeS) returns the same report without writing; PlatzhalterAusfuellenAnbieten
    // uses it to decide whether to ask.
    if (!AProbeS) {
        for (int i = 0; i < static_cast<int>(Neu.size()); ++i) {
            ASpielplan.Put(i, Neu[static_cast<std::size_t>(i)]);
        }
    }
    return Bericht;
}

namespace {

// The matches that now have two teams, one line each ("Spiel 13: Adler – Eulen"), so that the
// director hears who plays whom without opening the schedule.
std::string NeuePaarungenText(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                              const std::vector<int>& ASpiele) {
    const auto Name = [&](int32_t AId) {
        TMannschaftRec M;
        // An id the team list does not know shows as its number.
        return AMannschaften.FindMannschaft(AId, M) ? M.Name : std::to_string(AId);
    };
    std::string Text;
    for (const int i : ASpiele) {
        const TSpielRec S = ASpielplan.Get(i);
        Text += "\r\n" + Format(Translate("Schedule", "cSpPlatzhalterNeuePaarungText", "Spiel %d: %s – %s"),
                                {int64_t{S.SpielNr}, Name(S.IdM1), Name(S.IdM2)});
    }
    // The extra leading CR LF, together with the one before each line, leaves an empty line
    // between the message and the list; without new matches, the text stays empty.
    return Text.empty() ? Text : "\r\n" + Text;
}

} // namespace

TAufloesungsBericht PlatzhalterAufloesenMitMeldung(TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                                   TRueckfragen& ARueckfragen,
                                                   const std::function<void()>& AUnterlagenErstellen) {
    // Resolves and writes immediately; the messages that follow only report what has already been
    // applied.
    auto Bericht = PlatzhalterAufloesen(ASpielplan, AMannschaften, false);
    // There are three outcomes: nothing changed, entries changed without a complete new pairing,
    // or new pairings, which also get the offer to create documents. Each outcome is announced
    // through Ansagen before it is shown.
    if (Bericht.Geaendert == 0) {
        const auto Text = Translate("Schedule", "cSpPlatzhalterNichtsText",
                                    "Keine Platzhalter konnten aktualisiert werden.");
        ARueckfragen.Ansagen(Text);
        ARueckfragen.Information(Text);
        return Bericht;
    }
    const auto Kurz = Format(Translate("Schedule", "cSpPlatzhalterAktualisiertText",
                                       "Platzhalter aktualisiert. %d Einträge geändert."),
                             {int64_t{Bericht.Geaendert}});
    ARueckfragen.Ansagen(Kurz);
    if (Bericht.NeuAufgeloest == 0) {
        ARueckfragen.Information(Kurz);
        return Bericht;
    }
    const auto Text =
        Format(
            Translate(
                "Schedule", "cSpPlatzhalterAktualisiertMitUnterlagenText",
                "Platzhalter aktualisiert.\r\nGeänderte Einträge: %d\r\nNeu aufgelöste Spiele: %d\r\n\r\nFür "
                "diese "
                "Spiele können jetzt Tischprotokolle und aktualisierte Mannschaftsspielpläne erstellt "
                "werden."),
            {int64_t{Bericht.Geaendert}, int64_t{Bericht.NeuAufgeloest}}) +
        NeuePaarungenText(ASpielplan, AMannschaften, Bericht.NeueSpiele);
    // The document callback runs only when the user confirms and a callback was handed in.
    if (Bestaetigen(ARueckfragen,
                    Translate("Schedule", "cSpPlatzhalterUnterlagenTitelText", "Neue Turnierunterlagen"),
                    Text, Translate("ScheduleDialogs", "CreateDocuments", "&Unterlagen erstellen"),
                    Translate("Common", "Close", "S&chließen"), true) &&
        AUnterlagenErstellen) {
        AUnterlagenErstellen();
    }
    return Bericht;
}

bool PlatzhalterAusfuellenAnbieten(TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                   TRueckfragen& ARueckfragen,
                                   const std::function<void()>& AUnterlagenErstellen) {
    // A trial run comes first, so the question is asked only when at least one entry would change.
    if (PlatzhalterAufloesen(ASpielplan, AMannschaften, true).Geaendert == 0) {
        return false;
    }
    const bool JaS = Bestaetigen(
        ARueckfragen, Translate("Schedule", "cSpPlatzhalterAusfuellenTitelText", "Platzhalter ausfüllen"),
        Translate(
            "Schedule", "cSpPlatzhalterAusfuellenText",
            "Die Platzhalter der nächsten Runde können jetzt automatisch ausgefüllt werden.\r\n\r\nMöchtest "
            "du die Platzhalter jetzt ausfüllen?"),
        Translate("ScheduleDialogs", "FillPlaceholders", "&Platzhalter ausfüllen"),
        Translate("ScheduleDialogs", "NotNow", "&Nicht jetzt"), true);
    if (!JaS) {
        return false;
    }
    // True only when entries were actually written.
    return PlatzhalterAufloesenMitMeldung(ASpielplan, AMannschaften, ARueckfragen, AUnterlagenErstellen)
               .Geaendert > 0;
}

} // namespace rundora
