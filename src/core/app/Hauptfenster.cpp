/*
 * Builds the main window's menus, shortcuts, button and field texts and decides per command
 * whether it is blocked, on top of the field and status functions for the tournament data.
 * THauptfensterZustand ties these together: it holds the tournament data and the file handling and
 * answers the window's questions (caption, status line, field contents, which buttons work) by
 * calling the free functions. Blocking rests on Bedienzustand, so buttons and menu items follow
 * one rule set, and the status line's shortcut texts come from the same HauptKurztaste table the
 * menus use.
 */
#include "app/Hauptfenster.h"

#include "live/LiveErgebnisse.h"

#include "app/Dateiverwaltung.h"
#include "app/Versionstitel.h"
#include "data/DateiZugriff.h"
#include "data/Daten.h"
#include "live/LiveErgebnisse.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"
#include "ui/Zugriffstasten.h"

namespace rundora {

// The first matching case wins, so a reminder of unsaved changes hides every next step; restored
// changes are checked before plain unsaved ones so that the more specific text is chosen. A fresh
// start with no name and nothing changed points to the new-tournament shortcut.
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
    // Reached only with a non-empty schedule shortcut; an existing schedule sends the user to
    // results, an empty one to creating it.
    if (D.Spielplan.Count() > 0)
        return Format(Translate("Main", "StatusScheduleReady",
                                "Spielplan vorhanden – %s öffnet Ergebnisse und Auswertungen."),
                      {K.Spielplan});
    return Format(Translate("Main", "StatusCreateSchedule", "Nächster Schritt: Spielplan erstellen – %s."),
                  {K.Spielplan});
}

std::string HallenText(const TDaten& D) {
    // The three counts fill the three "%d" in order: men's halls, women's halls, shared halls.
    return Format(Translate("Main", "HallsText", "%d Herren, %d Damen, %d gemeinsam"),
                  {int64_t(D.Hallen.Count(THalleVerwendet::hvHerren)),
                   int64_t(D.Hallen.Count(THalleVerwendet::hvDamen)),
                   int64_t(D.Hallen.Count(THalleVerwendet::hvGemeinsam))});
}

std::string MannschaftenText(const TDaten& D) {
    // Count(false) fills the first "%d" (Herren) and Count(true) the second (Damen).
    return Format(Translate("Main", "TeamsText", "%d Herren, %d Damen"),
                  {int64_t(D.Mannschaften.Count(false)), int64_t(D.Mannschaften.Count(true))});
}

std::string SpielplanText(const TDaten& D) {
    return D.Spielplan.Count() > 0 ? Translate("Main", "ScheduleAvailable", "Vorhanden")
                                   : Translate("Main", "ScheduleNone", "Kein");
}

TBedienzustand Bedienzustand(const TDaten& D, std::string_view AFilename) {
    TBedienzustand Z;
    // Close is enabled with a file name or with unsaved changes, so a new tournament with changes
    // and no file can still be closed.
    Z.SchliessenS = !AFilename.empty() || D.SpeichernS;
    Z.SpeichernS = D.SpeichernS;
    Z.AuswertungenS = D.Spielplan.Count() > 0;
    return Z;
}

std::string NichtVerfuegbarCaption(std::string_view ACaption) {
    // Without a tab, find gives npos, the whole caption gets the mark and nothing is appended
    // after it.
    const std::size_t Tab = ACaption.find('\t');
    const std::string Kurztaste =
        Tab == std::string_view::npos ? std::string() : std::string(ACaption.substr(Tab));
    return Format(Translate("MainMenu", "Unavailable", "%s (nicht verfügbar)"),
                  {std::string(ACaption.substr(0, Tab))}) +
           Kurztaste;
}

std::string SperrText(TSperrgrund AGrund, std::string_view ACaption) {
    // The name comes from Befehlsname, so access key, dots and shortcut are gone before it goes
    // into the message.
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
    // A value ending in a separator also has an empty filename() and is shown as "KeinName".
    const std::filesystem::path Name = Utf8NachPfad(AFilename).filename();
    if (Name.empty())
        return Translate("Main", "NoName", "KeinName");
    return PfadNachUtf8(Name);
}

std::string Fenstertitel(std::string_view AFilename, bool AWiederhergestelltS) {
    // With a restored state the mark goes after the file name and before the version title:
    // "Turnier.rdx (wiederhergestellt, nicht gespeichert) - " followed by Versionstitel().
    const std::string Name =
        AWiederhergestelltS
            ? Format(Translate("Main", "TitleRestored", "%s (wiederhergestellt, nicht gespeichert)"),
                     {AngezeigterName(AFilename)})
            : AngezeigterName(AFilename);
    return Format("%s - %s", {Name, Versionstitel()});
}

std::string StartDateiParameter(const std::vector<std::string>& AParameter) {
    for (const std::string& Parameter : AParameter) {
        // Parameters are trimmed before the test, so " -L:de" is still a switch. The first
        // non-switch wins even when it trims to empty, so a blank parameter ahead of a file name
        // gives an empty result.
        const std::string Getrimmt = Trimmen(Parameter);
        // Here "-l:" alone is a switch too: a file of that name is less likely than a slip.
        const bool SchalterS = Getrimmt.size() >= 3 && (Getrimmt[0] == '/' || Getrimmt[0] == '-') &&
                               (Getrimmt[1] == 'L' || Getrimmt[1] == 'l') && Getrimmt[2] == ':';
        if (!SchalterS)
            return Getrimmt;
    }
    return std::string();
}

std::string UebergebenerDateiname(std::string_view AText) {
    // Without "|" the whole text is trimmed; "a.rdx|x" gives "a.rdx".
    return Trimmen(AText.substr(0, AText.find('|')));
}

namespace {

// Menu captions are looked up in the "MainMenu" section, the same section the unavailable-command
// texts use.
std::string MenueText(const char* AKey, const char* AStandard) {
    return Translate("MainMenu", AKey, AStandard);
}

using B = THauptBefehl;

} // namespace

// The shortcuts of the menu's commands; the others have none.
TKurztaste HauptKurztaste(THauptBefehl ABefehl) {
    // Each command without a case falls to default and gets an empty TKurztaste, which
    // KurztastenText turns into an empty text. Beenden is built directly with StrgS false, AltS
    // true and UmschaltS false, so it reads "Alt+F4".
    switch (ABefehl) {
    case B::Oeffnen:
        return Strg("O");
    case B::Speichern:
        return Strg("S");
    case B::SpeichernUnter:
        return Strg("U");
    case B::Schliessen:
        return Strg("F4");
    case B::Beenden:
        return TKurztaste{false, true, false, "F4"};
    case B::NeuesTurnier:
        return Strg("N");
    case B::Hallen:
        return Strg("L");
    case B::Mannschaften:
        return Strg("M");
    case B::Spielplan:
        return Strg("P");
    case B::Rangliste:
        return Strg("R");
    case B::Torschuetzen:
        return Strg("T");
    case B::LiveErgebnisse:
        // The live results shortcut is taken from LiveErgebnisseKurztaste rather than set in this
        // table.
        return LiveErgebnisseKurztaste();
    case B::Hilfe:
        return Strg("F1");
    default:
        return {};
    }
}

namespace {

// The third value attaches the file history list to the File menu; items that pass {} as shortcut
// show none.
THauptMenue DateiMenue() {
    return {
        MenueText("File", "&Datei"),
        {{B::SicherungWiederherstellen, MenueText("RestoreBackup", "Sicherung &wiederherstellen..."), {}},
         {B::Oeffnen, MenueText("Open", "Ö&ffnen..."), HauptKurztaste(B::Oeffnen)},
         {B::Speichern, MenueText("Save", "&Speichern"), HauptKurztaste(B::Speichern)},
         {B::SpeichernUnter, MenueText("SaveAs", "Speichern &unter..."), HauptKurztaste(B::SpeichernUnter)},
         {B::Schliessen, MenueText("Close", "S&chließen"), HauptKurztaste(B::Schliessen)},
         {B::Beenden, MenueText("Exit", "&Beenden"), HauptKurztaste(B::Beenden)}},
        TMenueListe::Dateiverlauf};
}

THauptMenue AktionenMenue() {
    return {
        MenueText("Actions", "A&ktionen"),
        {{B::NeuesTurnier, MenueText("NewTournament", "&Neues Turnier..."), HauptKurztaste(B::NeuesTurnier)},
         {B::Hallen, MenueText("Halls", "&Hallen hinzufügen..."), HauptKurztaste(B::Hallen)},
         {B::Mannschaften, MenueText("Teams", "&Mannschaften hinzufügen..."),
          HauptKurztaste(B::Mannschaften)},
         {B::Spielplan, MenueText("Schedule", "&Spielplan..."), HauptKurztaste(B::Spielplan)},
         {B::Rangliste, MenueText("Ranking", "&Rangliste..."), HauptKurztaste(B::Rangliste)},
         {B::Torschuetzen, MenueText("Scorers", "&Torschützen..."), HauptKurztaste(B::Torschuetzen)},
         {B::LiveErgebnisse, MenueText("LiveResults", "&Live-Ergebnisse..."),
          HauptKurztaste(B::LiveErgebnisse)}}};
}

THauptMenue EinstellungenMenue() {
    return {
        MenueText("Settings", "&Einstellungen"),
        {{B::AutoSicherungen, MenueText("AutomaticBackups", "Automatische &Datensicherungen..."), {}, true},
         {B::SpaltenbreitenZuruecksetzen, MenueText("ResetColumnWidths", "Spaltenbreiten &zurücksetzen"), {}},
         {B::SplashScreen, MenueText("SplashScreen", "Zeige &SplashScreen beim Start"), {}, true}}};
}

THauptMenue HilfeMenue(bool AAktualisatorS) {
    THauptMenue Menue{MenueText("Help", "&Hilfe"),
                      {{B::Hilfe, MenueText("OpenHelp", "&Hilfe..."), HauptKurztaste(B::Hilfe)},
                       {B::Kurztasten, MenueText("KeyboardShortcuts", "&Kurztasten..."), {}},
                       {B::Einleitung, MenueText("Introduction", "&Einführung..."), {}},
                       {B::ProgrammInfo, MenueText("ProgramInfo", "Programm-&Info"), {}},
                       {B::Homepage, MenueText("Homepage", "Programm-Home&page..."), {}}}};
    // The update item appears only with AAktualisatorS and sits between Homepage and the history
    // item, so the positions of the later items depend on that flag.
    if (AAktualisatorS)
        Menue.Punkte.push_back({B::Aktualisierung, MenueText("Update", "Programm-&Aktualisierung..."), {}});
    Menue.Punkte.push_back({B::Aenderungen, MenueText("History", "Programm-&Änderungen..."), {}});
    Menue.Punkte.push_back({B::Mail, MenueText("Mail", "&Mail an den Programmierer..."), {}});
    Menue.Punkte.push_back({B::Spenden, MenueText("Donate", "&Spenden..."), {}});
    return Menue;
}

} // namespace

std::vector<THauptMenue> HauptMenue(bool AAktualisatorS) {
    // Menus come in a fixed order; the language menu has no fixed items and gets its entries from
    // TMenueListe::Sprachen.
    return {DateiMenue(),
            AktionenMenue(),
            {MenueText("Language", "Spra&che"), {}, TMenueListe::Sprachen},
            {MenueText("View", "&Ansicht"),
             {{B::Schrift, MenueText("FontSettings", "&Schrifteinstellungen..."), {}}}},
            EinstellungenMenue(),
            HilfeMenue(AAktualisatorS)};
}

TStatusKurztasten StatusKurztasten() {
    // The braced values fill TStatusKurztasten in member order (Speichern, NeuesTurnier, Hallen,
    // Mannschaften, Spielplan), so reordering either side mixes up the texts.
    return {KurztastenText(HauptKurztaste(B::Speichern)), KurztastenText(HauptKurztaste(B::NeuesTurnier)),
            KurztastenText(HauptKurztaste(B::Hallen)), KurztastenText(HauptKurztaste(B::Mannschaften)),
            KurztastenText(HauptKurztaste(B::Spielplan))};
}

// Only Speichern, Schliessen, Rangliste, Torschuetzen and Aenderungen can be blocked; every other
// command returns nullopt. Without a schedule AuswertungenS is false, so Rangliste and
// Torschuetzen both yield KeineSpiele.
std::optional<TSperrgrund> BefehlSperre(THauptBefehl ABefehl, const TBedienzustand& AZustand,
                                        bool AAenderungenDateiS) {
    const auto Wenn = [](bool AGesperrtS, TSperrgrund AGrund) {
        return AGesperrtS ? std::optional(AGrund) : std::nullopt;
    };
    switch (ABefehl) {
    case B::Speichern:
        return Wenn(!AZustand.SpeichernS, TSperrgrund::NichtsZuSpeichern);
    case B::Schliessen:
        return Wenn(!AZustand.SchliessenS, TSperrgrund::NichtsZuSchliessen);
    case B::Rangliste:
    case B::Torschuetzen:
        return Wenn(!AZustand.AuswertungenS, TSperrgrund::KeineSpiele);
    case B::Aenderungen:
        return Wenn(!AAenderungenDateiS, TSperrgrund::DateiFehlt);
    default:
        return std::nullopt;
    }
}

THauptBefehl FeldBefehl(THauptFeld AFeld) {
    // Name, period and organizer have no case of their own and fall to default, so all three open
    // the tournament details.
    switch (AFeld) {
    case THauptFeld::Hallen:
        return B::Hallen;
    case THauptFeld::Mannschaften:
        return B::Mannschaften;
    case THauptFeld::Spielplan:
        return B::Spielplan;
    default:
        return B::Turnierangaben;
    }
}

THauptBefehl SchalterBefehl(THauptSchalter ASchalter) {
    // Indexed by the switch's ordinal, so this order must match THauptSchalter and the button
    // texts in HauptfensterTexte; ASchalter must be below HauptSchalterAnzahl.
    static constexpr std::array<THauptBefehl, HauptSchalterAnzahl> Befehle = {
        B::NeuesTurnier, B::Oeffnen,   B::Speichern, B::Hallen,
        B::Mannschaften, B::Spielplan, B::Rangliste, B::Torschuetzen};
    return Befehle[static_cast<std::size_t>(ASchalter)];
}

namespace {

std::string M(const char* AKey, const char* AStandard) {
    return Translate("Main", AKey, AStandard);
}

std::array<THauptFeldText, HauptFeldAnzahl> FeldTexte() {
    const std::string Turnier =
        M("HintTournament", "Enter oder Ändern im Kontextmenü öffnet die Turnierinformationen.");
    // Entries run name, period, organizer, halls, teams, schedule, the order Feldinhalte fills, so
    // a text and its content share an index. The three tournament fields share one hint and leave
    // their name empty.
    return {{{M("LabelTournamentName", "T&urniername:"), Turnier, {}},
             {M("LabelPeriod", "&Zeitraum:"), Turnier, {}},
             {M("LabelOrganizer", "&Veranstalter:"), Turnier, {}},
             {M("LabelHalls", "Hallen"),
              M("HintHalls", "Enter oder Ändern im Kontextmenü öffnet die Hallenverwaltung."),
              M("FieldHallsName", "Hallenübersicht")},
             {M("LabelTeams", "Mannschaften"),
              M("HintTeams", "Enter oder Ändern im Kontextmenü öffnet die Mannschaftsverwaltung."),
              M("FieldTeamsName", "Mannschaftsübersicht")},
             {M("LabelSchedule", "Spielplan"),
              M("HintSchedule", "Enter oder Ändern im Kontextmenü öffnet den Spielplan."),
              M("FieldScheduleName", "Spielplanstand")}}};
}

} // namespace

THauptfensterTexte HauptfensterTexte() {
    THauptfensterTexte T;
    T.Felder = FeldTexte();
    // The details are read by their labels.
    for (THauptFeldText& Feld : T.Felder)
        if (Feld.Name.empty())
            Feld.Name = OhneZugriffstaste(Feld.Label);
    // Button texts follow the same order as the Befehle array in SchalterBefehl.
    T.Schalter = {M("ButtonNew", "&Neu"),
                  M("ButtonOpen", "&Öffnen"),
                  M("ButtonSave", "&Speichern"),
                  M("ButtonHalls", "Ha&llen"),
                  M("ButtonTeams", "&Mannschaften"),
                  M("ButtonSchedule", "Spiel&plan"),
                  M("ButtonRanking", "&Rangliste"),
                  M("ButtonScorers", "&Torschützen")};
    T.FeldAendern = M("PopupEdit", "&Ändern...");
    T.LogoName = M("LogoName", "Turnierlogo");
    T.KeineSicherungen = Translate("Backups", "None", "Es sind keine automatischen Sicherungen vorhanden.");
    T.SpaltenbreitenFrage = Translate("GeneralMessages", "ResetColumnsQuestion",
                                      "Sollen alle persönlich eingestellten Spaltenbreiten zurückgesetzt "
                                      "werden?\r\nBeim nächsten Öffnen der Fenster werden wieder die "
                                      "Standardbreiten verwendet.");
    T.SpaltenbreitenErledigt = Translate("GeneralMessages", "ResetColumnsDone",
                                         "Die Spaltenbreiten wurden auf die Standardwerte zurückgesetzt.");
    T.SpracheFehler = Translate("Messages", "LanguageFileError",
                                "Die Sprachdatei konnte nicht geladen werden. Deutsch bleibt aktiv.");
    return T;
}

std::string SpracheAnsage(std::string_view ASprachName) {
    // The language name is put into the "%s" of the announcement, "English" giving "Sprache:
    // English" with the German text.
    return Format(M("AnnounceLanguage", "Sprache: %s"), {std::string(ASprachName)});
}

std::string SprachCaption(std::string_view ASprachName) {
    // A name without '&' gets one in front, "English" becoming "&English", so its first letter is
    // the access key; a name that already has one is left as it is.
    return ASprachName.find('&') == std::string_view::npos ? "&" + std::string(ASprachName)
                                                           : std::string(ASprachName);
}

std::string ProgrammInfoText() {
    std::string Text =
        Translate("GeneralMessages", "ProgramInfo",
                  "Rundora hilft beim Organisieren von Tonkugel-Turnieren: Turnierdaten, Hallen und "
                  "Mannschaften erfassen, Spielpläne erstellen und Ergebnisse auswerten.\r\n\r\n"
                  "© {{YEAR}} Das Rundora-Team\r\n%s");
    // Only the first "{{YEAR}}" is replaced, with RUNDORA_BAUJAHR; a translation without the
    // placeholder keeps its text and skips the step.
    if (const std::size_t Jahr = Text.find("{{YEAR}}"); Jahr != std::string::npos)
        Text.replace(Jahr, std::string_view("{{YEAR}}").size(), RUNDORA_BAUJAHR);
    // The "%s" left in the text takes the fixed sentence, and the version title comes first on its
    // own line, joined by CRLF like the rest of the text.
    return Versionstitel() + "\r\n" +
           Format(Text, {std::string("Ein freies Programm für Turnierleitungen.")});
}

// HauptfensterTexte and StatusKurztasten are called only here, not on each query.
THauptfensterZustand::THauptfensterZustand(const TDaten& ADaten, const TDateiverwaltung& ADateien)
    : FDaten(ADaten), FDateien(ADateien), FTexte(HauptfensterTexte()), FStatusKurztasten(StatusKurztasten()) {
}

std::optional<TSperrgrund> THauptfensterZustand::Sperre(THauptBefehl ABefehl, bool AAenderungenDateiS) const {
    // The blocking state is recomputed from the data and the current file name on every call, so
    // it follows each change of data or file.
    return BefehlSperre(ABefehl, Bedienzustand(FDaten, FDateien.Filename()), AAenderungenDateiS);
}

bool THauptfensterZustand::SchalterAktivS(THauptSchalter ASchalter) const {
    // No button maps to Aenderungen, so the default for the change-file flag does not affect the
    // result.
    return !Sperre(SchalterBefehl(ASchalter)).has_value();
}

std::array<std::string, HauptFeldAnzahl> THauptfensterZustand::Feldinhalte() const {
    // Three raw tournament fields first, then the three summaries, in the order of FeldTexte.
    return {
        FDaten.Name,          FDaten.Zeit, FDaten.Veranstalter, HallenText(FDaten), MannschaftenText(FDaten),
        SpielplanText(FDaten)};
}

std::string THauptfensterZustand::Titel() const {
    // Caption and status line both pass the restored flag, so they mark restored changes together.
    return Fenstertitel(FDateien.Filename(), FDateien.WiederhergestelltS());
}

std::string THauptfensterZustand::Statuszeile() const {
    return Statustext(FDaten, FStatusKurztasten, FDateien.WiederhergestelltS());
}

} // namespace rundora
