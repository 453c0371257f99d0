/*
 * Holds the state behind a font and colour dialog, apart from any widgets. A fixed table of 17
 * colours feeds TColors, whose ordered, named entries become both the text colour list and the
 * background list. Translated texts, with German defaults filled in wherever a translation is
 * empty, supply the captions and announcements. TBackFontDlgZustand is built from the current
 * settings and the installed font names, marks the current font and colours with "*", and then
 * takes size text, indexes and bold while the dialog runs. OkPruefen asks about equal colours and
 * warns on low contrast; Ergebnis then assembles the settings to store.
 */
#include "accessibility/BackFontDlg.h"

#include "texts/Format.h"
#include "texts/Rueckfragen.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace rundora {

namespace {

// Section of the language file for the dialog texts; colour names live in FarbSektion under each
// table entry's Key.
constexpr std::string_view Sektion = "BackFontDlg";
constexpr std::string_view FarbSektion = "BackFontColors";

struct TFarbEintrag {
    const char* Key;
    const char* Name;
    uint32_t Rgb; // 0xRRGGBB as one writes colours
};

// Position in this table is a colour's index everywhere: TColors entries, list rows and the
// dialog's colour indexes all use it. Reordering therefore moves which row each colour and each
// translated name appear on. All 17 values are distinct, so a colour value maps to exactly one
// index.
constexpr TFarbEintrag FarbTabelle[FarbenAnzahl] = {
    {"0", "Schwarz", 0x000000},  {"1", "Weiß", 0xFFFFFF},       {"2", "Gelb", 0xFFFF00},
    {"3", "Blau", 0x0000FF},     {"4", "Marineblau", 0x000080}, {"5", "Himmelblau", 0xA6CAF0},
    {"6", "Blaugrün", 0x008080}, {"7", "Grün", 0x008000},       {"8", "Minzgrün", 0xC0DCC0},
    {"9", "Gelbgrün", 0x00FF00}, {"10", "Olivgrün", 0x808000},  {"11", "Grau", 0x808080},
    {"12", "Rot", 0xFF0000},     {"13", "Violett", 0x800080},   {"14", "Lila", 0xFF00FF},
    {"15", "Silber", 0xC0C0C0},  {"16", "Braun", 0x800000},
};

// The platform keeps red in the lowest byte.
constexpr TFarbe AlsFarbe(uint32_t ARgb) {
    // Swaps the outer bytes: 0xA6CAF0 becomes 0xF0CAA6, putting red (0xA6) in the lowest byte,
    // where RelativeLuminanz reads it.
    return static_cast<TFarbe>(((ARgb & 0xFF) << 16) | (ARgb & 0xFF00) | ((ARgb >> 16) & 0xFF));
}

TBackFontDlgColorNames StandardFarbnamen() {
    TBackFontDlgColorNames Namen;
    for (int I = 0; I < FarbenAnzahl; ++I)
        Namen[static_cast<std::size_t>(I)] = FarbTabelle[I].Name;
    return Namen;
}

// Returns a reference to one of its arguments, so the result is only valid while those live;
// Auffuellen copies it at once.
const std::string& OderStandard(const std::string& AText, const std::string& AStandard) {
    return AText.empty() ? AStandard : AText;
}

// A whole number without sign or blanks, else nothing.
std::optional<int> Ganzzahl(std::string_view AText) {
    int Wert = 0;
    const char* Ende = AText.data() + AText.size();
    // from_chars accepts no leading '+' or blank and reports values beyond int as an error. With
    // the end check, "12 ", "+12" and "99999999999" all give nothing.
    const auto [Stelle, Fehler] = std::from_chars(AText.data(), Ende, Wert);
    if (AText.empty() || Fehler != std::errc() || Stelle != Ende)
        return std::nullopt;
    return Wert;
}

bool GroesseGueltigS(int AGroesse) {
    return AGroesse >= MinSchriftgroesse && AGroesse <= MaxSchriftgroesse;
}

double Kanal(uint32_t AWert) {
    const double C = AWert / 255.0;
    // Linearises one 0–255 sRGB channel to 0..1. Values up to 10 (10/255 ≈ 0.0392) take the linear
    // branch C/12.92; from 11 on, the power curve applies.
    return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

// "2,3": one decimal, with the German comma the texts use.
std::string Verhaeltnistext(double AWert) {
    char Puffer[32];
    // Rounds down instead of to nearest, so 4.49 shows as "4,4" rather than "4,5". A ratio below
    // 4.5, which alone triggers the warning, therefore never prints as the threshold itself.
    std::snprintf(Puffer, sizeof Puffer, "%.1f", std::floor(AWert * 10.0) / 10.0);
    std::string Text = Puffer;
    std::replace(Text.begin(), Text.end(), '.', ',');
    return Text;
}

} // namespace

TColors::TColors() : TColors(StandardFarbnamen(), " (Hintergrund)") {}

TColors::TColors(const TBackFontDlgColorNames& AColorNames, std::string ABackgroundSuffix)
    : FBackgroundSuffix(std::move(ABackgroundSuffix)) {
    for (int I = 0; I < FarbenAnzahl; ++I) {
        const std::string& Name = AColorNames[static_cast<std::size_t>(I)];
        // An empty given name falls back to the table's German name, so no entry is nameless. Each
        // entry's Index equals its position I, which Get relies on when it returns FList[AIndex].
        FList.push_back({I, AlsFarbe(FarbTabelle[I].Rgb), Name.empty() ? FarbTabelle[I].Name : Name});
    }
}

std::vector<std::string> TColors::FillStringList(bool AIsBackground) const {
    std::vector<std::string> Namen;
    for (const TColorName& Eintrag : FList)
        Namen.push_back(AIsBackground ? Eintrag.Name + FBackgroundSuffix : Eintrag.Name);
    return Namen;
}

std::optional<TColorName> TColors::FindColor(TFarbe AColor) const {
    const auto Treffer = std::find_if(FList.begin(), FList.end(), [AColor](const TColorName& AEintrag) {
        return AEintrag.Color == AColor;
    });
    return Treffer != FList.end() ? std::optional(*Treffer) : std::nullopt;
}

std::optional<TColorName> TColors::FindName(std::string_view AName) const {
    // Whitespace-only input trims to "" and finds nothing; the comparison ignores case.
    const std::string Gesucht = Trimmen(AName);
    if (Gesucht.empty())
        return std::nullopt;
    const auto Treffer = std::find_if(FList.begin(), FList.end(), [&Gesucht](const TColorName& AEintrag) {
        return GleichOhneFall(AEintrag.Name, Gesucht);
    });
    return Treffer != FList.end() ? std::optional(*Treffer) : std::nullopt;
}

const TColorName& TColors::Get(int AIndex) const {
    // An index such as -1 or 17 yields entry 0 instead of failing. FList is never empty, since
    // both constructors push FarbenAnzahl entries.
    return AIndex >= 0 && AIndex < Count() ? FList[static_cast<std::size_t>(AIndex)] : FList.front();
}

// The fallbacks BackFontDlgTexte fills in for empty translations; they should stay equal to the
// defaults passed to Translate there.
TBackFontDlgTexts BackFontDlgStandardTexte() {
    TBackFontDlgTexts T;
    T.WindowCaption = "Schrifteinstellungen";
    T.FontColumnCaption = "Schriftart";
    // The two %d receive MinSchriftgroesse and MaxSchriftgroesse in GroesseCaption; "&" marks the
    // access key.
    T.FontSizeCaption = "Schrift&größe (%d-%d):";
    T.BoldCaption = "&Fett";
    T.PreviewText = "Das ist eine Vorschau, wie der Text aussehen wird.";
    T.OkCaption = "O&K";
    T.CancelCaption = "&Abbrechen";
    T.InsertCaption = "Einfügen";
    T.CopyCaption = "&Kopieren";
    T.SelectAllCaption = "Alles &markieren";
    T.BackgroundSuffix = " (Hintergrund)";
    T.EqualColorsQuestion =
        "Schriftfarbe und Hintergrundfarbe sind identisch!\r\nSoll trotzdem fortgesetzt werden?";
    T.TolkFontName = "Schriftart: %s";
    T.TolkFontColor = "Schriftfarbe: %s";
    T.TolkFontSize = "Schriftgröße (%d bis %d): %s";
    T.TolkBackColor = "Hintergrundfarbe: %s";
    T.LowContrastWarning = "Schriftfarbe und Hintergrundfarbe unterscheiden sich zu wenig: Kontrast %s zu 1, "
                           "lesbar ist Text erst ab 4,5 zu 1.";
    T.TextColorName = "Schriftfarbe";
    T.BackColorName = "Hintergrundfarbe";
    T.PreviewName = "Vorschau";
    T.ColorNames = StandardFarbnamen();
    return T;
}

TBackFontDlgTexts BackFontDlgTexte() {
    // German defaults, kept for the fill-in pass below.
    const TBackFontDlgTexts S = BackFontDlgStandardTexte();
    TBackFontDlgTexts T;
    T.WindowCaption = Translate(Sektion, "WindowCaption", "Schrifteinstellungen");
    T.FontColumnCaption = Translate(Sektion, "FontColumnCaption", "Schriftart");
    T.FontSizeCaption = Translate(Sektion, "FontSizeCaption", "Schrift&größe (%d-%d):");
    T.BoldCaption = Translate(Sektion, "BoldCaption", "&Fett");
    T.PreviewText = Translate(Sektion, "PreviewText", "Das ist eine Vorschau, wie der Text aussehen wird.");
    T.OkCaption = Translate(Sektion, "OkCaption", "O&K");
    T.CancelCaption = Translate(Sektion, "CancelCaption", "&Abbrechen");
    T.InsertCaption = Translate(Sektion, "InsertCaption", "Einfügen");
    T.CopyCaption = Translate(Sektion, "CopyCaption", "&Kopieren");
    T.SelectAllCaption = Translate(Sektion, "SelectAllCaption", "Alles &markieren");
    T.BackgroundSuffix = Translate(Sektion, "BackgroundSuffix", " (Hintergrund)");
    T.EqualColorsQuestion =
        Translate(Sektion, "EqualColorsQuestion",
                  "Schriftfarbe und Hintergrundfarbe sind identisch!\r\nSoll trotzdem fortgesetzt werden?");
    T.TolkFontName = Translate(Sektion, "TolkFontName", "Schriftart: %s");
    T.TolkFontColor = Translate(Sektion, "TolkFontColor", "Schriftfarbe: %s");
    T.TolkFontSize = Translate(Sektion, "TolkFontSize", "Schriftgröße (%d bis %d): %s");
    T.TolkBackColor = Translate(Sektion, "TolkBackColor", "Hintergrundfarbe: %s");
    T.LowContrastWarning =
        Translate(Sektion, "LowContrastWarning",
                  "Schriftfarbe und Hintergrundfarbe unterscheiden sich zu wenig: Kontrast "
                  "%s zu 1, lesbar ist Text erst ab 4,5 zu 1.");
    T.TextColorName = Translate(Sektion, "TextColorName", "Schriftfarbe");
    T.BackColorName = Translate(Sektion, "BackColorName", "Hintergrundfarbe");
    T.PreviewName = Translate(Sektion, "PreviewName", "Vorschau");
    // ColorNames starts as 17 empty strings; each is looked up by the table's Key, with the German
    // name as fallback.
    for (std::size_t I = 0; I < T.ColorNames.size(); ++I)
        T.ColorNames[I] = Translate(FarbSektion, FarbTabelle[I].Key, FarbTabelle[I].Name);

    // A language file may hold a key with nothing after "=".
    auto Auffuellen = [](std::string& AText, const std::string& AStandard) {
        AText = OderStandard(AText, AStandard);
    };
    // Every text still empty after Translate takes the German default from S, so no caption or
    // announcement ends up blank.
    Auffuellen(T.WindowCaption, S.WindowCaption);
    Auffuellen(T.FontColumnCaption, S.FontColumnCaption);
    Auffuellen(T.FontSizeCaption, S.FontSizeCaption);
    Auffuellen(T.BoldCaption, S.BoldCaption);
    Auffuellen(T.PreviewText, S.PreviewText);
    Auffuellen(T.OkCaption, S.OkCaption);
    Auffuellen(T.CancelCaption, S.CancelCaption);
    Auffuellen(T.InsertCaption, S.InsertCaption);
    Auffuellen(T.CopyCaption, S.CopyCaption);
    Auffuellen(T.SelectAllCaption, S.SelectAllCaption);
    Auffuellen(T.BackgroundSuffix, S.BackgroundSuffix);
    Auffuellen(T.EqualColorsQuestion, S.EqualColorsQuestion);
    Auffuellen(T.TolkFontName, S.TolkFontName);
    Auffuellen(T.TolkFontColor, S.TolkFontColor);
    Auffuellen(T.TolkFontSize, S.TolkFontSize);
    Auffuellen(T.TolkBackColor, S.TolkBackColor);
    Auffuellen(T.LowContrastWarning, S.LowContrastWarning);
    Auffuellen(T.TextColorName, S.TextColorName);
    Auffuellen(T.BackColorName, S.BackColorName);
    Auffuellen(T.PreviewName, S.PreviewName);
    for (std::size_t I = 0; I < T.ColorNames.size(); ++I)
        Auffuellen(T.ColorNames[I], S.ColorNames[I]);
    return T;
}

double RelativeLuminanz(TFarbe AFarbe) {
    const auto Wert = static_cast<uint32_t>(AFarbe);
    // Red is read from the lowest byte, as AlsFarbe stores it. The weights sum to 1, so black
    // gives 0 and white gives 1.
    return 0.2126 * Kanal(Wert & 0xFF) + 0.7152 * Kanal((Wert >> 8) & 0xFF) +
           0.0722 * Kanal((Wert >> 16) & 0xFF);
}

double Kontrastverhaeltnis(TFarbe AFarbe1, TFarbe AFarbe2) {
    const double L1 = RelativeLuminanz(AFarbe1);
    const double L2 = RelativeLuminanz(AFarbe2);
    // The lighter value always goes on top, so argument order doesn't matter. White on black gives
    // 1.05 / 0.05 = 21; equal colours give 1.
    return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

bool SchriftGewaehltS(const TSchriftEinstellungen& A) {
    // A default-constructed TSchriftEinstellungen is the reference; a difference in any one
    // compared field counts as a choice.
    const TSchriftEinstellungen S;
    return A.Name != S.Name || A.Groesse != S.Groesse || A.Farbe != S.Farbe ||
           A.Zeichensatz != S.Zeichensatz || A.Stil != S.Stil || A.Hintergrund != S.Hintergrund;
}

TBackFontDlgZustand::TBackFontDlgZustand(TSchriftEinstellungen AAktuell, std::vector<std::string> ASchriften,
                                         TBackFontDlgTexts ATexte)
    : FAktuell(std::move(AAktuell)), FTexte(std::move(ATexte)),
      FColors(FTexte.ColorNames, FTexte.BackgroundSuffix), FSchriften(std::move(ASchriften)) {
    // The current name is matched case-insensitively against the installed fonts, and the first
    // match wins.
    const auto Aktuell = std::find_if(FSchriften.begin(), FSchriften.end(), [this](const std::string& AName) {
        return GleichOhneFall(AName, FAktuell.Name);
    });
    const bool InstalliertS = Aktuell != FSchriften.end();
    // A font not in the list (the system's own, often) selects no row: a row chosen for the user
    // would change every window's font on OK without the user having picked it.
    FSchriftIndex = InstalliertS ? static_cast<int>(Aktuell - FSchriften.begin()) : -1;
    FSchriftZeilen = MitStern(FSchriften, FSchriftIndex, InstalliertS);

    // A stored size out of range is clamped, e.g. 40 to 35 and 3 to 5, so the field starts out
    // valid.
    FGroesse = std::clamp(FAktuell.Groesse, MinSchriftgroesse, MaxSchriftgroesse);
    FGroesseText = std::to_string(FGroesse);
    FFettS = FAktuell.FettS();

    const std::optional<TColorName> Text = FColors.FindColor(FAktuell.Farbe);
    const std::optional<TColorName> Hintergrund = FColors.FindColor(FAktuell.Hintergrund);
    // An unknown colour selects row 0 but gets no star, because has_value is false for it.
    FTextfarbeIndex = Text ? Text->Index : 0;
    FHintergrundIndex = Hintergrund ? Hintergrund->Index : 0;
    FTextfarbenZeilen = MitStern(FColors.FillStringList(false), FTextfarbeIndex, Text.has_value());
    FHintergrundZeilen = MitStern(FColors.FillStringList(true), FHintergrundIndex, Hintergrund.has_value());
}

std::vector<std::string> TBackFontDlgZustand::MitStern(const std::vector<std::string>& AZeilen, int AIndex,
                                                       bool AMarkiertS) const {
    std::vector<std::string> Zeilen = AZeilen;
    // Rows are copied; only a found entry with an index in range gets the "*" prefix, e.g.
    // "*Gelb".
    if (AMarkiertS && AIndex >= 0 && AIndex < static_cast<int>(Zeilen.size()))
        Zeilen[static_cast<std::size_t>(AIndex)] = "*" + Zeilen[static_cast<std::size_t>(AIndex)];
    return Zeilen;
}

std::string TBackFontDlgZustand::GroesseCaption() const {
    return Format(FTexte.FontSizeCaption, {int64_t{MinSchriftgroesse}, int64_t{MaxSchriftgroesse}});
}

void TBackFontDlgZustand::SetSchriftIndex(int AIndex) {
    // Any out-of-range index, such as -1 for no selection, clears the choice, so Ergebnis keeps
    // the current font name.
    FSchriftIndex = AIndex >= 0 && AIndex < static_cast<int>(FSchriften.size()) ? AIndex : -1;
}

void TBackFontDlgZustand::SetGroesseText(std::string AText) {
    // Stored unchecked: OkFreigegebenS and GroesseUebernehmen judge it later.
    FGroesseText = std::move(AText);
}

bool TBackFontDlgZustand::OkFreigegebenS() const {
    const std::optional<int> Wert = Ganzzahl(FGroesseText);
    return Wert && GroesseGueltigS(*Wert);
}

void TBackFontDlgZustand::GroesseUebernehmen() {
    const std::optional<int> Wert = Ganzzahl(FGroesseText);
    // A non-number such as "" or "abc" becomes 5, and "50" is clamped to 35. The text is then
    // rewritten from the result, so "007" reads "7".
    FGroesse = std::clamp(Wert.value_or(MinSchriftgroesse), MinSchriftgroesse, MaxSchriftgroesse);
    FGroesseText = std::to_string(FGroesse);
}

void TBackFontDlgZustand::SetGroesse(int AGroesse) {
    // Out-of-range values leave both FGroesse and FGroesseText untouched.
    if (!GroesseGueltigS(AGroesse))
        return;
    FGroesse = AGroesse;
    FGroesseText = std::to_string(AGroesse);
}

void TBackFontDlgZustand::SetTextfarbeIndex(int AIndex) {
    // Via Get, an out-of-range index selects colour 0.
    FTextfarbeIndex = FColors.Get(AIndex).Index;
}

void TBackFontDlgZustand::SetHintergrundIndex(int AIndex) {
    FHintergrundIndex = FColors.Get(AIndex).Index;
}

std::string TBackFontDlgZustand::Ansage(TBackFontFeld AFeld) const {
    const auto Zeile = [](const std::vector<std::string>& AZeilen, int AIndex) {
        // A row index out of range, such as FSchriftIndex -1, gives an empty name, so only the
        // label part of the announcement is spoken.
        return AIndex >= 0 && AIndex < static_cast<int>(AZeilen.size())
                   ? AZeilen[static_cast<std::size_t>(AIndex)]
                   : std::string();
    };
    switch (AFeld) {
    case TBackFontFeld::Schriftart:
        return Format(FTexte.TolkFontName, {Zeile(FSchriftZeilen, FSchriftIndex)});
    case TBackFontFeld::Textfarbe:
        return Format(FTexte.TolkFontColor, {Zeile(FTextfarbenZeilen, FTextfarbeIndex)});
    case TBackFontFeld::Groesse:
        // Announces the text as typed, even an invalid one, because FGroesseText is used rather
        // than FGroesse.
        return Format(FTexte.TolkFontSize,
                      {int64_t{MinSchriftgroesse}, int64_t{MaxSchriftgroesse}, FGroesseText});
    case TBackFontFeld::Hintergrund:
        return Format(FTexte.TolkBackColor, {Zeile(FHintergrundZeilen, FHintergrundIndex)});
    }
    return {};
}

double TBackFontDlgZustand::Kontrast() const {
    return Kontrastverhaeltnis(FColors.Get(FTextfarbeIndex).Color, FColors.Get(FHintergrundIndex).Color);
}

bool TBackFontDlgZustand::OkPruefen(TRueckfragen& ARueckfragen) const {
    // Since table colours are distinct, equal indexes mean equal colours. The user's answer alone
    // decides, and contrast is not checked then.
    if (FTextfarbeIndex == FHintergrundIndex)
        return ARueckfragen.JaNein(FTexte.EqualColorsQuestion);
    // Below 4.5, e.g. Gelb on Weiß at about 1.07 ("1,0"), the warning is both announced and shown,
    // yet OK still returns true.
    if (const double Wert = Kontrast(); Wert < MindestKontrast) {
        const std::string Text = Format(FTexte.LowContrastWarning, {Verhaeltnistext(Wert)});
        ARueckfragen.Ansagen(Text, true);
        ARueckfragen.Warnung(Text);
    }
    return true;
}

TSchriftEinstellungen TBackFontDlgZustand::Ergebnis() const {
    // Starts from the current settings, so fields the dialog doesn't edit, such as Zeichensatz,
    // pass through unchanged.
    TSchriftEinstellungen E = FAktuell;
    if (FSchriftIndex >= 0)
        E.Name = FSchriften[static_cast<std::size_t>(FSchriftIndex)];
    // A valid size still being typed counts as if the field had been left.
    E.Groesse = OkFreigegebenS() ? Ganzzahl(FGroesseText).value_or(FGroesse) : FGroesse;
    // Only bold survives; every other style bit in FAktuell.Stil is replaced.
    E.Stil = FFettS ? 2 : -1;
    E.Farbe = FColors.Get(FTextfarbeIndex).Color;
    E.Hintergrund = FColors.Get(FHintergrundIndex).Color;
    return E;
}

} // namespace rundora
