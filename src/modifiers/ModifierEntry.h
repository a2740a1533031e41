#pragma once

#include "sheet/FormulaEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace runovnik {

inline constexpr std::size_t kModifierRows = 12;

// What one step of a modifier's row does.
struct ModifierSteps {
    std::int32_t Cost; // change of the modifier's own difficulty per step
    std::int32_t Size; // change of the row's value per step
};

// Everything that choosing one modifier loads into the modifier sheet.
struct ModifierEntry {
    std::string_view MenuItem; // objectName of its "Modifikátor" item
    std::string_view Name;     // Label1, the menu caption and the head of its log line
    std::int32_t Difficulty;
    std::int32_t InclinationChange;
    std::int32_t InvocationChange;
    std::array<std::optional<std::int32_t>, kModifierRows> RowValue; // none: the row stays blank
    std::array<bool, kModifierRows> RowPlus;                         // plus button enabled
    std::array<std::optional<ModifierSteps>, kModifierRows> Steps;   // for the rows it steps
    bool BarrierBoxes;
};

} // namespace runovnik
