/*
 * Compares the formula catalogue with a second, hand-written table and checks rules that hold
 * across its entries. The table stores rows and modifiers as compact text, so the first test turns
 * each catalogue entry into the same notation and compares strings. Entries are paired purely by
 * index, as are the menu names in the last test, so the order of the catalogue is itself under
 * test. Adding or moving a formula means changing the expected table and the menu name list at the
 * same position.
 */
#include "sheet/FormulaCatalogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace runovnik {
namespace {

// The catalogue written out again in the rule book's own notation, so that a
// slip in either transcription shows.
struct Expected {
    const char* caption;
    // Differs from the caption in one entry: "Tsunami z hlíny" has a title ending in three dots.
    const char* title;
    int difficulty, sphere, inclination, invocation;
    const char* rows; // "base/cost/size" per row 1-8, "-" for an unused row, then Edit9
    // The rule that derives the sphere from the difficulty. With 10, 3, 1 the sphere stays 1 up to
    // difficulty 10, is 2 from 11 to 13 and becomes 3 at 14.
    int threshold, divisor, base;
    // One character per modifier in the order of kModifierNames, 'x' where the formula allows it.
    const char* flags;
    // The same choice as flags, spelled out by name in the same order; a slip in one of the two
    // makes the test fail.
    std::vector<const char*> allowed;
};

// clang-format off
const Expected kExpected[] = {
    {"Bariéra", "Bariéra", 3, 1, -2, 39, "0/1/2 0/1/3 3/1/1 - - - - - -", 10, 3, 1, "x--x----xxx----xx-",
     {"Barva", "Filtr", "Maskování", "Neviditelnost", "Pohyb", "Transpozice", "Uvolnění"}},
    {"Dým", "Dým", 2, 1, -1, 33, "4/1/3 0/1/3 0/1/1 3/1/3 - - - - -", 10, 2, 1, "x--------xx----xxx",
     {"Barva", "Neviditelnost", "Pohyb", "Transpozice", "Uvolnění", "Vůně"}},
    {"Iluze", "Iluze", 2, 1, -1, 39, "0/1/2 0/1/3 - 3/1/1 - - - - -", 10, 2, 1, "----x-x-----x-----",
     {"Hlídač", "Interaktivní iluze", "Receptor"}},
    {"Metamorfóza", "Metamorfóza", 6, 2, -2, 40, "-6/1/2 0/1/2 - - 0/1/1 - - - -", 10, 2, 2, "-----------xx---x-",
     {"Průraz", "Receptor", "Uvolnění"}},
    {"Oheň", "Oheň", 3, 1, -1, 35, "-12/2/3 0/1/2 0/3/2 - - - - - -", 10, 3, 1, "x-x------xx----xx-",
     {"Barva", "Exploze", "Neviditelnost", "Pohyb", "Transpozice", "Uvolnění"}},
    {"Portál", "Portál", 14, 4, -1, 45, "0/1/2 0/1/3 - - - - - - -", 20, 3, 4, "-x----------------",
     {"Brána"}},
    {"Světlo", "Světlo", 2, 1, -1, 29, "-12/1/2 9/1/6 - - - 0/1/2 - - -", 10, 3, 1, "x--------xx----xx-",
     {"Barva", "Neviditelnost", "Pohyb", "Transpozice", "Uvolnění"}},
    {"Tok času", "Tok času", 5, 1, -1, 30, "6/1/1 0/1/3 0/2/1 - - - - - -", 15, 3, 1, "----------xx---xx-",
     {"Pohyb", "Průraz", "Transpozice", "Uvolnění"}},
    {"Tsunami z hlíny", "Tsunami z hlíny...", 6, 10, -2, 45, "29/1/3 29/1/3 0/3/1 - - - 0/1/1 - -", 16, 3, 10,
     "---------------xx-", {"Transpozice", "Uvolnění"}},
    {"Úder", "Úder", 3, 1, -1, 35, "- 0/1/1 0/1/2 - - - - - -", 10, 2, 1, "---------------x--",
     {"Transpozice"}},
    {"Velký mord", "Velký mord", 6, 8, -4, 45, "6/1/2 4/2/3 6/2/3 - - - - - 20", 16, 3, 8, "----------x----xx-",
     {"Pohyb", "Transpozice", "Uvolnění"}},
    {"Výboj", "Výboj", 3, 1, -1, 40, "10/1/2 0/1/3 - - - - - 4/1/2 -", 10, 2, 1, "x----x-x-xx----xx-",
     {"Barva", "Hrom", "Kladivo", "Neviditelnost", "Pohyb", "Transpozice", "Uvolnění"}},
    {"Zamčení", "Zamčení", 2, 1, -1, 40, "- 0/1/3 0/1/2 - - - - - -", 10, 2, 1, "----x------x---x--",
     {"Hlídač", "Průraz", "Transpozice"}},
};

// The position is the modifier's index in AllowedModifiers, so the order must not change. Index 0
// is "Barva" and index 15 is "Transpozice".
const char* const kModifierNames[] = {
    "Barva", "Brána", "Exploze", "Filtr", "Hlídač", "Hrom", "Interaktivní iluze", "Kladivo", "Maskování",
    "Neviditelnost", "Pohyb", "Průraz", "Receptor", "Schod do budoucnosti", "Schod do minulosti",
    "Transpozice", "Uvolnění", "Vůně",
};
// clang-format on

std::string RowsAsText(const FormulaEntry& entry)
{
    // Each row ends in a space and the transposition follows without one, so "Velký mord" gives
    // "6/1/2 4/2/3 6/2/3 - - - - - 20". The expected strings must match to the character.
    std::ostringstream text;
    for (const auto& row : entry.Rows) {
        if (row)
            text << row->BaseValue << '/' << row->StepCost << '/' << row->StepSize << ' ';
        else
            text << "- ";
    }
    // The ninth field is a single number, not a base/cost/size triple.
    if (entry.Transposition)
        text << *entry.Transposition;
    else
        text << '-';
    return text.str();
}

TEST(FormulaCatalogue, MatchesTheTablesEntryByEntry)
{
    // An assertion rather than an expectation: it leaves the test on a mismatch, before the loop
    // could index kExpected past its end.
    ASSERT_EQ(std::size(kExpected), FormulaCatalogue.size());
    for (std::size_t i = 0; i < FormulaCatalogue.size(); ++i) {
        const FormulaEntry& entry = FormulaCatalogue[i];
        const Expected& expected = kExpected[i];
        // Names the formula in each failure message below, since the loop index alone would say
        // little.
        SCOPED_TRACE(expected.caption);
        EXPECT_EQ(entry.Caption, expected.caption);
        EXPECT_EQ(entry.Title, expected.title);
        EXPECT_EQ(entry.Difficulty, expected.difficulty);
        EXPECT_EQ(entry.Sphere, expected.sphere);
        EXPECT_EQ(entry.Inclination, expected.inclination);
        EXPECT_EQ(entry.Invocation, expected.invocation);
        EXPECT_EQ(RowsAsText(entry), expected.rows);
        EXPECT_EQ(entry.SphereByDifficulty.Threshold, expected.threshold);
        EXPECT_EQ(entry.SphereByDifficulty.Divisor, expected.divisor);
        EXPECT_EQ(entry.SphereByDifficulty.Base, expected.base);

        std::string flags;
        std::vector<std::string> allowed;
        // Builds both notations from one pass over the flags, so flags and allowed describe the
        // same bits.
        for (std::size_t m = 0; m < kModifierCount; ++m) {
            flags += entry.AllowedModifiers[m] ? 'x' : '-';
            if (entry.AllowedModifiers[m])
                allowed.emplace_back(kModifierNames[m]);
        }
        EXPECT_EQ(flags, expected.flags);
        EXPECT_EQ(allowed, std::vector<std::string>(expected.allowed.begin(), expected.allowed.end()));
    }
}

TEST(FormulaCatalogue, HoldsItsInvariants)
{
    for (const FormulaEntry& entry : FormulaCatalogue) {
        SCOPED_TRACE(std::string(entry.Caption));
        // The sphere shown on selection must equal the one the rule yields at the starting
        // difficulty. That takes this equality together with the threshold check below, because
        // the rule returns Base up to and including Threshold.
        EXPECT_EQ(entry.Sphere, entry.SphereByDifficulty.Base);
        EXPECT_LE(entry.Difficulty, entry.SphereByDifficulty.Threshold);
        EXPECT_TRUE(entry.SphereByDifficulty.Divisor == 2 || entry.SphereByDifficulty.Divisor == 3);
        // Indexes into kModifierNames: no formula in the catalogue allows either of these two
        // modifiers.
        EXPECT_FALSE(entry.AllowedModifiers[13]) << "Schod do budoucnosti";
        EXPECT_FALSE(entry.AllowedModifiers[14]) << "Schod do minulosti";
        for (const auto& row : entry.Rows) {
            // An unused row has no value to read, so it must be skipped before the dereferences
            // below.
            if (!row)
                continue;
            // A cost or size of at least 1 means that a step always changes both the difficulty
            // and the row's value.
            EXPECT_GE(row->StepCost, 1);
            EXPECT_LE(row->StepCost, 3);
            EXPECT_GE(row->StepSize, 1);
            EXPECT_LE(row->StepSize, 6);
        }
    }
}

TEST(FormulaCatalogue, MenuItemsInMenuOrder)
{
    // Written out because the names cannot be derived from the captions by one simple rule:
    // "Bariéra" has "Oprogramu1" while "Iluze" has "Iluze1".
    const char* const names[] = {"Oprogramu1", "Oprogramu2", "Iluze1", "Metamorfza1", "Ohe1", "Portl1", "Svtlo1",
                                 "okasu1", "sunamizhlny1", "der1", "Velkmord1", "Vboj1", "Zamen1"};
    for (std::size_t i = 0; i < FormulaCatalogue.size(); ++i)
        EXPECT_EQ(FormulaCatalogue[i].MenuItem, names[i]);
}

} // namespace
} // namespace runovnik
