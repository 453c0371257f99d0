/*
 * Implements `export-teams` and `import-teams`. Export loads the tournament file, builds the teams
 * CSV and either writes it to the output stream or hands it to DateiSicherErsetzen for a target
 * file. Import collects the --column mappings while the arguments are parsed, loads the tournament
 * file, and reads the CSV from a file or standard input with a size bound. It then builds a
 * preview with ImportAusText and refuses rows with errors unless --skip-bad-rows is given. After
 * that it runs the teams dialog's check and take-over with console questions, and saves with a
 * backup. Every refusal happens before SpeichernMitSicherung, so a refused import leaves the
 * tournament file as it was.
 */
#include "cli/BefehlTeams.h"

#include "app/Einstellungsdatei.h"
#include "app/MannschaftenDialoge.h"
#include "app/MannschaftenImport.h"
#include "app/Programmeinstellungen.h"
#include "app/Sicherungen.h"
#include "app/StammdatenSchutz.h"
#include "cli/Argumente.h"
#include "cli/CliFehler.h"
#include "cli/Konsole.h"
#include "cli/KonsolenRueckfragen.h"
#include "data/DateiZugriff.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <iostream>
#include <ostream>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

// At most one byte more than the importer takes, so that a huge file is refused by its size
// without being read whole.
std::string CsvLesenBegrenzt(const std::string& ADatei) {
    // "-" selects standard input. Any other name is read by CsvDateiLesen, and when that yields no
    // bytes its error text ends the command with ExitFehleingabe.
    if (ADatei != "-") {
        TCsvDatei Gelesen = CsvDateiLesen(PfadAusUtf8(ADatei), ADatei);
        if (!Gelesen.Bytes)
            throw TCliFehler(Gelesen.Fehler, ExitFehleingabe);
        return std::move(*Gelesen.Bytes);
    }
    // Example: if MaxCsvBytes were 10, at most 11 bytes are read. A 50-byte input then arrives as
    // 11 bytes, which is over the limit, while a 7-byte input arrives whole.
    std::string Inhalt(MaxCsvBytes + 1, '\0');
    StandardeingabeBinaer();
    std::cin.read(Inhalt.data(), static_cast<std::streamsize>(Inhalt.size()));
    // gcount is the number of bytes actually read, so resizing drops the zero padding that a short
    // input would otherwise leave at the end.
    Inhalt.resize(static_cast<std::size_t>(std::cin.gcount()));
    return Inhalt;
}

// One --column NAME=FIELD; the field is checked before any file is read. The last "=" divides,
// as a field's name never holds one and a header may.
TSpaltenwahl SpaltenwahlLesen(const std::string& AWert) {
    // Example: "A=B=number" splits into the header "A=B" and the field "number".
    const std::size_t Gleich = AWert.rfind('=');
    // A value with no "=" at all, or with an empty header before it, is a usage error that quotes
    // the shortened value.
    if (Gleich == std::string::npos || IstLeer(AWert.substr(0, Gleich)))
        FalscheArgumente(ImportTeamsAufruf(),
                         Format(Translate(Abschnitt, "ColumnOptionForm",
                                          "\"%s\": --column erwartet ÜBERSCHRIFT=FELD, zum Beispiel --column "
                                          "\"Rückennummer=number\"."),
                                {ZitatKuerzen(AWert)}));
    // Everything after the last "=" must be a name that ImportFeldVonName knows; otherwise the
    // error lists the accepted keys.
    const std::string Feldname = AWert.substr(Gleich + 1);
    const std::optional<TImportFeld> Feld = ImportFeldVonName(Feldname);
    if (!Feld)
        FalscheArgumente(
            ImportTeamsAufruf(),
            Format(Translate(Abschnitt, "ColumnUnknownField",
                             "Unbekanntes Feld \"%s\" bei --column: erwartet wird eines von %s."),
                   {ZitatKuerzen(Feldname), ImportFeldSchluesselListe()}));
    return {AWert.substr(0, Gleich), *Feld};
}

// Saves as the program's Save does: the file as it was goes into the backups first (when the
// user's settings keep backups), old backups beyond the chosen number go afterwards.
void SpeichernMitSicherung(TDaten& ADaten, const std::string& ADatei) {
    const std::filesystem::path Ini = IniDateiname();
    // Backups are on unless the setting is exactly "0", and a missing setting counts as "1".
    const bool SicherungenS = EinstellungLesen(Ini, "Settings", "AutoBackupsEnabled", "1") != "0";
    const auto Max = GanzzahlLesen(EinstellungLesen(Ini, "Settings", "AutoBackupsMax", "10"));
    TSicherungen Sicherungen(TSicherungen::StandardOrdner());
    const std::filesystem::path Pfad = PfadAusUtf8(ADatei);
    // The backup is made before saving. If it fails, the command stops with the failure text and
    // the file is not written at all.
    if (SicherungenS) {
        std::string Fehler;
        if (!Sicherungen.SicherungErstellen(Pfad, Fehler))
            throw TCliFehler(
                Format(Translate("Backups", "FailureText",
                                 "Die vorhandene Datei konnte vor dem Speichern nicht automatisch gesichert "
                                 "werden.\r\nDas Speichern wurde aus Sicherheitsgründen abgebrochen.\r\n\r\n"
                                 "Datei: %s\r\nFehler: %s"),
                       {ADatei, Fehler}),
                ExitFehleingabe);
    }
    TurnierDateiSpeichern(ADaten, ADatei);
    // Pruning runs only after the save. A maximum that GanzzahlLesen cannot read falls back to 10
    // before it is normalised.
    if (SicherungenS)
        Sicherungen.SicherungenBegrenzen(Pfad, MaxSicherungenNormalisieren(Max.value_or(10)),
                                         Sicherungen.LetzteSicherung());
}

// The summary with the columns that are not taken, one line each.
std::string Zusammenfassung(const TImportVorschau& AVorschau) {
    std::string Text = ImportZusammenfassung(AVorschau) + "\n";
    // The line about unused columns is added only when UngenutzteSpaltenText returns something.
    if (const std::string Spalten = UngenutzteSpaltenText(AVorschau); !Spalten.empty())
        Text += Spalten + "\n";
    return Text;
}

std::string Fehlerzeilen(const TImportVorschau& AVorschau) {
    std::string Text;
    // Only error rows are listed. Example: row 4 with team "Adler" and player "Max" ends in "
    // (Adler, Max)"; with only the player known it ends in " (Max)"; with neither it ends right
    // after the hint.
    for (const TVorschauZeile& Z : AVorschau.Zeilen) {
        if (Z.Art != TVorschauArt::Fehler)
            continue;
        std::string Wer = Z.Mannschaft;
        if (!Z.Spieler.empty())
            Wer += (Wer.empty() ? "" : ", ") + Z.Spieler;
        Text += Format(Translate(Abschnitt, "ImportRowError", "Zeile %d: %s"), {int64_t(Z.Zeile), Z.Hinweis});
        Text += Wer.empty() ? "\n" : " (" + Wer + ")\n";
    }
    return Text;
}

} // namespace

std::string ExportTeamsAufruf() {
    return Translate(Abschnitt, "ExportTeamsUsage", "export-teams DATEI.rdx [-o AUS.csv]");
}

std::string ExportTeamsBeschreibung() {
    return Translate(Abschnitt, "ExportTeamsDescription",
                     "gibt die Mannschaften mit ihren Spielern als CSV aus (UTF-8 mit BOM, Semikolon, eine "
                     "Zeile je Spieler; Zellen, die eine Tabellenkalkulation als Formel läse, beginnen mit "
                     "einem Apostroph); -o schreibt sie in eine Datei, die erst vollständig geschrieben die "
                     "alte ersetzt");
}

int BefehlExportTeams(const TBefehlsAufruf& AAufruf) {
    // "--output" is an alias of "-o", and giving the option twice is refused.
    const auto Argumente = ArgumenteZerlegen(AAufruf.Argumente, {.Aufruf = ExportTeamsAufruf(),
                                                                 .WertOptionen = {"-o"},
                                                                 .Aliase = {{"--output", "-o"}},
                                                                 .WiederholungVerbotenS = true,
                                                                 .StrichIstPositionS = false});
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    const std::string Csv = MannschaftenCsv(Daten.Mannschaften);
    if (const auto* Ziel = Argumente.Wert("-o")) {
        std::string Grund;
        // The CSV goes to the target path through DateiSicherErsetzen. On failure the save error
        // names the target, and any reason is trimmed and appended after an empty line.
        if (!DateiSicherErsetzen(PfadAusUtf8(*Ziel), Csv, Grund)) {
            std::string Text = Format(Translate("GeneralMessages", "SaveError",
                                                "Die Datei \"%s\" konnte nicht gespeichert werden!"),
                                      {*Ziel});
            if (!IstLeer(Grund))
                Text += "\r\n\r\n" + Trimmen(Grund);
            throw TCliFehler(Text, ExitFehleingabe);
        }
        // With -o only the exported count goes to the output stream, not the CSV itself.
        AAufruf.Ausgabe << ExportiertText(Daten.Mannschaften.Count()) << '\n';
        return AusgabeAbschliessen(AAufruf.Ausgabe);
    }
    // The CSV's line ends and the CR LF inside cells go out unchanged.
    if (&AAufruf.Ausgabe == &std::cout)
        StandardausgabeBinaer();
    // Without -o the CSV itself is the command's output.
    AAufruf.Ausgabe << Csv;
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

std::string ImportTeamsAufruf() {
    return Translate(Abschnitt, "ImportTeamsUsage",
                     "import-teams DATEI.rdx MANNSCHAFTEN.csv [--column ÜBERSCHRIFT=FELD]... "
                     "[--skip-bad-rows] [--delete-schedule]");
}

std::string ImportTeamsBeschreibung() {
    return Format(
        Translate(Abschnitt, "ImportTeamsDescription",
                  "übernimmt Mannschaften und Spieler aus einer CSV-Datei (\"-\" liest die Standardeingabe) "
                  "und speichert die Datei mit Sicherung; kann eine Zeile nicht übernommen werden, bleibt "
                  "die Datei unverändert, außer --skip-bad-rows lässt solche Zeilen aus. --column ordnet "
                  "einer Spalte mit dieser Überschrift ein Feld zu (%s), auch mehrmals. --delete-schedule "
                  "löscht einen Spielplan ohne Ergebnisse, wenn die Änderung nicht zu ihm passt"),
        {ImportFeldSchluesselListe()});
}

int BefehlImportTeams(const TBefehlsAufruf& AAufruf) {
    // --column may be given once per column: each one is collected as it is read.
    std::vector<TSpaltenwahl> Spaltenwahl;
    // The WertPruefen callback turns each --column value into a mapping as it is parsed, so a
    // malformed value or unknown field stops the call before the tournament file is loaded. Two
    // positional arguments are taken: the tournament file and the CSV source.
    const auto Argumente = ArgumenteZerlegen(
        AAufruf.Argumente, {.Aufruf = ImportTeamsAufruf(),
                            .WertOptionen = {"--column"},
                            .Schalter = {"--delete-schedule", "--skip-bad-rows"},
                            .Positionen = 2,
                            .WertPruefen = [&Spaltenwahl](std::string_view, const std::string& AWert) {
                                Spaltenwahl.push_back(SpaltenwahlLesen(AWert));
                            }});
    const std::string& Datei = Argumente.Positionen[0];
    TDaten Daten;
    TurnierDateiLaden(Datei, Daten);
    // The preview is built against the loaded teams and schedule, using the column mappings
    // collected during parsing.
    const TImportErgebnis Import = ImportAusText(CsvLesenBegrenzt(Argumente.Positionen[1]),
                                                 Daten.Mannschaften, &Daten.Spielplan, {}, Spaltenwahl);
    // A failed preview caused by the column mappings is reported as a usage error; any other
    // failed preview ends with ExitFehleingabe.
    if (!Import.Vorschau && Import.SpaltenwahlFehlerS)
        FalscheArgumente(ImportTeamsAufruf(), Import.Fehler);
    if (!Import.Vorschau)
        throw TCliFehler(Import.Fehler, ExitFehleingabe);
    const TImportVorschau& Vorschau = *Import.Vorschau;
    // Without --skip-bad-rows, a single error row refuses the whole import with ExitAbgelehnt. The
    // message lists the rows, the summary and the hint, and nothing is saved.
    if (Vorschau.Fehlerzeilen > 0 && !Argumente.SchalterS("--skip-bad-rows"))
        throw TCliFehler(
            Fehlerzeilen(Vorschau) + Zusammenfassung(Vorschau) +
                Translate(Abschnitt, "ImportRefusedSkipHint",
                          "Nichts wurde übernommen; die Datei ist unverändert. Mit --skip-bad-rows werden "
                          "nur die fehlerfreien Zeilen übernommen."),
            ExitAbgelehnt);
    // With --skip-bad-rows the skipped rows still go to the error stream, and the import goes on
    // with the error-free rows.
    if (Vorschau.Fehlerzeilen > 0)
        AAufruf.Fehler << Fehlerzeilen(Vorschau)
                       << Translate(Abschnitt, "ImportRowsSkipped",
                                    "Diese Zeilen wurden ausgelassen (--skip-bad-rows).")
                       << '\n'
                       << std::flush;
    // A non-empty Sperre refuses the import even when --skip-bad-rows is given.
    if (!Vorschau.Sperre.empty())
        throw TCliFehler(Vorschau.Sperre, ExitAbgelehnt);

    // The teams dialog's OK, then its take-over with the structure protection.
    TKonsolenRueckfragen Rueckfragen(AAufruf.Fehler, Argumente.SchalterS("--delete-schedule"));
    // The dialog's questions are put on the error stream, and --delete-schedule decides the answer
    // to the question about deleting the schedule.
    TMannschaftenZustand Dialog(Vorschau.Ergebnis, Rueckfragen);
    // A refused check returns ExitAbgelehnt without a message of its own here.
    if (!Dialog.Pruefen())
        return ExitAbgelehnt;
    // When no take-over is possible, nothing is saved, but the summary is still printed.
    if (Vorschau.UebernahmeMoeglichS()) {
        // A false result means the existing schedule no longer fits the teams, and the message
        // points to --delete-schedule.
        if (!MannschaftenUebernehmen(Daten.Mannschaften, Dialog.Mannschaften(), Daten.Spielplan, Rueckfragen))
            throw TCliFehler(Translate(Abschnitt, "ImportNeedsScheduleDeleted",
                                       "Der vorhandene Spielplan passt nach diesem Import nicht mehr zu den "
                                       "Mannschaften. Mit --delete-schedule wird er gelöscht und der Import "
                                       "übernommen."),
                             ExitAbgelehnt);
        SpeichernMitSicherung(Daten, Datei);
    }
    // The summary goes to the output stream whether or not anything was saved.
    AAufruf.Ausgabe << Zusammenfassung(Vorschau);
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

} // namespace rundora
