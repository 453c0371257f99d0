#pragma once

// What the main window shows and allows, decided from the tournament and the open file alone:
// the texts of its fields, its caption, the status line with the next step, its menu and buttons
// as data, and which commands can run. The window only copies these into its controls and maps
// its menu ids, buttons and fields to the commands here.
//
//   THauptfensterZustand Zustand(Daten, Dateiverwaltung);
//   for (const THauptMenue& Menue : Zustand.Menue(AktualisatorS)) ... // build the menu bar
//   if (const auto Grund = Zustand.Sperre(THauptBefehl::Speichern)) ... // say why not
//   else ... // run it

#include "ui/Kurztasten.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rundora {

class TDaten;
class TDateiverwaltung;

// The shortcut texts the status line refers to.
struct TStatusKurztasten {
    std::string Speichern;
    std::string NeuesTurnier;
    std::string Hallen;
    std::string Mannschaften;
    // Empty while the schedule window cannot be opened.
    std::string Spielplan;
};

// The next step for the user, or the reminder of unsaved changes, which always comes first (and
// says so when they were restored after a crash).
std::string Statustext(const TDaten& ADaten, const TStatusKurztasten& AKurztasten,
                       bool AWiederhergestelltS = false);

// Field contents: "2 Herren, 1 Damen, 0 gemeinsam", "4 Herren, 3 Damen", "Kein"/"Vorhanden".
std::string HallenText(const TDaten& ADaten);
std::string MannschaftenText(const TDaten& ADaten);
std::string SpielplanText(const TDaten& ADaten);

struct TBedienzustand {
    bool SchliessenS = false;
    bool SpeichernS = false;
    // Ranking and scorers need matches.
    bool AuswertungenS = false;
};
TBedienzustand Bedienzustand(const TDaten& ADaten, std::string_view AFilename);

// Why a menu command cannot run now. GTK's menus skip disabled items, so there such a command
// stays selectable, its caption says it is unavailable, and choosing it says why.
enum class TSperrgrund { NichtsZuSpeichern, NichtsZuSchliessen, KeineSpiele, NochNichtEnthalten, DateiFehlt };

// "Spielplan... (nicht verfügbar)\tCtrl+P" from "&Spielplan...\tCtrl+P": the mark goes before
// the shortcut, the access key stays.
std::string NichtVerfuegbarCaption(std::string_view ACaption);
// What is said when an unavailable command is chosen: why, and what to do first. ACaption is
// the command's menu caption; its name is taken without access key, dots and shortcut.
std::string SperrText(TSperrgrund AGrund, std::string_view ACaption);

// The file name kept for the open tournament: the value itself when it names a file; a folder
// (a value ending in a separator) keeps a trailing separator; empty stays empty.
std::string FilenameNormalisieren(std::string_view AWert);
// "Turnier.rdx", or "KeinName" without a file name.
std::string AngezeigterName(std::string_view AFilename);
// "Turnier.rdx - Rundora V1.0.0 (Beta 2)"; "Turnier.rdx (wiederhergestellt, nicht gespeichert)
// - ..." while changes restored after a crash are not saved yet.
std::string Fenstertitel(std::string_view AFilename, bool AWiederhergestelltS = false);

// The tournament file named on the command line: the first parameter, trimmed, that is not a
// language switch ("/L:en", "-l:", at least three characters); empty without one.
std::string StartDateiParameter(const std::vector<std::string>& AParameter);

// A file name handed over by a second start: cut at the first "|", trimmed.
std::string UebergebenerDateiname(std::string_view AText);

// The main window's fields, top to bottom: the tournament's details, then the overviews.
enum class THauptFeld { Turniername, Zeitraum, Veranstalter, Hallen, Mannschaften, Spielplan };
inline constexpr std::size_t HauptFeldAnzahl = 6;
// Whether the field holds one of the tournament's details (its action opens them).
inline constexpr bool TurnierangabeS(THauptFeld AFeld) {
    return AFeld == THauptFeld::Turniername || AFeld == THauptFeld::Zeitraum ||
           AFeld == THauptFeld::Veranstalter;
}

// Its buttons, in two rows of four.
enum class THauptSchalter {
    Neu,
    Oeffnen,
    Speichern,
    Hallen,
    Mannschaften,
    Spielplan,
    Rangliste,
    Torschuetzen
};
inline constexpr std::size_t HauptSchalterAnzahl = 8;

// Every command of the main window's menu, buttons and fields.
enum class THauptBefehl {
    SicherungWiederherstellen,
    Oeffnen,
    Speichern,
    SpeichernUnter,
    Schliessen,
    Beenden,
    NeuesTurnier,
    Turnierangaben, // a detail field's action: the tournament information on that field
    Hallen,
    Mannschaften,
    Spielplan,
    Rangliste,
    Torschuetzen,
    LiveErgebnisse,
    Schrift,
    AutoSicherungen,
    SpaltenbreitenZuruecksetzen,
    SplashScreen,
    Hilfe,
    Kurztasten,
    Einleitung,
    ProgrammInfo,
    Homepage,
    Aktualisierung,
    Aenderungen,
    Mail,
    Spenden,
};
inline constexpr std::size_t HauptBefehlAnzahl = 27;

// One entry of a menu: its caption with access key, its shortcut, and whether it carries a
// check mark (a setting switched on and off).
struct THauptMenuepunkt {
    THauptBefehl Befehl;
    std::string Caption;
    TKurztaste Kurztaste;
    bool HaekchenS = false;
};

// Which list the view inserts into a menu: the recent files (after "Save as") or the installed
// languages (the whole language menu).
enum class TMenueListe { Keine, Dateiverlauf, Sprachen };

struct THauptMenue {
    std::string Caption;
    std::vector<THauptMenuepunkt> Punkte;
    TMenueListe Liste = TMenueListe::Keine;
};

// The menu bar. "Programm-Aktualisierung" only where the updater is installed beside the program.
std::vector<THauptMenue> HauptMenue(bool AAktualisatorS);

// The shortcut of a command; empty when it has none.
TKurztaste HauptKurztaste(THauptBefehl ABefehl);

// What the status line refers to, from the menu's own shortcuts.
TStatusKurztasten StatusKurztasten();

// Why a command cannot run in this state; nothing when it can. AAenderungenDateiS: the list of
// changes is in the program folder.
std::optional<TSperrgrund> BefehlSperre(THauptBefehl ABefehl, const TBedienzustand& AZustand,
                                        bool AAenderungenDateiS = true);

// The command a field's Enter (and its context menu's "Ändern") and a button run.
THauptBefehl FeldBefehl(THauptFeld AFeld);
THauptBefehl SchalterBefehl(THauptSchalter ASchalter);

// A field's label, tool tip and the name a screen reader gives it (the overviews have names of
// their own: their labels are also the buttons' captions).
struct THauptFeldText {
    std::string Label;
    std::string Hinweis;
    std::string Name;
};

struct THauptfensterTexte {
    std::array<THauptFeldText, HauptFeldAnzahl> Felder;
    std::array<std::string, HauptSchalterAnzahl> Schalter;
    std::string FeldAendern; // the fields' context menu
    std::string LogoName;
    std::string KeineSicherungen;
    std::string SpaltenbreitenFrage;
    std::string SpaltenbreitenErledigt;
    std::string SpracheFehler;
};
THauptfensterTexte HauptfensterTexte();

// "Sprache: English", said after a switch.
std::string SpracheAnsage(std::string_view ASprachName);
// A language in the language menu: the first letter is its access key unless the name brings one.
std::string SprachCaption(std::string_view ASprachName);
// Where the help menu's web entries lead.
inline constexpr const char* ProgrammHomepage = "https://rundora.example.org/";
inline constexpr const char* ProgrammSpendenseite = "https://rundora.example.org/spenden";
inline constexpr const char* ProgrammMailAdresse = "rundora@example.org";

// The program information: version, what the program does, the year of the build.
std::string ProgrammInfoText();

// The window's state: the texts in the active language, and what the tournament and the open
// file allow now. It only reads the data the window shows; the commands themselves change them.
class THauptfensterZustand {
public:
    THauptfensterZustand(const TDaten& ADaten, const TDateiverwaltung& ADateien);

    // After a language switch.
    void TexteLaden() {
        FTexte = HauptfensterTexte();
        FStatusKurztasten = StatusKurztasten();
    }
    const THauptfensterTexte& Texte() const { return FTexte; }

    std::vector<THauptMenue> Menue(bool AAktualisatorS) const { return HauptMenue(AAktualisatorS); }
    std::optional<TSperrgrund> Sperre(THauptBefehl ABefehl, bool AAenderungenDateiS = true) const;
    bool SchalterAktivS(THauptSchalter ASchalter) const;
    // The fields' contents; the details as typed, the overviews as counts.
    std::array<std::string, HauptFeldAnzahl> Feldinhalte() const;
    std::string Titel() const;
    std::string Statuszeile() const;

private:
    const TDaten& FDaten;
    const TDateiverwaltung& FDateien;
    THauptfensterTexte FTexte;
    // The status line is written every 100 ms; its key names change only with the language.
    TStatusKurztasten FStatusKurztasten;
};

} // namespace rundora
