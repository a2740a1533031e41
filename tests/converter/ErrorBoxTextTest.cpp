#include "converter/CalcError.h"
#include "converter/ErrorBoxText.h"

#include <gtest/gtest.h>

#include <string>

namespace runovnik {
namespace {

std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string Around(const std::string& head, const std::string& tail) { return head + "…" + tail; }

struct QuoteCase {
    const char* name;
    std::string quote;
    std::string shown;
};

// GoogleTest puts this into the test's name, so each row needs a unique name of letters, digits or
// underscores.
std::string RowName(const ::testing::TestParamInfo<QuoteCase>& row) { return row.param.name; }

class QuoteShortening : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteShortening, KeepsTheBeginningAndTheEnd)
{
    EXPECT_EQ(ShortenedQuote(GetParam().quote), GetParam().shown);
}

// 333334 pieces of 3 characters make 1,000,002, a whole number of pieces, so the last 30
// characters are again ten times "ab ".
const std::string kMillionWithSpaces = Repeated("ab ", 333334);
// 5 + 999,992 + 3 characters make exactly a million. The distinct ends show which parts survive:
// 30 kept in front are BEGIN and 25 x, 30 at the back are 27 x and END.
const std::string kMillionLetters = "BEGIN" + std::string(1'000'000 - 8, 'x') + "END";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, QuoteShortening, ::testing::Values(
    QuoteCase{"ShortShownWhole",         "1,5",                     "1,5"},
    QuoteCase{"EmptyShownWhole",         "",                        ""},
    QuoteCase{"SixtyFourShownWhole",     std::string(64, 'a'),      std::string(64, 'a')},
    QuoteCase{"SixtyFiveShortened",      std::string(65, 'a'),      Around(std::string(30, 'a'), std::string(30, 'a'))},
    QuoteCase{"MillionLetters",          kMillionLetters,           Around("BEGIN" + std::string(25, 'x'), std::string(27, 'x') + "END")},
    QuoteCase{"MillionWithSpaces",       kMillionWithSpaces,        Around(Repeated("ab ", 10), kMillionWithSpaces.substr(kMillionWithSpaces.size() - 30))},
    QuoteCase{"CzechLettersKeptWhole",   Repeated("ř", 100),        Around(Repeated("ř", 30), Repeated("ř", 30))},
    QuoteCase{"FourLineBreaksWhole",     "1\n2\n3\n4\n",            "1\n2\n3\n4\n"},
    QuoteCase{"LineBreaksCostALine",     Repeated("a\n", 100),      "a\na…a\n"},
    QuoteCase{"UnicodeLineSeparators",   Repeated("a\u2028", 100),  "a\u2028a…a\u2028"},
    QuoteCase{"NulCharacterKept",        std::string("1\0" "2", 3), std::string("1\0" "2", 3)},
    QuoteCase{"StrayBytesOneByOne",      std::string(1000, '\x80'), Around(std::string(30, '\x80'), std::string(30, '\x80'))},
    // Whole characters as a reader sees them: a mark stays with its letter,
    // a flag, a joined emoji and a Hangul syllable of jamo are one each.
    QuoteCase{"MarksStayWithTheirLetter", Repeated("e\u0301", 100) + "z", Around(Repeated("e\u0301", 30), Repeated("e\u0301", 29) + "z")},
    QuoteCase{"FlagsArePairs",           "x" + Repeated("\U0001F1E8\U0001F1FF", 100), Around("x" + Repeated("\U0001F1E8\U0001F1FF", 29), Repeated("\U0001F1E8\U0001F1FF", 30))},
    QuoteCase{"JoinedEmojiWhole",        Repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 70), Around(Repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 30), Repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 30))},
    QuoteCase{"JamoSyllablesWhole",      Repeated("\u1100\u1161\u11A8", 70), Around(Repeated("\u1100\u1161\u11A8", 30), Repeated("\u1100\u1161\u11A8", 30))},
    QuoteCase{"CarriageReturnLineFeedOneBreak", Repeated("a\r\n", 100), "a\r\na…a\r\n"},
    QuoteCase{"SixtyFourMarkedLettersWhole", Repeated("e\u0301\u0323", 64), Repeated("e\u0301\u0323", 64)},
    // Marks alone are one character at most 31 at a time: a pasted million is shortened too;
    // a run of indicators pairs from its start, the odd one out at the end alone.
    QuoteCase{"MarksAloneShortened",     Repeated("\u0301", 250000), Around(Repeated("\u0301", 30 * 31), Repeated("\u0301", 30 * 31))},
    QuoteCase{"MillionIndicatorsInPairs", "x" + Repeated("\U0001F1E8", 250001), Around("x" + Repeated("\U0001F1E8", 58), Repeated("\U0001F1E8", 59))}
), RowName);
// clang-format on

TEST(ErrorBoxText, KeepsTheWordingAndTheFullStop)
{
    const std::string shown = ShortenedQuote(kMillionLetters);
    EXPECT_EQ(ErrorBoxText(NotAFloat(kMillionLetters)), "'" + shown + "' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText(NotAnInteger(kMillionLetters)), "'" + shown + "' is not a valid integer value.");
    EXPECT_EQ(ErrorBoxText(NotAnInteger("12a")), "'12a' is not a valid integer value.");
    EXPECT_EQ(ErrorBoxText(FloatOverflow()), "Floating point overflow.");
}

TEST(ErrorBoxText, SaysWhereTheShownQuoteLies)
{
    const ErrorBoxContent shortened = ErrorBoxOf(NotAnInteger(kMillionLetters));
    EXPECT_EQ(shortened.Text, ErrorBoxText(NotAnInteger(kMillionLetters)));
    EXPECT_EQ(shortened.Text.substr(shortened.QuoteBegin, shortened.QuoteSize), ShortenedQuote(kMillionLetters));
    const ErrorBoxContent override = ErrorBoxOf(NotAnInteger("\u202E12"));
    EXPECT_EQ(override.Text.substr(override.QuoteBegin, override.QuoteSize), "\u202E12");
    const ErrorBoxContent unquoted = ErrorBoxOf(FloatOverflow());
    EXPECT_EQ(unquoted.QuoteSize, 0U);
}

TEST(ErrorBoxText, TellsAQuoteThatCouldTurnTheSentence)
{
    for (const char* turning : {"\u202E12", "12\u05D0", "\u0627", "\u2067x", "\u200F", "\U00010900"})
        EXPECT_TRUE(TurnsDirection(turning)) << turning;
    for (const char* plain : {"", "abc", "1,5", "řeřicha", "\u200E", "\U0001F600", "\xD7"})
        EXPECT_FALSE(TurnsDirection(plain)) << plain;
}

TEST(ErrorBoxText, ShortensOnlyTheQuotedText)
{
    // The rest of a message is never cut, however long.
    const std::string longMessage(200, 'm');
    // No quoted range is given here, so all 200 letters stay.
    EXPECT_EQ(ErrorBoxText(CalcError(longMessage)), longMessage + ".");
    // The range starts at 1 to skip the opening apostrophe and covers the first 200 letters; the
    // same letters after the closing apostrophe must stay whole.
    EXPECT_EQ(ErrorBoxText(CalcError("'" + longMessage + "' " + longMessage, 1, longMessage.size())),
              "'" + ShortenedQuote(longMessage) + "' " + longMessage + ".");
}

} // namespace
} // namespace runovnik
