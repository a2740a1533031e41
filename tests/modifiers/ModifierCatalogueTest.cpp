/*
 * Compares each entry of ModifierCatalogue with a table of expected values, one test per entry.
 * The same index picks the entry and its expected row, so kExpected has to list the modifiers in
 * catalogue order. DescribeRows folds the value rows of an entry into one short text, which keeps
 * the table readable and makes a difference show up as a text mismatch.
 */
#include "modifiers/ModifierCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace runovnik {
namespace {

// Every row that holds anything, as "row=value" followed by "+cost/size" for a
// row with its plus button, "(cost/size)" for step values behind a closed
// plus button and "fixed" for a value that cannot be stepped.
std::string DescribeRows(const ModifierEntry& entry)
{
    std::string text;
    for (std::size_t i = 0; i < kModifierRows; ++i) {
        const auto& value = entry.RowValue[i];
        const auto& steps = entry.Steps[i];
        // A row is left out only when value, steps and plus button are all absent; a half-filled
        // row stays and shows as "blank", "?" or "fixed".
        if (!value && !steps && !entry.RowPlus[i])
            continue;
        if (!text.empty())
            text += ", ";
        // Rows are numbered from 1 in the text, while the arrays count from 0. Row 1 of "Bran"
        // holds -6 with cost 1 and size 3, which gives "1=-6 +1/3"; row 7 of "Mask" has the same
        // numbers behind a closed plus button and gives "7=-6 (1/3)".
        text += std::to_string(i + 1) + "=" + (value ? std::to_string(*value) : "blank");
        // A plus button without step values would show as "+?", which no expected row contains.
        const std::string pair = steps ? std::to_string(steps->Cost) + "/" + std::to_string(steps->Size) : "?";
        if (entry.RowPlus[i])
            text += " +" + pair;
        else if (steps)
            text += " (" + pair + ")";
        else
            text += " fixed";
    }
    return text.empty() ? "none" : text;
}

struct EntryCase {
    const char* menuItem;
    const char* name;
    std::int32_t difficulty, inclination, invocation;
    const char* rows;
    bool boxes;
};

// clang-format off
constexpr EntryCase kExpected[kModifierCount] = {
    {"Barv", "Barva",                1,  0, 0, "none",                                     false},
    {"Bran", "Brána",                2, -1, 4, "1=-6 +1/3, 2=0 +1/1",                      false},
    {"Expl", "Exploze",              3,  0, 0, "1=0 +2/3, 3=6 fixed",                      false},
    {"Filt", "Filtr",                2,  0, 0, "4=0 +1/2",                                 false},
    {"Hlid", "Hlídač",               3,  0, 0, "5=1 +3/1",                                 false},
    {"Hrom", "Hrom",                 1,  0, 0, "3=10 +1/5",                                false},
    {"Inte", "Interaktivní iluze",   4,  0, 0, "3=-3 +1/1, 5=1 +2/1, 6=-3 +1/1",           false},
    {"Klad", "Kladivo",              6,  0, 0, "3=0 +2/3",                                 false},
    {"Mask", "Maskování",            0,  0, 0, "7=-6 (1/3), 8=-6 (1/3), 9=-6 (1/3)",       true},
    {"Nevi", "Neviditelnost",        1,  0, 0, "10=2 +1/2",                                false},
    {"Pohy", "Pohyb",                2,  0, 0, "5=1 +2/1, 11=0 +1/3",                      false},
    {"Prur", "Průraz",               0, -2, 0, "3=0 +3/1",                                 false},
    {"Rece", "Receptor",             4, -1, 0, "none",                                     false},
    {"Sch1", "Schod do budoucnosti", 3, -1, 0, "3=0 +1/2",                                 false},
    {"Sch2", "Schod do minulosti",   9, -3, 0, "3=0 +1/2",                                 false},
    {"Tran", "Transpozice",          3,  0, 0, "1=0 +1/2, 12=4 +1/1",                      false},
    {"Uvol", "Uvolnění",             2,  0, 0, "5=1 +4/1",                                 false},
    {"Vune", "Vůně",                 1,  0, 0, "none",                                     false},
};
// clang-format on

class ModifierCatalogueEntry : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ModifierCatalogueEntry, MatchesTheTables)
{
    const ModifierEntry& entry = ModifierCatalogue.at(GetParam());
    const EntryCase& expected = kExpected[GetParam()];
    EXPECT_EQ(entry.MenuItem, expected.menuItem);
    EXPECT_EQ(entry.Name, expected.name);
    EXPECT_EQ(entry.Difficulty, expected.difficulty);
    EXPECT_EQ(entry.InclinationChange, expected.inclination);
    EXPECT_EQ(entry.InvocationChange, expected.invocation);
    EXPECT_EQ(DescribeRows(entry), expected.rows);
    EXPECT_EQ(entry.BarrierBoxes, expected.boxes);
}

// Test names come from the menu item because GoogleTest accepts only ASCII letters, digits and
// underscores there, and the Czech names hold accents and spaces.
INSTANTIATE_TEST_SUITE_P(MenuOrder, ModifierCatalogueEntry, ::testing::Range<std::size_t>(0, kModifierCount),
                         [](const auto& row) { return std::string(kExpected[row.param].menuItem); });

} // namespace
} // namespace runovnik
