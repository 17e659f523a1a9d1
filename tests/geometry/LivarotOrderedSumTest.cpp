// The curve fit decides whether a sum of squared misses, added in order, is below a bound
// without adding in order where the answer is certain: every answer must be the in-order one,
// also for bounds a unit in the last place either side of the sum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "geometry/internal/LivarotOrderedSum.h"

namespace {

double InOrder(const std::vector<double>& v, size_t first, size_t end)
{
    double sum = 0.0;
    for (size_t i = first; i < end; i++)
        sum += v[i];
    return sum;
}

// Non-negative values of one kind: 0 plain, 1 spread over many magnitudes, 2 subnormal,
// 3 with a NaN or an infinity, 4 a few huge values among small ones.
std::vector<double> Values(std::mt19937& rng, int kind, size_t count)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> v(count);
    for (double& x : v) {
        switch (kind) {
        case 0: x = unit(rng); break;
        case 1: x = std::ldexp(unit(rng), static_cast<int>(unit(rng) * 120.0) - 60); break;
        case 2: x = unit(rng) * 0x1p-1060; break;
        case 3: x = unit(rng) * 1e-6; break;
        default: x = unit(rng) < 0.02 ? 1e300 * unit(rng) : unit(rng) * 1e-3; break;
        }
    }
    if (kind == 3 && count > 2)
        v[count / 2] = unit(rng) < 0.5 ? std::numeric_limits<double>::quiet_NaN()
                                       : std::numeric_limits<double>::infinity();
    return v;
}

} // namespace

TEST(LivarotOrderedSum, AnswersAsTheInOrderSum)
{
    std::mt19937 rng(20261218u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const size_t counts[] = {0, 1, 2, 3, 5, 8, 17, 100, 1001};
    int below = 0;
    int notBelow = 0;
    for (int kind = 0; kind <= 4; kind++) {
        for (size_t count : counts) {
            for (int round = 0; round < 20; round++) {
                const std::vector<double> v = Values(rng, kind, count + 2);
                const double exact = InOrder(v, 1, count + 1);
                const double limits[] = {exact,
                                         std::nextafter(exact, 0.0),
                                         std::nextafter(exact, std::numeric_limits<double>::infinity()),
                                         exact * (1.0 + 1e-15),
                                         exact * (1.0 - 1e-15),
                                         exact * (0.5 + unit(rng)),
                                         0.0};
                for (double limit : limits) {
                    LivarotOrderedSum sum(v.data(), 1, count + 1);
                    const bool expected = exact < limit;
                    EXPECT_EQ(sum.Below(limit), expected) << kind << " " << count << " " << limit;
                    (expected ? below : notBelow)++;
                }
                // Against a second sum plus a slack, with the bound right at the first sum.
                const std::vector<double> w = Values(rng, kind, count + 2);
                const double other = InOrder(w, 1, count + 1);
                const double slacks[] = {0.0, 0.00001, std::fabs(exact - other)};
                for (double slack : slacks) {
                    LivarotOrderedSum first(v.data(), 1, count + 1);
                    LivarotOrderedSum second(w.data(), 1, count + 1);
                    EXPECT_EQ(first.BelowSumPlus(second, slack), exact < other + slack)
                        << kind << " " << count << " " << slack;
                    const double exacts[2] = {first.Exact(), second.Exact()};
                    const double expectedExacts[2] = {exact, other};
                    EXPECT_EQ(std::memcmp(exacts, expectedExacts, sizeof exacts), 0);
                }
            }
        }
    }
    EXPECT_GT(below, 1000);
    EXPECT_GT(notBelow, 1000);
}
