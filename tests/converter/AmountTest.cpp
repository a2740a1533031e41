#include "converter/Amount.h"
#include "converter/CalcError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace runovnik {
namespace {

struct ParseCase {
    const char* name;
    std::string text;
    const char* separator;
    std::optional<long double> value; // nothing: the text is refused
};

class ParseAmountRead : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAmountRead, ValueOrExactMessage)
{
    const ParseCase& c = GetParam();
    if (c.value) {
        const long double value = ParseAmount(c.text, c.separator);
        EXPECT_EQ(value, *c.value);
        EXPECT_EQ(std::signbit(value), std::signbit(*c.value));
        return;
    }
    try {
        (void)ParseAmount(c.text, c.separator);
        FAIL() << "accepted '" << c.text << "'";
    } catch (const CalcError& error) {
        EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ParseAmountRead, ::testing::Values(
    ParseCase{"Integer",              "10",          ",", 10.0L},
    ParseCase{"CommaFraction",        "1,12",        ",", 1.12L},
    ParseCase{"PointFraction",        "1.12",        ".", 1.12L},
    ParseCase{"PointRefusedForComma", "1.5",         ",", std::nullopt},
    ParseCase{"CommaRefusedForPoint", "1,5",         ".", std::nullopt},
    ParseCase{"NoWholeDigits",        ",5",          ",", 0.5L},
    ParseCase{"NoFractionDigits",     "5,",          ",", 5.0L},
    ParseCase{"LoneSeparator",        ",",           ",", 0.0L},
    ParseCase{"TwoSeparators",        "1,2,3",       ",", std::nullopt},
    ParseCase{"ThousandsSeparator",   "1 000",       ",", std::nullopt},
    ParseCase{"MultiByteSeparator",   "1\u066B5",    "\u066B", 1.5L},
    ParseCase{"Blanks",               "  2,5  ",     ",", 2.5L},
    ParseCase{"TabIsNoBlank",         "\t2",         ",", std::nullopt},
    ParseCase{"Plus",                 "+3",          ",", 3.0L},
    ParseCase{"Minus",                "-0,5",        ",", -0.5L},
    ParseCase{"MinusZero",            "-0",          ",", -0.0L},
    ParseCase{"BlankAfterSign",       "- 1",         ",", std::nullopt},
    ParseCase{"TwoSigns",             "+-1",         ",", std::nullopt},
    ParseCase{"SignAlone",            "-",           ",", std::nullopt},
    ParseCase{"Empty",                "",            ",", std::nullopt},
    ParseCase{"OnlyBlanks",           "   ",         ",", std::nullopt},
    ParseCase{"Letters",              "abc",         ",", std::nullopt},
    ParseCase{"ExponentWithoutDigits", "1E",         ",", 1.0L},
    ParseCase{"ExponentSignOnly",     "1e-",         ",", 1.0L},
    ParseCase{"LowerExponent",        "2e3",         ",", 2000.0L},
    ParseCase{"NegativeExponent",     "25E-1",       ",", 2.5L},
    ParseCase{"ExponentAfterFraction", "1,5E+2",     ",", 150.0L},
    ParseCase{"ExponentOnSeparator",  ",E5",         ",", 0.0L},
    ParseCase{"ExponentWithoutMantissa", "E5",       ",", std::nullopt},
    ParseCase{"BlankInExponent",      "1E 5",        ",", std::nullopt},
    ParseCase{"BeyondDouble",         "1e309",       ",", 1e309L},
    ParseCase{"LargestExtended",      "1,18973149535723176505e4932", ",", LDBL_MAX},
    ParseCase{"RoundsBeyondExtended", "1,18973149535723176506e4932", ",", std::nullopt},
    ParseCase{"BeyondExtended",       "1e5000",      ",", std::nullopt},
    ParseCase{"HugeExponent",         "1e99999999999999999999", ",", std::nullopt},
    ParseCase{"ZeroWithHugeExponent", "0e99999999999999999999", ",", 0.0L},
    ParseCase{"Denormal",             "1e-4940",     ",", 0x663278e62p-16445L},
    ParseCase{"UnderflowsToZero",     "1e-5000",     ",", 0.0L},
    ParseCase{"HugeNegativeExponent", "-5e-99999999999999999999", ",", -0.0L},
    ParseCase{"LeadingZerosShiftScale", "0,000000000000000000001e4953", ",", 1e4932L}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct FormatCase {
    const char* name;
    long double value;
    const char* separator;
    std::string text;
};

class FormatAmountWrite : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatAmountWrite, GeneralFormatWith15Digits)
{
    EXPECT_EQ(FormatAmount(GetParam().value, GetParam().separator), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FormatAmountWrite, ::testing::Values(
    FormatCase{"Zero",                 0.0L,                   ",", "0"},
    FormatCase{"MinusZero",            -0.0L,                  ",", "0"},
    FormatCase{"Integer",              10.0L,                  ",", "10"},
    FormatCase{"Comma",                1.12L,                  ",", "1,12"},
    FormatCase{"Point",                1.12L,                  ".", "1.12"},
    FormatCase{"MultiByteSeparator",   0.5L,                   "\u066B", "0\u066B5"},
    FormatCase{"TrailingZerosDropped", 3.1L,                   ",", "3,1"},
    FormatCase{"Hundredth",            0.01L,                  ",", "0,01"},
    FormatCase{"SmallestFixed",        0.0001L,                ",", "0,0001"},
    FormatCase{"LargestSmallScientific", 0.00001L,             ",", "1E-5"},
    FormatCase{"SmallScientificDigits", 0.000012345L,          ",", "1,2345E-5"},
    FormatCase{"FifteenIntegerDigits", 995077888727320.0L,     ",", "995077888727320"},
    FormatCase{"SixteenIntegerDigits", 1116477391152050.0L,    ",", "1,11647739115205E15"},
    FormatCase{"PowerOfTen",           1e16L,                  ",", "1E16"},
    FormatCase{"FixedFillsZeros",      1e14L,                  ",", "100000000000000"},
    FormatCase{"SixteenDigitsScientific", 1e15L,               ",", "1E15"},
    FormatCase{"SixteenthDigitFiveUp", 1000000000000005.0L,    ",", "1,00000000000001E15"},
    FormatCase{"SixteenthDigitFourDown", 1000000000000004.0L,  ",", "1E15"},
    FormatCase{"CarryOutOfFirstDigit", 9999999999999995.0L,    ",", "1E16"},
    FormatCase{"NoCarryBelowTie",      9999999999999994.0L,    ",", "9,99999999999999E15"},
    FormatCase{"FractionTieRoundsUp",  99999999999999.25L,     ",", "99999999999999,3"},
    FormatCase{"CarryIntoScientific",  999999999999999.5L,     ",", "1E15"},
    // 5.92070855892316499999999957...: a print to 25 digits shows ...165000000000.
    FormatCase{"JustBelowATie",        0xb.d7671cbb71cf082p-1L, ",", "5,92070855892316"},
    FormatCase{"Negative",             -2.5L,                  ",", "-2,5"},
    FormatCase{"LargestExtended",      LDBL_MAX,               ",", "1,18973149535723E4932"},
    FormatCase{"SmallestDenormal",     LDBL_TRUE_MIN,          ",", "3,64519953188247E-4951"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// The window toolkit adopts the user's locale for the C library; the
// converter's texts must not follow it.
TEST(AmountText, ProcessLocaleHasNoSay)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8"))
        GTEST_SKIP() << "no Czech locale installed";
    EXPECT_EQ(ParseAmount("1.5", "."), 1.5L);
    EXPECT_EQ(FormatAmount(1.5L, "."), "1.5");
    EXPECT_EQ(FormatAmount(1e-7L, "."), "1E-7");
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
} // namespace runovnik
