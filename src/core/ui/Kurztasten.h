#pragma once

// Keys as the command tables of the windows name them, and the commands every list of master
// data shares (add, edit, remove).

#include <optional>
#include <string>
#include <utility>

namespace rundora {

// A keyboard shortcut of a command.
struct TKurztaste {
    bool StrgS = false;
    bool AltS = false;
    bool UmschaltS = false;
    // The key's name as the toolkit knows it: "S", "F4", "F1", "Del".
    std::string Taste;

    bool LeerS() const { return Taste.empty(); }
    bool operator==(const TKurztaste&) const = default;
};

// Ctrl with ATaste ("S", "F1").
inline TKurztaste Strg(std::string ATaste) {
    return TKurztaste{true, false, false, std::move(ATaste)};
}

// A key without modifiers ("F9", "Del").
inline TKurztaste Einzeltaste(std::string ATaste) {
    return TKurztaste{false, false, false, std::move(ATaste)};
}

// The help of the window in front, in every window.
inline const TKurztaste HilfeTaste = Einzeltaste("F1");

// "Strg+S" as the user reads it, in the program's language.
std::string KurztastenText(const TKurztaste& AKurztaste);

// The commands of a list of halls, teams or players: Ctrl+H adds, Ctrl+B edits, Del removes.
enum class TListenBefehl { Hinzufuegen, Bearbeiten, Entfernen };
TKurztaste ListenKurztaste(TListenBefehl ABefehl);
std::optional<TListenBefehl> ListenBefehlFuerTaste(const TKurztaste& ATaste);

// The teams window's file commands: Ctrl+I imports a team list, Ctrl+E exports one.
enum class TMannschaftslisteBefehl { Importieren, Exportieren };
std::optional<TMannschaftslisteBefehl> MannschaftslisteBefehlFuerTaste(const TKurztaste& ATaste);

} // namespace rundora
