#include "converter/CalcError.h"

#include <gtest/gtest.h>

#include <string>

namespace runovnik {
namespace {

TEST(CompleteMessage, FullStopOnlyAfterCharactersSortingAfterThePoint)
{
    EXPECT_EQ(CompleteMessage("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(CompleteMessage("Value 12"), "Value 12.");
    EXPECT_EQ(CompleteMessage("Already ended."), "Already ended.");
    EXPECT_EQ(CompleteMessage("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    EXPECT_EQ(CompleteMessage("quoted 'x'"), "quoted 'x'");
    EXPECT_EQ(CompleteMessage("ends in a blank "), "ends in a blank ");
    EXPECT_EQ(CompleteMessage("ends in a slash/"), "ends in a slash/.");
    EXPECT_EQ(CompleteMessage("Czech ending ř"), "Czech ending ř.");
    EXPECT_EQ(CompleteMessage(""), "");
}

TEST(CalcErrorMessages, QuoteTheWholeText)
{
    EXPECT_STREQ(NotAnInteger(" 1 2").what(), "' 1 2' is not a valid integer value");
    EXPECT_STREQ(NotAFloat("1.5").what(), "'1.5' is not a valid floating point value");
    EXPECT_STREQ(InvalidFloatOperation().what(), "Invalid floating point operation");
    EXPECT_STREQ(FloatDivisionByZero().what(), "Floating point division by zero");
    EXPECT_STREQ(FloatOverflow().what(), "Floating point overflow");
}

} // namespace
} // namespace runovnik
