/*
 * Turns CSV text into a preview of changes to a team list, and writes a team list back out as CSV
 * with the same headers. The first row's cells are matched to fields (UeberschriftErkennen, with
 * TrikotKopf and NummernspalteWaehlen settling competing number columns), the user's column
 * choices may override that guess (SpaltenwahlAnwenden), and ZuordnungPruefen checks the result.
 * ImportVorbereiten then feeds each data row to TImport::Zeile. Zeile checks the row, finds or
 * starts the team the row names, applies the row to a copy of that team and writes the copy back
 * into the preview's result list. TImport::Abschluss compares that result with the base list to
 * build the preview rows, the counts and the structure lock.
 */
#include "app/MannschaftenImport.h"

#include "app/MannschaftenDialoge.h"
#include "app/StammdatenSchutz.h"
#include "data/FreieId.h"
#include "data/Spielplan.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace rundora {

namespace {

// The Translate section shared by every text of the import, the preview and the export.
constexpr std::string_view Abschnitt = "TeamImport";

// Field values double as indices into TZeilenwerte and FeldSchluessel, so the enum order must
// match both; Keins is index 0.
constexpr std::size_t FeldIndex(TImportFeld AFeld) {
    return static_cast<std::size_t>(AFeld);
}

// A header cell reduced to its letters and digits, lower case: "First name" and "first_name"
// are the same header.
std::string KopfSchluessel(std::string_view AText) {
    // Keeps a-z, 0-9 and every byte from 0x80 up, so UTF-8 letters such as ü survive whole;
    // spaces, dots, slashes and underscores vanish. For example "Nr./Kürzel" becomes "nrkürzel"
    // and "First name" becomes "firstname".
    std::string Ergebnis;
    for (const char c : Klein(AText)) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b >= 0x80)
            Ergebnis += c;
    }
    return Ergebnis;
}

// The headers known for each field, German and English, besides the program's own (translated)
// column names.
const std::vector<std::pair<TImportFeld, std::vector<std::string_view>>>& BekannteKoepfe() {
    // Built once on first use. Each entry is reduced with KopfSchluessel before comparing, so
    // "verein/club" also matches a cell "Verein / Club". FeldVonKopf walks the fields in this
    // order and takes the first that matches.
    static const std::vector<std::pair<TImportFeld, std::vector<std::string_view>>> Koepfe = {
        {TImportFeld::Mannschaft, {"mannschaft", "mannschaftsname", "team", "teamname"}},
        {TImportFeld::Verein, {"verein", "club", "verein/club"}},
        {TImportFeld::Nation, {"nation", "land", "country"}},
        {TImportFeld::Damen, {"damen", "women", "damenmannschaft", "womensteam", "kategorie", "category"}},
        {TImportFeld::Gast, {"gast", "guest", "gastmannschaft", "guestteam"}},
        {TImportFeld::Gruppe, {"gruppe", "group"}},
        {TImportFeld::Vorname, {"vorname", "firstname", "givenname"}},
        {TImportFeld::Nachname, {"nachname", "lastname", "surname", "familyname"}},
        {TImportFeld::Nummer,
         {"nummer", "number", "nr", "no", "nummerkürzel", "nrkürzel", "kürzel", "numbercode", "nocode",
          "code"}},
        {TImportFeld::Daten, {"zusätzlichedaten", "additionaldata", "daten", "data", "bemerkung", "notes"}},
    };
    return Koepfe;
}

// Headers that name the shirt number itself. They win over a bare "Nr." or "Nummer", which in
// German registration lists often only counts the rows.
bool TrikotKopf(std::string_view AZelle) {
    // The cell is reduced before the lookup, so "Trikot-Nr." and "TRIKOT NR" both hit "trikotnr".
    static constexpr std::array<std::string_view, 17> Koepfe = {
        "rückennummer", "rückennr", "trikotnummer", "trikotnr",     "trikot",  "spielernummer",
        "spielernr",    "shirt",    "shirtnumber",  "shirtno",      "shirtnr", "jersey",
        "jerseynumber", "jerseyno", "jerseynr",     "playernumber", "playerno"};
    return std::find(Koepfe.begin(), Koepfe.end(), KopfSchluessel(AZelle)) != Koepfe.end();
}

// A cell that reduces to nothing, such as a blank or "--", names no field. Shirt headers are tried
// first, then, field by field, the translated field name (which is the header MannschaftenCsv
// writes) and the known German and English headers.
TImportFeld FeldVonKopf(std::string_view AZelle) {
    const std::string Schluessel = KopfSchluessel(AZelle);
    if (Schluessel.empty())
        return TImportFeld::Keins;
    if (TrikotKopf(AZelle))
        return TImportFeld::Nummer;
    for (const auto& [Feld, Namen] : BekannteKoepfe()) {
        if (KopfSchluessel(ImportFeldName(Feld)) == Schluessel)
            return Feld;
        for (const std::string_view Name : Namen)
            if (KopfSchluessel(Name) == Schluessel)
                return Feld;
    }
    return TImportFeld::Keins;
}

// A column that holds 1, 2, 3 … (or "1.", "2.", …) down all rows below the header only counts
// them.
bool ZaehltZeilen(const TCsvTabelle& ATabelle, std::size_t ASpalte) {
    // Row r must hold exactly the text of r or r with a dot after it. A short row, " 1" or "01"
    // ends the run. Rows "1", "2", "3." under the header count the rows. A table with no data rows
    // leaves Erwartet at 1 and yields false.
    int Erwartet = 1;
    for (std::size_t r = 1; r < ATabelle.Zeilen.size(); ++r, ++Erwartet) {
        const auto& Zeile = ATabelle.Zeilen[r];
        const std::string Zahl = std::to_string(Erwartet);
        if (ASpalte >= Zeile.size() || (Zeile[ASpalte] != Zahl && Zeile[ASpalte] != Zahl + "."))
            return false;
    }
    return Erwartet > 1;
}

// Of several columns whose header names a number, the shirt number's wins, then one that does
// not merely count the rows, then the first.
std::size_t NummernspalteWaehlen(const TCsvTabelle& ATabelle, const std::vector<std::size_t>& ASpalten) {
    // The tuple ranks columns in this order: a shirt header before any other (false sorts before
    // true), then a column that does not count rows, then the lower index. Example: column 0 "Nr."
    // holding 1, 2, 3 and column 4 "Nummer" holding 7, 12, 3 yields column 4. ASpalten must not be
    // empty.
    const auto& Kopf = ATabelle.Zeilen.front();
    const auto Rang = [&](std::size_t ASpalte) {
        return std::tuple(!TrikotKopf(Kopf[ASpalte]), ZaehltZeilen(ATabelle, ASpalte), ASpalte);
    };
    return *std::min_element(ASpalten.begin(), ASpalten.end(),
                             [&](std::size_t A, std::size_t B) { return Rang(A) < Rang(B); });
}

// The same word is written by MannschaftenCsv and accepted by JaNeinLesen, so an export reads back
// in the language it was written in.
std::string JaText() {
    return Translate(Abschnitt, "Yes", "ja");
}

std::string NeinText() {
    return Translate(Abschnitt, "No", "nein");
}

// A yes/no cell; nothing for a value that is none of the known words.
std::optional<bool> JaNeinLesen(std::string_view AText, std::initializer_list<std::string_view> AJa,
                                std::initializer_list<std::string_view> ANein) {
    // Only the case is folded, not spaces. The given lists are already lower case, and the
    // translated yes or no word is tried before them.
    const std::string Wert = Klein(AText);
    if (Wert == Klein(JaText()) || std::find(AJa.begin(), AJa.end(), Wert) != AJa.end())
        return true;
    if (Wert == Klein(NeinText()) || std::find(ANein.begin(), ANein.end(), Wert) != ANein.end())
        return false;
    return std::nullopt;
}

// The category names are tried before the yes/no words, so a cell holding a category as the list
// names it is read as that category. Besides yes and no, it takes letters such as w, f and d for
// women and m and h for men.
std::optional<bool> DamenLesen(std::string_view AText) {
    const std::string Wert = Klein(AText);
    if (Wert == Klein(KategorieName(true)))
        return true;
    if (Wert == Klein(KategorieName(false)))
        return false;
    return JaNeinLesen(
        AText,
        {"ja", "j", "yes", "y", "x", "1", "w", "f", "d", "damen", "frauen", "women", "female", "wahr",
         "true"},
        {"nein", "n", "no", "0", "m", "h", "herren", "männer", "men", "male", "falsch", "false", "-"});
}

// An empty cell never gets here, because callers test for emptiness first and treat it as "not
// given".
std::optional<bool> GastLesen(std::string_view AText) {
    return JaNeinLesen(AText, {"ja", "j", "yes", "y", "x", "1", "gast", "guest", "wahr", "true"},
                       {"nein", "n", "no", "0", "falsch", "false", "-"});
}

// A leading "gruppe" or "group" is cut off and the rest trimmed, so "Gruppe 2" and "group1" both
// give the group number. The loop tests both prefixes in turn. Anything but 1 or 2 after that,
// such as "3" or "Gruppe A", gives nothing.
std::optional<int32_t> GruppeLesen(std::string_view AText) {
    std::string Wert = Klein(AText);
    for (const std::string_view Vorsatz : {"gruppe", "group"})
        if (Wert.starts_with(Vorsatz))
            Wert = Trimmen(std::string_view(Wert).substr(Vorsatz.size()));
    if (Wert == "1")
        return 1;
    if (Wert == "2")
        return 2;
    return std::nullopt;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "Müller" is 7 bytes but 6
// characters, which matches the limits the dialogs use.
int Zeichenzahl(std::string_view AText) {
    return static_cast<int>(std::count_if(
        AText.begin(), AText.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Zero means the field has no length limit (Keins, Damen, Gast, Gruppe), and WertePruefen skips
// those.
int MaxZeichen(TImportFeld AFeld) {
    switch (AFeld) {
    case TImportFeld::Mannschaft:
        return MaxMannschaftsnameZeichen;
    case TImportFeld::Verein:
        return MaxVereinZeichen;
    case TImportFeld::Nation:
        return MaxNationZeichen;
    case TImportFeld::Vorname:
        return MaxVornameZeichen;
    case TImportFeld::Nachname:
        return MaxNachnameZeichen;
    case TImportFeld::Nummer:
        return MaxNummerZeichen;
    case TImportFeld::Daten:
        return MaxSpielerdatenZeichen;
    default:
        return 0;
    }
}

// The translated field name in quotes, as the messages name a column.
std::string Spaltenname(TImportFeld AFeld) {
    return "\"" + ImportFeldName(AFeld) + "\"";
}

// Names a team together with its category, because the same name may stand once for men and once
// for women.
std::string MannschaftText(const TMannschaftRec& AMannschaft, bool ANationS) {
    return MannschaftAnzeigename(AMannschaft, ANationS) + ", " + KategorieName(AMannschaft.DamenS);
}

// One row's cells by field.
using TZeilenwerte = std::array<std::string, ImportFeldAnzahl>;

// Cells beyond the assignment or beyond the row are dropped, and fields without a cell stay empty,
// which the checks treat as "not given". When two columns carry one field, the first non-empty
// cell wins.
TZeilenwerte Werte(const std::vector<std::string>& AZeile, const TSpaltenzuordnung& AZuordnung) {
    TZeilenwerte Ergebnis;
    for (std::size_t i = 0; i < AZeile.size() && i < AZuordnung.Felder.size(); ++i)
        if (AZuordnung.Felder[i] != TImportFeld::Keins && Ergebnis[FeldIndex(AZuordnung.Felder[i])].empty())
            Ergebnis[FeldIndex(AZuordnung.Felder[i])] = AZeile[i];
    return Ergebnis;
}

// A value of a team the file gives, and the row that gave it first.
template <typename T> struct TAngabe {
    // The parsed or raw value from the first accepted row that gave it.
    T Wert{};
    // The file row number, quoted in contradiction messages.
    int Zeile = 0;
};

// A team as the file names it, over all of its rows.
struct TDateiMannschaft {
    // For a team already in the list, this holds that team's id from the start. For a new team it
    // stays -1 while its rows are refused, so a later row can still start it.
    int32_t Id = -1; // -1 until its first row is taken
    // The row that named the team first; the preview shows the team under it.
    int ErsteZeile = 0;
    // Set only when the name matches more than one team of the category; it refuses every row of
    // the team.
    std::string Sperrgrund; // every row of the team is refused with it
    std::optional<TAngabe<std::string>> Verein, Nation;
    std::optional<TAngabe<bool>> Gast;
    std::optional<TAngabe<int32_t>> Gruppe;
    // Lets a second row with the same player or the same number be refused with the first row
    // named.
    std::map<int32_t, int> SpielerZeilen; // player id -> the row that brought him
    // The accepted player rows in file order; each id at most once, because a repeated player is
    // refused.
    std::vector<int32_t> Spielerfolge;
};

// Collects the accepted rows into FVorschau.Ergebnis, a copy of the base list, and the refused
// ones into FFehler. Zeile is called for each data row in file order, then Abschluss once;
// Abschluss moves the preview out.
class TImport {
public:
    // FBasis and FVergeben are references and must outlive the import. The result starts as a full
    // copy of the base.
    TImport(const TMannschaften& ABasis, const TVergebeneIds& AVergeben)
        : FBasis(ABasis), FVergeben(AVergeben) {
        FVorschau.Ergebnis = ABasis;
    }

    // Checks one data row and, when it is accepted, writes the changed team into the result.
    void Zeile(const TZeilenwerte& AWerte, int AZeile);
    // Builds the preview from the result and the base; ASpielplan may be null.
    TImportVorschau Abschluss(const TSpielplan* ASpielplan);

private:
    // The first problem of a row's own values, before the teams are looked at.
    std::string WertePruefen(const TZeilenwerte& AWerte) const;
    // Compares a row with the values that earlier accepted rows of the same team gave.
    std::string WiderspruchPruefen(const TDateiMannschaft& AMannschaft, const TZeilenwerte& AWerte) const;
    // The team a row belongs to, found or started.
    TDateiMannschaft& DateiMannschaft(const std::string& AName, bool ADamenS, int AZeile);
    // The team with the row's values; a message when the row cannot be taken.
    std::string MannschaftAnwenden(TMannschaftRec& AMannschaft, const TDateiMannschaft& ADatei,
                                   const TZeilenwerte& AWerte) const;
    // Finds the row's player by first and last name or appends a new one; ASpielerIndex receives
    // the player's position in the team.
    std::string SpielerAnwenden(TMannschaftRec& AMannschaft, const TDateiMannschaft& ADatei,
                                const TZeilenwerte& AWerte, int& ASpielerIndex) const;
    // Records a refused row; refused rows are kept apart so that they lead the preview.
    void Fehler(int AZeile, std::string AMannschaft, std::string ASpieler, std::string AHinweis);
    // Draws a team id that is in neither the handed-out set nor the result list.
    int32_t NeueMannschaftId() const;
    // Draws a player id that is in neither the handed-out set nor any team of the result list.
    int32_t NeueSpielerId() const;
    // The row's cell for a field; empty when the row does not give it.
    const std::string& Wert(const TZeilenwerte& AWerte, TImportFeld AFeld) const {
        return AWerte[FeldIndex(AFeld)];
    }

    // The list before the import, used only for comparing in Abschluss.
    const TMannschaften& FBasis;
    // Ids handed out earlier in this opening of the dialog, so that a deleted team's or player's
    // id is not reused.
    const TVergebeneIds& FVergeben;
    // The preview being built; its Ergebnis changes row by row.
    TImportVorschau FVorschau;
    // The refused rows, in file order.
    std::vector<TVorschauZeile> FFehler;
    // Maps the lower-case name plus category key to a position in FDatei.
    std::map<std::string, std::size_t> FIndex;
    // Grows only by push_back, so positions stay valid. A reference returned by DateiMannschaft is
    // used only within the Zeile call that got it.
    std::vector<TDateiMannschaft> FDatei;
};

// The checks run in a fixed order: an empty row, a missing team name, an unknown women, guest or
// group word, an overlong value, then an incomplete player. Only the first problem is reported.
// For example, a row holding only a club is refused as "TeamMissing".
std::string TImport::WertePruefen(const TZeilenwerte& AWerte) const {
    if (std::all_of(AWerte.begin(), AWerte.end(), [](const std::string& W) { return W.empty(); }))
        return Translate(Abschnitt, "NoValues", "Die Zeile enthält nichts in den übernommenen Spalten.");
    if (Wert(AWerte, TImportFeld::Mannschaft).empty())
        return Translate(Abschnitt, "TeamMissing", "Der Name der Mannschaft fehlt.");
    const std::string& Damen = Wert(AWerte, TImportFeld::Damen);
    if (!Damen.empty() && !DamenLesen(Damen))
        return Format(Translate(Abschnitt, "UnknownWomen",
                                "Unbekannter Wert \"%s\" in der Spalte %s: erwartet wird ja oder nein, x, 1 "
                                "oder 0, w oder m."),
                      {ZitatKuerzen(Damen), Spaltenname(TImportFeld::Damen)});
    const std::string& Gast = Wert(AWerte, TImportFeld::Gast);
    if (!Gast.empty() && !GastLesen(Gast))
        return Format(Translate(Abschnitt, "UnknownGuest",
                                "Unbekannter Wert \"%s\" in der Spalte %s: erwartet wird ja oder nein, x, 1 "
                                "oder 0."),
                      {ZitatKuerzen(Gast), Spaltenname(TImportFeld::Gast)});
    const std::string& Gruppe = Wert(AWerte, TImportFeld::Gruppe);
    if (!Gruppe.empty() && !GruppeLesen(Gruppe))
        return Format(Translate(Abschnitt, "UnknownGroup",
                                "Unbekannter Wert \"%s\" in der Spalte %s: erwartet wird 1 oder 2."),
                      {ZitatKuerzen(Gruppe), Spaltenname(TImportFeld::Gruppe)});
    // Covers every field, including Keins at index 0, whose limit is 0 and so is skipped.
    for (int i = 0; i < ImportFeldAnzahl; ++i) {
        const auto Feld = static_cast<TImportFeld>(i);
        if (MaxZeichen(Feld) > 0 && Zeichenzahl(Wert(AWerte, Feld)) > MaxZeichen(Feld))
            return Format(
                Translate(Abschnitt, "TooLong", "Der Wert in der Spalte %s ist länger als %d Zeichen."),
                {Spaltenname(Feld), int64_t(MaxZeichen(Feld))});
    }
    constexpr std::array SpielerFelder = {TImportFeld::Vorname, TImportFeld::Nachname, TImportFeld::Nummer,
                                          TImportFeld::Daten};
    // Any one of the four player cells makes the row a player row. A row with the team and only
    // "Zusätzliche Daten" therefore needs all three required player fields.
    const bool SpielerS = std::any_of(SpielerFelder.begin(), SpielerFelder.end(),
                                      [&](TImportFeld F) { return !Wert(AWerte, F).empty(); });
    if (!SpielerS)
        return {};
    // Names every missing required field, not just the first. For example, a row with only a
    // number lists "Vorname, Nachname".
    std::string Fehlend;
    for (const TImportFeld Pflicht : {TImportFeld::Vorname, TImportFeld::Nachname, TImportFeld::Nummer})
        if (Wert(AWerte, Pflicht).empty())
            Fehlend += (Fehlend.empty() ? "" : ", ") + ImportFeldName(Pflicht);
    if (!Fehlend.empty())
        return Format(Translate(Abschnitt, "PlayerIncomplete",
                                "Beim Spieler fehlt: %s. Vorname, Nachname und Nummer sind nötig."),
                      {Fehlend});
    return {};
}

// The key folds the name's case and adds the category, so one name can stand for a men's and a
// women's team. The list search looks at the result, which includes changes from earlier rows; one
// match adopts that team's id, none leaves -1 for a new team, and several lock the team with
// Sperrgrund.
TDateiMannschaft& TImport::DateiMannschaft(const std::string& AName, bool ADamenS, int AZeile) {
    const std::string Schluessel = Klein(AName) + (ADamenS ? "\n1" : "\n0");
    if (const auto Gefunden = FIndex.find(Schluessel); Gefunden != FIndex.end())
        return FDatei[Gefunden->second];
    TDateiMannschaft Neu;
    Neu.ErsteZeile = AZeile;
    int Treffer = 0;
    const TMannschaften& Liste = FVorschau.Ergebnis;
    for (int i = 0; i < Liste.Count(); ++i) {
        const TMannschaftRec M = Liste.Get(i);
        if (M.DamenS == ADamenS && GleichOhneFall(Trimmen(M.Name), AName)) {
            ++Treffer;
            Neu.Id = M.Id;
        }
    }
    if (Treffer > 1) {
        Neu.Id = -1;
        Neu.Sperrgrund = Translate(Abschnitt, "TeamAmbiguous",
                                   "Diese Mannschaft steht in dieser Kategorie mehrmals in der Liste; ändere "
                                   "sie bitte im Dialog.");
    }
    FIndex.emplace(Schluessel, FDatei.size());
    FDatei.push_back(std::move(Neu));
    return FDatei.back();
}

// Only values given by earlier accepted rows of this file count; a value stored in the list is
// simply overwritten. Club and nation are compared ignoring case, guest and group by their parsed
// values. WertePruefen has already accepted the text, so dereferencing the parse is sound.
// Example: row 3 gives "Gruppe 1" and row 7 gives "2"; row 7 is refused, naming row 3.
std::string TImport::WiderspruchPruefen(const TDateiMannschaft& AMannschaft,
                                        const TZeilenwerte& AWerte) const {
    const auto Widerspruch = [](TImportFeld AFeld, const std::string& AWert, int AZeile) {
        return Format(
            Translate(Abschnitt, "Contradiction",
                      "Der Wert \"%s\" in der Spalte %s weicht von Zeile %d derselben Mannschaft ab."),
            {ZitatKuerzen(AWert), Spaltenname(AFeld), int64_t(AZeile)});
    };
    for (const TImportFeld Feld : {TImportFeld::Verein, TImportFeld::Nation}) {
        const auto& Angabe = Feld == TImportFeld::Verein ? AMannschaft.Verein : AMannschaft.Nation;
        const std::string& W = Wert(AWerte, Feld);
        if (Angabe && !W.empty() && !GleichOhneFall(Angabe->Wert, W))
            return Widerspruch(Feld, W, Angabe->Zeile);
    }
    const std::string& Gast = Wert(AWerte, TImportFeld::Gast);
    if (AMannschaft.Gast && !Gast.empty() && *GastLesen(Gast) != AMannschaft.Gast->Wert)
        return Widerspruch(TImportFeld::Gast, Gast, AMannschaft.Gast->Zeile);
    const std::string& Gruppe = Wert(AWerte, TImportFeld::Gruppe);
    if (AMannschaft.Gruppe && !Gruppe.empty() && *GruppeLesen(Gruppe) != AMannschaft.Gruppe->Wert)
        return Widerspruch(TImportFeld::Gruppe, Gruppe, AMannschaft.Gruppe->Zeile);
    return {};
}

// A club or nation spelt like one of the list but for the case of A-Z takes the list's spelling,
// as the team dialog offers it.
std::string Schreibweise(const TMannschaften& AListe, const std::string& AWert, bool ANationS) {
    for (int i = 0; i < AListe.Count(); ++i) {
        const TMannschaftRec M = AListe.Get(i);
        const std::string Vorhanden = Trimmen(ANationS ? M.Nation : M.Verein);
        if (!Vorhanden.empty() && AsciiGleichOhneFall(Vorhanden, AWert))
            return Vorhanden;
    }
    return AWert;
}

// Only the values the row gives overwrite the team, and the club and nation requirement is checked
// after that merge, so a stored club satisfies it. The list limits are checked only for a team not
// yet in the list. On a message AMannschaft may be half changed; Zeile then drops it.
std::string TImport::MannschaftAnwenden(TMannschaftRec& AMannschaft, const TDateiMannschaft& ADatei,
                                        const TZeilenwerte& AWerte) const {
    const TMannschaften& Liste = FVorschau.Ergebnis;
    if (!Wert(AWerte, TImportFeld::Verein).empty())
        AMannschaft.Verein = Schreibweise(Liste, Wert(AWerte, TImportFeld::Verein), false);
    if (!Wert(AWerte, TImportFeld::Nation).empty())
        AMannschaft.Nation = Schreibweise(Liste, Wert(AWerte, TImportFeld::Nation), true);
    if (!Wert(AWerte, TImportFeld::Gast).empty())
        AMannschaft.GastS = *GastLesen(Wert(AWerte, TImportFeld::Gast));
    if (!Wert(AWerte, TImportFeld::Gruppe).empty())
        AMannschaft.Gruppe = *GruppeLesen(Wert(AWerte, TImportFeld::Gruppe));
    if (Liste.VereinS && IstLeer(AMannschaft.Verein))
        return Translate(Abschnitt, "ClubMissing",
                         "Der Verein fehlt. Solange \"Verein verwenden\" eingeschaltet ist, braucht jede "
                         "Mannschaft einen Verein.");
    if (Liste.NationS && IstLeer(AMannschaft.Nation))
        return Translate(Abschnitt, "NationMissing",
                         "Die Nation fehlt. Solange \"Nation verwenden\" eingeschaltet ist, braucht jede "
                         "Mannschaft eine Nation.");
    if (ADatei.Id < 0) {
        const TMannschaftGrenzenStatus Status = Liste.UebernahmeGrenzenStatus(AMannschaft);
        if (Status != TMannschaftGrenzenStatus::mgsOk)
            return GrenzenMeldung(Status, AMannschaft.DamenS);
    }
    return {};
}

// A player is identified by first and last name, ignoring case, against the stored names trimmed.
// His own number is not checked against himself. Any other player holding the row's number refuses
// the row: it names the earlier row if that player came from this file, otherwise the player
// himself. The check sees the team as earlier rows left it.
std::string TImport::SpielerAnwenden(TMannschaftRec& AMannschaft, const TDateiMannschaft& ADatei,
                                     const TZeilenwerte& AWerte, int& ASpielerIndex) const {
    const std::string& Vorname = Wert(AWerte, TImportFeld::Vorname);
    const std::string& Nachname = Wert(AWerte, TImportFeld::Nachname);
    const std::string& Nummer = Wert(AWerte, TImportFeld::Nummer);
    auto& Spieler = AMannschaft.Spieler;
    const auto Gefunden = std::find_if(Spieler.begin(), Spieler.end(), [&](const TSpielerRec& S) {
        return GleichOhneFall(Trimmen(S.Vorname), Vorname) && GleichOhneFall(Trimmen(S.Nachname), Nachname);
    });
    if (Gefunden != Spieler.end()) {
        if (const auto Zeile = ADatei.SpielerZeilen.find(Gefunden->Id); Zeile != ADatei.SpielerZeilen.end())
            return Format(Translate(Abschnitt, "PlayerTwice", "Der Spieler steht schon in Zeile %d."),
                          {int64_t(Zeile->second)});
    }
    // Compares the numbers ignoring case and skips the matched player himself.
    for (const TSpielerRec& S : Spieler) {
        if ((Gefunden != Spieler.end() && S.Id == Gefunden->Id) || !GleichOhneFall(Trimmen(S.Nummer), Nummer))
            continue;
        if (const auto Zeile = ADatei.SpielerZeilen.find(S.Id); Zeile != ADatei.SpielerZeilen.end())
            return Format(Translate(Abschnitt, "NumberTwiceInFile",
                                    "Die Nummer \"%s\" steht bei dieser Mannschaft schon in Zeile %d."),
                          {ZitatKuerzen(Nummer), int64_t(Zeile->second)});
        return Format(
            Translate(Abschnitt, "NumberTaken", "Die Nummer \"%s\" hat in dieser Mannschaft schon %s."),
            {ZitatKuerzen(Nummer), SpielerAnzeigename(S)});
    }
    // An existing player keeps his stored names, takes the row's number and takes its data only
    // when the row gives some. A new player starts with id -1; Zeile gives him an id once the row
    // is accepted.
    TSpielerRec Neu;
    if (Gefunden != Spieler.end()) {
        Neu = *Gefunden;
    } else {
        // The player limit applies only when a player is added, not when one is updated.
        if (static_cast<int>(Spieler.size()) >= MaxSpielerProMannschaft)
            return Format(Translate(Abschnitt, "TooManyPlayers",
                                    "Die Mannschaft hat schon %d Spieler; mehr sind nicht zulässig."),
                          {int64_t(MaxSpielerProMannschaft)});
        Neu.Id = -1;
        Neu.Vorname = Vorname;
        Neu.Nachname = Nachname;
    }
    Neu.Nummer = Nummer;
    if (!Wert(AWerte, TImportFeld::Daten).empty())
        Neu.Daten = Wert(AWerte, TImportFeld::Daten);
    if (Gefunden != Spieler.end()) {
        *Gefunden = Neu;
        ASpielerIndex = static_cast<int>(Gefunden - Spieler.begin());
    } else {
        Spieler.push_back(Neu);
        ASpielerIndex = static_cast<int>(Spieler.size()) - 1;
    }
    return {};
}

void TImport::Fehler(int AZeile, std::string AMannschaft, std::string ASpieler, std::string AHinweis) {
    // A refused row may hold a name of any length; the preview and the messages show its start.
    FFehler.push_back({TVorschauArt::Fehler, AZeile, ZitatKuerzen(AMannschaft), ZitatKuerzen(ASpieler),
                       std::move(AHinweis)});
}

// Besides the handed-out ids, it collects every team now in the result, so teams started by
// earlier rows keep their ids apart.
int32_t TImport::NeueMannschaftId() const {
    std::vector<int32_t> Belegt(FVergeben.Mannschaften.begin(), FVergeben.Mannschaften.end());
    const TMannschaften& Liste = FVorschau.Ergebnis;
    for (int i = 0; i < Liste.Count(); ++i)
        Belegt.push_back(Liste.Get(i).Id);
    return KleinsteFreieId(Belegt, [](int32_t AId) { return AId; });
}

// Collects player ids over all teams, so a player id is unique in the whole list, not only within
// its team.
int32_t TImport::NeueSpielerId() const {
    std::vector<int32_t> Belegt(FVergeben.Spieler.begin(), FVergeben.Spieler.end());
    const TMannschaften& Liste = FVorschau.Ergebnis;
    for (int i = 0; i < Liste.Count(); ++i)
        for (const TSpielerRec& S : Liste.Get(i).Spieler)
            Belegt.push_back(S.Id);
    return KleinsteFreieId(Belegt, [](int32_t AId) { return AId; });
}

// The player's display name is built before the checks, so a refused row names him too; a row
// without first name, last name and number names no player. A refused row leaves the result
// unchanged.
void TImport::Zeile(const TZeilenwerte& AWerte, int AZeile) {
    const std::string& Name = Wert(AWerte, TImportFeld::Mannschaft);
    TSpielerRec Spieler;
    Spieler.Vorname = Wert(AWerte, TImportFeld::Vorname);
    Spieler.Nachname = Wert(AWerte, TImportFeld::Nachname);
    Spieler.Nummer = Wert(AWerte, TImportFeld::Nummer);
    const std::string SpielerName =
        Spieler.Vorname.empty() && Spieler.Nachname.empty() && Spieler.Nummer.empty()
            ? std::string()
            : SpielerAnzeigename(Spieler);
    if (const std::string Grund = WertePruefen(AWerte); !Grund.empty()) {
        Fehler(AZeile, Name, SpielerName, Grund);
        return;
    }
    const std::string& DamenWert = Wert(AWerte, TImportFeld::Damen);
    // A missing women's cell means a men's team.
    const bool DamenS = !DamenWert.empty() && *DamenLesen(DamenWert);
    // Each accepted or refused row of an existing team reaches this same entry, so Sperrgrund and
    // the recorded first values apply to all of its rows.
    TDateiMannschaft& Datei = DateiMannschaft(Name, DamenS, AZeile);

    TMannschaftRec M;
    // An existing team is copied from the result, so the changes of earlier rows carry over; a new
    // one starts in group 1 with an id drawn now.
    if (Datei.Id >= 0) {
        M = FVorschau.Ergebnis.Get(FVorschau.Ergebnis.FindIndex(Datei.Id));
    } else {
        M.Id = NeueMannschaftId();
        M.Name = Name;
        M.DamenS = DamenS;
        M.Gruppe = 1;
    }
    // Computed before this row's values are applied, so a refused row names the team as the list
    // already shows it.
    const std::string Anzeige = MannschaftText(M, FVorschau.Ergebnis.NationS);
    // A locked team refuses the row before its values are looked at.
    std::string Grund = Datei.Sperrgrund;
    if (Grund.empty())
        Grund = WiderspruchPruefen(Datei, AWerte);
    if (Grund.empty())
        Grund = MannschaftAnwenden(M, Datei, AWerte);
    int SpielerIndex = -1;
    if (Grund.empty() && !SpielerName.empty())
        Grund = SpielerAnwenden(M, Datei, AWerte, SpielerIndex);
    if (!Grund.empty()) {
        Fehler(AZeile, Anzeige, SpielerName, Grund);
        return;
    }

    // Only the first accepted row claims the new team's id, and only then does the team count as
    // new in the preview.
    if (Datei.Id < 0) {
        Datei.Id = M.Id;
        Datei.ErsteZeile = AZeile;
        FVorschau.NeueMannschaftIds.insert(M.Id);
    }
    if (SpielerIndex >= 0) {
        TSpielerRec& S = M.Spieler[static_cast<std::size_t>(SpielerIndex)];
        // A new player's id is drawn only after the row is accepted, so refused rows use up no
        // ids.
        if (S.Id < 0) {
            S.Id = NeueSpielerId();
            FVorschau.NeueSpielerIds.insert(S.Id);
        }
        Datei.SpielerZeilen[S.Id] = AZeile;
        Datei.Spielerfolge.push_back(S.Id);
    }
    // Records the row's raw club and nation texts, not the spelling Schreibweise chose; later
    // comparisons ignore case anyway. Guest and group are stored as parsed.
    if (!Wert(AWerte, TImportFeld::Verein).empty() && !Datei.Verein)
        Datei.Verein = TAngabe<std::string>{Wert(AWerte, TImportFeld::Verein), AZeile};
    if (!Wert(AWerte, TImportFeld::Nation).empty() && !Datei.Nation)
        Datei.Nation = TAngabe<std::string>{Wert(AWerte, TImportFeld::Nation), AZeile};
    if (!Wert(AWerte, TImportFeld::Gast).empty() && !Datei.Gast)
        Datei.Gast = TAngabe<bool>{M.GastS, AZeile};
    if (!Wert(AWerte, TImportFeld::Gruppe).empty() && !Datei.Gruppe)
        Datei.Gruppe = TAngabe<int32_t>{M.Gruppe, AZeile};
    // Add keeps the list in name order and the players through AddSpieler in theirs.
    TMannschaftRec OhneSpieler = M;
    OhneSpieler.Spieler.clear();
    // The players go to the position Add reports, because Add may move the team to keep the name
    // order.
    const int Index = FVorschau.Ergebnis.Add(OhneSpieler);
    for (const TSpielerRec& S : M.Spieler)
        FVorschau.Ergebnis.AddSpieler(Index, S);
}

// Teams whose rows were all refused before any id was claimed are skipped. Within each team,
// players whose record equals the base are left out. The team gets a row when it is new, when its
// own fields changed or when any of its players did. Errors come first in file order, then each
// team's row followed by its players.
TImportVorschau TImport::Abschluss(const TSpielplan* ASpielplan) {
    const TMannschaften& Liste = FVorschau.Ergebnis;
    std::vector<TVorschauZeile> Aenderungen;
    for (const TDateiMannschaft& Datei : FDatei) {
        if (Datei.Id < 0)
            continue;
        const TMannschaftRec Neu = Liste.Get(Liste.FindIndex(Datei.Id));
        TMannschaftRec Alt;
        const bool VorhandenS = FBasis.FindMannschaft(Datei.Id, Alt);
        std::vector<TVorschauZeile> Spieler;
        for (const int32_t Id : Datei.Spielerfolge) {
            const int SIndex = Liste.FindSpielerIndex(Liste.FindIndex(Datei.Id), Id);
            const TSpielerRec S = Neu.Spieler[static_cast<std::size_t>(SIndex)];
            TSpielerRec AltS;
            // A player counts as changed only when his team already existed in the base and held
            // him.
            const bool AltS_vorhanden = VorhandenS && FBasis.FindSpielerInMannschaft(Datei.Id, Id, AltS);
            if (AltS_vorhanden && AltS == S)
                continue;
            Spieler.push_back({AltS_vorhanden ? TVorschauArt::SpielerAendern : TVorschauArt::NeuerSpieler,
                               Datei.SpielerZeilen.at(Id),
                               MannschaftText(Neu, Liste.NationS),
                               SpielerAnzeigename(S),
                               {}});
        }
        TMannschaftRec AltOhne = Alt, NeuOhne = Neu;
        AltOhne.Spieler.clear();
        NeuOhne.Spieler.clear();
        // An existing team whose rows were all refused is equal to its base and shows nothing.
        if (VorhandenS && AltOhne == NeuOhne && Spieler.empty())
            continue;
        Aenderungen.push_back({VorhandenS ? TVorschauArt::MannschaftAendern : TVorschauArt::NeueMannschaft,
                               Datei.ErsteZeile,
                               MannschaftText(Neu, Liste.NationS),
                               {},
                               {}});
        // The counts cover only teams and players that appear in the preview.
        ++FVorschau.Mannschaften;
        FVorschau.Spieler += static_cast<int>(Spieler.size());
        Aenderungen.insert(Aenderungen.end(), Spieler.begin(), Spieler.end());
    }
    FVorschau.Fehlerzeilen = static_cast<int>(FFehler.size());
    FVorschau.Zeilen = std::move(FFehler);
    FVorschau.Zeilen.insert(FVorschau.Zeilen.end(), Aenderungen.begin(), Aenderungen.end());
    // The lock applies only with a schedule that already holds match data and when the import
    // changes the list's structure. The preview is still built, so the user sees what would
    // change.
    if (ASpielplan != nullptr && SpieldatenVorhanden(*ASpielplan) &&
        MannschaftenStrukturGeaendert(FBasis, Liste))
        FVorschau.Sperre = Translate(
            Abschnitt, "StructureBlocked",
            "Der Import kann nicht übernommen werden: Er fügt Mannschaften hinzu oder ändert Gastwertung "
            "oder "
            "Gruppe, und im Spielplan sind bereits Spieldaten vorhanden.\r\n\r\nLeere zuerst im Spielplan "
            "die Spielplandaten, wenn du zur Planungsphase zurückkehren möchtest. Namen, Vereine, Nationen "
            "und Spieler vorhandener Mannschaften lassen sich weiterhin importieren.\r\n");
    // Moves the preview out, so Abschluss is to be called once.
    return std::move(FVorschau);
}

// "Spalte 3", or "Spalte 3 "Geburtsdatum"" when the header names it.
std::string SpaltenText(const TCsvTabelle& ATabelle, const TSpaltenzuordnung& AZuordnung,
                        std::size_t ASpalte) {
    // The column number counts from 1. The header is quoted only when the table has a header row
    // and the cell is not empty.
    const auto& Kopf = ATabelle.Zeilen.front();
    const int64_t Nummer = int64_t(ASpalte) + 1;
    if (AZuordnung.UeberschriftS && ASpalte < Kopf.size() && !Kopf[ASpalte].empty())
        return Format(Translate(Abschnitt, "UnusedColumnNamed", "Spalte %d \"%s\""),
                      {Nummer, ZitatKuerzen(Kopf[ASpalte])});
    return Format(Translate(Abschnitt, "AssignColumnName", "Spalte %d"), {Nummer});
}

// Lists columns without a field (including any beyond the assignment) that hold text in some row.
// The header row counts too, so a column with only a header is still listed.
std::vector<std::string> UngenutzteSpalten(const TCsvTabelle& ATabelle, const TSpaltenzuordnung& AZuordnung) {
    std::vector<std::string> Ergebnis;
    for (std::size_t i = 0; i < static_cast<std::size_t>(CsvSpaltenzahl(ATabelle)); ++i) {
        if (i < AZuordnung.Felder.size() && AZuordnung.Felder[i] != TImportFeld::Keins)
            continue;
        const bool GefuelltS =
            std::any_of(ATabelle.Zeilen.begin(), ATabelle.Zeilen.end(),
                        [i](const auto& AZeile) { return i < AZeile.size() && !AZeile[i].empty(); });
        if (GefuelltS)
            Ergebnis.push_back(SpaltenText(ATabelle, AZuordnung, i));
    }
    return Ergebnis;
}

// The names a script types for the fields, in TImportFeld order.
constexpr std::array<std::string_view, ImportFeldAnzahl> FeldSchluessel = {
    "none", "team", "club", "nation", "women", "guest", "group", "first-name", "last-name", "number", "data"};

// The column whose header is AName (trimmed, ignoring case); why there is none or more than one.
std::optional<std::size_t> SpalteMitKopf(const TCsvTabelle& ATabelle, const std::string& AName,
                                         std::string& AGrund) {
    // The header cell is compared whole, ignoring case, and is not reduced to letters like the
    // guess is. With several hits the first two are named. With none, the first 20 headers are
    // listed and "…" marks any beyond.
    const auto& Kopf = ATabelle.Zeilen.front();
    std::vector<std::size_t> Treffer;
    for (std::size_t i = 0; i < Kopf.size(); ++i)
        if (GleichOhneFall(Kopf[i], Trimmen(AName)))
            Treffer.push_back(i);
    if (Treffer.size() == 1)
        return Treffer.front();
    if (Treffer.size() > 1) {
        AGrund =
            Format(Translate(Abschnitt, "ColumnAmbiguous",
                             "Die Überschrift \"%s\" steht in mehreren Spalten (%d und %d); benenne eine "
                             "davon in der Tabelle um."),
                   {ZitatKuerzen(AName), int64_t(Treffer[0] + 1), int64_t(Treffer[1] + 1)});
        return std::nullopt;
    }
    std::string Vorhanden;
    for (std::size_t i = 0; i < Kopf.size() && i < 20; ++i)
        Vorhanden += (i > 0 ? ", " : "") + ("\"" + ZitatKuerzen(Kopf[i]) + "\"");
    if (Kopf.size() > 20)
        Vorhanden += ", …";
    AGrund = Format(Translate(Abschnitt, "ColumnNotFound",
                              "Die Spalte \"%s\" steht nicht in der ersten Zeile. Dort stehen: %s."),
                    {ZitatKuerzen(AName), Vorhanden});
    return std::nullopt;
}

} // namespace

std::optional<TImportFeld> ImportFeldVonName(std::string_view AName) {
    // Accepts the script key or the translated name, both reduced, so "none" yields Keins rather
    // than nothing; input that reduces to nothing yields nothing.
    const std::string Schluessel = KopfSchluessel(AName);
    if (Schluessel.empty())
        return std::nullopt;
    for (int i = 0; i < ImportFeldAnzahl; ++i) {
        const auto Feld = static_cast<TImportFeld>(i);
        if (KopfSchluessel(ImportFeldSchluessel(Feld)) == Schluessel ||
            KopfSchluessel(ImportFeldName(Feld)) == Schluessel)
            return Feld;
    }
    return std::nullopt;
}

std::string ImportFeldSchluessel(TImportFeld AFeld) {
    return std::string(FeldSchluessel[FeldIndex(AFeld)]);
}

// The keys in enum order, joined with ", ", for telling a script user what it may type.
std::string ImportFeldSchluesselListe() {
    std::string Liste;
    for (const std::string_view Name : FeldSchluessel)
        Liste += (Liste.empty() ? "" : ", ") + std::string(Name);
    return Liste;
}

std::string SpaltenwahlAnwenden(const TCsvTabelle& ATabelle, const std::vector<TSpaltenwahl>& AWahl,
                                TSpaltenzuordnung& AZuordnung) {
    // An empty table is left as it is, without a message.
    if (ATabelle.Zeilen.empty())
        return {};
    // Widens the assignment to every column and keeps the guessed fields. A header that cannot be
    // resolved returns at once; by then the assignment is widened but no choice is applied.
    AZuordnung.UeberschriftS = true;
    AZuordnung.Felder.resize(static_cast<std::size_t>(CsvSpaltenzahl(ATabelle)), TImportFeld::Keins);
    std::vector<std::pair<std::size_t, TImportFeld>> Gewaehlt;
    for (const TSpaltenwahl& Wahl : AWahl) {
        std::string Grund;
        const std::optional<std::size_t> Spalte = SpalteMitKopf(ATabelle, Wahl.Ueberschrift, Grund);
        if (!Spalte)
            return Grund;
        Gewaehlt.emplace_back(*Spalte, Wahl.Feld);
    }
    // The user's word beats the header's guess; two choices of one field stay for
    // ZuordnungPruefen to name.
    for (const auto& [Spalte, Feld] : Gewaehlt)
        for (std::size_t i = 0; i < AZuordnung.Felder.size(); ++i)
            if (AZuordnung.Felder[i] == Feld && Feld != TImportFeld::Keins)
                AZuordnung.Felder[i] = TImportFeld::Keins;
    for (const auto& [Spalte, Feld] : Gewaehlt)
        AZuordnung.Felder[Spalte] = Feld;
    return {};
}

// These names are the header row MannschaftenCsv writes and the first thing FeldVonKopf matches,
// so an export in one language imports in the same language.
std::string ImportFeldName(TImportFeld AFeld) {
    switch (AFeld) {
    case TImportFeld::Keins:
        return Translate(Abschnitt, "FieldNone", "(nicht übernehmen)");
    case TImportFeld::Mannschaft:
        return Translate(Abschnitt, "FieldTeam", "Mannschaft");
    case TImportFeld::Verein:
        return Translate(Abschnitt, "FieldClub", "Verein");
    case TImportFeld::Nation:
        return Translate(Abschnitt, "FieldNation", "Nation");
    case TImportFeld::Damen:
        return Translate(Abschnitt, "FieldWomen", "Damen");
    case TImportFeld::Gast:
        return Translate(Abschnitt, "FieldGuest", "Gast");
    case TImportFeld::Gruppe:
        return Translate(Abschnitt, "FieldGroup", "Gruppe");
    case TImportFeld::Vorname:
        return Translate(Abschnitt, "FieldFirstName", "Vorname");
    case TImportFeld::Nachname:
        return Translate(Abschnitt, "FieldLastName", "Nachname");
    case TImportFeld::Nummer:
        return Translate(Abschnitt, "FieldNumber", "Nummer");
    case TImportFeld::Daten:
        return Translate(Abschnitt, "FieldData", "Zusätzliche Daten");
    }
    return {};
}

// Rows may be ragged; the widest row sets the count, and an empty table gives 0.
int CsvSpaltenzahl(const TCsvTabelle& ATabelle) {
    std::size_t Anzahl = 0;
    for (const auto& Zeile : ATabelle.Zeilen)
        Anzahl = std::max(Anzahl, Zeile.size());
    return static_cast<int>(Anzahl);
}

// The first row is always read as the header. Each field goes to the first column naming it, and
// later columns with the same field stay unassigned. All number columns are gathered and only one
// of them is chosen. When no cell is recognised the result is nothing, which ImportAusText reports
// as "NoHeader".
std::optional<TSpaltenzuordnung> UeberschriftErkennen(const TCsvTabelle& ATabelle) {
    if (ATabelle.Zeilen.empty())
        return std::nullopt;
    TSpaltenzuordnung Zuordnung;
    Zuordnung.UeberschriftS = true;
    Zuordnung.Felder.assign(static_cast<std::size_t>(CsvSpaltenzahl(ATabelle)), TImportFeld::Keins);
    bool ErkanntS = false;
    std::vector<std::size_t> Nummernspalten;
    const auto& Kopf = ATabelle.Zeilen.front();
    for (std::size_t i = 0; i < Kopf.size(); ++i) {
        const TImportFeld Feld = FeldVonKopf(Kopf[i]);
        if (Feld == TImportFeld::Nummer)
            Nummernspalten.push_back(i);
        if (Feld == TImportFeld::Keins || Feld == TImportFeld::Nummer ||
            std::find(Zuordnung.Felder.begin(), Zuordnung.Felder.end(), Feld) != Zuordnung.Felder.end())
            continue;
        Zuordnung.Felder[i] = Feld;
        ErkanntS = true;
    }
    if (!Nummernspalten.empty()) {
        Zuordnung.Felder[NummernspalteWaehlen(ATabelle, Nummernspalten)] = TImportFeld::Nummer;
        ErkanntS = true;
    }
    if (!ErkanntS)
        return std::nullopt;
    return Zuordnung;
}

// Checks in order: a field on two columns (the first pair is named), no team column, then no data
// row under the header.
std::string ZuordnungPruefen(const TCsvTabelle& ATabelle, const TSpaltenzuordnung& AZuordnung) {
    const auto& F = AZuordnung.Felder;
    for (std::size_t i = 0; i < F.size(); ++i) {
        if (F[i] == TImportFeld::Keins)
            continue;
        const auto Zweite = std::find(F.begin() + static_cast<std::ptrdiff_t>(i) + 1, F.end(), F[i]);
        if (Zweite != F.end())
            return Format(
                Translate(Abschnitt, "FieldTwice", "Die Spalten %d und %d sind beide als %s zugeordnet."),
                {int64_t(i + 1), int64_t(Zweite - F.begin() + 1), Spaltenname(F[i])});
    }
    if (std::find(F.begin(), F.end(), TImportFeld::Mannschaft) == F.end())
        return Format(Translate(Abschnitt, "NoTeamColumn",
                                "Keine Spalte ist als %s zugeordnet. Bekannte Überschriften sind Mannschaft, "
                                "Verein, Nation, Damen, Gast, Gruppe, Vorname, Nachname, Nummer und "
                                "Zusätzliche Daten (oder Team, Club, Women, Guest, Group, First name, Last "
                                "name, Number, Additional data)."),
                      {Spaltenname(TImportFeld::Mannschaft)});
    // With a header row, at least two rows are needed; without one, at least one.
    if (ATabelle.Zeilen.size() <= (AZuordnung.UeberschriftS ? 1U : 0U))
        return Translate(Abschnitt, "HeaderOnly",
                         "Unter der Überschrift steht keine Zeile mit Mannschaften.");
    return {};
}

// The steps run as reading, guessing, the user's column choices, checking, then the preview; each
// failure returns a message instead of a preview. Without a recognised header, the choices start
// from an empty assignment that treats the first row as the header.
TImportErgebnis ImportAusText(std::string_view ABytes, const TMannschaften& ABasis,
                              const TSpielplan* ASpielplan, const TVergebeneIds& AVergeben,
                              const std::vector<TSpaltenwahl>& ASpaltenwahl) {
    const TCsvErgebnis Csv = CsvLesen(ABytes);
    if (!Csv.Tabelle)
        return {std::nullopt, Csv.Fehler};
    std::optional<TSpaltenzuordnung> Zuordnung = UeberschriftErkennen(*Csv.Tabelle);
    if (!ASpaltenwahl.empty()) {
        TSpaltenzuordnung Gewaehlt = Zuordnung.value_or(TSpaltenzuordnung{{}, true});
        // Unlike the other failures, a failing column choice is returned with its third member
        // set.
        if (std::string Grund = SpaltenwahlAnwenden(*Csv.Tabelle, ASpaltenwahl, Gewaehlt); !Grund.empty())
            return {std::nullopt, std::move(Grund), true};
        Zuordnung = std::move(Gewaehlt);
    }
    if (!Zuordnung)
        return {
            std::nullopt,
            Translate(Abschnitt, "NoHeader",
                      "Die erste Zeile nennt keine bekannte Spalte. Bekannte Überschriften sind Mannschaft, "
                      "Verein, Nation, Damen, Gast, Gruppe, Vorname, Nachname, Nummer und Zusätzliche Daten "
                      "(oder Team, Club, Women, Guest, Group, First name, Last name, Number, Additional "
                      "data).")};
    if (const std::string Grund = ZuordnungPruefen(*Csv.Tabelle, *Zuordnung); !Grund.empty())
        return {std::nullopt, Grund};
    return {ImportVorbereiten(*Csv.Tabelle, *Zuordnung, ABasis, ASpielplan, AVergeben), {}};
}

// Skips the header row. Each row's number comes from the reader's Zeilennummern and appears in
// every preview row and message.
TImportVorschau ImportVorbereiten(const TCsvTabelle& ATabelle, const TSpaltenzuordnung& AZuordnung,
                                  const TMannschaften& ABasis, const TSpielplan* ASpielplan,
                                  const TVergebeneIds& AVergeben) {
    TImport Import(ABasis, AVergeben);
    for (std::size_t r = AZuordnung.UeberschriftS ? 1 : 0; r < ATabelle.Zeilen.size(); ++r)
        Import.Zeile(Werte(ATabelle.Zeilen[r], AZuordnung), ATabelle.Zeilennummern[r]);
    TImportVorschau Vorschau = Import.Abschluss(ASpielplan);
    Vorschau.UngenutzteSpalten = UngenutzteSpalten(ATabelle, AZuordnung);
    return Vorschau;
}

// Singular for exactly 1, otherwise the number with the plural, 0 included.
std::string MannschaftenAnzahl(int AAnzahl) {
    return AAnzahl == 1
               ? Translate(Abschnitt, "SummaryTeams1", "1 Mannschaft")
               : Format(Translate(Abschnitt, "SummaryTeamsN", "%d Mannschaften"), {int64_t(AAnzahl)});
}

std::string SpielerAnzahl(int AAnzahl) {
    return AAnzahl == 1 ? Translate(Abschnitt, "SummaryPlayers1", "1 Spieler")
                        : Format(Translate(Abschnitt, "SummaryPlayersN", "%d Spieler"), {int64_t(AAnzahl)});
}

// For example "3 Mannschaften, 12 Spieler übernehmen, 1 Zeile mit Fehlern". The counts are those
// of Abschluss, so unchanged teams and players are not included.
std::string ImportZusammenfassung(const TImportVorschau& AVorschau) {
    const std::string Mannschaften = MannschaftenAnzahl(AVorschau.Mannschaften);
    const std::string Spieler = SpielerAnzahl(AVorschau.Spieler);
    const std::string Fehler = AVorschau.Fehlerzeilen == 1
                                   ? Translate(Abschnitt, "SummaryErrors1", "1 Zeile mit Fehlern")
                                   : Format(Translate(Abschnitt, "SummaryErrorsN", "%d Zeilen mit Fehlern"),
                                            {int64_t(AVorschau.Fehlerzeilen)});
    return Format(Translate(Abschnitt, "Summary", "%s, %s übernehmen, %s"), {Mannschaften, Spieler, Fehler});
}

// Empty when every filled column is used, so the caller can hide the line.
std::string UngenutzteSpaltenText(const TImportVorschau& AVorschau) {
    const auto& Spalten = AVorschau.UngenutzteSpalten;
    if (Spalten.empty())
        return {};
    std::string Liste;
    for (const std::string& Spalte : Spalten)
        Liste += (Liste.empty() ? "" : ", ") + Spalte;
    return Format(Spalten.size() == 1
                      ? Translate(Abschnitt, "UnusedColumns1", "Diese Spalte wird nicht übernommen: %s.")
                      : Translate(Abschnitt, "UnusedColumnsN", "Diese Spalten werden nicht übernommen: %s."),
                  {Liste});
}

std::string ExportiertText(int AMannschaften) {
    return AMannschaften == 1 ? Translate(Abschnitt, "Exported1", "1 Mannschaft exportiert.")
                              : Format(Translate(Abschnitt, "ExportedN", "%d Mannschaften exportiert."),
                                       {int64_t(AMannschaften)});
}

// The headers in the order VorschauZellen fills the cells.
std::vector<std::string> VorschauSpalten() {
    return {Translate(Abschnitt, "Column0", "Zeile"), Translate(Abschnitt, "Column1", "Änderung"),
            Translate(Abschnitt, "Column2", "Mannschaft"), Translate(Abschnitt, "Column3", "Spieler"),
            Translate(Abschnitt, "Column4", "Hinweis")};
}

// Fehler, and any value the switch does not name, gets the error text.
std::string VorschauArtText(TVorschauArt AArt) {
    switch (AArt) {
    case TVorschauArt::NeueMannschaft:
        return Translate(Abschnitt, "KindNewTeam", "neue Mannschaft");
    case TVorschauArt::MannschaftAendern:
        return Translate(Abschnitt, "KindChangedTeam", "Mannschaft ändern");
    case TVorschauArt::NeuerSpieler:
        return Translate(Abschnitt, "KindNewPlayer", "neuer Spieler");
    case TVorschauArt::SpielerAendern:
        return Translate(Abschnitt, "KindChangedPlayer", "Spieler ändern");
    case TVorschauArt::Fehler:
        break;
    }
    return Translate(Abschnitt, "KindError", "Fehler, wird nicht übernommen");
}

std::string LeereZelle() {
    // A cell without text would be a nameless control to a screen reader.
    return "–";
}

// Row number, kind, team, player and hint. Any empty cell gets the dash.
std::vector<std::string> VorschauZellen(const TVorschauZeile& AZeile) {
    std::vector<std::string> Zellen = {std::to_string(AZeile.Zeile), VorschauArtText(AZeile.Art),
                                       AZeile.Mannschaft, AZeile.Spieler, AZeile.Hinweis};
    for (std::string& Zelle : Zellen)
        if (Zelle.empty())
            Zelle = LeereZelle();
    return Zellen;
}

std::string MannschaftenCsv(const TMannschaften& AMannschaften) {
    constexpr char Trenner = ';';
    const auto Zeile = [](const std::vector<std::string>& AZellen) {
        std::string Text;
        for (std::size_t i = 0; i < AZellen.size(); ++i)
            Text += (i > 0 ? std::string(1, Trenner) : std::string()) + CsvZelle(AZellen[i], Trenner);
        return Text + "\r\n";
    };
    std::vector<std::string> Kopf;
    for (int f = 1; f < ImportFeldAnzahl; ++f)
        Kopf.push_back(ImportFeldName(static_cast<TImportFeld>(f)));
    std::string Text = "\xEF\xBB\xBF" + Zeile(Kopf);
    for (int i = 0; i < AMannschaften.Count(); ++i) {
        const TMannschaftRec M = AMannschaften.Get(i);
        const std::vector<std::string> Mannschaft = {M.Name,
                                                     M.Verein,
                                                     M.Nation,
                                                     M.DamenS ? JaText() : NeinText(),
                                                     M.GastS ? JaText() : NeinText(),
                                                     std::to_string(M.Gruppe >= 2 ? 2 : 1)};
        if (M.Spieler.empty())
            Text += Zeile(Mannschaft);
        for (const TSpielerRec& S : M.Spieler) {
            std::vector<std::string> Zellen = Mannschaft;
            Zellen.insert(Zellen.end(), {S.Vorname, S.Nachname, S.Nummer, S.Daten});
            Text += Zeile(Zellen);
        }
    }
    return Text;
}

} // namespace rundora
