#pragma once

// The goal scorer dialog without its widgets. It works on a copy of one match that already
// carries the goals typed in the result dialog: per side and player the regular goals, extra-time
// goals, free-throw hits and own goals. The dialog binds a team list, a player list with five
// count columns, a goal kind list, one count field, an information box and a context menu item
// to it; its error box goes through TRueckfragen. OK writes the copy, scorer lists included,
// back into the caller's record; closing without OK leaves that record untouched.

#include "data/Mannschaften.h"
#include "data/Typen.h"
#include "texts/Rueckfragen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

// The phases a result is compared in.
enum class TTorphase : int32_t { tpRegulaer = 0, tpVerlaengerung = 1, tpFreiwurf = 2 };

// The goal kinds of the kind list; the value is also the column of a player row after the name.
enum class TTorart : int32_t {
    taRegulaer = 0,             // Tore
    taVerlaengerung = 1,        // VerlaengerungTore
    taFreiwurf = 2,             // StrafwurfTore
    taEigentor = 3,             // Eigentore
    taEigentorVerlaengerung = 4 // VerlaengerungEigentore
};

inline constexpr int32_t UnbekannterSpielerId = -1;
inline constexpr int32_t MaxSpielerTore = 99;
// The column widths of the player list are stored under this profile.
inline constexpr const char* TorschuetzenSpaltenProfil = "TorschuetzenDialog";

// The count of one kind in an entry, and setting it.
int32_t TorwertLesen(const TSpielertoreRec& AEintrag, TTorart AArt);
void TorwertSetzen(TSpielertoreRec& AEintrag, TTorart AArt, int32_t AWert);
// All five counts are 0.
bool EintragLeer(const TSpielertoreRec& AEintrag);

// Which of the two teams (1 or 2) owns the player. Nothing when no team or several teams carry
// that id, and for the unknown player: such entries stay where they were entered.
std::optional<int> SpielerSeite(const TSpielRec& ASpiel, const TMannschaften& AMannschaften,
                                int32_t ASpielerId);

// The goals the scorer entries give side ASeite (1 or 2) in one phase. Each entry counts for the
// side its player belongs to, else for the side of its list; own goals count for the opponent,
// in regular time and extra time; free-throw hits only for the scorer's side.
int64_t TorsummeJePhase(const TSpielRec& ASpiel, int ASeite, TTorphase APhase,
                        const TMannschaften& AMannschaften);

// A knock-out match whose regular plus extra-time goals are level and whose free-throw winner is
// side 1 or 2.
bool FreiwurfEntscheidungS(const TSpielRec& ASpiel);

// What opening and OK do to the scorer lists: entries under the wrong side move to their team's
// entry of the same player, several entries of one player and side become one, every count is
// kept within 0-99; without knock-out extra-time counts go, without a free-throw decision the
// free-throw hits, the winner and the scorers' free-throw hits go; empty entries are removed.
void TorschuetzenBereinigen(TSpielRec& ASpiel, const TMannschaften& AMannschaften);

// The captions of the dialog from the language table.
struct TSpielTorschuetzenTexte {
    std::string Caption;
    std::string Mannschaft, Spieler, Torart, Anzahl;
    std::string Ok, Schliessen;
    std::string TorwertLoeschen;        // context menu item of the player list (Del)
    std::array<std::string, 6> Spalten; // Spieler, T, VL, FW, ET, ET VL
};
TSpielTorschuetzenTexte SpielTorschuetzenTexte();

// The display name of a goal kind ("Reguläres Tor", ...).
std::string TorartText(TTorart AArt);
// "Unbekannter Spieler".
std::string UnbekannterSpielerText();
// The name of a phase in the comparison lines: "Reguläre Tore", "Verlängerungstore", "FW".
std::string TorphasenName(TTorphase APhase);
// One comparison line of the scorer sums (side 1, side 2) with the result's goals of a phase:
// "Torschützen %s: passt, eingetragen %d:%d." or "... Abweichung, eingetragen %d:%d, erwartet %d:%d.".
std::string TorschuetzenVergleichZeile(const std::string& APhasenName,
                                       const std::array<int64_t, 2>& AEingetragen,
                                       const std::array<int64_t, 2>& AErwartet);

struct TTorartEintrag {
    std::string Text;
    TTorart Art = TTorart::taRegulaer;

    bool operator==(const TTorartEintrag&) const = default;
};

// One row of the player list: the player text, then T, VL, FW, ET and ET VL of the side's entry.
struct TTorschuetzenZeile {
    int32_t SpielerId = 0;
    std::string Text;
    std::array<int32_t, 5> Anzahlen{};

    bool operator==(const TTorschuetzenZeile&) const = default;
};

class TSpielTorschuetzenZustand {
public:
    TSpielTorschuetzenZustand(const TMannschaften& AMannschaften, TRueckfragen& ARueckfragen)
        : FMannschaften(AMannschaften), FRueckfragen(ARueckfragen) {}

    // Opens on the caller's record, which must outlive the dialog: works on a tidied copy,
    // team 1 and the first goal kind selected, the first row chosen.
    void Init(TSpielRec& ASpiel);

    // The working copy as the dialog shows it.
    const TSpielRec& Spiel() const { return FSpiel; }
    bool KoS() const;
    bool FreiwurfS() const { return FreiwurfEntscheidungS(FSpiel); }

    // The team names, side 1 and side 2; the team list shows them in this order.
    const std::array<std::string, 2>& MannschaftNamen() const { return FMannschaftNamen; }
    // 1 or 2.
    int Mannschaft() const { return FSeite; }
    // Refills the player list and chooses its first row.
    void SetMannschaft(int ASeite);

    // Only the kinds the match knows: extra time and own goals in extra time under knock-out,
    // free-throw hits with a free-throw decision.
    std::vector<TTorartEintrag> Torarten() const;
    TTorart Torart() const { return FTorart; }
    // A kind that is not in the list changes nothing.
    void SetTorart(TTorart AArt);
    // An own-goal kind is selected (the information box then explains own goals).
    bool EigentorArtS() const;

    // The player list of the selected team: its roster, the unknown player, then further
    // players with counts on this side.
    const std::vector<TTorschuetzenZeile>& Spielerliste() const { return FZeilen; }
    std::optional<std::size_t> Auswahl() const { return FAuswahl; }
    // Choosing a row (or none) shows its count in the count field.
    void SetAuswahl(std::optional<std::size_t> AZeile);

    // The count field: its text, and every change typed into it. A valid count (a trimmed
    // integer 0-99) is stored for the chosen player and kind at once; other text waits for OK.
    const std::string& AnzahlText() const { return FAnzahlText; }
    void SetAnzahlText(std::string_view AText);
    static std::optional<int32_t> AnzahlLesen(std::string_view AText);

    // The context menu item: enabled with a chosen row; sets its count of the kind to 0.
    bool TorwertLoeschenMoeglichS() const { return FAuswahl.has_value(); }
    void TorwertLoeschen();

    // The information box, line by line, and as one text with CR LF.
    std::vector<std::string> InfoZeilen() const;
    std::string InfoText() const;

    // OK: an invalid count field is reported (spoken and shown) and false returned, the dialog
    // then focuses the count field. Otherwise the count is stored, the lists tidied and the copy
    // written into the record given to Init.
    bool Uebernehmen();

private:
    void ListeFuellen();
    void AnzahlZeigen();
    std::string SpielerText(int32_t AId) const;
    std::string MannschaftName(int32_t AId) const;
    void WertSetzen(int32_t AWert);
    std::vector<std::string> TorschuetzenZeilen() const;

    const TMannschaften& FMannschaften;
    TRueckfragen& FRueckfragen;
    TSpielRec* FZiel = nullptr; // the caller's record, not owned
    TSpielRec FSpiel;
    std::array<std::string, 2> FMannschaftNamen;
    int FSeite = 1;
    TTorart FTorart = TTorart::taRegulaer;
    std::vector<TTorschuetzenZeile> FZeilen;
    std::optional<std::size_t> FAuswahl;
    std::string FAnzahlText = "0";
};

} // namespace rundora
