#pragma once

#include "converter/Extended.h"

namespace runovnik {

// The natural logarithm correctly rounded to the extended format, nearest,
// ties to even: ln(1) is +0, ln(±0) is -infinity, a negative value or NaN
// gives NaN.
[[nodiscard]] Extended Log(Extended x);

// The same at one working precision alone, 192, 512 or 1024 bits (level 0,
// 1 or 2), rounded whether or not its error bound decides: the retries'
// precisions are rarely needed, so tests reach them this way.
[[nodiscard]] Extended LogAtLevel(Extended x, int level);

} // namespace runovnik
