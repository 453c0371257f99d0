/*
 * Builds four status reports as a title and text pair: the settings of one category, the whole
 * schedule, one evaluation of the ranking, and the goal scorers of one category. Each public
 * function wraps the teams and the schedule in a TAuswertungsbasis. It then counts what it needs
 * in one pass through local helpers and writes the lines into a TZeilen collector, whose Text()
 * becomes the report. Every visible text is looked up by key through D or S with a German default,
 * and the inputs are only read, never changed.
 */
#include "schedule/Statusberichte.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "evaluation/Torschuetzen.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace rundora {

namespace {

// Used between report lines and also inside the multi-line default format texts, so a translated
// text must keep CR LF for its lines to match.
constexpr std::string_view Zeilenende = "\r\n";

// Looks the key up in the "ScheduleDirect" section; S below uses the "Schedule" section, so the
// same key in the two helpers names different texts.
std::string D(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

std::string S(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

// Collects the report line by line.
class TZeilen {
public:
    // Every line gets its line end at once, so the text always ends with CR LF until Text() trims
    // it.
    void operator()(const std::string& AZeile) {
        FText += AZeile;
        FText += Zeilenende;
    }
    // A bare line end after a finished line yields one blank line in the dialog.
    void Leer() { FText += Zeilenende; }
    std::string Text() const {
        // No line break after the last line: the text dialog would show an empty line.
        std::string Text = FText;
        // Removes every trailing line end, not just one, so blank lines added last also vanish;
        // for example "a\r\nb\r\n\r\n" becomes "a\r\nb".
        while (Text.size() >= Zeilenende.size() && Text.ends_with(Zeilenende)) {
            Text.erase(Text.size() - Zeilenende.size());
        }
        return Text;
    }

private:
    std::string FText;
};

// The four helpers below only put a translated prefix in front of a text, so each kind of line
// reads the same in every report.
std::string NochErforderlichZeile(const std::string& AText) {
    return D("StillRequiredPrefix", "Noch erforderlich: ") + AText;
}

std::string AbweichungZeile(const std::string& AText) {
    return D("SettingsDeviationPrefix", "Abweichung zwischen Soll und Ist: ") + AText;
}

std::string SollZeile(const TAuswertungsbasis& ABasis, bool ADamenS) {
    return D("TargetStructurePrefix", "Soll laut Einstellungen: ") + SollStrukturText(ABasis, ADamenS);
}

std::string IstZeile(const TAuswertungsbasis& ABasis, bool ADamenS) {
    return D("ActualStructurePrefix", "Ist im Spielplan: ") + IstStrukturText(ABasis, ADamenS);
}

// Joins the numbers with ", ", e.g. {3, 7, 12} gives "3, 7, 12"; an empty list gives an empty
// text.
std::string Nummernliste(const std::vector<int32_t>& ANummern) {
    std::string Text;
    for (const int32_t Nr : ANummern) {
        Text += (Text.empty() ? "" : ", ") + std::to_string(Nr);
    }
    return Text;
}

// A side the schedule can hold: a known team, "no team yet" or a placeholder of a known kind.
bool SeiteZulaessig(int32_t AId, const TAuswertungsbasis& ABasis) {
    // A team id passes only when the basis knows that team; a deleted team makes the side invalid.
    if (IstMannschaftId(AId)) {
        return ABasis.Mannschaft(AId) != nullptr;
    }
    // Any other id passes unless it is a placeholder that is not well-formed.
    return !IstPlatzhalter(AId) || PlatzhalterWohlgeformt(AId);
}

bool SpielUngueltig(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis) {
    if (!SeiteZulaessig(ASpiel.IdM1, ABasis) || !SeiteZulaessig(ASpiel.IdM2, ABasis)) {
        return true;
    }
    // Only non-negative ids are compared, so two sides holding the same negative id do not count
    // as the same team here.
    if (ASpiel.IdM1 >= 0 && ASpiel.IdM1 == ASpiel.IdM2) {
        return true;
    }
    // A match that is no longer open must not still have a negative id on either side.
    return ASpiel.SpielStatus != TSpielStatus::ssOffen && (ASpiel.IdM1 < 0 || ASpiel.IdM2 < 0);
}

// What the schedule status counts over all matches.
struct TPlanZaehler {
    // Filled last from the number of matches; the other counters grow by one per match in the
    // loop.
    int64_t Gesamt = 0;
    int64_t Abgeschlossen = 0;
    int64_t MitPlatzhalter = 0;
    int64_t Ungueltig = 0;
    int64_t UnbekannteHalle = 0;
    int64_t AmTag = 0;
    // Teams that appear in no match, indexed by KategorieIndex, which the lines read as [0] men
    // and [1] women.
    std::array<int64_t, 2> NichtVerwendet{};
    // Most matches one team has on a single tournament day; stays 0 when no team id appears in any
    // match.
    int64_t HoechsteLast = 0;
};

// The hall ids go into a set first, so a match whose IdHalle names no hall in AHallen counts as an
// unknown hall. Each match adds to several counters at once. A match with two negative sides is
// counted once under MitPlatzhalter.
TPlanZaehler PlanZaehlen(const TAuswertungsbasis& ABasis, const THallen& AHallen, int32_t AAktiverSpieltag) {
    const auto& Spiele = ABasis.Spiele();
    TPlanZaehler N;
    std::set<int32_t> Verwendet;
    std::map<std::pair<int32_t, int32_t>, int64_t> Tageslast;
    std::set<int32_t> Hallen;
    for (int i = 0; i < AHallen.Count(); ++i) {
        Hallen.insert(AHallen.Get(i).Id);
    }
    for (const auto& Spiel : Spiele) {
        N.Abgeschlossen += SpielEntschieden(Spiel, ABasis) ? 1 : 0;
        N.MitPlatzhalter += (Spiel.IdM1 < 0 || Spiel.IdM2 < 0) ? 1 : 0;
        N.Ungueltig += SpielUngueltig(Spiel, ABasis) ? 1 : 0;
        N.UnbekannteHalle += Hallen.contains(Spiel.IdHalle) ? 0 : 1;
        // The day comes from the match time; the same day number is then compared with the
        // selected day and used in the load key.
        const int32_t Tag = SpieltagVonZeit(Spiel.Zeit);
        N.AmTag += Tag == AAktiverSpieltag ? 1 : 0;
        for (const int32_t Id : {Spiel.IdM1, Spiel.IdM2}) {
            Verwendet.insert(Id);
        }
        // A team entered on both sides is one match of that team, not two.
        for (const int32_t Id : std::set<int32_t>{Spiel.IdM1, Spiel.IdM2}) {
            if (IstMannschaftId(Id)) {
                // The key is team and day, e.g. team 4 with two matches on day 2 gives
                // Tageslast[{4, 2}] = 2.
                ++Tageslast[{Id, Tag}];
            }
        }
    }
    // A team counts as unused when its id was never on either side of any match.
    for (const auto& M : ABasis.Mannschaften()) {
        if (!Verwendet.contains(M.Id)) {
            ++N.NichtVerwendet[KategorieIndex(M.DamenS)];
        }
    }
    for (const auto& [Schluessel, Anzahl] : Tageslast) {
        N.HoechsteLast = std::max(N.HoechsteLast, Anzahl);
    }
    N.Gesamt = static_cast<int64_t>(Spiele.size());
    return N;
}

// The counts of the schedule status, from the totals to the highest load of a day.
void PlanZaehlerZeilen(TZeilen& Z, const TPlanZaehler& N, int32_t ATurniertage, int32_t AAktiverSpieltag) {
    // The placeholders take the values in order; open is total minus finished, e.g. 20 matches
    // with 15 finished give 5 open.
    Z(Format(S("cSpStatusSpielplanZaehlerText",
               "Spiele gesamt: %d\r\nAbgeschlossen: %d\r\nOffen: %d\r\nSpiele mit Platzhaltern: %d"),
             {N.Gesamt, N.Abgeschlossen, N.Gesamt - N.Abgeschlossen, N.MitPlatzhalter}));
    Z.Leer();
    Z(Format(S("cSpStatusSpielplanNichtVerwendetText", "Nicht verwendete Mannschaften: Herren %d, Damen %d"),
             {N.NichtVerwendet[0], N.NichtVerwendet[1]}));
    Z(Format(S("cSpStatusSpielplanUngueltigText",
               "Spiele mit ungültigen Mannschaftszuordnungen oder Verweisen: %d, ungültige Hallen: %d"),
             {N.Ungueltig, N.UnbekannteHalle}));
    Z.Leer();
    // The int32 day values are widened to int64_t like the counters before going into Format.
    Z(Format(S("cSpStatusSpielplanTageText",
               "Turniertage: %d\r\nAusgewählter Spieltag: %d\r\nSpiele an diesem Tag: %d"),
             {int64_t{ATurniertage}, int64_t{AAktiverSpieltag}, N.AmTag}));
    // The singular text is chosen only for exactly one match; zero uses the plural text.
    Z(Format(N.HoechsteLast == 1 ? S("cSpStatusSpielplanTagesBelastungEinzahlText",
                                     "Höchste Belastung einer Mannschaft an einem Tag: %d Spiel.")
                                 : S("cSpStatusSpielplanTagesBelastungText",
                                     "Höchste Belastung einer Mannschaft an einem Tag: %d Spiele."),
             {N.HoechsteLast}));
}

// The one-line verdict on the schedule.
void PlanBewertungZeile(TZeilen& Z, const TPlanZaehler& N) {
    // The branches are tried in order. The second needs no invalid match and no unknown hall, so
    // the third catches those faults. It also catches placeholders that remain when every match is
    // finished. For example, 10 finished matches with one placeholder give "needs attention".
    if (N.Gesamt == 0) {
        Z(S("cSpStatusSpielplanLeerText", "Bewertung: Es ist noch kein Spielplan vorhanden."));
    } else if (N.Ungueltig == 0 && N.UnbekannteHalle == 0 && N.Abgeschlossen < N.Gesamt) {
        // Open matches are what a running tournament has: no fault, only work to do.
        Z(Format(S("cSpStatusSpielplanLaeuftText",
                   "Bewertung: Der Spielplan ist in Ordnung; offene Spiele: %d. Ergebnisse werden in den "
                   "Hallenlisten mit Strg+E eingegeben."),
                 {N.Gesamt - N.Abgeschlossen}));
    } else if (N.Abgeschlossen < N.Gesamt || N.MitPlatzhalter > 0 || N.Ungueltig > 0 ||
               N.UnbekannteHalle > 0) {
        Z(S("cSpStatusSpielplanOffenText", "Bewertung: Der Spielplan benötigt noch Aufmerksamkeit."));
    } else {
        Z(S("cSpStatusSpielplanFertigText",
            "Bewertung: Alle vorhandenen Spiele sind abgeschlossen. Ob auch der "
            "Endstand vollständig bestimmt ist, zeigt der Status in der Rangliste."));
    }
}

// Target and actual structure of each category that has teams.
void PlanStrukturZeilen(TZeilen& Z, const TAuswertungsbasis& ABasis, const TMannschaften& AMannschaften) {
    // The heading is always written, and a category without teams is skipped completely. Each
    // written category ends with a blank line.
    Z(D("EvaluationStructureHeading", "Soll-/Ist-Struktur:"));
    for (const bool DamenS : {false, true}) {
        if (AMannschaften.Count(DamenS) == 0) {
            continue;
        }
        const auto Status = Strukturstatus(ABasis, DamenS);
        Z(Format(D("CategoryStructureLine", "%s: Struktur %s."),
                 {KategorieWort(DamenS), StrukturstatusText(Status.Status)}));
        Z(SollZeile(ABasis, DamenS));
        Z(IstZeile(ABasis, DamenS));
        if (!Status.NochErforderlich.empty()) {
            Z(NochErforderlichZeile(Status.NochErforderlich));
        }
        if (!Status.Abweichung.empty()) {
            Z(AbweichungZeile(Status.Abweichung));
        }
        Z.Leer();
    }
}

// What the scorer status counts over the played matches of one category.
struct TTorschuetzenZaehler {
    // Played matches whose scorers were complete; invalid matches are counted separately and left
    // out of Geprueft.
    int64_t Vollstaendig = 0;
    int64_t UngueltigeSpiele = 0;
    int64_t UngueltigeTorschuetzen = 0;
    std::vector<int32_t> Fehlend;
    std::vector<int32_t> Abweichend;

    // The matches that were actually checked, e.g. 5 complete, 2 missing and 1 deviating give 8.
    int64_t Geprueft() const {
        return Vollstaendig + static_cast<int64_t>(Fehlend.size() + Abweichend.size());
    }
};

// Only matches of the requested category are looked at. A played match with invalid data is
// counted and skipped before its scorers are examined. An empty result from TorschuetzenStatus
// leaves the match out of every counter. Match numbers are kept in schedule order for the lists.
TTorschuetzenZaehler TorschuetzenZaehlen(const TAuswertungsbasis& ABasis, bool ADamenS) {
    TTorschuetzenZaehler N;
    for (const auto& Spiel : ABasis.Spiele()) {
        if (ABasis.Kategorie(Spiel) != ADamenS) {
            continue;
        }
        if (Spiel.SpielStatus == TSpielStatus::ssGespielt && !SpielGueltig(Spiel, ABasis)) {
            ++N.UngueltigeSpiele;
            continue;
        }
        const auto Status = TorschuetzenStatus(Spiel, ABasis);
        if (!Status) {
            continue;
        }
        switch (*Status) {
        case TTorschuetzenStatus::tsOk:
            ++N.Vollstaendig;
            break;
        case TTorschuetzenStatus::tsFehlt:
            N.Fehlend.push_back(Spiel.SpielNr);
            break;
        case TTorschuetzenStatus::tsAbweichung:
            N.Abweichend.push_back(Spiel.SpielNr);
            break;
        case TTorschuetzenStatus::tsUngueltig:
            ++N.UngueltigeTorschuetzen;
            break;
        }
    }
    return N;
}

// The matches left unchecked because their data is invalid.
void UngueltigeTorschuetzenZeilen(TZeilen& Z, const TTorschuetzenZaehler& N) {
    // Exactly one uses the fixed singular text, more use the plural format, and zero writes
    // nothing.
    if (N.UngueltigeSpiele == 1) {
        Z(S("cSpStatusTorschuetzenUngueltigesSpielText",
            "Wegen ungültiger Spieldaten nicht geprüft: 1 Spiel."));
    } else if (N.UngueltigeSpiele > 1) {
        Z(Format(S("cSpStatusTorschuetzenUngueltigeSpieleText",
                   "Wegen ungültiger Spieldaten nicht geprüft: %d Spiele."),
                 {N.UngueltigeSpiele}));
    }
    if (N.UngueltigeTorschuetzen == 1) {
        Z(S("cSpStatusTorschuetzenUngueltigeTorschuetzendatenEinzahlText",
            "Wegen ungültiger Spieler- oder Torschützendaten nicht geprüft: 1 Spiel."));
    } else if (N.UngueltigeTorschuetzen > 1) {
        Z(Format(S("cSpStatusTorschuetzenUngueltigeTorschuetzendatenMehrzahlText",
                   "Wegen ungültiger Spieler- oder Torschützendaten nicht geprüft: %d Spiele."),
                 {N.UngueltigeTorschuetzen}));
    }
}

// The counts, the matches still to fix and the verdict, once some match could be checked.
void GepruefteTorschuetzenZeilen(TZeilen& Z, const TTorschuetzenZaehler& N) {
    const auto& Fehlend = N.Fehlend;
    const auto& Abweichend = N.Abweichend;
    // The checked total is shown first, then the invalid notes, the match lists and the verdict,
    // in that order.
    Z(Format(S("cSpStatusTorschuetzenZaehlerText",
               "Gespielte Spiele mit Torschützenprüfung: %d\r\nVollständig: "
               "%d\r\nFehlend: %d\r\nAbweichend: %d"),
             {N.Geprueft(), N.Vollstaendig, static_cast<int64_t>(Fehlend.size()),
              static_cast<int64_t>(Abweichend.size())}));
    UngueltigeTorschuetzenZeilen(Z, N);
    if (!Fehlend.empty() || !Abweichend.empty()) {
        Z.Leer();
        if (!Fehlend.empty()) {
            Z(Format(S("cSpStatusTorschuetzenFehlendeSpieleText", "Torschützen fehlen bei Spiel: %s"),
                     {Nummernliste(Fehlend)}));
        }
        if (!Abweichend.empty()) {
            Z(Format(S("cSpStatusTorschuetzenAbweichendeSpieleText", "Torschützen weichen ab bei Spiel: %s"),
                     {Nummernliste(Abweichend)}));
        }
    }
    Z.Leer();
    // The verdict looks only at missing and deviating matches, so invalid ones alone still give
    // the "all fit" verdict.
    if (!Fehlend.empty() || !Abweichend.empty()) {
        Z(S("cSpStatusTorschuetzenOffenText",
            "Bewertung: Die Torschützenerfassung ist noch nicht vollständig."));
    } else {
        Z(S("cSpStatusTorschuetzenFertigText",
            "Bewertung: Die Torschützen passen bei allen prüfbaren gespielten Spielen."));
    }
}

} // namespace

// Starts with the fixed four-step guide and then shows the active category. Its time window comes
// from AktEinstellungen for that category, followed by the target and actual structure and the
// current structure state. The "still required" and "deviation" lines each get a blank line before
// them, but only when the structure status fills them.
TStatusbericht EinstellungenStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                          bool ADamenS) {
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    const auto& Akt = ASpielplan.AktEinstellungen[KategorieIndex(ADamenS)];
    const auto Status = Strukturstatus(Basis, ADamenS);
    TZeilen Z;
    Z(D("CreatorGuideIntro", "Empfohlene Reihenfolge für einen neuen Spielplan:"));
    Z("1. " + D("CreatorGuideStep1", "Hallen und Mannschaften vollständig erfassen."));
    Z("2. " + D("CreatorGuideStep2",
                "Hier für Herren und Damen Spielmodus, Gruppen, Zwischenrunde und Finale festlegen."));
    Z("3. " +
      D("CreatorGuideStep3", "Den Spielplan automatisch erstellen oder die Spiele manuell hinzufügen."));
    Z("4. " +
      D("CreatorGuideStep4", "Während der manuellen Erstellung regelmäßig Status und Prüfen verwenden."));
    Z.Leer();
    Z(Format(D("ActiveCategoryFormat", "Aktive Kategorie: %s"), {KategorieWort(ADamenS)}));
    Z(Format(D("SettingsTournamentDaysFormat", "Turniertage: %d"), {int64_t{ASpielplan.TurniertageAnzahl}}));
    Z(Format(D("SettingsDailyWindowFormat", "Tageszeit: %s bis %s"),
             {UhrzeitText(Akt.Zeit), UhrzeitText(Akt.Ende)}));
    Z(SollZeile(Basis, ADamenS));
    Z(IstZeile(Basis, ADamenS));
    Z(Format(D("CurrentStructureStatusFormat", "Aktueller Strukturstand: %s"),
             {StrukturstatusText(Status.Status)}));
    if (!Status.NochErforderlich.empty()) {
        Z.Leer();
        Z(NochErforderlichZeile(Status.NochErforderlich));
    }
    if (!Status.Abweichung.empty()) {
        Z.Leer();
        Z(AbweichungZeile(Status.Abweichung));
    }
    // The note about settings driving creation appears only while the schedule has no match.
    if (ASpielplan.Count() == 0) {
        Z.Leer();
        Z(D("SettingsReadyForCreation",
            "Die Einstellungen sind die Vorgabe für die automatische Erstellung und "
            "die spätere Strukturprüfung."));
    }
    return {S("cSpStatusEinstellungenTitelText", "Status der Einstellungen"), Z.Text()};
}

// Counts, verdict and per-category structure follow each other with blank lines; the two closing
// notes come right after the last category's blank line.
TStatusbericht SpielplanStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                      const THallen& AHallen, int32_t AAktiverSpieltag) {
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    const auto Zaehler = PlanZaehlen(Basis, AHallen, AAktiverSpieltag);
    TZeilen Z;
    PlanZaehlerZeilen(Z, Zaehler, ASpielplan.TurniertageAnzahl, AAktiverSpieltag);
    Z.Leer();
    PlanBewertungZeile(Z, Zaehler);
    Z.Leer();
    PlanStrukturZeilen(Z, Basis, AMannschaften);
    Z(D("StructureDecisionNote", "Hinweis: Eine vollständige Struktur kann in der Rangliste trotzdem noch "
                                 "eine Tabellenentscheidung erfordern."));
    Z(S("cSpStatusSpielplanPruefenText",
        "Für Zeit-, Hallen- und Mannschaftskonflikte verwende zusätzlich den Schalter Prüfen."));
    return {S("cSpStatusSpielplanTitelText", "Status des Spielplans"), Z.Text()};
}

// The shown entry is the text of the list entry whose Auswahl equals AAuswahl; if several match,
// the last one wins, and "-" stays when none does.
TStatusbericht RanglisteStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                      bool ADamenS, int32_t AAuswahl, bool AMeisterschaftGewaehltS) {
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    const auto Tabelle = AuswertungBerechnen(Basis, ADamenS, AAuswahl, AMeisterschaftGewaehltS);
    std::string Eintrag = "-";
    for (const auto& E : AuswertungsListe(Basis, ADamenS, AMeisterschaftGewaehltS)) {
        if (E.Auswahl == AAuswahl) {
            Eintrag = E.Text;
        }
    }
    // The marker the evaluation list shows in parentheses behind the name.
    const std::string Marker =
        Eintrag == "-" ? "" : KurzStatus(Basis, ADamenS, AAuswahl, AMeisterschaftGewaehltS);
    // Compares the marker with a translated status word ignoring case, so the verdict follows the
    // same word the evaluation list displays.
    const auto Ist = [&Marker](std::string_view AKey, std::string_view ADefault) {
        return GleichOhneFall(Marker, D(AKey, ADefault));
    };
    const bool UnbenutztS = Ist("StatusUnused", "nicht verwendet");

    TZeilen Z;
    Z(Format(
        S("cSpStatusRanglisteKopfText", "Kategorie: %s\r\nAuswertung: %s\r\nAngezeigte Mannschaften: %d"),
        {KategorieWort(ADamenS), Eintrag, static_cast<int64_t>(Tabelle.Zeilen.size())}));
    Z.Leer();
    // The first matching status word decides; any marker not matched falls through to "open or
    // provisional".
    if (Ist("StatusDecisionRequired", "Entscheidung nötig")) {
        Z(S("cSpStatusRanglisteEntscheidungText",
            "Bewertung: Für die endgültige Reihung ist noch eine Tabellenentscheidung erforderlich."));
    } else if (Ist("StatusIncomplete", "unvollständig")) {
        Z(S("cSpStatusRanglisteUnvollstaendigText", "Bewertung: Alle vorhandenen Spiele können abgeschlossen "
                                                    "sein, aber die vorhandene Turnierstruktur "
                                                    "bestimmt noch keinen vollständigen Endstand."));
    } else if (Ist("StatusStatistics", "Statistik")) {
        Z(S("cSpStatusRanglisteStatistikText",
            "Bewertung: Diese Auswahl ist eine statistische Auswertung und kein endgültiger Endstand."));
    } else if (UnbenutztS) {
        Z(S("cSpStatusRanglisteNichtVerwendetText",
            "Bewertung: Diese Auswertung wird im aktuellen Spielplan nicht verwendet."));
    } else if (Ist("StatusComplete", "fertig")) {
        Z(S("cSpStatusRanglisteFertigText", "Bewertung: Die aktuelle Auswertung ist abgeschlossen."));
    } else {
        Z(S("cSpStatusRanglisteOffenText",
            "Bewertung: Die aktuelle Auswertung ist noch offen oder vorläufig."));
    }

    // An unused evaluation gets no structure findings.
    if (!UnbenutztS) {
        std::string Befunde;
        std::string Abweichung;
        // Rounds take the findings only when their check fails. The final standing takes the
        // missing parts unless its structure is complete, and it takes the deviation in every
        // case.
        if (AAuswahl == AuswahlVorrunde || AAuswahl == AuswahlGruppe1 || AAuswahl == AuswahlGruppe2 ||
            AAuswahl == AuswahlZwischenrunde) {
            const auto P = Rundenstrukturpruefung(Basis, ADamenS, AAuswahl);
            if (!P.OkS) {
                Befunde = P.Befunde;
            }
        } else if (AAuswahl == AuswahlEndstand) {
            const auto Status = Strukturstatus(Basis, ADamenS);
            if (Status.Status != StrukturVollstaendig) {
                Befunde = Status.NochErforderlich;
            }
            Abweichung = Status.Abweichung;
        }
        if (!Befunde.empty()) {
            Z.Leer();
            Z(D("StructureHeading", "Strukturprüfung: ") + Befunde);
        }
        if (!Abweichung.empty()) {
            Z.Leer();
            Z(AbweichungZeile(Abweichung));
        }
    }
    return {S("cSpStatusRanglisteTitelText", "Status der Rangliste"), Z.Text()};
}

// There are three outcomes: full details once some match was checked, only the invalid notes when
// every played match was invalid, or the plain "no played matches yet" text.
TStatusbericht TorschuetzenStatusbericht(const TSpielplan& ASpielplan, const TMannschaften& AMannschaften,
                                         bool ADamenS) {
    const TAuswertungsbasis Basis(AMannschaften, ASpielplan);
    const auto Zaehler = TorschuetzenZaehlen(Basis, ADamenS);
    TZeilen Z;
    if (Zaehler.Geprueft() > 0) {
        GepruefteTorschuetzenZeilen(Z, Zaehler);
    } else if (Zaehler.UngueltigeSpiele + Zaehler.UngueltigeTorschuetzen > 0) {
        Z(S("cSpStatusTorschuetzenKeineGueltigenDatenText",
            "Es gibt keine gültigen gespielten Spiele für die Torschützenprüfung."));
        UngueltigeTorschuetzenZeilen(Z, Zaehler);
    } else {
        Z(S("cSpStatusTorschuetzenKeineDatenText",
            "Es gibt noch keine gespielten Spiele für die Torschützenprüfung."));
    }
    return {S("cSpStatusTorschuetzenTitelText", "Status der Torschützen"), Z.Text()};
}

} // namespace rundora
