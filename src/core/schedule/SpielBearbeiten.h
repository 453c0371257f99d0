#pragma once

// The match edit dialog without its widgets: what the controls hold, the side lists and
// templates of a category, the record the controls stand for, its check against the rest of the
// schedule, the preview text and what OK stores. The dialog copies values in and out and
// forwards its events; its questions and text boxes go through TRueckfragen.

#include "data/Hallen.h"
#include "data/Mannschaften.h"
#include "data/Spielplan.h"
#include "schedule/Spielplanpruefung.h"
#include "texts/Rueckfragen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rundora {

// One item of a drop-down list: its text and the value it carries (hall id, team id or
// placeholder code, round, template code).
struct TAuswahlEintrag {
    std::string Text;
    int32_t Wert = 0;

    bool operator==(const TAuswahlEintrag&) const = default;
};
using TAuswahlListe = std::vector<TAuswahlEintrag>;

// Template codes of the template list.
inline constexpr int32_t VorlageBenutzerdefiniert = 0;
inline constexpr int32_t VorlageGruppenspiel = 10;
inline constexpr int32_t VorlageHalbfinale1 = 201;
inline constexpr int32_t VorlageHalbfinale2 = 202;
inline constexpr int32_t VorlagePlatz3 = 203;
inline constexpr int32_t VorlageFinale = 204;
inline constexpr int32_t VorlagePlatzierungGruppe = 300;   // + k: k-th of group 1 against group 2
inline constexpr int32_t VorlagePlatzierungVorrunde = 600; // + i: places i and i + 1
inline constexpr int32_t VorlagePlatzierungZwischen = 900; // + i: places i and i + 1

// The findings of the check of one record.
struct TSpielBefunde {
    std::vector<std::string> Fehler;
    std::vector<std::string> Warnungen;
    std::vector<std::string> Hinweise;

    bool AnnehmbarS() const { return Fehler.empty(); }
};

// Runs before the match is stored, with the match as it was, whether it is new and the record
// to store; false keeps the dialog open with nothing stored.
using TSpielUebernehmenEvent =
    std::function<bool(const TSpielRec& AOriginal, bool ANeuS, const TSpielRec& ANeu)>;

// The captions and hints of the dialog's controls, from the language table.
struct TSpielBearbeitenTexte {
    std::string Spieltag, SpieltagHint;
    std::string Zeit, ZeitHint;
    std::string Halle, HalleHint;
    std::string M1, M1Hint;
    std::string M2, M2Hint;
    std::string Runde, RundeHint;
    std::string Vorlage, VorlageHint;
    std::string Vorschau, VorschauHint;
    std::string Kategorie, KategorieHint;
    std::vector<std::string> KategorieEintraege; // "&Herren", "&Damen"
    std::string Tauschen, Pruefen, Ok, Schliessen;
};
TSpielBearbeitenTexte SpielBearbeitenTexte();

class TSpielBearbeitenZustand {
public:
    TSpielBearbeitenZustand(const THallen& AHallen, const TMannschaften& AMannschaften,
                            TRueckfragen& ARueckfragen)
        : FHallen(AHallen), FMannschaften(AMannschaften), FRueckfragen(ARueckfragen) {}

    // Edits the match at ASpielIndex of the working copy (an index outside it counts as -1, a
    // fresh record without teams or hall, stored as a new match). With AKategorieVorgabeS the category is
    // ADamenS; otherwise the match's own, and ADamenS only when the match names no category at all.
    void Init(TSpielplan& ASpielplan, int ASpielIndex, bool ADamenS, bool AKategorieVorgabeS);
    // Adds the prepared record.
    void InitNeu(TSpielplan& ASpielplan, const TSpielRec& ASpiel, bool ADamenS, bool AKategorieVorgabeS);

    std::string Caption() const;
    bool NeuS() const { return FNeuS; }
    const TSpielRec& Original() const { return FSpiel; }

    // Tournament day: the list is only shown with more than one day.
    bool SpieltagSichtbarS() const;
    std::vector<std::string> Spieltage() const;
    int32_t Spieltag() const { return FSpieltag; }
    void SetSpieltag(int32_t ATag);

    TDateTime Uhrzeit() const { return FUhrzeit; }
    void SetUhrzeit(TDateTime AUhrzeit);

    TAuswahlListe HallenListe() const;
    std::optional<int32_t> Halle() const { return FHalle; }
    void SetHalle(std::optional<int32_t> AIdHalle);

    bool DamenS() const { return FDamenS; }
    // Switching the category keeps the chosen sides and rebuilds the side and template lists.
    void SetDamenS(bool ADamenS);

    TAuswahlListe RundenListe() const;
    std::optional<TRundentyp> Runde() const { return FRunde; }
    void SetRunde(std::optional<TRundentyp> ARunde);

    // ASeite 1 or 2.
    const TAuswahlListe& SeitenListe(int ASeite) const { return FSeitenListen[ASeite == 2 ? 1 : 0]; }
    std::optional<int32_t> Seite(int ASeite) const { return FSeiten[ASeite == 2 ? 1 : 0]; }
    void SetSeite(int ASeite, std::optional<int32_t> AWert);

    const TAuswahlListe& VorlagenListe() const { return FVorlagen; }
    int32_t Vorlage() const { return FVorlage; }
    // Chooses a template: its round and sides are selected; code 0 changes nothing.
    void SetVorlage(int32_t ACode);

    // Exchanges the two sides and announces it.
    void Tauschen();

    // The record the controls stand for.
    TSpielRec Datensatz() const;
    TSpielBefunde Pruefen(const TSpielRec& ASpiel) const;
    std::string Vorschau() const;
    // The text of the check button's box.
    std::string PruefText() const;
    // The check button: announces the title and shows the findings.
    void PruefenZeigen() const;
    // OK: stores the record when the check finds no error, the warnings are confirmed and the
    // hook agrees. True when the working copy was changed (the dialog closes).
    bool Uebernehmen(const TSpielUebernehmenEvent& AOnVorUebernehmen);

    // The side as the preview names it: a team by its list label, a placeholder with
    // " (Platzhalter)", anything else "nicht ausgewählt".
    std::string SeitenText(int32_t AWert) const;

private:
    void Oeffnen(TSpielplan& ASpielplan, int ASpielIndex, const TSpielRec& ASpiel, bool ANeuS, bool ADamenS,
                 bool AKategorieVorgabeS);
    void ListenAufbauen();
    struct TGrenzen {
        int32_t Gruppen = 0;
        int32_t ProGruppe = 0;
        int32_t Plaetze = 0;
        int32_t Halbfinale = 0;
    };
    TGrenzen Grenzen(bool ADamenS) const;
    TAuswahlListe SeitenListeAufbauen(bool ADamenS, std::optional<int32_t> AAktuell) const;
    TAuswahlListe VorlagenAufbauen(bool ADamenS) const;
    int32_t Dauer(const TSpielRec& ASpiel) const;
    std::string SpielKurzText(const TSpielRec& ASpiel) const;
    std::vector<std::string> Umgebung(const TSpielRec& ASpiel) const;
    bool MehrtaegigS() const;

    const THallen& FHallen;
    const TMannschaften& FMannschaften;
    TRueckfragen& FRueckfragen;
    TSpielplan* FSpielplan = nullptr; // the working copy, not owned
    int FSpielIndex = -1;
    TSpielRec FSpiel;
    bool FNeuS = false;

    bool FDamenS = false;
    int32_t FSpieltag = 1;
    TDateTime FUhrzeit = 0;
    std::optional<int32_t> FHalle;
    std::optional<TRundentyp> FRunde;
    std::array<std::optional<int32_t>, 2> FSeiten;
    std::array<TAuswahlListe, 2> FSeitenListen;
    TAuswahlListe FVorlagen;
    int32_t FVorlage = VorlageBenutzerdefiniert;
};

} // namespace rundora
