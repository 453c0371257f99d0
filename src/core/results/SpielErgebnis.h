#pragma once

// The result dialog without its widgets: the status, free-throw winner and special-case lists,
// the six goal fields as typed, which controls are shown and enabled, the information box, the
// hand-over to the scorer dialog and what OK stores. The dialog copies the values shown into its
// controls after every setter (muting its change events while it does so) and forwards its
// events; its questions and error boxes go through TRueckfragen.
//
//   TSpielErgebnisZustand Z(Hallen, Mannschaften, Rueckfragen);
//   Z.Init(Arbeitskopie, Index);
//   Z.SetStatus(TSpielStatus::ssGespielt);
//   Z.SetTorfeld(TTorfeld::Tore1, "3");
//   if (Z.Uebernehmen(OnVorUebernehmen).GespeichertS) ...

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "schedule/SpielBearbeiten.h"
#include "texts/Rueckfragen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// The six goal fields in tab order.
enum class TTorfeld : int { Tore1, Tore2, Verlaengerung1, Verlaengerung2, Freiwurf1, Freiwurf2 };
inline constexpr std::size_t TorfeldAnzahl = 6;
// A goal field takes a whole number from 0 to MaxTore.
inline constexpr int32_t MaxTore = 999;

// The captions of the dialog, from the language table. Before a match is loaded the goal fields
// are named by their side; the hint of every goal field repeats its caption.
struct TSpielErgebnisTexte {
    std::string Caption;
    std::string Status, FreiwurfSieger, Sonderfall;
    std::array<std::string, 2> Tore, Verlaengerung, Freiwurf;
    std::string Ok, Torschuetzen, Schliessen;
    // Labels that are filled but stay hidden; the information box says the same.
    std::string Spiel, Zeit, Paarung, Mannschaft1, Mannschaft2;

    const std::string& Torfeld(TTorfeld AFeld) const;
};
TSpielErgebnisTexte SpielErgebnisTexte();
// The information box's lines on the free-throw winner: to be chosen once the goals are level,
// and not stored with totals that are not level.
std::string FreiwurfSiegerWaehlenText();
std::string FreiwurfVerworfenText();

// The fixed goal counts of a status other than "Gespielt" (0:5 or 5:0 for the side that did not
// turn up or gave up, else 0:0; no extra time, free throws or free-throw winner).
void TorzahlenNachStatus(TSpielRec& ASpiel);

// What the controls show.
struct TSpielErgebnisWerte {
    TSpielStatus Status = TSpielStatus::ssOffen; // value of the status list
    int32_t FreiwurfSieger = 0;                  // 0 none, 1 or 2 the side
    int32_t Sonderfall = 0;                      // 0 none, 1 or 2 the side that left
    std::array<std::string, TorfeldAnzahl> Torfelder;
    std::string Info;

    bool operator==(const TSpielErgebnisWerte&) const = default;
};

// Which controls are shown and enabled.
struct TSpielErgebnisSchalter {
    bool ZusatzSichtbarS = false; // free-throw winner list, extra-time and free-throw fields
    bool ZusatzAktivS = false;    // the same, enabled
    bool ToreAktivS = false;      // regular goal fields
    bool TorschuetzenAktivS = false;

    bool operator==(const TSpielErgebnisSchalter&) const = default;
};

// The control a refused OK puts the focus on.
enum class TErgebnisFokus { Keiner, Tore1, FreiwurfSieger, Torschuetzen };

struct TErgebnisUebernahme {
    bool GespeichertS = false; // stored in the working copy: the dialog closes with OK
    TErgebnisFokus Fokus = TErgebnisFokus::Keiner;
};

// Opens the scorer dialog on a copy of the match; true on OK with the copy edited in place.
using TTorschuetzenDialog = std::function<bool(TSpielRec& ASpiel)>;

class TSpielErgebnisZustand {
public:
    TSpielErgebnisZustand(const THallen& AHallen, const TMannschaften& AMannschaften,
                          TRueckfragen& ARueckfragen)
        : FHallen(AHallen), FMannschaften(AMannschaften), FRueckfragen(ARueckfragen) {}

    // Loads the match at ASpielIndex of the working copy. Outside the schedule nothing is
    // loaded and OK does nothing.
    void Init(TSpielplan& ASpielplan, int ASpielIndex);
    int SpielIndex() const { return FSpielIndex; }
    // The match as loaded, with the scorer lists the scorer dialog returned since.
    const TSpielRec& Spiel() const { return FSpiel; }

    TSpielErgebnisTexte Texte() const;
    const TMannschaften& Mannschaften() const { return FMannschaften; }
    TRueckfragen& Rueckfragen() const { return FRueckfragen; }
    // Values are the TSpielStatus ordinals in list order; the two side lists hold 0, 1 and 2.
    TAuswahlListe StatusListe() const;
    TAuswahlListe FreiwurfListe() const;
    TAuswahlListe SonderfallListe() const;

    TSpielErgebnisWerte Werte() const;
    TSpielErgebnisSchalter Schalter() const;
    std::string Info() const;

    void SetStatus(TSpielStatus AStatus);
    void SetFreiwurfSieger(int32_t ASeite);
    void SetSonderfall(int32_t ASeite);
    // A goal field as typed. The free-throw winner and hits stay as they are while the goals are
    // typed; when the totals are not level they are not stored, which the information box and OK
    // say.
    void SetTorfeld(TTorfeld AFeld, std::string AText);

    // Status "Gespielt" in a knock-out round.
    bool KoGespieltS() const;

    // The scorer button: the dialog works on a copy carrying the goals typed; on its OK the
    // copy becomes the working record and the button's caption is announced.
    bool TorschuetzenBearbeiten(const TTorschuetzenDialog& ADialog);

    // OK: checks the fields, builds the record for the status, asks when the scorers do not
    // match the result and stores the record when the hook agrees. A refused OK tells where the
    // focus goes; nothing is stored then.
    TErgebnisUebernahme Uebernehmen(const TSpielUebernehmenEvent& AOnVorUebernehmen);

    // The six goal counts as typed, or nothing when a field is not a whole number 0-999.
    std::optional<std::array<int32_t, TorfeldAnzahl>> Torzahlen() const;

private:
    std::string MannschaftName(int32_t AId) const;
    std::string FreiwurfText(int32_t ASeite) const;
    std::string SonderfallText(int32_t ASeite) const;
    std::string StatusText(TSpielStatus AStatus) const;
    std::string HallenName() const;
    std::array<int32_t, TorfeldAnzahl> TorzahlenOderNull() const;
    bool GleichstandS(const std::array<int32_t, TorfeldAnzahl>& AZahlen) const;
    // A free-throw winner or hits typed in a knock-out match whose totals are not level.
    bool FreiwurfOhneWirkungS(const std::array<int32_t, TorfeldAnzahl>& AZahlen) const;
    void ErgebnisZeilen(std::vector<std::string>& AZeilen) const;
    void TorschuetzenZeilen(std::vector<std::string>& AZeilen) const;
    TSpielRec Arbeitsstand(const std::array<int32_t, TorfeldAnzahl>& AZahlen) const;
    std::optional<TSpielRec> NeuerDatensatz(TErgebnisFokus& AFokus);

    const THallen& FHallen;
    const TMannschaften& FMannschaften;
    TRueckfragen& FRueckfragen;
    TSpielplan* FSpielplan = nullptr; // the working copy, not owned
    int FSpielIndex = -1;
    TSpielRec FSpiel;

    TSpielStatus FStatus = TSpielStatus::ssOffen;
    int32_t FFreiwurfSieger = 0;
    int32_t FSonderfall = 0;
    std::array<std::string, TorfeldAnzahl> FTorfelder;
};

} // namespace rundora
