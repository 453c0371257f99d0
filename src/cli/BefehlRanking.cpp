#include "cli/BefehlRanking.h"

#include "cli/CliFehler.h"
#include "cli/TurnierJson.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Erklaerungen.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Torschuetzen.h"
#include "schedule/Struktur.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

// JSON keys stay the German captions in every language, so that scripts do not depend on it.
constexpr std::array<const char*, 12> RangSchluessel = {"Pl", "Mannschaft", "Sp", "S",   "U",   "N",
                                                        "T",  "GT",         "D",  "Pkt", "Str", "Info"};
constexpr std::array<const char*, 7> TorschuetzenSchluessel = {"Pl", "Spieler", "Mannschaft", "T",
                                                               "VL", "FW",      "ET"};

// The arguments of one command: positional ones, options with a value, switches.
struct TArgumente {
    std::vector<std::string> Positionen;
    std::map<std::string, std::string, std::less<>> Werte;
    std::set<std::string, std::less<>> Schalter;
};

[[noreturn]] void FalscheArgumente(const std::string& AAufruf, const std::string& AGrund) {
    throw TCliFehler(AGrund + "\n" +
                         Format(Translate(Abschnitt, "CommandUsage", "Aufruf: rundora-cli %s"), {AAufruf}),
                     ExitFehleingabe);
}

TArgumente Zerlegen(const TBefehlsAufruf& AAufruf, const std::string& ABefehlAufruf,
                    std::initializer_list<std::string_view> AWertOptionen,
                    std::initializer_list<std::string_view> ASchalter, std::size_t APositionen) {
    TArgumente Ergebnis;
    const auto& Liste = AAufruf.Argumente;
    bool NurPositionenS = false;
    for (std::size_t i = 0; i < Liste.size(); ++i) {
        const std::string& A = Liste[i];
        if (NurPositionenS || A == "-" || A.empty() || A[0] != '-') {
            Ergebnis.Positionen.push_back(A);
            continue;
        }
        if (A == "--") {
            NurPositionenS = true;
            continue;
        }
        const auto Gleich = A.find('=');
        const std::string Name = A.substr(0, Gleich);
        if (std::find(AWertOptionen.begin(), AWertOptionen.end(), Name) != AWertOptionen.end()) {
            if (Gleich != std::string::npos) {
                Ergebnis.Werte[Name] = A.substr(Gleich + 1);
            } else if (i + 1 < Liste.size()) {
                Ergebnis.Werte[Name] = Liste[++i];
            } else {
                FalscheArgumente(ABefehlAufruf, Format(Translate(Abschnitt, "MissingValue",
                                                                 "Die Option \"%s\" braucht einen Wert."),
                                                       {A}));
            }
        } else if (Gleich == std::string::npos &&
                   std::find(ASchalter.begin(), ASchalter.end(), A) != ASchalter.end()) {
            Ergebnis.Schalter.insert(A);
        } else {
            FalscheArgumente(ABefehlAufruf,
                             Format(Translate(Abschnitt, "UnknownOption", "Unbekannte Option \"%s\"."), {A}));
        }
    }
    if (Ergebnis.Positionen.size() != APositionen) {
        FalscheArgumente(ABefehlAufruf,
                         Translate(Abschnitt, "WrongArguments", "Falsche Anzahl von Argumenten."));
    }
    return Ergebnis;
}

bool KategorieLesen(const TArgumente& AArgumente, const std::string& ABefehlAufruf) {
    const auto Wert = AArgumente.Werte.find("--category");
    if (Wert == AArgumente.Werte.end()) {
        FalscheArgumente(ABefehlAufruf, Translate(Abschnitt, "MissingCategory",
                                                  "Die Kategorie fehlt (--category men|women)."));
    }
    if (Wert->second == "men") {
        return false;
    }
    if (Wert->second == "women") {
        return true;
    }
    FalscheArgumente(ABefehlAufruf,
                     Format(Translate(Abschnitt, "InvalidCategory",
                                      "Ungültige Kategorie \"%s\": erwartet wird men oder women."),
                            {Wert->second}));
}

int32_t AuswertungLesen(const TArgumente& AArgumente, const std::string& ABefehlAufruf) {
    const auto Wert = AArgumente.Werte.find("--evaluation");
    if (Wert == AArgumente.Werte.end()) {
        FalscheArgumente(ABefehlAufruf,
                         Translate(Abschnitt, "MissingEvaluation", "Die Auswertung fehlt (--evaluation N)."));
    }
    const auto& Text = Wert->second;
    int32_t Auswahl = -1;
    const auto [Stelle, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Auswahl);
    const bool ZahlS = !Text.empty() && Fehler == std::errc() && Stelle == Text.data() + Text.size();
    const bool BekanntS = ZahlS && (TabellenAuswahl(Auswahl) || Auswahl == AuswahlBesteOffensive ||
                                    Auswahl == AuswahlBesteDefensive);
    if (!BekanntS) {
        FalscheArgumente(
            ABefehlAufruf,
            Format(Translate(Abschnitt, "InvalidEvaluationAll",
                             "Ungültige Auswertung \"%s\": erwartet wird 0, 1, 2, 100, 200, 300, 400 "
                             "oder 500."),
                   {Text}));
    }
    return Auswahl;
}

// A name read from a file may hold a tab or a line break; in a tab-separated line it would
// shift the columns.
std::string Zelle(std::string AText) {
    std::replace_if(
        AText.begin(), AText.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return AText;
}

void ZeileSchreiben(std::ostream& AAusgabe, const std::vector<std::string>& AZellen) {
    for (std::size_t i = 0; i < AZellen.size(); ++i) {
        AAusgabe << (i > 0 ? "\t" : "") << Zelle(AZellen[i]);
    }
    AAusgabe << '\n';
}

void JsonSchreiben(std::ostream& AAusgabe, const TJson& AJson) {
    AAusgabe << AJson.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

int Abschliessen(std::ostream& AAusgabe) {
    AAusgabe << std::flush;
    if (!AAusgabe) {
        throw TCliFehler(Translate(Abschnitt, "OutputError", "Die Ausgabe konnte nicht geschrieben werden."),
                         ExitFehleingabe);
    }
    return ExitErfolg;
}

// Explanations are joined with CR LF for the windows that show them; a terminal wants LF.
std::string Zeilenumbrueche(const std::string& AText) {
    std::string Ergebnis;
    Ergebnis.reserve(AText.size());
    for (std::size_t i = 0; i < AText.size(); ++i) {
        if (AText[i] == '\r' && i + 1 < AText.size() && AText[i + 1] == '\n') {
            continue;
        }
        Ergebnis += AText[i];
    }
    while (!Ergebnis.empty() && Ergebnis.back() == '\n') {
        Ergebnis.pop_back();
    }
    return Ergebnis;
}

std::string SeitenText(const TAuswertungsbasis& ABasis, int32_t AId) {
    if (const auto* M = ABasis.Mannschaft(AId)) {
        return MannschaftAnzeigeName(*M, ABasis.NationS());
    }
    return std::to_string(AId);
}

} // namespace

std::string RankingAufruf() {
    return Translate(
        Abschnitt, "RankingUsage",
        "ranking DATEI.rdx --category men|women --evaluation N [--championship] [--explain] [--json]");
}

std::string RankingBeschreibung() {
    return Translate(
        Abschnitt, "RankingDescription",
        "gibt die Tabelle einer Auswertung mit ihrem Stand aus (0 Vorrunde/Gesamt, 1 und 2 Gruppen, "
        "100 Zwischenrunde, 200 Gesamtstatistik, 300 Endstand, 400 Beste Offensive, 500 Beste "
        "Defensive); --championship lässt Gastmannschaften weg, --explain gibt die Hinweise der "
        "Auswertung und die Erklärung jeder Zeile aus");
}

int BefehlRanking(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = RankingAufruf();
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {"--category", "--evaluation"},
                                    {"--championship", "--explain", "--json"}, 1);
    const bool DamenS = KategorieLesen(Argumente, Aufruf);
    const int32_t Auswahl = AuswertungLesen(Argumente, Aufruf);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    const bool MeisterschaftS = Argumente.Schalter.contains("--championship");
    const auto Tabelle = AuswertungBerechnen(Basis, DamenS, Auswahl, MeisterschaftS);
    const auto Status = AuswertungStatus(Basis, Tabelle, MeisterschaftS);
    const bool ErklaerenS = Argumente.Schalter.contains("--explain");
    // The notes stand once above the rows; repeating them under every row tells nothing new.
    const std::string Notizen =
        ErklaerenS ? AuswertungsNotizen(Basis, Tabelle, MeisterschaftS) : std::string{};
    const auto Erklaerung = [&](std::size_t AZeile) {
        return Zeilenumbrueche(ZeilenErklaerung(Basis, Tabelle, AZeile, {}));
    };
    if (!Argumente.Schalter.contains("--json")) {
        ZeileSchreiben(AAufruf.Ausgabe, RangSpaltenTitel());
        for (std::size_t i = 0; i < Tabelle.Zeilen.size(); ++i) {
            ZeileSchreiben(AAufruf.Ausgabe, AuswertungZellen(Basis, Tabelle, i));
        }
        AAufruf.Ausgabe << Format(Translate(Abschnitt, "EvaluationStatusLine", "Status: %s"), {Status})
                        << '\n';
        if (ErklaerenS) {
            AAufruf.Ausgabe << '\n' << Zeilenumbrueche(Notizen) << '\n';
            for (std::size_t i = 0; i < Tabelle.Zeilen.size(); ++i) {
                AAufruf.Ausgabe << '\n' << Erklaerung(i) << '\n';
            }
        }
        return Abschliessen(AAufruf.Ausgabe);
    }
    TJson Json = TJson::object();
    Json["Auswahl"] = Auswahl;
    Json["Status"] = Status;
    TJson Zeilen = TJson::array();
    for (std::size_t i = 0; i < Tabelle.Zeilen.size(); ++i) {
        const auto Zellen = AuswertungZellen(Basis, Tabelle, i);
        TJson Zeile = TJson::object();
        for (std::size_t k = 0; k < RangSchluessel.size(); ++k) {
            Zeile[RangSchluessel[k]] = Zellen[k];
        }
        Zeile["Id"] = Tabelle.Zeilen[i].Id;
        if (ErklaerenS) {
            Zeile["Erklaerung"] = Erklaerung(i);
        }
        Zeilen.push_back(std::move(Zeile));
    }
    Json["Zeilen"] = std::move(Zeilen);
    if (ErklaerenS) {
        Json["Hinweise"] = Zeilenumbrueche(Notizen);
    }
    const auto& Z = Tabelle.Zaehler;
    Json["Zaehler"] = {{"Gezaehlt", Z.Gezaehlt},
                       {"Offen", Z.Offen},
                       {"OhneWertung", Z.OhneWertung},
                       {"Platzhalter", Z.Platzhalter},
                       {"GegenAusgeschiedene", Z.GegenAusgeschiedene},
                       {"OffeneFinalspiele", Z.OffeneFinalspiele}};
    JsonSchreiben(AAufruf.Ausgabe, Json);
    return Abschliessen(AAufruf.Ausgabe);
}

std::string EvaluationsAufruf() {
    return Translate(Abschnitt, "EvaluationsUsage",
                     "evaluations DATEI.rdx --category men|women [--championship]");
}

std::string EvaluationsBeschreibung() {
    return Translate(
        Abschnitt, "EvaluationsDescription",
        "gibt die Liste der Auswertungen einer Kategorie mit ihrem Stand und die Auswertung aus, "
        "die zuerst gezeigt wird");
}

int BefehlEvaluations(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = EvaluationsAufruf();
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {"--category"}, {"--championship"}, 1);
    const bool DamenS = KategorieLesen(Argumente, Aufruf);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    const bool MeisterschaftS = Argumente.Schalter.contains("--championship");
    for (const auto& E : AuswertungsListe(Basis, DamenS, MeisterschaftS)) {
        ZeileSchreiben(AAufruf.Ausgabe, {std::to_string(E.Auswahl), E.Text});
    }
    const int32_t Standard = StandardAuswertung(Basis, DamenS, MeisterschaftS);
    AAufruf.Ausgabe << Format(Translate(Abschnitt, "DefaultEvaluationLine", "Standard: %d (%s)"),
                              {int64_t{Standard}, AuswahlName(Standard)})
                    << '\n';
    return Abschliessen(AAufruf.Ausgabe);
}

std::string StructureAufruf() {
    return Translate(Abschnitt, "StructureUsage", "structure DATEI.rdx");
}

std::string StructureBeschreibung() {
    return Translate(Abschnitt, "StructureDescription",
                     "gibt je Kategorie Soll- und Ist-Struktur und den Strukturstand aus");
}

int BefehlStructure(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = StructureAufruf();
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {}, {}, 1);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    for (const bool DamenS : {false, true}) {
        const auto S = Strukturstatus(Basis, DamenS);
        auto& A = AAufruf.Ausgabe;
        A << KategorieWort(DamenS) << ":\n";
        A << "  " << Translate("ScheduleDirect", "TargetStructurePrefix", "Soll laut Einstellungen: ")
          << SollStrukturText(Basis, DamenS) << '\n';
        A << "  " << Translate("ScheduleDirect", "ActualStructurePrefix", "Ist im Spielplan: ")
          << IstStrukturText(Basis, DamenS) << '\n';
        A << "  "
          << Format(
                 Translate("ScheduleDirect", "CurrentStructureStatusFormat", "Aktueller Strukturstand: %s"),
                 {StrukturstatusText(S.Status)})
          << '\n';
        if (!S.NochErforderlich.empty()) {
            A << "  " << Translate("ScheduleDirect", "StillRequiredPrefix", "Noch erforderlich: ")
              << S.NochErforderlich << '\n';
        }
        if (!S.Abweichung.empty()) {
            A << "  "
              << Translate("ScheduleDirect", "SettingsDeviationPrefix", "Abweichung zwischen Soll und Ist: ")
              << S.Abweichung << '\n';
        }
    }
    return Abschliessen(AAufruf.Ausgabe);
}

std::string ResolveAufruf() {
    return Translate(Abschnitt, "ResolveUsage", "resolve DATEI.rdx [-o AUS.rdx]");
}

std::string ResolveBeschreibung() {
    return Translate(
        Abschnitt, "ResolveDescription",
        "füllt die Platzhalter aus, die die Tabellen schon eindeutig bestimmen, und gibt die "
        "geänderten Einträge und die neu aufgelösten Spiele aus; ohne -o wird nichts gespeichert");
}

int BefehlResolve(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = ResolveAufruf();
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {"-o"}, {}, 1);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Vorher(Daten);
    const auto Bericht = PlatzhalterAufloesen(Daten.Spielplan, Daten.Mannschaften, false);
    const auto Name = [&Vorher](int32_t AId) {
        const auto* M = Vorher.Mannschaft(AId);
        return M != nullptr ? MannschaftAnzeigeName(*M, Vorher.NationS()) : PlatzhalterText(AId);
    };
    for (const auto& E : Bericht.Eintraege) {
        ZeileSchreiben(AAufruf.Ausgabe, {std::to_string(E.SpielNr), std::to_string(E.Seite),
                                         PlatzhalterText(E.Code), Name(E.MannschaftId)});
    }
    for (const int i : Bericht.NeueSpiele) {
        const auto S = Daten.Spielplan.Get(i);
        AAufruf.Ausgabe << Format(
                               Translate(Abschnitt, "ResolvedMatchLine", "Neu aufgelöst: Spiel %d: %s - %s"),
                               {int64_t{S.SpielNr}, Name(S.IdM1), Name(S.IdM2)})
                        << '\n';
    }
    AAufruf.Ausgabe << Format(Translate(Abschnitt, "ResolveSummary",
                                        "Geänderte Einträge: %d, neu aufgelöste Spiele: %d"),
                              {int64_t{Bericht.Geaendert}, int64_t{Bericht.NeuAufgeloest}})
                    << '\n';
    if (const auto Ziel = Argumente.Werte.find("-o"); Ziel != Argumente.Werte.end()) {
        Daten.SpeichernS = true;
        TurnierDateiSpeichern(Daten, Ziel->second);
    }
    return Abschliessen(AAufruf.Ausgabe);
}

std::string ScorersAufruf() {
    return Translate(Abschnitt, "ScorersUsage",
                     "scorers DATEI.rdx --category men|women [--championship] [--json]");
}

std::string ScorersBeschreibung() {
    return Translate(
        Abschnitt, "ScorersDescription",
        "gibt die Torschützenliste einer Kategorie aus; --championship lässt Gastmannschaften und "
        "Spiele gegen sie weg");
}

int BefehlScorers(const TBefehlsAufruf& AAufruf) {
    const auto Aufruf = ScorersAufruf();
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {"--category"}, {"--championship", "--json"}, 1);
    const bool DamenS = KategorieLesen(Argumente, Aufruf);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    const auto Liste =
        TorschuetzenlisteBerechnen(Basis, DamenS, Argumente.Schalter.contains("--championship"));

    const auto Zellen = [](const TTorschuetzenStatRec& Z) {
        return std::vector<std::string>{std::to_string(Z.Platz),
                                        Z.SpielerAnzeige,
                                        Z.MannschaftAnzeige,
                                        std::to_string(Z.Tore),
                                        std::to_string(Z.VerlaengerungTore),
                                        std::to_string(Z.FreiwurfTreffer),
                                        std::to_string(Z.Eigentore)};
    };
    if (!Argumente.Schalter.contains("--json")) {
        std::vector<std::string> Titel;
        for (std::size_t k = 0; k < TorschuetzenSchluessel.size(); ++k) {
            Titel.push_back(
                Translate("Schedule", "cSpT4LvCaption" + std::to_string(k), TorschuetzenSchluessel[k]));
        }
        ZeileSchreiben(AAufruf.Ausgabe, Titel);
        for (const auto& Z : Liste) {
            ZeileSchreiben(AAufruf.Ausgabe, Zellen(Z));
        }
        return Abschliessen(AAufruf.Ausgabe);
    }
    TJson Zeilen = TJson::array();
    for (const auto& Z : Liste) {
        const auto Texte = Zellen(Z);
        TJson Zeile = TJson::object();
        for (std::size_t k = 0; k < TorschuetzenSchluessel.size(); ++k) {
            Zeile[TorschuetzenSchluessel[k]] = Texte[k];
        }
        Zeile["SpielerId"] = Z.SpielerId;
        Zeile["MannschaftId"] = Z.MannschaftId;
        Zeilen.push_back(std::move(Zeile));
    }
    TJson Json = TJson::object();
    Json["Zeilen"] = std::move(Zeilen);
    JsonSchreiben(AAufruf.Ausgabe, Json);
    return Abschliessen(AAufruf.Ausgabe);
}

std::string ScorerStatusAufruf() {
    return Translate(Abschnitt, "ScorerStatusUsage", "scorer-status DATEI.rdx");
}

std::string ScorerStatusBeschreibung() {
    return Translate(Abschnitt, "ScorerStatusDescription",
                     "gibt für jedes gespielte Spiel aus, ob die Torschützen zum Ergebnis passen");
}

int BefehlScorerStatus(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = Zerlegen(AAufruf, ScorerStatusAufruf(), {}, {}, 1);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    // The columns of the schedule's hall lists that say which match it is and how it stands.
    std::vector<std::string> Titel;
    for (const auto& [Index, Vorgabe] : std::vector<std::pair<int, const char*>>{
             {0, "Nr."}, {2, "M1"}, {3, "M2"}, {4, "Ergebnis"}, {5, "TS"}}) {
        Titel.push_back(Translate("Schedule", "cSpT2Lv1CaptionsArr." + std::to_string(Index), Vorgabe));
    }
    ZeileSchreiben(AAufruf.Ausgabe, Titel);
    for (const auto& Spiel : Basis.Spiele()) {
        if (Spiel.SpielStatus != TSpielStatus::ssGespielt) {
            continue;
        }
        ZeileSchreiben(AAufruf.Ausgabe, {std::to_string(Spiel.SpielNr), SeitenText(Basis, Spiel.IdM1),
                                         SeitenText(Basis, Spiel.IdM2), ErgebnisText(Spiel),
                                         TorschuetzenStatusText(TorschuetzenStatus(Spiel, Basis))});
    }
    return Abschliessen(AAufruf.Ausgabe);
}

} // namespace rundora
