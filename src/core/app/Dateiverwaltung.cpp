#include "app/Dateiverwaltung.h"

#include "app/Einstellungsdatei.h"
#include "app/Hauptfenster.h"
#include "app/Plattform.h"
#include "app/Programmeinstellungen.h"
#include "app/Sicherungen.h"
#include "app/Wiederherstellung.h"
#include "data/DateiZugriff.h"
#include "data/Daten.h"
#include "data/DatenDatei.h"
#include "data/DatenFehler.h"
#include "data/Systemgrund.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <chrono>
#include <system_error>

namespace rundora {

namespace fs = std::filesystem;

namespace {

std::string Erweitert(std::string_view APfad) {
    std::error_code Fehler;
    const fs::path Pfad = Utf8NachPfad(APfad);
    const fs::path Absolut = fs::absolute(Pfad, Fehler);
    return PfadNachUtf8((Fehler ? Pfad : Absolut).lexically_normal());
}

std::string Ordner(std::string_view ADatei) {
    fs::path Pfad = Utf8NachPfad(ADatei).parent_path();
    if (Pfad.empty())
        return std::string();
    Pfad /= "";
    return PfadNachUtf8(Pfad);
}

bool OrdnerVorhanden(std::string_view AOrdner) {
    std::error_code Fehler;
    return !AOrdner.empty() && fs::is_directory(Utf8NachPfad(AOrdner), Fehler);
}

std::string UnbekannterPfad() {
    return Translate("Backups", "UnknownPath", "Ursprünglicher Pfad unbekannt");
}

void Melden(const std::function<void()>& AAnzeige) {
    if (AAnzeige)
        AAnzeige();
}

// A name chosen without extension gets the tournament file's.
std::string MitRdxEndung(const std::string& ADatei) {
    fs::path Pfad = Utf8NachPfad(ADatei);
    if (Pfad.has_filename() && !Pfad.has_extension())
        Pfad += ".rdx";
    return PfadNachUtf8(Pfad);
}

std::string NurDateiname(std::string_view APfad) {
    return PfadNachUtf8(Utf8NachPfad(APfad).filename());
}

// Why APfad cannot be read as a tournament file, in the system's words; nothing when it can.
std::optional<std::string> OeffnenHindernis(const fs::path& APfad) {
    std::error_code Fehler;
    const fs::file_status Status = fs::status(APfad, Fehler);
    if (Fehler)
        return Systemgrund(Fehler);
    if (fs::is_directory(Status))
        return Systemgrund(std::make_error_code(std::errc::is_a_directory));
    if (!fs::is_regular_file(Status))
        return Systemgrund(std::make_error_code(std::errc::not_supported));
    return std::nullopt;
}

// The reason a save failed: a value the file format refused, else what the system said.
std::string SpeicherGrund(const TDaten& ADaten) {
    const std::string Abgelehnt = Trimmen(ADaten.SpeicherFehlerText());
    return Abgelehnt.empty() ? ADaten.SystemFehlerText() : Abgelehnt;
}

// When the file was last written, in the user's time; nothing when that cannot be read.
std::optional<TZeitpunkt> DateiZeit(std::string_view APfad) {
    std::error_code Fehler;
    const auto Zeit = fs::last_write_time(Utf8NachPfad(APfad), Fehler);
    if (Fehler)
        return std::nullopt;
    return AusSystemzeit(std::chrono::file_clock::to_sys(Zeit));
}

bool DateiVorhanden(std::string_view APfad) {
    std::error_code Fehler;
    return !APfad.empty() && fs::is_regular_file(Utf8NachPfad(APfad), Fehler);
}

// Whether the saved file holds exactly what the snapshot holds: both made into a file's bytes
// the same way.
bool ImGespeichertenEnthalten(const TWiederherstellungsStand& AStand, const TDaten* AGespeichert) {
    if (!AGespeichert)
        return false;
    try {
        TDaten Kopie;
        Kopie.Assign(*AGespeichert);
        return DateiInhaltErzeugen(Kopie) == AStand.Inhalt;
    } catch (const std::exception&) {
        return false;
    }
}

std::string MitGrund(std::string AText, const std::string& AGrund) {
    if (!IstLeer(AGrund))
        AText += "\r\n\r\n" + AGrund;
    return AText;
}

} // namespace

TDateiverwaltung::TDateiverwaltung(TDaten& ADaten, TProgrammEinstellungen& AEinstellungen,
                                   TSicherungen& ASicherungen, TRueckfragen& ARueckfragen,
                                   TDateiAnzeige AAnzeige, std::string ADatenPath)
    : FDaten(ADaten), FEinstellungen(AEinstellungen), FSicherungen(ASicherungen), FRueckfragen(ARueckfragen),
      FAnzeige(std::move(AAnzeige)), FDatenPath(std::move(ADatenPath)) {
    if (FEinstellungen.LetzterDateiPfad.empty())
        FEinstellungen.LetzterDateiPfad = FDatenPath;
}

void TDateiverwaltung::SetFilename(std::string_view AWert) {
    FFilename = FilenameNormalisieren(AWert);
    Melden(FAnzeige.TurnierAnzeigen);
}

bool TDateiverwaltung::DateinameBekanntS() const {
    return !FFilename.empty() && Utf8NachPfad(FFilename).has_filename();
}

std::string TDateiverwaltung::DialogOrdner() const {
    return OrdnerVorhanden(FEinstellungen.LetzterDateiPfad) ? FEinstellungen.LetzterDateiPfad : FDatenPath;
}

void TDateiverwaltung::LetztenOrdnerMerken(const std::string& ADatei) {
    const std::string Neu = Ordner(ADatei);
    if (!Neu.empty())
        FEinstellungen.LetzterDateiPfad = Neu;
}

void TDateiverwaltung::HistoryHinzufuegen(std::string_view APfad) {
    const std::string Pfad = Trimmen(APfad);
    if (Pfad.empty())
        return;
    // Case matters for file names on this platform unless its file systems ignore it; merging
    // "a.rdx" and "A.rdx" here would hide a file.
    FEinstellungen.Dateiverlauf.AddString(Erweitert(Pfad), DateinamenOhneGrossKleinS);
    FEinstellungen.Dateiverlauf.SetMaxLen(MaxDateiverlauf);
    Melden(FAnzeige.VerlaufAnzeigen);
}

bool TDateiverwaltung::SpeichernFrage() {
    if (!FDaten.SpeichernS)
        return true;
    switch (FRueckfragen.JaNeinAbbrechen(Translate(
        "GeneralMessages", "SaveQuestion", "Sollen die vorgenommenen Änderungen gespeichert werden?"))) {
    case TJaNeinAbbrechen::Ja:
        return SpeichernBefehl();
    case TJaNeinAbbrechen::Nein:
        // The user does not want the changes: their snapshot goes with them.
        WiederherstellungEntfernen();
        return true;
    case TJaNeinAbbrechen::Abbrechen:
        break;
    }
    return false;
}

bool TDateiverwaltung::DateiOeffnen(std::string_view APfad) {
    const std::string Getrimmt = Trimmen(APfad);
    if (Getrimmt.empty())
        return false;
    const std::string Pfad = Erweitert(Getrimmt);
    if (const auto Hindernis = OeffnenHindernis(Utf8NachPfad(Pfad))) {
        OeffnenFehlgeschlagen(Pfad, *Hindernis);
        return false;
    }
    if (!SpeichernFrage())
        return false;

    // What a save of this file cut short in an earlier run left beside it goes now, not only at
    // the next save: a leftover copy can fill a nearly full disk.
    SchreibresteEntfernen(Utf8NachPfad(Pfad).parent_path());
    // Into a scratch object first: a damaged file must not leave half a tournament behind.
    TDaten Neu;
    const bool GeladenS = Neu.LoadFromFile(Utf8NachPfad(Pfad));
    // Changes a crash kept from this file come first; restored, they are what the user sees.
    if (const auto Stand = FWiederherstellung ? FWiederherstellung->FuerDatei(Pfad) : std::nullopt;
        Stand && WiederherstellungAnbieten(*Stand, GeladenS ? &Neu : nullptr) == TAngebot::Wiederhergestellt)
        return true;
    if (!GeladenS) {
        OeffnenFehlgeschlagen(Pfad, Neu.LadeFehlerText());
        return false;
    }
    WiederherstellungEntfernen();
    FWiederhergestelltS = false;
    FWiederherstellungsOriginalDatei.clear();
    LetztenOrdnerMerken(Pfad);
    HistoryHinzufuegen(Pfad);
    FDaten.Assign(Neu);
    FDaten.SpeichernS = false;
    SetFilename(Pfad);
    Melden(FAnzeige.EinstellungenSchreiben);
    FRueckfragen.Ansagen(Format(Translate("Main", "AnnounceOpened", "%s geöffnet."), {NurDateiname(Pfad)}));
    return true;
}

void TDateiverwaltung::OeffnenFehlgeschlagen(const std::string& APfad, const std::string& AGrund) {
    FRueckfragen.Ansagen(Translate("Main", "AnnounceOpenFailed", "Öffnen fehlgeschlagen."));
    FRueckfragen.Fehler(LadeFehlerMeldung(APfad, AGrund));
}

void TDateiverwaltung::SpeichernFehlgeschlagen() {
    FRueckfragen.Ansagen(Translate("Main", "AnnounceSaveFailed", "Speichern fehlgeschlagen."));
}

bool TDateiverwaltung::OeffnenBefehl() {
    const auto Gewaehlt = FRueckfragen.DateiZumOeffnenWaehlen(
        {Translate("Main", "OpenTitle", "Rundoradatei öffnen"),
         DialogOrdner(),
         {},
         Translate("Main", "OpenFilter", "Rundoradateien (*.RDX)|*.RDX|Alle Dateien (*.*)|*.*")});
    return Gewaehlt && DateiOeffnen(*Gewaehlt);
}

bool TDateiverwaltung::Speichern(bool ASpeichernUnterS) {
    bool DamenS = false;
    const TMannschaftGrenzenStatus Grenzen = FDaten.Mannschaften.BestandsGrenzenStatus(DamenS);
    if (Grenzen != TMannschaftGrenzenStatus::mgsOk) {
        SpeichernFehlgeschlagen();
        FRueckfragen.Information(GrenzenMeldung(Grenzen, DamenS));
        return false;
    }
    if (!ASpeichernUnterS)
        return DateiSchreiben(FFilename);

    if (!FWiederherstellungsOriginalDatei.empty())
        LetztenOrdnerMerken(FWiederherstellungsOriginalDatei);
    else if (!FFilename.empty())
        FEinstellungen.LetzterDateiPfad =
            DateinameBekanntS() ? Ordner(FFilename) : FilenameNormalisieren(FFilename);
    const std::string Vorschlag =
        FWiederherstellungsOriginalDatei.empty()
            ? std::string()
            : PfadNachUtf8(Utf8NachPfad(FWiederherstellungsOriginalDatei).filename());
    const std::optional<std::string> Gewaehlt = FRueckfragen.DateiZumSpeichernWaehlen(
        {Translate("Main", "SaveTitle", "Rundoradatei speichern unter"), DialogOrdner(), Vorschlag,
         Translate("Main", "SaveFilter", "Rundoradateien (*.RDX)|*.RDX")});
    if (!Gewaehlt || IstLeer(*Gewaehlt))
        return false;
    // The tournament takes the new name only once it is written there: a failed Save As leaves
    // the caption, the next Save and the recent files with the file that still holds it.
    return DateiSchreiben(FilenameNormalisieren(Erweitert(MitRdxEndung(*Gewaehlt))));
}

bool TDateiverwaltung::DateiSchreiben(const std::string& AZiel) {
    const fs::path Pfad = Utf8NachPfad(AZiel);
    std::error_code Fehler;
    fs::path NeueSicherung;
    if (FEinstellungen.AutoSicherungenS && !AZiel.empty() && fs::exists(Pfad, Fehler)) {
        std::string SicherungsFehler;
        if (FSicherungen.SicherungErstellen(Pfad, SicherungsFehler))
            NeueSicherung = FSicherungen.LetzteSicherung();
        else
            switch (SicherungFehlgeschlagen(AZiel, SicherungsFehler)) {
            case TOhneSicherung::Speichern:
                break;
            case TOhneSicherung::SpeichernUnter:
                return Speichern(true);
            case TOhneSicherung::Abbrechen:
                SpeichernFehlgeschlagen();
                return false;
            }
    }
    // A read-only tournament file is the user's own: saving is what they asked for.
    fs::permissions(Pfad, fs::perms::owner_write, fs::perm_options::add, Fehler);

    const bool DateinameS = Pfad.has_filename();
    if (AZiel.empty() || !DateinameS || !FDaten.SaveToFile(Pfad)) {
        const std::string Grund =
            DateinameS ? SpeicherGrund(FDaten) : Systemgrund(std::make_error_code(std::errc::is_a_directory));
        SpeichernFehlgeschlagen();
        FRueckfragen.Fehler(MitGrund(Format(Translate("GeneralMessages", "SaveError",
                                                      "Die Datei \"%s\" konnte nicht gespeichert werden!"),
                                            {AZiel}),
                                     Grund));
        return false;
    }
    FDaten.SpeichernS = false;
    FWiederherstellungsOriginalDatei.clear();
    // Saved cleanly: nothing is left to recover.
    WiederherstellungEntfernen();
    FWiederhergestelltS = false;
    LetztenOrdnerMerken(AZiel);
    HistoryHinzufuegen(AZiel);
    // Only now, with the new file in place, may old copies go; failures only leave copies behind.
    try {
        FSicherungen.SicherungenBegrenzen(Pfad, FEinstellungen.MaxSicherungen, NeueSicherung);
    } catch (const std::exception&) {
    }
    SetFilename(AZiel);
    Melden(FAnzeige.EinstellungenSchreiben);
    FRueckfragen.Ansagen(
        Format(Translate("Main", "AnnounceSaved", "%s gespeichert."), {NurDateiname(AZiel)}));
    return true;
}

// A backup that cannot be written (its folder's disk full, say) must not keep the tournament from
// its own file: the results since the last save would live in memory only. The user decides;
// saving anyway comes first, as it is what keeps the results.
TDateiverwaltung::TOhneSicherung TDateiverwaltung::SicherungFehlgeschlagen(const std::string& AZiel,
                                                                           const std::string& AGrund) {
    const TKnopfdialog Frage{
        Translate("Backups", "FailureTitle", "Automatische Sicherung fehlgeschlagen"),
        Format(Translate(
                   "Backups", "FailureQuestion",
                   "Die vorhandene Datei konnte vor dem Speichern nicht automatisch gesichert werden."
                   "\r\n\r\nDatei: %s\r\nFehler: %s\r\n\r\nOhne Sicherung speichern: speichert die "
                   "Änderungen in die Datei; ihr bisheriger Stand wird nicht aufbewahrt.\r\nSpeichern "
                   "unter: speichert die Änderungen in eine andere Datei; die vorhandene bleibt, wie sie ist."
                   "\r\nAbbrechen: speichert nichts; die Änderungen sind nur im Programm."),
               {AZiel, AGrund}),
        {Translate("Backups", "ButtonSaveWithout", "&Ohne Sicherung speichern"),
         Translate("Backups", "ButtonSaveAs", "Speichern &unter..."),
         Translate("Backups", "ButtonCancelSave", "Abbrechen")},
        0,
        2,
        TMeldungsklang::Warnung};
    switch (FRueckfragen.Knopfdialog(Frage)) {
    case 0:
        return TOhneSicherung::Speichern;
    case 1:
        return TOhneSicherung::SpeichernUnter;
    default:
        return TOhneSicherung::Abbrechen;
    }
}

bool TDateiverwaltung::SchliessenOk() {
    // With nothing open (Ctrl+N at start) there is nothing to report closed; the new
    // tournament's dialog speaks for itself.
    const bool OffenS = !FFilename.empty() || FDaten.SpeichernS;
    if (!SpeichernFrage())
        return false;
    if (!FFilename.empty())
        FEinstellungen.LetzterDateiPfad = DateinameBekanntS() ? Ordner(FFilename) : FFilename;
    WiederherstellungEntfernen();
    FWiederhergestelltS = false;
    FDaten.Clear();
    FWiederherstellungsOriginalDatei.clear();
    SetFilename("");
    if (OffenS)
        FRueckfragen.Ansagen(Translate("Main", "AnnounceClosed", "Turnier geschlossen."));
    return true;
}

bool TDateiverwaltung::SicherungLaden(const fs::path& ASicherung, std::string_view AOriginal) {
    if (const auto Hindernis = OeffnenHindernis(ASicherung)) {
        OeffnenFehlgeschlagen(PfadNachUtf8(ASicherung), *Hindernis);
        return false;
    }
    if (!SpeichernFrage())
        return false;
    TDaten Neu;
    if (!Neu.LoadFromFile(ASicherung)) {
        OeffnenFehlgeschlagen(PfadNachUtf8(ASicherung), Neu.LadeFehlerText());
        return false;
    }
    FDaten.Assign(Neu);
    // Unsaved on purpose: the working state lives only in memory until the user saves it.
    FDaten.SpeichernS = true;
    FWiederhergestelltS = false;
    FWiederherstellungsOriginalDatei = Trimmen(AOriginal);
    if (!FWiederherstellungsOriginalDatei.empty())
        LetztenOrdnerMerken(FWiederherstellungsOriginalDatei);
    SetFilename("");
    FRueckfragen.Textdialog(
        Translate("Backups", "RestoreTitle", "Sicherung wiederherstellen"),
        Format(Translate("Backups", "LoadedText",
                         "Die Sicherung wurde als ungespeicherter Arbeitsstand geladen.\r\n\r\nUrsprüngliche "
                         "Datei: %s\r\n\r\nBeim Speichern wird Speichern unter geöffnet. Eine vorhandene "
                         "Zieldatei wird vor dem Überschreiben erneut gesichert."),
               {FWiederherstellungsOriginalDatei.empty() ? UnbekannterPfad()
                                                         : FWiederherstellungsOriginalDatei}),
        TMeldungsklang::Information);
    return true;
}

void EigeneOrdnerAufraeumen() {
    const fs::path Eigen = AnwendungsdatenOrdner();
    for (const fs::path& Ordner :
         {Eigen, TSicherungen::StandardOrdner(), TWiederherstellung::StandardOrdner(), Eigen / "Hilfe"}) {
        std::error_code Fehler;
        if (!fs::is_directory(Ordner, Fehler))
            continue;
        OrdnerPrivatMachen(Ordner);
        SchreibresteEntfernen(Ordner);
    }
}

// --- Recovery snapshot -------------------------------------------------------------------------

void TDateiverwaltung::WiederherstellungEntfernen() {
    if (FWiederherstellung)
        FWiederherstellung->Entfernen();
}

void TDateiverwaltung::AenderungSichern(const TDaten& ASichtbar, bool AGeaendertS) {
    if (!FWiederherstellung)
        return;
    if (!AGeaendertS) {
        WiederherstellungEntfernen();
        return;
    }
    std::string Fehler;
    if (FWiederherstellung->Schreiben(ASichtbar, DateinameBekanntS() ? FFilename : std::string(), Fehler)) {
        FSicherungsfehlerGemeldetS = false;
        return;
    }
    // A full disk fails at every change; the user hears it once, and again only after writing
    // worked in between.
    if (std::exchange(FSicherungsfehlerGemeldetS, true))
        return;
    FRueckfragen.Ansagen(Translate("Recovery", "AnnounceWriteFailed", "Wiederherstellung nicht möglich."));
    FRueckfragen.Warnung(WiederherstellungSchreibfehlerText(Fehler));
}

void TDateiverwaltung::AenderungSichern() {
    AenderungSichern(FDaten, FDaten.SpeichernS);
}

bool TDateiverwaltung::StartWiederherstellung() {
    if (!FWiederherstellung)
        return false;
    for (const TWiederherstellungsStand& Stand : FWiederherstellung->Auflisten()) {
        // The file it belongs to is opened, and opening offers it.
        if (!Stand.BeschaedigtS && DateiVorhanden(Stand.Original)) {
            if (DateiOeffnen(Stand.Original))
                return true;
            continue;
        }
        if (WiederherstellungAnbieten(Stand, nullptr) == TAngebot::Wiederhergestellt)
            return true;
    }
    return false;
}

TDateiverwaltung::TAngebot TDateiverwaltung::WiederherstellungAnbieten(const TWiederherstellungsStand& AStand,
                                                                       const TDaten* AGespeichert) {
    TWiederherstellungsStand Stand = AStand;
    TDaten Neu;
    if (!Stand.BeschaedigtS) {
        try {
            DateiInhaltLesen(Stand.Inhalt, Neu);
        } catch (const std::exception& E) {
            Stand.BeschaedigtS = true;
            Stand.Fehler = E.what();
        }
    }
    if (Stand.BeschaedigtS) {
        Beiseitelegen(Stand);
        return TAngebot::Verworfen;
    }
    // Killed after the save but before the snapshot went: the file holds every change already,
    // and there is nothing to offer.
    if (ImGespeichertenEnthalten(Stand, AGespeichert)) {
        std::string Egal;
        DateiEntfernen(Stand.Datei, Egal);
        return TAngebot::Verworfen;
    }
    const bool DateiVorhandenS = DateiVorhanden(Stand.Original);
    const std::optional<TZeitpunkt> Dateizeit = DateiVorhandenS ? DateiZeit(Stand.Original) : std::nullopt;
    TKnopfdialog Frage{WiederherstellungTitel(),
                       WiederherstellungAngebotText(Stand, Neu.Name, FehlendeErgebnisse(Neu, AGespeichert),
                                                    Dateizeit, DateiVorhandenS),
                       {WiederherstellenKnopf(), VerwerfenKnopf()},
                       0,
                       1,
                       TMeldungsklang::Frage};
    if (FRueckfragen.Knopfdialog(Frage) != 0) {
        Beiseitelegen(Stand);
        return TAngebot::Verworfen;
    }
    // The tournament shown so far gives way; its own snapshot goes with it.
    WiederherstellungEntfernen();
    FDaten.Assign(Neu);
    FDaten.SpeichernS = true;
    FWiederhergestelltS = true;
    FWiederherstellung->Uebernehmen(Stand);
    if (DateiVorhanden(Stand.Original)) {
        // Bound to its file again: Ctrl+S saves there, with the file's backup first.
        FWiederherstellungsOriginalDatei.clear();
        LetztenOrdnerMerken(Stand.Original);
        HistoryHinzufuegen(Stand.Original);
        SetFilename(Stand.Original);
    } else {
        FWiederherstellungsOriginalDatei = Stand.Original;
        if (!Stand.Original.empty())
            LetztenOrdnerMerken(Stand.Original);
        SetFilename("");
    }
    Melden(FAnzeige.EinstellungenSchreiben);
    FRueckfragen.Ansagen(
        Translate("Recovery", "AnnounceRestored", "Änderungen wiederhergestellt, noch nicht gespeichert."));
    return TAngebot::Wiederhergestellt;
}

void TDateiverwaltung::Beiseitelegen(const TWiederherstellungsStand& AStand) {
    std::error_code Fehler;
    if (!AStand.BeschaedigtS) {
        std::string Grund;
        if (FSicherungen.StandAufnehmen(AStand.Inhalt, AStand.Original, Grund)) {
            fs::remove(AStand.Datei, Fehler);
            FRueckfragen.Ansagen(
                Translate("Recovery", "AnnounceDiscarded", "Änderungen bei den Sicherungen aufbewahrt."));
            return;
        }
        // Kept where it is, so that it is offered again rather than lost.
        FRueckfragen.Fehler(Format(Translate("Recovery", "SetAsideFailed",
                                             "Die gefundenen Änderungen konnten nicht zu den Sicherungen "
                                             "gelegt werden.\r\nGrund: %s\r\n\r\nSie bleiben unter \"%s\" "
                                             "erhalten und werden wieder angeboten."),
                                   {Grund, PfadNachUtf8(AStand.Datei)}));
        return;
    }
    // A damaged snapshot is moved as it is, under a name no list of backups takes for a
    // tournament file: whoever looks into it later finds every byte.
    std::string Beiseite;
    if (OrdnerAnlegen(FSicherungen.Ordner(), TDateiRechte::Privat, Fehler)) {
        const std::string Basis =
            PfadNachUtf8(AStand.Datei.stem()) + "_beschaedigt_" + ZeitstempelText(LokaleZeitJetzt());
        fs::path Ziel = FSicherungen.Ordner() / Utf8NachPfad(Basis + ".rdw");
        for (int Nummer = 1; fs::exists(Ziel, Fehler); ++Nummer)
            Ziel = FSicherungen.Ordner() / Utf8NachPfad(Basis + "_" + std::to_string(Nummer) + ".rdw");
        fs::rename(AStand.Datei, Ziel, Fehler);
        std::string Grund;
        if (!Fehler || (DateiKopieren(AStand.Datei, Ziel, Grund, TDateiRechte::Privat) &&
                        DateiEntfernen(AStand.Datei, Grund)))
            Beiseite = PfadNachUtf8(Ziel);
    }
    FRueckfragen.Ansagen(Translate("Recovery", "AnnounceDamaged", "Wiederherstellung beschädigt."));
    FRueckfragen.Fehler(WiederherstellungBeschaedigtText(AStand, Beiseite));
}

} // namespace rundora
