// The rules' own work per user action, without any window.
#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaCatalogue.h"
#include "sheet/FormulaSheet.h"
#include "support/FormulaSheetTesting.h"
#include "traits/ApplyTraits.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace runovnik {
namespace {

// Benchmark 1.8 and later deprecate keeping a const value; its address kept
// stands for it, since keeping anything makes every write to memory happen.
template <typename Value>
void Keep(const Value& value)
{
    const Value* address = &value;
    benchmark::DoNotOptimize(address);
}

// The sheet is constructed from the log, so the log has to be declared first: members are built in
// declaration order and destroyed in reverse.
struct Sheet {
    LineLog log;
    FormulaSheet sheet{log};
};

void SelectFormula(benchmark::State& state)
{
    Sheet s;
    std::size_t i = 0;
    for (auto _ : state) {
        s.sheet.SelectFormula(FormulaCatalogue[i++ % FormulaCatalogue.size()]);
        Keep(s.sheet.Cells());
    }
}
BENCHMARK(SelectFormula);

void StepUpAndDown(benchmark::State& state)
{
    Sheet s;
    s.sheet.SelectFormula(FormulaCatalogue[0]);
    for (auto _ : state) {
        s.sheet.StepUp(1);
        s.sheet.StepDown(1);
        Keep(s.sheet.Cells());
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(StepUpAndDown);

void ClearAll(benchmark::State& state)
{
    Sheet s;
    for (auto _ : state) {
        s.sheet.SelectFormula(FormulaCatalogue[0]);
        s.sheet.ClearAll();
        Keep(s.sheet.Cells());
    }
}
BENCHMARK(ClearAll);

// A log that forgets, so that appending does not grow the measured state.
class NullLog final : public LogSink {
public:
    void Clear() override {}
    // Using the pointer keeps the compiler from treating the line as unused and removing the work
    // of building it.
    void AppendLine(std::string_view line) override { benchmark::DoNotOptimize(line.data()); }
};

// Declaration order matters here too: the sheet refers to the log and the modifier sheet to the
// sheet.
struct Modifiers {
    NullLog log;
    FormulaSheet sheet{log};
    ModifierSheet modifiers{sheet};

    // Brings both sheets to a working state before timing: a formula first, then the opening
    // reset, and the named modifier last so that the reset comes before the choice.
    explicit Modifiers(std::string_view modifier)
    {
        sheet.SelectFormula(FormulaCatalogue[0]);
        modifiers.OpeningReset();
        modifiers.ChooseModifier(ModifierNamed(modifier));
    }
};

void ChooseModifier(benchmark::State& state)
{
    Modifiers m("Filtr");
    std::size_t i = 0;
    for (auto _ : state) {
        m.modifiers.ChooseModifier(ModifierCatalogue[i++ % ModifierCatalogue.size()]);
        benchmark::DoNotOptimize(m.modifiers.cells);
    }
}
BENCHMARK(ChooseModifier);

void ModifierStepUpAndDown(benchmark::State& state)
{
    Modifiers m("Filtr");
    for (auto _ : state) {
        m.modifiers.StepUp(4);
        m.modifiers.StepDown(4);
        benchmark::DoNotOptimize(m.modifiers.cells);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(ModifierStepUpAndDown);

void BarrierRule(benchmark::State& state)
{
    Modifiers m("Maskování");
    for (auto _ : state) {
        m.modifiers.BarrierRule(1); // both branches in turn
        benchmark::DoNotOptimize(m.modifiers.cells);
    }
}
BENCHMARK(BarrierRule);

void Pridej(benchmark::State& state)
{
    Modifiers m("Brána");
    const std::string start = m.sheet.Cells().Difficulty;
    for (auto _ : state) {
        FormulaSheetTesting::Cells(m.sheet).Difficulty = start;
        m.modifiers.Add();
        Keep(m.sheet.Cells());
    }
}
BENCHMARK(Pridej);

void Pouzit(benchmark::State& state)
{
    NullLog log;
    FormulaSheet sheet{log};
    sheet.SelectFormula(FormulaCatalogue[0]);
    TraitTicks ticks{};
    ticks[0] = ticks[6] = ticks[15] = true;
    const std::string start = sheet.Cells().Difficulty;
    for (auto _ : state) {
        FormulaSheetTesting::Cells(sheet).Difficulty = start;
        ApplyTraits(ticks, sheet);
        Keep(sheet.Cells());
    }
}
BENCHMARK(Pouzit);

} // namespace
} // namespace runovnik

BENCHMARK_MAIN();
