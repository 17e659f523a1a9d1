#include "effects/CDV_VrimObjectUtilsNest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace nest_nfp_test {

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;
using PointList = std::vector<std::pair<double, double>>;

std::unique_ptr<Part> MakeRect(double x0, double y0, double x1, double y1, int64_t id)
{
    auto part = std::make_unique<Part>();
    for (auto p : PointList{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        part->AddOutlinePoint(p.first, p.second);
    part->m_id = id;
    return part;
}

PointList Points(const Part& part)
{
    PointList out;
    for (const CDV_VrimNestPoint& p : *part.GetOutline())
        out.emplace_back(p.x, p.y);
    return out;
}

NestNfpPair Pair(Part* a, Part* b, int inside, double aRotation, double bRotation)
{
    NestNfpPair pair;
    pair.m_pA = a;
    pair.m_pB = b;
    pair.m_pKey = std::make_unique<NestNfpKey>();
    pair.m_pKey->Set(a ? a->m_id : 0, b ? b->m_id : 0, inside, aRotation, bRotation);
    return pair;
}

TEST(NestNfp, KeyTextTruncatesRotations)
{
    NestNfpKey key;
    key.Set(0, 1, 0, 0.0, 90.7);
    EXPECT_EQ(key.ToString(), "A:0,B:1,inside:0,Arotation:0,Brotation:90");
    key.Set(0, 1, 0, 0.0, 90.0);
    EXPECT_EQ(key.ToString(), "A:0,B:1,inside:0,Arotation:0,Brotation:90");
    key.Set(-1, 3, 1, 0.0, 270.0);
    EXPECT_EQ(key.ToString(), "A:-1,B:3,inside:1,Arotation:0,Brotation:270");
}

TEST(NestNfp, RectangleInnerPolygonInOrder)
{
    auto sheet = MakeRect(0, 0, 100, 50, -1);
    auto part = MakeRect(0, 0, 10, 10, 0);
    std::vector<Part*> nfp = Part::RectangleNfp(*sheet, *part);
    ASSERT_EQ(nfp.size(), 1u);
    EXPECT_EQ(Points(*nfp[0]), (PointList{{0, 0}, {90, 0}, {90, 40}, {0, 40}}));
    delete nfp[0];

    // The result follows the part's first point.
    auto shifted = MakeRect(5, 7, 15, 17, 0);
    nfp = Part::RectangleNfp(*sheet, *shifted);
    ASSERT_EQ(nfp.size(), 1u);
    EXPECT_EQ(Points(*nfp[0]), (PointList{{0, 0}, {90, 0}, {90, 40}, {0, 40}}));
    delete nfp[0];
}

TEST(NestNfp, ExactWidthFitsSlightlyWiderDoesNot)
{
    CDV_VrimObjectUtilsNest nest;
    auto sheet = MakeRect(0, 0, 100, 50, -1);
    struct Case
    {
        double width;
        size_t polygons;
    };
    for (const Case& c : {Case{100.0, 1}, Case{100.1, 0}})
    {
        auto part = MakeRect(0, 0, c.width, 10, 0);
        nest.ComputeNfp(Pair(sheet.get(), part.get(), 1, 0, 0));
        const auto* entry = nest.FindNfp("A:-1,B:0,inside:1,Arotation:0,Brotation:0");
        ASSERT_NE(entry, nullptr) << c.width;
        EXPECT_EQ(entry->size(), c.polygons) << c.width;
        if (c.polygons)
        {
            double minX, maxX, minY, maxY;
            (*entry)[0]->GetExtents(minX, maxX, minY, maxY);
            EXPECT_EQ(maxX - minX, 0.0);
            EXPECT_EQ(maxY - minY, 40.0);
            EXPECT_LE((*entry)[0]->GetArea(), 0.0);
        }
    }
}

TEST(NestNfp, TwoUnitSquaresGiveTheTwoByTwoSquare)
{
    auto a = MakeRect(0, 0, 1, 1, 0);
    auto b = MakeRect(0, 0, 1, 1, 1);
    std::vector<Part*> raw = Part::MinkowskiNfp(*a, *b);
    ASSERT_EQ(raw.size(), 1u);
    double minX, maxX, minY, maxY;
    raw[0]->GetExtents(minX, maxX, minY, maxY);
    EXPECT_EQ((std::vector<double>{minX, maxX, minY, maxY}), (std::vector<double>{-1, 1, -1, 1}));
    EXPECT_DOUBLE_EQ(std::fabs(raw[0]->GetArea()), 4.0);
    delete raw[0];

    // Moved by the moving part's first point.
    auto moved = MakeRect(3, 2, 4, 3, 1);
    raw = Part::MinkowskiNfp(*a, *moved);
    ASSERT_EQ(raw.size(), 1u);
    raw[0]->GetExtents(minX, maxX, minY, maxY);
    EXPECT_EQ((std::vector<double>{minX, maxX, minY, maxY}), (std::vector<double>{-1, 1, -1, 1}));
    delete raw[0];

    CDV_VrimObjectUtilsNest nest;
    nest.ComputeNfp(Pair(a.get(), b.get(), 0, 0, 0));
    const auto* entry = nest.FindNfp("A:0,B:1,inside:0,Arotation:0,Brotation:0");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->size(), 1u);
    EXPECT_DOUBLE_EQ((*entry)[0]->GetArea(), -4.0);
}

TEST(NestNfp, OuterResultSmallerThanTheFixedPartIsNotFiled)
{
    // A fixed outline that winds twice round its square has twice the square's shoelace area,
    // more than any sum around it: the result is taken as broken.
    auto a = std::make_unique<Part>();
    a->m_id = 0;
    for (int turn = 0; turn < 2; ++turn)
        for (auto p : PointList{{0, 0}, {10, 0}, {10, 10}, {0, 10}})
            a->AddOutlinePoint(p.first, p.second);
    ASSERT_DOUBLE_EQ(std::fabs(a->GetArea()), 200.0);
    auto b = std::make_unique<Part>();
    b->m_id = 1;
    for (auto p : PointList{{0, 0}, {0.5, 0}, {0, 0.5}})
        b->AddOutlinePoint(p.first, p.second);
    std::vector<Part*> raw = Part::MinkowskiNfp(*a, *b);
    ASSERT_FALSE(raw.empty());
    const double rawArea = std::fabs(raw[0]->GetArea());
    for (Part* p : raw)
        delete p;
    ASSERT_GT(rawArea, 100.0);
    ASSERT_LT(rawArea, 200.0);
    CDV_VrimObjectUtilsNest nest;
    nest.ComputeNfp(Pair(a.get(), b.get(), 0, 0, 0));
    EXPECT_EQ(nest.FindNfp("A:0,B:1,inside:0,Arotation:0,Brotation:0"), nullptr);
}

TEST(NestNfp, RotatedPartsAndIncompletePairs)
{
    CDV_VrimObjectUtilsNest nest;
    auto sheet = MakeRect(0, 0, 100, 50, -1);
    auto part = MakeRect(0, 0, 60, 10, 2);
    // Turned upright the part is 60 high: no position on a 50-high sheet.
    nest.ComputeNfp(Pair(sheet.get(), part.get(), 1, 0, 90.4));
    const auto* entry = nest.FindNfp("A:-1,B:2,inside:1,Arotation:0,Brotation:90");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->empty());

    nest.ComputeNfp(Pair(nullptr, part.get(), 1, 0, 0));
    NestNfpPair keyless;
    keyless.m_pA = sheet.get();
    keyless.m_pB = part.get();
    nest.ComputeNfp(keyless);
    EXPECT_EQ(nest.m_NfpTable.size(), 1u);
    nest.ClearNfpTable();
    EXPECT_TRUE(nest.m_nfpCache.empty());
}

}  // namespace

}  // namespace nest_nfp_test
