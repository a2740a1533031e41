/*
 * Exercises ModifierSheet on top of a real FormulaSheet, from opening the window to adding a
 * modifier to the main difficulty. A choice fills the cells from the catalogue, steps and barrier
 * boxes change the modifier's own difficulty, and the totals are worked out again from that number
 * plus the main difficulty. Add then copies the totals to the formula sheet and appends a line to
 * the log behind it. Numbers live in the cells as text, so tests plant texts to reach wrap-around
 * and failed reads, and check how far an operation got.
 */
#include "converter/CalcError.h"
#include "modifiers/ModifierCatalogue.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaCatalogue.h"
#include "support/FormulaSheetTesting.h"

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

// Only CalcError is caught, so another exception still fails the test. "no failure" matches no
// expected message, which makes a missing error visible too.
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
        // The formula must be chosen first, because OpeningReset copies the main cells and takes
        // the allowed modifiers from the formula.
        formula.SelectFormula(FormulaNamed("Bariéra"));
        sheet.OpeningReset();
    }

    void Choose(std::string_view name) { sheet.ChooseModifier(ModifierNamed(name)); }
    // Rows are numbered from 1 for the sheet and for cells.Value, whereas PlusEnabled,
    // MinusEnabled and Steps count from 0: row 7 is Steps[6].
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
        for (std::size_t i = 0; i < kModifierRows; ++i) {
            if (!flags.empty())
                flags += ' ';
            flags += cells.PlusEnabled[i] ? '+' : '.';
            flags += cells.MinusEnabled[i] ? '-' : '.';
        }
        return flags;
    }

    // The twelve value cells, "|" between them.
    std::string Values() const
    {
        // Eleven bars separate twelve cells, so a blank row still takes its place:
        // "||-3||1|-3||||||" has values in rows 3, 5 and 6.
        std::string values;
        for (std::size_t i = 0; i < cells.RowValues.size(); ++i)
            values += (i ? "|" : "") + cells.RowValues[i];
        return values;
    }

    // Enabled and ticked state of the three boxes: "e" enabled, "x" ticked.
    std::string Boxes() const
    {
        std::string text;
        for (std::size_t k = 0; k < kBarrierBoxes; ++k) {
            if (k)
                text += ' ';
            text += cells.BoxEnabled[k] ? 'e' : '.';
            text += cells.BoxTicked[k] ? 'x' : '.';
        }
        return text;
    }

    // Declaration order matters: the formula sheet is built on the log and the modifier sheet on
    // the formula sheet, so they must be constructed in that order. cells is a read-only view;
    // tests that plant a text write through sheet.cells.
    LineLog log;
    FormulaSheet formula{log};
    ModifierSheet sheet{formula};
    const ModifierCells& cells = sheet.cells;
};

constexpr char kNoSteps[] = ".. .. .. .. .. .. .. .. .. .. .. ..";
constexpr char kNoValues[] = "|||||||||||";

// The designed state differs from a reset one: the title ends with a colon, the own difficulty is
// blank rather than "0", and the whole menu is enabled until OpeningReset narrows it to the
// formula's modifiers.
TEST(ModifierSheetDesign, StartsAsTheWindowIsDesigned)
{
    LineLog log;
    FormulaSheet formula{log};
    const ModifierSheet sheet{formula};
    EXPECT_EQ(sheet.cells.Title, "Vyberte Modifikátor:");
    EXPECT_EQ(sheet.cells.OwnDifficulty, "");
    EXPECT_FALSE(sheet.cells.AddEnabled);
    EXPECT_EQ(sheet.cells.ModifierEnabled, AllModifiers());
    for (const StepFields& steps : sheet.Steps)
        EXPECT_EQ(steps.StepCount, 0);
}

TEST_F(ModifierSheetTest, OpeningResetUnderBariera)
{
    EXPECT_EQ(cells.Title, "Vyberte Modifikátor");
    EXPECT_EQ(cells.OwnDifficulty, "0");
    EXPECT_EQ(cells.InclinationChange, "0");
    EXPECT_EQ(cells.InvocationChange, "0");
    EXPECT_EQ(cells.TotalDifficulty, "3");
    EXPECT_EQ(cells.TotalSphere, "1");
    EXPECT_EQ(Values(), kNoValues);
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(Boxes(), ".. .. ..");
    EXPECT_FALSE(cells.AddEnabled);
    EXPECT_EQ(cells.ModifierEnabled, FormulaNamed("Bariéra").AllowedModifiers) << "the menu follows the formula";
}

TEST_F(ModifierSheetTest, OpeningResetForgetsTheLastOpeningAndCopiesTheMainCellsAsText)
{
    Choose("Maskování");
    sheet.BarrierRule(1);
    Plus(7, 2);
    sheet.Add();
    FormulaSheetTesting::Cells(formula).Difficulty = "007"; // a text the reset copies without reading it

    sheet.OpeningReset();
    EXPECT_EQ(cells.Title, "Vyberte Modifikátor");
    EXPECT_EQ(cells.OwnDifficulty, "0");
    EXPECT_EQ(cells.TotalDifficulty, "007");
    EXPECT_EQ(cells.TotalSphere, formula.Cells().Sphere);
    EXPECT_EQ(Values(), kNoValues);
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(Boxes(), ".. .. ..") << "the ticks go with the rows that were in use";
    EXPECT_FALSE(cells.AddEnabled);
    for (const StepFields& steps : sheet.Steps)
        EXPECT_EQ(steps.StepCount, 0);
}

// Label18 plus TForm1.Label15 gives the total. Up to the threshold of 10 the sphere is the base 1;
// above it each started group of 3 adds one: 13 is 3 over and gives 1 + 1 = 2, while 14 is 4 over
// and gives 1 + 2 = 3. The last case wraps to the smallest int32, which lies below the threshold
// and so gives sphere 1.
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
    sheet.cells.OwnDifficulty = c.own;
    FormulaSheetTesting::Cells(formula).Difficulty = c.main;
    sheet.UpdateTotals();
    EXPECT_EQ(cells.TotalDifficulty, c.total);
    EXPECT_EQ(cells.TotalSphere, c.sphere);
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
    EXPECT_EQ(cells.OwnDifficulty, "2");
    EXPECT_EQ(cells.TotalDifficulty, "5");
    EXPECT_EQ(cells.TotalSphere, "1");
    EXPECT_EQ(StepFlags(), ".. .. .. +. .. .. .. .. .. .. .. ..");
    EXPECT_TRUE(cells.AddEnabled);

    // Each step costs 1 and moves the value by 2, so six give 12 in the cell and 2 + 6 = 8 as own
    // difficulty; 3 + 8 = 11 passes the threshold and the sphere becomes 2.
    Plus(4, 6);
    EXPECT_EQ(cells.Value(4), "12");
    EXPECT_EQ(cells.OwnDifficulty, "8");
    EXPECT_EQ(cells.TotalDifficulty, "11");
    EXPECT_EQ(cells.TotalSphere, "2");

    sheet.Add();
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{Join({"Filtr", ": Náročnost(", "8", "), ", "Kvalita:", "(", "12", "), "})});
    EXPECT_EQ(formula.Cells().Difficulty, "11");
    EXPECT_EQ(formula.Cells().Sphere, "2");
    EXPECT_EQ(formula.Cells().Inclination, "-2");
    EXPECT_EQ(formula.Cells().Invocation, "39");
    // The window stays as it was, ready for another press.
    EXPECT_EQ(cells.TotalDifficulty, "11");
    EXPECT_EQ(StepFlags(), ".. .. .. +- .. .. .. .. .. .. .. ..");
    EXPECT_TRUE(cells.AddEnabled);
}

TEST_F(ModifierSheetTest, ThresholdRowMovesTheDifficultyAgainstItsValue)
{
    Choose("Brána");
    EXPECT_EQ(cells.InvocationChange, "4");
    // Row 2 runs backwards: the value goes up from 0 to 1 and the own difficulty down from 2 to 1,
    // so the total is 3 + 1 = 4.
    Plus(2);
    EXPECT_EQ(cells.Value(2), "1");
    EXPECT_EQ(cells.OwnDifficulty, "1");
    EXPECT_EQ(cells.TotalDifficulty, "4");
    Minus(2);
    EXPECT_EQ(cells.Value(2), "0");
    EXPECT_EQ(cells.OwnDifficulty, "2");
    EXPECT_EQ(cells.TotalDifficulty, "5");
    Plus(1); // "Poloměr:" moves with its value
    EXPECT_EQ(cells.Value(1), "-3");
    EXPECT_EQ(cells.OwnDifficulty, "3");
}

TEST_F(ModifierSheetTest, MinusButtonFollowsTheStepsTaken)
{
    Choose("Hrom");
    // Three steps of 5 lift the row from 10 to 25. The minus button closes once as many steps are
    // taken back, which keeps the row from going below its starting value.
    Plus(3, 3);
    EXPECT_EQ(cells.Value(3), "25");
    for (int i = 1; i <= 3; ++i) {
        Minus(3);
        EXPECT_EQ(cells.MinusEnabled[2], i < 3) << "after minus step " << i;
        EXPECT_TRUE(cells.PlusEnabled[2]);
    }
    EXPECT_EQ(cells.Value(3), "10");
    EXPECT_EQ(cells.OwnDifficulty, "1");
    EXPECT_EQ(cells.TotalDifficulty, "4");
}

TEST_F(ModifierSheetTest, ChoosingAgainStartsTheModifierAfresh)
{
    Choose("Interaktivní iluze");
    Plus(3, 2);
    Plus(6);
    Choose("Interaktivní iluze");
    EXPECT_EQ(Values(), "||-3||1|-3||||||");
    EXPECT_EQ(cells.OwnDifficulty, "4");
    EXPECT_EQ(cells.TotalDifficulty, "7");
    EXPECT_EQ(StepFlags(), ".. .. +. .. +. +. .. .. .. .. .. ..");
    // Shows that the second choice also cleared the step count. Had the earlier plus on row 6
    // still counted, one plus and one minus would leave a step over and the minus button enabled.
    Plus(6);
    EXPECT_TRUE(cells.MinusEnabled[5]);
    Minus(6);
    EXPECT_FALSE(cells.MinusEnabled[5]);
    EXPECT_EQ(cells.Value(6), "-3");
}

TEST_F(ModifierSheetTest, AChoiceLeavesNoTraceOfTheLastOne)
{
    Choose("Transpozice");
    Plus(12);
    EXPECT_EQ(cells.Value(12), "5");
    EXPECT_EQ(cells.OwnDifficulty, "4");
    EXPECT_EQ(cells.TotalDifficulty, "7");
    Choose("Barva");
    EXPECT_EQ(cells.Title, "Barva");
    EXPECT_EQ(cells.OwnDifficulty, "1");
    EXPECT_EQ(cells.InclinationChange, "0");
    EXPECT_EQ(cells.InvocationChange, "0");
    EXPECT_EQ(Values(), kNoValues);
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_TRUE(cells.AddEnabled);
}

TEST_F(ModifierSheetTest, ChoicesBuildOnTheMainDifficulty)
{
    // Each choice starts from the main difficulty and not from the previous total: Kladivo gives
    // 10 + 6 = 16, then Průraz with difficulty 0 gives 10 again, since nothing was added between
    // them.
    FormulaSheetTesting::Cells(formula).Difficulty = "10";
    Choose("Kladivo");
    EXPECT_EQ(cells.TotalDifficulty, "16");
    EXPECT_EQ(cells.TotalSphere, "3");
    Choose("Průraz");
    EXPECT_EQ(cells.InclinationChange, "-2");
    EXPECT_EQ(cells.TotalDifficulty, "10");
    Choose("Maskování");
    EXPECT_EQ(cells.TotalDifficulty, "10");
    EXPECT_EQ(cells.TotalSphere, "1");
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
    EXPECT_EQ(cells.OwnDifficulty, "0");
    EXPECT_EQ(cells.TotalDifficulty, "3");

    // Ticking a box opens the plus button of its row and costs 3 before any step is taken. Box 1
    // belongs to row 7 and box 2 to row 8.
    sheet.BarrierRule(1);
    EXPECT_EQ(Boxes(), "ex e. e.");
    EXPECT_EQ(StepFlags(), ".. .. .. .. .. .. +. .. .. .. .. ..");
    EXPECT_EQ(cells.OwnDifficulty, "3");
    EXPECT_EQ(cells.TotalDifficulty, "6");

    Plus(7, 2);
    EXPECT_EQ(cells.Value(7), "0");
    EXPECT_EQ(cells.OwnDifficulty, "5");

    // The second click on the same box takes the row back: the 3 for the row and the cost of its
    // steps are refunded, and count, value and buttons return to their state before the tick.
    sheet.BarrierRule(1);
    EXPECT_EQ(Boxes(), "e. e. e.");
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(sheet.Steps[6].StepCount, 0);
    EXPECT_EQ(cells.OwnDifficulty, "0") << "5 - 3 - 2";
    EXPECT_EQ(cells.Value(7), "-6");
    EXPECT_EQ(cells.TotalDifficulty, "3");

    // Put to use again, the row steps from -6 and no lower.
    sheet.BarrierRule(1);
    Plus(7);
    EXPECT_TRUE(cells.MinusEnabled[6]);
    Minus(7);
    EXPECT_FALSE(cells.MinusEnabled[6]);
    EXPECT_EQ(cells.Value(7), "-6");
    EXPECT_EQ(cells.OwnDifficulty, "3");
}

// The refund is worked out from the cell's value, not from the step count: 3 for the row plus its
// distance from -6 divided by 3, rounded down and without sign. A value of -1 is 5 away and gives
// 1, so 10 - 3 - 1 = 6; -13 is 7 away on the other side and gives 2, so 10 - 3 - 2 = 5. In the
// last case 2147483647 + 6 wraps to -2147483643, whose size divided by 3 is 715827881, and 0 - 3 -
// 715827881 gives the result.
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
    sheet.cells.Value(8) = c.value;
    sheet.cells.OwnDifficulty = c.own;
    sheet.BarrierRule(2);
    EXPECT_EQ(cells.OwnDifficulty, c.result);
    EXPECT_EQ(cells.Value(8), "-6");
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
    // A box is a toggle, so a tick left from the earlier choice would make this click take the row
    // back instead of opening it.
    sheet.BarrierRule(1);
    EXPECT_EQ(Boxes(), "ex e. e.");
    EXPECT_EQ(cells.OwnDifficulty, "3") << "the first click puts the row to use";
}

struct LogCase {
    const char* name;
    std::function<void(ModifierSheet&)> play;
    std::string line;
};

// An expected line holds the title, the own difficulty, then label and value for each row in use.
// Barrier rows appear only when their box is ticked: in MaskovaniWithBoxes row 7 costs 3 + 2 and
// row 8 costs 3, which makes 8, and the unticked third row is left out.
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
    EXPECT_EQ(formula.Cells().Difficulty, "6");
    // Add copies the total already shown and doesn't sum again, so the main difficulty stays at 3
    // + 3 = 6 while a second log line is written.
    sheet.Add();
    ASSERT_EQ(log.Lines().size(), 2U);
    EXPECT_EQ(log.Lines()[0], log.Lines()[1]);
    EXPECT_EQ(formula.Cells().Difficulty, "6");
    EXPECT_EQ(formula.Cells().Sphere, "1");
}

TEST_F(ModifierSheetTest, TwoModifiersInOneOpening)
{
    Choose("Filtr");
    sheet.Add();
    EXPECT_EQ(formula.Cells().Difficulty, "5");
    Choose("Neviditelnost");
    EXPECT_EQ(cells.TotalDifficulty, "6");
    sheet.Add();
    EXPECT_EQ(formula.Cells().Difficulty, "6");
    EXPECT_EQ(log.Lines().size(), 2U);

    // Stepping after an add builds on the difficulty that already holds the modifier.
    Plus(10);
    EXPECT_EQ(cells.OwnDifficulty, "2");
    EXPECT_EQ(cells.TotalDifficulty, "8");
}

TEST_F(ModifierSheetTest, TouchesOnlyTheMainDifficultySphereAndLog)
{
    formula.StepUp(1);
    const FormulaCells before = formula.Cells();
    const auto rows = formula.Steps();
    const auto allowed = formula.AllowedModifiers();

    // Box 1 costs 3, the two steps that remain cost 2 and box 2 costs 3, so 8 goes on top of 4 and
    // the main difficulty becomes 12.
    Choose("Maskování");
    sheet.BarrierRule(1);
    Plus(7, 3);
    Minus(7);
    sheet.BarrierRule(2);
    sheet.Add();
    // Brána carries an inclination change of -1 and an invocation change of 4, so this is the
    // choice that shows Add leaving those two main cells alone. Its difficulty of 2 drops to 1
    // after the step on row 2, and 12 + 1 = 13.
    Choose("Brána");
    Plus(2);
    sheet.Add();
    sheet.OpeningReset();

    EXPECT_EQ(formula.Cells().Difficulty, "13"); // 4 + 8, then + 1
    EXPECT_EQ(formula.Cells().Sphere, "2");
    EXPECT_EQ(log.Lines().size(), 2U);
    EXPECT_EQ(formula.Cells().Title, before.Title);
    EXPECT_EQ(formula.Cells().Inclination, before.Inclination);
    EXPECT_EQ(formula.Cells().Invocation, before.Invocation);
    EXPECT_EQ(formula.Cells().RowValues, before.RowValues);
    EXPECT_EQ(formula.Cells().Transposition, before.Transposition);
    EXPECT_EQ(formula.Cells().MinusEnabled, before.MinusEnabled);
    EXPECT_EQ(formula.Cells().PlusEnabled, before.PlusEnabled);
    EXPECT_EQ(formula.Cells().ModifyEnabled, before.ModifyEnabled);
    EXPECT_EQ(formula.Cells().TraitsEnabled, before.TraitsEnabled);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(formula.Steps()[i].StepCount, rows[i].StepCount);
        EXPECT_EQ(formula.Steps()[i].StepCost, rows[i].StepCost);
        EXPECT_EQ(formula.Steps()[i].StepSize, rows[i].StepSize);
    }
    EXPECT_EQ(formula.AllowedModifiers(), allowed);
}

// A failed read stops the operation there; what it wrote before stays.
TEST_F(ModifierSheetTest, AFailedStepKeepsWhatItWroteBeforeTheRead)
{
    Choose("Filtr");
    // The main difficulty is read only for the totals, so count, button, value and own difficulty
    // have already moved when that read fails.
    FormulaSheetTesting::Cells(formula).Difficulty = "abc";
    EXPECT_EQ(MessageOf([&] { Plus(4); }), "'abc' is not a valid integer value");
    EXPECT_EQ(sheet.Steps[3].StepCount, 1);
    EXPECT_TRUE(cells.MinusEnabled[3]);
    EXPECT_EQ(cells.Value(4), "2");
    EXPECT_EQ(cells.OwnDifficulty, "3");
    EXPECT_EQ(cells.TotalDifficulty, "5") << "the totals were not reached";

    // An empty cell fails one stage earlier: the count and the button have changed by then, but
    // the own difficulty has not.
    sheet.cells.Value(4) = "";
    EXPECT_EQ(MessageOf([&] { Minus(4); }), "'' is not a valid integer value");
    EXPECT_EQ(sheet.Steps[3].StepCount, 0);
    EXPECT_FALSE(cells.MinusEnabled[3]);
    EXPECT_EQ(cells.OwnDifficulty, "3") << "the difficulty comes after the value";
}

TEST_F(ModifierSheetTest, AFailedChoiceStopsAtTheTotals)
{
    Choose("Brána");
    // Brings Brána to own difficulty 3 and total 6 with minus open on row 1. These leftovers tell
    // the cells that the failed choice wrote from those it never reached.
    Plus(1);
    FormulaSheetTesting::Cells(formula).Difficulty = "x";
    EXPECT_EQ(MessageOf([&] { Choose("Filtr"); }), "'x' is not a valid integer value");
    EXPECT_EQ(cells.Title, "Filtr");
    EXPECT_EQ(cells.OwnDifficulty, "2");
    EXPECT_EQ(cells.InvocationChange, "0");
    EXPECT_EQ(Values(), "|||0||||||||");
    EXPECT_EQ(cells.TotalDifficulty, "6");
    EXPECT_EQ(StepFlags(), "+- +. .. .. .. .. .. .. .. .. .. ..") << "the buttons come after the totals";
    EXPECT_EQ(sheet.Steps[3].StepCost, 0) << "so do the step values";
}

TEST_F(ModifierSheetTest, AFailedTakeBackKeepsTheRowClosed)
{
    Choose("Maskování");
    sheet.BarrierRule(1);
    Plus(7);
    // The box is unticked, the buttons closed and the count cleared before this cell is read,
    // while the value goes back to -6 only afterwards, so it still shows -6 + 3 = -3.
    sheet.cells.OwnDifficulty = "?";
    EXPECT_EQ(MessageOf([&] { sheet.BarrierRule(1); }), "'?' is not a valid integer value");
    EXPECT_EQ(Boxes(), "e. e. e.");
    EXPECT_EQ(StepFlags(), kNoSteps);
    EXPECT_EQ(sheet.Steps[6].StepCount, 0);
    EXPECT_EQ(cells.Value(7), "-3");
}

TEST_F(ModifierSheetTest, RowsOutOfRangeAreRefused)
{
    // Rows run from 1 to 12 and boxes from 1 to 3. A number outside that raises std::out_of_range
    // rather than CalcError, and no button changes.
    EXPECT_THROW(sheet.StepUp(0), std::out_of_range);
    EXPECT_THROW(sheet.StepDown(13), std::out_of_range);
    EXPECT_THROW(sheet.BarrierRule(4), std::out_of_range);
    EXPECT_EQ(StepFlags(), kNoSteps);
}

} // namespace
} // namespace runovnik
