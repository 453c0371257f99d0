// The placement exactly as the rules read: every proposal searches every pending match of the
// current round, every hall and every start slot, with plain scans of the matches placed so far.
// Far too slow for large tournaments, it is the yardstick for the fast search.

#include "data/Mannschaften.h"
#include "data/Spielliste.h"
#include "data/Spielplan.h"
#include "schedule/creation/Platzierung.h"

#include <algorithm>

namespace rundora {

using namespace platzierung;

namespace {

// A placed match as the search sees it: Stufe is the round level, Halle an index into the hall
// list, and Start and Dauer are in minutes.
struct TPlatziert {
    int32_t IdM1 = 0;
    int32_t IdM2 = 0;
    bool DamenS = false;
    int Stufe = 1;
    bool FinaltypS = false;
    std::size_t Halle = 0;
    int64_t Start = 0;
    int64_t Dauer = 0;

    int64_t EndeMinute() const { return Start + Dauer; }
};

struct TVorschlag {
    int64_t Wertung = 0;
    int64_t Start = 0;
    std::size_t Halle = 0;
    std::size_t Index = 0; // position in the pending list
};

// Side values that mark no team never count as the same side, so two empty places never block each
// other.
bool GleicheSeite(int32_t A, int32_t B) {
    return A == B && SeiteZaehlt(A);
}

// The intervals are half-open: a match ending at 620 and one starting at 620 do not overlap.
bool Ueberschneiden(int64_t AStart1, int64_t ADauer1, int64_t AStart2, int64_t ADauer2) {
    return AStart1 < AStart2 + ADauer2 && AStart2 < AStart1 + ADauer1;
}

class TReferenz {
public:
    // The pending lists and halls are copied. FTage is taken from the men's window; both windows
    // use the same day count.
    TReferenz(TSpielplan& APlan, const TPlatzierungsAuftrag& AAuftrag, const TMannschaften& AMannschaften)
        : FPlan(APlan), FListe(AAuftrag.Ausstehend), FHallen(AAuftrag.Hallen), FMannschaften(AMannschaften),
          FZusammenS(AAuftrag.ZusammenhaltenS), FFenster{Tagesfenster(APlan, false),
                                                         Tagesfenster(APlan, true)},
          FTage(FFenster[0].Tage) {}

    TPlatzierungsErgebnis Ausfuehren() {
        const bool BeideS = !FListe[0].empty() && !FListe[1].empty();
        // Each hall's first free minute is day 1's begin for the category that may use it. A
        // shared hall takes the earlier begin when both categories have matches, otherwise the
        // begin of the only category with matches.
        for (const THalleRec& Halle : FHallen) {
            int64_t Frei = 0;
            if (Halle.Verwendet == THalleVerwendet::hvHerren)
                Frei = FFenster[0].Beginn[1];
            else if (Halle.Verwendet == THalleVerwendet::hvDamen)
                Frei = FFenster[1].Beginn[1];
            else if (BeideS)
                Frei = std::min(FFenster[0].Beginn[1], FFenster[1].Beginn[1]);
            else
                Frei = FFenster[FListe[0].empty() ? 1 : 0].Beginn[1];
            FFrei.push_back(Frei);
        }

        while (!FListe[0].empty() || !FListe[1].empty()) {
            // With holding together on, finals open only once neither category has a non-final
            // match pending.
            const bool FinaleErlaubtS = !FZusammenS || (!HatNichtFinaltyp(0) && !HatNichtFinaltyp(1));
            std::array<bool, 2> SuchenS{};
            std::array<std::optional<TVorschlag>, 2> Vorschlag;
            for (int k = 0; k < 2; ++k) {
                // A category with only finals left sits out while finals are still closed.
                SuchenS[k] = !FListe[k].empty() && (FinaleErlaubtS || HatNichtFinaltyp(k));
                if (SuchenS[k])
                    Vorschlag[k] = BestesSpiel(k, FinaleErlaubtS);
            }
            // A category that searched but found no slot ends the whole run. The men are checked
            // first, so they are reported when both fail.
            for (int k = 0; k < 2; ++k)
                if (SuchenS[k] && !Vorschlag[k])
                    return {false, k == 1};

            // In the final phase with holding together, the lower round level wins regardless of
            // score. Otherwise the lower score wins, and a tie goes to the men.
            int Wahl = Vorschlag[0] ? 0 : 1;
            if (Vorschlag[0] && Vorschlag[1]) {
                const int Stufe0 = RundenStufe(FListe[0][Vorschlag[0]->Index].Runde);
                const int Stufe1 = RundenStufe(FListe[1][Vorschlag[1]->Index].Runde);
                if (FZusammenS && FinaleErlaubtS && Stufe0 != Stufe1)
                    Wahl = Stufe0 < Stufe1 ? 0 : 1;
                else
                    Wahl = Vorschlag[1]->Wertung < Vorschlag[0]->Wertung ? 1 : 0;
            }
            Platzieren(Wahl, *Vorschlag[Wahl]);
        }
        return {};
    }

private:
    bool HatNichtFinaltyp(int k) const {
        return std::any_of(FListe[k].begin(), FListe[k].end(),
                           [](const TSpielRec& S) { return !IstFinaltypRunde(S.Runde); });
    }

    std::optional<TVorschlag> BestesSpiel(int k, bool AFinaleErlaubtS) const {
        // The passes get looser. Pass 1 keeps the rest pause and, with several days, the daily
        // limit; pass 2 keeps only the pause; pass 3 drops both. On one day pass 2 would equal
        // pass 1, so it is skipped.
        for (int Durchgang = 1; Durchgang <= 3; ++Durchgang) {
            if (Durchgang == 2 && FTage <= 1)
                continue;
            const bool RuheS = Durchgang <= 2;
            const bool TageslimitS = Durchgang == 1 && FTage > 1;
            // The surcharge goes onto the winner only. When the categories are compared, a looser
            // pass therefore ranks behind pass 1, provided the base scores stay below 10^12.
            const int64_t Zuschlag =
                Durchgang == 1 ? 0 : (Durchgang == 2 ? ZuschlagDurchgang2 : ZuschlagDurchgang3);

            const auto Teilnahme = [&](const TSpielRec& S) {
                return AFinaleErlaubtS || !IstFinaltypRunde(S.Runde);
            };
            // Only the lowest pending round level is searched, so a round of this category starts
            // only after every earlier round is placed.
            int Stufe = MaxRundenStufe + 1;
            for (const TSpielRec& S : FListe[k])
                if (Teilnahme(S))
                    Stufe = std::min(Stufe, RundenStufe(S.Runde));

            std::optional<TVorschlag> Bester;
            for (std::size_t i = 0; i < FListe[k].size(); ++i) {
                const TSpielRec& S = FListe[k][i];
                if (!Teilnahme(S) || RundenStufe(S.Runde) != Stufe)
                    continue;
                auto Slot = BesterSlot(k, S, RuheS, TageslimitS);
                if (!Slot)
                    continue;
                Slot->Index = i;
                // Club pairs that have not met yet lose VereinsBonus from their score, which pulls
                // them ahead of matches that would otherwise score up to that much better.
                if (Stufe == 1 && VereinspaarOhneSpiel(S))
                    Slot->Wertung -= VereinsBonus;
                if (!Bester || Slot->Wertung < Bester->Wertung ||
                    (Slot->Wertung == Bester->Wertung && Slot->Start < Bester->Start))
                    Bester = Slot;
            }
            if (Bester) {
                Bester->Wertung += Zuschlag;
                return Bester;
            }
        }
        return std::nullopt;
    }

    // Two teams of one club that have not met in the preliminary round yet.
    bool VereinspaarOhneSpiel(const TSpielRec& S) const {
        TMannschaftRec A;
        TMannschaftRec B;
        if (S.IdM1 < 0 || S.IdM2 < 0 || !FMannschaften.FindMannschaft(S.IdM1, A) ||
            !FMannschaften.FindMannschaft(S.IdM2, B) || !FMannschaften.GehoerenZusammen(A, B))
            return false;
        return std::none_of(FPlatziert.begin(), FPlatziert.end(), [&](const TPlatziert& P) {
            return P.Stufe == 1 &&
                   ((P.IdM1 == S.IdM1 && P.IdM2 == S.IdM2) || (P.IdM1 == S.IdM2 && P.IdM2 == S.IdM1));
        });
    }

    int64_t FruehesterStart(int k, const TSpielRec& S) const {
        const int Stufe = RundenStufe(S.Runde);
        const bool FinaltypS = IstFinaltypRunde(S.Runde);
        int64_t e = 0;
        std::optional<int64_t> Vorrunde;
        // Example: the previous level of this category last ends at 700 and Dauer is 20, so this
        // match may start at 720 at the earliest.
        for (const TPlatziert& P : FPlatziert)
            if (P.DamenS == (k == 1) && P.Stufe < Stufe)
                Vorrunde = std::max(Vorrunde.value_or(P.EndeMinute()), P.EndeMinute());
        // One match length of pause between the rounds.
        if (Vorrunde)
            e = *Vorrunde + FFenster[k].Dauer;
        if (FTage > 1 && FinaltypS)
            e = std::max(e, FFenster[k].Beginn[static_cast<std::size_t>(FTage)]);
        // With holding together on, a final waits for the end of every placed non-final match of
        // either category.
        if (FZusammenS && FinaltypS)
            for (const TPlatziert& P : FPlatziert)
                if (!P.FinaltypS)
                    e = std::max(e, P.EndeMinute());
        return e;
    }

    std::optional<TVorschlag> BesterSlot(int k, const TSpielRec& S, bool ARuheS, bool ATageslimitS) const {
        const bool DamenS = k == 1;
        const int64_t d = FFenster[k].Dauer;
        const int Stufe = RundenStufe(S.Runde);
        const bool FinalhalleS = IstFinalhallenRunde(S.Runde);
        // A final-hall round uses only final halls when its category has one; otherwise it falls
        // back to the category's ordinary halls.
        const bool FinalhallenS =
            FinalhalleS && std::any_of(FHallen.begin(), FHallen.end(), [&](const THalleRec& H) {
                return FinalhalleFuerKategorie(H, DamenS);
            });
        const bool EigeneS = std::any_of(FHallen.begin(), FHallen.end(),
                                         [&](const THalleRec& H) { return EigeneFinalhalle(H, DamenS); });
        const int64_t e = FruehesterStart(k, S);

        std::optional<TVorschlag> Bester;
        for (std::size_t h = 0; h < FHallen.size(); ++h) {
            const THalleRec& Halle = FHallen[h];
            if (FinalhallenS ? !FinalhalleFuerKategorie(Halle, DamenS) : !HalleFuerKategorie(Halle, DamenS))
                continue;
            std::optional<int64_t> Start;
            // Starts are tried from the later of the hall's free minute and the earliest start.
            // After each refusal the start moves by one match length, for at most MaxSchritte
            // tries or until the windows run out.
            int64_t t = std::max(FFrei[h], e);
            for (int Schritt = 0; Schritt < MaxSchritte; ++Schritt) {
                const auto Eingepasst = FFenster[k].Einpassen(t);
                if (!Eingepasst)
                    break;
                t = *Eingepasst;
                if (Annehmbar(S, h, t, d, ARuheS, ATageslimitS)) {
                    Start = t;
                    break;
                }
                t += d;
            }
            if (!Start)
                continue;
            // m is the latest free minute over all the category's halls once this match is added,
            // so a slot that stretches the overall end scores worse.
            int64_t m = *Start + d;
            for (std::size_t j = 0; j < FHallen.size(); ++j)
                if (HalleFuerKategorie(FHallen[j], DamenS))
                    m = std::max(m, FFrei[j]);
            int64_t c = 0;
            int64_t n = 0;
            // n counts the matches already in this hall and c those of the same round level, which
            // spreads both the load and each round over the halls.
            for (const TPlatziert& P : FPlatziert)
                if (P.Halle == h) {
                    ++n;
                    if (P.Stufe == Stufe)
                        ++c;
                }
            const int64_t p =
                (FinalhalleS && EigeneS && !EigeneFinalhalle(Halle, DamenS)) ? FremdeFinalhalle : 0;
            // Example: start 600, m 700, c 2, n 3 and no penalty give 8*600 + 5*700 + 350*2 + 40*3
            // = 9120.
            const int64_t Wertung = GewichtStart * std::max<int64_t>(0, *Start) +
                                    GewichtHallenende * std::max<int64_t>(0, m) + GewichtGleicheStufe * c +
                                    GewichtHallenbelegung * n + p;
            if (!Bester || Wertung < Bester->Wertung ||
                (Wertung == Bester->Wertung && *Start < Bester->Start))
                Bester = TVorschlag{Wertung, *Start, h, 0};
        }
        return Bester;
    }

    bool Annehmbar(const TSpielRec& S, std::size_t h, int64_t t, int64_t d, bool ARuheS,
                   bool ATageslimitS) const {
        for (const TPlatziert& P : FPlatziert) {
            // Any match already in the same hall blocks an overlapping slot, whatever its category
            // or teams.
            if (P.Halle == h && Ueberschneiden(t, d, P.Start, P.Dauer))
                return false;
            const bool GemeinsamS = GleicheSeite(S.IdM1, P.IdM1) || GleicheSeite(S.IdM1, P.IdM2) ||
                                    GleicheSeite(S.IdM2, P.IdM1) || GleicheSeite(S.IdM2, P.IdM2);
            if (!GemeinsamS)
                continue;
            if (Ueberschneiden(t, d, P.Start, P.Dauer))
                return false;
            // The pause is the longer of the two durations. With both durations at 20 and a placed
            // match at 600, a start of 640 is allowed but 639 is not, and a start of 560 is
            // allowed but 561 is not.
            if (ARuheS) {
                const int64_t Pause = std::max(d, P.Dauer);
                if (P.Start > t ? P.Start < t + d + Pause : t < P.Start + P.Dauer + Pause)
                    return false;
            }
        }
        // A team that already has 8 matches placed on that day refuses the slot. Negative side
        // values are not limited.
        if (ATageslimitS) {
            const int32_t Tag = TagVonMinute(t);
            for (const int32_t Mannschaft : {S.IdM1, S.IdM2}) {
                if (Mannschaft < 0)
                    continue;
                const auto Anzahl =
                    std::count_if(FPlatziert.begin(), FPlatziert.end(), [&](const TPlatziert& P) {
                        return (P.IdM1 == Mannschaft || P.IdM2 == Mannschaft) && TagVonMinute(P.Start) == Tag;
                    });
                if (Anzahl > MaxSpieleProTag - 1)
                    return false;
            }
        }
        return true;
    }

    void Platzieren(int k, const TVorschlag& AVorschlag) {
        // The match is copied before it is erased, since the erase would invalidate a reference
        // into the list.
        TSpielRec Spiel = FListe[k][AVorschlag.Index];
        FListe[k].erase(FListe[k].begin() + static_cast<std::ptrdiff_t>(AVorschlag.Index));
        const int64_t d = FFenster[k].Dauer;
        FPlatziert.push_back(TPlatziert{Spiel.IdM1, Spiel.IdM2, k == 1, RundenStufe(Spiel.Runde),
                                        IstFinaltypRunde(Spiel.Runde), AVorschlag.Halle, AVorschlag.Start,
                                        d});
        // Later searches in this hall start from the end of this match.
        FFrei[AVorschlag.Halle] = AVorschlag.Start + d;
        Spiel.Id = FPlan.NewId();
        Spiel.IdHalle = FHallen[AVorschlag.Halle].Id;
        // Zeit counts days from the start of day 1. For example, minute 2000 gives 2000/1440 ≈
        // 1.389, which is day 2 at minute 560.
        Spiel.Zeit = static_cast<double>(AVorschlag.Start) / static_cast<double>(MinutenProTag);
        FPlan.Add(std::move(Spiel));
    }

    TSpielplan& FPlan;
    std::array<TSpieleListe, 2> FListe;
    const THallenListe FHallen;
    const TMannschaften& FMannschaften;
    const bool FZusammenS;
    const std::array<TTagesfenster, 2> FFenster;
    const int32_t FTage;
    // FFrei holds one start minute per hall index. FPlatziert holds every placement in order, and
    // all the checks scan it.
    std::vector<int64_t> FFrei;
    std::vector<TPlatziert> FPlatziert;
};

} // namespace

TPlatzierungsErgebnis PlatzierenReferenz(TSpielplan& APlan, const TPlatzierungsAuftrag& AAuftrag,
                                         const TMannschaften& AMannschaften) {
    return TReferenz(APlan, AAuftrag, AMannschaften).Ausfuehren();
}

} // namespace rundora
