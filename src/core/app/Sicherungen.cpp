/*
 * Makes, lists and prunes backup copies of tournament files in one folder, with an INI index that
 * maps each backup's stem to its original path and time. SicherungErstellen copies an existing
 * file and StandAufnehmen writes given bytes; both go through Aufnehmen. Aufnehmen picks a free
 * name from the sanitized tournament name, a timestamp and a path hash, has a callback write the
 * file, then records it in the index, and removes the copy again if that fails.
 * SicherungenAuflisten reads the folder back and sorts it newest first, and both pruning functions
 * work from that list. FLetzteSicherung is cleared at the start of each creation call and set only
 * on success.
 */
#include "app/Sicherungen.h"

#include "app/Einstellungsdatei.h"
#include "app/Plattform.h"
#include "data/DateiZugriff.h"
#include "data/Systemgrund.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace rundora {

namespace fs = std::filesystem;

namespace {

// Length of the stamp ZeitstempelText writes: 8 date digits, '_', 6 time digits, '_', 3
// millisecond digits, so 8+1+6+1+3 = 19.
constexpr std::size_t StempelLaenge = 19;
// Bytes of the tournament's part of a backup name. With the stamp, the hash, a counter and the
// extension the name stays far below the 255 units every file system allows, and the full path
// below the 260 characters old Windows programs can handle.
constexpr std::size_t SichererNameMaxBytes = 80;

// The index section is keyed by the backup's file name without extension. A backup renamed on disk
// no longer finds its entry and is listed with times from its name or file.
std::string IndexSektion(const fs::path& ASicherung) {
    return "Backup." + PfadNachUtf8(ASicherung.stem());
}

// Absolute and lexically normalized, so two spellings of one path such as one with "x/../" compare
// equal. When absolute fails, the given path is only normalized. Nothing here resolves links or
// checks existence.
fs::path Erweitert(const fs::path& APfad) {
    std::error_code Fehler;
    const fs::path Absolut = fs::absolute(APfad, Fehler);
    return (Fehler ? APfad : Absolut).lexically_normal();
}

bool NurZiffern(std::string_view AText) {
    return std::all_of(AText.begin(), AText.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only for texts NurZiffern has accepted. Each digit shifts the value one decimal place, e.g. "07"
// gives 0*10+7 = 7.
int Zahl(std::string_view AText) {
    int Wert = 0;
    for (const char c : AText)
        Wert = Wert * 10 + (c - '0');
    return Wert;
}

// Gregorian rule: a year divisible by 100 is no leap year unless it is divisible by 400, so 100 is
// not one and 400 is.
bool Schaltjahr(int AJahr) {
    return (AJahr % 4 == 0 && AJahr % 100 != 0) || AJahr % 400 == 0;
}

// Rejects impossible moments such as day 30 of month 2, or any hour, minute, second or millisecond
// beyond its range. February has 29 days only in a leap year.
bool Gueltig(const TZeitpunkt& Z) {
    static constexpr int Tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Z.Jahr < 1 || Z.Monat < 1 || Z.Monat > 12 || Z.Tag < 1)
        return false;
    const int Monatstage = Tage[Z.Monat - 1] + (Z.Monat == 2 && Schaltjahr(Z.Jahr) ? 1 : 0);
    return Z.Tag <= Monatstage && Z.Stunde < 24 && Z.Minute < 60 && Z.Sekunde < 60 && Z.Millisekunde < 1000;
}

// Upper case of one code point for the scripts that occur in names (Latin, Greek, Cyrillic).
char32_t GrossZeichen(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 32;
    // Below U+00E0 only the ASCII letters handled above change; everything else in that range
    // keeps its case.
    if (c < 0xE0)
        return c;
    // Latin-1 small letters lie 32 above their capitals, e.g. 0xE4 becomes 0xC4. The division sign
    // 0xF7 is excluded because it is no letter.
    if (c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    // In these Latin Extended-A ranges the capital is even and the small letter odd: 0x101 becomes
    // 0x100, and an even code stays as it is.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 1) ? c - 1 : c;
    // Here the pairs run the other way, with the capital odd and the small letter even: 0x13A
    // becomes 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2)
        return c - 32;
    // Final sigma maps to the same capital as ordinary sigma.
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x430 && c <= 0x44F)
        return c - 32;
    // The second Cyrillic block lies 80 above its capitals, e.g. 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    return c;
}

// Converts a file time to system-clock time for AusSystemzeit. It is used only for the last
// fallback of a backup's time in SicherungenAuflisten.
std::chrono::system_clock::time_point SystemzeitVonDatei(fs::file_time_type AZeit) {
#ifdef _MSC_VER
    return std::chrono::clock_cast<std::chrono::system_clock>(AZeit);
#else
    // libstdc++ (also MinGW's) has no clock_cast yet, but its file clock converts itself.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        fs::file_time_type::clock::to_sys(AZeit));
#endif
}

// Adds owner write permission before a removal. Its own failure is ignored, because the removal
// that follows reports the result.
void Loeschbar(const fs::path& APfad) {
    // A read-only backup (copied from a read-only tournament file) could not be removed on Windows.
    std::error_code Fehler;
    fs::permissions(APfad, fs::perms::owner_write, fs::perm_options::add, Fehler);
}

} // namespace

// Fixed-width fields with leading zeros, so the stamps of valid moments sort as text in time order
// and ZeitstempelLesen can read them back.
std::string ZeitstempelText(const TZeitpunkt& Z) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%04d%02d%02d_%02d%02d%02d_%03d", Z.Jahr, Z.Monat, Z.Tag, Z.Stunde,
                  Z.Minute, Z.Sekunde, Z.Millisekunde);
    return Text;
}

std::optional<TZeitpunkt> ZeitstempelLesen(std::string_view AText) {
    // Length and both separators are checked before slicing, so none of the substr calls below
    // reads past the text.
    if (AText.size() != StempelLaenge || AText[8] != '_' || AText[15] != '_')
        return std::nullopt;
    const std::string_view Datum = AText.substr(0, 8), Uhr = AText.substr(9, 6), Ms = AText.substr(16, 3);
    if (!NurZiffern(Datum) || !NurZiffern(Uhr) || !NurZiffern(Ms))
        return std::nullopt;
    // Positional fields: 4 year digits, 2 month, 2 day, then hour, minute, second and 3
    // millisecond digits, in the member order TZeitpunkt is initialized with.
    const TZeitpunkt Z{Zahl(Datum.substr(0, 4)),
                       Zahl(Datum.substr(4, 2)),
                       Zahl(Datum.substr(6, 2)),
                       Zahl(Uhr.substr(0, 2)),
                       Zahl(Uhr.substr(2, 2)),
                       Zahl(Uhr.substr(4, 2)),
                       Zahl(Ms)};
    if (!Gueltig(Z))
        return std::nullopt;
    return Z;
}

// Drops the milliseconds, so ZeitpunktTextLesen reads this form back with 0 milliseconds.
std::string ZeitpunktText(const TZeitpunkt& Z) {
    char Text[40];
    std::snprintf(Text, sizeof Text, "%02d.%02d.%04d %02d:%02d:%02d", Z.Tag, Z.Monat, Z.Jahr, Z.Stunde,
                  Z.Minute, Z.Sekunde);
    return Text;
}

std::optional<TZeitpunkt> ZeitpunktTextLesen(std::string_view AText) {
    const std::string Text = Trimmen(AText);
    // dd.mm.yyyy hh:nn:ss[.zzz]
    if (Text.size() != 19 && Text.size() != 23)
        return std::nullopt;
    // Since the length is 19 or 23, every index used below exists. The 23-character form also
    // needs a '.' at position 19.
    const std::string_view T(Text);
    if (T[2] != '.' || T[5] != '.' || T[10] != ' ' || T[13] != ':' || T[16] != ':')
        return std::nullopt;
    const std::string_view Teile[] = {T.substr(0, 2),  T.substr(3, 2),  T.substr(6, 4),
                                      T.substr(11, 2), T.substr(14, 2), T.substr(17, 2)};
    for (const std::string_view Teil : Teile)
        if (!NurZiffern(Teil))
            return std::nullopt;
    // The aggregate order is year, month, day, so the parts of the day-first text are taken in the
    // order 2, 1, 0.
    TZeitpunkt Z{
        Zahl(Teile[2]), Zahl(Teile[1]), Zahl(Teile[0]), Zahl(Teile[3]), Zahl(Teile[4]), Zahl(Teile[5]), 0};
    if (T.size() == 23) {
        if (T[19] != '.' || !NurZiffern(T.substr(20, 3)))
            return std::nullopt;
        Z.Millisekunde = Zahl(T.substr(20, 3));
    }
    if (!Gueltig(Z))
        return std::nullopt;
    return Z;
}

std::string SichererName(const fs::path& AOriginal) {
    // Only the stem counts: the folder and the extension of the original are dropped before
    // trimming.
    std::string Name = Trimmen(PfadNachUtf8(AOriginal.stem()));
    if (Name.empty())
        Name = Translate("Backups", "DefaultTournamentName", "Turnier");
    // Each character in the list becomes '_', one byte for one byte, so the length does not
    // change.
    for (char& c : Name)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
            c = '_';
    if (Name.size() > SichererNameMaxBytes) {
        // Cut before a continuation byte would split a character.
        std::size_t Ende = SichererNameMaxBytes;
        // Example: if a two-byte character fills bytes 79 and 80, Name[80] is a continuation byte,
        // Ende steps back to 79 and the whole character is cut. If byte 80 is a lead byte or
        // ASCII, the loop stops at once.
        while (Ende > 0 && (static_cast<unsigned char>(Name[Ende]) & 0xC0) == 0x80)
            --Ende;
        Name.resize(Ende);
    }
    return Name;
}

// Polynomial hash over upper-cased code units with base 131 modulo 1000000007. The result stays
// below 2^30, so it fits the 8 hex digits Aufnehmen prints. Example "ab": 'A' = 65 gives 65, then
// 65*131+66 = 8581, printed as 00002185.
uint32_t PfadHash(std::string_view AVollerPfad) {
    constexpr uint64_t Modul = 1000000007;
    uint64_t H = 0;
    std::size_t Pos = 0;
    while (Pos < AVollerPfad.size()) {
        // Upper-casing makes spellings that differ only in case hash alike, but only for the
        // scripts GrossZeichen covers.
        const char32_t c = GrossZeichen(Utf8Naechstes(AVollerPfad, Pos));
        // The code units of the path as UTF-16, so the number is the same on every platform.
        if (c >= 0x10000) {
            // Splits the code point into a surrogate pair as UTF-16 would: the high 10 bits are
            // added to 0xD800 and the low 10 bits to 0xDC00.
            const char32_t v = c - 0x10000;
            H = (H * 131 + (0xD800 + (v >> 10))) % Modul;
            H = (H * 131 + (0xDC00 + (v & 0x3FF))) % Modul;
        } else {
            H = (H * 131 + c) % Modul;
        }
    }
    return static_cast<uint32_t>(H);
}

bool PfadeGleich(std::string_view A, std::string_view B) {
    // DateinamenOhneGrossKleinS is a compile-time constant, so each platform builds only one
    // branch.
    if constexpr (DateinamenOhneGrossKleinS)
        return GleichOhneFall(A, B);
    else
        return A == B;
}

TSicherungen::TSicherungen(fs::path AOrdner, TUhr AUhr)
    : FOrdner(std::move(AOrdner)), FUhr(std::move(AUhr)) {}

fs::path TSicherungen::StandardOrdner() {
    return AnwendungsdatenOrdner() / "Sicherungen";
}

bool TSicherungen::SicherungErstellen(const fs::path& APfad, std::string& AFehler) {
    // Cleared first, so that a missing file or a failure leaves LetzteSicherung empty.
    FLetzteSicherung.clear();
    std::error_code Fehler;
    // An error during the check also counts as missing and returns true without making a copy.
    if (!fs::exists(APfad, Fehler))
        return true;
    // The absolute form is what the index stores and what the hash and later pruning compare
    // against.
    const fs::path Original = Erweitert(APfad);
    return Aufnehmen(PfadNachUtf8(Original), AFehler, [&](const fs::path& AZiel, std::string& AKopierFehler) {
        return DateiKopieren(Original, AZiel, AKopierFehler, TDateiRechte::Privat);
    });
}

bool TSicherungen::StandAufnehmen(std::string_view AInhalt, std::string_view AOriginal,
                                  std::string& AFehler) {
    FLetzteSicherung.clear();
    // An empty original stays empty. The name then falls back to the default tournament name, the
    // hash of the empty text is 0, and the index gets no OriginalDatei.
    const std::string Original =
        AOriginal.empty() ? std::string() : PfadNachUtf8(Erweitert(Utf8NachPfad(AOriginal)));
    return Aufnehmen(Original, AFehler, [&](const fs::path& AZiel, std::string& ASchreibFehler) {
        // Never over an existing file: the name was free a moment ago, and a copy made meanwhile
        // must stay.
        if (fs::exists(AZiel)) {
            ASchreibFehler = Systemgrund(std::make_error_code(std::errc::file_exists));
            return false;
        }
        return DateiSicherErsetzen(AZiel, AInhalt, ASchreibFehler, TDateiRechte::Privat);
    });
}

bool TSicherungen::Aufnehmen(const std::string& AOriginal, std::string& AFehler,
                             const std::function<bool(const fs::path&, std::string&)>& ASchreiben) {
    std::error_code Fehler;
    fs::path Ziel;
    bool KopiertS = false;
    try {
        std::error_code OrdnerFehler;
        // A folder error is turned into a filesystem_error so the catch below can turn its code
        // into the message.
        if (!OrdnerAnlegen(FOrdner, TDateiRechte::Privat, OrdnerFehler))
            throw fs::filesystem_error(Systemgrund(OrdnerFehler), FOrdner, OrdnerFehler);
        // One clock reading serves the name and both index times, so they always agree.
        const TZeitpunkt Jetzt = FUhr();
        char Hash[16];
        std::snprintf(Hash, sizeof Hash, "%08X", static_cast<unsigned>(PfadHash(AOriginal)));
        const std::string Basis =
            SichererName(Utf8NachPfad(AOriginal)) + "_" + ZeitstempelText(Jetzt) + "_" + Hash;
        Ziel = FOrdner / Utf8NachPfad(Basis + ".rdx");
        // Tries Basis.rdx, then Basis_1.rdx, Basis_2.rdx and so on until a name is free.
        for (int Nummer = 1; fs::exists(Ziel); ++Nummer)
            Ziel = FOrdner / Utf8NachPfad(Basis + "_" + std::to_string(Nummer) + ".rdx");
        // Never over an existing file: two saves in the same millisecond keep both copies.
        std::string KopierFehler;
        // The callback's error text reaches AFehler through the std::exception catch.
        if (!ASchreiben(Ziel, KopierFehler))
            throw std::runtime_error(KopierFehler);
        // From here on a failure must remove the file, because without an index entry it would be
        // listed only by its name.
        KopiertS = true;

        // Loaded from disk right before the section is added; nothing of the index is kept in
        // memory between calls.
        TIniDatei Index;
        Index.Laden(IndexDatei());
        const std::string Sektion = IndexSektion(Ziel);
        if (!AOriginal.empty())
            Index.SchreibeText(Sektion, "OriginalDatei", AOriginal);
        // Both forms are stored: listing reads the exact stamp first and uses the readable text
        // only as a fallback.
        Index.SchreibeText(Sektion, "ZeitpunktExakt", ZeitstempelText(Jetzt));
        Index.SchreibeText(Sektion, "Zeitpunkt", ZeitpunktText(Jetzt));
        if (!Index.Speichern(IndexDatei()))
            throw std::runtime_error(Format(Translate("Backups", "IndexError",
                                                      "Das Verzeichnis der Sicherungen \"%s\" konnte nicht "
                                                      "geschrieben werden."),
                                            {PfadNachUtf8(IndexDatei())}));
        FLetzteSicherung = Ziel;
        return true;
    } catch (const fs::filesystem_error& E) {
        AFehler = Systemgrund(E.code());
    } catch (const std::exception& E) {
        AFehler = E.what();
    }
    // Only a file made in this call is removed. A failure before writing leaves the folder as it
    // was.
    if (KopiertS) {
        Loeschbar(Ziel);
        fs::remove(Ziel, Fehler);
    }
    return false;
}

TSicherungsEintraege TSicherungen::SicherungenAuflisten() const {
    TSicherungsEintraege Liste;
    std::error_code Fehler;
    // A missing folder means there are no backups; it is not treated as an error.
    if (!fs::is_directory(FOrdner, Fehler))
        return Liste;
    TIniDatei Index;
    Index.Laden(IndexDatei());
    // An error while reading the folder ends the loop, and the entries found so far are still
    // returned.
    for (fs::directory_iterator It(FOrdner, Fehler), Ende; !Fehler && It != Ende; It.increment(Fehler)) {
        // Only regular files with the extension .rdx, in any ASCII case, count. The index file and
        // all other files are skipped.
        if (!It->is_regular_file(Fehler) ||
            !AsciiGleichOhneFall(PfadNachUtf8(It->path().extension()), ".rdx"))
            continue;
        TSicherungsEintrag Eintrag;
        Eintrag.SicherungsDatei = It->path();
        const std::string Sektion = IndexSektion(It->path());
        Eintrag.OriginalDatei = Trimmen(Index.LiesText(Sektion, "OriginalDatei", ""));

        // The time comes from the first source that works: the exact index stamp, the stamp in the
        // file name, the readable index text, then the file's modification time.
        std::optional<TZeitpunkt> Zeit =
            ZeitstempelLesen(Trimmen(Index.LiesText(Sektion, "ZeitpunktExakt", "")));
        if (!Zeit) {
            // The stamp in the name: the last 19 characters between two underscores that form one.
            const std::string Name = PfadNachUtf8(It->path().stem());
            // Scans backwards from the end. At each '_', the character 20 places earlier must also
            // be '_', and the 19 characters between are tried as a stamp. Candidates that only
            // partly overlap the stamp, as with a "_1" counter, fail ZeitstempelLesen, and the
            // scan goes on to the underscore before the hash.
            for (std::size_t Pos = Name.size(); !Zeit && Pos-- > 0;)
                if (Name[Pos] == '_' && Pos >= StempelLaenge + 1 && Name[Pos - StempelLaenge - 1] == '_')
                    Zeit =
                        ZeitstempelLesen(std::string_view(Name).substr(Pos - StempelLaenge, StempelLaenge));
        }
        if (!Zeit)
            Zeit = ZeitpunktTextLesen(Index.LiesText(Sektion, "Zeitpunkt", ""));
        if (!Zeit) {
            const auto Geaendert = fs::last_write_time(It->path(), Fehler);
            // A failed time query only leaves Zeit empty. Fehler is cleared so that it does not
            // end the directory loop, whose condition tests it.
            if (!Fehler)
                Zeit = AusSystemzeit(SystemzeitVonDatei(Geaendert));
            Fehler.clear();
        }
        // With no usable source, the entry gets a default-constructed TZeitpunkt and is sorted by
        // that value.
        Eintrag.Zeitpunkt = Zeit.value_or(TZeitpunkt{});
        Liste.push_back(std::move(Eintrag));
    }
    // Newest first. Equal times fall back to the names: the longer stem comes first, then the
    // larger one. So "_10" comes before "_9", and "_1" before the name without a counter, which
    // puts the later copy first.
    std::sort(Liste.begin(), Liste.end(), [](const TSicherungsEintrag& A, const TSicherungsEintrag& B) {
        if (A.Zeitpunkt != B.Zeitpunkt)
            return A.Zeitpunkt > B.Zeitpunkt;
        // Copies made within one millisecond are named "…", "…_1", "…_2" … in the order they were
        // made; the folder lists them in any order.
        const auto NameA = A.SicherungsDatei.stem().native();
        const auto NameB = B.SicherungsDatei.stem().native();
        if (NameA.size() != NameB.size())
            return NameA.size() > NameB.size();
        return NameA > NameB;
    });
    return Liste;
}

void TSicherungen::SicherungenBegrenzen(const fs::path& APfad, int AMax, const fs::path& ABehalten) {
    if (AMax <= 0)
        return;
    // Brought into the same absolute, normalized form that each index entry is converted to below.
    const std::string Original = PfadNachUtf8(Erweitert(APfad));
    TIniDatei Index;
    Index.Laden(IndexDatei());
    int Behalten = 0;
    bool GeaendertS = false;
    // The list is newest first, so counting in its order keeps the newest copies.
    for (const TSicherungsEintrag& Eintrag : SicherungenAuflisten()) {
        if (Eintrag.OriginalDatei.empty() ||
            !PfadeGleich(PfadNachUtf8(Erweitert(Utf8NachPfad(Eintrag.OriginalDatei))), Original))
            continue;
        // The copy just made stays whatever its time says (a clock set back would make it look old).
        if (!ABehalten.empty() && Eintrag.SicherungsDatei == ABehalten)
            continue;
        // With ABehalten, the other copies may fill only AMax-1 places. For AMax 5, the four
        // newest other copies stay, the fifth and older ones go, and the new copy makes five.
        if (++Behalten <= AMax - (ABehalten.empty() ? 0 : 1))
            continue;
        std::error_code Fehler;
        Loeschbar(Eintrag.SicherungsDatei);
        // The index section is removed only when the file is really gone, so a copy that stays
        // keeps its entry.
        if (fs::remove(Eintrag.SicherungsDatei, Fehler) && !Fehler) {
            Index.SektionLoeschen(IndexSektion(Eintrag.SicherungsDatei));
            GeaendertS = true;
        }
    }
    // Saved once, and only if at least one section was removed.
    if (GeaendertS)
        Index.Speichern(IndexDatei());
}

void TSicherungen::AlleSicherungenBegrenzen(int AMax) {
    if (AMax <= 0)
        return;
    // Distinct originals in normalized form. PfadeGleich merges spellings that differ only in case
    // where the platform ignores case.
    std::vector<std::string> Originale;
    for (const TSicherungsEintrag& Eintrag : SicherungenAuflisten()) {
        if (Eintrag.OriginalDatei.empty())
            continue;
        const std::string Pfad = PfadNachUtf8(Erweitert(Utf8NachPfad(Eintrag.OriginalDatei)));
        if (std::none_of(Originale.begin(), Originale.end(),
                         [&](const auto& O) { return PfadeGleich(O, Pfad); }))
            Originale.push_back(Pfad);
    }
    // Each call lists the folder again, so it sees what earlier calls have removed.
    for (const std::string& Original : Originale) {
        try {
            SicherungenBegrenzen(Utf8NachPfad(Original), AMax);
        } catch (const std::exception&) {
            // Pruning is housekeeping: a backup that stays is no harm.
        }
    }
}

} // namespace rundora
