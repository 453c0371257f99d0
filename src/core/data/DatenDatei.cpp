// Tournament files in and out. Each format version only appends fields, so an old file is read
// as far as it goes and the rest gets defaults; saving always writes the newest version.

#include "data/DatenDatei.h"
#include "data/DateiZugriff.h"
#include "data/Systemgrund.h"
#include "data/Daten.h"
#include "data/DatenFehler.h"
#include "data/Turniertage.h"
#include "texts/Format.h"
#include "texts/Rueckfragen.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace rundora {

namespace {

// DateiInhaltErzeugen writes this version, and it is the highest one VersionVonKennung accepts;
// reading handles every version from 1 up to it.
constexpr int NeuesteVersion = 12;

std::string UnvollstaendigText() {
    return Translate("DataMessages", "FileIncomplete", "Datei unvollständig");
}

// Every short read, negative count and out-of-range time ends here, so a damaged file gives one
// message whatever broke.
[[noreturn]] void Unvollstaendig() {
    throw TDatenFehler(UnvollstaendigText());
}

// Fields are named as in the command line's JSON: "Name", "Hallen[0].Name",
// "Mannschaften[2].Spieler[0].Vorname", "Spielplan.Spiele[5].Zeit".
std::string Feld(std::string_view AListe, std::size_t AIndex, std::string_view AName) {
    return std::string(AListe) + "[" + std::to_string(AIndex) + "]." + std::string(AName);
}

[[noreturn]] void FeldFehler(const std::string& AFeld, const std::string& AGrund) {
    // Throws, and the message names the field so the user can find the value that was refused.
    throw TDatenFehler(Format(Translate("DataMessages", "FieldError", "Feld \"%s\": %s"), {AFeld, AGrund}));
}

// Reader and writer share the limit of a text after its conversion to UTF-8: a file that opens
// can always be saved again.
const std::string& Begrenzt(const std::string& AText, const std::string& AFeld) {
    // Measured in bytes of the UTF-8 text, so a character of several bytes counts several times
    // toward MaxTextBytes.
    if (AText.size() > MaxTextBytes)
        FeldFehler(AFeld,
                   Format(Translate("DataMessages", "TextLongerThan", "Der Text ist länger als %d Bytes."),
                          {static_cast<int64_t>(MaxTextBytes)}));
    return AText;
}

bool ZeitImBereich(double AWert) {
    // NaN and the infinities fail isfinite, and any finite value whose magnitude exceeds
    // MaxDateiZeit is refused too, both on reading and on writing.
    return std::isfinite(AWert) && std::fabs(AWert) <= MaxDateiZeit;
}

// Reads the items of a file in order. Counts from the file are never trusted for allocations:
// every item is read on its own, so a damaged count only ends in "incomplete".
class TLeser {
public:
    explicit TLeser(std::FILE* ADatei) : FDatei(ADatei) {}
    explicit TLeser(std::string_view AInhalt) : FInhalt(AInhalt) {}

    // Reads from the file when one was given, else takes the front of the in-memory content; a
    // short read in either case throws as incomplete instead of returning partial data.
    void Bytes(void* AZiel, std::size_t AAnzahl) {
        if (AAnzahl == 0)
            return;
        if (FDatei) {
            if (std::fread(AZiel, 1, AAnzahl, FDatei) != AAnzahl)
                Unvollstaendig();
            return;
        }
        if (FInhalt.size() < AAnzahl)
            Unvollstaendig();
        std::memcpy(AZiel, FInhalt.data(), AAnzahl);
        FInhalt.remove_prefix(AAnzahl);
    }

    int32_t Int32() {
        unsigned char b[4];
        Bytes(b, 4);
        // Big-endian: the bytes 00 00 01 02 give 258, and FF FF FF FF gives -1 through the
        // unsigned-to-signed conversion.
        return static_cast<int32_t>((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) |
                                    uint32_t(b[3]));
    }

    bool Bool() { return Int32() != 0; }

    template <typename T> T Enum(T AErsatz) {
        const int32_t Wert = Int32();
        // A stored value outside 0 ... EnumAnzahl<T>() - 1 is replaced by the fallback rather than
        // refused, so both -1 and EnumAnzahl<T>() itself yield AErsatz.
        return (Wert >= 0 && Wert < EnumAnzahl<T>()) ? static_cast<T>(Wert) : AErsatz;
    }

    TDateTime Zeit() {
        unsigned char b[8];
        Bytes(b, 8);
        uint64_t Bits = 0;
        // Unlike Int32, times are little-endian: b[7] is shifted in first and ends as the highest
        // byte, matching TSchreiber::Zeit, which emits the lowest byte first.
        for (int i = 7; i >= 0; --i)
            Bits = (Bits << 8) | b[i];
        const double Wert = std::bit_cast<double>(Bits);
        // The writer never emits an out-of-range time, so one found here is treated as damage and
        // not as a field error.
        if (!ZeitImBereich(Wert))
            Unvollstaendig();
        return Wert;
    }

    std::string RohText() {
        unsigned char b[2];
        Bytes(b, 2);
        // The length is two bytes, big-endian, so a text holds at most 65535 bytes; 01 00
        // announces 256 bytes, which are then read as they are.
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

    // Repaired or converted texts grow; one beyond the limit is refused here rather than by
    // every later save.
    std::string Text(const std::string& AFeld) { return Begrenzt(Utf8Reparieren(RohText()), AFeld); }
    // Version 1 stored its texts in Windows-1252, and they are converted to UTF-8 before the
    // shared limit is applied.
    std::string AltText(const std::string& AFeld) { return Begrenzt(Windows1252NachUtf8(RohText()), AFeld); }

    std::vector<uint8_t> Bytefolge(std::size_t AHoechstens) {
        const int32_t Anzahl = Int32();
        // The count is checked before any byte is read, so a count above AHoechstens fails with
        // the logo message and not as incomplete.
        if (Anzahl < 0 || static_cast<std::size_t>(Anzahl) > AHoechstens)
            throw TDatenFehler(
                Translate("TournamentInfo", "ReadError", "Das Turnierlogo konnte nicht gelesen werden."));
        // Grows with what is really there, not with what the count claims.
        std::vector<uint8_t> Daten;
        std::size_t Rest = static_cast<std::size_t>(Anzahl);
        while (Rest > 0) {
            // Chunks are at most 65536 bytes: a count of 100000 reads 65536 and then 34464, so
            // memory grows at most one chunk beyond the bytes the file really holds.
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
    std::FILE* FDatei = nullptr;
    std::string_view FInhalt;
};

// Builds the whole file in memory, in the layout TLeser reads for the newest version; nothing
// reaches the disk until the content is complete.
class TSchreiber {
public:
    void Int32(int32_t AWert) {
        const auto u = static_cast<uint32_t>(AWert);
        // The most significant byte comes first, the order TLeser::Int32 expects.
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
    // Written as the reader will see it: repaired, and within the reader's limit.
    void Text(const std::string& AText, const std::string& AFeld) {
        // The text is repaired before the limit is applied, so the length written is the one the
        // reader measures after its own repair.
        RohText(Begrenzt(Utf8Reparieren(AText), AFeld));
    }
    void RohText(const std::string& AText) {
        // Two length bytes, high byte first, then the bytes unchanged; the magic and the empty
        // logo fields use this without repair or limit.
        FInhalt += static_cast<char>(AText.size() >> 8);
        FInhalt += static_cast<char>(AText.size() & 0xFF);
        FInhalt += AText;
    }
    void Zeit(TDateTime AWert, const std::string& AFeld) {
        // The time is refused here with the field's name, so the reader's range check never meets
        // a time that it would reject.
        if (!ZeitImBereich(AWert))
            FeldFehler(AFeld,
                       Translate("DataMessages", "TimeOutOfRange",
                                 "Die Zeit liegt außerhalb des Bereichs, den die Datei aufnehmen kann."));
        Zeit(AWert);
    }
    void Bytefolge(const std::vector<uint8_t>& ADaten) {
        // The count comes first and then the raw bytes, as TLeser::Bytefolge reads them;
        // LogoSchreiben checks the size before this call.
        Int32(static_cast<int32_t>(ADaten.size()));
        FInhalt.append(reinterpret_cast<const char*>(ADaten.data()), ADaten.size());
    }
    const std::string& Inhalt() const { return FInhalt; }

private:
    std::string FInhalt;
};

int32_t SummeBegrenzt(int32_t A, int32_t B) {
    // The sum is taken in 64 bits and clamped, so INT32_MAX + 1 gives INT32_MAX instead of
    // overflowing.
    const int64_t Summe = int64_t(A) + B;
    return static_cast<int32_t>(std::clamp<int64_t>(Summe, INT32_MIN, INT32_MAX));
}

TEinstellungen EinstellungenLesen(TLeser& L, int AVersion) {
    TEinstellungen E;
    E.Spieltyp = L.Enum(TSpieltyp::stEinfach);
    E.Zeit = L.Zeit();
    // Files before version 12 have no end time, so they get Uhrzeit(23, 59).
    E.Ende = AVersion >= 12 ? L.Zeit() : Uhrzeit(23, 59);
    E.Minuten = L.Int32();
    E.Finaltyp = L.Enum(TFinaltyp::ftKein);
    E.HinRueckAnzahl = L.Int32();
    E.GruppenS = L.Bool();
    E.ZwischenrundeS = L.Bool();
    E.VorrundePlatzierungS = L.Bool();
    // Before version 11 this field is absent and defaults to true.
    E.GastFolgerundenS = AVersion >= 11 ? L.Bool() : true;
    return E;
}

void EinstellungenSchreiben(TSchreiber& S, const TEinstellungen& E, const std::string& AFeld) {
    S.Enum(E.Spieltyp);
    S.Zeit(E.Zeit, AFeld + ".Zeit");
    S.Zeit(E.Ende, AFeld + ".Ende");
    S.Int32(E.Minuten);
    S.Enum(E.Finaltyp);
    S.Int32(E.HinRueckAnzahl);
    S.Bool(E.GruppenS);
    S.Bool(E.ZwischenrundeS);
    S.Bool(E.VorrundePlatzierungS);
    // Always the full version-12 layout, including Ende and GastFolgerundenS, whatever version the
    // data was loaded from.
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
    // Example: in version 6, Tore 3 and StrafwurfTore 2 become Tore 5 and StrafwurfTore 0. From
    // version 7 on, the position keeps its own meaning.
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
    // Versions 1 and 2 lack the match number and status; SpielplanLesen assigns the numbers once
    // all matches are read.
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
    // The two reads in a braced list are evaluated left to right, so side 1's goals are read
    // first, as they were written.
    S.Tore = {L.Int32(), L.Int32()};
    if (AVersion >= 7) {
        S.VerlaengerungTore[0] = L.Int32();
        S.VerlaengerungTore[1] = L.Int32();
        S.FreiwurfTreffer[0] = L.Int32();
        S.FreiwurfTreffer[1] = L.Int32();
    }
    // Each side has one counted list, read in the order of S.Spielertore, and each entry uses the
    // layout of the file's version.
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

void SpielSchreiben(TSchreiber& W, const TSpielRec& S, std::size_t AIndex) {
    W.Int32(S.Id);
    W.Int32(S.SpielNr);
    W.Enum(S.SpielStatus);
    W.Zeit(S.Zeit, Feld("Spielplan.Spiele", AIndex, "Zeit"));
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
        // All six values of each entry are written, the layout SpielertoreLesen expects from
        // version 7 on.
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

// Name, date, organiser and, from version 8 on, the logo.
void KopfLesen(TLeser& L, int AVersion, TDaten& D) {
    D.Name = L.Text("Name");
    D.Zeit = L.Text("Zeit");
    D.Veranstalter = L.Text("Veranstalter");
    if (AVersion >= 8) {
        const std::string Dateiname = L.Text("TurnierLogoDateiname");
        const std::string LogoFormat = L.Text("TurnierLogoFormat");
        // The bytes are read in full even when they are dropped afterwards, so the reader stays
        // aligned with the fields that follow.
        D.SetTurnierLogo(Dateiname, LogoFormat, L.Bytefolge(MaxLogoBytes));
        // Bytes without a format are no logo for the writer, so they are none after loading
        // either: otherwise load, save and load would give another tournament.
        if (!D.TurnierLogoVorhanden())
            D.ClearTurnierLogo();
    }
}

// Points for a win, keeping the finals together and the number of tournament days.
void PlanKopfLesen(TLeser& L, int AVersion, TSpielplan& Plan) {
    if (AVersion >= 5) {
        Plan.PunkteSieg = L.Int32();
        // Only 2 or 3 points for a win are kept; a stored 5, for example, becomes 2.
        if (Plan.PunkteSieg != 2 && Plan.PunkteSieg != 3)
            Plan.PunkteSieg = 2;
    }
    if (AVersion >= 9)
        Plan.FinalspieleZusammenhaltenS = L.Bool();
    Plan.TurniertageAnzahl = AVersion >= 12 ? L.Int32() : 1;
    // Applied to the count just read, and applied again in InhaltLesen once the matches are in the
    // plan.
    Plan.TurniertageNormalisieren();
}

void HallenLesen(TLeser& L, TDaten& D) {
    // A count of zero or less reads no hall.
    const int32_t HallenAnzahl = L.Int32();
    for (int32_t i = 0; i < HallenAnzahl; ++i) {
        THalleRec H;
        H.Id = L.Int32();
        H.Name = L.Text(Feld("Hallen", static_cast<std::size_t>(i), "Name"));
        H.Verwendet = L.Enum(THalleVerwendet::hvHerren);
        H.Finale = L.Enum(THalleFinale::hfKein);
        D.Hallen.Add(H);
    }
}

// Team i with its players, not yet checked against the limits.
TMannschaftRec MannschaftLesen(TLeser& L, int32_t i) {
    TMannschaftRec M;
    M.Id = L.Int32();
    const auto MFeld = [i](std::string_view AName) {
        return Feld("Mannschaften", static_cast<std::size_t>(i), AName);
    };
    M.Nation = L.Text(MFeld("Nation"));
    M.Verein = L.Text(MFeld("Verein"));
    M.Name = L.Text(MFeld("Name"));
    M.DamenS = L.Bool();
    M.GastS = L.Bool();
    // A group outside 1 ... 2 is forced into range: 0 becomes 1 and 7 becomes 2.
    M.Gruppe = std::clamp(L.Int32(), 1, 2);
    const int32_t SpielerAnzahl = L.Anzahl();
    for (int32_t k = 0; k < SpielerAnzahl; ++k) {
        TSpielerRec P;
        P.Id = L.Int32();
        const auto PFeld = [&](std::string_view AName) {
            return Feld(MFeld("Spieler"), static_cast<std::size_t>(k), AName);
        };
        P.Vorname = L.Text(PFeld("Vorname"));
        P.Nachname = L.Text(PFeld("Nachname"));
        P.Nummer = L.Text(PFeld("Nummer"));
        P.Daten = L.Text(PFeld("Daten"));
        M.Spieler.push_back(std::move(P));
    }
    return M;
}

// The teams, each refused as soon as it would break a limit of the team list.
void MannschaftenLesen(TLeser& L, TDaten& D) {
    D.Mannschaften.NationS = L.Bool();
    D.Mannschaften.VereinS = L.Bool();
    const int32_t MannschaftenAnzahl = L.Anzahl();
    // Checked before any team is read, so an oversized count fails at once with the message for
    // the total.
    if (MannschaftenAnzahl > MaxMannschaften)
        throw TDatenFehler(GrenzenMeldung(TMannschaftGrenzenStatus::mgsGesamt, false));
    for (int32_t i = 0; i < MannschaftenAnzahl; ++i) {
        const TMannschaftRec M = MannschaftLesen(L, i);
        // Each team is checked against the teams already added, before Add, so the first one that
        // would break a limit ends the load with its category's message.
        const TMannschaftGrenzenStatus Status = D.Mannschaften.UebernahmeGrenzenStatus(M);
        if (Status != TMannschaftGrenzenStatus::mgsOk)
            throw TDatenFehler(GrenzenMeldung(Status, M.DamenS));
        D.Mannschaften.Add(M);
    }
}

// Both categories' settings, the matches and, from version 4 on, the table decisions.
void SpielplanLesen(TLeser& L, int AVersion, TSpielplan& Plan) {
    // Four blocks in a fixed order, the current settings of both categories and then the planned
    // ones; SpielplanSchreiben writes them in the same order.
    Plan.AktEinstellungen[0] = EinstellungenLesen(L, AVersion);
    Plan.AktEinstellungen[1] = EinstellungenLesen(L, AVersion);
    Plan.PlanEinstellungen[0] = EinstellungenLesen(L, AVersion);
    Plan.PlanEinstellungen[1] = EinstellungenLesen(L, AVersion);

    const int32_t SpieleAnzahl = L.Int32();
    for (int32_t i = 0; i < SpieleAnzahl; ++i)
        Plan.Add(SpielLesen(L, AVersion));
    // Matches from versions 1 and 2 carry no number, so numbers are assigned only once all of them
    // are in the plan.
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
}

// Version 2 ... 12 into a cleared tournament.
void InhaltLesen(TLeser& L, int AVersion, TDaten& D) {
    KopfLesen(L, AVersion, D);
    TSpielplan& Plan = D.Spielplan;
    PlanKopfLesen(L, AVersion, Plan);
    HallenLesen(L, D);
    MannschaftenLesen(L, D);
    SpielplanLesen(L, AVersion, Plan);
    Plan.TurniertageNormalisieren();
}

// The version of a magic "RDX01" ... "RDX12", or 0.
int VersionVonKennung(const std::string& AKennung) {
    for (int Version = 1; Version <= NeuesteVersion; ++Version) {
        // Version 7 gives "RDX07" and version 12 "RDX12"; the leading zero keeps every magic five
        // bytes long, as Kennung requires.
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

// The whole file after its magic was checked: false for an unknown format, with ADaten
// unchanged; a failure while reading throws.
bool InhaltMitKennungLesen(TLeser& L, TDaten& D) {
    const int Version = VersionVonKennung(L.Kennung());
    if (Version == 0)
        return false;
    // Cleared only once the magic is known, so an unknown format leaves the tournament untouched.
    D.Clear();
    if (Version == 1) {
        // A version-1 file holds only these three texts, in the older encoding.
        D.Name = L.AltText("Name");
        D.Zeit = L.AltText("Zeit");
        D.Veranstalter = L.AltText("Veranstalter");
    } else {
        InhaltLesen(L, Version, D);
    }
    D.SpeichernS = false;
    return true;
}

// The logo, or empty name, format and bytes when there is none; a logo over the limit is refused.
void LogoSchreiben(TSchreiber& W, const TDaten& ADaten) {
    // TurnierLogoVorhanden decides, so bytes without a format are written as no logo at all.
    if (ADaten.TurnierLogoVorhanden()) {
        if (ADaten.TurnierLogoDaten.size() > MaxLogoBytes)
            FeldFehler(
                "TurnierLogoDaten",
                Format(
                    Translate("TournamentInfo", "SizeError",
                              "Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit maximal %d MB aus."),
                    {static_cast<int64_t>(MaxLogoBytes / (1024 * 1024))}));
        W.Text(ADaten.TurnierLogoDateiname, "TurnierLogoDateiname");
        W.Text(ADaten.TurnierLogoFormat, "TurnierLogoFormat");
        W.Bytefolge(ADaten.TurnierLogoDaten);
    } else {
        // Two empty texts and a zero count, which the reader's SetTurnierLogo turns back into no
        // logo.
        W.RohText({});
        W.RohText({});
        W.Int32(0);
    }
}

void HallenSchreiben(TSchreiber& W, const THallen& AHallen) {
    W.Int32(AHallen.Count());
    const THallenListe Hallen = AHallen.GetListe();
    for (std::size_t i = 0; i < Hallen.size(); ++i) {
        const THalleRec& H = Hallen[i];
        W.Int32(H.Id);
        W.Text(H.Name, Feld("Hallen", i, "Name"));
        W.Enum(H.Verwendet);
        W.Enum(H.Finale);
    }
}

void MannschaftenSchreiben(TSchreiber& W, const TMannschaften& AMannschaften) {
    W.Bool(AMannschaften.NationS);
    W.Bool(AMannschaften.VereinS);
    W.Int32(AMannschaften.Count());
    for (int i = 0; i < AMannschaften.Count(); ++i) {
        const TMannschaftRec M = AMannschaften.Get(i);
        const auto MFeld = [i](std::string_view AName) {
            return Feld("Mannschaften", static_cast<std::size_t>(i), AName);
        };
        W.Int32(M.Id);
        W.Text(M.Nation, MFeld("Nation"));
        W.Text(M.Verein, MFeld("Verein"));
        W.Text(M.Name, MFeld("Name"));
        W.Bool(M.DamenS);
        W.Bool(M.GastS);
        W.Int32(M.Gruppe);
        W.Int32(static_cast<int32_t>(M.Spieler.size()));
        for (std::size_t k = 0; k < M.Spieler.size(); ++k) {
            const TSpielerRec& P = M.Spieler[k];
            W.Int32(P.Id);
            W.Text(P.Vorname, Feld(MFeld("Spieler"), k, "Vorname"));
            W.Text(P.Nachname, Feld(MFeld("Spieler"), k, "Nachname"));
            W.Text(P.Nummer, Feld(MFeld("Spieler"), k, "Nummer"));
            W.Text(P.Daten, Feld(MFeld("Spieler"), k, "Daten"));
        }
    }
}

// Both categories' settings, the matches and the table decisions.
void SpielplanSchreiben(TSchreiber& W, const TSpielplan& Plan) {
    const std::pair<const char*, const std::array<TEinstellungen, 2>*> Einstellungen[] = {
        {"Spielplan.AktEinstellungen", &Plan.AktEinstellungen},
        {"Spielplan.PlanEinstellungen", &Plan.PlanEinstellungen}};
    // Builds field names such as "Spielplan.PlanEinstellungen[1].Ende" for the time checks in
    // EinstellungenSchreiben.
    for (const auto& [Liste, Paar] : Einstellungen)
        for (std::size_t k = 0; k < Paar->size(); ++k)
            EinstellungenSchreiben(W, (*Paar)[k], std::string(Liste) + "[" + std::to_string(k) + "]");
    W.Int32(Plan.Count());
    for (int i = 0; i < Plan.Count(); ++i)
        SpielSchreiben(W, Plan.Get(i), static_cast<std::size_t>(i));
    // The table decisions are always written; the reader expects them from version 4 on, which
    // version 12 covers.
    W.Int32(Plan.TabellenEntscheidungenCount());
    for (int i = 0; i < Plan.TabellenEntscheidungenCount(); ++i) {
        const TTabellenEntscheidungRec E = Plan.TabellenEntscheidung(i);
        W.Bool(E.DamenS);
        W.Int32(E.Auswahl);
        W.Int32(E.Id1);
        W.Int32(E.Id2);
        W.Int32(E.GewinnerId);
    }
}

} // namespace

std::string DateiInhaltErzeugen(TDaten& ADaten) {
    TSchreiber W;
    // The magic is written raw rather than through Text; it must stay equal to NeuesteVersion's
    // magic for VersionVonKennung to accept the file.
    W.RohText("RDX12");
    W.Text(ADaten.Name, "Name");
    W.Text(ADaten.Zeit, "Zeit");
    W.Text(ADaten.Veranstalter, "Veranstalter");
    LogoSchreiben(W, ADaten);
    // The normalisations of a save work on a copy until everything is written, so that a refused
    // save leaves the tournament as it was.
    TSpielplan Plan;
    Plan.Assign(ADaten.Spielplan);
    // The reader's rule again: anything but 2 or 3 is saved as 2.
    if (Plan.PunkteSieg != 2 && Plan.PunkteSieg != 3)
        Plan.PunkteSieg = 2;
    W.Int32(Plan.PunkteSieg);
    W.Bool(Plan.FinalspieleZusammenhaltenS);
    Plan.TurniertageNormalisieren();
    W.Int32(Plan.TurniertageAnzahl);
    HallenSchreiben(W, ADaten.Hallen);
    MannschaftenSchreiben(W, ADaten.Mannschaften);
    SpielplanSchreiben(W, Plan);
    // Reached only when no field was refused, so the normalised points and day count reach the
    // tournament only then.
    ADaten.Spielplan.Assign(Plan);
    return W.Inhalt();
}

void DateiInhaltLesen(std::string_view AInhalt, TDaten& ADaten) {
    TLeser Leser(AInhalt);
    // An unknown magic becomes an exception here, because this path has no text field to carry the
    // reason.
    if (!InhaltMitKennungLesen(Leser, ADaten))
        throw TDatenFehler(UnbekanntesFormatText());
}

bool TDaten::LoadFromFile(const std::filesystem::path& AFilename, TRueckfragen* ARueckfragen) {
    FLadeFehlerText.clear();
    std::error_code Fehler;
    // A missing file or an empty path returns false with no message and an empty LadeFehlerText.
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
        OkS = InhaltMitKennungLesen(Leser, *this);
        if (!OkS)
            FLadeFehlerText = UnbekanntesFormatText();
    } catch (const TDatenFehler& E) {
        FLadeFehlerText = Trimmen(E.what());
    } catch (const std::bad_alloc&) {
        // Running out of memory while reading is reported as an incomplete file.
        FLadeFehlerText = UnvollstaendigText();
    }
    // The file is closed before the wait and before any error is shown.
    Datei.reset();
    NachDateizugriffWarten();
    if (!OkS)
        Melden();
    return OkS;
}

bool TDaten::SaveToFile(const std::filesystem::path& AFilename) {
    FSpeicherFehlerText.clear();
    FSystemFehlerText.clear();
    bool DamenS = false;
    if (AFilename.empty())
        return false;
    // The whole team list is checked before anything is built, and DamenS then goes with the
    // status to GrenzenMeldung.
    const TMannschaftGrenzenStatus Status = Mannschaften.BestandsGrenzenStatus(DamenS);
    if (Status != TMannschaftGrenzenStatus::mgsOk) {
        FSpeicherFehlerText = GrenzenMeldung(Status, DamenS);
        return false;
    }
    try {
        // A refused field throws TDatenFehler from inside DateiInhaltErzeugen, before the disk is
        // touched.
        const std::string Inhalt = DateiInhaltErzeugen(*this);
        std::string SystemText;
        const bool OkS = DateiSicherErsetzen(AFilename, Inhalt, SystemText);
        NachDateizugriffWarten();
        if (!OkS)
            FSystemFehlerText = Trimmen(SystemText);
        return OkS;
    } catch (const TDatenFehler& E) {
        FSpeicherFehlerText = Trimmen(E.what());
        return false;
    } catch (const std::bad_alloc&) {
        // Running out of memory while building the content counts as a system failure, described
        // through Systemgrund.
        FSystemFehlerText = Systemgrund(std::make_error_code(std::errc::not_enough_memory));
        return false;
    }
}

} // namespace rundora
