/*
 * Backs the two backup dialogs with plain state and texts: the widgets show what these functions
 * return and pass the user's choices back. The settings state holds the on/off switch and an index
 * into a fixed list of counts, converting between counts and list positions. Its Uebernehmen
 * writes both into the program settings and prunes at once. The restore state holds the listed
 * backups and a selection, builds the table rows, the detail text and the shortened path column,
 * and hands the chosen copy to the file manager to load.
 */
#include "app/SicherungsDialoge.h"

#include "app/Dateiverwaltung.h"
#include "app/Programmeinstellungen.h"
#include "data/DateiZugriff.h"
#include "texts/Format.h"
#include "texts/Pfadtext.h"
#include "texts/Sprache.h"

#include <array>

namespace rundora {

namespace {

// Counts in the order of MaxSicherungenAuswahl. 0 is "unlimited", which the pruning functions
// treat as nothing to remove.
constexpr std::array<int, 5> Anzahlen = {5, 10, 20, 50, 0};

} // namespace

std::vector<std::string> MaxSicherungenAuswahl() {
    return {"5", "10", "20", "50", Translate("Backups", "Unlimited", "Unbegrenzt")};
}

int MaxSicherungenIndex(int AMax) {
    for (std::size_t I = 0; I < Anzahlen.size(); ++I)
        if (Anzahlen[I] == AMax)
            return static_cast<int>(I);
    // An unknown count shows as entry 1, that is 10 copies. A stored 7, for example, is written
    // back as 10 after OK.
    return 1;
}

int MaxSicherungenAusIndex(int AIndex) {
    // An index out of range gives 10, the count of entry 1, matching the fallback of
    // MaxSicherungenIndex.
    if (AIndex < 0 || AIndex >= static_cast<int>(Anzahlen.size()))
        return 10;
    return Anzahlen[static_cast<std::size_t>(AIndex)];
}

std::string SicherungDateiname(const TSicherungsEintrag& AEintrag) {
    if (!AEintrag.OriginalDatei.empty()) {
        // Only the last part of the stored path is used. A path ending in a separator has no file
        // name, so the backup's own name is used instead.
        const std::string Name = PfadNachUtf8(Utf8NachPfad(AEintrag.OriginalDatei).filename());
        if (!Name.empty())
            return Name;
    }
    return PfadNachUtf8(AEintrag.SicherungsDatei.filename());
}

std::string SicherungOriginalText(const TSicherungsEintrag& AEintrag) {
    return AEintrag.OriginalDatei.empty()
               ? Translate("Backups", "UnknownPath", "Ursprünglicher Pfad unbekannt")
               : AEintrag.OriginalDatei;
}

std::string SicherungsInfoText(const TSicherungsEintrag* AAuswahl) {
    std::string Text =
        Translate("Backups", "RestoreInfo",
                  "Wähle die gewünschte Sicherung aus.\r\nDie Sicherung wird als ungespeicherter "
                  "Arbeitsstand geladen; deine aktuelle Originaldatei wird dabei nicht "
                  "überschrieben.");
    if (!AAuswahl)
        return Text;
    Text += "\r\n\r\n" + Translate("Backups", "DetailsTitle", "Ausgewählte Sicherung:");
    Text += "\r\n" + Format(Translate("Backups", "DetailTime", "Zeitpunkt: %s h"),
                            {ZeitpunktText(AAuswahl->Zeitpunkt)});
    Text += "\r\n" +
            Format(Translate("Backups", "DetailFile", "Turnierdatei: %s"), {SicherungDateiname(*AAuswahl)});
    Text += "\r\n" + Format(Translate("Backups", "DetailOriginal", "Originaldatei: %s"),
                            {SicherungOriginalText(*AAuswahl)});
    return Text;
}

std::string PfadKuerzen(std::string_view APfad, int ABreite,
                        const std::function<int(std::string_view)>& AMessen) {
    // The text is measured as given first, and only a text that is too wide is split into parts.
    if (AMessen(APfad) <= ABreite)
        return std::string(APfad);
    const std::filesystem::path Pfad = Utf8NachPfad(APfad);
    const std::string Wurzel = PfadNachUtf8(Pfad.root_path());
    const std::string Trenner(1, static_cast<char>(std::filesystem::path::preferred_separator));
    std::vector<std::string> Teile;
    // relative_path drops the root, so Teile holds the folders and the file name, e.g.
    // "/x/y/z/t.rdx" gives x, y, z and t.rdx.
    for (const auto& Teil : Pfad.relative_path())
        Teile.push_back(PfadNachUtf8(Teil));
    if (Teile.empty())
        return std::string(APfad);
    // Folders drop away from the front, the nearest ones stay as long as there is room.
    for (std::size_t Weg = 1; Weg < Teile.size(); ++Weg) {
        std::string Kandidat = Wurzel + "...";
        for (std::size_t I = Weg; I < Teile.size(); ++I)
            Kandidat += Trenner + Teile[I];
        if (AMessen(Kandidat) <= ABreite)
            return Kandidat;
    }
    // If even the last candidate is too wide, the root goes as well, giving ".../t.rdx", which is
    // returned whether it fits or not.
    return "..." + Trenner + Teile.back();
}

TSicherungsEinstellungenZustand::TSicherungsEinstellungenZustand(bool AAktivS, int AMax,
                                                                 std::filesystem::path AOrdner)
    : FAktivS(AAktivS), FAnzahlIndex(MaxSicherungenIndex(AMax)), FOrdner(std::move(AOrdner)) {}

std::string TSicherungsEinstellungenZustand::Titel() const {
    return Translate("Backups", "SettingsTitle", "Automatische Sicherungen");
}

std::string TSicherungsEinstellungenZustand::InfoText() const {
    // The folder itself, not a platform's name for it: on Linux there is no AppData.
    return Format(Translate("Backups", "SettingsInfo",
                            "Vor dem Überschreiben einer vorhandenen Rundoradatei wird automatisch eine "
                            "Sicherung erstellt.\r\nDie Sicherungen liegen im Ordner \"%s\" und "
                            "verändern die Turnierdatei nicht.\r\n\r\nBei Unbegrenzt werden alte "
                            "Sicherungen nicht automatisch gelöscht."),
                  {PfadNachUtf8(FOrdner)});
}

std::string TSicherungsEinstellungenZustand::AktivCaption() const {
    return Translate("Backups", "EnableCaption", "Automatische &Sicherungen erstellen");
}

std::string TSicherungsEinstellungenZustand::AnzahlCaption() const {
    return Translate("Backups", "CountCaption", "Sicherungen pro Turnierdatei:");
}

void TSicherungsEinstellungenZustand::Uebernehmen(TProgrammEinstellungen& AEinstellungen,
                                                  TSicherungen& ASicherungen) const {
    AEinstellungen.AutoSicherungenS = FAktivS;
    AEinstellungen.MaxSicherungen = MaxAnzahl();
    // Prunes with the new count whether or not backups stay switched on. "Unbegrenzt" gives 0,
    // which removes nothing.
    ASicherungen.AlleSicherungenBegrenzen(AEinstellungen.MaxSicherungen);
}

TSicherungWiederherstellenZustand::TSicherungWiederherstellenZustand(TSicherungsEintraege AListe)
    : FListe(std::move(AListe)) {
    // Selects the first row, which is the newest when the list is sorted. An empty list gives no
    // selection.
    SetAuswahl(0);
}

std::string TSicherungWiederherstellenZustand::Titel() const {
    return Translate("Backups", "RestoreTitle", "Sicherung wiederherstellen");
}

std::vector<std::vector<std::string>> TSicherungWiederherstellenZustand::Zeilen() const {
    std::vector<std::vector<std::string>> Ergebnis;
    for (const TSicherungsEintrag& E : FListe)
        Ergebnis.push_back({ZeitpunktText(E.Zeitpunkt), SicherungDateiname(E), SicherungOriginalText(E)});
    return Ergebnis;
}

void TSicherungWiederherstellenZustand::SetAuswahl(int AIndex) {
    FAuswahl = AIndex >= 0 && AIndex < static_cast<int>(FListe.size()) ? AIndex : -1;
}

std::string TSicherungWiederherstellenZustand::InfoText() const {
    return SicherungsInfoText(FAuswahl >= 0 ? &FListe[static_cast<std::size_t>(FAuswahl)] : nullptr);
}

std::string
TSicherungWiederherstellenZustand::PfadSpalte(int AZeile, int ABreite,
                                              const std::function<int(std::string_view)>& AMessen) const {
    // Rows outside the list give an empty text.
    if (AZeile < 0 || AZeile >= static_cast<int>(FListe.size()))
        return {};
    const TSicherungsEintrag& E = FListe[static_cast<std::size_t>(AZeile)];
    // A backup without a known original shows the fixed text, unshortened.
    return E.OriginalDatei.empty() ? SicherungOriginalText(E)
                                   : PfadKuerzen(E.OriginalDatei, ABreite, AMessen);
}

bool TSicherungWiederherstellenZustand::Oeffnen(TDateiverwaltung& ADateien) const {
    if (FAuswahl < 0)
        return false;
    const TSicherungsEintrag& E = FListe[static_cast<std::size_t>(FAuswahl)];
    // The original path is passed along, and is empty when unknown. Only a successful load makes
    // this return true.
    return ADateien.SicherungLaden(E.SicherungsDatei, E.OriginalDatei);
}

} // namespace rundora
