/*
 * Parses and writes INI text held wholly in memory: each section keeps its key/value pairs in file
 * order plus a hash index from the lower-cased key to its position, and TIniDatei keeps its
 * sections the same way. Laden reads the file and hands the text to AusText, the Schreibe methods
 * change a value in place or append it, and Speichern turns the object back into text with Text
 * and replaces the file. Deleting keys or sections rebuilds the affected index because the
 * positions behind the removed items shift down. Numbers are read by GanzzahlLesen, which takes
 * decimal and hexadecimal forms.
 */
#include "app/Einstellungsdatei.h"

#include "data/DateiZugriff.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <utility>

namespace rundora {

namespace {

#ifdef _WIN32
// Only the writing side uses this; reading splits on CR and LF alike, so files with either line
// end load.
constexpr std::string_view Zeilenende = "\r\n";
#else
constexpr std::string_view Zeilenende = "\n";
#endif

// Each CR and LF becomes a space rather than being removed, so "a\r\nb" turns into "a  b" with two
// spaces, and a value can never spill onto a second line of the file.
std::string EinZeilig(std::string_view AText) {
    std::string Ergebnis(AText);
    std::replace(Ergebnis.begin(), Ergebnis.end(), '\r', ' ');
    std::replace(Ergebnis.begin(), Ergebnis.end(), '\n', ' ');
    return Ergebnis;
}

std::optional<int32_t> GanzzahlLesen(std::string_view AText) {
    std::string_view Rest = AText;
    bool NegativS = false;
    // The sign is taken off first and applied after parsing, so it may stand before a hex prefix:
    // "-$10" drops "-", then "$", parses "10" in base 16 as 16 and ends as -16.
    if (!Rest.empty() && (Rest.front() == '-' || Rest.front() == '+')) {
        NegativS = Rest.front() == '-';
        Rest.remove_prefix(1);
    }
    int Basis = 10;
    if (Rest.starts_with("$")) {
        Rest.remove_prefix(1);
        Basis = 16;
    } else if (Rest.starts_with("0x") || Rest.starts_with("0X")) {
        Rest.remove_prefix(2);
        Basis = 16;
    }
    // A bare sign or prefix such as "-", "$" or "0x" leaves nothing to parse and counts as no
    // number.
    if (Rest.empty())
        return std::nullopt;
    int64_t Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(Rest.data(), Rest.data() + Rest.size(), Wert, Basis);
    // The whole rest must be consumed: "12a" or "12 " stops early and is rejected instead of
    // reading as 12.
    if (Fehler != std::errc() || Ende != Rest.data() + Rest.size())
        return std::nullopt;
    if (NegativS)
        Wert = -Wert;
    // Hexadecimal numbers stand for the 32 bits of a colour, system colours ($80000008) included.
    if (Basis == 16 && !NegativS && Wert > INT32_MAX && Wert <= UINT32_MAX)
        Wert -= int64_t(1) << 32;
    // After the wrap, for example, "$80000008" is 2147483656, and minus 4294967296 this gives
    // -2147483640. Decimal 2147483648 is not wrapped and fails here, as does any hex value above
    // UINT32_MAX.
    if (Wert < INT32_MIN || Wert > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(Wert);
}

} // namespace

TIniDatei TIniDatei::AusText(std::string_view AText) {
    TIniDatei Ini;
    std::string_view Inhalt = AText;
    // A leading UTF-8 byte-order mark is skipped so it does not end up in the first section's
    // name.
    if (Inhalt.starts_with("\xEF\xBB\xBF"))
        Inhalt.remove_prefix(3);
    TSektion* Aktuell = nullptr;
    std::size_t Anfang = 0;
    while (Anfang < Inhalt.size()) {
        // CR and LF each end a line; in a CRLF pair, the empty piece between them is dropped below
        // as an empty line.
        std::size_t Ende = Inhalt.find_first_of("\r\n", Anfang);
        if (Ende == std::string_view::npos)
            Ende = Inhalt.size();
        const std::string Zeile = Trimmen(Inhalt.substr(Anfang, Ende - Anfang));
        Anfang = Ende + 1;

        if (Zeile.empty() || Zeile.front() == ';')
            continue;
        if (Zeile.front() == '[') {
            // The last bracket closes: section names may contain brackets themselves (a backup
            // of "Cup [2024]").
            const std::size_t Zu = Zeile.rfind(']');
            // Cleared before the header is checked, so keys after a header without a closing
            // bracket are dropped instead of landing in the previous section.
            Aktuell = nullptr;
            if (Zu == std::string::npos || Zu == 0)
                continue;
            const std::string Name = Utf8Reparieren(Trimmen(std::string_view(Zeile).substr(1, Zu - 1)));
            // A header that repeats an earlier one in any case, e.g. "[a]" and then "[A]", goes on
            // filling the existing section instead of making a second one.
            Aktuell = Ini.SektionSuchen(Name);
            if (!Aktuell)
                Aktuell = &Ini.SektionAnlegen(Name);
            continue;
        }
        const std::size_t Gleich = Zeile.find('=');
        if (!Aktuell || Gleich == std::string::npos)
            continue;
        std::string Key = Utf8Reparieren(Trimmen(std::string_view(Zeile).substr(0, Gleich)));
        // An empty key, as in "=x", is skipped, and so is a key the section already holds.
        if (Key.empty() || Aktuell->Wert(Key))
            continue;
        // The value is everything after the first "=", so "a=b=c" gives key "a" and value "b=c".
        Aktuell->Anhaengen(std::move(Key),
                           Utf8Reparieren(Trimmen(std::string_view(Zeile).substr(Gleich + 1))));
    }
    return Ini;
}

// Sections are separated by one blank line, and entries are written as Key=Wert without spaces. A
// section without entries still writes its header, so AusText of this text gives back the same
// sections and keys.
std::string TIniDatei::Text() const {
    std::string Text;
    for (const TSektion& Sektion : FSektionen) {
        if (!Text.empty())
            Text += Zeilenende;
        Text += "[" + Sektion.Name + "]";
        Text += Zeilenende;
        for (const auto& [Key, Wert] : Sektion.Eintraege) {
            Text += Key + "=" + Wert;
            Text += Zeilenende;
        }
    }
    return Text;
}

bool TIniDatei::Laden(const std::filesystem::path& ADatei) {
    *this = TIniDatei();
    try {
        std::error_code Fehler;
        if (!std::filesystem::is_regular_file(ADatei, Fehler))
            return false;
        std::ifstream Datei(ADatei, std::ios::binary);
        if (!Datei)
            return false;
        const std::string Inhalt((std::istreambuf_iterator<char>(Datei)), std::istreambuf_iterator<char>());
        // Only a hard read error counts as failure here; reaching the end of the file is the
        // normal way the read above stops.
        if (Datei.bad())
            return false;
        *this = AusText(Inhalt);
        return true;
    } catch (const std::exception&) {
        // A file that cannot be read is treated like a missing one: the defaults serve.
        *this = TIniDatei();
        return false;
    }
}

bool TIniDatei::Speichern(const std::filesystem::path& ADatei) const {
    try {
        // Settings and the backups' index belong to the user alone.
        std::error_code Fehler;
        if (ADatei.has_parent_path())
            OrdnerAnlegen(ADatei.parent_path(), TDateiRechte::Privat, Fehler);
        return DateiSicherErsetzen(ADatei, Text(), TDateiRechte::Privat);
    } catch (const std::exception&) {
        return false;
    }
}

const std::string* TIniDatei::TSektion::Wert(std::string_view AKey) const {
    // The lookup is by the lower-cased key; the index value is the pair's position in Eintraege.
    const auto Position = Index.find(Klein(AKey));
    return Position == Index.end() ? nullptr : &Eintraege[Position->second].second;
}

std::string* TIniDatei::TSektion::Wert(std::string_view AKey) {
    // The non-const overload reuses the const lookup and removes const from the result, which is
    // allowed because this object is not const.
    return const_cast<std::string*>(std::as_const(*this).Wert(AKey));
}

void TIniDatei::TSektion::Anhaengen(std::string AKey, std::string AWert) {
    // The index entry is made before the pair is appended, so size() is exactly the new pair's
    // position. emplace does not replace an existing index entry, so callers check Wert first.
    Index.emplace(Klein(AKey), Eintraege.size());
    Eintraege.emplace_back(std::move(AKey), std::move(AWert));
}

void TIniDatei::TSektion::IndexAufbauen() {
    Index.clear();
    // Needed after entries are erased, because every later pair has moved down by the number
    // removed.
    for (std::size_t i = 0; i < Eintraege.size(); ++i)
        Index.emplace(Klein(Eintraege[i].first), i);
}

TIniDatei::TSektion* TIniDatei::SektionSuchen(std::string_view ASektion) {
    const auto Position = FIndex.find(Klein(ASektion));
    return Position == FIndex.end() ? nullptr : &FSektionen[Position->second];
}

const TIniDatei::TSektion* TIniDatei::SektionSuchen(std::string_view ASektion) const {
    return const_cast<TIniDatei*>(this)->SektionSuchen(ASektion);
}

TIniDatei::TSektion& TIniDatei::SektionAnlegen(std::string_view ASektion) {
    FIndex.emplace(Klein(ASektion), FSektionen.size());
    // emplace_back may move the existing sections, so a TSektion pointer is good only until the
    // next section is created; AusText takes a fresh pointer at each header for this reason.
    return FSektionen.emplace_back(TSektion{std::string(ASektion), {}, {}});
}

std::optional<std::string> TIniDatei::Wert(std::string_view ASektion, std::string_view AKey) const {
    if (const TSektion* Sektion = SektionSuchen(ASektion))
        if (const std::string* Wert = Sektion->Wert(AKey))
            return *Wert;
    return std::nullopt;
}

std::string TIniDatei::LiesText(std::string_view ASektion, std::string_view AKey,
                                std::string_view AStandard) const {
    return Wert(ASektion, AKey).value_or(std::string(AStandard));
}

int32_t TIniDatei::LiesGanzzahl(std::string_view ASektion, std::string_view AKey, int32_t AStandard) const {
    const std::optional<std::string> Text = Wert(ASektion, AKey);
    if (!Text)
        return AStandard;
    // A value that is there but is not a number, such as "abc" or "99999999999", also gives
    // AStandard.
    return GanzzahlLesen(*Text).value_or(AStandard);
}

bool TIniDatei::LiesBool(std::string_view ASektion, std::string_view AKey, bool AStandard) const {
    // "2" reads as true and "0" as false; a word such as "yes" is no number and gives AStandard.
    return LiesGanzzahl(ASektion, AKey, AStandard ? 1 : 0) != 0;
}

void TIniDatei::SchreibeText(std::string_view ASektion, std::string_view AKey, std::string_view AWert) {
    TSektion* Sektion = SektionSuchen(ASektion);
    if (!Sektion)
        Sektion = &SektionAnlegen(ASektion);
    // A key found in any case keeps its first spelling; only the value is replaced.
    if (std::string* Wert = Sektion->Wert(AKey))
        *Wert = EinZeilig(AWert);
    else
        Sektion->Anhaengen(std::string(AKey), EinZeilig(AWert));
}

void TIniDatei::SchreibeGanzzahl(std::string_view ASektion, std::string_view AKey, int64_t AWert) {
    // The number is written in decimal, so a value outside 32 bits, e.g. 2147483648, is later
    // rejected by LiesGanzzahl and reads back as AStandard.
    SchreibeText(ASektion, AKey, std::to_string(AWert));
}

void TIniDatei::SchreibeBool(std::string_view ASektion, std::string_view AKey, bool AWert) {
    SchreibeText(ASektion, AKey, AWert ? "1" : "0");
}

bool TIniDatei::SektionVorhanden(std::string_view ASektion) const {
    return SektionSuchen(ASektion) != nullptr;
}

bool TIniDatei::SchluesselVorhanden(std::string_view ASektion, std::string_view AKey) const {
    return Wert(ASektion, AKey).has_value();
}

void TIniDatei::SchluesselLoeschen(std::string_view ASektion, std::string_view AKey) {
    if (TSektion* Sektion = SektionSuchen(ASektion)) {
        // Every entry that matches without regard to case is removed, then the index is rebuilt
        // from the remaining positions.
        std::erase_if(Sektion->Eintraege, [&](const auto& E) { return GleichOhneFall(E.first, AKey); });
        Sektion->IndexAufbauen();
    }
}

void TIniDatei::SektionLoeschen(std::string_view ASektion) {
    std::erase_if(FSektionen, [&](const TSektion& S) { return GleichOhneFall(S.Name, ASektion); });
    // The whole section index is rebuilt because removing a section shifts the position of every
    // section after it.
    FIndex.clear();
    for (std::size_t i = 0; i < FSektionen.size(); ++i)
        FIndex.emplace(Klein(FSektionen[i].Name), i);
}

std::vector<std::string> TIniDatei::Sektionen() const {
    std::vector<std::string> Namen;
    for (const TSektion& Sektion : FSektionen)
        Namen.push_back(Sektion.Name);
    return Namen;
}

std::filesystem::path IniDateiname() {
    return AnwendungsdatenOrdner() / "Rundora.ini";
}

std::filesystem::path StartEinstellungsdatei() {
    return IniDateiname();
}

std::string EinstellungLesen(const std::filesystem::path& ADatei, std::string_view ASektion,
                             std::string_view AKey, std::string_view AStandard) {
    TIniDatei Ini;
    // The result of Laden is not needed: a failed read leaves an empty object, so the lookup falls
    // back to AStandard.
    Ini.Laden(ADatei);
    return Ini.LiesText(ASektion, AKey, AStandard);
}

} // namespace rundora
