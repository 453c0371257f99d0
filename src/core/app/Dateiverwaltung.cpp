#include "app/Dateiverwaltung.h"

#include "app/Hauptansicht.h"
#include "app/Plattform.h"
#include "app/Programmeinstellungen.h"
#include "data/DateiZugriff.h"
#include "data/Daten.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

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
    std::error_code Fehler;
    if (!fs::is_regular_file(Utf8NachPfad(Pfad), Fehler)) {
        FRueckfragen.Fehler(LadeFehlerMeldung(Pfad, std::string()));
        return false;
    }
    if (!SpeichernFrage())
        return false;

    // Into a scratch object first: a damaged file must not leave half a tournament behind.
    TDaten Neu;
    if (!Neu.LoadFromFile(Utf8NachPfad(Pfad))) {
        FRueckfragen.Fehler(LadeFehlerMeldung(Pfad, Neu.LadeFehlerText()));
        return false;
    }
    FWiederherstellungsOriginalDatei.clear();
    LetztenOrdnerMerken(Pfad);
    HistoryHinzufuegen(Pfad);
    FDaten.Assign(Neu);
    FDaten.SpeichernS = false;
    SetFilename(Pfad);
    Melden(FAnzeige.EinstellungenSchreiben);
    return true;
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
        FRueckfragen.Information(GrenzenMeldung(Grenzen, DamenS));
        return false;
    }
    if (!ASpeichernUnterS)
        return DateiSchreiben();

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
    // The caption names the chosen file even when writing it fails: the next Save tries it again.
    SetFilename(Erweitert(MitRdxEndung(*Gewaehlt)));
    return DateiSchreiben();
}

bool TDateiverwaltung::DateiSchreiben() {
    const fs::path Pfad = Utf8NachPfad(FFilename);
    std::error_code Fehler;
    fs::path NeueSicherung;
    if (FEinstellungen.AutoSicherungenS && !FFilename.empty() && fs::exists(Pfad, Fehler)) {
        std::string SicherungsFehler;
        if (!FSicherungen.SicherungErstellen(Pfad, SicherungsFehler)) {
            FRueckfragen.Textdialog(
                Translate("Backups", "FailureTitle", "Automatische Sicherung fehlgeschlagen"),
                Format(Translate("Backups", "FailureText",
                                 "Die vorhandene Datei konnte vor dem Speichern nicht automatisch gesichert "
                                 "werden.\r\nDas Speichern wurde aus Sicherheitsgründen abgebrochen.\r\n\r\n"
                                 "Datei: %s\r\nFehler: %s"),
                       {FFilename, SicherungsFehler}),
                TMeldungsklang::Fehler);
            return false;
        }
        NeueSicherung = FSicherungen.LetzteSicherung();
    }
    // A read-only tournament file is the user's own: saving is what they asked for.
    fs::permissions(Pfad, fs::perms::owner_write, fs::perm_options::add, Fehler);

    if (FFilename.empty() || !DateinameBekanntS() || !FDaten.SaveToFile(Pfad)) {
        std::string Text = Format(
            Translate("GeneralMessages", "SaveError", "Die Datei \"%s\" konnte nicht gespeichert werden!"),
            {FFilename});
        if (!Trimmen(FDaten.SpeicherFehlerText()).empty())
            Text += "\r\n\r\n" + FDaten.SpeicherFehlerText();
        FRueckfragen.Fehler(Text);
        return false;
    }
    FDaten.SpeichernS = false;
    FWiederherstellungsOriginalDatei.clear();
    LetztenOrdnerMerken(FFilename);
    HistoryHinzufuegen(FFilename);
    // Only now, with the new file in place, may old copies go; failures only leave copies behind.
    try {
        FSicherungen.SicherungenBegrenzen(Pfad, FEinstellungen.MaxSicherungen, NeueSicherung);
    } catch (const std::exception&) {
    }
    Melden(FAnzeige.TurnierAnzeigen);
    Melden(FAnzeige.EinstellungenSchreiben);
    return true;
}

bool TDateiverwaltung::SchliessenOk() {
    if (!SpeichernFrage())
        return false;
    if (!FFilename.empty())
        FEinstellungen.LetzterDateiPfad = DateinameBekanntS() ? Ordner(FFilename) : FFilename;
    FDaten.Clear();
    FWiederherstellungsOriginalDatei.clear();
    SetFilename("");
    return true;
}

bool TDateiverwaltung::SicherungLaden(const fs::path& ASicherung, std::string_view AOriginal) {
    std::error_code Fehler;
    if (!fs::is_regular_file(ASicherung, Fehler)) {
        FRueckfragen.Fehler(LadeFehlerMeldung(PfadNachUtf8(ASicherung), std::string()));
        return false;
    }
    if (!SpeichernFrage())
        return false;
    TDaten Neu;
    if (!Neu.LoadFromFile(ASicherung)) {
        FRueckfragen.Fehler(LadeFehlerMeldung(PfadNachUtf8(ASicherung), Neu.LadeFehlerText()));
        return false;
    }
    FDaten.Assign(Neu);
    // Unsaved on purpose: the working state lives only in memory until the user saves it.
    FDaten.SpeichernS = true;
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

} // namespace rundora
