// Point records made in blocks: a point made there is the same record a heap point is, is
// deleted like one, and its block goes back to the heap with the last of its points once its
// maker is done with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "geometry/CDV_VrimPathPointBlocks.h"
#include "geometry/CDV_VrimSubpath.h"

namespace path_point_blocks_test {

namespace {

// Every member a point has, bit for bit, links excepted.
void ExpectSamePoint(const CDV_VrimPathPoint& a, const CDV_VrimPathPoint& b)
{
    for (auto [u, v] : {std::pair{a.m_dX, b.m_dX}, {a.m_dY, b.m_dY}, {a.m_dAux, b.m_dAux},
                        {a.m_dBaseX, b.m_dBaseX}, {a.m_dBaseY, b.m_dBaseY}}) {
        uint64_t bu = 0, bv = 0;
        std::memcpy(&bu, &u, 8);
        std::memcpy(&bv, &v, 8);
        EXPECT_EQ(bu, bv);
    }
    EXPECT_EQ(a.m_nType, b.m_nType);
    EXPECT_EQ(a.m_nNodeType, b.m_nNodeType);
    EXPECT_EQ(a.m_bActive, b.m_bActive);
    EXPECT_EQ(a.m_bSelected, b.m_bSelected);
    EXPECT_EQ(a.m_bEditable, b.m_bEditable);
}

}  // namespace

TEST(PathPointBlocks, MakesThePointsTheHeapMakes)
{
    struct Case
    {
        double x, y;
        int64_t type;
        uint32_t kind;
    };
    const Case cases[] = {{1.5, -2.25, CDV_VrimPathPoint::kAnchor, 0},
                          {-0.0, 4e-6, CDV_VrimPathPoint::kControl, 0},
                          {1e300, -1e-300, CDV_VrimPathPoint::kAnchor, 3}};
    CDV_VrimPathPointBlocks blocks;
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimPathPoint> heap(new CDV_VrimPathPoint(c.x, c.y, c.type, c.kind));
        std::unique_ptr<CDV_VrimPathPoint> made(blocks.Make(c.x, c.y, c.type, c.kind));
        ExpectSamePoint(*made, *heap);
        EXPECT_TRUE(made->IsInBlock());
        EXPECT_FALSE(heap->IsInBlock());
        EXPECT_EQ(made->m_pPrev, nullptr);
        EXPECT_EQ(made->m_pNext, nullptr);
        EXPECT_EQ(made->m_pSubpath, nullptr);
    }
    // The kind, the node kind, the flags and the block place share one word.
    EXPECT_EQ(sizeof(CDV_VrimPathPoint), 72u);
}

TEST(PathPointBlocks, BlocksGrowAndAreFreedWithTheirLastPoint)
{
    const int64_t before = CDV_VrimPathPointBlocks::LiveBlockCount();
    std::vector<CDV_VrimPathPoint*> points;
    auto blocks = std::make_unique<CDV_VrimPathPointBlocks>();
    // 64 + 128 + 256 + 512 + 512 + 512 = 1984 places in six blocks, then blocks of 512.
    for (int i = 0; i < 1984; ++i)
        points.push_back(blocks->Make(i, -i));
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 6);
    for (int i = 0; i < 513; ++i)
        points.push_back(blocks->Make(i, i));
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 8);
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i]->m_dX, static_cast<double>(i < 1984 ? i : i - 1984));

    // The first block's 64 points gone: that block goes back, the others stay.
    for (int i = 0; i < 64; ++i)
        delete points[i];
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 7);
    // The block being filled stays while its maker may still fill it, even with no points left.
    for (size_t i = 1984; i < points.size(); ++i)
        delete points[i];
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 6);
    points.resize(1984);
    blocks.reset();
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 5);

    // The rest in a shuffled order: nothing is freed until the last point of a block.
    std::vector<CDV_VrimPathPoint*> rest(points.begin() + 64, points.end());
    std::mt19937 random(11);
    std::shuffle(rest.begin(), rest.end(), random);
    for (size_t i = 0; i + 1 < rest.size(); ++i)
        delete rest[i];
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 1);
    delete rest.back();
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 0);
}

TEST(PathPointBlocks, SubpathsOwnBlockAndHeapPointsAlike)
{
    const int64_t before = CDV_VrimPathPointBlocks::LiveBlockCount();
    {
        CDV_VrimSubpath subpath;
        {
            CDV_VrimPathPointBlocks blocks;
            subpath.AppendFirstPoint(blocks.Make(0, 0));
            subpath.AppendPoint(new CDV_VrimPathPoint(10, 0));
            subpath.AppendPoint(blocks.Make(10, 10));
            subpath.AppendPoint(new CDV_VrimPathPoint(0, 10));
        }
        ASSERT_EQ(subpath.m_vecPoints.size(), 4u);
        EXPECT_EQ(subpath.m_vecPoints[2]->m_dY, 10.0);
        EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 1);
    }
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 0);
}

TEST(PathPointBlocks, PointsDeletedOnOtherThreads)
{
    const int64_t before = CDV_VrimPathPointBlocks::LiveBlockCount();
    std::vector<CDV_VrimPathPoint*> even, odd;
    {
        CDV_VrimPathPointBlocks blocks;
        for (int i = 0; i < 20000; ++i)
            (i % 2 ? odd : even).push_back(blocks.Make(i, i));
    }
    EXPECT_GT(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 0);
    std::thread a([&] {
        for (CDV_VrimPathPoint* p : even)
            delete p;
    });
    std::thread b([&] {
        for (CDV_VrimPathPoint* p : odd)
            delete p;
    });
    a.join();
    b.join();
    EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount() - before, 0);
}

}  // namespace path_point_blocks_test
