#pragma once

// Operands for the differential run against the x87 unit, drawn from the
// classes where a rounding goes wrong first: any exponent, the overflow edge,
// the subnormal edge and denormals, exact ties, quotients a hair from a
// midpoint, cancellation, and the special values.

#include "TestRandom.h"
#include "X87Reference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runovnik::x87 {

using fixtures::Random;

struct Operands {
    Extended A;
    Extended B;
    std::int64_t Integer;
};

// A finite value with the given biased exponent; exponent 0 makes a
// denormal (or zero), any other a normal value.
inline Extended WithExponent(Random& random, std::int64_t exponent, std::uint64_t significand)
{
    exponent = exponent < 0 ? 0 : exponent > 0x7ffe ? 0x7ffe : exponent;
    significand = exponent == 0 ? significand & ~Extended::kIntegerBit : significand | Extended::kIntegerBit;
    return Extended::FromBits(random.Coin(), static_cast<std::uint16_t>(exponent), significand);
}

// A significand with a random run of low zeros, so that sums and products
// land on ties and exact results often.
inline std::uint64_t Sparse(Random& random)
{
    const auto zeros = static_cast<unsigned>(random.Below(64));
    return random.Next() & ~((std::uint64_t{1} << zeros) - 1);
}

inline Extended Special(Random& random)
{
    const Extended specials[] = {Extended(),        -Extended(),          Extended::Infinity(),
                                 Extended::Infinity(true), Extended::NaN(), Extended::Max(),
                                 Extended::TrueMin(), Extended::FromBits(false, 1, Extended::kIntegerBit),
                                 Extended::FromInt64(1), Extended::FromInt64(-1)};
    return specials[random.Below(std::size(specials))];
}

inline Operands Draw(Random& random, Operation operation)
{
    constexpr std::int64_t kBias = Extended::kBias;
    const auto near = [&](std::int64_t centre, std::int64_t spread) {
        return centre + static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(2 * spread + 1))) - spread;
    };
    const auto any = [&] { return static_cast<std::int64_t>(random.Below(0x7fff)); };
    Operands o{WithExponent(random, any(), random.Next()), WithExponent(random, any(), random.Next()),
               static_cast<std::int64_t>(random.Next()) >> random.Below(64)};
    const std::int64_t ea = o.A.Exponent();

    switch (random.Below(10)) {
    case 0: // independent, any exponent
        break;
    case 1: // one or both special
        o.A = random.Coin() ? Special(random) : o.A;
        o.B = Special(random);
        break;
    case 2: // denormals and the bottom of the normal range
        o.A = WithExponent(random, static_cast<std::int64_t>(random.Below(3)), random.Next());
        o.B = WithExponent(random, random.Coin() ? 0 : near(kBias, 70), random.Next());
        break;
    case 3: // results across the subnormal edge
        o.B = WithExponent(random,
                           operation == Operation::Divide ? ea - near(1, 70) + kBias : near(1, 70) + kBias - ea,
                           random.Next());
        break;
    case 4: // results across the overflow edge
        o.B = WithExponent(random,
                           operation == Operation::Divide ? ea - 0x7ffe + kBias + near(0, 2)
                                                          : 0x7ffe + kBias - ea + near(0, 2),
                           random.Next());
        break;
    case 5: { // products of two 33-bit odd significands: half of them ties
        const std::uint64_t x = (random.Next() >> 31) | (std::uint64_t{1} << 32) | 1U;
        const std::uint64_t y = (random.Next() >> 31) | (std::uint64_t{1} << 32) | 1U;
        o.A = WithExponent(random, near(kBias, 40), x << 31);
        o.B = WithExponent(random, random.Coin() ? near(kBias, 40) : near(1, 70) + kBias - o.A.Exponent(), y << 31);
        break;
    }
    case 6: // sums of sparse significands a few places apart: ties and exact results
        o.A = WithExponent(random, near(random.Coin() ? kBias : 40, 30), Sparse(random));
        o.B = WithExponent(random, o.A.Exponent() - static_cast<std::int64_t>(random.Below(70)), Sparse(random));
        break;
    case 7: { // quotients a hair from a midpoint between two results
        const std::uint64_t divisor = random.Next() | Extended::kIntegerBit;
        const std::uint64_t quotient = random.Next() | Extended::kIntegerBit;
        // (2q + 1) / 2^64 times the divisor, the dividend that makes the midpoint.
        const Uint128 product = Uint128{quotient} * divisor + (divisor >> 1);
        std::uint64_t dividend = static_cast<std::uint64_t>(product >> 127 != 0 ? product >> 64 : product >> 63);
        dividend += random.Below(5) - 2;
        o.A = WithExponent(random, near(random.Coin() ? kBias : 60, 40), dividend);
        o.B = WithExponent(random, near(kBias, 40), divisor);
        break;
    }
    case 8: { // cancellation: b within a few units of a
        o.A = WithExponent(random, random.Coin() ? any() : near(1, 3), random.Next());
        const std::uint64_t significand = o.A.Significand() + random.Below(9) - 4;
        o.B = Extended::FromBits(random.Coin(), o.A.Exponent(), significand);
        if (o.B.Exponent() != 0 && (o.B.Significand() & Extended::kIntegerBit) == 0)
            o.B = o.A;
        break;
    }
    default: // near the integer and double conversions' edges
        if (operation == Operation::ToDouble) {
            const std::int64_t edge = random.Coin() ? kBias + 1023 : kBias - 1022 - static_cast<std::int64_t>(random.Below(60));
            std::uint64_t significand = random.Coin() ? random.Next() : random.Next() & ~std::uint64_t{0x7ff};
            if (random.Coin())
                significand |= 0x400; // half a double's last place
            o.A = WithExponent(random, near(edge, 2), significand);
        } else {
            const std::int64_t e = near(kBias + 62, 64);
            std::uint64_t significand = Sparse(random);
            if (random.Coin())
                significand = (random.Coin() ? Extended::kIntegerBit : ~std::uint64_t{0}) >> random.Below(3);
            o.A = WithExponent(random, e, significand);
            o.Integer = random.Coin() ? INT64_MIN + static_cast<std::int64_t>(random.Below(3))
                                      : INT64_MAX - static_cast<std::int64_t>(random.Below(3));
        }
        break;
    }
    return o;
}

struct RunReport {
    std::uint64_t Operations = 0;
    std::uint64_t Differences = 0;
    std::vector<std::string> First; // a few, to show
};

inline RunReport RunDifferential(std::uint64_t seed, std::uint64_t operations)
{
    Random random(seed);
    RunReport report;
    for (; report.Operations < operations; ++report.Operations) {
        const auto operation = static_cast<Operation>(random.Below(kOperations));
        const Operands o = Draw(random, operation);
        if (const auto difference = Check(operation, o.A, o.B, o.Integer)) {
            ++report.Differences;
            if (report.First.size() < 5)
                report.First.push_back(*difference);
        }
    }
    return report;
}

} // namespace runovnik::x87
