#include "cli/BefehlStatus.h"

#include "cli/CliFehler.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Rangliste.h"
#include "schedule/Statusberichte.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <charconv>
#include <map>
#include <ostream>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

[[noreturn]] void FalscheArgumente(const std::string& AGrund) {
    throw TCliFehler(
        AGrund + "\n" +
            Format(Translate(Abschnitt, "CommandUsage", "Aufruf: rundora-cli %s"), {StatusAufruf()}),
        ExitFehleingabe);
}

struct TStatusArgumente {
    std::string Datei;
    std::map<std::string, std::string, std::less<>> Werte;
};

TStatusArgumente Zerlegen(const std::vector<std::string>& AArgumente) {
    TStatusArgumente Ergebnis;
    std::vector<std::string> Positionen;
    bool NurPositionenS = false;
    for (std::size_t i = 0; i < AArgumente.size(); ++i) {
        const std::string& A = AArgumente[i];
        if (NurPositionenS || A == "-" || A.empty() || A[0] != '-') {
            Positionen.push_back(A);
            continue;
        }
        if (A == "--") {
            NurPositionenS = true;
            continue;
        }
        const auto Gleich = A.find('=');
        const std::string Name = A.substr(0, Gleich);
        if (Name != "--report" && Name != "--category" && Name != "--evaluation") {
            FalscheArgumente(Format(Translate(Abschnitt, "UnknownOption", "Unbekannte Option \"%s\"."), {A}));
        }
        if (Gleich != std::string::npos) {
            Ergebnis.Werte[Name] = A.substr(Gleich + 1);
        } else if (i + 1 < AArgumente.size()) {
            Ergebnis.Werte[Name] = AArgumente[++i];
        } else {
            FalscheArgumente(
                Format(Translate(Abschnitt, "MissingValue", "Die Option \"%s\" braucht einen Wert."), {A}));
        }
    }
    if (Positionen.size() != 1) {
        FalscheArgumente(Translate(Abschnitt, "WrongArguments", "Falsche Anzahl von Argumenten."));
    }
    Ergebnis.Datei = Positionen[0];
    return Ergebnis;
}

bool KategorieLesen(const TStatusArgumente& AArgumente) {
    const auto Wert = AArgumente.Werte.find("--category");
    if (Wert == AArgumente.Werte.end() || Wert->second == "men") {
        return false;
    }
    if (Wert->second == "women") {
        return true;
    }
    FalscheArgumente(Format(
        Translate(Abschnitt, "InvalidCategory", "Ungültige Kategorie \"%s\": erwartet wird men oder women."),
        {Wert->second}));
}

int32_t AuswertungLesen(const std::string& AText) {
    int32_t Auswahl = -1;
    const auto [Stelle, Fehler] = std::from_chars(AText.data(), AText.data() + AText.size(), Auswahl);
    const bool ZahlS = !AText.empty() && Fehler == std::errc() && Stelle == AText.data() + AText.size();
    if (!ZahlS || !(TabellenAuswahl(Auswahl) || Auswahl == AuswahlEndstand ||
                    Auswahl == AuswahlBesteOffensive || Auswahl == AuswahlBesteDefensive)) {
        FalscheArgumente(
            Format(Translate(Abschnitt, "StatusInvalidEvaluation",
                             "Ungültige Auswertung \"%s\": erwartet wird 0, 1, 2, 100, 200, 300, 400 "
                             "oder 500."),
                   {AText}));
    }
    return Auswahl;
}

// Only the ranking report takes an evaluation, and the schedule report covers both categories.
void NurFuer(const TStatusArgumente& AArgumente, std::string_view AOption, bool AErlaubtS) {
    if (!AErlaubtS && AArgumente.Werte.contains(AOption)) {
        FalscheArgumente(Format(Translate(Abschnitt, "StatusOptionNotApplicable",
                                          "Die Option \"%s\" passt nicht zu diesem Bericht."),
                                {std::string(AOption)}));
    }
}

// Texts of the engine carry the CR LF of the text dialog; a terminal wants plain line feeds.
std::string Zeilenumbrueche(const std::string& AText) {
    std::string Text;
    Text.reserve(AText.size());
    for (std::size_t i = 0; i < AText.size(); ++i) {
        if (!(AText[i] == '\r' && i + 1 < AText.size() && AText[i + 1] == '\n')) {
            Text += AText[i];
        }
    }
    return Text;
}

} // namespace

std::string StatusAufruf() {
    return Translate(Abschnitt, "StatusUsage",
                     "status DATEI.rdx --report settings|schedule|ranking|scorers [--category men|women] "
                     "[--evaluation N]");
}

std::string StatusBeschreibung() {
    return Translate(
        Abschnitt, "StatusDescription",
        "gibt einen Statusbericht aus: Einstellungen und Struktur einer Kategorie, den ganzen "
        "Spielplan, eine Auswertung der Rangliste (ohne --evaluation die zuerst gezeigte) oder die "
        "Vollständigkeit der Torschützen; ohne --category gilt men");
}

int BefehlStatus(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = Zerlegen(AAufruf.Argumente);
    const auto Bericht = Argumente.Werte.find("--report");
    if (Bericht == Argumente.Werte.end()) {
        FalscheArgumente(Translate(Abschnitt, "StatusMissingReport",
                                   "Der Bericht fehlt (--report settings|schedule|ranking|scorers)."));
    }
    const std::string& Art = Bericht->second;
    if (Art != "settings" && Art != "schedule" && Art != "ranking" && Art != "scorers") {
        FalscheArgumente(
            Format(Translate(Abschnitt, "StatusInvalidReport",
                             "Ungültiger Bericht \"%s\": erwartet wird settings, schedule, ranking "
                             "oder scorers."),
                   {Art}));
    }
    NurFuer(Argumente, "--category", Art != "schedule");
    NurFuer(Argumente, "--evaluation", Art == "ranking");
    const bool DamenS = KategorieLesen(Argumente);
    const auto Auswertung = Argumente.Werte.find("--evaluation");
    // -1: none given, the ranking tab's default applies.
    const int32_t Auswahl = Auswertung != Argumente.Werte.end() ? AuswertungLesen(Auswertung->second) : -1;

    TDaten Daten;
    TurnierDateiLaden(Argumente.Datei, Daten);
    TStatusbericht Ergebnis;
    if (Art == "settings") {
        Ergebnis = EinstellungenStatusbericht(Daten.Spielplan, Daten.Mannschaften, DamenS);
    } else if (Art == "schedule") {
        Ergebnis = SpielplanStatusbericht(Daten.Spielplan, Daten.Mannschaften, Daten.Hallen, 1);
    } else if (Art == "ranking") {
        const int32_t Gewaehlt =
            Auswahl >= 0 ? Auswahl : StandardAuswertung(TAuswertungsbasis(Daten), DamenS, false);
        Ergebnis = RanglisteStatusbericht(Daten.Spielplan, Daten.Mannschaften, DamenS, Gewaehlt, false);
    } else {
        Ergebnis = TorschuetzenStatusbericht(Daten.Spielplan, Daten.Mannschaften, DamenS);
    }
    AAufruf.Ausgabe << Ergebnis.Titel << "\n\n" << Zeilenumbrueche(Ergebnis.Text) << '\n' << std::flush;
    if (!AAufruf.Ausgabe) {
        throw TCliFehler(Translate(Abschnitt, "OutputError", "Die Ausgabe konnte nicht geschrieben werden."),
                         ExitFehleingabe);
    }
    return ExitErfolg;
}

} // namespace rundora
