#pragma once

#include "traits/TraitCatalogue.h"

#include <array>

namespace runovnik {

class FormulaSheet;

// The ticks of CheckBox1 ... CheckBox16.
using TraitTicks = std::array<bool, kTraitCount>;

// "Použít": adds the ticked traits' costs to the difficulty and logs their
// captions, each followed by ", ", as one line (an empty one when nothing is
// ticked). A difficulty that is not a number throws before anything changes.
void ApplyTraits(const TraitTicks& ticks, FormulaSheet& sheet);

} // namespace runovnik
