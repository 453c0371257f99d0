/*
 * Marks every open match of one team with a single withdrawal special case, and holds the state of
 * the dialog that chooses the team and the case. RueckzugAusfuehren builds a TRueckzugZustand,
 * preselects a team when one is given, hands the state to the dialog callback and announces
 * FAnsage only when the callback reports a change. The state keeps references to the team list,
 * the schedule and the prompt object, so all three must outlive it. Uebernehmen counts the team's
 * open matches, asks once, then calls RueckzugEintragen, which rewrites each match and lets
 * TorzahlenNachStatus set its fixed score.
 */
#include "results/Rueckzug.h"

#include "documents/HtmlGrundlagen.h"
#include "results/SpielErgebnis.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "ui/Zugriffstasten.h"

namespace rundora {

namespace {

std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("Withdrawal", AKey, ADefault);
}

// "3 offene Spiele", "1 offenes Spiel", "keine offenen Spiele".
std::string OffeneText(std::size_t AAnzahl) {
    // Zero and one get their own texts for the German singular and plural; 1 gives "1 offenes
    // Spiel", 3 goes through Format and gives "3 offene Spiele".
    if (AAnzahl == 0)
        return T("NoOpenMatches", "keine offenen Spiele");
    if (AAnzahl == 1)
        return T("OneOpenMatch", "1 offenes Spiel");
    return Format(T("OpenMatches", "%d offene Spiele"), {int64_t(AAnzahl)});
}

} // namespace

// Scans the whole schedule in index order, so the indexes come back ascending; a match counts when
// the team is on either side.
std::vector<int> OffeneSpieleDerMannschaft(const TSpielplan& ASpielplan, int32_t AMannschaftId) {
    std::vector<int> Indizes;
    for (int i = 0; i < ASpielplan.Count(); ++i) {
        const TSpielRec S = ASpielplan.Get(i);
        // Only ssOffen matches qualify, so played or already special-cased matches are never
        // touched, and a second run for the same team finds nothing to change.
        if (S.SpielStatus == TSpielStatus::ssOffen && (S.IdM1 == AMannschaftId || S.IdM2 == AMannschaftId))
            Indizes.push_back(i);
    }
    return Indizes;
}

int RueckzugEintragen(TSpielplan& ASpielplan, int32_t AMannschaftId, TRueckzugArt AArt) {
    const std::vector<int> Indizes = OffeneSpieleDerMannschaft(ASpielplan, AMannschaftId);
    for (const int i : Indizes) {
        TSpielRec S = ASpielplan.Get(i);
        // The side is 1 when the team is IdM1, otherwise 2.
        const int32_t Seite = S.IdM1 == AMannschaftId ? 1 : 2;
        // A no-show names the team's side in the status; TorzahlenNachStatus then scores it
        // against that side, e.g. a team on side 2 gets ssM2NichtAngetreten and Tore {5, 0}.
        if (AArt == TRueckzugArt::NichtAngetreten) {
            S.SpielStatus =
                Seite == 1 ? TSpielStatus::ssM1NichtAngetreten : TSpielStatus::ssM2NichtAngetreten;
            S.Spielverlauf = TSpielverlauf::svNormal;
            S.AbnormaleMannschaft = 0;
        } else {
            S.SpielStatus = TSpielStatus::ssOhneWertung;
            S.Spielverlauf = TSpielverlauf::svAbwesend;
            S.AbnormaleMannschaft = Seite;
        }
        // Scorer entries are cleared, since none of these matches keeps goals of its own.
        S.Spielertore = {};
        TorzahlenNachStatus(S);
        ASpielplan.Put(i, S);
    }
    // Every index found is written back, so this is also the number of matches changed.
    return static_cast<int>(Indizes.size());
}

// Arten follows the order of TRueckzugArt, because Uebernehmen indexes it by the enum value; "&"
// marks the access key.
TRueckzugTexte RueckzugTexte() {
    TRueckzugTexte X;
    X.Caption = T("Caption", "Mannschaft zieht zurück");
    X.Mannschaft = T("Team", "&Mannschaft:");
    X.Art = T("Kind", "&Sonderfall:");
    X.Arten = {T("DidNotAppear", "Nicht angetreten"), T("LeftTournament", "Hat Turnier verlassen")};
    X.Erklaerung = T("Explanation", "&Was das bedeutet:");
    X.Ok = T("Ok", "OK");
    X.Abbrechen = T("Cancel", "Abbrechen");
    return X;
}

// Team ids are taken once, in list order, and FMannschaft indexes into them; with no teams it
// stays -1, which Uebernehmen refuses.
TRueckzugZustand::TRueckzugZustand(const TMannschaften& AMannschaften, TSpielplan& ASpielplan,
                                   TRueckfragen& ARueckfragen)
    : FMannschaften(AMannschaften), FSpielplan(ASpielplan), FRueckfragen(ARueckfragen),
      FTexte(RueckzugTexte()) {
    for (int i = 0; i < AMannschaften.Count(); ++i)
        FIds.push_back(AMannschaften.Get(i).Id);
    if (!FIds.empty())
        FMannschaft = 0;
}

std::string TRueckzugZustand::Name(int32_t AId) const {
    return SeitenText(FMannschaften, AId);
}

// Each entry scans the schedule again for its team, so the counts reflect the schedule at the time
// of the call.
std::vector<std::string> TRueckzugZustand::MannschaftenListe() const {
    std::vector<std::string> Liste;
    for (const int32_t Id : FIds)
        Liste.push_back(
            Format("%s (%s)", {Name(Id), OffeneText(OffeneSpieleDerMannschaft(FSpielplan, Id).size())}));
    return Liste;
}

// An out-of-range index is ignored and the previous choice stays.
void TRueckzugZustand::SetMannschaft(int AIndex) {
    if (AIndex >= 0 && AIndex < static_cast<int>(FIds.size()))
        FMannschaft = AIndex;
}

// An unknown id leaves the choice unchanged; should an id repeat, the last match wins.
void TRueckzugZustand::SetMannschaftId(int32_t AId) {
    for (std::size_t i = 0; i < FIds.size(); ++i)
        if (FIds[i] == AId)
            FMannschaft = static_cast<int>(i);
}

std::string TRueckzugZustand::Erklaerung() const {
    if (FArt == TRueckzugArt::NichtAngetreten)
        return T("DidNotAppearExplained",
                 "Nicht angetreten: Jedes offene Spiel der Mannschaft wird mit 0:5 gegen sie gewertet, "
                 "und sie erhält je Spiel Strafpunkte in Höhe eines Sieges. Sie bleibt in den Tabellen; "
                 "ihre gespielten Spiele zählen weiter. Für K.-o.-Spiele steht der Sieger damit fest.");
    return T("LeftTournamentExplained",
             "Hat Turnier verlassen: Die Mannschaft scheidet aus allen Wertungen aus und steht mit "
             "\"AUS\" am Ende der Tabellen. Jedes Spiel gegen sie, auch ein schon gespieltes, zählt als "
             "0:0 mit den Punkten eines Sieges für den Gegner. In K.-o.-Spielen gegen sie ermittelt das "
             "Programm keinen Sieger; die nächste Runde wird dort von Hand eingetragen.");
}

bool TRueckzugZustand::Uebernehmen() {
    // Cleared first, so a refused or cancelled attempt leaves no announcement from an earlier one.
    FAnsage.clear();
    if (FMannschaft < 0)
        return false;
    const int32_t Id = FIds[static_cast<std::size_t>(FMannschaft)];
    const std::size_t Anzahl = OffeneSpieleDerMannschaft(FSpielplan, Id).size();
    if (Anzahl == 0) {
        FRueckfragen.Information(Format(
            T("NothingOpen", "%s hat keine offenen Spiele mehr; es gibt nichts einzutragen."), {Name(Id)}));
        return false;
    }
    // OhneZugriffstaste removes the access-key mark, so the case reads plainly in the question and
    // the announcement.
    const std::string Art = OhneZugriffstaste(FTexte.Arten[static_cast<std::size_t>(FArt)]);
    // The question repeats the explanation; answering no returns without touching the schedule.
    if (!FRueckfragen.JaNein(Format(T("Question", "%s: %s als \"%s\" eintragen?\r\n\r\n%s"),
                                    {Name(Id), OffeneText(Anzahl), Art, Erklaerung()})))
        return false;
    const int Geaendert = RueckzugEintragen(FSpielplan, Id, FArt);
    FAnsage = Geaendert == 1 ? Format(T("OneChanged", "%s: 1 Spiel als \"%s\" eingetragen."), {Name(Id), Art})
                             : Format(T("Changed", "%s: %d Spiele als \"%s\" eingetragen."),
                                      {Name(Id), int64_t(Geaendert), Art});
    return true;
}

bool RueckzugAusfuehren(const TMannschaften& AMannschaften, TSpielplan& ASpielplan,
                        TRueckfragen& ARueckfragen, std::optional<int32_t> AMannschaftId,
                        const TRueckzugDialog& ADialog) {
    // The state lives only for this call; the dialog works on it by reference.
    TRueckzugZustand Rueckzug(AMannschaften, ASpielplan, ARueckfragen);
    if (AMannschaftId)
        Rueckzug.SetMannschaftId(*AMannschaftId);
    if (!ADialog(Rueckzug))
        return false;
    // Announced only after a change, when FAnsage was set by Uebernehmen.
    ARueckfragen.Ansagen(Rueckzug.Ansage());
    return true;
}

} // namespace rundora
