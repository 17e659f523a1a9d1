// Object on path: copies of a motif laid along a path.
#include <gtest/gtest.h>

#include <memory>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/CDV_VrimObjectUtilsObjectOnPath.h"
#include "EffectsTestSupport.h"

namespace object_utils_object_on_path_test {

namespace {

using namespace effectstest;

class ObjectOnPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
    }
    void TearDown() override { SetUnitsPerInch(m_saved); }

    // The copies of the first (only) subpath group.
    std::vector<CDV_VrimObject*> Copies(CDV_VrimObject* result)
    {
        EXPECT_EQ(result->GetChildCount(), 1);
        return result->GetChildCount() == 1 ? result->GetChild(0)->m_vecChildren : std::vector<CDV_VrimObject*>();
    }

    std::unique_ptr<CDV_VrimObject> Run(CDV_VrimObject* path, CDV_VrimObject* motif,
                                        const CDV_VrimObjectOnPathSettings& settings)
    {
        CDV_VrimObjectUtilsObjectOnPath utility;
        utility.AddInput(path, 0);
        utility.AddInput(motif, 0);
        return std::unique_ptr<CDV_VrimObject>(utility.PlaceOnPath(settings));
    }

    double m_saved = 96.0;
};

// A ten-inch line from left to right (or right to left).
CDV_VrimObjectShape* TenInchLine(bool leftward)
{
    return leftward ? NewPolylineShape({{{960, 0}, {0, 0}}}, false) : NewPolylineShape({{{0, 0}, {960, 0}}}, false);
}

// A one-inch-wide right triangle far from the path; its first point is its top-left corner.
CDV_VrimObjectShape* Wedge()
{
    return NewPolylineShape({{{500, 500}, {596, 548}, {500, 548}}}, true);
}

TEST_F(ObjectOnPathTest, FillModeLaysTenCopiesEdgeToEdgeUnturned)
{
    std::unique_ptr<CDV_VrimObject> path(TenInchLine(false));
    std::unique_ptr<CDV_VrimObject> motif(Wedge());
    CDV_VrimObjectOnPathSettings settings;
    settings.m_nRepeatMode = 1;
    std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
    ASSERT_NE(result, nullptr);
    const std::vector<CDV_VrimObject*> copies = Copies(result.get());
    ASSERT_EQ(copies.size(), 10u);
    for (size_t i = 0; i < copies.size(); ++i) {
        const CDV_Box2d box = PointBox(copies[i]);
        EXPECT_NEAR(box.minX, 96.0 * i, 1e-6);
        EXPECT_NEAR(box.maxX, 96.0 * (i + 1), 1e-6);
        EXPECT_NEAR(box.minY, -24.0, 1e-6);  // centred on the path
        EXPECT_NEAR(box.maxY, 24.0, 1e-6);
        const CDV_VrimPathPoint* first = copies[i]->GetOwnPathList().m_vecSubpaths[0]->m_vecPoints[0];
        EXPECT_NEAR(first->m_dX, 96.0 * i, 1e-6);  // the top-left corner stays top-left
        EXPECT_NEAR(first->m_dY, -24.0, 1e-6);
    }
}

TEST_F(ObjectOnPathTest, ARightToLeftPathOrTheReverseFlagTurnsTheCopiesHalfAround)
{
    for (const bool byFlag : {false, true}) {
        SCOPED_TRACE(byFlag);
        std::unique_ptr<CDV_VrimObject> path(TenInchLine(!byFlag));
        std::unique_ptr<CDV_VrimObject> motif(Wedge());
        CDV_VrimObjectOnPathSettings settings;
        settings.m_nRepeatMode = 1;
        settings.m_bReversePath = byFlag ? 1 : 0;
        std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
        ASSERT_NE(result, nullptr);
        const std::vector<CDV_VrimObject*> copies = Copies(result.get());
        ASSERT_EQ(copies.size(), 10u);
        const CDV_VrimPathPoint* first = copies[0]->GetOwnPathList().m_vecSubpaths[0]->m_vecPoints[0];
        EXPECT_NEAR(first->m_dX, 960.0, 1e-6);
        EXPECT_NEAR(first->m_dY, 24.0, 1e-6);
        const CDV_Box2d box = PointBox(copies[0]);
        EXPECT_NEAR(box.minX, 864.0, 1e-6);
    }
}

TEST_F(ObjectOnPathTest, CountModeWithStretchFillsThePath)
{
    std::unique_ptr<CDV_VrimObject> path(TenInchLine(false));
    std::unique_ptr<CDV_VrimObject> motif(Wedge());
    CDV_VrimObjectOnPathSettings settings;
    settings.m_nRepeatCount = 3;
    settings.m_bStretchToPath = 1;
    settings.m_dSpacing = 0.5;
    std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
    ASSERT_NE(result, nullptr);
    const std::vector<CDV_VrimObject*> copies = Copies(result.get());
    ASSERT_EQ(copies.size(), 4u);
    for (size_t i = 0; i < copies.size(); ++i) {
        const CDV_Box2d box = PointBox(copies[i]);
        EXPECT_NEAR(box.maxX - box.minX, 192.0, 1e-6);  // two inches
        EXPECT_NEAR(box.minX, 240.0 * i, 1e-6);
    }
}

TEST_F(ObjectOnPathTest, NoLengthOrNoWidthMakesNoCopies)
{
    // Spacing that cancels the motif's width.
    {
        std::unique_ptr<CDV_VrimObject> path(TenInchLine(false));
        std::unique_ptr<CDV_VrimObject> motif(Wedge());
        CDV_VrimObjectOnPathSettings settings;
        settings.m_nRepeatMode = 1;
        settings.m_dSpacing = -1.0;
        std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(Copies(result.get()).empty());
    }
    // A closed path of no length.
    {
        std::unique_ptr<CDV_VrimObject> path(NewPolylineShape({{{5, 5}, {5, 5}, {5, 5}}}, true));
        std::unique_ptr<CDV_VrimObject> motif(Wedge());
        CDV_VrimObjectOnPathSettings settings;
        settings.m_nRepeatMode = 1;
        std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(Copies(result.get()).empty());
    }
}

TEST_F(ObjectOnPathTest, WarpBendsTheMotifOntoThePath)
{
    std::unique_ptr<CDV_VrimObject> path(TenInchLine(false));
    std::unique_ptr<CDV_VrimObject> motif(Wedge());
    CDV_VrimObjectOnPathSettings settings;
    settings.m_nRepeatMode = 1;
    settings.m_bWarpToPath = 1;
    settings.m_nAlignment = 2;  // the bottom edge on the path
    std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
    ASSERT_NE(result, nullptr);
    const std::vector<CDV_VrimObject*> copies = Copies(result.get());
    ASSERT_EQ(copies.size(), 10u);
    const CDV_Box2d box = PointBox(copies[3]);
    EXPECT_NEAR(box.minX, 288.0, 1e-6);
    EXPECT_NEAR(box.maxX, 384.0, 1e-6);
    EXPECT_NEAR(box.minY, -48.0, 1e-6);
    EXPECT_NEAR(box.maxY, 0.0, 1e-6);
}

TEST_F(ObjectOnPathTest, APathOfTwoSubpathsOrOneInputGivesNothing)
{
    std::unique_ptr<CDV_VrimObject> path(NewPolylineShape({{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}}, false));
    std::unique_ptr<CDV_VrimObject> motif(Wedge());
    EXPECT_EQ(Run(path.get(), motif.get(), CDV_VrimObjectOnPathSettings()), nullptr);
    CDV_VrimObjectUtilsObjectOnPath alone;
    alone.AddInput(motif.get(), 0);
    EXPECT_EQ(alone.PlaceOnPath(CDV_VrimObjectOnPathSettings()), nullptr);
}

TEST(ObjectOnPathPointAtDistance, ClosedPathsWrapBothWaysAndOpenOnesEnd)
{
    const std::vector<CDV_Point> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    CDV_Point p, n;
    ASSERT_TRUE(CDV_VrimObjectUtilsObjectOnPath::PointAtDistance(square, true, 450, p, n));
    EXPECT_NEAR(p.x, 50, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    EXPECT_NEAR(n.y, -10, 1e-9);  // upper side of a rightward run
    ASSERT_TRUE(CDV_VrimObjectUtilsObjectOnPath::PointAtDistance(square, true, -50, p, n));
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 50, 1e-9);
    const std::vector<CDV_Point> line = {{0, 0}, {100, 0}};
    p = CDV_Point(7, 7);
    EXPECT_FALSE(CDV_VrimObjectUtilsObjectOnPath::PointAtDistance(line, false, 150, p, n));
    EXPECT_EQ(p.x, 7);
    ASSERT_TRUE(CDV_VrimObjectUtilsObjectOnPath::PointAtDistance(line, false, -20, p, n));
    EXPECT_NEAR(p.x, -20, 1e-9);
}

TEST_F(ObjectOnPathTest, CropKeepsOnlyThePartsInsideOrOutsideAClosedPath)
{
    struct Case
    {
        int crop;
        double area;
    };
    // Forty 1 x 0.5 inch copies centred on the outline of a 10-inch square: half of each lies
    // inside it.
    for (const Case c : {Case{1, 40 * 96.0 * 24.0}, Case{2, 40 * 96.0 * 24.0}}) {
        SCOPED_TRACE(c.crop);
        std::unique_ptr<CDV_VrimObject> path(NewPolylineShape({{{0, 0}, {960, 0}, {960, 960}, {0, 960}}}, true));
        std::unique_ptr<CDV_VrimObject> motif(NewRect(500, 500, 596, 548));
        CDV_VrimObjectOnPathSettings settings;
        settings.m_nRepeatMode = 1;
        settings.m_nCrop = c.crop;
        std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
        ASSERT_NE(result, nullptr);
        double area = 0.0;
        std::vector<CDV_VrimObject*> pieces;
        CDV_VrimObjectUtilsBase::CollectPathObjectsOf(result.get(), pieces, 0xFFFF);
        for (CDV_VrimObject* piece : pieces)
            area += SumOfAreas(piece);
        EXPECT_NEAR(area, c.area, 1.0);
        const CDV_Box2d box = PointBox(pieces.front(), true);
        if (c.crop == 1)
            EXPECT_GE(box.minY, -1e-6);  // inside the square
        else
            EXPECT_LE(box.maxY, 1e-6);  // outside it, above the top edge
    }
}

TEST_F(ObjectOnPathTest, AGroupedMotifIsCopiedAsItsPlainShapesInTheirColours)
{
    std::unique_ptr<CDV_VrimObject> path(TenInchLine(false));
    std::unique_ptr<CDV_VrimObject> motif(new CDV_VrimObjectGroup());
    CDV_VrimObject* left = NewRect(500, 500, 548, 548);
    CDV_VrimObject* right = NewRect(548, 500, 596, 548);
    left->SetFillColor(Rgb(0x0000FF));
    right->SetFillColor(Rgb(0xFF0000));
    motif->AddChild(left);
    motif->AddChild(right);
    CDV_VrimObjectOnPathSettings settings;
    settings.m_nRepeatMode = 1;
    std::unique_ptr<CDV_VrimObject> result = Run(path.get(), motif.get(), settings);
    ASSERT_NE(result, nullptr);
    const std::vector<CDV_VrimObject*> copies = Copies(result.get());
    ASSERT_EQ(copies.size(), 20u);
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->m_nKind, kVrimKindShape);
        EXPECT_EQ(copies[i]->GetChildCount(), 0);
        CDV_Color fill;
        copies[i]->GetFillColor(fill);
        const CDV_Color expected = Rgb(i % 2 == 0 ? 0x0000FF : 0xFF0000);
        EXPECT_TRUE(fill == expected) << i;
        const CDV_Box2d box = PointBox(copies[i]);
        EXPECT_NEAR(box.minX, 48.0 * i, 1e-6);
        EXPECT_NEAR(box.maxX, 48.0 * (i + 1), 1e-6);
    }
    // The motif's own objects stay where they were.
    EXPECT_EQ(motif->GetChildCount(), 2);
    EXPECT_NEAR(PointBox(left).minX, 500.0, 1e-9);
}

}  // namespace

}  // namespace object_utils_object_on_path_test
