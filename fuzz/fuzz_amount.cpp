#include "FuzzOutcome.h"

#include "converter/Amount.h"
#include "converter/Converter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    if (size == 0)
        return 0;
    // The first byte picks the user's decimal symbol: itself when it is a
    // point, a comma when even, a two-byte symbol when odd.
    const std::string_view separator = data[0] == '.' ? "." : data[0] % 2 == 0 ? "," : "\u066B";
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    const std::string refusal = "'" + std::string(text) + "' is not a valid floating point value";

    fuzz::ExpectValueOrMessage(
        [&] {
            const Extended value = ParseAmount(text, separator);
            if (!value.IsFinite())
                fuzz::Fail("read a value outside the extended range", text);
            // What ">" writes must read back and write again as the same text.
            const std::string written = FormatAmount(value, separator);
            if (FormatAmount(ParseAmount(written, separator), separator) != written)
                fuzz::Fail("written amount reads back differently", written);
        },
        [&](std::string_view message) { return message == refusal; });

    ConverterCells cells;
    cells.Metres = text;
    fuzz::ExpectValueOrMessage([&] { MetresToBonus(cells, separator); },
                               [&](std::string_view message) {
                                   return message == refusal || message == "Floating point overflow" ||
                                          message == "Floating point division by zero" ||
                                          message == "Invalid floating point operation";
                               });
    return 0;
}
