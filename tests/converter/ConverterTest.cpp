/*
 * Runs the converter's button rules on a plain set of text cells, with no window. Each table case
 * fills the input cells, puts a known text into the result cells, runs one rule and compares
 * either the result or the error message with a single expected string. Distance and mass share
 * their test bodies through a row of member pointers; time has its own, as it spreads over six
 * unit cells. The input cells must come through unchanged.
 */
#include "converter/CalcError.h"
#include "converter/Converter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace runovnik {
namespace {

// Raised when a power passes the largest Extended, and also when an amount that reads well as
// Extended doesn't fit a double, such as 1e4932.
constexpr char kOverflow[] = "Floating point overflow";
// Stands for two cases: a result too large for the 64-bit rounding, and an amount or time total
// below zero, which has no bonus.
constexpr char kInvalid[] = "Invalid floating point operation";
// What a zero amount or a zero time total gives on the way back to a bonus, also when a tiny input
// such as 2e-324 has become zero as a double.
constexpr char kDivision[] = "Floating point division by zero";

// Mass is the distance scale moved by 20 bonus points: mass -20 and distance 0 both give 1, and
// the highest mass bonus before overflow is 98635 against 98655.
enum class Scale { Distance, Mass };

// Bonus and amount cells of a row, and its two buttons.
struct ScaleRow {
    // Pointers to members name a cell without an object, so one test body serves both scales. The
    // member access in cells.*row.Bonus binds first, so no brackets are needed.
    std::string ConverterCells::*Bonus;
    std::string ConverterCells::*Amount;
    // Both directions share this signature, which lets RunOrMessage take either one.
    void (*Forward)(ConverterCells&, std::string_view);
    void (*Back)(ConverterCells&, std::string_view);
};

// Must pair each cell with the rule that reads or writes it; a mixed-up pair would make
// RunOrMessage look at a cell that the rule never touches.
ScaleRow RowOf(Scale scale)
{
    if (scale == Scale::Distance)
        return {&ConverterCells::DistanceBonus, &ConverterCells::Metres, &BonusToMetres, &MetresToBonus};
    return {&ConverterCells::MassBonus, &ConverterCells::Kilograms, &BonusToKilograms, &KilogramsToBonus};
}

// One conversion: the result cell's text on success, the exact message on
// failure, which must then have left the result cell alone.
struct ScaleCase {
    // Used as the test's name, so it can't occur twice within one table.
    const char* name;
    Scale scale;
    // The text of the input cell: the bonus in the forward table, the amount in the backward one.
    std::string input;
    const char* separator;
    // Result or message in one field. The two can't be confused, because no message looks like a
    // number.
    std::string expected;
};

// Not a number, so no conversion can write it by chance; finding it afterwards shows that the cell
// was left alone.
constexpr char kPrevious[] = "previous";

// Runs one rule and folds both outcomes into one string. The caller must have put kPrevious into
// the result cell, or the check after a failure says nothing.
std::string RunOrMessage(ConverterCells& cells, std::string ConverterCells::*result,
                         void (*operation)(ConverterCells&, std::string_view), std::string_view separator)
{
    try {
        operation(cells, separator);
        return cells.*result;
    } catch (const CalcError& error) {
        // An EXPECT is needed here: the fatal assertions return without a value, which a function
        // returning a string doesn't allow.
        EXPECT_EQ(cells.*result, kPrevious) << "a failure wrote its cell";
        return error.Message();
    }
}

// Amounts are held to hundredths: bonus -46 gives about 0.00502, shown as 0,01, and -47 about
// 0.00447, shown as 0. The upper limit follows from that: 339 gives 8.86E16, a hundred times which
// still fits 64 bits, while 340 would give 9.94E18 hundredths, beyond 9.22E18.
class BonusToAmount : public ::testing::TestWithParam<ScaleCase> {};

// The message also tells which step gave up: at 98655 the power itself is still finite and the
// rounding refuses it, at 98656 the power overflows first. Bonus -98655 is no failure, as its tiny
// power rounds to 0.
TEST_P(BonusToAmount, AmountOrMessage)
{
    const ScaleCase& c = GetParam();
    const ScaleRow row = RowOf(c.scale);
    ConverterCells cells;
    cells.*row.Bonus = c.input;
    cells.*row.Amount = kPrevious;
    // Only a bonus is entered, yet the separator matters, since the amount is written with it: 1
    // gives "1,12" or "1.12".
    EXPECT_EQ(RunOrMessage(cells, row.Amount, row.Forward, c.separator), c.expected);
    EXPECT_EQ(cells.*row.Bonus, c.input);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BonusToAmount, ::testing::Values(
    ScaleCase{"DistanceZero",          Scale::Distance, "0",     ",", "1"},
    ScaleCase{"DistanceOne",           Scale::Distance, "1",     ",", "1,12"},
    ScaleCase{"DistanceOnePoint",      Scale::Distance, "1",     ".", "1.12"},
    ScaleCase{"DistanceMinusOne",      Scale::Distance, "-1",    ",", "0,89"},
    ScaleCase{"DistanceTen",           Scale::Distance, "10",    ",", "3,16"},
    ScaleCase{"DistanceTwenty",        Scale::Distance, "20",    ",", "10"},
    ScaleCase{"DistanceLastHundredth", Scale::Distance, "-46",   ",", "0,01"},
    ScaleCase{"DistanceRoundsToZero",  Scale::Distance, "-47",   ",", "0"},
    ScaleCase{"DistanceLowestBonus",   Scale::Distance, "-98655", ",", "0"},
    ScaleCase{"DistanceBelowLowest",   Scale::Distance, "-98656", ",", kOverflow},
    ScaleCase{"DistanceLastFixed",     Scale::Distance, "300",   ",", "995077888727320"},
    ScaleCase{"DistanceFirstScientific", Scale::Distance, "301", ",", "1,11647739115205E15"},
    ScaleCase{"DistanceExponent15",    Scale::Distance, "320",   ",", "9,94750610708877E15"},
    ScaleCase{"DistanceExponent16",    Scale::Distance, "321",   ".", "1.11611018521536E16"},
    ScaleCase{"DistanceLargestAmount", Scale::Distance, "339",   ",", "8,86295401364665E16"},
    ScaleCase{"DistanceBeyond64Bits",  Scale::Distance, "340",   ",", kInvalid},
    ScaleCase{"DistanceHighestPower",  Scale::Distance, "98655", ",", kInvalid},
    ScaleCase{"DistanceAboveHighest",  Scale::Distance, "98656", ",", kOverflow},
    ScaleCase{"DistanceInt32Min",      Scale::Distance, "-2147483648", ",", kOverflow},
    ScaleCase{"DistanceLeadingBlank",  Scale::Distance, " 1",    ",", "1,12"},
    ScaleCase{"DistanceTrailingBlank", Scale::Distance, "1 ",    ",", "'1 ' is not a valid integer value"},
    ScaleCase{"DistanceDecimal",       Scale::Distance, "1,0",   ",", "'1,0' is not a valid integer value"},
    ScaleCase{"DistanceEmpty",         Scale::Distance, "",      ",", "'' is not a valid integer value"},
    ScaleCase{"MassZero",              Scale::Mass,     "0",     ",", "10"},
    ScaleCase{"MassOne",               Scale::Mass,     "1",     ",", "11,22"},
    ScaleCase{"MassOneKilogram",       Scale::Mass,     "-20",   ",", "1"},
    ScaleCase{"MassLastHundredth",     Scale::Mass,     "-66",   ",", "0,01"},
    ScaleCase{"MassRoundsToZero",      Scale::Mass,     "-67",   ",", "0"},
    ScaleCase{"MassLowestBonus",       Scale::Mass,     "-98675", ",", "0"},
    ScaleCase{"MassBelowLowest",       Scale::Mass,     "-98676", ",", kOverflow},
    ScaleCase{"MassLargestAmount",     Scale::Mass,     "319",   ",", "8,86295401364665E16"},
    ScaleCase{"MassBeyond64Bits",      Scale::Mass,     "320",   ",", kInvalid},
    ScaleCase{"MassHighestPower",      Scale::Mass,     "98635", ",", kInvalid},
    ScaleCase{"MassAboveHighest",      Scale::Mass,     "98636", ",", kOverflow},
    // The shifted bonus leaves 32 bits; it must not wrap round.
    ScaleCase{"MassInt32Max",          Scale::Mass,     "2147483647", ",", kOverflow},
    ScaleCase{"MassNotAnInteger",      Scale::Mass,     "x",     ",", "'x' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

class AmountToBonus : public ::testing::TestWithParam<ScaleCase> {};

// The way back rounds to the nearest whole bonus: 2e3 lies at about 66.03 and gives 66, 0,5 at
// about -6.02 and gives -6. The amount passes through a double, so 1,7976931348623158e308 is
// accepted and the same number ending in 9 overflows.
TEST_P(AmountToBonus, BonusOrMessage)
{
    const ScaleCase& c = GetParam();
    const ScaleRow row = RowOf(c.scale);
    ConverterCells cells;
    cells.*row.Amount = c.input;
    cells.*row.Bonus = kPrevious;
    // Two refusals of large amounts stay apart: 1e4932 can be read but overflows as a double,
    // whereas 1e4933 can't be read and is quoted in the message.
    EXPECT_EQ(RunOrMessage(cells, row.Bonus, row.Back, c.separator), c.expected);
    EXPECT_EQ(cells.*row.Amount, c.input);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, AmountToBonus, ::testing::Values(
    ScaleCase{"DistanceOne",           Scale::Distance, "1",      ",", "0"},
    ScaleCase{"DistanceTen",           Scale::Distance, "10",     ",", "20"},
    ScaleCase{"DistanceHalf",          Scale::Distance, "0,5",    ",", "-6"},
    ScaleCase{"DistanceHalfPoint",     Scale::Distance, "0.5",    ".", "-6"},
    ScaleCase{"DistanceBonusOne",      Scale::Distance, "1,12",   ",", "1"},
    ScaleCase{"DistanceNoWholeDigits", Scale::Distance, ",5",     ",", "-6"},
    ScaleCase{"DistanceOtherSeparator", Scale::Distance, "1.5",   ",", "'1.5' is not a valid floating point value"},
    ScaleCase{"DistanceOtherSeparatorPoint", Scale::Distance, "1,5", ".", "'1,5' is not a valid floating point value"},
    ScaleCase{"DistanceBlanks",        Scale::Distance, "  10  ", ",", "20"},
    ScaleCase{"DistanceExponentNoDigits", Scale::Distance, "1E",  ",", "0"},
    ScaleCase{"DistanceExponent",      Scale::Distance, "2e3",    ",", "66"},
    ScaleCase{"DistanceLargestDouble", Scale::Distance, "1,7976931348623158e308", ",", "6166"},
    ScaleCase{"DistanceBeyondDouble",  Scale::Distance, "1,7976931348623159e308", ",", kOverflow},
    ScaleCase{"DistanceBeyondDoubleExtended", Scale::Distance, "1e4932", ",", kOverflow},
    ScaleCase{"DistanceBeyondExtended", Scale::Distance, "1e4933", ",", "'1e4933' is not a valid floating point value"},
    ScaleCase{"DistanceDenormalDouble", Scale::Distance, "1e-320", ",", "-6401"},
    ScaleCase{"DistanceZeroAsDouble",  Scale::Distance, "2e-324", ",", kDivision},
    ScaleCase{"DistanceUnderflow",     Scale::Distance, "1e-5000", ",", kDivision},
    ScaleCase{"DistanceZero",          Scale::Distance, "0",      ",", kDivision},
    ScaleCase{"DistanceMinusZero",     Scale::Distance, "-0",     ",", kDivision},
    ScaleCase{"DistanceLoneSeparator", Scale::Distance, ",",      ",", kDivision},
    ScaleCase{"DistanceNegative",      Scale::Distance, "-1",     ",", kInvalid},
    ScaleCase{"DistanceEmpty",         Scale::Distance, "",       ",", "'' is not a valid floating point value"},
    ScaleCase{"DistanceOnlyBlanks",    Scale::Distance, "  ",     ",", "'  ' is not a valid floating point value"},
    ScaleCase{"MassTenKilograms",      Scale::Mass,     "10",     ",", "0"},
    ScaleCase{"MassOneKilogram",       Scale::Mass,     "1",      ",", "-20"},
    ScaleCase{"MassHundred",           Scale::Mass,     "100",    ",", "20"},
    ScaleCase{"MassZero",              Scale::Mass,     "0",      ",", kDivision},
    ScaleCase{"MassNegative",          Scale::Mass,     "-5",     ",", kInvalid}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// The six unit cells, smallest first, and their captions.
constexpr std::array<std::string ConverterCells::*, 6> kUnitCells{
    &ConverterCells::Rounds, &ConverterCells::Minutes, &ConverterCells::Hours,
    &ConverterCells::Days, &ConverterCells::Months, &ConverterCells::Years};
// Indexed together with kUnitCells, so both lists must keep the same order. The names recur letter
// by letter in the expected texts.
constexpr std::array<const char*, 6> kUnitNames{"Kola", "Min", "Hod", "Dny", "Měs", "Roky"};

// The filled unit cells, largest first: "Hod=1 Min=6".
std::string FilledUnits(const ConverterCells& cells)
{
    std::string shown;
    // The index is unsigned, so it is tested before it is lowered: the body sees 5 down to 0, and
    // the loop ends without relying on a negative value.
    for (std::size_t i = kUnitCells.size(); i-- > 0;) {
        const std::string& text = cells.*kUnitCells[i];
        // An empty cell is a unit not in use; a cell holding "0" is in use and is shown, as in
        // "Min=1 Kola=0".
        if (text.empty())
            continue;
        // Puts the blank between entries, never in front of the first.
        if (!shown.empty())
            shown += ' ';
        shown += std::string(kUnitNames[i]) + '=' + text;
    }
    return shown;
}

// A row for splitting a bonus into units. The numbers show the sizes: 6 rounds to a minute, 60
// minutes to an hour, 12 hours to a day, 28 days to a month and 12 months to a year.
struct TimeForwardCase {
    const char* name;
    std::string bonus;
    std::string expected; // the filled units, or the message with every cell empty
};

// The unrounded power picks the units, the rounded one fills them. Bonus 15 gives 5.62: not above
// six, so it stays in rounds and shows Kola=6. Bonus 16 gives 6.31, above six, so it shows Min=1
// Kola=0 although it too rounds to 6.
class BonusToTimeSpan : public ::testing::TestWithParam<TimeForwardCase> {};

// Traced for 60: the power is about 999.01, so 999 rounds; two hours take 720 and the remaining
// 279 make 46 whole minutes. The last 3 rounds are dropped, since two units at most are shown.
TEST_P(BonusToTimeSpan, TwoLargestUnitsOrMessage)
{
    const TimeForwardCase& c = GetParam();
    ConverterCells cells;
    cells.TimeBonus = c.bonus;
    // Old contents in every unit cell: a unit that the rule forgets to clear would turn up as an
    // extra "=7" in the comparison.
    for (const auto cell : kUnitCells)
        cells.*cell = "7";
    try {
        BonusToTime(cells);
        // Also catches an error that failed to appear, as a list of units never equals a message.
        EXPECT_EQ(FilledUnits(cells), c.expected);
    } catch (const CalcError& error) {
        EXPECT_EQ(error.Message(), c.expected);
        // Unlike the distance and mass rules, a failure here doesn't keep the old results: the
        // unit cells must end up empty, even when the bonus is not a number.
        EXPECT_EQ(FilledUnits(cells), "");
    }
    EXPECT_EQ(cells.TimeBonus, c.bonus);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BonusToTimeSpan, ::testing::Values(
    TimeForwardCase{"RoundsToZero",        "-7",     "Kola=0"},
    TimeForwardCase{"LowestBonus",         "-98655", "Kola=0"},
    TimeForwardCase{"BelowLowest",         "-98656", kOverflow},
    TimeForwardCase{"OneRoundFromBelow",   "-6",     "Kola=1"},
    TimeForwardCase{"OneRound",            "0",      "Kola=1"},
    TimeForwardCase{"UnroundedNotAboveSix", "15",    "Kola=6"},
    TimeForwardCase{"OneMinute",           "16",     "Min=1 Kola=0"},
    TimeForwardCase{"MinutesAndRounds",    "20",     "Min=1 Kola=4"},
    TimeForwardCase{"LastMinutes",         "51",     "Min=59 Kola=1"},
    TimeForwardCase{"FirstHours",          "52",     "Hod=1 Min=6"},
    TimeForwardCase{"HoursAndMinutes",     "60",     "Hod=2 Min=46"},
    TimeForwardCase{"LastHours",           "72",     "Hod=11 Min=2"},
    TimeForwardCase{"FirstDays",           "73",     "Dny=1 Hod=0"},
    TimeForwardCase{"DaysAndHours",        "100",    "Dny=23 Hod=1"},
    TimeForwardCase{"LastDays",            "101",    "Dny=25 Hod=11"},
    TimeForwardCase{"FirstMonths",         "102",    "Měs=1 Dny=1"},
    TimeForwardCase{"LastMonths",          "123",    "Měs=11 Dny=18"},
    TimeForwardCase{"FirstYears",          "124",    "Roky=1 Měs=1"},
    TimeForwardCase{"YearsAndMonths",      "150",    "Roky=21 Měs=8"},
    TimeForwardCase{"Largest32BitCount",   "186",    "Roky=1370 Měs=4"},
    TimeForwardCase{"Beyond32BitCount",    "187",    "Roky=1537 Měs=7"},
    TimeForwardCase{"Largest64BitCount",   "379",    "Roky=6101965509560 Měs=6"},
    TimeForwardCase{"Beyond64BitCount",    "380",    kInvalid},
    TimeForwardCase{"AboveHighest",        "98656",  kOverflow},
    TimeForwardCase{"Empty",               "",       "'' is not a valid integer value"},
    TimeForwardCase{"Decimal",             "1,5",    "'1,5' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct TimeBackCase {
    const char* name;
    // In the order of kUnitCells, smallest unit first, since the test copies them over by index.
    std::array<const char*, 6> units; // "Kola:" ... "Roky"
    std::string expected;             // the bonus, or the message with Edit15 unchanged
};

// The cells are turned into rounds and summed: 1 hour and -5 minutes make 360 - 30 = 330 rounds,
// which gives 50. An empty cell counts as zero, but one with blanks is refused as no integer.
class TimeSpanToBonus : public ::testing::TestWithParam<TimeBackCase> {};

// A cell must fit 32 bits, the sum need not: six cells at 2147483647 make about 3.39E15 rounds and
// give 311. One of each unit makes 1577167 rounds, which gives 124.
TEST_P(TimeSpanToBonus, BonusOrMessage)
{
    const TimeBackCase& c = GetParam();
    ConverterCells cells;
    for (std::size_t i = 0; i < kUnitCells.size(); ++i)
        cells.*kUnitCells[i] = c.units[i];
    // Lets the failure branch tell an untouched bonus from one that was cleared or overwritten.
    cells.TimeBonus = kPrevious;
    try {
        TimeToBonus(cells);
        EXPECT_EQ(cells.TimeBonus, c.expected);
    } catch (const CalcError& error) {
        // With several bad cells the message names the first one read, beginning with the smallest
        // unit: "k" in Kola wins over "m" in Min.
        EXPECT_EQ(error.Message(), c.expected);
        EXPECT_EQ(cells.TimeBonus, kPrevious);
    }
    // Runs after success and failure alike, so reading the cells may not tidy or clear them in
    // either case.
    for (std::size_t i = 0; i < kUnitCells.size(); ++i)
        EXPECT_EQ(cells.*kUnitCells[i], c.units[i]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TimeSpanToBonus, ::testing::Values(
    //                                Kola    Min    Hod  Dny   Měs  Roky
    TimeBackCase{"OneRound",         {{"1",   "",    "",  "",   "",  ""}},     "0"},
    TimeBackCase{"SixRounds",        {{"6",   "",    "",  "",   "",  ""}},     "16"},
    TimeBackCase{"OneMinute",        {{"",    "1",   "",  "",   "",  ""}},     "16"},
    TimeBackCase{"MinuteAndRounds",  {{"4",   "1",   "",  "",   "",  ""}},     "20"},
    TimeBackCase{"OneHour",          {{"",    "",    "1", "",   "",  ""}},     "51"},
    TimeBackCase{"HourAndMinutes",   {{"",    "5",   "1", "",   "",  ""}},     "52"},
    TimeBackCase{"NegativeMinutes",  {{"",    "-5",  "1", "",   "",  ""}},     "50"},
    TimeBackCase{"TwoHours46",       {{"",    "46",  "2", "",   "",  ""}},     "60"},
    TimeBackCase{"OneDay",           {{"",    "",    "",  "1",  "",  ""}},     "73"},
    TimeBackCase{"OneMonth",         {{"",    "",    "",  "",   "1", ""}},     "102"},
    TimeBackCase{"OneYear",          {{"",    "",    "",  "",   "",  "1"}},    "123"},
    TimeBackCase{"Largest32Bit",     {{"",    "",    "",  "",   "4", "1370"}}, "186"},
    TimeBackCase{"AllSixAdded",      {{"1",   "1",   "1", "1",  "1", "1"}},    "124"},
    TimeBackCase{"HexCell",          {{"",    "",    "",  "",   "",  "$1"}},   "123"},
    // Totals beyond 32 bits are added wide and give their true bonus.
    TimeBackCase{"Beyond32Bit",      {{"",    "",    "",  "",   "",  "1480"}}, "187"},
    TimeBackCase{"TwoThousandYears", {{"",    "",    "",  "",   "",  "2000"}}, "189"},
    TimeBackCase{"AllAtInt32Max",    {{"2147483647", "2147483647", "2147483647", "2147483647",
                                       "2147483647", "2147483647"}},           "311"},
    TimeBackCase{"AllAtInt32Min",    {{"-2147483648", "-2147483648", "-2147483648", "-2147483648",
                                       "-2147483648", "-2147483648"}},         kInvalid},
    TimeBackCase{"AllEmpty",         {{"",    "",    "",  "",   "",  ""}},     kDivision},
    TimeBackCase{"CancelToZero",     {{"-6",  "1",   "",  "",   "",  ""}},     kDivision},
    TimeBackCase{"NegativeTotal",    {{"-1",  "",    "",  "",   "",  ""}},     kInvalid},
    TimeBackCase{"OnlyBlanks",       {{"",    "  ",  "",  "",   "",  ""}},     "'  ' is not a valid integer value"},
    TimeBackCase{"FirstBadInReadingOrder", {{"", "",  "",  "a",  "",  "b"}},   "'a' is not a valid integer value"},
    TimeBackCase{"KolaReadFirst",    {{"k",   "m",   "",  "",   "",  ""}},     "'k' is not a valid integer value"},
    TimeBackCase{"CellBeyond32Bit",  {{"2147483648", "", "", "", "",  ""}},    "'2147483648' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(TimeRoundTrip, SmallBonusesDoNotSurviveWholeRounds)
{
    // One set of cells serves both calls, so the second rule reads just what the first one wrote.
    ConverterCells cells;
    cells.TimeBonus = "15";
    BonusToTime(cells);
    TimeToBonus(cells);
    // Bonus 15 becomes 5.62 and is stored as 6 whole rounds; 6 rounds lie at about 15.57 on the
    // scale, which rounds to 16.
    EXPECT_EQ(cells.TimeBonus, "16");
}

} // namespace
} // namespace runovnik
