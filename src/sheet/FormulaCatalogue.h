#pragma once

#include "sheet/FormulaEntry.h"

#include <array>

namespace runovnik {

inline constexpr std::size_t kFormulaCount = 13;

// The thirteen formulas in the order of the "Formule" menu.
extern const std::array<FormulaEntry, kFormulaCount> FormulaCatalogue;

} // namespace runovnik
