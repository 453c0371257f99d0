/*
 * Builds the texts, rows and messages of the import's two steps. The column assignment keeps its
 * own copy of the assignment, widened to the table's widest row, and edits one selected column at
 * a time through FAuswahl. The preview state only reads a TImportVorschau held by reference, so
 * that preview must outlive it. The spoken summary, the preview's summary and the question about
 * rows with errors all take their counts from the same preview.
 */
#include "app/MannschaftenImportDialog.h"

#include "texts/Format.h"
#include "texts/Sprache.h"

#include <algorithm>

namespace rundora {

namespace {

constexpr std::string_view Abschnitt = "TeamImport";

} // namespace

TImportTexte ImportTexte() {
    TImportTexte T;
    T.ZuordnungTitel = Translate(Abschnitt, "AssignCaption", "Spalten zuordnen");
    T.Spaltenliste = Translate(Abschnitt, "AssignListHint", "Spalten");
    T.Spaltenkoepfe = {Translate(Abschnitt, "AssignColumn0", "Spalte"),
                       Translate(Abschnitt, "AssignColumn1", "Erste Zeile"),
                       Translate(Abschnitt, "AssignColumn2", "Übernehmen als")};
    T.Feldwahl = Translate(Abschnitt, "AssignField", "Übernehmen a&ls:");
    T.Ueberschrift = Translate(Abschnitt, "AssignHeader", "&Erste Zeile ist Überschrift");
    T.Weiter = Translate(Abschnitt, "AssignNext", "&Vorschau");
    T.VorschauTitel = Translate(Abschnitt, "PreviewCaption", "Import-Vorschau");
    T.Vorschauliste = Translate(Abschnitt, "PreviewListHint", "Änderungen und Fehler");
    T.Zusammenfassung = Translate(Abschnitt, "PreviewSummary", "Zusammenfassung");
    T.Zuordnen = Translate(Abschnitt, "PreviewAssign", "Spalten &zuordnen...");
    T.Ok = Translate(Abschnitt, "ButtonOk", "O&K");
    T.Abbrechen = Translate(Abschnitt, "ButtonCancel", "&Abbrechen");
    return T;
}

TSpaltenzuordnungZustand::TSpaltenzuordnungZustand(const TCsvTabelle& ATabelle, TSpaltenzuordnung AZuordnung,
                                                   TRueckfragen& ARueckfragen)
    : FTabelle(ATabelle), FZuordnung(std::move(AZuordnung)), FRueckfragen(ARueckfragen) {
    // Every column of the widest row gets a field, and there is at least one entry even for an
    // empty table, so FAuswahl 0 is always a valid index; columns the given assignment lacks start
    // as Keins, and surplus entries are cut off.
    FZuordnung.Felder.resize(static_cast<std::size_t>(std::max(1, CsvSpaltenzahl(ATabelle))),
                             TImportFeld::Keins);
}

std::vector<std::string> TSpaltenzuordnungZustand::Zeile(int ASpalte) const {
    // A column out of range gives an empty row instead of an out-of-bounds access.
    if (ASpalte < 0 || ASpalte >= Spaltenzahl())
        return {};
    const auto Index = static_cast<std::size_t>(ASpalte);
    // A table without rows shows every first-row cell as empty.
    const auto& Erste = FTabelle.Zeilen.empty() ? std::vector<std::string>{} : FTabelle.Zeilen.front();
    // Columns are counted from 1 for display: index 2 reads "Spalte 3". A missing or empty cell
    // shows LeereZelle(); any other cell is shortened by ZitatKuerzen.
    return {Format(Translate(Abschnitt, "AssignColumnName", "Spalte %d"), {int64_t(ASpalte + 1)}),
            Index < Erste.size() && !Erste[Index].empty() ? ZitatKuerzen(Erste[Index]) : LeereZelle(),
            ImportFeldName(FZuordnung.Felder[Index])};
}

std::vector<std::vector<std::string>> TSpaltenzuordnungZustand::Zeilen() const {
    std::vector<std::vector<std::string>> Ergebnis;
    for (int i = 0; i < Spaltenzahl(); ++i)
        Ergebnis.push_back(Zeile(i));
    return Ergebnis;
}

std::vector<std::string> TSpaltenzuordnungZustand::Feldnamen() const {
    std::vector<std::string> Namen;
    // Position i in this list is the field with value i, which is what FeldIndex and SetFeldIndex
    // rely on when they use it as an index.
    for (int i = 0; i < ImportFeldAnzahl; ++i)
        Namen.push_back(ImportFeldName(static_cast<TImportFeld>(i)));
    return Namen;
}

void TSpaltenzuordnungZustand::SetAuswahl(int ASpalte) {
    // Clamping keeps FeldIndex and SetFeldIndex inside Felder: with 4 columns, 7 becomes 3 and -1
    // becomes 0.
    FAuswahl = std::clamp(ASpalte, 0, Spaltenzahl() - 1);
}

int TSpaltenzuordnungZustand::FeldIndex() const {
    return static_cast<int>(FZuordnung.Felder[static_cast<std::size_t>(FAuswahl)]);
}

void TSpaltenzuordnungZustand::SetFeldIndex(int AIndex) {
    // An index outside the field list is ignored and leaves the selected column unchanged.
    if (AIndex >= 0 && AIndex < ImportFeldAnzahl)
        FZuordnung.Felder[static_cast<std::size_t>(FAuswahl)] = static_cast<TImportFeld>(AIndex);
}

bool TSpaltenzuordnungZustand::Pruefen() const {
    // The check and its message both come from ZuordnungPruefen; the reason is shown before false
    // is returned, so the caller only has to keep the dialog open.
    const std::string Grund = ZuordnungPruefen(FTabelle, FZuordnung);
    if (Grund.empty())
        return true;
    FRueckfragen.Information(Grund);
    return false;
}

std::vector<std::vector<std::string>> TImportVorschauZustand::Zeilen() const {
    std::vector<std::vector<std::string>> Ergebnis;
    for (const TVorschauZeile& Z : FVorschau.Zeilen)
        Ergebnis.push_back(VorschauZellen(Z));
    return Ergebnis;
}

std::string ImportAnsage(const TImportVorschau& AVorschau) {
    // The unused columns follow after a blank line, with CR LF line breaks.
    std::string Text = ImportZusammenfassung(AVorschau) + ".";
    if (const std::string Spalten = UngenutzteSpaltenText(AVorschau); !Spalten.empty())
        Text += "\r\n\r\n" + Spalten;
    return Text;
}

TKnopfdialog FehlerzeilenFrage(const TImportVorschau& AVorschau) {
    std::vector<int> Zeilen;
    // A row number is added only when it differs from the last one added, so a row whose errors
    // stand next to each other is named once.
    for (const TVorschauZeile& Z : AVorschau.Zeilen)
        if (Z.Art == TVorschauArt::Fehler && (Zeilen.empty() || Zeilen.back() != Z.Zeile))
            Zeilen.push_back(Z.Zeile);
    TKnopfdialog Frage;
    Frage.Titel = Translate(Abschnitt, "BadRowsCaption", "Zeilen mit Fehlern");
    // Fehlerzeilen picks the wording: with 1 the count is left out, with 3 the text reads "3
    // Zeilen ..." followed by the row numbers.
    Frage.Text =
        (AVorschau.Fehlerzeilen == 1
             ? Format(Translate(Abschnitt, "BadRowsText1",
                                "Zeile %s kann nicht übernommen werden und wird ausgelassen; den Grund nennt "
                                "die Vorschau."),
                      {ZeilennummernText(Zeilen)})
             : Format(
                   Translate(Abschnitt, "BadRowsTextN",
                             "%d Zeilen können nicht übernommen werden und werden ausgelassen (Zeilen %s); "
                             "die Gründe nennt die Vorschau."),
                   {int64_t(AVorschau.Fehlerzeilen), ZeilennummernText(Zeilen)})) +
        "\r\n\r\n" +
        Format(Translate(Abschnitt, "BadRowsQuestion",
                         "Sollen nur die fehlerfreien Zeilen übernommen werden (%s, %s)?"),
               {MannschaftenAnzahl(AVorschau.Mannschaften), SpielerAnzahl(AVorschau.Spieler)});
    // Button 0 goes back to the preview and is both the default and the Esc choice, so Enter or
    // Esc never drops rows.
    Frage.Knoepfe = {Translate(Abschnitt, "BadRowsBack", "&Zurück zur Vorschau"),
                     Translate(Abschnitt, "BadRowsTake", "&Nur fehlerfreie Zeilen übernehmen")};
    Frage.Standard = 0;
    Frage.Abbrechen = 0;
    Frage.Klang = TMeldungsklang::Warnung;
    return Frage;
}

std::string TImportVorschauZustand::Zusammenfassung() const {
    std::string Text = ImportAnsage(FVorschau);
    // OkMoeglichS is also false when Sperre is set, so the refusal is tested first and only one of
    // the two reasons is appended.
    if (!FVorschau.Sperre.empty())
        Text += "\r\n\r\n" + FVorschau.Sperre;
    else if (!OkMoeglichS())
        Text += "\r\n\r\n" + Translate(Abschnitt, "NothingToTake", "Es gibt nichts zu übernehmen.");
    return Text;
}

} // namespace rundora
