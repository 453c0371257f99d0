/*
 * For each window and popup menu listed in Fenster, collects the captions shown together, taken
 * from the same text functions and state objects the windows use. DoppelteZugriffstasten then
 * checks that no access key is used twice among them. The Anfuegen overloads flatten single
 * captions, fixed and growing caption lists, and output and document menu entries into one list,
 * and Captions applies them to any mix of arguments. Each window's list is built by a function
 * called only inside InJederSprache, so its texts are made afresh for every language checked.
 */
#include "ui/Zugriffstasten.h"

#include "accessibility/BackFontDlg.h"
#include "app/Einleitung.h"
#include "app/HallenDialoge.h"
#include "app/MannschaftenDialoge.h"
#include "app/Turnierinformationen.h"
#include "documents/Ranglistendokumente.h"
#include "evaluation/Tabellenentscheidungen.h"
#include "results/SpielErgebnis.h"
#include "results/TorschuetzenEingabe.h"
#include "schedule/Bearbeitung.h"
#include "schedule/SpielBearbeiten.h"
#include "ui/schedule/Auswertungsregister.h"
#include "ui/schedule/Spielleitung.h"
#include "ui/schedule/Spielprotokolle.h"

#include "../TestTurnier.h"
#include "../texts/AlleSprachen.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

// The captions each window (or popup menu) shows at the same time, as its view in src/gui lays
// them out: labels, check boxes, radio groups with their items, and buttons. No access key may
// be handed out twice among them, in German or in any shipped language. The main window, the
// hall lists' context menu and the text fields' menu have checks of their own.

namespace rundora {
namespace {

void Anfuegen(std::vector<std::string>& ACaptions, const std::string& AText) {
    ACaptions.push_back(AText);
}

// Radio groups and other fixed sets of items, whatever their count.
template <std::size_t N>
void Anfuegen(std::vector<std::string>& ACaptions, const std::array<std::string, N>& ATexte) {
    ACaptions.insert(ACaptions.end(), ATexte.begin(), ATexte.end());
}

void Anfuegen(std::vector<std::string>& ACaptions, const std::vector<std::string>& ATexte) {
    ACaptions.insert(ACaptions.end(), ATexte.begin(), ATexte.end());
}

// Output menu entries contribute only their Text.
void Anfuegen(std::vector<std::string>& ACaptions, const std::vector<TAusgabeMenuEintrag>& AEintraege) {
    for (const TAusgabeMenuEintrag& E : AEintraege)
        ACaptions.push_back(E.Text);
}

// A document entry contributes its Caption but not its submenu. Submenus are checked as windows of
// their own through ProtokollUntermenue.
void Anfuegen(std::vector<std::string>& ACaptions, const std::vector<TProtokollEintrag>& AEintraege) {
    for (const TProtokollEintrag& E : AEintraege)
        ACaptions.push_back(E.Caption);
}

// Single captions, radio groups' items and menu entries in one list.
template <typename... TTeile> std::vector<std::string> Captions(const TTeile&... ATeile) {
    // The fold expression below calls the fitting Anfuegen for each argument from left to right,
    // so captions keep the argument order. An argument type without an overload does not compile.
    std::vector<std::string> Ergebnis;
    (Anfuegen(Ergebnis, ATeile), ...);
    return Ergebnis;
}

// The result dialog's captions from one TSpielErgebnisTexte, shared by the dialog with and without
// a loaded match.
std::vector<std::string> ErgebnisCaptions(const TSpielErgebnisTexte& T) {
    return Captions(T.Status, T.Sonderfall, T.Tore, T.Verlaengerung, T.Freiwurf, T.FreiwurfSieger,
                    T.Torschuetzen, T.Ok, T.Schliessen);
}

// With a match loaded the goal fields are named after its teams, from texts of their own.
std::vector<std::string> ErgebnisMitSpielCaptions() {
    // One hall and one open match between Adler and Biber are enough for Init to name the goal
    // fields after the two teams.
    test::TTestTurnier Turnier;
    Turnier.Halle();
    const int Spiel = Turnier.Offen(Turnier.Mannschaft("Adler"), Turnier.Mannschaft("Biber"));
    TSpielErgebnisZustand Zustand(Turnier.Daten().Hallen, Turnier.Daten().Mannschaften, Turnier.Meldungen);
    Zustand.Init(Turnier.Daten().Spielplan, Spiel);
    return ErgebnisCaptions(Zustand.Texte());
}

// The schedule window: its own buttons and the controls of the one tab page shown.
std::vector<std::string> SpielleitungSchalter() {
    // Uebernehmen, Speichern, Ok and Schliessen are shown next to every tab page, so each tab's
    // list starts with them.
    const TSpielleitungTexte T = SpielleitungTexte();
    return Captions(T.Uebernehmen, T.Speichern, T.Ok, T.Schliessen);
}

std::vector<std::string> EinstellungenCaptions() {
    const TSpielleitungTexte T = SpielleitungTexte();
    return Captions(SpielleitungSchalter(), T.Kategorie, T.KategorieEintraege, T.Spielmodus,
                    T.SpielmodusEintraege, T.Durchgaenge, T.Gruppen, T.Zwischenrunde, T.Platzierung, T.Finale,
                    T.FinaleEintraege, T.Turniertage, T.Startzeit, T.Tagesende, T.Spieldauer, T.PunkteSieg,
                    T.Finalspiele, T.GastFolgerunden, T.Hallen, T.Mannschaften, T.Erstellen, T.Leeren,
                    T.Loeschen, T.EinstellungenStatus);
}

std::vector<std::string> SpielplanCaptions() {
    const TSpielleitungTexte T = SpielleitungTexte();
    // The documents button comes from SpielprotokolleMenue built on an empty schedule.
    return Captions(SpielleitungSchalter(), T.Spieltag, T.HallenSchalter, T.Pruefen, T.SpielplanStatus,
                    T.Torschuetzenproblem, SpielprotokolleMenue(TSpielplan{}).Schalter);
}

std::vector<std::string> RanglisteCaptions() {
    const TAuswertungsTexte T = AuswertungsTexte();
    return Captions(SpielleitungSchalter(), T.Kategorie, T.KategorieEintraege, T.Meisterschaft, T.Auswertung,
                    T.Entscheidung, T.Status, T.Ranglistenausgabe);
}

std::vector<std::string> TorschuetzenlisteCaptions() {
    const TAuswertungsTexte T = AuswertungsTexte();
    return Captions(SpielleitungSchalter(), T.Kategorie, T.KategorieEintraege, T.Meisterschaft, T.Status,
                    T.Torschuetzenliste);
}

// The entries of the documents menu's ANummer-th submenu (counted from 0).
std::vector<std::string> ProtokollUntermenue(int ANummer) {
    // Only entries with a submenu count down ANummer. The post-decrement compares the value before
    // it, so 0 returns the first submenu and 1 the second.
    for (const TProtokollEintrag& E : SpielprotokolleMenue(TSpielplan{}).Eintraege)
        if (!E.Untermenue.empty() && ANummer-- == 0)
            return Captions(E.Untermenue);
    // Asking for more submenus than exist fails here. The empty list returned would show no clash
    // by itself.
    ADD_FAILURE() << "no such submenu";
    return {};
}

// A window's name for the failure trace, and a function that builds its captions only when called.
struct TFenster {
    const char* Name;
    std::function<std::vector<std::string>()> Beschriftungen;
};

// Context menus are listed apart from their windows, because their entries show without the
// window's controls.
const TFenster Fenster[] = {
    {"Turnierinformationen",
     [] {
         const auto T = TurnierinformationenTexte();
         return Captions(T.Name, T.Zeitraum, T.Veranstalter, T.LogoLaden, T.LogoEntfernen, T.Ok, T.Abbrechen);
     }},
    {"Hallen",
     [] {
         const auto T = HallenTexte();
         return Captions(T.Hinzufuegen, T.Ok, T.Schliessen);
     }},
    {"Hallen: Kontextmenü",
     [] {
         const auto T = HallenTexte();
         return Captions(T.MenueHinzufuegen, T.MenueBearbeiten, T.MenueEntfernen);
     }},
    {"Halle",
     [] {
         const auto T = HalleTexte();
         return Captions(T.Name, T.Verwendung, T.VerwendungWerte, T.Finale, T.FinaleWerte, T.Ok, T.Abbrechen);
     }},
    {"Mannschaften",
     [] {
         const auto T = MannschaftenTexte();
         return Captions(T.Anzeigen, T.Filter, T.NationVerwenden, T.VereinVerwenden, T.MannschaftHinzufuegen,
                         T.SpielerHinzufuegen, T.Importieren, T.Exportieren, T.Ok, T.Schliessen);
     }},
    {"Mannschaften: Kontextmenü",
     [] {
         const auto T = MannschaftenTexte();
         return Captions(T.MenueHinzufuegen, T.MenueBearbeiten, T.MenueEntfernen);
     }},
    {"Mannschaft",
     [] {
         const auto T = MannschaftTexte();
         return Captions(T.Name, T.Verein, T.Nation, T.Damen, T.Gast, T.Gruppe, T.Gruppen, T.Ok, T.Abbrechen);
     }},
    {"Spieler",
     [] {
         const auto T = SpielerTexte();
         return Captions(T.Vorname, T.Nachname, T.Nummer, T.Daten, T.Ok, T.Abbrechen);
     }},
    {"Spalten zuordnen",
     [] {
         const auto T = ImportTexte();
         return Captions(T.Feldwahl, T.Ueberschrift, T.Weiter, T.Abbrechen);
     }},
    {"Import-Vorschau",
     [] {
         const auto T = ImportTexte();
         return Captions(T.Ok, T.Zuordnen, T.Abbrechen);
     }},
    {"Einleitung",
     [] {
         const auto T = EinleitungTexte();
         return Captions(T.BeimStart, T.Schnellstart, T.Schliessen);
     }},
    {"Ergebnis eingeben", [] { return ErgebnisCaptions(SpielErgebnisTexte()); }},
    {"Ergebnis eingeben mit Spiel", ErgebnisMitSpielCaptions},
    {"Torschützen eingeben",
     [] {
         const auto T = SpielTorschuetzenTexte();
         return Captions(T.Mannschaft, T.Spieler, T.Torart, T.Anzahl, T.Ok, T.Schliessen);
     }},
    {"Spiel bearbeiten",
     [] {
         const auto T = SpielBearbeitenTexte();
         return Captions(T.Spieltag, T.Zeit, T.Halle, T.Kategorie, T.KategorieEintraege, T.M1, T.M2,
                         T.Tauschen, T.Runde, T.Vorlage, T.Vorschau, T.Pruefen, T.Ok, T.Schliessen);
     }},
    {"Minuten", [] { return Captions(MinutenLabelText(), MinutenOkText(), MinutenAbbrechenText()); }},
    {"Tabellenentscheidung",
     [] {
         const auto T = TabellenentscheidungTexte();
         return Captions(T.Paar, T.Entscheidung, T.Ok, T.Schliessen);
     }},
    {"Spielleitung: Einstellungen", EinstellungenCaptions},
    {"Spielleitung: Spielplan", SpielplanCaptions},
    {"Spielleitung: Rangliste", RanglisteCaptions},
    {"Spielleitung: Torschützen", TorschuetzenlisteCaptions},
    {"Ranglistenausgabe", [] { return Captions(RanglistenAusgabeMenue()); }},
    {"Torschützenliste", [] { return Captions(TorschuetzenAusgabeMenue()); }},
    {"Spielprotokolle", [] { return Captions(SpielprotokolleMenue(TSpielplan{}).Eintraege); }},
    {"Spielprotokolle als HTML", [] { return ProtokollUntermenue(0); }},
    {"Mannschaftsspielpläne", [] { return ProtokollUntermenue(1); }},
    {"Vorab-Unterlagen", [] { return ProtokollUntermenue(2); }},
    {"Schrift und Farben",
     [] {
         // The font and colour dialog's state is built from empty arguments. The size label comes
         // from the state; the other captions come from its texts.
         const TBackFontDlgZustand Zustand({}, {});
         const TBackFontDlgTexts& T = Zustand.Texte();
         return Captions(Zustand.GroesseCaption(), T.BoldCaption, T.OkCaption, T.CancelCaption);
     }},
};

// The check runs once for each language InJederSprache goes through and ignores the language code
// it is handed. Every window's captions are built anew each time.
TEST(ZugriffstastenFenster, NoKeyTwiceInAnyLanguage) {
    InJederSprache([](const std::string&) {
        for (const TFenster& F : Fenster) {
            SCOPED_TRACE(F.Name);
            // DoppelteZugriffstasten reports one text per key used twice, so an empty result means
            // no clash. A failing case prints the clashing captions under the window's name.
            EXPECT_EQ(DoppelteZugriffstasten(F.Beschriftungen()), std::vector<std::string>{});
        }
    });
}

} // namespace
} // namespace rundora
