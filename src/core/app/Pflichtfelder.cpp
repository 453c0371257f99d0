/*
 * Turns a field's label into the missing-field message by dropping its access key and any trailing
 * colons and blanks.
 */
#include "app/Pflichtfelder.h"

#include "texts/Format.h"
#include "texts/Sprache.h"
#include "ui/Zugriffstasten.h"

#include <algorithm>

namespace rundora {

std::string PflichtfeldFehltText(std::string_view ABeschriftung) {
    std::string Name = OhneZugriffstaste(ABeschriftung);
    while (!Name.empty() && (Name.back() == ':' || Name.back() == ' '))
        Name.pop_back();
    return Format(Translate("Common", "RequiredFieldMissing", "%s fehlt: bitte ausfüllen."), {Name});
}

} // namespace rundora
