// The knife: a straight stroke splits outlines into open pieces sorted by side.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/CDV_VrimObjectUtilsKnife.h"
#include "EffectsTestSupport.h"

namespace object_utils_knife_test {

namespace {

using namespace effectstest;

std::string NameOf(CDV_VrimObject* object)
{
    return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

const CDV_VrimPathPoint* FirstAnchor(const CDV_VrimSubpath* s)
{
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        if (!p->IsControlPoint())
            return p;
    return nullptr;
}

class KnifeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
    }
    void TearDown() override { SetUnitsPerInch(m_saved); }

    // Runs the knife over the objects the way the knife tool does (stroke in inches).
    int64_t Knife(const std::vector<CDV_VrimObject*>& objects, CDV_Point from, CDV_Point to)
    {
        CDV_VrimObjectUtilsKnife knife;
        knife.AddInputs(objects, 0);
        return knife.Cut(from, to);
    }

    double m_saved = 96.0;
};

TEST_F(KnifeTest, AStrokeAcrossACircleGivesTwoOpenArcsInAFolderNamedLikeIt)
{
    // Through the circle's top and bottom anchors, and between anchors.
    for (const double x : {96.0, 120.0}) {
        SCOPED_TRACE(x);
        CDV_VrimObjectShape* circle = NewCircle(96, 96, 48);
        circle->SetName("Round");
        circle->SetFillColor(Rgb(0x0000FF));
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle}));

        EXPECT_EQ(Knife({circle}, {x / 96.0, -1.0}, {x / 96.0, 3.0}), 1);

        ASSERT_EQ(root->GetChildCount(), 1);
        CDV_VrimObject* folder = root->GetChild(0);
        EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
        EXPECT_EQ(NameOf(folder), "Round");
        ASSERT_EQ(folder->GetChildCount(), 2);
        const double chord = 2.0 * std::sqrt(48.0 * 48.0 - (x - 96.0) * (x - 96.0));
        for (int i = 0; i < 2; ++i) {
            CDV_VrimObject* side = folder->GetChild(i);
            EXPECT_EQ(NameOf(side), "Round");
            EXPECT_TRUE(side->m_clrFill == Rgb(0x0000FF));
            ASSERT_EQ(side->GetOwnPathList().GetSubpathCount(), 1);
            const CDV_VrimSubpath* arc = side->GetOwnPathList().m_vecSubpaths[0];
            EXPECT_FALSE(arc->m_bClosed);
            const CDV_VrimPathPoint* start = FirstAnchor(arc);
            const CDV_VrimPathPoint* end = arc->m_vecPoints.back();
            EXPECT_NEAR(start->m_dX, x, 1e-6);
            EXPECT_NEAR(end->m_dX, x, 1e-6);
            EXPECT_NEAR(std::fabs(start->m_dY - end->m_dY), chord, 0.1);
        }
        // The first side lies left of the stroke, the second right of it.
        const CDV_Box2d left = PointBox(folder->GetChild(0), true);
        const CDV_Box2d right = PointBox(folder->GetChild(1), true);
        EXPECT_NEAR(left.minX, 48.0, 1e-6);
        EXPECT_NEAR(left.maxX, x, 1e-6);
        EXPECT_NEAR(right.minX, x, 1e-6);
        EXPECT_NEAR(right.maxX, 144.0, 1e-6);
    }
}

TEST_F(KnifeTest, AMissChangesNothing)
{
    CDV_VrimObject* circle = NewCircle(96, 96, 48);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle}));
    EXPECT_EQ(Knife({circle}, {5.0, -1.0}, {5.0, 3.0}), 0);
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0), circle);
}

TEST_F(KnifeTest, AStrokeEndingInsideOpensTheOutlineAtTheCrossing)
{
    CDV_VrimObject* square = NewRect(0, 0, 96, 96);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({square}));
    EXPECT_EQ(Knife({square}, {0.5, 0.5}, {0.5, -1.0}), 1);
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* folder = root->GetChild(0);
    ASSERT_EQ(folder->GetChildCount(), 1);  // the empty side is dropped
    const auto& subpaths = folder->GetChild(0)->GetOwnPathList().m_vecSubpaths;
    ASSERT_EQ(subpaths.size(), 1u);
    const CDV_VrimSubpath* piece = subpaths[0];
    EXPECT_FALSE(piece->m_bClosed);
    EXPECT_NEAR(piece->m_vecPoints.front()->m_dX, 48.0, 1e-9);
    EXPECT_NEAR(piece->m_vecPoints.front()->m_dY, 0.0, 1e-9);
    EXPECT_NEAR(piece->m_vecPoints.back()->m_dX, 48.0, 1e-9);
    EXPECT_NEAR(piece->m_vecPoints.back()->m_dY, 0.0, 1e-9);
    // From the crossing round the four corners back to it.
    EXPECT_EQ(piece->m_vecPoints.size(), 6u);
}

TEST_F(KnifeTest, AGroupCutBecomesAFolderHoldingBothResults)
{
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    group->SetName("Pair");
    group->AddChild(NewRect(0, 0, 96, 96));
    group->AddChild(NewRect(0, 120, 96, 200));
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({group}));
    EXPECT_EQ(Knife({group}, {0.5, -1.0}, {0.5, 3.0}), 2);
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* folder = root->GetChild(0);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_EQ(NameOf(folder), "Pair");
    ASSERT_EQ(folder->GetChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(folder->GetChild(i)->m_nKind, kVrimKindFolder);
        EXPECT_EQ(folder->GetChild(i)->GetChildCount(), 2);
    }
}

// The containers' rectangles, gathered once after the cut, are the unions of the pieces'.
TEST_F(KnifeTest, AfterACutTheContainersBoundTheirPieces)
{
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    group->AddChild(NewRect(0, 0, 96, 96));
    group->AddChild(NewRect(0, 120, 96, 200));
    CDV_VrimObject* wide = NewRect(-48, 240, 144, 300);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({group, wide}));
    EXPECT_EQ(Knife({group, wide}, {0.5, -1.0}, {0.5, 4.0}), 3);
    ASSERT_EQ(root->GetChildCount(), 2);
    const CDV_Box2d expected[] = {{0, 0, 96, 200}, {-48, 240, 144, 300}};
    for (int i = 0; i < 2; ++i) {
        CDV_VrimObject* folder = root->GetChild(i);
        EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
        const CDV_Box2d& b = folder->GetBounds();
        EXPECT_EQ(b.minX, expected[i].minX) << i;
        EXPECT_EQ(b.minY, expected[i].minY) << i;
        EXPECT_EQ(b.maxX, expected[i].maxX) << i;
        EXPECT_EQ(b.maxY, expected[i].maxY) << i;
    }
    const CDV_Box2d& all = root->GetBounds();
    EXPECT_EQ(all.minX, -48);
    EXPECT_EQ(all.minY, 0);
    EXPECT_EQ(all.maxX, 144);
    EXPECT_EQ(all.maxY, 300);
}

TEST_F(KnifeTest, LockedAndHiddenObjectsAreNeverCut)
{
    CDV_VrimObject* locked = NewRect(0, 0, 96, 96);
    locked->m_bLocked = 1;
    CDV_VrimObject* hidden = NewRect(0, 120, 96, 200);
    hidden->m_bVisible = 0;
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({locked, hidden}));
    EXPECT_EQ(Knife({locked, hidden}, {0.5, -1.0}, {0.5, 3.0}), 0);
    EXPECT_EQ(root->GetChild(0), locked);
    EXPECT_EQ(root->GetChild(1), hidden);
}

TEST_F(KnifeTest, MarkCutPointsInsertsOneCutPointPerCrossing)
{
    std::unique_ptr<CDV_VrimSubpath> square(NewPolyline({{0, 0}, {96, 0}, {96, 96}, {0, 96}}, true));
    CDV_VrimObjectUtilsKnife knife;
    std::unique_ptr<CDV_VrimSubpath> marked(knife.MarkCutPoints(square.get(), {48, -10}, {48, 200}));
    int cuts = 0;
    for (const CDV_VrimPathPoint* p : marked->m_vecPoints)
        if (p->m_nType == kVrimKnifeCutPoint) {
            ++cuts;
            EXPECT_NEAR(p->m_dX, 48.0, 1e-9);
        }
    EXPECT_EQ(cuts, 2);
    EXPECT_TRUE(marked->m_bClosed);
    // Four corners, the closing corner repeated, and the two cut points.
    EXPECT_EQ(marked->m_vecPoints.size(), 7u);
}

}  // namespace

}  // namespace object_utils_knife_test
