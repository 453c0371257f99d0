/*
 * Holds the scorer dialog's state on a copy of one match and writes it back only on OK. Init
 * copies the record, tidies its scorer lists and builds the rows of side 1. After that, side, row
 * and goal kind pick the count being edited, and each valid count typed is written into the copy
 * at once. Uebernehmen tidies the lists again and copies the record to the one given to Init. The
 * free functions read and clamp entry counts, work out a player's side, sum a phase per side and
 * build the lines that compare scorers with the result.
 */
#include "results/TorschuetzenEingabe.h"

#include "evaluation/Rangliste.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace rundora {

namespace {

using enum TTorart;

// The five count fields of an entry, in this order. Rows index their counts by the kind's ordinal,
// and the table columns after the player follow the same order.
constexpr std::array AlleTorarten = {taRegulaer, taVerlaengerung, taFreiwurf, taEigentor,
                                     taEigentorVerlaengerung};

// Texts of the scorer dialog. E below looks keys up in the result dialog's section instead, for
// the info lines and the error text.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("ScorerEdit", AKey, ADefault);
}

std::string E(std::string_view AKey, std::string_view ADefault) {
    return Translate("ResultEdit", AKey, ADefault);
}

// The field of a kind; const or not as the entry.
template <typename TEintrag> auto& Feld(TEintrag& AEintrag, TTorart AArt) {
    // The free-throw kind maps to StrafwurfTore. taRegulaer and any value not listed fall through
    // to Tore.
    switch (AArt) {
    case taVerlaengerung:
        return AEintrag.VerlaengerungTore;
    case taFreiwurf:
        return AEintrag.StrafwurfTore;
    case taEigentor:
        return AEintrag.Eigentore;
    case taEigentorVerlaengerung:
        return AEintrag.VerlaengerungEigentore;
    case taRegulaer:
        break;
    }
    return AEintrag.Tore;
}

// Negative values become 0 and values above MaxSpielerTore become MaxSpielerTore, e.g. -3 is
// stored as 0.
int32_t Begrenzt(int64_t AWert) {
    return static_cast<int32_t>(std::clamp<int64_t>(AWert, 0, MaxSpielerTore));
}

// Side 2 maps to the second list and every other value to the first. This includes 0, as in
// BevorzugteMannschaft when no winner is set.
std::size_t ListenIndex(int ASeite) {
    return ASeite == 2 ? 1 : 0;
}

// The list's entry of a player, or nullptr; const or not as the list.
template <typename TListe> auto* EintragVon(TListe& AListe, int32_t AId) {
    const auto Treffer =
        std::find_if(AListe.begin(), AListe.end(), [AId](const TSpielertoreRec& A) { return A.Id == AId; });
    return Treffer == AListe.end() ? nullptr : &*Treffer;
}

// Adds the counts onto the list's entry of the same player, or appends the entry.
void Hinzufuegen(TSpielertoreListe& AListe, const TSpielertoreRec& AEintrag) {
    // The sum is taken in 64 bits. In EintraegeEinsortieren both operands were clamped beforehand,
    // and TorwertSetzen clamps the total again.
    auto* Vorhanden = EintragVon(AListe, AEintrag.Id);
    if (Vorhanden == nullptr) {
        AListe.push_back(AEintrag);
        return;
    }
    for (const auto Art : AlleTorarten) {
        TorwertSetzen(
            *Vorhanden, Art,
            static_cast<int32_t>(int64_t{TorwertLesen(*Vorhanden, Art)} + TorwertLesen(AEintrag, Art)));
    }
}

void LeereEntfernen(TSpielertoreListe& AListe) {
    std::erase_if(AListe, EintragLeer);
}

// A player belongs to a team when the team's roster lists the player's id.
bool InMannschaft(const TMannschaften& AMannschaften, int32_t AMannschaftId, int32_t ASpielerId) {
    return AMannschaften.FindSpielerIndex(AMannschaften.FindIndex(AMannschaftId), ASpielerId) >= 0;
}

// The side an entry of list AListenSeite counts for.
int ZaehlSeite(const TSpielRec& ASpiel, const TMannschaften& AMannschaften, int AListenSeite,
               int32_t ASpielerId) {
    // Players who are not uniquely known, or who are in neither team, count for the list they were
    // entered in.
    return SpielerSeite(ASpiel, AMannschaften, ASpielerId).value_or(AListenSeite);
}

// Entries that stay are taken first, so that each list keeps its order and moved entries
// follow behind.
void EintraegeEinsortieren(TSpielRec& ASpiel, const TMannschaften& AMannschaften) {
    // Entries are copied by value, so the clamping below never touches ASpiel until the final
    // move. Example: list 1 holds A (team 1) and B (team 2), list 2 holds C. The first pass gives
    // [A] and [C]; the second appends B, giving [C, B]. Two entries of one player end up merged by
    // Hinzufuegen.
    std::array<TSpielertoreListe, 2> Neu;
    for (const bool BleibtS : {true, false}) {
        for (int Seite = 1; Seite <= 2; ++Seite) {
            for (auto Eintrag : ASpiel.Spielertore[ListenIndex(Seite)]) {
                const int Ziel = ZaehlSeite(ASpiel, AMannschaften, Seite, Eintrag.Id);
                if ((Ziel == Seite) == BleibtS) {
                    // Counts from a file may lie outside what the dialog can show and type.
                    for (const auto Art : AlleTorarten) {
                        TorwertSetzen(Eintrag, Art, TorwertLesen(Eintrag, Art));
                    }
                    Hinzufuegen(Neu[ListenIndex(Ziel)], Eintrag);
                }
            }
        }
    }
    // Both lists are replaced together. The loops above read the old lists, so they must stay
    // intact until here.
    ASpiel.Spielertore = std::move(Neu);
}

std::string Paar(std::string_view AMuster, int64_t A, int64_t B) {
    return Format(AMuster, {A, B});
}

} // namespace

int32_t TorwertLesen(const TSpielertoreRec& AEintrag, TTorart AArt) {
    return Feld(AEintrag, AArt);
}

// Every write through here is clamped, so a count above MaxSpielerTore is stored at the bound.
void TorwertSetzen(TSpielertoreRec& AEintrag, TTorart AArt, int32_t AWert) {
    Feld(AEintrag, AArt) = Begrenzt(AWert);
}

// Entries for which this holds are dropped from the lists and listed as rows only when their
// player is on the roster or is the unknown player.
bool EintragLeer(const TSpielertoreRec& AEintrag) {
    return std::all_of(AlleTorarten.begin(), AlleTorarten.end(),
                       [&](TTorart AArt) { return TorwertLesen(AEintrag, AArt) == 0; });
}

// Gives nothing for a negative id or for an id that occurs more than once among the players. A
// player found in both teams counts for side 1, since team 1 is checked first.
std::optional<int> SpielerSeite(const TSpielRec& ASpiel, const TMannschaften& AMannschaften,
                                int32_t ASpielerId) {
    if (ASpielerId < 0 || !AMannschaften.SpielerIdEindeutig(ASpielerId)) {
        return std::nullopt;
    }
    if (InMannschaft(AMannschaften, ASpiel.IdM1, ASpielerId)) {
        return 1;
    }
    if (InMannschaft(AMannschaften, ASpiel.IdM2, ASpielerId)) {
        return 2;
    }
    return std::nullopt;
}

// A side's total is its own players' goals plus the own goals of players counting for the other
// side. Example: a team-1 entry with Tore 2 and a team-2 entry with Eigentore 1 give side 1 three
// regular goals. Own goals never count in the free-throw phase.
int64_t TorsummeJePhase(const TSpielRec& ASpiel, int ASeite, TTorphase APhase,
                        const TMannschaften& AMannschaften) {
    int64_t Summe = 0;
    for (int Liste = 1; Liste <= 2; ++Liste) {
        for (const auto& Eintrag : ASpiel.Spielertore[ListenIndex(Liste)]) {
            const bool EigeneS = ZaehlSeite(ASpiel, AMannschaften, Liste, Eintrag.Id) == ASeite;
            switch (APhase) {
            case TTorphase::tpRegulaer:
                Summe += EigeneS ? Eintrag.Tore : Eintrag.Eigentore;
                break;
            case TTorphase::tpVerlaengerung:
                Summe += EigeneS ? Eintrag.VerlaengerungTore : Eintrag.VerlaengerungEigentore;
                break;
            case TTorphase::tpFreiwurf:
                Summe += EigeneS ? Eintrag.StrafwurfTore : 0;
                break;
            }
        }
    }
    return Summe;
}

// Example: a knock-out match ending 2:2 after regular time and 1:1 after extra time is level at
// 3:3, so this holds once side 1 or 2 is chosen as the winner.
bool FreiwurfEntscheidungS(const TSpielRec& ASpiel) {
    const int64_t Gesamt1 = int64_t{ASpiel.Tore[0]} + ASpiel.VerlaengerungTore[0];
    const int64_t Gesamt2 = int64_t{ASpiel.Tore[1]} + ASpiel.VerlaengerungTore[1];
    return KoRunde(ASpiel.Runde) && Gesamt1 == Gesamt2 &&
           (ASpiel.BevorzugteMannschaft == 1 || ASpiel.BevorzugteMannschaft == 2);
}

// Entries are sorted first, then the fields the match cannot have are cleared, and empty entries
// go last so that entries emptied by the clearing are dropped too.
void TorschuetzenBereinigen(TSpielRec& ASpiel, const TMannschaften& AMannschaften) {
    EintraegeEinsortieren(ASpiel, AMannschaften);
    // Outside a knock-out round, extra-time goals are zeroed both in the result and in every
    // entry. The check below then fails as well, since it also needs a knock-out round.
    if (!KoRunde(ASpiel.Runde)) {
        ASpiel.VerlaengerungTore = {};
        for (auto& Liste : ASpiel.Spielertore) {
            for (auto& Eintrag : Liste) {
                Eintrag.VerlaengerungTore = 0;
                Eintrag.VerlaengerungEigentore = 0;
            }
        }
    }
    // Without a shootout decision, the hits, the winner and each player's hits are cleared. A
    // winner chosen while the totals differ is therefore reset to 0.
    if (!FreiwurfEntscheidungS(ASpiel)) {
        ASpiel.FreiwurfTreffer = {};
        ASpiel.BevorzugteMannschaft = 0;
        for (auto& Liste : ASpiel.Spielertore) {
            for (auto& Eintrag : Liste) {
                Eintrag.StrafwurfTore = 0;
            }
        }
    }
    for (auto& Liste : ASpiel.Spielertore) {
        LeereEntfernen(Liste);
    }
}

// The column captions after the player follow the order of AlleTorarten: T, VL, FW, ET, ET VL.
TSpielTorschuetzenTexte SpielTorschuetzenTexte() {
    TSpielTorschuetzenTexte X;
    X.Caption = T("cTsFormCaption", "Torschützen eingeben");
    X.Mannschaft = T("cTsLblTorFuerCaption", "&Mannschaft:");
    X.Spieler = T("cTsLblSpielerCaption", "&Spieler dieser Mannschaft:");
    X.Torart = T("cTsLblTorartCaption", "Tor&art:");
    X.Anzahl = T("cTsLeAnzahlCaption", "T&oranzahl:");
    X.Ok = T("cTsBtnOkCaption", "O&K");
    X.Schliessen = T("cTsBtnAbbrechenCaption", "S&chließen");
    X.TorwertLoeschen = T("cTsPuTorwertLoeschenCaption", "Aktuellen Torwert &löschen");
    X.Spalten = {T("cTsLvCaption0", "Spieler"), T("cTsLvCaption1", "T"),  T("cTsLvCaption2", "VL"),
                 T("cTsLvCaption3", "FW"),      T("cTsLvCaption4", "ET"), T("cTsLvCaption5", "ET VL")};
    return X;
}

std::string TorartText(TTorart AArt) {
    switch (AArt) {
    case taVerlaengerung:
        return T("cTsTorartVerlaengerungText", "Verlängerungstor");
    case taFreiwurf:
        return T("cTsTorartFreiwurfText", "FW-Treffer");
    case taEigentor:
        return T("cTsTorartEigentorText", "Eigentor regulär");
    case taEigentorVerlaengerung:
        return T("cTsTorartEigentorVerlaengerungText", "Eigentor Verlängerung");
    case taRegulaer:
        break;
    }
    return T("cTsTorartNormalText", "Reguläres Tor");
}

std::string UnbekannterSpielerText() {
    return T("cTsUnbekannterSpielerText", "Unbekannter Spieler");
}

std::string TorphasenName(TTorphase APhase) {
    switch (APhase) {
    case TTorphase::tpVerlaengerung:
        return T("PhaseExtraTimeGoals", "Verlängerungstore");
    case TTorphase::tpFreiwurf:
        return T("PhasePenaltyShootout", "FW");
    case TTorphase::tpRegulaer:
        break;
    }
    return T("PhaseRegularGoals", "Reguläre Tore");
}

// Equal pairs give a one-pair "fits" line. Any difference gives both the entered and the expected
// pair.
std::string TorschuetzenVergleichZeile(const std::string& APhasenName,
                                       const std::array<int64_t, 2>& AEingetragen,
                                       const std::array<int64_t, 2>& AErwartet) {
    if (AEingetragen == AErwartet) {
        return Format(E("cEgInfoTorschuetzenPhasePassendText", "Torschützen %s: passt, eingetragen %d:%d."),
                      {APhasenName, AEingetragen[0], AEingetragen[1]});
    }
    return Format(E("cEgInfoTorschuetzenPhaseAbweichungText",
                    "Torschützen %s: Abweichung, eingetragen %d:%d, erwartet %d:%d."),
                  {APhasenName, AEingetragen[0], AEingetragen[1], AErwartet[0], AErwartet[1]});
}

// The caller's record is only pointed to and must outlive this state until Uebernehmen, which is
// the only place it is written. Names are looked up from the unchanged ids, and tidying works on
// the copy alone.
void TSpielTorschuetzenZustand::Init(TSpielRec& ASpiel) {
    FZiel = &ASpiel;
    FSpiel = ASpiel;
    FMannschaftNamen = {MannschaftName(FSpiel.IdM1), MannschaftName(FSpiel.IdM2)};
    TorschuetzenBereinigen(FSpiel, FMannschaften);
    FTorart = taRegulaer;
    SetMannschaft(1);
}

bool TSpielTorschuetzenZustand::KoS() const {
    return KoRunde(FSpiel.Runde);
}

// Other values are ignored. Clearing the selection first makes ListeFuellen pick row 0 of the new
// side, and the count text then shows that row's value.
void TSpielTorschuetzenZustand::SetMannschaft(int ASeite) {
    if (ASeite != 1 && ASeite != 2) {
        return;
    }
    FSeite = ASeite;
    FAuswahl.reset();
    ListeFuellen();
    AnzahlZeigen();
}

// Extra-time kinds are offered only in a knock-out round, and the free-throw kind only while
// FreiwurfS holds.
std::vector<TTorartEintrag> TSpielTorschuetzenZustand::Torarten() const {
    std::vector<TTorartEintrag> Liste;
    for (const auto Art : AlleTorarten) {
        const bool VerlaengerungS = Art == taVerlaengerung || Art == taEigentorVerlaengerung;
        if ((VerlaengerungS && !KoS()) || (Art == taFreiwurf && !FreiwurfS())) {
            continue;
        }
        Liste.push_back({TorartText(Art), Art});
    }
    return Liste;
}

// A kind that is not offered is ignored. Switching the kind replaces any typed text with the
// stored count of the new kind.
void TSpielTorschuetzenZustand::SetTorart(TTorart AArt) {
    const auto Liste = Torarten();
    if (std::none_of(Liste.begin(), Liste.end(), [AArt](const TTorartEintrag& A) { return A.Art == AArt; })) {
        return;
    }
    FTorart = AArt;
    AnzahlZeigen();
}

bool TSpielTorschuetzenZustand::EigentorArtS() const {
    return FTorart == taEigentor || FTorart == taEigentorVerlaengerung;
}

// Nothing clears the selection, and the count then shows 0. A row past the end is ignored.
void TSpielTorschuetzenZustand::SetAuswahl(std::optional<std::size_t> AZeile) {
    if (AZeile && *AZeile >= FZeilen.size()) {
        return;
    }
    FAuswahl = AZeile;
    AnzahlZeigen();
}

// Example: " 12 " gives 12. "12a", "+3", "-1", an empty text and numbers beyond int32 all give
// nothing, and so does a value above MaxSpielerTore, which is refused rather than clamped.
std::optional<int32_t> TSpielTorschuetzenZustand::AnzahlLesen(std::string_view AText) {
    const auto Text = Trimmen(AText);
    int32_t Wert = -1;
    const auto* Ende = Text.data() + Text.size();
    const auto [Stelle, Fehler] = std::from_chars(Text.data(), Ende, Wert);
    if (Text.empty() || Fehler != std::errc{} || Stelle != Ende || Wert < 0 || Wert > MaxSpielerTore) {
        return std::nullopt;
    }
    return Wert;
}

// The text is kept even when it is invalid, so the count already stored stays and Uebernehmen can
// still refuse the text.
void TSpielTorschuetzenZustand::SetAnzahlText(std::string_view AText) {
    FAnzahlText = std::string(AText);
    if (const auto Wert = AnzahlLesen(FAnzahlText)) {
        WertSetzen(*Wert);
    }
}

// Needs a selected row. The count text then shows 0.
void TSpielTorschuetzenZustand::TorwertLoeschen() {
    if (!FAuswahl) {
        return;
    }
    WertSetzen(0);
    AnzahlZeigen();
}

// On invalid text the message is both announced and shown as an error, and nothing is written
// back. Without a prior Init, FZiel is null and OK still succeeds, writing nothing.
bool TSpielTorschuetzenZustand::Uebernehmen() {
    const auto Wert = AnzahlLesen(FAnzahlText);
    if (!Wert) {
        const auto Text = E("cEgFehlerToreText", "Bitte gültige Tore eingeben.");
        FRueckfragen.Ansagen(Text);
        FRueckfragen.Fehler(Text);
        return false;
    }
    WertSetzen(*Wert);
    TorschuetzenBereinigen(FSpiel, FMannschaften);
    ListeFuellen();
    if (FZiel != nullptr) {
        *FZiel = FSpiel;
    }
    return true;
}

// Rows always include the unknown player, so after ListeFuellen row 0 exists and FAuswahl is in
// range. Setting 0 for a player with no entry creates none, and an entry whose counts all become 0
// is removed.
void TSpielTorschuetzenZustand::WertSetzen(int32_t AWert) {
    if (!FAuswahl) {
        return;
    }
    const int32_t Id = FZeilen[*FAuswahl].SpielerId;
    auto& Liste = FSpiel.Spielertore[ListenIndex(FSeite)];
    if (auto* Eintrag = EintragVon(Liste, Id)) {
        TorwertSetzen(*Eintrag, FTorart, AWert);
    } else if (AWert > 0) {
        TSpielertoreRec Neu;
        Neu.Id = Id;
        TorwertSetzen(Neu, FTorart, AWert);
        Liste.push_back(Neu);
    }
    LeereEntfernen(Liste);
    ListeFuellen();
}

// Rows come in this order: the roster of the side's team, then the unknown player, then further
// players with non-empty entries in this side's list. A player appears only once. The previous
// selection is found again by player id, falling back to row 0.
void TSpielTorschuetzenZustand::ListeFuellen() {
    const bool GewaehltS = FAuswahl && *FAuswahl < FZeilen.size();
    const int32_t BisherId = GewaehltS ? FZeilen[*FAuswahl].SpielerId : 0;
    const auto& Liste = FSpiel.Spielertore[ListenIndex(FSeite)];

    std::vector<int32_t> Ids;
    std::unordered_set<int32_t> Gesehen;
    const auto Aufnehmen = [&](int32_t AId) {
        if (Gesehen.insert(AId).second) {
            Ids.push_back(AId);
        }
    };
    TMannschaftRec Mannschaft;
    if (FMannschaften.FindMannschaft(FSeite == 1 ? FSpiel.IdM1 : FSpiel.IdM2, Mannschaft)) {
        for (const auto& Spieler : Mannschaft.Spieler) {
            Aufnehmen(Spieler.Id);
        }
    }
    Aufnehmen(UnbekannterSpielerId);
    for (const auto& Eintrag : Liste) {
        if (!EintragLeer(Eintrag)) {
            Aufnehmen(Eintrag.Id);
        }
    }

    FZeilen.clear();
    for (const auto Id : Ids) {
        TTorschuetzenZeile Zeile{Id, SpielerText(Id), {}};
        if (const auto* Eintrag = EintragVon(Liste, Id)) {
            for (const auto Art : AlleTorarten) {
                Zeile.Anzahlen[static_cast<std::size_t>(Art)] = TorwertLesen(*Eintrag, Art);
            }
        }
        FZeilen.push_back(std::move(Zeile));
    }
    FAuswahl = 0;
    for (std::size_t i = 0; GewaehltS && i < FZeilen.size(); ++i) {
        if (FZeilen[i].SpielerId == BisherId) {
            FAuswahl = i;
            break;
        }
    }
}

// Overwrites any typed text with the stored count of the selected row for the current kind.
void TSpielTorschuetzenZustand::AnzahlZeigen() {
    const int32_t Wert = FAuswahl ? FZeilen[*FAuswahl].Anzahlen[static_cast<std::size_t>(FTorart)] : 0;
    FAnzahlText = std::to_string(Wert);
}

// Number, first and last name are trimmed and joined by single spaces, skipping empty parts: "7",
// "" and "X" give "7 X". An unknown id, or one whose parts are all empty, shows as the number
// itself.
std::string TSpielTorschuetzenZustand::SpielerText(int32_t AId) const {
    if (AId < 0) {
        return UnbekannterSpielerText();
    }
    TSpielerRec Spieler;
    if (!FMannschaften.FindSpieler(AId, Spieler)) {
        return std::to_string(AId);
    }
    std::string Text;
    for (const auto& Teil : {Spieler.Nummer, Spieler.Vorname, Spieler.Nachname}) {
        const auto Getrimmt = Trimmen(Teil);
        if (!Getrimmt.empty()) {
            Text += (Text.empty() ? "" : " ") + Getrimmt;
        }
    }
    return Text.empty() ? std::to_string(AId) : Text;
}

// A team that cannot be found is shown by its id.
std::string TSpielTorschuetzenZustand::MannschaftName(int32_t AId) const {
    TMannschaftRec Mannschaft;
    if (!FMannschaften.FindMannschaft(AId, Mannschaft)) {
        return std::to_string(AId);
    }
    return MannschaftAnzeigeName(Mannschaft, FMannschaften.NationS);
}

// Hits count as recorded when either the result or any entry holds some. Example: a result of 2:1
// with scorers summing to 2:0 gives "deviation, entered 2:0, expected 2:1". Ids below 0 never
// trigger the line on foreign players.
std::vector<std::string> TSpielTorschuetzenZustand::TorschuetzenZeilen() const {
    bool EingetragenS = false;
    bool FremderS = false;
    bool FreiwurfTrefferS = FSpiel.FreiwurfTreffer != std::array<int32_t, 2>{};
    for (const auto& Liste : FSpiel.Spielertore) {
        for (const auto& Eintrag : Liste) {
            if (EintragLeer(Eintrag)) {
                continue;
            }
            EingetragenS = true;
            FremderS =
                FremderS || (Eintrag.Id >= 0 && !InMannschaft(FMannschaften, FSpiel.IdM1, Eintrag.Id) &&
                             !InMannschaft(FMannschaften, FSpiel.IdM2, Eintrag.Id));
            FreiwurfTrefferS = FreiwurfTrefferS || Eintrag.StrafwurfTore != 0;
        }
    }
    if (!EingetragenS) {
        return {E("cEgInfoTorschuetzenKeineText", "Torschützen: noch nichts eingetragen.")};
    }
    std::vector<std::string> Zeilen;
    if (FremderS) {
        Zeilen.push_back(
            E("cEgInfoTorschuetzenUngueltigerSpielerText",
              "Torschützen: Mindestens ein Eintrag gehört nicht zu den aktuellen Mannschaften."));
    }
    const auto Vergleich = [&](TTorphase APhase, const std::array<int32_t, 2>& AErwartet) {
        Zeilen.push_back(TorschuetzenVergleichZeile(TorphasenName(APhase),
                                                    {TorsummeJePhase(FSpiel, 1, APhase, FMannschaften),
                                                     TorsummeJePhase(FSpiel, 2, APhase, FMannschaften)},
                                                    {AErwartet[0], AErwartet[1]}));
    };
    Vergleich(TTorphase::tpRegulaer, FSpiel.Tore);
    if (KoS()) {
        Vergleich(TTorphase::tpVerlaengerung, FSpiel.VerlaengerungTore);
    }
    if (FreiwurfS()) {
        if (FreiwurfTrefferS) {
            Vergleich(TTorphase::tpFreiwurf, FSpiel.FreiwurfTreffer);
        } else {
            Zeilen.push_back(E("cEgInfoTorschuetzenFwNichtErfasstText",
                               "Torschützen FW: keine FW-Treffer erfasst. Der FW-Sieger kann trotzdem das "
                               "Spiel entscheiden."));
        }
    }
    return Zeilen;
}

// The lines appear in this order: match, pairing, regular goals, extra time in knock-out rounds,
// then hits and winner while FreiwurfS holds, then the scorer comparison and the general hint. The
// own-goal hint is added only while an own-goal kind is selected.
std::vector<std::string> TSpielTorschuetzenZustand::InfoZeilen() const {
    std::vector<std::string> Zeilen;
    Zeilen.push_back(Format(T("cTsInfoSpielCaption", "Spiel: %d (%s)"),
                            {int64_t{FSpiel.SpielNr}, RundenName(FSpiel.Runde)}));
    Zeilen.push_back(
        Format(T("cTsInfoPaarungCaption", "%s - %s"), {FMannschaftNamen[0], FMannschaftNamen[1]}));
    Zeilen.push_back(
        Paar(T("cTsInfoErgebnisCaption", "Reguläre Tore: %d:%d"), FSpiel.Tore[0], FSpiel.Tore[1]));
    if (KoS()) {
        Zeilen.push_back(Paar(T("cTsInfoVerlaengerungCaption", "Verlängerungstore: %d:%d"),
                              FSpiel.VerlaengerungTore[0], FSpiel.VerlaengerungTore[1]));
    }
    if (FreiwurfS()) {
        Zeilen.push_back(FSpiel.FreiwurfTreffer != std::array<int32_t, 2>{}
                             ? Paar(T("cTsInfoFreiwurfCaption", "FW-Treffer: %d:%d"),
                                    FSpiel.FreiwurfTreffer[0], FSpiel.FreiwurfTreffer[1])
                             : T("cTsInfoFreiwurfNichtErfasstText", "FW-Treffer: nicht erfasst."));
        Zeilen.push_back(Format(E("cEgFreiwurfMannschaftText", "%s gewinnt nach Freiwürfen"),
                                {FMannschaftNamen[ListenIndex(FSpiel.BevorzugteMannschaft)]}));
    }
    for (auto& Zeile : TorschuetzenZeilen()) {
        Zeilen.push_back(std::move(Zeile));
    }
    Zeilen.push_back(
        T("cTsInfoAllgemeinHinweisText",
          "Hinweis: Strafwürfe während der regulären Spielzeit werden als normale Tore unter T "
          "eingetragen. FW meint nur Freiwurftreffer zur Entscheidung. VL und FW zählen nicht für "
          "Beste Offensive/Beste Defensive."));
    if (EigentorArtS()) {
        Zeilen.push_back(T("cTsInfoEigentorHinweisText",
                           "Eigentor-Hinweis: Eigentore zählen im Ergebnis für den Gegner, werden aber beim "
                           "verursachenden Spieler als ET geführt."));
    }
    return Zeilen;
}

// Lines are joined by CRLF with no separator after the last one.
std::string TSpielTorschuetzenZustand::InfoText() const {
    std::string Text;
    for (const auto& Zeile : InfoZeilen()) {
        Text += (Text.empty() ? "" : "\r\n") + Zeile;
    }
    return Text;
}

} // namespace rundora
