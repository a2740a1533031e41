#include "converter/CalcError.h"
#include "sheet/FormulaCatalogue.h"
#include "sheet/FormulaSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runovnik {
namespace {

class FormulaSheetTest : public ::testing::Test {
protected:
    // Plus and minus button flags of every row, in row order: "+-" a row
    // whose plus is enabled and minus disabled, and so on.
    std::string StepFlags() const
    {
        std::string flags;
        for (const RowControls& row : kRowControls) {
            flags += sheet.cells.ButtonEnabled(row.PlusButton) ? '+' : '.';
            flags += sheet.cells.ButtonEnabled(row.MinusButton) ? '-' : '.';
            flags += ' ';
        }
        return flags;
    }

    static std::string MessageOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const CalcError& error) {
            return error.Message();
        }
        return "no failure";
    }

    LineLog log;
    ConverterCells converter;
    FormulaSheet sheet{log, converter};
    const FormulaCells& cells = sheet.cells;
};

TEST_F(FormulaSheetTest, StartsWithoutAFormula)
{
    EXPECT_EQ(cells.Label1, "Vyberte formuli");
    EXPECT_EQ(cells.Label15, "");
    EXPECT_EQ(cells.Label17, "");
    EXPECT_EQ(cells.Label13, "");
    for (const std::string& edit : cells.Edits)
        EXPECT_EQ(edit, "");
    EXPECT_EQ(StepFlags(), ".. .. .. .. .. .. .. .. ");
    EXPECT_FALSE(cells.ButtonEnabled(13));
    EXPECT_FALSE(cells.ButtonEnabled(17));
    EXPECT_FALSE(cells.Button25Enabled);
    EXPECT_FALSE(cells.Rysy1Enabled);
}

TEST_F(FormulaSheetTest, SelectingLoadsTheEntry)
{
    log.AppendLine("earlier");
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    EXPECT_EQ(cells.Label1, "Bariéra");
    EXPECT_EQ(cells.Label15, "3");
    EXPECT_EQ(cells.Label17, "1");
    EXPECT_EQ(cells.Label13, "-2");
    EXPECT_EQ(cells.Edit(1), "39");
    EXPECT_EQ(cells.Edit(2), "0");
    EXPECT_EQ(cells.Edit(3), "0");
    EXPECT_EQ(cells.Edit(4), "3");
    EXPECT_EQ(cells.Edit(5), "");
    EXPECT_EQ(cells.Edit(9), "");
    EXPECT_EQ(cells.Edit(10), "");
    EXPECT_EQ(StepFlags(), "+. +. +. .. .. .. .. .. ");
    EXPECT_TRUE(cells.Button25Enabled);
    EXPECT_TRUE(cells.Rysy1Enabled);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(sheet.SphereThreshold, 10);
    EXPECT_EQ(sheet.SphereDivisor, 3);
    EXPECT_EQ(sheet.SphereBase, 1);
    EXPECT_EQ(sheet.AllowedModifiers, FormulaNamed("Bariéra").AllowedModifiers);
}

TEST_F(FormulaSheetTest, SelectingShowsTitlesTranspositionAndNegativeValues)
{
    sheet.SelectFormula(FormulaNamed("Tsunami z hlíny"));
    EXPECT_EQ(cells.Label1, "Tsunami z hlíny...");
    sheet.SelectFormula(FormulaNamed("Velký mord"));
    EXPECT_EQ(cells.Edit(9), "20");
    EXPECT_FALSE(cells.ButtonEnabled(13));
    EXPECT_FALSE(cells.ButtonEnabled(17));
    sheet.SelectFormula(FormulaNamed("Oheň"));
    EXPECT_EQ(cells.Edit(2), "-12");
    EXPECT_EQ(cells.Edit(9), "");
    sheet.SelectFormula(FormulaNamed("Úder"));
    EXPECT_EQ(cells.Edit(2), "");
    EXPECT_EQ(StepFlags(), ".. +. +. .. .. .. .. .. ");
    sheet.SelectFormula(FormulaNamed("Portál"));
    EXPECT_EQ(StepFlags(), "+. +. .. .. .. .. .. .. ");
}

TEST_F(FormulaSheetTest, SwitchingFormulaEmptiesRowsItDoesNotUse)
{
    sheet.SelectFormula(FormulaNamed("Světlo"));
    EXPECT_EQ(cells.Edit(7), "0");
    sheet.SelectFormula(FormulaNamed("Oheň"));
    EXPECT_EQ(cells.Edit(7), "");
    EXPECT_FALSE(cells.ButtonEnabled(15));
}

TEST_F(FormulaSheetTest, StepsMoveValueDifficultyAndSphere)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    sheet.StepUp(1);
    sheet.StepUp(1);
    EXPECT_EQ(cells.Edit(2), "4");
    EXPECT_EQ(cells.Label15, "5");
    EXPECT_EQ(cells.Label17, "1");
    EXPECT_TRUE(cells.ButtonEnabled(1));
    EXPECT_EQ(sheet.Rows[0].StepCount, 2);

    sheet.StepDown(1);
    EXPECT_TRUE(cells.ButtonEnabled(1));
    sheet.StepDown(1);
    EXPECT_EQ(cells.Edit(2), "0");
    EXPECT_EQ(cells.Label15, "3");
    EXPECT_FALSE(cells.ButtonEnabled(1));
    EXPECT_TRUE(cells.ButtonEnabled(6)) << "stepping never touches the plus button";
}

TEST_F(FormulaSheetTest, EightStepsCrossTheSphereThreshold)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    for (int i = 0; i < 8; ++i)
        sheet.StepUp(1);
    EXPECT_EQ(cells.Edit(2), "16");
    EXPECT_EQ(cells.Label15, "11");
    EXPECT_EQ(cells.Label17, "2");
}

TEST_F(FormulaSheetTest, ReselectingStartsTheRowsAfresh)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    sheet.StepUp(1);
    sheet.StepUp(2);
    sheet.AppendLog("Filtr: Náročnost(2), ");
    sheet.SelectFormula(FormulaNamed("Dým"));
    EXPECT_EQ(cells.Edit(2), "4");
    EXPECT_FALSE(cells.ButtonEnabled(1));
    sheet.StepUp(1);
    EXPECT_EQ(cells.Edit(2), "7") << "Dým's own StepSize";
    EXPECT_TRUE(cells.ButtonEnabled(1));
    sheet.StepDown(1);
    EXPECT_EQ(cells.Edit(2), "4");
    EXPECT_FALSE(cells.ButtonEnabled(1));

    sheet.SelectFormula(FormulaNamed("Dým"));
    EXPECT_EQ(cells.Label15, "2");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FormulaSheetTest, StepBuildsOnADifficultyRaisedElsewhere)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    sheet.cells.Label15 = "10"; // as "Přidej" or "Použít" leave it
    sheet.StepUp(1);
    EXPECT_EQ(cells.Label15, "11");
    EXPECT_EQ(cells.Label17, "2");
}

TEST_F(FormulaSheetTest, ClearAllReturnsToTheStartState)
{
    sheet.SelectFormula(FormulaNamed("Velký mord"));
    sheet.StepUp(3);
    converter.Edit11 = "5";
    converter.Edit21 = "1";
    log.AppendLine("x");
    sheet.ClearAll();

    EXPECT_EQ(cells.Label1, "Vyberte formuli");
    EXPECT_EQ(cells.Label15, "");
    EXPECT_EQ(cells.Label17, "");
    EXPECT_EQ(cells.Label13, "");
    for (const std::string& edit : cells.Edits)
        EXPECT_EQ(edit, "");
    EXPECT_EQ(converter.Edit11, "");
    EXPECT_EQ(converter.Edit21, "");
    EXPECT_EQ(StepFlags(), ".. .. .. .. .. .. .. .. ");
    EXPECT_FALSE(cells.Button25Enabled);
    EXPECT_FALSE(cells.Rysy1Enabled);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(sheet.Rows[2].StepCount, 0);
    EXPECT_EQ(sheet.Rows[2].StepCost, 2) << "kept until the next selection";
}

TEST_F(FormulaSheetTest, FailedStepKeepsWhatItWroteBeforeTheBadCell)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    sheet.cells.Label15 = "abc";
    EXPECT_EQ(MessageOf([&] { sheet.StepUp(1); }), "'abc' is not a valid integer value");
    EXPECT_EQ(sheet.Rows[0].StepCount, 1);
    EXPECT_TRUE(cells.ButtonEnabled(1));
    EXPECT_EQ(cells.Edit(2), "2");
    EXPECT_EQ(cells.Label15, "abc");
    EXPECT_EQ(cells.Label17, "1");

    sheet.cells.Edit(2) = "";
    EXPECT_EQ(MessageOf([&] { sheet.StepDown(1); }), "'' is not a valid integer value");
    EXPECT_EQ(sheet.Rows[0].StepCount, 0);
    EXPECT_FALSE(cells.ButtonEnabled(1));
    EXPECT_EQ(cells.Label15, "abc");
}

TEST_F(FormulaSheetTest, DifficultyWrapsLikeA32BitInteger)
{
    sheet.SelectFormula(FormulaNamed("Bariéra"));
    sheet.cells.Label15 = "2147483647";
    sheet.StepUp(1);
    EXPECT_EQ(cells.Label15, "-2147483648");
    EXPECT_EQ(cells.Label17, "1");
}

class RecordingHost final : public ModalHost {
public:
    void ShowModifiers(const ModifierFlags& enabledItems, std::function<void()> whenClosed) override
    {
        items = enabledItems;
        closed = std::move(whenClosed);
    }
    void ShowTraits(std::function<void()> whenClosed) override { closed = std::move(whenClosed); }

    ModifierFlags items{};
    std::function<void()> closed;
};

TEST_F(FormulaSheetTest, OpeningTheOtherWindows)
{
    RecordingHost host;
    sheet.SelectFormula(FormulaNamed("Portál"));
    sheet.OpenModifiers(host);
    EXPECT_EQ(host.items, FormulaNamed("Portál").AllowedModifiers);

    sheet.OpenTraits(host);
    sheet.cells.Label15 = "24"; // "Použít" added traits while the window was open
    EXPECT_EQ(cells.Label17, "4");
    host.closed();
    EXPECT_EQ(cells.Label17, "6");
}

} // namespace
} // namespace runovnik
