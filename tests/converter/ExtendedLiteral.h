#pragma once

#include "converter/Extended.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace runovnik {

// An exact extended value written as a hexadecimal floating literal
// (0x8.f5c28f5c28f5c29p-3_x) or a decimal integer (10_x), so that the
// tables read the same on any processor, whatever its long double.
inline Extended operator""_x(const char* literal)
{
    std::string_view text = literal;
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    Uint128 significand = 0;
    std::int64_t exponent = 0;
    bool fraction = false;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char c = text.front();
        if (c == '\'')
            continue;
        if (c == '.') {
            fraction = true;
            continue;
        }
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        if (significand >> 100 != 0)
            throw std::invalid_argument(literal);
        significand = significand * (hex ? 16 : 10) + static_cast<unsigned>(digit);
        if (fraction)
            exponent -= 4;
    }
    if (!text.empty()) {
        if (text.front() != 'p' && text.front() != 'P')
            throw std::invalid_argument(literal);
        text.remove_prefix(1);
        const bool negative = text.starts_with('-');
        if (negative || text.starts_with('+'))
            text.remove_prefix(1);
        std::int64_t power = 0;
        for (const char c : text)
            power = power * 10 + (c - '0');
        exponent += negative ? -power : power;
    }
    std::uint64_t low = 0;
    while (significand >> 64 != 0) {
        low |= static_cast<std::uint64_t>(significand & 1U);
        significand >>= 1;
        ++exponent;
    }
    if (low != 0)
        throw std::invalid_argument(literal); // more than 64 bits
    return Extended::Round(false, significand, false, exponent);
}

// The fields, enough to tell two results apart in a failure.
inline std::ostream& operator<<(std::ostream& out, Extended x)
{
    const auto flags = out.flags();
    out << (x.Negative() ? "-" : "+") << std::hex << "0x" << x.Significand() << std::dec << " exponent "
        << x.Exponent();
    out.flags(flags);
    return out;
}

} // namespace runovnik
