/*
 * Checks the trait catalogue's numbering and prices, then runs ApplyTraits on a sheet whose log
 * lines can be read back. TraitSheet gives each test a fresh log and sheet; one table covers
 * difficulties that parse, the other texts that do not. A case writes the cells directly, calls
 * ApplyTraits once and compares both cells and log.
 */
#include "converter/CalcError.h"
#include "sheet/FormulaSheet.h"
#include "support/FormulaSheetTesting.h"
#include "traits/ApplyTraits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runovnik {
namespace {

class TraitSheet {
protected:
    LineLog log;
    // Declared after the log because members are built in order and the sheet is built from it.
    FormulaSheet sheet{log};
};

TEST(TraitCatalogueTest, BoxesInOrderAndCostsAsTheirCaptionsShow)
{
    std::int32_t total = 0;
    for (std::size_t i = 0; i < kTraitCount; ++i) {
        const TraitEntry& trait = TraitCatalogue[i];
        EXPECT_EQ(trait.CheckBox, static_cast<int>(i) + 1);
        const std::string caption(trait.Caption);
        // The last " +" is sought, so spaces inside a caption do no harm: "Změna tvaru +3" leaves
        // "3".
        EXPECT_EQ(caption.substr(caption.rfind(" +") + 2), std::to_string(trait.Cost)) << caption;
        total += trait.Cost;
    }
    EXPECT_EQ(total, 85);
}

struct ApplyCase {
    const char* name;
    // The order here must not matter: {15, 12, 11} is logged as 11, 12, 15 and adds 9 + 1 + 6 =
    // 16.
    std::vector<int> ticked; // check-box numbers
    // Text, as the cell holds it: "$A" is hexadecimal, so 10 + 3 gives 13, and 2147483647 + 3
    // wraps round to -2147483646.
    std::string difficulty;
    std::string expectedDifficulty;
    std::string expectedLine;
};

class ApplyTraitsTable : public TraitSheet, public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyTraitsTable, AddsTheCostsAndLogsTheCaptions)
{
    const ApplyCase& c = GetParam();
    TraitTicks ticks{};
    for (int box : c.ticked)
        ticks.at(static_cast<std::size_t>(box - 1)) = true;
    FormulaSheetTesting::Cells(sheet).Difficulty = c.difficulty;
    FormulaSheetTesting::Cells(sheet).Sphere = "7";

    ApplyTraits(ticks, sheet);

    EXPECT_EQ(sheet.Cells().Difficulty, c.expectedDifficulty);
    // Exactly one line is expected, so a run with nothing ticked still logs an empty one.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.expectedLine});
    EXPECT_EQ(sheet.Cells().Sphere, "7") << "the sphere is the main window's to recompute";
}

// In check-box order, each with its trailing comma and space. The costs sum to 85, which takes -12
// to 73.
const std::string kAllSixteen =
    "Jednosměrná +3, Neštiplavý +0, Situační +4, Změna tvaru +3, Změna skupenství +6, Změna podstaty +12, "
    "Bez dýmu +2, Průhlednost +2, Vícevstupý +4, Všudypřítomné +6, Aktivní +9, Obousměrná +1, "
    "Ovlivňující +6, Deformace +3, Cyklický +6, Paměť +18, ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ApplyTraitsTable, ::testing::Values(
    ApplyCase{"NothingTicked",     {},        "3",  "3",  ""},
    ApplyCase{"CostOfZero",        {2},       "3",  "3",  "Neštiplavý +0, "},
    ApplyCase{"Memory",            {16},      "3",  "21", "Paměť +18, "},
    ApplyCase{"ChangeOfEssence",   {6},       "3",  "15", "Změna podstaty +12, "},
    ApplyCase{"TwoTraits",         {7, 1},    "5",  "10", "Jednosměrná +3, Bez dýmu +2, "},
    ApplyCase{"NumberOrderNotScreenOrder", {15, 12, 11}, "0", "16",
              "Aktivní +9, Obousměrná +1, Cyklický +6, "},
    ApplyCase{"AllSixteen",        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                              "-12", "73", kAllSixteen},
    ApplyCase{"HexDifficulty",     {1},       "$A", "13", "Jednosměrná +3, "},
    ApplyCase{"WrapsAtInt32Max",   {1},       "2147483647", "-2147483646", "Jednosměrná +3, "}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct FailureCase {
    const char* name;
    std::string difficulty;
};

class ApplyTraitsFailure : public TraitSheet, public ::testing::TestWithParam<FailureCase> {};

TEST_P(ApplyTraitsFailure, ChangesAndLogsNothing)
{
    const std::string& text = GetParam().difficulty;
    FormulaSheetTesting::Cells(sheet).Difficulty = text;
    TraitTicks ticks{};
    // With the first and last boxes ticked, a partial run would show in the difficulty or the log.
    ticks[0] = ticks[15] = true;
    try {
        ApplyTraits(ticks, sheet);
        FAIL() << "accepted '" << text << "'";
    } catch (const CalcError& error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
    }
    EXPECT_EQ(sheet.Cells().Difficulty, text);
    EXPECT_TRUE(log.Lines().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NotANumber, ApplyTraitsFailure, ::testing::Values(
    FailureCase{"Empty",         ""},
    FailureCase{"Letters",       "abc"},
    FailureCase{"TrailingSpace", "5 "}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace runovnik
