#pragma once

#include <cstdint>

namespace runovnik {

// One stepped row of a sheet: what a step does, and how many steps the
// player has taken since the row was loaded.
struct StepFields {
    std::int32_t StepCost = 0; // change of the difficulty per step
    std::int32_t StepSize = 0; // change of the row's value per step
    std::int32_t StepCount = 0;
};

} // namespace runovnik
