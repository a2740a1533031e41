#pragma once

#include <cstdint>
#include <string>

namespace runovnik {

// One stepped row of a sheet: what a step does, and how many steps the
// player has taken since the row was loaded.
struct StepFields {
    std::int32_t StepCost = 0; // change of the difficulty per step
    std::int32_t StepSize = 0; // change of the row's value per step
    std::int32_t StepCount = 0;
};

// The cells and the minus button's flag that one step of a row writes.
struct StepTarget {
    bool& MinusEnabled;
    std::string& Value;
    std::string& Difficulty;
};

// One step up or down: counts it, sets the minus button (enabled while steps
// remain to take back), then moves the value by the step size and the
// difficulty by `costUp`, the change one step up makes, or by its negation.
// A cell that holds no number throws and leaves what was written before it.
void StepUp(StepFields& fields, const StepTarget& target, std::int32_t costUp);
void StepDown(StepFields& fields, const StepTarget& target, std::int32_t costUp);

} // namespace runovnik
