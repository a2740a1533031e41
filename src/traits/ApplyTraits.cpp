#include "traits/ApplyTraits.h"

#include "converter/Int32.h"
#include "converter/IntegerCell.h"
#include "sheet/FormulaSheet.h"

#include <string>

namespace runovnik {

void ApplyTraits(const TraitTicks& ticks, FormulaSheet& sheet)
{
    std::string line;
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < kTraitCount; ++i) {
        if (!ticks[i])
            continue;
        line += TraitCatalogue[i].Caption;
        line += ", ";
        sum = WrapAdd(sum, TraitCatalogue[i].Cost);
    }
    const std::int32_t difficulty = ReadIntegerCell(sheet.cells.Label15);
    sheet.cells.Label15 = WriteIntegerCell(WrapAdd(difficulty, sum));
    sheet.AppendLog(line);
}

} // namespace runovnik
