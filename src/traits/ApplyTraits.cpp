/*
 * Gathers the ticked catalogue entries, then hands the sheet one total and one line.
 */
#include "traits/ApplyTraits.h"

#include "converter/Int32.h"
#include "sheet/FormulaSheet.h"

#include <string>

namespace runovnik {

void ApplyTraits(const TraitTicks& ticks, FormulaSheet& sheet)
{
    std::string line;
    std::int32_t sum = 0;
    // Ticks at 0 and 2 give 3 + 4 = 7.
    for (std::size_t i = 0; i < kTraitCount; ++i) {
        if (!ticks[i])
            continue;
        line += TraitCatalogue[i].Caption;
        line += ", ";
        sum = WrapAdd(sum, TraitCatalogue[i].Cost);
    }
    sheet.AddTraits(sum, line);
}

} // namespace runovnik
