/*
 * Keeps a list of texts, most recent first, capped at a maximum length, and moves it to and from
 * one settings section as numbered keys. Every entry goes in through AddString, even on loading,
 * so duplicates collapse and the cap holds there too. The menu variant builds each entry's caption
 * with a numbered access key.
 */
#include "app/Dateiverlauf.h"

#include "app/Einstellungsdatei.h"
#include "data/DateiZugriff.h"
#include "texts/Textwerkzeuge.h"
#include "ui/Zugriffstasten.h"

#include <algorithm>

namespace rundora {

namespace {

// Keys count from 1: entry 0 is saved as History1.
std::string HistoryKey(int ANummer) {
    return "History" + std::to_string(ANummer);
}

} // namespace

void THistoryList::AddString(std::string_view AString, bool AGrossS) {
    const std::string Text = Trimmen(AString);
    if (Text.empty())
        return;
    // With AGrossS, "A.rdx" matches "a.rdx", and the old spelling gives way to the new one.
    const auto Gleich = std::find_if(FListe.begin(), FListe.end(), [&](const std::string& Eintrag) {
        return AGrossS ? GleichOhneFall(Eintrag, Text) : Eintrag == Text;
    });
    if (Gleich != FListe.end())
        FListe.erase(Gleich);
    // Inserting before cutting lets a sixth entry into a full list of five push out the oldest.
    FListe.insert(FListe.begin(), Text);
    if (Count() > FMaxLen)
        FListe.resize(static_cast<std::size_t>(FMaxLen));
}

void THistoryList::SetMaxLen(int AValue) {
    if (AValue <= 0)
        return;
    FMaxLen = AValue;
    if (Count() > FMaxLen)
        FListe.resize(static_cast<std::size_t>(FMaxLen));
}

std::string THistoryList::Get(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count())
        return std::string();
    return FListe[static_cast<std::size_t>(AIndex)];
}

void THistoryList::SaveToStream(TIniDatei& AIni, std::string_view ASektion, bool AClearS) const {
    for (int I = 0; I < Count(); ++I)
        AIni.SchreibeText(ASektion, HistoryKey(I + 1), FListe[static_cast<std::size_t>(I)]);
    if (AClearS)
        for (int Nummer = Count() + 1; AIni.SchluesselVorhanden(ASektion, HistoryKey(Nummer)); ++Nummer)
            AIni.SchluesselLoeschen(ASektion, HistoryKey(Nummer));
}

void THistoryList::LoadFromStream(const TIniDatei& AIni, std::string_view ASektion) {
    FListe.clear();
    // From the last to the first, each at the top: History1 ends where it was.
    for (int Nummer = FMaxLen; Nummer >= 1; --Nummer) {
        const std::string Wert = AIni.LiesText(ASektion, HistoryKey(Nummer), "");
        if (!Wert.empty())
            AddString(Wert, false);
    }
}

bool THistoryList::SaveToIni(const std::filesystem::path& AFileName, std::string_view ASektion,
                             bool AClearS) const {
    TIniDatei Ini;
    Ini.Laden(AFileName);
    SaveToStream(Ini, ASektion, AClearS);
    return Ini.Speichern(AFileName);
}

void THistoryList::LoadFromIni(const std::filesystem::path& AFileName, std::string_view ASektion) {
    TIniDatei Ini;
    Ini.Laden(AFileName);
    LoadFromStream(Ini, ASektion);
}

std::string THistoryMenuList::MenuCaption(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count())
        return std::string();
    const std::string Eintrag = Get(AIndex);
    std::string Anzeige = Eintrag;
    if (!FShowFullPathS) {
        // A path without a file name part gives an empty name, and the whole entry is shown
        // instead.
        const std::string Name = PfadNachUtf8(Utf8NachPfad(Eintrag).filename());
        if (!Name.empty())
            Anzeige = Name;
    }
    if (FEscapeAmpersandS)
        Anzeige = AmpersandVerdoppeln(Anzeige);
    // Index 0 gives "&1 ", so the captions are numbered from 1.
    return "&" + std::to_string(AIndex + 1) + " " + Anzeige;
}

} // namespace rundora
