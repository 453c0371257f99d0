/*
 * Reads version strings of up to four dot-separated decimal parts into TVersion, compares them
 * part by part, and turns the text the version endpoint sent into an upgrade, downgrade, no-change
 * or error verdict. The answer is read as an INI text, and only its key Version in section Rundora
 * counts. The remaining functions build the texts shown to the user and write the hand-over file
 * for the external updater, reporting a write failure through TRueckfragen.
 */
#include "app/Aktualisierung.h"

#include "app/Einstellungsdatei.h"
#include "app/Versionstitel.h"
#include "data/DateiZugriff.h"
#include "texts/Format.h"
#include "texts/Pfadtext.h"
#include "texts/Rueckfragen.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <vector>

namespace rundora {

namespace {

// A run of decimal digits only, within 32 bits; anything else reads as 0.
int32_t Teil(std::string_view ALauf) {
    // The digit check comes first because from_chars would accept a leading minus; so "12" gives
    // 12, while "-3", "1a" and "" give 0.
    int32_t Wert = 0;
    const bool ZiffernS = !ALauf.empty() && std::all_of(ALauf.begin(), ALauf.end(),
                                                        [](char C) { return C >= '0' && C <= '9'; });
    if (!ZiffernS)
        return 0;
    const auto [Ende, Fehler] = std::from_chars(ALauf.data(), ALauf.data() + ALauf.size(), Wert);
    // A run too large for 32 bits makes from_chars report an out-of-range error, so "99999999999"
    // also gives 0.
    return Fehler == std::errc() && Ende == ALauf.data() + ALauf.size() ? Wert : 0;
}

// Splits at '.', skipping empty runs and keeping at most four: "1..2.3.4.5" gives "1", "2", "3",
// "4". For "1.2" the first pass takes "1", the second finds no dot, takes "2" up to the end and
// moves Anfang past the size, which ends the loop.
std::vector<std::string_view> Laeufe(std::string_view AText) {
    std::vector<std::string_view> Ergebnis;
    std::size_t Anfang = 0;
    while (Anfang <= AText.size() && Ergebnis.size() < 4) {
        const std::size_t Punkt = std::min(AText.find('.', Anfang), AText.size());
        if (Punkt > Anfang)
            Ergebnis.push_back(AText.substr(Anfang, Punkt - Anfang));
        Anfang = Punkt + 1;
    }
    return Ergebnis;
}

} // namespace

TVersion::TVersion(int32_t AMajor, int32_t AMinor, int32_t APatch, int32_t ABuild)
    : FMajor(AMajor), FMinor(AMinor), FPatch(APatch), FBuild(ABuild) {}

TVersion TVersion::Programm() {
    TVersion Version;
    Version.SetData(RUNDORA_VERSION);
    return Version;
}

void TVersion::SetData(std::string_view AText) {
    // Zero-filled so that missing parts stay 0: "3.1" becomes 3.1.0.0. Laeufe returns at most four
    // runs, so every index fits.
    std::array<int32_t, 4> Teile{};
    const std::vector<std::string_view> L = Laeufe(AText);
    for (std::size_t I = 0; I < L.size(); ++I)
        Teile[I] = Teil(L[I]);
    *this = TVersion(Teile[0], Teile[1], Teile[2], Teile[3]);
}

int64_t TVersion::CompareTo(const TVersion& AOther) const {
    const std::array<int32_t, 4> Selbst{FMajor, FMinor, FPatch, FBuild};
    const std::array<int32_t, 4> Andere{AOther.FMajor, AOther.FMinor, AOther.FPatch, AOther.FBuild};
    for (std::size_t I = 0; I < Selbst.size(); ++I)
        if (Selbst[I] != Andere[I])
            return static_cast<int64_t>(Selbst[I]) - Andere[I];
    return 0;
}

std::string TVersion::ToString() const {
    return Format("%d.%d.%d.%d", {int64_t{FMajor}, int64_t{FMinor}, int64_t{FPatch}, int64_t{FBuild}});
}

std::optional<std::string> VersionAusAntwort(std::string_view AAntwort) {
    // A blank answer is refused before it is parsed as INI text.
    if (IstLeer(AAntwort))
        return std::nullopt;
    const std::optional<std::string> Wert = TIniDatei::AusText(AAntwort).Wert("Rundora", "Version");
    if (!Wert || IstLeer(*Wert))
        return std::nullopt;
    return Trimmen(*Wert);
}

TPruefergebnis AntwortAuswerten(const TVersion& ACurrent, const std::optional<std::string>& AAntwort) {
    // A failed request (no answer) and an answer without the key both end here as utError.
    const std::optional<std::string> Wert = AAntwort ? VersionAusAntwort(*AAntwort) : std::nullopt;
    if (!Wert)
        return {TUpdateType::utError, {}};
    TPruefergebnis Ergebnis;
    Ergebnis.NeueVersion.SetData(*Wert);
    if (ACurrent.NullS() || Ergebnis.NeueVersion.NullS())
        Ergebnis.Status = TUpdateType::utError;
    else if (const int64_t Vergleich = ACurrent.CompareTo(Ergebnis.NeueVersion); Vergleich == 0)
        Ergebnis.Status = TUpdateType::utNone;
    else
        Ergebnis.Status = Vergleich < 0 ? TUpdateType::utUpgrade : TUpdateType::utDowngrade;
    return Ergebnis;
}

bool UpdateAnbietenS(TUpdateType AStatus, bool AAktualisatorVorhandenS) {
    return AStatus == TUpdateType::utUpgrade && AAktualisatorVorhandenS;
}

std::string UpdateAngebotText(const TVersion& ACurrent, const TVersion& ANeu) {
    return Format(
        Translate("GeneralMessages", "UpdateAvailable",
                  "Es ist eine neue Version des Rundoras verfügbar.\r\n\r\nInstallierte Version: "
                  "%s\r\nVerfügbare Version: %s\r\n\r\nSoll der Rundora jetzt aktualisiert werden?"),
        {ACurrent.ToString(), ANeu.ToString()});
}

std::string UpdaterFehlerText(const std::string& ADatei) {
    return Format(Translate("GeneralMessages", "UpdaterError",
                            "Es ist ein Fehler beim Aktualisieren aufgetreten!\r\nDie Datei \"%s\" konnte "
                            "nicht gespeichert werden."),
                  {ADatei});
}

std::string UebergabeText(std::string_view AFenstertitel, std::string_view AProgrammpfad,
                          int32_t ASchriftgroesse, std::string_view ASchriftname) {
    std::string Text;
    // The lines come in a fixed order, each one, including the last, followed by CR LF; the font
    // line for size 12 and name Arial reads "12 Arial".
    for (const std::string& Zeile :
         {Versionstitel(), std::string(AFenstertitel), std::string(AProgrammpfad), std::string("Rundora"),
          Format("%d %s", {int64_t{ASchriftgroesse}, std::string(ASchriftname)})})
        Text += Zeile + "\r\n";
    return Text;
}

bool UebergabeDateiSchreiben(const std::filesystem::path& AOrdner, const std::string& AInhalt,
                             TRueckfragen& ARueckfragen) {
    const std::filesystem::path Datei = AOrdner / UebergabeDateiname;
    std::error_code Fehler;
    // Owner read and write are added to a file left over from an earlier run so that it can be
    // replaced. Errors of exists and permissions go into Fehler and are ignored; the replacement
    // alone decides success.
    if (std::filesystem::exists(Datei, Fehler))
        std::filesystem::permissions(Datei,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, Fehler);
    std::string Grund;
    // The reason DateiSicherErsetzen gives is shown below the translated message.
    if (!DateiSicherErsetzen(Datei, AInhalt, Grund)) {
        ARueckfragen.Fehler(UpdaterFehlerText(PfadNachUtf8(Datei)) + "\r\n\r\n" + Grund);
        return false;
    }
    return true;
}

} // namespace rundora
