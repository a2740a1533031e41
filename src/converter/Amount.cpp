#include "converter/Amount.h"

#include "converter/CalcError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>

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

std::string_view TakeDigits(std::string_view& rest)
{
    const auto end = std::find_if_not(rest.begin(), rest.end(), IsDigit);
    const auto count = static_cast<std::size_t>(end - rest.begin());
    const std::string_view digits = rest.substr(0, count);
    rest.remove_prefix(count);
    return digits;
}

// from_chars leaves the value alone on underflow; strtold in the C locale
// gives the denormal or zero it rounds to.
long double Underflowed(const std::string& text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, c);
}

// The magnitude of whole.fraction times 10^exponent, or nothing when it
// leaves the extended range.
std::optional<long double> Evaluate(std::string_view whole, std::string_view fraction, std::int64_t exponent)
{
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0L;
    const std::size_t last = digits.find_last_not_of('0');

    // The value is 0.(significant digits) times 10^scale.
    const std::int64_t scale =
        static_cast<std::int64_t>(whole.size()) - static_cast<std::int64_t>(first) + exponent;
    if (scale > kSurelyOverflows)
        return std::nullopt;
    if (scale < kSurelyUnderflows)
        return 0.0L;

    std::string normal = "0.";
    normal.append(digits, first, last - first + 1);
    normal += 'e';
    char buffer[24];
    normal.append(buffer, std::to_chars(std::begin(buffer), std::end(buffer), scale).ptr);

    long double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return scale > 0 ? std::nullopt : std::optional(Underflowed(normal));
    return value;
}

struct Decimal {
    std::string Digits; // significant digits, no trailing zeros
    int Exponent;       // the value is 0.Digits times 10^Exponent
};

// Scientific digits of a positive value, d.ddd...e±x, rounded to `precision`
// digits after the first.
std::string Scientific(long double magnitude, int precision)
{
    std::string text(static_cast<std::size_t>(precision) + 16, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::scientific, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

// Every digit of an extended value, which has at most about 11,500
// significant ones.
constexpr int kExactPrecision = 11'700;
// Enough digits beyond the 15th that only a value next to a tie is in doubt.
constexpr int kFirstPrecision = 24;

Decimal RoundTo15Digits(long double magnitude)
{
    std::string text = Scientific(magnitude, kFirstPrecision);
    // Digits 16 to 25 sit between the 15th and the rounding of the print.
    const std::string_view tail = std::string_view(text).substr(16, 10);
    if (tail == "5000000000" || tail == "4999999999")
        text = Scientific(magnitude, kExactPrecision);

    std::string digits;
    digits += text[0];
    digits.append(text, 2, 14);
    const bool roundUp = text[16] >= '5';
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    exponent += 1;

    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            exponent += 1;
        } else {
            digits[i - 1] = static_cast<char>(digits[i - 1] + 1);
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

} // namespace

long double ParseAmount(std::string_view text, std::string_view separator)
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
        for (const char c : TakeDigits(rest))
            exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
        if (negativeExponent)
            exponent = -exponent;
    }
    SkipBlanks(rest);
    if (!rest.empty())
        throw NotAFloat(text);

    const std::optional<long double> magnitude = Evaluate(whole, fraction, exponent);
    if (!magnitude)
        throw NotAFloat(text);
    return negative ? -*magnitude : *magnitude;
}

std::string FormatAmount(long double value, std::string_view separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Minus zero too: a sign before nothing would only puzzle.
    if (value == 0)
        return "0";

    std::string text = value < 0 ? "-" : "";
    const auto [digits, e] = RoundTo15Digits(std::fabs(value));
    const auto count = static_cast<int>(digits.size());
    if (e > 15 || e < -3) {
        text += digits[0];
        if (count > 1) {
            text.append(separator);
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e <= 0) {
        text += '0';
        text.append(separator);
        text.append(static_cast<std::size_t>(-e), '0');
        text += digits;
    } else if (count <= e) {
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
