#include "converter/Converter.h"

#include "converter/Amount.h"
#include "converter/BonusScale.h"
#include "converter/CalcError.h"
#include "converter/IntegerCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace runovnik {

namespace {

struct AmountRow {
    std::string ConverterCells::*Bonus;
    std::string ConverterCells::*Amount;
    std::int32_t Shift; // bonus points between the row's scale and 1.122^bonus
};

constexpr AmountRow kDistance{&ConverterCells::DistanceBonus, &ConverterCells::Metres, 0};
// Bonus 0 is 10 kg.
constexpr AmountRow kMass{&ConverterCells::MassBonus, &ConverterCells::Kilograms, 20};

struct TimeUnit {
    std::string ConverterCells::*Cell;
    std::int64_t Rounds;
};

// Smallest first, the order in which "<" reads them. A day has 12 hours.
constexpr std::array<TimeUnit, 6> kTimeUnits{{
    {&ConverterCells::Rounds, 1},       // "Kola:"
    {&ConverterCells::Minutes, 6},       // "Min:"
    {&ConverterCells::Hours, 360},     // "Hod:"
    {&ConverterCells::Days, 4320},    // "Dny:"
    {&ConverterCells::Months, 120960},  // "Měs:"
    {&ConverterCells::Years, 1451520}, // "Roky"
}};

void BonusToAmount(ConverterCells& cells, const AmountRow& row, std::string_view separator)
{
    const std::int32_t bonus = ReadIntegerCell(cells.*row.Bonus);
    // Added wide: a bonus near the 32-bit limit overflows the power instead
    // of wrapping round to a tiny amount.
    const Extended power = BonusPower(std::int64_t{bonus} + row.Shift);
    const Extended hundred = Extended::FromInt64(100);
    const std::int64_t hundredths = RoundToInt64(power * hundred);
    cells.*row.Amount = FormatAmount(Extended::FromInt64(hundredths) / hundred, separator);
}

void AmountToBonus(ConverterCells& cells, const AmountRow& row, std::string_view separator)
{
    // The amount is held as a double, as the user's figures need no more.
    const Extended amount = Extended::FromDouble(ParseAmount(cells.*row.Amount, separator).ToDouble());
    if (amount.IsInfinite())
        throw FloatOverflow();
    cells.*row.Bonus = WriteIntegerCell(RoundToInt64(LogBonus(amount, row.Shift)));
}

} // namespace

void BonusToMetres(ConverterCells& cells, std::string_view separator) { BonusToAmount(cells, kDistance, separator); }
void MetresToBonus(ConverterCells& cells, std::string_view separator) { AmountToBonus(cells, kDistance, separator); }
void BonusToKilograms(ConverterCells& cells, std::string_view separator) { BonusToAmount(cells, kMass, separator); }
void KilogramsToBonus(ConverterCells& cells, std::string_view separator) { AmountToBonus(cells, kMass, separator); }

void BonusToTime(ConverterCells& cells)
{
    for (const TimeUnit& unit : kTimeUnits)
        (cells.*unit.Cell).clear();
    const Extended span = BonusPower(ReadIntegerCell(cells.TimeBonus));
    // A 64-bit count, so spans beyond 32 bits of rounds show their true years.
    const std::int64_t count = RoundToInt64(span);

    // The two largest units that apply, judged by the span before rounding.
    for (std::size_t larger = kTimeUnits.size() - 1; larger > 0; --larger) {
        const TimeUnit& big = kTimeUnits[larger];
        const TimeUnit& small = kTimeUnits[larger - 1];
        if (span > Extended::FromInt64(big.Rounds)) {
            cells.*big.Cell = WriteIntegerCell(count / big.Rounds);
            cells.*small.Cell = WriteIntegerCell(count % big.Rounds / small.Rounds);
            return;
        }
    }
    cells.*kTimeUnits[0].Cell = WriteIntegerCell(count);
}

void TimeToBonus(ConverterCells& cells)
{
    // Each cell is a 32-bit number; the total is wide enough for six of them
    // at any value, so it cannot wrap.
    std::int64_t total = 0;
    for (const TimeUnit& unit : kTimeUnits) {
        const std::string& text = cells.*unit.Cell;
        if (!text.empty())
            total += std::int64_t{ReadIntegerCell(text)} * unit.Rounds;
    }
    cells.TimeBonus = WriteIntegerCell(RoundToInt64(LogBonus(Extended::FromInt64(total))));
}

} // namespace runovnik
