#include "FuzzOutcome.h"

#include "converter/Amount.h"

#include <cfloat>
#include <cmath>
#include <cstring>

// Any finite extended value written by FormatAmount reads back by
// ParseAmount as the value the text shows: within half a unit of its 15th
// digit, and writing it again gives the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    constexpr std::size_t kBytes = 10; // the x87 format's significand and exponent
    if (size < kBytes + 1)
        return 0;
    long double value = 0;
    std::memcpy(&value, data + 1, kBytes);
    // Arithmetic turns the encodings the x87 unit never produces (unnormals,
    // pseudo-denormals) into what it would: NaN or a proper denormal.
    volatile long double one = 1;
    value *= one;
    if (!std::isfinite(value))
        return 0;
    const std::string_view separator = data[0] % 2 == 0 ? "," : ".";

    const std::string written = FormatAmount(value, separator);
    long double read = 0;
    fuzz::ExpectValueOrMessage([&] { read = ParseAmount(written, separator); },
                               [](std::string_view) { return false; });
    if (FormatAmount(read, separator) != written)
        fuzz::Fail("writing the value read back changes the text", written);
    if (value != 0 && std::fabs(read - value) > std::fabs(value) * 5.1e-15L && std::fabs(value) >= LDBL_MIN)
        fuzz::Fail("the value read back is not the value written", written);
    return 0;
}
