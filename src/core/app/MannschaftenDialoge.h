#pragma once

// The teams list with its category filter and the nation and club switches, the team dialog and
// the player dialog, without their widgets. The list works on a copy of the tournament's teams;
// the tournament sees it only when the caller takes the copy over after OK
// (MannschaftenUebernehmen).

#include "app/MannschaftenImportDialog.h"
#include "data/Mannschaften.h"
#include "texts/Rueckfragen.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rundora {

inline constexpr int MaxMannschaftsnameZeichen = 40;
inline constexpr int MaxVereinZeichen = 50;
inline constexpr int MaxNationZeichen = 30;
inline constexpr int MaxVornameZeichen = 30;
inline constexpr int MaxNachnameZeichen = 30;
inline constexpr int MaxNummerZeichen = 5;
inline constexpr int MaxSpielerdatenZeichen = 1024;

// The filter of the team list.
enum class TKategorieFilter { Alle = 0, Herren = 1, Damen = 2 };

// The kinds of the team list's columns; the club and nation columns are shown only while used.
enum class TMannschaftSpalte { Name = 0, Verein = 1, Nation = 2, Kategorie = 3, Gruppe = 4, Spieler = 5 };

struct TMannschaftenTexte {
    std::string Titel;               // "Mannschaften"
    std::string Anzeigen;            // "Anzeigen"
    std::vector<std::string> Filter; // "&Alle", "&Herren", "&Damen"
    std::string NationVerwenden, VereinVerwenden;
    std::string Information;     // the explanation beside the switches
    std::string InformationName; // the explanation field's name for screen readers
    std::string MannschaftenListe, SpielerListe;
    std::vector<std::string> SpielerSpalten; // "Spieler", "Nr./Kürzel"
    std::string MannschaftHinzufuegen, SpielerHinzufuegen, Ok, Schliessen;
    std::string Importieren, Exportieren; // "&Importieren...", "&Exportieren..."
    std::string Rueckzug;                 // "Mannschaft &zieht zurück..."
    std::string MenueHinzufuegen, MenueBearbeiten, MenueEntfernen;
};
TMannschaftenTexte MannschaftenTexte();
// The header of a column kind.
std::string MannschaftSpaltenTitel(TMannschaftSpalte ASpalte);

struct TMannschaftTexte {
    std::string Name, Verein, Nation;     // "&Name", "&Verein", "Na&tion"
    std::string Damen, Gast, GastHinweis; // "&Damenmannschaft", "&Gastmannschaft", the hint
    std::string GastKurzhinweis;          // the hint in one sentence, read at every focus
    std::string Gruppe;                   // "Gruppe"
    std::vector<std::string> Gruppen;     // "Gruppe &1", "Gruppe &2"
    std::string Ok, Abbrechen;
};
TMannschaftTexte MannschaftTexte();

struct TSpielerTexte {
    std::string Vorname, Nachname, Nummer,
        Daten; // "&Vorname:", "&Nachname:", "N&ummer/Kürzel:", "Zusätzliche &Daten"
    std::string Ok, Abbrechen;
};
TSpielerTexte SpielerTexte();

// A team as the questions name it: "Name", "Name (AUT)", "Name (Gast)", "Name (AUT, Gast)".
std::string MannschaftAnzeigename(const TMannschaftRec& AMannschaft, bool ANationS);
// A player as the questions name him: "Nachname Vorname" or "Nr./Kürzel 7 Nachname Vorname".
std::string SpielerAnzeigename(const TSpielerRec& ASpieler);

// The team being added or edited.
class TMannschaftBearbeitenZustand {
public:
    // AListe: the list dialog's working copy (limits, and the names, clubs and nations offered).
    TMannschaftBearbeitenZustand(const TMannschaftRec& AMannschaft, const TMannschaften& AListe, bool ANeuS,
                                 TRueckfragen& ARueckfragen);

    std::string Titel() const;
    bool NeuS() const { return FNeuS; }

    // The fields. Club and nation can be edited only while the list uses them.
    const std::string& Name() const { return FMannschaft.Name; }
    void SetName(const std::string& A) { FMannschaft.Name = A; }
    const std::string& Verein() const { return FMannschaft.Verein; }
    void SetVerein(const std::string& A) { FMannschaft.Verein = A; }
    const std::string& Nation() const { return FMannschaft.Nation; }
    void SetNation(const std::string& A) { FMannschaft.Nation = A; }
    bool VereinAktivS() const { return FVereinS; }
    bool NationAktivS() const { return FNationS; }
    bool DamenS() const { return FMannschaft.DamenS; }
    void SetDamenS(bool A) { FMannschaft.DamenS = A; }
    bool GastS() const { return FMannschaft.GastS; }
    void SetGastS(bool A) { FMannschaft.GastS = A; }
    // 0 for group 1, 1 for group 2; stored groups outside 1..2 show as the nearer one.
    int GruppenIndex() const;
    void SetGruppenIndex(int AIndex);

    // The distinct non-blank names, clubs and nations of the list, trimmed, sorted; spellings
    // that differ only in the case of A-Z are offered once, as first met.
    std::vector<std::string> NamenVorschlaege() const;
    std::vector<std::string> VereinVorschlaege() const;
    std::vector<std::string> NationVorschlaege() const;

    // The trimmed name, and club and nation where used, are not blank.
    bool OkMoeglichS() const;
    enum TFeld { fName = 0, fVerein = 1, fNation = 2 };
    // The first of name, club and nation (where used) that is blank.
    std::optional<TFeld> ErstesLeeresPflichtfeld() const;
    // OK refused: says which required field is blank.
    void PflichtfeldMelden() const;
    // OK: false (the message has been shown, the women's check box gets the focus) when the
    // team would break a limit of the list.
    bool Pruefen() const;
    // The team with trimmed texts and group 1 or 2.
    TMannschaftRec Daten() const;

private:
    TMannschaftRec FMannschaft;
    const TMannschaften& FListe;
    bool FNeuS;
    bool FNationS;
    bool FVereinS;
    TRueckfragen& FRueckfragen;
};

// The player being added or edited.
class TSpielerBearbeitenZustand {
public:
    // ASpielerListe: the players of the team, for the duplicate-number check.
    TSpielerBearbeitenZustand(const TSpielerRec& ASpieler, TSpielerListe ASpielerListe, bool ANeuS,
                              TRueckfragen& ARueckfragen);

    std::string Titel() const;
    enum TFeld { fVorname = 0, fNachname = 1, fNummer = 2, fDaten = 3 };
    const std::string& Feld(TFeld AFeld) const;
    void SetFeld(TFeld AFeld, const std::string& AText);

    // First name, last name and number are not blank.
    bool OkMoeglichS() const;
    // Enter while OK is disabled: the first blank one of the three.
    std::optional<TFeld> ErstesLeeresPflichtfeld() const;
    // OK refused: says which required field is blank.
    void PflichtfeldMelden() const;
    // OK: false (the message has been shown; the number field is focused and selected) for a
    // blank number or one another player of the team has, ignoring case.
    bool Pruefen() const;
    // The player with all four texts trimmed.
    TSpielerRec Daten() const;

private:
    TSpielerRec FSpieler;
    TSpielerListe FListe;
    bool FNeuS;
    TRueckfragen& FRueckfragen;
};

using TMannschaftDialog = std::function<bool(TMannschaftBearbeitenZustand&)>;
using TSpielerDialog = std::function<bool(TSpielerBearbeitenZustand&)>;

class TMannschaftenZustand {
public:
    // ASpielplan: the schedule the teams belong to, for the import's structure protection; it
    // must outlive the dialog.
    TMannschaftenZustand(const TMannschaften& AMannschaften, TRueckfragen& ARueckfragen,
                         const TSpielplan* ASpielplan = nullptr);

    const TMannschaften& Mannschaften() const { return FMannschaften; }

    TKategorieFilter Filter() const { return FFilter; }
    // Refills the shown teams; the focus moves to the first one (or none).
    void SetFilter(TKategorieFilter AFilter);

    bool NationS() const { return FMannschaften.NationS; }
    bool VereinS() const { return FMannschaften.VereinS; }
    // The switches take effect at once. Switched on by the user with teams lacking the field:
    // the notice is shown and the first such team selected (the filter back to all).
    void SetNationS(bool AAnS);
    void SetVereinS(bool AAnS);

    // The columns shown, in order, and the rows of the shown teams (the filtered view, in
    // stored order); Gezeigt(i) is the index in Mannschaften() of row i.
    std::vector<TMannschaftSpalte> Spalten() const;
    std::vector<std::vector<std::string>> Zeilen() const;
    std::vector<std::string> Zeile(int AZeile) const;
    int Zeilenzahl() const { return static_cast<int>(FGezeigt.size()); }
    int Gezeigt(int AZeile) const;

    // The focused team row, -1 for none; changing it focuses the team's first player.
    int Auswahl() const { return FAuswahl; }
    void SetAuswahl(int AZeile);
    // The focused team's players: "Nachname Vorname", number.
    std::vector<std::vector<std::string>> SpielerZeilen() const;
    int SpielerAuswahl() const { return FSpielerAuswahl; }
    void SetSpielerAuswahl(int AIndex);

    bool MannschaftBearbeitenMoeglichS() const { return FAuswahl >= 0; }
    bool SpielerHinzufuegenMoeglichS() const { return FAuswahl >= 0; }
    bool SpielerBearbeitenMoeglichS() const { return FAuswahl >= 0 && FSpielerAuswahl >= 0; }

    // The commands. Each returns true when the working copy changed; the focus is then at
    // Auswahl() and SpielerAuswahl().
    bool MannschaftHinzufuegen(const TMannschaftDialog& ADialog);
    bool MannschaftBearbeiten(const TMannschaftDialog& ADialog);
    bool MannschaftEntfernen();
    bool SpielerHinzufuegen(const TSpielerDialog& ADialog);
    bool SpielerBearbeiten(const TSpielerDialog& ADialog);
    bool SpielerEntfernen();

    // "&Importieren...": from a CSV file or the clipboard (the user chooses), the columns
    // assigned where the first row names none, the preview; its OK takes the teams into the
    // working copy. True when the working copy changed; the first imported team is focused.
    bool ImportBefehl(const TImportQuelle& AQuelle, const TZuordnungDialog& AZuordnung,
                      const TVorschauDialog& AVorschau);
    // "&Exportieren...": the working copy as CSV into a file the user chooses.
    bool ExportBefehl(const std::string& AOrdner);

    // "Mannschaft &zieht zurück...": the withdrawal of the focused team, run by the owner on the
    // tournament's schedule at once (results/Rueckzug.h), whatever this dialog's OK or Close
    // does later. Offered only where the owner set it.
    using TRueckzugBefehl = std::function<bool(int32_t AMannschaftId)>;
    void RueckzugBefehlSetzen(TRueckzugBefehl ABefehl) { FRueckzug = std::move(ABefehl); }
    bool RueckzugAngebotenS() const { return static_cast<bool>(FRueckzug); }
    // Without a focused team it says that one must be chosen first. True when the schedule
    // changed.
    bool MannschaftZiehtZurueck();

    // OK: the limits, then the missing nations and clubs. False (the message has been shown and
    // the first team concerned selected) keeps the dialog open.
    bool Pruefen();

    // Ids for new teams and players: free in the working copy and never one the list started
    // with or handed out before, so a deleted team's or player's id does not come back within
    // one opening (its matches and goals would silently pass to the newcomer).
    int32_t NeueMannschaftId() const;
    int32_t NeueSpielerId() const;

private:
    void AnzeigeAufbauen();
    void MannschaftZeigen(int32_t AId);
    // One of the two switches (nation or club), with the notice when teams lack the field.
    void SchalterSetzen(bool ANationS, bool AAnS);

    std::optional<std::string> ImportTextHolen(const TImportQuelle& AQuelle);
    // The import's steps after reading: false when cancelled or refused.
    bool ImportDurchfuehren(const TCsvTabelle& ATabelle, const TZuordnungDialog& AZuordnung,
                            const TVorschauDialog& AVorschau);

    TMannschaften FMannschaften;
    TRueckfragen& FRueckfragen;
    const TSpielplan* FSpielplan;
    TKategorieFilter FFilter = TKategorieFilter::Alle;
    std::vector<int> FGezeigt;
    int FAuswahl = -1;
    int FSpielerAuswahl = -1;
    std::set<int32_t> FVergebeneMannschaftIds;
    std::set<int32_t> FVergebeneSpielerIds;
    TRueckzugBefehl FRueckzug;
};

} // namespace rundora
