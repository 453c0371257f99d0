#pragma once

// The user's preferences as the settings file "Rundora.ini" holds them: every key with its
// default and the rules by which odd values are put right when read.

#include "app/Dateiverlauf.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rundora {

class TIniDatei;

// A colour as the platform stores it: 0x00BBGGRR, or a system colour with the top bit set.
using TFarbe = int32_t;
inline constexpr TFarbe FarbeWeiss = 0x00FFFFFF;
// The system's window-text colour.
inline constexpr TFarbe FarbeFenstertext = static_cast<TFarbe>(0x80000008u);

struct TSchriftEinstellungen {
    std::string Name = "Arial";
    int32_t Groesse = 12;
    TFarbe Farbe = FarbeFenstertext;
    int32_t Zeichensatz = 0;
    // -1: no style; otherwise bits: 1 italic, 2 bold, 4 underlined, 8 struck out.
    int32_t Stil = -1;
    TFarbe Hintergrund = FarbeWeiss;

    bool KursivS() const { return Stil > 0 && (Stil & 1) != 0; }
    bool FettS() const { return Stil > 0 && (Stil & 2) != 0; }
    bool UnterstrichenS() const { return Stil > 0 && (Stil & 4) != 0; }
    bool DurchgestrichenS() const { return Stil > 0 && (Stil & 8) != 0; }
};

// Window states as stored: only normal and maximized are kept.
inline constexpr int32_t FensterNormal = 0;
inline constexpr int32_t FensterMaximiert = 2;

inline constexpr int MaxDateiverlauf = 9;

struct TProgrammEinstellungen {
    std::string Sprache = "de";
    bool SplashScreenS = true;
    bool EinleitungBeimStartS = true;
    bool AutoSicherungenS = true;
    // Backups kept per tournament file: 0 (no limit), 5, 10, 20 or 50.
    int32_t MaxSicherungen = 10;
    // Address of the version file the update check asks; empty: no check. Only read: the
    // program never writes it, so an address put into the file by hand stays.
    std::string UpdateAdresse;

    int32_t Fensterzustand = FensterMaximiert;
    // The outer size of the restored window; only sizes above 100 pixels are kept.
    std::optional<int32_t> Hoehe;
    std::optional<int32_t> Breite;

    TSchriftEinstellungen Schrift;

    // Folder of the last opened or saved file, with a trailing separator; empty: none.
    std::string LetzterDateiPfad;
    THistoryMenuList Dateiverlauf{MaxDateiverlauf, false, false};
};

// 0, 5, 10, 20 and 50 stay; every other count gives 10.
int32_t MaxSicherungenNormalisieren(int32_t AAnzahl);
// 0 and 2 stay; every other state gives 2 (maximized).
int32_t FensterzustandNormalisieren(int32_t AZustand);

// Reads every key; missing or unreadable values give their defaults. The language is the start
// language when that is not blank, else the stored one. A last folder that no longer exists is
// not taken.
TProgrammEinstellungen EinstellungenLesen(const TIniDatei& AIni, std::string_view AStartSprachcode);

// Writes every key into AIni; the caller saves the file. Keys this program does not know, and
// the column-width sections, stay as they are. AAktiveSprache is the code now in use.
void EinstellungenSchreiben(TIniDatei& AIni, const TProgrammEinstellungen& AEinstellungen,
                            std::string_view AAktiveSprache);

// Reads, changes and writes the settings file in one go; write failures are not reported.
void EinstellungenSpeichern(const TProgrammEinstellungen& AEinstellungen, std::string_view AAktiveSprache);

} // namespace rundora
