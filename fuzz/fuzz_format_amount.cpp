#include "FuzzOutcome.h"

#include "converter/Amount.h"

#include <cstring>

// Any finite extended value written by FormatAmount reads back by
// ParseAmount as the value the text shows: within half a unit of its 15th
// digit, and writing it again gives the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    constexpr std::size_t kBytes = 10; // the format's significand and exponent
    if (size < kBytes + 1)
        return 0;
    std::uint64_t significand = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&significand, data + 1, sizeof significand);
    std::memcpy(&exponent, data + 1 + sizeof significand, sizeof exponent);
    // Encodings no operation produces (an integer bit that disagrees with the
    // exponent) are not values.
    const auto biased = static_cast<std::uint16_t>(exponent & 0x7fffU);
    if ((biased == 0) == ((significand & Extended::kIntegerBit) != 0))
        return 0;
    const Extended value = Extended::FromBits((exponent & 0x8000U) != 0, biased, significand);
    if (!value.IsFinite())
        return 0;
    const std::string_view separator = data[0] % 2 == 0 ? "," : ".";

    const std::string written = FormatAmount(value, separator);
    Extended read;
    fuzz::ExpectValueOrMessage([&] { read = ParseAmount(written, separator); },
                               [](std::string_view) { return false; });
    if (FormatAmount(read, separator) != written)
        fuzz::Fail("writing the value read back changes the text", written);
    const auto magnitude = [](Extended x) { return x.Negative() ? -x : x; };
    const Extended smallestNormal = Extended::FromBits(false, 1, Extended::kIntegerBit);
    if (!value.IsZero() && magnitude(read - value) > magnitude(value) * Extended::FromDouble(5.1e-15) &&
        magnitude(value) >= smallestNormal)
        fuzz::Fail("the value read back is not the value written", written);
    return 0;
}
