/*
 * Pins the wording of the converter's errors: the texts that the factory functions build, and the
 * full stop that CompleteMessage may add.
 */
#include "converter/CalcError.h"

#include <gtest/gtest.h>

#include <string>

namespace runovnik {
namespace {

// The last byte decides: it gets a stop if it sorts after '.', so a slash does, while a blank, an
// apostrophe or a point does not.
TEST(CompleteMessage, FullStopOnlyAfterCharactersSortingAfterThePoint)
{
    EXPECT_EQ(CompleteMessage("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(CompleteMessage("Value 12"), "Value 12.");
    EXPECT_EQ(CompleteMessage("Already ended."), "Already ended.");
    EXPECT_EQ(CompleteMessage("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    EXPECT_EQ(CompleteMessage("quoted 'x'"), "quoted 'x'");
    EXPECT_EQ(CompleteMessage("ends in a blank "), "ends in a blank ");
    EXPECT_EQ(CompleteMessage("ends in a slash/"), "ends in a slash/.");
    // The last UTF-8 byte of ř is 0x99, negative as a signed char; it must be compared as unsigned
    // to get its stop.
    EXPECT_EQ(CompleteMessage("Czech ending ř"), "Czech ending ř.");
    EXPECT_EQ(CompleteMessage(""), "");
}

TEST(CalcErrorMessages, QuoteTheWholeText)
{
    EXPECT_EQ(NotAnInteger(" 1 2").Message(), "' 1 2' is not a valid integer value");
    EXPECT_EQ(NotAFloat("1.5").Message(), "'1.5' is not a valid floating point value");
    EXPECT_EQ(InvalidFloatOperation().Message(), "Invalid floating point operation");
    EXPECT_EQ(FloatDivisionByZero().Message(), "Floating point division by zero");
    EXPECT_EQ(FloatOverflow().Message(), "Floating point overflow");
}

TEST(CalcErrorMessages, KeepATextWithANulCharacterWhole)
{
    // The length is given because a plain C string would end at the NUL. The literal is split
    // since "\02" would be read as one octal escape.
    const std::string pasted("1\0" "2", 3);
    EXPECT_EQ(NotAnInteger(pasted).Message(), "'" + pasted + "' is not a valid integer value");
}

} // namespace
} // namespace runovnik
