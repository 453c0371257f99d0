#include "data/Spielliste.h"

#include "data/Gruppen.h"
#include "data/Mannschaften.h"
#include "data/Platzhalter.h"
#include "data/Spielplan.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <optional>

namespace rundora {

int RundenStufe(TRundentyp ARunde) {
    switch (ARunde) {
    case TRundentyp::rtPunkterunde:
    case TRundentyp::rtHinRueck:
    case TRundentyp::rtGruppenspiele:
        return 1;
    case TRundentyp::rtZwischenrunde:
        return 2;
    case TRundentyp::rtPlatzierung:
        return 3;
    case TRundentyp::rtHalbfinale:
        return 4;
    case TRundentyp::rtPlatz3:
        return 5;
    case TRundentyp::rtFinale:
        return 6;
    }
    return 1;
}

bool IstFinaltypRunde(TRundentyp ARunde) {
    return ARunde == TRundentyp::rtFinale || ARunde == TRundentyp::rtPlatz3;
}

bool IstFinalhallenRunde(TRundentyp ARunde) {
    return ARunde == TRundentyp::rtHalbfinale || IstFinaltypRunde(ARunde);
}

namespace {

// The ordering gives up after so many passes per attempt and so many attempts with a growing
// window; what it has reached by then is good enough for any real tournament.
constexpr int DurchgaengeProVersuch = 150;
constexpr int Versuche = 7;

struct TBewertung {
    bool AusgeglichenS = false;
    int MinSpanne = 0;
    int MaxSpanne = 0;
};

TBewertung Bewerten(const TSpieleArr& APaare, int AAnzahl) {
    const TMinMaxArr Abstaende = PaarAbstaende(APaare, AAnzahl);
    TBewertung Ergebnis;
    const auto [KleinstesMin, GroesstesMin] = std::minmax_element(
        Abstaende.begin(), Abstaende.end(), [](const TMinMax& A, const TMinMax& B) { return A.Min < B.Min; });
    const auto [KleinstesMax, GroesstesMax] = std::minmax_element(
        Abstaende.begin(), Abstaende.end(), [](const TMinMax& A, const TMinMax& B) { return A.Max < B.Max; });
    Ergebnis.MinSpanne = GroesstesMin->Min - KleinstesMin->Min;
    Ergebnis.MaxSpanne = GroesstesMax->Max - KleinstesMax->Max;
    Ergebnis.AusgeglichenS = Ergebnis.MinSpanne == 0;
    return Ergebnis;
}

// One pass over the arrangement: a pairing that meets a team of the last AFenster pairings is
// swapped with the first later pairing that does not; when there is none, a smaller window is
// tried, down to the direct predecessor.
//
// A later pairing avoids a window of size w exactly when both its teams last played more than w
// positions back. So one look at each later pairing's distance answers all window sizes: the
// largest window that some pairing avoids, and the first pairing that avoids it.
void Durchgang(TSpieleArr& APaare, int AAnzahl, int AFenster) {
    const int P = static_cast<int>(APaare.size());
    constexpr int Nie = 1 << 30;
    // Position of each team's latest pairing before position i.
    std::vector<int> Letzte(static_cast<std::size_t>(AAnzahl) + 1, -Nie);
    const auto Abstand = [&](const TSpielPaar& APaar, int i) {
        return std::min(i - Letzte[static_cast<std::size_t>(APaar.M1)],
                        i - Letzte[static_cast<std::size_t>(APaar.M2)]);
    };
    const auto Merken = [&](int i) {
        Letzte[static_cast<std::size_t>(APaare[static_cast<std::size_t>(i)].M1)] = i;
        Letzte[static_cast<std::size_t>(APaare[static_cast<std::size_t>(i)].M2)] = i;
    };
    if (P > 0)
        Merken(0);
    for (int i = 1; i < P; ++i) {
        if (Abstand(APaare[static_cast<std::size_t>(i)], i) <= AFenster) {
            int Gefunden = -1;
            int Weitester = -1;
            int GroessterAbstand = 0;
            for (int j = i + 1; j < P; ++j) {
                const int a = Abstand(APaare[static_cast<std::size_t>(j)], i);
                if (a > AFenster) {
                    Gefunden = j;
                    break;
                }
                if (a > GroessterAbstand) {
                    GroessterAbstand = a;
                    Weitester = j;
                }
            }
            // Otherwise the window shrinks to one less than the largest distance found, and the
            // first pairing at that distance fits it.
            if (Gefunden < 0 && GroessterAbstand >= 2)
                Gefunden = Weitester;
            if (Gefunden >= 0)
                std::swap(APaare[static_cast<std::size_t>(i)], APaare[static_cast<std::size_t>(Gefunden)]);
        }
        Merken(i);
    }
}

int MinGrenze(int n) {
    return 1 + (n >= 21) + (n >= 27) + (n >= 31);
}

int MaxGrenze(int n) {
    return 2 + 2 * (n >= 16) + 2 * (n >= 18) + 2 * (n >= 29) + 2 * (n >= 31);
}

} // namespace

TMinMaxArr PaarAbstaende(const TSpieleArr& APaare, int AAnzahl) {
    TMinMaxArr Ergebnis(static_cast<std::size_t>(std::max(AAnzahl, 0)));
    std::vector<int> LetztePosition(Ergebnis.size(), -1);
    for (int Position = 0; Position < static_cast<int>(APaare.size()); ++Position) {
        for (const int Mannschaft :
             {APaare[static_cast<std::size_t>(Position)].M1, APaare[static_cast<std::size_t>(Position)].M2}) {
            if (Mannschaft < 1 || Mannschaft > AAnzahl)
                continue;
            const auto t = static_cast<std::size_t>(Mannschaft - 1);
            if (LetztePosition[t] >= 0) {
                const int Abstand = Position - LetztePosition[t] - 1;
                TMinMax& W = Ergebnis[t];
                // A recorded 0 counts as none recorded yet.
                if (W.Min == 0 || Abstand < W.Min)
                    W.Min = Abstand;
                if (W.Max == 0 || Abstand > W.Max)
                    W.Max = Abstand;
            }
            LetztePosition[t] = Position;
        }
    }
    return Ergebnis;
}

TSpieleArr JederGegenJedenPaare(int AAnzahl) {
    TSpieleArr Paare;
    if (AAnzahl <= 1)
        return Paare;
    // Side 1 alternates between the lower and the higher position.
    for (int i = 1; i < AAnzahl; ++i)
        for (int j = i + 1; j <= AAnzahl; ++j)
            Paare.push_back((j - i) % 2 == 1 ? TSpielPaar{i, j} : TSpielPaar{j, i});
    if (AAnzahl < 4)
        return Paare;

    std::optional<TSpieleArr> Beste;
    TBewertung BesteBewertung;
    for (int Versuch = 0; Versuch < Versuche; ++Versuch) {
        const int Fenster = AAnzahl / 2 + 1 + Versuch;
        for (int Durchlauf = 0; Durchlauf < DurchgaengeProVersuch; ++Durchlauf) {
            Durchgang(Paare, AAnzahl, Fenster);
            const TBewertung Bewertung = Bewerten(Paare, AAnzahl);
            if (Bewertung.AusgeglichenS)
                return Paare;
            if (!Beste || Bewertung.MinSpanne < BesteBewertung.MinSpanne ||
                (Bewertung.MinSpanne == BesteBewertung.MinSpanne &&
                 Bewertung.MaxSpanne < BesteBewertung.MaxSpanne)) {
                Beste = Paare;
                BesteBewertung = Bewertung;
            }
        }
        // Close enough to balanced; the arrangement reached last is taken as it stands.
        if (BesteBewertung.MinSpanne <= MinGrenze(AAnzahl) && BesteBewertung.MaxSpanne <= MaxGrenze(AAnzahl))
            return Paare;
    }
    return *Beste;
}

TSpieleListe TSpielplan::CreateJederGegenJeden(const TMannschaftenListe& M) const {
    TSpieleListe Ergebnis;
    for (const TSpielPaar& Paar : JederGegenJedenPaare(static_cast<int>(M.size())))
        Ergebnis.push_back(NewSpielRec(M[static_cast<std::size_t>(Paar.M1 - 1)].Id,
                                       M[static_cast<std::size_t>(Paar.M2 - 1)].Id, -1));
    return Ergebnis;
}

namespace {

std::string KategorieText(const char* AHerren, const char* ADamen, bool ADamenS) {
    return ADamenS ? ADamen : AHerren;
}

std::string Meldung(const std::string& ASchluessel, bool ADamenS, const std::string& AVorgabe) {
    return Translate("DataMessages", ASchluessel + (ADamenS ? "1" : "0"), AVorgabe);
}

std::string MinGroupTeamsText(bool ADamenS, int AGruppe) {
    return Format(
        Meldung("MinGroupTeams", ADamenS,
                KategorieText("Es müssen mindestens %d Herrenmannschaften in Gruppe %d vorhanden sein!",
                              "Es müssen mindestens %d Damenmannschaften in Gruppe %d vorhanden sein!",
                              ADamenS)),
        {int64_t(3), int64_t(AGruppe)});
}

std::string MinQualificationGroupTeamsText(bool ADamenS, int AGruppe, int AMinimum) {
    return Format(Meldung("MinQualificationGroupTeams", ADamenS,
                          KategorieText("Für diese Folge- oder Finalrunde müssen in Gruppe %d mindestens %d "
                                        "qualifikationsberechtigte Herrenmannschaften vorhanden sein.",
                                        "Für diese Folge- oder Finalrunde müssen in Gruppe %d mindestens %d "
                                        "qualifikationsberechtigte Damenmannschaften vorhanden sein.",
                                        ADamenS)),
                  {int64_t(AGruppe), int64_t(AMinimum)});
}

std::string MinFinalTeamsText(bool ADamenS) {
    return Meldung("MinFinalTeams", ADamenS,
                   KategorieText("Für ein Herren-Finale müssen mindestens 2 qualifikationsberechtigte "
                                 "Herrenmannschaften vorhanden sein!",
                                 "Für ein Damen-Finale müssen mindestens 2 qualifikationsberechtigte "
                                 "Damenmannschaften vorhanden sein!",
                                 ADamenS));
}

std::string MinSemiTeamsText(bool ADamenS) {
    return Meldung("MinSemiTeams", ADamenS,
                   KategorieText("Für Halbfinale+Finale müssen mindestens 4 qualifikationsberechtigte "
                                 "Herrenmannschaften vorhanden sein!",
                                 "Für Halbfinale+Finale müssen mindestens 4 qualifikationsberechtigte "
                                 "Damenmannschaften vorhanden sein!",
                                 ADamenS));
}

class TListenBau {
public:
    TListenBau(const TSpielplan& APlan, bool ADamenS)
        : FPlan(APlan), FDamenS(ADamenS), FEinstellungen(APlan.PlanEinstellungen[KategorieIndex(ADamenS)]) {}

    void Anhaengen(int32_t AIdM1, int32_t AIdM2, TRundentyp ARunde) {
        TSpielRec Spiel = FPlan.NewSpielRec(AIdM1, AIdM2, -1);
        Spiel.Runde = ARunde;
        Ergebnis.Spiele.push_back(std::move(Spiel));
    }

    // V(p), Z(p): places of the preliminary round or of the intermediate round.
    int32_t Platz(int32_t AArt, int32_t APlatz) const { return PlatzhalterCode(FDamenS, AArt, APlatz); }
    // G(g, p): place p of group g.
    int32_t Gruppenplatz(int32_t AGruppe, int32_t APlatz) const {
        return PlatzhalterCode(FDamenS, static_cast<int32_t>(TPlatzhalterArt::Gruppe),
                               AGruppe * 100 + APlatz);
    }
    int32_t Sieger(int32_t AHalbfinale) const {
        return PlatzhalterCode(FDamenS, static_cast<int32_t>(TPlatzhalterArt::SiegerHalbfinale), AHalbfinale);
    }
    int32_t Verlierer(int32_t AHalbfinale) const {
        return PlatzhalterCode(FDamenS, static_cast<int32_t>(TPlatzhalterArt::VerliererHalbfinale),
                               AHalbfinale);
    }

    // The finals after the preliminary round (AArt 1) or the intermediate round (AArt 2), for
    // AQualifiziert teams that may reach them.
    bool Finalrunden(int32_t AArt, int AQualifiziert) {
        switch (FEinstellungen.Finaltyp) {
        case TFinaltyp::ftKein:
            return true;
        case TFinaltyp::ftFinale:
            if (AQualifiziert < 2)
                return Fehler(MinFinalTeamsText(FDamenS));
            Anhaengen(Platz(AArt, 1), Platz(AArt, 2), TRundentyp::rtFinale);
            return true;
        case TFinaltyp::ftHalbfinale:
            if (AQualifiziert < 4)
                return Fehler(MinSemiTeamsText(FDamenS));
            Anhaengen(Platz(AArt, 1), Platz(AArt, 4), TRundentyp::rtHalbfinale);
            Anhaengen(Platz(AArt, 2), Platz(AArt, 3), TRundentyp::rtHalbfinale);
            Anhaengen(Verlierer(1), Verlierer(2), TRundentyp::rtPlatz3);
            Anhaengen(Sieger(1), Sieger(2), TRundentyp::rtFinale);
            return true;
        }
        return true;
    }

    bool Fehler(std::string AText) {
        Ergebnis.Fehler = std::move(AText);
        Ergebnis.Spiele.clear();
        return false;
    }

    const TSpielplan& FPlan;
    const bool FDamenS;
    const TEinstellungen& FEinstellungen;
    TSpiellisteErgebnis Ergebnis;
};

int Qualifiziert(const TMannschaftenListe& AMannschaften, bool AGastFolgerundenS) {
    return static_cast<int>(
        std::count_if(AMannschaften.begin(), AMannschaften.end(),
                      [&](const TMannschaftRec& M) { return AGastFolgerundenS || !M.GastS; }));
}

// A round robin in every group, which needs at least three teams; also counts the teams of each
// group that may reach later rounds.
bool Gruppenspiele(TListenBau& ABau, const TGruppen& AGruppen, std::vector<TSpieleListe>& ARunden,
                   std::vector<int>& AGruppeQualifiziert) {
    for (int g = 0; g < AGruppen.Count(); ++g) {
        const TMannschaftenListe Gruppe = AGruppen.Get(g);
        if (Gruppe.size() < 3) {
            return ABau.Fehler(MinGroupTeamsText(ABau.FDamenS, g + 1));
        }
        TSpieleListe Runde = ABau.FPlan.CreateJederGegenJeden(Gruppe);
        for (TSpielRec& Spiel : Runde)
            Spiel.Runde = TRundentyp::rtGruppenspiele;
        ARunden.push_back(std::move(Runde));
        AGruppeQualifiziert.push_back(Qualifiziert(Gruppe, ABau.FEinstellungen.GastFolgerundenS));
    }
    return true;
}

// Every group must field enough qualified teams for what follows two groups: three for the
// intermediate round, one for a final, two for semi-finals.
bool GruppenMinimumPruefen(TListenBau& ABau, const std::vector<int>& AGruppeQualifiziert, bool AZweiS,
                           bool AZwischenrundeS) {
    const TEinstellungen& E = ABau.FEinstellungen;
    int Minimum = 0;
    if (AZwischenrundeS)
        Minimum = 3;
    else if (AZweiS && E.Finaltyp == TFinaltyp::ftFinale)
        Minimum = 1;
    else if (AZweiS && E.Finaltyp == TFinaltyp::ftHalbfinale)
        Minimum = 2;
    for (int g = 0; g < static_cast<int>(AGruppeQualifiziert.size()); ++g)
        if (AGruppeQualifiziert[static_cast<std::size_t>(g)] < Minimum) {
            return ABau.Fehler(MinQualificationGroupTeamsText(ABau.FDamenS, g + 1, Minimum));
        }
    return true;
}

// The groups take turns, so both play from the start.
void GruppenspieleVerzahnen(TListenBau& ABau, const std::vector<TSpieleListe>& ARunden) {
    std::size_t Laengste = 0;
    for (const TSpieleListe& Runde : ARunden)
        Laengste = std::max(Laengste, Runde.size());
    for (std::size_t i = 0; i < Laengste; ++i)
        for (const TSpieleListe& Runde : ARunden)
            if (i < Runde.size())
                ABau.Ergebnis.Spiele.push_back(Runde[i]);
}

// Every pairing of the best three of one group with the best three of the other, in three
// rounds in which each team plays once. Whether any match came of it.
bool Zwischenrunde(TListenBau& ABau, const std::vector<int>& AGruppeQualifiziert) {
    std::vector<int> Teilnehmer;
    for (const int Anzahl : AGruppeQualifiziert)
        Teilnehmer.push_back(std::min(3, Anzahl));
    const int R = *std::max_element(Teilnehmer.begin(), Teilnehmer.end());
    const std::size_t VorherAnzahl = ABau.Ergebnis.Spiele.size();
    for (int r = 0; r < R; ++r)
        for (int g1 = 0; g1 < static_cast<int>(Teilnehmer.size()); ++g1)
            for (int g2 = g1 + 1; g2 < static_cast<int>(Teilnehmer.size()); ++g2) {
                const int a1 = Teilnehmer[static_cast<std::size_t>(g1)];
                const int a2 = Teilnehmer[static_cast<std::size_t>(g2)];
                if (a1 <= 0 || a2 <= 0)
                    continue;
                for (int j = 1; j <= a1; ++j)
                    ABau.Anhaengen(ABau.Gruppenplatz(g1 + 1, j),
                                   ABau.Gruppenplatz(g2 + 1, (j - 1 + r) % a2 + 1),
                                   TRundentyp::rtZwischenrunde);
            }
    return ABau.Ergebnis.Spiele.size() > VorherAnzahl;
}

// Two groups without an intermediate round meet crosswise in the finals. Whether that settled the
// finals.
bool GruppenFinalrunden(TListenBau& ABau) {
    const TEinstellungen& E = ABau.FEinstellungen;
    if (E.Finaltyp == TFinaltyp::ftFinale) {
        ABau.Anhaengen(ABau.Gruppenplatz(1, 1), ABau.Gruppenplatz(2, 1), TRundentyp::rtFinale);
        return true;
    }
    if (E.Finaltyp == TFinaltyp::ftHalbfinale) {
        ABau.Anhaengen(ABau.Gruppenplatz(1, 1), ABau.Gruppenplatz(2, 2), TRundentyp::rtHalbfinale);
        ABau.Anhaengen(ABau.Gruppenplatz(2, 1), ABau.Gruppenplatz(1, 2), TRundentyp::rtHalbfinale);
        ABau.Anhaengen(ABau.Verlierer(1), ABau.Verlierer(2), TRundentyp::rtPlatz3);
        ABau.Anhaengen(ABau.Sieger(1), ABau.Sieger(2), TRundentyp::rtFinale);
        return true;
    }
    return false;
}

void GruppenZweig(TListenBau& ABau, const TMannschaften& AMannschaften, TZufall& AZufall) {
    const TEinstellungen& E = ABau.FEinstellungen;
    const bool DamenS = ABau.FDamenS;
    const int q = Qualifiziert(AMannschaften.GetListe(DamenS), E.GastFolgerundenS);

    // Shuffling puts teams that belong together side by side; the groups follow each team's Gruppe.
    TGruppen Gruppen;
    Gruppen.Add(AMannschaften.GetListe(DamenS, true, AZufall));
    if (Gruppen.Count() == 0) {
        ABau.Fehler(MinGroupTeamsText(DamenS, 1));
        return;
    }
    std::vector<TSpieleListe> Runden;
    std::vector<int> GruppeQualifiziert;
    if (!Gruppenspiele(ABau, Gruppen, Runden, GruppeQualifiziert)) {
        return;
    }
    const bool ZweiS = Gruppen.Count() == 2;
    const bool ZwischenrundeS = E.ZwischenrundeS && ZweiS;
    if (!GruppenMinimumPruefen(ABau, GruppeQualifiziert, ZweiS, ZwischenrundeS)) {
        return;
    }
    GruppenspieleVerzahnen(ABau, Runden);

    int32_t Art = static_cast<int32_t>(TPlatzhalterArt::Vorrunde);
    if (ZwischenrundeS && Zwischenrunde(ABau, GruppeQualifiziert)) {
        Art = static_cast<int32_t>(TPlatzhalterArt::Zwischenrunde);
    }
    if (ZweiS && !E.ZwischenrundeS && GruppenFinalrunden(ABau)) {
        return;
    }
    if (E.VorrundePlatzierungS && ZwischenrundeS) {
        const int m = std::min(GruppeQualifiziert[0], GruppeQualifiziert[1]);
        for (int c = 4; c <= m; ++c)
            ABau.Anhaengen(ABau.Gruppenplatz(1, c), ABau.Gruppenplatz(2, c), TRundentyp::rtPlatzierung);
    }
    // With a single group the finals take the places of the preliminary round, which here is
    // that group.
    ABau.Finalrunden(Art, q);
}

} // namespace

TSpiellisteErgebnis SpiellisteErstellen(const TSpielplan& APlan, bool ADamenS,
                                        const TMannschaften& AMannschaften, TZufall& AZufall) {
    TListenBau Bau(APlan, ADamenS);
    if (AMannschaften.Count(ADamenS) == 0)
        return Bau.Ergebnis;
    const TEinstellungen& E = Bau.FEinstellungen;
    if (E.Spieltyp == TSpieltyp::stMeisterschaft && E.GruppenS) {
        GruppenZweig(Bau, AMannschaften, AZufall);
        return Bau.Ergebnis;
    }

    const int q = Qualifiziert(AMannschaften.GetListe(ADamenS), E.GastFolgerundenS);
    TSpieleListe Hinrunde = APlan.CreateJederGegenJeden(AMannschaften.GetListe(ADamenS, true, AZufall));
    TSpieleListe& Spiele = Bau.Ergebnis.Spiele;
    Spiele = Hinrunde;
    if (E.Spieltyp == TSpieltyp::stHinRueck)
        for (int Durchgang = 2; Durchgang <= E.HinRueckAnzahl; ++Durchgang)
            for (TSpielRec Spiel : Hinrunde) {
                // Every second pass changes home and away.
                if (Durchgang % 2 == 0)
                    std::swap(Spiel.IdM1, Spiel.IdM2);
                Spiele.push_back(std::move(Spiel));
            }
    const TRundentyp Runde =
        E.Spieltyp == TSpieltyp::stHinRueck ? TRundentyp::rtHinRueck : TRundentyp::rtPunkterunde;
    for (TSpielRec& Spiel : Spiele)
        Spiel.Runde = Runde;
    Bau.Finalrunden(static_cast<int32_t>(TPlatzhalterArt::Vorrunde), q);
    return Bau.Ergebnis;
}

} // namespace rundora
