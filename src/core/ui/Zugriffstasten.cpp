#include "ui/Zugriffstasten.h"

#include "texts/Textwerkzeuge.h"

namespace rundora {

std::optional<std::string> Zugriffstaste(std::string_view ACaption) {
    std::size_t Pos = 0;
    while (Pos < ACaption.size()) {
        if (ACaption[Pos] != '&') {
            ++Pos;
            continue;
        }
        if (Pos + 1 >= ACaption.size()) {
            break;
        }
        if (ACaption[Pos + 1] == '&') {
            Pos += 2;
            continue;
        }
        std::size_t Ende = Pos + 1;
        Utf8Naechstes(ACaption, Ende);
        return Klein(ACaption.substr(Pos + 1, Ende - Pos - 1));
    }
    return std::nullopt;
}

int SchalterFuerZeichen(const std::vector<std::string>& ACaptions, char32_t AZeichen) {
    std::string Zeichen;
    Utf8Anhaengen(Zeichen, AZeichen);
    Zeichen = Klein(Zeichen);
    int Gefunden = -1;
    for (std::size_t I = 0; I < ACaptions.size(); ++I) {
        const std::optional<std::string> Taste = Zugriffstaste(ACaptions[I]);
        if (Taste && *Taste == Zeichen) {
            if (Gefunden >= 0) {
                return -1;
            }
            Gefunden = static_cast<int>(I);
        }
    }
    return Gefunden;
}

} // namespace rundora
