/*
 * Runs rundora-cli: CliAusfuehren first takes the global options (--help, --seed, --lang) out of
 * the command line, loads the message language, then looks up the first remaining word in the
 * command table and hands the arguments after it to that command's function. The same table feeds
 * the usage text, so a row added to Befehle() also appears in the help. Exceptions of type
 * TCliFehler, TDatenFehler or std::exception thrown by a command are caught in CliAusfuehren and
 * turned into a message on the error stream and an exit status. The shared load and save helpers
 * and the show and build commands live here as well.
 */
#include "cli/Befehle.h"

#include "cli/Argumente.h"
#include "cli/BefehlCheck.h"
#include "cli/BefehlCreate.h"
#include "cli/BefehlExport.h"
#include "cli/BefehlRanking.h"
#include "cli/BefehlServe.h"
#include "cli/BefehlStatus.h"
#include "cli/BefehlTeams.h"
#include "cli/BefehlText.h"
#include "cli/CliFehler.h"
#include "cli/TurnierJson.h"
#include "data/DatenFehler.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

// Usage lines of show and build, kept as functions because both the command table and the argument
// errors need them.
std::string ShowAufruf() {
    return Translate(Abschnitt, "ShowUsage", "show DATEI.rdx");
}

std::string BuildAufruf() {
    return Translate(Abschnitt, "BuildUsage", "build EIN.json -o AUS.rdx");
}

// One row of the command table: the name typed on the command line, producers of the usage and
// description texts for the help, and the function that runs the command.
struct TBefehl {
    std::string_view Name;
    std::string (*Aufruf)();
    std::string (*Beschreibung)();
    int (*Ausfuehren)(const TBefehlsAufruf&);
};

// Built once, on the first call, as a function-local static; it holds function pointers rather
// than texts, so the translations are fetched when the help is printed, after SpracheLaden, and
// the row order is the order of the help.
const std::vector<TBefehl>& Befehle() {
    static const std::vector<TBefehl> Liste = {
        {"show", ShowAufruf,
         [] { return Translate(Abschnitt, "ShowDescription", "gibt das ganze Turnier als JSON aus"); },
         BefehlShow},
        {"build", BuildAufruf,
         [] {
             return Translate(Abschnitt, "BuildDescription",
                              "erstellt ein Turnier aus JSON und speichert es (\"-\" als EIN.json liest die "
                              "Standardeingabe)");
         },
         BefehlBuild},
        {"ranking", RankingAufruf, RankingBeschreibung, BefehlRanking},
        {"scorers", ScorersAufruf, ScorersBeschreibung, BefehlScorers},
        {"scorer-status", ScorerStatusAufruf, ScorerStatusBeschreibung, BefehlScorerStatus},
        {"evaluations", EvaluationsAufruf, EvaluationsBeschreibung, BefehlEvaluations},
        {"structure", StructureAufruf, StructureBeschreibung, BefehlStructure},
        {"check", CheckAufruf, CheckBeschreibung, BefehlCheck},
        {"resolve", ResolveAufruf, ResolveBeschreibung, BefehlResolve},
        {"status", StatusAufruf, StatusBeschreibung, BefehlStatus},
        {"create", CreateAufruf, CreateBeschreibung, BefehlCreate},
        {"export", ExportAufruf, ExportBeschreibung, BefehlExport},
        {"text", TextAufruf, TextBeschreibung, BefehlText},
        {"export-teams", ExportTeamsAufruf, ExportTeamsBeschreibung, BefehlExportTeams},
        {"import-teams", ImportTeamsAufruf, ImportTeamsBeschreibung, BefehlImportTeams},
        {"serve", ServeAufruf, ServeBeschreibung, BefehlServe},
    };
    return Liste;
}

// Exact match on the name; nullptr lets CliAusfuehren report the word as an unknown command or
// option.
const TBefehl* FindeBefehl(std::string_view AName) {
    for (const auto& Befehl : Befehle()) {
        if (Befehl.Name == AName) {
            return &Befehl;
        }
    }
    return nullptr;
}

// Texts of the data layer carry the CR LF of message boxes; a terminal wants plain line feeds.
void Melden(std::ostream& AZiel, const std::string& AText) {
    // Flushed at once so that the message is out before the command goes on or the process ends.
    AZiel << Meldungszeilen(AText) << std::flush;
}

// Accepts only a complete decimal number: from_chars refuses a sign, trailing characters leave
// Stelle short of Ende, and a value beyond uint64_t gives an error code. Examples: "42" gives 42;
// "42x", "-1" and the empty text are refused with status 2.
uint64_t SeedLesen(const std::string& AText) {
    uint64_t Wert = 0;
    const auto* Ende = AText.data() + AText.size();
    const auto [Stelle, Fehler] = std::from_chars(AText.data(), Ende, Wert);
    if (AText.empty() || Fehler != std::errc() || Stelle != Ende) {
        throw TCliFehler(
            Format(Translate(Abschnitt, "InvalidSeed",
                             "Ungültiger Wert \"%s\" für --seed: erwartet wird eine ganze Zahl von 0 "
                             "bis 18446744073709551615."),
                   {AText}),
            ExitFehleingabe);
    }
    return Wert;
}

// Takes the global options out of the command line, wherever they stand before a "--".
std::vector<std::string> GlobaleOptionenLesen(const std::vector<std::string>& AArgumente,
                                              TCliOptionen& AOptionen) {
    // Rest keeps every other argument in its order, the command name included, so global options
    // may stand before or after the command.
    std::vector<std::string> Rest;
    for (std::size_t i = 0; i < AArgumente.size(); ++i) {
        const auto& A = AArgumente[i];
        // Takes the next argument as the option's value and advances i past it, so the value is
        // not examined again; at the end of the list the option has no value, a usage error with
        // status 2.
        const auto Wert = [&]() -> std::string {
            if (i + 1 >= AArgumente.size()) {
                throw TCliFehler(
                    Format(Translate(Abschnitt, "MissingValue", "Die Option \"%s\" braucht einen Wert."),
                           {A}) +
                        "\n" + Aufruftext(),
                    ExitFehleingabe);
            }
            return AArgumente[++i];
        };
        // Everything from "--" on is kept, the "--" itself too; CliAusfuehren drops it only when
        // it stands first, so a "--" after the command still reaches the command's own parser.
        if (A == "--") {
            Rest.insert(Rest.end(), AArgumente.begin() + static_cast<std::ptrdiff_t>(i), AArgumente.end());
            break;
        } else if (A == "--help" || A == "-h") {
            AOptionen.HilfeS = true;
        } else if (A == "--seed") {
            AOptionen.Seed = SeedLesen(Wert());
        } else if (A.starts_with("--seed=")) {
            // substr(7) skips "--seed="; "--seed=" with nothing after it gives an empty text,
            // which SeedLesen refuses.
            AOptionen.Seed = SeedLesen(A.substr(7));
        } else if (A == "--lang") {
            AOptionen.Sprache = Wert();
        } else if (A.starts_with("--lang=")) {
            // substr(7) skips "--lang=".
            AOptionen.Sprache = A.substr(7);
        } else {
            Rest.push_back(A);
        }
    }
    return Rest;
}

void SpracheLaden(const std::string& ACode) {
    // German is built in; any other language comes from its file beside the program.
    if (NormalizeLanguageCode(ACode) == "de") {
        return;
    }
    // A code that fails the form check is refused before LoadLanguage is tried; both failures give
    // the same message with status 2.
    if (!LanguageCodeLooksValid(ACode) || !LoadLanguage(NormalizeLanguageCode(ACode))) {
        throw TCliFehler(
            Format(Translate(Abschnitt, "LanguageError", "Die Sprache \"%s\" konnte nicht geladen werden."),
                   {ACode}),
            ExitFehleingabe);
    }
}

// "-" reads standard input to its end; any other name is read from the file in binary mode, so the
// text reaches the JSON parser byte for byte.
std::string EingabeLesen(const std::string& ADatei) {
    if (ADatei == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    std::ifstream Datei(PfadAusUtf8(ADatei), std::ios::binary);
    std::ostringstream Inhalt;
    if (Datei) {
        Inhalt << Datei.rdbuf();
    }
    // A file that could not be opened leaves Datei false here, which gives the load error with
    // status 2.
    if (!Datei) {
        throw TCliFehler(LadeFehlerMeldung(ADatei, ""), ExitFehleingabe);
    }
    return Inhalt.str();
}

} // namespace

// Built from UTF-8 code units, so std::filesystem::path converts a non-ASCII name correctly also
// where the narrow encoding is not UTF-8, as on Windows.
std::filesystem::path PfadAusUtf8(const std::string& ADatei) {
    return std::filesystem::path(std::u8string(ADatei.begin(), ADatei.end()));
}

// Lists the commands in table order, each usage line followed by its indented description, then
// the global options and the exit statuses.
std::string Aufruftext() {
    std::string Text = Translate(Abschnitt, "Usage", "Aufruf: rundora-cli [Optionen] BEFEHL [Argumente]") +
                       "\n\n" + Translate(Abschnitt, "UsageCommands", "Befehle:") + "\n";
    for (const auto& Befehl : Befehle()) {
        Text += "  " + Befehl.Aufruf() + "\n      " + Befehl.Beschreibung() + "\n";
    }
    Text += "\n" + Translate(Abschnitt, "UsageOptions", "Optionen:") + "\n";
    Text += "  --lang CODE\n      " +
            Translate(Abschnitt, "UsageLang",
                      "Sprache der Meldungen (Vorgabe: de; Einstellungen werden nicht gelesen)") +
            "\n";
    Text += "  --seed N\n      " +
            Translate(Abschnitt, "UsageSeed", "Startwert des Zufalls für Befehle, die Mannschaften mischen") +
            "\n";
    Text += "  --help\n      " + Translate(Abschnitt, "UsageHelp", "zeigt diese Hilfe") + "\n\n";
    Text +=
        Translate(Abschnitt, "UsageExit",
                  "Exit-Status: 0 Erfolg, 1 von den Regeln abgelehnt, 2 fehlerhafte Eingabe oder Datei.") +
        "\n";
    return Text;
}

// The data layer's own reason from LadeFehlerText goes into the message with the file name; a
// failed load is status 2.
void TurnierDateiLaden(const std::string& ADatei, TDaten& ADaten) {
    if (!ADaten.LoadFromFile(PfadAusUtf8(ADatei))) {
        throw TCliFehler(LadeFehlerMeldung(ADatei, ADaten.LadeFehlerText()), ExitFehleingabe);
    }
}

// The limits are checked before anything is written, so a refused save leaves an existing file
// untouched; DamenS, as left by BestandsGrenzenStatus, goes into GrenzenMeldung.
void TurnierDateiSpeichern(TDaten& ADaten, const std::string& ADatei) {
    bool DamenS = false;
    const auto Status = ADaten.Mannschaften.BestandsGrenzenStatus(DamenS);
    if (Status != TMannschaftGrenzenStatus::mgsOk) {
        throw TCliFehler(GrenzenMeldung(Status, DamenS), ExitAbgelehnt);
    }
    if (!ADaten.SaveToFile(PfadAusUtf8(ADatei))) {
        std::string Text = Format(
            Translate("GeneralMessages", "SaveError", "Die Datei \"%s\" konnte nicht gespeichert werden!"),
            {ADatei});
        // A value the file format refused, else the system's reason (a full disk, no permission).
        const std::string Grund =
            ADaten.SpeicherFehlerText().empty() ? ADaten.SystemFehlerText() : ADaten.SpeicherFehlerText();
        if (!Grund.empty()) {
            Text += "\n" + Grund;
        }
        throw TCliFehler(Text, ExitFehleingabe);
    }
}

int BefehlShow(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = ArgumenteZerlegen(AAufruf.Argumente, {.Aufruf = ShowAufruf()});
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    // Indented by two spaces; error_handler_t::replace puts U+FFFD where a text holds invalid
    // UTF-8 instead of throwing, so such a file can still be shown.
    AAufruf.Ausgabe << TurnierNachJson(Daten).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                    << '\n';
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

// Reads the JSON, fills a fresh TDaten and saves it; the target file is written only after the
// whole input was parsed and taken by TurnierAusJson.
int BefehlBuild(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = ArgumenteZerlegen(
        AAufruf.Argumente, {.Aufruf = BuildAufruf(), .WertOptionen = {"-o"}, .Aliase = {{"--output", "-o"}}});
    const auto* Ziel = Argumente.Wert("-o");
    // A missing -o is an argument error reported with build's usage line.
    if (Ziel == nullptr) {
        FalscheArgumente(BuildAufruf(),
                         Translate(Abschnitt, "MissingOutput", "Die Zieldatei fehlt (-o AUS.rdx)."));
    }
    const auto& Eingabe = Argumente.Positionen[0];
    const auto Json = TurnierJsonLesen(Eingabe, EingabeLesen(Eingabe));
    TDaten Daten;
    TurnierAusJson(Json, Daten);
    TurnierDateiSpeichern(Daten, *Ziel);
    return ExitErfolg;
}

int CliAusfuehren(const std::vector<std::string>& AArgumente, std::ostream& AAusgabe, std::ostream& AFehler) {
    try {
        TCliOptionen Optionen;
        // The language is loaded before --help is handled and before any command runs, so the help
        // and all later messages come in the chosen language.
        auto Rest = GlobaleOptionenLesen(AArgumente, Optionen);
        SpracheLaden(Optionen.Sprache);
        if (Optionen.HilfeS) {
            AAusgabe << Aufruftext() << std::flush;
            return ExitErfolg;
        }
        // A leading "--" only closes the global options; the command name follows it.
        if (!Rest.empty() && Rest[0] == "--") {
            Rest.erase(Rest.begin());
        }
        if (Rest.empty()) {
            Melden(AFehler,
                   Translate(Abschnitt, "MissingCommand", "Kein Befehl angegeben.") + "\n\n" + Aufruftext());
            return ExitFehleingabe;
        }
        const auto* Befehl = FindeBefehl(Rest[0]);
        if (Befehl == nullptr) {
            // A first word starting with "-" is called an unknown option, since the known global
            // ones were already taken out; e.g. "--verbose" gives "Unbekannte Option".
            const auto Grund =
                Rest[0].starts_with("-")
                    ? Format(Translate(Abschnitt, "UnknownOption", "Unbekannte Option \"%s\"."), {Rest[0]})
                    : Format(Translate(Abschnitt, "UnknownCommand", "Unbekannter Befehl \"%s\"."), {Rest[0]});
            Melden(AFehler, Grund + "\n\n" + Aufruftext());
            return ExitFehleingabe;
        }
        // The command gets only the arguments after its name; Optionen is held by reference in
        // TBefehlsAufruf and stays in scope for the whole call.
        const TBefehlsAufruf Aufruf{Optionen, std::vector<std::string>(Rest.begin() + 1, Rest.end()),
                                    AAusgabe, AFehler};
        return Befehl->Ausfuehren(Aufruf);
    } catch (const TCliFehler& Fehler) {
        Melden(AFehler, Fehler.what());
        return Fehler.Status();
    } catch (const TDatenFehler& Fehler) {
        Melden(AFehler, Fehler.what());
        return ExitFehleingabe;
    } catch (const std::exception& Fehler) {
        Melden(AFehler,
               Format(Translate(Abschnitt, "UnexpectedError", "Unerwarteter Fehler: %s"), {Fehler.what()}));
        return ExitFehleingabe;
    }
}

} // namespace rundora
