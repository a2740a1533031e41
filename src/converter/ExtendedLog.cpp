#include "converter/ExtendedLog.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace runovnik {

namespace {

using U128 = Uint128;

// An unsigned fixed-point number of L 64-bit limbs, least significant first:
// the last limb is the integer part, the others the fraction. Every
// operation truncates, by less than one unit of the last limb (an ulp here).
template <std::size_t L>
using Fixed = std::array<std::uint64_t, L>;

template <std::size_t L>
void AddTo(Fixed<L>& a, const Fixed<L>& b)
{
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < L; ++i) {
        const U128 sum = U128{a[i]} + b[i] + carry;
        a[i] = static_cast<std::uint64_t>(sum);
        carry = static_cast<std::uint64_t>(sum >> 64);
    }
}

// a - b, with a not below b.
template <std::size_t L>
void SubtractFrom(Fixed<L>& a, const Fixed<L>& b)
{
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < L; ++i) {
        const std::uint64_t next = a[i] < b[i] || (a[i] == b[i] && borrow != 0) ? 1 : 0;
        a[i] = a[i] - b[i] - borrow;
        borrow = next;
    }
}

template <std::size_t L>
Fixed<L> Multiply(const Fixed<L>& a, const Fixed<L>& b)
{
    std::array<std::uint64_t, 2 * L> product{};
    for (std::size_t j = 0; j < L; ++j) {
        if (b[j] == 0)
            continue;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < L; ++i) {
            const U128 part = U128{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint64_t>(part);
            carry = static_cast<std::uint64_t>(part >> 64);
        }
        product[j + L] = carry;
    }
    Fixed<L> result{};
    for (std::size_t i = 0; i < L; ++i)
        result[i] = product[i + L - 1];
    return result;
}

template <std::size_t L>
Fixed<L> MultiplySmall(Fixed<L> a, std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < L; ++i) {
        const U128 part = U128{a[i]} * factor + carry;
        a[i] = static_cast<std::uint64_t>(part);
        carry = static_cast<std::uint64_t>(part >> 64);
    }
    return a;
}

template <std::size_t L>
Fixed<L> DivideSmall(Fixed<L> a, std::uint64_t divisor)
{
    std::uint64_t remainder = 0;
    for (std::size_t i = L; i-- > 0;) {
        const U128 part = U128{remainder} << 64 | a[i];
        a[i] = static_cast<std::uint64_t>(part / divisor);
        remainder = static_cast<std::uint64_t>(part % divisor);
    }
    return a;
}

template <std::size_t L>
Fixed<L> Whole(std::uint64_t value)
{
    Fixed<L> a{};
    a[L - 1] = value;
    return a;
}

template <std::size_t L>
bool IsZero(const Fixed<L>& a)
{
    // Not std::ranges: emscripten's C++ library has no range algorithms yet.
    return std::all_of(a.begin(), a.end(), [](std::uint64_t limb) { return limb == 0; });
}

// ln(p / q) for small integers p >= q > 0, from 2 atanh(s), s = (p-q)/(p+q):
// only small divisors, so every term is good to an ulp.
template <std::size_t L>
Fixed<L> LogOfRatio(std::uint64_t p, std::uint64_t q)
{
    const std::uint64_t difference = p - q;
    const std::uint64_t total = p + q;
    Fixed<L> power = DivideSmall(Whole<L>(difference), total);
    Fixed<L> sum{};
    for (std::uint64_t odd = 1;; odd += 2) {
        const Fixed<L> term = DivideSmall(power, odd);
        if (IsZero(term))
            break;
        AddTo(sum, term);
        power = DivideSmall(MultiplySmall(power, difference * difference), total * total);
    }
    return MultiplySmall(sum, 2);
}

// The reduction divides m in [1, 2) by about 1 + (i + 1/2)/128, where i is
// the 7 bits after its integer bit, by multiplying with a / 512, so that
// m * a / 512 lies within 3/512 of 1; the first row keeps m as it is.
constexpr std::size_t kRows = 128;

constexpr std::array<std::uint64_t, kRows> kReducers = [] {
    std::array<std::uint64_t, kRows> table{};
    table[0] = 512;
    for (std::size_t i = 1; i < kRows; ++i)
        table[i] = (262144 / (257 + 2 * i) + 1) / 2;
    return table;
}();

// Enough terms of ln(1 + t), |t| < 2^-7.4, that the rest is below an ulp.
constexpr std::size_t Terms(std::size_t limbs) { return 64 * (limbs - 1) / 7 + 2; }

template <std::size_t L>
struct LogConstants {
    Fixed<L> Ln2;
    std::array<Fixed<L>, kRows> LnReducer; // ln(512 / a)
    std::vector<Fixed<L>> Reciprocal;      // 1/k, from k = 1
};

// A limb more than needed, cut off: a constant is then good to 1 ulp,
// whatever the series' own rounding.
template <std::size_t L>
Fixed<L> Truncated(const Fixed<L + 1>& wide)
{
    Fixed<L> narrow{};
    for (std::size_t i = 0; i < L; ++i)
        narrow[i] = wide[i + 1];
    return narrow;
}

template <std::size_t L>
const LogConstants<L>& ConstantsAt()
{
    static const LogConstants<L> constants = [] {
        LogConstants<L> c{};
        c.Ln2 = Truncated<L>(LogOfRatio<L + 1>(2, 1));
        // Row by row from its neighbour: a ratio near 1 needs few terms, and
        // the guard limb takes the sum's roundings.
        Fixed<L + 1> running{};
        for (std::size_t i = 1; i < kRows; ++i) {
            AddTo(running, LogOfRatio<L + 1>(kReducers[i - 1], kReducers[i]));
            c.LnReducer[i] = Truncated<L>(running);
        }
        for (std::uint64_t k = 1; k <= Terms(L); ++k)
            c.Reciprocal.push_back(DivideSmall(Whole<L>(1), k));
        return c;
    }();
    return constants;
}

// A fixed-point magnitude rounded to the format.
template <std::size_t L>
Extended ToExtended(bool negative, const Fixed<L>& a)
{
    std::size_t top = L - 1;
    while (top > 0 && a[top] == 0)
        --top;
    constexpr auto kFractionBits = static_cast<std::int64_t>(64 * (L - 1));
    if (top == 0)
        return Extended::Round(negative, a[0], false, -kFractionBits);
    bool sticky = false;
    for (std::size_t i = 0; i + 1 < top; ++i)
        sticky = sticky || a[i] != 0;
    const U128 value = U128{a[top]} << 64 | a[top - 1];
    return Extended::Round(negative, value, sticky, 64 * static_cast<std::int64_t>(top - 1) - kFractionBits);
}

struct Reduced {
    std::int64_t Power2; // x = m * 2^Power2, m in [1, 2)
    std::size_t Row;     // of kReducers
    bool Below;          // m * a / 512 below 1
    U128 Distance;       // |m * a / 512 - 1| * 2^72, exact
};

// ln(x) with L limbs, or nothing when the error bound leaves the rounding
// open, so that more limbs must decide; `last` takes y's own rounding then.
template <std::size_t L>
std::optional<Extended> LogAt(const Reduced& r, bool last = false)
{
    const LogConstants<L>& c = ConstantsAt<L>();
    // |t| as a fraction: 72 bits below the point fit every width here.
    constexpr std::size_t kShift = 64 * (L - 1) - 72;
    Fixed<L> u{};
    u[kShift / 64] = static_cast<std::uint64_t>(r.Distance << (kShift % 64));
    const U128 upper = kShift % 64 == 0 ? r.Distance >> 64 : r.Distance >> (64 - kShift % 64);
    u[kShift / 64 + 1] = static_cast<std::uint64_t>(upper);
    if (kShift / 64 + 2 < L)
        u[kShift / 64 + 2] = static_cast<std::uint64_t>(upper >> 64);

    // Horner's rule on |ln(1 + t)| = u (1 -/+ u (1/2 -/+ u (1/3 ...))):
    // alternating above 1, all terms of one sign below it.
    const std::size_t terms = Terms(L);
    Fixed<L> h = c.Reciprocal[terms - 1];
    for (std::size_t k = terms - 1; k >= 1; --k) {
        const Fixed<L> product = Multiply(h, u); // u has zero limbs to skip
        h = c.Reciprocal[k - 1];
        if (r.Below)
            AddTo(h, product);
        else
            SubtractFrom(h, product);
    }
    const Fixed<L> series = Multiply(h, u);

    Fixed<L> lnM = c.LnReducer[r.Row];
    if (r.Below)
        SubtractFrom(lnM, series);
    else
        AddTo(lnM, series);

    const bool negative = r.Power2 < 0;
    const std::uint64_t twos = negative ? static_cast<std::uint64_t>(-r.Power2) : static_cast<std::uint64_t>(r.Power2);
    Fixed<L> y = MultiplySmall(c.Ln2, twos);
    if (negative)
        SubtractFrom(y, lnM); // |ln x| = |e| ln 2 - ln m, and ln m < ln 2
    else
        AddTo(y, lnM);

    // Each constant is good to 1 ulp, so e ln 2 to |e| ulps; the series
    // adds two per step, shrunk by u, and one for the rest.
    const std::uint64_t bound = 2 * twos + 16;
    Fixed<L> low = y;
    SubtractFrom(low, Fixed<L>{bound});
    Fixed<L> high = y;
    AddTo(high, Fixed<L>{bound});
    const Extended lower = ToExtended(negative, low);
    if (lower.Identical(ToExtended(negative, high)))
        return lower;
    if (last)
        return ToExtended(negative, y);
    return std::nullopt;
}

// The results for the arguments the series does not take.
std::optional<Extended> Special(Extended x)
{
    if (x.IsNaN() || (x.Negative() && !x.IsZero()))
        return Extended::NaN();
    if (x.IsZero())
        return Extended::Infinity(true);
    if (x.IsInfinite())
        return x;
    if (x == Extended::FromInt64(1))
        return Extended();
    return std::nullopt;
}

Reduced Reduce(Extended x)
{
    std::uint64_t m = x.Significand();
    std::int64_t power2 = x.Exponent() == 0 ? 1 - Extended::kBias : x.Exponent() - Extended::kBias;
    const int zeros = std::countl_zero(m);
    m <<= zeros;
    power2 -= zeros;

    Reduced r{};
    r.Power2 = power2;
    r.Row = static_cast<std::size_t>((m >> 56) & (kRows - 1));
    const U128 z = U128{m} * kReducers[r.Row];
    const U128 one = U128{1} << 72;
    r.Below = z < one;
    r.Distance = r.Below ? one - z : z - one;
    return r;
}

} // namespace

Extended Log(Extended x)
{
    if (const auto special = Special(x))
        return *special;
    const Reduced r = Reduce(x);
    // ln of a rational other than 1 is never a midpoint, so some precision
    // always decides; a midpoint within 2^-1000 of an argument's logarithm
    // would take far more arguments than the format has.
    if (const auto fast = LogAt<4>(r))
        return *fast;
    if (const auto wide = LogAt<9>(r))
        return *wide;
    return *LogAt<17>(r, true);
}

Extended LogAtLevel(Extended x, int level)
{
    if (const auto special = Special(x))
        return *special;
    const Reduced r = Reduce(x);
    if (level == 0)
        return *LogAt<4>(r, true);
    if (level == 1)
        return *LogAt<9>(r, true);
    return *LogAt<17>(r, true);
}

} // namespace runovnik
