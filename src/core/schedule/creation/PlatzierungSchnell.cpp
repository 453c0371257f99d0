// The placement the program uses. It proposes the same match, hall and start as the plain
// search of the rules, but finds them without trying every match in every slot:
//
// - All pending matches of a category's current round start their search in a hall at the same
//   slot and step through the same slots; they differ only in their teams. For one hall the best
//   match is therefore the first of the list that is free at the earliest slot at which any is
//   free, and one walk over the slots answers for all matches at once: within one hall the score
//   only grows with the start. Pairings with the club bonus are walked on their own, since the
//   bonus outweighs any start. A slot is judged by the teams' placed starts (kept sorted per team)
//   and their matches per day; the hall itself never needs a look, because nothing placed in it
//   ends after its free time, where every walk begins.
// - Each walk is remembered per category, pass, hall and bonus class. A placement changes only
//   what it touches: the hall's free time (that hall's walks start anew), the two teams (walks
//   that found a pairing with one of them resume at the slot they found), the pairing's club
//   bonus. Everything else stays valid, because placing a match can only make a slot worse for
//   the others.

#include "data/Mannschaften.h"
#include "data/Spielliste.h"
#include "data/Spielplan.h"
#include "schedule/creation/Platzierung.h"

#include <algorithm>
#include <map>

namespace rundora {

using namespace platzierung;

namespace {

constexpr int Stufen = MaxRundenStufe + 1; // indexed by round class 1 ... 6
constexpr int Durchgaenge = 3;
constexpr int Mengen = 2; // pairings without and with the club bonus

bool FinaltypStufe(int AStufe) {
    return AStufe == RundenStufe(TRundentyp::rtPlatz3) || AStufe == RundenStufe(TRundentyp::rtFinale);
}

bool FinalhallenStufe(int AStufe) {
    return AStufe >= RundenStufe(TRundentyp::rtHalbfinale);
}

// The remembered result of one walk over the slots of a hall.
struct TSuche {
    enum class TZustand { Unbekannt, Gefunden, Nichts };
    TZustand Zustand = TZustand::Unbekannt;
    // The walk must be continued from the slot it found: a pairing it found there changed.
    bool FortsetzenS = false;
    int Stufe = 0;
    int64_t Beginn = 0; // where the walk started (free time of the hall or earliest start)
    int64_t Start = 0;  // the slot found
    int Schritt = 0;    // its step number, for the step limit
    int Spiel = -1;
    int Paar = -1;
};

// A team or placeholder of a category.
struct TSeite {
    bool MannschaftS = false; // real teams count towards the daily limit
    std::vector<int64_t> Starts;
    std::vector<int> ProTag;
    uint64_t Marke = 0; // the slot whose freedom is cached in FreiS
    bool FreiS = false;
};

// Two sides that meet, with their pending matches per round class in list order.
struct TPaar {
    std::array<int, 2> Seite{-1, -1};
    bool BonusS = false;
    std::array<std::vector<int>, Stufen> Offen;
    std::array<std::size_t, Stufen> Kopf{};

    bool HatOffen(int AStufe) const { return Kopf[AStufe] < Offen[AStufe].size(); }
    int Erstes(int AStufe) const { return Offen[AStufe][Kopf[AStufe]]; }
};

struct TKategorie {
    bool DamenS = false;
    TTagesfenster Fenster;
    TSpieleListe Spiele;
    std::vector<int> SpielPaar;
    std::vector<int> SpielStufe;
    std::vector<TSeite> Seiten;
    std::vector<TPaar> Paare;
    std::array<std::vector<int>, Stufen> PaareDerStufe;
    std::array<int, Stufen> OffenProStufe{};
    std::array<int64_t, Stufen> SpaetestesEnde{};
    std::array<bool, Stufen> PlatziertS{};
    std::vector<TSuche> Suchen; // [pass][hall][set]
};

struct TVorschlag {
    int64_t Wertung = 0;
    int64_t Start = 0;
    int Spiel = 0;
    std::size_t Halle = 0;
    int Stufe = 0;

    bool VorS(const TVorschlag& B) const {
        if (Wertung != B.Wertung)
            return Wertung < B.Wertung;
        if (Start != B.Start)
            return Start < B.Start;
        if (Spiel != B.Spiel)
            return Spiel < B.Spiel;
        return Halle < B.Halle;
    }
};

class TSchnell {
public:
    TSchnell(TSpielplan& APlan, const TPlatzierungsAuftrag& AAuftrag, const TMannschaften& AMannschaften)
        : FPlan(APlan), FHallen(AAuftrag.Hallen), FZusammenS(AAuftrag.ZusammenhaltenS),
          FTage(Tagesfenster(APlan, false).Tage), FNaechsteId(APlan.NewId()) {
        for (int k = 0; k < 2; ++k)
            KategorieAufbauen(FKategorie[k], k == 1, AAuftrag.Ausstehend[k], AMannschaften);
        FFrei.assign(FHallen.size(), 0);
        FHallenSpiele.assign(FHallen.size(), 0);
        FHallenStufe.assign(FHallen.size(), {});
        const bool BeideS = !FKategorie[0].Spiele.empty() && !FKategorie[1].Spiele.empty();
        for (std::size_t h = 0; h < FHallen.size(); ++h) {
            const int64_t Herren = FKategorie[0].Fenster.Beginn[1];
            const int64_t Damen = FKategorie[1].Fenster.Beginn[1];
            if (FHallen[h].Verwendet == THalleVerwendet::hvHerren)
                FFrei[h] = Herren;
            else if (FHallen[h].Verwendet == THalleVerwendet::hvDamen)
                FFrei[h] = Damen;
            else if (BeideS)
                FFrei[h] = std::min(Herren, Damen);
            else
                FFrei[h] = FKategorie[0].Spiele.empty() ? Damen : Herren;
        }
    }

    TPlatzierungsErgebnis Ausfuehren() {
        while (Offen(0) > 0 || Offen(1) > 0) {
            const bool FinaleErlaubtS = !FZusammenS || (OffenNichtFinal(0) == 0 && OffenNichtFinal(1) == 0);
            std::array<bool, 2> SuchenS{};
            std::array<std::optional<TVorschlag>, 2> Vorschlag;
            for (int k = 0; k < 2; ++k) {
                SuchenS[k] = Offen(k) > 0 && (FinaleErlaubtS || OffenNichtFinal(k) > 0);
                if (SuchenS[k])
                    Vorschlag[k] = BesterVorschlag(k, FinaleErlaubtS);
            }
            for (int k = 0; k < 2; ++k)
                if (SuchenS[k] && !Vorschlag[k])
                    return {false, k == 1};
            int Wahl = Vorschlag[0] ? 0 : 1;
            if (Vorschlag[0] && Vorschlag[1]) {
                if (FZusammenS && FinaleErlaubtS && Vorschlag[0]->Stufe != Vorschlag[1]->Stufe)
                    Wahl = Vorschlag[0]->Stufe < Vorschlag[1]->Stufe ? 0 : 1;
                else
                    Wahl = Vorschlag[1]->Wertung < Vorschlag[0]->Wertung ? 1 : 0;
            }
            Platzieren(Wahl, *Vorschlag[Wahl]);
        }
        return {};
    }

private:
    void KategorieAufbauen(TKategorie& K, bool ADamenS, const TSpieleListe& ASpiele,
                           const TMannschaften& AMannschaften) {
        K.DamenS = ADamenS;
        K.Fenster = Tagesfenster(FPlan, ADamenS);
        K.Spiele = ASpiele;
        K.SpaetestesEnde.fill(0);
        std::map<int32_t, int> SeitenIndex;
        std::map<std::pair<int, int>, int> PaarIndex;
        const auto Seite = [&](int32_t AId) {
            if (!SeiteZaehlt(AId))
                return -1;
            const auto [Stelle, NeuS] = SeitenIndex.try_emplace(AId, static_cast<int>(K.Seiten.size()));
            if (NeuS) {
                TSeite S;
                S.MannschaftS = AId >= 0;
                S.ProTag.assign(static_cast<std::size_t>(FTage) + 1, 0);
                K.Seiten.push_back(std::move(S));
            }
            return Stelle->second;
        };
        for (int i = 0; i < static_cast<int>(K.Spiele.size()); ++i) {
            const TSpielRec& S = K.Spiele[static_cast<std::size_t>(i)];
            const int a = Seite(S.IdM1);
            const int b = Seite(S.IdM2);
            const auto [Stelle, NeuS] =
                PaarIndex.try_emplace({std::min(a, b), std::max(a, b)}, static_cast<int>(K.Paare.size()));
            if (NeuS) {
                TPaar P;
                P.Seite = {a, b};
                TMannschaftRec A;
                TMannschaftRec B;
                P.BonusS = S.IdM1 >= 0 && S.IdM2 >= 0 && AMannschaften.FindMannschaft(S.IdM1, A) &&
                           AMannschaften.FindMannschaft(S.IdM2, B) && AMannschaften.GehoerenZusammen(A, B);
                K.Paare.push_back(std::move(P));
            }
            const int p = Stelle->second;
            const int Stufe = RundenStufe(S.Runde);
            TPaar& P = K.Paare[static_cast<std::size_t>(p)];
            if (P.Offen[Stufe].empty())
                K.PaareDerStufe[Stufe].push_back(p);
            P.Offen[Stufe].push_back(i);
            K.SpielPaar.push_back(p);
            K.SpielStufe.push_back(Stufe);
            ++K.OffenProStufe[Stufe];
        }
        K.Suchen.assign(static_cast<std::size_t>(Durchgaenge) * FHallen.size() * Mengen, TSuche{});
    }

    int Offen(int k) const {
        int Summe = 0;
        for (int s = 1; s < Stufen; ++s)
            Summe += FKategorie[k].OffenProStufe[s];
        return Summe;
    }

    int OffenNichtFinal(int k) const {
        int Summe = 0;
        for (int s = 1; s < Stufen; ++s)
            if (!FinaltypStufe(s))
                Summe += FKategorie[k].OffenProStufe[s];
        return Summe;
    }

    TSuche& SucheVon(TKategorie& K, int ADurchgang, std::size_t AHalle, int AMenge) {
        return K.Suchen[(static_cast<std::size_t>(ADurchgang - 1) * FHallen.size() + AHalle) * Mengen +
                        static_cast<std::size_t>(AMenge)];
    }

    int64_t FruehesterStart(const TKategorie& K, int AStufe) const {
        int64_t e = 0;
        std::optional<int64_t> Vorrunde;
        for (int s = 1; s < AStufe; ++s)
            if (K.PlatziertS[s])
                Vorrunde = std::max(Vorrunde.value_or(K.SpaetestesEnde[s]), K.SpaetestesEnde[s]);
        if (Vorrunde)
            e = *Vorrunde + K.Fenster.Dauer;
        if (FTage > 1 && FinaltypStufe(AStufe))
            e = std::max(e, K.Fenster.Beginn[static_cast<std::size_t>(FTage)]);
        if (FZusammenS && FinaltypStufe(AStufe) && FNichtFinalPlatziertS)
            e = std::max(e, FSpaetestesNichtFinalEnde);
        return e;
    }

    std::optional<TVorschlag> BesterVorschlag(int k, bool AFinaleErlaubtS) {
        TKategorie& K = FKategorie[k];
        int Stufe = 0;
        for (int s = 1; s < Stufen && Stufe == 0; ++s)
            if (K.OffenProStufe[s] > 0 && (AFinaleErlaubtS || !FinaltypStufe(s)))
                Stufe = s;
        if (Stufe == 0)
            return std::nullopt;

        const int64_t e = FruehesterStart(K, Stufe);
        const bool FinalhalleS = FinalhallenStufe(Stufe);
        bool FinalhallenS = false;
        bool EigeneS = false;
        std::optional<int64_t> LetztesHallenende;
        for (std::size_t h = 0; h < FHallen.size(); ++h) {
            FinalhallenS = FinalhallenS || (FinalhalleS && FinalhalleFuerKategorie(FHallen[h], K.DamenS));
            EigeneS = EigeneS || EigeneFinalhalle(FHallen[h], K.DamenS);
            if (HalleFuerKategorie(FHallen[h], K.DamenS))
                LetztesHallenende = std::max(LetztesHallenende.value_or(FFrei[h]), FFrei[h]);
        }

        for (int Durchgang = 1; Durchgang <= Durchgaenge; ++Durchgang) {
            if (Durchgang == 2 && FTage <= 1)
                continue;
            std::optional<TVorschlag> Bester;
            for (std::size_t h = 0; h < FHallen.size(); ++h) {
                const THalleRec& Halle = FHallen[h];
                if (FinalhallenS ? !FinalhalleFuerKategorie(Halle, K.DamenS)
                                 : !HalleFuerKategorie(Halle, K.DamenS))
                    continue;
                for (int Menge = 0; Menge < Mengen; ++Menge) {
                    if (Menge == 1 && Stufe != 1)
                        continue;
                    const TSuche& S = Suchen(K, Durchgang, h, Menge, Stufe, std::max(FFrei[h], e));
                    if (S.Zustand != TSuche::TZustand::Gefunden)
                        continue;
                    const int64_t m = std::max(S.Start + K.Fenster.Dauer, LetztesHallenende.value_or(0));
                    const int64_t p =
                        (FinalhalleS && EigeneS && !EigeneFinalhalle(Halle, K.DamenS)) ? FremdeFinalhalle : 0;
                    TVorschlag V;
                    V.Wertung = GewichtStart * std::max<int64_t>(0, S.Start) +
                                GewichtHallenende * std::max<int64_t>(0, m) +
                                GewichtGleicheStufe * FHallenStufe[h][Stufe] +
                                GewichtHallenbelegung * FHallenSpiele[h] + p -
                                (Menge == 1 ? VereinsBonus : 0);
                    V.Start = S.Start;
                    V.Spiel = S.Spiel;
                    V.Halle = h;
                    V.Stufe = Stufe;
                    if (!Bester || V.VorS(*Bester))
                        Bester = V;
                }
            }
            if (Bester) {
                Bester->Wertung +=
                    Durchgang == 1 ? 0 : (Durchgang == 2 ? ZuschlagDurchgang2 : ZuschlagDurchgang3);
                return Bester;
            }
        }
        return std::nullopt;
    }

    bool InMenge(const TPaar& P, int AStufe, int AMenge) const {
        return P.HatOffen(AStufe) && ((AStufe == 1 && P.BonusS) == (AMenge == 1));
    }

    const TSuche& Suchen(TKategorie& K, int ADurchgang, std::size_t AHalle, int AMenge, int AStufe,
                         int64_t ABeginn) {
        TSuche& S = SucheVon(K, ADurchgang, AHalle, AMenge);
        int64_t t = ABeginn;
        int Schritt = 0;
        if (S.Zustand == TSuche::TZustand::Unbekannt || S.Stufe != AStufe || S.Beginn != ABeginn) {
            S = TSuche{};
            S.Stufe = AStufe;
            S.Beginn = ABeginn;
        } else if (S.FortsetzenS) {
            t = S.Start;
            Schritt = S.Schritt;
        } else {
            return S;
        }
        S.FortsetzenS = false;
        Gehen(K, ADurchgang, AMenge, AStufe, t, Schritt, S);
        return S;
    }

    // Walks the slots from t on, as a single match would, until some pairing of the set is free.
    void Gehen(TKategorie& K, int ADurchgang, int AMenge, int AStufe, int64_t t, int Schritt, TSuche& S) {
        S.Zustand = TSuche::TZustand::Nichts;
        const std::vector<int>& Paare = K.PaareDerStufe[AStufe];
        if (std::none_of(Paare.begin(), Paare.end(), [&](int p) {
                return InMenge(K.Paare[static_cast<std::size_t>(p)], AStufe, AMenge);
            }))
            return;
        const bool RuheS = ADurchgang <= 2;
        const bool TageslimitS = ADurchgang == 1 && FTage > 1;
        const int64_t d = K.Fenster.Dauer;
        // Another match of a side starting closer than this blocks the slot.
        const int64_t Sperre = RuheS ? 2 * d : d;
        int32_t GeprueferTag = 0;
        while (Schritt < MaxSchritte) {
            const auto Eingepasst = K.Fenster.Einpassen(t);
            if (!Eingepasst)
                return;
            t = *Eingepasst;
            const int32_t Tag = TagVonMinute(t);
            if (TageslimitS && Tag != GeprueferTag) {
                GeprueferTag = Tag;
                if (!TagMoeglich(K, AStufe, AMenge, Tag)) {
                    // Every slot left on this day fails on the daily limit.
                    const int64_t Rest = (K.Fenster.Ende[static_cast<std::size_t>(Tag)] - d - t) / d + 1;
                    if (Schritt + Rest >= MaxSchritte)
                        return;
                    Schritt += static_cast<int>(Rest);
                    t += Rest * d;
                    continue;
                }
            }
            ++FMarke;
            const auto Frei = [&](int ASeite) {
                if (ASeite < 0)
                    return true;
                TSeite& Seite = K.Seiten[static_cast<std::size_t>(ASeite)];
                if (Seite.Marke != FMarke) {
                    Seite.Marke = FMarke;
                    if (TageslimitS && Seite.MannschaftS &&
                        Seite.ProTag[static_cast<std::size_t>(Tag)] >= MaxSpieleProTag)
                        Seite.FreiS = false;
                    else {
                        const auto Naechster =
                            std::lower_bound(Seite.Starts.begin(), Seite.Starts.end(), t - Sperre + 1);
                        Seite.FreiS = Naechster == Seite.Starts.end() || *Naechster >= t + Sperre;
                    }
                }
                return Seite.FreiS;
            };
            int BestesSpiel = -1;
            int BestesPaar = -1;
            for (const int p : Paare) {
                const TPaar& P = K.Paare[static_cast<std::size_t>(p)];
                if (!InMenge(P, AStufe, AMenge))
                    continue;
                const int Spiel = P.Erstes(AStufe);
                if (BestesSpiel >= 0 && Spiel > BestesSpiel)
                    continue;
                if (Frei(P.Seite[0]) && Frei(P.Seite[1])) {
                    BestesSpiel = Spiel;
                    BestesPaar = p;
                }
            }
            if (BestesSpiel >= 0) {
                S.Zustand = TSuche::TZustand::Gefunden;
                S.Start = t;
                S.Schritt = Schritt;
                S.Spiel = BestesSpiel;
                S.Paar = BestesPaar;
                return;
            }
            t += d;
            ++Schritt;
        }
    }

    bool TagMoeglich(const TKategorie& K, int AStufe, int AMenge, int32_t ATag) const {
        const auto Unter = [&](int ASeite) {
            if (ASeite < 0)
                return true;
            const TSeite& S = K.Seiten[static_cast<std::size_t>(ASeite)];
            return !S.MannschaftS || S.ProTag[static_cast<std::size_t>(ATag)] < MaxSpieleProTag;
        };
        for (const int p : K.PaareDerStufe[AStufe]) {
            const TPaar& P = K.Paare[static_cast<std::size_t>(p)];
            if (InMenge(P, AStufe, AMenge) && Unter(P.Seite[0]) && Unter(P.Seite[1]))
                return true;
        }
        return false;
    }

    void Platzieren(int k, const TVorschlag& V) {
        TKategorie& K = FKategorie[k];
        const int p = K.SpielPaar[static_cast<std::size_t>(V.Spiel)];
        const int Stufe = V.Stufe;
        const int64_t d = K.Fenster.Dauer;
        TPaar& P = K.Paare[static_cast<std::size_t>(p)];
        ++P.Kopf[Stufe];
        --K.OffenProStufe[Stufe];
        for (int j = 0; j < 2; ++j) {
            const int s = P.Seite[static_cast<std::size_t>(j)];
            if (s < 0 || (j == 1 && s == P.Seite[0]))
                continue;
            TSeite& Seite = K.Seiten[static_cast<std::size_t>(s)];
            Seite.Starts.insert(std::upper_bound(Seite.Starts.begin(), Seite.Starts.end(), V.Start), V.Start);
            if (Seite.MannschaftS)
                ++Seite.ProTag[static_cast<std::size_t>(std::min(TagVonMinute(V.Start), FTage))];
        }
        K.SpaetestesEnde[Stufe] =
            K.PlatziertS[Stufe] ? std::max(K.SpaetestesEnde[Stufe], V.Start + d) : V.Start + d;
        K.PlatziertS[Stufe] = true;
        if (!FinaltypStufe(Stufe)) {
            FSpaetestesNichtFinalEnde =
                FNichtFinalPlatziertS ? std::max(FSpaetestesNichtFinalEnde, V.Start + d) : V.Start + d;
            FNichtFinalPlatziertS = true;
        }
        const bool BonusVerlorenS = Stufe == 1 && P.BonusS;
        P.BonusS = P.BonusS && !BonusVerlorenS;

        for (std::size_t i = 0; i < K.Suchen.size(); ++i) {
            TSuche& S = K.Suchen[i];
            if (S.Zustand == TSuche::TZustand::Gefunden) {
                const TPaar& Gefunden = K.Paare[static_cast<std::size_t>(S.Paar)];
                const bool BetroffenS =
                    S.Paar == p || std::any_of(Gefunden.Seite.begin(), Gefunden.Seite.end(), [&](int s) {
                        return s >= 0 && (s == P.Seite[0] || s == P.Seite[1]);
                    });
                if (BetroffenS)
                    S.FortsetzenS = true;
            }
            // The pairing now competes without its bonus: the walks without bonus start anew.
            if (BonusVerlorenS && i % Mengen == 0)
                S.Zustand = TSuche::TZustand::Unbekannt;
        }

        FFrei[V.Halle] = V.Start + d;
        ++FHallenSpiele[V.Halle];
        ++FHallenStufe[V.Halle][Stufe];

        TSpielRec Spiel = K.Spiele[static_cast<std::size_t>(V.Spiel)];
        Spiel.Id = FNaechsteId++;
        Spiel.IdHalle = FHallen[V.Halle].Id;
        Spiel.Zeit = static_cast<double>(V.Start) / static_cast<double>(MinutenProTag);
        FPlan.Add(std::move(Spiel));
    }

    TSpielplan& FPlan;
    const THallenListe FHallen;
    const bool FZusammenS;
    const int32_t FTage;
    int32_t FNaechsteId;
    std::array<TKategorie, 2> FKategorie;
    std::vector<int64_t> FFrei;
    std::vector<int64_t> FHallenSpiele;
    std::vector<std::array<int64_t, Stufen>> FHallenStufe;
    int64_t FSpaetestesNichtFinalEnde = 0;
    bool FNichtFinalPlatziertS = false;
    uint64_t FMarke = 0;
};

} // namespace

TPlatzierungsErgebnis PlatzierenSchnell(TSpielplan& APlan, const TPlatzierungsAuftrag& AAuftrag,
                                        const TMannschaften& AMannschaften) {
    return TSchnell(APlan, AAuftrag, AMannschaften).Ausfuehren();
}

} // namespace rundora
