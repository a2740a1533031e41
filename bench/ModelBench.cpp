// The rules' own work per user action, without any window.
#include "sheet/FormulaCatalogue.h"
#include "sheet/FormulaSheet.h"

#include <benchmark/benchmark.h>

namespace runovnik {
namespace {

struct Sheet {
    LineLog log;
    ConverterCells converter;
    FormulaSheet sheet{log, converter};
};

void SelectFormula(benchmark::State& state)
{
    Sheet s;
    std::size_t i = 0;
    for (auto _ : state) {
        s.sheet.SelectFormula(FormulaCatalogue[i++ % FormulaCatalogue.size()]);
        benchmark::DoNotOptimize(s.sheet.cells);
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
        benchmark::DoNotOptimize(s.sheet.cells);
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
        benchmark::DoNotOptimize(s.sheet.cells);
    }
}
BENCHMARK(ClearAll);

} // namespace
} // namespace runovnik

BENCHMARK_MAIN();
