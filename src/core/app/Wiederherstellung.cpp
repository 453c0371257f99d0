/*
 * Keeps crash-recovery snapshots of the tournament in a folder of their own and builds the texts
 * of the recovery offer. A snapshot file has a text head (identifying line, original path, time,
 * length, checksum) that ends in a blank line, followed by the tournament bytes.
 * WiederherstellungLesen checks each part and marks the snapshot damaged at the first mismatch.
 * TWiederherstellung remembers the file it writes (FDatei), the path that file belongs to
 * (FOriginal) and its last bytes (FLetzterInhalt). Schreiben skips unchanged content, Entfernen
 * deletes the file, Uebernehmen adopts a restored one, and Auflisten and FuerDatei find the
 * others.
 */
#include "app/Wiederherstellung.h"

#include "app/Einstellungsdatei.h"
#include "app/Sicherungen.h"
#include "data/DateiZugriff.h"
#include "data/DatenDatei.h"
#include "data/DatenFehler.h"
#include "data/Systemgrund.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace rundora {

namespace fs = std::filesystem;

namespace {

// The head's first line; WiederherstellungLesen refuses any file that does not start with it.
constexpr std::string_view Kennung = "RUNDORA-WIEDERHERSTELLUNG 1";
// The names built by DateiFuer and the filter in Auflisten both use this extension.
constexpr std::string_view Endung = ".rdw";
// A head longer than this is no head of ours.
constexpr std::size_t MaxKopf = 64 * 1024;

std::string T(std::string_view AKey, std::string_view ADefault) {
    return Translate("Recovery", AKey, ADefault);
}

// Folds every byte into 64 bits by XOR and then multiply, and writes the value as 16 upper-case
// hex digits with leading zeros. For example, a value of 0xAB becomes "00000000000000AB".
std::string Pruefsumme(std::string_view AInhalt) {
    uint64_t H = 14695981039346656037ull;
    for (const char Z : AInhalt) {
        H ^= static_cast<unsigned char>(Z);
        H *= 1099511628211ull;
    }
    // Written digit by digit: the C library of the Windows build knows no "%llX" everywhere.
    static constexpr char Ziffern[] = "0123456789ABCDEF";
    std::string Text(16, '0');
    for (int i = 15; i >= 0; --i, H >>= 4)
        Text[static_cast<std::size_t>(i)] = Ziffern[H & 0xF];
    return Text;
}

// Falls back to the path as given when it cannot be made absolute. Normalising means "a/./b" and
// "a/b" map to the same snapshot.
fs::path Erweitert(std::string_view APfad) {
    std::error_code Fehler;
    const fs::path Pfad = Utf8NachPfad(APfad);
    const fs::path Absolut = fs::absolute(Pfad, Fehler);
    return (Fehler ? Pfad : Absolut).lexically_normal();
}

// Takes the state by value, so the path and any head values already read survive; clearing the
// content means a damaged snapshot never offers bytes to load.
TWiederherstellungsStand Beschaedigt(TWiederherstellungsStand AStand, std::string AGrund) {
    AStand.BeschaedigtS = true;
    AStand.Fehler = std::move(AGrund);
    AStand.Inhalt.clear();
    return AStand;
}

// Only the listed result fields are compared; anything else in the match record may differ without
// counting as a changed result.
bool ErgebnisGleich(const TSpielRec& A, const TSpielRec& B) {
    return A.SpielStatus == B.SpielStatus && A.Spielverlauf == B.Spielverlauf &&
           A.AbnormaleMannschaft == B.AbnormaleMannschaft &&
           A.BevorzugteMannschaft == B.BevorzugteMannschaft && A.Tore == B.Tore &&
           A.VerlaengerungTore == B.VerlaengerungTore && A.FreiwurfTreffer == B.FreiwurfTreffer &&
           A.Spielertore == B.Spielertore;
}

} // namespace

std::string WiederherstellungsDatei(std::string_view AOriginal, const TZeitpunkt& AZeit,
                                    std::string_view ATurnier) {
    // Length and checksum are computed over exactly the bytes appended after the blank line, which
    // is what WiederherstellungLesen checks them against.
    std::string Text(Kennung);
    Text += "\nOriginal=" + std::string(AOriginal);
    Text += "\nZeitpunkt=" + ZeitstempelText(AZeit);
    Text += "\nLaenge=" + std::to_string(ATurnier.size());
    Text += "\nPruefsumme=" + Pruefsumme(ATurnier);
    Text += "\n\n";
    Text += ATurnier;
    return Text;
}

TWiederherstellungsStand WiederherstellungLesen(const fs::path& ADatei) {
    TWiederherstellungsStand Stand;
    Stand.Datei = ADatei;
    std::string Text;
    {
        std::ifstream Datei(ADatei, std::ios::binary);
        if (!Datei)
            return Beschaedigt(Stand, Systemgrund(std::make_error_code(std::errc::io_error)));
        // Reads the whole file as raw bytes; binary mode keeps line ends unchanged, and the length
        // and checksum depend on them.
        Text.assign(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
        if (Datei.bad())
            return Beschaedigt(Stand, Systemgrund(std::make_error_code(std::errc::io_error)));
    }
    // Only the first blank line ends the head, so a blank line inside the tournament bytes does no
    // harm.
    const std::size_t KopfEnde = Text.find("\n\n");
    // rfind with position 0 is a prefix test. A head longer than MaxKopf is treated as an unknown
    // format.
    if (Text.rfind(Kennung, 0) != 0 || KopfEnde == std::string::npos || KopfEnde > MaxKopf)
        return Beschaedigt(Stand, T("DamagedFormat", "Die Datei hat kein bekanntes Format."));
    std::map<std::string, std::string, std::less<>> Werte;
    // Lines without "=" are skipped, and for a repeated key emplace keeps the first value.
    for (const std::string& Zeile : Zeilenweise(Text.substr(0, KopfEnde))) {
        const std::size_t Gleich = Zeile.find('=');
        if (Gleich != std::string::npos)
            Werte.emplace(Zeile.substr(0, Gleich), Zeile.substr(Gleich + 1));
    }
    // operator[] turns a missing key into an empty value: Original then means never saved, and an
    // empty Laenge fails the parse below.
    Stand.Original = Werte["Original"];
    if (const auto Zeit = ZeitstempelLesen(Werte["Zeitpunkt"]))
        Stand.Zeitpunkt = *Zeit;
    const std::string& LaengeText = Werte["Laenge"];
    std::size_t Laenge = 0;
    const auto [Ende, Fehler] =
        std::from_chars(LaengeText.data(), LaengeText.data() + LaengeText.size(), Laenge);
    // The length must consist of digits only, so "12x" leaves Ende short and is refused; the time
    // must also have parsed.
    if (Fehler != std::errc() || Ende != LaengeText.data() + LaengeText.size() || !Stand.Zeitpunkt.GesetztS())
        return Beschaedigt(Stand, T("DamagedFormat", "Die Datei hat kein bekanntes Format."));
    // The content starts two characters after the head's end; for example, a head ending at 100
    // puts it at 102. A truncated or extended file is caught by the length check before the
    // checksum is tried.
    const std::string_view Turnier = std::string_view(Text).substr(KopfEnde + 2);
    if (Turnier.size() != Laenge)
        return Beschaedigt(Stand, T("DamagedLength", "Die Datei ist unvollständig oder zu lang."));
    if (Pruefsumme(Turnier) != Werte["Pruefsumme"])
        return Beschaedigt(Stand,
                           T("DamagedChecksum", "Der Inhalt der Datei ist verändert oder beschädigt."));
    Stand.Inhalt = Turnier;
    return Stand;
}

// Counts played matches whose result the saved state lacks. Open matches are skipped; a played
// match counts when there is no saved state, when its id is missing there, or when its result
// differs. Three played matches with one changed since saving give 1, and all three count when
// AGespeichert is null.
int FehlendeErgebnisse(const TDaten& ASnapshot, const TDaten* AGespeichert) {
    int Anzahl = 0;
    for (const TSpielRec& Spiel : ASnapshot.Spielplan.GetListe()) {
        if (Spiel.SpielStatus == TSpielStatus::ssOffen)
            continue;
        // Using -1 without a saved state makes the next line count the match without touching
        // AGespeichert.
        const int Index = AGespeichert ? AGespeichert->Spielplan.FindIndex(Spiel.Id) : -1;
        if (Index < 0 || !ErgebnisGleich(Spiel, AGespeichert->Spielplan.Get(Index)))
            ++Anzahl;
    }
    return Anzahl;
}

std::string WiederherstellungTitel() {
    return T("Title", "Nicht gespeicherte Änderungen gefunden");
}

namespace {

std::string TurnierdateiText(const std::string& AOriginal) {
    return AOriginal.empty() ? T("NeverSaved", "noch nie gespeichert") : AOriginal;
}

} // namespace

namespace {

// Where the tournament stands on the disk, in the words of the offer.
enum class TDateiLage { Vorhanden, NieGespeichert, Fehlt };

// An empty Original means never saved, whatever ADateiVorhandenS says.
TDateiLage Lage(const TWiederherstellungsStand& AStand, bool ADateiVorhandenS) {
    if (AStand.Original.empty())
        return TDateiLage::NieGespeichert;
    return ADateiVorhandenS ? TDateiLage::Vorhanden : TDateiLage::Fehlt;
}

std::string Dateiangabe(const TWiederherstellungsStand& AStand, TDateiLage ALage) {
    if (ALage == TDateiLage::Fehlt)
        return Format(T("FileMissing", "%s (nicht mehr vorhanden)"), {AStand.Original});
    return TurnierdateiText(AStand.Original);
}

// How many results the offer counts: those the file lacks, or all of them without a file.
std::string Ergebniszeile(TDateiLage ALage, int AErgebnisse) {
    if (ALage == TDateiLage::Vorhanden)
        return Format(T("MissingResults", "Ergebnisse, die in der Datei fehlen: %d"), {int64_t{AErgebnisse}});
    return Format(T("ResultsEntered", "Eingegebene Ergebnisse: %d"), {int64_t{AErgebnisse}});
}

std::string Antworten(TDateiLage ALage) {
    if (ALage == TDateiLage::Vorhanden)
        return T("OfferAnswers", "Wiederherstellen: lädt diese Änderungen als ungespeicherten Stand; Strg+S "
                                 "speichert ihn in die Datei.\r\nVerwerfen: öffnet den zuletzt gespeicherten "
                                 "Stand. Die gefundenen Änderungen werden nicht gelöscht, sondern bei den "
                                 "Sicherungen aufbewahrt (Datei, Sicherung wiederherstellen).");
    return T("OfferAnswersNoFile",
             "Wiederherstellen: lädt dieses Turnier als ungespeicherten Stand; Strg+S fragt, wohin es "
             "gespeichert werden soll.\r\nVerwerfen: öffnet es nicht. Es wird nicht gelöscht, sondern "
             "bei den Sicherungen aufbewahrt (Datei, Sicherung wiederherstellen).");
}

} // namespace

std::string WiederherstellungAngebotText(const TWiederherstellungsStand& AStand, const std::string& ATurnier,
                                         int AErgebnisse, std::optional<TZeitpunkt> ADateiZeit,
                                         bool ADateiVorhandenS) {
    // A blank tournament name shows the main window's no-name text; otherwise the name is shown
    // trimmed.
    const std::string Name = IstLeer(ATurnier) ? Translate("Main", "NoName", "KeinName") : Trimmen(ATurnier);
    const TDateiLage DateiLage = Lage(AStand, ADateiVorhandenS);
    std::string Text =
        Format(T("OfferHead", "Rundora wurde zuletzt beendet, ohne die Änderungen zu speichern (zum Beispiel "
                              "durch einen Absturz oder einen leeren Akku). Die bestätigten Änderungen sind "
                              "erhalten.\r\n\r\nTurnier: %s\r\nDatei: %s\r\nLetzte bestätigte Änderung: %s "
                              "Uhr"),
               {Name, Dateiangabe(AStand, DateiLage), ZeitpunktText(AStand.Zeitpunkt)});
    Text += "\r\n" + Ergebniszeile(DateiLage, AErgebnisse);
    // The warning appears only when the file exists and was saved after the last confirmed change;
    // an unknown file time shows nothing.
    if (DateiLage == TDateiLage::Vorhanden && ADateiZeit && *ADateiZeit > AStand.Zeitpunkt)
        Text += "\r\n\r\n" + Format(T("FileNewer", "Achtung: Die Datei wurde danach noch einmal gespeichert "
                                                   "(%s Uhr), vielleicht an einem anderen Rechner. "
                                                   "Wiederherstellen ersetzt diesen Stand beim nächsten "
                                                   "Speichern; Verwerfen öffnet ihn."),
                                    {ZeitpunktText(*ADateiZeit)});
    Text += "\r\n\r\n" + Antworten(DateiLage);
    return Text;
}

std::string WiederherstellenKnopf() {
    return T("ButtonRestore", "&Wiederherstellen");
}

std::string VerwerfenKnopf() {
    return T("ButtonDiscard", "&Verwerfen");
}

std::string WiederherstellungBeschaedigtText(const TWiederherstellungsStand& AStand,
                                             const std::string& ABeiseite) {
    std::string Text = Format(T("DamagedText", "Nicht gespeicherte Änderungen wurden gefunden, können aber "
                                               "nicht geladen werden.\r\n\r\nDatei: %s\r\nGrund: %s"),
                              {TurnierdateiText(AStand.Original), AStand.Fehler});
    // An empty ABeiseite means the damaged file was not moved, so the sentence about where it lies
    // is left out.
    if (!ABeiseite.empty())
        Text += "\r\n\r\n" +
                Format(T("DamagedSetAside", "Die beschädigte Wiederherstellungsdatei wurde unverändert nach "
                                            "\"%s\" gelegt."),
                       {ABeiseite});
    Text += "\r\n\r\n" + T("DamagedOpensSaved", "Geöffnet wird der zuletzt gespeicherte Stand.");
    return Text;
}

std::string WiederherstellungSchreibfehlerText(const std::string& AFehler) {
    return Format(T("WriteFailed",
                    "Die Änderungen können im Moment nicht für eine Wiederherstellung nach einem "
                    "Absturz gesichert werden.\r\nGrund: %s\r\n\r\nIm Programm geht nichts "
                    "verloren. Bitte bald speichern, wenn nötig auf einen anderen Datenträger. "
                    "Diese Meldung erscheint nur einmal."),
                  {AFehler});
}

// ---------------------------------------------------------------------------------------------

TWiederherstellung::TWiederherstellung(fs::path AOrdner, TUhr AUhr)
    : FOrdner(std::move(AOrdner)), FUhr(std::move(AUhr)) {}

fs::path TWiederherstellung::StandardOrdner() {
    return AnwendungsdatenOrdner() / "Wiederherstellung";
}

// A file's snapshot has a name of its own, found again from the file's path; a tournament never
// saved gets one for this run.
fs::path TWiederherstellung::DateiFuer(std::string_view AOriginal) const {
    // A never-saved tournament takes its name from the current clock, so each run's unsaved
    // tournament gets a snapshot of its own.
    if (AOriginal.empty())
        return FOrdner / Utf8NachPfad("Neu_" + ZeitstempelText(FUhr()) + std::string(Endung));
    char Hash[16];
    // The path hash is cut to 32 bits and printed as 8 hex digits; the 16-byte buffer holds them
    // with the terminator. Two paths could share a name here, which FuerDatei guards against by
    // comparing Original.
    std::snprintf(Hash, sizeof Hash, "%08X", static_cast<unsigned>(PfadHash(AOriginal)));
    return FOrdner / Utf8NachPfad(SichererName(Utf8NachPfad(AOriginal)) + "_" + Hash + std::string(Endung));
}

bool TWiederherstellung::Schreiben(const TDaten& ASichtbar, std::string_view AOriginal,
                                   std::string& AFehler) {
    // Stored absolute and normalised, so the same file always gets the same snapshot name and
    // compares equal to FOriginal.
    const std::string Original = AOriginal.empty() ? std::string() : PfadNachUtf8(Erweitert(AOriginal));
    std::string Turnier;
    try {
        // The file's bytes are made from a copy: making them normalises what they hold.
        TDaten Kopie;
        Kopie.Assign(ASichtbar);
        Turnier = DateiInhaltErzeugen(Kopie);
    } catch (const std::exception& E) {
        AFehler = E.what();
        return false;
    }
    // Unchanged bytes for the same file skip the write entirely; a different Original forces a new
    // target even when the bytes are equal.
    const bool GleicheDateiS = !FDatei.empty() && Original == FOriginal;
    if (GleicheDateiS && Turnier == FLetzterInhalt)
        return true;
    const fs::path Ziel = GleicheDateiS ? FDatei : DateiFuer(Original);
    std::error_code Fehler;
    if (!OrdnerAnlegen(FOrdner, TDateiRechte::Privat, Fehler)) {
        AFehler = Systemgrund(Fehler);
        return false;
    }
    // Each write stamps the current clock time. On failure AFehler has already been set, and the
    // remembered state still describes the old file.
    if (!DateiSicherErsetzen(Ziel, WiederherstellungsDatei(Original, FUhr(), Turnier), AFehler,
                             TDateiRechte::Privat))
        return false;
    // The tournament was bound to another file (or none) before: that snapshot is replaced.
    if (!FDatei.empty() && FDatei != Ziel)
        fs::remove(FDatei, Fehler);
    // Remembered only after a successful write, so the next call compares against what is actually
    // on disk.
    FDatei = Ziel;
    FOriginal = Original;
    FLetzterInhalt = std::move(Turnier);
    return true;
}

void TWiederherstellung::Entfernen() {
    // Synced like the save's rename before it: after a power loss the snapshot must not be back
    // beside a file that already holds its changes.
    if (!FDatei.empty()) {
        std::string Fehler;
        DateiEntfernen(FDatei, Fehler);
    }
    // Errors from the deletion are ignored; the remembered state is cleared either way.
    FDatei.clear();
    FOriginal.clear();
    FLetzterInhalt.clear();
}

// Adopts a restored snapshot as the current one. A later Schreiben for the same path then writes
// nothing for equal bytes, and otherwise overwrites this file rather than starting another.
void TWiederherstellung::Uebernehmen(const TWiederherstellungsStand& AStand) {
    FDatei = AStand.Datei;
    FOriginal = AStand.Original;
    FLetzterInhalt = AStand.Inhalt;
}

std::vector<TWiederherstellungsStand> TWiederherstellung::Auflisten() const {
    std::vector<TWiederherstellungsStand> Liste;
    std::error_code Fehler;
    // Iteration stops quietly at the first error, including a missing folder, and keeps what was
    // listed up to then.
    for (fs::directory_iterator It(FOrdner, Fehler), Ende; !Fehler && It != Ende; It.increment(Fehler)) {
        const fs::path& Pfad = It->path();
        std::error_code Egal;
        // Skips this object's own snapshot, other extensions and entries that are not regular
        // files; damaged files are still listed, with BeschaedigtS set.
        if (Pfad.extension() != Endung || Pfad == FDatei || !It->is_regular_file(Egal))
            continue;
        Liste.push_back(WiederherstellungLesen(Pfad));
    }
    // Newest first by the head's time; equal times keep the directory's order.
    std::stable_sort(Liste.begin(), Liste.end(),
                     [](const auto& A, const auto& B) { return A.Zeitpunkt > B.Zeitpunkt; });
    return Liste;
}

std::optional<TWiederherstellungsStand> TWiederherstellung::FuerDatei(std::string_view AOriginal) const {
    if (AOriginal.empty())
        return std::nullopt;
    // Normalised the same way as in Schreiben, so DateiFuer computes the same name that was
    // written.
    const std::string Original = PfadNachUtf8(Erweitert(AOriginal));
    const fs::path Datei = DateiFuer(Original);
    std::error_code Fehler;
    // Yields nothing for this object's own current snapshot or for a file that does not exist.
    if (Datei == FDatei || !fs::is_regular_file(Datei, Fehler))
        return std::nullopt;
    TWiederherstellungsStand Stand = WiederherstellungLesen(Datei);
    // A good snapshot of another file that happens to share the name is not this file's.
    if (!Stand.BeschaedigtS && !PfadeGleich(Stand.Original, Original))
        return std::nullopt;
    // A damaged file's head may not have been read, so it is reported under the path that was
    // asked for.
    if (Stand.BeschaedigtS)
        Stand.Original = Original;
    return Stand;
}

} // namespace rundora
