/*
 * Splits a command line into positionals, value options and switches, and refuses anything else
 * through FalscheArgumente, which throws TCliFehler with the reason followed by the usage line.
 * ArgumenteZerlegen walks the list once, mapping aliases and optionally checking each value as it
 * is read; KategorieLesen and AuswertungLesen then read required options from its result and
 * refuse missing or bad values the same way. The text helpers turn CR LF into LF for the terminal,
 * and AusgabeAbschliessen turns a failed write into an error.
 */
#include "cli/Argumente.h"

#include "cli/CliFehler.h"
#include "evaluation/Rangliste.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

bool Enthalten(const std::vector<std::string_view>& AListe, std::string_view AName) {
    return std::find(AListe.begin(), AListe.end(), AName) != AListe.end();
}

bool Enthalten(std::initializer_list<std::string_view> AListe, std::string_view AName) {
    return std::find(AListe.begin(), AListe.end(), AName) != AListe.end();
}

} // namespace

const std::string* TArgumente::Wert(std::string_view AName) const {
    const auto Stelle = Werte.find(AName);
    return Stelle == Werte.end() ? nullptr : &Stelle->second;
}

void FalscheArgumente(const std::string& AAufruf, const std::string& AGrund) {
    throw TCliFehler(AGrund + "\n" +
                         Format(Translate(Abschnitt, "CommandUsage", "Aufruf: rundora-cli %s"), {AAufruf}),
                     ExitFehleingabe);
}

TArgumente ArgumenteZerlegen(const std::vector<std::string>& AListe, const TArgumentRegeln& ARegeln) {
    TArgumente Ergebnis;
    bool NurPositionenS = false;
    for (std::size_t i = 0; i < AListe.size(); ++i) {
        const std::string& A = AListe[i];
        // A lone "-" is positional only when StrichIstPositionS holds; otherwise it is looked up
        // like any option.
        if (NurPositionenS || A.empty() || A[0] != '-' || (A == "-" && ARegeln.StrichIstPositionS)) {
            Ergebnis.Positionen.push_back(A);
            continue;
        }
        if (A == "--") {
            NurPositionenS = true;
            continue;
        }
        // With no '=', substr(0, npos) takes the whole item as the name.
        const auto Gleich = A.find('=');
        std::string Name = A.substr(0, Gleich);
        // The loop does not stop at a match, so a later pair whose alias equals an earlier pair's
        // target maps the name again.
        for (const auto& [Alias, Eigentlich] : ARegeln.Aliase) {
            if (Name == Alias) {
                Name = Eigentlich;
            }
        }
        if (Enthalten(ARegeln.WertOptionen, Name)) {
            // Checked on the mapped name, so an alias and its name given together count as a
            // repetition.
            if (ARegeln.WiederholungVerbotenS && Ergebnis.Werte.contains(Name)) {
                FalscheArgumente(ARegeln.Aufruf,
                                 Format(Translate(Abschnitt, "ExportRepeatedOption",
                                                  "Die Option \"%s\" ist mehrfach angegeben."),
                                        {Name}));
            }
            if (Gleich != std::string::npos) {
                Ergebnis.Werte[Name] = A.substr(Gleich + 1);
            } else if (i + 1 < AListe.size()) {
                // Takes the next item even when it starts with '-': "--seed --x" stores "--x" as
                // the seed.
                Ergebnis.Werte[Name] = AListe[++i];
            } else {
                FalscheArgumente(ARegeln.Aufruf, Format(Translate(Abschnitt, "MissingValue",
                                                                  "Die Option \"%s\" braucht einen Wert."),
                                                        {A}));
            }
            if (ARegeln.WertPruefen) {
                ARegeln.WertPruefen(Name, Ergebnis.Werte[Name]);
            }
        } else if (Gleich == std::string::npos && Enthalten(ARegeln.Schalter, A)) {
            Ergebnis.Schalter.insert(A);
        } else {
            FalscheArgumente(ARegeln.Aufruf,
                             Format(Translate(Abschnitt, "UnknownOption", "Unbekannte Option \"%s\"."), {A}));
        }
    }
    // Checked only after every item, so a bad option is reported before a wrong count.
    if (Ergebnis.Positionen.size() != ARegeln.Positionen) {
        FalscheArgumente(ARegeln.Aufruf,
                         Translate(Abschnitt, "WrongArguments", "Falsche Anzahl von Argumenten."));
    }
    return Ergebnis;
}

std::optional<int32_t> GanzzahlLesen(const std::string& AText) {
    int32_t Wert = 0;
    const auto* Ende = AText.data() + AText.size();
    const auto [Stelle, Fehler] = std::from_chars(AText.data(), Ende, Wert);
    // from_chars accepts a leading '-' but not '+' or spaces; "12x" fails on the leftover text,
    // and a value outside int32_t fails with result_out_of_range.
    if (AText.empty() || Fehler != std::errc() || Stelle != Ende) {
        return std::nullopt;
    }
    return Wert;
}

bool KategorieLesen(const TArgumente& AArgumente, const std::string& AAufruf) {
    const auto* Text = AArgumente.Wert("--category");
    if (Text == nullptr) {
        FalscheArgumente(
            AAufruf, Translate(Abschnitt, "MissingCategory", "Die Kategorie fehlt (--category men|women)."));
    }
    // Matching is exact: "Men" is refused.
    if (*Text == "men" || *Text == "women") {
        return *Text == "women";
    }
    FalscheArgumente(AAufruf, Format(Translate(Abschnitt, "InvalidCategory",
                                               "Ungültige Kategorie \"%s\": erwartet wird men oder women."),
                                     {*Text}));
}

int32_t AuswertungLesen(const TArgumente& AArgumente, const std::string& AAufruf) {
    const auto* Text = AArgumente.Wert("--evaluation");
    if (Text == nullptr) {
        FalscheArgumente(AAufruf,
                         Translate(Abschnitt, "MissingEvaluation", "Die Auswertung fehlt (--evaluation N)."));
    }
    const auto Auswahl = GanzzahlLesen(*Text);
    // Accepted are the values TabellenAuswahl takes and the two list constants.
    if (!Auswahl || !(TabellenAuswahl(*Auswahl) || *Auswahl == AuswahlBesteOffensive ||
                      *Auswahl == AuswahlBesteDefensive)) {
        FalscheArgumente(
            AAufruf, Format(Translate(Abschnitt, "InvalidEvaluationAll",
                                      "Ungültige Auswertung \"%s\": erwartet wird 0, 1, 2, 100, 200, 300, "
                                      "400 oder 500."),
                            {*Text}));
    }
    return *Auswahl;
}

std::optional<std::string> FremdeOption(const TArgumente& AArgumente,
                                        std::initializer_list<std::string_view> AImmer,
                                        std::initializer_list<std::string_view> AErlaubt) {
    const auto FremdS = [&](const std::string& AName) {
        return !Enthalten(AImmer, AName) && !Enthalten(AErlaubt, AName);
    };
    // Werte and Schalter are sorted, so value options are searched first in name order, then
    // switches.
    for (const auto& [Name, Wert] : AArgumente.Werte) {
        if (FremdS(Name)) {
            return Name;
        }
    }
    for (const auto& Name : AArgumente.Schalter) {
        if (FremdS(Name)) {
            return Name;
        }
    }
    return std::nullopt;
}

std::string MitZeilenvorschub(const std::string& AText) {
    std::string Ergebnis;
    Ergebnis.reserve(AText.size());
    for (std::size_t i = 0; i < AText.size(); ++i) {
        // Only a CR right before a LF is dropped: "a\r\nb\r" becomes "a\nb\r".
        if (!(AText[i] == '\r' && i + 1 < AText.size() && AText[i + 1] == '\n')) {
            Ergebnis += AText[i];
        }
    }
    return Ergebnis;
}

std::string Meldungszeilen(const std::string& AText) {
    std::string Text = MitZeilenvorschub(AText);
    // An empty message becomes a single line feed.
    if (Text.empty() || Text.back() != '\n') {
        Text += '\n';
    }
    return Text;
}

int AusgabeAbschliessen(std::ostream& AAusgabe) {
    // Flushing first lets a failed buffered write show in the stream's state.
    AAusgabe << std::flush;
    if (!AAusgabe) {
        throw TCliFehler(Translate(Abschnitt, "OutputError", "Die Ausgabe konnte nicht geschrieben werden."),
                         ExitFehleingabe);
    }
    return ExitErfolg;
}

} // namespace rundora
