#pragma once

#include "converter/Int32.h"

#include <cstdint>

namespace runovnik {

// How a formula's sphere follows its difficulty: it stays at the base up to
// the threshold and rises by one for every further `Divisor` points.
struct SphereRule {
    std::int32_t Threshold = 0;
    std::int32_t Divisor = 0;
    std::int32_t Base = 0;

    friend constexpr bool operator==(const SphereRule&, const SphereRule&) = default;
};

[[nodiscard]] constexpr std::int32_t SphereFor(std::int32_t difficulty, const SphereRule& rule) noexcept
{
    if (difficulty <= rule.Threshold || rule.Divisor <= 0)
        return rule.Base;
    // difficulty - threshold - 1 is at least 0 and may exceed the int32 range.
    const auto excess = static_cast<std::uint32_t>(difficulty) - static_cast<std::uint32_t>(rule.Threshold) - 1U;
    const auto steps = excess / static_cast<std::uint32_t>(rule.Divisor);
    return WrapAdd(WrapAdd(static_cast<std::int32_t>(steps), rule.Base), 1);
}

} // namespace runovnik
