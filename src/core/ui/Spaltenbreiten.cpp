/*
 * Stores and restores column widths per profile through a `TEinstellungsSpeicher`. Keys come from
 * `SpaltenKey` and numbers are read back with `GanzzahlLesen`. Saving writes "ClientWidth" and
 * each visible column's width, then calls Speichern. Loading scales stored widths by the list's
 * current width over the stored one and bounds them. Resetting erases the section of every name in
 * `SpaltenbreitenProfile`. `TrackerProfil` picks the profile that saving and loading should use.
 */
#include "ui/Spaltenbreiten.h"

#include "texts/Textwerkzeuge.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rundora {

namespace {

// A column beyond the Tags vector gets tag 0, giving "Tag0", so such columns share a key.
std::string SpaltenKey(const TSpaltenStand& AStand, std::size_t ASpalte, bool ATagVerwendenS) {
    if (ATagVerwendenS) {
        const int Tag = ASpalte < AStand.Tags.size() ? AStand.Tags[ASpalte] : 0;
        return "Tag" + std::to_string(Tag);
    }
    return "Col" + std::to_string(ASpalte);
}

// A stored number as the settings file's integer reader takes it; anything else is 0.
int GanzzahlLesen(const std::optional<std::string>& AWert) {
    if (!AWert) {
        return 0;
    }
    // Surrounding spaces are trimmed first. from_chars then accepts only an optional '-' and
    // digits filling the whole text: "12px", "+12", an empty text or a value beyond int all give
    // 0.
    const std::string Text = Trimmen(*AWert);
    int Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    if (Fehler != std::errc() || Ende != Text.data() + Text.size()) {
        return 0;
    }
    return Wert;
}

} // namespace

const std::vector<std::string>& SpaltenbreitenProfile() {
    // Retired names stay listed only so that resetting still erases their sections.
    static const std::vector<std::string> Profile = {"Hallen",
                                                     "Mannschaften",
                                                     "MannschaftenSpieler",
                                                     "TorschuetzenDialog",
                                                     "Spielplan",
                                                     "RanglisteStandard",
                                                     "RanglisteStatistik",
                                                     "Torschuetzenliste",
                                                     "SicherungenDialogV4",
                                                     "SicherungenDialog",
                                                     "SicherungenDialogV2",
                                                     "SicherungenDialogV3"};
    return Profile;
}

std::string SpaltenbreitenSektion(std::string_view AProfil) {
    return "ListViewWidths." + std::string(AProfil);
}

bool SpaltenbreitenSpeichern(TEinstellungsSpeicher& ASpeicher, const TSpaltenStand& AStand,
                             std::string_view AProfil, bool ATagVerwendenS) {
    // Saving and loading both use the trimmed profile, so " Hallen " and "Hallen" share one
    // section.
    const std::string Profil = Trimmen(AProfil);
    if (AStand.Breiten.empty() || Profil.empty()) {
        return true;
    }
    const std::string Sektion = SpaltenbreitenSektion(Profil);
    // A client width of 0 writes nothing, and any older "ClientWidth" stays in the section.
    if (AStand.ClientBreite > 0) {
        ASpeicher.Schreiben(Sektion, "ClientWidth", std::to_string(AStand.ClientBreite));
    }
    for (std::size_t Spalte = 0; Spalte < AStand.Breiten.size(); ++Spalte) {
        // Columns of width 0 are skipped, so a hidden column keeps whatever width was stored for
        // it before.
        if (AStand.Breiten[Spalte] > 0) {
            ASpeicher.Schreiben(Sektion, SpaltenKey(AStand, Spalte, ATagVerwendenS),
                                std::to_string(AStand.Breiten[Spalte]));
        }
    }
    // The result is only Speichern's: false means the file could not be written.
    return ASpeicher.Speichern();
}

std::vector<int> SpaltenbreitenLaden(const TEinstellungsSpeicher& ASpeicher, const TSpaltenStand& AStand,
                                     std::string_view AProfil, bool ATagVerwendenS) {
    std::vector<int> Breiten = AStand.Breiten;
    const std::string Profil = Trimmen(AProfil);
    // Without a settings file, or with no columns or no profile, the widths come back unchanged.
    if (Breiten.empty() || Profil.empty() || !ASpeicher.Vorhanden()) {
        return Breiten;
    }
    const std::string Sektion = SpaltenbreitenSektion(Profil);
    const int GespeicherteBreite = GanzzahlLesen(ASpeicher.Lesen(Sektion, "ClientWidth"));
    // A list now 600 wide that was 800 wide when stored gives a factor of 0.75, so a stored 200
    // becomes 150. Without either width the factor is 1.
    const double Faktor = (AStand.ClientBreite > 0 && GespeicherteBreite > 0)
                              ? static_cast<double>(AStand.ClientBreite) / GespeicherteBreite
                              : 1.0;
    for (std::size_t Spalte = 0; Spalte < Breiten.size(); ++Spalte) {
        if (Breiten[Spalte] <= 0) {
            continue;
        }
        const int Wert = GanzzahlLesen(ASpeicher.Lesen(Sektion, SpaltenKey(AStand, Spalte, ATagVerwendenS)));
        // Unreadable, zero and negative stored values leave the column's current width.
        if (Wert <= 0) {
            continue;
        }
        // Scaled in double: a stored width times a factor can exceed int for absurd entries.
        double Breite = std::max(20.0, std::round(Faktor * Wert));
        if (AStand.ClientBreite > 0) {
            Breite = std::min(Breite, 4.0 * AStand.ClientBreite);
        }
        Breiten[Spalte] = static_cast<int>(Breite);
    }
    return Breiten;
}

bool SpaltenbreitenZuruecksetzen(TEinstellungsSpeicher& ASpeicher) {
    // Without a file nothing is erased and nothing is written, and the call reports success.
    if (!ASpeicher.Vorhanden()) {
        return true;
    }
    for (const std::string& Profil : SpaltenbreitenProfile()) {
        ASpeicher.SektionLoeschen(SpaltenbreitenSektion(Profil));
    }
    return ASpeicher.Speichern();
}

std::string TrackerProfil(const TSpaltenStand& AStand, std::string_view AProfil,
                          std::string_view AAlternativProfil, int AAlternativSpalte) {
    // The alternative profile is used only when it is non-blank and its column index lies within
    // Breiten with a width of exactly 0. A negative index or an index out of range falls back to
    // AProfil.
    if (!Trimmen(AAlternativProfil).empty() && AAlternativSpalte >= 0 &&
        static_cast<std::size_t>(AAlternativSpalte) < AStand.Breiten.size() &&
        AStand.Breiten[static_cast<std::size_t>(AAlternativSpalte)] == 0) {
        // Returned as given, untrimmed; saving and loading trim it again.
        return std::string(AAlternativProfil);
    }
    return std::string(AProfil);
}

} // namespace rundora
