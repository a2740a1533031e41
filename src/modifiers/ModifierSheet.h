#pragma once

#include "modifiers/ModifierEntry.h"
#include "sheet/FormulaSheet.h"
#include "sheet/StepFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace runovnik {

inline constexpr std::size_t kBarrierBoxes = 3;
inline constexpr int kThresholdRow = 2;             // steps move the difficulty against the value
inline constexpr int kFirstBarrierRow = 7;          // rows 7-9 belong to CheckBox1 ... CheckBox3
inline constexpr std::int32_t kBarrierBoxCost = 3;  // what a box adds to the difficulty

// The controls of one row of the modifier window, by their numbers.
struct ModifierRowControls {
    std::string_view Caption; // as the log line quotes it
    int CaptionLabel;         // LabelN
    int ValueEdit;            // EditN
    int MinusButton;          // ButtonN
    int PlusButton;           // ButtonN
};

// clang-format off
inline constexpr std::array<ModifierRowControls, kModifierRows> kModifierRowControls{{
    // caption                label  value  minus  plus
    {"Poloměr:",               2,     1,     3,     4},  //  1
    {"Práh citlivosti:",       3,     2,     5,    17},  //  2
    {"Síla:",                  4,     3,     6,    18},  //  3
    {"Kvalita:",               5,     4,     7,    19},  //  4
    {"Počet:",                 6,     5,     8,    20},  //  5
    {"Odolnost:",              7,     6,     9,    21},  //  6
    {"+ Neviditelnost:",       9,     7,    11,    23},  //  7, CheckBox1
    {"+ Neslyšitelnost:",     10,     8,    12,    24},  //  8, CheckBox2
    {"+ Nevycítitelnost",     11,     9,    13,    25},  //  9, CheckBox3
    {"Neviditelnost:",        13,    10,    14,    26},  // 10
    {"Rychlost:",             14,    11,    15,    27},  // 11
    {"Útočnost:",             16,    12,    16,    28},  // 12
}};
// clang-format on

inline constexpr char kNoModifierTitle[] = "Vyberte Modifikátor";
inline constexpr char kModifierDesignTitle[] = "Vyberte Modifikátor:";

[[nodiscard]] constexpr ModifierFlags AllModifiers()
{
    ModifierFlags flags{};
    flags.fill(true);
    return flags;
}

// What the modifier window shows; it starts as the window's design has it.
struct ModifierCells {
    std::string Title = kModifierDesignTitle;
    std::string OwnDifficulty;
    std::string InclinationChange;
    std::string InvocationChange;
    std::string TotalDifficulty;
    std::string TotalSphere;
    std::array<std::string, kModifierRows> RowValues; // rows 1 ... 12
    std::array<bool, kModifierRows> MinusEnabled{};
    std::array<bool, kModifierRows> PlusEnabled{};
    std::array<bool, kBarrierBoxes> BoxEnabled{};
    std::array<bool, kBarrierBoxes> BoxTicked{};
    bool AddEnabled = false;                        // "Přidej"
    ModifierFlags ModifierEnabled = AllModifiers(); // the "Modifikátor" menu, in its order

    [[nodiscard]] std::string& Value(int row) { return RowValues.at(static_cast<std::size_t>(row - 1)); }
    [[nodiscard]] const std::string& Value(int row) const { return RowValues.at(static_cast<std::size_t>(row - 1)); }
};

// The modifier window's state and rules. It reads the formula sheet's
// difficulty, sphere, sphere rule and allowed modifiers, and changes it only
// through "Přidej". Every operation writes in a fixed
// order, so a failed read leaves exactly the writes made before it.
class ModifierSheet {
public:
    explicit ModifierSheet(FormulaSheet& formula) : formula_(formula) {}

    void OpeningReset();
    void ChooseModifier(const ModifierEntry& entry);
    void StepDown(int row); // row 1 ... 12
    void StepUp(int row);   // row 1 ... 12
    // A click on box 1 ... 3: flips its tick, then puts its row to use or
    // takes it back, as the row's plus button says.
    void BarrierRule(int box);
    void UpdateTotals();
    void Add(); // "Přidej"

    ModifierCells cells;
    std::array<StepFields, kModifierRows> Steps{};

private:
    StepTarget TargetOf(std::size_t i);
    // A step up moves the threshold row's difficulty against its value.
    [[nodiscard]] std::int32_t CostUp(int row) const;

    FormulaSheet& formula_;
};

} // namespace runovnik
