/*
 * Holds the state of the match edit dialog and turns it into a checked match record. Init and
 * InitNeu both go through Oeffnen, which keeps a pointer to the schedule, derives the category,
 * day, time, hall and sides, and builds the side and template lists. Each setter changes one
 * control value and resets the template choice to user-defined; a category switch rebuilds the
 * lists, and a template fills round and sides. Datensatz assembles the record from the controls.
 * Pruefen runs a fixed series of checks that sort their findings into errors, warnings and hints,
 * and Vorschau, PruefText and PruefenZeigen present them. Uebernehmen writes the record into the
 * schedule only after errors are absent, warnings are confirmed and the caller's event agrees.
 */
#include "schedule/SpielBearbeiten.h"

#include "data/Daten.h"
#include "data/Platzhalter.h"
#include "data/Turniertage.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "evaluation/Struktur.h"
#include "schedule/Bearbeitung.h"
#include "schedule/Hallenregel.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <map>

namespace rundora {

namespace {

using enum TRundentyp;
using enum TSpielStatus;

// TagesbelastungPruefen counts the edited match itself. A team therefore gets the warning at its
// ninth match on one day.
constexpr int32_t MaxSpieleProTag = 8;
// Separates the summary sentence from the numbered list in the Uebernehmen dialogs.
const char* const Zeilenende = "\r\n";

// Dialog texts are looked up under the section "MatchEdit", and the German default is passed along
// to Translate. S does the same for texts shared with the schedule window.
std::string M(std::string_view AKey, std::string_view ADefault) {
    return Translate("MatchEdit", AKey, ADefault);
}

std::string S(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

// Widens to int64_t so that the integers handed to Format, such as a group number or a match
// number, share one type.
int64_t I(int64_t AWert) {
    return AWert;
}

// Decodes only values that IstPlatzhalter accepts. Team ids and -1 give nothing, so callers can
// test the result instead of checking the kind of value first.
std::optional<TPlatzhalter> PlatzhalterVon(int32_t AWert) {
    return IstPlatzhalter(AWert) ? PlatzhalterDekodieren(AWert) : std::nullopt;
}

// Any goals, overtime goals, free-throw hits or scorer entries on either side count as a result.
// So does a status other than open or a course other than normal. A 0:0 with status open, a normal
// course and no scorers counts as no result.
bool HatErgebnis(const TSpielRec& A) {
    for (std::size_t s = 0; s < 2; ++s) {
        if (A.Tore[s] != 0 || A.VerlaengerungTore[s] != 0 || A.FreiwurfTreffer[s] != 0 ||
            !A.Spielertore[s].empty()) {
            return true;
        }
    }
    return A.SpielStatus != ssOffen || A.Spielverlauf != TSpielverlauf::svNormal;
}

// The IdM1 != IdM2 guard keeps a match whose two sides are equal, for example both -1, from
// counting as swapped when nothing changed.
bool GenauGetauscht(const TSpielRec& AAlt, const TSpielRec& ANeu) {
    return AAlt.IdM1 != AAlt.IdM2 && ANeu.IdM1 == AAlt.IdM2 && ANeu.IdM2 == AAlt.IdM1;
}

// Decides whether the category's settings foresee a round. For example, a championship with groups
// and an intermediate round foresees group games and the intermediate round but not a points
// round. The match for third place needs the semifinal type, while the final is foreseen with
// either the semifinal or the final type.
bool RundeVorgesehen(const TEinstellungen& P, TRundentyp ARunde) {
    const bool MeisterS = P.Spieltyp == TSpieltyp::stMeisterschaft;
    switch (ARunde) {
    case rtPunkterunde:
        return P.Spieltyp == TSpieltyp::stEinfach || (MeisterS && !P.GruppenS);
    case rtHinRueck:
        return P.Spieltyp == TSpieltyp::stHinRueck;
    case rtGruppenspiele:
        return MeisterS && P.GruppenS;
    case rtZwischenrunde:
        return MeisterS && P.GruppenS && P.ZwischenrundeS;
    case rtPlatzierung:
        return P.VorrundePlatzierungS;
    case rtHalbfinale:
    case rtPlatz3:
        return P.Finaltyp == TFinaltyp::ftHalbfinale;
    case rtFinale:
        return P.Finaltyp == TFinaltyp::ftHalbfinale || P.Finaltyp == TFinaltyp::ftFinale;
    }
    // Reached only for values outside the listed round types; such a round counts as not foreseen.
    return false;
}

} // namespace

// The captions carry '&' before their access key. The category entries arrive as one text with one
// entry per line and are split into the radio group's items.
TSpielBearbeitenTexte SpielBearbeitenTexte() {
    TSpielBearbeitenTexte T;
    T.Spieltag = M("cSbLblSpieltagCaption", "Spiel&tag:");
    T.SpieltagHint = M("cSbHintSpieltag",
                       "Spieltag des Spiels. Bei einem eintägigen Turnier ist die Auswahl ausgeblendet.");
    T.Zeit = M("cSbLblZeitCaption", "&Zeit:");
    T.ZeitHint = M("cSbHintZeit", "Zeit: Startzeit dieses Spiels eingeben.");
    T.Halle = M("cSbLblHalleCaption", "Ha&lle:");
    T.HalleHint = M("cSbHintHalle", "Halle: Halle für dieses Spiel auswählen.");
    T.M1 = M("cSbLblM1Caption", "Mannschaft &1:");
    T.M1Hint = M("cSbHintM1", "Mannschaft 1: Erste Mannschaft oder ersten Platzhalter auswählen. Echte "
                              "Mannschaften werden mit Gruppe angezeigt.");
    T.M2 = M("cSbLblM2Caption", "Mannschaft &2:");
    T.M2Hint = M("cSbHintM2", "Mannschaft 2: Zweite Mannschaft oder zweiten Platzhalter auswählen. Echte "
                              "Mannschaften werden mit Gruppe angezeigt.");
    T.Runde = M("cSbLblRundeCaption", "&Runde:");
    T.RundeHint = M("cSbHintRunde", "Runde: Runde oder Spielphase dieses Spiels auswählen.");
    T.Vorlage = M("cSbLblVorlageCaption", "&Vorlage:");
    T.VorlageHint =
        M("cSbHintVorlage", "Vorlage: Typische Spiele wie Halbfinale, Finale oder Spiel um Platz 9 "
                            "automatisch vorbereiten.");
    T.Vorschau = M("cSbLblVorschauCaption", "Vorschau und Prüfung:");
    T.VorschauHint =
        M("cSbHintVorschau", "Vorschau und Prüfung: Zeigt Spiel, Konflikte, Hinweise und Umgebung an.");
    T.Kategorie = M("cSbRgKategorieCaption", "Kategorie");
    T.KategorieHint = M("cSbHintKategorie", "Kategorie: Zwischen Herren und Damen umschalten. Dadurch werden "
                                            "Mannschaften und Platzhalter passend gefiltert.");
    T.KategorieEintraege = Zeilenweise(M("cSbRgKategorieItems", "&Herren\r\n&Damen"));
    T.Tauschen = M("cSbBtnTauschenCaption", "Mannschaften t&auschen");
    T.Pruefen = M("cSbBtnPruefenCaption", "&Prüfen");
    T.Ok = M("cSbBtnOkCaption", "O&K");
    T.Schliessen = M("cSbBtnSchliessenCaption", "S&chließen");
    return T;
}

// An index outside the schedule opens a blank record with index -1 and ANeuS false. Uebernehmen
// still adds it, because it also adds whenever FSpielIndex is negative.
void TSpielBearbeitenZustand::Init(TSpielplan& ASpielplan, int ASpielIndex, bool ADamenS,
                                   bool AKategorieVorgabeS) {
    if (ASpielIndex < 0 || ASpielIndex >= ASpielplan.Count()) {
        // Nothing to edit: a fresh record that names no team or hall yet.
        TSpielRec Leer;
        // The blank takes its id from the schedule's NewId, and -1 in every reference means that
        // no team or hall is chosen yet.
        Leer.Id = ASpielplan.NewId();
        Leer.IdM1 = -1;
        Leer.IdM2 = -1;
        Leer.IdHalle = -1;
        Oeffnen(ASpielplan, -1, Leer, false, ADamenS, AKategorieVorgabeS);
        return;
    }
    Oeffnen(ASpielplan, ASpielIndex, ASpielplan.Get(ASpielIndex), false, ADamenS, AKategorieVorgabeS);
}

void TSpielBearbeitenZustand::InitNeu(TSpielplan& ASpielplan, const TSpielRec& ASpiel, bool ADamenS,
                                      bool AKategorieVorgabeS) {
    // A prepared match keeps its preset time, hall and sides. FNeuS makes the caption read "Spiel
    // hinzufügen" and makes Datensatz return the record without touching results or renewal flags.
    Oeffnen(ASpielplan, -1, ASpiel, true, ADamenS, AKategorieVorgabeS);
}

void TSpielBearbeitenZustand::Oeffnen(TSpielplan& ASpielplan, int ASpielIndex, const TSpielRec& ASpiel,
                                      bool ANeuS, bool ADamenS, bool AKategorieVorgabeS) {
    // Only a pointer is kept. The schedule must outlive this state, because Pruefen, Umgebung and
    // Uebernehmen read or write through it, and FSpielIndex must still point at the same match
    // when Uebernehmen replaces it.
    FSpielplan = &ASpielplan;
    FSpielIndex = ASpielIndex;
    FSpiel = ASpiel;
    FNeuS = ANeuS;
    // The category: a real team decides, else a placeholder that names something.
    FDamenS = ADamenS;
    // With AKategorieVorgabeS the caller's category stands. Otherwise team 1 decides, then team 2,
    // then the first placeholder with a nonzero kind or number. ADamenS remains only when none of
    // these decides.
    if (AKategorieVorgabeS) {
        FDamenS = ADamenS;
    } else {
        TMannschaftRec Team;
        if (FMannschaften.FindMannschaft(ASpiel.IdM1, Team) ||
            FMannschaften.FindMannschaft(ASpiel.IdM2, Team)) {
            FDamenS = Team.DamenS;
        } else {
            for (const int32_t Wert : {ASpiel.IdM1, ASpiel.IdM2}) {
                const auto P = PlatzhalterVon(Wert);
                if (P && (P->Art > 0 || P->N > 0)) {
                    FDamenS = P->DamenS;
                    break;
                }
            }
        }
    }
    // The day is clamped to 1 through the number of tournament days, and to at least 1. A time on
    // day 5 in a three-day plan opens on day 3, and a plan with 0 days still opens on day 1.
    FSpieltag = std::clamp<int32_t>(SpieltagVonZeit(ASpiel.Zeit), 1,
                                    std::max<int32_t>(1, ASpielplan.TurniertageAnzahl));
    FUhrzeit = TageszeitVon(ASpiel.Zeit);
    // A hall id missing from the hall list leaves no hall chosen. Datensatz then writes -1 and
    // HallePruefen reports an invalid hall.
    FHalle = FHallen.FindIndex(ASpiel.IdHalle) >= 0 ? std::optional<int32_t>(ASpiel.IdHalle) : std::nullopt;
    FRunde = ASpiel.Runde;
    FSeiten = {ASpiel.IdM1, ASpiel.IdM2};
    // ListenAufbauen may replace a side its list lacks with the list's first entry.
    ListenAufbauen();
    FVorlage = VorlageBenutzerdefiniert;
}

std::string TSpielBearbeitenZustand::Caption() const {
    return FNeuS ? M("cSbFormCaptionNeu", "Spiel hinzufügen") : M("cSbFormCaption", "Spiel bearbeiten");
}

// With a single tournament day the day choice is hidden, and Datensatz places the match on day 1
// whatever FSpieltag holds.
bool TSpielBearbeitenZustand::MehrtaegigS() const {
    return FSpielplan != nullptr && FSpielplan->TurniertageAnzahl > 1;
}

bool TSpielBearbeitenZustand::SpieltagSichtbarS() const {
    return MehrtaegigS();
}

std::vector<std::string> TSpielBearbeitenZustand::Spieltage() const {
    std::vector<std::string> Liste;
    // The list is capped at MaxTurniertage and stays empty while no schedule is open.
    for (int32_t Tag = 1;
         FSpielplan != nullptr && Tag <= std::min(FSpielplan->TurniertageAnzahl, MaxTurniertage); ++Tag) {
        Liste.push_back(SpieltagText(Tag));
    }
    return Liste;
}

void TSpielBearbeitenZustand::SetSpieltag(int32_t ATag) {
    // Each manual change below resets the template to user-defined, so the template combo no
    // longer claims a preset that the controls may now contradict.
    FSpieltag = ATag;
    FVorlage = VorlageBenutzerdefiniert;
}

void TSpielBearbeitenZustand::SetUhrzeit(TDateTime AUhrzeit) {
    FUhrzeit = TageszeitVon(AUhrzeit);
    FVorlage = VorlageBenutzerdefiniert;
}

TAuswahlListe TSpielBearbeitenZustand::HallenListe() const {
    TAuswahlListe Liste;
    for (const auto& H : FHallen.GetListe()) {
        Liste.push_back({H.Name, H.Id});
    }
    return Liste;
}

void TSpielBearbeitenZustand::SetHalle(std::optional<int32_t> AIdHalle) {
    FHalle = AIdHalle;
    FVorlage = VorlageBenutzerdefiniert;
}

void TSpielBearbeitenZustand::SetDamenS(bool ADamenS) {
    FDamenS = ADamenS;
    // The side lists are filtered by category. Rebuilding them replaces any side that the new
    // category's list lacks, and it resets the template.
    ListenAufbauen();
}

TAuswahlListe TSpielBearbeitenZustand::RundenListe() const {
    TAuswahlListe Liste;
    // Lists the round values 0 to 7, each entry carrying the enumerator's integer as its value and
    // the round's name as its text.
    for (int32_t r = 0; r < 8; ++r) {
        Liste.push_back({RundenName(static_cast<TRundentyp>(r)), r});
    }
    return Liste;
}

void TSpielBearbeitenZustand::SetRunde(std::optional<TRundentyp> ARunde) {
    FRunde = ARunde;
    FVorlage = VorlageBenutzerdefiniert;
}

void TSpielBearbeitenZustand::SetSeite(int ASeite, std::optional<int32_t> AWert) {
    // Any ASeite other than 2 sets side 1.
    FSeiten[ASeite == 2 ? 1 : 0] = AWert;
    FVorlage = VorlageBenutzerdefiniert;
}

void TSpielBearbeitenZustand::Tauschen() {
    // Only the control values are swapped. Datensatz recognises the exact swap and then moves
    // goals, scorers and side-bound statuses along with the teams.
    std::swap(FSeiten[0], FSeiten[1]);
    FVorlage = VorlageBenutzerdefiniert;
    FRueckfragen.Ansagen(M("cSbTauschenText", "Mannschaften getauscht"));
}

// Derives how many groups, places per group, overall places and semifinals the side lists offer.
// It uses the category's teams and the placeholders already used in the schedule. Example: 10
// teams, 5 in group 1 and 5 in group 2, and no placeholders give 2 groups and 5 per group, raised
// to 6. Places become max(10, 6, 0) = 10, and semifinals rise from 0 to 2.
TSpielBearbeitenZustand::TGrenzen TSpielBearbeitenZustand::Grenzen(bool ADamenS) const {
    TGrenzen G;
    const auto Teams = FMannschaften.GetListe(ADamenS);
    const int32_t N = static_cast<int32_t>(Teams.size());
    std::map<int32_t, int32_t> ProGruppe;
    for (const auto& T : Teams) {
        // Teams with a group outside 1 to 9 count toward N but not toward groups or group sizes.
        if (T.Gruppe >= 1 && T.Gruppe <= 9) {
            G.Gruppen = std::max(G.Gruppen, T.Gruppe);
            G.ProGruppe = std::max(G.ProGruppe, ++ProGruppe[T.Gruppe]);
        }
    }
    int32_t PlatzhalterPlaetze = 0;
    if (FSpielplan != nullptr) {
        for (const auto& Sp : FSpielplan->GetListe()) {
            // Semifinal matches of the category are counted first. The highest semifinal number
            // named by a placeholder can then raise the count.
            if (Sp.Runde == rtHalbfinale && KategorieVonSpiel(Sp, FMannschaften) == ADamenS) {
                ++G.Halbfinale;
            }
            for (const int32_t Wert : {Sp.IdM1, Sp.IdM2}) {
                const auto P = PlatzhalterVon(Wert);
                if (!P || P->DamenS != ADamenS) {
                    continue;
                }
                switch (static_cast<TPlatzhalterArt>(P->Art)) {
                case TPlatzhalterArt::Vorrunde:
                case TPlatzhalterArt::Zwischenrunde:
                    PlatzhalterPlaetze = std::max(PlatzhalterPlaetze, P->N);
                    break;
                case TPlatzhalterArt::Gruppe:
                    // A group code's number holds group * 100 + place, as the loop in
                    // SeitenListeAufbauen builds it. So 203 raises the groups to at least 2 and
                    // the places per group to at least 3.
                    G.Gruppen = std::max(G.Gruppen, P->N / 100);
                    G.ProGruppe = std::max(G.ProGruppe, P->N % 100);
                    break;
                case TPlatzhalterArt::SiegerHalbfinale:
                case TPlatzhalterArt::VerliererHalbfinale:
                    G.Halbfinale = std::max(G.Halbfinale, P->N);
                    break;
                default:
                    break;
                }
            }
        }
    }
    // Without any group the lists assume 2 groups. Without a group size the teams are spread over
    // the groups and rounded up: 13 teams in 2 groups give 7. The result is then held between 6
    // and 99.
    if (G.Gruppen == 0) {
        G.Gruppen = 2;
    }
    G.Gruppen = std::min(G.Gruppen, 9);
    if (G.ProGruppe == 0) {
        G.ProGruppe = N == 0 ? 6 : (N + G.Gruppen - 1) / G.Gruppen;
    }
    G.ProGruppe = std::clamp(G.ProGruppe, 6, 99);
    G.Plaetze = std::max({N, G.ProGruppe, PlatzhalterPlaetze});
    if (G.Plaetze == 0) {
        G.Plaetze = std::max(12, G.Gruppen * G.ProGruppe);
    }
    G.Plaetze = std::min(G.Plaetze, 99);
    // At least 2 and at most 9 semifinal numbers are offered, whatever the schedule holds.
    G.Halbfinale = std::clamp(G.Halbfinale, 2, 9);
    return G;
}

// Entries are built in a fixed order: the category's teams, group places, preliminary and
// intermediate places interleaved, semifinal winners and losers, further placeholder codes used in
// the schedule, and finally the current value. Hinzu drops a value already listed, so each value
// appears once with its first text.
TAuswahlListe TSpielBearbeitenZustand::SeitenListeAufbauen(bool ADamenS,
                                                           std::optional<int32_t> AAktuell) const {
    TAuswahlListe Liste;
    const auto Hinzu = [&](int32_t AWert, std::string AText) {
        if (std::none_of(Liste.begin(), Liste.end(),
                         [&](const TAuswahlEintrag& E) { return E.Wert == AWert; })) {
            Liste.push_back({std::move(AText), AWert});
        }
    };
    const auto G = Grenzen(ADamenS);
    for (const auto& T : FMannschaften.GetListe(ADamenS)) {
        Hinzu(T.Id, SeitenText(T.Id));
    }
    const auto Code = [&](TPlatzhalterArt AArt, int32_t AN) {
        const int32_t C = PlatzhalterCode(ADamenS, static_cast<int32_t>(AArt), AN);
        Hinzu(C, PlatzhalterText(C));
    };
    for (int32_t g = 1; g <= G.Gruppen; ++g) {
        for (int32_t k = 1; k <= G.ProGruppe; ++k) {
            Code(TPlatzhalterArt::Gruppe, g * 100 + k);
        }
    }
    for (int32_t i = 1; i <= G.Plaetze; ++i) {
        Code(TPlatzhalterArt::Vorrunde, i);
        Code(TPlatzhalterArt::Zwischenrunde, i);
    }
    for (int32_t i = 1; i <= G.Halbfinale; ++i) {
        Code(TPlatzhalterArt::SiegerHalbfinale, i);
        Code(TPlatzhalterArt::VerliererHalbfinale, i);
    }
    if (FSpielplan != nullptr) {
        for (const auto& Sp : FSpielplan->GetListe()) {
            for (const int32_t Wert : {Sp.IdM1, Sp.IdM2}) {
                const auto P = PlatzhalterVon(Wert);
                if (P && P->DamenS == ADamenS) {
                    Hinzu(Wert, PlatzhalterText(Wert));
                }
            }
        }
    }
    if (AAktuell) {
        const auto P = PlatzhalterVon(*AAktuell);
        // The current value is kept when it is any known team, even one of the other category, so
        // that SeitenPruefen can report the mismatch instead of the side silently changing. A
        // placeholder of the other category is not kept, and ListenAufbauen then replaces it.
        if (FMannschaften.FindIndex(*AAktuell) >= 0) {
            Hinzu(*AAktuell, SeitenText(*AAktuell));
        } else if (P && P->DamenS == ADamenS) {
            Hinzu(*AAktuell, PlatzhalterText(*AAktuell));
        }
    }
    return Liste;
}

// Each template's value is a base code plus a number, which SetVorlage subtracts again. The group
// place k produces the match for place 2k-1, so k = 3 gives "Platz 5". Places over the whole
// preliminary round run 5, 7, 9 and so on below Plaetze; with 10 places that is 5, 7 and 9.
// Intermediate-round templates exist only for a championship with groups and an intermediate
// round.
TAuswahlListe TSpielBearbeitenZustand::VorlagenAufbauen(bool ADamenS) const {
    const auto G = Grenzen(ADamenS);
    TAuswahlListe Liste = {
        {M("cSbVorlageBenutzerText", "Benutzerdefiniert"), VorlageBenutzerdefiniert},
        {M("cSbVorlageGruppenspielText", "Gruppenspiel mit echten Mannschaften"), VorlageGruppenspiel},
        {M("cSbVorlageHalbfinale1Text", "Halbfinale 1: 1. Gruppe 1 - 2. Gruppe 2"), VorlageHalbfinale1},
        {M("cSbVorlageHalbfinale2Text", "Halbfinale 2: 1. Gruppe 2 - 2. Gruppe 1"), VorlageHalbfinale2},
        {M("cSbVorlagePlatz3Text", "Spiel um Platz 3"), VorlagePlatz3},
        {M("cSbVorlageFinaleText", "Finale: Sieger Halbfinale 1 - Sieger Halbfinale 2"), VorlageFinale}};
    for (int32_t k = 3; k <= G.ProGruppe; ++k) {
        Liste.push_back(
            {Format(M("cSbVorlagePlatzierungGruppeText", "Spiel um Platz %d (Gruppe 1 - Gruppe 2)"),
                    {I(2 * k - 1)}),
             VorlagePlatzierungGruppe + k});
    }
    for (int32_t i = 5; i < G.Plaetze; i += 2) {
        Liste.push_back(
            {Format(M("cSbVorlagePlatzierungVorrundeText", "Spiel um Platz %d (Vorrunde/Gesamt)"), {I(i)}),
             VorlagePlatzierungVorrunde + i});
    }
    const auto& P =
        FSpielplan != nullptr ? FSpielplan->PlanEinstellungen[KategorieIndex(ADamenS)] : TEinstellungen{};
    if (P.Spieltyp == TSpieltyp::stMeisterschaft && P.GruppenS && P.ZwischenrundeS) {
        for (int32_t i = 5; i < G.Plaetze; i += 2) {
            Liste.push_back(
                {Format(M("cSbVorlagePlatzierungZwischenText", "Spiel um Platz %d (Zwischenrunde)"), {I(i)}),
                 VorlagePlatzierungZwischen + i});
        }
    }
    return Liste;
}

void TSpielBearbeitenZustand::ListenAufbauen() {
    for (std::size_t s = 0; s < 2; ++s) {
        // A side missing from its rebuilt list becomes the first entry, normally the first team of
        // the category, or nothing when the list is empty.
        FSeitenListen[s] = SeitenListeAufbauen(FDamenS, FSeiten[s]);
        const auto& Liste = FSeitenListen[s];
        const bool DrinS =
            FSeiten[s] && std::any_of(Liste.begin(), Liste.end(),
                                      [&](const TAuswahlEintrag& E) { return E.Wert == *FSeiten[s]; });
        if (!DrinS) {
            FSeiten[s] = Liste.empty() ? std::nullopt : std::optional<int32_t>(Liste.front().Wert);
        }
    }
    FVorlagen = VorlagenAufbauen(FDamenS);
    // Rebuilding always drops the template choice, since the old templates may not exist for the
    // new category.
    FVorlage = VorlageBenutzerdefiniert;
}

// The group-game template sets only the round and leaves the sides as chosen. Halbfinale 1 pairs
// group 1 place 1 with group 2 place 2. A code of base + 5 in the preliminary range pairs places 5
// and 6. A code of base + 3 in the group range pairs 103 with 203. Each range excludes its base. A
// code no branch matches changes no value and is only recorded as the choice.
void TSpielBearbeitenZustand::SetVorlage(int32_t ACode) {
    const auto Setzen = [&](TRundentyp ARunde, TPlatzhalterArt AArt1, int32_t AN1, TPlatzhalterArt AArt2,
                            int32_t AN2) {
        FRunde = ARunde;
        FSeiten[0] = PlatzhalterCode(FDamenS, static_cast<int32_t>(AArt1), AN1);
        FSeiten[1] = PlatzhalterCode(FDamenS, static_cast<int32_t>(AArt2), AN2);
    };
    using enum TPlatzhalterArt;
    if (ACode == VorlageGruppenspiel) {
        FRunde = rtGruppenspiele;
    } else if (ACode == VorlageHalbfinale1) {
        Setzen(rtHalbfinale, Gruppe, 101, Gruppe, 202);
    } else if (ACode == VorlageHalbfinale2) {
        Setzen(rtHalbfinale, Gruppe, 201, Gruppe, 102);
    } else if (ACode == VorlagePlatz3) {
        Setzen(rtPlatz3, VerliererHalbfinale, 1, VerliererHalbfinale, 2);
    } else if (ACode == VorlageFinale) {
        Setzen(rtFinale, SiegerHalbfinale, 1, SiegerHalbfinale, 2);
    } else if (ACode > VorlagePlatzierungZwischen && ACode < VorlagePlatzierungZwischen + 100) {
        const int32_t i = ACode - VorlagePlatzierungZwischen;
        Setzen(rtPlatzierung, Zwischenrunde, i, Zwischenrunde, i + 1);
    } else if (ACode > VorlagePlatzierungVorrunde && ACode < VorlagePlatzierungVorrunde + 100) {
        const int32_t i = ACode - VorlagePlatzierungVorrunde;
        Setzen(rtPlatzierung, Vorrunde, i, Vorrunde, i + 1);
    } else if (ACode > VorlagePlatzierungGruppe && ACode < VorlagePlatzierungGruppe + 100) {
        const int32_t k = ACode - VorlagePlatzierungGruppe;
        Setzen(rtPlatzierung, Gruppe, 100 + k, Gruppe, 200 + k);
    }
    // The side lists may not yet hold a code the template chose (a category switched since).
    for (std::size_t s = 0; s < 2; ++s) {
        // Unlike ListenAufbauen, this keeps the template's sides even when they were not listed
        // before.
        FSeitenListen[s] = SeitenListeAufbauen(FDamenS, FSeiten[s]);
    }
    FVorlage = ACode;
}

// Builds the record from the stored match and the controls. A new match, or one with unchanged
// sides, is returned as it stands. Otherwise the table protocol and both team plans are flagged
// for renewal. An exact swap swaps the result sides. Any other change clears only the scorers of
// the side whose value changed: replacing team 2 clears Spielertore[1] but keeps the goals.
TSpielRec TSpielBearbeitenZustand::Datensatz() const {
    TSpielRec R = FSpiel;
    R.Zeit = ZeitAmSpieltag(SpieltagSichtbarS() ? FSpieltag : 1, FUhrzeit);
    R.IdHalle = FHalle.value_or(-1);
    R.IdM1 = FSeiten[0].value_or(-1);
    R.IdM2 = FSeiten[1].value_or(-1);
    // With no round chosen, the stored round remains.
    if (FRunde) {
        R.Runde = *FRunde;
    }
    if (FNeuS || (R.IdM1 == FSpiel.IdM1 && R.IdM2 == FSpiel.IdM2)) {
        return R;
    }
    R.TischprotokollNeuS = true;
    R.MannschaftsplanNeuS = {true, true};
    if (GenauGetauscht(FSpiel, R)) {
        ErgebnisSeitenTauschen(R);
        return R;
    }
    if (R.IdM1 != FSpiel.IdM1) {
        R.Spielertore[0].clear();
    }
    if (R.IdM2 != FSpiel.IdM2) {
        R.Spielertore[1].clear();
    }
    return R;
}

// Needs an opened state, since the schedule pointer is dereferenced without a check.
int32_t TSpielBearbeitenZustand::Dauer(const TSpielRec& ASpiel) const {
    return Spieldauer(*FSpielplan, ASpiel, FMannschaften);
}

// A team shows its group or "keine Gruppe". A placeholder gets its text plus a suffix. Anything
// else, including -1, reads "nicht ausgewählt".
std::string TSpielBearbeitenZustand::SeitenText(int32_t AWert) const {
    TMannschaftRec Team;
    if (IstMannschaftId(AWert) && FMannschaften.FindMannschaft(AWert, Team)) {
        return Team.Gruppe > 0
                   ? Format(M("cSbMannschaftGruppeText", "%s (Gruppe %d)"), {Team.Name, I(Team.Gruppe)})
                   : Format(M("cSbMannschaftOhneGruppeText", "%s (keine Gruppe)"), {Team.Name});
    }
    if (IstPlatzhalter(AWert)) {
        return PlatzhalterText(AWert) + Format(" (%s)", {M("cSbTeilnehmerPlatzhalterText", "Platzhalter")});
    }
    return M("cSbTeilnehmerUngueltigText", "nicht ausgewählt");
}

namespace {

// What every step of the match check reads: the record as entered, the match as it was, the
// working copy of the schedule and the category's plan settings.
struct TSpielpruefung {
    const TSpielBearbeitenZustand& Zustand;
    const TSpielRec& R;        // the record as the controls stand
    const TSpielRec& Original; // the match before editing
    bool NeuS;
    // -1 for a new or blank match, so then no match is skipped.
    int SpielIndex; // the match's own index, skipped among the others
    bool DamenS;
    const TSpielplan& Spielplan;
    const TMannschaften& Mannschaften;
    const THallen& Hallen;
    const TEinstellungen& P;
    // Taken from the settings of the category chosen in the dialog, not from KategorieVonSpiel on
    // the record.
    int32_t DauerEigen;
    // The day derived from the record's time; on a single-day tournament Datensatz makes this 1.
    int32_t Tag;
    std::array<int32_t, 2> Seiten;
    TSpieleListe Spiele;
};

bool AndererSpielIndex(const TSpielpruefung& K, std::size_t i) {
    return static_cast<int>(i) != K.SpielIndex;
}

// A round the settings do not foresee only adds a hint and never blocks storing.
void RundeVorgesehenPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    if (!RundeVorgesehen(K.P, K.R.Runde)) {
        B.Hinweise.push_back(
            M("cSbHinweisRundeNichtVorgesehenText",
              "Diese Runde ist in den aktuellen Einstellungen nicht vorgesehen. Das Spiel wird "
              "trotzdem gespeichert und ausgewertet; Status und Prüfung melden die Abweichung."));
    }
}

void SpieltagPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    if (!SpieltagGueltig(K.Tag, K.Spielplan.TurniertageAnzahl)) {
        B.Fehler.push_back(Format(
            M("cSbFehlerSpieltagText", "Der Spieltag %d liegt außerhalb der eingestellten Turniertage."),
            {I(K.Tag)}));
    }
}

// The match with its whole duration lies within the category's playing hours.
void TageszeitPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    // Compared in minutes of the day. With play from 9:00 to 18:00 and 20-minute matches, 17:40
    // passes because 1060 + 20 = 1080, while 17:45 fails because 1085 > 1080.
    const int64_t t = TageszeitMinuten(K.R.Zeit);
    const int64_t b = TageszeitMinuten(K.P.Zeit);
    const int64_t e = TageszeitMinuten(K.P.Ende);
    if (!(b <= t && t + K.DauerEigen <= e)) {
        B.Fehler.push_back(Format(M("cSbFehlerTageszeitText",
                                    "Das Spiel muss einschließlich seiner Dauer zwischen %s und %s liegen."),
                                  {UhrzeitText(K.P.Zeit), UhrzeitText(K.P.Ende)}));
    }
}

// Two different sides, each a team id or a placeholder, each of the chosen category.
void SeitenPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    // Two sides left at -1 also hit this, besides the invalid-side errors below.
    if (K.R.IdM1 == K.R.IdM2) {
        B.Fehler.push_back(
            M("cSbFehlerGleicheMannschaftText", "Mannschaft 1 und Mannschaft 2 dürfen nicht gleich sein."));
    }
    for (std::size_t s = 0; s < 2; ++s) {
        if (!IstMannschaftId(K.Seiten[s]) && !IstPlatzhalter(K.Seiten[s])) {
            B.Fehler.push_back(s == 0 ? M("cSbFehlerM1Text", "Mannschaft 1 ist nicht gültig.")
                                      : M("cSbFehlerM2Text", "Mannschaft 2 ist nicht gültig."));
        }
    }
    for (std::size_t s = 0; s < 2; ++s) {
        TMannschaftRec Team;
        const auto Ph = PlatzhalterVon(K.Seiten[s]);
        // A side fits when it is a known team of the chosen category or a placeholder of it. An
        // unknown team id or a team of the other category fails.
        const bool PasstS = (IstMannschaftId(K.Seiten[s]) &&
                             K.Mannschaften.FindMannschaft(K.Seiten[s], Team) && Team.DamenS == K.DamenS) ||
                            (Ph && Ph->DamenS == K.DamenS);
        if (!PasstS) {
            B.Fehler.push_back(
                s == 0 ? M("cSbFehlerM1KategorieText", "Mannschaft 1 passt nicht zur gewählten Kategorie.")
                       : M("cSbFehlerM2KategorieText", "Mannschaft 2 passt nicht zur gewählten Kategorie."));
        }
    }
}

// A placeholder of the category names a place the current teams can fill, or a semifinal that
// exists.
void PlatzhalterPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    // All matches count here, including the stored version of the match being edited.
    int32_t Halbfinalspiele = 0;
    for (const auto& Sp : K.Spiele) {
        Halbfinalspiele +=
            Sp.Runde == rtHalbfinale && KategorieVonSpiel(Sp, K.Mannschaften) == K.DamenS ? 1 : 0;
    }
    const auto TeamsDerKategorie = K.Mannschaften.GetListe(K.DamenS);
    for (std::size_t s = 0; s < 2; ++s) {
        const auto Ph = PlatzhalterVon(K.Seiten[s]);
        if (!Ph || Ph->DamenS != K.DamenS) {
            continue;
        }
        bool NichtMoeglichS = false;
        switch (static_cast<TPlatzhalterArt>(Ph->Art)) {
        case TPlatzhalterArt::Vorrunde:
        case TPlatzhalterArt::Zwischenrunde:
            // A preliminary or intermediate place N needs at least N teams in the category, so
            // place 9 with 8 teams warns.
            NichtMoeglichS = static_cast<int64_t>(TeamsDerKategorie.size()) < Ph->N;
            break;
        case TPlatzhalterArt::Gruppe: {
            // Code 304 needs at least four teams with group 3.
            const int32_t Gruppe = Ph->N / 100;
            const auto InGruppe = std::count_if(TeamsDerKategorie.begin(), TeamsDerKategorie.end(),
                                                [&](const TMannschaftRec& T) { return T.Gruppe == Gruppe; });
            NichtMoeglichS = InGruppe < Ph->N % 100;
            break;
        }
        case TPlatzhalterArt::SiegerHalbfinale:
        case TPlatzhalterArt::VerliererHalbfinale:
            // A missing semifinal yields only a hint, not a warning or an error.
            if (Halbfinalspiele < Ph->N) {
                B.Hinweise.push_back(Format(M("cSbHinweisHalbfinalPlatzhalterText",
                                              "%s setzt ein entsprechendes Halbfinalspiel voraus."),
                                            {K.Zustand.SeitenText(K.Seiten[s])}));
            }
            break;
        default:
            break;
        }
        if (NichtMoeglichS) {
            B.Warnungen.push_back(
                Format(M("cSbWarnungPlatzhalterNichtMoeglichText",
                         "Der Platzhalter %s kann mit den aktuellen Mannschaften vermutlich "
                         "nicht gefüllt werden."),
                       {K.Zustand.SeitenText(K.Seiten[s])}));
        }
    }
}

// No team plays more than MaxSpieleProTag matches on the match's day.
void TagesbelastungPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    for (std::size_t s = 0; s < 2; ++s) {
        // Only real teams are counted; placeholder sides are skipped.
        if (!IstMannschaftId(K.Seiten[s])) {
            continue;
        }
        int32_t Anzahl = 1;
        for (std::size_t i = 0; i < K.Spiele.size(); ++i) {
            if (AndererSpielIndex(K, i) && SpieltagVonZeit(K.Spiele[i].Zeit) == K.Tag &&
                (K.Spiele[i].IdM1 == K.Seiten[s] || K.Spiele[i].IdM2 == K.Seiten[s])) {
                ++Anzahl;
            }
        }
        if (Anzahl > MaxSpieleProTag) {
            B.Warnungen.push_back(
                Format(M("cSbWarnungTagesbelastungText", "%s hätte an diesem Turniertag mehr als %d Spiele."),
                       {K.Zustand.SeitenText(K.Seiten[s]), I(MaxSpieleProTag)}));
        }
    }
}

// The hall exists, is open to the category and round, and is the final hall where there is one.
void HallePruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    THalleRec Halle;
    // An unknown hall is an error and ends this step, so the hall-rule messages appear only for an
    // existing hall.
    if (!K.Hallen.FindHalle(K.R.IdHalle, Halle)) {
        B.Fehler.push_back(M("cSbFehlerHalleText", "Die gewählte Halle ist nicht gültig."));
        return;
    }
    const auto Hallen = K.Hallen.GetListe();
    if (!HallePasst(Hallen, Halle, K.R.Runde, K.DamenS)) {
        B.Fehler.push_back(
            M("cSbFehlerFalscheHalleText", "Die gewählte Halle passt nicht zur Kategorie oder Finalrunde."));
    }
    if (AusserhalbEigenerFinalhalle(Hallen, Halle, K.R.Runde, K.DamenS)) {
        B.Warnungen.push_back(
            M("cSbWarnungFinalhalleText",
              "Dieses Finalrundenspiel liegt nicht in der speziell markierten Finalhalle."));
    }
}

// Moving or re-pairing a match that already has a result changes the evaluations; new sides
// lose the old side's scorers.
void ErgebnisAenderungPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    const auto& R = K.R;
    const auto& Alt = K.Original;
    // Only an existing match that already has a result is concerned, and only when its teams,
    // hall, round or start minute changed. The start minute includes the day, so a move to another
    // day counts.
    if (K.NeuS || !HatErgebnis(Alt) ||
        !(R.IdM1 != Alt.IdM1 || R.IdM2 != Alt.IdM2 || R.IdHalle != Alt.IdHalle || R.Runde != Alt.Runde ||
          ZeitMinuten(R.Zeit) != ZeitMinuten(Alt.Zeit))) {
        return;
    }
    B.Warnungen.push_back(M("cSbWarnungSpielHatErgebnisText", "Dieses Spiel hat bereits ein Ergebnis. "
                                                              "Änderungen können Rangliste und Statistik "
                                                              "beeinflussen."));
    // An exact swap keeps the scorers through Datensatz, so it warns about the result but not
    // about scorers.
    const bool EntferntS = !GenauGetauscht(Alt, R) && ((R.IdM1 != Alt.IdM1 && !Alt.Spielertore[0].empty()) ||
                                                       (R.IdM2 != Alt.IdM2 && !Alt.Spielertore[1].empty()));
    if (EntferntS) {
        B.Warnungen.push_back(M("cSbWarnungTorschuetzenEntfernenText",
                                "Bei geänderten Mannschaften werden die bisherigen Torschützeneinträge der "
                                "betroffenen Seite entfernt. Das Spielergebnis bleibt erhalten."));
    }
}

// Against every other match: the hall is free, no team plays twice at once or with too short a
// pause, and the pairing is not repeated beyond what the round allows.
void AndereSpielePruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    const auto& R = K.R;
    const int64_t Start = ZeitMinuten(R.Zeit);
    // In a home-and-away round under home-and-away settings, HinRueckAnzahl pairings are allowed,
    // at least 1; otherwise 1. With 2 passes, one existing pairing gives only the hint at the end,
    // and a second one gives the warning. With 1 allowed, the first repetition already warns.
    const int32_t Erlaubt = R.Runde == rtHinRueck && K.P.Spieltyp == TSpieltyp::stHinRueck
                                ? std::max<int32_t>(1, K.P.HinRueckAnzahl)
                                : 1;
    int32_t Wiederholungen = 0;
    const auto Gueltig = [](int32_t AWert) { return IstMannschaftId(AWert) || IstPlatzhalter(AWert); };
    for (std::size_t i = 0; i < K.Spiele.size(); ++i) {
        if (!AndererSpielIndex(K, i)) {
            continue;
        }
        const auto& A = K.Spiele[i];
        const int64_t StartA = ZeitMinuten(A.Zeit);
        const int32_t DauerA = Spieldauer(K.Spielplan, A, K.Mannschaften);
        // The own duration comes from the chosen category's settings, the other match's from its
        // own category.
        const bool UeberS = Ueberschneiden(Start, K.DauerEigen, StartA, DauerA);
        const int64_t Nr = A.SpielNr;
        // Hall collisions are checked against matches of every category.
        if (A.IdHalle == R.IdHalle && UeberS) {
            B.Fehler.push_back(Format(M("cSbFehlerHallenkollisionText",
                                        "Die Halle ist zur gewählten Zeit bereits durch Spiel %d belegt."),
                                      {Nr}));
        }
        if (MannschaftGemeinsam(A, R)) {
            if (UeberS) {
                B.Fehler.push_back(Format(M("cSbFehlerMannschaftskollisionText",
                                            "Eine Mannschaft spielt zur gewählten Zeit bereits in Spiel %d."),
                                          {Nr}));
            } else {
                // The gap runs from the earlier match's end to the later one's start. It warns
                // when the gap is shorter than the longer duration. Two 20-minute matches at 10:00
                // and 10:30 leave 10 minutes and warn; at 10:40 they leave 20 and do not.
                const int64_t Abstand =
                    Start < StartA ? StartA - (Start + K.DauerEigen) : Start - (StartA + DauerA);
                if (Abstand < std::max(K.DauerEigen, DauerA)) {
                    B.Warnungen.push_back(
                        Format(M("cSbWarnungKurzePauseText", "Sehr kurzer Abstand zu Spiel %d."), {Nr}));
                }
            }
        }
        // The pairing matches in either orientation, and only between valid sides, so two matches
        // with unset sides never count as a repetition.
        const bool PaarS = Gueltig(R.IdM1) && Gueltig(R.IdM2) && Gueltig(A.IdM1) && Gueltig(A.IdM2) &&
                           ((A.IdM1 == R.IdM1 && A.IdM2 == R.IdM2) || (A.IdM1 == R.IdM2 && A.IdM2 == R.IdM1));
        if (PaarS && KategorieVonSpiel(A, K.Mannschaften) == K.DamenS) {
            if (A.Runde == R.Runde) {
                if (++Wiederholungen >= Erlaubt) {
                    B.Warnungen.push_back(
                        Format(M("cSbWarnungPaarungGleicheRundeText",
                                 "Diese Paarung gibt es in dieser Runde bereits in Spiel %d."),
                               {Nr}));
                }
            } else {
                B.Hinweise.push_back(Format(M("cSbHinweisPaarungAndereRundeText",
                                              "Diese Paarung gibt es bereits in der Runde %s, Spiel %d."),
                                            {RundenName(A.Runde), Nr}));
            }
        }
    }
    // A pairing repeated fewer times than allowed in a home-and-away round may be a return match,
    // so it gets a hint instead of a warning.
    if (R.Runde == rtHinRueck && Wiederholungen >= 1 && Wiederholungen < Erlaubt) {
        B.Hinweise.push_back(M("cSbHinweisHinRueckPaarungText",
                               "Diese Paarung ist bereits vorhanden. Bei "
                               "Hin-/Rückrunde kann das als Rückspiel korrekt sein."));
    }
}

void PlatzierungsteilnehmerPruefen(const TSpielpruefung& K, TSpielBefunde& B) {
    // Warns when at least one side of a placement match is not a placeholder.
    if (K.R.Runde == rtPlatzierung && (!IstPlatzhalter(K.R.IdM1) || !IstPlatzhalter(K.R.IdM2))) {
        B.Warnungen.push_back(
            M("cSbWarnungPlatzierungTeilnehmerText",
              "Dieses Platzierungsspiel verwendet echte Mannschaften. Prüfe, ob das bewusst so "
              "gewünscht ist."));
    }
}

// The structure the category's settings ask for, in one line.
std::string SollText(const TEinstellungen& P) {
    std::string Soll;
    switch (P.Spieltyp) {
    case TSpieltyp::stEinfach:
        Soll = M("cSbSollPunkterundeText", "Einfache Punkterunde");
        break;
    case TSpieltyp::stHinRueck:
        Soll = Format(M("cSbSollHinRueckText", "Hin- und Rückrunde, %d Durchgänge"), {I(P.HinRueckAnzahl)});
        break;
    case TSpieltyp::stMeisterschaft:
        if (P.GruppenS) {
            Soll = M("cSbSollGruppenText", "Meisterschaft mit Gruppenspielen");
            if (P.ZwischenrundeS) {
                Soll += ", " + M("cSbSollZwischenrundeText", "Zwischenrunde");
            }
        } else {
            Soll = M("cSbSollVorrundeText", "Meisterschaft mit gemeinsamer Vorrunde");
        }
        break;
    default:
        Soll = "-";
    }
    // The final type is named whatever the match type is, and placement after the preliminary
    // round is added when set.
    Soll += "; " + (P.Finaltyp == TFinaltyp::ftHalbfinale ? M("cSbSollHalbfinaleText", "Halbfinale+Finale")
                    : P.Finaltyp == TFinaltyp::ftFinale   ? M("cSbSollFinaleText", "Finale")
                                                          : M("cSbSollKeinFinaleText", "Kein Finale"));
    if (P.VorrundePlatzierungS) {
        Soll += "; " + M("cSbSollPlatzierungText", "Platzierungsspiele nach Vorrunde");
    }
    return Soll;
}

// Which places a placement match decides: the same place of two different groups of the category.
std::string PlatzierungsBedeutung(const TSpielRec& R, bool ADamenS) {
    const auto P1 = PlatzhalterVon(R.IdM1);
    const auto P2 = PlatzhalterVon(R.IdM2);
    const auto Gruppenplatz = [&](const std::optional<TPlatzhalter>& APh) {
        return APh && APh->DamenS == ADamenS && APh->Art == static_cast<int32_t>(TPlatzhalterArt::Gruppe);
    };
    // The placeholders must be the same place of two different groups of the category. For
    // example, 103 and 203 give place 3, so the winner takes place 5 and the loser place 6. A
    // place of 0, the same group or another category gives the unclear text.
    if (Gruppenplatz(P1) && Gruppenplatz(P2) && P1->N % 100 == P2->N % 100 && P1->N % 100 >= 1 &&
        P1->N / 100 != P2->N / 100) {
        const int64_t Platz = P1->N % 100;
        return Format(M("cSbVorschauPlatzierungText", "Bedeutung: Sieger Platz %d, Verlierer Platz %d."),
                      {2 * Platz - 1, 2 * Platz});
    }
    return M("cSbVorschauPlatzierungUnklarText", "Bedeutung: Platzierungsspiel, Platzpaar nicht eindeutig.");
}

// The check's findings as numbered lists under their headings, or that there are none.
void PruefungsZeilen(std::vector<std::string>& Z, const TSpielBefunde& B) {
    Z.push_back(M("cSbVorschauPruefungTitelText", "Prüfung:"));
    // The "none found" line looks only at errors and warnings, so it can stand above a list of
    // hints.
    if (B.Fehler.empty() && B.Warnungen.empty()) {
        Z.push_back(M("cSbVorschauKeineFehlerText", "Keine Fehler oder Warnungen gefunden."));
    }
    const auto Liste = [&](const std::vector<std::string>& AEintraege, const std::string& AUeberschrift) {
        if (!AEintraege.empty()) {
            Z.emplace_back();
            Z.push_back(AUeberschrift + ":");
            Z.push_back(NummerierteListe(AEintraege));
        }
    };
    Liste(B.Fehler, S("cSpPruefenFehlerText", "Fehler"));
    Liste(B.Warnungen, S("cSpPruefenWarnungenText", "Warnungen"));
    Liste(B.Hinweise, M("cSbVorschauHinweiseTitelText", "Hinweise"));
}

} // namespace

// Runs the steps in a fixed order, which is also the order of the messages within each list.
// Without an open schedule the only finding is an error.
TSpielBefunde TSpielBearbeitenZustand::Pruefen(const TSpielRec& R) const {
    TSpielBefunde B;
    if (FSpielplan == nullptr) {
        B.Fehler.push_back(M("cSbFehlerKeinSpielText", "Es ist kein gültiges Spiel ausgewählt."));
        return B;
    }
    const auto& P = FSpielplan->PlanEinstellungen[KategorieIndex(FDamenS)];
    // The category comes from the dialog's FDamenS, not from the record's sides.
    const TSpielpruefung K{.Zustand = *this,
                           .R = R,
                           .Original = FSpiel,
                           .NeuS = FNeuS,
                           .SpielIndex = FSpielIndex,
                           .DamenS = FDamenS,
                           .Spielplan = *FSpielplan,
                           .Mannschaften = FMannschaften,
                           .Hallen = FHallen,
                           .P = P,
                           .DauerEigen = Spieldauer(P),
                           .Tag = SpieltagVonZeit(R.Zeit),
                           .Seiten = {R.IdM1, R.IdM2},
                           .Spiele = FSpielplan->GetListe()};
    RundeVorgesehenPruefen(K, B);
    SpieltagPruefen(K, B);
    TageszeitPruefen(K, B);
    SeitenPruefen(K, B);
    PlatzhalterPruefen(K, B);
    TagesbelastungPruefen(K, B);
    HallePruefen(K, B);
    ErgebnisAenderungPruefen(K, B);
    AndereSpielePruefen(K, B);
    PlatzierungsteilnehmerPruefen(K, B);
    return B;
}

// A hall missing from the hall list is shown as unknown instead of failing.
std::string TSpielBearbeitenZustand::SpielKurzText(const TSpielRec& ASpiel) const {
    THalleRec Halle;
    const auto HallenName = FHallen.FindHalle(ASpiel.IdHalle, Halle)
                                ? Halle.Name
                                : M("cSbHalleUnbekanntText", "unbekannte Halle");
    return Format(M("cSbSpielKurzText", "Spiel %d, %s Uhr, %s: %s - %s"),
                  {I(ASpiel.SpielNr), SpieltagZeitKurzText(MehrtaegigS(), ASpiel.Zeit), HallenName,
                   SeitenText(ASpiel.IdM1), SeitenText(ASpiel.IdM2)});
}

// Needs an opened state, since the schedule pointer is dereferenced without a check. Neighbours
// are looked up in the hall across all categories and, for each real team, across its matches,
// always skipping the edited match's own index.
std::vector<std::string> TSpielBearbeitenZustand::Umgebung(const TSpielRec& R) const {
    std::vector<std::string> Z;
    Z.push_back(M("cSbUmgebungTitelText", "Umgebung:"));
    const auto Spiele = FSpielplan->GetListe();
    const int64_t Start = ZeitMinuten(R.Zeit);
    // The nearest match before and after among those the filter lets through; on equal distance
    // the first in list order; one at the same minute as the last in list order.
    struct TNachbarn {
        const TSpielRec* Vorher = nullptr;
        const TSpielRec* Nachher = nullptr;
        const TSpielRec* Gleichzeitig = nullptr;
    };
    const auto Suchen = [&](const auto& AFilter) {
        TNachbarn N;
        for (std::size_t i = 0; i < Spiele.size(); ++i) {
            if (static_cast<int>(i) == FSpielIndex || !AFilter(Spiele[i])) {
                continue;
            }
            const int64_t Abstand = ZeitMinuten(Spiele[i].Zeit) - Start;
            // The comparisons are strict, so a later match at the same distance does not replace
            // the one found first.
            if (Abstand < 0 && (N.Vorher == nullptr || Start - ZeitMinuten(N.Vorher->Zeit) > -Abstand)) {
                N.Vorher = &Spiele[i];
            } else if (Abstand > 0 &&
                       (N.Nachher == nullptr || ZeitMinuten(N.Nachher->Zeit) - Start > Abstand)) {
                N.Nachher = &Spiele[i];
            } else if (Abstand == 0) {
                N.Gleichzeitig = &Spiele[i];
            }
        }
        return N;
    };
    const auto Halle = Suchen([&](const TSpielRec& A) { return A.IdHalle == R.IdHalle; });
    Z.push_back(Halle.Vorher
                    ? Format(M("cSbUmgebungHalleVorherText", "Vorher in dieser Halle: %s"),
                             {SpielKurzText(*Halle.Vorher)})
                    : M("cSbUmgebungHalleKeinVorherText", "Vorher in dieser Halle: kein Spiel gefunden."));
    Z.push_back(Halle.Nachher
                    ? Format(M("cSbUmgebungHalleNachherText", "Nachher in dieser Halle: %s"),
                             {SpielKurzText(*Halle.Nachher)})
                    : M("cSbUmgebungHalleKeinNachherText", "Nachher in dieser Halle: kein Spiel gefunden."));
    for (const int32_t Seite : {R.IdM1, R.IdM2}) {
        const auto Name = SeitenText(Seite);
        // A placeholder's matches cannot be looked up by value before it is resolved, so it gets
        // only a note.
        if (!IstMannschaftId(Seite)) {
            Z.push_back(Format(
                M("cSbUmgebungPlatzhalterText", "%s: Umgebung erst nach Auflösung des Platzhalters möglich."),
                {Name}));
            continue;
        }
        const auto N = Suchen([&](const TSpielRec& A) { return A.IdM1 == Seite || A.IdM2 == Seite; });
        // A team match at the same minute is listed only here; the hall neighbours leave it out.
        if (N.Gleichzeitig) {
            Z.push_back(Format(M("cSbUmgebungMannschaftGleichzeitigText", "%s spielt zur selben Zeit: %s"),
                               {Name, SpielKurzText(*N.Gleichzeitig)}));
        }
        Z.push_back(N.Vorher
                        ? Format(M("cSbUmgebungMannschaftVorherText", "%s vorher: %s"),
                                 {Name, SpielKurzText(*N.Vorher)})
                        : Format(M("cSbUmgebungMannschaftKeinVorherText", "%s vorher: kein Spiel gefunden."),
                                 {Name}));
        Z.push_back(
            N.Nachher ? Format(M("cSbUmgebungMannschaftNachherText", "%s nachher: %s"),
                               {Name, SpielKurzText(*N.Nachher)})
                      : Format(M("cSbUmgebungMannschaftKeinNachherText", "%s nachher: kein Spiel gefunden."),
                               {Name}));
    }
    return Z;
}

// Sections are separated by blank lines: the record as entered, then the check, then the
// surroundings. Without an open schedule the preview is empty.
std::string TSpielBearbeitenZustand::Vorschau() const {
    if (FSpielplan == nullptr) {
        return {};
    }
    const auto R = Datensatz();
    const auto B = Pruefen(R);
    const auto& P = FSpielplan->PlanEinstellungen[KategorieIndex(FDamenS)];
    std::vector<std::string> Z;
    Z.push_back(M("cSbVorschauTitelText", "Dieses Spiel wird eingetragen als:"));
    Z.push_back(Format(M("cSbVorschauKategorieText", "Kategorie: %s"),
                       {FDamenS ? S("cSpT2LvHerrenDamen.1", "Damen") : S("cSpT2LvHerrenDamen.0", "Herren")}));
    Z.push_back(Format(M("cSbVorschauSollText", "Soll laut Einstellungen: %s"), {SollText(P)}));
    // Shows the round control, so "Offen" appears when none is chosen, although Datensatz keeps
    // the stored round.
    Z.push_back(Format(M("cSbVorschauRundeText", "Runde: %s"),
                       {FRunde ? RundenName(*FRunde) : S("cSpPlatzhalterUnbekanntText", "Offen")}));
    Z.push_back(Format(M("cSbVorschauZeitText", "Zeit: %s"), {SpieltagZeitKurzText(MehrtaegigS(), R.Zeit)}));
    THalleRec Halle;
    Z.push_back(FHallen.FindHalle(R.IdHalle, Halle)
                    ? Format(M("cSbVorschauHalleText", "Halle: %s"), {Halle.Name})
                    : M("cSbVorschauHalleUngueltigText", "Halle: keine gültige Halle gewählt"));
    Z.push_back(Format(M("cSbVorschauPaarungText", "%s - %s"), {SeitenText(R.IdM1), SeitenText(R.IdM2)}));
    if (R.Runde == rtPlatzierung) {
        Z.push_back(PlatzierungsBedeutung(R, FDamenS));
    }
    if (IstPlatzhalter(R.IdM1) || IstPlatzhalter(R.IdM2)) {
        Z.push_back(M("cSbVorschauPlatzhalterHinweisText",
                      "Hinweis: Platzhalter werden später aus Rangliste oder Folgerunden gefüllt."));
    }
    Z.emplace_back();
    PruefungsZeilen(Z, B);
    Z.emplace_back();
    const auto U = Umgebung(R);
    Z.insert(Z.end(), U.begin(), U.end());
    return ZeilenText(Z);
}

std::string TSpielBearbeitenZustand::PruefText() const {
    const auto B = Pruefen(Datensatz());
    std::vector<std::string> Z;
    Z.push_back(M("cSbPruefenTitelText", "Spiel prüfen"));
    Z.emplace_back();
    // Unlike the preview, this shows the no-errors text whenever there are no errors, even when
    // warnings follow.
    if (!B.Fehler.empty()) {
        Z.push_back(S("cSpPruefenFehlerText", "Fehler") + ":");
        Z.push_back(NummerierteListe(B.Fehler));
    } else {
        Z.push_back(KeineFehlerText());
    }
    if (!B.Warnungen.empty()) {
        Z.emplace_back();
        Z.push_back(S("cSpPruefenWarnungenText", "Warnungen") + ":");
        Z.push_back(NummerierteListe(B.Warnungen));
    }
    if (!B.Hinweise.empty()) {
        Z.emplace_back();
        Z.push_back(M("cSbVorschauHinweiseTitelText", "Hinweise") + ":");
        Z.push_back(NummerierteListe(B.Hinweise));
    }
    return ZeilenText(Z);
}

void TSpielBearbeitenZustand::PruefenZeigen() const {
    const auto Titel = M("cSbPruefenTitelText", "Spiel prüfen");
    const auto B = Pruefen(Datensatz());
    // The dialog's sound follows the worst finding: errors, then warnings, then information.
    const auto Klang = !B.Fehler.empty()      ? TMeldungsklang::Fehler
                       : !B.Warnungen.empty() ? TMeldungsklang::Warnung
                                              : TMeldungsklang::Information;
    FRueckfragen.Ansagen(Titel);
    FRueckfragen.Textdialog(Titel, PruefText(), Klang);
}

// Errors block with a dialog. Warnings need the user's confirmation. The caller's event gets the
// original match, the new flag and the record, and may veto. Only then is the record added or put
// at FSpielIndex, which must still index the same match as when the dialog opened.
bool TSpielBearbeitenZustand::Uebernehmen(const TSpielUebernehmenEvent& AOnVorUebernehmen) {
    const auto R = Datensatz();
    const auto B = Pruefen(R);
    if (!B.Fehler.empty()) {
        const auto Satz = M("cSbAenderungNichtMoeglichText", "Die Änderung kann nicht übernommen werden.");
        FRueckfragen.Ansagen(Satz);
        FRueckfragen.Textdialog(Satz, Satz + Zeilenende + Zeilenende + NummerierteListe(B.Fehler),
                                TMeldungsklang::Fehler);
        return false;
    }
    if (!B.Warnungen.empty()) {
        const auto Satz = M("cSbWarnungUebernehmenText", "Es gibt Warnungen. Trotzdem übernehmen?");
        FRueckfragen.Ansagen(Satz);
        if (!Bestaetigen(FRueckfragen, Satz, Satz + Zeilenende + Zeilenende + NummerierteListe(B.Warnungen),
                         Translate("ScheduleDialogs", "ApplyMatchAnyway", "Spiel &trotzdem übernehmen"),
                         AbbrechenText(), false, TMeldungsklang::Warnung)) {
            return false;
        }
    }
    if (AOnVorUebernehmen && !AOnVorUebernehmen(FSpiel, FNeuS, R)) {
        return false;
    }
    // A blank record opened through Init has FNeuS false but index -1, so it is added as well.
    if (FNeuS || FSpielIndex < 0) {
        FSpielplan->Add(R);
    } else {
        FSpielplan->Put(FSpielIndex, R);
    }
    return true;
}

} // namespace rundora
