#include "converter/CalcError.h"
#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace runovnik {
namespace {

std::string Join(std::initializer_list<std::string_view> pieces)
{
    std::string line;
    for (std::string_view piece : pieces)
        line += piece;
    return line;
}

std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CalcError& error) {
        return error.Message();
    }
    return "no failure";
}

// The main window under "Bariéra" (difficulty 3, sphere 1, threshold 10,
// divisor 3, base 1) and the modifier window just opened over it.
class ModifierSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        formula.SelectFormula(FormulaNamed("Bariéra"));
        sheet.OpeningReset();
    }

    void Choose(std::string_view name) { sheet.ChooseModifier(ModifierNamed(name)); }
    void Plus(int row, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            sheet.StepUp(row);
    }
    void Minus(int row, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            sheet.StepDown(row);
    }

    // Plus and minus flags of the twelve rows: "+-" both enabled, "+." only
    // the plus button, and so on.
    std::string StepFlags() const
    {
        std::string flags;
        for (const ModifierRowControls& row : kModifierRowControls) {
            if (!flags.empty())
                flags += ' ';
            flags += cells.ButtonEnabled(row.PlusButton) ? '+' : '.';
            flags += cells.ButtonEnabled(row.MinusButton) ? '-' : '.';
        }
        return flags;
    }

    // The twelve value cells, "|" between them.
    std::string Values() const
    {
        std::string values;
        for (std::size_t i = 0; i < cells.Edits.size(); ++i)
            values += (i ? "|" : "") + cells.Edits[i];
        return values;
    }

    // Enabled and ticked state of the three boxes: "e" enabled, "x" ticked.
    std::string Boxes() const
    {
        std::string text;
        for (std::size_t k = 0; k < kBarrierBoxes; ++k) {
            if (k)
                text += ' ';
            text += cells.CheckBoxEnabled[k] ? 'e' : '.';
            text += cells.CheckBoxChecked[k] ? 'x' : '.';
        }
        return text;
    }

    LineLog log;
    ConverterCells converter;
    FormulaSheet formula{log, converter};
    ModifierSheet sheet{formula};
    const ModifierCells& cells = sheet.cells;
};

constexpr char kNoSteps[] = ".. .. .. .. .. .. .. .. .. .. .. ..";
constexpr char kNoValues[] = "|||||||||||";

TEST(ModifierSheetDesign, StartsAsTheWindowIsDesigned)
{
    LineLog log;
    ConverterCells converter;
    FormulaSheet formula{log, converter};
    const ModifierSheet sheet{formula};
    EXPECT_EQ(sheet.cells.Label1, "Vyberte Modifikátor:");
    EXPECT_EQ(sheet.cells.Label18, "");
    EXPECT_FALSE(sheet.cells.Button2Enabled);
    EXPECT_EQ(sheet.cells.MenuItemEnabled, AllModifiers());
    for (const std::int32_t count : sheet.ModStepCount)
        EXPECT_EQ(count, 0);
}

TEST_F(ModifierSheetTest, OpeningResetUnderBariera)
{
    EXPECT_EQ(cells.Label1, "Vyberte Modifikátor");
    EXPECT_EQ(cells.Label18, "0");
    EXPECT_EQ(cells.Label19, "0");
    EXPECT_EQ(cells.Label20, "0");
    EXPECT_EQ(cells.Label23, "3");
    EXPECT_EQ(cells.Label24, "1");
    EXPECT_EQ(Values(), kNoValues);
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(Boxes(), ".. .. ..");
    EXPECT_FALSE(cells.Button2Enabled);
}

TEST_F(ModifierSheetTest, OpeningResetForgetsTheLastOpeningAndCopiesTheMainCellsAsText)
{
    Choose("Maskování");
    sheet.BarrierRule(1);
    Plus(7, 2);
    sheet.Add();
    formula.cells.Label15 = "007"; // a text the reset copies without reading it

    sheet.OpeningReset();
    EXPECT_EQ(cells.Label1, "Vyberte Modifikátor");
    EXPECT_EQ(cells.Label18, "0");
    EXPECT_EQ(cells.Label23, "007");
    EXPECT_EQ(cells.Label24, formula.cells.Label17);
    EXPECT_EQ(Values(), kNoValues);
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(Boxes(), ".. .. ..") << "the ticks go with the rows that were in use";
    EXPECT_FALSE(cells.Button2Enabled);
    for (const std::int32_t count : sheet.ModStepCount)
        EXPECT_EQ(count, 0);
}

struct TotalsCase {
    const char* name;
    const char* own;  // Label18
    const char* main; // TForm1.Label15
    const char* total;
    const char* sphere;
};

class ModifierTotals : public ModifierSheetTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(ModifierTotals, AroundTheThreshold)
{
    const TotalsCase& c = GetParam();
    sheet.cells.Label18 = c.own;
    formula.cells.Label15 = c.main;
    sheet.UpdateTotals();
    EXPECT_EQ(cells.Label23, c.total);
    EXPECT_EQ(cells.Label24, c.sphere);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bariera, ModifierTotals, ::testing::Values(
    TotalsCase{"AtThreshold",          "7",  "3",  "10", "1"},
    TotalsCase{"OneAbove",             "8",  "3",  "11", "2"},
    TotalsCase{"TopOfTheFirstStep",    "10", "3",  "13", "2"},
    TotalsCase{"SecondStep",           "11", "3",  "14", "3"},
    TotalsCase{"NegativeOwn",          "-5", "3",  "-2", "1"},
    TotalsCase{"MainRaisedByAnAdd",    "1",  "12", "13", "2"},
    TotalsCase{"WrapsLikeInt32",       "1",  "2147483647", "-2147483648", "1"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(ModifierSheetTest, FiltrSteppedAndAdded)
{
    Choose("Filtr");
    EXPECT_EQ(cells.Label18, "2");
    EXPECT_EQ(cells.Label23, "5");
    EXPECT_EQ(cells.Label24, "1");
    EXPECT_EQ(StepFlags(), ".. .. .. +. .. .. .. .. .. .. .. ..");
    EXPECT_TRUE(cells.Button2Enabled);

    Plus(4, 6);
    EXPECT_EQ(cells.Edit(4), "12");
    EXPECT_EQ(cells.Label18, "8");
    EXPECT_EQ(cells.Label23, "11");
    EXPECT_EQ(cells.Label24, "2");

    sheet.Add();
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{Join({"Filtr", ": Náročnost(", "8", "), ", "Kvalita:", "(", "12", "), "})});
    EXPECT_EQ(formula.cells.Label15, "11");
    EXPECT_EQ(formula.cells.Label17, "2");
    EXPECT_EQ(formula.cells.Label13, "-2");
    EXPECT_EQ(formula.cells.Edit(1), "39");
    // The window stays as it was, ready for another press.
    EXPECT_EQ(cells.Label23, "11");
    EXPECT_EQ(StepFlags(), ".. .. .. +- .. .. .. .. .. .. .. ..");
    EXPECT_TRUE(cells.Button2Enabled);
}

TEST_F(ModifierSheetTest, ThresholdRowMovesTheDifficultyAgainstItsValue)
{
    Choose("Brána");
    EXPECT_EQ(cells.Label20, "4");
    Plus(2);
    EXPECT_EQ(cells.Edit(2), "1");
    EXPECT_EQ(cells.Label18, "1");
    EXPECT_EQ(cells.Label23, "4");
    Minus(2);
    EXPECT_EQ(cells.Edit(2), "0");
    EXPECT_EQ(cells.Label18, "2");
    EXPECT_EQ(cells.Label23, "5");
    Plus(1); // "Poloměr:" moves with its value
    EXPECT_EQ(cells.Edit(1), "-3");
    EXPECT_EQ(cells.Label18, "3");
}

TEST_F(ModifierSheetTest, MinusButtonFollowsTheStepsTaken)
{
    Choose("Hrom");
    Plus(3, 3);
    EXPECT_EQ(cells.Edit(3), "25");
    for (int i = 1; i <= 3; ++i) {
        Minus(3);
        EXPECT_EQ(cells.ButtonEnabled(6), i < 3) << "after minus step " << i;
        EXPECT_TRUE(cells.ButtonEnabled(18));
    }
    EXPECT_EQ(cells.Edit(3), "10");
    EXPECT_EQ(cells.Label18, "1");
    EXPECT_EQ(cells.Label23, "4");
}

TEST_F(ModifierSheetTest, ChoosingAgainStartsTheModifierAfresh)
{
    Choose("Interaktivní iluze");
    Plus(3, 2);
    Plus(6);
    Choose("Interaktivní iluze");
    EXPECT_EQ(Values(), "||-3||1|-3||||||");
    EXPECT_EQ(cells.Label18, "4");
    EXPECT_EQ(cells.Label23, "7");
    EXPECT_EQ(StepFlags(), ".. .. +. .. +. +. .. .. .. .. .. ..");
    Plus(6);
    EXPECT_TRUE(cells.ButtonEnabled(9));
    Minus(6);
    EXPECT_FALSE(cells.ButtonEnabled(9));
    EXPECT_EQ(cells.Edit(6), "-3");
}

TEST_F(ModifierSheetTest, AChoiceLeavesNoTraceOfTheLastOne)
{
    Choose("Transpozice");
    Plus(12);
    EXPECT_EQ(cells.Edit(12), "5");
    EXPECT_EQ(cells.Label18, "4");
    EXPECT_EQ(cells.Label23, "7");
    Choose("Barva");
    EXPECT_EQ(cells.Label1, "Barva");
    EXPECT_EQ(cells.Label18, "1");
    EXPECT_EQ(cells.Label19, "0");
    EXPECT_EQ(cells.Label20, "0");
    EXPECT_EQ(Values(), kNoValues);
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_TRUE(cells.Button2Enabled);
}

TEST_F(ModifierSheetTest, ChoicesBuildOnTheMainDifficulty)
{
    formula.cells.Label15 = "10";
    Choose("Kladivo");
    EXPECT_EQ(cells.Label23, "16");
    EXPECT_EQ(cells.Label24, "3");
    Choose("Průraz");
    EXPECT_EQ(cells.Label19, "-2");
    EXPECT_EQ(cells.Label23, "10");
    Choose("Maskování");
    EXPECT_EQ(cells.Label23, "10");
    EXPECT_EQ(cells.Label24, "1");
}

TEST_F(ModifierSheetTest, ExplozeHasAFixedRow)
{
    Choose("Exploze");
    EXPECT_EQ(Values(), "0||6|||||||||");
    EXPECT_EQ(StepFlags(), "+. .. .. .. .. .. .. .. .. .. .. ..");
}

TEST_F(ModifierSheetTest, BarrierBoxPutsItsRowToUseAndTakesItBack)
{
    Choose("Maskování");
    EXPECT_EQ(Values(), "||||||-6|-6|-6|||");
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(Boxes(), "e. e. e.");
    EXPECT_EQ(cells.Label18, "0");
    EXPECT_EQ(cells.Label23, "3");

    sheet.BarrierRule(1);
    EXPECT_EQ(Boxes(), "ex e. e.");
    EXPECT_EQ(StepFlags(), ".. .. .. .. .. .. +. .. .. .. .. ..");
    EXPECT_EQ(cells.Label18, "3");
    EXPECT_EQ(cells.Label23, "6");

    Plus(7, 2);
    EXPECT_EQ(cells.Edit(7), "0");
    EXPECT_EQ(cells.Label18, "5");

    sheet.BarrierRule(1);
    EXPECT_EQ(Boxes(), "e. e. e.");
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(sheet.ModStepCount[6], 0);
    EXPECT_EQ(cells.Label18, "0") << "5 - 3 - 2";
    EXPECT_EQ(cells.Edit(7), "-6");
    EXPECT_EQ(cells.Label23, "3");

    // Put to use again, the row steps from -6 and no lower.
    sheet.BarrierRule(1);
    Plus(7);
    EXPECT_TRUE(cells.ButtonEnabled(11));
    Minus(7);
    EXPECT_FALSE(cells.ButtonEnabled(11));
    EXPECT_EQ(cells.Edit(7), "-6");
    EXPECT_EQ(cells.Label18, "3");
}

struct TakeBackCase {
    const char* name;
    const char* value; // the row's cell when the box takes the row back
    const char* own;   // Label18 then
    const char* result;
};

class BarrierTakeBack : public ModifierSheetTest, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(BarrierTakeBack, SubtractsThreeAndTheStepsAboveMinusSix)
{
    const TakeBackCase& c = GetParam();
    Choose("Maskování");
    sheet.BarrierRule(2);
    sheet.cells.Edit(8) = c.value;
    sheet.cells.Label18 = c.own;
    sheet.BarrierRule(2);
    EXPECT_EQ(cells.Label18, c.result);
    EXPECT_EQ(cells.Edit(8), "-6");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arithmetic, BarrierTakeBack, ::testing::Values(
    TakeBackCase{"NoSteps",            "-6",  "3",  "0"},
    TakeBackCase{"TwoSteps",           "0",   "5",  "0"},
    TakeBackCase{"RoundsDown",         "-1",  "10", "6"},
    TakeBackCase{"BelowMinusSixCounts", "-13", "10", "5"},
    TakeBackCase{"HexValue",           "$3",  "9",  "3"},
    TakeBackCase{"WrapsPastTheLargest", "2147483647", "0", "-715827884"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(ModifierSheetTest, EveryChoiceUnticksTheBoxes)
{
    Choose("Maskování");
    sheet.BarrierRule(1);
    sheet.BarrierRule(3);
    Choose("Filtr");
    EXPECT_EQ(Boxes(), ".. .. ..");
    sheet.Add();
    EXPECT_EQ(log.Lines().back(), Join({"Filtr", ": Náročnost(", "2", "), ", "Kvalita:", "(", "0", "), "}));

    Choose("Maskování");
    EXPECT_EQ(Boxes(), "e. e. e.");
    sheet.BarrierRule(1);
    EXPECT_EQ(Boxes(), "ex e. e.");
    EXPECT_EQ(cells.Label18, "3") << "the first click puts the row to use";
}

struct LogCase {
    const char* name;
    std::function<void(ModifierSheet&)> play;
    std::string line;
};

class ModifierLogLine : public ModifierSheetTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(ModifierLogLine, IsMadeOfItsPieces)
{
    GetParam().play(sheet);
    sheet.Add();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{GetParam().line});
}

void Pick(ModifierSheet& sheet, std::string_view name) { sheet.ChooseModifier(ModifierNamed(name)); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pieces, ModifierLogLine, ::testing::Values(
    LogCase{"Brana", [](ModifierSheet& s) { Pick(s, "Brána"); },
            Join({"Brána", ": Náročnost(", "2", "), ", "Poloměr:", "(", "-6", "), ",
                  "Práh citlivosti:", "(", "0", "), "})},
    LogCase{"FiltrAfterSixSteps", [](ModifierSheet& s) { Pick(s, "Filtr"); for (int i = 0; i < 6; ++i) s.StepUp(4); },
            Join({"Filtr", ": Náročnost(", "8", "), ", "Kvalita:", "(", "12", "), "})},
    LogCase{"MaskovaniWithBoxes",
            [](ModifierSheet& s) { Pick(s, "Maskování"); s.BarrierRule(1); s.StepUp(7); s.StepUp(7); s.BarrierRule(2); },
            Join({"Maskování", ": Náročnost(", "8", "), ", "+ Neviditelnost:", "(", "0", "), ",
                  "+ Neslyšitelnost:", "(", "-6", "), "})},
    LogCase{"LastBarrierRowHasNoColon", [](ModifierSheet& s) { Pick(s, "Maskování"); s.BarrierRule(3); },
            Join({"Maskování", ": Náročnost(", "3", "), ", "+ Nevycítitelnost", "(", "-6", "), "})},
    LogCase{"ExplozeFixedRow", [](ModifierSheet& s) { Pick(s, "Exploze"); },
            Join({"Exploze", ": Náročnost(", "3", "), ", "Poloměr:", "(", "0", "), ", "Síla:", "(", "6", "), "})},
    LogCase{"InteraktivniIluzeNegativeRows", [](ModifierSheet& s) { Pick(s, "Interaktivní iluze"); },
            Join({"Interaktivní iluze", ": Náročnost(", "4", "), ", "Síla:", "(", "-3", "), ", "Počet:", "(", "1", "), ",
                  "Odolnost:", "(", "-3", "), "})},
    LogCase{"PohybRowsOnBothSides", [](ModifierSheet& s) { Pick(s, "Pohyb"); s.StepUp(11); },
            Join({"Pohyb", ": Náročnost(", "3", "), ", "Počet:", "(", "1", "), ", "Rychlost:", "(", "3", "), "})},
    LogCase{"ReceptorWithoutRows", [](ModifierSheet& s) { Pick(s, "Receptor"); },
            Join({"Receptor", ": Náročnost(", "4", "), "})}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(ModifierSheetTest, AddingTwiceAppendsTheSameLineTwice)
{
    Choose("Hlídač");
    sheet.Add();
    EXPECT_EQ(formula.cells.Label15, "6");
    sheet.Add();
    ASSERT_EQ(log.Lines().size(), 2U);
    EXPECT_EQ(log.Lines()[0], log.Lines()[1]);
    EXPECT_EQ(formula.cells.Label15, "6");
    EXPECT_EQ(formula.cells.Label17, "1");
}

TEST_F(ModifierSheetTest, TwoModifiersInOneOpening)
{
    Choose("Filtr");
    sheet.Add();
    EXPECT_EQ(formula.cells.Label15, "5");
    Choose("Neviditelnost");
    EXPECT_EQ(cells.Label23, "6");
    sheet.Add();
    EXPECT_EQ(formula.cells.Label15, "6");
    EXPECT_EQ(log.Lines().size(), 2U);

    // Stepping after an add builds on the difficulty that already holds the modifier.
    Plus(10);
    EXPECT_EQ(cells.Label18, "2");
    EXPECT_EQ(cells.Label23, "8");
}

TEST_F(ModifierSheetTest, TouchesOnlyTheMainDifficultySphereAndLog)
{
    formula.StepUp(1);
    const FormulaCells before = formula.cells;
    const auto rows = formula.Rows;
    const auto allowed = formula.AllowedModifiers;
    const ConverterCells converterBefore = converter;

    Choose("Maskování");
    sheet.BarrierRule(1);
    Plus(7, 3);
    Minus(7);
    sheet.BarrierRule(2);
    sheet.Add();
    Choose("Brána");
    Plus(2);
    sheet.Add();
    sheet.OpeningReset();

    EXPECT_EQ(formula.cells.Label15, "13"); // 4 + 8, then + 1
    EXPECT_EQ(formula.cells.Label17, "2");
    EXPECT_EQ(log.Lines().size(), 2U);
    EXPECT_EQ(formula.cells.Label1, before.Label1);
    EXPECT_EQ(formula.cells.Label13, before.Label13);
    EXPECT_EQ(formula.cells.Edits, before.Edits);
    EXPECT_EQ(formula.cells.StepButtonEnabled, before.StepButtonEnabled);
    EXPECT_EQ(formula.cells.Button25Enabled, before.Button25Enabled);
    EXPECT_EQ(formula.cells.Rysy1Enabled, before.Rysy1Enabled);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(formula.Rows[i].StepCount, rows[i].StepCount);
        EXPECT_EQ(formula.Rows[i].StepCost, rows[i].StepCost);
        EXPECT_EQ(formula.Rows[i].StepSize, rows[i].StepSize);
    }
    EXPECT_EQ(formula.AllowedModifiers, allowed);
    EXPECT_EQ(converter.Edit11, converterBefore.Edit11);
}

// A failed read stops the operation there; what it wrote before stays.
TEST_F(ModifierSheetTest, AFailedStepKeepsWhatItWroteBeforeTheRead)
{
    Choose("Filtr");
    formula.cells.Label15 = "abc";
    EXPECT_EQ(MessageOf([&] { Plus(4); }), "'abc' is not a valid integer value");
    EXPECT_EQ(sheet.ModStepCount[3], 1);
    EXPECT_TRUE(cells.ButtonEnabled(7));
    EXPECT_EQ(cells.Edit(4), "2");
    EXPECT_EQ(cells.Label18, "3");
    EXPECT_EQ(cells.Label23, "5") << "the totals were not reached";

    sheet.cells.Edit(4) = "";
    EXPECT_EQ(MessageOf([&] { Minus(4); }), "'' is not a valid integer value");
    EXPECT_EQ(sheet.ModStepCount[3], 0);
    EXPECT_FALSE(cells.ButtonEnabled(7));
    EXPECT_EQ(cells.Label18, "3") << "the difficulty comes after the value";
}

TEST_F(ModifierSheetTest, AFailedChoiceStopsAtTheTotals)
{
    Choose("Brána");
    Plus(1);
    formula.cells.Label15 = "x";
    EXPECT_EQ(MessageOf([&] { Choose("Filtr"); }), "'x' is not a valid integer value");
    EXPECT_EQ(cells.Label1, "Filtr");
    EXPECT_EQ(cells.Label18, "2");
    EXPECT_EQ(cells.Label20, "0");
    EXPECT_EQ(Values(), "|||0||||||||");
    EXPECT_EQ(cells.Label23, "6");
    EXPECT_EQ(StepFlags(), "+- +. .. .. .. .. .. .. .. .. .. ..") << "the buttons come after the totals";
    EXPECT_EQ(sheet.ModStepCost[3], 0) << "so do the step values";
}

TEST_F(ModifierSheetTest, AFailedTakeBackKeepsTheRowClosed)
{
    Choose("Maskování");
    sheet.BarrierRule(1);
    Plus(7);
    sheet.cells.Label18 = "?";
    EXPECT_EQ(MessageOf([&] { sheet.BarrierRule(1); }), "'?' is not a valid integer value");
    EXPECT_EQ(Boxes(), "e. e. e.");
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(sheet.ModStepCount[6], 0);
    EXPECT_EQ(cells.Edit(7), "-3");
}

TEST_F(ModifierSheetTest, RowsOutOfRangeAreRefused)
{
    EXPECT_THROW(sheet.StepUp(0), std::out_of_range);
    EXPECT_THROW(sheet.StepDown(13), std::out_of_range);
    EXPECT_THROW(sheet.BarrierRule(4), std::out_of_range);
    EXPECT_THROW((void)sheet.cells.ButtonEnabled(10), std::out_of_range);
    EXPECT_EQ(StepFlags(), kNoSteps);
}

} // namespace
} // namespace runovnik
