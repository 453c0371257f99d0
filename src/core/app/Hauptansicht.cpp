/*
 * Turns the tournament data and the open file's name into what the main window shows: field texts,
 * window caption, status line, enabled commands and the texts for unavailable ones. Each function
 * maps only its arguments and the translations to a result, so the window can call them in any
 * order after every change. File names from the command line or from a second start are also
 * reduced here to the plain name that file handling gets.
 */
#include "app/Hauptansicht.h"

#include "app/Versionstitel.h"
#include "data/DateiZugriff.h"
#include "data/Daten.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

namespace rundora {

// An empty key gives an empty text whatever modifiers are set. Modifiers come in the fixed order
// Strg, Umschalt, Alt, so Strg and Umschalt with Taste "S" read "Strg+Umschalt+S".
std::string KurztastenText(const TKurztaste& K) {
    if (K.LeerS())
        return std::string();
    std::string Text;
    if (K.StrgS)
        Text += Translate("Main", "KeyCtrl", "Strg") + "+";
    if (K.UmschaltS)
        Text += Translate("Main", "KeyShift", "Umschalt") + "+";
    if (K.AltS)
        Text += Translate("Main", "KeyAlt", "Alt") + "+";
    return Text + K.Taste;
}

// The checks run from most to least urgent and the first match wins: unsaved changes, then a
// missing tournament name, no halls, no teams, and last the schedule. A tournament with name,
// halls and teams but no schedule, given the shortcut "Strg+P", gets "Nächster Schritt: Spielplan
// erstellen – Strg+P."
std::string Statustext(const TDaten& D, const TStatusKurztasten& K, bool AWiederhergestelltS) {
    if (D.SpeichernS && AWiederhergestelltS)
        return Format(Translate("Main", "StatusRestored",
                                "Wiederhergestellte Änderungen noch nicht gespeichert – %s speichert."),
                      {K.Speichern});
    if (D.SpeichernS)
        return Format(Translate("Main", "StatusUnsaved", "Änderungen noch nicht gespeichert – %s speichert."),
                      {K.Speichern});
    if (IstLeer(D.Name))
        return Format(
            Translate("Main", "StatusCreateTournament", "Nächster Schritt: Neues Turnier anlegen – %s."),
            {K.NeuesTurnier});
    if (D.Hallen.Count() == 0)
        return Format(Translate("Main", "StatusAddHalls", "Nächster Schritt: Hallen hinzufügen – %s."),
                      {K.Hallen});
    if (D.Mannschaften.Count() == 0)
        return Format(Translate("Main", "StatusAddTeams", "Nächster Schritt: Mannschaften hinzufügen – %s."),
                      {K.Mannschaften});
    // Without a shortcut for the schedule window the line sends nobody to it.
    if (K.Spielplan.empty())
        return D.Spielplan.Count() > 0
                   ? Translate("Main", "StatusScheduleReadyCli",
                               "Spielplan vorhanden – Ergebnisse und Auswertungen: rundora-cli.")
                   : Translate("Main", "StatusCreateScheduleCli",
                               "Stammdaten erfasst – den Spielplan erstellt rundora-cli create.");
    if (D.Spielplan.Count() > 0)
        return Format(Translate("Main", "StatusScheduleReady",
                                "Spielplan vorhanden – %s öffnet Ergebnisse und Auswertungen."),
                      {K.Spielplan});
    return Format(Translate("Main", "StatusCreateSchedule", "Nächster Schritt: Spielplan erstellen – %s."),
                  {K.Spielplan});
}

std::string HallenText(const TDaten& D) {
    return Format(Translate("Main", "HallsText", "%d Herren, %d Damen, %d gemeinsam"),
                  {int64_t(D.Hallen.Count(THalleVerwendet::hvHerren)),
                   int64_t(D.Hallen.Count(THalleVerwendet::hvDamen)),
                   int64_t(D.Hallen.Count(THalleVerwendet::hvGemeinsam))});
}

std::string MannschaftenText(const TDaten& D) {
    return Format(Translate("Main", "TeamsText", "%d Herren, %d Damen"),
                  {int64_t(D.Mannschaften.Count(false)), int64_t(D.Mannschaften.Count(true))});
}

std::string SpielplanText(const TDaten& D) {
    return D.Spielplan.Count() > 0 ? Translate("Main", "ScheduleAvailable", "Vorhanden")
                                   : Translate("Main", "ScheduleNone", "Kein");
}

TBedienzustand Bedienzustand(const TDaten& D, std::string_view AFilename) {
    TBedienzustand Z;
    // Close is enabled with a file name or with unsaved changes, so a new, changed tournament that
    // was never saved can still be closed.
    Z.SchliessenS = !AFilename.empty() || D.SpeichernS;
    Z.SpeichernS = D.SpeichernS;
    Z.AuswertungenS = D.Spielplan.Count() > 0;
    return Z;
}

namespace {

// "&Spielplan...\tCtrl+P" as "Spielplan".
std::string Befehlsname(std::string_view ACaption) {
    // Every '&' is removed, not only the first, and trailing dots and spaces go after the cut at
    // the tab, so "Speichern &unter..." becomes "Speichern unter".
    std::string Name(ACaption.substr(0, ACaption.find('\t')));
    std::erase(Name, '&');
    while (!Name.empty() && (Name.back() == '.' || Name.back() == ' '))
        Name.pop_back();
    return Name;
}

} // namespace

std::string NichtVerfuegbarCaption(std::string_view ACaption) {
    // Without a tab, find gives npos, the whole caption gets the mark and no shortcut is appended.
    const std::size_t Tab = ACaption.find('\t');
    const std::string Kurztaste =
        Tab == std::string_view::npos ? std::string() : std::string(ACaption.substr(Tab));
    return Format(Translate("MainMenu", "Unavailable", "%s (nicht verfügbar)"),
                  {std::string(ACaption.substr(0, Tab))}) +
           Kurztaste;
}

std::string SperrText(TSperrgrund AGrund, std::string_view ACaption) {
    const std::string Name = Befehlsname(ACaption);
    switch (AGrund) {
    case TSperrgrund::NichtsZuSpeichern:
        return Format(Translate("MainMenu", "UnavailableNothingToSave",
                                "%s nicht nötig: alle Änderungen sind gespeichert."),
                      {Name});
    case TSperrgrund::NichtsZuSchliessen:
        return Format(Translate("MainMenu", "UnavailableNothingToClose",
                                "%s nicht nötig: kein Turnier geöffnet und nichts geändert."),
                      {Name});
    case TSperrgrund::KeineSpiele:
        return Format(Translate("MainMenu", "UnavailableNoMatches",
                                "%s braucht Spiele: zuerst den Spielplan erstellen."),
                      {Name});
    case TSperrgrund::NochNichtEnthalten:
        return Format(Translate("MainMenu", "UnavailableNotYet", "%s gibt es in dieser Version noch nicht."),
                      {Name});
    case TSperrgrund::DateiFehlt:
        return Format(Translate("MainMenu", "UnavailableFileMissing",
                                "%s nicht möglich: die Datei fehlt im Programmordner."),
                      {Name});
    }
    // Reached only for a value outside the five enumerators, which then gives an empty text.
    return std::string();
}

std::string FilenameNormalisieren(std::string_view AWert) {
    if (AWert.empty())
        return std::string();
    std::filesystem::path Pfad = Utf8NachPfad(AWert);
    // A value naming a file skips this step and only makes the UTF-8 round trip; just a value
    // without a file name part goes through the empty append.
    if (!Pfad.has_filename())
        Pfad /= "";
    return PfadNachUtf8(Pfad);
}

std::string AngezeigterName(std::string_view AFilename) {
    const std::filesystem::path Name = Utf8NachPfad(AFilename).filename();
    // A value ending in a separator has an empty filename() as well and is shown as "KeinName".
    if (Name.empty())
        return Translate("Main", "NoName", "KeinName");
    return PfadNachUtf8(Name);
}

std::string Fenstertitel(std::string_view AFilename, bool AWiederhergestelltS) {
    const std::string Name =
        AWiederhergestelltS
            ? Format(Translate("Main", "TitleRestored", "%s (wiederhergestellt, nicht gespeichert)"),
                     {AngezeigterName(AFilename)})
            : AngezeigterName(AFilename);
    return Format("%s - %s", {Name, Versionstitel()});
}

std::string StartDateiParameter(const std::vector<std::string>& AParameter) {
    for (const std::string& Parameter : AParameter) {
        // Parameters are trimmed before the test, so " /L:en" is still a switch. The first
        // non-switch wins even if it trims to empty, so a blank parameter before a file name
        // yields an empty result.
        const std::string Getrimmt = Trimmen(Parameter);
        // Here "-l:" alone is a switch too: a file of that name is less likely than a slip.
        const bool SchalterS = Getrimmt.size() >= 3 && (Getrimmt[0] == '/' || Getrimmt[0] == '-') &&
                               (Getrimmt[1] == 'L' || Getrimmt[1] == 'l') && Getrimmt[2] == ':';
        // "-l" has only two characters, is not a switch and comes back as the file name.
        if (!SchalterS)
            return Getrimmt;
    }
    return std::string();
}

std::string UebergebenerDateiname(std::string_view AText) {
    // Without "|" find gives npos and the whole text is trimmed; " Turnier.rdx |x" gives
    // "Turnier.rdx".
    return Trimmen(AText.substr(0, AText.find('|')));
}

} // namespace rundora
