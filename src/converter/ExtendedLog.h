#pragma once

#include "converter/Extended.h"

namespace runovnik {

// The natural logarithm correctly rounded to the extended format, nearest,
// ties to even: ln(1) is +0, ln(±0) is -infinity, a negative value or NaN
// gives NaN.
[[nodiscard]] Extended Log(Extended x);

} // namespace runovnik
