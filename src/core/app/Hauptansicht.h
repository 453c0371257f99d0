#pragma once

// What the main window shows and allows, decided from the tournament and the open file alone:
// the texts of its fields, its caption, the status line with the next step, and which commands
// are enabled. The window only copies these into its controls.

#include <string>
#include <string_view>
#include <vector>

namespace rundora {

class TDaten;

// A keyboard shortcut of a menu command.
struct TKurztaste {
    bool StrgS = false;
    bool AltS = false;
    bool UmschaltS = false;
    // The key's name as the toolkit knows it: "S", "F4", "F1".
    std::string Taste;

    bool LeerS() const { return Taste.empty(); }
};

// "Strg+S" as the user reads it, in the program's language.
std::string KurztastenText(const TKurztaste& AKurztaste);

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

} // namespace rundora
