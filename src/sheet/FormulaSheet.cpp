/*
 * Keeps the chosen formula's numbers as cell texts and applies parameter steps, modifiers and
 * traits to them. SelectFormula loads the cells, step data, sphere rule and allowed modifiers that
 * later calls rely on. A step changes the row and the difficulty, after which the sphere is
 * derived afresh from the difficulty cell. Lines logged by modifiers and traits are also kept in
 * lastLogged_, which is emptied together with the log.
 */
#include "sheet/FormulaSheet.h"

#include "converter/IntegerCell.h"

namespace runovnik {

void FormulaSheet::SelectFormula(const FormulaEntry& entry)
{
    cells_.Title = entry.Title;
    cells_.ModifyEnabled = true;
    cells_.TraitsEnabled = true;
    cells_.Sphere = WriteIntegerCell(entry.Sphere);
    cells_.Difficulty = WriteIntegerCell(entry.Difficulty);
    cells_.Inclination = WriteIntegerCell(entry.Inclination);
    cells_.Invocation = WriteIntegerCell(entry.Invocation);

    for (std::size_t i = 0; i < kParameterRows; ++i) {
        const auto& data = entry.Rows[i];
        cells_.RowValues[i] = data ? WriteIntegerCell(data->BaseValue) : std::string();
    }
    cells_.Transposition = entry.Transposition ? WriteIntegerCell(*entry.Transposition) : std::string();

    log_.Clear();
    lastLogged_.clear();

    cells_.MinusEnabled.fill(false);
    for (std::size_t i = 0; i < kParameterRows; ++i)
        cells_.PlusEnabled[i] = entry.Rows[i].has_value();

    // A row without data keeps its former StepCost and StepSize, but its plus and minus buttons
    // are off by now.
    for (std::size_t i = 0; i < kParameterRows; ++i) {
        if (const auto& data = entry.Rows[i]) {
            steps_[i].StepCost = data->StepCost;
            steps_[i].StepSize = data->StepSize;
        }
        steps_[i].StepCount = 0;
    }

    // The rule is not applied yet: the Sphere cell shows the entry's own number until the next
    // recomputation.
    sphere_ = entry.SphereByDifficulty;
    allowedModifiers_ = entry.AllowedModifiers;
}

void FormulaSheet::StepUp(int row)
{
    const std::size_t i = RowIndex(row, kParameterRows);
    runovnik::StepUp(steps_[i], {cells_.MinusEnabled[i], cells_.RowValues[i], cells_.Difficulty}, steps_[i].StepCost);
    RecomputeSphere();
}

void FormulaSheet::StepDown(int row)
{
    const std::size_t i = RowIndex(row, kParameterRows);
    runovnik::StepDown(steps_[i], {cells_.MinusEnabled[i], cells_.RowValues[i], cells_.Difficulty}, steps_[i].StepCost);
    RecomputeSphere();
}

// With the rule {20, 3, 4}, difficulties up to 20 give sphere 4, 21 to 23 give 5, and 24 gives 6.
void FormulaSheet::RecomputeSphere()
{
    const std::int32_t difficulty = ReadIntegerCell(cells_.Difficulty);
    cells_.Sphere = WriteIntegerCell(SphereFor(difficulty, sphere_));
}

// The sphere rule and the allowed modifiers stay those of the last formula; SelectFormula replaces
// them.
void FormulaSheet::ClearAll()
{
    log_.Clear();
    lastLogged_.clear();
    cells_.Invocation.clear();
    for (auto& value : cells_.RowValues)
        value.clear();
    cells_.Transposition.clear();
    cells_.MinusEnabled.fill(false);
    cells_.PlusEnabled.fill(false);
    cells_.ModifyEnabled = false;
    cells_.Inclination.clear();
    cells_.Difficulty.clear();
    cells_.Sphere.clear();
    cells_.Title = kNoFormulaTitle;
    cells_.TraitsEnabled = false;
    for (auto& fields : steps_)
        fields.StepCount = 0;
}

void FormulaSheet::AddModifier(std::string_view line, const std::string& difficulty, const std::string& sphere)
{
    log_.AppendLine(line);
    lastLogged_ = line;
    cells_.Difficulty = difficulty;
    cells_.Sphere = sphere;
}

// The Sphere cell keeps its old text here; a later step or RecomputeSphere brings it in line with
// the new difficulty.
void FormulaSheet::AddTraits(std::int32_t cost, std::string_view line)
{
    AddToCell(cells_.Difficulty, cost);
    log_.AppendLine(line);
    lastLogged_ = line;
}

} // namespace runovnik
