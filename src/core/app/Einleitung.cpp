/*
 * Supplies the greeting dialog's translated texts and reads and changes the one setting that
 * decides whether the greeting appears at start; the dialog trades nothing with the program but
 * these strings and that flag.
 */
#include "app/Einleitung.h"

#include "app/Programmeinstellungen.h"
#include "texts/Sprache.h"

namespace rundora {

TEinleitungTexte EinleitungTexte() {
    constexpr const char* Sektion = "Introduction";
    // The fields follow TEinleitungTexte's order: title, text, box label, quick-start button,
    // close button. A CRLF is added after the translated text, so the text always ends with a line
    // break whatever the translation holds.
    return TEinleitungTexte{
        Translate(Sektion, "Title", "Willkommen beim Rundora"),
        Translate(
            Sektion, "Text",
            "Mit dem Rundora kannst du ein Tonkugelturnier vorbereiten, durchführen und auswerten.\r\n\r\n"
            "1. Lege die Turnierinformationen fest.\r\n"
            "2. Erfasse die Hallen.\r\n"
            "3. Erfasse Mannschaften und Spieler.\r\n"
            "4. Erstelle oder bearbeite den Spielplan.\r\n"
            "5. Trage Ergebnisse ein und kontrolliere Ranglisten und Torschützenlisten.\r\n"
            "6. Speichere die benötigten HTML-Ausgaben und Protokolle.\r\n\r\n"
            "Mit F1 öffnest du in jedem Fenster die passende Hilfe. Eine ausführliche Einführung findest "
            "du im Schnellstart.") +
            "\r\n",
        Translate(Sektion, "ShowAtStart", "&Einführung beim Start anzeigen"),
        Translate(Sektion, "OpenQuickStart", "Schnellstart &öffnen"),
        Translate(Sektion, "Close", "S&chließen"),
    };
}

bool EinleitungBeimStart(const TProgrammEinstellungen& AEinstellungen) {
    return AEinstellungen.EinleitungBeimStartS;
}

bool EinleitungUebernehmen(TProgrammEinstellungen& AEinstellungen, bool ABeimStartS) {
    // The old and new values are compared before the assignment, so the caller writes the settings
    // file only when the box really changed; passing the same value again gives false.
    const bool GeaendertS = AEinstellungen.EinleitungBeimStartS != ABeimStartS;
    AEinstellungen.EinleitungBeimStartS = ABeimStartS;
    return GeaendertS;
}

} // namespace rundora
