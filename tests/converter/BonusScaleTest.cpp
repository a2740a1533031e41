#include "converter/BonusScale.h"
#include "converter/CalcError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace runovnik {
namespace {

struct PowerCase {
    const char* name;
    std::int64_t exponent;
    long double expected;
};

class BonusPowerExact : public ::testing::TestWithParam<PowerCase> {};

// Expected values come from an exact model of the squaring chain, each step
// rounded to a 64-bit significand; a plain product loop differs in the last
// bit from 10 on.
TEST_P(BonusPowerExact, EveryStepRoundedToExtended)
{
    EXPECT_EQ(BonusPower(GetParam().exponent), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BonusPowerExact, ::testing::Values(
    PowerCase{"Zero",        0,    1.0L},
    PowerCase{"One",         1,    1.122L},
    PowerCase{"MinusOne",    -1,   0xe429fb6fcce429fbp-64L},
    PowerCase{"Two",         2,    0xa1231c64ba94bbe5p-63L},
    PowerCase{"Three",       3,    0xb4cbbf16e7df3313p-63L},
    PowerCase{"Ten",         10,   0xca5a3c7d2f802561p-62L},
    PowerCase{"Twenty",      20,   0x4ff943a212a34649p-59L},
    PowerCase{"Hundred",     100,  0x617eea3870adf677p-46L},
    PowerCase{"MinusFortySix", -46, 0x29169d0361797223p-69L},
    PowerCase{"ThreeHundred", 300, 0x712094029b230f5bp-13L},
    PowerCase{"Thousand",    1000, 0x869cf9e3380e3ba8p103L}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(BonusPower, OverflowsFromTheSameMagnitudeInBothDirections)
{
    EXPECT_TRUE(std::isfinite(BonusPower(98655)));
    // The reciprocal of the largest power is denormal, not a failure.
    EXPECT_EQ(std::fpclassify(BonusPower(-98655)), FP_SUBNORMAL);
    for (const std::int64_t exponent : {std::int64_t{98656}, std::int64_t{-98656}, std::int64_t{INT32_MAX},
                                        std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX} + 20, INT64_MIN}) {
        try {
            (void)BonusPower(exponent);
            ADD_FAILURE() << exponent << " did not overflow";
        } catch (const CalcError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow") << exponent;
        }
    }
}

TEST(RoundToInt64, TiesToEvenAndTheSigned64BitRange)
{
    EXPECT_EQ(RoundToInt64(0.5L), 0);
    EXPECT_EQ(RoundToInt64(1.5L), 2);
    EXPECT_EQ(RoundToInt64(2.5L), 2);
    EXPECT_EQ(RoundToInt64(-2.5L), -2);
    EXPECT_EQ(RoundToInt64(-0x1p63L), INT64_MIN);
    EXPECT_EQ(RoundToInt64(0x1p63L - 1), INT64_MAX);
    for (const long double outside : {0x1p63L, 0x1p63L - 0.5L, -0x1p63L - 1, HUGE_VALL, std::nanl("")}) {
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
