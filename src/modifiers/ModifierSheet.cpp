/*
 * Turns clicks in the modifier window into changes of its text cells and shows what the formula
 * would become with the modifier applied. OpeningReset blanks the rows, ChooseModifier loads a
 * catalogue entry, and steps and barrier boxes then move a row's value together with the
 * modifier's own difficulty. UpdateTotals follows each of these changes except the reset, adding
 * that difficulty to the formula's and deriving the sphere. The formula's own cells stay untouched
 * until Add hands over the totals as last computed.
 */
#include "modifiers/ModifierSheet.h"

#include "converter/Int32.h"
#include "converter/IntegerCell.h"
#include "modifiers/ModifierCatalogue.h"
#include "sheet/SphereRule.h"

#include <stdexcept>

namespace runovnik {

namespace {

// |value| as a non-negative number, also for the most negative int32.
std::uint32_t Magnitude(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Unsigned subtraction wraps, so -2147483648 gives 2147483648, which a signed negation could
    // not hold.
    return value < 0 ? 0U - bits : bits;
}

} // namespace

void ModifierSheet::OpeningReset()
{
    cells.MinusEnabled.fill(false);
    cells.PlusEnabled.fill(false);
    cells.BoxEnabled.fill(false);
    // A tick means "row in use under the current Maskování", and no row is in use now.
    cells.BoxTicked.fill(false);
    for (auto& value : cells.RowValues)
        value.clear();
    cells.Title = kNoModifierTitle;
    cells.AddEnabled = false;
    cells.OwnDifficulty = "0";
    cells.InclinationChange = "0";
    cells.InvocationChange = "0";
    // The formula's texts are copied unread, so a blank difficulty, as FormulaSheet::ClearAll
    // leaves it, does not stop the reset.
    cells.TotalDifficulty = formula_.Cells().Difficulty;
    cells.TotalSphere = formula_.Cells().Sphere;
    cells.ModifierEnabled = formula_.AllowedModifiers();
    for (auto& fields : Steps)
        fields.StepCount = 0;
}

void ModifierSheet::ChooseModifier(const ModifierEntry& entry)
{
    cells.Title = entry.Name;
    cells.OwnDifficulty = WriteIntegerCell(entry.Difficulty);
    cells.InclinationChange = WriteIntegerCell(entry.InclinationChange);
    cells.InvocationChange = WriteIntegerCell(entry.InvocationChange);
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const auto& value = entry.RowValue[i];
        cells.RowValues[i] = value ? WriteIntegerCell(*value) : std::string();
    }

    // Throws if the formula's difficulty is not a number; the new texts are then in place, but
    // buttons, boxes and step counts are still those from before the choice.
    UpdateTotals();

    for (std::size_t i = 0; i < kModifierRows; ++i) {
        cells.MinusEnabled[i] = false;
        Steps[i].StepCount = 0;
        cells.PlusEnabled[i] = entry.RowPlus[i];
    }
    cells.BoxEnabled.fill(entry.BarrierBoxes);
    // The new choice starts with every barrier row out of use.
    cells.BoxTicked.fill(false);
    cells.AddEnabled = true;
    // Rows without steps keep the StepCost and StepSize of an earlier choice.
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        if (const auto& steps = entry.Steps[i]) {
            Steps[i].StepCost = steps->Cost;
            Steps[i].StepSize = steps->Size;
        }
    }
}

StepTarget ModifierSheet::TargetOf(std::size_t i)
{
    return {cells.MinusEnabled[i], cells.RowValues[i], cells.OwnDifficulty};
}

// A StepCost of 1 becomes -1 for row 2 and stays 1 for the other rows. StepDown is given this same
// upward cost.
std::int32_t ModifierSheet::CostUp(int row) const
{
    const std::int32_t cost = Steps[RowIndex(row, kModifierRows)].StepCost;
    return row == kThresholdRow ? WrapNeg(cost) : cost;
}

void ModifierSheet::StepDown(int row)
{
    const std::size_t i = RowIndex(row, kModifierRows);
    runovnik::StepDown(Steps[i], TargetOf(i), CostUp(row));
    UpdateTotals();
}

void ModifierSheet::StepUp(int row)
{
    const std::size_t i = RowIndex(row, kModifierRows);
    runovnik::StepUp(Steps[i], TargetOf(i), CostUp(row));
    UpdateTotals();
}

void ModifierSheet::BarrierRule(int box)
{
    const std::size_t k = RowIndex(box, kBarrierBoxes);
    // Box 2, for example, has tick index 1 and belongs to row 7 + 2 - 1 = 8.
    const std::size_t i = RowIndex(kFirstBarrierRow + box - 1, kModifierRows);
    cells.BoxTicked[k] = !cells.BoxTicked[k];

    // The plus button, not the tick just flipped, decides whether the row counts as in use.
    if (cells.PlusEnabled[i]) {
        // Take the row back: its box's points and whatever its steps added
        // above the value it rests at.
        const ModifierEntry& barrier = BarrierModifier();
        const std::int32_t resting = barrier.RowValue[i].value();
        const auto stepSize = static_cast<std::uint32_t>(barrier.Steps[i].value().Size);
        cells.MinusEnabled[i] = false;
        cells.PlusEnabled[i] = false;
        Steps[i].StepCount = 0;
        const std::int32_t value = ReadIntegerCell(cells.RowValues[i]);
        const std::int32_t difficulty = ReadIntegerCell(cells.OwnDifficulty);
        // Steps are derived from the distance to the resting value, one point each: resting at 0
        // with step size 2, a value of 6 means 3 steps, so a difficulty of 10 drops to 10 - 3 - 3
        // = 4.
        const auto stepped = static_cast<std::int32_t>(Magnitude(WrapSub(value, resting)) / stepSize);
        cells.OwnDifficulty = WriteIntegerCell(WrapSub(WrapSub(difficulty, kBarrierBoxCost), stepped));
        cells.RowValues[i] = WriteIntegerCell(resting);
    } else {
        cells.PlusEnabled[i] = true;
        AddToCell(cells.OwnDifficulty, kBarrierBoxCost);
    }
    UpdateTotals();
}

// Starts from the formula's difficulty each time, so repeated calls do not pile up. With a formula
// at 3, an own difficulty of 9 and the rule {10, 3, 1}, the total is 12 and the sphere 2.
void ModifierSheet::UpdateTotals()
{
    const std::int32_t difficulty = ReadIntegerCell(formula_.Cells().Difficulty);
    const std::int32_t own = ReadIntegerCell(cells.OwnDifficulty);
    cells.TotalDifficulty = WriteIntegerCell(WrapAdd(difficulty, own));
    const std::int32_t total = ReadIntegerCell(cells.TotalDifficulty);
    cells.TotalSphere = WriteIntegerCell(SphereFor(total, formula_.SphereByDifficulty()));
}

void ModifierSheet::Add()
{
    std::string line = cells.Title + ": Náročnost(" + cells.OwnDifficulty + "), ";
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const ModifierRowControls& controls = kModifierRowControls[i];
        const std::string& value = cells.RowValues[i];
        const int row = static_cast<int>(i) + 1;
        const bool barrier = row >= kFirstBarrierRow && row < kFirstBarrierRow + static_cast<int>(kBarrierBoxes);
        // A barrier row counts by its tick, even with a blank cell; the others by their value.
        const bool listed = barrier ? cells.BoxTicked[static_cast<std::size_t>(row - kFirstBarrierRow)]
                                    : !value.empty();
        if (listed)
            line += std::string(controls.Caption) + "(" + value + "), ";
    }
    // The totals here are not recomputed afterwards: if 3 + 2 gave 5, the formula now holds 5 and
    // the next UpdateTotals shows 7.
    formula_.AddModifier(line, cells.TotalDifficulty, cells.TotalSphere);
}

} // namespace runovnik
