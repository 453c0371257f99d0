#pragma once

#include <cstdint>
#include <random>

namespace rundora {

// The random source behind shuffling. The program seeds it from the clock, the command line
// from --seed, tests script it.
class TZufall {
public:
    virtual ~TZufall() = default;
    // A uniformly drawn integer in 0 ... AAnzahl - 1; AAnzahl is at least 1.
    virtual uint32_t Index(uint32_t AAnzahl) = 0;
};

// Mersenne twister with our own uniform reduction, so that a seed gives the same sequence on
// every standard library and machine.
class TStandardZufall : public TZufall {
public:
    explicit TStandardZufall(uint64_t ASaat)
        : FGenerator(static_cast<std::mt19937::result_type>(ASaat ^ (ASaat >> 32))) {}
    static TStandardZufall AusUhr();
    uint32_t Index(uint32_t AAnzahl) override;

private:
    std::mt19937 FGenerator;
};

} // namespace rundora
