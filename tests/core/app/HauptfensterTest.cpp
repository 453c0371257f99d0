/*
 * Checks the main window's logic without a real window: the status line that names the next step,
 * the field texts, which commands are enabled and why the others are not, the title, reading the
 * start file from the program arguments, shortcut texts, and that commands, shortcuts and access
 * keys are unique in every language. `TurnierMit` builds tournament data with chosen counts of
 * halls, teams and matches. Most tests are tables of cases run in a loop, with `SCOPED_TRACE`
 * naming the failing case. One test builds a `THauptfensterZustand` over `TDaten` and a
 * `TDateiverwaltung`, then changes the data. Its later expectations only hold if the state reads
 * the data each time it is asked.
 */
#include "app/Hauptfenster.h"

#include "../texts/AlleSprachen.h"
#include "../texts/SkriptRueckfragen.h"
#include "TempOrdner.h"
#include "app/Dateiverwaltung.h"
#include "app/Programmeinstellungen.h"
#include "data/Daten.h"
#include "ui/Zugriffstasten.h"

#include <gtest/gtest.h>

#include <set>

namespace rundora {
namespace {

// Hall 0 is shared and every other hall is a women's hall. Odd team indices are women's teams, so
// 5 teams give 3 men's teams (0, 2, 4) and 2 women's teams (1, 3). Matches are default records
// with only their Id set.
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

TEST(HauptfensterTest, StatusLineNamesTheNextStep) {
    // The expected texts show the field order: save, new tournament, halls, teams, schedule.
    const TStatusKurztasten K{"Strg+S", "Strg+N", "Strg+L", "Strg+M", "Strg+P"};
    TDaten Leer;
    TDaten Ungespeichert;
    Ungespeichert.SpeichernS = true; // no name: unsaved still comes first
    TDaten OhneName = TurnierMit(1, 1, 1);
    // A name of only spaces gives the same text as empty data, so the name is checked after
    // trimming.
    OhneName.Name = "  ";
    struct TFall {
        const char* Name;
        TDaten Daten;
        std::string Erwartet;
    };
    // The cases follow the order in which the checks win: unsaved changes first, then a missing
    // name, missing halls, missing teams and a missing schedule.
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
    // With no shortcut for the schedule window, the steps that would open it point to the
    // command-line tool instead. The hall step still keeps its shortcut.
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

TEST(HauptfensterTest, FieldsAndEnabling) {
    const TDaten D = TurnierMit(3, 5, 0);
    // With 3 halls, hall 0 is shared and halls 1 and 2 are women's halls, which gives "0 Herren, 2
    // Damen, 1 gemeinsam".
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
    // Closing is expected to be enabled for changed data or an open file. Only the case with
    // matches expects the evaluations to be enabled.
    const std::vector<TFall> Faelle = {
        {"new, unchanged", false, "", 0, false, false},
        {"new, changed", true, "", 0, true, false},
        {"file", false, "/t/a.rdx", 2, true, true},
    };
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

TEST(HauptfensterTest, UnavailableCommandsSayWhy) {
    // The marker goes before the tab, so the shortcut column stays intact. Without a tab it is
    // appended at the end.
    EXPECT_EQ(NichtVerfuegbarCaption("&Spielplan...\tCtrl+P"), "&Spielplan... (nicht verfügbar)\tCtrl+P");
    EXPECT_EQ(NichtVerfuegbarCaption("&Schrifteinstellungen..."),
              "&Schrifteinstellungen... (nicht verfügbar)");
    // The command's name in the reason is the caption without its access-key ampersand and without
    // its shortcut.
    EXPECT_EQ(SperrText(TSperrgrund::NichtsZuSpeichern, "&Speichern\tCtrl+S"),
              "Speichern nicht nötig: alle Änderungen sind gespeichert.");
    EXPECT_EQ(SperrText(TSperrgrund::KeineSpiele, "&Rangliste...\tCtrl+R"),
              "Rangliste braucht Spiele: zuerst den Spielplan erstellen.");
    EXPECT_EQ(SperrText(TSperrgrund::NochNichtEnthalten, "Programm-&Aktualisierung..."),
              "Programm-Aktualisierung gibt es in dieser Version noch nicht.");
}

TEST(HauptfensterTest, CaptionNamesTheFileOrKeinName) {
    // Only the last path component is shown. An empty path, or one ending in a separator, shows
    // the placeholder name.
    EXPECT_EQ(Fenstertitel(""), "KeinName - Rundora V1.0.0 (Beta 2)");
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

TEST(HauptfensterTest, StartFileParameterSkipsLanguageSwitches) {
    using P = std::vector<std::string>;
    struct TFall {
        P Parameter;
        std::string Erwartet;
    };
    // `/L:` and `-L:` switches are skipped whatever their case and value. The first other
    // parameter wins wherever it stands, and it is trimmed. "/L" with no colon and other switches
    // such as "-x:y" count as file names.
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
    // Only the text before the first '|' counts, trimmed, so a leading '|' gives an empty name.
    EXPECT_EQ(UebergebenerDateiname("  /t/a.rdx |rest"), "/t/a.rdx");
    EXPECT_EQ(UebergebenerDateiname("|/t/a.rdx"), "");
}

TEST(HauptfensterTest, ShortcutTexts) {
    // The fields are Ctrl, Alt, Shift and the key. The prefixes come in the order Strg, Alt,
    // Umschalt, and an empty key gives an empty text.
    EXPECT_EQ(KurztastenText(TKurztaste{true, false, false, "S"}), "Strg+S");
    EXPECT_EQ(KurztastenText(TKurztaste{false, true, false, "F4"}), "Alt+F4");
    EXPECT_EQ(KurztastenText(TKurztaste{true, false, true, "F1"}), "Strg+Umschalt+F1");
    EXPECT_EQ(KurztastenText(TKurztaste{}), "");
}

TEST(HauptfensterTest, EveryCommandSaysWhenItCannotRun) {
    using B = THauptBefehl;
    using G = TSperrgrund;
    struct TFall {
        B Befehl;
        TBedienzustand Zustand;
        std::optional<G> Grund;
    };
    // The aggregate order is close, save, evaluations, as the `FieldsAndEnabling` checks name
    // them.
    const TBedienzustand Leer{}, Offen{true, false, false}, Geaendert{true, true, false},
        MitSpielen{true, false, true};
    // Schedule, halls, new tournament and save-as expect no block even in the empty state.
    const std::vector<TFall> Faelle = {
        {B::Speichern, Offen, G::NichtsZuSpeichern},  {B::Speichern, Geaendert, std::nullopt},
        {B::Schliessen, Leer, G::NichtsZuSchliessen}, {B::Schliessen, Offen, std::nullopt},
        {B::Rangliste, Geaendert, G::KeineSpiele},    {B::Rangliste, MitSpielen, std::nullopt},
        {B::Torschuetzen, Offen, G::KeineSpiele},     {B::Torschuetzen, MitSpielen, std::nullopt},
        {B::Spielplan, Leer, std::nullopt},           {B::Hallen, Leer, std::nullopt},
        {B::NeuesTurnier, Leer, std::nullopt},        {B::SpeichernUnter, Leer, std::nullopt},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(static_cast<int>(Fall.Befehl));
        EXPECT_EQ(BefehlSperre(Fall.Befehl, Fall.Zustand), Fall.Grund);
    }
    // For the changes command, the third argument decides the result: without it the reason is a
    // missing file.
    EXPECT_EQ(BefehlSperre(B::Aenderungen, Leer, false), G::DateiFehlt);
    EXPECT_EQ(BefehlSperre(B::Aenderungen, Leer, true), std::nullopt);

    // The buttons follow the same rules as their menu commands.
    TDaten D = TurnierMit(1, 2, 0);
    // Backups and documents go into a temporary folder, so the file management touches no real
    // user folders.
    TTempOrdner Ordner("rundora_hauptzustand");
    TProgrammEinstellungen Einstellungen;
    TSicherungen Sicherungen{Ordner / "Sicherungen"};
    TSkriptRueckfragen R;
    const TDateiverwaltung Dateien(D, Einstellungen, Sicherungen, R, {}, PfadNachUtf8(Ordner / "Dokumente"));
    // `Z` is built before `D` changes. The expectations after the changes require it to read `D`
    // when asked.
    const THauptfensterZustand Z(D, Dateien);
    EXPECT_FALSE(Z.SchalterAktivS(THauptSchalter::Speichern));
    EXPECT_FALSE(Z.SchalterAktivS(THauptSchalter::Rangliste));
    EXPECT_TRUE(Z.SchalterAktivS(THauptSchalter::Hallen));
    D.SpeichernS = true;
    D.Spielplan.Add(TSpielRec{});
    EXPECT_TRUE(Z.SchalterAktivS(THauptSchalter::Speichern));
    EXPECT_TRUE(Z.SchalterAktivS(THauptSchalter::Torschuetzen));
    // `Feldinhalte` is indexed by the field enum cast to an index.
    EXPECT_EQ(Z.Feldinhalte()[static_cast<std::size_t>(THauptFeld::Spielplan)], "Vorhanden");
}

TEST(HauptfensterTest, FieldsAndButtonsRunTheirMenuCommands) {
    EXPECT_EQ(FeldBefehl(THauptFeld::Zeitraum), THauptBefehl::Turnierangaben);
    EXPECT_EQ(FeldBefehl(THauptFeld::Mannschaften), THauptBefehl::Mannschaften);
    EXPECT_EQ(SchalterBefehl(THauptSchalter::Neu), THauptBefehl::NeuesTurnier);
    EXPECT_EQ(SchalterBefehl(THauptSchalter::Torschuetzen), THauptBefehl::Torschuetzen);
    EXPECT_EQ(KurztastenText(HauptKurztaste(THauptBefehl::Beenden)), "Alt+F4");
    EXPECT_EQ(StatusKurztasten().Spielplan, "Strg+P");
    // An ampersand is added in front only when the language name has none of its own.
    EXPECT_EQ(SprachCaption("English"), "&English");
    EXPECT_EQ(SprachCaption("Fran&çais"), "Fran&çais");
}

// The menu, the buttons and the fields in every language the program ships: each command once,
// each shortcut once, and no access key handed out twice where the user meets the captions together.
TEST(HauptfensterTest, NoKeyTwiceInAnyLanguage) {
    // The lambda runs once per shipped language, so all texts are fetched inside it.
    InJederSprache([](const std::string&) {
        std::vector<std::string> Leiste;
        std::set<THauptBefehl> Befehle;
        std::set<std::string> Kurztasten;
        for (const THauptMenue& M : HauptMenue(true)) {
            Leiste.push_back(M.Caption);
            std::vector<std::string> Punkte;
            for (const THauptMenuepunkt& P : M.Punkte) {
                Punkte.push_back(P.Caption);
                // `insert(...).second` is false on a duplicate, so each command may appear in only
                // one menu item.
                EXPECT_TRUE(Befehle.insert(P.Befehl).second) << P.Caption;
                // Items without a shortcut are skipped, because any number of commands may have
                // none.
                EXPECT_TRUE(P.Kurztaste.LeerS() || Kurztasten.insert(KurztastenText(P.Kurztaste)).second)
                    << P.Caption;
            }
            // Access keys are compared within one menu only, since only its items are shown
            // together.
            EXPECT_EQ(DoppelteZugriffstasten(Punkte), std::vector<std::string>{}) << M.Caption;
        }
        // Exactly one command is expected to be missing from the menu.
        EXPECT_EQ(Befehle.size(), HauptBefehlAnzahl - 1)
            << "every command but the details' own is in the menu";
        EXPECT_EQ(DoppelteZugriffstasten(Leiste), std::vector<std::string>{});
        // The window: field labels and buttons are shown together.
        const THauptfensterTexte T = HauptfensterTexte();
        // Button captions and field labels go into one list, because the window shows them
        // together.
        std::vector<std::string> Fenster(T.Schalter.begin(), T.Schalter.end());
        for (const THauptFeldText& Feld : T.Felder)
            Fenster.push_back(Feld.Label);
        EXPECT_EQ(DoppelteZugriffstasten(Fenster), std::vector<std::string>{});
    });
}

} // namespace
} // namespace rundora
