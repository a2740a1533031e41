/*
 * Turns the text of an amount into an extended value and back. ParseAmount goes through the text
 * once from the left, with helpers that shorten its view as they consume it, and Evaluate turns
 * the collected digits and exponent into a magnitude. FormatAmount lays out the digits from
 * RoundToDigits as fixed or scientific text. Both directions describe a number as 0.ddd times a
 * power of ten.
 */
#include "converter/Amount.h"

#include "converter/CalcError.h"
#include "converter/ExtendedDecimal.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace runovnik {

namespace {

// Decimal exponents (of 0.ddd...) beyond these are far outside the extended
// range, so the digits need not be looked at.
constexpr std::int64_t kSurelyOverflows = 5000;
constexpr std::int64_t kSurelyUnderflows = -5000;
// Keeps a long run of exponent digits from overflowing the arithmetic.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view& rest)
{
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
}

// Consumes the leading run of digits, which may be empty. The result is a view into the caller's
// text, not a copy.
std::string_view TakeDigits(std::string_view& rest)
{
    const auto end = std::find_if_not(rest.begin(), rest.end(), IsDigit);
    const auto count = static_cast<std::size_t>(end - rest.begin());
    const std::string_view digits = rest.substr(0, count);
    rest.remove_prefix(count);
    return digits;
}

// The magnitude of whole.fraction times 10^exponent, or nothing when it
// leaves the extended range.
std::optional<Extended> Evaluate(std::string_view whole, std::string_view fraction, std::int64_t exponent)
{
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    // Leading zeros go into the scale instead of the conversion: 0.0125 joins to 00125, first is
    // 2, and the scale is 1 - 2 + 0 = -1, for 0.125 times 10^-1.
    const std::size_t first = digits.find_first_not_of('0');
    // Nothing but zeros, or no digits at all after a lone separator: zero, however large the
    // exponent.
    if (first == std::string::npos)
        return Extended();
    const std::size_t last = digits.find_last_not_of('0');

    // The value is 0.(significant digits) times 10^scale.
    const std::int64_t scale =
        static_cast<std::int64_t>(whole.size()) - static_cast<std::int64_t>(first) + exponent;
    if (scale > kSurelyOverflows)
        return std::nullopt;
    if (scale < kSurelyUnderflows)
        return Extended();
    return ExtendedFromDecimal(false, std::string_view(digits).substr(first, last - first + 1), scale);
}

} // namespace

Extended ParseAmount(std::string_view text, std::string_view separator)
{
    std::string_view rest = text;
    SkipBlanks(rest);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::string_view whole = TakeDigits(rest);
    std::string_view fraction;
    const bool hasSeparator = !separator.empty() && rest.starts_with(separator);
    if (hasSeparator) {
        rest.remove_prefix(separator.size());
        fraction = TakeDigits(rest);
    }
    // An empty text, a lone sign and an exponent with no number before it are refused here.
    if (whole.empty() && !hasSeparator)
        throw NotAFloat(text);

    std::int64_t exponent = 0;
    if (!rest.empty() && (rest.front() == 'E' || rest.front() == 'e')) {
        rest.remove_prefix(1);
        bool negativeExponent = false;
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            negativeExponent = rest.front() == '-';
            rest.remove_prefix(1);
        }
        // Capped after each digit, so no step goes beyond 10^13 + 9.
        for (const char c : TakeDigits(rest))
            exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
        if (negativeExponent)
            exponent = -exponent;
    }
    SkipBlanks(rest);
    // Leftovers such as a second separator or a letter refuse the whole text.
    if (!rest.empty())
        throw NotAFloat(text);

    const std::optional<Extended> magnitude = Evaluate(whole, fraction, exponent);
    if (!magnitude)
        throw NotAFloat(text);
    return negative ? -*magnitude : *magnitude;
}

std::string FormatAmount(Extended value, std::string_view separator)
{
    if (value.IsNaN())
        return "NAN";
    if (value.IsInfinite())
        return value.Negative() ? "-INF" : "INF";
    // Minus zero too: a sign before nothing would only puzzle.
    if (value.IsZero())
        return "0";

    std::string text = value.Negative() ? "-" : "";
    // The value is 0.digits times 10^e, so a positive e counts the places before the separator.
    const auto [digits, e] = RoundToDigits(value.Negative() ? -value : value, 15);
    const auto count = static_cast<int>(digits.size());
    if (e > 15 || e < -3) {
        // One digit moves in front of the separator, hence e - 1 below: digits 125 with e 18 give
        // 1.25E17.
        text += digits[0];
        if (count > 1) {
            text.append(separator);
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e <= 0) {
        // Here e runs from 0 down to -3: digits 125 with e -2 give 0.00125.
        text += '0';
        text.append(separator);
        text.append(static_cast<std::size_t>(-e), '0');
        text += digits;
    } else if (count <= e) {
        // A whole number, filled up to e places: digits 12 with e 4 give 1200.
        text += digits;
        text.append(static_cast<std::size_t>(e - count), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(e));
        text.append(separator);
        text.append(digits, static_cast<std::size_t>(e));
    }
    return text;
}

} // namespace runovnik
