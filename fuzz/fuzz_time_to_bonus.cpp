/*
 * Feeds TimeToBonus six arbitrary unit texts and checks both outcomes: success must leave only
 * digits and minus signs in the bonus cell, while failure must leave that cell untouched and give
 * an expected message. Either way the unit cells must keep their texts.
 */
#include "FuzzOutcome.h"

#include "converter/Converter.h"
#include "converter/IntegerCell.h"

#include <array>

// Time "<" over six cells cut from the input at line breaks, rounds first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    std::string_view rest = fuzz::AsText(data, size);
    std::array<std::string, 6> units;
    for (std::string& unit : units) {
        // Without a line break, end is npos: the unit takes all that is left and the later units
        // stay empty. Text after a sixth line break is ignored.
        const std::size_t end = rest.find('\n');
        unit = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    ConverterCells cells;
    cells.TimeBonus = "before";
    std::string* const inOrder[] = {&cells.Rounds, &cells.Minutes, &cells.Hours,
                                    &cells.Days, &cells.Months, &cells.Years};
    for (std::size_t i = 0; i < units.size(); ++i)
        *inOrder[i] = units[i];

    // Stays true when TimeToBonus throws, which tells the check below which state of the bonus
    // cell to expect.
    bool failed = true;
    fuzz::ExpectValueOrMessage(
        [&] {
            TimeToBonus(cells);
            failed = false;
        },
        [&](std::string_view message) {
            // LogBonus gives these for a total of zero and a negative total, so no cell need be
            // bad.
            if (message == "Floating point division by zero" || message == "Invalid floating point operation")
                return true;
            // Only a non-empty cell can be refused, and the first bad one in reading order.
            for (const std::string& unit : units) {
                if (unit.empty())
                    continue;
                try {
                    (void)ReadIntegerCell(unit);
                } catch (const CalcError&) {
                    return message == "'" + unit + "' is not a valid integer value";
                }
            }
            return false;
        });
    if (failed ? cells.TimeBonus != "before" : cells.TimeBonus.find_first_not_of("-0123456789") != std::string::npos)
        fuzz::Fail("bonus cell holds", cells.TimeBonus);
    for (std::size_t i = 0; i < units.size(); ++i)
        if (*inOrder[i] != units[i])
            fuzz::Fail("a unit cell changed", units[i]);
    return 0;
}
