#include "evaluation/Struktur.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/Spielausgang.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace rundora {

namespace {

using enum TRundentyp;

constexpr int RundenAnzahl = 8;

int RundenIndex(TRundentyp ARunde) {
    return static_cast<int>(ARunde);
}

std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScheduleDirect", AKey, ADefault);
}

void Anfuegen(std::string& AListe, const std::string& ABefund) {
    if (ABefund.empty()) {
        return;
    }
    if (!AListe.empty()) {
        AListe += ' ';
    }
    AListe += ABefund;
}

std::string AnzahlText(int64_t AAnzahl, std::string_view AEinzahlKey, std::string_view AEinzahl,
                       std::string_view AMehrzahlKey, std::string_view AMehrzahl) {
    const bool EinzahlS = AAnzahl == 1 || AAnzahl == -1;
    return Format("%d %s", {AAnzahl, EinzahlS ? T(AEinzahlKey, AEinzahl) : T(AMehrzahlKey, AMehrzahl)});
}

std::vector<const TMannschaftRec*> MannschaftenDerKategorie(const TAuswertungsbasis& ABasis, bool ADamenS) {
    std::vector<const TMannschaftRec*> Liste;
    for (const auto& M : ABasis.Mannschaften()) {
        if (M.DamenS == ADamenS) {
            Liste.push_back(&M);
        }
    }
    return Liste;
}

bool Berechtigt(const TMannschaftRec& AMannschaft, const TEinstellungen& AEinstellungen) {
    return AEinstellungen.GastFolgerundenS || !AMannschaft.GastS;
}

TDateTime Spieldauer(const TEinstellungen& AEinstellungen) {
    int32_t Minuten = AEinstellungen.Minuten;
    if (Minuten <= 0) {
        Minuten = 20;
    } else if (Minuten > 30) {
        Minuten = 30;
    }
    return Minuten / (24.0 * 60.0);
}

bool ZweiEchteMannschaften(const TSpielRec& ASpiel) {
    return IstMannschaftId(ASpiel.IdM1) && IstMannschaftId(ASpiel.IdM2);
}

// The team's group when the side is a team of the category, else 0.
int32_t SeitenGruppe(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AId) {
    const auto* M = IstMannschaftId(AId) ? ABasis.Mannschaft(AId) : nullptr;
    return M != nullptr && M->DamenS == ADamenS ? M->Gruppe : 0;
}

bool ZwischenrundeMitGruppen(const TAuswertungsbasis& ABasis, bool ADamenS, const TEinstellungen& AEinst) {
    if (!(AEinst.Spieltyp == TSpieltyp::stMeisterschaft && AEinst.GruppenS && AEinst.ZwischenrundeS)) {
        return false;
    }
    for (const auto* M : MannschaftenDerKategorie(ABasis, ADamenS)) {
        if (M->Gruppe >= 2) {
            return true;
        }
    }
    return false;
}

TStrukturpruefung ZwischenrundePruefen(const TAuswertungsbasis& ABasis, bool ADamenS,
                                       const TEinstellungen& AEinst) {
    std::array<int64_t, 2> q{};
    for (const auto* M : MannschaftenDerKategorie(ABasis, ADamenS)) {
        if ((M->Gruppe == 1 || M->Gruppe == 2) && Berechtigt(*M, AEinst)) {
            q[M->Gruppe - 1] = std::min<int64_t>(3, q[M->Gruppe - 1] + 1);
        }
    }
    const int64_t Erwartet = q[0] > 0 && q[1] > 0 ? std::max(q[0], q[1]) * q[0] : 0;
    int64_t n = 0;
    int64_t m = 0;
    int64_t l = 0;
    std::set<std::pair<int32_t, int32_t>> Gesehen;
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        if (S->Runde != rtZwischenrunde) {
            continue;
        }
        ++n;
        const int32_t G1 = SeitenGruppe(ABasis, ADamenS, S->IdM1);
        const int32_t G2 = SeitenGruppe(ABasis, ADamenS, S->IdM2);
        if (!(G1 >= 1 && G2 >= 1 && G1 != G2)) {
            ++m;
        }
        const auto Paar = std::minmax(S->IdM1, S->IdM2);
        if (!Gesehen.insert(Paar).second) {
            ++l;
        }
    }
    TStrukturpruefung E;
    E.OkS = n == Erwartet && l == 0 && m == 0;
    if (n != Erwartet) {
        Anfuegen(E.Befunde, Format(T("StructureIntermediateCount",
                                     "Zwischenrunde: %d Spiele sind angelegt; laut Einstellungen werden %d "
                                     "erwartet."),
                                   {n, Erwartet}));
    }
    if (l > 0) {
        Anfuegen(
            E.Befunde,
            Format(T("StructureIntermediateDuplicates", "Zwischenrunde: %s sind mehrfach angelegt."),
                   {AnzahlText(l, "CountPairingSingular", "Paarung", "CountPairingPlural", "Paarungen")}));
    }
    if (m == 1) {
        Anfuegen(E.Befunde, Format(T("StructureIntermediateGroupErrorSingular",
                                     "Zwischenrunde: %d Spiel verbindet nicht zwei gültige Mannschaften aus "
                                     "unterschiedlichen Gruppen."),
                                   {m}));
    } else if (m > 1) {
        Anfuegen(E.Befunde, Format(T("StructureIntermediateGroupError",
                                     "Zwischenrunde: %d Spiele verbinden nicht zwei gültige Mannschaften aus "
                                     "unterschiedlichen Gruppen."),
                                   {m}));
    }
    return E;
}

struct TZaehlung {
    int64_t Alle = 0;
    int64_t Entschieden = 0;
    int64_t NichtEntschieden = 0;
    std::array<int64_t, RundenAnzahl> ProRunde{};
};

} // namespace

TEinstellungen PlanEinstellungenNormalisiert(const TEinstellungen& AEinstellungen) {
    TEinstellungen E = AEinstellungen;
    if (static_cast<int>(E.Spieltyp) < 0 || static_cast<int>(E.Spieltyp) > 2) {
        E.Spieltyp = TSpieltyp::stEinfach;
    }
    if (static_cast<int>(E.Finaltyp) < 0 || static_cast<int>(E.Finaltyp) > 2) {
        E.Finaltyp = TFinaltyp::ftKein;
    }
    E.HinRueckAnzahl = std::clamp<int32_t>(E.HinRueckAnzahl, 1, 9);
    if (E.Spieltyp != TSpieltyp::stMeisterschaft) {
        E.GruppenS = false;
    }
    if (!E.GruppenS) {
        E.ZwischenrundeS = false;
    }
    if (!(E.Spieltyp == TSpieltyp::stMeisterschaft && E.GruppenS && E.ZwischenrundeS)) {
        E.VorrundePlatzierungS = false;
    }
    return E;
}

std::string KategorieWort(bool ADamenS) {
    return ADamenS ? T("Women", "Damen") : T("Men", "Herren");
}

std::string RundenName(TRundentyp ARunde) {
    static const std::array<const char*, RundenAnzahl> Namen = {
        "Punkterunde", "Hin/Rück",   "Gruppenspiele", "Zwischenrunde",
        "Platzierung", "Halbfinale", "Finale",        "Platz 3"};
    const int i = RundenIndex(ARunde);
    if (i < 0 || i >= RundenAnzahl) {
        return {};
    }
    return Translate("Schedule", "cSpT2LvRunde." + std::to_string(i), Namen[static_cast<std::size_t>(i)]);
}

std::string StrukturstatusText(int AStatus) {
    switch (AStatus) {
    case StrukturVorlaeufig:
        return T("StatusProvisional", "vorläufig");
    case StrukturUnvollstaendig:
        return T("StatusIncomplete", "unvollständig");
    case StrukturVollstaendig:
        return T("StatusStructureComplete", "vollständig");
    default:
        return T("StatusOpen", "offen");
    }
}

std::string SollStrukturText(const TAuswertungsbasis& ABasis, bool ADamenS) {
    const auto E = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    std::string Text;
    switch (E.Spieltyp) {
    case TSpieltyp::stHinRueck:
        Text = E.HinRueckAnzahl == 1
                   ? Format(T("HomeAwayCountSingular", "Hin- und Rückrunde, %d Durchgang"), {int64_t{1}})
                   : Format(T("HomeAwayCountFormat", "Hin- und Rückrunde, %d Durchgänge"),
                            {int64_t{E.HinRueckAnzahl}});
        break;
    case TSpieltyp::stMeisterschaft:
        if (E.GruppenS) {
            Text = T("ChampionshipGroups", "Meisterschaft mit Gruppenspielen");
            if (E.ZwischenrundeS) {
                Text += ", " + T("IntermediateRoundTopThree", "Zwischenrunde (bis zu 3 je Gruppe)");
            }
        } else {
            Text = T("ChampionshipPreliminary", "Meisterschaft mit gemeinsamer Vorrunde");
        }
        break;
    default:
        Text = T("SingleRoundRobin", "Einfache Punkterunde");
        break;
    }
    Text += "; " + T("FinalSettingPrefix", "Finale: ");
    switch (E.Finaltyp) {
    case TFinaltyp::ftHalbfinale:
        Text += T("SemifinalsFinals", "Halbfinale+Finale");
        break;
    case TFinaltyp::ftFinale:
        Text += T("Final", "Finale");
        break;
    default:
        Text += T("None", "Kein");
        break;
    }
    if (E.VorrundePlatzierungS) {
        Text += "; " + T("PlacementAfterPreliminaryShort", "Platzierungsspiele nach Vorrunde");
    }
    return Text;
}

std::string IstStrukturText(const TAuswertungsbasis& ABasis, bool ADamenS) {
    std::array<int64_t, RundenAnzahl> Anzahl{};
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        const int i = RundenIndex(S->Runde);
        if (i >= 0 && i < RundenAnzahl) {
            ++Anzahl[static_cast<std::size_t>(i)];
        }
    }
    std::string Text;
    for (int i = 0; i < RundenAnzahl; ++i) {
        if (Anzahl[static_cast<std::size_t>(i)] > 0) {
            if (!Text.empty()) {
                Text += ", ";
            }
            Text += Format("%s: %d",
                           {RundenName(static_cast<TRundentyp>(i)), Anzahl[static_cast<std::size_t>(i)]});
        }
    }
    return Text.empty() ? T("NoMatchesShort", "noch keine Spiele") : Text;
}

TStrukturpruefung Rundenstrukturpruefung(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl) {
    const auto Einst = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    if (AAuswahl == 100 && ZwischenrundeMitGruppen(ABasis, ADamenS, Einst)) {
        return ZwischenrundePruefen(ABasis, ADamenS, Einst);
    }
    std::vector<int32_t> Teams;
    for (const auto* M : MannschaftenDerKategorie(ABasis, ADamenS)) {
        if (AAuswahl == 1 || AAuswahl == 2 ? M->Gruppe == AAuswahl : true) {
            Teams.push_back(M->Id);
        }
    }
    const int64_t Erwartet = AAuswahl == 0 && Einst.Spieltyp == TSpieltyp::stHinRueck
                                 ? std::max<int32_t>(1, Einst.HinRueckAnzahl)
                                 : 1;
    auto RundeZaehlt = [AAuswahl](TRundentyp ARunde) {
        switch (AAuswahl) {
        case 0:
            return ARunde == rtPunkterunde || ARunde == rtHinRueck;
        case 1:
        case 2:
            return ARunde == rtGruppenspiele;
        default:
            return ARunde == rtZwischenrunde;
        }
    };
    std::map<std::pair<int32_t, int32_t>, int64_t> Begegnungen;
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        if (RundeZaehlt(S->Runde)) {
            ++Begegnungen[std::minmax(S->IdM1, S->IdM2)];
        }
    }
    int64_t Fehlend = 0;
    int64_t Zusaetzlich = 0;
    for (std::size_t i = 0; i < Teams.size(); ++i) {
        for (std::size_t j = i + 1; j < Teams.size(); ++j) {
            const auto It = Begegnungen.find(std::minmax(Teams[i], Teams[j]));
            const int64_t G = It == Begegnungen.end() ? 0 : It->second;
            if (G < Erwartet) {
                Fehlend += Erwartet - G;
            } else if (G > Erwartet) {
                ++Zusaetzlich;
            }
        }
    }
    TStrukturpruefung E;
    E.OkS = Fehlend == 0 && Zusaetzlich == 0;
    if (Fehlend > 0) {
        if (AAuswahl == 0) {
            Anfuegen(
                E.Befunde,
                Fehlend == 1
                    ? T("StructurePreliminaryMissingSingular",
                        "Vorrunde/Punkterunde: 1 vorgesehene Begegnung fehlt.")
                    : Format(T("StructurePreliminaryMissing", "Vorrunde/Punkterunde: %s fehlen."),
                             {AnzahlText(Fehlend, "CountScheduledFixtureSingular", "vorgesehene Begegnung",
                                         "CountScheduledFixturePlural", "vorgesehene Begegnungen")}));
        } else if (AAuswahl == 1 || AAuswahl == 2) {
            Anfuegen(
                E.Befunde,
                Fehlend == 1
                    ? Format(T("StructureGroupMissingSingular", "Gruppe %d: 1 vorgesehene Begegnung fehlt."),
                             {int64_t{AAuswahl}})
                    : Format(T("StructureGroupMissing", "Gruppe %d: %s fehlen."),
                             {int64_t{AAuswahl},
                              AnzahlText(Fehlend, "CountScheduledFixtureSingular", "vorgesehene Begegnung",
                                         "CountScheduledFixturePlural", "vorgesehene Begegnungen")}));
        } else {
            Anfuegen(E.Befunde,
                     Fehlend == 1
                         ? T("StructureIntermediateMissingSingular",
                             "Zwischenrunde: 1 Begegnung zwischen den vorhandenen Mannschaften fehlt.")
                         : Format(T("StructureIntermediateMissing",
                                    "Zwischenrunde: %s zwischen den vorhandenen Mannschaften fehlen."),
                                  {AnzahlText(Fehlend, "CountFixtureSingular", "Begegnung",
                                              "CountFixturePlural", "Begegnungen")}));
        }
    }
    if (Zusaetzlich == 1) {
        Anfuegen(E.Befunde,
                 T("StructureExtraPairingSingular",
                   "Bei 1 Paarung sind zusätzliche oder mehrfach angelegte Begegnungen vorhanden."));
    } else if (Zusaetzlich > 1) {
        Anfuegen(E.Befunde,
                 Format(T("StructureExtraPairings",
                          "Bei %s sind zusätzliche oder mehrfach angelegte Begegnungen vorhanden."),
                        {AnzahlText(Zusaetzlich, "CountPairingSingular", "Paarung", "CountPairingPlural",
                                    "Paarungen")}));
    }
    return E;
}

TStrukturpruefung RundenReihenfolge(const TAuswertungsbasis& ABasis, bool ADamenS) {
    struct TRunde {
        bool VorhandenS = false;
        TDateTime Beginn = 0;
        TDateTime Ende = 0;
        int64_t Offen = 0;
        bool KonkretS = false; // a match decided or with two real teams
    };
    const auto Einst = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    const TDateTime Dauer = Spieldauer(Einst);
    std::array<TRunde, RundenAnzahl> R{};
    for (const auto* S : ABasis.SpieleDerKategorie(ADamenS)) {
        const int i = RundenIndex(S->Runde);
        if (i < 0 || i >= RundenAnzahl) {
            continue;
        }
        auto& X = R[static_cast<std::size_t>(i)];
        const bool EntschiedenS = SpielEntschieden(*S, ABasis);
        if (!X.VorhandenS) {
            X.Beginn = S->Zeit;
            X.Ende = S->Zeit + Dauer;
        } else {
            X.Beginn = std::min(X.Beginn, S->Zeit);
            X.Ende = std::max(X.Ende, S->Zeit + Dauer);
        }
        X.VorhandenS = true;
        X.Offen += EntschiedenS ? 0 : 1;
        X.KonkretS = X.KonkretS || EntschiedenS || ZweiEchteMannschaften(*S);
    }
    const bool MehrtaegigS = ABasis.TurniertageAnzahl() > 1;
    auto ZeitText = [MehrtaegigS](TDateTime t) {
        return MehrtaegigS ? SpieltagZeitKurzText(true, t) : UhrzeitText(t);
    };
    const std::vector<TRundentyp> Basis = {rtPunkterunde, rtHinRueck, rtGruppenspiele, rtZwischenrunde};
    const std::vector<TRundentyp> Vorrunden = {rtPunkterunde, rtHinRueck, rtGruppenspiele};
    TStrukturpruefung E;
    auto Pruefen = [&](TRundentyp ARunde, const std::vector<TRundentyp>& AVorgaenger) {
        const auto& X = R[static_cast<std::size_t>(RundenIndex(ARunde))];
        if (!X.VorhandenS) {
            return;
        }
        std::optional<TRundentyp> Letzte;
        int64_t Offen = 0;
        for (auto P : AVorgaenger) {
            const auto& Y = R[static_cast<std::size_t>(RundenIndex(P))];
            if (!Y.VorhandenS) {
                continue;
            }
            Offen += Y.Offen;
            if (!Letzte || Y.Ende > R[static_cast<std::size_t>(RundenIndex(*Letzte))].Ende) {
                Letzte = P;
            }
        }
        if (Letzte) {
            const auto& Y = R[static_cast<std::size_t>(RundenIndex(*Letzte))];
            // Compared in whole minutes: times come from a day fraction and would otherwise
            // differ by rounding only.
            if (Y.Ende > 0 && TageszeitMinuten(Y.Ende) + static_cast<int64_t>(Y.Ende) * 1440 >
                                  TageszeitMinuten(X.Beginn) + static_cast<int64_t>(X.Beginn) * 1440) {
                Anfuegen(E.Befunde, Format(T("StructureRoundOrderError",
                                             "%s beginnt um %s, obwohl %s erst um %s beendet ist."),
                                           {RundenName(ARunde), ZeitText(X.Beginn), RundenName(*Letzte),
                                            ZeitText(Y.Ende)}));
            }
        }
        if (Offen > 0 && X.KonkretS) {
            Anfuegen(
                E.Befunde,
                Offen == 1
                    ? Format(
                          T("StructureRoundPredecessorOpenSingular",
                            "%s ist bereits mit konkreten Mannschaften angelegt oder abgeschlossen, obwohl "
                            "in den vorherigen Runden noch 1 Spiel offen oder nicht entschieden ist."),
                          {RundenName(ARunde)})
                    : Format(
                          T("StructureRoundPredecessorOpen",
                            "%s ist bereits mit konkreten Mannschaften angelegt oder abgeschlossen, obwohl "
                            "in den vorherigen Runden noch %s offen oder nicht entschieden sind."),
                          {RundenName(ARunde),
                           AnzahlText(Offen, "CountMatchSingular", "Spiel", "CountMatchPlural", "Spiele")}));
        }
    };
    Pruefen(rtZwischenrunde, Vorrunden);
    Pruefen(rtHalbfinale, Basis);
    Pruefen(rtPlatzierung, Basis);
    const bool HalbfinaleS = R[static_cast<std::size_t>(RundenIndex(rtHalbfinale))].VorhandenS;
    const std::vector<TRundentyp> NurHalbfinale = {rtHalbfinale};
    Pruefen(rtFinale, HalbfinaleS ? NurHalbfinale : Basis);
    Pruefen(rtPlatz3, HalbfinaleS ? NurHalbfinale : Basis);
    E.OkS = E.Befunde.empty();
    return E;
}

TStrukturstatus Strukturstatus(const TAuswertungsbasis& ABasis, bool ADamenS) {
    TStrukturstatus E;
    const auto Einst = PlanEinstellungenNormalisiert(ABasis.PlanEinstellungen(ADamenS));
    const auto Teams = MannschaftenDerKategorie(ABasis, ADamenS);
    auto Noch = [&E](const std::string& ABefund) { Anfuegen(E.NochErforderlich, ABefund); };
    auto Abw = [&E](const std::string& ABefund) { Anfuegen(E.Abweichung, ABefund); };
    if (Teams.empty()) {
        Noch(T("SettingsNoTeamsForCategory", "Für diese Kategorie sind noch keine Mannschaften vorhanden."));
        return E;
    }
    int64_t Berechtigte = 0;
    int32_t H = 0;
    int64_t OhneGruppe = 0;
    std::array<int64_t, 2> BerechtigteGruppe{};
    for (const auto* M : Teams) {
        const bool BerechtigtS = Berechtigt(*M, Einst);
        Berechtigte += BerechtigtS ? 1 : 0;
        H = std::max(H, M->Gruppe);
        OhneGruppe += M->Gruppe <= 0 ? 1 : 0;
        if (BerechtigtS && (M->Gruppe == 1 || M->Gruppe == 2)) {
            ++BerechtigteGruppe[static_cast<std::size_t>(M->Gruppe - 1)];
        }
    }
    const auto Spiele = ABasis.SpieleDerKategorie(ADamenS);
    TZaehlung Z;
    std::vector<TKoErgebnis> Halbfinals;
    std::optional<std::pair<int32_t, int32_t>> Finale;
    std::optional<std::pair<int32_t, int32_t>> Platz3;
    for (const auto* S : Spiele) {
        ++Z.Alle;
        const bool EntschiedenS = SpielEntschieden(*S, ABasis);
        (EntschiedenS ? Z.Entschieden : Z.NichtEntschieden) += 1;
        const int i = RundenIndex(S->Runde);
        if (i >= 0 && i < RundenAnzahl) {
            ++Z.ProRunde[static_cast<std::size_t>(i)];
        }
        if (S->Runde == rtHalbfinale && Halbfinals.size() < 2 && Z.ProRunde[RundenIndex(rtHalbfinale)] <= 2) {
            if (auto Ko = EntschiedenS ? KoSiegerErmitteln(*S, ABasis) : std::nullopt) {
                Halbfinals.push_back(*Ko);
            }
        }
        if (S->Runde == rtFinale && !Finale) {
            Finale = std::pair{S->IdM1, S->IdM2};
        }
        if (S->Runde == rtPlatz3 && !Platz3) {
            Platz3 = std::pair{S->IdM1, S->IdM2};
        }
    }
    auto Anzahl = [&Z](TRundentyp ARunde) {
        return Z.ProRunde[static_cast<std::size_t>(RundenIndex(ARunde))];
    };
    const bool GruppenspieleS = Anzahl(rtGruppenspiele) > 0;
    const bool ZwischenS = Anzahl(rtZwischenrunde) > 0;
    const bool RundenS = Anzahl(rtPunkterunde) + Anzahl(rtHinRueck) > 0;
    // 4. mode against rounds
    switch (Einst.Spieltyp) {
    case TSpieltyp::stHinRueck:
        if (Anzahl(rtHinRueck) == 0) {
            Abw(T("SettingsExpectedHomeAway", "Laut Einstellungen ist eine Hin- und Rückrunde vorgesehen; im "
                                              "Spielplan ist noch kein entsprechendes Spiel angelegt."));
        }
        if (Anzahl(rtPunkterunde) + Anzahl(rtGruppenspiele) + Anzahl(rtZwischenrunde) > 0) {
            Abw(T("SettingsUnexpectedBaseRoundsHomeAway", "Im Spielplan sind Runden vorhanden, die nicht zur "
                                                          "eingestellten Hin- und Rückrunde gehören."));
        }
        break;
    case TSpieltyp::stMeisterschaft:
        if (Einst.GruppenS) {
            if (OhneGruppe == 1) {
                Noch(Format(T("SettingsTeamWithoutGroup",
                              "%d Mannschaft hat trotz eingestellter Gruppenspiele keine Gruppe."),
                            {OhneGruppe}));
            } else if (OhneGruppe > 1) {
                Noch(Format(T("SettingsTeamsWithoutGroup",
                              "%d Mannschaften haben trotz eingestellter Gruppenspiele keine Gruppe."),
                            {OhneGruppe}));
            }
            if (H < 2) {
                Noch(T("SettingsTooFewGroups",
                       "Für Gruppenspiele müssen mindestens 2 Gruppen mit Mannschaften vorhanden sein."));
            }
            for (int32_t g = 1; g <= H; ++g) {
                const auto n =
                    std::count_if(Teams.begin(), Teams.end(), [g](const auto* M) { return M->Gruppe == g; });
                if (n <= 1) {
                    Noch(Format(T("SettingsGroupTooSmall", "Gruppe %d enthält weniger als 2 Mannschaften."),
                                {int64_t{g}}));
                }
            }
            if (!GruppenspieleS) {
                Abw(T("SettingsExpectedGroupRound", "Laut Einstellungen sind Gruppenspiele vorgesehen; im "
                                                    "Spielplan ist noch kein Gruppenspiel angelegt."));
            }
            if (Einst.ZwischenrundeS && H == 2) {
                if (!ZwischenS) {
                    Abw(T("SettingsExpectedIntermediate",
                          "Laut Einstellungen ist eine Zwischenrunde vorgesehen; im "
                          "Spielplan ist noch kein Zwischenrundenspiel angelegt."));
                    if (GruppenspieleS) {
                        Noch(T("SettingsIntermediateMissingAfterGroups",
                               "Die laut Einstellungen erforderliche Zwischenrunde fehlt noch."));
                    }
                }
            } else if (Einst.ZwischenrundeS) {
                Noch(T("SettingsIntermediateNeedsTwoGroups",
                       "Die Zwischenrunde ist ausschließlich für genau 2 Gruppen vorgesehen."));
            } else if (ZwischenS) {
                Abw(T("SettingsUnexpectedIntermediate",
                      "Im Spielplan ist eine Zwischenrunde vorhanden, obwohl sie "
                      "in den Einstellungen nicht vorgesehen ist."));
            }
            if (RundenS) {
                Abw(T("SettingsUnexpectedBaseRoundsGroups",
                      "Im Spielplan sind Punkte- oder Hin-/Rückrundenspiele "
                      "vorhanden, obwohl Gruppenspiele eingestellt sind."));
            }
        } else {
            if (Anzahl(rtPunkterunde) == 0) {
                Abw(T("SettingsExpectedChampionshipPreliminary",
                      "Laut Einstellungen ist eine Meisterschaft ohne Gruppen mit Vorrunde vorgesehen; im "
                      "Spielplan "
                      "ist noch kein Punktespiel angelegt."));
            }
            if (GruppenspieleS || ZwischenS || Anzahl(rtHinRueck) > 0) {
                Abw(T("SettingsUnexpectedBaseRoundsChampionship",
                      "Im Spielplan sind Runden vorhanden, die nicht zur eingestellten Meisterschaft ohne "
                      "Gruppen "
                      "gehören."));
            }
        }
        break;
    default:
        if (Anzahl(rtPunkterunde) == 0) {
            Abw(T("SettingsExpectedPointRound",
                  "Laut Einstellungen ist eine einfache Punkterunde vorgesehen; im "
                  "Spielplan ist noch kein Punktespiel angelegt."));
        }
        if (Anzahl(rtHinRueck) + Anzahl(rtGruppenspiele) + Anzahl(rtZwischenrunde) > 0) {
            Abw(T("SettingsUnexpectedBaseRoundsSingle", "Im Spielplan sind Runden vorhanden, die nicht zur "
                                                        "eingestellten einfachen Punkterunde gehören."));
        }
        break;
    }
    // 5. final mode against rounds
    const int64_t HF = Anzahl(rtHalbfinale);
    const int64_t FI = Anzahl(rtFinale);
    const int64_t P3 = Anzahl(rtPlatz3);
    const auto FinaleBenoetigt = [&] {
        Noch(Format(
            T("SettingsFinalRequired", "Laut Einstellungen wird genau 1 Finale benötigt; vorhanden: %d."),
            {FI}));
    };
    switch (Einst.Finaltyp) {
    case TFinaltyp::ftHalbfinale:
        if (HF != 2) {
            Noch(Format(T("SettingsSemifinalsRequired",
                          "Laut Einstellungen werden 2 Halbfinalspiele benötigt; vorhanden: %d."),
                        {HF}));
        }
        if (FI != 1) {
            FinaleBenoetigt();
        }
        if (P3 != 1) {
            Noch(Format(T("SettingsThirdRequired",
                          "Laut Einstellungen wird genau 1 Spiel um Platz 3 benötigt; vorhanden: %d."),
                        {P3}));
        }
        if (Berechtigte < 4) {
            Noch(Format(T("SettingsTooFewEligibleSemifinals",
                          "Für Halbfinale+Finale werden mindestens 4 "
                          "qualifikationsberechtigte Mannschaften benötigt; "
                          "vorhanden: %d."),
                        {Berechtigte}));
        }
        break;
    case TFinaltyp::ftFinale:
        if (FI != 1) {
            FinaleBenoetigt();
        }
        if (HF + P3 > 0) {
            Abw(T("SettingsUnexpectedSemifinalStructure",
                  "Im Spielplan sind Halbfinale oder ein Spiel um Platz 3 "
                  "vorhanden, obwohl in den Einstellungen nur ein Finale "
                  "gewählt ist."));
        }
        if (Berechtigte < 2) {
            Noch(Format(T("SettingsTooFewEligibleFinal",
                          "Für ein Finale werden mindestens 2 "
                          "qualifikationsberechtigte Mannschaften benötigt; vorhanden: "
                          "%d."),
                        {Berechtigte}));
        }
        break;
    default:
        if (HF + FI + P3 > 0) {
            Abw(T("SettingsUnexpectedFinalRounds",
                  "Im Spielplan sind Finalrundenspiele vorhanden, obwohl in den "
                  "Einstellungen kein Finale gewählt ist. Sie werden trotzdem "
                  "ausgewertet."));
        }
        break;
    }
    // 6. placement matches
    const int64_t PL = Anzahl(rtPlatzierung);
    if (Einst.VorrundePlatzierungS) {
        const int64_t Erwartet =
            Einst.Spieltyp == TSpieltyp::stMeisterschaft && Einst.GruppenS && Einst.ZwischenrundeS && H == 2
                ? std::max<int64_t>(0, std::min(BerechtigteGruppe[0], BerechtigteGruppe[1]) - 3)
                : 0;
        if (PL != Erwartet) {
            Noch(Erwartet == 1
                     ? Format(T("SettingsPlacementCountSingular", "Laut Einstellungen wird %d "
                                                                  "Platzierungsspiel nach der Vorrunde "
                                                                  "erwartet; vorhanden: %d."),
                              {Erwartet, PL})
                     : Format(T("SettingsPlacementCount", "Laut Einstellungen werden %d "
                                                          "Platzierungsspiele nach der Vorrunde erwartet; "
                                                          "vorhanden: %d."),
                              {Erwartet, PL}));
        }
    } else if (PL > 0) {
        Abw(T("SettingsUnexpectedPlacementRounds",
              "Im Spielplan sind Platzierungsspiele vorhanden, obwohl sie in den "
              "Einstellungen nicht vorgesehen sind. Sie werden trotzdem "
              "ausgewertet."));
    }
    // 7. evaluation structure
    if (RundenS) {
        if (auto P = Rundenstrukturpruefung(ABasis, ADamenS, 0); !P.OkS) {
            Noch(P.Befunde);
        }
    }
    if (GruppenspieleS) {
        for (int32_t g : {1, 2}) {
            if (auto P = Rundenstrukturpruefung(ABasis, ADamenS, g); !P.OkS) {
                Noch(P.Befunde);
            }
        }
    }
    if (ZwischenS) {
        if (auto P = Rundenstrukturpruefung(ABasis, ADamenS, 100); !P.OkS) {
            Noch(P.Befunde);
        }
    }
    // 8. round order
    const auto Reihenfolge = RundenReihenfolge(ABasis, ADamenS);
    if (!Reihenfolge.OkS) {
        Noch(Reihenfolge.Befunde);
    }
    // 9. status
    if (Z.Alle == 0) {
        Noch(T("StructureNoMatches", "Für diese Kategorie sind noch keine Spiele angelegt."));
        E.Status = StrukturOffen;
        return E;
    }
    if (Z.NichtEntschieden > 0) {
        Noch(Z.NichtEntschieden == 1
                 ? Format(T("StructureOpenMatchesSingular",
                            "1 von %d angelegten Spielen ist noch offen, enthält "
                            "Platzhalter oder liefert noch keine Entscheidung."),
                          {Z.Alle})
                 : Format(T("StructureOpenMatches", "%d von %d angelegten Spielen sind noch offen, enthalten "
                                                    "Platzhalter oder liefern noch keine Entscheidung."),
                          {Z.NichtEntschieden, Z.Alle}));
        E.Status = !Reihenfolge.OkS ? StrukturUnvollstaendig
                                    : (Z.Entschieden > 0 ? StrukturVorlaeufig : StrukturOffen);
        return E;
    }
    // 10. final-standing checks
    const bool Gruppe1S =
        std::any_of(Teams.begin(), Teams.end(), [](const auto* M) { return M->Gruppe == 1; });
    const bool Gruppe2S =
        std::any_of(Teams.begin(), Teams.end(), [](const auto* M) { return M->Gruppe == 2; });
    if (GruppenspieleS && !ZwischenS && HF + FI + P3 + PL == 0 && Gruppe1S && Gruppe2S) {
        Noch(T("StructureSeparateGroupsNoOverall",
               "Mehrere getrennte Gruppen bestimmen ohne Zwischen-, Final- "
               "oder Platzierungsspiele noch keinen eindeutigen gemeinsamen "
               "Endstand."));
    }
    if (HF > 0) {
        if (HF != 2) {
            Noch(Format(T("SemifinalCountUnexpected", "Halbfinalspiele vorhanden: %d; für eine vollständige "
                                                      "Halbfinalrunde werden normalerweise 2 benötigt."),
                        {HF}));
        }
        if (FI == 0) {
            Noch(T("FinalMissingAfterSemifinals", "Das Finale fehlt."));
        } else if (FI != 1) {
            Noch(Format(T("StructureFinalCount",
                          "Finalspiele vorhanden: %d; normalerweise wird genau 1 Finale "
                          "benötigt."),
                        {FI}));
        }
        if (P3 == 0) {
            Noch(T("ThirdPlaceMissingAfterSemifinals", "Das Spiel um Platz 3 fehlt."));
        } else if (P3 > 1) {
            Noch(Format(T("StructureThirdPlaceCount",
                          "Spiele um Platz 3 vorhanden: %d; normalerweise wird genau 1 "
                          "benötigt."),
                        {P3}));
        }
        if (HF == 2 && Halbfinals.size() == 2) {
            auto Gleich = [](std::pair<int32_t, int32_t> AP, int32_t A, int32_t B) {
                return std::minmax(AP.first, AP.second) == std::minmax(A, B);
            };
            if (FI == 1 && Finale && !Gleich(*Finale, Halbfinals[0].SiegerId, Halbfinals[1].SiegerId)) {
                Noch(T("StructureFinalParticipantsMismatch",
                       "Die Mannschaften im Finale entsprechen nicht den beiden Halbfinalsiegern."));
            }
            if (P3 == 1 && Platz3 && !Gleich(*Platz3, Halbfinals[0].VerliererId, Halbfinals[1].VerliererId)) {
                Noch(T("StructureThirdParticipantsMismatch",
                       "Die Mannschaften im Spiel um Platz 3 entsprechen nicht den beiden "
                       "Halbfinalverlierern."));
            }
        }
    }
    if (!RundenS && !GruppenspieleS && !ZwischenS) {
        std::map<int32_t, std::set<int32_t>> PlaetzeVon; // team -> places
        std::map<int32_t, int64_t> Vergeben;             // place -> times given
        bool UnbekanntS = false;
        auto Setzen = [&](int32_t ATeam, int32_t APlatz) {
            PlaetzeVon[ATeam].insert(APlatz);
            ++Vergeben[APlatz];
        };
        for (const auto* S : Spiele) {
            if (S->Runde != rtFinale && S->Runde != rtPlatz3 && S->Runde != rtPlatzierung) {
                continue;
            }
            const auto Ko = KoSiegerErmitteln(*S, ABasis);
            int32_t Start = S->Runde == rtFinale ? 1 : 3;
            if (S->Runde == rtPlatzierung) {
                const auto P1 = PlatzhalterDekodieren(S->IdM1);
                const auto P2 = PlatzhalterDekodieren(S->IdM2);
                Start = 0;
                // A decided match carries real teams, so the codes are gone; the pair can only be
                // told while they are still on the sides.
                if (P1 && P2 && P1->Art == 3 && P2->Art == 3 && P1->DamenS == ADamenS &&
                    P2->DamenS == ADamenS && P1->N % 100 == P2->N % 100 && P1->N % 100 >= 1 &&
                    P1->N / 100 != P2->N / 100) {
                    Start = 2 * (P1->N % 100) - 1;
                }
                if (Start == 0) {
                    UnbekanntS = true;
                    continue;
                }
            }
            if (Ko) {
                Setzen(Ko->SiegerId, Start);
                Setzen(Ko->VerliererId, Start + 1);
            }
        }
        if (UnbekanntS) {
            Noch(T("StructurePlacementUnknown",
                   "Mindestens ein Platzierungsspiel hat kein eindeutig erkennbares "
                   "Platzpaar."));
        }
        const auto n = static_cast<int32_t>(Teams.size());
        int64_t OhnePlatz = 0;
        bool MehrfachS = false;
        for (const auto* M : Teams) {
            const auto It = PlaetzeVon.find(M->Id);
            if (It == PlaetzeVon.end()) {
                ++OhnePlatz;
            } else if (It->second.size() > 1) {
                MehrfachS = true;
            }
        }
        bool LueckeS = false;
        for (const auto& [Platz, Mal] : Vergeben) {
            LueckeS = LueckeS || Platz > n || Mal > 1;
        }
        for (int32_t p = 1; p <= n; ++p) {
            LueckeS = LueckeS || !Vergeben.contains(p);
        }
        if (OhnePlatz == 1) {
            Noch(Format(T("StructureTeamWithoutFinalPlace",
                          "%d Mannschaft hat noch keinen durch Spiele bestimmten Endstandsplatz."),
                        {OhnePlatz}));
        } else if (OhnePlatz > 1) {
            Noch(Format(T("StructureTeamsWithoutFinalPlace",
                          "%d Mannschaften haben noch keinen durch Spiele bestimmten Endstandsplatz."),
                        {OhnePlatz}));
        }
        if (LueckeS) {
            Noch(T("StructureDirectPlacesNotContinuous",
                   "Die durch Final- und Platzierungsspiele vergebenen Plätze "
                   "bilden noch keinen lückenlosen Endstand ab Platz 1."));
        }
        if (MehrfachS) {
            Noch(T("StructureTeamMultipleFinalPlaces",
                   "Mindestens eine Mannschaft würde durch mehrere Final- oder "
                   "Platzierungsspiele unterschiedlichen Endstandsplätzen "
                   "zugeordnet."));
        }
    }
    E.Status = E.NochErforderlich.empty() ? StrukturVollstaendig : StrukturUnvollstaendig;
    return E;
}

} // namespace rundora
