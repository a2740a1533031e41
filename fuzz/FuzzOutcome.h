#pragma once

#include "converter/CalcError.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

namespace runovnik::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size}; // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

// Stops the run with the input on record when an outcome is not allowed.
[[noreturn]] inline void Fail(std::string_view why, std::string_view detail)
{
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(why.size()), why.data(), static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// Runs one operation and checks that a failure carries one of the messages
// the program documents.
template <typename Operation, typename Allowed>
void ExpectValueOrMessage(Operation&& operation, Allowed&& allowed)
{
    try {
        operation();
    } catch (const CalcError& error) {
        if (!allowed(std::string_view(error.Message())))
            Fail("undocumented message", error.Message());
    }
}

} // namespace runovnik::fuzz
