/*
 * Computes the ranking table for one category and one selection, such as the preliminary round, a
 * group, the intermediate round, the overall statistics or the final standings. RanglisteBerechnen
 * rejects selections that are not tables, then runs a TRanglistenRechner through a fixed sequence:
 * choose the teams, create one row per team, book the matches that feed the selection, apply the
 * withdrawal rule, stable-sort by the base order, and, once every match is played, resolve ties by
 * direct comparison. Rows collect note codes in a '/'-joined string, and that string later drives
 * PlatzText, EntscheidungNoetig and the displayed cells.
 */
#include "evaluation/Rangliste.h"

#include "data/Namen.h"
#include "data/Platzhalter.h"
#include "evaluation/Basisordnung.h"
#include "evaluation/Spielausgang.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace rundora {

namespace {

// Code() indexes the array by the integer value of a THinweisCode, so every code must cast to an
// index below this count; HinweisCodeText handles eight codes.
constexpr std::size_t AnzahlCodes = 8;

// The code texts, fetched once per computation.
std::array<std::string, AnzahlCodes> CodesLaden() {
    std::array<std::string, AnzahlCodes> Codes;
    for (std::size_t i = 0; i < AnzahlCodes; ++i) {
        Codes[i] = HinweisCodeText(static_cast<THinweisCode>(i));
    }
    return Codes;
}

// Indexes only; it performs no translation, which CodesLaden has already done for all codes.
const std::string& Code(const std::array<std::string, AnzahlCodes>& ACodes, THinweisCode ACode) {
    return ACodes[static_cast<std::size_t>(ACode)];
}

// Computes one table; the 100 table calls it again for the group tables.
class TRanglistenRechner {
public:
    // Each calculator fetches its own code texts and computes a single result; the group tables
    // for the intermediate round are built by separate calculators.
    TRanglistenRechner(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl, bool AGewaehltS)
        : FBasis(ABasis), FCodes(CodesLaden()), FGewaehltS(AGewaehltS) {
        FErgebnis.Auswahl = AAuswahl;
        FErgebnis.DamenS = ADamenS;
        // The championship mode is on only when it was chosen and the category actually has a
        // guest team; the simple mode is then judged with guest matches left out.
        FErgebnis.MeisterschaftS = MeisterschaftAktiv(ABasis, ADamenS, AGewaehltS);
        FErgebnis.EinfacherModusS = EinfacherModus(ABasis, ADamenS, FErgebnis.MeisterschaftS);
        // The final standings keep guests while the sporting course decides the places; they
        // are taken out only afterwards.
        FGaesteAusS =
            FErgebnis.MeisterschaftS && !(AAuswahl == AuswahlEndstand && !FErgebnis.EinfacherModusS);
    }

    // The order of the steps matters. Rows must exist before matches are booked, because booking
    // looks rows up by id. The withdrawal points are added before sorting. The stable sort keeps
    // list order among equal rows, so tie resolution starts from a fixed order. The result is
    // moved out, so each calculator supports only one call.
    TRanglistenErgebnis Berechnen(const std::optional<std::vector<int32_t>>& AMannschaften) {
        ZeilenAnlegen(AMannschaften ? *AMannschaften : MannschaftenWaehlen());
        SpieleBuchen();
        AusstiegsregelAnwenden();
        std::stable_sort(FErgebnis.Zeilen.begin(), FErgebnis.Zeilen.end(), KommtInBasisordnungVor<TRangRec>);
        // Ties are broken only when no match is open and at least one match was counted; the
        // overall statistics never get them broken.
        if (FErgebnis.Auswahl != AuswahlGesamtstatistik && FErgebnis.Zaehler.Offen == 0 &&
            FErgebnis.Zaehler.Gezaehlt > 0) {
            GleichstaendeAufloesen();
        }
        return std::move(FErgebnis);
    }

private:
    // An id with no team record, such as a placeholder code, is treated as no guest.
    bool Gast(int32_t AId) const {
        const auto* M = FBasis.Mannschaft(AId);
        return M != nullptr && M->GastS;
    }

    // Only real team ids are checked for withdrawal, so a placeholder side never counts as
    // withdrawn.
    bool Ausgeschieden(int32_t AId) const { return IstMannschaftId(AId) && FBasis.Ausgeschieden(AId); }

    // A match whose category cannot be determined belongs to neither table.
    bool ZurKategorie(const TSpielRec& ASpiel) const {
        const auto Kategorie = FBasis.Kategorie(ASpiel);
        return Kategorie && *Kategorie == FErgebnis.DamenS;
    }

    bool FilterErfuellt(const TSpielRec& ASpiel) const {
        return !FGaesteAusS || (!Gast(ASpiel.IdM1) && !Gast(ASpiel.IdM2));
    }

    // This is the complete test a match must pass before it is booked or given withdrawal points.
    bool Speist(const TSpielRec& ASpiel) const {
        return RundeSpeistAuswahl(FErgebnis.Auswahl, ASpiel.Runde) && ZurKategorie(ASpiel) &&
               FilterErfuellt(ASpiel) && SpielGueltig(ASpiel, FBasis);
    }

    std::optional<std::size_t> Zeile(int32_t AId) const {
        const auto Treffer = FZeilenIndex.find(AId);
        if (Treffer == FZeilenIndex.end()) {
            return std::nullopt;
        }
        return Treffer->second;
    }

    // Teams of the category, in list order, that appear in a match of the category feeding the
    // evaluation (played or not, valid or not).
    std::vector<int32_t> TeilnehmerVon(const std::vector<TRundentyp>& ARunden, int32_t AGruppe) const {
        std::unordered_set<int32_t> Beteiligt;
        for (const auto& Spiel : FBasis.Spiele()) {
            if (std::find(ARunden.begin(), ARunden.end(), Spiel.Runde) == ARunden.end() ||
                !ZurKategorie(Spiel) || !FilterErfuellt(Spiel)) {
                continue;
            }
            Beteiligt.insert(Spiel.IdM1);
            Beteiligt.insert(Spiel.IdM2);
        }
        std::vector<int32_t> Ids;
        // Walking the team list, rather than the set, keeps the list order and drops every id that
        // is not a listed team, including placeholder codes.
        for (const auto& M : FBasis.Mannschaften()) {
            if (M.DamenS == FErgebnis.DamenS && Beteiligt.contains(M.Id) &&
                (AGruppe == 0 || M.Gruppe == AGruppe)) {
                Ids.push_back(M.Id);
            }
        }
        return Ids;
    }

    std::vector<TRundentyp> RundenDerAuswahl() const {
        std::vector<TRundentyp> Runden;
        // Every round type is tried; the final standings take all of them, so a team that played
        // only knock-out matches still gets a row.
        for (int32_t r = 0; r < EnumAnzahl<TRundentyp>(); ++r) {
            const auto Runde = static_cast<TRundentyp>(r);
            // The final standings list every team with any match; only the table rounds count.
            if (FErgebnis.Auswahl == AuswahlEndstand || RundeSpeistAuswahl(FErgebnis.Auswahl, Runde)) {
                Runden.push_back(Runde);
            }
        }
        return Runden;
    }

    // Counts every member of the group in the category, whether or not it has a match; in
    // championship mode guests are not counted.
    int GruppenGroesse(int32_t AGruppe) const {
        int Anzahl = 0;
        for (const auto& M : FBasis.Mannschaften()) {
            if (M.DamenS == FErgebnis.DamenS && M.Gruppe == AGruppe &&
                !(FErgebnis.MeisterschaftS && M.GastS)) {
                ++Anzahl;
            }
        }
        return Anzahl;
    }

    std::vector<int32_t> MannschaftenWaehlen() const {
        // The group selections double as group numbers: the selection value itself is compared
        // with each team's group.
        const int32_t Gruppe = FErgebnis.Auswahl == AuswahlGruppe1 || FErgebnis.Auswahl == AuswahlGruppe2
                                   ? FErgebnis.Auswahl
                                   : 0;
        // Only when both groups have at least three teams does the intermediate round take the top
        // three of each group; otherwise it takes the teams that appear in its feeding matches.
        if (FErgebnis.Auswahl == AuswahlZwischenrunde && GruppenGroesse(1) >= 3 && GruppenGroesse(2) >= 3) {
            return Zwischenrundenteilnehmer();
        }
        return TeilnehmerVon(RundenDerAuswahl(), Gruppe);
    }

    // The first three of each group. A guest in those places that may not advance did not
    // qualify: the teams of the intermediate-round matches did, so they are taken instead, and
    // until those matches name teams the best three teams that may advance.
    std::vector<int32_t> Zwischenrundenteilnehmer() const {
        // Guests may be barred from later rounds by the plan settings of the category.
        const bool GaesteSperrenS = !FBasis.PlanEinstellungen(FErgebnis.DamenS).GastFolgerundenS;
        bool GastGesperrtS = false;
        std::vector<int32_t> Ersten;
        std::vector<int32_t> OhneGaeste;
        for (const int32_t Gruppe : {AuswahlGruppe1, AuswahlGruppe2}) {
            // Each group table is a full computation, including its tie resolution, so the top
            // three reflect the settled order.
            const auto Tabelle = RanglisteBerechnen(FBasis, FErgebnis.DamenS, Gruppe, FGewaehltS);
            int OhneGaesteAnzahl = 0;
            for (std::size_t i = 0; i < Tabelle.Zeilen.size(); ++i) {
                const int32_t Id = Tabelle.Zeilen[i].Id;
                const bool GastS = Gast(Id);
                // The first three rows are taken even if one is a guest; whether a guest is among
                // them decides which list is returned.
                if (i < 3) {
                    Ersten.push_back(Id);
                    GastGesperrtS = GastGesperrtS || (GaesteSperrenS && GastS);
                }
                // The fallback keeps the best three non-guests of each group. For example, a group
                // ordered A, G (guest), B, C yields A, G, B here and A, B, C in the fallback.
                if (!GastS && OhneGaesteAnzahl < 3) {
                    OhneGaeste.push_back(Id);
                    ++OhneGaesteAnzahl;
                }
            }
        }
        if (!GastGesperrtS) {
            return Ersten;
        }
        // Once intermediate-round matches name real teams, those teams are the qualifiers, in list
        // order.
        auto Teilnehmer = TeilnehmerVon({TRundentyp::rtZwischenrunde}, 0);
        return Teilnehmer.empty() ? OhneGaeste : Teilnehmer;
    }

    // Skips unknown ids, duplicate ids and, when guests are excluded, guest teams. The index is
    // recorded before the push, so it equals the row's position until sorting.
    void ZeilenAnlegen(const std::vector<int32_t>& AIds) {
        for (const auto Id : AIds) {
            const auto* M = FBasis.Mannschaft(Id);
            if (M == nullptr || FZeilenIndex.contains(Id) || (FGaesteAusS && M->GastS)) {
                continue;
            }
            TRangRec Rang;
            Rang.Id = Id;
            Rang.Name = MannschaftAnzeigeName(*M, FBasis.NationS());
            // A negative group number is stored as 0.
            Rang.Gruppe = std::max<int32_t>(M->Gruppe, 0);
            if (FBasis.Ausgeschieden(Id)) {
                Rang.AusgeschiedenS = true;
                HinweisCodeAnfuegen(Rang, Code(FCodes, THinweisCode::Ausstieg));
            }
            FZeilenIndex.emplace(Id, FErgebnis.Zeilen.size());
            FErgebnis.Zeilen.push_back(std::move(Rang));
        }
    }

    // The checks run in a fixed order. A match involving a withdrawn team is only marked, and
    // AusstiegsregelAnwenden gives its points. A side without a row skips the match. Open and
    // unscored matches are only counted. Everything else is scored.
    void SpieleBuchen() {
        for (const auto& Spiel : FBasis.Spiele()) {
            if (!Speist(Spiel)) {
                continue;
            }
            const auto Z1 = Zeile(Spiel.IdM1);
            const auto Z2 = Zeile(Spiel.IdM2);
            if (Ausgeschieden(Spiel.IdM1) || Ausgeschieden(Spiel.IdM2)) {
                for (const auto& Z : {Z1, Z2}) {
                    if (Z) {
                        HinweisCodeAnfuegen(FErgebnis.Zeilen[*Z], Code(FCodes, THinweisCode::Ausstieg));
                    }
                }
                continue;
            }
            // A side can lack a row because it is a placeholder or because the team is not in this
            // table; only the first case raises the placeholder count.
            if (!Z1 || !Z2) {
                if (IstPlatzhalter(Spiel.IdM1) || IstPlatzhalter(Spiel.IdM2)) {
                    ++FErgebnis.Zaehler.Platzhalter;
                }
                continue;
            }
            auto& R1 = FErgebnis.Zeilen[*Z1];
            auto& R2 = FErgebnis.Zeilen[*Z2];
            // A single open match blocks tie resolution for the whole table and makes
            // EntscheidungNoetig return false.
            if (Spiel.SpielStatus == TSpielStatus::ssOffen) {
                ++FErgebnis.Zaehler.Offen;
                continue;
            }
            if (Spiel.SpielStatus == TSpielStatus::ssOhneWertung) {
                ++FErgebnis.Zaehler.OhneWertung;
                HinweisCodeAnfuegen(R1, Code(FCodes, THinweisCode::OhneWertung));
                HinweisCodeAnfuegen(R2, Code(FCodes, THinweisCode::OhneWertung));
                continue;
            }
            const auto W = SpielWertung(Spiel, true, FBasis.PunkteSieg());
            if (!W.Gewertet) {
                continue;
            }
            // When both sides failed to appear, the match is booked with its goals and points, but
            // neither side gets a win, draw or loss.
            const bool ErgebnisS = Spiel.SpielStatus != TSpielStatus::ssBeideNichtAngetreten;
            RangBuchen(R1, W.Tore1, W.Tore2, W.Punkte1, W.Strafe1, ErgebnisS);
            RangBuchen(R2, W.Tore2, W.Tore1, W.Punkte2, W.Strafe2, ErgebnisS);
            ++FErgebnis.Zaehler.Gezaehlt;
            // Head-to-head results are kept in the stored orientation; PaarBilanz and
            // DirekterVergleich read them from here.
            FErgebnis.DirektSpiele.push_back(
                {Spiel.IdM1, Spiel.IdM2, W.Tore1, W.Tore2, W.Punkte1, W.Punkte2});
            SonderCodesAnfuegen(Spiel.SpielStatus, R1, R2);
        }
    }

    // Only the side concerned is marked, except when both failed to appear.
    void SonderCodesAnfuegen(TSpielStatus AStatus, TRangRec& R1, TRangRec& R2) const {
        const auto& NA = Code(FCodes, THinweisCode::NichtAngetreten);
        const auto& Abb = Code(FCodes, THinweisCode::Abbruch);
        switch (AStatus) {
        case TSpielStatus::ssM1NichtAngetreten:
            HinweisCodeAnfuegen(R1, NA);
            break;
        case TSpielStatus::ssM2NichtAngetreten:
            HinweisCodeAnfuegen(R2, NA);
            break;
        case TSpielStatus::ssBeideNichtAngetreten:
            HinweisCodeAnfuegen(R1, NA);
            HinweisCodeAnfuegen(R2, NA);
            break;
        case TSpielStatus::ssM1Abgebrochen:
            HinweisCodeAnfuegen(R1, Abb);
            break;
        case TSpielStatus::ssM2Abgebrochen:
            HinweisCodeAnfuegen(R2, Abb);
            break;
        default:
            break;
        }
    }

    // A team that withdrew: each of its fixtures becomes a 0:0 that the opponent wins on points,
    // played or not, and none of them counts as a match played.
    void AusstiegsregelAnwenden() {
        // Matches where both sides or neither side withdrew are skipped. Played or not, the
        // remaining side gets the win points without any games, goals or win being added. With a
        // win worth 2, for example, each such match adds 2 points to the opponent's row.
        for (const auto& Spiel : FBasis.Spiele()) {
            const bool Aus1 = Ausgeschieden(Spiel.IdM1);
            const bool Aus2 = Ausgeschieden(Spiel.IdM2);
            if (Aus1 == Aus2 || !Speist(Spiel)) {
                continue;
            }
            const auto Z1 = Zeile(Spiel.IdM1);
            const auto Z2 = Zeile(Spiel.IdM2);
            if (!Z1 || !Z2) {
                continue;
            }
            FErgebnis.Zeilen[Aus1 ? *Z2 : *Z1].Punkte += FBasis.PunkteSieg();
            ++FErgebnis.Zaehler.GegenAusgeschiedene;
            // These matches count as booked, so a table whose only matches involve withdrawn teams
            // still qualifies for tie resolution.
            ++FErgebnis.Zaehler.Gezaehlt;
        }
    }

    // AErstePosition is a 0-based row. If no placeholder refers to this table, every place is
    // relevant. With four referenced places, a run starting at row 3 (place 4) is relevant, while
    // one starting at row 4 is not.
    bool Relevant(std::size_t AErstePosition) const {
        const int32_t Plaetze = RelevanteQualifikationsPlaetze(FBasis, FErgebnis.Auswahl, FErgebnis.DamenS);
        return Plaetze < 1 || static_cast<std::size_t>(Plaetze) >= AErstePosition + 1;
    }

    // After the sort, equal rows sit next to each other; a run ends at the first row with a
    // different standing or a different withdrawal flag.
    void GleichstaendeAufloesen() {
        // The lambda captures this calculator, and DirekterVergleich uses it to ask for a recorded
        // decision between two teams.
        const TEntscheidungsAbfrage Entscheidung = [this](int32_t AId1, int32_t AId2) {
            return EntscheidungSuchen(FBasis, FErgebnis.Auswahl, FErgebnis.DamenS, AId1, AId2,
                                      FErgebnis.EinfacherModusS);
        };
        auto& Zeilen = FErgebnis.Zeilen;
        for (std::size_t Erste = 0; Erste < Zeilen.size();) {
            std::size_t Letzte = Erste;
            while (Letzte + 1 < Zeilen.size() && GleicherStand(Zeilen[Erste], Zeilen[Letzte + 1]) &&
                   Zeilen[Erste].AusgeschiedenS == Zeilen[Letzte + 1].AusgeschiedenS) {
                ++Letzte;
            }
            // Teams that left all end with empty rows behind every active team; nothing can or
            // need be decided among them.
            if (Letzte > Erste && !Zeilen[Erste].AusgeschiedenS) {
                LaufAufloesen(Erste, Letzte, Entscheidung);
            }
            Erste = Letzte + 1;
        }
    }

    // The rows of the run are moved out into a map keyed by id and written back in the order the
    // direct comparison returns, each with the notes its marks call for.
    void LaufAufloesen(std::size_t AErste, std::size_t ALetzte, const TEntscheidungsAbfrage& AEntscheidung) {
        std::vector<int32_t> Ids;
        std::unordered_map<int32_t, TRangRec> Vorher;
        for (std::size_t i = AErste; i <= ALetzte; ++i) {
            Ids.push_back(FErgebnis.Zeilen[i].Id);
            Vorher.emplace(FErgebnis.Zeilen[i].Id, std::move(FErgebnis.Zeilen[i]));
        }
        const auto Vergleich = DirekterVergleich(Ids, FErgebnis.DirektSpiele, AEntscheidung);
        for (std::size_t k = 0; k < Vergleich.Zeilen.size(); ++k) {
            auto& Rang = FErgebnis.Zeilen[AErste + k];
            Rang = std::move(Vorher.at(Vergleich.Zeilen[k].Id));
            for (const auto Marke : Vergleich.Zeilen[k].Marken) {
                // A direct-comparison mark becomes the direct code, a decision mark becomes the
                // free-throw code, and any other mark becomes the equality code.
                const auto Art = Marke == TVergleichsMarke::Direkt         ? THinweisCode::Direkt
                                 : Marke == TVergleichsMarke::Entscheidung ? THinweisCode::Freiwurf
                                                                           : THinweisCode::Gleich;
                HinweisCodeAnfuegen(Rang, Code(FCodes, Art));
            }
        }
        // A tie nothing separates needs a decision only where its places feed a later round.
        for (const auto& [Von, Bis] : Vergleich.OffeneLaeufe) {
            if (!Relevant(AErste + static_cast<std::size_t>(Von))) {
                continue;
            }
            for (auto i = AErste + static_cast<std::size_t>(Von); i <= AErste + static_cast<std::size_t>(Bis);
                 ++i) {
                for (const auto Art : {THinweisCode::Direkt, THinweisCode::Freiwurf, THinweisCode::Unklar}) {
                    HinweisCodeAnfuegen(FErgebnis.Zeilen[i], Code(FCodes, Art));
                }
            }
        }
    }

    // The base must outlive the calculator, since only a reference is kept.
    const TAuswertungsbasis& FBasis;
    const std::array<std::string, AnzahlCodes> FCodes;
    const bool FGewaehltS;
    bool FGaesteAusS = false;
    TRanglistenErgebnis FErgebnis;
    // Maps team id to row position. It is valid only before the stable sort, which is why every
    // lookup through Zeile happens in the booking steps that run first.
    std::unordered_map<int32_t, std::size_t> FZeilenIndex;
};

// Points and goal difference of the first team over the counted matches between the two.
struct TPaarBilanz {
    int64_t Punkte1 = 0;
    int64_t Punkte2 = 0;
    int64_t Diff1 = 0;
};

// Matches stored the other way round are added with the sides swapped, so the result is always
// seen from AId1's side.
TPaarBilanz PaarBilanz(const TDirektSpiele& ASpiele, int32_t AId1, int32_t AId2) {
    TPaarBilanz B;
    for (const auto& S : ASpiele) {
        if (S.Id1 == AId1 && S.Id2 == AId2) {
            B.Punkte1 += S.Punkte1;
            B.Punkte2 += S.Punkte2;
            B.Diff1 += S.Tore1 - S.Tore2;
        } else if (S.Id1 == AId2 && S.Id2 == AId1) {
            B.Punkte1 += S.Punkte2;
            B.Punkte2 += S.Punkte1;
            B.Diff1 += S.Tore2 - S.Tore1;
        }
    }
    return B;
}

} // namespace

// The difference is recomputed from the totals rather than added up. For example, 3:1 followed by
// 0:2 gives goals 3, against 3, difference 0, one win and one loss.
void RangBuchen(TRangRec& ARang, int64_t AFuer, int64_t AGegen, int64_t APunkte, int64_t AStrafe,
                bool AErgebnisS) {
    ++ARang.Sp;
    ARang.Tore += AFuer;
    ARang.Gegen += AGegen;
    ARang.Diff = ARang.Tore - ARang.Gegen;
    ARang.Punkte += APunkte;
    ARang.Strafe += AStrafe;
    // When neither side turned up the match counts, but nobody won, drew or lost.
    if (AErgebnisS) {
        if (AFuer > AGegen) {
            ++ARang.S;
        } else if (AFuer == AGegen) {
            ++ARang.U;
        } else {
            ++ARang.N;
        }
    }
}

// The best offense and best defense selections are not tables, so RanglisteBerechnen returns an
// empty result for them.
bool TabellenAuswahl(int32_t AAuswahl) {
    switch (AAuswahl) {
    case AuswahlVorrunde:
    case AuswahlGruppe1:
    case AuswahlGruppe2:
    case AuswahlZwischenrunde:
    case AuswahlGesamtstatistik:
    case AuswahlEndstand:
        return true;
    default:
        return false;
    }
}

std::string AuswahlName(int32_t AAuswahl) {
    switch (AAuswahl) {
    case AuswahlVorrunde:
        return Translate("Schedule", "cSpT3AuswahlVorrunde", "Vorrunde/Gesamt");
    case AuswahlGruppe1:
    case AuswahlGruppe2:
        // The group selection value is printed as the group number.
        return Format(Translate("Schedule", "cSpT3AuswahlGruppe", "Gruppe %d"), {int64_t{AAuswahl}});
    case AuswahlZwischenrunde:
        return Translate("Schedule", "cSpT3AuswahlZwischenrunde", "Zwischenrunde");
    case AuswahlGesamtstatistik:
        return Translate("Schedule", "cSpT3AuswahlGesamtstatistik", "Gesamtstatistik");
    case AuswahlEndstand:
        return Translate("Schedule", "cSpT3AuswahlEndstand", "Endstand");
    case AuswahlBesteOffensive:
        return Translate("Schedule", "cSpT3AuswahlBesteOffensive", "Beste Offensive");
    case AuswahlBesteDefensive:
        return Translate("Schedule", "cSpT3AuswahlBesteDefensive", "Beste Defensive");
    default:
        return {};
    }
}

bool RundeSpeistAuswahl(int32_t AAuswahl, TRundentyp ARunde) {
    using enum TRundentyp;
    switch (AAuswahl) {
    case AuswahlVorrunde:
        return ARunde == rtPunkterunde || ARunde == rtHinRueck || ARunde == rtGruppenspiele;
    case AuswahlGruppe1:
    case AuswahlGruppe2:
        return ARunde == rtGruppenspiele;
    case AuswahlZwischenrunde:
        return ARunde == rtGruppenspiele || ARunde == rtZwischenrunde;
    case AuswahlEndstand:
        // The final standings take every round except the knock-out rounds.
        return !KoRunde(ARunde);
    case AuswahlGesamtstatistik:
    case AuswahlBesteOffensive:
    case AuswahlBesteDefensive:
        return true;
    default:
        return false;
    }
}

std::string HinweisCodeText(THinweisCode ACode) {
    switch (ACode) {
    case THinweisCode::Direkt:
        return Translate("Schedule", "cSpT3HinweisDirekt", "DV");
    case THinweisCode::Freiwurf:
        return Translate("Schedule", "cSpT3HinweisFreiwurf", "FW");
    case THinweisCode::Unklar:
        return Translate("Schedule", "cSpT3HinweisUnklar", "!");
    case THinweisCode::Gleich:
        return Translate("Schedule", "cSpT3HinweisGleich", "=");
    case THinweisCode::NichtAngetreten:
        return Translate("Schedule", "cSpT3HinweisNichtAngetreten", "NA");
    case THinweisCode::Abbruch:
        return Translate("Schedule", "cSpT3HinweisAbbruch", "Abb");
    case THinweisCode::OhneWertung:
        return Translate("Schedule", "cSpT3HinweisOhneWertung", "oW");
    case THinweisCode::Ausstieg:
        return Translate("Schedule", "cSpT3HinweisAusstieg", "AUS");
    }
    // Reached only for a value outside the listed codes.
    return {};
}

// Compares whole '/'-separated segments, so one code never matches part of another. For example,
// in "DV/NA" a search for "NA" checks "DV" first; the next find then returns npos, Ende becomes 5,
// and "NA" matches.
bool HinweisEnthaelt(std::string_view AHinweis, std::string_view ACode) {
    std::size_t Anfang = 0;
    while (Anfang <= AHinweis.size()) {
        const auto Ende = std::min(AHinweis.find('/', Anfang), AHinweis.size());
        if (AHinweis.substr(Anfang, Ende - Anfang) == ACode) {
            return true;
        }
        Anfang = Ende + 1;
    }
    return false;
}

// Appends the code with a '/' separator unless the row already carries it, so repeated booking
// never duplicates a note.
void HinweisCodeAnfuegen(TRangRec& ARang, std::string_view ACode) {
    if (HinweisEnthaelt(ARang.Hinweis, ACode)) {
        return;
    }
    if (!ARang.Hinweis.empty()) {
        ARang.Hinweis += '/';
    }
    ARang.Hinweis += ACode;
}

std::string MannschaftAnzeigeName(const TMannschaftRec& AMannschaft, bool ANationS) {
    static constexpr std::array<const char*, 4> Vorgaben = {"", " (%s)", " (Gast)", " (%s, Gast)"};
    // The guest flag adds 2 and a shown nation adds 1, which picks one of four translated
    // suffixes; the nation is always passed to Format.
    const std::size_t Index = (AMannschaft.GastS ? 2 : 0) + (ANationS && !AMannschaft.Nation.empty() ? 1 : 0);
    const auto Zusatz = Translate("Schedule", "cSpNationGast." + std::to_string(Index), Vorgaben[Index]);
    return AMannschaft.Name + Format(Zusatz, {AMannschaft.Nation});
}

// False unless the mode was chosen and at least one team of the category is a guest.
bool MeisterschaftAktiv(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftGewaehltS) {
    if (!AMeisterschaftGewaehltS) {
        return false;
    }
    const auto& Liste = ABasis.Mannschaften();
    return std::any_of(Liste.begin(), Liste.end(),
                       [&](const TMannschaftRec& M) { return M.DamenS == ADamenS && M.GastS; });
}

// True only when at least one counted match of the category exists and every one of them is a
// points round or a home-and-away round; any other round ends the check with false. In
// championship mode, matches with a guest are ignored.
bool EinfacherModus(const TAuswertungsbasis& ABasis, bool ADamenS, bool AMeisterschaftS) {
    const auto Gast = [&](int32_t AId) {
        const auto* M = ABasis.Mannschaft(AId);
        return M != nullptr && M->GastS;
    };
    bool PunkterundeS = false;
    for (const auto& Spiel : ABasis.Spiele()) {
        const auto Kategorie = ABasis.Kategorie(Spiel);
        if (!Kategorie || *Kategorie != ADamenS ||
            (AMeisterschaftS && (Gast(Spiel.IdM1) || Gast(Spiel.IdM2)))) {
            continue;
        }
        if (Spiel.Runde == TRundentyp::rtPunkterunde || Spiel.Runde == TRundentyp::rtHinRueck) {
            PunkterundeS = true;
        } else {
            return false;
        }
    }
    return PunkterundeS;
}

TRanglistenErgebnis RanglisteBerechnen(const TAuswertungsbasis& ABasis, bool ADamenS, int32_t AAuswahl,
                                       bool AMeisterschaftGewaehltS,
                                       const std::optional<std::vector<int32_t>>& AMannschaften) {
    // A non-table selection returns an empty result that still carries its selection and category.
    if (!TabellenAuswahl(AAuswahl)) {
        TRanglistenErgebnis Leer;
        Leer.Auswahl = AAuswahl;
        Leer.DamenS = ADamenS;
        return Leer;
    }
    return TRanglistenRechner(ABasis, ADamenS, AAuswahl, AMeisterschaftGewaehltS).Berechnen(AMannschaften);
}

// Finds the highest place that placeholder codes of the matching kind and category refer to in the
// schedule, or 0 when none or for other selections. For group codes, the hundreds select the group
// and the rest is the place: N = 203 counts as place 3 of group 2.
int32_t RelevanteQualifikationsPlaetze(const TAuswertungsbasis& ABasis, int32_t AAuswahl, bool ADamenS) {
    int32_t Art = 0;
    if (AAuswahl == AuswahlVorrunde) {
        Art = static_cast<int32_t>(TPlatzhalterArt::Vorrunde);
    } else if (AAuswahl == AuswahlZwischenrunde) {
        Art = static_cast<int32_t>(TPlatzhalterArt::Zwischenrunde);
    } else if (AAuswahl == AuswahlGruppe1 || AAuswahl == AuswahlGruppe2) {
        Art = static_cast<int32_t>(TPlatzhalterArt::Gruppe);
    } else {
        return 0;
    }
    int32_t Hoechster = 0;
    for (const auto& Spiel : ABasis.Spiele()) {
        for (const auto Id : {Spiel.IdM1, Spiel.IdM2}) {
            const auto Code = PlatzhalterDekodieren(Id);
            if (!Code || Code->DamenS != ADamenS || Code->Art != Art) {
                continue;
            }
            if (Art == static_cast<int32_t>(TPlatzhalterArt::Gruppe)) {
                if (Code->N / 100 == AAuswahl) {
                    Hoechster = std::max(Hoechster, Code->N % 100);
                }
            } else {
                Hoechster = std::max(Hoechster, Code->N);
            }
        }
    }
    return Hoechster;
}

// Tables of other selections never need a decision, and neither does a table with open matches or
// nothing counted. Otherwise a decision is needed when any row carries the unclear code, or when
// two active equal rows have identical head-to-head points and difference and EntscheidungSuchen
// answers -2.
bool EntscheidungNoetig(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle) {
    const auto A = ATabelle.Auswahl;
    if (!TabellenAuswahl(A) || A == AuswahlGesamtstatistik) {
        return false;
    }
    if (ATabelle.Zaehler.Offen > 0 || ATabelle.Zaehler.Gezaehlt == 0) {
        return false;
    }
    // The final standings of a tournament of knock-out rounds only need no table decision; with
    // no counted table match that case is already covered above.
    const auto Unklar = HinweisCodeText(THinweisCode::Unklar);
    const auto& Zeilen = ATabelle.Zeilen;
    for (const auto& Rang : Zeilen) {
        if (HinweisEnthaelt(Rang.Hinweis, Unklar)) {
            return true;
        }
    }
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        for (std::size_t j = i + 1; j < Zeilen.size(); ++j) {
            const auto& R1 = Zeilen[i];
            const auto& R2 = Zeilen[j];
            if (R1.AusgeschiedenS || R2.AusgeschiedenS || !GleicherStand(R1, R2)) {
                continue;
            }
            const auto Bilanz = PaarBilanz(ATabelle.DirektSpiele, R1.Id, R2.Id);
            if (Bilanz.Punkte1 == Bilanz.Punkte2 && Bilanz.Diff1 == 0 &&
                EntscheidungSuchen(ABasis, A, ATabelle.DamenS, R1.Id, R2.Id, ATabelle.EinfacherModusS) ==
                    -2) {
                return true;
            }
        }
    }
    return false;
}

// Widens from the given row in both directions across neighbours that carry the unclear code and
// have an equal standing. A single marked row, or a row outside the table, gives no range.
std::optional<std::pair<std::size_t, std::size_t>> OffeneReihung(const TRanglistenErgebnis& ATabelle,
                                                                 std::size_t AZeile) {
    const auto& Zeilen = ATabelle.Zeilen;
    const auto Unklar = HinweisCodeText(THinweisCode::Unklar);
    const auto Offen = [&](std::size_t A) { return HinweisEnthaelt(Zeilen[A].Hinweis, Unklar); };
    if (AZeile >= Zeilen.size() || !Offen(AZeile)) {
        return std::nullopt;
    }
    std::size_t Erste = AZeile;
    while (Erste > 0 && Offen(Erste - 1) && GleicherStand(Zeilen[Erste - 1], Zeilen[Erste])) {
        --Erste;
    }
    std::size_t Letzte = AZeile;
    while (Letzte + 1 < Zeilen.size() && Offen(Letzte + 1) &&
           GleicherStand(Zeilen[Letzte], Zeilen[Letzte + 1])) {
        ++Letzte;
    }
    if (Erste == Letzte) {
        return std::nullopt;
    }
    return std::pair{Erste, Letzte};
}

std::string PlatzText(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                      std::size_t AZeile) {
    const auto& Zeilen = ATabelle.Zeilen;
    // Teams whose order is still undecided ("!") stand on the range of places they share: the
    // order of their rows is no ranking yet and must not be read as one.
    if (const auto Lauf = OffeneReihung(ATabelle, AZeile)) {
        // A range over rows 2 to 4 is shown as "3-5".
        return Format("%d-%d",
                      {static_cast<int64_t>(Lauf->first + 1), static_cast<int64_t>(Lauf->second + 1)});
    }
    // Teams ranked equal on purpose share a place.
    std::size_t Platz = AZeile;
    // Walks back over equal rows as long as EntscheidungSuchen answers -1 for each adjacent pair.
    // If rows 0 and 1 are such a pair, row 1 shows "1". A row outside the table keeps its own
    // number.
    while (Platz > 0 && Platz < Zeilen.size() && GleicherStand(Zeilen[Platz - 1], Zeilen[Platz]) &&
           EntscheidungSuchen(ABasis, ATabelle.Auswahl, ATabelle.DamenS, Zeilen[Platz - 1].Id,
                              Zeilen[Platz].Id, ATabelle.EinfacherModusS) == -1) {
        --Platz;
    }
    return std::to_string(Platz + 1);
}

// Twelve translated titles, in the same order as the cells of RangZellen.
std::vector<std::string> RangSpaltenTitel() {
    static constexpr std::array<const char*, 12> Vorgaben = {"Pl", "Mannschaft", "Sp", "S",   "U",   "N",
                                                             "T",  "GT",         "D",  "Pkt", "Str", "Info"};
    std::vector<std::string> Titel;
    for (std::size_t i = 0; i < Vorgaben.size(); ++i) {
        Titel.push_back(Translate("Schedule", "cSpT3LvCaptionsArr." + std::to_string(i), Vorgaben[i]));
    }
    return Titel;
}

std::vector<std::string> RangZellen(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                    std::size_t AZeile) {
    if (AZeile >= ATabelle.Zeilen.size()) {
        // A row outside the table still yields twelve empty cells, so the column count never
        // changes.
        return std::vector<std::string>(12);
    }
    const auto& R = ATabelle.Zeilen[AZeile];
    return {PlatzText(ABasis, ATabelle, AZeile),
            R.Name,
            std::to_string(R.Sp),
            std::to_string(R.S),
            std::to_string(R.U),
            std::to_string(R.N),
            std::to_string(R.Tore),
            std::to_string(R.Gegen),
            std::to_string(R.Diff),
            std::to_string(R.Punkte),
            std::to_string(R.Strafe),
            R.Hinweis};
}

} // namespace rundora
