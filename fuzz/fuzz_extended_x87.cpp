#include "FuzzOutcome.h"
#include "X87Reference.h"

#include <cstring>
#include <utility>

// Two operands in the format's ten bytes each and a 64-bit integer: every
// operation of the extended type must give the x87 unit's bits, on the pair,
// the pair swapped, and with either operand one unit in its last place away,
// where a tie or a sticky bit comes and goes: 32 operations an input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    constexpr std::size_t kOperand = 10;
    if (size < 2 * kOperand + sizeof(std::int64_t))
        return 0;
    Extended operands[2];
    for (std::size_t i = 0; i < 2; ++i) {
        std::uint64_t significand = 0;
        std::uint16_t top = 0;
        std::memcpy(&significand, data + i * kOperand, sizeof significand);
        std::memcpy(&top, data + i * kOperand + sizeof significand, sizeof top);
        const auto exponent = static_cast<std::uint16_t>(top & 0x7fffU);
        // The integer bit follows from the exponent: other encodings are no
        // values of the format.
        if (exponent == 0)
            significand &= ~Extended::kIntegerBit;
        else
            significand |= Extended::kIntegerBit;
        operands[i] = Extended::FromBits((top & 0x8000U) != 0, exponent, significand);
    }
    std::int64_t integer = 0;
    std::memcpy(&integer, data + 2 * kOperand, sizeof integer);

    // One unit further, as long as the integer bit still matches the exponent.
    const auto nudged = [](Extended x, std::uint64_t step) {
        const std::uint64_t significand = x.Significand() + step;
        if ((x.Exponent() == 0) != ((significand & Extended::kIntegerBit) == 0))
            return x;
        return Extended::FromBits(x.Negative(), x.Exponent(), significand);
    };
    const Extended a = operands[0];
    const Extended b = operands[1];
    const std::pair<Extended, Extended> pairs[] = {{a, b}, {b, a}, {a, nudged(b, 1)}, {nudged(a, ~std::uint64_t{0}), b}};
    for (const auto& [x, y] : pairs)
        for (int operation = 0; operation < x87::kOperations; ++operation)
            if (const auto difference = x87::Check(static_cast<x87::Operation>(operation), x, y, integer))
                fuzz::Fail("differs from the x87 unit", *difference);
    return 0;
}
