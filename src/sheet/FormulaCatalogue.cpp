#include "sheet/FormulaCatalogue.h"

#include <stdexcept>

namespace runovnik {

namespace {

struct Identity {
    std::string_view MenuItem, Caption, Title;
    std::int32_t Difficulty, Sphere, Inclination, Invocation;
};

struct RowTable {
    std::array<std::optional<RowData>, kParameterRows> Rows;
    std::optional<std::int32_t> Transposition;
};

constexpr std::nullopt_t none = std::nullopt;

constexpr std::optional<RowData> R(std::int32_t base, std::int32_t cost, std::int32_t size)
{
    return RowData{base, cost, size};
}

// "x" allows the modifier at that position of the "Modifikátor" menu.
consteval ModifierFlags Flags(std::string_view marks)
{
    if (marks.size() != kModifierCount)
        throw std::logic_error("one mark per modifier");
    ModifierFlags flags{};
    for (std::size_t i = 0; i < marks.size(); ++i)
        flags[i] = marks[i] == 'x';
    return flags;
}

// clang-format off
constexpr std::array<Identity, kFormulaCount> kIdentity{{
    // menu item       caption            title                  dif sph incl inv
    {"Oprogramu1",    "Bariéra",         "Bariéra",               3,  1, -2, 39},
    {"Oprogramu2",    "Dým",             "Dým",                   2,  1, -1, 33},
    {"Iluze1",        "Iluze",           "Iluze",                 2,  1, -1, 39},
    {"Metamorfza1",   "Metamorfóza",     "Metamorfóza",           6,  2, -2, 40},
    {"Ohe1",          "Oheň",            "Oheň",                  3,  1, -1, 35},
    {"Portl1",        "Portál",          "Portál",               14,  4, -1, 45},
    {"Svtlo1",        "Světlo",          "Světlo",                2,  1, -1, 29},
    {"okasu1",        "Tok času",        "Tok času",              5,  1, -1, 30},
    {"sunamizhlny1",  "Tsunami z hlíny", "Tsunami z hlíny...",    6, 10, -2, 45},
    {"der1",          "Úder",            "Úder",                  3,  1, -1, 35},
    {"Velkmord1",     "Velký mord",      "Velký mord",            6,  8, -4, 45},
    {"Vboj1",         "Výboj",           "Výboj",                 3,  1, -1, 40},
    {"Zamen1",        "Zamčení",         "Zamčení",               2,  1, -1, 40},
}};

// Each row: base value, StepCost, StepSize.
constexpr std::array<RowTable, kFormulaCount> kRows{{
    //  1 Poloměr 2 Doba tr. 3 Síla     4 Detailn. 5 Změna v. 6 Jas      7 Rychlost 8 Útočnost    Edit9
    {{{R(  0,1,2), R(  0,1,3), R(  3,1,1), none,       none,       none,       none,       none}}, none},
    {{{R(  4,1,3), R(  0,1,3), R(  0,1,1), R(  3,1,3), none,       none,       none,       none}}, none},
    {{{R(  0,1,2), R(  0,1,3), none,       R(  3,1,1), none,       none,       none,       none}}, none},
    {{{R( -6,1,2), R(  0,1,2), none,       none,       R(  0,1,1), none,       none,       none}}, none},
    {{{R(-12,2,3), R(  0,1,2), R(  0,3,2), none,       none,       none,       none,       none}}, none},
    {{{R(  0,1,2), R(  0,1,3), none,       none,       none,       none,       none,       none}}, none},
    {{{R(-12,1,2), R(  9,1,6), none,       none,       none,       R(  0,1,2), none,       none}}, none},
    {{{R(  6,1,1), R(  0,1,3), R(  0,2,1), none,       none,       none,       none,       none}}, none},
    {{{R( 29,1,3), R( 29,1,3), R(  0,3,1), none,       none,       none,       R(  0,1,1), none}}, none},
    {{{none,       R(  0,1,1), R(  0,1,2), none,       none,       none,       none,       none}}, none},
    {{{R(  6,1,2), R(  4,2,3), R(  6,2,3), none,       none,       none,       none,       none}}, 20},
    {{{R( 10,1,2), R(  0,1,3), none,       none,       none,       none,       none,       R(  4,1,2)}}, none},
    {{{none,       R(  0,1,3), R(  0,1,2), none,       none,       none,       none,       none}}, none},
}};

// Threshold, divisor, base.
constexpr std::array<SphereRule, kFormulaCount> kSphere{{
    {10, 3,  1}, // Bariéra
    {10, 2,  1}, // Dým
    {10, 2,  1}, // Iluze
    {10, 2,  2}, // Metamorfóza
    {10, 3,  1}, // Oheň
    {20, 3,  4}, // Portál
    {10, 3,  1}, // Světlo
    {15, 3,  1}, // Tok času
    {16, 3, 10}, // Tsunami z hlíny
    {10, 2,  1}, // Úder
    {16, 3,  8}, // Velký mord
    {10, 2,  1}, // Výboj
    {10, 2,  1}, // Zamčení
}};

// Barva Brána Exploze Filtr Hlídač Hrom Interaktivní iluze Kladivo Maskování
// Neviditelnost Pohyb Průraz Receptor Schod do budoucnosti Schod do minulosti
// Transpozice Uvolnění Vůně
constexpr std::array<ModifierFlags, kFormulaCount> kAllowed{{
    Flags("x--x----xxx----xx-"), // Bariéra
    Flags("x--------xx----xxx"), // Dým
    Flags("----x-x-----x-----"), // Iluze
    Flags("-----------xx---x-"), // Metamorfóza
    Flags("x-x------xx----xx-"), // Oheň
    Flags("-x----------------"), // Portál
    Flags("x--------xx----xx-"), // Světlo
    Flags("----------xx---xx-"), // Tok času
    Flags("---------------xx-"), // Tsunami z hlíny
    Flags("---------------x--"), // Úder
    Flags("----------x----xx-"), // Velký mord
    Flags("x----x-x-xx----xx-"), // Výboj
    Flags("----x------x---x--"), // Zamčení
}};
// clang-format on

constexpr std::array<FormulaEntry, kFormulaCount> Assemble()
{
    std::array<FormulaEntry, kFormulaCount> entries{};
    for (std::size_t i = 0; i < kFormulaCount; ++i) {
        const Identity& id = kIdentity[i];
        entries[i] = FormulaEntry{id.MenuItem,    id.Caption,    id.Title,               id.Difficulty,
                                  id.Sphere,      id.Inclination, id.Invocation,         kRows[i].Rows,
                                  kRows[i].Transposition, kSphere[i], kAllowed[i]};
    }
    return entries;
}

} // namespace

constinit const std::array<FormulaEntry, kFormulaCount> FormulaCatalogue = Assemble();

} // namespace runovnik
