// The cluster boundaries against Unicode's own table of cases, as Debian's
// unicode-data package ships it.
#include "converter/GraphemeClusters.h"
#include "converter/Utf8Encode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace runovnik {
namespace {

struct Case {
    std::string Text;
    std::vector<std::size_t> Boundaries;  // after the first, in bytes
    std::string Line;
};

// "÷ 0020 × 0308 ÷ 0020 ÷	# comment": ÷ a boundary, × none.
Case Parse(const std::string& line)
{
    Case parsed{{}, {}, line};
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string field;
    while (fields >> field) {
        if (field == "÷") {
            if (!parsed.Text.empty())
                parsed.Boundaries.push_back(parsed.Text.size());
        } else if (field != "×") {
            AppendUtf8(parsed.Text, static_cast<char32_t>(std::stoul(field, nullptr, 16)));
        }
    }
    return parsed;
}

TEST(GraphemeClusters, AgreeWithUnicodesTable)
{
    std::ifstream file(RUNOVNIK_UNICODE_DIR "/auxiliary/GraphemeBreakTest.txt");
    ASSERT_TRUE(file) << "Debian's unicode-data package holds the table";
    std::string line;
    std::getline(file, line);
    const std::string version = "GraphemeBreakTest-" + std::string(GraphemeDataVersion()) + ".txt";
    if (line.find(version) == std::string::npos)
        GTEST_SKIP() << "the break classes are of Unicode " << GraphemeDataVersion() << ", this table " << line
                     << ": tools/unicode/grapheme_table.py makes them anew";
    int cases = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const Case expected = Parse(line);
        std::vector<std::size_t> forward;
        for (std::size_t at = 0; at < expected.Text.size();)
            forward.push_back(at = ClusterEnd(expected.Text, at));
        EXPECT_EQ(forward, expected.Boundaries) << expected.Line;
        std::vector<std::size_t> backward;
        for (std::size_t end = expected.Text.size(); end > 0; end = ClusterStart(expected.Text, end, 0))
            backward.push_back(end);
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, expected.Boundaries) << "backwards: " << expected.Line;
        ++cases;
    }
    EXPECT_GT(cases, 500);
}

} // namespace
} // namespace runovnik
