// The converter's results over a large fixed sample, folded into one digest
// for each kind of operation. Every result is rounded by rule, not by the
// processor, so the digests are the same on every machine: built for arm64
// and for WebAssembly this suite shows that those compute exactly the digits
// of x86-64, where the tests against the x87 unit and MPFR check the digits
// themselves. A digest changes only with a result, so a new one printed here
// means that some conversion now answers otherwise.

#include "TestRandom.h"
#include "converter/Amount.h"
#include "converter/BonusScale.h"
#include "converter/CalcError.h"
#include "converter/Converter.h"
#include "converter/Extended.h"
#include "converter/ExtendedLog.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace runovnik {
namespace {

using fixtures::Random;

// FNV-1a over the bytes of each value, low byte first, so that the digest
// does not depend on the machine's byte order or type sizes.
class Digest {
public:
    void Add(std::uint64_t value)
    {
        for (int byte = 0; byte < 8; ++byte)
            AddByte(static_cast<unsigned char>(value >> (8 * byte)));
    }
    void Add(std::string_view text)
    {
        Add(std::uint64_t{text.size()});
        for (const char c : text)
            AddByte(static_cast<unsigned char>(c));
    }
    void Add(Extended x)
    {
        Add((x.Negative() ? std::uint64_t{1} << 16 : 0) | x.Exponent());
        Add(x.Significand());
    }
    [[nodiscard]] std::uint64_t Value() const { return state_; }

private:
    void AddByte(unsigned char byte)
    {
        state_ ^= byte;
        state_ *= 0x100'0000'01b3U;
    }
    std::uint64_t state_ = 0xcbf2'9ce4'8422'2325U;
};

// Operands from every part of the range, the edges and denormals more often
// than their share, and sparse significands that make exact results and ties.
Extended AnyExtended(Random& random)
{
    std::uint64_t significand = random.Next();
    if (random.Below(4) == 0)
        significand &= ~((std::uint64_t{1} << random.Below(64)) - 1);
    std::uint64_t exponent = random.Below(0x7fff);
    switch (random.Below(8)) {
    case 0: exponent = random.Below(70); break;          // the subnormal edge
    case 1: exponent = 0x7ffe - random.Below(70); break; // the overflow edge
    case 2: exponent = 0x3fff - 40 + random.Below(80); break;
    default: break;
    }
    if (random.Below(32) == 0) {
        const Extended specials[] = {Extended(), -Extended(), Extended::Infinity(), Extended::Infinity(true),
                                     Extended::NaN(), Extended::Max(), Extended::TrueMin()};
        return specials[random.Below(std::size(specials))];
    }
    significand = exponent == 0 ? significand & ~Extended::kIntegerBit : significand | Extended::kIntegerBit;
    return Extended::FromBits(random.Coin(), static_cast<std::uint16_t>(exponent), significand);
}

void AddOrder(Digest& digest, std::partial_ordering order)
{
    digest.Add(order == std::partial_ordering::less        ? 1U
               : order == std::partial_ordering::equivalent ? 2U
               : order == std::partial_ordering::greater    ? 3U
                                                            : 4U);
}

void Arithmetic(Digest& digest, Random& random)
{
    for (int i = 0; i < 500'000; ++i) {
        const Extended a = AnyExtended(random);
        const Extended b = AnyExtended(random);
        digest.Add(a + b);
        digest.Add(a - b);
        digest.Add(a * b);
        digest.Add(a / b);
        AddOrder(digest, a <=> b);
        const double near = a.ToDouble();
        std::uint64_t nearBits = 0;
        std::memcpy(&nearBits, &near, sizeof nearBits);
        digest.Add(nearBits);
        const auto integer = a.RoundToInt64();
        digest.Add(integer ? static_cast<std::uint64_t>(*integer) : 0U);
        digest.Add(integer ? 1U : 0U);
        const std::uint64_t bits = random.Next();
        digest.Add(Extended::FromInt64(static_cast<std::int64_t>(bits >> random.Below(64))));
    }
}

void Logarithm(Digest& digest, Random& random)
{
    for (int i = 0; i < 100'000; ++i) {
        Extended x = AnyExtended(random);
        if (x.Negative())
            x = -x;
        // Next to 1 the logarithm cancels most, so a tenth lies there. One
        // draw a statement: the order of a call's arguments is the compiler's.
        if (random.Below(10) == 0) {
            const bool above = random.Coin();
            const std::uint64_t step = random.Below(1U << 20);
            x = above ? Extended::FromBits(false, 0x3fff, Extended::kIntegerBit | step)
                      : Extended::FromBits(false, 0x3ffe, ~step);
        }
        digest.Add(Log(x));
    }
}

std::string DecimalText(Random& random)
{
    std::string text = random.Below(4) == 0 ? "-" : "";
    const std::uint64_t digits = 1 + random.Below(24);
    const std::uint64_t separator = random.Below(digits + 1);
    for (std::uint64_t d = 0; d < digits; ++d) {
        if (d == separator)
            text += ',';
        text += static_cast<char>('0' + random.Below(10));
    }
    if (random.Coin()) {
        const std::uint64_t range = random.Coin() ? 30 : 5000;
        text += 'E' + std::to_string(static_cast<std::int64_t>(random.Below(2 * range + 1)) -
                                     static_cast<std::int64_t>(range));
    }
    return text;
}

void Reading(Digest& digest, Random& random)
{
    for (int i = 0; i < 100'000; ++i) {
        const std::string text = DecimalText(random);
        try {
            digest.Add(ParseAmount(text, ","));
        } catch (const CalcError& error) {
            digest.Add(error.Message());
        }
    }
}

void Writing(Digest& digest, Random& random)
{
    for (int i = 0; i < 100'000; ++i) {
        const Extended x = AnyExtended(random);
        if (x.IsFinite())
            digest.Add(FormatAmount(x, ","));
    }
}

void AddCells(Digest& digest, const ConverterCells& cells)
{
    for (const std::string* cell : {&cells.DistanceBonus, &cells.Metres, &cells.MassBonus, &cells.Kilograms,
                                    &cells.TimeBonus, &cells.Rounds, &cells.Minutes, &cells.Hours, &cells.Days,
                                    &cells.Months, &cells.Years})
        digest.Add(*cell);
}

template <class Button>
void Press(Digest& digest, ConverterCells& cells, Button button)
{
    try {
        button();
    } catch (const CalcError& error) {
        digest.Add(error.Message());
    }
    AddCells(digest, cells);
}

// Each button with a whole bonus, then back from what it wrote; the amounts
// typed by hand come from the decimal texts above.
void Conversions(Digest& digest, Random& random)
{
    const auto bonus = [&](std::uint64_t spread) {
        return std::to_string(static_cast<std::int64_t>(random.Below(2 * spread + 1)) -
                              static_cast<std::int64_t>(spread));
    };
    for (int i = 0; i < 10'000; ++i) {
        ConverterCells cells;
        cells.DistanceBonus = bonus(400);
        cells.MassBonus = bonus(400);
        cells.TimeBonus = bonus(150);
        Press(digest, cells, [&] { BonusToMetres(cells, ","); });
        Press(digest, cells, [&] { MetresToBonus(cells, ","); });
        Press(digest, cells, [&] { BonusToKilograms(cells, ","); });
        Press(digest, cells, [&] { KilogramsToBonus(cells, ","); });
        Press(digest, cells, [&] { BonusToTime(cells); });
        Press(digest, cells, [&] { TimeToBonus(cells); });
        cells.Metres = DecimalText(random);
        cells.Kilograms = DecimalText(random);
        cells.Days = bonus(1000);
        Press(digest, cells, [&] { MetresToBonus(cells, ","); });
        Press(digest, cells, [&] { KilogramsToBonus(cells, ","); });
        Press(digest, cells, [&] { TimeToBonus(cells); });
    }
}

struct DigestCase {
    const char* name;
    void (*run)(Digest&, Random&);
    std::uint64_t expected;
};

class SameDigits : public ::testing::TestWithParam<DigestCase> {};

TEST_P(SameDigits, DigestOfAFixedSample)
{
    Digest digest;
    Random random(0x5eed'0000'0000'0001U);
    GetParam().run(digest, random);
    EXPECT_EQ(digest.Value(), GetParam().expected) << std::hex << "0x" << digest.Value();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sample, SameDigits, ::testing::Values(
    DigestCase{"Arithmetic",  &Arithmetic,  0x2152'fb10'7e58'bfb2U},
    DigestCase{"Logarithm",   &Logarithm,   0xc9a5'3e55'4377'4424U},
    DigestCase{"Reading",     &Reading,     0x0928'ab56'fb56'6651U},
    DigestCase{"Writing",     &Writing,     0x0d79'd18f'c954'1a70U},
    DigestCase{"Conversions", &Conversions, 0xc6e9'a661'3627'1135U}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace runovnik
