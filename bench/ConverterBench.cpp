/*
 * Times the bonus converter in layers: the power and logarithm arithmetic alone, then reading and
 * writing amounts, then whole conversions on a set of cells. Arguments are prepared ahead of the
 * timed loops, and results pass through DoNotOptimize so that the compiler cannot drop the work.
 * The amounts are written with a comma because that is the separator handed to the parser, the
 * formatter and the operations. Only Convert keeps state between passes, in the cells it hands to
 * the operation.
 */
#include "converter/Amount.h"
#include "converter/BonusScale.h"
#include "converter/CalcError.h"
#include "converter/Converter.h"
#include "converter/ExtendedLog.h"

#include <benchmark/benchmark.h>

#include <string>

namespace runovnik {
namespace {

void BM_BonusPower(benchmark::State& state)
{
    const std::int64_t exponent = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(BonusPower(exponent));
}
// Each Arg registers a separate run and reaches the function as state.range(0), so one large
// exponent is not averaged with the small ones.
BENCHMARK(BM_BonusPower)->Arg(1)->Arg(20)->Arg(300)->Arg(-46)->Arg(98655);

void BM_Log(benchmark::State& state)
{
    const Extended x = Extended::FromInt64(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Log(x));
}
BENCHMARK(BM_Log)->Arg(10)->Arg(2147483647);

void ParseText(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseAmount(text, ","));
}
BENCHMARK_CAPTURE(ParseText, Short, std::string("1,12"));
BENCHMARK_CAPTURE(ParseText, LargestDouble, std::string("1,7976931348623158e308"));
BENCHMARK_CAPTURE(ParseText, Denormal, std::string("1e-4940"));

void FormatValue(benchmark::State& state, Extended value)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatAmount(value, ","));
}
BENCHMARK_CAPTURE(FormatValue, Hundredths, Extended::FromBits(false, 0x3fff, 0x8f5c28f5c28f5c29));
BENCHMARK_CAPTURE(FormatValue, FifteenDigits, Extended::FromInt64(995077888727320));
// Next to a tie the digits are decided on the whole expansion.
BENCHMARK_CAPTURE(FormatValue, Tie, Extended::FromInt64(1000000000000005));
BENCHMARK_CAPTURE(FormatValue, DenormalTie, Extended::FromBits(false, 0, 5));

using Operation = void (*)(ConverterCells&, std::string_view);

// The member pointer selects the cell that receives the text, which lets one body serve every
// conversion.
void Convert(benchmark::State& state, Operation operation, std::string ConverterCells::*input, std::string text)
{
    ConverterCells cells;
    for (auto _ : state) {
        // The input is written again before each pass, since the operation gets the cells by
        // reference. The string assignment is therefore part of the measured time.
        cells.*input = text;
        try {
            operation(cells, ",");
        } catch (const CalcError& error) {
            // Catching inside the loop lets an input that fails on every pass still complete the
            // run, with throw and catch counted.
            benchmark::DoNotOptimize(error.what());
        }
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK_CAPTURE(Convert, BonusToMetres, &BonusToMetres, &ConverterCells::DistanceBonus, std::string("300"));
BENCHMARK_CAPTURE(Convert, MetresToBonus, &MetresToBonus, &ConverterCells::Metres, std::string("0,5"));
// Far from 1 and with every digit a double has.
BENCHMARK_CAPTURE(Convert, MetresToBonusLargest, &MetresToBonus, &ConverterCells::Metres,
                  std::string("1,7976931348623157e308"));
BENCHMARK_CAPTURE(Convert, BonusToKilograms, &BonusToKilograms, &ConverterCells::MassBonus, std::string("1"));
BENCHMARK_CAPTURE(Convert, KilogramsToBonus, &KilogramsToBonus, &ConverterCells::Kilograms, std::string("100"));
// This conversion takes no separator, so a lambda drops the argument. It captures nothing and
// therefore still converts to the plain function pointer Operation.
BENCHMARK_CAPTURE(Convert, BonusToTime, [](ConverterCells& cells, std::string_view) { BonusToTime(cells); },
                  &ConverterCells::TimeBonus, std::string("186"));
BENCHMARK_CAPTURE(Convert, TimeToBonus, [](ConverterCells& cells, std::string_view) { TimeToBonus(cells); },
                  &ConverterCells::Years, std::string("1370"));
// A failure costs the throw as well.
BENCHMARK_CAPTURE(Convert, BonusToMetresFailing, &BonusToMetres, &ConverterCells::DistanceBonus, std::string("340"));

} // namespace
} // namespace runovnik

BENCHMARK_MAIN();
