#include "converter/Amount.h"
#include "converter/BonusScale.h"
#include "converter/CalcError.h"
#include "converter/Converter.h"
#include "converter/ExtendedDecimal.h"
#include "converter/ExtendedLog.h"
#include "ExtendedLiteral.h"
#include "MpfrReference.h"
#include "TestRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace runovnik {
namespace {

using fixtures::Random;

class AgainstMpfr : public ::testing::Test {
protected:
    static void SetUpTestSuite() { mpfr::UseExtendedRange(); }
};

// Any positive finite value, denormals included; one in four near 1.
Extended Positive(Random& random)
{
    const bool nearOne = random.Below(4) == 0;
    const auto exponent =
        static_cast<std::uint16_t>(nearOne ? Extended::kBias - 1 + random.Below(2) : random.Below(0x7fff));
    const std::uint64_t significand = random.Next();
    return Extended::FromBits(false, exponent,
                              exponent == 0 ? significand & ~Extended::kIntegerBit : significand | Extended::kIntegerBit);
}

void ExpectLogAsMpfr(Extended x, const std::string& name)
{
    const Extended expected = mpfr::Log(x);
    EXPECT_TRUE(Log(x).Identical(expected)) << name << ": ln " << x << " is " << expected << ", not " << Log(x);
}

TEST_F(AgainstMpfr, LogOfEdgeArguments)
{
    const Extended smallestNormal = Extended::FromBits(false, 1, Extended::kIntegerBit);
    const std::vector<std::pair<const char*, Extended>> rows = {
        {"OneUlpAboveOne", 0x8000000000000001p-63_x},
        {"LargestBelowOne", 0xffffffffffffffffp-64_x},
        {"TwoUlpsBelowOne", 0xfffffffffffffffep-64_x},
        {"Two", 2_x},
        {"Half", 0x1p-1_x},
        {"Base", kBonusBase},
        {"Ten", 10_x},
        {"Hundred", 100_x},
        {"LargestInt32", 2147483647_x},
        {"Largest", Extended::Max()},
        {"SmallestNormal", smallestNormal},
        {"LargestDenormal", Extended::FromBits(false, 0, ~Extended::kIntegerBit)},
        {"SmallestDenormal", Extended::TrueMin()},
        {"LargestDouble", Extended::FromBits(false, Extended::kBias + 1023, 0xfffffffffffff800)},
    };
    for (const auto& [name, x] : rows)
        ExpectLogAsMpfr(x, name);
    EXPECT_TRUE(Log(1_x).Identical(0_x));
}

// Where the reduction switches from one row of its table to the next, and
// one ulp either side.
TEST_F(AgainstMpfr, LogAtTheReductionsEdges)
{
    for (std::uint64_t row = 1; row < 128; ++row) {
        const std::uint64_t edge = (128 + row) << 56;
        for (const std::uint64_t significand : {edge - 1, edge, edge + 1})
            for (const std::uint16_t exponent : {std::uint16_t{Extended::kBias}, std::uint16_t{Extended::kBias - 1},
                                                 std::uint16_t{0x7ffe}})
                ExpectLogAsMpfr(Extended::FromBits(false, exponent, significand), "row " + std::to_string(row));
    }
}

// x = exp(y) rounded, for y a midpoint between two extended values: ln x
// is within about 2^-64 of y, a tiny part of y's last place once |y| is
// large, so an answer off by a hair rounds the wrong way.
TEST_F(AgainstMpfr, LogNextToMidpoints)
{
    Random random(11);
    mpfr::Number midpoint(66);
    mpfr::Number x;
    int checked = 0;
    while (checked < 20'000) {
        const std::uint64_t significand = random.Next() | Extended::kIntegerBit;
        const auto power = static_cast<long>(random.Below(78)) - 64; // |y| from 2^-64 to 2^14
        mpfr::Integer odd;
        mpz_import(odd.get(), 1, 1, sizeof significand, 0, 0, &significand);
        mpz_mul_2exp(odd.get(), odd.get(), 1);
        mpz_add_ui(odd.get(), odd.get(), 1);
        mpfr_set_z_2exp(midpoint.get(), odd.get(), power - 64, MPFR_RNDN);
        if (random.Coin())
            mpfr_neg(midpoint.get(), midpoint.get(), MPFR_RNDN);
        mpfr::Subnormalize(x, mpfr_exp(x.get(), midpoint.get(), MPFR_RNDN));
        const Extended argument = mpfr::Get(x);
        if (!argument.IsFinite() || argument.IsZero() || argument == 1_x)
            continue;
        ExpectLogAsMpfr(argument, "near a midpoint");
        ++checked;
    }
}

TEST_F(AgainstMpfr, LogOfAMillionRandomArguments)
{
    Random random(12);
    int differences = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const Extended x = Positive(random);
        if (!Log(x).Identical(mpfr::Log(x)) && ++differences <= 5)
            ADD_FAILURE() << "ln " << x << " is " << mpfr::Log(x) << ", not " << Log(x);
    }
    EXPECT_EQ(differences, 0);
}

// The precisions of the retry, which the bounds above rarely call on.
TEST_F(AgainstMpfr, LogAtEachWorkingPrecision)
{
    Random random(13);
    for (int i = 0; i < 5'000; ++i) {
        const Extended x = Positive(random);
        const Extended expected = mpfr::Log(x);
        for (const int level : {0, 1, 2})
            EXPECT_TRUE(LogAtLevel(x, level).Identical(expected)) << "level " << level << ", ln " << x;
    }
}

// ParseAmount's result, or infinity where it refuses the value as beyond
// the range.
Extended Read(const std::string& text)
{
    try {
        return ParseAmount(text, ".");
    } catch (const CalcError&) {
        return Extended::Infinity();
    }
}

std::string DecimalText(mpfr::Integer& digits, long exponent)
{
    std::string text(mpz_sizeinbase(digits.get(), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, digits.get());
    text.resize(text.find('\0'));
    return text + "e" + std::to_string(exponent);
}

// Every midpoint between two neighbouring values written out in full, and
// its neighbours one unit in its last digit away: ties go to the even
// significand, the rest to the nearer value.
TEST_F(AgainstMpfr, ReadingMidpointsExactly)
{
    Random random(21);
    for (int i = 0; i < 1'200; ++i) {
        Extended x = Positive(random);
        if (i % 4 == 0) // most of them short enough to read often
            x = Extended::FromBits(false, static_cast<std::uint16_t>(Extended::kBias - 200 + random.Below(400)),
                                   x.Significand() | Extended::kIntegerBit);
        if (i < 3)
            x = std::vector{Extended::Max(), Extended::TrueMin(), Extended()}[static_cast<std::size_t>(i)];
        const long exponent = (x.Exponent() == 0 ? 1 : x.Exponent()) - Extended::kBias - 63 - 1;
        mpfr::Integer digits;
        const std::uint64_t significand = x.Significand();
        mpz_import(digits.get(), 1, 1, sizeof significand, 0, 0, &significand);
        mpz_mul_2exp(digits.get(), digits.get(), 1);
        mpz_add_ui(digits.get(), digits.get(), 1);
        long decimalExponent = 0;
        if (exponent >= 0) {
            mpz_mul_2exp(digits.get(), digits.get(), static_cast<mp_bitcnt_t>(exponent));
        } else {
            mpfr::Integer five;
            mpz_ui_pow_ui(five.get(), 5, static_cast<unsigned long>(-exponent));
            mpz_mul(digits.get(), digits.get(), five.get());
            decimalExponent = exponent;
        }
        for (const int step : {0, 1, -1}) {
            mpfr::Integer neighbour;
            mpz_set(neighbour.get(), digits.get());
            if (step > 0)
                mpz_add_ui(neighbour.get(), neighbour.get(), 1);
            if (step < 0)
                mpz_sub_ui(neighbour.get(), neighbour.get(), 1);
            const std::string text = DecimalText(neighbour, decimalExponent);
            const Extended expected = mpfr::Read(text);
            EXPECT_TRUE(Read(text).Identical(expected))
                << "the midpoint above " << x << (step == 0 ? "" : step > 0 ? " plus a unit" : " minus a unit")
                << ": " << expected << ", not " << Read(text);
        }
    }
}

// Random texts, mostly of the length a user types, over the whole range and
// a little beyond it.
TEST_F(AgainstMpfr, ReadingAMillionRandomTexts)
{
    Random random(22);
    int differences = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::size_t length = 1 + random.Below(random.Below(8) == 0 ? 45 : 20);
        std::string digits(length, '0');
        for (char& digit : digits)
            digit = static_cast<char>('0' + random.Below(10));
        const std::size_t point = 1 + random.Below(length);
        std::string text = digits.substr(0, point);
        if (point < length)
            text += "." + digits.substr(point);
        const std::uint64_t kind = random.Below(10);
        const long exponent = kind < 5   ? static_cast<long>(random.Below(61)) - 30
                              : kind < 9 ? static_cast<long>(random.Below(9901)) - 4960
                                         : (random.Coin() ? 4930L : -4970L) + static_cast<long>(random.Below(25));
        text += "e" + std::to_string(exponent);
        const Extended expected = mpfr::Read(text);
        if (!Read(text).Identical(expected) && ++differences <= 5)
            ADD_FAILURE() << text << " reads " << expected << ", not " << Read(text);
    }
    EXPECT_EQ(differences, 0);
}

// 15 significant digits of the exact value by GMP's integers: value times
// 10^(15 - E) divided out, a remainder of half or more rounding up.
std::pair<std::string, int> WrittenByGmp(Extended x)
{
    const std::uint64_t significand = x.Significand();
    const long power2 = (x.Exponent() == 0 ? 1 : x.Exponent()) - Extended::kBias - 63;
    mpfr::Integer whole;
    mpz_import(whole.get(), 1, 1, sizeof significand, 0, 0, &significand);
    for (long exponent = static_cast<long>(std::floor(static_cast<double>(power2 + 63) * 0.30102999566398120)) - 1;;
         ++exponent) {
        // The value is below 10^exponent: find the first exponent for which
        // it is, then take 15 digits below it.
        mpfr::Integer numerator;
        mpfr::Integer divisor;
        mpz_set(numerator.get(), whole.get());
        mpz_set_ui(divisor.get(), 1);
        const long digits = 15 - exponent;
        if (power2 >= 0)
            mpz_mul_2exp(numerator.get(), numerator.get(), static_cast<mp_bitcnt_t>(power2));
        else
            mpz_mul_2exp(divisor.get(), divisor.get(), static_cast<mp_bitcnt_t>(-power2));
        mpfr::Integer ten;
        mpz_ui_pow_ui(ten.get(), 10, static_cast<unsigned long>(digits < 0 ? -digits : digits));
        mpz_mul(digits >= 0 ? numerator.get() : divisor.get(), digits >= 0 ? numerator.get() : divisor.get(),
                ten.get());
        mpfr::Integer quotient;
        mpfr::Integer remainder;
        mpz_fdiv_qr(quotient.get(), remainder.get(), numerator.get(), divisor.get());
        if (mpz_sizeinbase(quotient.get(), 10) > 15 && mpz_cmp_ui(quotient.get(), 999'999'999'999'999U) > 0)
            continue;
        mpz_mul_2exp(remainder.get(), remainder.get(), 1);
        int exponentOut = static_cast<int>(exponent);
        if (mpz_cmp(remainder.get(), divisor.get()) >= 0) {
            mpz_add_ui(quotient.get(), quotient.get(), 1);
            if (mpz_cmp_ui(quotient.get(), 999'999'999'999'999U) > 0) {
                mpz_set_ui(quotient.get(), 100'000'000'000'000U);
                ++exponentOut;
            }
        }
        std::string text = std::to_string(mpz_get_ui(quotient.get()));
        text.erase(text.find_last_not_of('0') + 1);
        return {text, exponentOut};
    }
}

// Writing: random values over the whole range, and exact ties at the 16th
// digit, which round up.
TEST_F(AgainstMpfr, WritingFifteenDigitsAsGmp)
{
    Random random(31);
    for (int i = 0; i < 100'000; ++i) {
        Extended x = Positive(random);
        if (i % 4 == 1) // a whole number of 16 digits ending in 5
            x = Extended::FromInt64(static_cast<std::int64_t>(100'000'000'000'000U + random.Below(900'000'000'000'000U)) * 10 + 5);
        if (i % 4 == 2) // 15 digits and a half
            x = Extended::FromInt64(static_cast<std::int64_t>(100'000'000'000'000U + random.Below(900'000'000'000'000U)) * 2 + 1) *
                0x1p-1_x;
        const auto [digits, exponent] = WrittenByGmp(x);
        const DecimalDigits ours = RoundToDigits(x, 15);
        EXPECT_EQ(ours.Digits, digits) << x;
        EXPECT_EQ(ours.Exponent, exponent) << x;
    }
}

// The bonus "<" gives, each step done by MPFR with the converter's
// roundings: read to extended, then a double, ln, minus shift times
// ln(1.122), divided by ln(1.122), to the nearest integer.
long BonusByMpfr(const std::string& text, long shift, const mpfr::Number& lnBase)
{
    mpfr::Number value;
    mpfr::Subnormalize(value, mpfr_strtofr(value.get(), text.c_str(), nullptr, 10, MPFR_RNDN));
    mpfr_set_d(value.get(), mpfr_get_d(value.get(), MPFR_RNDN), MPFR_RNDN);
    mpfr::Number q;
    mpfr_log(q.get(), value.get(), MPFR_RNDN);
    mpfr::Number shifted;
    mpfr_mul_si(shifted.get(), lnBase.get(), shift, MPFR_RNDN);
    mpfr_sub(q.get(), q.get(), shifted.get(), MPFR_RNDN);
    mpfr_div(q.get(), q.get(), lnBase.get(), MPFR_RNDN);
    mpfr_rint(q.get(), q.get(), MPFR_RNDN);
    return mpfr_get_si(q.get(), MPFR_RNDN);
}

std::string Text(mpfr_srcptr amount)
{
    char buffer[64];
    mpfr_snprintf(buffer, sizeof buffer, "%.24Re", amount);
    return buffer;
}

// The amounts within 1e-11 to 1e-18 of the boundary between two bonuses,
// and the two doubles either side of it, the closest "<" can be given.
TEST_F(AgainstMpfr, AmountsNextToABoundaryBetweenBonuses)
{
    mpfr::Number base;
    mpfr::Set(base, kBonusBase);
    mpfr::Number lnBase(1024);
    mpfr_log(lnBase.get(), base.get(), MPFR_RNDN);
    mpfr::Number lnBase64;
    mpfr_log(lnBase64.get(), base.get(), MPFR_RNDN);

    struct Scale {
        const char* name;
        long shift;
        void (*Back)(ConverterCells&, std::string_view);
        std::string ConverterCells::*Amount;
        std::string ConverterCells::*Bonus;
    };
    const Scale scales[] = {{"metres", 0, &MetresToBonus, &ConverterCells::Metres, &ConverterCells::DistanceBonus},
                            {"kilograms", 20, &KilogramsToBonus, &ConverterCells::Kilograms, &ConverterCells::MassBonus}};
    int cases = 0;
    for (const Scale& scale : scales) {
        for (long bonus = -60; bonus <= 330; ++bonus) {
            // The amount whose bonus is exactly bonus + 1/2.
            mpfr::Number boundary(1024);
            mpfr_mul_d(boundary.get(), lnBase.get(), static_cast<double>(bonus + scale.shift) + 0.5, MPFR_RNDN);
            mpfr_exp(boundary.get(), boundary.get(), MPFR_RNDN);

            std::vector<std::string> amounts;
            for (int digits = 11; digits <= 18; ++digits) {
                for (const int side : {-1, 1}) {
                    mpfr::Number factor(1024);
                    mpfr_set_ui(factor.get(), 10, MPFR_RNDN);
                    mpfr_pow_si(factor.get(), factor.get(), -digits, MPFR_RNDN);
                    mpfr_mul_si(factor.get(), factor.get(), side, MPFR_RNDN);
                    mpfr_add_ui(factor.get(), factor.get(), 1, MPFR_RNDN);
                    mpfr_mul(factor.get(), boundary.get(), factor.get(), MPFR_RNDN);
                    amounts.push_back(Text(factor.get()));
                    if (digits == 11) { // far enough for the side to decide
                        ASSERT_EQ(BonusByMpfr(amounts.back(), scale.shift, lnBase64), side < 0 ? bonus : bonus + 1)
                            << amounts.back();
                    }
                }
            }
            mpfr::Number nearest(53);
            mpfr_set(nearest.get(), boundary.get(), MPFR_RNDD);
            for (int step = 0; step < 2; ++step, mpfr_nextbelow(nearest.get()))
                amounts.push_back(Text(nearest.get()));
            mpfr_set(nearest.get(), boundary.get(), MPFR_RNDU);
            for (int step = 0; step < 2; ++step, mpfr_nextabove(nearest.get()))
                amounts.push_back(Text(nearest.get()));

            for (const std::string& text : amounts) {
                ConverterCells cells;
                std::string typed = text;
                typed[typed.find('.')] = ',';
                cells.*scale.Amount = typed;
                scale.Back(cells, ",");
                EXPECT_EQ(cells.*scale.Bonus, std::to_string(BonusByMpfr(text, scale.shift, lnBase64)))
                    << scale.name << " " << typed;
                ++cases;
            }
        }
    }
    EXPECT_EQ(cases, 2 * 391 * (8 * 2 + 4));
}

} // namespace
} // namespace runovnik
