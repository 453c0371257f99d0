/*
 * Drives schedule creation. Erstellen checks the team limits, empties the schedule, builds the
 * pending match lists of the chosen categories and hands them to the placement, returning a
 * failure text or nothing. ErstellenOk shows that text. ErstellenAufKopie runs it on a
 * settings-only copy and replaces the working copy only on success. SchmierErstellung packages the
 * same run for resetting later rounds.
 */
#include "schedule/creation/Erstellung.h"

#include "data/Daten.h"
#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielliste.h"
#include "data/Spielplan.h"
#include "data/Zufall.h"
#include "schedule/creation/Platzierung.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>

namespace rundora {

namespace {

// With several days, the text names the day count and asks for more time, days or halls. With one
// day, the failing category picks the message.
std::string KeineHalleText(bool ADamenS, int32_t ATage) {
    if (ATage > 1)
        return Format(
            Translate("DataMessages", "MultiDayNoCapacity",
                      "Der Spielplan kann innerhalb von %d Turniertagen nicht vollständig erstellt "
                      "werden.\r\nVerlängere die Tageszeiten, erhöhe die Anzahl der Turniertage oder "
                      "verwende weitere Hallen."),
            {int64_t(ATage)});
    return ADamenS ? Translate("DataMessages", "NoHall1",
                               "Für die Damen-Spiele ist keine passende Halle vorhanden!")
                   : Translate("DataMessages", "NoHall0",
                               "Für die Herren-Spiele ist keine passende Halle vorhanden!");
}

bool HatFinaltyp(const TSpieleListe& ASpiele) {
    return std::any_of(ASpiele.begin(), ASpiele.end(),
                       [](const TSpielRec& S) { return IstFinaltypRunde(S.Runde); });
}

} // namespace

bool TSpielplan::ErstellenOk(int32_t AKategorie, bool AMeldungenS, const TErstellungsUmgebung& AUmgebung) {
    const auto Grund = Erstellen(AKategorie, AUmgebung);
    // The reason is shown only when messages are wanted and a place to show them is set; the
    // result reports the failure either way.
    if (Grund && AMeldungenS && AUmgebung.Rueckfragen)
        AUmgebung.Rueckfragen->Information(*Grund);
    return !Grund;
}

std::optional<std::string> TSpielplan::Erstellen(int32_t AKategorie, const TErstellungsUmgebung& AUmgebung) {
    const auto Melden = [](const std::string& AText) { return std::optional<std::string>(AText); };
    bool GrenzeDamenS = false;
    // This is checked before anything is cleared, so a team-limit failure leaves the schedule as
    // it was.
    const TMannschaftGrenzenStatus Status = AUmgebung.Mannschaften.BestandsGrenzenStatus(GrenzeDamenS);
    if (Status != TMannschaftGrenzenStatus::mgsOk)
        return Melden(GrenzenMeldung(Status, GrenzeDamenS));

    // From here on the old matches and numbering are gone. A later failure therefore leaves an
    // emptied or partly placed schedule, which is why ErstellenAufKopie works on a copy.
    TurniertageNormalisieren();
    FListe.clear();
    FHoechsteSpielNr = 0;

    // 0 skips the women's pass and 1 skips the men's pass; any other value builds both and is kept
    // as -1.
    const int32_t Kategorie = (AKategorie == 0 || AKategorie == 1) ? AKategorie : -1;
    TPlatzierungsAuftrag Auftrag;
    Auftrag.Hallen = AUmgebung.Hallen.GetListe();
    for (const bool DamenS : {false, true}) {
        if (Kategorie == (DamenS ? 0 : 1))
            continue;
        TSpiellisteErgebnis Liste =
            SpiellisteErstellen(*this, DamenS, AUmgebung.Mannschaften, AUmgebung.Zufall);
        if (!Liste.Fehler.empty())
            return Melden(Liste.Fehler);
        Auftrag.Ausstehend[KategorieIndex(DamenS)] = std::move(Liste.Spiele);
    }
    // Holding the finals together applies only when both categories are built and both have
    // final-type matches; otherwise each category places its finals on its own.
    Auftrag.ZusammenhaltenS = Kategorie == -1 && FinalspieleZusammenhaltenS &&
                              HatFinaltyp(Auftrag.Ausstehend[0]) && HatFinaltyp(Auftrag.Ausstehend[1]);

    const TPlatzierungsErgebnis Ergebnis =
        SpielePlatzieren(AUmgebung.Platzierung, *this, Auftrag, AUmgebung.Mannschaften);
    if (!Ergebnis.OkS)
        return Melden(KeineHalleText(Ergebnis.FehlerDamenS, TurniertageAnzahl));
    SpielnummernNeuVergeben();
    return std::nullopt;
}

// Exactly these five settings fields are copied; everything else starts from a new schedule's
// defaults.
TSpielplan Schmierkopie(const TSpielplan& AArbeitskopie) {
    TSpielplan Kopie;
    Kopie.PunkteSieg = AArbeitskopie.PunkteSieg;
    Kopie.FinalspieleZusammenhaltenS = AArbeitskopie.FinalspieleZusammenhaltenS;
    Kopie.TurniertageAnzahl = AArbeitskopie.TurniertageAnzahl;
    Kopie.AktEinstellungen = AArbeitskopie.AktEinstellungen;
    Kopie.PlanEinstellungen = AArbeitskopie.PlanEinstellungen;
    return Kopie;
}

bool ErstellenAufKopie(TSpielplan& AArbeitskopie, int32_t AKategorie, bool AMeldungenS,
                       const TErstellungsUmgebung& AUmgebung) {
    TSpielplan Kopie = Schmierkopie(AArbeitskopie);
    if (!Kopie.ErstellenOk(AKategorie, AMeldungenS, AUmgebung))
        return false;
    AArbeitskopie.Assign(Kopie);
    return true;
}

TSchmierErstellung SchmierErstellung(const TDaten& ATurnier) {
    // Each call starts from the tournament's settings, halls and teams as they are at that moment.
    // Messages stay off and no Rueckfragen is set.
    return [&ATurnier](bool ADamenS) -> std::optional<TSpielplan> {
        TSpielplan Kopie = Schmierkopie(ATurnier.Spielplan);
        // Only the codes of later rounds are taken from the scratch schedule, and those do not
        // depend on how the teams were shuffled; a fixed seed keeps the reset reproducible.
        TStandardZufall Zufall(0);
        const TErstellungsUmgebung Umgebung{ATurnier.Hallen, ATurnier.Mannschaften, Zufall};
        if (!Kopie.ErstellenOk(KategorieIndex(ADamenS), false, Umgebung)) {
            return std::nullopt;
        }
        return Kopie;
    };
}

} // namespace rundora
