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
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <fstream>
#include <iostream>
#include <ostream>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

// At most one byte more than the importer takes, so that a huge file is refused by its size
// without being read whole.
std::string CsvLesenBegrenzt(const std::string& ADatei) {
    std::string Inhalt(MaxCsvBytes + 1, '\0');
    std::size_t Gelesen = 0;
    if (ADatei == "-") {
        StandardeingabeBinaer();
        std::cin.read(Inhalt.data(), static_cast<std::streamsize>(Inhalt.size()));
        Gelesen = static_cast<std::size_t>(std::cin.gcount());
    } else {
        std::ifstream Datei(PfadAusUtf8(ADatei), std::ios::binary);
        if (!Datei)
            throw TCliFehler(
                Format(Translate(Abschnitt, "CsvReadError", "Die Datei \"%s\" kann nicht gelesen werden."),
                       {ADatei}),
                ExitFehleingabe);
        Datei.read(Inhalt.data(), static_cast<std::streamsize>(Inhalt.size()));
        Gelesen = static_cast<std::size_t>(Datei.gcount());
    }
    Inhalt.resize(Gelesen);
    return Inhalt;
}

// Saves as the program's Save does: the file as it was goes into the backups first (when the
// user's settings keep backups), old backups beyond the chosen number go afterwards.
void SpeichernMitSicherung(TDaten& ADaten, const std::string& ADatei) {
    const std::filesystem::path Ini = IniDateiname();
    const bool SicherungenS = EinstellungLesen(Ini, "Settings", "AutoBackupsEnabled", "1") != "0";
    const auto Max = GanzzahlLesen(EinstellungLesen(Ini, "Settings", "AutoBackupsMax", "10"));
    TSicherungen Sicherungen(TSicherungen::StandardOrdner());
    const std::filesystem::path Pfad = PfadAusUtf8(ADatei);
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
    if (SicherungenS)
        Sicherungen.SicherungenBegrenzen(Pfad, MaxSicherungenNormalisieren(Max.value_or(10)),
                                         Sicherungen.LetzteSicherung());
}

std::string Fehlerzeilen(const TImportVorschau& AVorschau) {
    std::string Text;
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
    return Translate(Abschnitt, "ExportTeamsUsage", "export-teams DATEI.rdx");
}

std::string ExportTeamsBeschreibung() {
    return Translate(Abschnitt, "ExportTeamsDescription",
                     "gibt die Mannschaften mit ihren Spielern als CSV aus (UTF-8 mit BOM, Semikolon, eine "
                     "Zeile je Spieler)");
}

int BefehlExportTeams(const TBefehlsAufruf& AAufruf) {
    const auto Argumente =
        ArgumenteZerlegen(AAufruf.Argumente, {.Aufruf = ExportTeamsAufruf(), .StrichIstPositionS = false});
    TDaten Daten;
    TurnierDateiLaden(Argumente.Positionen[0], Daten);
    // The CSV's line ends and the CR LF inside cells go out unchanged.
    if (&AAufruf.Ausgabe == &std::cout)
        StandardausgabeBinaer();
    AAufruf.Ausgabe << MannschaftenCsv(Daten.Mannschaften);
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

std::string ImportTeamsAufruf() {
    return Translate(Abschnitt, "ImportTeamsUsage",
                     "import-teams DATEI.rdx MANNSCHAFTEN.csv [--delete-schedule]");
}

std::string ImportTeamsBeschreibung() {
    return Translate(
        Abschnitt, "ImportTeamsDescription",
        "übernimmt Mannschaften und Spieler aus einer CSV-Datei (\"-\" liest die Standardeingabe) "
        "und speichert die Datei mit Sicherung; kann eine Zeile nicht übernommen werden, bleibt "
        "die Datei unverändert. --delete-schedule löscht einen Spielplan ohne Ergebnisse, wenn "
        "die Änderung nicht zu ihm passt");
}

int BefehlImportTeams(const TBefehlsAufruf& AAufruf) {
    const auto Argumente = ArgumenteZerlegen(
        AAufruf.Argumente,
        {.Aufruf = ImportTeamsAufruf(), .Schalter = {"--delete-schedule"}, .Positionen = 2});
    const std::string& Datei = Argumente.Positionen[0];
    TDaten Daten;
    TurnierDateiLaden(Datei, Daten);
    const TImportErgebnis Import =
        ImportAusText(CsvLesenBegrenzt(Argumente.Positionen[1]), Daten.Mannschaften, &Daten.Spielplan);
    if (!Import.Vorschau)
        throw TCliFehler(Import.Fehler, ExitFehleingabe);
    const TImportVorschau& Vorschau = *Import.Vorschau;
    const std::string Zusammenfassung = ImportZusammenfassung(Vorschau);
    if (Vorschau.Fehlerzeilen > 0)
        throw TCliFehler(
            Fehlerzeilen(Vorschau) + Zusammenfassung + "\n" +
                Translate(Abschnitt, "ImportRefused", "Nichts wurde übernommen; die Datei ist unverändert."),
            ExitAbgelehnt);
    if (!Vorschau.Sperre.empty())
        throw TCliFehler(Vorschau.Sperre, ExitAbgelehnt);

    // The teams dialog's OK, then its take-over with the structure protection.
    TKonsolenRueckfragen Rueckfragen(AAufruf.Fehler, Argumente.SchalterS("--delete-schedule"));
    TMannschaftenZustand Dialog(Vorschau.Ergebnis, Rueckfragen);
    if (!Dialog.Pruefen())
        return ExitAbgelehnt;
    if (Vorschau.UebernahmeMoeglichS()) {
        if (!MannschaftenUebernehmen(Daten.Mannschaften, Dialog.Mannschaften(), Daten.Spielplan, Rueckfragen))
            throw TCliFehler(Translate(Abschnitt, "ImportNeedsScheduleDeleted",
                                       "Der vorhandene Spielplan passt nach diesem Import nicht mehr zu den "
                                       "Mannschaften. Mit --delete-schedule wird er gelöscht und der Import "
                                       "übernommen."),
                             ExitAbgelehnt);
        SpeichernMitSicherung(Daten, Datei);
    }
    AAufruf.Ausgabe << Zusammenfassung << '\n';
    return AusgabeAbschliessen(AAufruf.Ausgabe);
}

} // namespace rundora
