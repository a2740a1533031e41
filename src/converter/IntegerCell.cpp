/*
 * Turns sheet cells between text and 32-bit numbers and checks row numbers. Reading strips spaces
 * and one sign, parses an unsigned magnitude or bit pattern, and negates last, so decimal and
 * hexadecimal share the sign step. Adding to a cell chains the reader, the wrapping sum and the
 * writer.
 */
#include "converter/IntegerCell.h"

#include "converter/CalcError.h"
#include "converter/Int32.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace runovnik {

namespace {

std::optional<unsigned> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// Magnitude of a run of digits, or nothing when a digit is missing, a stray
// character follows or the magnitude leaves its range.
std::optional<std::uint32_t> ReadDecimal(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Before this step value is at most limit, so ten times it plus nine fits easily in 64
        // bits and the check below sees the true magnitude.
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Up to eight significant hexadecimal digits make a 32-bit pattern.
std::optional<std::uint32_t> ReadHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
        // Leading zeros leave value at zero, so "$00000000FF" still reads as 255; a ninth
        // significant digit is refused.
        if (value > 0xFFFF'FFFFU)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::int32_t ReadIntegerCell(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::int32_t> value;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        // The pattern's top bit becomes the sign: "$FFFFFFFF" reads as -1 and "-$FFFFFFFF" as 1.
        if (const auto pattern = ReadHex(rest.substr(1)))
            value = static_cast<std::int32_t>(*pattern);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        if (const auto pattern = ReadHex(rest.substr(2)))
            value = static_cast<std::int32_t>(*pattern);
    } else {
        // Negatives reach one further: "-2147483648" has the magnitude 0x80000000, whose pattern
        // is already the lowest value, and WrapNeg leaves it unchanged.
        const std::uint32_t limit = negative ? 0x8000'0000U : 0x7FFF'FFFFU;
        if (const auto magnitude = ReadDecimal(rest, limit)) {
            // The sign is applied below, so read the magnitude as a pattern.
            value = static_cast<std::int32_t>(*magnitude);
        }
    }
    if (!value)
        throw NotAnInteger(text);
    return negative ? WrapNeg(*value) : *value;
}

std::string WriteIntegerCell(std::int64_t value)
{
    // The longest 64-bit value takes 20 characters with its sign, so to_chars has room; it writes
    // no terminator, hence the end pointer below.
    char buffer[24];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return {buffer, result.ptr};
}

void AddToCell(std::string& cell, std::int32_t delta)
{
    cell = WriteIntegerCell(WrapAdd(ReadIntegerCell(cell), delta));
}

std::size_t RowIndex(int row, std::size_t rows)
{
    // Testing for less than 1 first keeps a negative row from being cast to a huge unsigned
    // number.
    if (row < 1 || static_cast<std::size_t>(row) > rows)
        throw std::out_of_range("no such row");
    return static_cast<std::size_t>(row - 1);
}

} // namespace runovnik
