#pragma once
// The schedule window works on a copy of the tournament's schedule and carries it back as a whole
// when the user applies. This is that working copy with every operation that changes it (matches
// added, changed, deleted, renumbered and moved in time, the settings tab stored, schedule data
// cleared, the schedule deleted) and the bookkeeping of unapplied changes. Questions go through
// TRueckfragen; what the window should announce or show comes back in the result.
#include "data/Daten.h"
#include "evaluation/Folgerunden.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rundora {

// What the settings tab shows for the category being edited, as far as storing it is concerned.
struct TEinstellungsTab {
    TEinstellungen Einstellungen;
    bool DreiPunkteS = false; // the points combo shows "3 Punkte"
    int32_t Turniertage = 1;

    bool operator==(const TEinstellungsTab&) const = default;
};

// What an operation did and what the window should do about it.
struct TBearbeitungsErgebnis {
    bool GeaendertS = false;          // the working copy changed
    std::string Ansage;               // for the screen reader
    std::string Information;          // for an information box
    std::optional<int32_t> SpielId;   // the match to select afterwards
    std::optional<int32_t> Spieltag;  // the tournament day to switch to
    bool PlatzhalterAngebotS = false; // offer to fill placeholders now
};

// A new match prepared for the match edit dialog.
struct TNeuesSpiel {
    TSpielRec Spiel;
    bool DamenS = false;
    // The first match of a manual schedule: show ManuellerStartTitel / ManuellerStartText once.
    bool ManuellerStartS = false;
};

// The start of a match moved by AMinuten (negative: earlier) through the category's day windows:
// minutes that do not fit before a day's latest start continue at the next day's start, and
// backwards from the previous day's latest start. Nothing when the move leaves the tournament's
// days or meets a day window too short for one match.
std::optional<TDateTime> VerschobeneStartzeit(const TSpielplan& ASpielplan,
                                              const TMannschaften& AMannschaften, const TSpielRec& ASpiel,
                                              int32_t AMinuten);

// Exchanges everything a result ties to a side: goals, scorers, the sides named by the abnormal
// course and the free-throw decision, and the side-bound statuses (a forfeit or abandonment of
// side 1 becomes one of side 2). The teams stay.
void ErgebnisSeitenTauschen(TSpielRec& ASpiel);
// Exchanges the teams together with their results and renewal flags.
void SeitenTauschen(TSpielRec& ASpiel);

// The minutes dialog: a whole number from 1 to MaxVerschiebeMinuten (blanks around it ignored),
// else nothing.
inline constexpr int32_t MaxVerschiebeMinuten = 99;
std::optional<int32_t> MinutenLesen(const std::string& AText);
std::string MinutenUngueltigText();
std::string MinutenTitelText();
// "Minuten:", "O&K", "&Abbrechen": the minutes dialog's field and buttons.
std::string MinutenLabelText();
std::string MinutenOkText();
std::string MinutenAbbrechenText();

std::string KeinSpielText();
std::string ManuellerStartTitel();
std::string ManuellerStartText();

class TSpielplanBearbeitung {
public:
    // Takes a copy of the tournament's schedule. AErstellung rebuilds the placeholder codes when
    // later rounds are reset; it may be empty.
    TSpielplanBearbeitung(TDaten& ATurnier, TSchmierErstellung AErstellung = {});

    const TSpielplan& Spielplan() const { return FSpielplan; }
    // For the dialogs that store into the copy themselves (match edit, result entry); they report
    // what they stored through Hinzugefuegt, Bearbeitet or ErgebnisGespeichert.
    TSpielplan& Arbeitskopie() { return FSpielplan; }
    const TMannschaften& Mannschaften() const { return FTurnier.Mannschaften; }
    const THallen& Hallen() const { return FTurnier.Hallen; }

    bool SpielplanGeaendertS() const { return FSpielplanGeaendertS; }
    // The working copy was replaced as a whole (a new schedule was created in it).
    void GeaendertVermerken() { FSpielplanGeaendertS = true; }
    bool UebernehmenS() const { return FUebernehmenS; }

    int32_t EinstellungenNr() const { return FEinstellungenNr; }
    int32_t AktiverSpieltag() const { return FAktiverSpieltag; }
    void SetAktiverSpieltag(int32_t ATag);

    // The tab's values of the category shown.
    TEinstellungsTab EinstellungsTabLaden() const;
    // Writes the tab into the working copy (the current settings of the category shown).
    void EinstellungenSpeichern(const TEinstellungsTab& ATab);
    // Stores the tab for the old category and returns the tab of the new one.
    TEinstellungsTab KategorieWechseln(const TEinstellungsTab& ATab, int32_t ANr);

    // The handlers of the settings tab. False: declined; the window refills the tab from the
    // stored values.
    bool StrukturAendern(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen);
    bool PunkteSiegAendern(bool ADreiPunkteS, TRueckfragen& ARueckfragen);
    bool FinalspieleAendern(bool AZusammenS, TRueckfragen& ARueckfragen);
    bool TageOderEndeAendern(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen);

    // The check a dialog runs before it stores a changed match: when filled later rounds depend on
    // it, the user resets them, keeps them or cancels (false).
    bool FolgerundenVorher(const TSpielRec& AAlt, const TSpielRec& ANeu, TRueckfragen& ARueckfragen) {
        return FolgerundenPruefen(FSpielplan, FTurnier.Mannschaften, AAlt, ANeu, ARueckfragen, FErstellung);
    }

    // A new match in a hall, after the selected match if there is one.
    TNeuesSpiel NeuesSpielVorbereiten(const THalleRec& AHalle, std::optional<int32_t> AAusgewaehltId,
                                      const TEinstellungsTab& ATab);
    TBearbeitungsErgebnis SpielHinzufuegen(TSpielRec ASpiel);
    // A dialog stored the match with that id into the working copy.
    TBearbeitungsErgebnis Hinzugefuegt(int32_t ASpielId);
    TBearbeitungsErgebnis Bearbeitet(int32_t ASpielId);
    TBearbeitungsErgebnis ErgebnisGespeichert(int32_t ASpielId);
    // A match changed in the match edit dialog; the subsequent-rounds check may cancel it.
    TBearbeitungsErgebnis SpielAendern(const TSpielRec& ANeu, TRueckfragen& ARueckfragen);
    // Why no result can be entered for the match, or nothing when it can.
    std::optional<std::string> ErgebnisEingabeSperre(std::optional<int32_t> ASpielId) const;
    TBearbeitungsErgebnis ErgebnisSpeichern(const TSpielRec& ANeu, TRueckfragen& ARueckfragen);
    TBearbeitungsErgebnis SpielLoeschen(int32_t ASpielId, TRueckfragen& ARueckfragen);
    TBearbeitungsErgebnis SpielnummernNeu(TRueckfragen& ARueckfragen);

    // Moves the match at AIndex and every match from its time on, of every hall, category and
    // later day, by AMinuten. All or nothing: every new time is computed and checked first.
    TBearbeitungsErgebnis AbHierVerschieben(int AIndex, int32_t AMinuten, bool APauseS);
    TBearbeitungsErgebnis PauseEinfuegen(int AIndex);

    TBearbeitungsErgebnis SpielplandatenLeeren(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen);
    TBearbeitungsErgebnis SpielplanLoeschen(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen);

    // The working copy, with the tab stored, differs from the tournament's schedule, or an
    // operation marked it changed.
    bool UngespeicherteAenderungenS(const TEinstellungsTab& ATab) const;
    bool SpeichernSchalterAktivS(const TEinstellungsTab& ATab) const;
    // The schedule as the window shows it: the working copy with the tab stored, applied or not.
    TSpielplan SichtbarerSpielplan(const TEinstellungsTab& ATab) const;
    // Apply, OK and "Speichern": the tab is stored and the copy carried back when anything differs.
    void AenderungenUebernehmen(const TEinstellungsTab& ATab);
    // Closing: true when the window may close (after applying if the user wants that).
    bool SchliessenErlaubt(const TEinstellungsTab& ATab, TRueckfragen& ARueckfragen);

private:
    bool InhaltS() const { return FSpielplan.Count() > 0 || FSpielplan.TabellenEntscheidungenCount() > 0; }
    bool EinstellungAendernBestaetigt(TRueckfragen& ARueckfragen) const;
    // Replaces the match with the same id after the subsequent-rounds check; false when it was
    // cancelled or the match is gone.
    bool GeprueftErsetzen(const TSpielRec& ANeu, TRueckfragen& ARueckfragen);
    void Vermerken(const TSpielplan& AVorher);
    TBearbeitungsErgebnis Geaendert(const std::string& AAnsage, std::optional<int32_t> ASpielId);

    TDaten& FTurnier;
    TSchmierErstellung FErstellung;
    TSpielplan FSpielplan;
    bool FSpielplanGeaendertS = false;
    bool FUebernehmenS = false;
    int32_t FEinstellungenNr = 0;
    int32_t FAktiverSpieltag = 1;
};

} // namespace rundora
