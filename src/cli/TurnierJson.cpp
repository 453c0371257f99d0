/*
 * Converts a tournament between TDaten and JSON for the show and build commands. TurnierNachJson
 * writes each stored field under the name of its member, enums by EnumName and the logo as Base64.
 * Reading runs in two stages: TurnierJsonLesen parses the text while TJsonPosition tracks the
 * field path, so duplicate keys and oversized numbers are reported with their place;
 * TurnierAusJson then clears the data and walks the tree with TObjektLeser, which refuses unknown
 * fields and wrong types, fills in defaults for missing ones, and ids are given to elements
 * written without one. Input errors are TCliFehler, status 2 for bad input and 1 where a limit of
 * the file or of the team list refuses a value.
 */
#include "cli/TurnierJson.h"

#include "cli/Base64.h"
#include "cli/CliFehler.h"
#include "data/DatenDatei.h"
#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "CommandLine";

// ---------------------------------------------------------------------------------------------
// Writing

TJson EinstellungenNachJson(const TEinstellungen& A) {
    // Field names match those LiesEinstellungen accepts, so this part of show's output can be read
    // back by build.
    TJson J = TJson::object();
    J["Spieltyp"] = EnumName(A.Spieltyp);
    J["Zeit"] = A.Zeit;
    J["Ende"] = A.Ende;
    J["Minuten"] = A.Minuten;
    J["Finaltyp"] = EnumName(A.Finaltyp);
    J["HinRueckAnzahl"] = A.HinRueckAnzahl;
    J["GruppenS"] = A.GruppenS;
    J["ZwischenrundeS"] = A.ZwischenrundeS;
    J["VorrundePlatzierungS"] = A.VorrundePlatzierungS;
    J["GastFolgerundenS"] = A.GastFolgerundenS;
    return J;
}

// One object per list entry, with all five counts written, zeros included.
TJson SpielertoreNachJson(const TSpielertoreListe& AListe) {
    TJson J = TJson::array();
    for (const auto& T : AListe) {
        TJson E = TJson::object();
        E["Id"] = T.Id;
        E["Tore"] = T.Tore;
        E["VerlaengerungTore"] = T.VerlaengerungTore;
        E["StrafwurfTore"] = T.StrafwurfTore;
        E["Eigentore"] = T.Eigentore;
        E["VerlaengerungEigentore"] = T.VerlaengerungEigentore;
        J.push_back(std::move(E));
    }
    return J;
}

// A two-element array, entry 0 first, the form LiesPaarListe expects when reading back.
template <typename T> TJson PaarNachJson(const std::array<T, 2>& APaar) {
    return TJson::array({APaar[0], APaar[1]});
}

// Every game field is written, defaults included, so a read-back gives these values rather than
// the reader's defaults.
TJson SpielNachJson(const TSpielRec& S) {
    TJson J = TJson::object();
    J["Id"] = S.Id;
    J["SpielNr"] = S.SpielNr;
    J["Zeit"] = S.Zeit;
    J["IdM1"] = S.IdM1;
    J["IdM2"] = S.IdM2;
    J["IdHalle"] = S.IdHalle;
    J["Runde"] = EnumName(S.Runde);
    J["SpielStatus"] = EnumName(S.SpielStatus);
    J["Spielverlauf"] = EnumName(S.Spielverlauf);
    J["AbnormaleMannschaft"] = S.AbnormaleMannschaft;
    J["BevorzugteMannschaft"] = S.BevorzugteMannschaft;
    J["Tore"] = PaarNachJson(S.Tore);
    J["VerlaengerungTore"] = PaarNachJson(S.VerlaengerungTore);
    J["FreiwurfTreffer"] = PaarNachJson(S.FreiwurfTreffer);
    J["Spielertore"] =
        TJson::array({SpielertoreNachJson(S.Spielertore[0]), SpielertoreNachJson(S.Spielertore[1])});
    J["TischprotokollNeuS"] = S.TischprotokollNeuS;
    J["MannschaftsplanNeuS"] = PaarNachJson(S.MannschaftsplanNeuS);
    return J;
}

// ---------------------------------------------------------------------------------------------
// Parsing

// Line and column (in characters) of a byte position counted from 1, for parse errors.
std::pair<int64_t, int64_t> ZeileUndSpalte(const std::string& AText, std::size_t AByte) {
    int64_t Zeile = 1;
    int64_t Spalte = 1;
    const std::size_t Ende = std::min(AByte > 0 ? AByte - 1 : 0, AText.size());
    for (std::size_t i = 0; i < Ende; ++i) {
        const auto Zeichen = static_cast<unsigned char>(AText[i]);
        if (Zeichen == '\n') {
            ++Zeile;
            Spalte = 1;
        } else if ((Zeichen & 0xC0) != 0x80) {
            ++Spalte;
        }
    }
    return {Zeile, Spalte};
}

// Where the parser is, as a field path like the readers below name fields: "Spielplan.Spiele[0].Zeit".
class TJsonPosition {
public:
    // Called at each object or array start; the new level has no key yet, index 0 and no keys
    // seen.
    void Beginnen(bool AObjektS) { FEbenen.push_back({AObjektS, {}, 0, {}}); }
    // Closing a container also completes it as a value of the level above, so an array of objects
    // advances its index after each object as it does after each number.
    void Beenden() {
        if (!FEbenen.empty())
            FEbenen.pop_back();
        WertFertig();
    }
    // Returns false when the key was already in this object.
    bool Schluessel(const std::string& AName) {
        if (FEbenen.empty())
            return true;
        FEbenen.back().Schluessel = AName;
        return FEbenen.back().Bisher.insert(AName).second;
    }
    // Only array levels count elements; in an object the next key replaces the name instead.
    void WertFertig() {
        if (!FEbenen.empty() && !FEbenen.back().ObjektS)
            ++FEbenen.back().Index;
    }
    // Object levels add ".key" (no dot at the very start), array levels add "[index]"; levels for
    // the root object at key "Spielplan", its object at "Spiele", the array at element 0 and the
    // game at "Zeit" give "Spielplan.Spiele[0].Zeit".
    std::string Pfad() const {
        std::string Text;
        for (const auto& E : FEbenen) {
            if (E.ObjektS)
                Text += (Text.empty() ? "" : ".") + E.Schluessel;
            else
                Text += "[" + std::to_string(E.Index) + "]";
        }
        return Text;
    }

private:
    // One open object or array: for objects the latest key and the keys seen, for arrays the index
    // of the element now being read, raised by WertFertig once it is done.
    struct TEbene {
        bool ObjektS;
        std::string Schluessel;
        std::size_t Index;
        std::set<std::string> Bisher; // a key written twice would silently lose its first value
    };
    std::vector<TEbene> FEbenen;
};

// ---------------------------------------------------------------------------------------------
// Reading

[[noreturn]] void Fehleingabe(const std::string& AText) {
    throw TCliFehler(AText, ExitFehleingabe);
}

// The root's path is empty, so its fields are named without a leading dot: "Name", then
// "Spielplan.Spiele".
std::string Unterpfad(const std::string& APfad, std::string_view AName) {
    return APfad.empty() ? std::string(AName) : APfad + "." + std::string(AName);
}

std::string Elementpfad(const std::string& APfad, std::size_t AIndex) {
    return APfad + "[" + std::to_string(AIndex) + "]";
}

// Only the root reader passes an empty path, and the root's one allowed type is an object, so that
// case gets its own message.
[[noreturn]] void FalscherTyp(const std::string& APfad, const std::string& AErwartet) {
    if (APfad.empty()) {
        Fehleingabe(Translate(Abschnitt, "TopLevelObject", "Die oberste Ebene muss ein JSON-Objekt sein."));
    }
    Fehleingabe(Format(Translate(Abschnitt, "FieldType", "Feld \"%s\": %s erwartet."), {APfad, AErwartet}));
}

std::string TypText() {
    return Translate(Abschnitt, "TypeText", "ein Text");
}
std::string TypGanzzahl() {
    return Translate(Abschnitt, "TypeInteger", "eine ganze Zahl");
}
std::string TypZahl() {
    return Translate(Abschnitt, "TypeNumber", "eine Zahl");
}
std::string TypWahrheitswert() {
    return Translate(Abschnitt, "TypeBoolean", "true oder false");
}
std::string TypObjekt() {
    return Translate(Abschnitt, "TypeObject", "ein Objekt");
}
std::string TypListe() {
    return Translate(Abschnitt, "TypeArray", "eine Liste");
}

// AWert arrives as text so that unsigned, signed and floating values each print as they were
// given.
[[noreturn]] void AusserhalbBereich(const std::string& APfad, const std::string& AWert, int64_t AMin,
                                    int64_t AMax) {
    Fehleingabe(
        Format(Translate(Abschnitt, "FieldRange", "Feld \"%s\": %s liegt nicht im Bereich %d bis %d."),
               {APfad, AWert, AMin, AMax}));
}

std::string LiesText(const TJson& AWert, const std::string& APfad) {
    if (!AWert.is_string()) {
        FalscherTyp(APfad, TypText());
    }
    const auto& Text = AWert.get_ref<const std::string&>();
    // The file stores a text with a 16-bit byte count; a longer one would make the save fail
    // without saying which field was at fault.
    if (Text.size() > MaxTextBytes) {
        // Status 1: the value is well-formed JSON, but the file format cannot hold it; the message
        // names the field and the byte limit.
        throw TCliFehler(
            Format(Translate(Abschnitt, "FieldTextTooLong", "Feld \"%s\": %s (höchstens %d Bytes)."),
                   {APfad, Translate("DataMessages", "TextTooLong", "Text zu lang"),
                    static_cast<int64_t>(MaxTextBytes)}),
            ExitAbgelehnt);
    }
    return Text;
}

// The bounds default to the full int32_t range, so a value that does not fit the stored 32 bits is
// refused rather than cut. Example with bounds 1 to 30: 31 arrives unsigned and fails the upper
// bound, -5 arrives signed and fails the lower one.
int32_t LiesGanzzahl(const TJson& AWert, const std::string& APfad,
                     int64_t AMin = std::numeric_limits<int32_t>::min(),
                     int64_t AMax = std::numeric_limits<int32_t>::max()) {
    if (!AWert.is_number_integer()) {
        FalscherTyp(APfad, TypGanzzahl());
    }
    if (AWert.is_number_unsigned()) {
        // Every non-negative number arrives as unsigned, so both bounds are checked here too.
        const auto Wert = AWert.get<uint64_t>();
        // A negative AMin is below any unsigned value, and casting it to uint64_t would wrap to a
        // huge bound, so the lower bound is compared only when AMin is positive.
        if (Wert > static_cast<uint64_t>(AMax) || (AMin > 0 && Wert < static_cast<uint64_t>(AMin))) {
            AusserhalbBereich(APfad, std::to_string(Wert), AMin, AMax);
        }
        return static_cast<int32_t>(Wert);
    }
    const auto Wert = AWert.get<int64_t>();
    if (Wert < AMin || Wert > AMax) {
        AusserhalbBereich(APfad, std::to_string(Wert), AMin, AMax);
    }
    return static_cast<int32_t>(Wert);
}

// Integers pass too and are converted to double, so a time may be written as 45000 or 45000.5.
double LiesZahl(const TJson& AWert, const std::string& APfad) {
    if (!AWert.is_number()) {
        FalscherTyp(APfad, TypZahl());
    }
    return AWert.get<double>();
}

// A time as the file holds it: the file's reader refuses anything beyond the year 9999.
double LiesZeit(const TJson& AWert, const std::string& APfad) {
    const double Wert = LiesZahl(AWert, APfad);
    // The negated comparison refuses every value not within plus or minus MaxDateiZeit, including
    // one for which the comparison itself fails, such as NaN.
    if (!(std::fabs(Wert) <= MaxDateiZeit)) {
        AusserhalbBereich(APfad, AWert.dump(), -static_cast<int64_t>(MaxDateiZeit),
                          static_cast<int64_t>(MaxDateiZeit));
    }
    return Wert;
}

bool LiesWahrheitswert(const TJson& AWert, const std::string& APfad) {
    if (!AWert.is_boolean()) {
        FalscherTyp(APfad, TypWahrheitswert());
    }
    return AWert.get<bool>();
}

// Compares with EnumName of each value from 0 to EnumAnzahl-1 and returns the first match; the
// names passed on the way add up to the full allowed list, which is only needed when no name
// matched.
template <typename T> T LiesEnum(const TJson& AWert, const std::string& APfad) {
    if (!AWert.is_string()) {
        FalscherTyp(APfad, TypText());
    }
    const auto& Name = AWert.get_ref<const std::string&>();
    std::string Zulaessig;
    for (int32_t i = 0; i < EnumAnzahl<T>(); ++i) {
        const auto Wert = static_cast<T>(i);
        if (Name == EnumName(Wert)) {
            return Wert;
        }
        Zulaessig += (i > 0 ? ", " : "") + std::string(EnumName(Wert));
    }
    Fehleingabe(
        Format(Translate(Abschnitt, "FieldEnum", "Feld \"%s\": unbekannter Wert \"%s\" (zulässig: %s)."),
               {APfad, Name, Zulaessig}));
}

const TJson& LiesListe(const TJson& AWert, const std::string& APfad) {
    if (!AWert.is_array()) {
        FalscherTyp(APfad, TypListe());
    }
    return AWert;
}

// A per-side value: a list of exactly two entries, side 1 first.
const TJson& LiesPaarListe(const TJson& AWert, const std::string& APfad) {
    // Exactly two entries: one or three are refused rather than padded or cut.
    LiesListe(AWert, APfad);
    if (AWert.size() != 2) {
        Fehleingabe(Format(
            Translate(Abschnitt, "FieldCount", "Feld \"%s\": eine Liste mit genau %d Einträgen erwartet."),
            {APfad, int64_t{2}}));
    }
    return AWert;
}

// One JSON object with the names of the fields it may hold. Unknown names are refused at once,
// so that a misspelt field is reported instead of being quietly replaced by its default.
class TObjektLeser {
public:
    // Checks the type and every key of the object against AFelder at construction, so the reader
    // methods below only look names up. JSON null counts as present, so "Name": null is a type
    // error, not a missing field.
    TObjektLeser(const TJson& AWert, std::string APfad, std::initializer_list<std::string_view> AFelder)
        : FWert(AWert), FPfad(std::move(APfad)) {
        if (!FWert.is_object()) {
            FalscherTyp(FPfad, TypObjekt());
        }
        for (const auto& [Name, Wert] : FWert.items()) {
            bool BekanntS = false;
            for (const auto Feld : AFelder) {
                BekanntS = BekanntS || Feld == Name;
            }
            if (!BekanntS) {
                Fehleingabe(Format(Translate(Abschnitt, "FieldUnknown", "Feld \"%s\" ist unbekannt."),
                                   {Unterpfad(FPfad, Name)}));
            }
        }
    }

    // nullptr for a missing field; the optional readers below then fall back to their default,
    // while a present field of the wrong type is an error.
    const TJson* Feld(std::string_view AName) const {
        const auto Position = FWert.find(std::string(AName));
        return Position == FWert.end() ? nullptr : &*Position;
    }

    std::string Pfad(std::string_view AName) const { return Unterpfad(FPfad, AName); }

    // For values with no sensible default, such as the player id of a goal entry or the teams of a
    // table decision.
    const TJson& Pflichtfeld(std::string_view AName) const {
        const auto* Wert = Feld(AName);
        if (Wert == nullptr) {
            Fehleingabe(Format(Translate(Abschnitt, "FieldMissing", "Feld \"%s\" fehlt."), {Pfad(AName)}));
        }
        return *Wert;
    }

    std::string Text(std::string_view AName, std::string ADefault = {}) const {
        const auto* Wert = Feld(AName);
        return Wert ? LiesText(*Wert, Pfad(AName)) : ADefault;
    }

    int32_t Ganzzahl(std::string_view AName, int32_t ADefault) const {
        const auto* Wert = Feld(AName);
        return Wert ? LiesGanzzahl(*Wert, Pfad(AName)) : ADefault;
    }

    int32_t Ganzzahl(std::string_view AName, int32_t ADefault, int64_t AMin, int64_t AMax) const {
        const auto* Wert = Feld(AName);
        return Wert ? LiesGanzzahl(*Wert, Pfad(AName), AMin, AMax) : ADefault;
    }

    // Keeps a missing id apart from 0, which IdsErgaenzen needs to tell an id written as 0 from
    // none.
    std::optional<int32_t> OptionaleGanzzahl(std::string_view AName) const {
        const auto* Wert = Feld(AName);
        return Wert ? std::optional<int32_t>(LiesGanzzahl(*Wert, Pfad(AName))) : std::nullopt;
    }

    double Zeit(std::string_view AName, double ADefault) const {
        const auto* Wert = Feld(AName);
        return Wert ? LiesZeit(*Wert, Pfad(AName)) : ADefault;
    }

    bool Wahrheitswert(std::string_view AName, bool ADefault) const {
        const auto* Wert = Feld(AName);
        return Wert ? LiesWahrheitswert(*Wert, Pfad(AName)) : ADefault;
    }

    template <typename T> T Enum(std::string_view AName, T ADefault) const {
        const auto* Wert = Feld(AName);
        return Wert ? LiesEnum<T>(*Wert, Pfad(AName)) : ADefault;
    }

    // A missing field gives {0, 0}; a present one must hold exactly two integers, each reported by
    // its own path, e.g. "Spielplan.Spiele[3].Tore[1]".
    std::array<int32_t, 2> GanzzahlPaar(std::string_view AName) const {
        std::array<int32_t, 2> Paar{};
        if (const auto* Wert = Feld(AName)) {
            LiesPaarListe(*Wert, Pfad(AName));
            for (std::size_t i = 0; i < 2; ++i) {
                Paar[i] = LiesGanzzahl((*Wert)[i], Elementpfad(Pfad(AName), i));
            }
        }
        return Paar;
    }

    // A missing field gives {false, false}; a present one must hold exactly two booleans.
    std::array<bool, 2> WahrheitswertPaar(std::string_view AName) const {
        std::array<bool, 2> Paar{};
        if (const auto* Wert = Feld(AName)) {
            LiesPaarListe(*Wert, Pfad(AName));
            for (std::size_t i = 0; i < 2; ++i) {
                Paar[i] = LiesWahrheitswert((*Wert)[i], Elementpfad(Pfad(AName), i));
            }
        }
        return Paar;
    }

    // The elements of a list field, each with its path; none when the field is missing.
    std::vector<std::pair<const TJson*, std::string>> Liste(std::string_view AName) const {
        std::vector<std::pair<const TJson*, std::string>> Elemente;
        if (const auto* Wert = Feld(AName)) {
            LiesListe(*Wert, Pfad(AName));
            for (std::size_t i = 0; i < Wert->size(); ++i) {
                // The pointers lead into the JSON tree and stay valid only while the tree passed
                // to the reader lives.
                Elemente.emplace_back(&(*Wert)[i], Elementpfad(Pfad(AName), i));
            }
        }
        return Elemente;
    }

private:
    // Held by reference: a reader is usable only while the JSON value it was given lives.
    const TJson& FWert;
    std::string FPfad;
};

// Elements without an id take the smallest id >= 0 that no given id and no earlier filled one
// uses, the rule of NewId, so that an id written later in the input never replaces them.
std::vector<int32_t> IdsErgaenzen(const std::vector<std::optional<int32_t>>& AIds) {
    // Example: ids {none, 0, none, 2, none}; 0 and 2 are reserved first, so the gaps get 1, 3 and
    // 4 in input order, giving {1, 0, 3, 2, 4}. Ids written twice pass through as they are; the
    // set only keeps them from being handed out again.
    std::set<int32_t> Belegt;
    for (const auto& Id : AIds) {
        if (Id) {
            Belegt.insert(*Id);
        }
    }
    std::vector<int32_t> Ergebnis;
    Ergebnis.reserve(AIds.size());
    int32_t Naechste = 0;
    for (const auto& Id : AIds) {
        if (Id) {
            Ergebnis.push_back(*Id);
            continue;
        }
        // Naechste never goes back, so the search over all missing ids passes each number at most
        // once.
        while (Belegt.count(Naechste) > 0) {
            ++Naechste;
        }
        Belegt.insert(Naechste);
        Ergebnis.push_back(Naechste);
    }
    return Ergebnis;
}

// Each missing field takes the value of a default-constructed TEinstellungen; only Minuten is
// bounded here, 1 to 30.
TEinstellungen LiesEinstellungen(const TJson& AWert, const std::string& APfad) {
    const TObjektLeser L(AWert, APfad,
                         {"Spieltyp", "Zeit", "Ende", "Minuten", "Finaltyp", "HinRueckAnzahl", "GruppenS",
                          "ZwischenrundeS", "VorrundePlatzierungS", "GastFolgerundenS"});
    const TEinstellungen Vorgabe;
    TEinstellungen E;
    E.Spieltyp = L.Enum("Spieltyp", Vorgabe.Spieltyp);
    E.Zeit = L.Zeit("Zeit", Vorgabe.Zeit);
    E.Ende = L.Zeit("Ende", Vorgabe.Ende);
    E.Minuten = L.Ganzzahl("Minuten", Vorgabe.Minuten, 1, 30);
    E.Finaltyp = L.Enum("Finaltyp", Vorgabe.Finaltyp);
    E.HinRueckAnzahl = L.Ganzzahl("HinRueckAnzahl", Vorgabe.HinRueckAnzahl);
    E.GruppenS = L.Wahrheitswert("GruppenS", Vorgabe.GruppenS);
    E.ZwischenrundeS = L.Wahrheitswert("ZwischenrundeS", Vorgabe.ZwischenrundeS);
    E.VorrundePlatzierungS = L.Wahrheitswert("VorrundePlatzierungS", Vorgabe.VorrundePlatzierungS);
    E.GastFolgerundenS = L.Wahrheitswert("GastFolgerundenS", Vorgabe.GastFolgerundenS);
    return E;
}

// nullopt tells the caller the field was absent, so it can choose its own fallback; a present
// field must hold two full settings objects, entries 0 and 1.
std::optional<std::array<TEinstellungen, 2>> LiesEinstellungenPaar(const TObjektLeser& L,
                                                                   std::string_view AName) {
    const auto* Wert = L.Feld(AName);
    if (Wert == nullptr) {
        return std::nullopt;
    }
    LiesPaarListe(*Wert, L.Pfad(AName));
    return std::array<TEinstellungen, 2>{LiesEinstellungen((*Wert)[0], Elementpfad(L.Pfad(AName), 0)),
                                         LiesEinstellungen((*Wert)[1], Elementpfad(L.Pfad(AName), 1))};
}

// Reads all halls first and adds them only once ids are complete, so a hall without an id cannot
// take one that a later hall gives explicitly; Verwendet and Finale keep THalleRec's defaults when
// missing, and a missing "Hallen" adds nothing.
void LiesHallen(const TObjektLeser& AWurzel, THallen& AHallen) {
    std::vector<THalleRec> Hallen;
    std::vector<std::optional<int32_t>> Ids;
    for (const auto& [Wert, Pfad] : AWurzel.Liste("Hallen")) {
        const TObjektLeser L(*Wert, Pfad, {"Id", "Name", "Verwendet", "Finale"});
        THalleRec H;
        Ids.push_back(L.OptionaleGanzzahl("Id"));
        H.Name = L.Text("Name");
        H.Verwendet = L.Enum("Verwendet", H.Verwendet);
        H.Finale = L.Enum("Finale", H.Finale);
        Hallen.push_back(std::move(H));
    }
    const auto VolleIds = IdsErgaenzen(Ids);
    for (std::size_t i = 0; i < Hallen.size(); ++i) {
        Hallen[i].Id = VolleIds[i];
        AHallen.Add(Hallen[i]);
    }
}

// Teams are gathered with their players, ids are completed for the teams and, in one list over all
// teams, for the players; then each team is checked against the limits and added before its
// players.
void LiesMannschaften(const TObjektLeser& AWurzel, TMannschaften& AMannschaften) {
    const auto* Wert = AWurzel.Feld("Mannschaften");
    if (Wert == nullptr) {
        return;
    }
    const TObjektLeser L(*Wert, AWurzel.Pfad("Mannschaften"), {"NationS", "VereinS", "Mannschaften"});
    AMannschaften.NationS = L.Wahrheitswert("NationS", AMannschaften.NationS);
    AMannschaften.VereinS = L.Wahrheitswert("VereinS", AMannschaften.VereinS);

    struct TEingabe {
        TMannschaftRec Mannschaft;
        std::string Pfad;
    };
    std::vector<TEingabe> Eingaben;
    std::vector<std::optional<int32_t>> Ids;
    std::vector<std::optional<int32_t>> SpielerIds; // of all teams: player ids are unique across teams
    for (const auto& [MWert, MPfad] : L.Liste("Mannschaften")) {
        const TObjektLeser M(*MWert, MPfad,
                             {"Id", "Nation", "Verein", "Name", "DamenS", "GastS", "Gruppe", "Spieler"});
        TMannschaftRec R;
        Ids.push_back(M.OptionaleGanzzahl("Id"));
        R.Nation = M.Text("Nation");
        R.Verein = M.Text("Verein");
        R.Name = M.Text("Name");
        R.DamenS = M.Wahrheitswert("DamenS", false);
        R.GastS = M.Wahrheitswert("GastS", false);
        // A file load turns every other value into group 1 or 2; refusing it here keeps what the
        // user wrote from being changed behind their back.
        R.Gruppe = M.Ganzzahl("Gruppe", 1, 1, 2);
        for (const auto& [SWert, SPfad] : M.Liste("Spieler")) {
            const TObjektLeser S(*SWert, SPfad, {"Id", "Vorname", "Nachname", "Nummer", "Daten"});
            TSpielerRec P;
            SpielerIds.push_back(S.OptionaleGanzzahl("Id"));
            P.Vorname = S.Text("Vorname");
            P.Nachname = S.Text("Nachname");
            P.Nummer = S.Text("Nummer");
            P.Daten = S.Text("Daten");
            R.Spieler.push_back(std::move(P));
        }
        Eingaben.push_back({std::move(R), MPfad});
    }

    const auto VolleIds = IdsErgaenzen(Ids);
    const auto VolleSpielerIds = IdsErgaenzen(SpielerIds);
    std::size_t NaechsterSpieler = 0;
    for (std::size_t i = 0; i < Eingaben.size(); ++i) {
        // Players are split off so the team is checked and added without them; AddSpieler then
        // adds them one by one under the team's index.
        auto Mannschaft = Eingaben[i].Mannschaft;
        Mannschaft.Id = VolleIds[i];
        auto Spieler = std::move(Mannschaft.Spieler);
        Mannschaft.Spieler.clear();
        // Checked against the teams already added, so input order decides which team is refused;
        // the error names that team and its field path, status 1, and stops the read.
        const auto Status = AMannschaften.UebernahmeGrenzenStatus(Mannschaft);
        if (Status != TMannschaftGrenzenStatus::mgsOk) {
            throw TCliFehler(
                GrenzenMeldung(Status, Mannschaft.DamenS) + "\n" +
                    Format(Translate(Abschnitt, "TeamRefused",
                                     "Die Mannschaft \"%s\" (Feld \"%s\") wurde nicht übernommen."),
                           {Mannschaft.Name, Eingaben[i].Pfad}),
                ExitAbgelehnt);
        }
        AMannschaften.Add(Mannschaft);
        // Looked up rather than taken from Add: the id is unique once Add has replaced an
        // earlier team with it, and the lookup does not depend on how Add reports the position.
        const int Index = AMannschaften.FindIndex(Mannschaft.Id);
        for (auto& P : Spieler) {
            // NaechsterSpieler runs over the players of all teams in the order SpielerIds was
            // filled, so each player gets the completed id that was made for it.
            P.Id = VolleSpielerIds[NaechsterSpieler++];
            AMannschaften.AddSpieler(Index, P);
        }
    }
}

// Each entry must name its player by Id; the counts default to 0 and are bounded only by the
// int32_t range.
TSpielertoreListe LiesSpielertore(const TJson& AWert, const std::string& APfad) {
    TSpielertoreListe Liste;
    LiesListe(AWert, APfad);
    for (std::size_t i = 0; i < AWert.size(); ++i) {
        const TObjektLeser L(
            AWert[i], Elementpfad(APfad, i),
            {"Id", "Tore", "VerlaengerungTore", "StrafwurfTore", "Eigentore", "VerlaengerungEigentore"});
        TSpielertoreRec T;
        T.Id = LiesGanzzahl(L.Pflichtfeld("Id"), L.Pfad("Id"));
        T.Tore = L.Ganzzahl("Tore", 0);
        T.VerlaengerungTore = L.Ganzzahl("VerlaengerungTore", 0);
        T.StrafwurfTore = L.Ganzzahl("StrafwurfTore", 0);
        T.Eigentore = L.Ganzzahl("Eigentore", 0);
        T.VerlaengerungEigentore = L.Ganzzahl("VerlaengerungEigentore", 0);
        Liste.push_back(T);
    }
    return Liste;
}

void LiesSpielplan(const TObjektLeser& AWurzel, TSpielplan& ASpielplan) {
    const auto* Wert = AWurzel.Feld("Spielplan");
    if (Wert == nullptr) {
        return;
    }
    // Fields left out keep the values ASpielplan already holds; the scalar settings come first,
    // then the settings pairs, the games and the table decisions.
    const TObjektLeser L(*Wert, AWurzel.Pfad("Spielplan"),
                         {"PunkteSieg", "FinalspieleZusammenhaltenS", "TurniertageAnzahl", "AktEinstellungen",
                          "PlanEinstellungen", "Spiele", "TabellenEntscheidungen"});
    // Values a file load would silently change are refused, so that the file holds what was written.
    ASpielplan.PunkteSieg = L.Ganzzahl("PunkteSieg", ASpielplan.PunkteSieg, 2, 3);
    ASpielplan.FinalspieleZusammenhaltenS =
        L.Wahrheitswert("FinalspieleZusammenhaltenS", ASpielplan.FinalspieleZusammenhaltenS);
    ASpielplan.TurniertageAnzahl =
        L.Ganzzahl("TurniertageAnzahl", ASpielplan.TurniertageAnzahl, 1, MaxTurniertage);
    if (const auto Akt = LiesEinstellungenPaar(L, "AktEinstellungen")) {
        ASpielplan.AktEinstellungen = *Akt;
    }
    // As after Clear, the plan settings follow the current ones until a schedule is created.
    const auto Plan = LiesEinstellungenPaar(L, "PlanEinstellungen");
    ASpielplan.PlanEinstellungen = Plan ? *Plan : ASpielplan.AktEinstellungen;

    std::vector<TSpielRec> Spiele;
    std::vector<std::optional<int32_t>> Ids;
    for (const auto& [SWert, SPfad] : L.Liste("Spiele")) {
        const TObjektLeser S(*SWert, SPfad,
                             {"Id", "SpielNr", "Zeit", "IdM1", "IdM2", "IdHalle", "Runde", "SpielStatus",
                              "Spielverlauf", "AbnormaleMannschaft", "BevorzugteMannschaft", "Tore",
                              "VerlaengerungTore", "FreiwurfTreffer", "Spielertore", "TischprotokollNeuS",
                              "MannschaftsplanNeuS"});
        TSpielRec R;
        Ids.push_back(S.OptionaleGanzzahl("Id"));
        R.SpielNr = S.Ganzzahl("SpielNr", 0); // 0 or less: the next free number, as Add gives it
        R.Zeit = S.Zeit("Zeit", 0);
        // -1 is "no team" / "no hall"; 0 would silently name team 0 or hall 0.
        R.IdM1 = S.Ganzzahl("IdM1", -1);
        R.IdM2 = S.Ganzzahl("IdM2", -1);
        R.IdHalle = S.Ganzzahl("IdHalle", -1);
        // Runde, SpielStatus and Spielverlauf default to the values of a fresh TSpielRec.
        R.Runde = S.Enum("Runde", R.Runde);
        R.SpielStatus = S.Enum("SpielStatus", R.SpielStatus);
        R.Spielverlauf = S.Enum("Spielverlauf", R.Spielverlauf);
        R.AbnormaleMannschaft = S.Ganzzahl("AbnormaleMannschaft", 0);
        R.BevorzugteMannschaft = S.Ganzzahl("BevorzugteMannschaft", 0);
        R.Tore = S.GanzzahlPaar("Tore");
        R.VerlaengerungTore = S.GanzzahlPaar("VerlaengerungTore");
        R.FreiwurfTreffer = S.GanzzahlPaar("FreiwurfTreffer");
        // Optional; when present, two lists of goal entries, one for each side.
        if (const auto* Tore = S.Feld("Spielertore")) {
            LiesPaarListe(*Tore, S.Pfad("Spielertore"));
            for (std::size_t i = 0; i < 2; ++i) {
                R.Spielertore[i] = LiesSpielertore((*Tore)[i], Elementpfad(S.Pfad("Spielertore"), i));
            }
        }
        R.TischprotokollNeuS = S.Wahrheitswert("TischprotokollNeuS", false);
        R.MannschaftsplanNeuS = S.WahrheitswertPaar("MannschaftsplanNeuS");
        Spiele.push_back(std::move(R));
    }
    // As with the halls, ids are completed over all games before any game is added.
    const auto VolleIds = IdsErgaenzen(Ids);
    for (std::size_t i = 0; i < Spiele.size(); ++i) {
        Spiele[i].Id = VolleIds[i];
        ASpielplan.Add(Spiele[i]);
    }

    // Id1, Id2 and GewinnerId are required; DamenS and Auswahl default to false and 0.
    for (const auto& [EWert, EPfad] : L.Liste("TabellenEntscheidungen")) {
        const TObjektLeser E(*EWert, EPfad, {"DamenS", "Auswahl", "Id1", "Id2", "GewinnerId"});
        TTabellenEntscheidungRec R;
        R.DamenS = E.Wahrheitswert("DamenS", false);
        R.Auswahl = E.Ganzzahl("Auswahl", 0);
        R.Id1 = LiesGanzzahl(E.Pflichtfeld("Id1"), E.Pfad("Id1"));
        R.Id2 = LiesGanzzahl(E.Pflichtfeld("Id2"), E.Pfad("Id2"));
        R.GewinnerId = LiesGanzzahl(E.Pflichtfeld("GewinnerId"), E.Pfad("GewinnerId"));
        // Stored as a file load stores them: the decisions were made by the user and are not
        // checked again here.
        ASpielplan.TabellenEntscheidungAnhaengen(R);
    }
}

} // namespace

TJson TurnierJsonLesen(const std::string& ADatei, const std::string& AText) {
    TJsonPosition Position;
    // Sees each parse event and keeps Position in step, so a duplicate key or an out-of-range
    // number can be named by its place; returning true keeps every value in the result.
    const TJson::parser_callback_t Verfolgen = [&](int, TJson::parse_event_t AEreignis, TJson& AWert) {
        switch (AEreignis) {
        case TJson::parse_event_t::object_start:
            Position.Beginnen(true);
            break;
        case TJson::parse_event_t::array_start:
            Position.Beginnen(false);
            break;
        case TJson::parse_event_t::object_end:
        case TJson::parse_event_t::array_end:
            Position.Beenden();
            break;
        case TJson::parse_event_t::key:
            if (!Position.Schluessel(AWert.get<std::string>())) {
                // The TCliFehler leaves through TJson::parse; it is no parse_error or
                // out_of_range, so the handlers below let it pass.
                Fehleingabe(
                    Format(Translate(Abschnitt, "DuplicateKey",
                                     "Die Datei \"%s\" enthält den Schlüssel \"%s\" mehrfach im selben "
                                     "Objekt."),
                           {ADatei, AWert.get<std::string>()}));
            }
            break;
        case TJson::parse_event_t::value:
            Position.WertFertig();
            break;
        }
        return true;
    };
    try {
        return TJson::parse(AText, Verfolgen);
    } catch (const TJson::parse_error& Fehler) {
        // Fehler.byte becomes a line and a character column, which a user finds in an editor more
        // easily than a byte offset.
        const auto [Zeile, Spalte] = ZeileUndSpalte(AText, Fehler.byte);
        Fehleingabe(Format(Translate(Abschnitt, "InvalidJson",
                                     "Die Datei \"%s\" enthält kein gültiges JSON (Zeile %d, Spalte %d)."),
                           {ADatei, Zeile, Spalte}));
    } catch (const TJson::out_of_range&) {
        // The only one the parser raises: a number beyond the range of a double. The position
        // still names the field whose value it is.
        const std::string Pfad = Position.Pfad();
        // An empty path means the number stands outside any container, e.g. the whole input is
        // "1e999", so the top-level message is given instead.
        if (Pfad.empty()) {
            Fehleingabe(
                Translate(Abschnitt, "TopLevelObject", "Die oberste Ebene muss ein JSON-Objekt sein."));
        }
        Fehleingabe(Format(Translate(Abschnitt, "FieldNumberTooLarge",
                                     "Feld \"%s\": Die Zahl ist zu groß, um dargestellt zu werden."),
                           {Pfad}));
    }
}

// Writes the field names TurnierAusJson accepts, ids included, so show's output can be given to
// build again with the same ids.
TJson TurnierNachJson(const TDaten& ADaten) {
    TJson J = TJson::object();
    J["Name"] = ADaten.Name;
    J["Zeit"] = ADaten.Zeit;
    J["Veranstalter"] = ADaten.Veranstalter;
    J["TurnierLogoDateiname"] = ADaten.TurnierLogoDateiname;
    J["TurnierLogoFormat"] = ADaten.TurnierLogoFormat;
    // The logo's bytes as Base64, since a JSON string cannot carry arbitrary binary data.
    J["TurnierLogoDaten"] = Base64Kodieren(ADaten.TurnierLogoDaten);

    TJson Hallen = TJson::array();
    for (const auto& H : ADaten.Hallen.GetListe()) {
        TJson E = TJson::object();
        E["Id"] = H.Id;
        E["Name"] = H.Name;
        E["Verwendet"] = EnumName(H.Verwendet);
        E["Finale"] = EnumName(H.Finale);
        Hallen.push_back(std::move(E));
    }
    J["Hallen"] = std::move(Hallen);

    TJson Mannschaften = TJson::object();
    Mannschaften["NationS"] = ADaten.Mannschaften.NationS;
    Mannschaften["VereinS"] = ADaten.Mannschaften.VereinS;
    TJson Liste = TJson::array();
    for (int i = 0; i < ADaten.Mannschaften.Count(); ++i) {
        const auto M = ADaten.Mannschaften.Get(i);
        TJson E = TJson::object();
        E["Id"] = M.Id;
        E["Nation"] = M.Nation;
        E["Verein"] = M.Verein;
        E["Name"] = M.Name;
        E["DamenS"] = M.DamenS;
        E["GastS"] = M.GastS;
        E["Gruppe"] = M.Gruppe;
        TJson Spieler = TJson::array();
        for (const auto& S : M.Spieler) {
            TJson P = TJson::object();
            P["Id"] = S.Id;
            P["Vorname"] = S.Vorname;
            P["Nachname"] = S.Nachname;
            P["Nummer"] = S.Nummer;
            P["Daten"] = S.Daten;
            Spieler.push_back(std::move(P));
        }
        E["Spieler"] = std::move(Spieler);
        Liste.push_back(std::move(E));
    }
    Mannschaften["Mannschaften"] = std::move(Liste);
    J["Mannschaften"] = std::move(Mannschaften);

    const auto& Plan = ADaten.Spielplan;
    TJson Spielplan = TJson::object();
    Spielplan["PunkteSieg"] = Plan.PunkteSieg;
    Spielplan["FinalspieleZusammenhaltenS"] = Plan.FinalspieleZusammenhaltenS;
    Spielplan["TurniertageAnzahl"] = Plan.TurniertageAnzahl;
    Spielplan["AktEinstellungen"] = TJson::array(
        {EinstellungenNachJson(Plan.AktEinstellungen[0]), EinstellungenNachJson(Plan.AktEinstellungen[1])});
    Spielplan["PlanEinstellungen"] = TJson::array(
        {EinstellungenNachJson(Plan.PlanEinstellungen[0]), EinstellungenNachJson(Plan.PlanEinstellungen[1])});
    TJson Spiele = TJson::array();
    for (const auto& S : Plan.GetListe()) {
        Spiele.push_back(SpielNachJson(S));
    }
    Spielplan["Spiele"] = std::move(Spiele);
    TJson Entscheidungen = TJson::array();
    for (int i = 0; i < Plan.TabellenEntscheidungenCount(); ++i) {
        const auto E = Plan.TabellenEntscheidung(i);
        TJson R = TJson::object();
        R["DamenS"] = E.DamenS;
        R["Auswahl"] = E.Auswahl;
        R["Id1"] = E.Id1;
        R["Id2"] = E.Id2;
        R["GewinnerId"] = E.GewinnerId;
        Entscheidungen.push_back(std::move(R));
    }
    Spielplan["TabellenEntscheidungen"] = std::move(Entscheidungen);
    J["Spielplan"] = std::move(Spielplan);
    return J;
}

void TurnierAusJson(const TJson& AJson, TDaten& ADaten) {
    ADaten.Clear();
    // The root path is empty, so the root's fields are named plainly and a non-object root gets
    // the top-level message.
    const TObjektLeser L(AJson, "",
                         {"Name", "Zeit", "Veranstalter", "TurnierLogoDateiname", "TurnierLogoFormat",
                          "TurnierLogoDaten", "Hallen", "Mannschaften", "Spielplan"});
    ADaten.Name = L.Text("Name");
    ADaten.Zeit = L.Text("Zeit");
    ADaten.Veranstalter = L.Text("Veranstalter");

    const auto LogoDateiname = L.Text("TurnierLogoDateiname");
    const auto LogoFormat = L.Text("TurnierLogoFormat");
    std::vector<uint8_t> LogoDaten;
    // Read by hand rather than by a reader method, because a bad Base64 text needs its own
    // message.
    if (const auto* Wert = L.Feld("TurnierLogoDaten")) {
        if (!Wert->is_string()) {
            FalscherTyp(L.Pfad("TurnierLogoDaten"), TypText());
        }
        auto Bytes = Base64Dekodieren(Wert->get_ref<const std::string&>());
        if (!Bytes) {
            Fehleingabe(Format(Translate(Abschnitt, "FieldBase64", "Feld \"%s\": kein gültiger Base64-Text."),
                               {L.Pfad("TurnierLogoDaten")}));
        }
        LogoDaten = std::move(*Bytes);
    }
    // The limit applies to the decoded bytes; the message reuses the tournament dialog's text,
    // with MaxLogoBytes given in whole MB by integer division, and the refusal is status 1.
    if (LogoDaten.size() > MaxLogoBytes) {
        throw TCliFehler(
            Format(Translate(Abschnitt, "FieldLogo", "Feld \"%s\": %s"),
                   {L.Pfad("TurnierLogoDaten"),
                    Format(Translate(
                               "TournamentInfo", "SizeError",
                               "Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit maximal %d MB aus."),
                           {static_cast<int64_t>(MaxLogoBytes / (1024 * 1024))})}),
            ExitAbgelehnt);
    }
    ADaten.SetTurnierLogo(LogoDateiname, LogoFormat, LogoDaten);
    // Bytes without a format are no logo: the file would lose them without a word.
    if (!LogoDaten.empty() && !ADaten.TurnierLogoVorhanden()) {
        Fehleingabe(Format(Translate(Abschnitt, "FieldLogoFormat",
                                     "Feld \"%s\": Logodaten brauchen ein Format (png, jpg, jpeg oder bmp)."),
                           {L.Pfad("TurnierLogoFormat")}));
    }

    // Games refer to halls and teams by IdHalle, IdM1 and IdM2; halls and teams are read first.
    LiesHallen(L, ADaten.Hallen);
    LiesMannschaften(L, ADaten.Mannschaften);
    LiesSpielplan(L, ADaten.Spielplan);
}

} // namespace rundora
