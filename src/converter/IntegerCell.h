#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runovnik {

// Reads a cell that holds a whole number: leading spaces, one sign, then
// decimal digits or hexadecimal after "$", "x", "X", "0x" or "0X", and
// nothing after. Throws NotAnInteger quoting the whole text.
[[nodiscard]] std::int32_t ReadIntegerCell(std::string_view text);

// Plain decimal: "-" for negatives, no sign, zeros or separators otherwise.
[[nodiscard]] std::string WriteIntegerCell(std::int64_t value);

} // namespace runovnik
