/*
 * Checks a whole tournament schedule against its halls, teams and settings and turns the result
 * into errors, warnings, notices, a report text and a one-line summary. The local class TPruefung
 * copies the hall and match lists, keeps references to the teams and the plan, and runs a fixed
 * series of passes from Ausfuehren. Spiele() is the one pass over all matches that also fills
 * shared counters (rounds, appearances, final days, earliest start, latest end, scorer lists),
 * which Finalblock, Tagesbelastung, Torschuetzen and the report read later, so it must run before
 * them. Uebersicht per category fills the pairing counters that Paarungen reports.
 * SpielplanPruefen wraps one run, and SpielplanPruefenUndZeigen also announces the summary and
 * shows the report through TRueckfragen.
 */
#include "schedule/Spielplanpruefung.h"

#include "data/Daten.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/Auswertungsbasis.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "evaluation/Torschuetzen.h"
#include "schedule/Hallenregel.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <array>
#include <map>

namespace rundora {

namespace {

using enum TRundentyp;

// A team with more than eight matches on one day draws a warning; exactly eight passes.
constexpr int MaxSpieleProTag = 8;
// Caps on how many entries a message names before the rest is shortened or left out.
constexpr std::size_t MaxTorschuetzenNummern = 12;
constexpr std::size_t MaxPaarungsBeispiele = 8;
constexpr std::size_t MaxOhneSpiel = 6;
constexpr std::size_t MaxWenigsteMeiste = 5;
// The busiest and least busy hall of one use kind may differ by up to three matches; four or more
// draws a warning.
constexpr int HallenDifferenzErlaubt = 3;
// ZeilenText puts this CR LF pair between lines, never after the last one.
const char* const Zeilenende = "\r\n";

// Texts from the "ScheduleDirect" section of the language table, with ADefault handed to Translate
// as the default text.
std::string D(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

// Same as D but looks up the "Schedule" section; the two sections are not interchangeable, so each
// key must stay with its helper.
std::string S(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

// Widens size_t counts and int32_t ids to int64_t, so every integer in a Format argument list has
// the same type.
int64_t I(int64_t AWert) {
    return AWert;
}

// At most AMax entries separated by ", ", the rest left out.
std::string Auswahl(const std::vector<std::string>& AEintraege, std::size_t AMax) {
    std::string Text;
    // Example: {"a","b","c"} with AMax 2 gives "a, b"; an empty list gives an empty string, and
    // nothing marks what was dropped.
    for (std::size_t i = 0; i < AEintraege.size() && i < AMax; ++i) {
        if (i > 0) {
            Text += ", ";
        }
        Text += AEintraege[i];
    }
    return Text;
}

// At most AMax entries separated by ", ", then ", ... und %d weitere" for the rest.
std::string Aufzaehlung(const std::vector<std::string>& AEintraege, std::size_t AMax) {
    auto Text = Auswahl(AEintraege, AMax);
    // Example: 15 entries with AMax 12 list twelve and then append ", ... und 3 weitere"; with 12
    // or fewer, no tail is added.
    if (AEintraege.size() > AMax) {
        Text += Format(D("MoreEntriesFormat", ", ... und %d weitere"), {I(AEintraege.size() - AMax)});
    }
    return Text;
}

// A sentence placed into a pattern that ends it with its own full stop: the sentence's stop
// would otherwise be spoken twice ("gefunden..").
std::string OhneSchlusspunkt(std::string ASatz) {
    // Only one trailing stop is removed; an empty sentence comes back unchanged.
    if (ASatz.ends_with('.')) {
        ASatz.pop_back();
    }
    return ASatz;
}

// A scorer entry counts as used when any of its five counts is nonzero, so a player listed with
// all zeros does not mark scorers as being in use.
bool EintragNichtLeer(const TSpielertoreRec& E) {
    return E.Tore != 0 || E.VerlaengerungTore != 0 || E.StrafwurfTore != 0 || E.Eigentore != 0 ||
           E.VerlaengerungEigentore != 0;
}

// Meant for a single Ausfuehren call: the finding lists and counters only ever grow, so a second
// call would add every finding again. FMannschaften and FPlan are references and must outlive the
// object.
class TPruefung {
public:
    TPruefung(const THallen& AHallen, const TMannschaften& AMannschaften, const TSpielplan& ASpielplan)
        : FHallen(AHallen.GetListe()), FHallenObj(AHallen), FMannschaften(AMannschaften), FPlan(ASpielplan),
          FSpiele(ASpielplan.GetListe()), FBasis(AMannschaften, ASpielplan) {
        // Teams are copied in index order, so the later pair loops can compare each team only with
        // the teams after it.
        for (int i = 0; i < AMannschaften.Count(); ++i) {
            FTeams.push_back(AMannschaften.Get(i));
        }
    }

    TSpielplanpruefung Ausfuehren() {
        TSpielplanpruefung E;
        // Without matches the result keeps its defaults (SpielplanVorhandenS false, no findings)
        // and no team check runs, even when teams exist.
        if (FSpiele.empty()) {
            return E;
        }
        E.SpielplanVorhandenS = true;
        // The order matters: Spiele fills what Finalblock, Tagesbelastung, Torschuetzen and
        // Bericht read, and Uebersicht fills the pairing counters that Paarungen reports.
        Integritaet();
        Spiele();
        Finalblock();
        Paare();
        Tagesbelastung();
        // The men's category (false) always comes first, so its lines precede the women's in the
        // overview and in the findings.
        for (const bool DamenS : {false, true}) {
            Uebersicht(DamenS);
        }
        for (const bool DamenS : {false, true}) {
            Strukturabweichung(DamenS);
        }
        Torschuetzen();
        Paarungen();
        Hallenauslastung();
        // The lists are copied into the result, and Bericht reads the same members afterwards, so
        // no pass may run after this point.
        E.Fehler = FFehler;
        E.Warnungen = FWarnungen;
        E.Hinweise = FHinweise;
        E.Bericht = Bericht();
        const auto Titel = SpielplanPruefungTitel();
        // Example without errors: "Spielplan-Prüfung. Keine Fehler gefunden. 2 Warnungen. 0
        // Hinweise."; OhneSchlusspunkt keeps the pattern's own stop from doubling the no-error
        // sentence's stop.
        E.Zusammenfassung =
            FFehler.empty() ? Format(D("NoErrorsSummary", "%s. %s. %d Warnungen. %d Hinweise."),
                                     {Titel, OhneSchlusspunkt(KeineFehlerText()), I(FWarnungen.size()),
                                      I(FHinweise.size())})
                            : Format(D("ErrorsSummary", "%s. %d Fehler. %d Warnungen. %d Hinweise."),
                                     {Titel, I(FFehler.size()), I(FWarnungen.size()), I(FHinweise.size())});
        return E;
    }

private:
    // Files and the settings tab keep the day count within its limit; a working copy that was
    // filled otherwise must still not make the day loops run away.
    int32_t LetzterTag() const { return std::min(FPlan.TurniertageAnzahl, MaxTurniertage); }
    bool Kategorie(const TSpielRec& ASpiel) const { return KategorieVonSpiel(ASpiel, FMannschaften); }
    // The length in minutes: it is added to ZeitMinuten values in Paare and Spiele and divided by
    // 1440 to become a fraction of a day.
    int32_t Dauer(const TSpielRec& ASpiel) const { return Spieldauer(FPlan, Kategorie(ASpiel)); }
    std::string Label(const TMannschaftRec& M) const {
        return MannschaftAnzeigeName(M, FMannschaften.NationS);
    }

    // Checks the consistency of teams and records: every player gets the code check and the id
    // check, and every match gets the side, value and number checks, in list order.
    void Integritaet() {
        BestandsgrenzenPruefen();
        DoppelteMannschaftsnamen();
        for (std::size_t m = 0; m < FTeams.size(); ++m) {
            for (std::size_t p = 0; p < FTeams[m].Spieler.size(); ++p) {
                SpielerkennungPruefen(FTeams[m], p);
                SpielerIdPruefen(m, p);
            }
        }
        for (std::size_t i = 0; i < FSpiele.size(); ++i) {
            SpielSeitenPruefen(FSpiele[i]);
            SpielWertePruefen(FSpiele[i]);
            SpielNummernPruefen(i);
        }
    }

    void BestandsgrenzenPruefen() {
        bool DamenS = false;
        // Any status other than mgsOk becomes exactly one error, worded by GrenzenMeldung together
        // with the category flag.
        const auto Grenzen = FMannschaften.BestandsGrenzenStatus(DamenS);
        if (Grenzen != TMannschaftGrenzenStatus::mgsOk) {
            FFehler.push_back(GrenzenMeldung(Grenzen, DamenS));
        }
    }

    // Two teams of one category with the same name (ignoring case and outer blanks).
    void DoppelteMannschaftsnamen() {
        for (std::size_t i = 0; i < FTeams.size(); ++i) {
            const auto Name = Trimmen(FTeams[i].Name);
            // A blank name is never reported, even when several teams share it.
            if (Name.empty()) {
                continue;
            }
            for (std::size_t j = i + 1; j < FTeams.size(); ++j) {
                // Each pair is compared once (j > i), but a name held by three teams in one
                // category yields three warnings (pairs 0-1, 0-2, 1-2); the message quotes the
                // trimmed name of the first team.
                if (FTeams[j].DamenS == FTeams[i].DamenS && GleichOhneFall(Name, Trimmen(FTeams[j].Name))) {
                    FWarnungen.push_back(
                        Format(D("DuplicateTeamName",
                                 "Der Mannschaftsname \"%s\" ist in derselben Kategorie mehrfach vorhanden."),
                               {Name}));
                }
            }
        }
    }

    // A player's code is set and not repeated by a later player of the same team.
    void SpielerkennungPruefen(const TMannschaftRec& Team, std::size_t p) {
        const auto& Sp = Team.Spieler[p];
        const auto Code = Trimmen(Sp.Nummer);
        // A blank code gets its own warning and skips the repeat scan, so blank codes are never
        // reported as repeats of each other.
        if (Code.empty()) {
            FWarnungen.push_back(
                Format(D("EmptyPlayerCode", "Mannschaft \"%s\": Spieler-ID %d hat keine Spielerkennung."),
                       {Team.Name, I(Sp.Id)}));
            return;
        }
        // Only later players are compared, so each repeated pair warns once; a code used three
        // times gives three warnings.
        for (std::size_t q = p + 1; q < Team.Spieler.size(); ++q) {
            if (GleichOhneFall(Code, Trimmen(Team.Spieler[q].Nummer))) {
                FWarnungen.push_back(
                    Format(D("DuplicatePlayerCode", "Mannschaft \"%s\": Die Spielerkennung \"%s\" ist "
                                                    "mehrfach vorhanden."),
                           {Team.Name, Code}));
            }
        }
    }

    // A player's internal id is used by no later player of any team.
    void SpielerIdPruefen(std::size_t m, std::size_t p) {
        const auto& Team = FTeams[m];
        const auto& Sp = Team.Spieler[p];
        // Players with a negative id are left out; because the compared id is never negative, they
        // are also never hit as a later match.
        if (Sp.Id < 0) {
            return;
        }
        // The scan starts at the same team, after player p, and then covers all later teams from
        // their first player; earlier teams were already compared when they were the source.
        for (std::size_t n = m; n < FTeams.size(); ++n) {
            const auto& Andere = FTeams[n];
            for (std::size_t q = (n == m ? p + 1 : 0); q < Andere.Spieler.size(); ++q) {
                if (Andere.Spieler[q].Id == Sp.Id) {
                    FFehler.push_back(Format(
                        D("DuplicatePlayerId", "Die interne Spieler-ID %d ist mehrfach vorhanden (%s / %s)."),
                        {I(Sp.Id), Team.Name, Andere.Name}));
                }
            }
        }
    }

    // Both sides of a match: not the same team, no missing team, no malformed placeholder.
    void SpielSeitenPruefen(const TSpielRec& Sp) {
        const int64_t Nr = Sp.SpielNr;
        // Only real team ids count here; two equal placeholders on both sides are not flagged by
        // this check.
        if (Sp.IdM1 == Sp.IdM2 && IstMannschaftId(Sp.IdM1)) {
            FFehler.push_back(
                Format(D("SelfMatchError", "Spiel %d enthält dieselbe Mannschaft auf beiden Seiten."), {Nr}));
        }
        const std::array<int32_t, 2> Seiten{Sp.IdM1, Sp.IdM2};
        for (int s = 0; s < 2; ++s) {
            const int32_t Id = Seiten[static_cast<std::size_t>(s)];
            // A positive team id that FindIndex cannot find is an error naming the side, so the
            // messages can say which of the two sides is wrong.
            if (IstMannschaftId(Id) && FMannschaften.FindIndex(Id) < 0) {
                FFehler.push_back(s == 0 ? Format(D("MissingTeamReferenceSide1",
                                                    "Spiel %d verweist auf der ersten Seite "
                                                    "auf die nicht vorhandene Mannschafts-ID %d."),
                                                  {Nr, I(Id)})
                                         : Format(D("MissingTeamReferenceSide2",
                                                    "Spiel %d verweist auf der zweiten Seite "
                                                    "auf die nicht vorhandene Mannschafts-ID %d."),
                                                  {Nr, I(Id)}));
            }
        }
        for (int s = 0; s < 2; ++s) {
            const int32_t Id = Seiten[static_cast<std::size_t>(s)];
            // Placeholder codes must pass PlatzhalterWohlgeformt; ids that are neither team ids
            // nor placeholders pass both loops unreported.
            if (IstPlatzhalter(Id) && !PlatzhalterWohlgeformt(Id)) {
                FFehler.push_back(
                    s == 0
                        ? Format(D("UnknownPlaceholderSide1", "Spiel %d enthält auf der ersten Seite "
                                                              "einen unbekannten Platzhalter (%d)."),
                                 {Nr, I(Id)})
                        : Format(D("UnknownPlaceholderSide2", "Spiel %d enthält auf der zweiten Seite einen "
                                                              "unbekannten Platzhalter (%d)."),
                                 {Nr, I(Id)}));
            }
        }
    }

    // A completed match has two real teams, no count is negative, the internal id is valid.
    void SpielWertePruefen(const TSpielRec& Sp) {
        const int64_t Nr = Sp.SpielNr;
        // A negative side id stands for an open side or a placeholder. Example: status other than
        // ssOffen with IdM2 = -1 gives this error.
        if (Sp.SpielStatus != TSpielStatus::ssOffen && (Sp.IdM1 < 0 || Sp.IdM2 < 0)) {
            FFehler.push_back(Format(D("CompletedMatchWithPlaceholder",
                                       "Spiel %d ist abgeschlossen, enthält aber noch eine offene Mannschaft "
                                       "oder einen Platzhalter."),
                                     {Nr}));
        }
        bool NegativS = false;
        for (std::size_t s = 0; s < 2; ++s) {
            // Both sides and all three counts (goals, extra-time goals, free-throw hits) feed one
            // flag, so a match gets at most one negative-score error.
            NegativS = NegativS || Sp.Tore[s] < 0 || Sp.VerlaengerungTore[s] < 0 || Sp.FreiwurfTreffer[s] < 0;
        }
        if (NegativS) {
            FFehler.push_back(Format(
                D("NegativeScoreError", "Spiel %d enthält eine negative Tor- oder Trefferzahl."), {Nr}));
        }
        if (Sp.Id < 0) {
            FFehler.push_back(
                Format(D("InvalidInternalMatchId", "Spiel %d hat die ungültige interne Spiel-ID %d."),
                       {Nr, I(Sp.Id)}));
        }
    }

    // Neither the internal id nor the visible number of a match is used by an earlier match.
    void SpielNummernPruefen(std::size_t i) {
        const auto& Sp = FSpiele[i];
        const int64_t Nr = Sp.SpielNr;
        // Only earlier matches are compared, so an id shared by three matches gives three errors
        // (1 against 0, and 2 against both 0 and 1).
        for (std::size_t j = 0; j < i; ++j) {
            if (FSpiele[j].Id == Sp.Id) {
                FFehler.push_back(Format(D("DuplicateInternalMatchId",
                                           "Die interne Spiel-ID %d wird von Spiel %d und Spiel %d gemeinsam "
                                           "verwendet."),
                                         {I(Sp.Id), I(FSpiele[j].SpielNr), Nr}));
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (FSpiele[j].SpielNr == Sp.SpielNr) {
                FFehler.push_back(Format(
                    D("DuplicateVisibleMatchNumber", "Die sichtbare Spielnummer %d ist mehrfach vorhanden."),
                    {Nr}));
            }
        }
    }

    // The single pass over all matches: it checks time, day window, day end, hall and scorers, and
    // it gathers the statistics later passes and the report need.
    void Spiele() {
        for (const auto& Sp : FSpiele) {
            const int64_t Nr = Sp.SpielNr;
            const bool DamenS = Kategorie(Sp);
            const int Runde = static_cast<int>(Sp.Runde);
            // FRunden has eight slots; round values outside 0..7 are not counted and so never
            // appear in the report's round line.
            if (Runde >= 0 && Runde < 8) {
                ++FRunden[static_cast<std::size_t>(Runde)];
            }
            if (IstMannschaftId(Sp.IdM1) || IstPlatzhalter(Sp.IdM1)) {
                // Appearances are counted per side id, placeholders included; the second side is
                // skipped when it equals the first, so a self-match counts once.
                ++FTeamzaehler[Sp.IdM1];
            }
            if ((IstMannschaftId(Sp.IdM2) || IstPlatzhalter(Sp.IdM2)) && Sp.IdM2 != Sp.IdM1) {
                ++FTeamzaehler[Sp.IdM2];
            }
            // A negative time is an error, but the match still goes through the day check below,
            // which may add a second error.
            if (Sp.Zeit < 0) {
                FFehler.push_back(Format(D("InvalidMatchTime", "Spiel %d hat keine gültige Zeit."), {Nr}));
            }
            const int32_t Tag = SpieltagVonZeit(Sp.Zeit);
            // Only on a valid day are the window and day-end checks made; otherwise one error
            // names the day SpieltagVonZeit produced.
            if (SpieltagGueltig(Tag, FPlan.TurniertageAnzahl)) {
                const auto& E = FPlan.PlanEinstellungen[KategorieIndex(DamenS)];
                if (!ZeitImFenster(Sp.Zeit, E.Zeit, E.Ende)) {
                    FFehler.push_back(
                        Format(S("MatchOutsideDailyWindow",
                                 "Spiel %d liegt an Tag %d außerhalb der eingestellten Tageszeit."),
                               {Nr, I(Tag)}));
                }
                // Start minutes plus duration must not pass the day's end as ZeitMinuten gives it.
                // Example: a match starting 30 minutes before the end that lasts 45 minutes is an
                // error.
                if (ZeitMinuten(Sp.Zeit) + Dauer(Sp) > ZeitMinuten(FPlan.TagesEnde(DamenS, Tag))) {
                    FFehler.push_back(Format(S("MatchEndsAfterDailyWindow",
                                               "Spiel %d endet an Tag %d nach dem eingestellten Tagesende."),
                                             {Nr, I(Tag)}));
                }
            } else {
                FFehler.push_back(
                    Format(S("InvalidTournamentDay", "Spiel %d verwendet den ungültigen Spieltag %d."),
                           {Nr, I(Tag)}));
            }
            if (Sp.Runde == rtFinale || Sp.Runde == rtPlatz3) {
                // 0 in FFinalTagVon means not yet set, so the first final or third-place match
                // sets it and later ones can only lower it.
                FFinalTagVon = FFinalTagVon == 0 ? Tag : std::min(FFinalTagVon, Tag);
                FFinalTagBis = std::max(FFinalTagBis, Tag);
            }
            THalleRec Halle;
            // An unknown hall is an error and skips both hall rules; a known hall can give both
            // the wrong-hall error and the final-hall warning.
            if (!FHallenObj.FindHalle(Sp.IdHalle, Halle)) {
                FFehler.push_back(Format(D("InvalidMatchHall", "Spiel %d hat keine gültige Halle."), {Nr}));
            } else {
                if (!HallePasst(FHallen, Halle, Sp.Runde, DamenS)) {
                    FFehler.push_back(
                        Format(D("WrongMatchHall", "Spiel %d liegt in einer falschen Halle."), {Nr}));
                }
                if (AusserhalbEigenerFinalhalle(FHallen, Halle, Sp.Runde, DamenS)) {
                    FWarnungen.push_back(
                        Format(D("WrongFinalHall", "Spiel %d ist ein Finalrundenspiel, liegt aber "
                                                   "nicht in der speziell markierten Finalhalle."),
                               {Nr}));
                }
            }
            // 0 doubles as not yet set for the earliest start.
            if (FFruehesterBeginn == 0 || FFruehesterBeginn > Sp.Zeit) {
                FFruehesterBeginn = Sp.Zeit;
            }
            // The end is kept as a day fraction: 90 minutes is 90 / 1440 = 0.0625 of a day added
            // to the start.
            FSpaetestesEnde = std::max(FSpaetestesEnde, Sp.Zeit + Dauer(Sp) / 1440.0);
            for (const auto& Liste : Sp.Spielertore) {
                // A single nonzero entry in any match switches Torschuetzen to the wording that
                // lists match numbers.
                if (std::any_of(Liste.begin(), Liste.end(), EintragNichtLeer)) {
                    FTorschuetzenInGebrauchS = true;
                }
            }
            // Matches with missing or mismatching scorers are kept as number strings for the lists
            // in Torschuetzen.
            const auto Status = TorschuetzenStatus(Sp, FBasis);
            if (Status == TTorschuetzenStatus::tsFehlt) {
                FTorschuetzenFehlen.push_back(std::to_string(Sp.SpielNr));
            } else if (Status == TTorschuetzenStatus::tsAbweichung) {
                FTorschuetzenAbweichend.push_back(std::to_string(Sp.SpielNr));
            }
        }
    }

    void Finalblock() {
        // Warns only when the plan asks to keep finals together, at least one final or third-place
        // match exists (FFinalTagBis > 0) and they span days. Example: days 2 and 3 give "Tag 2
        // bis Tag 3".
        if (FPlan.FinalspieleZusammenhaltenS && FFinalTagBis > 0 && FFinalTagBis != FFinalTagVon) {
            FWarnungen.push_back(
                Format(S("FinalBlockAcrossDays", "Die Finalrundenspiele sind auf mehrere "
                                                 "Turniertage verteilt (Tag %d bis Tag %d)."),
                       {I(FFinalTagVon), I(FFinalTagBis)}));
        }
    }

    void Paare() {
        // Start minutes and durations are computed once per match, because the pair loop below
        // reads them about n² times.
        std::vector<int64_t> Start(FSpiele.size());
        std::vector<int32_t> Dauern(FSpiele.size());
        for (std::size_t i = 0; i < FSpiele.size(); ++i) {
            Start[i] = ZeitMinuten(FSpiele[i].Zeit);
            Dauern[i] = Dauer(FSpiele[i]);
        }
        for (std::size_t i = 0; i < FSpiele.size(); ++i) {
            for (std::size_t j = i + 1; j < FSpiele.size(); ++j) {
                const auto& A = FSpiele[i];
                const auto& B = FSpiele[j];
                const bool UeberS = Ueberschneiden(Start[i], Dauern[i], Start[j], Dauern[j]);
                const std::initializer_list<TFormatWert> Nummern{I(A.SpielNr), I(B.SpielNr)};
                // Two matches in the same hall that overlap collide regardless of their teams.
                if (A.IdHalle == B.IdHalle && UeberS) {
                    FFehler.push_back(Format(
                        D("HallCollision", "Hallenkollision zwischen Spiel %d und Spiel %d."), Nummern));
                }
                // Pairs without a common team need no team check; MannschaftGemeinsam decides what
                // counts as common.
                if (!MannschaftGemeinsam(A, B)) {
                    continue;
                }
                // An overlap with a shared team is an error, and the rest check is skipped, so one
                // pair never gets both messages.
                if (UeberS) {
                    FFehler.push_back(Format(
                        D("TeamCollision", "Mannschaftskollision zwischen Spiel %d und Spiel %d."), Nummern));
                    continue;
                }
                const bool AZuerstS = Start[i] <= Start[j];
                const std::size_t Frueh = AZuerstS ? i : j;
                const std::size_t Spaet = AZuerstS ? j : i;
                // The gap is the later start minus the earlier end, measured against the duration
                // of match i (the earlier one in list order). Example: 10:00 for 20 minutes and
                // 10:30 leave 10 minutes, less than 20, so a warning.
                if (Start[Spaet] - (Start[Frueh] + Dauern[Frueh]) < Dauern[i]) {
                    FWarnungen.push_back(Format(
                        D("ShortRest", "Sehr kurzer Abstand zwischen Spiel %d und Spiel %d."), Nummern));
                }
            }
        }
    }

    void Tagesbelastung() {
        // The highest appearance count of any side id, placeholders included, which the report
        // shows as the maximum matches per team or placeholder.
        for (const auto& [Id, Anzahl] : FTeamzaehler) {
            FMaxTeam = std::max(FMaxTeam, Anzahl);
        }
        for (const auto& M : FTeams) {
            // Days run only up to LetzterTag, so matches on days beyond it count towards no team's
            // daily load.
            for (int32_t Tag = 1; Tag <= LetzterTag(); ++Tag) {
                const auto Anzahl = std::count_if(FSpiele.begin(), FSpiele.end(), [&](const TSpielRec& Sp) {
                    return (Sp.IdM1 == M.Id || Sp.IdM2 == M.Id) && SpieltagVonZeit(Sp.Zeit) == Tag;
                });
                // FMaxTag is the highest number of matches any one team has on a single day, shown
                // in the report whether or not it passes the limit.
                FMaxTag = std::max<int64_t>(FMaxTag, Anzahl);
                if (Anzahl > MaxSpieleProTag) {
                    FWarnungen.push_back(
                        Format(S("TooManyMatchesPerDay",
                                 "%s hat an Tag %d insgesamt %d Spiele. Vorgesehen sind höchstens "
                                 "%d Spiele je Mannschaft und Turniertag."),
                               {M.Name, I(Tag), I(Anzahl), I(MaxSpieleProTag)}));
                }
            }
        }
    }

    int64_t SpieleVon(int32_t AId) const {
        // Counts over all rounds and days, so finals and placement matches add to the overview
        // numbers.
        return std::count_if(FSpiele.begin(), FSpiele.end(),
                             [&](const TSpielRec& Sp) { return Sp.IdM1 == AId || Sp.IdM2 == AId; });
    }

    void Uebersicht(bool ADamenS) {
        std::vector<const TMannschaftRec*> Teams;
        for (const auto& M : FTeams) {
            if (M.DamenS == ADamenS) {
                Teams.push_back(&M);
            }
        }
        // A category without teams adds neither overview lines nor a pairing check.
        if (Teams.empty()) {
            return;
        }
        const auto Wort = KategorieWort(ADamenS);
        std::vector<int64_t> Anzahl;
        for (const auto* M : Teams) {
            Anzahl.push_back(SpieleVon(M->Id));
        }
        const int64_t Lo = *std::min_element(Anzahl.begin(), Anzahl.end());
        const int64_t Hi = *std::max_element(Anzahl.begin(), Anzahl.end());
        const int64_t N = static_cast<int64_t>(Teams.size());
        std::vector<std::string> OhneSpiel, Wenigste, Meiste;
        for (std::size_t i = 0; i < Teams.size(); ++i) {
            // Teams without matches are named with their label, plus the group when it is
            // positive; the fewest and most lists use the plain name.
            if (Anzahl[i] == 0) {
                OhneSpiel.push_back(Teams[i]->Gruppe > 0 ? Format(D("TeamGroupFormat", "%s (Gruppe %d)"),
                                                                  {Label(*Teams[i]), I(Teams[i]->Gruppe)})
                                                         : Label(*Teams[i]));
            }
            if (Anzahl[i] == Lo) {
                Wenigste.push_back(Teams[i]->Name);
            }
            if (Anzahl[i] == Hi) {
                Meiste.push_back(Teams[i]->Name);
            }
        }
        // Example: four teams with 3, 3, 4 and 5 matches give "4 Mannschaften, 3-5 Spiele je
        // Mannschaft". Equal counts use the "jeweils" forms, with a separate wording for exactly
        // one match.
        if (N == 1) {
            FUebersicht.push_back(
                Lo == 1 ? Format(D("TeamOverviewOneTeamOneMatch", "%s: 1 Mannschaft, 1 Spiel."), {Wort})
                        : Format(D("TeamOverviewOneTeam", "%s: 1 Mannschaft, %d Spiele."), {Wort, Lo}));
        } else if (Lo != Hi) {
            FUebersicht.push_back(
                Format(D("TeamOverviewFormat", "%s: %d Mannschaften, %d-%d Spiele je Mannschaft."),
                       {Wort, N, Lo, Hi}));
        } else if (Lo == 1) {
            FUebersicht.push_back(
                Format(D("TeamOverviewSameOneMatch", "%s: %d Mannschaften, jeweils 1 Spiel."), {Wort, N}));
        } else {
            FUebersicht.push_back(Format(
                D("TeamOverviewSameMatches", "%s: %d Mannschaften, jeweils %d Spiele."), {Wort, N, Lo}));
        }
        if (!OhneSpiel.empty()) {
            // At most six teams are named without any "weitere" tail; the warning's count still
            // gives the full number.
            const auto Liste = Auswahl(OhneSpiel, MaxOhneSpiel);
            FUebersicht.push_back(Format(D("NoMatchTeamFormat", "  Ohne Spiel: %s."), {Liste}));
            FWarnungen.push_back(
                Format(D("TeamsMissingSchedule", "%s: %d Mannschaften kommen im Spielplan nicht vor: %s."),
                       {Wort, I(OhneSpiel.size()), Liste}));
        }
        // A spread of one match is accepted silently; the 3-to-5 example above (spread 2) adds a
        // notice with up to five names each.
        if (N > 1 && Hi - Lo > 1) {
            FHinweise.push_back(Format(
                D("DifferentMatchCounts",
                  "%s: unterschiedliche Spielanzahl (%d-%d). Wenigste: %s. Meiste: %s."),
                {Wort, Lo, Hi, Auswahl(Wenigste, MaxWenigsteMeiste), Auswahl(Meiste, MaxWenigsteMeiste)}));
        }
        PaarungenPruefen(ADamenS, Teams);
    }

    void PaarungenPruefen(bool ADamenS, const std::vector<const TMannschaftRec*>& ATeams) {
        const auto& E = FPlan.PlanEinstellungen[KategorieIndex(ADamenS)];
        const auto Wort = KategorieWort(ADamenS);
        std::vector<TRundentyp> Runden;
        // Expected count per pair: 1, except home-and-away, which expects HinRueckAnzahl matches
        // with a floor of 1.
        int64_t Erwartet = 1;
        bool NurGruppeS = false;
        std::string Bezeichnung;
        switch (E.Spieltyp) {
        case TSpieltyp::stEinfach:
            Runden = {rtPunkterunde};
            Bezeichnung = Wort + D("RoundRobinSuffix", " Punkterunde");
            break;
        case TSpieltyp::stHinRueck:
            Runden = {rtPunkterunde, rtHinRueck};
            Erwartet = std::max<int64_t>(1, E.HinRueckAnzahl);
            Bezeichnung = Wort + D("HomeAwaySuffix", " Hin-/Rückrunde");
            break;
        case TSpieltyp::stMeisterschaft:
            // With groups, only Gruppenspiele count and only pairs from the same positive group
            // are checked; without groups, Punkterunde and Gruppenspiele both count.
            if (E.GruppenS) {
                Runden = {rtGruppenspiele};
                NurGruppeS = true;
            } else {
                Runden = {rtPunkterunde, rtGruppenspiele};
                Bezeichnung = Wort + D("PreliminarySuffix", " Vorrunde");
            }
            break;
        // Any other play type checks no pairings at all.
        default:
            return;
        }
        for (std::size_t i = 0; i < ATeams.size(); ++i) {
            for (std::size_t j = i + 1; j < ATeams.size(); ++j) {
                const auto& A = *ATeams[i];
                const auto& B = *ATeams[j];
                if (NurGruppeS && (A.Gruppe <= 0 || A.Gruppe != B.Gruppe)) {
                    continue;
                }
                // A pair counts in either orientation, and only in the rounds listed for the play
                // type.
                const int64_t Gefunden =
                    std::count_if(FSpiele.begin(), FSpiele.end(), [&](const TSpielRec& Sp) {
                        return std::find(Runden.begin(), Runden.end(), Sp.Runde) != Runden.end() &&
                               ((Sp.IdM1 == A.Id && Sp.IdM2 == B.Id) || (Sp.IdM1 == B.Id && Sp.IdM2 == A.Id));
                    });
                const auto Name =
                    NurGruppeS ? Format(D("GroupFormat", "%s Gruppe %d"), {Wort, I(A.Gruppe)}) : Bezeichnung;
                // Example: home-and-away with HinRueckAnzahl 2 and one match found gives "nur 1
                // von 2"; more matches than expected are not reported.
                if (Gefunden == 0) {
                    ++FPaarungFehlt;
                    FPaarungBeispiele.push_back(
                        Format(D("PairMissingFormat", "%s: %s - %s"), {Name, Label(A), Label(B)}));
                } else if (Gefunden < Erwartet) {
                    ++FPaarungUnvollstaendig;
                    FPaarungBeispiele.push_back(Format(D("PairPartialFormat", "%s: %s - %s nur %d von %d"),
                                                       {Name, Label(A), Label(B), Gefunden, Erwartet}));
                }
            }
        }
    }

    bool KategorieHatSpiele(bool ADamenS) const {
        return std::any_of(FSpiele.begin(), FSpiele.end(),
                           [&](const TSpielRec& Sp) { return Kategorie(Sp) == ADamenS; });
    }

    void Strukturabweichung(bool ADamenS) {
        // Unlike StrukturZeilen, which needs teams, this needs matches of the category.
        if (!KategorieHatSpiele(ADamenS)) {
            return;
        }
        const auto Wort = KategorieWort(ADamenS);
        const auto St = Strukturstatus(FBasis, ADamenS);
        if (!St.Abweichung.empty()) {
            FWarnungen.push_back(Format(D("SettingsDeviationCategoryFormat",
                                          "%s: Spielplan und Einstellungen weichen voneinander ab. %s"),
                                        {Wort, St.Abweichung}));
        }
        // What is still required is a notice when the structure is open or preliminary, a warning
        // when it is incomplete, and nothing for any other status.
        if (St.NochErforderlich.empty()) {
            return;
        }
        if (St.Status == StrukturOffen || St.Status == StrukturVorlaeufig) {
            FHinweise.push_back(
                Format(D("PreliminaryFinalStructure", "%s: Der Endstand ist noch vorläufig. %s"),
                       {Wort, St.NochErforderlich}));
        } else if (St.Status == StrukturUnvollstaendig) {
            FWarnungen.push_back(
                Format(D("IncompleteFinalStructure", "%s: Der Endstand ist unvollständig. %s"),
                       {Wort, St.NochErforderlich}));
        }
    }

    void Torschuetzen() {
        const int64_t Fehlen = static_cast<int64_t>(FTorschuetzenFehlen.size());
        // When some match has scorer entries, the numbers of the matches lacking them are listed;
        // otherwise only the count is given, with a singular wording for one.
        if (Fehlen > 0 && FTorschuetzenInGebrauchS) {
            FWarnungen.push_back(
                Fehlen == 1
                    ? Format(D("ScorerMissingSingular", "Torschützen fehlen bei 1 Spiel mit Toren: %s."),
                             {Aufzaehlung(FTorschuetzenFehlen, MaxTorschuetzenNummern)})
                    : Format(D("ScorersMissing", "Torschützen fehlen bei %d Spielen mit Toren: %s."),
                             {Fehlen, Aufzaehlung(FTorschuetzenFehlen, MaxTorschuetzenNummern)}));
        } else if (Fehlen > 0) {
            FWarnungen.push_back(
                Fehlen == 1
                    ? D("NoScorerRecordedSingular",
                        "Bei einem gespielten Spiel mit Toren wurden noch keine Torschützen erfasst.")
                    : Format(D("NoScorersRecorded",
                               "Bei %d gespielten Spielen mit Toren wurden noch keine Torschützen erfasst."),
                             {Fehlen}));
        }
        const int64_t Abweichend = static_cast<int64_t>(FTorschuetzenAbweichend.size());
        // Matches whose scorers disagree with the result are always listed, up to twelve numbers
        // plus a count of the rest.
        if (Abweichend > 0) {
            const auto Liste = Aufzaehlung(FTorschuetzenAbweichend, MaxTorschuetzenNummern);
            FWarnungen.push_back(
                Abweichend == 1
                    ? Format(D("ScorerMismatchSingular",
                               "Torschützen weichen bei 1 abgeschlossenen Spiel vom Ergebnis ab: %s."),
                             {Liste})
                    : Format(D("ScorersMismatch",
                               "Torschützen weichen bei %d abgeschlossenen Spielen vom Ergebnis ab: %s."),
                             {Abweichend, Liste}));
        }
    }

    void Paarungen() {
        // Both counters come only from PaarungenPruefen, so this stays silent when no category has
        // a checked play type.
        if (FPaarungFehlt == 0 && FPaarungUnvollstaendig == 0) {
            return;
        }
        FHinweise.push_back(Format(
            D("PairingCheck", "Paarungsprüfung laut Einstellungen: %d fehlend, %d "
                              "unvollständig. Beispiele: %s."),
            {FPaarungFehlt, FPaarungUnvollstaendig, Aufzaehlung(FPaarungBeispiele, MaxPaarungsBeispiele)}));
    }

    int64_t SpieleInHalle(int32_t AIdHalle) const {
        return std::count_if(FSpiele.begin(), FSpiele.end(),
                             [&](const TSpielRec& Sp) { return Sp.IdHalle == AIdHalle; });
    }

    void Hallenauslastung() {
        for (const auto Art :
             {THalleVerwendet::hvHerren, THalleVerwendet::hvDamen, THalleVerwendet::hvGemeinsam}) {
            std::vector<int64_t> Lasten;
            for (const auto& H : FHallen) {
                if (H.Verwendet == Art) {
                    Lasten.push_back(SpieleInHalle(H.Id));
                }
            }
            // A lone hall of a kind has nothing to be compared with.
            if (Lasten.size() < 2) {
                continue;
            }
            // Example: loads 2, 4 and 7 give a difference of 5, above 3, so one warning for that
            // kind.
            const int64_t Differenz = *std::max_element(Lasten.begin(), Lasten.end()) -
                                      *std::min_element(Lasten.begin(), Lasten.end());
            if (Differenz <= HallenDifferenzErlaubt) {
                continue;
            }
            if (Art == THalleVerwendet::hvGemeinsam) {
                FWarnungen.push_back(
                    Format(D("HallLoadWarningCommon", "Die gemeinsam verwendeten Hallen sind "
                                                      "ungleich ausgelastet. Differenz: %d Spiele."),
                           {Differenz}));
            } else {
                FWarnungen.push_back(Format(
                    D("HallLoadWarning", "Die %s-Hallen sind ungleich ausgelastet. Differenz: %d Spiele."),
                    {KategorieWort(Art == THalleVerwendet::hvDamen), Differenz}));
            }
        }
    }

    // Layout: title, key figures, rounds and halls, team overview, structure, findings, with blank
    // lines between the blocks; all lines are joined with CR LF.
    std::string Bericht() const {
        std::vector<std::string> Z;
        Z.push_back(SpielplanPruefungTitel());
        Z.emplace_back();
        KennzahlenZeilen(Z);
        Z.emplace_back();
        RundenUndHallenZeilen(Z);
        if (!FUebersicht.empty()) {
            Z.push_back(D("TeamOverviewHeading", "Mannschaftsübersicht:"));
            Z.insert(Z.end(), FUebersicht.begin(), FUebersicht.end());
            Z.emplace_back();
        }
        StrukturZeilen(Z);
        Z.emplace_back();
        MeldungsZeilen(Z);
        return ZeilenText(Z);
    }

    // Totals, the time span, the highest loads and the matches of each day.
    void KennzahlenZeilen(std::vector<std::string>& Z) const {
        // More than one day makes SpieltagZeitText show the day along with the time.
        const bool MehrtaegigS = FPlan.TurniertageAnzahl > 1;
        Z.push_back(Format(D("MatchesTotal", "Spiele gesamt: %d"), {I(FSpiele.size())}));
        Z.push_back(Format(D("TournamentDaysReport", "Turniertage: %d"), {I(FPlan.TurniertageAnzahl)}));
        Z.push_back(
            Format(D("StartTimeReport", "Beginn: %s"), {SpieltagZeitText(MehrtaegigS, FFruehesterBeginn)}));
        Z.push_back(Format(D("EndTimeReport", "Ende: %s"), {SpieltagZeitText(MehrtaegigS, FSpaetestesEnde)}));
        Z.push_back(
            Format(D("MaxMatchesReport", "Maximale Spiele pro Mannschaft/Platzhalter: %d"), {FMaxTeam}));
        Z.push_back(FMaxTag == 1 ? Format(D("MaxMatchesPerDayReportSingular",
                                            "Höchste Tagesbelastung einer Mannschaft: %d Spiel."),
                                          {FMaxTag})
                                 : Format(D("MaxMatchesPerDayReport",
                                            "Höchste Tagesbelastung einer Mannschaft: %d Spiele."),
                                          {FMaxTag}));
        // One line per day up to LetzterTag, including days that have no matches.
        for (int32_t Tag = 1; Tag <= LetzterTag(); ++Tag) {
            const int64_t Anzahl = std::count_if(FSpiele.begin(), FSpiele.end(), [&](const TSpielRec& Sp) {
                return SpieltagVonZeit(Sp.Zeit) == Tag;
            });
            Z.push_back(Anzahl == 1
                            ? Format(D("MatchesOnDayReportSingular", "Tag %d: %d Spiel."), {I(Tag), Anzahl})
                            : Format(D("MatchesOnDayReport", "Tag %d: %d Spiele."), {I(Tag), Anzahl}));
        }
    }

    // The matches per round and per hall, each line only when there is something to count.
    void RundenUndHallenZeilen(std::vector<std::string>& Z) const {
        std::string Runden;
        for (std::size_t r = 0; r < FRunden.size(); ++r) {
            if (FRunden[r] > 0) {
                Runden += (Runden.empty() ? "" : ", ") +
                          Format("%s: %d", {RundenName(static_cast<TRundentyp>(r)), I(FRunden[r])});
            }
        }
        if (!Runden.empty()) {
            Z.push_back(D("RoundsReportPrefix", "Runden: ") + Runden);
            Z.emplace_back();
        }
        // Every hall is listed, including halls with no matches.
        if (!FHallen.empty()) {
            std::string Hallen;
            for (const auto& H : FHallen) {
                Hallen += (Hallen.empty() ? "" : ", ") + Format("%s: %d", {H.Name, SpieleInHalle(H.Id)});
            }
            Z.push_back(D("HallsReportPrefix", "Hallen: ") + Hallen);
            Z.emplace_back();
        }
    }

    // Target and actual structure of each category that has teams.
    void StrukturZeilen(std::vector<std::string>& Z) const {
        Z.push_back(D("TargetActualHeading", "Soll-/Ist-Struktur:"));
        for (const bool DamenS : {false, true}) {
            // Categories without teams are left out; the closing hint below is written even when
            // no category is.
            if (FMannschaften.Count(DamenS) == 0) {
                continue;
            }
            const auto St = Strukturstatus(FBasis, DamenS);
            Z.push_back(KategorieWort(DamenS) + ":");
            Z.push_back("  " + D("TargetStructurePrefix", "Soll laut Einstellungen: ") +
                        SollStrukturText(FBasis, DamenS));
            Z.push_back("  " + D("ActualStructurePrefix", "Ist im Spielplan: ") +
                        IstStrukturText(FBasis, DamenS));
            Z.push_back("  " + Format(D("CurrentStructureStatusFormat", "Aktueller Strukturstand: %s"),
                                      {StrukturstatusText(St.Status)}));
            if (!St.NochErforderlich.empty()) {
                Z.push_back("  " + D("StillRequiredPrefix", "Noch erforderlich: ") + St.NochErforderlich);
            }
            if (!St.Abweichung.empty()) {
                Z.push_back("  " + D("SettingsDeviationPrefix", "Abweichung zwischen Soll und Ist: ") +
                            St.Abweichung);
            }
        }
        Z.push_back("  " + D("StructureDecisionNote",
                             "Hinweis: Eine vollständige Struktur kann in der Rangliste "
                             "trotzdem noch eine Tabellenentscheidung erfordern."));
    }

    // Errors (or that there are none), then warnings and notices when there are any.
    void MeldungsZeilen(std::vector<std::string>& Z) const {
        // The no-error sentence takes the place of the error block; warnings and notices appear
        // only when present.
        if (!FFehler.empty()) {
            Z.push_back(S("cSpPruefenFehlerText", "Fehler") + ":");
            Z.push_back(NummerierteListe(FFehler));
        } else {
            Z.push_back(KeineFehlerText());
        }
        if (!FWarnungen.empty()) {
            Z.emplace_back();
            Z.push_back(S("cSpPruefenWarnungenText", "Warnungen") + ":");
            Z.push_back(NummerierteListe(FWarnungen));
        }
        if (!FHinweise.empty()) {
            Z.emplace_back();
            Z.push_back(D("NoticesHeading", "Hinweise:"));
            Z.push_back(NummerierteListe(FHinweise));
        }
    }

    THallenListe FHallen;
    THallen FHallenObj;
    const TMannschaften& FMannschaften;
    TMannschaftenListe FTeams;
    const TSpielplan& FPlan;
    TSpieleListe FSpiele;
    TAuswertungsbasis FBasis;

    std::vector<std::string> FFehler, FWarnungen, FHinweise, FUebersicht;
    std::array<int64_t, 8> FRunden{};
    std::map<int32_t, int64_t> FTeamzaehler;
    TDateTime FFruehesterBeginn = 0;
    TDateTime FSpaetestesEnde = 0;
    int32_t FFinalTagVon = 0;
    int32_t FFinalTagBis = 0;
    std::vector<std::string> FTorschuetzenFehlen, FTorschuetzenAbweichend, FPaarungBeispiele;
    bool FTorschuetzenInGebrauchS = false;
    int64_t FPaarungFehlt = 0;
    int64_t FPaarungUnvollstaendig = 0;
    int64_t FMaxTeam = 0;
    int64_t FMaxTag = 0;
};

} // namespace

std::string SpielplanPruefungTitel() {
    return S("cSpPruefenTitelText", "Spielplan-Prüfung");
}

std::string KeinSpielplanText() {
    return D("NoSchedule", "Es ist kein Spielplan vorhanden.");
}

std::string KeineFehlerText() {
    return S("cSpPruefenKeineFehlerText", "Keine Fehler gefunden.");
}

// Example: {"a","b"} gives "a\r\nb"; an empty list gives an empty string.
std::string ZeilenText(const std::vector<std::string>& AZeilen) {
    std::string Text;
    for (std::size_t i = 0; i < AZeilen.size(); ++i) {
        Text += (i == 0 ? "" : Zeilenende) + AZeilen[i];
    }
    return Text;
}

std::string NummerierteListe(const std::vector<std::string>& AEintraege) {
    std::vector<std::string> Zeilen;
    for (std::size_t i = 0; i < AEintraege.size(); ++i) {
        // Numbering starts at 1: {"x","y"} becomes "1. x" and "2. y" on separate lines.
        Zeilen.push_back(Format("%d. %s", {I(i + 1), AEintraege[i]}));
    }
    return ZeilenText(Zeilen);
}

TSpielplanpruefung SpielplanPruefen(const THallen& AHallen, const TMannschaften& AMannschaften,
                                    const TSpielplan& ASpielplan) {
    // A fresh checker for each call, so findings never carry over between checks.
    return TPruefung(AHallen, AMannschaften, ASpielplan).Ausfuehren();
}

TSpielplanpruefung SpielplanPruefenUndZeigen(const THallen& AHallen, const TMannschaften& AMannschaften,
                                             const TSpielplan& ASpielplan, TRueckfragen& ARueckfragen) {
    auto Ergebnis = SpielplanPruefen(AHallen, AMannschaften, ASpielplan);
    // Without matches only an information box appears; there is no announcement and no report
    // dialog.
    if (!Ergebnis.SpielplanVorhandenS) {
        ARueckfragen.Information(KeinSpielplanText());
        return Ergebnis;
    }
    // The summary is announced before the dialog shows the full report together with the result's
    // Klang.
    ARueckfragen.Ansagen(Ergebnis.Zusammenfassung);
    ARueckfragen.Textdialog(SpielplanPruefungTitel(), Ergebnis.Bericht, Ergebnis.Klang());
    return Ergebnis;
}

} // namespace rundora
