/*
 * Keeps a row's step count, its minus button and its two cells in step, with 32-bit sums that
 * wrap.
 */
#include "sheet/StepFields.h"

#include "converter/Int32.h"
#include "converter/IntegerCell.h"

namespace runovnik {

void StepUp(StepFields& fields, const StepTarget& target, std::int32_t costUp)
{
    fields.StepCount = WrapAdd(fields.StepCount, 1);
    target.MinusEnabled = true;
    AddToCell(target.Value, fields.StepSize);
    AddToCell(target.Difficulty, costUp);
}

void StepDown(StepFields& fields, const StepTarget& target, std::int32_t costUp)
{
    fields.StepCount = WrapSub(fields.StepCount, 1);
    // Tested after the decrement: 2 to 1 keeps the button enabled, 1 to 0 disables it.
    target.MinusEnabled = fields.StepCount != 0;
    AddToCell(target.Value, WrapNeg(fields.StepSize));
    AddToCell(target.Difficulty, WrapNeg(costUp));
}

} // namespace runovnik
