#pragma once

#include "converter/Extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runovnik {

// 0.digits times 10^scale, digits being significant ones (the first not 0),
// correctly rounded to the format; a value below its range becomes a
// denormal or zero, one beyond it gives nothing.
[[nodiscard]] std::optional<Extended> ExtendedFromDecimal(bool negative, std::string_view digits, std::int64_t scale);

struct DecimalDigits {
    std::string Digits; // significant digits, no trailing zeros
    int Exponent;       // the value is 0.Digits times 10^Exponent
};

// A positive finite value rounded to `count` significant digits (at most
// 19), a remainder of half a unit or more rounding up.
[[nodiscard]] DecimalDigits RoundToDigits(Extended magnitude, int count);

} // namespace runovnik
