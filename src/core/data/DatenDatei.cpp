// Reading and writing tournament files. Every version adds fields to its predecessor; a reader
// of an older version fills what is missing with fixed defaults. Files are always written in the
// newest version.

#include "data/DateiZugriff.h"
#include "data/Daten.h"
#include "texts/Rueckfragen.h"
#include "data/DatenFehler.h"
#include "data/Turniertage.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace rundora {

namespace {

constexpr int NeuesteVersion = 12;
// The largest time a file may sensibly hold: the last day of the year 9999 as a calendar date.
constexpr double GroessteZeit = 2958466.0;

std::string UnvollstaendigText() {
    return Translate("DataMessages", "FileIncomplete", "Datei unvollständig");
}

[[noreturn]] void Unvollstaendig() {
    throw TDatenFehler(UnvollstaendigText());
}

// Reads the items of a file in order. Counts from the file are never trusted for allocations:
// every item is read on its own, so a damaged count only ends in "incomplete".
class TLeser {
public:
    explicit TLeser(std::FILE* ADatei) : FDatei(ADatei) {}

    void Bytes(void* AZiel, std::size_t AAnzahl) {
        if (AAnzahl > 0 && std::fread(AZiel, 1, AAnzahl, FDatei) != AAnzahl)
            Unvollstaendig();
    }

    int32_t Int32() {
        unsigned char b[4];
        Bytes(b, 4);
        return static_cast<int32_t>((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) |
                                    uint32_t(b[3]));
    }

    bool Bool() { return Int32() != 0; }

    template <typename T> T Enum(T AErsatz) {
        const int32_t Wert = Int32();
        return (Wert >= 0 && Wert < EnumAnzahl<T>()) ? static_cast<T>(Wert) : AErsatz;
    }

    TDateTime Zeit() {
        unsigned char b[8];
        Bytes(b, 8);
        uint64_t Bits = 0;
        for (int i = 7; i >= 0; --i)
            Bits = (Bits << 8) | b[i];
        const double Wert = std::bit_cast<double>(Bits);
        if (!std::isfinite(Wert) || std::fabs(Wert) > GroessteZeit)
            Unvollstaendig();
        return Wert;
    }

    std::string RohText() {
        unsigned char b[2];
        Bytes(b, 2);
        std::string Text((std::size_t(b[0]) << 8) | b[1], '\0');
        Bytes(Text.data(), Text.size());
        return Text;
    }

    // The magic at the start of the file: only a text of five bytes can be one, so any other
    // length is an unknown format at once, whatever follows.
    std::string Kennung() {
        unsigned char b[2];
        Bytes(b, 2);
        if (((std::size_t(b[0]) << 8) | b[1]) != 5)
            return {};
        std::string Text(5, '\0');
        Bytes(Text.data(), Text.size());
        return Text;
    }

    std::string Text() { return Utf8Reparieren(RohText()); }
    std::string AltText() { return Windows1252NachUtf8(RohText()); }

    std::vector<uint8_t> Bytefolge(std::size_t AHoechstens) {
        const int32_t Anzahl = Int32();
        if (Anzahl < 0 || static_cast<std::size_t>(Anzahl) > AHoechstens)
            throw TDatenFehler(
                Translate("TournamentInfo", "ReadError", "Das Turnierlogo konnte nicht gelesen werden."));
        // Grows with what is really there, not with what the count claims.
        std::vector<uint8_t> Daten;
        std::size_t Rest = static_cast<std::size_t>(Anzahl);
        while (Rest > 0) {
            const std::size_t Teil = std::min<std::size_t>(Rest, 1 << 16);
            const std::size_t Alt = Daten.size();
            Daten.resize(Alt + Teil);
            Bytes(Daten.data() + Alt, Teil);
            Rest -= Teil;
        }
        return Daten;
    }

    // A count of items; negative counts are damage.
    int32_t Anzahl() {
        const int32_t Wert = Int32();
        if (Wert < 0)
            Unvollstaendig();
        return Wert;
    }

private:
    std::FILE* FDatei;
};

class TSchreiber {
public:
    void Int32(int32_t AWert) {
        const auto u = static_cast<uint32_t>(AWert);
        FInhalt += static_cast<char>(u >> 24);
        FInhalt += static_cast<char>(u >> 16);
        FInhalt += static_cast<char>(u >> 8);
        FInhalt += static_cast<char>(u);
    }
    void Bool(bool AWert) { Int32(AWert ? 1 : 0); }
    template <typename T> void Enum(T AWert) { Int32(static_cast<int32_t>(AWert)); }
    void Zeit(TDateTime AWert) {
        uint64_t Bits = std::bit_cast<uint64_t>(AWert);
        for (int i = 0; i < 8; ++i, Bits >>= 8)
            FInhalt += static_cast<char>(Bits & 0xFF);
    }
    void Text(const std::string& AText) {
        if (AText.size() > MaxTextBytes)
            throw TDatenFehler(Translate("DataMessages", "TextTooLong", "Text zu lang"));
        FInhalt += static_cast<char>(AText.size() >> 8);
        FInhalt += static_cast<char>(AText.size() & 0xFF);
        FInhalt += AText;
    }
    void Bytefolge(const std::vector<uint8_t>& ADaten) {
        Int32(static_cast<int32_t>(ADaten.size()));
        FInhalt.append(reinterpret_cast<const char*>(ADaten.data()), ADaten.size());
    }
    const std::string& Inhalt() const { return FInhalt; }

private:
    std::string FInhalt;
};

int32_t SummeBegrenzt(int32_t A, int32_t B) {
    const int64_t Summe = int64_t(A) + B;
    return static_cast<int32_t>(std::clamp<int64_t>(Summe, INT32_MIN, INT32_MAX));
}

TEinstellungen EinstellungenLesen(TLeser& L, int AVersion) {
    TEinstellungen E;
    E.Spieltyp = L.Enum(TSpieltyp::stEinfach);
    E.Zeit = L.Zeit();
    E.Ende = AVersion >= 12 ? L.Zeit() : Uhrzeit(23, 59);
    E.Minuten = L.Int32();
    E.Finaltyp = L.Enum(TFinaltyp::ftKein);
    E.HinRueckAnzahl = L.Int32();
    E.GruppenS = L.Bool();
    E.ZwischenrundeS = L.Bool();
    E.VorrundePlatzierungS = L.Bool();
    E.GastFolgerundenS = AVersion >= 11 ? L.Bool() : true;
    return E;
}

void EinstellungenSchreiben(TSchreiber& S, const TEinstellungen& E) {
    S.Enum(E.Spieltyp);
    S.Zeit(E.Zeit);
    S.Zeit(E.Ende);
    S.Int32(E.Minuten);
    S.Enum(E.Finaltyp);
    S.Int32(E.HinRueckAnzahl);
    S.Bool(E.GruppenS);
    S.Bool(E.ZwischenrundeS);
    S.Bool(E.VorrundePlatzierungS);
    S.Bool(E.GastFolgerundenS);
}

TSpielertoreRec SpielertoreLesen(TLeser& L, int AVersion) {
    TSpielertoreRec T;
    T.Id = L.Int32();
    T.Tore = L.Int32();
    if (AVersion >= 6) {
        T.StrafwurfTore = L.Int32();
        T.Eigentore = L.Int32();
    }
    if (AVersion >= 7) {
        T.VerlaengerungTore = L.Int32();
        T.VerlaengerungEigentore = L.Int32();
    }
    if (AVersion == 6) {
        // In version 6 this position held penalty goals of regular time, which count as goals.
        T.Tore = SummeBegrenzt(T.Tore, T.StrafwurfTore);
        T.StrafwurfTore = 0;
    }
    return T;
}

TSpielRec SpielLesen(TLeser& L, int AVersion) {
    TSpielRec S;
    S.Id = L.Int32();
    if (AVersion >= 3) {
        S.SpielNr = L.Int32();
        S.SpielStatus = L.Enum(TSpielStatus::ssOffen);
    }
    S.Zeit = L.Zeit();
    if (AVersion < 12)
        S.Zeit = ZeitAmSpieltag(1, S.Zeit);
    S.IdM1 = L.Int32();
    S.IdM2 = L.Int32();
    S.IdHalle = L.Int32();
    S.Runde = L.Enum(TRundentyp::rtPunkterunde);
    S.Spielverlauf = L.Enum(TSpielverlauf::svNormal);
    S.AbnormaleMannschaft = L.Int32();
    S.BevorzugteMannschaft = L.Int32();
    S.Tore = {L.Int32(), L.Int32()};
    if (AVersion >= 7) {
        S.VerlaengerungTore[0] = L.Int32();
        S.VerlaengerungTore[1] = L.Int32();
        S.FreiwurfTreffer[0] = L.Int32();
        S.FreiwurfTreffer[1] = L.Int32();
    }
    for (TSpielertoreListe& Liste : S.Spielertore) {
        const int32_t Anzahl = L.Anzahl();
        for (int32_t i = 0; i < Anzahl; ++i)
            Liste.push_back(SpielertoreLesen(L, AVersion));
    }
    if (AVersion >= 10) {
        S.TischprotokollNeuS = L.Bool();
        S.MannschaftsplanNeuS[0] = L.Bool();
        S.MannschaftsplanNeuS[1] = L.Bool();
    }
    return S;
}

void SpielSchreiben(TSchreiber& W, const TSpielRec& S) {
    W.Int32(S.Id);
    W.Int32(S.SpielNr);
    W.Enum(S.SpielStatus);
    W.Zeit(S.Zeit);
    W.Int32(S.IdM1);
    W.Int32(S.IdM2);
    W.Int32(S.IdHalle);
    W.Enum(S.Runde);
    W.Enum(S.Spielverlauf);
    W.Int32(S.AbnormaleMannschaft);
    W.Int32(S.BevorzugteMannschaft);
    for (int32_t Wert : S.Tore)
        W.Int32(Wert);
    for (int32_t Wert : S.VerlaengerungTore)
        W.Int32(Wert);
    for (int32_t Wert : S.FreiwurfTreffer)
        W.Int32(Wert);
    for (const TSpielertoreListe& Liste : S.Spielertore) {
        W.Int32(static_cast<int32_t>(Liste.size()));
        for (const TSpielertoreRec& T : Liste) {
            W.Int32(T.Id);
            W.Int32(T.Tore);
            W.Int32(T.StrafwurfTore);
            W.Int32(T.Eigentore);
            W.Int32(T.VerlaengerungTore);
            W.Int32(T.VerlaengerungEigentore);
        }
    }
    W.Bool(S.TischprotokollNeuS);
    W.Bool(S.MannschaftsplanNeuS[0]);
    W.Bool(S.MannschaftsplanNeuS[1]);
}

// Version 2 ... 12 into a cleared tournament.
void InhaltLesen(TLeser& L, int AVersion, TDaten& D) {
    D.Name = L.Text();
    D.Zeit = L.Text();
    D.Veranstalter = L.Text();
    if (AVersion >= 8) {
        const std::string Dateiname = L.Text();
        const std::string Format = L.Text();
        D.SetTurnierLogo(Dateiname, Format, L.Bytefolge(MaxLogoBytes));
    }
    TSpielplan& Plan = D.Spielplan;
    if (AVersion >= 5) {
        Plan.PunkteSieg = L.Int32();
        if (Plan.PunkteSieg != 2 && Plan.PunkteSieg != 3)
            Plan.PunkteSieg = 2;
    }
    if (AVersion >= 9)
        Plan.FinalspieleZusammenhaltenS = L.Bool();
    Plan.TurniertageAnzahl = AVersion >= 12 ? L.Int32() : 1;
    Plan.TurniertageNormalisieren();

    const int32_t HallenAnzahl = L.Int32();
    for (int32_t i = 0; i < HallenAnzahl; ++i) {
        THalleRec H;
        H.Id = L.Int32();
        H.Name = L.Text();
        H.Verwendet = L.Enum(THalleVerwendet::hvHerren);
        H.Finale = L.Enum(THalleFinale::hfKein);
        D.Hallen.Add(H);
    }

    D.Mannschaften.NationS = L.Bool();
    D.Mannschaften.VereinS = L.Bool();
    const int32_t MannschaftenAnzahl = L.Anzahl();
    if (MannschaftenAnzahl > MaxMannschaften)
        throw TDatenFehler(GrenzenMeldung(TMannschaftGrenzenStatus::mgsGesamt, false));
    for (int32_t i = 0; i < MannschaftenAnzahl; ++i) {
        TMannschaftRec M;
        M.Id = L.Int32();
        M.Nation = L.Text();
        M.Verein = L.Text();
        M.Name = L.Text();
        M.DamenS = L.Bool();
        M.GastS = L.Bool();
        M.Gruppe = std::clamp(L.Int32(), 1, 2);
        const int32_t SpielerAnzahl = L.Anzahl();
        for (int32_t k = 0; k < SpielerAnzahl; ++k) {
            TSpielerRec P;
            P.Id = L.Int32();
            P.Vorname = L.Text();
            P.Nachname = L.Text();
            P.Nummer = L.Text();
            P.Daten = L.Text();
            M.Spieler.push_back(std::move(P));
        }
        const TMannschaftGrenzenStatus Status = D.Mannschaften.UebernahmeGrenzenStatus(M);
        if (Status != TMannschaftGrenzenStatus::mgsOk)
            throw TDatenFehler(GrenzenMeldung(Status, M.DamenS));
        D.Mannschaften.Add(M);
    }

    Plan.AktEinstellungen[0] = EinstellungenLesen(L, AVersion);
    Plan.AktEinstellungen[1] = EinstellungenLesen(L, AVersion);
    Plan.PlanEinstellungen[0] = EinstellungenLesen(L, AVersion);
    Plan.PlanEinstellungen[1] = EinstellungenLesen(L, AVersion);

    const int32_t SpieleAnzahl = L.Int32();
    for (int32_t i = 0; i < SpieleAnzahl; ++i)
        Plan.Add(SpielLesen(L, AVersion));
    if (AVersion < 3)
        Plan.SpielnummernNeuVergeben();

    if (AVersion >= 4) {
        const int32_t EntscheidungenAnzahl = L.Anzahl();
        for (int32_t i = 0; i < EntscheidungenAnzahl; ++i) {
            TTabellenEntscheidungRec E;
            E.DamenS = L.Bool();
            E.Auswahl = L.Int32();
            E.Id1 = L.Int32();
            E.Id2 = L.Int32();
            E.GewinnerId = L.Int32();
            Plan.TabellenEntscheidungAnhaengen(E);
        }
    }
    Plan.TurniertageNormalisieren();
}

// The version of a magic "RDX01" ... "RDX12", or 0.
int VersionVonKennung(const std::string& AKennung) {
    for (int Version = 1; Version <= NeuesteVersion; ++Version) {
        const std::string Erwartet = std::string("RDX") + (Version < 10 ? "0" : "") + std::to_string(Version);
        if (AKennung == Erwartet)
            return Version;
    }
    return 0;
}

std::string UnbekanntesFormatText() {
    return Translate(
        "DataMessages", "UnknownFormat",
        "Das Dateiformat ist unbekannt!\r\nBitte installiere die neueste Version von Rundora von "
        "https://www.rundora.de.");
}

} // namespace

bool TDaten::LoadFromFile(const std::filesystem::path& AFilename, TRueckfragen* ARueckfragen) {
    FLadeFehlerText.clear();
    std::error_code Fehler;
    if (AFilename.empty() || !std::filesystem::exists(AFilename, Fehler))
        return false;

    const auto Melden = [&] {
        if (ARueckfragen)
            ARueckfragen->Fehler(LadeFehlerMeldung(PfadNachUtf8(AFilename), FLadeFehlerText));
    };

    std::string SystemText;
    TDatei Datei = DateiZumLesenOeffnen(AFilename, SystemText);
    if (!Datei) {
        FLadeFehlerText = Trimmen(SystemText);
        Melden();
        return false;
    }

    bool OkS = false;
    try {
        TLeser Leser(Datei.get());
        const int Version = VersionVonKennung(Leser.Kennung());
        if (Version == 0) {
            FLadeFehlerText = UnbekanntesFormatText();
        } else {
            Clear();
            if (Version == 1) {
                Name = Leser.AltText();
                Zeit = Leser.AltText();
                Veranstalter = Leser.AltText();
            } else {
                InhaltLesen(Leser, Version, *this);
            }
            SpeichernS = false;
            OkS = true;
        }
    } catch (const TDatenFehler& E) {
        FLadeFehlerText = Trimmen(E.what());
    } catch (const std::bad_alloc&) {
        FLadeFehlerText = UnvollstaendigText();
    }
    Datei.reset();
    NachDateizugriffWarten();
    if (!OkS)
        Melden();
    return OkS;
}

bool TDaten::SaveToFile(const std::filesystem::path& AFilename) {
    bool DamenS = false;
    if (AFilename.empty() || Mannschaften.BestandsGrenzenStatus(DamenS) != TMannschaftGrenzenStatus::mgsOk)
        return false;
    try {
        TSchreiber W;
        W.Text("RDX12");
        W.Text(Name);
        W.Text(Zeit);
        W.Text(Veranstalter);
        if (TurnierLogoVorhanden()) {
            // A larger logo could be written but never read again.
            if (TurnierLogoDaten.size() > MaxLogoBytes)
                return false;
            W.Text(TurnierLogoDateiname);
            W.Text(TurnierLogoFormat);
            W.Bytefolge(TurnierLogoDaten);
        } else {
            W.Text({});
            W.Text({});
            W.Int32(0);
        }
        if (Spielplan.PunkteSieg != 2 && Spielplan.PunkteSieg != 3)
            Spielplan.PunkteSieg = 2;
        W.Int32(Spielplan.PunkteSieg);
        W.Bool(Spielplan.FinalspieleZusammenhaltenS);
        Spielplan.TurniertageNormalisieren();
        W.Int32(Spielplan.TurniertageAnzahl);

        W.Int32(Hallen.Count());
        for (const THalleRec& H : Hallen.GetListe()) {
            W.Int32(H.Id);
            W.Text(H.Name);
            W.Enum(H.Verwendet);
            W.Enum(H.Finale);
        }
        W.Bool(Mannschaften.NationS);
        W.Bool(Mannschaften.VereinS);
        W.Int32(Mannschaften.Count());
        for (int i = 0; i < Mannschaften.Count(); ++i) {
            const TMannschaftRec M = Mannschaften.Get(i);
            W.Int32(M.Id);
            W.Text(M.Nation);
            W.Text(M.Verein);
            W.Text(M.Name);
            W.Bool(M.DamenS);
            W.Bool(M.GastS);
            W.Int32(M.Gruppe);
            W.Int32(static_cast<int32_t>(M.Spieler.size()));
            for (const TSpielerRec& P : M.Spieler) {
                W.Int32(P.Id);
                W.Text(P.Vorname);
                W.Text(P.Nachname);
                W.Text(P.Nummer);
                W.Text(P.Daten);
            }
        }
        for (const auto* Liste : {&Spielplan.AktEinstellungen, &Spielplan.PlanEinstellungen})
            for (const TEinstellungen& E : *Liste)
                EinstellungenSchreiben(W, E);
        W.Int32(Spielplan.Count());
        for (int i = 0; i < Spielplan.Count(); ++i)
            SpielSchreiben(W, Spielplan.Get(i));
        W.Int32(Spielplan.TabellenEntscheidungenCount());
        for (int i = 0; i < Spielplan.TabellenEntscheidungenCount(); ++i) {
            const TTabellenEntscheidungRec E = Spielplan.TabellenEntscheidung(i);
            W.Bool(E.DamenS);
            W.Int32(E.Auswahl);
            W.Int32(E.Id1);
            W.Int32(E.Id2);
            W.Int32(E.GewinnerId);
        }
        const bool OkS = DateiSicherErsetzen(AFilename, W.Inhalt());
        NachDateizugriffWarten();
        return OkS;
    } catch (const TDatenFehler&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace rundora
