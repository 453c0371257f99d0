/*
 * Declares the tournament's data records, each comparable field by field through a defaulted
 * operator==, and the enumerations their fields use. It also holds the fixed limits of a
 * tournament and two helpers per enumeration: EnumName, whose name tables live in Typen.cpp, and
 * EnumAnzahl, whose counts bound the ordinals. An enumeration, its name table and its EnumAnzahl
 * value must change together.
 */
#pragma once

// The plain records and enumerations of a tournament. Their ordinal values are stored in the
// tournament file, so the order of every enumeration is fixed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rundora {

// Day number (0 = first tournament day) plus the time of day as a fraction. Files of the oldest
// versions held calendar dates here (days since 30 December 1899).
using TDateTime = double;

// Values 0 to 7; EnumAnzahl<TRundentyp>() is 8, so a new round type goes at the end and raises
// that count.
enum class TRundentyp : int32_t {
    rtPunkterunde,
    rtHinRueck,
    rtGruppenspiele,
    rtZwischenrunde,
    rtPlatzierung,
    rtHalbfinale,
    rtFinale,
    rtPlatz3
};

// ssOffen is 0, so a default-built TSpielRec starts as an open match.
enum class TSpielStatus : int32_t {
    ssOffen,
    ssGespielt,
    ssM1NichtAngetreten,
    ssM2NichtAngetreten,
    ssBeideNichtAngetreten,
    ssOhneWertung,
    ssM1Abgebrochen,
    ssM2Abgebrochen
};

enum class TSpielverlauf : int32_t { svNormal, svAnnuliert, svAbgebrochen, svAbwesend };

enum class TSpieltyp : int32_t { stEinfach, stHinRueck, stMeisterschaft };

enum class TFinaltyp : int32_t { ftHalbfinale, ftFinale, ftKein };

enum class THalleVerwendet : int32_t { hvHerren, hvDamen, hvGemeinsam };

enum class THalleFinale : int32_t { hfKein, hfHerren, hfDamen, hfGemeinsam };

enum class TMannschaftGrenzenStatus : int32_t { mgsOk, mgsGesamt, mgsKategorie };

struct TSpielerRec {
    int32_t Id = 0;
    std::string Vorname;
    std::string Nachname;
    std::string Nummer;
    std::string Daten;

    bool operator==(const TSpielerRec&) const = default;
};
using TSpielerListe = std::vector<TSpielerRec>;

struct TMannschaftRec {
    int32_t Id = 0;
    std::string Nation;
    std::string Verein;
    std::string Name;
    bool DamenS = false;
    bool GastS = false;
    int32_t Gruppe = 0;
    TSpielerListe Spieler;

    bool operator==(const TMannschaftRec&) const = default;
};
using TMannschaftenListe = std::vector<TMannschaftRec>;

struct THalleRec {
    int32_t Id = 0;
    std::string Name;
    THalleVerwendet Verwendet = THalleVerwendet::hvHerren;
    THalleFinale Finale = THalleFinale::hfKein;

    bool operator==(const THalleRec&) const = default;
};
using THallenListe = std::vector<THalleRec>;

struct TSpielertoreRec {
    int32_t Id = 0;
    int32_t Tore = 0;
    int32_t VerlaengerungTore = 0;
    int32_t StrafwurfTore = 0;
    int32_t Eigentore = 0;
    int32_t VerlaengerungEigentore = 0;

    bool operator==(const TSpielertoreRec&) const = default;
};
using TSpielertoreListe = std::vector<TSpielertoreRec>;

// Zeit is a TDateTime: 1.5 is the second tournament day at 12:00 (trunc gives 1, plus 1 gives day
// 2; 0.5 × 1440 = 720 minutes).
struct TSpielRec {
    int32_t Id = 0;
    int32_t SpielNr = 0;
    TDateTime Zeit = 0;
    int32_t IdM1 = 0;
    int32_t IdM2 = 0;
    int32_t IdHalle = 0;
    TRundentyp Runde = TRundentyp::rtPunkterunde;
    TSpielStatus SpielStatus = TSpielStatus::ssOffen;
    TSpielverlauf Spielverlauf = TSpielverlauf::svNormal;
    int32_t AbnormaleMannschaft = 0;
    int32_t BevorzugteMannschaft = 0;
    std::array<int32_t, 2> Tore{};
    std::array<int32_t, 2> VerlaengerungTore{};
    std::array<int32_t, 2> FreiwurfTreffer{};
    std::array<TSpielertoreListe, 2> Spielertore;
    bool TischprotokollNeuS = false;
    std::array<bool, 2> MannschaftsplanNeuS{};

    // The defaulted comparison includes the nested Spielertore lists, so two matches are equal
    // only when all their scorer entries match in order.
    bool operator==(const TSpielRec&) const = default;
};
using TSpieleListe = std::vector<TSpielRec>;

struct TTabellenEntscheidungRec {
    bool DamenS = false;
    int32_t Auswahl = 0;
    int32_t Id1 = 0;
    int32_t Id2 = 0;
    int32_t GewinnerId = 0;

    bool operator==(const TTabellenEntscheidungRec&) const = default;
};
using TTabellenEntscheidungListe = std::vector<TTabellenEntscheidungRec>;

// A match lasts 1 to 30 minutes, 20 in a new tournament.
inline constexpr int MinSpielMinuten = 1;
inline constexpr int MaxSpielMinuten = 30;
inline constexpr int StandardSpielMinuten = 20;

struct TEinstellungen {
    TSpieltyp Spieltyp = TSpieltyp::stEinfach;
    // 8.0 / 24.0 is 480 of 1440 minutes, 08:00 on the first day; Ende at 0.75 is 18:00.
    TDateTime Zeit = 8.0 / 24.0;
    TDateTime Ende = 18.0 / 24.0;
    // Starts at StandardSpielMinuten, within MinSpielMinuten to MaxSpielMinuten.
    int32_t Minuten = StandardSpielMinuten;
    TFinaltyp Finaltyp = TFinaltyp::ftHalbfinale;
    int32_t HinRueckAnzahl = 1;
    bool GruppenS = true;
    bool ZwischenrundeS = true;
    bool VorrundePlatzierungS = true;
    bool GastFolgerundenS = true;

    bool operator==(const TEinstellungen&) const = default;
};

// Per-category arrays are indexed 0 = men, 1 = women.
inline constexpr int KategorieIndex(bool ADamenS) {
    return ADamenS ? 1 : 0;
}

// Limits of the team stock.
inline constexpr int MaxMannschaften = 36;
// Twice 18 is 36, so both categories can be full at once within MaxMannschaften.
inline constexpr int MaxMannschaftenKategorie = 18;
inline constexpr int MaxHallen = 4;
inline constexpr int MaxSpielerProMannschaft = 6;
inline constexpr int MaxTurniertage = 9;
inline constexpr int MaxHinRueckAnzahl = 9;
// 65535 is 2^16 − 1, the largest value of an unsigned 16-bit count.
inline constexpr std::size_t MaxTextBytes = 65535;
// 10485760 bytes is 10 × 1024 × 1024, the 10 MB that the logo size message names.
inline constexpr std::size_t MaxLogoBytes = 10485760;

// Enumeration names as they appear in the command line's JSON and in tests.
const char* EnumName(TRundentyp AWert);
const char* EnumName(TSpielStatus AWert);
const char* EnumName(TSpielverlauf AWert);
const char* EnumName(TSpieltyp AWert);
const char* EnumName(TFinaltyp AWert);
const char* EnumName(THalleVerwendet AWert);
const char* EnumName(THalleFinale AWert);
const char* EnumName(TMannschaftGrenzenStatus AWert);

// The number of values of each stored enumeration, for range checks when reading.
template <typename T> constexpr int32_t EnumAnzahl();
// Equals the number of values listed in TRundentyp, so the valid ordinals are 0 to 7.
template <> constexpr int32_t EnumAnzahl<TRundentyp>() {
    return 8;
}
template <> constexpr int32_t EnumAnzahl<TSpielStatus>() {
    return 8;
}
template <> constexpr int32_t EnumAnzahl<TSpielverlauf>() {
    // 4 matches svNormal to svAbwesend, ordinals 0 to 3.
    return 4;
}
template <> constexpr int32_t EnumAnzahl<TSpieltyp>() {
    return 3;
}
template <> constexpr int32_t EnumAnzahl<TFinaltyp>() {
    return 3;
}
template <> constexpr int32_t EnumAnzahl<THalleVerwendet>() {
    return 3;
}
template <> constexpr int32_t EnumAnzahl<THalleFinale>() {
    // 4, one more than THalleVerwendet's 3, because hfKein comes first.
    return 4;
}
template <> constexpr int32_t EnumAnzahl<TMannschaftGrenzenStatus>() {
    return 3;
}

} // namespace rundora
