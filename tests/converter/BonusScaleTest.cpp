/*
 * Pins the arithmetic under the converter: the power that a bonus stands for and the rounding to a
 * 64-bit integer. Results are compared bit for bit, and both ends of each range are tried with the
 * value just inside and just outside. Failures must arrive as CalcErrors with fixed texts.
 */
#include "converter/BonusScale.h"
#include "converter/CalcError.h"
#include "ExtendedLiteral.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace runovnik {
namespace {

// One exponent and its power. The row for 1 shows the base, 1.122, so 20 gives about 9.997 and not
// exactly 10.
struct PowerCase {
    const char* name;
    std::int64_t exponent;
    Extended expected;
};

class BonusPowerExact : public ::testing::TestWithParam<PowerCase> {};

// Expected values come from an exact model of the squaring chain, each step
// rounded to a 64-bit significand; a plain product loop differs in the last
// bit from 10 on.
TEST_P(BonusPowerExact, EveryStepRoundedToExtended)
{
    // Exact equality on purpose: a tolerance would hide the last-bit differences that the table is
    // there to catch.
    EXPECT_EQ(BonusPower(GetParam().exponent), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BonusPowerExact, ::testing::Values(
    PowerCase{"Zero",        0,    1_x},
    PowerCase{"One",         1,    0x8f9db22d0e560419p-63_x},
    PowerCase{"MinusOne",    -1,   0xe429fb6fcce429fbp-64_x},
    PowerCase{"Two",         2,    0xa1231c64ba94bbe5p-63_x},
    PowerCase{"Three",       3,    0xb4cbbf16e7df3313p-63_x},
    PowerCase{"Ten",         10,   0xca5a3c7d2f802561p-62_x},
    PowerCase{"Twenty",      20,   0x4ff943a212a34649p-59_x},
    PowerCase{"Hundred",     100,  0x617eea3870adf677p-46_x},
    PowerCase{"MinusFortySix", -46, 0x29169d0361797223p-69_x},
    PowerCase{"ThreeHundred", 300, 0x712094029b230f5bp-13_x},
    PowerCase{"Thousand",    1000, 0x869cf9e3380e3ba8p103_x}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(BonusPower, OverflowsFromTheSameMagnitudeInBothDirections)
{
    // The last power that fits: 1.122 to the 98655th is about 1.1E4932, and one more factor passes
    // the largest Extended, about 1.19E4932.
    EXPECT_TRUE(BonusPower(98655).IsFinite());
    // The reciprocal of the largest power is denormal, not a failure.
    EXPECT_TRUE(BonusPower(-98655).IsDenormal());
    // INT32_MAX + 20 lies outside 32 bits and must not wrap round; INT64_MIN has no positive
    // counterpart in 64 bits, so its magnitude can't be had by plain negation.
    for (const std::int64_t exponent : {std::int64_t{98656}, std::int64_t{-98656}, std::int64_t{INT32_MAX},
                                        std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX} + 20, INT64_MIN}) {
        try {
            (void)BonusPower(exponent);
            // Unlike FAIL, this doesn't leave the test, so the remaining exponents are still
            // tried.
            ADD_FAILURE() << exponent << " did not overflow";
        } catch (const CalcError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow") << exponent;
        }
    }
}

TEST(RoundToInt64, TiesToEvenAndTheSigned64BitRange)
{
    // Four ties, each going to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2 and -2.5 to -2.
    EXPECT_EQ(RoundToInt64(0x1p-1_x), 0);
    EXPECT_EQ(RoundToInt64(0x3p-1_x), 2);
    EXPECT_EQ(RoundToInt64(0x5p-1_x), 2);
    EXPECT_EQ(RoundToInt64(-0x5p-1_x), -2);
    EXPECT_EQ(RoundToInt64(-0x1p63_x), INT64_MIN);
    EXPECT_EQ(RoundToInt64(0x7fffffffffffffffp0_x), INT64_MAX);
    // The second value is 2^63 - 0.5: below the limit as it stands, but its tie rounds to 2^63, so
    // the range has to hold for the rounded result.
    for (const Extended outside : {0x1p63_x, 0xffffffffffffffffp-1_x, -0x8000000000000001p0_x, Extended::Infinity(),
                                   Extended::NaN()}) {
        try {
            (void)RoundToInt64(outside);
            ADD_FAILURE() << "accepted " << outside;
        } catch (const CalcError& error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
    }
}

} // namespace
} // namespace runovnik
