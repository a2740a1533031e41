#include "converter/ExtendedDecimal.h"

#include <algorithm>
#include <array>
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

// A positive number known to lie between Low and Low + Slack ulps: a
// 192-bit significand with its top bit set (least significant limb first)
// times 2^Exponent. Every step truncates, so the truth is never below it.
struct Bounded {
    std::array<std::uint64_t, 3> Low;
    std::int64_t Exponent;
    std::uint64_t Slack;
};

Bounded Exact(U128 value)
{
    const int zeros = BitLength(value) < 128 ? 128 - BitLength(value) : 0;
    value <<= zeros;
    return {{0, static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64)}, -64 - zeros, 0};
}

// (1 + a)(1 + b) <= 1 + a + b + 1 ulp in relative terms for the slacks
// here, and a significand from 2^191 up makes an ulp at most 2^-191.
Bounded Multiply(const Bounded& a, const Bounded& b)
{
    std::array<std::uint64_t, 6> product{};
    for (std::size_t j = 0; j < 3; ++j) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const U128 part = U128{a.Low[i]} * b.Low[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint64_t>(part);
            carry = static_cast<std::uint64_t>(part >> 64);
        }
        product[j + 3] = carry;
    }
    Bounded result{{product[3], product[4], product[5]}, a.Exponent + b.Exponent + 192, 0};
    if (product[5] >> 63 == 0) { // one bit short of normal
        result.Low = {product[3] << 1 | product[2] >> 63, product[4] << 1 | product[3] >> 63,
                      product[5] << 1 | product[4] >> 63};
        --result.Exponent;
    }
    result.Slack = 2 * (a.Slack + b.Slack) + 2;
    return result;
}

// 10^power from below, by squaring; 1/10 truncated to 192 bits for the
// negative powers.
Bounded PowerOf10(std::int64_t power)
{
    Bounded base = Exact(10);
    if (power < 0) {
        // 2^195 / 10 = 0xcccc...cccc.cc..., truncated.
        base = {{0xcccc'cccc'cccc'ccccU, 0xcccc'cccc'cccc'ccccU, 0xcccc'cccc'cccc'ccccU}, -195, 1};
        power = -power;
    }
    Bounded result = Exact(1);
    for (auto bits = static_cast<std::uint64_t>(power); bits != 0; bits >>= 1) {
        if ((bits & 1U) != 0)
            result = Multiply(result, base);
        if (bits > 1)
            base = Multiply(base, base);
    }
    return result;
}

// The top 128 bits and whether anything lies below, for Extended::Round.
Extended RoundBounded(bool negative, const std::array<std::uint64_t, 3>& significand, std::int64_t exponent)
{
    return Extended::Round(negative, U128{significand[2]} << 64 | significand[1], significand[0] != 0, exponent + 64);
}

// The upper end of a bound, or nothing in the unlikely case that it carries
// out of the significand.
std::optional<std::array<std::uint64_t, 3>> High(const Bounded& b)
{
    std::array<std::uint64_t, 3> a = b.Low;
    std::uint64_t carry = b.Slack + 1;
    for (std::uint64_t& limb : a) {
        const U128 sum = U128{limb} + carry;
        limb = static_cast<std::uint64_t>(sum);
        carry = static_cast<std::uint64_t>(sum >> 64);
    }
    if (carry != 0)
        return std::nullopt;
    return a;
}

// The rounding of a value between the lower end of `below` and the upper
// end of `above`, when both ends round alike.
std::optional<Extended> RoundIfDecided(bool negative, const Bounded& below, const Bounded& above)
{
    const auto high = High(above);
    if (!high)
        return std::nullopt;
    const Extended low = RoundBounded(negative, below.Low, below.Exponent);
    if (!low.Identical(RoundBounded(negative, *high, above.Exponent)))
        return std::nullopt;
    return low;
}

// The integer part of a bounded end and its first fraction bit, for values
// from 1 to below 2^64.
std::optional<std::pair<std::uint64_t, bool>> Split(const std::array<std::uint64_t, 3>& a, std::int64_t exponent)
{
    const std::int64_t shift = -exponent;
    if (shift < 129 || shift > 191)
        return std::nullopt;
    const U128 top = U128{a[2]} << 64 | a[1];
    const auto whole = static_cast<std::uint64_t>(top >> (shift - 64));
    const std::int64_t half = shift - 1;
    return std::pair{whole, ((a[static_cast<std::size_t>(half / 64)] >> (half % 64)) & 1U) != 0};
}

// The digits of a midpoint between two extended values number at most about
// 11,520, so digits after these only matter as "some nonzero digit".
constexpr std::size_t kDecidingDigits = 11'600;

// The first 38 digits are exact in 128 bits; 10^power is known to about
// 2^-150, which decides the rounding for all but values next to a midpoint.
std::optional<Extended> QuickFromDecimal(bool negative, std::string_view digits, std::int64_t scale)
{
    constexpr std::size_t kExactDigits = 38;
    const std::size_t used = std::min(digits.size(), kExactDigits);
    U128 leading = 0;
    for (const char digit : digits.substr(0, used))
        leading = leading * 10 + static_cast<unsigned>(digit - '0');
    const bool more = digits.find_first_not_of('0', used) != std::string_view::npos;
    const Bounded power = PowerOf10(scale - static_cast<std::int64_t>(used));
    return RoundIfDecided(negative, Multiply(power, Exact(leading)), Multiply(power, Exact(leading + (more ? 1 : 0))));
}

// The digits rounded up if need be; a carry out of the first adds a digit
// place.
DecimalDigits Finished(std::uint64_t digits, bool roundUp, std::uint64_t limit, std::int64_t exponent)
{
    if (roundUp && ++digits == limit) {
        digits = limit / 10;
        ++exponent;
    }
    std::string text = std::to_string(digits);
    text.erase(text.find_last_not_of('0') + 1);
    return {text, static_cast<int>(exponent)};
}

} // namespace

std::optional<Extended> ExtendedFromDecimal(bool negative, std::string_view digits, std::int64_t scale)
{
    if (const auto quick = QuickFromDecimal(negative, digits, scale)) {
        if (quick->IsInfinite())
            return std::nullopt;
        return quick;
    }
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
        // Quickly from bounds on value * 10^power10 when both ends agree.
        const Bounded power = PowerOf10(power10);
        Bounded scaled = Multiply(Exact(significand), power);
        scaled.Exponent += power2;
        const auto high = High(scaled);
        const auto low = Split(scaled.Low, scaled.Exponent);
        if (high && low && low == Split(*high, scaled.Exponent)) {
            if (low->first >= limit || low->first < limit / 10) {
                exponent += low->first >= limit ? 1 : -1;
                continue;
            }
            return Finished(low->first, low->second, limit, exponent);
        }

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
        return Finished(static_cast<std::uint64_t>(d.Quotient), d.Remainder >= 0, limit, exponent);
    }
}

} // namespace runovnik
