#include "data/Turniertage.h"

#include "texts/Format.h"
#include "texts/Sprache.h"

#include <cmath>
#include <cstdio>

namespace rundora {

namespace {
// Time values come from files and arithmetic; keep conversions to integers defined for any
// value, however absurd.
constexpr double GrenzeTage = 1.0e9;
double Begrenzt(double t) {
    if (std::isnan(t))
        return 0;
    return std::fmax(-GrenzeTage, std::fmin(GrenzeTage, t));
}
} // namespace

int32_t SpieltagVonZeit(TDateTime t) {
    const double Tag = std::trunc(Begrenzt(t)) + 1;
    return Tag < 1 ? 1 : static_cast<int32_t>(std::fmin(Tag, 2147483647.0));
}

TDateTime TageszeitVon(TDateTime t) {
    t = Begrenzt(t);
    double Bruch = t - std::trunc(t);
    if (Bruch < 0)
        Bruch += 1;
    // A tiny negative fraction plus 1 rounds to 1.0, which is no time of day.
    return Bruch >= 1 ? 0 : Bruch;
}

TDateTime ZeitAmSpieltag(int32_t ATag, TDateTime t) {
    return TageszeitVon(t) + (ATag < 1 ? 0 : static_cast<double>(ATag) - 1);
}

int64_t ZeitMinuten(TDateTime t) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(Begrenzt(t) * 1440.0));
}

int64_t TageszeitMinuten(TDateTime t) {
    return ZeitMinuten(TageszeitVon(t));
}

bool SpieltagGueltig(int32_t ATag, int32_t AAnzahl) {
    return ATag >= 1 && ATag <= AAnzahl;
}

bool ZeitImFenster(TDateTime t, TDateTime AVon, TDateTime ABis) {
    const int64_t Minute = TageszeitMinuten(t);
    const int64_t Von = TageszeitMinuten(AVon);
    const int64_t Bis = TageszeitMinuten(ABis);
    return Von < Bis && Von <= Minute && Minute < Bis;
}

std::string UhrzeitText(TDateTime t) {
    // A time of day close to midnight rounds to 24:00 in minutes; show it as 00:00.
    const int64_t Minuten = TageszeitMinuten(t) % 1440;
    char Puffer[8];
    std::snprintf(Puffer, sizeof Puffer, "%02d:%02d", static_cast<int>(Minuten / 60),
                  static_cast<int>(Minuten % 60));
    return Puffer;
}

TDateTime Uhrzeit(int AStunden, int AMinuten) {
    return (AStunden * 60 + AMinuten) / 1440.0;
}

std::string SpieltagText(int32_t ATag) {
    return Format(Translate("MultiDay", "DayText", "Tag %d"), {int64_t(ATag < 1 ? 1 : ATag)});
}

std::string SpieltagZeitText(bool AMehrtaegigS, TDateTime t) {
    if (!AMehrtaegigS)
        return UhrzeitText(t);
    return Format(Translate("MultiDay", "DayTimeText", "%s, %s"),
                  {SpieltagText(SpieltagVonZeit(t)), UhrzeitText(t)});
}

std::string SpieltagZeitKurzText(bool AMehrtaegigS, TDateTime t) {
    if (!AMehrtaegigS)
        return UhrzeitText(t);
    return Format(Translate("MultiDay", "DayTimeShortText", "T%d %s"),
                  {int64_t(SpieltagVonZeit(t)), UhrzeitText(t)});
}

} // namespace rundora
