#pragma once

// One finished set of live pages. The user-interface thread builds a new one after every change
// and hands it over whole; the server threads only ever read a set that no one changes any more,
// so they need no lock beyond taking the pointer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rundora {

struct TLiveSeite {
    // The Content-Type header, e.g. "text/html; charset=utf-8".
    std::string Typ;
    std::string Inhalt;
};

struct TLiveStand {
    // Counts up with every set built from a changed tournament; pages and clients compare it.
    uint64_t Nummer = 0;
    // By absolute path, as the browser asks for it ("/", "/de/spielplan.html", "/live.js").
    std::map<std::string, TLiveSeite, std::less<>> Seiten;

    const TLiveSeite* Seite(std::string_view APfad) const {
        const auto Treffer = Seiten.find(APfad);
        return Treffer == Seiten.end() ? nullptr : &Treffer->second;
    }
};

using TLiveStandPtr = std::shared_ptr<const TLiveStand>;

} // namespace rundora
