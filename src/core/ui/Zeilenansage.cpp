/*
 * Joins a row's cells into one spoken string, separated by commas; each cell is prefixed by its
 * column title when it has one, and an empty cell is given a translated word.
 */
#include "ui/Zeilenansage.h"

#include "texts/Format.h"
#include "texts/Sprache.h"

namespace rundora {

std::string ZeilenAnsage(const std::vector<TSpaltenZelle>& AZellen) {
    std::string Text;
    for (const auto& [Spalte, Zelle] : AZellen) {
        const std::string Wert = Zelle.empty() ? Translate("Common", "CellEmpty", "leer") : Zelle;
        if (!Text.empty()) {
            Text += ", ";
        }
        Text +=
            Spalte.empty() ? Wert : Format(Translate("Common", "CellWithColumn", "%s: %s"), {Spalte, Wert});
    }
    return Text;
}

} // namespace rundora
