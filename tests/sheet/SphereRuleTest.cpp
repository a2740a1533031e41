/*
 * Checks the rule that turns a difficulty into a sphere, using tables of inputs and expected
 * results. Up to and including the threshold the sphere is the base; above it the sphere rises by
 * one at once and again after each further divisor points.
 */
#include "sheet/SphereRule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace runovnik {
namespace {

struct SphereCase {
    std::int32_t difficulty, threshold, divisor, base, sphere;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a case.
void PrintTo(const SphereCase& c, std::ostream* out)
{
    *out << c.difficulty << " over " << c.threshold << '/' << c.divisor << '/' << c.base;
}

std::string RowName(const ::testing::TestParamInfo<SphereCase>& row)
{
    // Test names allow no minus sign, so -5 becomes "minus5". Widening to 64 bits first keeps the
    // negation of INT32_MIN from overflowing.
    const auto number = [](std::int32_t n) { return (n < 0 ? "minus" : "") + std::to_string(n < 0 ? -static_cast<std::int64_t>(n) : n); };
    return "Difficulty_" + number(row.param.difficulty) + "_Threshold_" + number(row.param.threshold);
}

// Hides the rule type of the same name, hence the ::runovnik:: qualifier in the test.
class SphereRule : public ::testing::TestWithParam<SphereCase> {};

TEST_P(SphereRule, FollowsTheDifficulty)
{
    const SphereCase& c = GetParam();
    EXPECT_EQ(SphereFor(c.difficulty, ::runovnik::SphereRule{c.threshold, c.divisor, c.base}), c.sphere)
        << "difficulty " << c.difficulty << " threshold " << c.threshold;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bariera, SphereRule, ::testing::Values(
    SphereCase{ 10, 10, 3, 1, 1}, SphereCase{11, 10, 3, 1, 2}, SphereCase{12, 10, 3, 1, 2},
    SphereCase{ 13, 10, 3, 1, 2}, SphereCase{14, 10, 3, 1, 3}, SphereCase{ 0, 10, 3, 1, 1},
    SphereCase{ -5, 10, 3, 1, 1}), RowName);
// Difficulty 24 gives (24 - 20 - 1) / 3 + 1 + 4 = 6.
INSTANTIATE_TEST_SUITE_P(Portal, SphereRule, ::testing::Values(
    SphereCase{20, 20, 3, 4, 4}, SphereCase{21, 20, 3, 4, 5}, SphereCase{24, 20, 3, 4, 6}), RowName);
INSTANTIATE_TEST_SUITE_P(Extremes, SphereRule, ::testing::Values(
    SphereCase{INT32_MIN, 10, 2, 1, 1},
    SphereCase{INT32_MAX, 10, 2, 1, (INT32_MAX - 11) / 2 + 2},
    SphereCase{INT32_MAX, 16, 3, 10, (INT32_MAX - 17) / 3 + 11}), RowName);
// clang-format on

} // namespace
} // namespace runovnik
