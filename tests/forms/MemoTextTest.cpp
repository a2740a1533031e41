#include "forms/MemoText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runovnik {
namespace {

// One step on the log: a logged line, or the user's edit (the whole new text).
struct Step {
    bool Edit;
    std::string Text;
};

Step Log(std::string line) { return {false, std::move(line)}; }
Step UserLeaves(std::string text) { return {true, std::move(text)}; }

struct MemoCase {
    const char* name;
    std::vector<Step> steps;
    std::string text;
};

class MemoTextTable : public ::testing::TestWithParam<MemoCase> {};

TEST_P(MemoTextTable, PlacesLinesAsTheDesktopMemoDoes)
{
    MemoText memo;
    for (const Step& step : GetParam().steps) {
        const std::string before = memo.Text();
        const std::uint64_t rewrites = memo.Rewrites();
        if (step.Edit) {
            memo.Edit(step.Text);
            EXPECT_EQ(memo.Rewrites() != rewrites, memo.Text() != before) << "an edit that changes the text";
            continue;
        }
        memo.AppendLine(step.Text);
        // A front end shows a logged line by appending what grew, never the whole log again.
        EXPECT_EQ(memo.Rewrites(), rewrites);
        EXPECT_EQ(memo.Text().substr(0, before.size()), before);
    }
    EXPECT_EQ(memo.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MemoTextTable,
    ::testing::Values(MemoCase{"FirstLineFillsTheEmptyBox", {Log("a")}, "a"},
                      MemoCase{"NextLineGoesBelow", {Log("a"), Log("b")}, "a\nb"},
                      MemoCase{"AnEmptyFirstLineIsKept", {Log(""), Log("b")}, "\nb"},
                      MemoCase{"EmptyLinesBetween", {Log("a"), Log(""), Log(""), Log("b")}, "a\n\n\nb"},
                      MemoCase{"TheUsersBreakIsTheOpenLine", {Log("a"), UserLeaves("a\n"), Log("b")}, "a\nb"},
                      MemoCase{"ABreakAloneStaysAboveTheLine", {UserLeaves("\n"), Log("b")}, "\nb"},
                      MemoCase{"TwoBreaksLeaveOneEmptyLine", {UserLeaves("x\n\n"), Log("b")}, "x\n\nb"},
                      MemoCase{"TheUsersEditEndsALoggedEmptyLine", {Log("a"), Log(""), UserLeaves("a\n"), Log("b")},
                               "a\nb"},
                      MemoCase{"ClearedByTheUser", {Log("a"), UserLeaves(""), Log("b")}, "b"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MemoTextTest, ClearEmptiesTheBoxAndForgetsALoggedEmptyLine)
{
    MemoText memo;
    memo.AppendLine("a");
    memo.AppendLine("");
    // Clear has to drop more than the text. If the empty line logged before it still counted, the
    // next line would land below it and give "\nb" instead of "b".
    memo.Clear();
    memo.AppendLine("b");
    EXPECT_EQ(memo.Text(), "b");
}

} // namespace
} // namespace runovnik
