#pragma once

// The recent-files list of the File menu: most recent first, limited in length, stored in the
// settings file as History1, History2, … of one section.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rundora {

class TIniDatei;

class THistoryList {
public:
    explicit THistoryList(int AMaxLen = 5) : FMaxLen(AMaxLen > 0 ? AMaxLen : 5) {}

    // Puts the trimmed text at the top; an empty text is ignored. An equal entry already in the
    // list (ignoring case with AGrossS, else exactly) goes away, so the text appears once, as
    // given now. The end of the list is cut to the maximum.
    void AddString(std::string_view AString, bool AGrossS);

    // Values of 0 and below are ignored; a smaller maximum cuts the end of the list.
    void SetMaxLen(int AValue);
    int MaxLen() const { return FMaxLen; }

    int Count() const { return static_cast<int>(FListe.size()); }
    // Entry AIndex, or an empty text when there is none.
    std::string Get(int AIndex) const;
    const std::vector<std::string>& Eintraege() const { return FListe; }
    void Clear() { FListe.clear(); }

    // Writes History1 … HistoryN into ASektion; with AClearS the keys after the last one that
    // follow without a gap are removed, so an older, longer list leaves nothing behind.
    void SaveToStream(TIniDatei& AIni, std::string_view ASektion, bool AClearS) const;
    // Reads at most MaxLen() entries; History1 ends at the top. Gaps are skipped.
    void LoadFromStream(const TIniDatei& AIni, std::string_view ASektion);

    // The same on a file of its own; the result of saving says whether the file was written.
    bool SaveToIni(const std::filesystem::path& AFileName, std::string_view ASektion, bool AClearS) const;
    void LoadFromIni(const std::filesystem::path& AFileName, std::string_view ASektion);

private:
    int FMaxLen;
    std::vector<std::string> FListe;
};

class THistoryMenuList : public THistoryList {
public:
    explicit THistoryMenuList(int AMaxLen = 5, bool AShowFullPath = true, bool AEscapeAmpersand = false)
        : THistoryList(AMaxLen), FShowFullPathS(AShowFullPath), FEscapeAmpersandS(AEscapeAmpersand) {}

    // "&1 Turnier.rdx": the number is the access key. Without full paths only the file name is
    // shown (the whole entry when it has none). An index out of range gives an empty text.
    std::string MenuCaption(int AIndex) const;

private:
    bool FShowFullPathS;
    bool FEscapeAmpersandS;
};

} // namespace rundora
