#pragma once

#include <cstdint>

namespace runovnik {

// The extended value nearest to 1.122, the step of the whole bonus scale.
inline constexpr long double kBonusBase = 1.122L;

// 1.122 to the power of a whole exponent, by repeated squaring in extended
// precision. Throws FloatOverflow when a step leaves the extended range;
// results too small for it become denormal or zero. The exponent is wide so
// that a shifted bonus cannot wrap round before it gets here.
[[nodiscard]] long double BonusPower(std::int64_t exponent);

// Rounds to the nearest integer, ties to even. Throws InvalidFloatOperation
// when the result does not fit a signed 64-bit integer.
[[nodiscard]] std::int64_t RoundToInt64(long double value);

// The bonus of a positive amount before rounding: (ln(value) - shift *
// ln(1.122)) / ln(1.122). Throws FloatDivisionByZero for zero and
// InvalidFloatOperation for a negative value.
[[nodiscard]] long double LogBonus(long double value, std::int32_t shift = 0);

} // namespace runovnik
