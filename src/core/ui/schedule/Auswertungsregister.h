#pragma once

// The ranking and scorer tabs of the schedule window without their widgets. Both show one
// category at a time, the same on both tabs, and are computed from the window's working copy
// only while their tab is shown; a change that arrives while a tab is hidden empties it, and it
// is computed again when it is shown next. The window copies rows, texts and selections into
// its controls and forwards the user's choices; everything it asks or tells goes through
// TRueckfragen.

#include "data/Daten.h"
#include "documents/HtmlGrundlagen.h"
#include "documents/Ranglistendokumente.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Tabellenentscheidungen.h"
#include "texts/Rueckfragen.h"
#include "ui/schedule/Spielprotokolle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

inline constexpr int RangSpaltenAnzahl = 12;
inline constexpr int TorSpaltenAnzahl = 7;

// One row of the ranking list: its team and its twelve cells.
struct TRanglistenZeile {
    int32_t MannschaftId = -1;
    std::array<std::string, RangSpaltenAnzahl> Zellen;
};

// One row of the scorer list; SpielerId -1 is a team's unknown player.
struct TTorlistenZeile {
    int32_t SpielerId = -1;
    std::array<std::string, TorSpaltenAnzahl> Zellen;
};

// Captions and hints of the two tabs, from the language table.
struct TAuswertungsTexte {
    std::string Kategorie;
    std::vector<std::string> KategorieEintraege;
    std::string Meisterschaft, MeisterschaftHint;
    std::string Auswertung;
    std::string Entscheidung;
    std::string Status, RanglisteStatusHint, TorschuetzenStatusHint;
    std::string Ranglistenausgabe, RanglistenausgabeHint;
    std::string Torschuetzenliste, TorschuetzenlisteHint;
    std::string Rangliste, Torschuetzen; // the lists' names
    std::string RangMemoHint, TorMemoHint;
    std::string RangMemo, TorMemo;                 // the info boxes' names
    std::vector<std::string> AuswahlBreitenMuster; // the longest entries of the evaluation list
    std::array<std::string, RangSpaltenAnzahl> RangSpalten;
    std::array<std::string, TorSpaltenAnzahl> TorSpalten;
};
TAuswertungsTexte AuswertungsTexte();

// The captions of the ranking list for an evaluation: the statistics (best attack and defence)
// have no wins, draws, losses, points or penalties, and D holds their average.
std::array<std::string, RangSpaltenAnzahl> RangSpaltenTitelFuer(int32_t AAuswahl);
bool StatistikAuswertung(int32_t AAuswahl);

// Widths of the list columns in pixels. ABreite measures a text in the list's font; AClient is
// the list's client width and AScrollbar the width of a vertical scroll bar.
using TTextBreite = std::function<int(const std::string&)>;
std::array<int, RangSpaltenAnzahl> RangSpaltenBreiten(int32_t AAuswahl, int AClient, int AScrollbar,
                                                      const TTextBreite& ABreite);
std::array<int, TorSpaltenAnzahl> TorSpaltenBreiten(int AClient, int AScrollbar, const TTextBreite& ABreite);
// The profile under which the user's widths of the ranking list are kept.
std::string RangBreitenProfil(int32_t AAuswahl);

class TAuswertungsregisterZustand {
public:
    // The decision dialog on a prepared state; its OK stores into the working copy handed to it.
    // True after a decision was stored.
    using TEntscheidungsDialog = std::function<bool(TTabellenentscheidungZustand&, TSpielplan&)>;

    // ATurnier gives the teams; AArbeitskopie is the window's working copy, read on every
    // computation and written only by a table decision.
    TAuswertungsregisterZustand(const TDaten& ATurnier, TSpielplan& AArbeitskopie,
                                TRueckfragen& ARueckfragen);

    const TAuswertungsTexte& Texte() const { return FTexte; }

    // --- Shared between the tabs --------------------------------------------------------------
    // 0 men, 1 women; a schedule with matches of one category only shows that category.
    int Kategorie() const { return FKategorie; }
    bool MeisterschaftS() const { return FMeisterschaftS; }
    // The championship box is offered only for a category with a guest team.
    bool MeisterschaftSichtbarS() const;
    // Forgets every remembered selection: the next showing starts from the default evaluation
    // and the first row.
    void Zuruecksetzen();
    // The working copy changed: the active tab is computed again (with the evaluation list
    // refilled when AAuswahlNeu), the other emptied. AScorers: the change can touch the scorers.
    void Geaendert(bool ARanglisteAktivS, bool ATorschuetzenAktivS, bool AAuswahlNeu, bool ATorschuetzen);
    // Count the refills of each tab, so that the window copies a list only when it changed.
    int RangStand() const { return FRangStand; }
    int TorStand() const { return FTorStand; }

    // --- Ranking tab ----------------------------------------------------------------------------
    void RanglisteZeigen();
    void RangKategorieWaehlen(int AKategorie);
    void MeisterschaftWaehlen(bool AMeisterschaftS, bool ARanglisteAktivS);
    const std::vector<TAuswertungsEintrag>& Auswertungen() const { return FAuswertungen; }
    int AuswertungIndex() const { return FAuswertungIndex; }
    int32_t Auswahl() const;
    void AuswertungWaehlen(int AIndex);
    const std::vector<TRanglistenZeile>& Rangzeilen() const { return FRangzeilen; }
    std::array<std::string, RangSpaltenAnzahl> RangSpalten() const { return RangSpaltenTitelFuer(Auswahl()); }
    int RangAuswahl() const { return FRangAuswahl; }
    void RangzeileGewaehlt(int AZeile);
    // Why the row stands where it stands, with the evaluation's notes below; built when asked
    // for, as only the selected row's is read.
    const std::string& Erklaerung(int AZeile) const;
    // The info box: the selected row's explanation, the legend for a row without one, the
    // evaluation's notes without a selected row.
    const std::string& RangMemo() const { return FRangMemo; }
    // Enter on a row: its explanation (or the notes) in a text dialog.
    void ErklaerungZeigen();
    bool EntscheidungAktivS() const { return FEntscheidungAktivS; }
    // The decision button and F9: the dialog, or the message why not; recomputes after a
    // stored decision. True when the working copy changed.
    bool Entscheiden(const TEntscheidungsDialog& ADialog);
    void RanglisteStatusZeigen();

    // --- Scorer tab -----------------------------------------------------------------------------
    void TorschuetzenZeigen();
    void TorKategorieWaehlen(int AKategorie);
    const std::vector<TTorlistenZeile>& Torzeilen() const { return FTorzeilen; }
    int TorAuswahl() const { return FTorAuswahl; }
    void TorzeileGewaehlt(int AZeile);
    const std::string& TorMemo() const { return FTorMemo; }
    void TorschuetzenStatusZeigen();

    // --- Outputs --------------------------------------------------------------------------------
    // The output buttons and the lists' context menus work only while their list has a row.
    bool RangAusgabeAktivS() const { return AusgabeMoeglich(FRangzeilen.size()); }
    bool TorAusgabeAktivS() const { return AusgabeMoeglich(FTorzeilen.size()); }
    // An entry of the ranking or scorer output menu (separators do nothing). ASichtbar: the
    // ranking columns the list shows.
    void RangAusgabe(const TAusgabeMenuEintrag& AEintrag, const TRangSpalten& ASichtbar,
                     const TZwischenablageSetzen& AZwischenablage, const TDokumentUmgebung& AUmgebung);
    void TorAusgabe(const TAusgabeMenuEintrag& AEintrag, const TZwischenablageSetzen& AZwischenablage,
                    const TDokumentUmgebung& AUmgebung);

private:
    void KategorieSetzen(int AKategorie);
    void AuswertungenFuellen();
    void RanglisteBerechnen(bool ABasisFrischS = false);
    void RanglisteLeeren();
    void TorschuetzenBerechnen();
    void TorschuetzenLeeren();
    void RangAnsagen();
    bool DamenS() const { return FKategorie == 1; }
    // The tournament's teams with the working copy as its schedule, as the outputs read it.
    TDaten Ausgabedaten() const;

    const TDaten& FTurnier;
    TSpielplan& FArbeitskopie;
    TRueckfragen& FRueckfragen;
    TAuswertungsTexte FTexte;
    int FKategorie = -1;
    bool FMeisterschaftS = false;
    int FRangStand = 0;
    int FTorStand = 0;

    std::vector<TAuswertungsEintrag> FAuswertungen;
    int FAuswertungIndex = -1;
    std::vector<TRanglistenZeile> FRangzeilen;
    // The computation the rows come from, for their explanations.
    std::unique_ptr<const TAuswertungsbasis> FBasis;
    TRanglistenErgebnis FTabelle;
    mutable std::vector<std::optional<std::string>> FErklaerungen;
    int FRangAuswahl = -1;
    std::string FRangNotizen;
    std::string FRangMemo;
    bool FEntscheidungAktivS = false;
    int32_t FLetzteMannschaftId = -1;
    bool FErsteRangAnzeigeS = true;

    std::vector<TTorlistenZeile> FTorzeilen;
    int FTorAuswahl = -1;
    std::string FTorMemo;
    int32_t FLetzteSpielerId = -1;
    bool FErsteTorAnzeigeS = true;
};

} // namespace rundora
