#pragma once

#include "sheet/SphereRule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace runovnik {

inline constexpr std::size_t kParameterRows = 8;
inline constexpr std::size_t kModifierCount = 18;

// One parameter row of a formula: where it starts and what one step does.
struct RowData {
    std::int32_t BaseValue;
    std::int32_t StepCost; // change of the difficulty per step
    std::int32_t StepSize; // change of the row's value per step
};

using ModifierFlags = std::array<bool, kModifierCount>;

struct FormulaEntry {
    std::string_view MenuItem; // objectName of its "Formule" item
    std::string_view Caption;  // the menu item's text
    std::string_view Title;    // shown in Label1
    std::int32_t Difficulty;
    std::int32_t Sphere;
    std::int32_t Inclination;
    std::int32_t Invocation;
    std::array<std::optional<RowData>, kParameterRows> Rows;
    std::optional<std::int32_t> Transposition;
    SphereRule SphereByDifficulty;
    ModifierFlags AllowedModifiers;
};

} // namespace runovnik
