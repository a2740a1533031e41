/*
 * A seeded source of 64-bit numbers for the converter tests: the same seed and the same order of
 * calls give the same values, so a run can be repeated.
 */
#pragma once

#include <cstdint>

namespace runovnik::fixtures {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = state_ += 0x9e37'79b9'7f4a'7c15U;
        z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9U;
        z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11ebU;
        return z ^ (z >> 31);
    }
    // The bound must not be 0; results run from 0 to bound - 1.
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }
    bool Coin() { return (Next() & 1U) != 0; }

private:
    std::uint64_t state_;
};

} // namespace runovnik::fixtures
