#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace runovnik {

// GCC and Clang have it on 64-bit targets and in WebAssembly alike.
__extension__ typedef unsigned __int128 Uint128; // NOLINT(modernize-use-using): `using` takes no __extension__

// The number of significant bits of a value, 0 for zero.
[[nodiscard]] int BitLength(Uint128 value);

// The 80-bit extended format: a sign, a 15-bit biased exponent and a 64-bit
// significand whose integer bit is explicit, with denormals, infinities and
// NaN. Every operation rounds to nearest, ties to even, in integer arithmetic
// alone, so every processor and the browser compute the same digits.
class Extended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7fff; // infinities and NaN
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr Extended() = default; // +0

    // The raw fields; a significand without the integer bit is a denormal
    // only with exponent 0.
    static constexpr Extended FromBits(bool negative, std::uint16_t exponent, std::uint64_t significand)
    {
        Extended x;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended Infinity(bool negative = false) { return FromBits(negative, kMaxExponent, kIntegerBit); }
    static constexpr Extended NaN() { return FromBits(true, kMaxExponent, kIntegerBit | kIntegerBit >> 1); }
    static constexpr Extended Max() { return FromBits(false, kMaxExponent - 1, ~std::uint64_t{0}); }
    static constexpr Extended TrueMin() { return FromBits(false, 0, 1); }

    // Exact: every 64-bit integer fits the significand.
    [[nodiscard]] static Extended FromInt64(std::int64_t value);
    [[nodiscard]] static Extended FromDouble(double value);
    // value * 2^exponent rounded to the format, with `sticky` standing for
    // nonzero bits below value's last one.
    [[nodiscard]] static Extended Round(bool negative, Uint128 value, bool sticky, std::int64_t exponent);

    [[nodiscard]] constexpr bool Negative() const { return negative_; }
    [[nodiscard]] constexpr std::uint16_t Exponent() const { return exponent_; }
    [[nodiscard]] constexpr std::uint64_t Significand() const { return significand_; }

    [[nodiscard]] constexpr bool IsNaN() const { return exponent_ == kMaxExponent && significand_ != kIntegerBit; }
    [[nodiscard]] constexpr bool IsInfinite() const { return exponent_ == kMaxExponent && significand_ == kIntegerBit; }
    [[nodiscard]] constexpr bool IsFinite() const { return exponent_ != kMaxExponent; }
    [[nodiscard]] constexpr bool IsZero() const { return exponent_ == 0 && significand_ == 0; }
    [[nodiscard]] constexpr bool IsDenormal() const { return exponent_ == 0 && significand_ != 0; }

    // The nearest integer, ties to even, or nothing outside [-2^63, 2^63)
    // and for NaN.
    [[nodiscard]] std::optional<std::int64_t> RoundToInt64() const;
    // Rounded to 53 bits with the double's range: beyond it, infinity.
    [[nodiscard]] double ToDouble() const;

    [[nodiscard]] constexpr Extended operator-() const { return FromBits(!negative_, exponent_, significand_); }
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b) { return a + -b; }
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // Numeric order: -0 equals +0, NaN is unordered.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == std::partial_ordering::equivalent; }

    // The same bits, which tells -0 from +0 and one NaN from another.
    [[nodiscard]] constexpr bool Identical(Extended other) const
    {
        return negative_ == other.negative_ && exponent_ == other.exponent_ && significand_ == other.significand_;
    }

private:
    bool negative_ = false;
    std::uint16_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace runovnik
