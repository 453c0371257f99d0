/*
 * Tests the helpers behind the main window: the status line's next-step hint, the summary fields,
 * which commands are enabled, texts for unavailable commands, the window caption, picking the
 * start file from the command line, and shortcut names. TurnierMit builds tournaments with chosen
 * numbers of halls, teams and matches, so the cases differ in one count at a time.
 */
#include "app/Hauptansicht.h"

#include "data/Daten.h"

#include <gtest/gtest.h>

namespace rundora {
namespace {

// The first hall is shared and every other hall is for women, and teams with odd index are women's
// teams. For example, TurnierMit(3, 5, 0) gives halls "0 Herren, 2 Damen, 1 gemeinsam" and teams
// "3 Herren, 2 Damen".
TDaten TurnierMit(int AHallen, int AMannschaften, int ASpiele) {
    TDaten D;
    D.Name = "Cup";
    for (int I = 0; I < AHallen; ++I)
        D.Hallen.Add(THalleRec{I, "Halle", I == 0 ? THalleVerwendet::hvGemeinsam : THalleVerwendet::hvDamen});
    for (int I = 0; I < AMannschaften; ++I) {
        TMannschaftRec M;
        M.Id = I;
        M.Name = "M" + std::to_string(I);
        M.DamenS = I % 2 == 1;
        D.Mannschaften.Add(M);
    }
    for (int I = 0; I < ASpiele; ++I) {
        TSpielRec S;
        S.Id = I;
        D.Spielplan.Add(S);
    }
    return D;
}

TEST(HauptansichtTest, StatusLineNamesTheNextStep) {
    // The fields are, in order, the shortcuts for save, new, halls, teams and schedule, as the
    // expected texts show.
    const TStatusKurztasten K{"Strg+S", "Strg+N", "Strg+L", "Strg+M", "Strg+P"};
    TDaten Leer;
    TDaten Ungespeichert;
    Ungespeichert.SpeichernS = true; // no name: unsaved still comes first
    TDaten OhneName = TurnierMit(1, 1, 1);
    OhneName.Name = "  ";
    struct TFall {
        const char* Name;
        TDaten Daten;
        std::string Erwartet;
    };
    // The cases show the order of the checks: unsaved changes first, then a missing or blank name,
    // then no hall, no team and no match.
    const std::vector<TFall> Faelle = {
        {"unsaved", Ungespeichert, "Änderungen noch nicht gespeichert – Strg+S speichert."},
        {"empty", Leer, "Nächster Schritt: Neues Turnier anlegen – Strg+N."},
        {"blank name", OhneName, "Nächster Schritt: Neues Turnier anlegen – Strg+N."},
        {"no hall", TurnierMit(0, 2, 0), "Nächster Schritt: Hallen hinzufügen – Strg+L."},
        {"no team", TurnierMit(1, 0, 0), "Nächster Schritt: Mannschaften hinzufügen – Strg+M."},
        {"no match", TurnierMit(1, 2, 0), "Nächster Schritt: Spielplan erstellen – Strg+P."},
        {"matches", TurnierMit(1, 2, 3), "Spielplan vorhanden – Strg+P öffnet Ergebnisse und Auswertungen."},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        EXPECT_EQ(Statustext(Fall.Daten, K), Fall.Erwartet);
    }
    // Without the schedule window no step points at it.
    TStatusKurztasten OhneFenster = K;
    // Without a schedule shortcut, both schedule hints point to rundora-cli instead, while the
    // hall step is unchanged.
    OhneFenster.Spielplan.clear();
    EXPECT_EQ(Statustext(TurnierMit(1, 2, 0), OhneFenster),
              "Stammdaten erfasst – den Spielplan erstellt rundora-cli create.");
    EXPECT_EQ(Statustext(TurnierMit(1, 2, 3), OhneFenster),
              "Spielplan vorhanden – Ergebnisse und Auswertungen: rundora-cli.");
    EXPECT_EQ(Statustext(TurnierMit(0, 2, 0), OhneFenster), "Nächster Schritt: Hallen hinzufügen – Strg+L.");
    // Changes restored after a crash say so until they are saved.
    EXPECT_EQ(Statustext(Ungespeichert, K, true),
              "Wiederhergestellte Änderungen noch nicht gespeichert – Strg+S speichert.");
    EXPECT_EQ(Statustext(TurnierMit(1, 2, 3), K, true),
              "Spielplan vorhanden – Strg+P öffnet Ergebnisse und Auswertungen.");
}

TEST(HauptansichtTest, FieldsAndEnabling) {
    const TDaten D = TurnierMit(3, 5, 0);
    EXPECT_EQ(HallenText(D), "0 Herren, 2 Damen, 1 gemeinsam");
    EXPECT_EQ(MannschaftenText(D), "3 Herren, 2 Damen");
    EXPECT_EQ(SpielplanText(D), "Kein");
    EXPECT_EQ(SpielplanText(TurnierMit(1, 2, 1)), "Vorhanden");

    struct TFall {
        const char* Name;
        bool SpeichernS;
        std::string Datei;
        int Spiele;
        bool SchliessenS, AuswertungenS;
    };
    const std::vector<TFall> Faelle = {
        {"new, unchanged", false, "", 0, false, false},
        {"new, changed", true, "", 0, true, false},
        {"file", false, "/t/a.rdx", 2, true, true},
    };
    // Close is enabled once a file is bound or there are changes, and save follows the unsaved
    // flag. Evaluations are enabled only in the case with a file and matches.
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TDaten T = TurnierMit(1, 2, Fall.Spiele);
        T.SpeichernS = Fall.SpeichernS;
        const TBedienzustand Z = Bedienzustand(T, Fall.Datei);
        EXPECT_EQ(Z.SchliessenS, Fall.SchliessenS);
        EXPECT_EQ(Z.SpeichernS, Fall.SpeichernS);
        EXPECT_EQ(Z.AuswertungenS, Fall.AuswertungenS);
    }
}

TEST(HauptansichtTest, UnavailableCommandsSayWhy) {
    // The suffix goes before the tab, so the shortcut part stays last.
    EXPECT_EQ(NichtVerfuegbarCaption("&Spielplan...\tCtrl+P"), "&Spielplan... (nicht verfügbar)\tCtrl+P");
    EXPECT_EQ(NichtVerfuegbarCaption("&Schrifteinstellungen..."),
              "&Schrifteinstellungen... (nicht verfügbar)");
    // The command name is taken from the caption without its "&" and without the text from the tab
    // on.
    EXPECT_EQ(SperrText(TSperrgrund::NichtsZuSpeichern, "&Speichern\tCtrl+S"),
              "Speichern nicht nötig: alle Änderungen sind gespeichert.");
    EXPECT_EQ(SperrText(TSperrgrund::KeineSpiele, "&Rangliste...\tCtrl+R"),
              "Rangliste braucht Spiele: zuerst den Spielplan erstellen.");
    EXPECT_EQ(SperrText(TSperrgrund::NochNichtEnthalten, "Programm-&Aktualisierung..."),
              "Programm-Aktualisierung gibt es in dieser Version noch nicht.");
}

TEST(HauptansichtTest, CaptionNamesTheFileOrKeinName) {
    EXPECT_EQ(Fenstertitel(""), "KeinName - Rundora V1.0.0 (Beta 2)");
    // Only the file name part is shown; a path ending in a separator counts as no name.
    EXPECT_EQ(Fenstertitel("/home/anna/Süd Cup.rdx"), "Süd Cup.rdx - Rundora V1.0.0 (Beta 2)");
    EXPECT_EQ(Fenstertitel("/home/anna/"), "KeinName - Rundora V1.0.0 (Beta 2)");
    EXPECT_EQ(Fenstertitel("/home/anna/Süd Cup.rdx", true),
              "Süd Cup.rdx (wiederhergestellt, nicht gespeichert) - Rundora V1.0.0 (Beta 2)");
    EXPECT_EQ(Fenstertitel("", true),
              "KeinName (wiederhergestellt, nicht gespeichert) - Rundora V1.0.0 (Beta 2)");
    EXPECT_EQ(FilenameNormalisieren("/home/anna/"), "/home/anna/");
    EXPECT_EQ(FilenameNormalisieren("/home/anna/a.rdx"), "/home/anna/a.rdx");
    EXPECT_EQ(FilenameNormalisieren(""), "");
}

TEST(HauptansichtTest, StartFileParameterSkipsLanguageSwitches) {
    using P = std::vector<std::string>;
    struct TFall {
        P Parameter;
        std::string Erwartet;
    };
    // Parameters of the form /L: or -L:, in either case and even with an empty value, are skipped.
    // The first other parameter is trimmed and taken. "/L" without a colon and "-x:y" count as
    // file names.
    const std::vector<TFall> Faelle = {
        {{"/L:en", "C:\\a.rdx"}, "C:\\a.rdx"},
        {{"-l:", " /t/b.rdx "}, "/t/b.rdx"},
        {{"-L:fr"}, ""},
        {{}, ""},
        {{"/t/c.rdx", "/L:en"}, "/t/c.rdx"},
        {{"-x:y"}, "-x:y"},
        {{"/L"}, "/L"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Erwartet);
        EXPECT_EQ(StartDateiParameter(Fall.Parameter), Fall.Erwartet);
    }
    // Only the text before "|" counts, trimmed; nothing before the bar gives an empty name.
    EXPECT_EQ(UebergebenerDateiname("  /t/a.rdx |rest"), "/t/a.rdx");
    EXPECT_EQ(UebergebenerDateiname("|/t/a.rdx"), "");
}

TEST(HauptansichtTest, ShortcutTexts) {
    // The three flags are Strg, Alt and Umschalt; modifiers come before the key, and an empty key
    // gives empty text.
    EXPECT_EQ(KurztastenText(TKurztaste{true, false, false, "S"}), "Strg+S");
    EXPECT_EQ(KurztastenText(TKurztaste{false, true, false, "F4"}), "Alt+F4");
    EXPECT_EQ(KurztastenText(TKurztaste{true, false, true, "F1"}), "Strg+Umschalt+F1");
    EXPECT_EQ(KurztastenText(TKurztaste{}), "");
}

} // namespace
} // namespace rundora
