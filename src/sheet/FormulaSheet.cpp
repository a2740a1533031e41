#include "sheet/FormulaSheet.h"

#include "converter/Int32.h"
#include "converter/IntegerCell.h"
#include "sheet/SphereRule.h"

#include <stdexcept>

namespace runovnik {

namespace {

std::size_t RowIndex(int row)
{
    if (row < 1 || row > static_cast<int>(kParameterRows))
        throw std::out_of_range("parameter row");
    return static_cast<std::size_t>(row - 1);
}

void AddToCell(std::string& cell, std::int32_t delta)
{
    cell = WriteIntegerCell(WrapAdd(ReadIntegerCell(cell), delta));
}

} // namespace

void FormulaSheet::SelectFormula(const FormulaEntry& entry)
{
    cells.Label1 = entry.Title;
    cells.Button25Enabled = true;
    cells.Rysy1Enabled = true;
    cells.Label17 = WriteIntegerCell(entry.Sphere);
    cells.Label15 = WriteIntegerCell(entry.Difficulty);
    cells.Label13 = WriteIntegerCell(entry.Inclination);
    cells.Edit(1) = WriteIntegerCell(entry.Invocation);

    for (std::size_t i = 0; i < kParameterRows; ++i) {
        const auto& data = entry.Rows[i];
        cells.Edit(kRowControls[i].ValueEdit) = data ? WriteIntegerCell(data->BaseValue) : std::string();
    }
    cells.Edit(kTranspositionEdit) = entry.Transposition ? WriteIntegerCell(*entry.Transposition) : std::string();

    log_.Clear();

    cells.StepButtonEnabled.fill(false);
    for (std::size_t i = 0; i < kParameterRows; ++i)
        cells.ButtonEnabled(kRowControls[i].PlusButton) = entry.Rows[i].has_value();

    for (std::size_t i = 0; i < kParameterRows; ++i) {
        if (const auto& data = entry.Rows[i]) {
            Rows[i].StepCost = data->StepCost;
            Rows[i].StepSize = data->StepSize;
        }
        Rows[i].StepCount = 0;
    }

    SphereThreshold = entry.SphereThreshold;
    SphereDivisor = entry.SphereDivisor;
    SphereBase = entry.SphereBase;
    AllowedModifiers = entry.AllowedModifiers;
}

void FormulaSheet::StepUp(int row)
{
    const std::size_t i = RowIndex(row);
    StepFields& fields = Rows[i];
    fields.StepCount = WrapAdd(fields.StepCount, 1);
    cells.ButtonEnabled(kRowControls[i].MinusButton) = true;
    AddToCell(cells.Edit(kRowControls[i].ValueEdit), fields.StepSize);
    AddToCell(cells.Label15, fields.StepCost);
    RecomputeSphere();
}

void FormulaSheet::StepDown(int row)
{
    const std::size_t i = RowIndex(row);
    StepFields& fields = Rows[i];
    fields.StepCount = WrapSub(fields.StepCount, 1);
    cells.ButtonEnabled(kRowControls[i].MinusButton) = fields.StepCount != 0;
    AddToCell(cells.Edit(kRowControls[i].ValueEdit), WrapNeg(fields.StepSize));
    AddToCell(cells.Label15, WrapNeg(fields.StepCost));
    RecomputeSphere();
}

void FormulaSheet::RecomputeSphere()
{
    const std::int32_t difficulty = ReadIntegerCell(cells.Label15);
    cells.Label17 = WriteIntegerCell(SphereFor(difficulty, SphereThreshold, SphereDivisor, SphereBase));
}

void FormulaSheet::ClearAll()
{
    log_.Clear();
    for (auto& edit : cells.Edits)
        edit.clear();
    converter_.Clear();
    cells.StepButtonEnabled.fill(false);
    cells.Button25Enabled = false;
    cells.Label13.clear();
    cells.Label15.clear();
    cells.Label17.clear();
    cells.Label1 = kNoFormulaTitle;
    cells.Rysy1Enabled = false;
    for (auto& fields : Rows)
        fields.StepCount = 0;
}

void FormulaSheet::OpenModifiers(ModalHost& host) const
{
    host.ShowModifiers(AllowedModifiers, [] {});
}

void FormulaSheet::OpenTraits(ModalHost& host)
{
    host.ShowTraits([this] { RecomputeSphere(); });
}

} // namespace runovnik
