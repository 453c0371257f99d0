#pragma once

// The windows shown modally, in the order they were opened. The last one still open is the window
// the user works in: what is opened now belongs to it, and the windows below it stay out of reach.

#include <vector>

namespace rundora {

class TFensterfolge {
public:
    void Geoeffnet(const void* AFenster);
    // A window that ends out of order (one closed under another) leaves the rest as they are.
    void Geschlossen(const void* AFenster);
    // The window opened last and still open; nullptr when none is.
    const void* Oberstes() const { return FFenster.empty() ? nullptr : FFenster.back(); }
    bool OffenS(const void* AFenster) const;
    bool LeerS() const { return FFenster.empty(); }
    // Innermost first: the window to work in and, after it, those it was opened from.
    std::vector<const void*> VonInnen() const { return {FFenster.rbegin(), FFenster.rend()}; }

private:
    std::vector<const void*> FFenster;
};

} // namespace rundora
