#pragma once

// The font and colour dialog without its widgets: one font (name, size, bold), a text colour and
// a background colour for the whole program, chosen from a fixed table of 17 named colours. The
// state knows the lists as shown, the size rules, what is announced when a field gets the focus,
// the checks of OK and the font settings OK hands back.

#include "app/Programmeinstellungen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

class TRueckfragen;

struct TColorName {
    int Index = 0;
    TFarbe Color = 0; // 0x00BBGGRR
    std::string Name;
};
using TColorNameDynArray = std::vector<TColorName>;

inline constexpr int FarbenAnzahl = 17;
using TBackFontDlgColorNames = std::array<std::string, FarbenAnzahl>;

// The 17 colours in their fixed order, with their names.
class TColors {
public:
    // German names and suffix.
    TColors();
    // Names from the 17 given texts; an empty one keeps the German name.
    TColors(const TBackFontDlgColorNames& AColorNames, std::string ABackgroundSuffix);

    int Count() const { return static_cast<int>(FList.size()); }
    // The names in order, each followed by the background suffix when AIsBackground.
    std::vector<std::string> FillStringList(bool AIsBackground) const;
    // The first entry with that colour value.
    std::optional<TColorName> FindColor(TFarbe AColor) const;
    // The first entry whose name equals the trimmed AName, regardless of case; "" finds none.
    std::optional<TColorName> FindName(std::string_view AName) const;
    // Entry 0 for an index out of range.
    const TColorName& Get(int AIndex) const;

private:
    std::string FBackgroundSuffix;
    TColorNameDynArray FList;
};

struct TBackFontDlgTexts {
    std::string WindowCaption;
    std::string FontColumnCaption;
    std::string FontSizeCaption;
    std::string BoldCaption;
    std::string PreviewText;
    std::string OkCaption;
    std::string CancelCaption;
    std::string InsertCaption;
    std::string CopyCaption;
    std::string SelectAllCaption;
    std::string BackgroundSuffix;
    std::string EqualColorsQuestion;
    std::string TolkFontName;
    std::string TolkFontColor;
    std::string TolkFontSize;
    std::string TolkBackColor;
    // Beyond the classic set: the warning of a weak contrast and the names a screen reader gives
    // the colour lists and the preview, which show no label.
    std::string LowContrastWarning;
    std::string TextColorName;
    std::string BackColorName;
    std::string PreviewName;
    TBackFontDlgColorNames ColorNames;
};

// The German texts.
TBackFontDlgTexts BackFontDlgStandardTexte();
// The texts of the active language; any text it leaves empty is the German one.
TBackFontDlgTexts BackFontDlgTexte();

// The contrast of two colours as the web accessibility guidelines measure it: from 1 (equal) to
// 21 (black on white). Below 4.5 ordinary text is hard to read.
double RelativeLuminanz(TFarbe AFarbe);
double Kontrastverhaeltnis(TFarbe AFarbe1, TFarbe AFarbe2);
inline constexpr double MindestKontrast = 4.5;

// True when AEinstellungen are the user's choice rather than the untouched defaults; until then
// the program keeps the system's font and colours.
bool SchriftGewaehltS(const TSchriftEinstellungen& AEinstellungen);

inline constexpr int MinSchriftgroesse = 5;
inline constexpr int MaxSchriftgroesse = 35;

// The fields the dialog announces when they get the focus.
enum class TBackFontFeld { Schriftart, Textfarbe, Groesse, Hintergrund };

class TBackFontDlgZustand {
public:
    // AAktuell: the program-wide font and colours; ASchriften: the installed font names.
    TBackFontDlgZustand(TSchriftEinstellungen AAktuell, std::vector<std::string> ASchriften,
                        TBackFontDlgTexts ATexte = BackFontDlgTexte());

    const TBackFontDlgTexts& Texte() const { return FTexte; }
    // "Schrift&größe (5-35):".
    std::string GroesseCaption() const;

    // The font rows, the current font marked with "*" in front.
    const std::vector<std::string>& SchriftZeilen() const { return FSchriftZeilen; }
    int SchriftIndex() const { return FSchriftIndex; }
    void SetSchriftIndex(int AIndex);

    // While typing: the text as it stands; OK is enabled only for a whole number from 5 to 35.
    const std::string& GroesseText() const { return FGroesseText; }
    void SetGroesseText(std::string AText);
    bool OkFreigegebenS() const;
    // On leaving the field: the size takes the typed value, or 5 when it is no number.
    void GroesseUebernehmen();
    int Groesse() const { return FGroesse; }
    // The up-down control: only values in range are taken.
    void SetGroesse(int AGroesse);

    bool FettS() const { return FFettS; }
    void SetFettS(bool AFettS) { FFettS = AFettS; }

    // The colour lists, the current colour marked with "*" in front.
    const std::vector<std::string>& TextfarbenZeilen() const { return FTextfarbenZeilen; }
    const std::vector<std::string>& HintergrundZeilen() const { return FHintergrundZeilen; }
    int TextfarbeIndex() const { return FTextfarbeIndex; }
    int HintergrundIndex() const { return FHintergrundIndex; }
    void SetTextfarbeIndex(int AIndex);
    void SetHintergrundIndex(int AIndex);

    // What the screen reader says when AFeld gets the focus.
    std::string Ansage(TBackFontFeld AFeld) const;

    // The contrast of the chosen colours.
    double Kontrast() const;

    // The checks of OK. Equal colours need a Yes (false: the dialog stays open, the focus goes to
    // the text colour list); a contrast below 4.5 is announced and shown but not refused.
    bool OkPruefen(TRueckfragen& ARueckfragen) const;

    // The font settings OK stores: the chosen name (the current one without a selection), size
    // and colours; bold is the only style kept.
    TSchriftEinstellungen Ergebnis() const;

private:
    std::vector<std::string> MitStern(const std::vector<std::string>& AZeilen, int AIndex,
                                      bool AMarkiertS) const;

    TSchriftEinstellungen FAktuell;
    TBackFontDlgTexts FTexte;
    TColors FColors;
    std::vector<std::string> FSchriften;
    std::vector<std::string> FSchriftZeilen;
    int FSchriftIndex = -1;
    std::string FGroesseText;
    int FGroesse = 12;
    bool FFettS = false;
    std::vector<std::string> FTextfarbenZeilen;
    std::vector<std::string> FHintergrundZeilen;
    int FTextfarbeIndex = 0;
    int FHintergrundIndex = 0;
};

} // namespace rundora
