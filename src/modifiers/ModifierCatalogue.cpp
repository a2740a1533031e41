/*
 * Builds the catalogue of modifiers from two tables written by hand: one line for each modifier
 * and one for each row it fills. Assemble copies the first table, merges the second into it by
 * modifier name, and then checks that both agree on which rows hold a value. All this happens at
 * compile time, where reaching a throw is a compile error, so tables that contradict each other do
 * not build.
 */
#include "modifiers/ModifierCatalogue.h"

#include <stdexcept>

namespace runovnik {

namespace {

// RowsWithValue serves only the check at the end of Assemble and is not copied into the entry.
struct Identity {
    std::string_view MenuItem, Name;
    std::int32_t Difficulty, Inclination, Invocation;
    std::string_view RowsWithValue; // must match the row lines below
    bool BarrierBoxes;
};

// One row that a modifier fills; every row not listed stays blank.
struct RowLine {
    // Joined to Identity::Name, so the two spellings must be identical, accents included.
    std::string_view Modifier;
    int Row;
    std::int32_t Value;
    bool Plus;
    // May be empty only in a row without a plus button.
    std::optional<ModifierSteps> Steps;
};

constexpr bool yes = true;
constexpr bool no = false;
constexpr std::nullopt_t none = std::nullopt;

// The cost comes first. Both are plain integers, so swapped values would still compile.
constexpr std::optional<ModifierSteps> S(std::int32_t cost, std::int32_t size)
{
    return ModifierSteps{cost, size};
}

// clang-format off
constexpr std::array<Identity, kModifierCount> kIdentity{{
    // menu   name                      dif  incl inv  rows with a value  boxes
    {"Barv", "Barva",                    1,   0,  0,  "none",            no},
    {"Bran", "Brána",                    2,  -1,  4,  "1, 2",            no},
    {"Expl", "Exploze",                  3,   0,  0,  "1, 3",            no},
    {"Filt", "Filtr",                    2,   0,  0,  "4",               no},
    {"Hlid", "Hlídač",                   3,   0,  0,  "5",               no},
    {"Hrom", "Hrom",                     1,   0,  0,  "3",               no},
    {"Inte", "Interaktivní iluze",       4,   0,  0,  "3, 5, 6",         no},
    {"Klad", "Kladivo",                  6,   0,  0,  "3",               no},
    {"Mask", "Maskování",                0,   0,  0,  "7, 8, 9",         yes},
    {"Nevi", "Neviditelnost",            1,   0,  0,  "10",              no},
    {"Pohy", "Pohyb",                    2,   0,  0,  "5, 11",           no},
    {"Prur", "Průraz",                   0,  -2,  0,  "3",               no},
    {"Rece", "Receptor",                 4,  -1,  0,  "none",            no},
    {"Sch1", "Schod do budoucnosti",     3,  -1,  0,  "3",               no},
    {"Sch2", "Schod do minulosti",       9,  -3,  0,  "3",               no},
    {"Tran", "Transpozice",              3,   0,  0,  "1, 12",           no},
    {"Uvol", "Uvolnění",                 2,   0,  0,  "5",               no},
    {"Vune", "Vůně",                     1,   0,  0,  "none",            no},
}};

// Step values: ModStepCost, ModStepSize.
constexpr RowLine kRowLines[] = {
    // modifier                  row  value  plus  steps
    {"Brána",                     1,   -6,   yes,  S(1, 3)},
    {"Brána",                     2,    0,   yes,  S(1, 1)},
    {"Exploze",                   1,    0,   yes,  S(2, 3)},
    {"Exploze",                   3,    6,   no,   none},    // fixed value
    {"Filtr",                     4,    0,   yes,  S(1, 2)},
    {"Hlídač",                    5,    1,   yes,  S(3, 1)},
    {"Hrom",                      3,   10,   yes,  S(1, 5)},
    {"Interaktivní iluze",        3,   -3,   yes,  S(1, 1)},
    {"Interaktivní iluze",        5,    1,   yes,  S(2, 1)},
    {"Interaktivní iluze",        6,   -3,   yes,  S(1, 1)},
    {"Kladivo",                   3,    0,   yes,  S(2, 3)},
    {"Maskování",                 7,   -6,   no,   S(1, 3)}, // opened by CheckBox1
    {"Maskování",                 8,   -6,   no,   S(1, 3)}, // opened by CheckBox2
    {"Maskování",                 9,   -6,   no,   S(1, 3)}, // opened by CheckBox3
    {"Neviditelnost",            10,    2,   yes,  S(1, 2)},
    {"Pohyb",                     5,    1,   yes,  S(2, 1)},
    {"Pohyb",                    11,    0,   yes,  S(1, 3)},
    {"Průraz",                    3,    0,   yes,  S(3, 1)},
    {"Schod do budoucnosti",      3,    0,   yes,  S(1, 2)},
    {"Schod do minulosti",        3,    0,   yes,  S(1, 2)},
    {"Transpozice",               1,    0,   yes,  S(1, 2)},
    {"Transpozice",              12,    4,   yes,  S(1, 1)},
    {"Uvolnění",                  5,    1,   yes,  S(4, 1)},
};
// clang-format on

// Which rows a "1, 2" list names.
constexpr std::array<bool, kModifierRows> ParseRows(std::string_view text)
{
    // Rows are counted from 1 in the text and from 0 in the array. "none" leaves every place
    // false.
    std::array<bool, kModifierRows> rows{};
    if (text == "none")
        return rows;
    std::size_t i = 0;
    // For "5, 11" the first pass reads 5, sets index 4 and steps over ", "; the second reads 11
    // and sets index 10.
    while (i < text.size()) {
        int row = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            row = row * 10 + (text[i] - '0');
        // Text without a digit at this place is caught here too, because row is then still 0.
        if (row < 1 || row > static_cast<int>(kModifierRows))
            throw std::logic_error("row out of range");
        rows[static_cast<std::size_t>(row - 1)] = true;
        if (i < text.size() && text.substr(i, 2) != ", ")
            throw std::logic_error("rows are listed as \"1, 2\"");
        // After the last number this goes past the end of the text, which ends the loop.
        i += 2;
    }
    return rows;
}

constexpr std::array<ModifierEntry, kModifierCount> Assemble()
{
    std::array<ModifierEntry, kModifierCount> entries{};
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        const Identity& id = kIdentity[i];
        // The empty braces leave the rows blank until the row lines are merged in.
        entries[i] = ModifierEntry{id.MenuItem, id.Name, id.Difficulty, id.Inclination, id.Invocation,
                                   {}, {}, {}, id.BarrierBoxes};
    }
    for (const RowLine& line : kRowLines) {
        std::size_t i = 0;
        while (i < kModifierCount && kIdentity[i].Name != line.Modifier)
            ++i;
        // The search ran to the end, so no modifier has this name; going on would index past the
        // table.
        if (i == kModifierCount)
            throw std::logic_error("row line of an unknown modifier");
        if (line.Row < 1 || line.Row > static_cast<int>(kModifierRows))
            throw std::logic_error("row out of range");
        const auto r = static_cast<std::size_t>(line.Row - 1);
        // RowValue holds optionals, so a value of 0, as in row 4 of "Filtr", still counts as
        // listed.
        if (entries[i].RowValue[r])
            throw std::logic_error("row listed twice");
        // The reverse is allowed: the rows of "Maskování" have step values but no plus button.
        if (line.Plus && !line.Steps)
            throw std::logic_error("a row with a plus button needs its step values");
        entries[i].RowValue[r] = line.Value;
        entries[i].RowPlus[r] = line.Plus;
        entries[i].Steps[r] = line.Steps;
    }
    // The comparison works in both directions: it stops at a row named in the text without a row
    // line and at a row line the text does not name. "Exploze" passes, as "1, 3" and its two lines
    // both mark indexes 0 and 2.
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        const auto listed = ParseRows(kIdentity[i].RowsWithValue);
        for (std::size_t r = 0; r < kModifierRows; ++r)
            if (listed[r] != entries[i].RowValue[r].has_value())
                throw std::logic_error("rows with a value disagree with the row lines");
    }
    return entries;
}

} // namespace

// constinit insists that the value is computed at compile time. The catalogue is therefore ready
// before any code runs, including the initialisers of globals in other source files.
constinit const std::array<ModifierEntry, kModifierCount> ModifierCatalogue = Assemble();

// Returns a reference into the catalogue, valid for the whole run. The first entry with the flag
// is taken, which is "Maskování", the only one marked yes. Assemble does not check that the flag
// is set somewhere, so without it the throw would come at run time.
const ModifierEntry& BarrierModifier()
{
    for (const ModifierEntry& entry : ModifierCatalogue)
        if (entry.BarrierBoxes)
            return entry;
    throw std::logic_error("no modifier has barrier boxes");
}

} // namespace runovnik
