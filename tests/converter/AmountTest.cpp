/*
 * Pins how amounts are read from text and written back, each way through a table of cases, plus
 * one run under a Czech C locale. The decimal separator goes in with each call, so a row pairs a
 * text with the separator it is tried with. Reading yields an Extended or throws a CalcError that
 * quotes the text; writing yields at most 15 significant digits. Many values are hexadecimal
 * literals, which spell out the significand bit by bit.
 */
#include "converter/Amount.h"
#include "converter/CalcError.h"
#include "ExtendedLiteral.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace runovnik {
namespace {

// One row for reading. Neighbouring rows pin a limit from both sides: 1,18973149535723176505e4932
// still gives the largest Extended, while the same digits ending in 506 round past it and are
// refused.
struct ParseCase {
    // Becomes part of the test's name through the lambda that closes the table, so it must be
    // unique there and made of letters and digits.
    const char* name;
    std::string text;
    // A string and not a single char, because a separator may take several bytes: U+066B is two in
    // UTF-8.
    const char* separator;
    // The rounded result, not the decimal itself: 1,12 has no finite binary form, so its row holds
    // the nearest 64-bit significand. Too small a number is no refusal: 1e-5000 gives 0, whereas
    // 1e5000 has no value.
    std::optional<Extended> value; // nothing: the text is refused
};

// Digits and exponent are judged together: 0,000000000000000000001e4953 is 1e-21 times 1e4953,
// that is 1e4932, which fits although 1e4953 would not. An exponent without digits counts as zero,
// so "1E" reads as 1.
class ParseAmountRead : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAmountRead, ValueOrExactMessage)
{
    const ParseCase& c = GetParam();
    if (c.value) {
        const Extended value = ParseAmount(c.text, c.separator);
        EXPECT_EQ(value, *c.value);
        // The two zeros compare equal in floating point, so the sign is checked apart; "-0" has to
        // come back negative.
        EXPECT_EQ(value.Negative(), c.value->Negative());
        return;
    }
    try {
        (void)ParseAmount(c.text, c.separator);
        // Records the failure and leaves the test, so a text that is wrongly accepted can't pass
        // merely because nothing was thrown.
        FAIL() << "accepted '" << c.text << "'";
    } catch (const CalcError& error) {
        // The quoted text must be the input as entered, surrounding blanks included, not a trimmed
        // copy.
        EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ParseAmountRead, ::testing::Values(
    ParseCase{"Integer",              "10",          ",", 10_x},
    ParseCase{"CommaFraction",        "1,12",        ",", 0x8.f5c28f5c28f5c29p-3_x},
    ParseCase{"PointFraction",        "1.12",        ".", 0x8.f5c28f5c28f5c29p-3_x},
    ParseCase{"PointRefusedForComma", "1.5",         ",", std::nullopt},
    ParseCase{"CommaRefusedForPoint", "1,5",         ".", std::nullopt},
    ParseCase{"NoWholeDigits",        ",5",          ",", 0x1p-1_x},
    ParseCase{"NoFractionDigits",     "5,",          ",", 5_x},
    ParseCase{"LoneSeparator",        ",",           ",", 0_x},
    ParseCase{"TwoSeparators",        "1,2,3",       ",", std::nullopt},
    ParseCase{"ThousandsSeparator",   "1 000",       ",", std::nullopt},
    ParseCase{"MultiByteSeparator",   "1\u066B5",    "\u066B", 0x3p-1_x},
    ParseCase{"Blanks",               "  2,5  ",     ",", 0x5p-1_x},
    ParseCase{"TabIsNoBlank",         "\t2",         ",", std::nullopt},
    ParseCase{"Plus",                 "+3",          ",", 3_x},
    ParseCase{"Minus",                "-0,5",        ",", -0x1p-1_x},
    ParseCase{"MinusZero",            "-0",          ",", -0_x},
    ParseCase{"BlankAfterSign",       "- 1",         ",", std::nullopt},
    ParseCase{"TwoSigns",             "+-1",         ",", std::nullopt},
    ParseCase{"SignAlone",            "-",           ",", std::nullopt},
    ParseCase{"Empty",                "",            ",", std::nullopt},
    ParseCase{"OnlyBlanks",           "   ",         ",", std::nullopt},
    ParseCase{"Letters",              "abc",         ",", std::nullopt},
    ParseCase{"ExponentWithoutDigits", "1E",         ",", 1_x},
    ParseCase{"ExponentSignOnly",     "1e-",         ",", 1_x},
    ParseCase{"LowerExponent",        "2e3",         ",", 2000_x},
    ParseCase{"NegativeExponent",     "25E-1",       ",", 0x5p-1_x},
    ParseCase{"ExponentAfterFraction", "1,5E+2",     ",", 150_x},
    ParseCase{"ExponentOnSeparator",  ",E5",         ",", 0_x},
    ParseCase{"ExponentWithoutMantissa", "E5",       ",", std::nullopt},
    ParseCase{"BlankInExponent",      "1E 5",        ",", std::nullopt},
    ParseCase{"BeyondDouble",         "1e309",       ",", 0xb.201833b35d63f73p+1023_x},
    ParseCase{"LargestExtended",      "1,18973149535723176505e4932", ",", Extended::Max()},
    ParseCase{"RoundsBeyondExtended", "1,18973149535723176506e4932", ",", std::nullopt},
    ParseCase{"BeyondExtended",       "1e5000",      ",", std::nullopt},
    ParseCase{"HugeExponent",         "1e99999999999999999999", ",", std::nullopt},
    ParseCase{"ZeroWithHugeExponent", "0e99999999999999999999", ",", 0_x},
    ParseCase{"Denormal",             "1e-4940",     ",", 0x663278e62p-16445_x},
    ParseCase{"UnderflowsToZero",     "1e-5000",     ",", 0_x},
    ParseCase{"HugeNegativeExponent", "-5e-99999999999999999999", ",", -0_x},
    ParseCase{"LeadingZerosShiftScale", "0,000000000000000000001e4953", ",", 0xd.72cb2a95c7ef6cdp+16380_x}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct FormatCase {
    // One row for writing. The rows around each switch of form matter most: 0,0001 is still fixed
    // and 0,00001 becomes 1E-5; fifteen integer digits stay fixed and sixteen turn scientific.
    const char* name;
    Extended value;
    const char* separator;
    std::string text;
};

// Ties go up, not to even: 1000000000000005 has its sixteenth digit exactly at the tie and gives
// 1,00000000000001E15, where rounding to even would give 1E15.
class FormatAmountWrite : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatAmountWrite, GeneralFormatWith15Digits)
{
    // The form follows from the rounded digits: 999999999999999,5 has fifteen integer digits, but
    // rounding carries it to a sixteenth, so the text is 1E15. Trailing zeros go, and minus zero
    // loses its sign.
    EXPECT_EQ(FormatAmount(GetParam().value, GetParam().separator), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FormatAmountWrite, ::testing::Values(
    FormatCase{"Zero",                 0_x,                   ",", "0"},
    FormatCase{"MinusZero",            -0_x,                  ",", "0"},
    FormatCase{"Integer",              10_x,                  ",", "10"},
    FormatCase{"Comma",                0x8.f5c28f5c28f5c29p-3_x,                  ",", "1,12"},
    FormatCase{"Point",                0x8.f5c28f5c28f5c29p-3_x,                  ".", "1.12"},
    FormatCase{"MultiByteSeparator",   0x1p-1_x,                   "\u066B", "0\u066B5"},
    FormatCase{"TrailingZerosDropped", 0xc.666666666666666p-2_x,                   ",", "3,1"},
    FormatCase{"Hundredth",            0xa.3d70a3d70a3d70ap-10_x,                  ",", "0,01"},
    FormatCase{"SmallestFixed",        0xd.1b71758e219652cp-17_x,                ",", "0,0001"},
    FormatCase{"LargestSmallScientific", 0xa.7c5ac471b478423p-20_x,             ",", "1E-5"},
    FormatCase{"SmallScientificDigits", 0xc.f1d5f0b7e386a2ap-20_x,          ",", "1,2345E-5"},
    FormatCase{"FifteenIntegerDigits", 995077888727320_x,     ",", "995077888727320"},
    FormatCase{"SixteenIntegerDigits", 1116477391152050_x,    ",", "1,11647739115205E15"},
    FormatCase{"PowerOfTen",           10000000000000000_x,                  ",", "1E16"},
    FormatCase{"FixedFillsZeros",      100000000000000_x,                  ",", "100000000000000"},
    FormatCase{"SixteenDigitsScientific", 1000000000000000_x,               ",", "1E15"},
    FormatCase{"SixteenthDigitFiveUp", 1000000000000005_x,    ",", "1,00000000000001E15"},
    FormatCase{"SixteenthDigitFourDown", 1000000000000004_x,  ",", "1E15"},
    FormatCase{"CarryOutOfFirstDigit", 9999999999999995_x,    ",", "1E16"},
    FormatCase{"NoCarryBelowTie",      9999999999999994_x,    ",", "9,99999999999999E15"},
    FormatCase{"FractionTieRoundsUp",  0xb.5e620f47ffe8p+43_x,     ",", "99999999999999,3"},
    FormatCase{"CarryIntoScientific",  0xe.35fa9319fffep+46_x,     ",", "1E15"},
    // 5.92070855892316499999999957...: a print to 25 digits shows ...165000000000.
    FormatCase{"JustBelowATie",        0xb.d7671cbb71cf082p-1_x, ",", "5,92070855892316"},
    FormatCase{"Negative",             -0x5p-1_x,                  ",", "-2,5"},
    FormatCase{"LargestExtended",      Extended::Max(),               ",", "1,18973149535723E4932"},
    FormatCase{"SmallestDenormal",     Extended::TrueMin(),          ",", "3,64519953188247E-4951"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// The window toolkit adopts the user's locale for the C library; the
// converter's texts must not follow it.
TEST(AmountText, ProcessLocaleHasNoSay)
{
    // Copied into a string because setlocale returns a pointer to storage that its next call may
    // overwrite.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale as it was, so the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8"))
        GTEST_SKIP() << "no Czech locale installed";
    // The Czech locale has a decimal comma; a reader built on the C library's locale would stop at
    // this point and return 1.
    EXPECT_EQ(ParseAmount("1.5", "."), 0x3p-1_x);
    EXPECT_EQ(FormatAmount(0x3p-1_x, "."), "1.5");
    // Covers the scientific form as well, which may take another path than the fixed one.
    EXPECT_EQ(FormatAmount(0xd.6bf94d5e57a42bcp-27_x, "."), "1E-7");
    // The locale belongs to the whole process, so later tests would inherit the Czech one. The
    // checks above are EXPECTs, which let a mismatch carry on to this line.
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
} // namespace runovnik
