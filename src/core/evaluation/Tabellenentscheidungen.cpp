/*
 * Finds the pairs of a computed table that need a decision or already carry a stored one, drives
 * the decision dialog and writes the chosen decision into the schedule.
 * EntscheidungsPaareErmitteln fills the dialog state, which keeps a selected pair index and an
 * option index whose four values follow the order of Optionen: 0 first team ahead, 1 second ahead,
 * 2 equal, 3 open. SchalterAktiv and Oeffnen decide beforehand whether the button works and
 * whether the dialog or a message appears. Ok turns the option into a winner id, -1 or -2 and
 * hands it to TabellenEntscheidungSpeichern, which picks the evaluation number to store under.
 */
#include "evaluation/Tabellenentscheidungen.h"

#include "data/Platzhalter.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/DirekterVergleich.h"
#include "evaluation/Endstand.h"
#include "evaluation/Spielausgang.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>

namespace rundora {

namespace {

using enum TSpielStatus;

// Looks up a text of the "Schedule" section, falling back to the given German default.
std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("Schedule", AKey, ADefault);
}

// Points, then goals of the matches between the two in this evaluation; 0 when level.
int DirektVergleichen(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle, int32_t A,
                      int32_t B) {
    // All matches of the pair in either order are summed, so a first and a return match are judged
    // together; goals of 2:1 and 0:1 from A's side with equal points stand 2:2 and give 0.
    int64_t PunkteA = 0, PunkteB = 0, ToreA = 0, ToreB = 0;
    for (const auto& S : ABasis.Spiele()) {
        const bool PaarS = (S.IdM1 == A && S.IdM2 == B) || (S.IdM1 == B && S.IdM2 == A);
        // Skips matches of other pairs, statuses that do not count, the other category and rounds
        // that do not feed this evaluation.
        if (!PaarS || !StatusZaehlt(S.SpielStatus) || ABasis.Kategorie(S) != ATabelle.DamenS ||
            !RundeSpeistAuswahl(ATabelle.Auswahl, S.Runde)) {
            continue;
        }
        const auto W = SpielWertung(S, ABasis);
        if (!W.Gewertet) {
            continue;
        }
        // Played matches use the entered goals; other counting statuses use the goals SpielWertung
        // assigns.
        const int64_t T1 = S.SpielStatus == ssGespielt ? S.Tore[0] : W.Tore1;
        const int64_t T2 = S.SpielStatus == ssGespielt ? S.Tore[1] : W.Tore2;
        // Points and goals are turned from the match's first/second side into A's and B's view.
        const bool AVorneS = S.IdM1 == A;
        PunkteA += AVorneS ? W.Punkte1 : W.Punkte2;
        PunkteB += AVorneS ? W.Punkte2 : W.Punkte1;
        ToreA += AVorneS ? T1 : T2;
        ToreB += AVorneS ? T2 : T1;
    }
    // Positive means A ahead, negative B ahead; goals decide only when points are level.
    if (PunkteA != PunkteB) {
        return PunkteA > PunkteB ? 1 : -1;
    }
    if (ToreA != ToreB) {
        return ToreA > ToreB ? 1 : -1;
    }
    return 0;
}

} // namespace

// Vorrunde takes decisions only when the category has no group matches; groups, intermediate round
// and final standings always do, and every other evaluation never.
bool EntscheidungMoeglich(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle) {
    switch (ATabelle.Auswahl) {
    case AuswahlVorrunde:
        return !GruppenspieleVorhanden(ABasis, ATabelle.DamenS);
    case AuswahlGruppe1:
    case AuswahlGruppe2:
    case AuswahlZwischenrunde:
    case AuswahlEndstand:
        return true;
    default:
        return false;
    }
}

std::vector<TTabellenEntscheidungPaarRec> EntscheidungsPaareErmitteln(const TAuswertungsbasis& ABasis,
                                                                      const TRanglistenErgebnis& ATabelle) {
    std::vector<TTabellenEntscheidungPaarRec> Paare;
    const auto& Z = ATabelle.Zeilen;
    for (std::size_t i = 0; i < Z.size(); ++i) {
        for (std::size_t j = i + 1; j < Z.size(); ++j) {
            // Only a team that left is out; a team that merely met it carries "AUS" as well and
            // must stay decidable.
            if (Z[i].AusgeschiedenS || Z[j].AusgeschiedenS || Z[i].Punkte != Z[j].Punkte ||
                Z[i].Diff != Z[j].Diff || Z[i].Tore != Z[j].Tore ||
                DirektVergleichen(ABasis, ATabelle, Z[i].Id, Z[j].Id) != 0) {
                // A pair is needed only when neither row has left and both are level on points,
                // goal difference, goals and direct comparison.
                continue;
            }
            // Needed pairs come first, in row order, so the dialog lists them before pairs that
            // only carry a stored decision.
            Paare.push_back({Z[i].Id, Z[j].Id, Z[i].Name, Z[j].Name, true});
        }
    }
    // Looks up a row of this table by team id; null when the id has no row.
    const auto Zeile = [&Z](int32_t AId) -> const TRangRec* {
        const auto It = std::find_if(Z.begin(), Z.end(), [AId](const auto& R) { return R.Id == AId; });
        return It == Z.end() ? nullptr : &*It;
    };
    // Stored decisions are looked for under a second number as well: the final standings also
    // under Vorrunde, where TabellenEntscheidungSpeichern can put them, and Vorrunde in simple
    // mode also under the final standings.
    std::vector<int32_t> Auswahlen = {ATabelle.Auswahl};
    if (ATabelle.Auswahl == AuswahlEndstand) {
        Auswahlen.push_back(AuswahlVorrunde);
    } else if (ATabelle.Auswahl == AuswahlVorrunde && ATabelle.EinfacherModusS) {
        Auswahlen.push_back(AuswahlEndstand);
    }
    // The stored decisions are not part of the snapshot's interface; ask for every pair of rows.
    for (const int32_t Auswahl : Auswahlen) {
        for (std::size_t i = 0; i < Z.size(); ++i) {
            for (std::size_t j = i + 1; j < Z.size(); ++j) {
                // -2 from GespeicherteEntscheidung means nothing is stored for the pair under this
                // number.
                if (ABasis.GespeicherteEntscheidung(Auswahl, ATabelle.DamenS, Z[i].Id, Z[j].Id) == -2) {
                    continue;
                }
                // A pair already listed, as needed or from the first number, is not added twice;
                // pairs added here carry BenoetigtS false.
                const bool SchonS = std::any_of(Paare.begin(), Paare.end(), [&](const auto& P) {
                    return (P.Id1 == Z[i].Id && P.Id2 == Z[j].Id) || (P.Id1 == Z[j].Id && P.Id2 == Z[i].Id);
                });
                if (!SchonS && Zeile(Z[i].Id) && Zeile(Z[j].Id)) {
                    Paare.push_back({Z[i].Id, Z[j].Id, Z[i].Name, Z[j].Name, false});
                }
            }
        }
    }
    return Paare;
}

TTabellenentscheidungZustand::TTabellenentscheidungZustand(const TAuswertungsbasis& ABasis,
                                                           const TRanglistenErgebnis& ATabelle,
                                                           TRueckfragen& ARueckfragen,
                                                           std::optional<int32_t> AMarkierteMannschaft)
    : FBasis(ABasis), FRueckfragen(ARueckfragen), FAuswahl(ATabelle.Auswahl), FDamenS(ATabelle.DamenS),
      FEinfacherModusS(ATabelle.EinfacherModusS), FPaare(EntscheidungsPaareErmitteln(ABasis, ATabelle)) {
    // Starts on the first pair, or on none when the list is empty; a marked team moves the start
    // to the first pair containing it, and a team found in no pair keeps the first.
    int Start = FPaare.empty() ? -1 : 0;
    if (AMarkierteMannschaft) {
        for (std::size_t i = 0; i < FPaare.size(); ++i) {
            if (FPaare[i].Id1 == *AMarkierteMannschaft || FPaare[i].Id2 == *AMarkierteMannschaft) {
                Start = static_cast<int>(i);
                break;
            }
        }
    }
    // Selecting also preselects the option that matches what is stored.
    PaarWaehlen(Start);
}

int32_t TTabellenentscheidungZustand::Gefunden(const TTabellenEntscheidungPaarRec& APaar) const {
    // The code below reads a team id of the pair from EntscheidungSuchen as a stored winner, -1 as
    // equal and anything else as open.
    return EntscheidungSuchen(FBasis, FAuswahl, FDamenS, APaar.Id1, APaar.Id2, FEinfacherModusS);
}

std::vector<std::string> TTabellenentscheidungZustand::PaarTexte() const {
    std::vector<std::string> Texte;
    for (const auto& P : FPaare) {
        const int32_t G = Gefunden(P);
        std::string Zusatz;
        // The suffix names the stored winner, equality or open, and adds "not needed" for pairs
        // listed only for a stored decision.
        if (G == P.Id1 || G == P.Id2) {
            Zusatz = Format(P.BenoetigtS ? T("cSpT3EntscheidungPaarGespeichertText", " (gespeichert: %s vor)")
                                         : T("cSpT3EntscheidungPaarGespeichertNichtBenoetigtText",
                                             " (gespeichert: %s vor, nicht benötigt)"),
                            {G == P.Id1 ? P.Name1 : P.Name2});
        } else if (G == -1) {
            Zusatz = P.BenoetigtS ? T("cSpT3EntscheidungPaarGleichText", " (gespeichert: gleich)")
                                  : T("cSpT3EntscheidungPaarGleichNichtBenoetigtText",
                                      " (gespeichert: gleich, nicht benötigt)");
        } else {
            Zusatz = T("cSpT3EntscheidungPaarOffenText", " (offen)");
        }
        Texte.push_back(P.Name1 + " - " + P.Name2 + Zusatz);
    }
    return Texte;
}

void TTabellenentscheidungZustand::PaarWaehlen(int AIndex) {
    // An index outside the list, as -1 from an empty list, clears pair and option, so Optionen and
    // Info return empty and Ok refuses.
    if (AIndex < 0 || AIndex >= static_cast<int>(FPaare.size())) {
        FPaar = -1;
        FOption = -1;
        return;
    }
    FPaar = AIndex;
    const auto& P = FPaare[static_cast<std::size_t>(AIndex)];
    const int32_t G = Gefunden(P);
    // A stored winner Id2 gives 1, a stored equality 2, nothing stored 3.
    FOption = G == P.Id1 ? 0 : G == P.Id2 ? 1 : G == -1 ? 2 : 3;
}

std::vector<std::string> TTabellenentscheidungZustand::Optionen() const {
    if (FPaar < 0) {
        return {};
    }
    const auto& P = FPaare[static_cast<std::size_t>(FPaar)];
    const auto Vor = T("cSpT3EntscheidungVorText", "%s vor %s");
    return {Format(Vor, {P.Name1, P.Name2}), Format(Vor, {P.Name2, P.Name1}),
            T("cSpT3EntscheidungGleichAuswahlText", "Gleich werten"),
            T("cSpT3EntscheidungOffenAuswahlText", "Offen / noch nicht entschieden")};
}

std::string TTabellenentscheidungZustand::Info() const {
    if (FPaar < 0) {
        return {};
    }
    const auto& P = FPaare[static_cast<std::size_t>(FPaar)];
    const int32_t G = Gefunden(P);
    std::string Text =
        Format(T("cSpT3EntscheidungMemoPaarText", "Paar: %s - %s"), {P.Name1, P.Name2}) + "\r\n";
    if (G == P.Id1 || G == P.Id2) {
        const auto& Sieger = G == P.Id1 ? P.Name1 : P.Name2;
        const auto& Anderer = G == P.Id1 ? P.Name2 : P.Name1;
        Text += Format(P.BenoetigtS
                           ? T("cSpT3EntscheidungMemoGespeichertText", "Gespeichert: %s vor %s.")
                           : T("cSpT3EntscheidungMemoGespeichertNichtBenoetigtText",
                               "Gespeichert: %s vor %s. Diese Entscheidung wird aktuell nicht benötigt."),
                       {Sieger, Anderer});
    } else if (G == -1) {
        Text += P.BenoetigtS
                    ? T("cSpT3EntscheidungMemoGleichText",
                        "Gespeichert: Beide Mannschaften werden gleich gewertet.")
                    : T("cSpT3EntscheidungMemoGleichNichtBenoetigtText",
                        "Gespeichert: Beide Mannschaften werden gleich gewertet. Diese Gleichwertung wird "
                        "aktuell nicht benötigt.");
    } else {
        Text += T("cSpT3EntscheidungMemoOffenText", "Status: offen / noch nicht entschieden.");
    }
    // After the stored state the memo explains why the pair is or is not needed and, last, what a
    // decision leaves unchanged.
    Text += "\r\n\r\n";
    Text += P.BenoetigtS
                ? T("cSpT3EntscheidungMemoBenoetigtText", "Diese Tabellenentscheidung wird aktuell benötigt, "
                                                          "weil die Mannschaften in dieser Auswertung "
                                                          "nach Punkten, Tordifferenz, erzielten Toren und "
                                                          "den bisherigen Zusatzkriterien nicht eindeutig "
                                                          "getrennt sind.")
                : T("cSpT3EntscheidungMemoNichtBenoetigtText",
                    "Sie wird derzeit nicht benötigt, weil die Rangliste aktuell bereits durch Punkte, "
                    "Tordifferenz, "
                    "Tore oder direkten Vergleich eindeutig ist. Die Entscheidung oder Gleichwertung bleibt "
                    "gespeichert, falls durch spätere Ergebnisänderungen wieder Gleichstand entsteht.");
    Text +=
        "\r\n\r\n" +
        T("cSpT3EntscheidungMemoHinweisText",
          "Eine Reihungsentscheidung oder Gleichwertung zählt keine Tore und ändert kein Spielergebnis. "
          "Gleich "
          "werten bedeutet: Die Mannschaften bleiben bewusst gleich platziert, wenn das für diese Auswertung "
          "erlaubt bzw. gewünscht ist.") +
        "\r\n";
    return Text;
}

bool TTabellenentscheidungZustand::SchalterAktiv(const TAuswertungsbasis& ABasis,
                                                 const TRanglistenErgebnis& ATabelle) {
    // An evaluation without decisions or a table with fewer than two rows never enables the
    // button.
    if (!EntscheidungMoeglich(ABasis, ATabelle) || ATabelle.Zeilen.size() < 2) {
        return false;
    }
    // Without a needed decision the button still works while EntscheidungSuchen finds something
    // for any pair of rows, so it can be changed or deleted.
    if (EntscheidungNoetig(ABasis, ATabelle)) {
        return true;
    }
    const auto& Z = ATabelle.Zeilen;
    for (std::size_t i = 0; i < Z.size(); ++i) {
        for (std::size_t j = i + 1; j < Z.size(); ++j) {
            if (EntscheidungSuchen(ABasis, ATabelle.Auswahl, ATabelle.DamenS, Z[i].Id, Z[j].Id,
                                   ATabelle.EinfacherModusS) != -2) {
                return true;
            }
        }
    }
    return false;
}

TEntscheidungsStart TTabellenentscheidungZustand::Oeffnen(const TAuswertungsbasis& ABasis,
                                                          const TRanglistenErgebnis& ATabelle,
                                                          TRueckfragen& ARueckfragen) {
    // Each refusal is both announced and shown in an information box.
    const auto Meldung = [&ARueckfragen](const std::string& AText) {
        ARueckfragen.Ansagen(AText);
        ARueckfragen.Information(AText);
        return TEntscheidungsStart::Meldung;
    };
    if (!EntscheidungMoeglich(ABasis, ATabelle)) {
        return Meldung(T("cSpT3EntscheidungNichtMoeglichText",
                         "In dieser Auswertung ist keine Tabellenentscheidung vorgesehen."));
    }
    // Fewer than two rows give no pair, so nothing happens and no message appears.
    if (ATabelle.Zeilen.size() < 2) {
        return TEntscheidungsStart::Nichts;
    }
    // Computes the pairs only to see whether the dialog would have anything to offer.
    if (EntscheidungsPaareErmitteln(ABasis, ATabelle).empty()) {
        return Meldung(T("cSpT3EntscheidungKeinePaareText",
                         "Aktuell gibt es für diese Auswertung keine offene Tabellenentscheidung und keine "
                         "gespeicherte Entscheidung/Gleichwertung zum Ändern oder Löschen."));
    }
    return TEntscheidungsStart::Dialog;
}

TTabellenentscheidungTexte TabellenentscheidungTexte() {
    return {T("cSpT3EntscheidungTitelText", "Tabellenentscheidung"), T("cSpT3EntscheidungPaarText", "&Paar:"),
            T("cSpT3EntscheidungRgCaption", "&Entscheidung"),
            Translate("ResultEdit", "cEgBtnOkCaption", "O&K"),
            Translate("ResultEdit", "cEgBtnAbbrechenCaption", "S&chließen")};
}

bool TTabellenentscheidungZustand::Ok(TSpielplan& ASpielplan) {
    // Problems are announced and shown as an error; returning false keeps the dialog open.
    const auto Fehlt = [this](const std::string& AText) {
        FRueckfragen.Ansagen(AText);
        FRueckfragen.Fehler(AText);
        return false;
    };
    if (FPaar < 0) {
        return Fehlt(T("cSpT3EntscheidungKeineAuswahlText", "Bitte ein Paar auswählen."));
    }
    // Rejects -1 (no option) and any index set through OptionWaehlen beyond the four options.
    if (FOption < 0 || FOption > 3) {
        return Fehlt(T("cSpT3EntscheidungKeineReihungText",
                       "Bitte auswählen, welche Mannschaft vorgereiht wird, Gleich werten oder Offen / noch "
                       "nicht entschieden wählen."));
    }
    const auto& P = FPaare[static_cast<std::size_t>(FPaar)];
    // Option 3 becomes -2, which deletes the stored decision instead of storing an open one.
    FGespeichert = FOption == 0 ? P.Id1 : FOption == 1 ? P.Id2 : FOption == 2 ? -1 : -2;
    FRueckfragen.Ansagen(TabellenEntscheidungSpeichern(ASpielplan, FBasis, FAuswahl, FDamenS,
                                                       FEinfacherModusS, P.Id1, P.Id2, FGespeichert));
    return true;
}

std::string TabellenEntscheidungSpeichern(TSpielplan& ASpielplan, const TAuswertungsbasis& ABasis,
                                          int32_t AAuswahl, bool ADamenS, bool AEinfacherModusS, int32_t AId1,
                                          int32_t AId2, int32_t AGewinnerId) {
    // Deleting a final-standing decision clears both numbers, since the final standings may hold
    // it under Vorrunde.
    if (AAuswahl == AuswahlEndstand && AGewinnerId == -2) {
        ASpielplan.SetTabellenEntscheidung(AuswahlEndstand, ADamenS, AId1, AId2, -2);
        ASpielplan.SetTabellenEntscheidung(AuswahlVorrunde, ADamenS, AId1, AId2, -2);
    } else if (AAuswahl == AuswahlEndstand) {
        // A final-standing decision goes under Vorrunde in simple mode, or when only Vorrunde
        // holds one for the pair, so that entry is replaced rather than joined by a second one
        // under the final standings.
        const bool UnterNullS =
            AEinfacherModusS ||
            (ABasis.GespeicherteEntscheidung(AuswahlEndstand, ADamenS, AId1, AId2) == -2 &&
             ABasis.GespeicherteEntscheidung(AuswahlVorrunde, ADamenS, AId1, AId2) != -2);
        ASpielplan.SetTabellenEntscheidung(UnterNullS ? AuswahlVorrunde : AuswahlEndstand, ADamenS, AId1,
                                           AId2, AGewinnerId);
    } else {
        // Every other evaluation stores under its own number, deletion included.
        ASpielplan.SetTabellenEntscheidung(AAuswahl, ADamenS, AId1, AId2, AGewinnerId);
    }
    // The announcement follows the value: -2 deleted, -1 equality, anything else a winner.
    const auto Text =
        AGewinnerId == -2   ? T("cSpT3EntscheidungGeloeschtText", "Tabellenentscheidung gelöscht.")
        : AGewinnerId == -1 ? T("cSpT3EntscheidungGleichGespeichertText", "Gleichwertung gespeichert.")
                            : T("cSpT3EntscheidungGespeichertText", "Tabellenentscheidung gespeichert.");
    return Text;
}

} // namespace rundora
