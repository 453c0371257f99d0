/*
 * Maps the program's preferences to and from the settings file's sections and keys. Reading falls
 * back to defaults and puts odd values right; writing normalizes the window state, backup count
 * and style again, so those values are stored in one of their allowed forms.
 * EinstellungenSpeichern loads the existing file, writes every key into it and saves it.
 */
#include "app/Programmeinstellungen.h"

#include "app/Einstellungsdatei.h"
#include "data/DateiZugriff.h"
#include "texts/Textwerkzeuge.h"

#include <filesystem>

namespace rundora {

namespace {

constexpr std::string_view Settings = "Settings";
constexpr std::string_view MainForm = "MainForm";
constexpr std::string_view Font = "Font";
constexpr std::string_view Files = "Files";
constexpr std::string_view FileHistory = "FileHistory";

constexpr int32_t MindestFenstermass = 100;

std::optional<int32_t> Fenstermass(const TIniDatei& AIni, std::string_view AKey) {
    const int32_t Wert = AIni.LiesGanzzahl(MainForm, AKey, 0);
    // Only values strictly above 100 count; a missing key reads as 0 and, like exactly 100, gives
    // no size.
    if (Wert > MindestFenstermass)
        return Wert;
    return std::nullopt;
}

// Appending an empty component adds a trailing separator: "/home/a/Turniere" becomes
// "/home/a/Turniere/"; a path already ending in one has no filename and stays as it is.
std::string MitTrenner(const std::string& AOrdner) {
    std::filesystem::path Pfad = Utf8NachPfad(AOrdner);
    if (Pfad.has_filename())
        Pfad /= "";
    return PfadNachUtf8(Pfad);
}

} // namespace

// Any count not listed, negatives included, falls back to 10.
int32_t MaxSicherungenNormalisieren(int32_t AAnzahl) {
    switch (AAnzahl) {
    case 0:
    case 5:
    case 10:
    case 20:
    case 50:
        return AAnzahl;
    default:
        return 10;
    }
}

int32_t FensterzustandNormalisieren(int32_t AZustand) {
    // Any state other than normal, a stored 1 for example, is taken as maximized.
    return AZustand == FensterNormal ? FensterNormal : FensterMaximiert;
}

TProgrammEinstellungen EinstellungenLesen(const TIniDatei& AIni, std::string_view AStartSprachcode) {
    TProgrammEinstellungen E;
    // A non-blank start language wins over the stored one; either way surrounding blanks are
    // removed.
    E.Sprache = IstLeer(AStartSprachcode) ? Trimmen(AIni.LiesText(Settings, "Language", "de"))
                                          : Trimmen(AStartSprachcode);

    E.Fensterzustand =
        FensterzustandNormalisieren(AIni.LiesGanzzahl(MainForm, "WindowState", FensterMaximiert));
    E.Hoehe = Fenstermass(AIni, "Height");
    E.Breite = Fenstermass(AIni, "Width");

    TSchriftEinstellungen& S = E.Schrift;
    S.Name = Trimmen(AIni.LiesText(Font, "FontName", ""));
    // A blank or missing font name falls back to Arial.
    if (S.Name.empty())
        S.Name = "Arial";
    S.Groesse = AIni.LiesGanzzahl(Font, "FontSize", 12);
    S.Farbe = AIni.LiesGanzzahl(Font, "FontColor", FarbeFenstertext);
    S.Zeichensatz = AIni.LiesGanzzahl(Font, "FontCharSet", 0);
    S.Stil = AIni.LiesGanzzahl(Font, "FontStyle", -1);
    // Zero and negative styles all mean no style and are kept as -1, so the style checks only ever
    // see positive bit sets.
    if (S.Stil <= 0)
        S.Stil = -1;
    // The background comes from the font section, else from MainForm's BackColor key, else white.
    S.Hintergrund =
        AIni.LiesGanzzahl(Font, "BackColor", AIni.LiesGanzzahl(MainForm, "BackColor", FarbeWeiss));

    const std::string Ordner = Trimmen(AIni.LiesText(Files, "LastFilePath", ""));
    std::error_code Fehler;
    // The folder is kept only while it is still a directory; the error_code overload turns a
    // failing check into "no folder" instead of an exception.
    if (!Ordner.empty() && std::filesystem::is_directory(Utf8NachPfad(Ordner), Fehler))
        E.LetzterDateiPfad = MitTrenner(Ordner);
    E.Dateiverlauf.LoadFromStream(AIni, FileHistory);

    E.SplashScreenS = AIni.LiesBool(Settings, "ShowSplashScreen", true);
    E.EinleitungBeimStartS = AIni.LiesBool(Settings, "ShowIntroduction", true);
    E.AutoSicherungenS = AIni.LiesBool(Settings, "AutoBackupsEnabled", true);
    E.MaxSicherungen = MaxSicherungenNormalisieren(AIni.LiesGanzzahl(Settings, "AutoBackupsMax", 10));
    E.UpdateAdresse = Trimmen(AIni.LiesText(Settings, "UpdateUrl", ""));
    return E;
}

void EinstellungenSchreiben(TIniDatei& AIni, const TProgrammEinstellungen& E,
                            std::string_view AAktiveSprache) {
    AIni.SchreibeGanzzahl(MainForm, "WindowState", FensterzustandNormalisieren(E.Fensterzustand));
    // A size that is not known is not written at all.
    if (E.Hoehe)
        AIni.SchreibeGanzzahl(MainForm, "Height", *E.Hoehe);
    if (E.Breite)
        AIni.SchreibeGanzzahl(MainForm, "Width", *E.Breite);
    if (!E.LetzterDateiPfad.empty())
        AIni.SchreibeText(Files, "LastFilePath", MitTrenner(E.LetzterDateiPfad));

    // The language written is the one in use, not E.Sprache.
    AIni.SchreibeText(Settings, "Language", AAktiveSprache);
    AIni.SchreibeBool(Settings, "ShowSplashScreen", E.SplashScreenS);
    AIni.SchreibeBool(Settings, "ShowIntroduction", E.EinleitungBeimStartS);
    AIni.SchreibeBool(Settings, "AutoBackupsEnabled", E.AutoSicherungenS);
    AIni.SchreibeGanzzahl(Settings, "AutoBackupsMax", MaxSicherungenNormalisieren(E.MaxSicherungen));

    E.Dateiverlauf.SaveToStream(AIni, FileHistory, true);

    const TSchriftEinstellungen& S = E.Schrift;
    AIni.SchreibeText(Font, "FontName", S.Name);
    AIni.SchreibeGanzzahl(Font, "FontSize", S.Groesse);
    AIni.SchreibeGanzzahl(Font, "FontColor", S.Farbe);
    AIni.SchreibeGanzzahl(Font, "FontCharSet", S.Zeichensatz);
    // The style is written as -1 for zero or negative values, matching how it is read.
    AIni.SchreibeGanzzahl(Font, "FontStyle", S.Stil <= 0 ? -1 : S.Stil);
    AIni.SchreibeGanzzahl(Font, "BackColor", S.Hintergrund);
}

void EinstellungenSpeichern(const TProgrammEinstellungen& AEinstellungen, std::string_view AAktiveSprache) {
    const std::filesystem::path Datei = IniDateiname();
    TIniDatei Ini;
    // Loading first means the existing file's contents are the starting point the keys are written
    // into before saving.
    Ini.Laden(Datei);
    EinstellungenSchreiben(Ini, AEinstellungen, AAktiveSprache);
    Ini.Speichern(Datei);
}

} // namespace rundora
