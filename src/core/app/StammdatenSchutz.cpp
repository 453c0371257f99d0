/*
 * Guards edits of halls and teams so that they cannot silently break an existing schedule.
 * HallenUebernehmen and MannschaftenUebernehmen compare the edited list with the current one, let
 * the matching Pruefen function decide, and only then assign the list, clearing the schedule first
 * when asked to. A check lets a change through when it touches no structure or no schedule exists.
 * It refuses the change with a dialog once any game data exists, and otherwise asks whether to
 * delete the schedule. For teams, removing or moving a player who already has scorer entries is
 * refused before any other check.
 */
#include "app/StammdatenSchutz.h"

#include "texts/Sprache.h"

#include <algorithm>

namespace rundora {

namespace {

// Refusals are longer texts with a hint what to do, read line by line.
void Ablehnung(TRueckfragen& ARueckfragen, const std::string& AText) {
    ARueckfragen.Textdialog(Translate("StructureProtection", "Title", "Strukturänderung"), AText,
                            TMeldungsklang::Warnung);
}

TSchutzErgebnis LoeschenFragen(TRueckfragen& ARueckfragen, const std::string& AFrage) {
    // Yes lets the change through with the schedule cleared; no rejects the whole change.
    return ARueckfragen.JaNein(AFrage) ? TSchutzErgebnis::SpielplanLoeschen : TSchutzErgebnis::Ablehnen;
}

bool HatTorschuetzen(const TSpielRec& ASpiel) {
    // Spielertore holds one scorer list per side, and an entry on either side counts.
    return !ASpiel.Spielertore[0].empty() || !ASpiel.Spielertore[1].empty();
}

// Anything beyond a freshly planned game counts as data: a status other than open, an unusual
// course, a marked team, any non-zero goals, extra-time goals or free throws, or a scorer.
bool HatSpieldaten(const TSpielRec& S) {
    const auto Gesetzt = [](const std::array<int32_t, 2>& AWerte) {
        return AWerte[0] != 0 || AWerte[1] != 0;
    };
    return S.SpielStatus != TSpielStatus::ssOffen || S.Spielverlauf != TSpielverlauf::svNormal ||
           S.AbnormaleMannschaft != 0 || S.BevorzugteMannschaft != 0 || Gesetzt(S.Tore) ||
           Gesetzt(S.VerlaengerungTore) || Gesetzt(S.FreiwurfTreffer) || HatTorschuetzen(S);
}

} // namespace

bool HallenGleich(const THallen& A, const THallen& B) {
    // Equal counts, and each hall of A is found in B by Id with equal fields, so the order of the
    // halls does not matter.
    if (A.Count() != B.Count())
        return false;
    for (const THalleRec& H : A.GetListe()) {
        THalleRec Gegenstueck;
        if (!B.FindHalle(H.Id, Gegenstueck) || !(Gegenstueck == H))
            return false;
    }
    return true;
}

bool MannschaftenGleich(const TMannschaften& A, const TMannschaften& B) {
    // Besides the teams themselves, the two flags NationS and VereinS must match.
    if (A.NationS != B.NationS || A.VereinS != B.VereinS || A.Count() != B.Count())
        return false;
    for (int i = 0; i < A.Count(); ++i) {
        const TMannschaftRec M = A.Get(i);
        TMannschaftRec Gegenstueck;
        // The records compare every field and the players in order.
        if (!B.FindMannschaft(M.Id, Gegenstueck) || !(Gegenstueck == M))
            return false;
    }
    return true;
}

bool SpielplanVorhanden(const TSpielplan& ASpielplan) {
    // Table decisions alone also count as a schedule, so clearing only the games does not free the
    // structure.
    return ASpielplan.Count() > 0 || ASpielplan.TabellenEntscheidungenCount() > 0;
}

bool SpieldatenVorhanden(const TSpielplan& ASpielplan) {
    // A table decision counts as data even when there are no games.
    if (ASpielplan.TabellenEntscheidungenCount() > 0)
        return true;
    const TSpieleListe Spiele = ASpielplan.GetListe();
    return std::any_of(Spiele.begin(), Spiele.end(), HatSpieldaten);
}

bool HallenStrukturGeaendert(const THallen& AAlt, const THallen& ANeu) {
    // Only the halls of the old list are checked. A removed hall, or a changed Verwendet or
    // Finale, is structural; an added hall or another changed field, such as a new name, is not.
    for (const THalleRec& Alt : AAlt.GetListe()) {
        THalleRec Neu;
        if (!ANeu.FindHalle(Alt.Id, Neu) || Neu.Verwendet != Alt.Verwendet || Neu.Finale != Alt.Finale)
            return true;
    }
    return false;
}

bool MannschaftenStrukturGeaendert(const TMannschaften& AAlt, const TMannschaften& ANeu) {
    // A different team count, a missing Id, or a changed DamenS, GastS or Gruppe is structural.
    // Names and players are not looked at here.
    if (AAlt.Count() != ANeu.Count())
        return true;
    for (int i = 0; i < AAlt.Count(); ++i) {
        const TMannschaftRec Alt = AAlt.Get(i);
        TMannschaftRec Neu;
        if (!ANeu.FindMannschaft(Alt.Id, Neu) || Neu.DamenS != Alt.DamenS || Neu.GastS != Alt.GastS ||
            Neu.Gruppe != Alt.Gruppe)
            return true;
    }
    return false;
}

bool SpielerHatTore(const TSpielplan& ASpielplan, int32_t ASpielerId) {
    // Searches every game and both of its scorer lists for the player's Id.
    const TSpieleListe Spiele = ASpielplan.GetListe();
    return std::any_of(Spiele.begin(), Spiele.end(), [&](const TSpielRec& S) {
        return std::any_of(S.Spielertore.begin(), S.Spielertore.end(), [&](const TSpielertoreListe& L) {
            return std::any_of(L.begin(), L.end(),
                               [&](const TSpielertoreRec& T) { return T.Id == ASpielerId; });
        });
    });
}

bool TorschuetzenSpielerEntfernt(const TMannschaften& AAlt, const TMannschaften& ANeu,
                                 const TSpielplan& ASpielplan) {
    for (int i = 0; i < AAlt.Count(); ++i) {
        const TMannschaftRec Alt = AAlt.Get(i);
        // -1 when the whole team is gone; all of its players then count as removed.
        const int NeuIndex = ANeu.FindIndex(Alt.Id);
        for (const TSpielerRec& S : Alt.Spieler) {
            // A player is looked up only under the same team, so moving him to another team counts
            // as a removal.
            const bool NochDa = NeuIndex >= 0 && ANeu.FindSpielerIndex(NeuIndex, S.Id) >= 0;
            if (!NochDa && SpielerHatTore(ASpielplan, S.Id))
                return true;
        }
    }
    return false;
}

TSchutzErgebnis HallenAenderungPruefen(const THallen& AAlt, const THallen& ANeu, const TSpielplan& ASpielplan,
                                       TRueckfragen& ARueckfragen) {
    // If nothing structural changed or no schedule exists, the change is taken over without
    // asking.
    if (!HallenStrukturGeaendert(AAlt, ANeu) || !SpielplanVorhanden(ASpielplan))
        return TSchutzErgebnis::Uebernehmen;
    if (SpieldatenVorhanden(ASpielplan)) {
        Ablehnung(
            ARueckfragen,
            Translate("StructureProtection", "HallsStartedBlocked",
                      "Diese Änderung an den Hallen kann nicht übernommen werden, weil bereits Spieldaten "
                      "vorhanden sind.\r\n\r\nLeere zuerst im Spielplan die Spielplandaten, wenn du zur "
                      "Planungsphase zurückkehren und die Hallenstruktur ändern möchtest.\r\n\r\nHallen "
                      "hinzufügen oder umbenennen bleibt weiterhin möglich.\r\n"));
        return TSchutzErgebnis::Ablehnen;
    }
    // A schedule without data may be dropped, and the user decides whether it is.
    return LoeschenFragen(
        ARueckfragen,
        Translate("StructureProtection", "HallsDeleteScheduleQuestion",
                  "Der vorhandene Spielplan passt nach dieser Änderung möglicherweise nicht mehr "
                  "zu den Hallen.\r\n\r\nEs sind noch keine Ergebnisse, Sonderwertungen, "
                  "Torschützen oder Tabellenentscheidungen vorhanden.\r\n\r\nJa: Spielplan "
                  "löschen und Änderungen übernehmen.\r\nNein: Änderungen nicht übernehmen.\r\n"));
}

TSchutzErgebnis MannschaftenAenderungPruefen(const TMannschaften& AAlt, const TMannschaften& ANeu,
                                             const TSpielplan& ASpielplan, TRueckfragen& ARueckfragen) {
    // Checked before everything else, so a change that is not structural is still refused when it
    // removes or moves a scorer.
    if (TorschuetzenSpielerEntfernt(AAlt, ANeu, ASpielplan)) {
        Ablehnung(
            ARueckfragen,
            Translate("StructureProtection", "PlayerScorersBlocked",
                      "Mindestens ein entfernter oder verschobener Spieler besitzt bereits "
                      "Torschützeneinträge.\r\n\r\nDiese Änderung kann deshalb nicht übernommen "
                      "werden.\r\n\r\nLeere zuerst im Spielplan die Spielplandaten, wenn du den Spieler "
                      "anschließend entfernen möchtest.\r\n"));
        return TSchutzErgebnis::Ablehnen;
    }
    // From here on the same steps as for halls: no structure change or no schedule means the
    // change is taken over.
    if (!MannschaftenStrukturGeaendert(AAlt, ANeu) || !SpielplanVorhanden(ASpielplan))
        return TSchutzErgebnis::Uebernehmen;
    if (SpieldatenVorhanden(ASpielplan)) {
        Ablehnung(
            ARueckfragen,
            Translate("StructureProtection", "TeamsStartedBlocked",
                      "Diese Änderung an den Mannschaften kann nicht übernommen werden, weil bereits "
                      "Spieldaten vorhanden sind.\r\n\r\nLeere zuerst im Spielplan die Spielplandaten, "
                      "wenn du zur Planungsphase zurückkehren und Mannschaften hinzufügen, entfernen oder "
                      "ihre Kategorie, Gruppe oder Gastwertung ändern möchtest.\r\n\r\nNamen korrigieren "
                      "sowie Spieler hinzufügen oder bearbeiten bleibt weiterhin möglich.\r\n"));
        return TSchutzErgebnis::Ablehnen;
    }
    return LoeschenFragen(
        ARueckfragen,
        Translate("StructureProtection", "TeamsDeleteScheduleQuestion",
                  "Der vorhandene Spielplan passt nach dieser Änderung möglicherweise nicht mehr "
                  "zu den Mannschaften.\r\n\r\nEs sind noch keine Ergebnisse, Sonderwertungen, "
                  "Torschützen oder Tabellenentscheidungen vorhanden.\r\n\r\nJa: Spielplan "
                  "löschen und Änderungen übernehmen.\r\nNein: Änderungen nicht übernehmen.\r\n"));
}

void SpielplanLoeschen(TSpielplan& ASpielplan) {
    // The games are cleared first, and TurniertageNormalisieren then runs on the emptied schedule.
    ASpielplan.SpieleLeeren();
    ASpielplan.TurniertageNormalisieren();
}

namespace {

// What is said after a take-over: unchanged, taken over, taken over with the schedule deleted.
struct TUebernahmeTexte {
    std::string Unveraendert, Uebernommen, SpielplanGeloescht;
};

// The steps both take-overs share; ANeu is assigned only after the check let it through. Every
// outcome is heard: a refusal by its message, the others by a short announcement.
template <typename TListe, typename TGleich, typename TPruefen>
bool Uebernehmen(TListe& AListe, const TListe& ANeu, TSpielplan& ASpielplan, TGleich AGleich,
                 TPruefen APruefen, TRueckfragen& ARueckfragen, const TUebernahmeTexte& ATexte) {
    // No change: only an announcement, and false so the caller knows nothing was assigned.
    if (AGleich(AListe, ANeu)) {
        ARueckfragen.Ansagen(ATexte.Unveraendert);
        return false;
    }
    const TSchutzErgebnis Ergebnis = APruefen(AListe, ANeu, ASpielplan);
    // A refusal returns without assigning anything. The check has already shown its dialog or
    // asked its question.
    if (Ergebnis == TSchutzErgebnis::Ablehnen)
        return false;
    // The schedule is cleared before the list is assigned, so both change together once the user
    // has said yes.
    if (Ergebnis == TSchutzErgebnis::SpielplanLoeschen)
        SpielplanLoeschen(ASpielplan);
    AListe = ANeu;
    ARueckfragen.Ansagen(Ergebnis == TSchutzErgebnis::SpielplanLoeschen ? ATexte.SpielplanGeloescht
                                                                        : ATexte.Uebernommen);
    return true;
}

// Short form of Translate for this file's text section.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("StructureProtection", AKey, ADefault);
}

} // namespace

bool HallenUebernehmen(THallen& AHallen, const THallen& ANeu, TSpielplan& ASpielplan,
                       TRueckfragen& ARueckfragen) {
    // The lambda binds ARueckfragen so that the check fits the three-argument call inside
    // Uebernehmen.
    return Uebernehmen(AHallen, ANeu, ASpielplan, HallenGleich,
                       [&](const THallen& AAlt, const THallen& AGeaendert, const TSpielplan& APlan) {
                           return HallenAenderungPruefen(AAlt, AGeaendert, APlan, ARueckfragen);
                       },
                       ARueckfragen,
                       {T("HallsUnchanged", "Hallen unverändert."), T("HallsTakenOver", "Hallen übernommen."),
                        T("HallsTakenOverScheduleDeleted", "Hallen übernommen, Spielplan gelöscht.")});
}

bool MannschaftenUebernehmen(TMannschaften& AMannschaften, const TMannschaften& ANeu, TSpielplan& ASpielplan,
                             TRueckfragen& ARueckfragen) {
    return Uebernehmen(
        AMannschaften, ANeu, ASpielplan, MannschaftenGleich,
        [&](const TMannschaften& AAlt, const TMannschaften& AGeaendert, const TSpielplan& APlan) {
            return MannschaftenAenderungPruefen(AAlt, AGeaendert, APlan, ARueckfragen);
        },
        ARueckfragen,
        {T("TeamsUnchanged", "Mannschaften unverändert."), T("TeamsTakenOver", "Mannschaften übernommen."),
         T("TeamsTakenOverScheduleDeleted", "Mannschaften übernommen, Spielplan gelöscht.")});
}

} // namespace rundora
