#pragma once

// What the sub-commands share in reading their arguments: one parser for positional arguments,
// options with a value and switches, the readers of the options several commands take, and the
// last check of the output. Every refusal names the reason and then the command's usage line.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rundora {

// The arguments of one call: positional ones, options with a value, switches.
struct TArgumente {
    std::vector<std::string> Positionen;
    std::map<std::string, std::string, std::less<>> Werte;
    std::set<std::string, std::less<>> Schalter;

    // The value of an option, or nullptr when it was not given.
    const std::string* Wert(std::string_view AName) const;
    bool SchalterS(std::string_view AName) const { return Schalter.contains(AName); }
};

// What a command accepts.
struct TArgumentRegeln {
    // The command's usage line, shown below every refusal.
    std::string Aufruf{};
    std::vector<std::string_view> WertOptionen{};
    std::vector<std::string_view> Schalter{};
    // Other spellings of a value option: {alias, name}; the value is stored under the name.
    std::vector<std::pair<std::string_view, std::string_view>> Aliase{};
    std::size_t Positionen = 1;
    // A value option given twice is refused instead of the last one winning.
    bool WiederholungVerbotenS = false;
    // "-" names standard input for most commands; where no command reads it, it is an option.
    bool StrichIstPositionS = true;
    // Checks a value as soon as it is read (refusing with FalscheArgumente), for a command whose
    // bad value is named before any later fault of the line.
    std::function<void(std::string_view AName, const std::string& AWert)> WertPruefen{};
};

// Throws TCliFehler (ExitFehleingabe) with the reason and the usage line.
[[noreturn]] void FalscheArgumente(const std::string& AAufruf, const std::string& AGrund);

// Options are "--name value" or "--name=value"; after "--" everything is positional.
TArgumente ArgumenteZerlegen(const std::vector<std::string>& AListe, const TArgumentRegeln& ARegeln);

// A whole number without sign noise or trailing text, or nothing.
std::optional<int32_t> GanzzahlLesen(const std::string& AText);

// --category men|women, required: true for women.
bool KategorieLesen(const TArgumente& AArgumente, const std::string& AAufruf);

// --evaluation N, required: one of the tables or the best offence and defence lists.
int32_t AuswertungLesen(const TArgumente& AArgumente, const std::string& AAufruf);

// The first option or switch given that is neither always allowed nor in AErlaubt, in the order
// of their names; commands whose kinds read different options refuse it with their own words.
std::optional<std::string> FremdeOption(const TArgumente& AArgumente,
                                        std::initializer_list<std::string_view> AImmer,
                                        std::initializer_list<std::string_view> AErlaubt);

// Texts of the engine carry the CR LF of the windows; a terminal wants plain line feeds.
std::string MitZeilenvorschub(const std::string& AText);
// The same for a message, which always ends its line.
std::string Meldungszeilen(const std::string& AText);

// Flushes the results and refuses to report success when they could not be written.
int AusgabeAbschliessen(std::ostream& AAusgabe);

} // namespace rundora
