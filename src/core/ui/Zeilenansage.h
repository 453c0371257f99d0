#pragma once

// The spoken form of a list row that names its columns: screen readers read a row as its bare
// cells ("1. Kiel. 3. 2."), which says little in a table of numbers. Space in a list says the
// selected row this way.

#include <string>
#include <utility>
#include <vector>

namespace rundora {

// One shown column: its title and the row's cell.
using TSpaltenZelle = std::pair<std::string, std::string>;

// "Platz: 1, Mannschaft: Kiel, Punkte: 3"; an empty cell is "leer", a column without a title
// gives the cell alone.
std::string ZeilenAnsage(const std::vector<TSpaltenZelle>& AZellen);

} // namespace rundora
