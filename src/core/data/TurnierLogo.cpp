/*
 * Turns a picture file into a TLogoDatei held in memory. The kind is judged from the file's
 * extension alone, and the size is checked against MaxLogoBytes before any byte is read. Every
 * refusal is a TDatenFehler carrying a translated text.
 */
#include "data/TurnierLogo.h"

#include "data/DatenFehler.h"
#include "data/Typen.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <fstream>

namespace rundora {

std::string LogoFormatVonDatei(const std::string& AName) {
    // The extension is lowercased, so "Logo.JPEG" gives "jpg"; a name without an extension gives
    // an empty string, which LogoFormatGueltig then refuses.
    const std::string Endung = AsciiKlein(std::filesystem::path(AName).extension().string());
    if (Endung == ".png")
        return "png";
    if (Endung == ".jpg" || Endung == ".jpeg")
        return "jpg";
    if (Endung == ".bmp")
        return "bmp";
    return {};
}

bool LogoFormatGueltig(const std::string& AFormat) {
    const std::string Format = AsciiKlein(AFormat);
    // Accepts "jpeg" as well, although LogoFormatVonDatei maps that extension to "jpg".
    return Format == "png" || Format == "jpg" || Format == "jpeg" || Format == "bmp";
}

TLogoDatei LogoDateiLaden(const std::filesystem::path& APfad) {
    TLogoDatei Logo;
    Logo.Dateiname = APfad.filename().string();
    Logo.Format = LogoFormatVonDatei(Logo.Dateiname);
    if (!LogoFormatGueltig(Logo.Format))
        throw TDatenFehler(Translate("TournamentInfo", "FormatError",
                                     "Bitte wähle eine PNG-, JPG-, JPEG- oder BMP-Datei aus."));

    const std::string LeseFehler =
        Translate("TournamentInfo", "ReadError", "Das Turnierlogo konnte nicht gelesen werden.");
    std::ifstream Datei(APfad, std::ios::binary);
    if (!Datei)
        throw TDatenFehler(LeseFehler);
    Datei.seekg(0, std::ios::end);
    const std::streamoff Groesse = Datei.tellg();
    if (Groesse < 0)
        throw TDatenFehler(LeseFehler);
    // MaxLogoBytes is 10485760 = 10 × 1024 × 1024 bytes, the 10 MB the message names.
    if (static_cast<uint64_t>(Groesse) > MaxLogoBytes)
        throw TDatenFehler(
            Format(Translate("TournamentInfo", "SizeError",
                             "Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit maximal %d MB aus."),
                   {int64_t(10)}));
    Datei.seekg(0, std::ios::beg);
    Logo.Daten.resize(static_cast<std::size_t>(Groesse));
    Datei.read(reinterpret_cast<char*>(Logo.Daten.data()), Groesse);
    // Shrinks to the bytes actually read, in case the file got shorter after its size was taken;
    // an empty result, as from an empty file, is refused.
    Logo.Daten.resize(static_cast<std::size_t>(Datei.gcount()));
    if (Logo.Daten.empty())
        throw TDatenFehler(LeseFehler);
    return Logo;
}

} // namespace rundora
