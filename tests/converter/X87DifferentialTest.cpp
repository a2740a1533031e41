/*
 * Runs the seeded comparison of the extended type with the x87 unit and prints the counts.
 * RUNOVNIK_EXTENDED_MUTANT decides which test is built: without it no difference is allowed, with
 * it at least one must turn up.
 */
#include "X87Operands.h"

#include <gtest/gtest.h>

#include <string>

namespace runovnik::x87 {
namespace {

// Gives an empty string when nothing differed. RunDifferential keeps at most five descriptions, so
// the list can be shorter than the count printed beside it.
std::string Listed(const RunReport& report)
{
    std::string text;
    for (const std::string& difference : report.First)
        text += "\n  " + difference;
    return text;
}

#ifndef RUNOVNIK_EXTENDED_MUTANT

TEST(X87Differential, TenMillionOperationsBitForBit)
{
    const RunReport report = RunDifferential(20261225, 10'000'000);
    EXPECT_EQ(report.Differences, 0U) << "of " << report.Operations << ":" << Listed(report);
    std::printf("%llu operations, %llu differences\n", static_cast<unsigned long long>(report.Operations),
                static_cast<unsigned long long>(report.Differences));
}

#else

// The same run against a deliberately broken type must find it out.
TEST(X87Differential, CatchesTheBrokenType)
{
    const RunReport report = RunDifferential(20261225, 1'000'000);
    EXPECT_GT(report.Differences, 0U);
    std::printf("%llu of %llu operations differ, for example:%s\n",
                static_cast<unsigned long long>(report.Differences),
                static_cast<unsigned long long>(report.Operations), Listed(report).c_str());
}

#endif

} // namespace
} // namespace runovnik::x87
