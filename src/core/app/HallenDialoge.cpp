/*
 * Holds the state behind the halls list and the single-hall dialog, separate from any widgets.
 * THallenZustand adds or edits a hall by building a THalleBearbeitenZustand, passing it to the
 * caller's dialog function, and taking its Daten only when that function returns true. The dialog
 * state allows OK only for a non-empty name that no other hall uses. Ids given out while the list
 * state lives stay reserved, so a removed hall's id is not reused by a later add. Questions and
 * messages go through TRueckfragen.
 */
#include "app/HallenDialoge.h"

#include "app/Pflichtfelder.h"
#include "data/FreieId.h"
#include "texts/Format.h"
#include "texts/Sprache.h"
#include "texts/Textwerkzeuge.h"

#include <algorithm>

namespace rundora {

namespace {

// The list is indexed by the integer value of THalleVerwendet, as Zeile casts it.
std::vector<std::string> VerwendungTexte() {
    return {Translate("Halls", "Used0", "Herren"), Translate("Halls", "Used1", "Damen"),
            Translate("Halls", "Used2", "Herren und Damen")};
}

// Index 0 stands for no final hall; the others follow THalleFinale's integer values.
std::vector<std::string> FinaleTexte() {
    return {Translate("Halls", "Final0", "Kein"), Translate("Halls", "Final1", "Herren"),
            Translate("Halls", "Final2", "Damen"), Translate("Halls", "Final3", "Herren und Damen")};
}

// An index outside the list gives an empty cell instead of failing on a stored value that is out
// of range.
std::string TextZu(const std::vector<std::string>& ATexte, int AIndex) {
    return AIndex >= 0 && AIndex < static_cast<int>(ATexte.size()) ? ATexte[static_cast<std::size_t>(AIndex)]
                                                                   : std::string();
}

int Begrenzt(int AIndex, int AAnzahl) {
    // With AAnzahl 3, 5 becomes 2 and -1 becomes 0; AAnzahl must be at least 1 for the bounds to
    // be in order.
    return std::clamp(AIndex, 0, AAnzahl - 1);
}

} // namespace

THallenTexte HallenTexte() {
    THallenTexte T;
    T.Titel = Translate("Halls", "FormCaption", "Hallen");
    T.Liste = Translate("Halls", "ListHint", "Hallen");
    T.Spalten = {Translate("Halls", "Column0", "Halle"), Translate("Halls", "Column1", "Name"),
                 Translate("Halls", "Column2", "Verwendet"), Translate("Halls", "Column3", "Finale")};
    T.Hinzufuegen = Translate("Halls", "ButtonAdd", "&Hinzufügen");
    T.Ok = Translate("Halls", "ButtonOk", "O&K");
    T.Schliessen = Translate("Halls", "ButtonClose", "S&chließen");
    T.MenueHinzufuegen = Translate("Halls", "MenuAdd", "&Hinzufügen...");
    T.MenueBearbeiten = Translate("Halls", "MenuEdit", "&Bearbeiten...");
    T.MenueEntfernen = Translate("Halls", "MenuRemove", "&Entfernen");
    return T;
}

THalleTexte HalleTexte() {
    THalleTexte T;
    T.Name = Translate("HallEdit", "LabelName", "&Hallenname:");
    T.Verwendung = Translate("HallEdit", "UseForCaption", "Halle verwenden für");
    T.VerwendungWerte = VerwendungTexte();
    T.Finale = Translate("HallEdit", "FinalForCaption", "Finalhalle für");
    T.FinaleWerte = FinaleTexte();
    T.Ok = Translate("HallEdit", "ButtonOk", "O&K");
    T.Abbrechen = Translate("HallEdit", "ButtonCancel", "&Abbrechen");
    return T;
}

// --- the hall dialog ---

THalleBearbeitenZustand::THalleBearbeitenZustand(const THalleRec& AHalle, const THallen& AAlleHallen,
                                                 std::string ATitel, TRueckfragen& ARueckfragen)
    : FHalle(AHalle), FAlleHallen(AAlleHallen), FTitel(std::move(ATitel)), FRueckfragen(ARueckfragen),
      FName(AHalle.Name) {
    // Both go through the clamping setters, so a record with an out-of-range value opens on the
    // nearest valid choice.
    SetVerwendung(static_cast<int>(AHalle.Verwendet));
    SetFinale(static_cast<int>(AHalle.Finale));
}

void THalleBearbeitenZustand::SetVerwendung(int AIndex) {
    FVerwendung = Begrenzt(AIndex, EnumAnzahl<THalleVerwendet>());
}

void THalleBearbeitenZustand::SetFinale(int AIndex) {
    FFinale = Begrenzt(AIndex, EnumAnzahl<THalleFinale>());
}

bool THalleBearbeitenZustand::OkMoeglichS() const {
    return !IstLeer(FName);
}

void THalleBearbeitenZustand::PflichtfeldMelden() const {
    if (!OkMoeglichS())
        FRueckfragen.Ansagen(PflichtfeldFehltText(HalleTexte().Name));
}

bool THalleBearbeitenZustand::Pruefen() const {
    if (!OkMoeglichS())
        return false;
    const std::string Name = Trimmen(FName);
    for (const THalleRec& H : FAlleHallen.GetListe()) {
        // The hall being edited is skipped by its Id, so keeping its own name is allowed; both
        // names are trimmed and compared without case, so " Nord " clashes with "nord".
        if (H.Id != FHalle.Id && GleichOhneFall(Trimmen(H.Name), Name)) {
            FRueckfragen.Information(Format(
                Translate("HallEdit", "DuplicateName", "Der Hallenname \"%s\" existiert bereits!"), {Name}));
            return false;
        }
    }
    return true;
}

THalleRec THalleBearbeitenZustand::Daten() const {
    // Starts from a copy of the original, so the Id and any field the dialog does not show are
    // kept.
    THalleRec Halle = FHalle;
    Halle.Name = Trimmen(FName);
    Halle.Verwendet = static_cast<THalleVerwendet>(FVerwendung);
    Halle.Finale = static_cast<THalleFinale>(FFinale);
    return Halle;
}

// --- the halls list ---

THallenZustand::THallenZustand(const THallen& AHallen, TRueckfragen& ARueckfragen)
    : FHallen(AHallen), FRueckfragen(ARueckfragen) {
    // Ids present at start seed the reserved set that NeueId checks.
    for (const THalleRec& H : FHallen.GetListe())
        FVergebeneIds.insert(H.Id);
    // Selects the first hall, or -1 when the list is empty.
    SetAuswahl(0);
}

std::vector<std::vector<std::string>> THallenZustand::Zeilen() const {
    std::vector<std::vector<std::string>> Ergebnis;
    for (int i = 0; i < FHallen.Count(); ++i)
        Ergebnis.push_back(Zeile(i));
    return Ergebnis;
}

std::vector<std::string> THallenZustand::Zeile(int AIndex) const {
    if (AIndex < 0 || AIndex >= FHallen.Count())
        return {};
    const THalleRec H = FHallen.Get(AIndex);
    // The first column is the position counted from 1, not the hall's Id.
    return {std::to_string(AIndex + 1), H.Name, TextZu(VerwendungTexte(), static_cast<int>(H.Verwendet)),
            TextZu(FinaleTexte(), static_cast<int>(H.Finale))};
}

void THallenZustand::SetAuswahl(int AIndex) {
    FAuswahl = AIndex >= 0 && AIndex < FHallen.Count() ? AIndex : -1;
}

bool THallenZustand::Hinzufuegen(const THalleDialog& ADialog) {
    const int Anzahl = FHallen.Count();
    // The limit is checked before the dialog opens, so a full list never shows it.
    if (Anzahl >= MaxHallen) {
        FRueckfragen.Information(
            Format(Translate("Halls", "MaximumReached", "Die maximale Hallenanzahl von %d wurde erreicht!"),
                   {int64_t(MaxHallen)}));
        return false;
    }
    THalleRec Halle;
    Halle.Id = NeueId();
    // The suggested name is the next position number, e.g. "4" when three halls exist.
    Halle.Name = std::to_string(Anzahl + 1);
    THalleBearbeitenZustand Dialog(
        Halle, FHallen,
        Format(Translate("HallEdit", "TitleAdd", "Halle %d hinzufügen"), {int64_t(Anzahl + 1)}),
        FRueckfragen);
    if (!ADialog(Dialog))
        return false;
    const THalleRec Neu = Dialog.Daten();
    FHallen.Add(Neu);
    // Reserved even if the hall is later removed, so NeueId will not hand this id out again.
    FVergebeneIds.insert(Neu.Id);
    SetAuswahl(FHallen.Count() - 1);
    FRueckfragen.Ansagen(Format(Translate("Halls", "Added", "Halle \"%s\" hinzugefügt."), {Neu.Name}));
    return true;
}

bool THallenZustand::Bearbeiten(const THalleDialog& ADialog) {
    if (!BearbeitenMoeglichS())
        return false;
    // The index is fixed before the dialog runs and is the one written back with Put.
    const int Index = FAuswahl;
    THalleBearbeitenZustand Dialog(
        FHallen.Get(Index), FHallen,
        Format(Translate("HallEdit", "TitleEdit", "Halle %d bearbeiten"), {int64_t(Index + 1)}),
        FRueckfragen);
    if (!ADialog(Dialog))
        return false;
    const THalleRec Neu = Dialog.Daten();
    FHallen.Put(Index, Neu);
    FRueckfragen.Ansagen(Format(Translate("Halls", "Changed", "Halle \"%s\" geändert."), {Neu.Name}));
    return true;
}

bool THallenZustand::Entfernen() {
    if (!BearbeitenMoeglichS())
        return false;
    const int Index = FAuswahl;
    const std::string Name = FHallen.Get(Index).Name;
    if (!FRueckfragen.JaNein(
            Format(Translate("Halls", "RemoveQuestion", "Möchtest du die Halle \"%s\" wirklich entfernen?"),
                   {Name})))
        return false;
    FHallen.Delete(Index);
    // The selection stays at the same position, or moves to the new last hall when the last was
    // removed; for an empty list, min(0, -1) gives -1, meaning no selection.
    SetAuswahl(std::min(Index, FHallen.Count() - 1));
    FRueckfragen.Ansagen(Format(Translate("Halls", "Removed", "Halle \"%s\" entfernt."), {Name}));
    return true;
}

int32_t THallenZustand::NeueId() const {
    // The reserved ids and the current ids are joined, with duplicates allowed, and passed to
    // KleinsteFreieId with the id itself as the key.
    std::vector<int32_t> Belegt(FVergebeneIds.begin(), FVergebeneIds.end());
    for (const THalleRec& H : FHallen.GetListe())
        Belegt.push_back(H.Id);
    return KleinsteFreieId(Belegt, [](int32_t AId) { return AId; });
}

} // namespace rundora
