#include "modifiers/ModifierSheet.h"

#include "converter/Int32.h"
#include "converter/IntegerCell.h"
#include "sheet/SphereRule.h"

#include <stdexcept>

namespace runovnik {

namespace {

std::size_t RowIndex(int row)
{
    if (row < 1 || row > static_cast<int>(kModifierRows))
        throw std::out_of_range("modifier row");
    return static_cast<std::size_t>(row - 1);
}

std::size_t StepButtonIndex(int number)
{
    for (const ModifierRowControls& row : kModifierRowControls)
        if (row.MinusButton == number || row.PlusButton == number)
            return static_cast<std::size_t>(number - 1);
    throw std::out_of_range("not a step button of the modifier window");
}

void AddToCell(std::string& cell, std::int32_t delta)
{
    cell = WriteIntegerCell(WrapAdd(ReadIntegerCell(cell), delta));
}

// |value| as a non-negative number, also for the most negative int32.
std::uint32_t Magnitude(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0U - bits : bits;
}

} // namespace

bool& ModifierCells::ButtonEnabled(int n)
{
    return StepButtonEnabled.at(StepButtonIndex(n));
}

bool ModifierCells::ButtonEnabled(int n) const
{
    return StepButtonEnabled.at(StepButtonIndex(n));
}

void ModifierSheet::OpeningReset()
{
    cells.StepButtonEnabled.fill(false);
    cells.CheckBoxEnabled.fill(false);
    // A tick means "row in use under the current Maskování", and no row is in use now.
    cells.CheckBoxChecked.fill(false);
    for (auto& edit : cells.Edits)
        edit.clear();
    cells.Label1 = kNoModifierTitle;
    cells.Button2Enabled = false;
    cells.Label18 = "0";
    cells.Label19 = "0";
    cells.Label20 = "0";
    cells.Label23 = formula_.cells.Label15;
    cells.Label24 = formula_.cells.Label17;
    ModStepCount.fill(0);
}

void ModifierSheet::ChooseModifier(const ModifierEntry& entry)
{
    cells.Label1 = entry.Name;
    cells.Label18 = WriteIntegerCell(entry.Difficulty);
    cells.Label19 = WriteIntegerCell(entry.InclinationChange);
    cells.Label20 = WriteIntegerCell(entry.InvocationChange);
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const auto& value = entry.RowValue[i];
        cells.Edit(kModifierRowControls[i].ValueEdit) = value ? WriteIntegerCell(*value) : std::string();
    }

    UpdateTotals();

    for (std::size_t i = 0; i < kModifierRows; ++i) {
        cells.ButtonEnabled(kModifierRowControls[i].MinusButton) = false;
        ModStepCount[i] = 0;
        cells.ButtonEnabled(kModifierRowControls[i].PlusButton) = entry.RowPlus[i];
    }
    cells.CheckBoxEnabled.fill(entry.BarrierBoxes);
    // The new choice starts with every barrier row out of use.
    cells.CheckBoxChecked.fill(false);
    cells.Button2Enabled = true;
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        if (const auto& steps = entry.Steps[i]) {
            ModStepCost[i] = steps->Cost;
            ModStepSize[i] = steps->Size;
        }
    }
}

void ModifierSheet::StepDown(int row)
{
    const std::size_t i = RowIndex(row);
    const ModifierRowControls& controls = kModifierRowControls[i];
    ModStepCount[i] = WrapSub(ModStepCount[i], 1);
    cells.ButtonEnabled(controls.MinusButton) = ModStepCount[i] != 0;
    AddToCell(cells.Edit(controls.ValueEdit), WrapNeg(ModStepSize[i]));
    AddToCell(cells.Label18, row == kThresholdRow ? ModStepCost[i] : WrapNeg(ModStepCost[i]));
    UpdateTotals();
}

void ModifierSheet::StepUp(int row)
{
    const std::size_t i = RowIndex(row);
    const ModifierRowControls& controls = kModifierRowControls[i];
    ModStepCount[i] = WrapAdd(ModStepCount[i], 1);
    cells.ButtonEnabled(controls.MinusButton) = true;
    AddToCell(cells.Edit(controls.ValueEdit), ModStepSize[i]);
    AddToCell(cells.Label18, row == kThresholdRow ? WrapNeg(ModStepCost[i]) : ModStepCost[i]);
    UpdateTotals();
}

void ModifierSheet::BarrierRule(int box)
{
    if (box < 1 || box > static_cast<int>(kBarrierBoxes))
        throw std::out_of_range("barrier box");
    const auto k = static_cast<std::size_t>(box - 1);
    const std::size_t i = RowIndex(kFirstBarrierRow + box - 1);
    const ModifierRowControls& controls = kModifierRowControls[i];
    cells.CheckBoxChecked[k] = !cells.CheckBoxChecked[k];

    if (cells.ButtonEnabled(controls.PlusButton)) {
        // Take the row back: its 3 points and whatever its steps added above -6.
        cells.ButtonEnabled(controls.MinusButton) = false;
        cells.ButtonEnabled(controls.PlusButton) = false;
        ModStepCount[i] = 0;
        const std::int32_t value = ReadIntegerCell(cells.Edit(controls.ValueEdit));
        const std::int32_t difficulty = ReadIntegerCell(cells.Label18);
        const auto stepped = static_cast<std::int32_t>(Magnitude(WrapAdd(value, 6)) / 3U);
        cells.Label18 = WriteIntegerCell(WrapSub(WrapSub(difficulty, 3), stepped));
        cells.Edit(controls.ValueEdit) = "-6";
    } else {
        cells.ButtonEnabled(controls.PlusButton) = true;
        AddToCell(cells.Label18, 3);
    }
    UpdateTotals();
}

void ModifierSheet::UpdateTotals()
{
    const std::int32_t difficulty = ReadIntegerCell(formula_.cells.Label15);
    const std::int32_t own = ReadIntegerCell(cells.Label18);
    cells.Label23 = WriteIntegerCell(WrapAdd(difficulty, own));
    const std::int32_t total = ReadIntegerCell(cells.Label23);
    cells.Label24 = WriteIntegerCell(
        SphereFor(total, formula_.SphereThreshold, formula_.SphereDivisor, formula_.SphereBase));
}

void ModifierSheet::Add()
{
    std::string line = cells.Label1 + ": Náročnost(" + cells.Label18 + "), ";
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const ModifierRowControls& controls = kModifierRowControls[i];
        const std::string& value = cells.Edit(controls.ValueEdit);
        const int row = static_cast<int>(i) + 1;
        const bool barrier = row >= kFirstBarrierRow && row < kFirstBarrierRow + static_cast<int>(kBarrierBoxes);
        // A barrier row counts by its tick, even with a blank cell; the others by their value.
        const bool listed = barrier ? cells.CheckBoxChecked[static_cast<std::size_t>(row - kFirstBarrierRow)]
                                    : !value.empty();
        if (listed)
            line += std::string(controls.Caption) + "(" + value + "), ";
    }
    formula_.AppendLog(line);
    formula_.cells.Label15 = cells.Label23;
    formula_.cells.Label17 = cells.Label24;
}

} // namespace runovnik
