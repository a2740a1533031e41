/*
 * Exercises the formula sheet through its public actions and reads the results from its text
 * cells. Selecting a formula loads its catalogue entry, empties the log and resets the steps;
 * stepping a row then moves that row's value, the difficulty and the sphere. The cells are also
 * the sheet's working state, since a step parses the numbers back out of them. Tests of unusual
 * states therefore write a cell through FormulaSheetTesting and then step.
 */
#include "converter/CalcError.h"
#include "sheet/FormulaCatalogue.h"
#include "sheet/FormulaSheet.h"
#include "support/FormulaSheetTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runovnik {
namespace {

// GoogleTest builds a new fixture for each test, so every test begins with an empty log and a
// sheet on which nothing has been selected.
class FormulaSheetTest : public ::testing::Test {
protected:
    // Plus and minus button flags of every row, in row order: "+-" a row
    // whose plus is enabled and minus disabled, and so on.
    std::string StepFlags() const
    {
        // Each row adds three characters, the last a space, so expected strings end in a space
        // too. A '.' stands for a disabled button.
        std::string flags;
        for (std::size_t i = 0; i < kParameterRows; ++i) {
            flags += cells.PlusEnabled[i] ? '+' : '.';
            flags += cells.MinusEnabled[i] ? '-' : '.';
            flags += ' ';
        }
        return flags;
    }

    // The state without a formula: the title asks for one, nothing else shows.
    void ExpectNoFormula() const
    {
        EXPECT_EQ(cells.Title, "Vyberte formuli");
        EXPECT_EQ(cells.Difficulty, "");
        EXPECT_EQ(cells.Sphere, "");
        EXPECT_EQ(cells.Inclination, "");
        EXPECT_EQ(cells.Invocation, "");
        EXPECT_EQ(cells.Transposition, "");
        for (const std::string& value : cells.RowValues)
            EXPECT_EQ(value, "");
        EXPECT_EQ(StepFlags(), ".. .. .. .. .. .. .. .. ");
        EXPECT_FALSE(cells.ModifyEnabled);
        EXPECT_FALSE(cells.TraitsEnabled);
    }

    // Turns the outcome into text for one comparison. Only CalcError is caught, so another
    // exception type still fails the test, and an action that does not throw yields "no failure",
    // which matches no expected message.
    static std::string MessageOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const CalcError& error) {
            return error.Message();
        }
        return "no failure";
    }

    // The order of these members matters: the sheet is constructed with the log, and cells is
    // bound to the sheet's own cells, so it shows each later change without being fetched again.
    LineLog log;
    FormulaSheet sheet{log};
    const FormulaCells& cells = sheet.Cells();
};

TEST_F(FormulaSheetTest, StartsWithoutAFormula)
{
    ExpectNoFormula();
}

TEST_F(FormulaSheetTest, SelectingLoadsTheEntry)
{
    // Puts a line in the log first, so that the empty log expected below proves that selecting
    // clears it.
    log.AppendLine("earlier");
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    EXPECT_EQ(cells.Title, "Bariéra");
    EXPECT_EQ(cells.Difficulty, "3");
    EXPECT_EQ(cells.Sphere, "1");
    EXPECT_EQ(cells.Inclination, "-2");
    EXPECT_EQ(cells.Invocation, "39");
    EXPECT_EQ(cells.Value(1), "0");
    EXPECT_EQ(cells.Value(2), "0");
    EXPECT_EQ(cells.Value(3), "3");
    EXPECT_EQ(cells.Value(4), "");
    EXPECT_EQ(cells.Transposition, "");
    EXPECT_EQ(cells.Value(8), "");
    // Bariéra uses rows 1 to 3. Their plus buttons are enabled at once, while minus stays disabled
    // until a step has been taken.
    EXPECT_EQ(StepFlags(), "+. +. +. .. .. .. .. .. ");
    EXPECT_TRUE(cells.ModifyEnabled);
    EXPECT_TRUE(cells.TraitsEnabled);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(sheet.SphereByDifficulty().Threshold, 10);
    EXPECT_EQ(sheet.SphereByDifficulty().Divisor, 3);
    EXPECT_EQ(sheet.SphereByDifficulty().Base, 1);
    EXPECT_EQ(sheet.AllowedModifiers(), FormulaNamed("Bariéra").AllowedModifiers);
}

TEST_F(FormulaSheetTest, SelectingShowsTitlesTranspositionAndNegativeValues)
{
    sheet.SelectFormula(FormulaNamed("Tsunami z hlíny"));
    EXPECT_EQ(cells.Title, "Tsunami z hlíny...");
    sheet.SelectFormula(FormulaNamed("Velký mord"));
    EXPECT_EQ(cells.Transposition, "20");
    sheet.SelectFormula(FormulaNamed("Oheň"));
    EXPECT_EQ(cells.Value(1), "-12");
    EXPECT_EQ(cells.Transposition, "");
    sheet.SelectFormula(FormulaNamed("Úder"));
    EXPECT_EQ(cells.Value(1), "");
    // Úder leaves row 1 unused, so the enabled rows need not start at the first.
    EXPECT_EQ(StepFlags(), ".. +. +. .. .. .. .. .. ");
    sheet.SelectFormula(FormulaNamed("Portál"));
    EXPECT_EQ(StepFlags(), "+. +. .. .. .. .. .. .. ");
}

TEST_F(FormulaSheetTest, SwitchingFormulaEmptiesRowsItDoesNotUse)
{
    sheet.SelectFormula(FormulaNamed("Světlo"));
    EXPECT_EQ(cells.Value(6), "0");
    sheet.SelectFormula(FormulaNamed("Oheň"));
    EXPECT_EQ(cells.Value(6), "");
    // Value() counts rows from 1 but the button arrays from 0, so index 5 is the same row 6.
    EXPECT_FALSE(cells.PlusEnabled[5]);
}

TEST_F(FormulaSheetTest, StepsMoveValueDifficultyAndSphere)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    sheet.StepUp(1);
    sheet.StepUp(1);
    // Row 1 of Bariéra is 0/1/2: two steps give 0 + 2 * 2 = 4, and the difficulty goes from 3 to 3
    // + 2 * 1 = 5.
    EXPECT_EQ(cells.Value(1), "4");
    EXPECT_EQ(cells.Difficulty, "5");
    EXPECT_EQ(cells.Sphere, "1");
    EXPECT_TRUE(cells.MinusEnabled[0]);
    EXPECT_EQ(sheet.Steps()[0].StepCount, 2);

    sheet.StepDown(1);
    // One of the two steps is still left, so minus stays enabled until the count is back at zero.
    EXPECT_TRUE(cells.MinusEnabled[0]);
    sheet.StepDown(1);
    EXPECT_EQ(cells.Value(1), "0");
    EXPECT_EQ(cells.Difficulty, "3");
    EXPECT_FALSE(cells.MinusEnabled[0]);
    EXPECT_TRUE(cells.PlusEnabled[0]) << "stepping never touches the plus button";
}

TEST_F(FormulaSheetTest, EightStepsCrossTheSphereThreshold)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    for (int i = 0; i < 8; ++i)
        sheet.StepUp(1);
    // The value is 8 * 2 = 16 and the difficulty 3 + 8 = 11, the first one above the threshold of
    // 10, which lifts the sphere from 1 to 2.
    EXPECT_EQ(cells.Value(1), "16");
    EXPECT_EQ(cells.Difficulty, "11");
    EXPECT_EQ(cells.Sphere, "2");
}

TEST_F(FormulaSheetTest, ReselectingStartsTheRowsAfresh)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    sheet.StepUp(1);
    sheet.StepUp(2);
    log.AppendLine("Filtr: Náročnost(2), ");
    sheet.SelectFormula(FormulaNamed("Dým"));
    EXPECT_EQ(cells.Value(1), "4");
    EXPECT_FALSE(cells.MinusEnabled[0]);
    sheet.StepUp(1);
    // Dým's row 1 is 4/1/3, so one step gives 7; Bariéra's step size of 2 would have given 6.
    EXPECT_EQ(cells.Value(1), "7") << "Dým's own StepSize";
    EXPECT_TRUE(cells.MinusEnabled[0]);
    sheet.StepDown(1);
    EXPECT_EQ(cells.Value(1), "4");
    // Shows that the count restarted at zero: a step carried over from Bariéra would have left
    // minus enabled here.
    EXPECT_FALSE(cells.MinusEnabled[0]);

    // Selecting the formula that is already loaded resets it as well.
    sheet.SelectFormula(FormulaNamed("Dým"));
    EXPECT_EQ(cells.Difficulty, "2");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FormulaSheetTest, StepBuildsOnADifficultyRaisedElsewhere)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    FormulaSheetTesting::Cells(sheet).Difficulty = "10"; // as "Přidej" or "Použít" leave it
    sheet.StepUp(1);
    // The step adds its cost to the number in the cell, 10 + 1. Working from the formula's base
    // difficulty and the step count would give 4.
    EXPECT_EQ(cells.Difficulty, "11");
    EXPECT_EQ(cells.Sphere, "2");
}

TEST_F(FormulaSheetTest, ClearAllReturnsToTheStartState)
{
    sheet.SelectFormula(FormulaNamed("Velký mord"));
    sheet.StepUp(3);
    log.AppendLine("x");
    sheet.ClearAll();

    ExpectNoFormula();
    EXPECT_TRUE(log.Lines().empty());
    // Index 2 is row 3, the row stepped above. Its count is cleared while its cost of 2 stays.
    EXPECT_EQ(sheet.Steps()[2].StepCount, 0);
    EXPECT_EQ(sheet.Steps()[2].StepCost, 2) << "kept until the next selection";
}

TEST_F(FormulaSheetTest, FailedStepKeepsWhatItWroteBeforeTheBadCell)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    FormulaSheetTesting::Cells(sheet).Difficulty = "abc";
    EXPECT_EQ(MessageOf([&] { sheet.StepUp(1); }), "'abc' is not a valid integer value");
    // A failed step is not rolled back. The count, the minus button and the row's value are
    // written before the difficulty is parsed, and the sphere comes after it, so it keeps its old
    // value.
    EXPECT_EQ(sheet.Steps()[0].StepCount, 1);
    EXPECT_TRUE(cells.MinusEnabled[0]);
    EXPECT_EQ(cells.Value(1), "2");
    EXPECT_EQ(cells.Difficulty, "abc");
    EXPECT_EQ(cells.Sphere, "1");

    FormulaSheetTesting::Cells(sheet).Value(1) = "";
    // Both cells are bad now, and the message names the empty one: the row's value is parsed
    // before the difficulty.
    EXPECT_EQ(MessageOf([&] { sheet.StepDown(1); }), "'' is not a valid integer value");
    EXPECT_EQ(sheet.Steps()[0].StepCount, 0);
    EXPECT_FALSE(cells.MinusEnabled[0]);
    EXPECT_EQ(cells.Difficulty, "abc");
}

TEST_F(FormulaSheetTest, DifficultyWrapsLikeA32BitInteger)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    FormulaSheetTesting::Cells(sheet).Difficulty = "2147483647";
    sheet.StepUp(1);
    // 2147483647 + 1 wraps to the smallest int32 without an error, and a difficulty that far below
    // the threshold gives the base sphere.
    EXPECT_EQ(cells.Difficulty, "-2147483648");
    EXPECT_EQ(cells.Sphere, "1");
}

} // namespace
} // namespace runovnik
