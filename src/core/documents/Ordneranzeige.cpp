/*
 * Builds the file URI of a saved document and the gdbus command that asks a file manager to show
 * it; DateiUri feeds OrdnerAnzeigenAufruf.
 */
#include "documents/Ordneranzeige.h"

#include "data/DateiZugriff.h"

namespace rundora {

std::string DateiUri(const std::filesystem::path& ADatei) {
    std::error_code Fehler;
    // When the absolute path cannot be formed, the given path is encoded as it is.
    auto Pfad = std::filesystem::absolute(ADatei, Fehler);
    if (Fehler) {
        Pfad = ADatei;
    }
    std::string Text = PfadNachUtf8(Pfad.lexically_normal());
    std::string Uri = "file://";
    if (Text.empty() || Text[0] != '/') {
        // A drive path such as C:\x becomes file:///C:/x.
        Uri += '/';
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char Zeichen : Text) {
        const auto Byte = static_cast<unsigned char>(Zeichen);
        const bool FreiS = (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') ||
                           (Byte >= '0' && Byte <= '9') || Byte == '-' || Byte == '.' || Byte == '_' ||
                           Byte == '~' || Byte == '/' || Byte == ':';
        if (Byte == '\\') {
            Uri += '/';
        } else if (FreiS) {
            Uri += Zeichen;
        } else {
            // Each byte, including every byte of a UTF-8 sequence, is encoded on its own: a space
            // (0x20) gives 2 and 0, so %20.
            Uri += '%';
            Uri += Hex[Byte >> 4];
            Uri += Hex[Byte & 15];
        }
    }
    return Uri;
}

// DateiUri percent-encodes the single quote, so the URI cannot close the quoted string array
// early; the final empty argument is ShowItems' startup id.
std::vector<std::string> OrdnerAnzeigenAufruf(const std::filesystem::path& ADatei) {
    return {"gdbus",
            "call",
            "--session",
            "--dest",
            "org.freedesktop.FileManager1",
            "--object-path",
            "/org/freedesktop/FileManager1",
            "--method",
            "org.freedesktop.FileManager1.ShowItems",
            "['" + DateiUri(ADatei) + "']",
            ""};
}

} // namespace rundora
