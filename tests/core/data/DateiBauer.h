#pragma once

// Composes tournament files of every format version byte by byte, straight from the file layout,
// so that the reader can be tested with files the program itself no longer writes and with files
// no program would write. It shares nothing with the program's own writer on purpose: a fault in
// one must not hide in the other.

#include "data/Typen.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rundora::test {

using TBytes = std::vector<uint8_t>;

// Where an item of a certain kind starts in a composed file; the hostile-file tests overwrite
// exactly these places.
enum class TMarkenArt {
    Anzahl,      // an Int32 count (logo bytes, halls, teams, players, matches, scorers, decisions)
    Zeit,        // a Time
    Seite,       // IdM1 or IdM2 of a match
    Aufzaehlung, // an Enum
    Textlaenge,  // the 16-bit length of a text
    Turniertage, // TurniertageAnzahl
    Punkte,      // PunkteSieg
    Ganzzahl,    // any other Int32 (ids, goals, minutes, groups, ...)
};

struct TMarke {
    TMarkenArt Art;
    std::size_t Position;
};

class TDateiBauer {
public:
    explicit TDateiBauer(int AVersion) : FVersion(AVersion) {}

    int Version() const { return FVersion; }
    bool Ab(int AVersion) const { return FVersion >= AVersion; }
    const TBytes& Daten() const { return FDaten; }
    const std::vector<TMarke>& Marken() const { return FMarken; }

    // --- primitives ---

    TDateiBauer& Int32(int32_t AWert, TMarkenArt AArt = TMarkenArt::Ganzzahl) {
        Markieren(AArt);
        const auto u = static_cast<uint32_t>(AWert);
        for (int Schiebung = 24; Schiebung >= 0; Schiebung -= 8)
            FDaten.push_back(static_cast<uint8_t>(u >> Schiebung));
        return *this;
    }
    TDateiBauer& Bool(bool AWert) { return Int32(AWert ? 1 : 0); }
    template <typename TEnum> TDateiBauer& Enum(TEnum AWert) {
        return Int32(static_cast<int32_t>(AWert), TMarkenArt::Aufzaehlung);
    }
    // Times are the processor's double, least significant byte first.
    TDateiBauer& Zeit(double AWert) {
        Markieren(TMarkenArt::Zeit);
        uint64_t u = 0;
        std::memcpy(&u, &AWert, sizeof u);
        for (int i = 0; i < 8; ++i)
            FDaten.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    // A text as given (UTF-8 from version 2 on, Windows-1252 for the magic and version 1).
    TDateiBauer& Text(std::string_view ABytes) {
        if (ABytes.size() > 65535)
            throw std::length_error("text too long for the file");
        return TextMitLaenge(static_cast<uint16_t>(ABytes.size()), ABytes);
    }
    // A length that need not match the bytes that follow.
    TDateiBauer& TextMitLaenge(uint16_t ALaenge, std::string_view ABytes) {
        Markieren(TMarkenArt::Textlaenge);
        FDaten.push_back(static_cast<uint8_t>(ALaenge >> 8));
        FDaten.push_back(static_cast<uint8_t>(ALaenge & 0xFF));
        return Roh(ABytes);
    }
    TDateiBauer& Bytes(const TBytes& ABytes, std::optional<int32_t> AAnzahl = std::nullopt) {
        Int32(AAnzahl.value_or(static_cast<int32_t>(ABytes.size())), TMarkenArt::Anzahl);
        FDaten.insert(FDaten.end(), ABytes.begin(), ABytes.end());
        return *this;
    }
    TDateiBauer& Roh(std::string_view ABytes) {
        FDaten.insert(FDaten.end(), ABytes.begin(), ABytes.end());
        return *this;
    }
    TDateiBauer& Roh(const TBytes& ABytes) {
        FDaten.insert(FDaten.end(), ABytes.begin(), ABytes.end());
        return *this;
    }
    TDateiBauer& Anzahl(int32_t AWert) { return Int32(AWert, TMarkenArt::Anzahl); }

    // --- items of the layout ---

    TDateiBauer& Magie() {
        char Puffer[8];
        std::snprintf(Puffer, sizeof Puffer, "RDX%02d", FVersion);
        return Text(Puffer);
    }

    TDateiBauer& Halle(const THalleRec& AHalle) {
        Int32(AHalle.Id).Text(AHalle.Name);
        return Enum(AHalle.Verwendet).Enum(AHalle.Finale);
    }

    // A team up to its group; the player count and the players follow separately.
    TDateiBauer& MannschaftKopf(const TMannschaftRec& AMannschaft) {
        Int32(AMannschaft.Id).Text(AMannschaft.Nation).Text(AMannschaft.Verein).Text(AMannschaft.Name);
        return Bool(AMannschaft.DamenS).Bool(AMannschaft.GastS).Int32(AMannschaft.Gruppe);
    }
    TDateiBauer& Spieler(const TSpielerRec& ASpieler) {
        Int32(ASpieler.Id).Text(ASpieler.Vorname).Text(ASpieler.Nachname).Text(ASpieler.Nummer);
        return Text(ASpieler.Daten);
    }
    TDateiBauer& Mannschaft(const TMannschaftRec& AMannschaft) {
        MannschaftKopf(AMannschaft).Anzahl(static_cast<int32_t>(AMannschaft.Spieler.size()));
        for (const auto& s : AMannschaft.Spieler)
            Spieler(s);
        return *this;
    }

    TDateiBauer& Einstellungen(const TEinstellungen& AEinstellungen) {
        Enum(AEinstellungen.Spieltyp).Zeit(AEinstellungen.Zeit);
        if (Ab(12))
            Zeit(AEinstellungen.Ende);
        Int32(AEinstellungen.Minuten).Enum(AEinstellungen.Finaltyp).Int32(AEinstellungen.HinRueckAnzahl);
        Bool(AEinstellungen.GruppenS)
            .Bool(AEinstellungen.ZwischenrundeS)
            .Bool(AEinstellungen.VorrundePlatzierungS);
        if (Ab(11))
            Bool(AEinstellungen.GastFolgerundenS);
        return *this;
    }

    // The file order of a scorer entry differs from the record's.
    TDateiBauer& Spielertor(const TSpielertoreRec& ATor) {
        Int32(ATor.Id).Int32(ATor.Tore);
        if (Ab(6))
            Int32(ATor.StrafwurfTore).Int32(ATor.Eigentore);
        if (Ab(7))
            Int32(ATor.VerlaengerungTore).Int32(ATor.VerlaengerungEigentore);
        return *this;
    }

    // A match up to its regular-time goals (and, from version 7, extra time and free throws);
    // the scorer lists and the renewal flags follow separately.
    TDateiBauer& SpielKopf(const TSpielRec& ASpiel) {
        Int32(ASpiel.Id);
        if (Ab(3))
            Int32(ASpiel.SpielNr).Enum(ASpiel.SpielStatus);
        Zeit(ASpiel.Zeit);
        Int32(ASpiel.IdM1, TMarkenArt::Seite).Int32(ASpiel.IdM2, TMarkenArt::Seite).Int32(ASpiel.IdHalle);
        Enum(ASpiel.Runde).Enum(ASpiel.Spielverlauf);
        Int32(ASpiel.AbnormaleMannschaft).Int32(ASpiel.BevorzugteMannschaft);
        Int32(ASpiel.Tore[0]).Int32(ASpiel.Tore[1]);
        if (Ab(7)) {
            Int32(ASpiel.VerlaengerungTore[0]).Int32(ASpiel.VerlaengerungTore[1]);
            Int32(ASpiel.FreiwurfTreffer[0]).Int32(ASpiel.FreiwurfTreffer[1]);
        }
        return *this;
    }
    TDateiBauer& SpielFlags(const TSpielRec& ASpiel) {
        if (Ab(10))
            Bool(ASpiel.TischprotokollNeuS)
                .Bool(ASpiel.MannschaftsplanNeuS[0])
                .Bool(ASpiel.MannschaftsplanNeuS[1]);
        return *this;
    }
    TDateiBauer& Spiel(const TSpielRec& ASpiel) {
        SpielKopf(ASpiel);
        for (const auto& Liste : ASpiel.Spielertore) {
            Anzahl(static_cast<int32_t>(Liste.size()));
            for (const auto& t : Liste)
                Spielertor(t);
        }
        return SpielFlags(ASpiel);
    }

    TDateiBauer& Entscheidung(const TTabellenEntscheidungRec& AEntscheidung) {
        Bool(AEntscheidung.DamenS)
            .Int32(AEntscheidung.Auswahl)
            .Int32(AEntscheidung.Id1)
            .Int32(AEntscheidung.Id2);
        return Int32(AEntscheidung.GewinnerId);
    }

private:
    void Markieren(TMarkenArt AArt) { FMarken.push_back({AArt, FDaten.size()}); }

    int FVersion;
    TBytes FDaten;
    std::vector<TMarke> FMarken;
};

// Everything a file of the newest version holds, plus a few ways to make it wrong. Lists are
// written in the given order; the teams are not sorted.
struct TDateiInhalt {
    std::string Name;
    std::string Zeit;
    std::string Veranstalter;
    std::string LogoDateiname;
    std::string LogoFormat;
    TBytes Logo;
    int32_t PunkteSieg = 2;
    bool FinalspieleZusammenhaltenS = false;
    int32_t TurniertageAnzahl = 1;
    THallenListe Hallen;
    bool NationS = false;
    bool VereinS = true;
    TMannschaftenListe Mannschaften;
    // AktEinstellungen men, women, then PlanEinstellungen men, women.
    std::array<TEinstellungen, 4> Einstellungen{};
    TSpieleListe Spiele;
    TTabellenEntscheidungListe Entscheidungen;

    // Counts written instead of the true ones.
    std::optional<int32_t> LogoAnzahl;
    std::optional<int32_t> HallenAnzahl;
    std::optional<int32_t> MannschaftenAnzahl;
    std::optional<int32_t> SpieleAnzahl;
    std::optional<int32_t> EntscheidungenAnzahl;
    // Bytes after the last item.
    TBytes Anhang;
};

// The file of the given version with the items that version has, in layout order.
inline TDateiBauer DateiBauen(const TDateiInhalt& AInhalt, int AVersion) {
    TDateiBauer b(AVersion);
    b.Magie().Text(AInhalt.Name).Text(AInhalt.Zeit).Text(AInhalt.Veranstalter);
    if (AVersion >= 2) {
        if (b.Ab(8))
            b.Text(AInhalt.LogoDateiname).Text(AInhalt.LogoFormat).Bytes(AInhalt.Logo, AInhalt.LogoAnzahl);
        if (b.Ab(5))
            b.Int32(AInhalt.PunkteSieg, TMarkenArt::Punkte);
        if (b.Ab(9))
            b.Bool(AInhalt.FinalspieleZusammenhaltenS);
        if (b.Ab(12))
            b.Int32(AInhalt.TurniertageAnzahl, TMarkenArt::Turniertage);

        b.Anzahl(AInhalt.HallenAnzahl.value_or(static_cast<int32_t>(AInhalt.Hallen.size())));
        for (const auto& h : AInhalt.Hallen)
            b.Halle(h);

        b.Bool(AInhalt.NationS).Bool(AInhalt.VereinS);
        b.Anzahl(AInhalt.MannschaftenAnzahl.value_or(static_cast<int32_t>(AInhalt.Mannschaften.size())));
        for (const auto& m : AInhalt.Mannschaften)
            b.Mannschaft(m);

        for (const auto& e : AInhalt.Einstellungen)
            b.Einstellungen(e);

        b.Anzahl(AInhalt.SpieleAnzahl.value_or(static_cast<int32_t>(AInhalt.Spiele.size())));
        for (const auto& s : AInhalt.Spiele)
            b.Spiel(s);

        if (b.Ab(4)) {
            b.Anzahl(
                AInhalt.EntscheidungenAnzahl.value_or(static_cast<int32_t>(AInhalt.Entscheidungen.size())));
            for (const auto& e : AInhalt.Entscheidungen)
                b.Entscheidung(e);
        }
    }
    b.Roh(AInhalt.Anhang);
    return b;
}

} // namespace rundora::test
