/*
 * Holds the texts and the state behind the teams window and its two edit dialogs, one for a team
 * and one for a player, and knows no controls of its own. TMannschaftenZustand keeps the team
 * list, a category filter, the list indices of the rows shown, a selected team row and a selected
 * player index. Each command builds a TMannschaftBearbeitenZustand or TSpielerBearbeitenZustand,
 * passes it to a dialog callback, and writes back that state's trimmed Daten only when the
 * callback returns true. Questions, messages and spoken announcements all go through TRueckfragen.
 * Every id handed out is recorded, so a new team or player never gets one that was already given
 * out here, even after a removal.
 */
#include "app/MannschaftenDialoge.h"

#include "app/Pflichtfelder.h"
#include "data/DateiZugriff.h"
#include "data/FreieId.h"
#include "data/Namen.h"
#include "texts/Format.h"
#include "texts/Pfadtext.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

// Alle falls out of the switch to the final return, so it and any value outside the enum let every
// team pass.
bool PasstZumFilter(const TMannschaftRec& AMannschaft, TKategorieFilter AFilter) {
    switch (AFilter) {
    case TKategorieFilter::Herren:
        return !AMannschaft.DamenS;
    case TKategorieFilter::Damen:
        return AMannschaft.DamenS;
    case TKategorieFilter::Alle:
        break;
    }
    return true;
}

// The guest flag only adds the suffix. Women's and men's teams each have two texts, which makes
// four keys, one for each combination.
std::string KategorieText(const TMannschaftRec& M) {
    if (M.DamenS)
        return M.GastS ? Translate("Teams", "Type11", "Damen (Gast)") : Translate("Teams", "Type10", "Damen");
    return M.GastS ? Translate("Teams", "Type01", "Herren (Gast)") : Translate("Teams", "Type00", "Herren");
}

// Family name first under the default pattern, so a player with first name "A" and family name "B"
// reads "B A". A translation may reorder the two.
std::string SpielerName(const TSpielerRec& ASpieler) {
    return Format(Translate("Teams", "PlayerNameFormat", "%s %s"), {ASpieler.Nachname, ASpieler.Vorname});
}

// The distinct non-blank values in stored order (the first spelling wins), then sorted as names.
template <typename TFeldVon>
std::vector<std::string> Vorschlaege(const TMannschaften& AListe, TFeldVon AFeld) {
    // Values are compared after trimming, and blank ones are skipped, so a team with no club adds
    // nothing to the club suggestions.
    std::vector<std::string> Werte;
    for (int i = 0; i < AListe.Count(); ++i) {
        const std::string Wert = Trimmen(AFeld(AListe.Get(i)));
        // The duplicate test ignores ASCII case, so after "Wien" a later "WIEN" is dropped and the
        // first stored spelling is kept.
        if (Wert.empty() || std::any_of(Werte.begin(), Werte.end(),
                                        [&](const std::string& W) { return AsciiGleichOhneFall(W, Wert); }))
            continue;
        Werte.push_back(Wert);
    }
    // stable_sort leaves names that NamenVergleichen ranks equal in their stored order.
    std::stable_sort(Werte.begin(), Werte.end(),
                     [](const std::string& A, const std::string& B) { return NamenVergleichen(A, B) < 0; });
    return Werte;
}

// The first of the ids not in AVergeben or in use.
int32_t FreieId(const std::set<int32_t>& AVergeben, std::vector<int32_t> ABelegt) {
    // The ids in use and the ids already handed out are merged into one list before the search, so
    // an id is free only if it is in neither.
    ABelegt.insert(ABelegt.end(), AVergeben.begin(), AVergeben.end());
    return KleinsteFreieId(ABelegt, [](int32_t AId) { return AId; });
}

// The teams whose nation (or club) is blank, in stored order.
std::vector<int32_t> OhneFeld(const TMannschaften& AListe, bool ANationS) {
    // IstLeer decides blankness here as it does in the dialogs' required-field check, so both
    // agree on which teams lack the field.
    std::vector<int32_t> Ids;
    for (int i = 0; i < AListe.Count(); ++i) {
        const TMannschaftRec M = AListe.Get(i);
        if (IstLeer(ANationS ? M.Nation : M.Verein))
            Ids.push_back(M.Id);
    }
    return Ids;
}

// Shown when the nation or club switch is turned on while teams lack that field. A count of 1
// takes its own fixed sentence, and any other count fills %d in the plural text.
std::string EinschaltHinweis(bool ANationS, int AAnzahl) {
    if (ANationS) {
        if (AAnzahl == 1)
            return Translate(
                "Teams", "NationEnableNotice1",
                "Bei 1 Mannschaft fehlt die Nation.\r\n\r\nWenn du \"Nation verwenden\" aktivierst, "
                "muss bei jeder Mannschaft eine Nation eingetragen sein.\r\n\r\nBeim Bestätigen mit OK "
                "werden fehlende Angaben geprüft.\r\n");
        return Format(
            Translate("Teams", "NationEnableNoticeN",
                      "Bei %d Mannschaften fehlt die Nation.\r\n\r\nWenn du \"Nation verwenden\" "
                      "aktivierst, muss bei jeder Mannschaft eine Nation eingetragen sein.\r\n\r\nBeim "
                      "Bestätigen mit OK werden fehlende Angaben geprüft.\r\n"),
            {int64_t(AAnzahl)});
    }
    if (AAnzahl == 1)
        return Translate(
            "Teams", "ClubEnableNotice1",
            "Bei 1 Mannschaft fehlt der Verein.\r\n\r\nWenn du \"Verein verwenden\" aktivierst, muss "
            "bei jeder Mannschaft ein Verein eingetragen sein.\r\n\r\nBeim Bestätigen mit OK werden "
            "fehlende Angaben geprüft.\r\n");
    return Format(
        Translate("Teams", "ClubEnableNoticeN",
                  "Bei %d Mannschaften fehlt der Verein.\r\n\r\nWenn du \"Verein verwenden\" aktivierst, "
                  "muss bei jeder Mannschaft ein Verein eingetragen sein.\r\n\r\nBeim Bestätigen mit OK "
                  "werden fehlende Angaben geprüft.\r\n"),
        {int64_t(AAnzahl)});
}

// Shares its structure with EinschaltHinweis, but this one is the blocking message from Pruefen
// when the window is confirmed while a switched-on field is still missing.
std::string PflichtMeldung(bool ANationS, int AAnzahl) {
    if (ANationS) {
        if (AAnzahl == 1)
            return Translate(
                "Teams", "NationRequired1",
                "Bei 1 Mannschaft fehlt die Nation.\r\n\r\nWenn \"Nation verwenden\" aktiv ist, muss "
                "bei jeder Mannschaft eine Nation eingetragen sein.\r\n\r\nBitte ergänze die fehlenden "
                "Angaben.\r\n");
        return Format(
            Translate("Teams", "NationRequiredN",
                      "Bei %d Mannschaften fehlt die Nation.\r\n\r\nWenn \"Nation verwenden\" aktiv ist, "
                      "muss bei jeder Mannschaft eine Nation eingetragen sein.\r\n\r\nBitte ergänze die "
                      "fehlenden Angaben.\r\n"),
            {int64_t(AAnzahl)});
    }
    if (AAnzahl == 1)
        return Translate(
            "Teams", "ClubRequired1",
            "Bei 1 Mannschaft fehlt der Verein.\r\n\r\nWenn \"Verein verwenden\" aktiv ist, muss bei "
            "jeder Mannschaft ein Verein eingetragen sein.\r\n\r\nBitte ergänze die fehlenden "
            "Angaben.\r\n");
    return Format(
        Translate("Teams", "ClubRequiredN",
                  "Bei %d Mannschaften fehlt der Verein.\r\n\r\nWenn \"Verein verwenden\" aktiv ist, muss "
                  "bei jeder Mannschaft ein Verein eingetragen sein.\r\n\r\nBitte ergänze die fehlenden "
                  "Angaben.\r\n"),
        {int64_t(AAnzahl)});
}

} // namespace

// --- texts ---

TMannschaftenTexte MannschaftenTexte() {
    // Every text goes through Translate with a section, a key and the German default, so the
    // struct has to be rebuilt to follow a language switch.
    TMannschaftenTexte T;
    T.Titel = Translate("Teams", "FormCaption", "Mannschaften");
    T.Anzeigen = Translate("Teams", "ShowCaption", "Anzeigen");
    // The default gives three lines in the order all, men, women, and Zeilenweise splits them into
    // one entry per filter choice.
    T.Filter = Zeilenweise(Translate("Teams", "ShowItems", "&Alle\r\n&Herren\r\n&Damen"));
    T.NationVerwenden = Translate("Teams", "UseNation", "Na&tion verwenden");
    T.VereinVerwenden = Translate("Teams", "UseClub", "&Verein verwenden");
    T.Information = Translate("Teams", "InformationText",
                              "Wenn Nation oder Verein verwendet wird, muss dieses Feld bei jeder Mannschaft "
                              "ausgefüllt werden.\r\n\r\n"
                              "Die Nation wird in Spielplänen und Ausgaben kurz bei der Mannschaft "
                              "angezeigt, zum Beispiel Herren 1 "
                              "(AUT).\r\n\r\nDer Verein wird für Stammdaten, Teilnehmerlisten und spätere "
                              "Auswertungen gespeichert. Im "
                              "normalen Spielplan wird der Verein nicht automatisch angezeigt.\r\n");
    T.InformationName = Translate("Teams", "InformationName", "Hinweis zu Nation und Verein");
    T.MannschaftenListe = Translate("Teams", "TeamListHint", "Mannschaften");
    T.SpielerListe = Translate("Teams", "PlayerListHint", "Spieler");
    T.SpielerSpalten = {Translate("Teams", "PlayerColumn0", "Spieler"),
                        Translate("Teams", "PlayerColumn1", "Nr./Kürzel")};
    T.MannschaftHinzufuegen = Translate("Teams", "ButtonAddTeam", "&Mannschaft hinzufügen");
    T.SpielerHinzufuegen = Translate("Teams", "ButtonAddPlayer", "&Spieler hinzufügen");
    T.Importieren = Translate("Teams", "ButtonImport", "&Importieren...");
    T.Exportieren = Translate("Teams", "ButtonExport", "&Exportieren...");
    T.Rueckzug = Translate("Teams", "ButtonWithdraw", "Mannschaft &zieht zurück...");
    T.Ok = Translate("Teams", "ButtonOk", "O&K");
    T.Schliessen = Translate("Teams", "ButtonClose", "S&chließen");
    T.MenueHinzufuegen = Translate("Teams", "MenuAdd", "&Hinzufügen...");
    T.MenueBearbeiten = Translate("Teams", "MenuEdit", "&Bearbeiten...");
    T.MenueEntfernen = Translate("Teams", "MenuRemove", "&Entfernen");
    return T;
}

// One caption per column. Spalten decides which columns appear and in what order.
std::string MannschaftSpaltenTitel(TMannschaftSpalte ASpalte) {
    switch (ASpalte) {
    case TMannschaftSpalte::Name:
        return Translate("Teams", "Column0", "Name");
    case TMannschaftSpalte::Verein:
        return Translate("Teams", "Column1", "Verein");
    case TMannschaftSpalte::Nation:
        return Translate("Teams", "Column2", "Nation");
    case TMannschaftSpalte::Kategorie:
        return Translate("Teams", "Column3", "Kategorie");
    case TMannschaftSpalte::Gruppe:
        return Translate("Teams", "Column4", "Gruppe");
    case TMannschaftSpalte::Spieler:
        return Translate("Teams", "Column5", "Spieler");
    }
    // Only reached for a value outside the enum, and it yields an empty caption.
    return {};
}

// Builds the team dialog's labels. Its label fields Name, Verein and Nation are the ones
// PflichtfeldMelden picks from.
TMannschaftTexte MannschaftTexte() {
    TMannschaftTexte T;
    T.Name = Translate("TeamEdit", "LabelName", "&Name");
    T.Verein = Translate("TeamEdit", "LabelClub", "&Verein");
    T.Nation = Translate("TeamEdit", "LabelNation", "Na&tion");
    T.Damen = Translate("TeamEdit", "WomensTeam", "&Damenmannschaft");
    T.Gast = Translate("TeamEdit", "GuestTeam", "&Gastmannschaft");
    T.GastHinweis = Translate(
        "TeamEdit", "GuestTeamHint",
        "Die Mannschaft spielt außer Konkurrenz und bleibt vollständiger Turnierteilnehmer. Spiele und "
        "Ergebnisse "
        "zählen zur Turnierwertung. In der Meisterschaftswertung werden Gastmannschaften und Gastspiele "
        "ausgeblendet. Ob Gastmannschaften Folge- und Finalrunden erreichen dürfen, wird in den "
        "Spielplaneinstellungen festgelegt.");
    T.GastKurzhinweis = Translate("TeamEdit", "GuestTeamHintShort",
                                  "Spielt außer Konkurrenz; Einzelheiten in der Hilfe (F1).");
    T.Gruppe = Translate("TeamEdit", "GroupCaption", "Gruppe");
    // Two group entries, matching the two values 0 and 1 that GruppenIndex can return.
    T.Gruppen = Zeilenweise(Translate("TeamEdit", "GroupItems", "Gruppe &1\r\nGruppe &2"));
    T.Ok = Translate("TeamEdit", "ButtonOk", "O&K");
    T.Abbrechen = Translate("TeamEdit", "ButtonCancel", "&Abbrechen");
    return T;
}

TSpielerTexte SpielerTexte() {
    TSpielerTexte T;
    // PflichtfeldMelden reuses these three labels to name the missing field.
    T.Vorname = Translate("PlayerEdit", "FirstName", "&Vorname:");
    T.Nachname = Translate("PlayerEdit", "LastName", "&Nachname:");
    T.Nummer = Translate("PlayerEdit", "NumberCode", "N&ummer/Kürzel:");
    T.Daten = Translate("PlayerEdit", "AdditionalData", "Zusätzliche &Daten");
    T.Ok = Translate("PlayerEdit", "ButtonOk", "O&K");
    T.Abbrechen = Translate("PlayerEdit", "ButtonCancel", "&Abbrechen");
    return T;
}

// The nation is added only when the switch is on and the nation is non-empty. For example, name
// "Herren 1", nation "AUT" and guest gives "Herren 1 (AUT, Gast)". With the switch off the same
// team gives "Herren 1 (Gast)".
std::string MannschaftAnzeigename(const TMannschaftRec& AMannschaft, bool ANationS) {
    const bool NationS = ANationS && !AMannschaft.Nation.empty();
    if (NationS && AMannschaft.GastS)
        return AMannschaft.Name +
               Format(Translate("Teams", "NationGuest3", " (%s, Gast)"), {AMannschaft.Nation});
    if (NationS)
        return AMannschaft.Name + Format(Translate("Teams", "NationGuest1", " (%s)"), {AMannschaft.Nation});
    if (AMannschaft.GastS)
        return AMannschaft.Name + Translate("Teams", "NationGuest2", " (Gast)");
    return AMannschaft.Name;
}

std::string SpielerAnzeigename(const TSpielerRec& ASpieler) {
    // The name is trimmed, so a player with a blank first name leaves no stray space. With number
    // "7" the default pattern gives "Nr./Kürzel 7 " followed by the name.
    const std::string Name = Trimmen(SpielerName(ASpieler));
    if (ASpieler.Nummer.empty())
        return Name;
    return Format(Translate("Teams", "PlayerWithCode", "Nr./Kürzel %s %s"), {ASpieler.Nummer, Name});
}

// --- the team dialog ---

TMannschaftBearbeitenZustand::TMannschaftBearbeitenZustand(const TMannschaftRec& AMannschaft,
                                                           const TMannschaften& AListe, bool ANeuS,
                                                           TRueckfragen& ARueckfragen)
    : FMannschaft(AMannschaft), FListe(AListe), FNeuS(ANeuS), FNationS(AListe.NationS),
      FVereinS(AListe.VereinS), FRueckfragen(ARueckfragen) {}

// FNeuS, fixed by the constructor, chooses between the add and the edit caption.
std::string TMannschaftBearbeitenZustand::Titel() const {
    return FNeuS ? Translate("TeamEdit", "TitleAdd", "Mannschaft hinzufügen")
                 : Translate("TeamEdit", "TitleEdit", "Mannschaft bearbeiten");
}

// Maps any stored group to one of two dialog entries: 2 and above become index 1, everything else
// (0, 1 or negative) becomes index 0.
int TMannschaftBearbeitenZustand::GruppenIndex() const {
    return FMannschaft.Gruppe >= 2 ? 1 : 0;
}

void TMannschaftBearbeitenZustand::SetGruppenIndex(int AIndex) {
    // Any index of 1 or more stores group 2, and anything else stores group 1.
    FMannschaft.Gruppe = AIndex >= 1 ? 2 : 1;
}

// Suggestions are taken from the whole list passed in, not just the filtered rows.
std::vector<std::string> TMannschaftBearbeitenZustand::NamenVorschlaege() const {
    return Vorschlaege(FListe, [](const TMannschaftRec& M) { return M.Name; });
}

std::vector<std::string> TMannschaftBearbeitenZustand::VereinVorschlaege() const {
    return Vorschlaege(FListe, [](const TMannschaftRec& M) { return M.Verein; });
}

std::vector<std::string> TMannschaftBearbeitenZustand::NationVorschlaege() const {
    return Vorschlaege(FListe, [](const TMannschaftRec& M) { return M.Nation; });
}

// Only required fields are checked here. Team limits are checked later in Pruefen.
bool TMannschaftBearbeitenZustand::OkMoeglichS() const {
    return !ErstesLeeresPflichtfeld().has_value();
}

std::optional<TMannschaftBearbeitenZustand::TFeld>
TMannschaftBearbeitenZustand::ErstesLeeresPflichtfeld() const {
    // The order is name, then club, then nation, and only the first empty field is reported. Club
    // and nation count as required only while their switch was on at the time the dialog opened.
    if (IstLeer(FMannschaft.Name))
        return fName;
    if (FVereinS && IstLeer(FMannschaft.Verein))
        return fVerein;
    if (FNationS && IstLeer(FMannschaft.Nation))
        return fNation;
    return std::nullopt;
}

// Announces the missing field by its label and does nothing when all required fields are filled.
void TMannschaftBearbeitenZustand::PflichtfeldMelden() const {
    const auto Feld = ErstesLeeresPflichtfeld();
    if (!Feld)
        return;
    const TMannschaftTexte X = MannschaftTexte();
    // Indexed by the TFeld value, so this array must list the labels in the same order as fName,
    // fVerein and fNation.
    const std::string* const Labels[] = {&X.Name, &X.Verein, &X.Nation};
    FRueckfragen.Ansagen(PflichtfeldFehltText(*Labels[*Feld]));
}

// Checks limits against the trimmed, normalised record from Daten rather than the raw input.
bool TMannschaftBearbeitenZustand::Pruefen() const {
    if (!OkMoeglichS())
        return false;
    const TMannschaftRec Neu = Daten();
    // The list judges whether taking over this team would break a limit. DamenS is passed on so
    // the message can name the category.
    const TMannschaftGrenzenStatus Status = FListe.UebernahmeGrenzenStatus(Neu);
    if (Status == TMannschaftGrenzenStatus::mgsOk)
        return true;
    FRueckfragen.Information(GrenzenMeldung(Status, Neu.DamenS));
    return false;
}

// Trims the three texts and maps the group to 1 or 2 through GruppenIndex. For example, a stored
// group 3 comes back as 2.
TMannschaftRec TMannschaftBearbeitenZustand::Daten() const {
    TMannschaftRec M = FMannschaft;
    M.Name = Trimmen(M.Name);
    M.Verein = Trimmen(M.Verein);
    M.Nation = Trimmen(M.Nation);
    M.Gruppe = GruppenIndex() + 1;
    return M;
}

// --- the player dialog ---

TSpielerBearbeitenZustand::TSpielerBearbeitenZustand(const TSpielerRec& ASpieler, TSpielerListe ASpielerListe,
                                                     bool ANeuS, TRueckfragen& ARueckfragen)
    : FSpieler(ASpieler), FListe(std::move(ASpielerListe)), FNeuS(ANeuS), FRueckfragen(ARueckfragen) {}

std::string TSpielerBearbeitenZustand::Titel() const {
    return FNeuS ? Translate("PlayerEdit", "TitleAdd", "Spieler hinzufügen")
                 : Translate("PlayerEdit", "TitleEdit", "Spieler bearbeiten");
}

// Returns a reference into FSpieler, so it stays valid only while this dialog state exists. fDaten
// and any value outside the enum both return the additional data.
const std::string& TSpielerBearbeitenZustand::Feld(TFeld AFeld) const {
    switch (AFeld) {
    case fVorname:
        return FSpieler.Vorname;
    case fNachname:
        return FSpieler.Nachname;
    case fNummer:
        return FSpieler.Nummer;
    case fDaten:
        break;
    }
    return FSpieler.Daten;
}

// Stores the text untrimmed. Trimming happens in Daten and in the checks.
void TSpielerBearbeitenZustand::SetFeld(TFeld AFeld, const std::string& AText) {
    switch (AFeld) {
    case fVorname:
        FSpieler.Vorname = AText;
        return;
    case fNachname:
        FSpieler.Nachname = AText;
        return;
    case fNummer:
        FSpieler.Nummer = AText;
        return;
    case fDaten:
        FSpieler.Daten = AText;
        return;
    }
}

bool TSpielerBearbeitenZustand::OkMoeglichS() const {
    return !ErstesLeeresPflichtfeld().has_value();
}

// Checks first name, family name and number, in that order. The additional data is never required.
std::optional<TSpielerBearbeitenZustand::TFeld> TSpielerBearbeitenZustand::ErstesLeeresPflichtfeld() const {
    for (const TFeld Pflicht : {fVorname, fNachname, fNummer})
        if (IstLeer(Feld(Pflicht)))
            return Pflicht;
    return std::nullopt;
}

void TSpielerBearbeitenZustand::PflichtfeldMelden() const {
    const auto Feld = ErstesLeeresPflichtfeld();
    if (!Feld)
        return;
    const TSpielerTexte X = SpielerTexte();
    // Indexed by the TFeld value; fVorname, fNachname and fNummer must be the first three values.
    // fDaten is never returned by ErstesLeeresPflichtfeld, so it never indexes this array.
    const std::string* const Labels[] = {&X.Vorname, &X.Nachname, &X.Nummer};
    FRueckfragen.Ansagen(PflichtfeldFehltText(*Labels[*Feld]));
}

// Checks only the number: it must be non-blank and unique within this team's players.
bool TSpielerBearbeitenZustand::Pruefen() const {
    const std::string Nummer = Trimmen(FSpieler.Nummer);
    if (Nummer.empty()) {
        FRueckfragen.Information(
            Translate("PlayerEdit", "NumberRequired", "Bitte gib eine Spielernummer oder ein Kürzel ein."));
        return false;
    }
    // FListe holds the team's players as they were when the dialog opened. The record with the
    // same id is skipped, so a player being edited may keep their own number.
    for (const TSpielerRec& S : FListe) {
        // Both numbers are trimmed and compared with GleichOhneFall, so "a7" clashes with " A7 ".
        if (S.Id != FSpieler.Id && GleichOhneFall(Trimmen(S.Nummer), Nummer)) {
            FRueckfragen.Information(Format(Translate("PlayerEdit", "DuplicateNumber",
                                                      "Die Nummer bzw. das Kürzel \"%s\" existiert bereits!"),
                                            {Nummer}));
            return false;
        }
    }
    return true;
}

TSpielerRec TSpielerBearbeitenZustand::Daten() const {
    TSpielerRec S = FSpieler;
    S.Vorname = Trimmen(S.Vorname);
    S.Nachname = Trimmen(S.Nachname);
    S.Nummer = Trimmen(S.Nummer);
    S.Daten = Trimmen(S.Daten);
    return S;
}

// --- the teams list ---

TMannschaftenZustand::TMannschaftenZustand(const TMannschaften& AMannschaften, TRueckfragen& ARueckfragen,
                                           const TSpielplan* ASpielplan)
    : FMannschaften(AMannschaften), FRueckfragen(ARueckfragen), FSpielplan(ASpielplan) {
    // Records the ids already in the list, so the id search in NeueMannschaftId and NeueSpielerId
    // starts from the complete set.
    for (int i = 0; i < FMannschaften.Count(); ++i) {
        const TMannschaftRec M = FMannschaften.Get(i);
        FVergebeneMannschaftIds.insert(M.Id);
        for (const TSpielerRec& S : M.Spieler)
            FVergebeneSpielerIds.insert(S.Id);
    }
    // Builds the shown rows and selects the first one, or selects nothing when the list is empty.
    SetFilter(TKategorieFilter::Alle);
}

// FGezeigt maps each shown row to its list index. For example, with the women's filter and women's
// teams at indices 1 and 3, row 0 is index 1 and row 1 is index 3.
void TMannschaftenZustand::AnzeigeAufbauen() {
    FGezeigt.clear();
    for (int i = 0; i < FMannschaften.Count(); ++i)
        if (PasstZumFilter(FMannschaften.Get(i), FFilter))
            FGezeigt.push_back(i);
}

// An unknown id gives index -1 and clears the selection.
void TMannschaftenZustand::MannschaftZeigen(int32_t AId) {
    const int Index = FMannschaften.FindIndex(AId);
    // A team the filter would hide is shown by showing all.
    if (Index >= 0 && !PasstZumFilter(FMannschaften.Get(Index), FFilter))
        FFilter = TKategorieFilter::Alle;
    AnzeigeAufbauen();
    const auto Zeile = std::find(FGezeigt.begin(), FGezeigt.end(), Index);
    // Converts the list index back to a view row after the rebuild, because rows and list indices
    // differ whenever the filter hides teams.
    SetAuswahl(Index < 0 || Zeile == FGezeigt.end() ? -1 : static_cast<int>(Zeile - FGezeigt.begin()));
}

// Changing the filter always moves the selection to the first shown row.
void TMannschaftenZustand::SetFilter(TKategorieFilter AFilter) {
    FFilter = AFilter;
    AnzeigeAufbauen();
    SetAuswahl(0);
}

void TMannschaftenZustand::SetNationS(bool AAnS) {
    SchalterSetzen(true, AAnS);
}

void TMannschaftenZustand::SetVereinS(bool AAnS) {
    SchalterSetzen(false, AAnS);
}

// Only a change from off to on triggers the check. Turning a switch off, or setting it to the
// value it already has, just stores the value.
void TMannschaftenZustand::SchalterSetzen(bool ANationS, bool AAnS) {
    bool& Schalter = ANationS ? FMannschaften.NationS : FMannschaften.VereinS;
    const bool EingeschaltetS = AAnS && !Schalter;
    Schalter = AAnS;
    if (!EingeschaltetS)
        return;
    const std::vector<int32_t> Fehlend = OhneFeld(FMannschaften, ANationS);
    if (Fehlend.empty())
        return;
    FRueckfragen.Information(EinschaltHinweis(ANationS, static_cast<int>(Fehlend.size())));
    // The filter is reset before MannschaftZeigen, so the window shows all teams even when the
    // first team lacking the field would be visible under the current filter.
    FFilter = TKategorieFilter::Alle;
    MannschaftZeigen(Fehlend.front());
}

// Name always comes first. Club and nation appear only while their switches are on. Kategorie,
// Gruppe and Spieler always close the row, so there are between four and six columns.
std::vector<TMannschaftSpalte> TMannschaftenZustand::Spalten() const {
    std::vector<TMannschaftSpalte> Ergebnis{TMannschaftSpalte::Name};
    if (VereinS())
        Ergebnis.push_back(TMannschaftSpalte::Verein);
    if (NationS())
        Ergebnis.push_back(TMannschaftSpalte::Nation);
    for (const TMannschaftSpalte Spalte :
         {TMannschaftSpalte::Kategorie, TMannschaftSpalte::Gruppe, TMannschaftSpalte::Spieler})
        Ergebnis.push_back(Spalte);
    return Ergebnis;
}

std::vector<std::vector<std::string>> TMannschaftenZustand::Zeilen() const {
    std::vector<std::vector<std::string>> Ergebnis;
    for (int r = 0; r < Zeilenzahl(); ++r)
        Ergebnis.push_back(Zeile(r));
    return Ergebnis;
}

// Walks the same Spalten list as the headers, so each cell stays under its caption. A row outside
// the view returns an empty vector.
std::vector<std::string> TMannschaftenZustand::Zeile(int AZeile) const {
    const int Index = Gezeigt(AZeile);
    if (Index < 0)
        return {};
    const TMannschaftRec M = FMannschaften.Get(Index);
    std::vector<std::string> Ergebnis;
    for (const TMannschaftSpalte Spalte : Spalten()) {
        switch (Spalte) {
        case TMannschaftSpalte::Name:
            Ergebnis.push_back(M.Name);
            break;
        case TMannschaftSpalte::Verein:
            Ergebnis.push_back(M.Verein);
            break;
        case TMannschaftSpalte::Nation:
            Ergebnis.push_back(M.Nation);
            break;
        case TMannschaftSpalte::Kategorie:
            Ergebnis.push_back(KategorieText(M));
            break;
        case TMannschaftSpalte::Gruppe:
            Ergebnis.push_back(std::to_string(M.Gruppe));
            break;
        case TMannschaftSpalte::Spieler:
            // The players column shows the number of players on the team, not their names.
            Ergebnis.push_back(std::to_string(M.Spieler.size()));
            break;
        }
    }
    return Ergebnis;
}

// Any row outside 0 to Zeilenzahl()-1 gives -1, which callers read as no team.
int TMannschaftenZustand::Gezeigt(int AZeile) const {
    return AZeile >= 0 && AZeile < Zeilenzahl() ? FGezeigt[static_cast<std::size_t>(AZeile)] : -1;
}

// An invalid row clears both selections. A team with players gets its first player selected, and
// one without players gets -1.
void TMannschaftenZustand::SetAuswahl(int AZeile) {
    FAuswahl = Gezeigt(AZeile) >= 0 ? AZeile : -1;
    FSpielerAuswahl = FAuswahl >= 0 && !FMannschaften.Get(Gezeigt(FAuswahl)).Spieler.empty() ? 0 : -1;
}

// Two cells for each player of the selected team, matching the two player column captions. No
// selected team gives an empty table.
std::vector<std::vector<std::string>> TMannschaftenZustand::SpielerZeilen() const {
    std::vector<std::vector<std::string>> Ergebnis;
    if (FAuswahl < 0)
        return Ergebnis;
    for (const TSpielerRec& S : FMannschaften.Get(Gezeigt(FAuswahl)).Spieler)
        Ergebnis.push_back({SpielerName(S), S.Nummer});
    return Ergebnis;
}

// Out-of-range indices, or having no team selected, set the player selection to -1.
void TMannschaftenZustand::SetSpielerAuswahl(int AIndex) {
    const int Anzahl =
        FAuswahl >= 0 ? static_cast<int>(FMannschaften.Get(Gezeigt(FAuswahl)).Spieler.size()) : 0;
    FSpielerAuswahl = AIndex >= 0 && AIndex < Anzahl ? AIndex : -1;
}

bool TMannschaftenZustand::MannschaftHinzufuegen(const TMannschaftDialog& ADialog) {
    // The limit is checked before the dialog opens, so the user is never asked to fill in a team
    // that could not be added.
    if (FMannschaften.Count() >= MaxMannschaften) {
        FRueckfragen.Information(GrenzenMeldung(TMannschaftGrenzenStatus::mgsGesamt, false));
        return false;
    }
    TMannschaftRec Mannschaft;
    // The id is taken before the dialog runs. If the dialog is cancelled, the id is not recorded
    // and can be offered again.
    Mannschaft.Id = NeueMannschaftId();
    TMannschaftBearbeitenZustand Dialog(Mannschaft, FMannschaften, true, FRueckfragen);
    if (!ADialog(Dialog))
        return false;
    const TMannschaftRec Neu = Dialog.Daten();
    FMannschaften.Add(Neu);
    // Recorded as handed out, so removing this team later does not make its id reusable.
    FVergebeneMannschaftIds.insert(Neu.Id);
    // Selects the new team, and switches the filter to all if the current one would hide it.
    MannschaftZeigen(Neu.Id);
    FRueckfragen.Ansagen(Format(Translate("Teams", "TeamAdded", "Mannschaft \"%s\" hinzugefügt."),
                                {MannschaftAnzeigename(Neu, NationS())}));
    return true;
}

// The dialog starts from the selected team, so the id stays the same and FVergebeneMannschaftIds
// needs no update.
bool TMannschaftenZustand::MannschaftBearbeiten(const TMannschaftDialog& ADialog) {
    if (!MannschaftBearbeitenMoeglichS())
        return false;
    TMannschaftBearbeitenZustand Dialog(FMannschaften.Get(Gezeigt(FAuswahl)), FMannschaften, false,
                                        FRueckfragen);
    if (!ADialog(Dialog))
        return false;
    const TMannschaftRec Neu = Dialog.Daten();
    // Same id: the stored team is replaced and moves to its place in name order.
    FMannschaften.Add(Neu);
    MannschaftZeigen(Neu.Id);
    FRueckfragen.Ansagen(Format(Translate("Teams", "TeamChanged", "Mannschaft \"%s\" geändert."),
                                {MannschaftAnzeigename(Neu, NationS())}));
    return true;
}

bool TMannschaftenZustand::MannschaftEntfernen() {
    if (!MannschaftBearbeitenMoeglichS())
        return false;
    // The row and the display name are captured before the deletion, because afterwards both the
    // index and the record belong to other teams.
    const int Zeile = FAuswahl;
    const int Index = Gezeigt(Zeile);
    const std::string Name = MannschaftAnzeigename(FMannschaften.Get(Index), NationS());
    if (!FRueckfragen.JaNein(Format(
            Translate("Teams", "RemoveTeamQuestion", "Möchtest du die Mannschaft \"%s\" wirklich entfernen?"),
            {Name})))
        return false;
    FMannschaften.Delete(Index);
    AnzeigeAufbauen();
    // Keeps the same row, or moves to the new last row. For example, removing row 4 out of five
    // leaves four rows and selects row 3. Removing the only team gives -1, which selects nothing.
    SetAuswahl(std::min(Zeile, Zeilenzahl() - 1));
    FRueckfragen.Ansagen(Format(Translate("Teams", "TeamRemoved", "Mannschaft \"%s\" entfernt."), {Name}));
    return true;
}

bool TMannschaftenZustand::MannschaftZiehtZurueck() {
    // FRueckzug is a callback set from outside. Without one the command does nothing and returns
    // false silently.
    if (!FRueckzug)
        return false;
    if (!MannschaftBearbeitenMoeglichS()) {
        FRueckfragen.Ansagen(
            Translate("Teams", "WithdrawNeedsTeam", "Zuerst eine Mannschaft in der Liste wählen."));
        return false;
    }
    // Hands over only the team's id. Whether a withdrawal happens, and what it returns, is decided
    // by the callback.
    return FRueckzug(FMannschaften.Get(Gezeigt(FAuswahl)).Id);
}

bool TMannschaftenZustand::SpielerHinzufuegen(const TSpielerDialog& ADialog) {
    if (!SpielerHinzufuegenMoeglichS())
        return false;
    const int Index = Gezeigt(FAuswahl);
    const TMannschaftRec Mannschaft = FMannschaften.Get(Index);
    // The player limit is checked before the dialog opens, just as the team limit is in
    // MannschaftHinzufuegen.
    if (static_cast<int>(Mannschaft.Spieler.size()) >= MaxSpielerProMannschaft) {
        FRueckfragen.Information(
            Format(Translate("Teams", "MaximumPlayers", "Die maximale Spieleranzahl von %d wurde erreicht!"),
                   {int64_t(MaxSpielerProMannschaft)}));
        return false;
    }
    TSpielerRec Spieler;
    Spieler.Id = NeueSpielerId();
    // The dialog receives the team's current players so Pruefen can reject a number that is
    // already used.
    TSpielerBearbeitenZustand Dialog(Spieler, Mannschaft.Spieler, true, FRueckfragen);
    if (!ADialog(Dialog))
        return false;
    const TSpielerRec Neu = Dialog.Daten();
    // AddSpieler returns the player's position within the team, and that position becomes the
    // selected player. The team selection stays unchanged.
    FSpielerAuswahl = FMannschaften.AddSpieler(Index, Neu);
    FVergebeneSpielerIds.insert(Neu.Id);
    FRueckfragen.Ansagen(
        Format(Translate("Teams", "PlayerAdded", "Spieler \"%s\" hinzugefügt."), {SpielerAnzeigename(Neu)}));
    return true;
}

bool TMannschaftenZustand::SpielerBearbeiten(const TSpielerDialog& ADialog) {
    if (!SpielerBearbeitenMoeglichS())
        return false;
    const int Index = Gezeigt(FAuswahl);
    const TMannschaftRec Mannschaft = FMannschaften.Get(Index);
    // The player selection was checked by SpielerBearbeitenMoeglichS, and the dialog starts from
    // that player, keeping the player's id.
    TSpielerBearbeitenZustand Dialog(Mannschaft.Spieler[static_cast<std::size_t>(FSpielerAuswahl)],
                                     Mannschaft.Spieler, false, FRueckfragen);
    if (!ADialog(Dialog))
        return false;
    const TSpielerRec Neu = Dialog.Daten();
    // The record goes back through AddSpieler with its old id. The index it returns becomes the
    // selection.
    FSpielerAuswahl = FMannschaften.AddSpieler(Index, Neu);
    FRueckfragen.Ansagen(
        Format(Translate("Teams", "PlayerChanged", "Spieler \"%s\" geändert."), {SpielerAnzeigename(Neu)}));
    return true;
}

bool TMannschaftenZustand::SpielerEntfernen() {
    if (!SpielerBearbeitenMoeglichS())
        return false;
    const int Index = Gezeigt(FAuswahl);
    // Both the index and the display name are taken before the deletion changes the team.
    const int SpielerIndex = FSpielerAuswahl;
    const std::string Name =
        SpielerAnzeigename(FMannschaften.Get(Index).Spieler[static_cast<std::size_t>(SpielerIndex)]);
    if (!FRueckfragen.JaNein(Format(
            Translate("Teams", "RemovePlayerQuestion", "Möchtest du den Spieler \"%s\" wirklich entfernen?"),
            {Name})))
        return false;
    FMannschaften.DeleteSpieler(Index, SpielerIndex);
    // Keeps the same position or moves to the new last player. Removing the only player gives -1.
    SetSpielerAuswahl(std::min(SpielerIndex, static_cast<int>(FMannschaften.Get(Index).Spieler.size()) - 1));
    FRueckfragen.Ansagen(Format(Translate("Teams", "PlayerRemoved", "Spieler \"%s\" entfernt."), {Name}));
    return true;
}

// Runs when the window is confirmed. Limits are checked first, then nation before club, and only
// the first problem found is reported.
bool TMannschaftenZustand::Pruefen() {
    bool DamenS = false;
    // BestandsGrenzenStatus reports through DamenS which category broke a limit, and that flag
    // chooses the wording of the message.
    const TMannschaftGrenzenStatus Status = FMannschaften.BestandsGrenzenStatus(DamenS);
    if (Status != TMannschaftGrenzenStatus::mgsOk) {
        FRueckfragen.Information(GrenzenMeldung(Status, DamenS));
        return false;
    }
    for (const bool NationS : {true, false}) {
        if (!(NationS ? FMannschaften.NationS : FMannschaften.VereinS))
            continue;
        const std::vector<int32_t> Fehlend = OhneFeld(FMannschaften, NationS);
        if (Fehlend.empty())
            continue;
        FRueckfragen.Warnung(PflichtMeldung(NationS, static_cast<int>(Fehlend.size())));
        // Shows all teams and selects the first one lacking the field, so the user lands on a team
        // to fix.
        FFilter = TKategorieFilter::Alle;
        MannschaftZeigen(Fehlend.front());
        return false;
    }
    return true;
}

std::optional<std::string> TMannschaftenZustand::ImportTextHolen(const TImportQuelle& AQuelle) {
    TKnopfdialog Frage;
    Frage.Titel = Translate("TeamImport", "SourceCaption", "Mannschaften importieren");
    Frage.Text = Translate("TeamImport", "SourceText",
                           "Woher kommen die Mannschaften?\r\n\r\nEine CSV-Datei hat eine Zeile je Spieler "
                           "(oder je Mannschaft ohne Spieler) mit Spalten wie Mannschaft, Verein, Damen, "
                           "Vorname, Nachname und Nummer. Aus einer Tabelle kopierte Zeilen kommen über die "
                           "Zwischenablage.\r\n");
    Frage.Knoepfe = {Translate("TeamImport", "SourceFile", "Aus &Datei..."),
                     Translate("TeamImport", "SourceClipboard", "Aus der &Zwischenablage"), AbbrechenText()};
    Frage.Standard = 0;
    Frage.Abbrechen = 2;
    // Button indices are 0 for file, 1 for clipboard and 2 for cancel. Any answer other than 0 or
    // 1, including closing the dialog, cancels.
    const int Antwort = FRueckfragen.Knopfdialog(Frage);
    if (Antwort == 1) {
        // A missing clipboard callback is treated the same as an empty clipboard: both give the
        // information message and no text.
        std::optional<std::string> Text = AQuelle.Zwischenablage ? AQuelle.Zwischenablage() : std::nullopt;
        if (!Text)
            FRueckfragen.Information(
                Translate("TeamImport", "ClipboardEmpty", "Die Zwischenablage enthält keinen Text."));
        return Text;
    }
    if (Antwort != 0)
        return std::nullopt;
    const std::optional<std::string> Datei = FRueckfragen.DateiZumOeffnenWaehlen(
        {Translate("TeamImport", "OpenTitle", "Mannschaftsliste importieren"),
         AQuelle.Ordner,
         {},
         Translate("TeamImport", "OpenFilter",
                   "Tabellen (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|Alle Dateien (*.*)|*.*")});
    if (!Datei)
        return std::nullopt;
    // The path is converted from UTF-8 for reading, while the original string is passed along as
    // well. On a read failure Bytes is empty and the error text is shown.
    TCsvDatei Gelesen = CsvDateiLesen(Utf8NachPfad(*Datei), *Datei);
    if (!Gelesen.Bytes)
        FRueckfragen.Fehler(Gelesen.Fehler);
    return std::move(Gelesen.Bytes);
}

bool TMannschaftenZustand::ImportBefehl(const TImportQuelle& AQuelle, const TZuordnungDialog& AZuordnung,
                                        const TVorschauDialog& AVorschau) {
    // Each step returns false on cancel or failure, so an import that stops early leaves the list
    // unchanged.
    const std::optional<std::string> Text = ImportTextHolen(AQuelle);
    if (!Text)
        return false;
    const TCsvErgebnis Csv = CsvLesen(*Text);
    if (!Csv.Tabelle) {
        FRueckfragen.Fehler(Csv.Fehler);
        return false;
    }
    return ImportDurchfuehren(*Csv.Tabelle, AZuordnung, AVorschau);
}

bool TMannschaftenZustand::ImportDurchfuehren(const TCsvTabelle& ATabelle, const TZuordnungDialog& AZuordnung,
                                              const TVorschauDialog& AVorschau) {
    // A recognised header gives a starting column mapping. If no header is recognised, every
    // column starts unassigned.
    const std::optional<TSpaltenzuordnung> Erkannt = UeberschriftErkennen(ATabelle);
    TSpaltenzuordnung Zuordnung = Erkannt.value_or(TSpaltenzuordnung{});
    // Without a known header the user assigns the columns first.
    bool ZuordnenS = !Erkannt || !ZuordnungPruefen(ATabelle, Zuordnung).empty();
    for (;;) {
        if (ZuordnenS) {
            TSpaltenzuordnungZustand Schritt(ATabelle, Zuordnung, FRueckfragen);
            if (!AZuordnung(Schritt))
                return false;
            Zuordnung = Schritt.Zuordnung();
        }
        // The preview is built against the current list and schedule, together with the ids handed
        // out so far, so new records avoid ids that were used and then removed.
        const TImportVorschau Vorschau = ImportVorbereiten(ATabelle, Zuordnung, FMannschaften, FSpielplan,
                                                           {FVergebeneMannschaftIds, FVergebeneSpielerIds});
        const TImportVorschauZustand Anzeige(Vorschau);
        FRueckfragen.Ansagen(ImportAnsage(Vorschau));
        const TVorschauAntwort Antwort = AVorschau(Anzeige);
        // Going back to the mapping reopens it with the last mapping as its starting point.
        if (Antwort == TVorschauAntwort::Zuordnen) {
            ZuordnenS = true;
            continue;
        }
        // Cancel, any other answer, or a preview that cannot be taken over ends the import without
        // changes.
        if (Antwort != TVorschauAntwort::Ok || !Vorschau.UebernahmeMoeglichS())
            return false;
        // Rows are left out only when the user says so; the safe answer leads back to the preview.
        if (Vorschau.Fehlerzeilen > 0 && FRueckfragen.Knopfdialog(FehlerzeilenFrage(Vorschau)) != 1) {
            ZuordnenS = false;
            continue;
        }
        // The preview's complete resulting list replaces the current one, and its new ids are
        // recorded as handed out.
        FMannschaften = Vorschau.Ergebnis;
        FVergebeneMannschaftIds.insert(Vorschau.NeueMannschaftIds.begin(), Vorschau.NeueMannschaftIds.end());
        FVergebeneSpielerIds.insert(Vorschau.NeueSpielerIds.begin(), Vorschau.NeueSpielerIds.end());
        FFilter = TKategorieFilter::Alle;
        AnzeigeAufbauen();
        SetAuswahl(0);
        FRueckfragen.Ansagen(
            Format(Translate("TeamImport", "Taken", "Übernommen: %s."), {ImportZusammenfassung(Vorschau)}));
        return true;
    }
}

bool TMannschaftenZustand::ExportBefehl(const std::string& AOrdner) {
    const std::optional<std::string> Datei = FRueckfragen.DateiZumSpeichernWaehlen(
        {Translate("TeamImport", "SaveTitle", "Mannschaftsliste exportieren"), AOrdner,
         Translate("TeamImport", "SaveName", "Mannschaften.csv"),
         Translate("TeamImport", "SaveFilter", "CSV-Dateien (*.csv)|*.csv")});
    if (!Datei)
        return false;
    std::filesystem::path Pfad = Utf8NachPfad(*Datei);
    // Only a name without an extension gets ".csv" appended. For example, "Liste" becomes
    // "Liste.csv", while "Liste.txt" stays as it is.
    if (Pfad.extension().empty())
        Pfad += ".csv";
    // A full disk or a vanished folder must not leave half a list where the old one was.
    std::string Grund;
    // DateiSicherErsetzen fills Grund with the reason when the write fails.
    if (!DateiSicherErsetzen(Pfad, MannschaftenCsv(FMannschaften), Grund)) {
        std::string Text = Format(
            Translate("GeneralMessages", "SaveError", "Die Datei \"%s\" konnte nicht gespeichert werden!"),
            {PfadNachUtf8(Pfad)});
        // The reason is added only when it is non-blank, separated from the main message by an
        // empty line.
        if (!IstLeer(Grund))
            Text += "\r\n\r\n" + Trimmen(Grund);
        FRueckfragen.Fehler(Text);
        return false;
    }
    FRueckfragen.Ansagen(ExportiertText(FMannschaften.Count()));
    return true;
}

// Collects the ids of the current teams. FreieId adds the handed-out ones, so an id freed by a
// removal here is not offered again.
int32_t TMannschaftenZustand::NeueMannschaftId() const {
    std::vector<int32_t> Belegt;
    for (int i = 0; i < FMannschaften.Count(); ++i)
        Belegt.push_back(FMannschaften.Get(i).Id);
    return FreieId(FVergebeneMannschaftIds, std::move(Belegt));
}

// Player ids are gathered across all teams, so a new player id is unique within the whole list and
// not just within one team.
int32_t TMannschaftenZustand::NeueSpielerId() const {
    std::vector<int32_t> Belegt;
    for (int i = 0; i < FMannschaften.Count(); ++i)
        for (const TSpielerRec& S : FMannschaften.Get(i).Spieler)
            Belegt.push_back(S.Id);
    return FreieId(FVergebeneSpielerIds, std::move(Belegt));
}

} // namespace rundora
