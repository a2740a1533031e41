#pragma once

// The x87 unit's long double as the reference for the extended type, bit
// for bit; only on x86-64, where long double is that unit's format and
// computes in it, rounding to nearest, ties to even, at 64 bits.
#if !defined(__x86_64__)
#error "the x87 reference exists on x86-64 only"
#endif

#include "converter/Extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

namespace runovnik::x87 {

inline long double ToNative(Extended x)
{
    const std::uint64_t significand = x.Significand();
    const auto top = static_cast<std::uint16_t>(x.Exponent() | (x.Negative() ? 0x8000U : 0U));
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &top, sizeof top);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline Extended FromNative(long double value)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t top = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&top, bytes + sizeof significand, sizeof top);
    return Extended::FromBits((top & 0x8000U) != 0, static_cast<std::uint16_t>(top & 0x7fffU), significand);
}

enum class Operation { Add, Subtract, Multiply, Divide, Compare, FromInt64, RoundToInt64, ToDouble };
inline constexpr int kOperations = 8;

inline const char* NameOf(Operation operation)
{
    constexpr const char* kNames[] = {"add", "subtract", "multiply", "divide", "compare", "from int64",
                                      "round to int64", "to double"};
    return kNames[static_cast<int>(operation)];
}

inline std::string Describe(Extended x)
{
    std::ostringstream out;
    out << (x.Negative() ? '-' : '+') << std::hex << x.Exponent() << ':' << x.Significand();
    return out.str();
}

// Any NaN stands for any other: which one the unit gives is no concern of
// the converter's.
inline bool Same(Extended ours, long double theirs)
{
    const Extended reference = FromNative(theirs);
    return ours.IsNaN() ? reference.IsNaN() : ours.Identical(reference);
}

inline std::optional<std::int64_t> NativeRound(long double value)
{
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

// One operation on both sides; the description of the difference, if any.
// `integer` is the operand of the conversion from int64.
inline std::optional<std::string> Check(Operation operation, Extended a, Extended b, std::int64_t integer = 0)
{
    const long double x = ToNative(a);
    const long double y = ToNative(b);
    bool same = true;
    switch (operation) {
    case Operation::Add:
        same = Same(a + b, x + y);
        break;
    case Operation::Subtract:
        same = Same(a - b, x - y);
        break;
    case Operation::Multiply:
        same = Same(a * b, x * y);
        break;
    case Operation::Divide:
        same = Same(a / b, x / y);
        break;
    case Operation::Compare:
        same = (a < b) == (x < y) && (a <= b) == (x <= y) && (a == b) == (x == y) && (a > b) == (x > y) &&
               (a >= b) == (x >= y);
        break;
    case Operation::FromInt64:
        same = Same(Extended::FromInt64(integer), static_cast<long double>(integer));
        break;
    case Operation::RoundToInt64:
        same = a.RoundToInt64() == NativeRound(x);
        break;
    case Operation::ToDouble: {
        const double ours = a.ToDouble();
        const double theirs = static_cast<double>(x);
        same = std::isnan(ours) ? std::isnan(theirs) : std::memcmp(&ours, &theirs, sizeof ours) == 0;
        break;
    }
    }
    if (same)
        return std::nullopt;
    return std::string(NameOf(operation)) + " of " + Describe(a) + " and " + Describe(b) + " (" +
           std::to_string(integer) + ")";
}

} // namespace runovnik::x87
