#pragma once

// The two steps of the teams dialog's import, without their widgets: assigning the columns of a
// table (when its first row names none, or the user asks for it) and the preview of what would
// be taken over. TMannschaftenZustand::ImportBefehl runs them; the view only shows them.

#include "app/MannschaftenImport.h"
#include "texts/Rueckfragen.h"

#include <functional>
#include <string>
#include <vector>

namespace rundora {

struct TImportTexte {
    std::string ZuordnungTitel;             // "Spalten zuordnen"
    std::string Spaltenliste;               // "Spalten"
    std::vector<std::string> Spaltenkoepfe; // "Spalte", "Erste Zeile", "Übernehmen als"
    std::string Feldwahl;                   // "Übernehmen &als:"
    std::string Ueberschrift;               // "&Erste Zeile ist Überschrift"
    std::string Weiter;                     // "&Vorschau"
    std::string VorschauTitel;              // "Import-Vorschau"
    std::string Vorschauliste;              // "Änderungen und Fehler"
    std::string Zusammenfassung;            // "Zusammenfassung"
    std::string Zuordnen;                   // "Spalten &zuordnen..."
    std::string Ok, Abbrechen;
};
TImportTexte ImportTexte();

// Which column holds what.
class TSpaltenzuordnungZustand {
public:
    TSpaltenzuordnungZustand(const TCsvTabelle& ATabelle, TSpaltenzuordnung AZuordnung,
                             TRueckfragen& ARueckfragen);

    // One row per column: "Spalte 3", the first row's cell, the field it is taken as.
    std::vector<std::vector<std::string>> Zeilen() const;
    std::vector<std::string> Zeile(int ASpalte) const;
    int Spaltenzahl() const { return static_cast<int>(FZuordnung.Felder.size()); }
    // The choices for a column: "(nicht übernehmen)", "Mannschaft", ... in TImportFeld order.
    std::vector<std::string> Feldnamen() const;

    int Auswahl() const { return FAuswahl; }
    void SetAuswahl(int ASpalte);
    int FeldIndex() const;
    void SetFeldIndex(int AIndex);
    bool UeberschriftS() const { return FZuordnung.UeberschriftS; }
    void SetUeberschriftS(bool A) { FZuordnung.UeberschriftS = A; }

    // OK: false (the message has been shown) when the assignment cannot be used.
    bool Pruefen() const;
    const TSpaltenzuordnung& Zuordnung() const { return FZuordnung; }

private:
    const TCsvTabelle& FTabelle;
    TSpaltenzuordnung FZuordnung;
    TRueckfragen& FRueckfragen;
    int FAuswahl = 0;
};

enum class TVorschauAntwort { Ok, Abbrechen, Zuordnen };

// What the preview shows.
class TImportVorschauZustand {
public:
    explicit TImportVorschauZustand(const TImportVorschau& AVorschau) : FVorschau(AVorschau) {}

    std::vector<std::vector<std::string>> Zeilen() const;
    // Spoken when the preview opens and shown above the list; with the refusal when the
    // structure protection blocks the import.
    std::string Zusammenfassung() const;
    bool OkMoeglichS() const { return FVorschau.UebernahmeMoeglichS(); }

private:
    const TImportVorschau& FVorschau;
};

// The preview's summary as spoken when it opens, with the columns that are not taken.
std::string ImportAnsage(const TImportVorschau& AVorschau);

// Asked when OK would leave rows out: "&Zurück zur Vorschau" (the default and Esc) or "&Nur
// fehlerfreie Zeilen übernehmen", naming the rows and what would be taken.
TKnopfdialog FehlerzeilenFrage(const TImportVorschau& AVorschau);

using TZuordnungDialog = std::function<bool(TSpaltenzuordnungZustand&)>;
using TVorschauDialog = std::function<TVorschauAntwort(const TImportVorschauZustand&)>;

// Where the text to import comes from; the clipboard is read by the view.
struct TImportQuelle {
    std::string Ordner; // where the file dialog starts
    std::function<std::optional<std::string>()> Zwischenablage;
};

} // namespace rundora
