/*
 * Builds the scorer list of a category from the per-player goal entries of played matches, and
 * checks each match's entries against its result. TorschuetzenlisteBerechnen filters matches
 * through SpielZaehlt, merges entries per player and team, fills names, sorts and assigns shared
 * places. TorschuetzenStatus adds up the entries of both sides, crediting own goals to the
 * opponent, and compares them with the entered score; Problem and NaechstesTorschuetzenProblem use
 * it to step through matches whose scorers are missing or disagree, and the text functions turn a
 * status into the words the schedule shows.
 */
#include "evaluation/Torschuetzen.h"

#include "data/Platzhalter.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Spielausgang.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rundora {

namespace {

// Any negative count on either side, regular, extra time or free throws, keeps the match out of
// the list.
bool ToreNichtNegativ(const TSpielRec& ASpiel) {
    for (int Seite = 0; Seite < 2; ++Seite) {
        if (ASpiel.Tore[Seite] < 0 || ASpiel.VerlaengerungTore[Seite] < 0 ||
            ASpiel.FreiwurfTreffer[Seite] < 0) {
            return false;
        }
    }
    return true;
}

// A played match between two existing teams, none of which left the tournament (and, in the
// championship view, none a guest).
bool SpielZaehlt(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis, bool AMeisterschaftS) {
    // Only played matches whose id is non-negative and unique in the snapshot count.
    if (ASpiel.SpielStatus != TSpielStatus::ssGespielt || ASpiel.Id < 0 ||
        !ABasis.SpielIdEindeutig(ASpiel.Id)) {
        return false;
    }
    // Both sides must be ids IstMannschaftId accepts and must differ.
    if (!IstMannschaftId(ASpiel.IdM1) || !IstMannschaftId(ASpiel.IdM2) || ASpiel.IdM1 == ASpiel.IdM2) {
        return false;
    }
    const auto* M1 = ABasis.Mannschaft(ASpiel.IdM1);
    const auto* M2 = ABasis.Mannschaft(ASpiel.IdM2);
    if (M1 == nullptr || M2 == nullptr || !ToreNichtNegativ(ASpiel)) {
        return false;
    }
    // A match of a team that left adds no goals for either side.
    if (ABasis.Ausgeschieden(ASpiel.IdM1) || ABasis.Ausgeschieden(ASpiel.IdM2)) {
        return false;
    }
    return !(AMeisterschaftS && (M1->GastS || M2->GastS));
}

void TexteFuellen(TTorschuetzenStatRec& AZeile, const TAuswertungsbasis& ABasis) {
    // Team texts are filled only when the team exists; a guest gets the guest suffix in the plain
    // name.
    if (const auto* M = ABasis.Mannschaft(AZeile.MannschaftId)) {
        AZeile.MannschaftName = M->Name;
        if (M->GastS) {
            AZeile.MannschaftName += Translate("ScheduleDirect", "GuestSuffix", " (Gast)");
        }
        AZeile.MannschaftAnzeige = MannschaftAnzeigeName(*M, ABasis.NationS());
        AZeile.Verein = M->Verein;
        AZeile.Nation = M->Nation;
    }
    // A negative id marks the pooled row of a team's entries without a known player.
    if (AZeile.SpielerId < 0) {
        AZeile.SpielerName = Translate("ScheduleDirect", "UnknownPlayer", "Unbekannter Spieler");
        AZeile.SpielerAnzeige = AZeile.SpielerName;
        return;
    }
    const auto IdText = std::to_string(AZeile.SpielerId);
    const auto* Spieler = ABasis.Spieler(AZeile.SpielerId);
    // An id without a player, or a player whose number and name trim to nothing, is shown by the
    // id itself, e.g. "17".
    if (Spieler == nullptr) {
        AZeile.SpielerName = AZeile.SpielerAnzeige = IdText;
        return;
    }
    AZeile.Nummer = Trimmen(Spieler->Nummer);
    AZeile.SpielerName = Trimmen(Spieler->Vorname + " " + Spieler->Nachname);
    AZeile.SpielerAnzeige = Trimmen(AZeile.Nummer + " " + AZeile.SpielerName);
    if (AZeile.SpielerAnzeige.empty()) {
        AZeile.SpielerName = AZeile.SpielerAnzeige = IdText;
    }
}

int64_t Gesamt(const TTorschuetzenStatRec& A) {
    return A.Tore + A.VerlaengerungTore + A.FreiwurfTreffer;
}

// Own goals count for the opponent and so never lift the player who caused them.
bool KommtVor(const TTorschuetzenStatRec& A, const TTorschuetzenStatRec& B) {
    if (Gesamt(A) != Gesamt(B)) {
        return Gesamt(A) > Gesamt(B);
    }
    if (A.Tore != B.Tore) {
        return A.Tore > B.Tore;
    }
    if (A.VerlaengerungTore != B.VerlaengerungTore) {
        return A.VerlaengerungTore > B.VerlaengerungTore;
    }
    if (A.FreiwurfTreffer != B.FreiwurfTreffer) {
        return A.FreiwurfTreffer > B.FreiwurfTreffer;
    }
    // Rows level on every count are ordered by their display text as Klein returns it; this orders
    // them but does not give them separate places.
    return Klein(A.SpielerAnzeige) < Klein(B.SpielerAnzeige);
}

// Places are shared on equal regular, extra-time and free-throw goals alone; name and own goals
// play no part.
bool GleichePlatzierung(const TTorschuetzenStatRec& A, const TTorschuetzenStatRec& B) {
    return A.Tore == B.Tore && A.VerlaengerungTore == B.VerlaengerungTore &&
           A.FreiwurfTreffer == B.FreiwurfTreffer;
}

bool Problem(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis) {
    // Matches without two team ids are never reported.
    if (!IstMannschaftId(ASpiel.IdM1) || !IstMannschaftId(ASpiel.IdM2)) {
        return false;
    }
    const auto Status = TorschuetzenStatus(ASpiel, ABasis);
    if (Status == TTorschuetzenStatus::tsFehlt) {
        // Where neither team has a player, nobody could be entered: nothing to look at.
        const auto MitSpielernS = [&](int32_t AId) {
            const TMannschaftRec* M = ABasis.Mannschaft(AId);
            return M != nullptr && !M->Spieler.empty();
        };
        return MitSpielernS(ASpiel.IdM1) || MitSpielernS(ASpiel.IdM2);
    }
    // Of the remaining statuses only a deviation is reported; tsUngueltig, tsOk and no status are
    // not.
    return Status == TTorschuetzenStatus::tsAbweichung;
}

} // namespace

TTorschuetzenStatListe TorschuetzenlisteBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                                  bool AMeisterschaftS) {
    // MeisterschaftAktiv decides whether the championship view applies to this category; only then
    // are guests dropped.
    const bool MeisterschaftS = MeisterschaftAktiv(ABasis, ADamenS, AMeisterschaftS);
    TTorschuetzenStatListe Liste;
    // Maps (player id, team id) to the row index in Liste; all entries without a known player of
    // one team share the key -1.
    std::map<std::pair<int32_t, int32_t>, std::size_t> Index;
    for (const auto& Spiel : ABasis.Spiele()) {
        if (!SpielZaehlt(Spiel, ABasis, MeisterschaftS)) {
            continue;
        }
        for (int Seite = 0; Seite < 2; ++Seite) {
            const int32_t MannschaftId = Seite == 0 ? Spiel.IdM1 : Spiel.IdM2;
            const auto* Mannschaft = ABasis.Mannschaft(MannschaftId);
            // A side counts only for a team of the requested category and, in the championship
            // view, not for a guest.
            if (Mannschaft->DamenS != ADamenS || (MeisterschaftS && Mannschaft->GastS)) {
                continue;
            }
            for (const auto& Eintrag : Spiel.Spielertore[static_cast<std::size_t>(Seite)]) {
                // An entry counts for an unknown player of the side, or for a player of that very
                // team whose id is unambiguous.
                if (Eintrag.Id >= 0 && ABasis.MannschaftVonSpieler(Eintrag.Id) != MannschaftId) {
                    continue;
                }
                // Own goals of regular time and extra time are summed; they never add to the
                // player's goals, only to the Eigentore column.
                const int64_t Eigentore =
                    static_cast<int64_t>(Eintrag.Eigentore) + Eintrag.VerlaengerungEigentore;
                // An entry with nothing in it creates no row; one with only own goals does, with
                // zero goals.
                if (Eintrag.Tore == 0 && Eintrag.VerlaengerungTore == 0 && Eintrag.StrafwurfTore == 0 &&
                    Eigentore == 0) {
                    continue;
                }
                const auto Schluessel = std::make_pair(Eintrag.Id < 0 ? -1 : Eintrag.Id, MannschaftId);
                // try_emplace reserves the next index for a new key and the row is appended right
                // after, so the stored index points at it.
                auto [Treffer, NeuS] = Index.try_emplace(Schluessel, Liste.size());
                if (NeuS) {
                    TTorschuetzenStatRec Zeile;
                    Zeile.SpielerId = Schluessel.first;
                    Zeile.MannschaftId = MannschaftId;
                    Liste.push_back(std::move(Zeile));
                }
                auto& Zeile = Liste[Treffer->second];
                Zeile.Tore += Eintrag.Tore;
                Zeile.VerlaengerungTore += Eintrag.VerlaengerungTore;
                Zeile.FreiwurfTreffer += Eintrag.StrafwurfTore;
                Zeile.Eigentore += Eigentore;
            }
        }
    }
    for (auto& Zeile : Liste) {
        // Texts are filled before sorting because KommtVor breaks ties by the display text.
        TexteFuellen(Zeile, ABasis);
    }
    // stable_sort keeps the order of first appearance for rows KommtVor cannot tell apart.
    std::stable_sort(Liste.begin(), Liste.end(), KommtVor);
    std::size_t LetzterNeuerPlatz = 0;
    // Each row is compared with the first row of the current place, so goals of 3, 3, 3, 2 with
    // equal splits give places 1, 1, 1, 4.
    for (std::size_t i = 0; i < Liste.size(); ++i) {
        if (i > 0 && GleichePlatzierung(Liste[i], Liste[LetzterNeuerPlatz])) {
            Liste[i].Platz = Liste[LetzterNeuerPlatz].Platz;
        } else {
            Liste[i].Platz = static_cast<int32_t>(i + 1);
            LetzterNeuerPlatz = i;
        }
    }
    return Liste;
}

std::optional<TTorschuetzenStatus> TorschuetzenStatus(const TSpielRec& ASpiel,
                                                      const TAuswertungsbasis& ABasis) {
    // No status for matches not played or rejected by SpielGueltig; the status text then is "-".
    if (ASpiel.SpielStatus != TSpielStatus::ssGespielt || !SpielGueltig(ASpiel, ABasis)) {
        return std::nullopt;
    }
    std::array<int64_t, 2> Regulaer{};
    std::array<int64_t, 2> Verlaengerung{};
    std::array<int64_t, 2> Freiwurf{};
    bool EingetragenS = false;
    bool UngueltigS = false;
    for (std::size_t Seite = 0; Seite < 2; ++Seite) {
        // A player's own goals go to the opponent's sums, regular and extra time alike; free
        // throws have no own-goal counterpart.
        const std::size_t Gegner = 1 - Seite;
        const int32_t MannschaftId = Seite == 0 ? ASpiel.IdM1 : ASpiel.IdM2;
        for (const auto& E : ASpiel.Spielertore[Seite]) {
            Regulaer[Seite] += E.Tore;
            Regulaer[Gegner] += E.Eigentore;
            Verlaengerung[Seite] += E.VerlaengerungTore;
            Verlaengerung[Gegner] += E.VerlaengerungEigentore;
            Freiwurf[Seite] += E.StrafwurfTore;
            // Entries with every count zero neither mark the match as entered nor are checked for
            // their team.
            const bool EintragS = E.Tore != 0 || E.VerlaengerungTore != 0 || E.StrafwurfTore != 0 ||
                                  E.Eigentore != 0 || E.VerlaengerungEigentore != 0;
            if (!EintragS) {
                continue;
            }
            EingetragenS = true;
            // A known player whose team per MannschaftVonSpieler differs from the side makes the
            // whole match invalid, ahead of any deviation.
            if (E.Id >= 0 && ABasis.MannschaftVonSpieler(E.Id) != MannschaftId) {
                UngueltigS = true;
            }
        }
    }
    if (UngueltigS) {
        return TTorschuetzenStatus::tsUngueltig;
    }
    // Without any entry a match with goals is missing its scorers, while 0:0 with no extra time or
    // free throws is fine.
    if (!EingetragenS) {
        const bool ToreS = ASpiel.Tore != std::array<int32_t, 2>{} ||
                           ASpiel.VerlaengerungTore != std::array<int32_t, 2>{} ||
                           ASpiel.FreiwurfTreffer != std::array<int32_t, 2>{};
        return ToreS ? TTorschuetzenStatus::tsFehlt : TTorschuetzenStatus::tsOk;
    }
    // Side 1 entries of 2 goals and a side-2 entry of one own goal sum to 3:0 and agree with an
    // entered 3:0.
    bool AbweichungS = Regulaer[0] != ASpiel.Tore[0] || Regulaer[1] != ASpiel.Tore[1];
    // Knockout rounds compare the extra-time and free-throw sums with the match's own values.
    if (!KoRunde(ASpiel.Runde)) {
        // Table rounds know neither extra time nor free throws.
        AbweichungS =
            AbweichungS || Verlaengerung != std::array<int64_t, 2>{} || Freiwurf != std::array<int64_t, 2>{};
    } else {
        AbweichungS = AbweichungS || Verlaengerung[0] != ASpiel.VerlaengerungTore[0] ||
                      Verlaengerung[1] != ASpiel.VerlaengerungTore[1] ||
                      Freiwurf[0] != ASpiel.FreiwurfTreffer[0] || Freiwurf[1] != ASpiel.FreiwurfTreffer[1];
    }
    return AbweichungS ? TTorschuetzenStatus::tsAbweichung : TTorschuetzenStatus::tsOk;
}

std::string TorschuetzenStatusText(std::optional<TTorschuetzenStatus> AStatus) {
    if (!AStatus) {
        return Translate("Schedule", "cSpT2TsNichtRelevantText", "-");
    }
    switch (*AStatus) {
    case TTorschuetzenStatus::tsOk:
        return Translate("Schedule", "cSpT2TsOkText", "OK");
    case TTorschuetzenStatus::tsFehlt:
        return Translate("Schedule", "cSpT2TsFehltText", "fehlt");
    case TTorschuetzenStatus::tsAbweichung:
        return Translate("Schedule", "cSpT2TsAbweichungText", "Abw");
    case TTorschuetzenStatus::tsUngueltig:
        return Translate("Schedule", "cSpT2TsUngueltigText", "ungültig");
    }
    return {};
}

std::string TorschuetzenPruefText(const TSpielRec& ASpiel, std::optional<TTorschuetzenStatus> AStatus) {
    // Only missing and deviating scorers give a check text; every other status gives an empty
    // string.
    if (AStatus == TTorschuetzenStatus::tsFehlt) {
        return Format(
            Translate("Schedule", "cSpPruefenTorschuetzenFehltText", "Spiel %d: Torschützen fehlen."),
            {int64_t{ASpiel.SpielNr}});
    }
    if (AStatus == TTorschuetzenStatus::tsAbweichung) {
        return Format(Translate("Schedule", "cSpPruefenTorschuetzenAbweichungText",
                                "Spiel %d: Torschützen weichen vom Ergebnis ab."),
                      {int64_t{ASpiel.SpielNr}});
    }
    return {};
}

std::optional<std::size_t> NaechstesTorschuetzenProblem(const TAuswertungsbasis& ABasis, int32_t ASpielNr) {
    const auto& Spiele = ABasis.Spiele();
    std::optional<std::size_t> Danach;
    std::optional<std::size_t> Davor;
    for (std::size_t i = 0; i < Spiele.size(); ++i) {
        const int32_t Nr = Spiele[i].SpielNr;
        // The match searched from is skipped even when it has a problem itself.
        if (Nr == ASpielNr || !Problem(Spiele[i], ABasis)) {
            continue;
        }
        // On equal numbers the first in schedule order stays.
        auto& Kandidat = Nr > ASpielNr ? Danach : Davor;
        // Keeps the lowest number above the current one in Danach and the lowest below it in
        // Davor.
        if (!Kandidat || Nr < Spiele[*Kandidat].SpielNr) {
            Kandidat = i;
        }
    }
    if (Danach) {
        return Danach;
    }
    // The search wraps to the lowest problem below only when the current number is positive;
    // problems at 3, 7 and 12 lead from 7 to 12 and from 12 to 3.
    return ASpielNr > 0 ? Davor : std::nullopt;
}

std::string KeinTorschuetzenProblemText() {
    return Translate("Schedule", "cSpTorschuetzenProblemKeinsText",
                     "Keine weiteren Torschützenprobleme gefunden.");
}

std::string TorschuetzenProblemGefundenText(const TSpielRec& ASpiel,
                                            std::optional<TTorschuetzenStatus> AStatus) {
    // The check text part is empty for statuses other than missing or deviating scorers.
    return Format(Translate("Schedule", "cSpTorschuetzenProblemGefundenText", "Spiel %d gefunden: %s"),
                  {int64_t{ASpiel.SpielNr}, TorschuetzenPruefText(ASpiel, AStatus)});
}

} // namespace rundora
