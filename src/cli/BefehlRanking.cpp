/*
 * Implements the evaluation commands ranking, evaluations, structure, resolve, scorers and
 * scorer-status. Each parses its options through Zerlegen, loads one tournament file and builds a
 * TAuswertungsbasis from it. It then prints either tab-separated lines through ZeileSchreiben or,
 * with --json, one indented JSON object through JsonSchreiben. Every command returns what
 * AusgabeAbschliessen gives for the output stream. Only resolve can write a file, and only when -o
 * is given.
 */
#include "cli/BefehlRanking.h"

#include "cli/Argumente.h"
#include "cli/TurnierJson.h"
#include "evaluation/Auswertungen.h"
#include "evaluation/Erklaerungen.h"
#include "evaluation/PlatzhalterAufloesung.h"
#include "evaluation/Rangliste.h"
#include "evaluation/Spielausgang.h"
#include "evaluation/Struktur.h"
#include "evaluation/Torschuetzen.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>
#include <vector>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

// JSON keys stay the German captions in every language, so that scripts do not depend on it.
constexpr std::array<const char*, 12> RangSchluessel = {"Pl", "Mannschaft", "Sp", "S",   "U",   "N",
                                                        "T",  "GT",         "D",  "Pkt", "Str", "Info"};
// These keys serve both as JSON keys and as default captions of the scorer columns. Their order
// must match the Zellen lambda in BefehlScorers, which fills the cells by the same index.
constexpr std::array<const char*, 7> TorschuetzenSchluessel = {"Pl", "Spieler", "Mannschaft", "T",
                                                               "VL", "FW",      "ET"};

// Every evaluation command reads exactly one tournament file.
TArgumente Zerlegen(const TBefehlsAufruf& AAufruf, const std::string& ABefehlAufruf,
                    std::vector<std::string_view> AWertOptionen, std::vector<std::string_view> ASchalter) {
    // Only the option names differ between the commands; every caller reads the file as
    // Positionen[0].
    return ArgumenteZerlegen(AAufruf.Argumente, {.Aufruf = ABefehlAufruf,
                                                 .WertOptionen = std::move(AWertOptionen),
                                                 .Schalter = std::move(ASchalter)});
}

// A name read from a file may hold a tab or a line break; in a tab-separated line it would
// shift the columns.
std::string Zelle(std::string AText) {
    // Each tab, CR or LF becomes one space, so "A\tB" prints as "A B" and the line keeps its
    // column count.
    std::replace_if(
        AText.begin(), AText.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return AText;
}

// Cells are joined by single tabs with no trailing tab, then a line feed; an empty vector writes
// just the line feed.
void ZeileSchreiben(std::ostream& AAusgabe, const std::vector<std::string>& AZellen) {
    for (std::size_t i = 0; i < AZellen.size(); ++i) {
        AAusgabe << (i > 0 ? "\t" : "") << Zelle(AZellen[i]);
    }
    AAusgabe << '\n';
}

void JsonSchreiben(std::ostream& AAusgabe, const TJson& AJson) {
    // Indents by two spaces and keeps non-ASCII characters as they are. Invalid UTF-8 in a name is
    // replaced rather than making dump throw.
    AAusgabe << AJson.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// Explanations are joined with CR LF for the windows that show them; a terminal wants LF.
std::string Zeilenumbrueche(const std::string& AText) {
    // After the conversion, trailing line feeds are cut so the caller adds exactly one; a result
    // ending in "b\n\n" ends in "b".
    std::string Ergebnis = MitZeilenvorschub(AText);
    while (!Ergebnis.empty() && Ergebnis.back() == '\n') {
        Ergebnis.pop_back();
    }
    return Ergebnis;
}

// Falls back to the bare id number when the basis knows no team with that id, so an unfilled side
// still prints.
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
    const auto Argumente =
        Zerlegen(AAufruf, Aufruf, {"--category", "--evaluation"}, {"--championship", "--explain", "--json"});
    // Category and evaluation are read before the file is loaded, so a bad call costs no load.
    const bool DamenS = KategorieLesen(Argumente, Aufruf);
    const int32_t Auswahl = AuswertungLesen(Argumente, Aufruf);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    const bool MeisterschaftS = Argumente.SchalterS("--championship");
    // The table, its status and both kinds of explanation come from the same Basis and
    // MeisterschaftS, so they agree on which teams count.
    const auto Tabelle = AuswertungBerechnen(Basis, DamenS, Auswahl, MeisterschaftS);
    const auto Status = AuswertungStatus(Basis, Tabelle, MeisterschaftS);
    const bool ErklaerenS = Argumente.SchalterS("--explain");
    // The notes stand once above the rows; repeating them under every row tells nothing new.
    const std::string Notizen =
        ErklaerenS ? AuswertungsNotizen(Basis, Tabelle, MeisterschaftS) : std::string{};
    // Row explanations are built per row, and only when --explain is set.
    const auto Erklaerung = [&](std::size_t AZeile) {
        return Zeilenumbrueche(ZeilenErklaerung(Basis, Tabelle, AZeile, {}));
    };
    // Text form: the translated header, one line per row and the status line. With --explain, a
    // blank line and the notes follow, then each row's explanation after its own blank line.
    if (!Argumente.SchalterS("--json")) {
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
        return AusgabeAbschliessen(AAufruf.Ausgabe);
    }
    TJson Json = TJson::object();
    Json["Auswahl"] = Auswahl;
    Json["Status"] = Status;
    TJson Zeilen = TJson::array();
    for (std::size_t i = 0; i < Tabelle.Zeilen.size(); ++i) {
        const auto Zellen = AuswertungZellen(Basis, Tabelle, i);
        TJson Zeile = TJson::object();
        // Pairs key k with cell k of AuswertungZellen, so the cell vector must hold at least
        // twelve cells in RangSchluessel order.
        for (std::size_t k = 0; k < RangSchluessel.size(); ++k) {
            Zeile[RangSchluessel[k]] = Zellen[k];
        }
        // The team id stands beside the display cells, so a script can join rows by id instead of
        // by display name.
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
    // Copies the table's counters field by field under fixed keys, which, like the row keys, do
    // not change with the language.
    const auto& Z = Tabelle.Zaehler;
    Json["Zaehler"] = {{"Gezaehlt", Z.Gezaehlt},
                       {"Offen", Z.Offen},
                       {"OhneWertung", Z.OhneWertung},
                       {"Platzhalter", Z.Platzhalter},
                       {"GegenAusgeschiedene", Z.GegenAusgeschiedene},
                       {"OffeneFinalspiele", Z.OffeneFinalspiele}};
    JsonSchreiben(AAufruf.Ausgabe, Json);
    return AusgabeAbschliessen(AAufruf.Ausgabe);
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
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {"--category"}, {"--championship"});
    const bool DamenS = KategorieLesen(Argumente, Aufruf);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    const bool MeisterschaftS = Argumente.SchalterS("--championship");
    // One line per evaluation: its selection number, a tab and its text.
    for (const auto& E : AuswertungsListe(Basis, DamenS, MeisterschaftS)) {
        ZeileSchreiben(AAufruf.Ausgabe, {std::to_string(E.Auswahl), E.Text});
    }
    // The evaluation shown first, printed with its number and name after the list.
    const int32_t Standard = StandardAuswertung(Basis, DamenS, MeisterschaftS);
    AAufruf.Ausgabe << Format(Translate(Abschnitt, "DefaultEvaluationLine", "Standard: %d (%s)"),
                              {int64_t{Standard}, AuswahlName(Standard)})
                    << '\n';
    return AusgabeAbschliessen(AAufruf.Ausgabe);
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
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {}, {});
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    // Men first (false), then women (true), each block headed by its category word.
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
        // The two optional lines appear only when the status supplies text for them.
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
    return AusgabeAbschliessen(AAufruf.Ausgabe);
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
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {"-o"}, {});
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    // Team names are looked up through this basis, which is built from the loaded data before
    // resolving.
    const TAuswertungsbasis Vorher(Daten);
    const auto Bericht = PlatzhalterAufloesen(Daten.Spielplan, Daten.Mannschaften, false);
    // Gives a team's display name or, for an id with no team, the placeholder text of that id, so
    // both resolved and still open sides print.
    const auto Name = [&Vorher](int32_t AId) {
        const auto* M = Vorher.Mannschaft(AId);
        return M != nullptr ? MannschaftAnzeigeName(*M, Vorher.NationS()) : PlatzhalterText(AId);
    };
    // One tab line per changed entry: match number, side, placeholder code and the team it now
    // names.
    for (const auto& E : Bericht.Eintraege) {
        ZeileSchreiben(AAufruf.Ausgabe, {std::to_string(E.SpielNr), std::to_string(E.Seite),
                                         PlatzhalterText(E.Code), Name(E.MannschaftId)});
    }
    // NeueSpiele holds schedule indices, read through Get, not match numbers.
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
    // Without -o nothing is written; with it, SpeichernS is set before saving.
    if (const auto* Ziel = Argumente.Wert("-o")) {
        Daten.SpeichernS = true;
        TurnierDateiSpeichern(Daten, *Ziel);
    }
    return AusgabeAbschliessen(AAufruf.Ausgabe);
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
    const auto Argumente = Zerlegen(AAufruf, Aufruf, {"--category"}, {"--championship", "--json"});
    const bool DamenS = KategorieLesen(Argumente, Aufruf);
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    const auto Liste = TorschuetzenlisteBerechnen(Basis, DamenS, Argumente.SchalterS("--championship"));

    // Seven cells in TorschuetzenSchluessel order: place, player, team, goals, then the three
    // further counts.
    const auto Zellen = [](const TTorschuetzenStatRec& Z) {
        return std::vector<std::string>{std::to_string(Z.Platz),
                                        Z.SpielerAnzeige,
                                        Z.MannschaftAnzeige,
                                        std::to_string(Z.Tore),
                                        std::to_string(Z.VerlaengerungTore),
                                        std::to_string(Z.FreiwurfTreffer),
                                        std::to_string(Z.Eigentore)};
    };
    if (!Argumente.SchalterS("--json")) {
        std::vector<std::string> Titel;
        for (std::size_t k = 0; k < TorschuetzenSchluessel.size(); ++k) {
            // Caption k comes from the translated keys cSpT4LvCaption0 to cSpT4LvCaption6, falling
            // back to the German JSON key.
            Titel.push_back(
                Translate("Schedule", "cSpT4LvCaption" + std::to_string(k), TorschuetzenSchluessel[k]));
        }
        ZeileSchreiben(AAufruf.Ausgabe, Titel);
        for (const auto& Z : Liste) {
            ZeileSchreiben(AAufruf.Ausgabe, Zellen(Z));
        }
        return AusgabeAbschliessen(AAufruf.Ausgabe);
    }
    TJson Zeilen = TJson::array();
    for (const auto& Z : Liste) {
        const auto Texte = Zellen(Z);
        TJson Zeile = TJson::object();
        for (std::size_t k = 0; k < TorschuetzenSchluessel.size(); ++k) {
            Zeile[TorschuetzenSchluessel[k]] = Texte[k];
        }
        // The ids are added beside the display texts only in the JSON form.
        Zeile["SpielerId"] = Z.SpielerId;
        Zeile["MannschaftId"] = Z.MannschaftId;
        Zeilen.push_back(std::move(Zeile));
    }
    TJson Json = TJson::object();
    Json["Zeilen"] = std::move(Zeilen);
    JsonSchreiben(AAufruf.Ausgabe, Json);
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

std::string ScorerStatusAufruf() {
    return Translate(Abschnitt, "ScorerStatusUsage", "scorer-status DATEI.rdx");
}

std::string ScorerStatusBeschreibung() {
    return Translate(Abschnitt, "ScorerStatusDescription",
                     "gibt für jedes gespielte Spiel aus, ob die Torschützen zum Ergebnis passen");
}

int BefehlScorerStatus(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = Zerlegen(AAufruf, ScorerStatusAufruf(), {}, {});
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const TAuswertungsbasis Basis(Daten);
    // The columns of the schedule's hall lists that say which match it is and how it stands.
    std::vector<std::string> Titel;
    // Takes five of the hall list's captions by index, leaving out index 1, each with a German
    // fallback.
    for (const auto& [Index, Vorgabe] : std::vector<std::pair<int, const char*>>{
             {0, "Nr."}, {2, "M1"}, {3, "M2"}, {4, "Ergebnis"}, {5, "TS"}}) {
        Titel.push_back(Translate("Schedule", "cSpT2Lv1CaptionsArr." + std::to_string(Index), Vorgabe));
    }
    ZeileSchreiben(AAufruf.Ausgabe, Titel);
    for (const auto& Spiel : Basis.Spiele()) {
        // Only played matches are listed; every other status is skipped.
        if (Spiel.SpielStatus != TSpielStatus::ssGespielt) {
            continue;
        }
        // Each side prints as a team name or, where the basis has no such team, as its bare id.
        ZeileSchreiben(AAufruf.Ausgabe, {std::to_string(Spiel.SpielNr), SeitenText(Basis, Spiel.IdM1),
                                         SeitenText(Basis, Spiel.IdM2), ErgebnisText(Spiel),
                                         TorschuetzenStatusText(TorschuetzenStatus(Spiel, Basis))});
    }
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

} // namespace rundora
