#pragma once

#include "sheet/EntryNamed.h"
#include "sheet/FormulaEntry.h"

#include <array>
#include <string_view>

namespace runovnik {

inline constexpr std::size_t kFormulaCount = 13;

// The thirteen formulas in the order of the "Formule" menu.
extern const std::array<FormulaEntry, kFormulaCount> FormulaCatalogue;

// The entry of that menu caption; throws std::invalid_argument for any other.
[[nodiscard]] inline const FormulaEntry& FormulaNamed(std::string_view caption)
{
    return EntryNamed(FormulaCatalogue, &FormulaEntry::Caption, caption);
}

} // namespace runovnik
