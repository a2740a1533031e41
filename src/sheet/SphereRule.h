#pragma once

#include "converter/Int32.h"

#include <cstdint>

namespace runovnik {

// The sphere stays at the base up to the threshold and rises by one for every
// further `divisor` points of difficulty.
[[nodiscard]] constexpr std::int32_t SphereFor(std::int32_t difficulty, std::int32_t threshold,
                                               std::int32_t divisor, std::int32_t base) noexcept
{
    if (difficulty <= threshold || divisor <= 0)
        return base;
    // difficulty - threshold - 1 is at least 0 and may exceed the int32 range.
    const auto excess = static_cast<std::uint32_t>(difficulty) - static_cast<std::uint32_t>(threshold) - 1U;
    const auto steps = excess / static_cast<std::uint32_t>(divisor);
    return WrapAdd(WrapAdd(static_cast<std::int32_t>(steps), base), 1);
}

} // namespace runovnik
