/*
 * Checks which rotations the search allows and how it builds its first candidate. Start takes the
 * sheet, the parts and the number of rotations, and ChooseRotation then draws an angle for a part
 * against that sheet. Draws are random, so the tests either collect many of them in a set or fix
 * the seed.
 */
#include "effects/internal/CDV_VrimObjectUtilsNest_Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "effects/CDV_VrimObjectUtilsNest.h"

namespace nest_search_test {

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

std::unique_ptr<Part> MakeRect(double w, double h, int64_t id = 0)
{
    auto part = std::make_unique<Part>();
    // Non-positive area, as the engine orients every part.
    part->AddOutlinePoint(0, 0);
    part->AddOutlinePoint(w, 0);
    part->AddOutlinePoint(w, h);
    part->AddOutlinePoint(0, h);
    part->m_id = id;
    return part;
}

TEST(NestSearch, AllowedAngles)
{
    struct Case
    {
        int64_t n;
        std::vector<double> angles;
    };
    // An angle is i x 360 / n with the fraction cut last: for n = 7, 3 x 51.43 = 154.29 gives 154,
    // while adding up whole steps of 51 would give 153.
    const Case cases[] = {
        {4, {0, 90, 180, 270}},
        {7, {0, 51, 102, 154, 205, 257, 308}},
        {1, {0}},
        {0, {}},
        {-3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NestSearch::AllowedAngles(c.n), c.angles) << c.n;
}

TEST(NestSearch, FourRotationsDrawEveryAngleAndOnlyThose)
{
    auto sheet = MakeRect(100, 100, -1);
    auto part = MakeRect(10, 10);
    NestSearch search;
    search.Start(*sheet, {}, 4);
    std::set<double> seen;
    // With even odds, the chance that 200 draws miss one of the four angles is far below one in a
    // billion.
    for (int i = 0; i < 200; ++i)
        seen.insert(search.ChooseRotation(*part));
    EXPECT_EQ(seen, (std::set<double>{0, 90, 180, 270}));
}

TEST(NestSearch, UprightOnlyPartsAndCountsZeroOrOne)
{
    auto sheet = MakeRect(12, 5, -1);
    struct Case
    {
        double w, h;
        int64_t rotations;
        std::set<double> allowed;
    };
    // On the 12 x 5 sheet a 10 x 1 part turned by 90 would be 10 high, which leaves 0 and 180. A
    // count of 0 allows no angles, yet ChooseRotation still returns 0.
    const Case cases[] = {
        {10, 1, 4, {0, 180}},   // fits only lying
        {12, 5, 4, {0, 180}},   // exact fit takes its angle
        {13, 6, 4, {0}},        // fits no way: 0
        {10, 1, 1, {0}},
        {10, 1, 0, {0}},
    };
    for (const Case& c : cases)
    {
        auto part = MakeRect(c.w, c.h);
        NestSearch search;
        search.Start(*sheet, {}, c.rotations);
        std::set<double> seen;
        for (int i = 0; i < 60; ++i)
            seen.insert(search.ChooseRotation(*part));
        EXPECT_EQ(seen, c.allowed) << c.w << "x" << c.h << " n=" << c.rotations;
    }
}

TEST(NestSearch, StartOrdersLargestFirstStablyAndRepeatsWithASeed)
{
    auto sheet = MakeRect(100, 100, -1);
    std::vector<std::unique_ptr<Part>> owned;
    std::vector<Part*> parts;
    const double sizes[][2] = {{5, 5}, {20, 10}, {10, 20}, {30, 1}, {8, 8}};
    for (int i = 0; i < 5; ++i)
    {
        // Areas 25, 200, 200, 30, 64: the two equal ones keep their order.
        owned.push_back(MakeRect(sizes[i][0], sizes[i][1], i));
        parts.push_back(owned.back().get());
    }
    NestSearch first;
    // The seed has to be set before Start, which already draws the rotations compared below.
    first.SetSeed(1234u);
    first.Start(*sheet, parts, 4);
    ASSERT_EQ(first.m_Candidates.size(), 1u);
    const NestCandidate& c = *first.m_Candidates.front();
    std::vector<int64_t> ids;
    for (Part* p : c.m_Parts)
        ids.push_back(p->m_id);
    // These outlines have negative areas, so the order goes by magnitude; by signed value the 5 x
    // 5 part would lead.
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 4, 3, 0}));
    EXPECT_EQ(c.m_dFitness, 0.0);
    EXPECT_EQ(first.m_SheetBounds[2], 100.0);

    NestSearch second;
    second.SetSeed(1234u);
    second.Start(*sheet, parts, 4);
    EXPECT_EQ(second.m_Candidates.front()->m_Rotations, c.m_Rotations);

    // Clear comes last because c refers to a candidate held by this search.
    first.Clear();
    EXPECT_TRUE(first.m_Candidates.empty());
    EXPECT_TRUE(first.m_Parts.empty());
}

}  // namespace

}  // namespace nest_search_test
