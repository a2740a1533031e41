#pragma once

#include <cstddef>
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

// Reads the cell, adds with wrap-around and writes the sum back; a cell that
// holds no number throws and stays as it was.
void AddToCell(std::string& cell, std::int32_t delta);

// The index of row 1 ... rows of a sheet; throws std::out_of_range otherwise.
[[nodiscard]] std::size_t RowIndex(int row, std::size_t rows);

} // namespace runovnik
