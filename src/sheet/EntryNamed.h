#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace runovnik {

// The entry of a catalogue whose `name` field reads `wanted`; throws
// std::invalid_argument when there is none.
template <typename Entry, std::size_t Count>
[[nodiscard]] const Entry& EntryNamed(const std::array<Entry, Count>& catalogue, std::string_view Entry::*name,
                                      std::string_view wanted)
{
    for (const Entry& entry : catalogue)
        if (entry.*name == wanted)
            return entry;
    throw std::invalid_argument("no catalogue entry of that name");
}

} // namespace runovnik
