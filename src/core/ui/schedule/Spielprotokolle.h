#pragma once

// The documents menu of the schedule tab ("Spielprot&okolle"), used both as the button's menu and
// as the submenu of the hall lists' context menu: its entries as data, and running an entry on
// the window's working copy. The window builds the wx menu from TSpielprotokolleMenue, maps each
// leaf's action to a command id and calls SpielprotokolleAusfuehren; the documents print what the
// window shows, not the tournament's last applied schedule.

#include "data/Daten.h"
#include "documents/HtmlGrundlagen.h"
#include "texts/Rueckfragen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// Every leaf of the menu, numbered from top to bottom.
enum class TProtokollAktion {
    SpielplanAushang = 0,
    Tischuebersicht,
    SpielprotokolleJeHalle,
    SpielprotokolleAlle,
    SpielprotokolleOffen,
    SpielprotokolleNeu,
    SpielprotokolleMarkiert,
    MannschaftsplaeneAlle,
    MannschaftsplaeneOffen,
    MannschaftsplaeneErgaenzung,
    MannschaftsplaeneMarkiert,
    VorabKomplett,
    VorabHallen,
    VorabTischprotokolle,
    VorabFolgespielZettel,
    VorabSpielleiter
};
inline constexpr int ProtokollAktionenAnzahl = 16;

// One entry: a leaf with its action, or a submenu with its entries.
struct TProtokollEintrag {
    std::string Caption; // with its access key
    bool AktivS = false;
    std::optional<TProtokollAktion> Aktion;
    std::vector<TProtokollEintrag> Untermenue;
};

struct TSpielprotokolleMenue {
    std::string Caption;      // the entry of the hall lists' context menu that opens the menu
    std::string Schalter;     // the schedule tab's button that opens it
    std::string SchalterHint; // the button's tool tip
    bool AktivS = false;      // the context menu's entry
    std::vector<TProtokollEintrag> Eintraege;
};

// The six entries with their submenus; everything is usable once the working copy has a match.
// The entries for the marked match stay usable without one: they say that none is marked.
TSpielprotokolleMenue SpielprotokolleMenue(const TSpielplan& AArbeitskopie);

// The match the marked-match entries print: the selected (or focused) row of the list shown,
// else the match last selected on the tab while the working copy still holds it.
std::optional<int32_t> MarkiertesSpiel(const TSpielplan& AArbeitskopie, std::optional<int32_t> AAuswahl,
                                       int32_t ALetzteSpielId);

// Puts a text on the platform's clipboard.
using TZwischenablageSetzen = std::function<void(const std::string&)>;

struct TProtokollErgebnis {
    // Flags of the working copy were cleared after a save: the window marks its data as changed.
    bool GeaendertS = false;
    // The text handed to the clipboard; empty when nothing was copied.
    std::string Zwischenablage;
};

// Runs a leaf on the tournament's master data with the working copy as its schedule. The saved
// documents clear their "new" flags in the working copy only; the tournament itself is never
// changed. The clipboard entries hand their text to AZwischenablage and then confirm it with an
// information box; without a match they only say that there is no schedule.
TProtokollErgebnis SpielprotokolleAusfuehren(TProtokollAktion AAktion, const TDaten& ATurnier,
                                             TSpielplan& AArbeitskopie, std::optional<int32_t> AMarkiertId,
                                             TRueckfragen& ARueckfragen, const TDokumentUmgebung& AUmgebung,
                                             const TZwischenablageSetzen& AZwischenablage);

} // namespace rundora
