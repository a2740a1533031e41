#include "converter/ExtendedDecimal.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace runovnik {

namespace {

using U128 = Uint128;

// A plain unsigned integer of 32-bit limbs, least significant first, just
// wide enough for exact decimal reading and writing.
class BigUint {
public:
    explicit BigUint(U128 value)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t part = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(part);
            carry = part >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOf10(std::int64_t power)
    {
        for (; power >= 9; power -= 9)
            MultiplyAdd(1'000'000'000, 0);
        std::uint32_t rest = 1;
        for (; power > 0; --power)
            rest *= 10;
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::int64_t bits)
    {
        if (limbs_.empty() || bits == 0)
            return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const auto part = static_cast<unsigned>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = limb << part | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    void ShiftRightOne()
    {
        std::uint32_t carry = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint32_t next = limbs_[i] << 31;
            limbs_[i] = limbs_[i] >> 1 | carry;
            carry = next;
        }
        Trim();
    }

    // Only with `other` not above this.
    void Subtract(const BigUint& other)
    {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t take = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
            borrow = limbs_[i] < take ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - take);
        }
        Trim();
    }

    [[nodiscard]] int Compare(const BigUint& other) const
    {
        if (limbs_.size() != other.limbs_.size())
            return limbs_.size() < other.limbs_.size() ? -1 : 1;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != other.limbs_[i])
                return limbs_[i] < other.limbs_[i] ? -1 : 1;
        return 0;
    }

    [[nodiscard]] std::int64_t BitLength() const
    {
        if (limbs_.empty())
            return 0;
        return 32 * static_cast<std::int64_t>(limbs_.size()) - std::countl_zero(limbs_.back());
    }

    [[nodiscard]] bool IsZero() const { return limbs_.empty(); }

    [[nodiscard]] std::optional<U128> Narrow() const
    {
        if (limbs_.size() > 4)
            return std::nullopt;
        U128 value = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            value = value << 32 | limbs_[i];
        return value;
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

struct Division {
    U128 Quotient;
    int Remainder; // twice the remainder compared with the divisor
    bool Exact;
};

// numerator / divisor for a quotient below 2^127.
Division Divide(BigUint numerator, BigUint divisor)
{
    const auto narrowNumerator = numerator.Narrow();
    const auto narrowDivisor = divisor.Narrow();
    if (narrowNumerator && narrowDivisor) {
        const U128 quotient = *narrowNumerator / *narrowDivisor;
        const U128 remainder = *narrowNumerator % *narrowDivisor;
        const U128 rest = *narrowDivisor - remainder; // remainder vs. half: 2r <=> d
        return {quotient, remainder < rest ? -1 : remainder == rest ? 0 : 1, remainder == 0};
    }
    U128 quotient = 0;
    const std::int64_t shift = numerator.BitLength() - divisor.BitLength();
    if (shift >= 0) {
        divisor.ShiftLeft(shift);
        for (std::int64_t bit = shift; bit >= 0; --bit) {
            quotient <<= 1;
            if (numerator.Compare(divisor) >= 0) {
                numerator.Subtract(divisor);
                quotient |= 1U;
            }
            if (bit > 0)
                divisor.ShiftRightOne();
        }
    }
    // The divisor has been shifted back to where it started.
    BigUint twice = numerator;
    twice.ShiftLeft(1);
    return {quotient, twice.Compare(divisor), numerator.IsZero()};
}

// The digits of a midpoint between two extended values number at most about
// 11,520, so digits after these only matter as "some nonzero digit".
constexpr std::size_t kDecidingDigits = 11'600;

} // namespace

std::optional<Extended> ExtendedFromDecimal(bool negative, std::string_view digits, std::int64_t scale)
{
    bool dropped = false;
    if (digits.size() > kDecidingDigits) {
        dropped = digits.find_first_not_of('0', kDecidingDigits) != std::string_view::npos;
        digits = digits.substr(0, kDecidingDigits);
    }
    BigUint numerator(0);
    for (std::size_t start = 0; start < digits.size(); start += 9) {
        const std::string_view chunk = digits.substr(start, 9);
        std::uint32_t factor = 1;
        std::uint32_t value = 0;
        for (const char digit : chunk) {
            factor *= 10;
            value = value * 10 + static_cast<std::uint32_t>(digit - '0');
        }
        numerator.MultiplyAdd(factor, value);
    }
    if (dropped)
        numerator.MultiplyAdd(10, 1);
    const std::int64_t power10 = scale - static_cast<std::int64_t>(digits.size()) - (dropped ? 1 : 0);

    BigUint divisor(1);
    if (power10 >= 0)
        numerator.MultiplyByPowerOf10(power10);
    else
        divisor.MultiplyByPowerOf10(-power10);
    // A quotient of 68 or 69 bits: 64 kept, the rounding bit and room; the
    // remainder stands for everything after.
    const std::int64_t shift = 68 + divisor.BitLength() - numerator.BitLength();
    if (shift >= 0)
        numerator.ShiftLeft(shift);
    else
        divisor.ShiftLeft(-shift);
    const Division d = Divide(std::move(numerator), std::move(divisor));
    const Extended value = Extended::Round(negative, d.Quotient, !d.Exact, -shift);
    if (value.IsInfinite())
        return std::nullopt;
    return value;
}

DecimalDigits RoundToDigits(Extended magnitude, int count)
{
    std::uint64_t significand = magnitude.Significand();
    std::int64_t power2 = (magnitude.Exponent() == 0 ? 1 : magnitude.Exponent()) - Extended::kBias - 63;
    const int zeros = std::countl_zero(significand);
    significand <<= zeros;
    power2 -= zeros;

    // 10^(E-1) <= value < 10^E; from the leading bit E is this or one more.
    constexpr std::int64_t kLog10Of2 = 301'029'995'663'981; // times 10^15
    constexpr std::int64_t kScale = 1'000'000'000'000'000;
    const std::int64_t leading = (power2 + 63) * kLog10Of2;
    std::int64_t exponent = (leading - (leading < 0 ? kScale - 1 : 0)) / kScale + 1;
    std::uint64_t limit = 1;
    for (int i = 0; i < count; ++i)
        limit *= 10;

    for (;;) {
        const std::int64_t power10 = count - exponent;
        BigUint numerator(significand);
        BigUint divisor(1);
        numerator.ShiftLeft(std::max<std::int64_t>(power2, 0));
        divisor.ShiftLeft(std::max<std::int64_t>(-power2, 0));
        if (power10 >= 0)
            numerator.MultiplyByPowerOf10(power10);
        else
            divisor.MultiplyByPowerOf10(-power10);
        const Division d = Divide(std::move(numerator), std::move(divisor));
        if (d.Quotient >= limit || d.Quotient < limit / 10) {
            exponent += d.Quotient >= limit ? 1 : -1;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(d.Quotient);
        if (d.Remainder >= 0 && ++digits == limit) {
            digits = limit / 10;
            ++exponent;
        }
        std::string text = std::to_string(digits);
        text.erase(text.find_last_not_of('0') + 1);
        return {text, static_cast<int>(exponent)};
    }
}

} // namespace runovnik
