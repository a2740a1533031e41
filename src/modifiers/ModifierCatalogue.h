#pragma once

#include "modifiers/ModifierEntry.h"
#include "sheet/EntryNamed.h"

#include <array>
#include <string_view>

namespace runovnik {

// The eighteen modifiers in the order of the "Modifikátor" menu, which is also
// the order of a formula's AllowedModifiers flags.
extern const std::array<ModifierEntry, kModifierCount> ModifierCatalogue;

// The entry of that name; throws std::invalid_argument for any other name.
[[nodiscard]] inline const ModifierEntry& ModifierNamed(std::string_view name)
{
    return EntryNamed(ModifierCatalogue, &ModifierEntry::Name, name);
}

// The one modifier whose rows the barrier boxes put to use.
[[nodiscard]] const ModifierEntry& BarrierModifier();

} // namespace runovnik
