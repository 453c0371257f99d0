/*
 * Tests the state behind the font and colour dialog without any window. It covers the colour
 * table, the contrast ratio between text and background, how the current font and colours are
 * found and marked in the lists, the size field, the checks when OK is pressed, and the round trip
 * of the chosen font through the settings file. Dialog builds each state from a font setting, a
 * fixed list of three installed fonts and the standard texts. Questions and warnings go to a
 * TSkriptRueckfragen, which gives scripted yes/no answers and records what was shown.
 */
#include "accessibility/BackFontDlg.h"
#include "app/Einstellungsdatei.h"

#include "../texts/SkriptRueckfragen.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

// Fonts the dialog offers, in list order; the tests refer to rows 0 to 2.
const std::vector<std::string> Schriften = {"DejaVu Sans", "Liberation Serif", "Verdana"};

// Colours keep red in the lowest byte, as Blau = 0xFF0000 and sky blue #A6CAF0 stored as 0xF0CAA6
// show.
constexpr TFarbe Schwarz = 0x000000;
constexpr TFarbe Weiss = 0xFFFFFF;
constexpr TFarbe Gelb = 0x00FFFF; // red and green
constexpr TFarbe Blau = 0xFF0000;

TSchriftEinstellungen Schrift(std::string AName, TFarbe AFarbe, TFarbe AHintergrund, int32_t AStil = -1) {
    TSchriftEinstellungen S;
    S.Name = std::move(AName);
    S.Groesse = 14;
    S.Farbe = AFarbe;
    S.Hintergrund = AHintergrund;
    S.Stil = AStil;
    return S;
}

TBackFontDlgZustand Dialog(const TSchriftEinstellungen& ASchrift) {
    return TBackFontDlgZustand(ASchrift, Schriften, BackFontDlgStandardTexte());
}

TEST(BackFontDlgTest, ColourTableKeepsItsOrderAndFindsByValueAndName) {
    const TColors Farben;
    // Get with 17 or with -1 gives Schwarz, the same name as row 0 of the text colour list.
    ASSERT_EQ(Farben.Count(), 17);
    EXPECT_EQ(Farben.Get(2).Name, "Gelb");
    EXPECT_EQ(Farben.Get(2).Color, Gelb);
    EXPECT_EQ(Farben.Get(5).Color, 0xF0CAA6); // Himmelblau, #A6CAF0
    EXPECT_EQ(Farben.Get(17).Name, "Schwarz");
    EXPECT_EQ(Farben.Get(-1).Name, "Schwarz");
    EXPECT_EQ(Farben.FillStringList(true).at(1), "Weiß (Hintergrund)");
    EXPECT_EQ(Farben.FindColor(Blau)->Name, "Blau");
    EXPECT_FALSE(Farben.FindColor(0x123456));
    // FindName ignores surrounding spaces and case, and a blank name finds nothing.
    EXPECT_EQ(Farben.FindName("  marineBLAU ")->Index, 4);
    EXPECT_FALSE(Farben.FindName(" "));

    // Names are replaced per index. Index 3 has no translation and keeps its German name, and the
    // background suffix is replaced as well.
    TBackFontDlgColorNames Namen;
    Namen[1] = "White";
    const TColors Englisch(Namen, " (background)");
    EXPECT_EQ(Englisch.Get(1).Name, "White");
    EXPECT_EQ(Englisch.Get(3).Name, "Blau"); // a missing translation keeps the German name
    EXPECT_EQ(Englisch.FillStringList(true).at(1), "White (background)");
}

TEST(BackFontDlgTest, ContrastRatioAsTheGuidelinesDefineIt) {
    struct TFall {
        TFarbe Text, Hintergrund;
        double Erwartet;
    };
    // Expected values are given to three decimals. The ratio is the same with text and background
    // swapped, and equal colours give 1. 0x767676 on white gives 4.542, just above the 4.5 that
    // the dialog's warning names as the limit.
    const std::vector<TFall> Faelle =
        {
            {Schwarz, Weiss, 21.0},   {Weiss, Schwarz, 21.0}, {Gelb, Gelb, 1.0},
            {0x808080, Weiss, 3.949}, {Blau, Weiss, 8.592},   {Gelb, Weiss, 1.074},
            {0x767676, Weiss, 4.542}, // the lightest grey that still passes on white
        };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << F.Text << " on " << F.Hintergrund);
        // The tolerance of 0.01 absorbs the rounding of the expected values.
        EXPECT_NEAR(Kontrastverhaeltnis(F.Text, F.Hintergrund), F.Erwartet, 0.01);
    }
}

TEST(BackFontDlgTest, CurrentFontAndColoursAreMarkedAndSelected) {
    // The name is matched ignoring case: 'verdana' finds row 2, which is shown with its listed
    // spelling. Current entries get a leading '*', and style 2 reads as bold.
    const TBackFontDlgZustand Z = Dialog(Schrift("verdana", Blau, Weiss, 2));
    EXPECT_EQ(Z.SchriftIndex(), 2);
    EXPECT_EQ(Z.SchriftZeilen().at(2), "*Verdana");
    EXPECT_EQ(Z.TextfarbenZeilen().at(3), "*Blau");
    EXPECT_EQ(Z.HintergrundZeilen().at(1), "*Weiß (Hintergrund)");
    EXPECT_TRUE(Z.FettS());
    EXPECT_EQ(Z.GroesseCaption(), "Schrift&größe (5-35):");
    EXPECT_EQ(Z.Ansage(TBackFontFeld::Schriftart), "Schriftart: *Verdana");
    EXPECT_EQ(Z.Ansage(TBackFontFeld::Textfarbe), "Schriftfarbe: *Blau");
    // The size announcement includes the allowed range and the current value.
    EXPECT_EQ(Z.Ansage(TBackFontFeld::Groesse), "Schriftgröße (5 bis 35): 14");
    EXPECT_EQ(Z.Ansage(TBackFontFeld::Hintergrund), "Hintergrundfarbe: *Weiß (Hintergrund)");
}

TEST(BackFontDlgTest, UnknownFontSelectsNoRowAndUnknownColourTheFirstEntryUnmarked) {
    // The system's window-text colour is none of the 17; Arial is not installed here.
    const TBackFontDlgZustand Z = Dialog(Schrift("Arial", FarbeFenstertext, 0x123456, 3));
    EXPECT_EQ(Z.SchriftIndex(), -1);
    EXPECT_EQ(Z.SchriftZeilen().at(0), "DejaVu Sans");
    EXPECT_EQ(Z.Ansage(TBackFontFeld::Schriftart), "Schriftart: ");
    EXPECT_EQ(Z.TextfarbenZeilen().at(0), "Schwarz");
    EXPECT_EQ(Z.TextfarbeIndex(), 0);
    // An unknown colour selects row 0 but without the '*' mark.
    EXPECT_EQ(Z.HintergrundIndex(), 0);

    // OK turns the text black, keeps the font the windows use (no list row was chosen for the
    // user) and keeps only bold of bold italic.
    const TSchriftEinstellungen E = Z.Ergebnis();
    EXPECT_EQ(E.Name, "Arial");
    EXPECT_EQ(E.Farbe, Schwarz);
    EXPECT_EQ(E.Stil, 2);
    // With style 1 the result is not italic either.
    EXPECT_FALSE(Dialog(Schrift("Verdana", Schwarz, Weiss, 1)).Ergebnis().KursivS());
}

TEST(BackFontDlgTest, SizeFieldEnablesOkOnlyForFiveToThirtyFive) {
    struct TFall {
        const char* Text;
        bool OkS;
        int NachVerlassen;
    };
    // Each case gives the text typed, whether OK is enabled while typing, and the size after
    // leaving the field. Out-of-range numbers go to the nearer limit (36 to 35, 4 to 5). Text that
    // is not a whole number, including empty text and '1 2', becomes 5, not the previous 14.
    const std::vector<TFall> Faelle = {
        {"12", true, 12}, {"5", true, 5},    {"35", true, 35}, {"36", false, 35},
        {"4", false, 5},  {"abc", false, 5}, {"", false, 5},   {"1 2", false, 5},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Text);
        TBackFontDlgZustand Z = Dialog(Schrift("Verdana", Schwarz, Weiss));
        Z.SetGroesseText(F.Text);
        EXPECT_EQ(Z.OkFreigegebenS(), F.OkS);
        Z.GroesseUebernehmen();
        EXPECT_EQ(Z.Groesse(), F.NachVerlassen);
        EXPECT_EQ(Z.GroesseText(), std::to_string(F.NachVerlassen));
        // After leaving the field the size is always within range, so OK is enabled again.
        EXPECT_TRUE(Z.OkFreigegebenS());
    }
}

TEST(BackFontDlgTest, EqualColoursAskAndNoKeepsTheDialogOpen) {
    TBackFontDlgZustand Z = Dialog(Schrift("Verdana", Schwarz, Weiss));
    // Row 1 (Weiß) is chosen for both text and background.
    Z.SetTextfarbeIndex(1);
    Z.SetHintergrundIndex(1);
    TSkriptRueckfragen Nein;
    // The scripted No makes OkPruefen return false, which keeps the dialog open.
    Nein.Antworten(false);
    EXPECT_FALSE(Z.OkPruefen(Nein));
    EXPECT_EQ(Nein.Texte(TRueckfrageArt::JaNein),
              std::vector<std::string>{
                  "Schriftfarbe und Hintergrundfarbe sind identisch!\r\nSoll trotzdem fortgesetzt werden?"});
    Nein.SkriptErledigt();

    TSkriptRueckfragen Ja;
    Ja.Antworten(true);
    EXPECT_TRUE(Z.OkPruefen(Ja));
    Ja.SkriptErledigt();
}

TEST(BackFontDlgTest, WeakContrastIsAnnouncedAndShownButNotRefused) {
    TBackFontDlgZustand Z = Dialog(Schrift("Verdana", Schwarz, Weiss));
    Z.SetTextfarbeIndex(2);   // Gelb
    Z.SetHintergrundIndex(1); // Weiß
    TSkriptRueckfragen R;
    EXPECT_TRUE(Z.OkPruefen(R));
    // The ratio of 1.074 is written with a decimal comma and one decimal, as 1,0.
    const std::string Text =
        "Schriftfarbe und Hintergrundfarbe unterscheiden sich zu wenig: Kontrast 1,0 zu 1, "
        "lesbar ist Text erst ab 4,5 zu 1.";
    // A weak contrast is both announced and shown as a warning, yet OK still succeeds.
    EXPECT_EQ(R.Arten(), (std::vector{TRueckfrageArt::Ansage, TRueckfrageArt::Warnung}));
    EXPECT_EQ(R.Ansagen(), std::vector{Text});

    // Grey on white (3.9) warns with the ratio rounded down; blue on white (8.6) says nothing.
    Z.SetTextfarbeIndex(11);
    R.Leeren();
    EXPECT_TRUE(Z.OkPruefen(R));
    ASSERT_EQ(R.Texte(TRueckfrageArt::Warnung).size(), 1u);
    EXPECT_NE(R.Texte(TRueckfrageArt::Warnung)[0].find("Kontrast 3,9 zu 1"), std::string::npos);
    // Row 3 is Blau, at 8.592 on white and above the limit, so nothing at all is recorded.
    Z.SetTextfarbeIndex(3);
    R.Leeren();
    EXPECT_TRUE(Z.OkPruefen(R));
    EXPECT_TRUE(R.Protokoll().empty());
}

TEST(BackFontDlgTest, FontSettingSurvivesTheSettingsFile) {
    TBackFontDlgZustand Z = Dialog(Schrift("Arial", FarbeFenstertext, Weiss));
    Z.SetSchriftIndex(1);
    Z.SetGroesseText("28"); // still typing: a valid size counts
    Z.SetFettS(true);
    Z.SetTextfarbeIndex(2);   // Gelb
    Z.SetHintergrundIndex(4); // Marineblau
    TProgrammEinstellungen E;
    // Ergebnis carries the list choices: font row 1, size 28, bold, and Gelb on Marineblau.
    E.Schrift = Z.Ergebnis();
    EXPECT_TRUE(SchriftGewaehltS(E.Schrift));

    TIniDatei Ini;
    // Written with language de and read with an empty one; the font values read back must be the
    // same either way.
    EinstellungenSchreiben(Ini, E, "de");
    const TSchriftEinstellungen Gelesen = EinstellungenLesen(Ini, "").Schrift;
    EXPECT_EQ(Gelesen.Name, "Liberation Serif");
    EXPECT_EQ(Gelesen.Groesse, 28);
    EXPECT_TRUE(Gelesen.FettS());
    EXPECT_FALSE(Gelesen.KursivS());
    EXPECT_EQ(Gelesen.Farbe, Gelb);
    // Marineblau, row 4, is stored as 0x800000.
    EXPECT_EQ(Gelesen.Hintergrund, 0x800000);

    // Opened again on what was read, the dialog marks the stored choice.
    const TBackFontDlgZustand Wieder = Dialog(Gelesen);
    EXPECT_EQ(Wieder.SchriftZeilen().at(1), "*Liberation Serif");
    EXPECT_EQ(Wieder.TextfarbenZeilen().at(2), "*Gelb");
    EXPECT_EQ(Wieder.HintergrundZeilen().at(4), "*Marineblau (Hintergrund)");
    EXPECT_EQ(Wieder.Groesse(), 28);

    // A settings file without any font entry yields a setting that SchriftGewaehltS rejects.
    EXPECT_FALSE(SchriftGewaehltS(EinstellungenLesen(TIniDatei(), "").Schrift));
}

} // namespace
} // namespace rundora
