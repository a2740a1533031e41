/*
 * Feeds arbitrary text to the two conversions that turn an amount into a bonus and checks the
 * cells afterwards. The first input byte selects the decimal separator and the rest is the amount.
 * ExpectValueOrMessage swallows documented errors and aborts on others, so the checks that follow
 * run after success and after an expected failure alike.
 */
#include "FuzzOutcome.h"

#include "converter/Converter.h"

// Kilograms and metres to a bonus: the outcome is a whole number in the bonus
// cell or one of the converter's messages, with the amount cell untouched.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    if (size == 0)
        return 0;
    const std::string_view separator = data[0] % 2 == 0 ? "," : ".";
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    const std::string refusal = "'" + std::string(text) + "' is not a valid floating point value";
    const auto documented = [&](std::string_view message) {
        return message == refusal || message == "Floating point overflow" ||
               message == "Floating point division by zero" || message == "Invalid floating point operation";
    };

    for (auto* convert : {&MetresToBonus, &KilogramsToBonus}) {
        ConverterCells cells;
        // The marker contains letters, so it cannot pass for a converted bonus.
        cells.DistanceBonus = cells.MassBonus = "before";
        cells.Metres = cells.Kilograms = text;
        // Cleared only once the conversion has returned. A throw skips that line and leaves it
        // true.
        bool failed = true;
        fuzz::ExpectValueOrMessage(
            [&] {
                convert(cells, separator);
                failed = false;
            },
            documented);
        const std::string& bonus = convert == &MetresToBonus ? cells.DistanceBonus : cells.MassBonus;
        // After a failure the marker must still be there. After success only the characters are
        // checked: "-12" passes, while an empty cell or "1,5" does not.
        if (failed ? bonus != "before" : bonus.empty() || bonus.find_first_not_of("-0123456789") != std::string::npos)
            fuzz::Fail("bonus cell holds", bonus);
        if (cells.Metres != text || cells.Kilograms != text)
            fuzz::Fail("the amount cell changed", text);
    }
    return 0;
}
