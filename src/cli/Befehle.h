#pragma once

// The sub-commands of rundora-cli. Each gets its own arguments (global options already taken
// out), the global options and the two output streams, and returns the exit status; a command
// that cannot go on throws TCliFehler.

#include "data/Daten.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// Options that hold for every sub-command.
struct TCliOptionen {
    // Seed of the random source for commands that shuffle (schedule creation); without it the
    // clock is used.
    std::optional<uint64_t> Seed;
    // Language of the messages; German unless asked for. User settings are never read, so that
    // a script gives the same output on every machine.
    std::string Sprache = "de";
    bool HilfeS = false;
};

struct TBefehlsAufruf {
    const TCliOptionen& Optionen;
    std::vector<std::string> Argumente;
    std::ostream& Ausgabe;
    std::ostream& Fehler;
};

// Parses the whole command line (without the program name), runs the sub-command and returns
// the exit status. Messages go to AFehler, results to AAusgabe.
int CliAusfuehren(const std::vector<std::string>& AArgumente, std::ostream& AAusgabe, std::ostream& AFehler);

// Shared by the sub-commands: loading and saving a tournament file with the program's own
// messages (TCliFehler with ExitFehleingabe, or ExitAbgelehnt when the limits refuse a save).
void TurnierDateiLaden(const std::string& ADatei, TDaten& ADaten);
void TurnierDateiSpeichern(TDaten& ADaten, const std::string& ADatei);

// A path from the UTF-8 text given on the command line.
std::filesystem::path PfadAusUtf8(const std::string& ADatei);

// The usage text: every sub-command with its arguments.
std::string Aufruftext();

int BefehlShow(const TBefehlsAufruf& AAufruf);
int BefehlBuild(const TBefehlsAufruf& AAufruf);

} // namespace rundora
