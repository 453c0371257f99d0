/*
 * Runs the `export` command, which writes the one HTML document named by --document. BefehlExport
 * first validates every option without reading the file: the kind must be in Arten, the output
 * path must be given, and NurErlaubt refuses options the kind does not use. Only then is the file
 * loaded and the kind handed to the match-sheet, team-schedule, hand-fill or ranking writers.
 * Input faults end through Falsch and documents with nothing to show through NichtsAuszugeben.
 * Write failures end through Schreiben or TextSchreiben with the bad-input status.
 */
#include "cli/BefehlExport.h"

#include "cli/Argumente.h"
#include "cli/CliFehler.h"
#include "data/DatenFehler.h"
#include "documents/HtmlGrundlagen.h"
#include "documents/Mannschaftsplaene.h"
#include "documents/Ranglistendokumente.h"
#include "documents/Spielberichte.h"
#include "evaluation/Rangliste.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

// The kinds in the order the help lists them.
constexpr std::array<std::string_view, 10> Arten = {
    "match-sheets",      "team-schedules", "hall-schedules", "blank-sheets", "follow-up-slips",
    "director-overview", "hand-fill",      "ranking",        "full-ranking", "scorers"};

// Joins the kinds with ", " for the help text and the unknown-kind message, giving "match-sheets,
// team-schedules, ...".
std::string ArtenListe() {
    std::string Liste;
    for (const auto Art : Arten) {
        Liste += (Liste.empty() ? "" : ", ") + std::string(Art);
    }
    return Liste;
}

[[noreturn]] void Falsch(const std::string& AGrund) {
    FalscheArgumente(ExportAufruf(), AGrund);
}

// Options that only some kinds read are refused elsewhere, so that a typo in a script does not
// silently give another document.
void NurErlaubt(const TArgumente& AArgumente, const std::string& AArt,
                std::initializer_list<std::string_view> AErlaubt) {
    // --document, --now and -o are allowed for every kind. FremdeOption is asked for a given
    // option outside those and AErlaubt; if it names one, the option is reported together with the
    // kind.
    if (const auto Fremd = FremdeOption(AArgumente, {"--document", "--now", "-o"}, AErlaubt)) {
        Falsch(Format(Translate(Abschnitt, "ExportOptionNotForKind",
                                "Die Option \"%s\" gilt nicht für die Dokumentart \"%s\"."),
                      {*Fremd, AArt}));
    }
}

// An absent --mode means mode 0. Only the whole numbers 0 to 3 pass, so "4" or "two" is refused as
// a bad argument.
int ModusLesen(const TArgumente& AArgumente) {
    const auto* Text = AArgumente.Wert("--mode");
    if (Text == nullptr) {
        return 0;
    }
    const auto Modus = GanzzahlLesen(*Text);
    if (!Modus || *Modus < 0 || *Modus > 3) {
        Falsch(Format(Translate(Abschnitt, "ExportInvalidMode",
                                "Ungültiger Modus \"%s\": erwartet wird 0, 1, 2 oder 3."),
                      {*Text}));
    }
    return *Modus;
}

// An absent option gives no value, and a present one must parse as a whole number or the call is
// refused. For --team, whether the team exists is checked later against the loaded file.
std::optional<int32_t> IdLesen(const TArgumente& AArgumente, std::string_view AName) {
    const auto* Text = AArgumente.Wert(AName);
    if (Text == nullptr) {
        return std::nullopt;
    }
    const auto Id = GanzzahlLesen(*Text);
    if (!Id) {
        Falsch(Format(Translate(Abschnitt, "ExportInvalidId",
                                "Ungültiger Wert \"%s\" für %s: erwartet wird eine ganze Zahl."),
                      {*Text, std::string(AName)}));
    }
    return Id;
}

// Starts from the current clock and replaces only the time when --now is given, so the same call
// gives the same timestamp on every run.
TDokumentUmgebung UmgebungLesen(const TArgumente& AArgumente) {
    TDokumentUmgebung Umgebung = DokumentUmgebungJetzt();
    if (const auto* Text = AArgumente.Wert("--now")) {
        const auto Zeit = DokumentZeitLesen(*Text);
        if (!Zeit) {
            Falsch(Format(Translate(Abschnitt, "ExportInvalidNow",
                                    "Ungültige Zeit \"%s\" für --now: erwartet wird \"JJJJ-MM-TT hh:mm\"."),
                          {*Text}));
        }
        Umgebung.Jetzt = *Zeit;
    }
    return Umgebung;
}

// Nothing to print is no error of the input, but the document cannot be made.
[[noreturn]] void NichtsAuszugeben(const std::string& AText) {
    throw TCliFehler(AText, ExitAbgelehnt);
}

// Turns a document write failure into a CLI error with the bad-input status. The message is the
// caption, a line break, then the target path and the write error.
void Schreiben(const std::string& AZiel, const TZeilen& AZeilen, const std::string& AFehlerText) {
    try {
        HtmlDateiSchreiben(PfadAusUtf8(AZiel), AZeilen);
    } catch (const TDokumentFehler& Fehler) {
        throw TCliFehler(AFehlerText + "\n" + AZiel + ": " + Fehler.what(), ExitFehleingabe);
    }
}

// Works like Schreiben, for a document already rendered as one string.
void TextSchreiben(const std::string& AZiel, const std::string& ADokument, const std::string& AFehlerText) {
    try {
        HtmlTextSchreiben(PfadAusUtf8(AZiel), ADokument);
    } catch (const TDokumentFehler& Fehler) {
        throw TCliFehler(AFehlerText + "\n" + AZiel + ": " + Fehler.what(), ExitFehleingabe);
    }
}

std::string AllgemeinerFehlerText() {
    return Translate("Schedule", "cSpSpielprotokolleHtmlFehlerText",
                     "Die HTML-Datei konnte nicht gespeichert werden:");
}

void SpielberichteExportieren(TDaten& ADaten, const TArgumente& AArgumente, const std::string& AZiel,
                              const std::string& ADatei, const TDokumentUmgebung& AUmgebung) {
    // Mode 3 writes only the match named by --match, so it cannot run without it; this is checked
    // before the schedule, so the argument fault is reported first.
    const auto Modus = SpielberichtModus(ModusLesen(AArgumente));
    const auto Markiert = IdLesen(AArgumente, "--match");
    if (Modus == TSpielberichtModus::Markiert && !Markiert) {
        Falsch(Translate(Abschnitt, "ExportMissingMatch", "Modus 3 braucht das Spiel (--match ID)."));
    }
    // A non-empty no-schedule text means there is nothing to write.
    if (const auto Text = KeinSpielplanText(ADaten.Spielplan); !Text.empty()) {
        NichtsAuszugeben(Text);
    }
    const auto Auswahl = SpielberichtAuswahl(ADaten, Modus, Markiert);
    if (Auswahl.Spiele.empty()) {
        NichtsAuszugeben(Auswahl.Meldung);
    }
    Schreiben(AZiel, SpielberichteHtml(ADaten, Auswahl.Spiele, AUmgebung), AllgemeinerFehlerText());
    // Flags are cleared only after the HTML was written, so a failed write leaves them set. The
    // tournament file is saved only when at least one flag actually changed.
    if (AArgumente.SchalterS("--update-flags") &&
        TischprotokollFlagsLoeschen(ADaten.Spielplan, Auswahl.Spiele) > 0) {
        TurnierDateiSpeichern(ADaten, ADatei);
    }
}

void MannschaftsplaeneExportieren(TDaten& ADaten, const TArgumente& AArgumente, const std::string& AZiel,
                                  const std::string& ADatei, const TDokumentUmgebung& AUmgebung) {
    const auto Modus = MannschaftsplanModus(ModusLesen(AArgumente));
    const auto Markiert = IdLesen(AArgumente, "--match");
    const auto Team = IdLesen(AArgumente, "--team");
    if (Modus == TMannschaftsplanModus::Markiert && !Markiert) {
        Falsch(Translate(Abschnitt, "ExportMissingMatch", "Modus 3 braucht das Spiel (--match ID)."));
    }
    if (const auto Text = KeinSpielplanText(ADaten.Spielplan); !Text.empty()) {
        NichtsAuszugeben(Text);
    }
    auto Auswahl = MannschaftsplanAuswahl(ADaten, Modus, Markiert);
    if (Team) {
        // One team's page, with the matches the mode gives it.
        if (ADaten.Mannschaften.FindIndex(*Team) < 0) {
            Falsch(
                Format(Translate(Abschnitt, "ExportUnknownTeam", "Es gibt keine Mannschaft mit der Id %d."),
                       {int64_t{*Team}}));
        }
        const bool EnthaltenS = std::find(Auswahl.Mannschaften.begin(), Auswahl.Mannschaften.end(), *Team) !=
                                Auswahl.Mannschaften.end();
        Auswahl.Mannschaften.clear();
        if (EnthaltenS) {
            Auswahl.Mannschaften.push_back(*Team);
        }
    }
    if (Auswahl.Mannschaften.empty()) {
        NichtsAuszugeben(Auswahl.Meldung);
    }
    Schreiben(AZiel, MannschaftsplaeneHtml(ADaten, Auswahl, Modus, AUmgebung),
              Translate("Schedule", "cSpMannschaftsplaeneHtmlFehlerText",
                        "Die HTML-Datei mit den Mannschaftsspielplänen konnte nicht gespeichert werden:"));
    // Only the teams actually written have their flags cleared, with the mode passed along, and
    // the file is saved only when something changed.
    if (AArgumente.SchalterS("--update-flags") &&
        MannschaftsplanFlagsLoeschen(ADaten.Spielplan, Auswahl.Mannschaften, Modus) > 0) {
        TurnierDateiSpeichern(ADaten, ADatei);
    }
}

// Serves the five hand-fill kinds; a non-empty VorabMeldung for the mode means the document cannot
// be made.
void VorabExportieren(const TDaten& ADaten, TVorabModus AModus, const std::string& AZiel,
                      const TDokumentUmgebung& AUmgebung) {
    if (const auto Text = VorabMeldung(ADaten, AModus); !Text.empty()) {
        NichtsAuszugeben(Text);
    }
    Schreiben(AZiel, VorabUnterlagenHtml(ADaten, AModus, AUmgebung),
              Translate("Schedule", "cSpVorabFehlerText",
                        "Die HTML-Datei mit den Vorab-Unterlagen konnte nicht gespeichert werden:"));
}

} // namespace

std::string ExportAufruf() {
    return Translate(
        Abschnitt, "ExportUsage",
        "export DATEI.rdx --document ART [--mode N] [--match ID] [--team ID] [--category men|women] "
        "[--evaluation N] [--championship] [--now \"JJJJ-MM-TT hh:mm\"] [--update-flags] -o AUS.html");
}

std::string ExportBeschreibung() {
    return Format(
        Translate(Abschnitt, "ExportDescription",
                  "schreibt ein HTML-Dokument; ARTen: %s. match-sheets und team-schedules nehmen "
                  "--mode 0..3 (3 = das Spiel --match), team-schedules auch --team; ranking braucht "
                  "--category und --evaluation, full-ranking und scorers --category. --now legt die Uhr "
                  "fest; --update-flags speichert die zurückgesetzten Neu-Markierungen in DATEI.rdx"),
        {ArtenListe()});
}

int BefehlExport(const TBefehlsAufruf& AAufruf) {
    // An option given twice is refused rather than one of the values silently winning.
    const auto Argumente =
        ArgumenteZerlegen(AAufruf.Argumente, {.Aufruf = ExportAufruf(),
                                              .WertOptionen = {"--document", "--mode", "--match", "--team",
                                                               "--category", "--evaluation", "--now", "-o"},
                                              .Schalter = {"--championship", "--update-flags"},
                                              .Aliase = {{"--output", "-o"}},
                                              .WiederholungVerbotenS = true});
    const auto* Art = Argumente.Wert("--document");
    if (Art == nullptr) {
        Falsch(Translate(Abschnitt, "ExportMissingDocument", "Die Dokumentart fehlt (--document ART)."));
    }
    // Refused before -o is checked, so an unknown kind is named even when the target is missing as
    // well.
    if (std::find(Arten.begin(), Arten.end(), *Art) == Arten.end()) {
        Falsch(Format(Translate(Abschnitt, "ExportUnknownDocument",
                                "Unbekannte Dokumentart \"%s\": erwartet wird eine von %s."),
                      {*Art, ArtenListe()}));
    }
    const auto* Ziel = Argumente.Wert("-o");
    if (Ziel == nullptr) {
        Falsch(Translate(Abschnitt, "ExportMissingOutput", "Die Zieldatei fehlt (-o AUS.html)."));
    }
    // Each kind's own options; the five hand-fill kinds take none beyond the common three.
    if (*Art == "match-sheets") {
        NurErlaubt(Argumente, *Art, {"--mode", "--match", "--update-flags"});
    } else if (*Art == "team-schedules") {
        NurErlaubt(Argumente, *Art, {"--mode", "--match", "--team", "--update-flags"});
    } else if (*Art == "ranking") {
        NurErlaubt(Argumente, *Art, {"--category", "--evaluation", "--championship"});
    } else if (*Art == "full-ranking" || *Art == "scorers") {
        NurErlaubt(Argumente, *Art, {"--category", "--championship"});
    } else {
        NurErlaubt(Argumente, *Art, {});
    }
    const auto Umgebung = UmgebungLesen(Argumente);
    // Checked before the file is read, so that a wrong call never costs a load.
    const bool RanglisteS = *Art == "ranking" || *Art == "full-ranking" || *Art == "scorers";
    // DamenS and Auswahl are read only for the kinds that use them; the other kinds get false and
    // 0, which no later branch passes on.
    const bool DamenS = RanglisteS ? KategorieLesen(Argumente, ExportAufruf()) : false;
    const int32_t Auswahl = *Art == "ranking" ? AuswertungLesen(Argumente, ExportAufruf()) : 0;
    const bool MeisterschaftS = Argumente.SchalterS("--championship");

    // The single positional argument is both the file read and the file that --update-flags saves
    // back to.
    const std::string& Datei = Argumente.Positionen[0];
    TDaten Daten;
    TurnierDateiLaden(Datei, Daten);
    if (*Art == "match-sheets") {
        SpielberichteExportieren(Daten, Argumente, *Ziel, Datei, Umgebung);
    } else if (*Art == "team-schedules") {
        MannschaftsplaeneExportieren(Daten, Argumente, *Ziel, Datei, Umgebung);
    } else if (*Art == "hand-fill") {
        VorabExportieren(Daten, TVorabModus::Komplett, *Ziel, Umgebung);
    } else if (*Art == "hall-schedules") {
        VorabExportieren(Daten, TVorabModus::Hallen, *Ziel, Umgebung);
    } else if (*Art == "blank-sheets") {
        VorabExportieren(Daten, TVorabModus::Tischprotokolle, *Ziel, Umgebung);
    } else if (*Art == "follow-up-slips") {
        VorabExportieren(Daten, TVorabModus::FolgespielZettel, *Ziel, Umgebung);
    } else if (*Art == "director-overview") {
        VorabExportieren(Daten, TVorabModus::Spielleiter, *Ziel, Umgebung);
    } else {
        // Only ranking, full-ranking and scorers reach here, since the kind was checked against
        // Arten above.
        std::string Dokument;
        try {
            if (*Art == "ranking") {
                Dokument = AuswertungHtml(Daten, DamenS, Auswahl, MeisterschaftS, Umgebung);
            } else if (*Art == "full-ranking") {
                Dokument = GesamtberichtHtml(Daten, DamenS, MeisterschaftS, Umgebung);
            } else {
                Dokument = TorschuetzenHtml(Daten, DamenS, MeisterschaftS, Umgebung);
            }
        } catch (const TDatenFehler& Fehler) {
            NichtsAuszugeben(Fehler.what());
        }
        TextSchreiben(*Ziel, Dokument, AllgemeinerFehlerText());
    }
    return ExitErfolg;
}

} // namespace rundora
