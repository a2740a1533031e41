#pragma once

#include "converter/Extended.h"

#include <cstdint>

namespace runovnik {

// The extended value nearest to 1.122, the step of the whole bonus scale.
inline constexpr Extended kBonusBase = Extended::FromBits(false, 0x3fff, 0x8f9d'b22d'0e56'0419);

// 1.122 to the power of a whole exponent, by repeated squaring in extended
// precision. Throws FloatOverflow when a step leaves the extended range;
// results too small for it become denormal or zero. The exponent is wide so
// that a shifted bonus cannot wrap round before it gets here.
[[nodiscard]] Extended BonusPower(std::int64_t exponent);

// Rounds to the nearest integer, ties to even. Throws InvalidFloatOperation
// when the result does not fit a signed 64-bit integer.
[[nodiscard]] std::int64_t RoundToInt64(Extended value);

// The bonus of a positive amount before rounding: (ln(value) - shift *
// ln(1.122)) / ln(1.122). Throws FloatDivisionByZero for zero and
// InvalidFloatOperation for a negative value.
[[nodiscard]] Extended LogBonus(Extended value, std::int32_t shift = 0);

} // namespace runovnik
