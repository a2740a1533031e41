#pragma once

#include "converter/Extended.h"

#include <string>
#include <string_view>

namespace runovnik {

// Reads a decimal number: leading blanks, one sign, digits with at most one
// decimal separator (a lone separator reads as zero), an optional exponent
// "E" or "e" with its own sign and digits (none meaning 0), trailing blanks.
// The separator is the user's decimal symbol in UTF-8, never the other one.
// Throws NotAFloat quoting the whole text, also when the value leaves the
// extended range; a value too small for it is not a failure.
[[nodiscard]] Extended ParseAmount(std::string_view text, std::string_view separator);

// The general format with 15 significant digits: fixed notation for decimal
// exponents from -3 to 15, scientific otherwise, trailing zeros dropped.
[[nodiscard]] std::string FormatAmount(Extended value, std::string_view separator);

} // namespace runovnik
