/*
 * Decides whether a stored match may be evaluated at all, and turns it into a counted outcome, a
 * knock-out winner and a short result text. SpielGueltig is the gate: SpielWertung gives zeros for
 * an invalid match, and SpielEntschieden and KoSiegerErmitteln both build on these checks. A
 * played match is scored by its regular plus extra-time goals. A level score can still be decided
 * by free throws, which the record holds as BevorzugteMannschaft 1 or 2. No function keeps state,
 * so the results depend only on the match and the evaluation base.
 */
#include "evaluation/Spielausgang.h"

#include "data/Platzhalter.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <array>

namespace rundora {

namespace {

// Regular plus extra-time goals of one side, the score that decides a played match.
int64_t Gesamttore(const TSpielRec& ASpiel, int ASeite) {
    // The cast comes before the addition, so the sum is taken in 64 bits and two large 32-bit
    // counts cannot overflow.
    return static_cast<int64_t>(ASpiel.Tore[ASeite]) + ASpiel.VerlaengerungTore[ASeite];
}

// A team id must name a team the base knows, and a placeholder must be well-formed. Any other id
// is accepted, because it stands for a side not yet filled.
bool SeiteGueltig(int32_t AId, const TAuswertungsbasis& ABasis) {
    if (IstMannschaftId(AId)) {
        return ABasis.Mannschaft(AId) != nullptr;
    }
    if (IstPlatzhalter(AId)) {
        return PlatzhalterWohlgeformt(AId);
    }
    return true; // -999999 ... -1: no team yet
}

} // namespace

bool KoRunde(TRundentyp ARunde) {
    switch (ARunde) {
    case TRundentyp::rtPlatzierung:
    case TRundentyp::rtHalbfinale:
    case TRundentyp::rtFinale:
    case TRundentyp::rtPlatz3:
        return true;
    default:
        return false;
    }
}

// Anything PlatzhalterDekodieren rejects is malformed. For kind 3, N / 100 is the group and N %
// 100 the place, so N = 203 passes while 200 and 3 fail. For kinds 4 and 5 only semifinal numbers
// 1 and 2 are allowed.
bool PlatzhalterWohlgeformt(int32_t ACode) {
    const auto Code = PlatzhalterDekodieren(ACode);
    if (!Code) {
        return false;
    }
    switch (Code->Art) {
    case 1:
    case 2:
        return Code->N >= 1;
    case 3:
        return Code->N / 100 >= 1 && Code->N % 100 >= 1;
    case 4:
    case 5:
        return Code->N == 1 || Code->N == 2;
    default:
        return false;
    }
}

// A negative or repeated match id makes the match unusable. The duplicate test is done by the
// base.
bool SpielGueltig(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis) {
    if (ASpiel.Id < 0 || !ABasis.SpielIdEindeutig(ASpiel.Id)) {
        return false;
    }
    if (!SeiteGueltig(ASpiel.IdM1, ABasis) || !SeiteGueltig(ASpiel.IdM2, ABasis)) {
        return false;
    }
    // Only real team ids are compared, so two identical placeholders on an open match are allowed.
    if (IstMannschaftId(ASpiel.IdM1) && ASpiel.IdM1 == ASpiel.IdM2) {
        return false;
    }
    // Any status other than open, including "without rating", needs two real teams. An open match
    // may still carry placeholders.
    if (ASpiel.SpielStatus != TSpielStatus::ssOffen &&
        (!IstMannschaftId(ASpiel.IdM1) || !IstMannschaftId(ASpiel.IdM2))) {
        return false;
    }
    for (int Seite = 0; Seite < 2; ++Seite) {
        if (ASpiel.Tore[Seite] < 0 || ASpiel.VerlaengerungTore[Seite] < 0 ||
            ASpiel.FreiwurfTreffer[Seite] < 0) {
            return false;
        }
    }
    return true;
}

// Builds a temporary TAuswertungsbasis from the raw lists for this one check. Evaluations that
// check many matches should pass their own base instead.
bool SpielGueltig(const TSpielRec& ASpiel, const TMannschaften& AMannschaften, const TSpielplan& ASpielplan) {
    return SpielGueltig(ASpiel, TAuswertungsbasis(AMannschaften, ASpielplan));
}

bool StatusZaehlt(TSpielStatus AStatus) {
    return AStatus != TSpielStatus::ssOffen && AStatus != TSpielStatus::ssOhneWertung;
}

// With three points for a win, a no-show by side 1 scores 0:5, with Strafe1 = -3, Punkte1 = -3 and
// Punkte2 = 3. If both sides fail to turn up, no goals and no result points are given, and each
// side gets -3. An abandoned match gives 5 goals to the other side and no penalty. An invalid
// match comes back with everything zero and Gewertet false.
TSpielWertung SpielWertung(const TSpielRec& ASpiel, bool AGueltigS, int32_t APunkteSieg) {
    TSpielWertung W;
    if (!AGueltigS) {
        return W;
    }
    const int64_t Sieg = APunkteSieg;
    bool NachToren = true;
    switch (ASpiel.SpielStatus) {
    case TSpielStatus::ssGespielt:
        W.Tore1 = Gesamttore(ASpiel, 0);
        W.Tore2 = Gesamttore(ASpiel, 1);
        break;
    case TSpielStatus::ssM1NichtAngetreten:
        W.Tore2 = 5;
        W.Strafe1 = -Sieg;
        break;
    case TSpielStatus::ssM2NichtAngetreten:
        W.Tore1 = 5;
        W.Strafe2 = -Sieg;
        break;
    case TSpielStatus::ssBeideNichtAngetreten:
        W.Strafe1 = -Sieg;
        W.Strafe2 = -Sieg;
        NachToren = false;
        break;
    case TSpielStatus::ssM1Abgebrochen:
        W.Tore2 = 5;
        break;
    case TSpielStatus::ssM2Abgebrochen:
        W.Tore1 = 5;
        break;
    default: // open, without rating, or a state no file should hold
        return W;
    }
    W.Gewertet = true;
    if (NachToren) {
        // A draw is worth one point also when a win is worth three.
        if (W.Tore1 > W.Tore2) {
            W.Punkte1 = Sieg;
        } else if (W.Tore1 < W.Tore2) {
            W.Punkte2 = Sieg;
        } else {
            W.Punkte1 = 1;
            W.Punkte2 = 1;
        }
    }
    // The penalty is added after the result points, so a side's Punkte can go negative.
    W.Punkte1 += W.Strafe1;
    W.Punkte2 += W.Strafe2;
    return W;
}

TSpielWertung SpielWertung(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis) {
    return SpielWertung(ASpiel, SpielGueltig(ASpiel, ABasis), ABasis.PunkteSieg());
}

// Outside knock-out rounds, any non-open state counts as decided, including "without rating". In a
// knock-out round, a played match needs unequal totals or a free-throw decision. One-sided
// no-shows and abandonments count as decided, while a double no-show does not.
bool SpielEntschieden(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis) {
    if (!IstMannschaftId(ASpiel.IdM1) || !IstMannschaftId(ASpiel.IdM2) || !SpielGueltig(ASpiel, ABasis)) {
        return false;
    }
    if (!KoRunde(ASpiel.Runde)) {
        return ASpiel.SpielStatus != TSpielStatus::ssOffen;
    }
    switch (ASpiel.SpielStatus) {
    case TSpielStatus::ssGespielt:
        return Gesamttore(ASpiel, 0) != Gesamttore(ASpiel, 1) || ASpiel.BevorzugteMannschaft == 1 ||
               ASpiel.BevorzugteMannschaft == 2;
    case TSpielStatus::ssM1NichtAngetreten:
    case TSpielStatus::ssM2NichtAngetreten:
    case TSpielStatus::ssM1Abgebrochen:
    case TSpielStatus::ssM2Abgebrochen:
        return true;
    default:
        return false;
    }
}

// A one-sided no-show or abandonment is decided by its 5:0 or 0:5 score from SpielWertung. Level
// counted goals fall back to BevorzugteMannschaft.
std::optional<TKoErgebnis> KoSiegerErmitteln(const TSpielRec& ASpiel, const TAuswertungsbasis& ABasis) {
    if (!IstMannschaftId(ASpiel.IdM1) || !IstMannschaftId(ASpiel.IdM2) || ABasis.Ausgeschieden(ASpiel.IdM1) ||
        ABasis.Ausgeschieden(ASpiel.IdM2)) {
        return std::nullopt;
    }
    const auto W = SpielWertung(ASpiel, ABasis);
    if (!W.Gewertet) {
        return std::nullopt;
    }
    const TKoErgebnis Seite1{ASpiel.IdM1, ASpiel.IdM2};
    const TKoErgebnis Seite2{ASpiel.IdM2, ASpiel.IdM1};
    if (W.Tore1 != W.Tore2) {
        return W.Tore1 > W.Tore2 ? Seite1 : Seite2;
    }
    if (ASpiel.BevorzugteMannschaft == 1) {
        return Seite1;
    }
    if (ASpiel.BevorzugteMannschaft == 2) {
        return Seite2;
    }
    return std::nullopt;
}

namespace {

// Only a played match that is level after extra time counts, and only when a side is marked as
// winner.
bool FreiwurfEntschiedenS(const TSpielRec& ASpiel) {
    return ASpiel.SpielStatus == TSpielStatus::ssGespielt && Gesamttore(ASpiel, 0) == Gesamttore(ASpiel, 1) &&
           (ASpiel.BevorzugteMannschaft == 1 || ASpiel.BevorzugteMannschaft == 2);
}

} // namespace

// Without a free-throw decision, or without a name callback, the result is the plain ErgebnisText.
std::string ErgebnisTextMitSieger(const TSpielRec& ASpiel,
                                  const std::function<std::string(int32_t AId)>& AName) {
    std::string Text = ErgebnisText(ASpiel);
    if (!FreiwurfEntschiedenS(ASpiel) || !AName) {
        return Text;
    }
    const std::string Sieger = AName(ASpiel.BevorzugteMannschaft == 1 ? ASpiel.IdM1 : ASpiel.IdM2);
    return Format(Translate("ScheduleDirect", "AfterPenaltiesWinner", "%s, Sieger %s"), {Text, Sieger});
}

std::string ErgebnisText(const TSpielRec& ASpiel) {
    switch (ASpiel.SpielStatus) {
    case TSpielStatus::ssGespielt: {
        const int64_t Tore1 = Gesamttore(ASpiel, 0);
        const int64_t Tore2 = Gesamttore(ASpiel, 1);
        std::string Text = std::to_string(Tore1) + ":" + std::to_string(Tore2);
        // Any extra-time goal adds the marker. Tore 2:2 plus extra time 1:0 gives "3:2 n.V.".
        if (ASpiel.VerlaengerungTore[0] != 0 || ASpiel.VerlaengerungTore[1] != 0) {
            Text += Translate("ScheduleDirect", "AfterExtraTime", " n.V.");
        }
        if (FreiwurfEntschiedenS(ASpiel)) {
            Text += Translate("ScheduleDirect", "AfterPenalties", " n.FW.");
        }
        return Text;
    }
    // The keys name the side that gets the five goals.
    case TSpielStatus::ssM1NichtAngetreten:
        return Translate("ScheduleDirect", "NoShowAbbrevM2", "0:5 n.a.");
    case TSpielStatus::ssM2NichtAngetreten:
        return Translate("ScheduleDirect", "NoShowAbbrevM1", "5:0 n.a.");
    case TSpielStatus::ssBeideNichtAngetreten:
        return Translate("ScheduleDirect", "NoShowBothAbbrev", "0:0 n.a.");
    case TSpielStatus::ssM1Abgebrochen:
        return Translate("ScheduleDirect", "AbandonedAbbrevM2", "0:5 abbr.");
    case TSpielStatus::ssM2Abgebrochen:
        return Translate("ScheduleDirect", "AbandonedAbbrevM1", "5:0 abbr.");
    default:
        return SpielStatusText(ASpiel.SpielStatus);
    }
}

// The translation key is built from the status ordinal. An ordinal outside the eight known states
// gets an empty default text.
std::string SpielStatusText(TSpielStatus AStatus) {
    static constexpr std::array<const char*, 8> Vorgaben = {"Offen",
                                                            "Gespielt",
                                                            "Mannschaft 1 nicht angetreten",
                                                            "Mannschaft 2 nicht angetreten",
                                                            "Beide nicht angetreten",
                                                            "Ohne Wertung",
                                                            "Mannschaft 1 Spiel abgebrochen",
                                                            "Mannschaft 2 Spiel abgebrochen"};
    const auto Ordinal = static_cast<int32_t>(AStatus);
    const std::string Schluessel = "cSpSpielStatusText." + std::to_string(Ordinal);
    const bool BekanntS = Ordinal >= 0 && Ordinal < static_cast<int32_t>(Vorgaben.size());
    return Translate("Schedule", Schluessel, BekanntS ? Vorgaben[static_cast<std::size_t>(Ordinal)] : "");
}

} // namespace rundora
