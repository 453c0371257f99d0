#pragma once

// A team that stops playing: every match it still has to play gets one special case at once,
// instead of result by result. "Nicht angetreten" loses each of those matches 0:5 with penalty
// points and keeps the team in the tables; "hat Turnier verlassen" takes the team out of every
// evaluation, so that each match against it counts for the opponent.
//
//   TRueckzugZustand Z(Mannschaften, Arbeitskopie, Rueckfragen);
//   Z.SetMannschaftId(Id);                    // the team of the selected match, say
//   Z.SetArt(TRueckzugArt::TurnierVerlassen); // the dialog shows Z.Erklaerung()
//   if (Z.Uebernehmen()) ... // asked once; Z.Ansage() says how many matches changed

#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "texts/Rueckfragen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

enum class TRueckzugArt { NichtAngetreten, TurnierVerlassen };
inline constexpr std::size_t RueckzugArtAnzahl = 2;

// The indexes of the open matches in which team AMannschaftId plays.
std::vector<int> OffeneSpieleDerMannschaft(const TSpielplan& ASpielplan, int32_t AMannschaftId);
// Gives each of them the special case for the team's side; the number of matches changed.
int RueckzugEintragen(TSpielplan& ASpielplan, int32_t AMannschaftId, TRueckzugArt AArt);

struct TRueckzugTexte {
    std::string Caption, Mannschaft, Art, Erklaerung, Ok, Abbrechen;
    std::array<std::string, RueckzugArtAnzahl> Arten;
};
TRueckzugTexte RueckzugTexte();

class TRueckzugZustand {
public:
    TRueckzugZustand(const TMannschaften& AMannschaften, TSpielplan& ASpielplan, TRueckfragen& ARueckfragen);

    const TRueckzugTexte& Texte() const { return FTexte; }
    // Every team, as "Herren Dachse (3 offene Spiele)", in the order of the team list.
    std::vector<std::string> MannschaftenListe() const;
    int Mannschaft() const { return FMannschaft; }
    void SetMannschaft(int AIndex);
    // Chooses team AId when it is in the list.
    void SetMannschaftId(int32_t AId);

    TRueckzugArt Art() const { return FArt; }
    void SetArt(TRueckzugArt AArt) { FArt = AArt; }
    // What the chosen special case does to the tables, for the dialog's text field.
    std::string Erklaerung() const;

    // OK: a team without open matches is refused with a message; else the user confirms once,
    // and every open match of the team gets the special case. True when the schedule changed.
    bool Uebernehmen();
    // After Uebernehmen: which team, how many matches, which special case.
    const std::string& Ansage() const { return FAnsage; }

private:
    std::vector<int32_t> FIds;
    const TMannschaften& FMannschaften;
    TSpielplan& FSpielplan;
    TRueckfragen& FRueckfragen;
    TRueckzugTexte FTexte;
    int FMannschaft = -1;
    TRueckzugArt FArt = TRueckzugArt::NichtAngetreten;
    std::string FAnsage;

    std::string Name(int32_t AId) const;
};

// The dialog of the withdrawal; it runs the state's Uebernehmen on OK. True when that changed
// the schedule.
using TRueckzugDialog = std::function<bool(TRueckzugZustand&)>;

// The command as a window outside the schedule window runs it on the tournament's schedule: the
// dialog for team AMannschaftId (preselected when given), then the announcement of the change.
// True when the schedule changed; the caller marks the tournament changed and saves its recovery
// copy.
bool RueckzugAusfuehren(const TMannschaften& AMannschaften, TSpielplan& ASpielplan,
                        TRueckfragen& ARueckfragen, std::optional<int32_t> AMannschaftId,
                        const TRueckzugDialog& ADialog);

} // namespace rundora
