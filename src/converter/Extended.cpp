#include "converter/Extended.h"

#include <bit>
#include <cstring>
#include <utility>

// 1 rounds ties away from zero, 2 forgets the bits below a result's last
// ones: faults the differential tests must catch.
#ifndef RUNOVNIK_EXTENDED_MUTANT
#define RUNOVNIK_EXTENDED_MUTANT 0
#endif

namespace runovnik {

namespace {

using U128 = Uint128;

// std::bit_cast, which the C++ library of emscripten's WebAssembly builds
// does not have yet.
template <class To, class From>
To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The exponent of a denormal's last bit, which is also the last bit of the
// smallest normal values.
constexpr std::int64_t kLowestLastBit = 1 - Extended::kBias - 63;

// Ties go to even: half is the highest dropped bit, below tells whether anything nonzero lies
// under it, and odd is the last kept bit. A tie after 101 goes up to 110, a tie after 100 stays.
bool RoundsUp(bool half, bool below, bool odd)
{
    if constexpr (RUNOVNIK_EXTENDED_MUTANT == 1)
        return half;
    return half && (below || odd);
}

// A finite nonzero value as significand * 2^exponent.
struct Unpacked {
    std::uint64_t Significand;
    std::int64_t Exponent;
};

Unpacked Unpack(Extended x)
{
    // A biased exponent of 0 has the same scale as 1, so a denormal unpacks like any other value,
    // only without its integer bit.
    const std::int64_t biased = x.Exponent() == 0 ? 1 : x.Exponent();
    return {x.Significand(), biased - Extended::kBias - 63};
}

// With the integer bit set, for the division.
Unpacked Normalized(Extended x)
{
    Unpacked u = Unpack(x);
    // The value must not be zero: 64 leading zeros would make the next shift as wide as the type,
    // which is undefined.
    const int zeros = std::countl_zero(u.Significand);
    u.Significand <<= zeros;
    u.Exponent -= zeros;
    return u;
}

Extended Zero(bool negative) { return Extended::FromBits(negative, 0, 0); }

} // namespace

// The position of the highest set bit counted from 1, and 0 for a zero value.
int BitLength(Uint128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// Rounds value * 2^exponent, where sticky stands for a nonzero rest below the last bit of value.
// The flag has no effect when value is zero or has no bits to drop, so a caller that sets it must
// supply at least 65 bits.
Extended Extended::Round(bool negative, U128 value, bool sticky, std::int64_t exponent)
{
    if constexpr (RUNOVNIK_EXTENDED_MUTANT == 2)
        sticky = false;
    if (value == 0)
        return Zero(negative);
    // The exponent of the result's last bit: 64 bits if the range allows,
    // fewer below the normal range.
    std::int64_t last = exponent + BitLength(value) - 64;
    if (last < kLowestLastBit)
        last = kLowestLastBit;
    const std::int64_t shift = last - exponent;

    U128 significand = 0;
    if (shift <= 0) {
        // Nothing is dropped here: the shift moves value up to 64 bits at most, so the result is
        // exact.
        significand = value << -shift;
    } else {
        bool half = false;
        bool below = sticky;
        if (shift <= 128) {
            // Shifting by the full 128 bits is undefined, so that case is written out. Bit 127 can
            // still be the half.
            significand = shift == 128 ? 0 : value >> shift;
            half = ((value >> (shift - 1)) & 1U) != 0;
            below = below || (value & ((U128{1} << (shift - 1)) - 1)) != 0;
        } else {
            // The value is below 2^128, less than half of a last place of 2^129 or more, so half
            // stays false.
            below = true;
        }
        if (RoundsUp(half, below, (significand & 1U) != 0))
            ++significand;
        // A carry out of 64 ones gives exactly 2^64, so halving it loses nothing.
        if (significand >> 64 != 0) {
            significand >>= 1;
            ++last;
        }
    }
    const auto bits = static_cast<std::uint64_t>(significand);
    // A denormal rounded up to the integer bit goes past this line and gets the biased exponent 1,
    // the smallest normal value.
    if (bits < kIntegerBit) // only at the bottom of the range
        return FromBits(negative, 0, bits);
    const std::int64_t biased = last + kBias + 63;
    if (biased >= kMaxExponent)
        return Infinity(negative);
    return FromBits(negative, static_cast<std::uint16_t>(biased), bits);
}

Extended Extended::FromInt64(std::int64_t value)
{
    if (value == 0)
        return {};
    const bool negative = value < 0;
    // Negated as unsigned, because the magnitude of INT64_MIN, 2^63, has no signed counterpart.
    const std::uint64_t magnitude = negative ? 0U - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The conversion is exact: 5 has 61 leading zeros, so its exponent is kBias + 2 and its
    // significand 5 << 61.
    const int zeros = std::countl_zero(magnitude);
    return FromBits(negative, static_cast<std::uint16_t>(kBias + 63 - zeros), magnitude << zeros);
}

Extended Extended::FromDouble(double value)
{
    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<std::int64_t>((bits >> 52) & 0x7ffU);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff)
        return fraction == 0 ? Infinity(negative) : NaN();
    // A zero or denormal double is fraction * 2^-1074. Round normalizes it without loss and keeps
    // the sign of a zero.
    if (exponent == 0)
        return Round(negative, fraction, false, -1074);
    return FromBits(negative, static_cast<std::uint16_t>(exponent - 1023 + kBias),
                    kIntegerBit | fraction << 11);
}

std::optional<std::int64_t> Extended::RoundToInt64() const
{
    if (!IsFinite())
        return std::nullopt;
    if (IsZero())
        return 0;
    const auto [significand, exponent] = Unpack(*this);
    std::uint64_t magnitude = 0;
    if (exponent >= 0) {
        // At least 2^63: only -2^63 itself fits.
        if (exponent > 0 || significand != kIntegerBit || !negative_)
            return std::nullopt;
        return INT64_MIN;
    }
    const std::int64_t shift = -exponent;
    // With a larger shift the value is below one half and the magnitude stays 0. For 2.5 the shift
    // is 62, the magnitude 2 and the dropped part a tie, so the result is 2, while 3.5 gives 4.
    if (shift <= 64) {
        magnitude = shift == 64 ? 0 : significand >> shift;
        const bool half = ((significand >> (shift - 1)) & 1U) != 0;
        const bool below = (significand & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
        if (RoundsUp(half, below, (magnitude & 1U) != 0))
            ++magnitude;
    }
    // Checked after rounding, which can reach 2^63: 2^63 - 0.5 is a tie that goes up and is
    // refused, while its negative becomes INT64_MIN.
    if (magnitude > (negative_ ? kIntegerBit : kIntegerBit - 1))
        return std::nullopt;
    return negative_ ? static_cast<std::int64_t>(0U - magnitude) : static_cast<std::int64_t>(magnitude);
}

double Extended::ToDouble() const
{
    const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
    if (IsNaN())
        return BitCast<double>(sign | 0x7ff8'0000'0000'0000U);
    if (IsInfinite())
        return BitCast<double>(sign | 0x7ff0'0000'0000'0000U);
    if (IsZero())
        return BitCast<double>(sign);

    constexpr std::int64_t kLowestDoubleBit = -1074;
    const auto [significand, exponent] = Unpack(*this);
    std::int64_t last = exponent + (64 - std::countl_zero(significand)) - 53;
    if (last < kLowestDoubleBit)
        last = kLowestDoubleBit;
    const std::int64_t shift = last - exponent; // at least 11 bits go
    std::uint64_t kept = 0;
    bool half = false;
    if (shift <= 64) {
        kept = shift == 64 ? 0 : significand >> shift;
        half = ((significand >> (shift - 1)) & 1U) != 0;
    }
    // Beyond a shift of 64 the value is under half of the lowest double bit, so half stays false
    // and the result is a signed zero.
    const bool below = shift > 64 || (significand & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    if (RoundsUp(half, below, (kept & 1U) != 0))
        ++kept;
    if (kept >> 53 != 0) {
        kept >>= 1;
        ++last;
    }
    // A denormal that rounds up to 2^52 goes on to the normal case, where -1074 + 52 + 1023 gives
    // the biased exponent 1.
    if (kept < std::uint64_t{1} << 52) // denormal or zero
        return BitCast<double>(sign | kept);
    const std::int64_t biased = last + 52 + 1023;
    if (biased >= 0x7ff)
        return BitCast<double>(sign | 0x7ff0'0000'0000'0000U);
    return BitCast<double>(sign | static_cast<std::uint64_t>(biased) << 52 |
                                 (kept & ((std::uint64_t{1} << 52) - 1)));
}

Extended operator+(Extended a, Extended b)
{
    if (a.IsNaN() || b.IsNaN())
        return Extended::NaN();
    if (a.IsInfinite())
        return b.IsInfinite() && b.Negative() != a.Negative() ? Extended::NaN() : a;
    if (b.IsInfinite())
        return b;
    if (a.IsZero())
        return b.IsZero() ? Zero(a.Negative() && b.Negative()) : b;
    if (b.IsZero())
        return a;

    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    bool xNegative = a.Negative();
    bool yNegative = b.Negative();
    // Only the operand with the smaller exponent is shifted right, so it has to be y; the signs
    // must move along with their values.
    if (x.Exponent < y.Exponent) {
        std::swap(x, y);
        std::swap(xNegative, yNegative);
    }
    // 63 guard bits below x keep the sum under 2^128 and every rounding
    // position exact; what falls off y below them is only a sticky bit.
    const std::int64_t gap = x.Exponent - y.Exponent;
    const U128 wide = U128{x.Significand} << 63;
    U128 aligned = 0;
    bool lost = false;
    // The shifted y is below 2^127, so from a gap of 127 on nothing of it is left but the sticky
    // bit.
    if (gap < 127) {
        aligned = (U128{y.Significand} << 63) >> gap;
        // The 63 guard bits absorb the first 63 places of the gap, so bits fall off only beyond
        // them.
        lost = gap > 63 && (y.Significand & ((std::uint64_t{1} << (gap - 63)) - 1)) != 0;
    } else {
        lost = true;
    }
    const std::int64_t exponent = x.Exponent - 63;
    if (xNegative == yNegative)
        return Extended::Round(xNegative, wide + aligned, lost, exponent);
    // A sticky bit subtracted: x - (y + e) with 0 < e < 1 is
    // (x - y - 1) + (1 - e), a whole part and a nonzero remainder.
    if (wide > aligned)
        return Extended::Round(xNegative, wide - aligned - (lost ? 1 : 0), lost, exponent);
    if (wide < aligned) // equal exponents, so nothing was lost
        return Extended::Round(yNegative, aligned - wide, false, exponent);
    // Equal magnitudes with opposite signs cancel to plus zero, whichever operand was negative.
    return Zero(false);
}

Extended operator*(Extended a, Extended b)
{
    const bool negative = a.Negative() != b.Negative();
    if (a.IsNaN() || b.IsNaN())
        return Extended::NaN();
    if (a.IsInfinite() || b.IsInfinite())
        return a.IsZero() || b.IsZero() ? Extended::NaN() : Extended::Infinity(negative);
    if (a.IsZero() || b.IsZero())
        return Zero(negative);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The product of two 64-bit significands fits 128 bits exactly, so Round does the only
    // rounding.
    return Extended::Round(negative, U128{x.Significand} * y.Significand, false, x.Exponent + y.Exponent);
}

Extended operator/(Extended a, Extended b)
{
    const bool negative = a.Negative() != b.Negative();
    if (a.IsNaN() || b.IsNaN())
        return Extended::NaN();
    if (a.IsInfinite())
        return b.IsInfinite() ? Extended::NaN() : Extended::Infinity(negative);
    if (b.IsInfinite())
        return Zero(negative);
    if (b.IsZero())
        return a.IsZero() ? Extended::NaN() : Extended::Infinity(negative);
    if (a.IsZero())
        return Zero(negative);

    const Unpacked x = Normalized(a);
    const Unpacked y = Normalized(b);
    // 66 quotient bits or more: the 64 kept, the rounding bit and one to
    // spare; the remainder says whether anything lies below them.
    const U128 numerator = U128{x.Significand} << 64;
    // A numerator shifted by 66 would not fit 128 bits, so the division goes in two steps: this
    // one gives 64 or 65 bits, and the remainder times four gives two more. Those 64 + 2 places
    // come off the exponent at the end.
    const U128 first = numerator / y.Significand;
    const U128 rest = (numerator % y.Significand) << 2;
    const U128 quotient = first << 2 | rest / y.Significand;
    const bool sticky = rest % y.Significand != 0;
    return Extended::Round(negative, quotient, sticky, x.Exponent - y.Exponent - 66);
}

std::partial_ordering operator<=>(Extended a, Extended b)
{
    if (a.IsNaN() || b.IsNaN())
        return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero())
        return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative())
        return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // With the exponent above the significand, the number orders as the magnitude does, infinity
    // included; for two negative values the order is reversed.
    const U128 x = U128{a.Exponent()} << 64 | a.Significand();
    const U128 y = U128{b.Exponent()} << 64 | b.Significand();
    return a.Negative() ? y <=> x : x <=> y;
}

} // namespace runovnik
