#pragma once

// The schedule window ("Spielleitung") without its widgets: which tab is shown, what the settings
// tab holds and which of its controls are visible and usable, the creation of a schedule with its
// questions, the halls and teams buttons, and the schedule tab's day, hall lists, rows and
// selection. The window copies values in and out and forwards its events; everything it asks or
// tells the user goes through TRueckfragen. The changes themselves are those of
// TSpielplanBearbeitung, whose working copy reaches the tournament only when applied.

#include "app/HallenDialoge.h"
#include "app/MannschaftenDialoge.h"
#include "data/Daten.h"
#include "data/Zufall.h"
#include "results/Rueckzug.h"
#include "schedule/Bearbeitung.h"
#include "schedule/SpielBearbeiten.h"
#include "texts/Rueckfragen.h"
#include "ui/Kurztasten.h"
#include "ui/schedule/Auswertungsregister.h"
#include "ui/schedule/Spielprotokolle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// Which tab the window opens with. Automatic: the settings while there is no match, else the
// schedule.
enum class TSpielplanStartSeite { spsAutomatisch, spsErstellen, spsSpielplan, spsRangliste, spsTorschuetzen };

enum class TRegister { Einstellungen = 0, Spielplan = 1, Rangliste = 2, Torschuetzen = 3 };
inline constexpr int RegisterAnzahl = 4;
inline constexpr int HallenlistenAnzahl = 4;
inline constexpr int SpaltenAnzahl = 8;

// The settings as the tab's controls show them; raw, so that a disabled box keeps its mark.
struct TEinstellungsWerte {
    TEinstellungsTab Tab;
    bool FinalspieleS = false; // final matches of both categories kept together
};

// What the settings tab's controls look like beyond their values.
struct TEinstellungsZustand {
    bool StrukturSichtbarS = false;    // groups, intermediate round, placement (championship only)
    bool DurchgaengeSichtbarS = false; // passes (home-and-away only)
    bool ZwischenrundeAktivS = false;
    bool PlatzierungAktivS = false;
    bool GastAktivS = false;
    bool FinalspieleAktivS = false;
    bool LeerenAktivS = false; // "Spielplandaten leeren" and "Spielplan löschen"
};

// One row of a hall list: the match and its eight cells.
struct TSpielplanZeile {
    int32_t SpielId = -1;
    std::array<std::string, SpaltenAnzahl> Zellen;
};

// One of the four hall lists on the day shown.
struct THallenliste {
    bool VorhandenS = false;  // the tournament has a hall at this position
    bool SichtbarS = false;   // its check box is checked (or it is the only hall)
    std::string Beschriftung; // "Halle 1 (Ctrl+F1)"
    std::string Name;         // the list's name for screen readers, without the shortcut
    std::vector<TSpielplanZeile> Zeilen;
    int Auswahl = -1; // selected row, -1 for none
};

// The captions and hints of the window, from the language table.
struct TSpielleitungTexte {
    std::array<std::string, RegisterAnzahl> Register; // without the shortcut
    std::string Uebernehmen, Speichern, Ok, Schliessen;
    std::string Kategorie, KategorieHint;
    std::vector<std::string> KategorieEintraege;
    std::string Spielmodus, SpielmodusHint;
    std::vector<std::string> SpielmodusEintraege;
    std::string Finale, FinaleHint;
    std::vector<std::string> FinaleEintraege;
    std::string Gruppen, GruppenHint, Zwischenrunde, ZwischenrundeHint, Platzierung, PlatzierungHint;
    std::string Turniertage, TurniertageHint, Startzeit, StartzeitHint, Tagesende, TagesendeHint;
    std::string Spieldauer, SpieldauerHint, Durchgaenge, DurchgaengeHint;
    std::string PunkteSieg, PunkteSiegHint;
    std::vector<std::string> PunkteSiegEintraege;
    std::string Finalspiele, FinalspieleHint, GastFolgerunden, GastFolgerundenHint;
    std::string Hallen, HallenHint, Mannschaften, MannschaftenHint;
    std::string Erstellen, ErstellenHint, Leeren, LeerenHint, Loeschen, LoeschenHint;
    std::string EinstellungenStatus, EinstellungenStatusHint;
    std::string Spieltag, SpieltagHint;
    std::array<std::string, HallenlistenAnzahl> HallenSchalter; // "Halle &1" ...
    std::array<std::string, HallenlistenAnzahl> HallenLabel;    // "Halle %s" with the hall's name
    std::array<std::string, SpaltenAnzahl> Spalten;
    std::array<int, SpaltenAnzahl> SpaltenAnteile; // per cent of the list's width
    std::string Pruefen, SpielplanStatus, SpielplanStatusHint;
    std::string VorherigerTag, NaechsterTag;
    std::string Torschuetzenproblem, TorschuetzenproblemHint;
    // The hall lists' context menu.
    std::string MenueHinzufuegen, MenueBearbeiten, MenueErgebnis, MenueTorschuetzenproblem, MenuePause,
        MenueSpaeter, MenueFrueher, MenueSpielnummern, MenuePlatzhalter, MenueRueckzug, MenueLoeschen;
};
TSpielleitungTexte SpielleitungTexte();

// The commands on a hall list: its context menu, its keys and the scorer-problem button.
enum class THallenBefehl {
    Hinzufuegen,
    Bearbeiten,
    Ergebnis,
    Torschuetzenproblem,
    Pause,
    Spaeter,
    Frueher,
    Spielnummern,
    Platzhalter,
    Rueckzug,
    Loeschen
};
inline constexpr int HallenBefehlAnzahl = 11;

// One entry of the hall lists' context menu, top to bottom. KurztasteImMenueS: the menu shows the
// key beside the caption. A separator comes before an entry marked TrennerDavorS; the documents
// submenu ("Spielprotokolle") follows the entry marked ProtokolleDanachS.
struct THallenMenuepunkt {
    THallenBefehl Befehl;
    std::string Caption;
    TKurztaste Kurztaste;
    bool KurztasteImMenueS = true;
    bool TrennerDavorS = false;
    bool ProtokolleDanachS = false;
};
std::vector<THallenMenuepunkt> HallenMenue(const TSpielleitungTexte& ATexte);

// The hall-list command a key runs (Ctrl+H, Ctrl+B, Ctrl+E, Del, F9); nothing for another key.
std::optional<THallenBefehl> HallenBefehlFuerTaste(const TKurztaste& ATaste);

// The keys of the ranking and scorer tabs: F9 opens the table decision (ranking tab), Enter on a
// ranking row explains it, Ctrl+C and Ctrl+Shift+C copy the list shown in the first and the second
// copy form of its output menu. AListeFokussiertS: the focus is in the tab's list, which Enter and
// the copy keys need. Nothing for another key or tab.
enum class TAuswertungsBefehl { Entscheiden, Erklaeren, Kopieren, KopierenZweiteForm };

// The window's own keys: Ctrl+1 ... Ctrl+4 a tab, Ctrl+Tab and Ctrl+Shift+Tab the next and the
// previous tab, Ctrl+F1 ... Ctrl+F4 a hall list, Ctrl+S save, F5 and F8 the previous and the next
// day, Esc close. Nummer: the tab or hall list, from 0.
enum class TFensterBefehl {
    Register,
    RegisterWeiter,
    RegisterZurueck,
    Halle,
    Speichern,
    TagZurueck,
    TagWeiter,
    LiveErgebnisse,
    Schliessen
};
struct TFensterTaste {
    TFensterBefehl Befehl;
    int Nummer = 0;
    bool operator==(const TFensterTaste&) const = default;
};
std::optional<TFensterTaste> FensterBefehlFuerTaste(const TKurztaste& ATaste);
// The key of a tab ("Strg+3") and of a hall list ("Strg+F2") as the user reads it.
TKurztaste RegisterKurztaste(TRegister ARegister);
TKurztaste HallenKurztaste(int AListe);
std::optional<TAuswertungsBefehl> AuswertungsBefehlFuerTaste(TRegister ARegister, bool AListeFokussiertS,
                                                             const TKurztaste& ATaste);

// The settings tab's rule for the values it reads: modes in range, start and end as times of day
// with the end after the start, duration 1 ... 30, passes 1 ... 9, and no structure flag that
// the chosen structure cannot have.
void EinstellungenNormalisieren(TEinstellungen& AEinstellungen);

// "Spielleitung", or "Spielleitung: <name>" when the tournament has a name.
std::string SpielleitungTitel(const std::string& ATurniername);

// The name of a hall list: the pattern ("Halle %s") filled with the hall's name, unless the name
// begins with the pattern's words already.
std::string HallenName(const std::string& AMuster, const std::string& AName);

class TSpielleitungZustand {
public:
    // The halls and teams dialogs of the master data, opened by the buttons and the creation's
    // questions; true after OK.
    using THallenDialogOeffnen = std::function<bool(THallenZustand&)>;
    using TMannschaftenDialogOeffnen = std::function<bool(TMannschaftenZustand&)>;

    TSpielleitungZustand(TDaten& ATurnier, TRueckfragen& ARueckfragen, TZufall& AZufall);

    const TSpielplan& Spielplan() const { return FBearbeitung.Spielplan(); }
    TSpielplanBearbeitung& Bearbeitung() { return FBearbeitung; }
    const TDaten& Turnier() const { return FTurnier; }
    const TSpielleitungTexte& Texte() const { return FTexte; }
    TRueckfragen& Rueckfragen() const { return FRueckfragen; }
    std::string Titel() const { return SpielleitungTitel(FTurnier.Name); }

    // The display texts of the shortcuts as the platform names them (Ctrl+1 ... Ctrl+4,
    // Ctrl+F1 ... Ctrl+F4); they appear in tab and hall captions.

    // The shortcut texts the tabs' and hall lists' captions carry: the window's own keys
    // (FensterBefehlFuerTaste), or the given texts.
    void KurztastenSetzen();
    void KurztastenSetzen(const std::array<std::string, RegisterAnzahl>& ARegister,
                          const std::array<std::string, HallenlistenAnzahl>& AHallen);

    // --- Tabs ---------------------------------------------------------------------------------
    // Showing the window: the settings of the men, day 1, every hall list on, and the tab the
    // start page asks for.
    void Oeffnen(TSpielplanStartSeite AStartSeite);
    TRegister Register() const { return FRegister; }
    // Why one of the window's own keys (FensterBefehlFuerTaste) can do nothing now, as said to the
    // user: a tab that is not there yet, no tab further on, a hall the tournament does not have or
    // whose list is switched off, no other day. Nothing when it can run.
    std::optional<std::string> FensterBefehlSperre(const TFensterTaste& ABefehl) const;
    // Says that reason, if there is one; true when the command can run.
    bool FensterBefehlAnnehmen(const TFensterTaste& ABefehl);
    bool RegisterSichtbarS(TRegister ARegister) const;
    std::string RegisterCaption(TRegister ARegister) const;
    // False for a hidden tab; otherwise the tab is active (leaving the settings stores them).
    bool RegisterZeigen(TRegister ARegister);
    // Ctrl+Tab and Ctrl+Shift+Tab: the next visible tab; false at the end.
    bool RegisterWechseln(int ARichtung);

    // --- Settings tab -------------------------------------------------------------------------
    int32_t Kategorie() const { return FBearbeitung.EinstellungenNr(); }
    const TEinstellungsWerte& Werte() const { return FWerte; }
    TEinstellungsZustand EinstellungsZustand() const;
    // The tab's settings as read: normalised.
    TEinstellungsTab Tab() const;

    void KategorieWaehlen(int32_t ANr);
    // Structure settings (mode, final, groups, intermediate round, placement, guests). A refused
    // change puts the stored values back; false then.
    bool StrukturAendern(const TEinstellungen& AEinstellungen);
    bool PunkteSiegAendern(bool ADreiPunkteS);
    bool FinalspieleAendern(bool AZusammenS);
    // Days (spin and leaving the field) and day end (leaving the picker).
    bool TageOderEndeAendern(int32_t ATage, TDateTime AEnde);
    // Values without a question: start, duration, passes.
    void ZeitenSetzen(TDateTime AZeit, int32_t AMinuten, int32_t ADurchgaenge);

    void HallenBearbeiten(const THallenDialogOeffnen& ADialog);
    void MannschaftenBearbeiten(const TMannschaftenDialogOeffnen& ADialog);
    // "Spielplan erstellen": true when the working copy holds a new schedule (the schedule tab is
    // then active).
    bool SpielplanErstellen(const THallenDialogOeffnen& AHallen,
                            const TMannschaftenDialogOeffnen& AMannschaften);
    void SpielplandatenLeeren();
    void SpielplanLoeschen();
    void EinstellungenStatusZeigen();

    // --- Schedule tab -------------------------------------------------------------------------
    int32_t AktiverSpieltag() const { return FBearbeitung.AktiverSpieltag(); }
    bool SpieltagAuswahlSichtbarS() const { return Spielplan().TurniertageAnzahl > 1; }
    std::vector<std::string> Spieltage() const;
    bool VorherigerTagAktivS() const;
    bool NaechsterTagAktivS() const;
    // The day selector and F5/F8 (AAnsagenS): the lists show the day, the remembered hall keeps
    // its first match selected. True when the day changed.
    bool SpieltagWechseln(int32_t ATag, bool AAnsagenS);
    // F5 (ARichtung -1) and F8 (+1): the day before or after, announced; where there is none,
    // or on another tab, says why nothing changed. True when the day changed.
    bool SpieltagBlaettern(int ARichtung);

    // The hall check boxes: shown with more than one hall; box i usable when hall i exists.
    bool HallenSchalterSichtbarS() const { return FTurnier.Hallen.Count() > 1; }
    bool HallenSchalterAktivS(int AListe) const { return AListe < FTurnier.Hallen.Count(); }
    // The boxes of halls the tournament does not have are not shown at all.
    bool HallenSchalterSichtbarS(int AListe) const {
        return HallenSchalterSichtbarS() && HallenSchalterAktivS(AListe);
    }
    std::string HallenSchalterCaption(int AListe) const;
    bool HalleAn(int AListe) const { return FHallenAn[Listennummer(AListe)]; }
    void HalleSchalten(int AListe, bool AAnS);

    const std::array<THallenliste, HallenlistenAnzahl>& Hallenlisten() const { return FListen; }
    // Counts the refills of the hall lists, so that a window redraws them only when they changed.
    int ListenStand() const { return FListenStand; }
    // The list that should take the focus after the last refill, if any.
    std::optional<int> FokusListe() const { return FFokusListe; }
    // The user selected a row (-1: none).
    void ZeileGewaehlt(int AListe, int AZeile);
    // Back on the schedule tab: the list and row to focus (the first selected, else the first
    // list that can take the focus), remembered as the selection.
    std::optional<std::pair<int, int>> FokusWiederherstellen();
    // Ctrl+F1 ... Ctrl+F4: switches to the schedule tab and selects the first row when none is.
    // The hall is announced only when the list has the focus already (AFokusDortS): else the
    // screen reader names it as the focus arrives, and an announcement would double it.
    // Nothing when that list is not shown.
    std::optional<int> HallenlisteFokussieren(int AListe, bool AFokusDortS);

    void Pruefen();
    void SpielplanStatusZeigen();

    // --- Editing from the hall lists -------------------------------------------------------------
    // The match edit dialog on a prepared state; its OK runs AVorher before the state stores the
    // match. True after OK.
    using TSpielDialog = std::function<bool(TSpielBearbeitenZustand&, const TSpielUebernehmenEvent& AVorher)>;
    // The result dialog on the match at AIndex of the working copy; it stores the result itself
    // after AVorher agreed, and returns true then.
    using TErgebnisDialog =
        std::function<bool(TSpielplan& AArbeitskopie, int AIndex, const TSpielUebernehmenEvent& AVorher)>;
    // The minutes dialog, filled with AVorschlag; nothing when cancelled.
    using TMinutenDialog = std::function<std::optional<int32_t>(int32_t AVorschlag)>;
    // The withdrawal dialog; its OK runs the state's Uebernehmen. True when that changed the
    // working copy.
    using TRueckzugDialog = std::function<bool(TRueckzugZustand&)>;

    // The match selected in list AListe (the focused one), if any.
    std::optional<int32_t> AusgewaehltesSpiel(int AListe) const;
    bool SpieleVorhandenS() const { return Spielplan().Count() > 0; }
    void SpielHinzufuegen(int AListe, const TSpielDialog& ADialog);
    void SpielBearbeiten(int AListe, const TSpielDialog& ADialog);
    void ErgebnisEingeben(int AListe, const TErgebnisDialog& ADialog);
    void SpielLoeschen(int AListe);
    void PauseEinfuegen(int AListe);
    // ARichtung +1 later, -1 earlier, by the minutes the dialog asks for.
    void AbHierVerschieben(int AListe, int ARichtung, const TMinutenDialog& ADialog);
    void SpielnummernNeu();
    void PlatzhalterAktualisieren();
    // "Mannschaft zieht zurück...": the team of the match selected in AListe comes preselected.
    void MannschaftZiehtZurueck(int AListe, const TRueckzugDialog& ADialog);
    // F9 and its button: the next match whose scorers are missing or deviate.
    void NaechstesTorschuetzenProblem(int AListe);
    // A result can be entered for the match selected in AListe: both sides are teams.
    bool ErgebnisMoeglichS(int AListe) const;
    // The dialogs the hall-list commands open: the view shows them, tests answer them.
    struct THallenDialoge {
        TSpielDialog Spiel;
        TErgebnisDialog Ergebnis;
        TMinutenDialog Minuten;
        TRueckzugDialog Rueckzug;
    };
    // Runs a hall-list command (a key, the context menu, the scorer-problem button) on the list
    // AListe, the one with the focus or whose menu is open (-1 for none). One that cannot run now
    // says why (HallenBefehlSperre); every other ends in its change announced, its refusal said,
    // or a dialog the user answered. True when it ran.
    bool HallenBefehlAusfuehren(THallenBefehl ABefehl, int AListe, const THallenDialoge& ADialoge);
    // Why a hall-list command cannot run now, as said to the user; nothing when it can.
    std::optional<std::string> HallenBefehlSperre(THallenBefehl ABefehl, int AListe) const;
    // The list a hall-list command works on, AListe being the list with the focus (or whose menu is
    // open), -1 for none; nothing when it cannot run now: only on the schedule tab; a command on a
    // match needs one selected in a list, adding needs a list, the commands on the whole schedule
    // need matches. A result on a placeholder match may be asked for: the result entry says why not.
    std::optional<int> HallenBefehlListe(THallenBefehl ABefehl, int AListe) const;
    // The context menu offers a command when it can run; a result only for a match of two teams.
    bool HallenMenuepunktAktivS(THallenBefehl ABefehl, int AListe) const;

    // The documents menu ("Spielprotokolle") and one of its entries, for the match selected in
    // AListe or else the one last selected.
    TSpielprotokolleMenue ProtokolleMenue() const { return SpielprotokolleMenue(Spielplan()); }
    void ProtokollAusfuehren(TProtokollAktion AAktion, int AListe,
                             const TZwischenablageSetzen& AZwischenablage);
    // What "&Unterlagen erstellen" opens after placeholders were filled: the documents menu.
    void UnterlagenAngebotSetzen(std::function<void()> AOeffnen) { FUnterlagenOeffnen = std::move(AOeffnen); }

    // --- Ranking and scorer tabs ----------------------------------------------------------------
    TAuswertungsregisterZustand& Auswertung() { return FAuswertung; }
    const TAuswertungsregisterZustand& Auswertung() const { return FAuswertung; }
    // The decision button and F9 on the ranking tab; a stored decision is a change of the
    // working copy.
    void Entscheiden(const TAuswertungsregisterZustand::TEntscheidungsDialog& ADialog);

    // --- Apply, save, close -------------------------------------------------------------------
    // Ctrl+S with everything saved says so instead of doing nothing.
    void NichtsZuSpeichernAnsagen();
    bool SpeichernAktivS() const { return FBearbeitung.SpeichernSchalterAktivS(Tab()); }
    void Uebernehmen();
    bool SchliessenErlaubt();
    bool UngespeicherteAenderungenS() const { return FBearbeitung.UngespeicherteAenderungenS(Tab()); }

    // --- Recovery -----------------------------------------------------------------------------
    // Told after every change the user confirmed (a result, a match edited, moved, added or
    // deleted, placeholders, a table decision, master data, the settings stored, applying), with
    // the tournament as the window shows it and whether anything is unsaved; the main window
    // keeps the recovery snapshot from it.
    using TAenderungBestaetigt = std::function<void(const TDaten& ASichtbar, bool AUngespeichertS)>;
    void BeiAenderung(TAenderungBestaetigt AMelden) { FAenderungBestaetigt = std::move(AMelden); }
    // The tournament with the working copy (and the settings tab) in it.
    TDaten Sichtbar() const;

    // The remembered selection of the schedule tab (-1: none).
    int32_t LetzteSpielId() const { return FLetzteSpielId; }
    int32_t LetzteHalleId() const { return FLetzteHalleId; }

private:
    static int Listennummer(int AListe) { return AListe < 0 || AListe >= HallenlistenAnzahl ? 0 : AListe; }
    void WerteLaden();
    void Gespeichert();
    void AuswahlZuruecksetzen();
    void Stammdatenwechsel();
    // Halls or teams taken over through the schedule protection (AUebernehmen: true when taken).
    void Stammdatenuebernahme(const std::function<bool()>& AUebernehmen);
    bool ListeNutzbarS(int AListe) const;
    // Refills the hall lists for the day shown and selects by match, by hall and position, or
    // the first match of each list when neither is given.
    void ListenFuellen(int32_t ASpielId, int32_t AHalleId, int AIndex);
    static int ZeileDesSpiels(const THallenliste& AListe, int32_t ASpielId);
    TSpielplanZeile Zeile(const TSpielRec& ASpiel, const class TAuswertungsbasis& ABasis) const;
    // What an operation says: its announcement and its information box (a refusal's reason).
    void Mitteilen(const TBearbeitungsErgebnis& AErgebnis);
    // After an edit: the day of the match, the lists refilled with it selected (or the row at
    // AIndex of the hall AHalleId), the announcement, the offer to fill placeholders; after a
    // refused one only what it says.
    void Bearbeitet(const TBearbeitungsErgebnis& AErgebnis, int32_t AHalleId = -1, int AIndex = -1);
    std::optional<int> SpielIndex(int AListe) const;
    TSpielUebernehmenEvent FolgerundenHaken();
    void Bestaetigt();
    // The working copy changed: the ranking and scorer tabs follow.
    void AuswertungenAktualisieren(bool AAuswahlNeu, bool ATorschuetzen);

    TDaten& FTurnier;
    TRueckfragen& FRueckfragen;
    TZufall& FZufall;
    TSpielplanBearbeitung FBearbeitung;
    TAuswertungsregisterZustand FAuswertung;
    TSpielleitungTexte FTexte;
    TRegister FRegister = TRegister::Einstellungen;
    TEinstellungsWerte FWerte;
    std::array<bool, HallenlistenAnzahl> FHallenAn{true, true, true, true};
    std::array<THallenliste, HallenlistenAnzahl> FListen;
    std::optional<int> FFokusListe;
    int FListenStand = 0;
    int32_t FLetzteSpielId = -1;
    int32_t FLetzteHalleId = -1;
    std::function<void()> FUnterlagenOeffnen;
    TAenderungBestaetigt FAenderungBestaetigt;
    std::array<std::string, RegisterAnzahl> FRegisterKurztasten;
    std::array<std::string, HallenlistenAnzahl> FHallenKurztasten;
};

} // namespace rundora
