/*
 * Joins the program name with the build's RUNDORA_VERSION literal into one caption.
 */
#include "app/Versionstitel.h"

namespace rundora {

std::string Versionstitel() {
    return "Rundora V" RUNDORA_VERSION " (Beta 2)";
}

} // namespace rundora
