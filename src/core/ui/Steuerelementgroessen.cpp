/*
 * Computes control sizes in pixels from a text measuring function and a measured line height
 * supplied by the caller. Widths measure a caption with its "&" marks removed, add the sample "MM"
 * and one blank, then add an allowance for the control and raise the result to a floor. Heights
 * add fixed frame allowances to a row or line height, and use fixed row sizes when nothing could
 * be measured. MeldungstextMasse sizes a message area from its longest line and estimates how many
 * wrapped lines the text needs at the clamped width.
 */
#include "ui/Steuerelementgroessen.h"

#include "ui/Zugriffstasten.h"

#include <algorithm>

namespace rundora {

int GepolsterteBreite(const TTextbreite& ABreite, std::string_view AText) {
    return ABreite(std::string(AText) + " ");
}

int KontrollHoehe(int AZeilenhoehe, TSteuerelementArt AArt) {
    // A line height of 0 or below counts as unmeasured and 12 is used instead, so an Eingabe then
    // gets 12 + 8 = 20.
    const int Zeile = AZeilenhoehe > 0 ? AZeilenhoehe : 12;
    switch (AArt) {
    case TSteuerelementArt::Eingabe:
        return Zeile + 8;
    case TSteuerelementArt::Schalter:
        return Zeile + 12;
    case TSteuerelementArt::Statusleiste:
        return Zeile + 6;
    case TSteuerelementArt::Optionsgruppe:
    case TSteuerelementArt::Ankreuzfeld:
        return Zeile + 8;
    // Sonstiges falls through to the bare line height, as does any value not listed above.
    case TSteuerelementArt::Sonstiges:
        break;
    }
    return Zeile;
}

int SchalterBreite(const TTextbreite& ABreite, std::string_view ACaption, int AMinimum) {
    // Example: if "OK" plus "MM " measures 40, the result is the minimum of 75; a longer caption
    // raises the width above it.
    return std::max(AMinimum, GepolsterteBreite(ABreite, OhneZugriffstaste(ACaption) + "MM"));
}

int AnkreuzfeldBreite(const TTextbreite& ABreite, std::string_view ACaption, int AHakenBreite) {
    // There is no minimum here: the result is the padded caption plus the check mark width plus
    // 12.
    return GepolsterteBreite(ABreite, OhneZugriffstaste(ACaption) + "MM") + AHakenBreite + 12;
}

int AuswahlfeldBreite(const TTextbreite& ABreite, const std::vector<std::string>& AEintraege,
                      std::string_view AText, int AScrollleistenBreite, int AMinimum) {
    int Breite = AMinimum;
    // Each candidate is measured with "MM", then the scroll bar and 10 are added; the widest
    // candidate wins, starting from AMinimum.
    auto Beruecksichtigen = [&](std::string_view AEintrag) {
        Breite = std::max(Breite, GepolsterteBreite(ABreite, std::string(AEintrag) + "MM") +
                                      AScrollleistenBreite + 10);
    };
    for (const std::string& Eintrag : AEintraege) {
        Beruecksichtigen(Eintrag);
    }
    // The current text is measured too, because it need not be one of the items.
    Beruecksichtigen(AText);
    // The floor of 80 applies even when AMinimum is smaller.
    return std::max(Breite, 80);
}

int ListenfeldBreite(const TTextbreite& ABreite, const std::vector<std::string>& AEintraege,
                     int AScrollleistenBreite, int AMinimum) {
    int Breite = AMinimum;
    for (const std::string& Eintrag : AEintraege) {
        Breite = std::max(Breite, GepolsterteBreite(ABreite, Eintrag + "MM") + AScrollleistenBreite + 10);
    }
    return std::max(Breite, 80);
}

int OptionsgruppenBreite(const TTextbreite& ABreite, std::string_view ACaption,
                         const std::vector<std::string>& AEintraege, int AHakenBreite, int AMinimum) {
    // The caption is given 24 extra pixels, and each item is given the check mark plus 28.
    int Breite = std::max(AMinimum, GepolsterteBreite(ABreite, OhneZugriffstaste(ACaption) + "MM") + 24);
    for (const std::string& Eintrag : AEintraege) {
        Breite = std::max(Breite,
                          GepolsterteBreite(ABreite, OhneZugriffstaste(Eintrag) + "MM") + AHakenBreite + 28);
    }
    return std::max(Breite, 80);
}

int OptionsgruppenHoehe(int AKontrollHoehe, int AAnzahl, int AMinimum) {
    const int Eintrag = std::max(AKontrollHoehe, 22);
    // Example: 3 items with a control height of 20 are raised to 22 each, giving (3 + 1) * 22 + 8
    // = 96. A negative count counts as 0, which leaves room for the caption row alone.
    return std::max((std::max(AAnzahl, 0) + 1) * Eintrag + 8, AMinimum);
}

int ListenZeilenHoehe(std::optional<int> AErsteZeile, int AKontrollHoehe) {
    // A first row height of 0 or below is ignored, as is a missing one.
    if (AErsteZeile && *AErsteZeile > 0) {
        return *AErsteZeile;
    }
    const int Hoehe = AKontrollHoehe + 4;
    // Example: a control height of 20 gives 24; a height of 10 gives 14, which is below 18, so 22
    // is used.
    return Hoehe >= 18 ? Hoehe : 22;
}

int ListenHoehe(std::optional<int> AKontrollHoehe, int AZeilenhoehe, int AZeilen) {
    const int Zeilen = std::max(AZeilen, 1);
    if (!AKontrollHoehe) {
        return Zeilen * 24 + 30;
    }
    // Example: with a control height of 20, a row height of 18 and 5 rows, the result is 30 + 90 +
    // 8 = 128. A control height below 14 gives a header of 24.
    const int Kopf = *AKontrollHoehe >= 14 ? *AKontrollHoehe + 10 : 24;
    return Kopf + Zeilen * AZeilenhoehe + 8;
}

int MemoHoehe(std::optional<int> AZeilenhoehe, int AZeilen) {
    const int Zeilen = std::max(AZeilen, 1);
    if (!AZeilenhoehe) {
        return Zeilen * 22 + 10;
    }
    // Line heights below 18 are raised to 18, so 4 lines of 15 give 4 * 18 + 12 = 84.
    return Zeilen * std::max(*AZeilenhoehe, 18) + 12;
}

std::pair<int, int> MeldungstextMasse(const TTextbreite& ABreite, std::string_view AText, int APolster,
                                      int AMinBreite, int AMaxBreite, int AMinZeilen, int AMaxZeilen) {
    std::vector<int> Breiten;
    // The loop runs while Anfang <= size, so an empty text, or a text ending in "\n", still
    // reaches the final position; Anfang then jumps past each newline.
    for (std::size_t Anfang = 0; Anfang <= AText.size();) {
        std::size_t Ende = AText.find('\n', Anfang);
        if (Ende == std::string_view::npos)
            Ende = AText.size();
        std::string_view Zeile = AText.substr(Anfang, Ende - Anfang);
        // A "\r\n" line end is cut back to the line's own text.
        if (!Zeile.empty() && Zeile.back() == '\r')
            Zeile.remove_suffix(1);
        // The line end after the last line opens no line of its own.
        if (Ende < AText.size() || !Zeile.empty() || Breiten.empty())
            Breiten.push_back(ABreite(Zeile));
        Anfang = Ende + 1;
    }
    // Breiten can never be empty here, because the first pass always pushes a width; an empty text
    // therefore yields one line of width ABreite("").
    const int Hoechste = *std::max_element(Breiten.begin(), Breiten.end());
    // The upper bound is raised to AMinBreite when AMaxBreite is smaller, so std::clamp never
    // receives a reversed range.
    const int Breite = std::clamp(Hoechste + APolster, AMinBreite, std::max(AMinBreite, AMaxBreite));
    // Words wrap whole: a wrapped line is taken a tenth longer than its letters.
    const int Platz = std::max(1, Breite - APolster);
    int Zeilen = 0;
    for (const int B : Breiten)
        Zeilen += B <= Platz ? 1 : (B + B / 10 + Platz - 1) / Platz;
    // As with the width, the upper line bound is never allowed below AMinZeilen.
    return {Breite, std::clamp(Zeilen, AMinZeilen, std::max(AMinZeilen, AMaxZeilen))};
}

} // namespace rundora
