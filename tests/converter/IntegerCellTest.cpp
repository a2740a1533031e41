/*
 * Checks reading and writing of whole-number cells. One table serves both outcomes of
 * ReadIntegerCell: a row with a value must read as that value, a row without one must raise
 * CalcError with the exact message. WriteIntegerCell is checked separately against plain decimal
 * text.
 */
#include "converter/CalcError.h"
#include "converter/IntegerCell.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace runovnik {
namespace {

struct CellCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // nothing: the text is refused
};

class IntegerCellRead : public ::testing::TestWithParam<CellCase> {};

// Hexadecimal rows are read as a 32-bit pattern, so "$FFFFFFFF" is -1, and negating "$80000000"
// gives INT32_MIN again. Leading zeros don't count towards the eight digits: "$000000001" is 1,
// while "$100000000" is refused. Decimal rows stop at the signed limits instead.
TEST_P(IntegerCellRead, ValueOrExactMessage)
{
    const CellCase& c = GetParam();
    // Tests whether a value is present, not whether it is nonzero, so the row expecting 0 still
    // counts as accepted.
    if (c.value) {
        EXPECT_EQ(ReadIntegerCell(c.text), *c.value);
        return;
    }
    // Only CalcError is caught; an exception of another type leaves the test body and GoogleTest
    // reports it as a failure.
    try {
        (void)ReadIntegerCell(c.text);
        // Reached only if the read returned normally. Without it a wrongly accepted text would
        // pass unnoticed.
        FAIL() << "accepted '" << c.text << "'";
    } catch (const CalcError& error) {
        // The text is quoted exactly as typed, spaces and an embedded NUL included, since
        // std::string compares by length. There is no full stop, as the message itself carries
        // none.
        EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid integer value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, IntegerCellRead, ::testing::Values(
    CellCase{"Zero",                 "0",            0},
    CellCase{"Negative",             "-12",          -12},
    CellCase{"ExplicitPlus",         "+29",          29},
    CellCase{"LeadingZeros",         "007",          7},
    CellCase{"LeadingSpaces",        "   5",         5},
    CellCase{"SpaceAfterSign",       "- 5",          std::nullopt},
    CellCase{"TrailingSpace",        "5 ",           std::nullopt},
    CellCase{"LeadingTab",           "\t5",          std::nullopt},
    CellCase{"Empty",                "",             std::nullopt},
    CellCase{"OnlySpaces",           "   ",          std::nullopt},
    CellCase{"OnlySign",             "-",            std::nullopt},
    CellCase{"TwoSigns",             "+-1",          std::nullopt},
    CellCase{"DecimalPoint",         "1.0",          std::nullopt},
    CellCase{"Letters",              "abc",          std::nullopt},
    CellCase{"Czech",                "čtyři",        std::nullopt},
    CellCase{"Int32Max",             "2147483647",   2147483647},
    CellCase{"Int32Min",             "-2147483648",  INT32_MIN},
    CellCase{"AboveMax",             "2147483648",   std::nullopt},
    CellCase{"BelowMin",             "-2147483649",  std::nullopt},
    CellCase{"FarAboveMax",          "99999999999999999999", std::nullopt},
    CellCase{"ZerosBeforeMax",       "000002147483647", 2147483647},
    CellCase{"DollarHex",            "$FF",          255},
    CellCase{"LowerX",               "x1f",          31},
    CellCase{"UpperX",               "X1F",          31},
    CellCase{"ZeroX",                "0x10",         16},
    CellCase{"ZeroUpperX",           "0X10",         16},
    CellCase{"HexNegated",           "-$10",         -16},
    CellCase{"HexPatternIsSigned",   "$FFFFFFFF",    -1},
    CellCase{"HexSignBit",           "$80000000",    INT32_MIN},
    CellCase{"NegatedHexSignBit",    "-$80000000",   INT32_MIN},
    CellCase{"HexEightSignificant",  "$000000001",   1},
    CellCase{"HexNineSignificant",   "$100000000",   std::nullopt},
    CellCase{"HexWithoutDigits",     "$",            std::nullopt},
    CellCase{"ZeroXWithoutDigits",   "0x",           std::nullopt},
    CellCase{"HexBadDigit",          "$FG",          std::nullopt},
    CellCase{"HexTrailingSpace",     "$F ",          std::nullopt},
    CellCase{"HexWithSpaces",        "  -x7fffffff", -2147483647},
    CellCase{"NulInside",            std::string("1\0" "2", 3), std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(IntegerCellWrite, PlainDecimal)
{
    EXPECT_EQ(WriteIntegerCell(0), "0");
    EXPECT_EQ(WriteIntegerCell(-12), "-12");
    EXPECT_EQ(WriteIntegerCell(29), "29");
    // The magnitude 2147483648 doesn't fit a signed 32-bit integer, so this row catches a writer
    // that negates in that width.
    EXPECT_EQ(WriteIntegerCell(INT32_MIN), "-2147483648");
    // The writer takes 64-bit values, a wider range than the reader, whose table refuses anything
    // above 2147483647.
    EXPECT_EQ(WriteIntegerCell(INT64_MAX), "9223372036854775807");
}

} // namespace
} // namespace runovnik
