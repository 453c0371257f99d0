/*
 * Builds the load test's tournament in memory: four shared halls and 36 teams are added, the
 * settings are fixed, the schedule is created with seed 1, and all matches but the last AOffen are
 * played. LastErgebnisEintragen plays those first matches and is then called again, one index at a
 * time, to play the open ones as arriving results. Each score and scorer depends only on the
 * match's Id and its two team ids.
 */
#include "LastTurnier.h"

#include "data/Turniertage.h"
#include "data/Zufall.h"
#include "schedule/creation/Erstellung.h"

#include <stdexcept>
#include <string>

namespace rundora {

namespace {

void MannschaftenAnlegen(TDaten& ADaten) {
    ADaten.Mannschaften.NationS = false;
    ADaten.Mannschaften.VereinS = false;
    int32_t Nr = 0;
    // Nr runs on across both loops, so men's teams get ids 0 to 17 and women's teams 18 to 35.
    for (const bool DamenS : {false, true}) {
        for (int i = 0; i < 18; ++i, ++Nr) {
            TMannschaftRec M;
            M.Id = Nr;
            M.Name = std::string(DamenS ? "Damen " : "Herren ") + std::to_string(i + 1);
            M.DamenS = DamenS;
            M.Gruppe = 1;
            // Player ids are 2*Nr and 2*Nr+1, so a team's players follow from its id;
            // LastErgebnisEintragen picks scorers by this rule.
            for (int k = 0; k < 2; ++k)
                M.Spieler.push_back(
                    {2 * Nr + k, "Spieler", std::to_string(k + 1), std::to_string(k + 1), ""});
            ADaten.Mannschaften.Add(M);
        }
    }
}

void EinstellungenSetzen(TSpielplan& APlan) {
    APlan.PunkteSieg = 2;
    APlan.TurniertageAnzahl = 9;
    for (TEinstellungen& E : APlan.AktEinstellungen) {
        E.Spieltyp = TSpieltyp::stHinRueck;
        E.Zeit = Uhrzeit(8, 0);
        E.Ende = Uhrzeit(18, 0);
        E.Minuten = 5;
        E.Finaltyp = TFinaltyp::ftKein;
        E.HinRueckAnzahl = 5;
        E.GruppenS = false;
        E.ZwischenrundeS = false;
        E.VorrundePlatzierungS = false;
        E.GastFolgerundenS = true;
    }
    APlan.PlanEinstellungen = APlan.AktEinstellungen;
}

} // namespace

TDaten LastTurnierErstellen(int AOffen) {
    TDaten Daten;
    Daten.Name = "Groß-Cup";
    for (int32_t h = 0; h < 4; ++h)
        Daten.Hallen.Add(
            {h, std::string("Halle ") + "ABCD"[h], THalleVerwendet::hvGemeinsam, THalleFinale::hfKein});
    MannschaftenAnlegen(Daten);
    EinstellungenSetzen(Daten.Spielplan);
    TStandardZufall Zufall(1);
    const TErstellungsUmgebung Umgebung{Daten.Hallen, Daten.Mannschaften, Zufall, nullptr};
    if (!ErstellenAufKopie(Daten.Spielplan, -1, false, Umgebung))
        throw std::runtime_error("der Spielplan wurde nicht erstellt");
    // Any other count stops the run here, before any result is entered.
    if (Daten.Spielplan.Count() != LastSpieleErwartet)
        throw std::runtime_error("der Spielplan hat " + std::to_string(Daten.Spielplan.Count()) +
                                 " Spiele statt " + std::to_string(LastSpieleErwartet));
    // Plays indices 0 to Count-AOffen-1: with 1530 matches and AOffen 20, matches 0 to 1509 are
    // played and the last 20 stay open; AOffen 0 plays all.
    for (int i = 0; i + AOffen < Daten.Spielplan.Count(); ++i)
        LastErgebnisEintragen(Daten, i);
    return Daten;
}

void LastErgebnisEintragen(TDaten& ADaten, int AIndex) {
    TSpielRec S = ADaten.Spielplan.Get(AIndex);
    S.SpielStatus = TSpielStatus::ssGespielt;
    // For example Id 12 gives 84 % 5 = 4 and 36 % 4 = 0, a 4:0.
    S.Tore = {S.Id * 7 % 5, S.Id * 3 % 4};
    // Each side's goals go to one of its two players.
    const std::array<int32_t, 2> Teams = {S.IdM1, S.IdM2};
    for (int Seite = 0; Seite < 2; ++Seite) {
        S.Spielertore[Seite].clear();
        if (S.Tore[Seite] > 0)
            S.Spielertore[Seite].push_back({.Id = 2 * Teams[Seite] + S.Id % 2, .Tore = S.Tore[Seite]});
    }
    ADaten.Spielplan.Put(AIndex, S);
}

} // namespace rundora
