#pragma once

#include "modifiers/ModifierEntry.h"

#include <array>

namespace runovnik {

// The eighteen modifiers in the order of the "Modifikátor" menu, which is also
// the order of a formula's AllowedModifiers flags.
extern const std::array<ModifierEntry, kModifierCount> ModifierCatalogue;

} // namespace runovnik
