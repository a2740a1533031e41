#pragma once

#include <cstdint>

namespace runovnik {

// Game quantities are signed 32-bit and wrap in two's complement on overflow,
// computed through unsigned arithmetic so that no overflow is undefined.
[[nodiscard]] constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

[[nodiscard]] constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

[[nodiscard]] constexpr std::int32_t WrapNeg(std::int32_t a) noexcept
{
    return static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(a));
}

} // namespace runovnik
