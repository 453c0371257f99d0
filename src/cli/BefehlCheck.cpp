#include "cli/BefehlCheck.h"

#include "cli/CliFehler.h"
#include "schedule/Spielplanpruefung.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <ostream>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

[[noreturn]] void FalscheArgumente(const std::string& AGrund) {
    throw TCliFehler(
        AGrund + "\n" +
            Format(Translate(Abschnitt, "CommandUsage", "Aufruf: rundora-cli %s"), {CheckAufruf()}),
        ExitFehleingabe);
}

// The report is made for the windows' text boxes with CR LF; a terminal wants LF.
std::string MitZeilenvorschub(const std::string& AText) {
    std::string Ergebnis;
    Ergebnis.reserve(AText.size() + 1);
    for (std::size_t i = 0; i < AText.size(); ++i) {
        if (AText[i] == '\r' && i + 1 < AText.size() && AText[i + 1] == '\n') {
            continue;
        }
        Ergebnis += AText[i];
    }
    return Ergebnis + '\n';
}

} // namespace

std::string CheckAufruf() {
    return Translate(Abschnitt, "CheckUsage", "check DATEI.rdx");
}

std::string CheckBeschreibung() {
    return Translate(
        Abschnitt, "CheckDescription",
        "prüft den Spielplan (Kollisionen, Hallen, Tageszeiten, Struktur, Torschützen) und gibt den "
        "Prüfbericht aus; Exit-Status 1, wenn Fehler gefunden wurden");
}

int BefehlCheck(const TBefehlsAufruf& AAufruf) {
    std::vector<std::string> Positionen;
    bool NurPositionenS = false;
    for (const auto& A : AAufruf.Argumente) {
        if (NurPositionenS || A == "-" || A.empty() || A[0] != '-') {
            Positionen.push_back(A);
        } else if (A == "--") {
            NurPositionenS = true;
        } else {
            FalscheArgumente(Format(Translate(Abschnitt, "UnknownOption", "Unbekannte Option \"%s\"."), {A}));
        }
    }
    if (Positionen.size() != 1) {
        FalscheArgumente(Translate(Abschnitt, "WrongArguments", "Falsche Anzahl von Argumenten."));
    }
    TDaten Daten;
    TurnierDateiLaden(Positionen[0], Daten);
    const auto Ergebnis = SpielplanPruefen(Daten.Hallen, Daten.Mannschaften, Daten.Spielplan);
    AAufruf.Ausgabe << MitZeilenvorschub(Ergebnis.SpielplanVorhandenS ? Ergebnis.Bericht
                                                                      : KeinSpielplanText())
                    << std::flush;
    if (!AAufruf.Ausgabe) {
        throw TCliFehler(Translate(Abschnitt, "OutputError", "Die Ausgabe konnte nicht geschrieben werden."),
                         ExitFehleingabe);
    }
    return Ergebnis.Fehler.empty() ? ExitErfolg : ExitAbgelehnt;
}

} // namespace rundora
