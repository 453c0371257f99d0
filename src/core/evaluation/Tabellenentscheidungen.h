#pragma once
// Table decisions: which pairs of a computed table need one or already carry one, the state of
// the decision dialog, and storing, changing and deleting a decision.
#include "data/Spielplan.h"
#include "evaluation/Rangliste.h"
#include "texts/Rueckfragen.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

struct TTabellenEntscheidungPaarRec {
    int32_t Id1 = 0;
    int32_t Id2 = 0;
    std::string Name1;
    std::string Name2;
    bool BenoetigtS = false;
    bool operator==(const TTabellenEntscheidungPaarRec&) const = default;
};

// Whether decisions belong to the evaluation at all: 0 (without group matches), 1, 2, 100, 300.
bool EntscheidungMoeglich(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle);

// The pairs the dialog offers: first those level on everything (teams that left are out), then
// the stored decisions whose teams both have rows.
std::vector<TTabellenEntscheidungPaarRec> EntscheidungsPaareErmitteln(const TAuswertungsbasis& ABasis,
                                                                      const TRanglistenErgebnis& ATabelle);

// What pressing the decision button (or F9) does: show the dialog, tell the user why not
// (announced and shown in an information box), or nothing at all.
enum class TEntscheidungsStart { Dialog, Meldung, Nichts };

// Captions of the decision dialog.
struct TTabellenentscheidungTexte {
    std::string Titel, Paar, Entscheidung, Ok, Schliessen;
};
TTabellenentscheidungTexte TabellenentscheidungTexte();

// The decision dialog's state; the window only binds its controls to it.
class TTabellenentscheidungZustand {
public:
    // The button is enabled for an evaluation that takes decisions, with more than one row, when
    // the table needs a decision or one stored for it applies to a pair of its rows.
    static bool SchalterAktiv(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle);
    // Whether the dialog opens for the displayed table; the message that stands in its place
    // goes to the user.
    static TEntscheidungsStart Oeffnen(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                       TRueckfragen& ARueckfragen);

    TTabellenentscheidungZustand(const TAuswertungsbasis& ABasis, const TRanglistenErgebnis& ATabelle,
                                 TRueckfragen& ARueckfragen,
                                 std::optional<int32_t> AMarkierteMannschaft = std::nullopt);

    const std::vector<TTabellenEntscheidungPaarRec>& Paare() const { return FPaare; }
    std::vector<std::string> PaarTexte() const;
    int Paar() const { return FPaar; }
    void PaarWaehlen(int AIndex);
    // The four options of the selected pair and the one preselected (-1: none).
    std::vector<std::string> Optionen() const;
    int Option() const { return FOption; }
    void OptionWaehlen(int AIndex) { FOption = AIndex; }
    std::string Info() const;

    // OK: stores the decision and announces it; false, after telling the user what is missing,
    // while no pair or no option is chosen (the dialog stays open).
    bool Ok(TSpielplan& ASpielplan);
    // What OK stored: the winner's id, -1 equal, -2 deleted.
    int32_t Gespeichert() const { return FGespeichert; }

private:
    int32_t Gefunden(const TTabellenEntscheidungPaarRec& APaar) const;

    const TAuswertungsbasis& FBasis;
    TRueckfragen& FRueckfragen;
    int32_t FAuswahl;
    bool FDamenS;
    bool FEinfacherModusS;
    std::vector<TTabellenEntscheidungPaarRec> FPaare;
    int FPaar = -1;
    int FOption = -1;
    int32_t FGespeichert = -2;
};

// Stores a decision as the dialog does: in the final standings under the number the tables read
// it from. Returns the announcement ("Tabellenentscheidung gespeichert." ...).
std::string TabellenEntscheidungSpeichern(TSpielplan& ASpielplan, const TAuswertungsbasis& ABasis,
                                          int32_t AAuswahl, bool ADamenS, bool AEinfacherModusS, int32_t AId1,
                                          int32_t AId2, int32_t AGewinnerId);

} // namespace rundora
