#pragma once

#include "sheet/FormulaSheet.h"

namespace runovnik {

// Writes the formula sheet's cells directly, for the states that no user
// action reaches (a difficulty that is not a number, one at the int32 edge).
struct FormulaSheetTesting {
    [[nodiscard]] static FormulaCells& Cells(FormulaSheet& sheet) { return sheet.cells_; }
};

} // namespace runovnik
