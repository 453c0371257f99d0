/*
 * Holds the result-entry dialog's state for one match and turns it into a stored record. Init
 * copies the match and writes its six numbers into text fields; the setters change only the state,
 * and Info, Texte, Schalter and the lists derive what the dialog shows from it. Uebernehmen calls
 * NeuerDatensatz to read and check the fields, lets the hook veto the record, then writes it back
 * into the schedule. Extra-time and free-throw values count only for a played knock-out match, and
 * free throws only when regular plus extra time is tied. TorzahlenNachStatus also serves the
 * withdrawal command, which gives fixed scores by status.
 */
#include "results/SpielErgebnis.h"

#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "results/TorschuetzenEingabe.h"
#include "schedule/Spielplanpruefung.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"
#include "ui/Zugriffstasten.h"

#include <algorithm>

namespace rundora {

namespace {

using enum TSpielStatus;

// Texts of the result dialog's own section.
std::string E(std::string_view AKey, std::string_view ADefault) {
    return Translate("ResultEdit", AKey, ADefault);
}

// Texts shared with the scorer dialog's section.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScorerEdit", AKey, ADefault);
}

// The enum value is the index into FTorfelder, in the order Tore 1, Tore 2, extra time 1, extra
// time 2, free throws 1, free throws 2.
std::size_t Feld(TTorfeld AFeld) {
    return static_cast<std::size_t>(AFeld);
}

// Accepts only a trimmed string of at most 9 digits, so std::stoi always fits an int32_t
// (999999999 at most); " 12 " gives 12, while "", "-1" and "1a" give nothing, as does any value
// above MaxTore.
std::optional<int32_t> TorzahlLesen(const std::string& AText) {
    const auto Text = Trimmen(AText);
    if (Text.empty() || Text.size() > 9 ||
        !std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int32_t Wert = std::stoi(Text);
    return Wert <= MaxTore ? std::optional<int32_t>(Wert) : std::nullopt;
}

// Only 1 and 2 name a side; 0 and every other value mean none.
bool Seitenwert(int32_t AWert) {
    return AWert == 1 || AWert == 2;
}

// An entry with every counter at 0 is ignored when looking for players outside both teams.
bool HatZaehler(const TSpielertoreRec& A) {
    return A.Tore != 0 || A.VerlaengerungTore != 0 || A.StrafwurfTore != 0 || A.Eigentore != 0 ||
           A.VerlaengerungEigentore != 0;
}

bool KeineTorschuetzen(const TSpielRec& ASpiel) {
    return ASpiel.Spielertore[0].empty() && ASpiel.Spielertore[1].empty();
}

// Only the result of the search matters; the found record is discarded.
bool SpielerInMannschaft(const TMannschaften& AMannschaften, int32_t AMannschaftId, int32_t ASpielerId) {
    TSpielerRec Spieler;
    return AMannschaften.FindSpielerInMannschaft(AMannschaftId, ASpielerId, Spieler);
}

// The scorer sums of a phase (0 regular time, 1 extra time, 2 free throws) for both sides.
std::array<int64_t, 2> Torsummen(const TSpielRec& ASpiel, const TMannschaften& AMannschaften, int APhase) {
    const auto Phase = static_cast<TTorphase>(APhase);
    return {TorsummeJePhase(ASpiel, 1, Phase, AMannschaften),
            TorsummeJePhase(ASpiel, 2, Phase, AMannschaften)};
}

// Phase 2 is compared with FreiwurfTreffer, so scorer sums for free throws are checked against the
// free-throw hits.
std::array<int64_t, 2> Ergebniswerte(const TSpielRec& ASpiel, int APhase) {
    const auto& Paar = APhase == 0   ? ASpiel.Tore
                       : APhase == 1 ? ASpiel.VerlaengerungTore
                                     : ASpiel.FreiwurfTreffer;
    return {Paar[0], Paar[1]};
}

// All three phases must match for both sides; Tore 3:2 with scorers adding up to 3 and 1 fails.
bool TorschuetzenPassen(const TSpielRec& ASpiel, const TMannschaften& AMannschaften) {
    for (int Phase = 0; Phase < 3; ++Phase) {
        if (Torsummen(ASpiel, AMannschaften, Phase) != Ergebniswerte(ASpiel, Phase)) {
            return false;
        }
    }
    return true;
}

} // namespace

// A played match keeps its numbers; any other status clears every count and the free-throw winner,
// then a no-show or abandoned side loses 0:5. Open, both-no-show and without-rating stay at 0:0.
void TorzahlenNachStatus(TSpielRec& ASpiel) {
    if (ASpiel.SpielStatus == ssGespielt) {
        return;
    }
    ASpiel.Tore = {0, 0};
    ASpiel.VerlaengerungTore = {0, 0};
    ASpiel.FreiwurfTreffer = {0, 0};
    ASpiel.BevorzugteMannschaft = 0;
    if (ASpiel.SpielStatus == ssM1NichtAngetreten || ASpiel.SpielStatus == ssM1Abgebrochen) {
        ASpiel.Tore = {0, 5};
    } else if (ASpiel.SpielStatus == ssM2NichtAngetreten || ASpiel.SpielStatus == ssM2Abgebrochen) {
        ASpiel.Tore = {5, 0};
    }
}

// Indexes 0 and 1 are regular goals, 2 and 3 extra time, 4 and 5 free throws, and i % 2 picks the
// side; field 3 gives Verlaengerung[1].
const std::string& TSpielErgebnisTexte::Torfeld(TTorfeld AFeld) const {
    const std::size_t i = Feld(AFeld);
    const auto& Paar = i < 2 ? Tore : i < 4 ? Verlaengerung : Freiwurf;
    return Paar[i % 2];
}

TSpielErgebnisTexte SpielErgebnisTexte() {
    TSpielErgebnisTexte X;
    X.Caption = E("cEgFormCaption", "Ergebnis eingeben");
    X.Status = E("cEgLblStatusCaption", "&Status:");
    X.FreiwurfSieger = E("cEgLblFreiwurfCaption", "&FW-Sieger:");
    X.Sonderfall = E("cEgLblSonderfallCaption", "S&onderfall:");
    X.Tore = {E("cEgLeTore1Caption", "Tore Mannschaft &1:"), E("cEgLeTore2Caption", "Tore Mannschaft &2:")};
    // Shown for knock-out play only, which needs a loaded match; named by the side until then.
    for (std::size_t s = 0; s < 2; ++s) {
        // Default captions name the side by number, "1" or "2"; Texte puts the team names in once
        // a match is loaded.
        const std::string Seite = std::to_string(s + 1);
        X.Verlaengerung[s] =
            Format(E("cEgLeVerlaengerungMannschaftCaption", "Verlängerungstore %s:"), {Seite});
        X.Freiwurf[s] = Format(E("cEgLeFreiwurfMannschaftCaption", "FW-Treffer %s:"), {Seite});
    }
    X.Ok = E("cEgBtnOkCaption", "O&K");
    X.Torschuetzen = E("cEgBtnTorschuetzenCaption", "&Torschützen");
    X.Schliessen = E("cEgBtnAbbrechenCaption", "S&chließen");
    return X;
}

// An index outside the schedule leaves FSpielIndex at -1 and an empty record. A status outside 0
// to ssM2Abgebrochen becomes ssOffen, and the winner and special case become 0 unless they are 1
// or 2. A special case is read only from svAbwesend.
void TSpielErgebnisZustand::Init(TSpielplan& ASpielplan, int ASpielIndex) {
    FSpielplan = &ASpielplan;
    const bool GefundenS = ASpielIndex >= 0 && ASpielIndex < ASpielplan.Count();
    FSpielIndex = GefundenS ? ASpielIndex : -1;
    FSpiel = GefundenS ? ASpielplan.Get(ASpielIndex) : TSpielRec{};
    const auto Status = static_cast<int32_t>(FSpiel.SpielStatus);
    FStatus = Status >= 0 && Status <= static_cast<int32_t>(ssM2Abgebrochen) ? FSpiel.SpielStatus : ssOffen;
    FFreiwurfSieger = Seitenwert(FSpiel.BevorzugteMannschaft) ? FSpiel.BevorzugteMannschaft : 0;
    FSonderfall = FSpiel.Spielverlauf == TSpielverlauf::svAbwesend && Seitenwert(FSpiel.AbnormaleMannschaft)
                      ? FSpiel.AbnormaleMannschaft
                      : 0;
    const std::array<int32_t, TorfeldAnzahl> Zahlen = {FSpiel.Tore[0],
                                                       FSpiel.Tore[1],
                                                       FSpiel.VerlaengerungTore[0],
                                                       FSpiel.VerlaengerungTore[1],
                                                       FSpiel.FreiwurfTreffer[0],
                                                       FSpiel.FreiwurfTreffer[1]};
    // The fields start as text in Feld order, so SetTorfeld and the readers share one layout.
    for (std::size_t i = 0; i < TorfeldAnzahl; ++i) {
        FTorfelder[i] = std::to_string(Zahlen[i]);
    }
}

// A team not in the list shows as placeholder text when it is one, otherwise as its bare id.
std::string TSpielErgebnisZustand::MannschaftName(int32_t AId) const {
    TMannschaftRec Mannschaft;
    if (FMannschaften.FindMannschaft(AId, Mannschaft)) {
        return MannschaftAnzeigeName(Mannschaft, FMannschaften.NationS);
    }
    return IstPlatzhalter(AId) ? PlatzhalterText(AId) : std::to_string(AId);
}

std::string TSpielErgebnisZustand::HallenName() const {
    THalleRec Halle;
    // A hall not found shows as its id.
    return FHallen.FindHalle(FSpiel.IdHalle, Halle) ? Halle.Name : std::to_string(FSpiel.IdHalle);
}

std::string TSpielErgebnisZustand::FreiwurfText(int32_t ASeite) const {
    if (!Seitenwert(ASeite)) {
        return E("cEgFreiwurfKeineText", "Kein Sieger nach Freiwürfen");
    }
    return Format(E("cEgFreiwurfMannschaftText", "%s gewinnt nach Freiwürfen"),
                  {MannschaftName(ASeite == 1 ? FSpiel.IdM1 : FSpiel.IdM2)});
}

std::string TSpielErgebnisZustand::SonderfallText(int32_t ASeite) const {
    if (!Seitenwert(ASeite)) {
        return E("cEgSonderfallKeineText", "Kein Sonderfall");
    }
    return Format(E("cEgSonderfallAusstiegText", "%s hat Turnier verlassen"),
                  {MannschaftName(ASeite == 1 ? FSpiel.IdM1 : FSpiel.IdM2)});
}

std::string TSpielErgebnisZustand::StatusText(TSpielStatus AStatus) const {
    const auto Name1 = MannschaftName(FSpiel.IdM1);
    const auto Name2 = MannschaftName(FSpiel.IdM2);
    switch (AStatus) {
    case ssOffen:
        return E("cEgStatusOffenText", "Offen");
    case ssGespielt:
        return E("cEgStatusGespieltText", "Gespielt");
    case ssM1NichtAngetreten:
    case ssM2NichtAngetreten:
        return Format(E("cEgStatusNichtAngetretenText", "%s nicht angetreten"),
                      {AStatus == ssM1NichtAngetreten ? Name1 : Name2});
    case ssBeideNichtAngetreten:
        return E("cEgStatusBeideNichtAngetretenText", "Beide nicht angetreten");
    case ssOhneWertung:
        return E("cEgStatusOhneWertungText", "Ohne Wertung");
    case ssM1Abgebrochen:
    case ssM2Abgebrochen:
        return Format(E("cEgStatusAbgebrochenText", "%s Spiel abgebrochen"),
                      {AStatus == ssM1Abgebrochen ? Name1 : Name2});
    }
    // Reached only for a status value outside the cases above, which yields an empty text.
    return {};
}

std::string FreiwurfSiegerWaehlenText() {
    return E("cEgInfoFreiwurfSiegerWaehlenText",
             "Gleichstand nach Verlängerung: nach den Toren den FW-Sieger wählen.");
}

std::string FreiwurfVerworfenText() {
    return E("cEgInfoFreiwurfVerworfenText",
             "Kein Gleichstand nach Verlängerung: FW-Sieger und FW-Treffer werden nicht gespeichert.");
}

TSpielErgebnisTexte TSpielErgebnisZustand::Texte() const {
    auto X = SpielErgebnisTexte();
    // Without a loaded match the default captions stand.
    if (FSpielIndex < 0) {
        return X;
    }
    // Ampersands in names are doubled so that they are not taken as access keys in the captions.
    const std::array<std::string, 2> Namen = {AmpersandVerdoppeln(MannschaftName(FSpiel.IdM1)),
                                              AmpersandVerdoppeln(MannschaftName(FSpiel.IdM2))};
    for (std::size_t s = 0; s < 2; ++s) {
        X.Tore[s] = Format(E("cEgLeToreMannschaftCaption", "Reguläre Tore %s:"), {Namen[s]});
        X.Verlaengerung[s] =
            Format(E("cEgLeVerlaengerungMannschaftCaption", "Verlängerungstore %s:"), {Namen[s]});
        X.Freiwurf[s] = Format(E("cEgLeFreiwurfMannschaftCaption", "FW-Treffer %s:"), {Namen[s]});
    }
    // The short time text is told whether the tournament has more than one day.
    const bool MehrtaegigS = FSpielplan->TurniertageAnzahl > 1;
    X.Spiel = Format(E("cEgLblSpielCaption", "Spiel %d"), {int64_t{FSpiel.SpielNr}});
    X.Zeit = Format(E("cEgLblZeitCaption", "%s, %s"),
                    {SpieltagZeitKurzText(MehrtaegigS, FSpiel.Zeit), AmpersandVerdoppeln(HallenName())});
    X.Paarung = Format(E("cEgLblPaarungCaption", "%s - %s"), {Namen[0], Namen[1]});
    X.Mannschaft1 = Format(E("cEgLblMannschaft1Caption", "Mannschaft 1: %s"), {Namen[0]});
    X.Mannschaft2 = Format(E("cEgLblMannschaft2Caption", "Mannschaft 2: %s"), {Namen[1]});
    return X;
}

TAuswahlListe TSpielErgebnisZustand::StatusListe() const {
    TAuswahlListe Liste;
    // Every status from 0 to ssM2Abgebrochen, in enum order, with its value as the item's number;
    // the same range Init accepts.
    for (int32_t s = 0; s <= static_cast<int32_t>(ssM2Abgebrochen); ++s) {
        Liste.push_back({StatusText(static_cast<TSpielStatus>(s)), s});
    }
    return Liste;
}

TAuswahlListe TSpielErgebnisZustand::FreiwurfListe() const {
    // Values 0, 1 and 2 in that order, so the list position equals the side value.
    return {{FreiwurfText(0), 0}, {FreiwurfText(1), 1}, {FreiwurfText(2), 2}};
}

TAuswahlListe TSpielErgebnisZustand::SonderfallListe() const {
    return {{SonderfallText(0), 0}, {SonderfallText(1), 1}, {SonderfallText(2), 2}};
}

bool TSpielErgebnisZustand::KoGespieltS() const {
    // True only for a loaded match with status played in a knock-out round; all extra-time and
    // free-throw handling hangs on this.
    return FSpielIndex >= 0 && FStatus == ssGespielt && KoRunde(FSpiel.Runde);
}

TSpielErgebnisSchalter TSpielErgebnisZustand::Schalter() const {
    const bool KoS = KoGespieltS();
    const bool GespieltS = FSpielIndex >= 0 && FStatus == ssGespielt;
    // Extra-time and free-throw fields appear only for a played knock-out match; goals and scorers
    // are enabled for any played match.
    return {.ZusatzSichtbarS = KoS,
            .ZusatzAktivS = KoS,
            .ToreAktivS = GespieltS,
            .TorschuetzenAktivS = GespieltS};
}

TSpielErgebnisWerte TSpielErgebnisZustand::Werte() const {
    return {.Status = FStatus,
            .FreiwurfSieger = FFreiwurfSieger,
            .Sonderfall = FSonderfall,
            .Torfelder = FTorfelder,
            .Info = Info()};
}

void TSpielErgebnisZustand::SetStatus(TSpielStatus AStatus) {
    FStatus = AStatus;
}

void TSpielErgebnisZustand::SetFreiwurfSieger(int32_t ASeite) {
    // Any value but 1 or 2 clears the winner.
    FFreiwurfSieger = Seitenwert(ASeite) ? ASeite : 0;
}

void TSpielErgebnisZustand::SetSonderfall(int32_t ASeite) {
    // Any value but 1 or 2 clears the special case.
    FSonderfall = Seitenwert(ASeite) ? ASeite : 0;
}

void TSpielErgebnisZustand::SetTorfeld(TTorfeld AFeld, std::string AText) {
    // Nothing else changes while typing: a score on the way (2:0 before the second side's 2) must
    // not take the free-throw winner or hits. What cannot count is said in the information box
    // and dropped aloud at OK.
    FTorfelder[Feld(AFeld)] = std::move(AText);
}

bool TSpielErgebnisZustand::FreiwurfOhneWirkungS(const std::array<int32_t, TorfeldAnzahl>& AZahlen) const {
    // True when a played knock-out match is not tied yet has a free-throw winner or hits, which
    // NeuerDatensatz will drop; regular 3:3, extra time 1:0 and hits 4:3 give true.
    return KoGespieltS() && !GleichstandS(AZahlen) &&
           (Seitenwert(FFreiwurfSieger) || AZahlen[4] != 0 || AZahlen[5] != 0);
}

// All or nothing: one unreadable field makes the whole set empty.
std::optional<std::array<int32_t, TorfeldAnzahl>> TSpielErgebnisZustand::Torzahlen() const {
    std::array<int32_t, TorfeldAnzahl> Zahlen{};
    for (std::size_t i = 0; i < TorfeldAnzahl; ++i) {
        const auto Zahl = TorzahlLesen(FTorfelder[i]);
        if (!Zahl) {
            return std::nullopt;
        }
        Zahlen[i] = *Zahl;
    }
    return Zahlen;
}

// For display: an unreadable field counts as 0.
std::array<int32_t, TorfeldAnzahl> TSpielErgebnisZustand::TorzahlenOderNull() const {
    std::array<int32_t, TorfeldAnzahl> Zahlen{};
    for (std::size_t i = 0; i < TorfeldAnzahl; ++i) {
        Zahlen[i] = TorzahlLesen(FTorfelder[i]).value_or(0);
    }
    return Zahlen;
}

// Regular plus extra time per side: 2:2 and 1:1 is tied, as is 2:1 and 0:1 (2 against 2).
bool TSpielErgebnisZustand::GleichstandS(const std::array<int32_t, TorfeldAnzahl>& Z) const {
    return Z[0] + Z[2] == Z[1] + Z[3];
}

// The record the scorer dialog works on, built from the typed fields; hits and winner are kept
// only for a tied knock-out match, and the status stays the stored one.
TSpielRec TSpielErgebnisZustand::Arbeitsstand(const std::array<int32_t, TorfeldAnzahl>& Z) const {
    TSpielRec R = FSpiel;
    R.Tore = {Z[0], Z[1]};
    R.VerlaengerungTore = {Z[2], Z[3]};
    const bool EntscheidungS = KoGespieltS() && GleichstandS(Z);
    R.FreiwurfTreffer = EntscheidungS ? std::array<int32_t, 2>{Z[4], Z[5]} : std::array<int32_t, 2>{};
    R.BevorzugteMannschaft = EntscheidungS ? FFreiwurfSieger : 0;
    return R;
}

void TSpielErgebnisZustand::ErgebnisZeilen(std::vector<std::string>& AZeilen) const {
    const auto Z = TorzahlenOderNull();
    const bool KoS = KoGespieltS();
    // A decision needs a played knock-out match, a tie and a chosen winner.
    const bool EntscheidungS = KoS && GleichstandS(Z) && Seitenwert(FFreiwurfSieger);
    AZeilen.push_back(
        Format(T("cTsInfoErgebnisCaption", "Reguläre Tore: %d:%d"), {int64_t{Z[0]}, int64_t{Z[1]}}));
    if (KoS) {
        AZeilen.push_back(Format(T("cTsInfoVerlaengerungCaption", "Verlängerungstore: %d:%d"),
                                 {int64_t{Z[2]}, int64_t{Z[3]}}));
        // Hits are listed whenever typed; "not entered" appears only when a winner decides without
        // hits.
        if (Z[4] != 0 || Z[5] != 0) {
            AZeilen.push_back(
                Format(T("cTsInfoFreiwurfCaption", "FW-Treffer: %d:%d"), {int64_t{Z[4]}, int64_t{Z[5]}}));
        } else if (EntscheidungS) {
            AZeilen.push_back(T("cTsInfoFreiwurfNichtErfasstText", "FW-Treffer: nicht erfasst."));
        }
    }
    // Exactly one of these: the winner, a prompt to choose one on a tie, or the notice that
    // free-throw entries will be dropped.
    if (EntscheidungS) {
        AZeilen.push_back(FreiwurfText(FFreiwurfSieger));
    } else if (KoS && GleichstandS(Z)) {
        AZeilen.push_back(FreiwurfSiegerWaehlenText());
    } else if (FreiwurfOhneWirkungS(Z)) {
        AZeilen.push_back(FreiwurfVerworfenText());
    }
    AZeilen.push_back(E("cEgInfoRegelHinweisText",
                        "Hinweis: VL und FW nur eintragen, wenn sie nach dem verwendeten Turnierreglement "
                        "gespielt werden. FW meint nur Freiwurftreffer zur Entscheidung, nicht Strafwürfe "
                        "während der regulären Spielzeit."));
}

void TSpielErgebnisZustand::TorschuetzenZeilen(std::vector<std::string>& AZeilen) const {
    // The checks use the scorers stored in FSpiel, compared against the typed goals.
    if (KeineTorschuetzen(FSpiel)) {
        AZeilen.push_back(E("cEgInfoTorschuetzenKeineText", "Torschützen: noch nichts eingetragen."));
        return;
    }
    const bool FremderSpielerS =
        std::ranges::any_of(FSpiel.Spielertore, [&](const TSpielertoreListe& AListe) {
            return std::ranges::any_of(AListe, [&](const TSpielertoreRec& A) {
                // Entries with a negative id or no counts are left out of the search for foreign
                // players.
                return HatZaehler(A) && A.Id >= 0 && !SpielerInMannschaft(FMannschaften, FSpiel.IdM1, A.Id) &&
                       !SpielerInMannschaft(FMannschaften, FSpiel.IdM2, A.Id);
            });
        });
    if (FremderSpielerS) {
        AZeilen.push_back(
            E("cEgInfoTorschuetzenUngueltigerSpielerText",
              "Torschützen: Mindestens ein Eintrag gehört nicht zu den aktuellen Mannschaften."));
    }
    const auto Z = TorzahlenOderNull();
    // Appends one line comparing the scorer sums of a phase with the two typed values.
    const auto Vergleich = [&](TTorphase APhase, int32_t AWert1, int32_t AWert2) {
        AZeilen.push_back(TorschuetzenVergleichZeile(
            TorphasenName(APhase), Torsummen(FSpiel, FMannschaften, static_cast<int>(APhase)),
            {int64_t{AWert1}, int64_t{AWert2}}));
    };
    Vergleich(TTorphase::tpRegulaer, Z[0], Z[1]);
    // Non-knock-out matches compare regular time only; untied knock-out matches stop after extra
    // time.
    if (!KoGespieltS()) {
        return;
    }
    Vergleich(TTorphase::tpVerlaengerung, Z[2], Z[3]);
    if (!GleichstandS(Z)) {
        return;
    }
    // Free throws are compared when hits were typed or any scorer has a free-throw goal.
    const bool FreiwurfS =
        Z[4] != 0 || Z[5] != 0 || std::ranges::any_of(FSpiel.Spielertore, [](const auto& L) {
            return std::ranges::any_of(L, [](const auto& A) { return A.StrafwurfTore != 0; });
        });
    if (FreiwurfS) {
        Vergleich(TTorphase::tpFreiwurf, Z[4], Z[5]);
    } else if (Seitenwert(FFreiwurfSieger)) {
        AZeilen.push_back(E("cEgInfoTorschuetzenFwNichtErfasstText",
                            "Torschützen FW: keine FW-Treffer erfasst. Der FW-Sieger kann trotzdem das "
                            "Spiel entscheiden."));
    }
}

std::string TSpielErgebnisZustand::Info() const {
    // Empty when no match is loaded.
    if (FSpielIndex < 0) {
        return {};
    }
    std::vector<std::string> Z;
    Z.push_back(Format(E("cEgInfoSpielCaption", "Spiel: %d (%s)"),
                       {int64_t{FSpiel.SpielNr}, RundenName(FSpiel.Runde)}));
    Z.push_back(Format(E("cEgInfoZeitCaption", "Zeit: %s h"),
                       {SpieltagZeitKurzText(FSpielplan->TurniertageAnzahl > 1, FSpiel.Zeit)}));
    Z.push_back(Format(E("cEgInfoHalleCaption", "Halle: %s"), {HallenName()}));
    Z.push_back(Format(E("cEgLblPaarungCaption", "%s - %s"),
                       {MannschaftName(FSpiel.IdM1), MannschaftName(FSpiel.IdM2)}));
    Z.push_back(Format(E("cEgInfoStatusCaption", "Status: %s"), {StatusText(FStatus)}));
    if (FSonderfall != 0) {
        Z.push_back(Format(E("cEgInfoSonderfallCaption", "Sonderfall: %s"), {SonderfallText(FSonderfall)}));
    }
    // Any status other than played, or any special case, gets the short form without goal or
    // scorer lines.
    if (FStatus != ssGespielt || FSonderfall != 0) {
        // A no-show or an abandoned match counts with a fixed score; the director hears which.
        if (FSonderfall == 0 && FStatus != ssOffen && FStatus != ssOhneWertung) {
            TSpielRec Gewertet = FSpiel;
            Gewertet.SpielStatus = FStatus;
            Z.push_back(Format(E("cEgInfoGewertetCaption", "Gewertet: %s"), {ErgebnisText(Gewertet)}));
        }
        Z.push_back(E("cEgInfoNichtGespieltText",
                      "Bei diesem Status werden Tore und Torschützen nicht manuell gewertet."));
        return ZeilenText(Z);
    }
    ErgebnisZeilen(Z);
    TorschuetzenZeilen(Z);
    return ZeilenText(Z);
}

bool TSpielErgebnisZustand::TorschuetzenBearbeiten(const TTorschuetzenDialog& ADialog) {
    // Needs a loaded match and a dialog to call.
    if (FSpielIndex < 0 || !ADialog) {
        return false;
    }
    // The dialog gets a copy carrying the typed goals; on OK that copy replaces FSpiel, while the
    // schedule stays untouched until Uebernehmen.
    auto Kopie = Arbeitsstand(TorzahlenOderNull());
    if (!ADialog(Kopie)) {
        return false;
    }
    FSpiel = std::move(Kopie);
    FRueckfragen.Ansagen(OhneZugriffstaste(SpielErgebnisTexte().Torschuetzen));
    return true;
}

std::optional<TSpielRec> TSpielErgebnisZustand::NeuerDatensatz(TErgebnisFokus& AFokus) {
    // Each error is both spoken and shown, and the focus goes to the field to correct.
    const auto Melden = [&](const std::string& AText, TErgebnisFokus AZiel) {
        FRueckfragen.Ansagen(AText);
        FRueckfragen.Fehler(AText);
        AFokus = AZiel;
        return std::nullopt;
    };
    const auto Zahlen = Torzahlen();
    if (!Zahlen) {
        return Melden(E("cEgFehlerToreText", "Bitte gültige Tore eingeben."), TErgebnisFokus::Tore1);
    }
    auto Z = *Zahlen;
    int32_t Sieger = FFreiwurfSieger;
    const bool KoS = KoGespieltS();
    // Outside a played knock-out match, extra-time and free-throw values and the winner are thrown
    // away.
    if (!KoS) {
        Z[2] = Z[3] = Z[4] = Z[5] = 0;
        Sieger = 0;
    } else if (!GleichstandS(Z)) {
        if (FreiwurfOhneWirkungS(Z)) {
            FRueckfragen.Ansagen(FreiwurfVerworfenText());
        }
        Z[4] = Z[5] = 0;
        Sieger = 0;
    } else if (!Seitenwert(Sieger) && FSonderfall == 0) {
        // A withdrawal is stored without rating, so it needs no winner.
        return Melden(E("cEgFehlerKoUnentschiedenText",
                        "Dieses K.-o.-/Finalspiel braucht eine Entscheidung. Wenn reguläre Tore plus "
                        "Verlängerungstore unentschieden sind, bitte den Sieger nach Freiwürfen auswählen."),
                      TErgebnisFokus::FreiwurfSieger);
    }

    TSpielRec R = FSpiel;
    R.SpielStatus = FStatus;
    R.BevorzugteMannschaft = Seitenwert(Sieger) ? Sieger : 0;
    // A special case overrides the chosen status with without-rating and names the absent side.
    if (FSonderfall != 0) {
        R.Spielverlauf = TSpielverlauf::svAbwesend;
        R.AbnormaleMannschaft = FSonderfall;
        R.SpielStatus = ssOhneWertung;
    } else {
        R.Spielverlauf = TSpielverlauf::svNormal;
        R.AbnormaleMannschaft = 0;
    }
    R.Tore = {Z[0], Z[1]};
    R.VerlaengerungTore = {Z[2], Z[3]};
    R.FreiwurfTreffer = {Z[4], Z[5]};
    // Scorer counters follow the same rules: no extra time outside knock-out play and no
    // free-throw goals without a winner.
    for (auto& Liste : R.Spielertore) {
        for (auto& Eintrag : Liste) {
            if (!KoS) {
                Eintrag.VerlaengerungTore = 0;
                Eintrag.VerlaengerungEigentore = 0;
            }
            if (!Seitenwert(R.BevorzugteMannschaft)) {
                Eintrag.StrafwurfTore = 0;
            }
        }
    }
    // For any status but played, the typed goals give way to the fixed score, e.g. a side-1
    // no-show becomes 0:5.
    TorzahlenNachStatus(R);

    // Non-played matches lose their scorers; for a played one, scorers that do not match lead to a
    // question, and no sends the focus to the scorers.
    if (R.SpielStatus != ssGespielt) {
        R.Spielertore = {};
    } else if (!KeineTorschuetzen(R) && !TorschuetzenPassen(R, FMannschaften) &&
               !FRueckfragen.JaNein(E("cEgWarnungTorschuetzenText",
                                      "Die eingetragenen Torschützen passen nicht zum Ergebnis. Trotzdem "
                                      "speichern?"))) {
        AFokus = TErgebnisFokus::Torschuetzen;
        return std::nullopt;
    }
    return R;
}

TErgebnisUebernahme TSpielErgebnisZustand::Uebernehmen(const TSpielUebernehmenEvent& AOnVorUebernehmen) {
    TErgebnisUebernahme Ergebnis;
    // Nothing happens without a schedule and a loaded match.
    if (FSpielplan == nullptr || FSpielIndex < 0) {
        return Ergebnis;
    }
    const auto Neu = NeuerDatensatz(Ergebnis.Fokus);
    // The hook gets the stored match, false and the new record; returning false cancels without
    // writing.
    if (!Neu || (AOnVorUebernehmen && !AOnVorUebernehmen(FSpiel, false, *Neu))) {
        return Ergebnis;
    }
    // The hook may have rewritten the schedule (later rounds reset) or stored the record itself
    // through the schedule's own path; the match is found again by its id.
    const int Index = FSpielIndex < FSpielplan->Count() && FSpielplan->Get(FSpielIndex).Id == Neu->Id
                          ? FSpielIndex
                          : FSpielplan->FindIndex(Neu->Id);
    // FSpiel takes the saved record, so later texts and a further OK start from what was stored.
    FSpielplan->Put(Index, *Neu);
    FSpiel = *Neu;
    Ergebnis.GespeichertS = true;
    return Ergebnis;
}

} // namespace rundora
