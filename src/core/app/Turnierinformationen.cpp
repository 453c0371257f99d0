/*
 * Holds the tournament information dialog's state apart from its widgets. Init fills the three
 * text fields and the logo from the tournament, or empties them for a new one. The dialog edits
 * them through SetFeld and the logo commands, and Uebernehmen writes them back into the
 * tournament. Required-field checks look only at name and period. A logo is replaced only after a
 * chosen file passes both LogoDateiLaden and a check of its leading bytes; refusals and notices go
 * out through the shared TRueckfragen.
 */
#include "app/Turnierinformationen.h"

#include "app/Pflichtfelder.h"
#include "data/DatenFehler.h"
#include "data/TurnierLogo.h"
#include "texts/Pfadtext.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <array>

namespace rundora {

namespace {

// True only when ADaten holds at least N bytes and its first N equal AKopf; the size test comes
// first, so std::equal never reads past a shorter vector.
template <std::size_t N>
bool BeginntMit(const std::vector<uint8_t>& ADaten, const std::array<uint8_t, N>& AKopf) {
    return ADaten.size() >= N && std::equal(AKopf.begin(), AKopf.end(), ADaten.begin());
}

} // namespace

// Each text is looked up under the TournamentInfo section with the German wording as fallback, and
// a fresh set is built on every call.
TTurnierinformationenTexte TurnierinformationenTexte() {
    TTurnierinformationenTexte T;
    T.Titel = Translate("TournamentInfo", "FormCaption", "Turnierinformationen");
    T.Name = Translate("TournamentInfo", "LabelName", "T&urniername:");
    T.Zeitraum = Translate("TournamentInfo", "LabelPeriod", "&Zeitraum:");
    T.Veranstalter = Translate("TournamentInfo", "LabelOrganizer", "&Veranstalter:");
    T.Ok = Translate("TournamentInfo", "ButtonOk", "O&K");
    T.Abbrechen = Translate("TournamentInfo", "ButtonCancel", "&Abbrechen");
    T.LogoLaden = Translate("TournamentInfo", "LogoLoad", "Turnierlogo &laden");
    T.LogoEntfernen = Translate("TournamentInfo", "LogoRemove", "Turnierlogo &entfernen");
    T.LogoVorschau = Translate("TournamentInfo", "LogoPreview", "Turnierlogo (Vorschau)");
    return T;
}

// For a new tournament ADaten is not read at all: every field and the logo are cleared and the
// method returns. The start field is left as it is in both cases.
void TTurnierinformationenZustand::Init(const TDaten& ADaten, bool ANeuS) {
    if (ANeuS) {
        for (std::string& Feld : FFelder)
            Feld.clear();
        LogoEntfernen();
        return;
    }
    FFelder[fName] = ADaten.Name;
    FFelder[fZeitraum] = ADaten.Zeit;
    FFelder[fVeranstalter] = ADaten.Veranstalter;
    FLogoDateiname = ADaten.TurnierLogoDateiname;
    FLogoFormat = ADaten.TurnierLogoFormat;
    FLogoDaten = ADaten.TurnierLogoDaten;
}

void TTurnierinformationenZustand::SetFeld(TFeld AFeld, const std::string& AText) {
    FFelder[AFeld] = AText;
}

bool TTurnierinformationenZustand::OkMoeglichS() const {
    return !ErstesLeeresPflichtfeld().has_value();
}

std::optional<TTurnierinformationenZustand::TFeld>
TTurnierinformationenZustand::ErstesLeeresPflichtfeld() const {
    // The name is checked before the period, so when both are blank the name is reported; the
    // organiser is never checked.
    for (const TFeld Feld : {fName, fZeitraum})
        if (IstLeer(FFelder[Feld]))
            return Feld;
    return std::nullopt;
}

void TTurnierinformationenZustand::PflichtfeldMelden() const {
    if (const auto Feld = ErstesLeeresPflichtfeld()) {
        const TTurnierinformationenTexte X = TurnierinformationenTexte();
        // Only the name or the period can come back from ErstesLeeresPflichtfeld, so anything
        // other than the name shows the period's label.
        FRueckfragen.Ansagen(PflichtfeldFehltText(*Feld == fName ? X.Name : X.Zeitraum));
    }
}

bool TTurnierinformationenZustand::LogoVorhandenS() const {
    // A logo needs both bytes and a non-blank format; bytes with a blank format count as no logo,
    // and Uebernehmen would then clear the tournament's logo.
    return !FLogoDaten.empty() && !IstLeer(FLogoFormat);
}

TDateiwahl TTurnierinformationenZustand::Bildwahl(const std::string& AOrdner) const {
    TDateiwahl Wahl;
    Wahl.Titel = Translate("TournamentInfo", "PictureDialogTitle", "Öffne Bilddatei");
    Wahl.Ordner = AOrdner;
    Wahl.Filter =
        Translate("TournamentInfo", "PictureFilter",
                  "Alle unterstützten Bilddateien (*.png;*.jpg;*.jpeg;*.bmp)|*.png;*.jpg;*.jpeg;*.bmp|"
                  "PNG-Dateien (*.png)|*.png|JPEG-Dateien (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
                  "Bitmap-Dateien (*.bmp)|*.bmp");
    return Wahl;
}

bool TTurnierinformationenZustand::LogoLadenBefehl(const std::string& AOrdner) {
    const std::optional<std::string> Datei = FRueckfragen.DateiZumOeffnenWaehlen(Bildwahl(AOrdner));
    // A cancelled picture dialog yields no file and returns false without touching the logo; the
    // chosen UTF-8 name becomes a path before loading.
    return Datei && LogoLaden(Utf8NachPfad(*Datei));
}

bool TTurnierinformationenZustand::LogoLaden(const std::filesystem::path& APfad) {
    TLogoDatei Logo;
    // Load failures arrive as TDatenFehler; their message is reported and the current logo stays.
    // Other exceptions are not caught here.
    try {
        Logo = LogoDateiLaden(APfad);
    } catch (const TDatenFehler& E) {
        FRueckfragen.Fehler(E.what());
        return false;
    }
    // The extension alone is no proof: a renamed document would be stored and never shown.
    if (!LogoInhaltPasst(Logo.Format, Logo.Daten)) {
        FRueckfragen.Fehler(
            Translate("TournamentInfo", "ContentError", "Die Datei ist kein lesbares Bild dieses Typs."));
        return false;
    }
    // The three logo members are replaced together only after both checks have passed, so a
    // refused file leaves the previous logo whole.
    FLogoDateiname = std::move(Logo.Dateiname);
    FLogoFormat = std::move(Logo.Format);
    FLogoDaten = std::move(Logo.Daten);
    return true;
}

void TTurnierinformationenZustand::LogoEntfernen() {
    FLogoDateiname.clear();
    FLogoFormat.clear();
    FLogoDaten.clear();
}

void TTurnierinformationenZustand::Uebernehmen(TDaten& ADaten) const {
    ADaten.Name = FFelder[fName];
    ADaten.Zeit = FFelder[fZeitraum];
    ADaten.Veranstalter = FFelder[fVeranstalter];
    // Removing the logo in the dialog therefore removes it from the tournament on OK.
    if (LogoVorhandenS())
        ADaten.SetTurnierLogo(FLogoDateiname, FLogoFormat, FLogoDaten);
    else
        ADaten.ClearTurnierLogo();
    // Set even when no field or logo was edited.
    ADaten.SpeichernS = true;
    FRueckfragen.Ansagen(Translate("TournamentInfo", "Applied", "Turnierinformationen übernommen."));
}

bool LogoInhaltPasst(const std::string& AFormat, const std::vector<uint8_t>& ADaten) {
    // The format is trimmed and lowered in ASCII, so " PNG " matches "png". An unknown format
    // returns false, which LogoLaden reports as a content error.
    const std::string Format = AsciiKlein(Trimmen(AFormat));
    if (Format == "png")
        return BeginntMit(ADaten, std::array<uint8_t, 8>{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A});
    if (Format == "jpg" || Format == "jpeg")
        return BeginntMit(ADaten, std::array<uint8_t, 3>{0xFF, 0xD8, 0xFF});
    if (Format == "bmp")
        return BeginntMit(ADaten, std::array<uint8_t, 2>{'B', 'M'});
    return false;
}

} // namespace rundora
