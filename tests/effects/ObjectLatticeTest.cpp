// The lattice record and the grille built over a host.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "EffectsTestSupport.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "effects/CDV_VrimObjectLattice.h"

namespace object_lattice_test {

using namespace effectstest;

namespace {

constexpr double kUnits = 96.0;  // path units per inch

std::vector<CDV_Box2d> SubpathBoxes(CDV_VrimObject* object)
{
    std::vector<CDV_Box2d> boxes;
    CDV_VrimPathList& list = object->GetOwnPathList();
    for (int64_t i = 0; i < list.GetSubpathCount(); ++i) {
        CDV_VrimSubpath* s = list.GetSubpath(i);
        s->RecomputeBounds();
        boxes.push_back(s->m_rcBounds);
    }
    std::sort(boxes.begin(), boxes.end(), [](const CDV_Box2d& a, const CDV_Box2d& b) { return a.minX < b.minX; });
    return boxes;
}

CDV_VrimLatticeSettings Straight(int lines)
{
    CDV_VrimLatticeSettings s;
    s.m_dAngle = 0.0;
    s.m_nLines = lines;
    return s;
}

}  // namespace

TEST(ObjectLattice, RecordDefaultsCopyAndEquality)
{
    CDV_VrimLatticeSettings s;
    s.m_dLineWidth = 5.0;
    s.m_nLines = 0;
    InitLatticeSettings(s);
    EXPECT_EQ(0.1, s.m_dLineWidth);
    EXPECT_EQ(0.3, s.m_dGap);
    EXPECT_EQ(30.0, s.m_dAngle);
    EXPECT_EQ(0.0, s.m_dRotation);
    EXPECT_EQ(0, s.m_bInvert);
    EXPECT_EQ(3, s.m_nLines);

    CDV_VrimLatticeSettings other;
    other.m_dRotation = 12.5;
    other.m_bInvert = 1;
    EXPECT_FALSE(LatticeSettingsEqual(s, other));
    CopyLatticeSettings(s, other);
    EXPECT_TRUE(LatticeSettingsEqual(s, other));
    EXPECT_EQ(12.5, s.m_dRotation);
}

TEST(ObjectLattice, ClampBringsOutsideValuesIntoRange)
{
    struct Case { double width, gap, wantWidth, wantGap; };
    const Case cases[] = {
        {1e-9, 0.0, 0.001, 0.009},
        {0.1, -4.0, 0.1, 0.0},
        {0.005, 0.0, 0.005, 0.005},
        {0.1, 0.3, 0.1, 0.3},
    };
    for (const Case& c : cases) {
        CDV_VrimLatticeSettings s;
        s.m_dLineWidth = c.width;
        s.m_dGap = c.gap;
        s.Clamp();
        EXPECT_DOUBLE_EQ(c.wantWidth, s.m_dLineWidth) << c.width;
        EXPECT_DOUBLE_EQ(c.wantGap, s.m_dGap) << c.width;
    }
}

TEST(ObjectLattice, StraightVerticalSetStartsAtTheHostsLeftEdge)
{
    const CDV_VrimLatticeSettings s = Straight(2);
    std::unique_ptr<CDV_VrimObject> set(BuildLatticeVerticalLines(s, 0.0, 0.0, 2.0, 1.0));
    ASSERT_TRUE(set);
    EXPECT_EQ(nullptr, BuildLatticeHorizontalLines(s, 0.0, 0.0, 2.0, 1.0));
    const std::vector<CDV_Box2d> boxes = SubpathBoxes(set.get());
    ASSERT_EQ(6u, boxes.size());
    EXPECT_NEAR(0.0, boxes[0].minX, 1e-9);
    EXPECT_NEAR(0.1 * kUnits, boxes[0].maxX, 1e-9);
    EXPECT_NEAR(0.0, boxes[0].minY, 1e-9);
    EXPECT_NEAR(kUnits, boxes[0].maxY, 1e-9);
    EXPECT_NEAR(2.1 * kUnits, boxes[5].maxX, 1e-9);
    double w = 0.0, h = 0.0;
    set->GetSize(&w, &h);
    EXPECT_NEAR(2.1, w, 1e-9);
    EXPECT_NEAR(1.0, h, 1e-9);
}

TEST(ObjectLattice, StraightGrilleIsCentredAndKeptInsideTheHost)
{
    std::unique_ptr<CDV_VrimObject> host(NewRect(0.0, 0.0, 2.0 * kUnits, kUnits));
    std::unique_ptr<CDV_VrimObject> grille(BuildLattice(Straight(2), host.get()));
    ASSERT_TRUE(grille);
    const std::vector<CDV_Box2d> boxes = SubpathBoxes(grille.get());
    ASSERT_EQ(6u, boxes.size());
    // Bars reach 2.1 inches, so the set moves 0.05 inch left and the first bar is cut in half.
    EXPECT_NEAR(0.0, boxes[0].minX, 0.011);
    EXPECT_NEAR(0.05 * kUnits, boxes[0].maxX, 0.011);
    EXPECT_NEAR(0.35 * kUnits, boxes[1].minX, 0.011);
    EXPECT_NEAR(1.95 * kUnits, boxes[5].minX, 0.011);
    EXPECT_NEAR(2.0 * kUnits, boxes[5].maxX, 0.011);
    EXPECT_EQ(host.get(), grille->Rare().m_pFillOwner);
}

TEST(ObjectLattice, InvertedGrilleCutsTheBarsOutOfTheHost)
{
    // A half turn enlarges the bar box (bars overrun the host) but leaves the bars upright:
    // 17 bars over 6.5 inches centred on the host put bars at 0.15, 0.55, ... 1.75 inch.
    std::unique_ptr<CDV_VrimObject> host(NewRect(0.0, 0.0, 2.0 * kUnits, kUnits));
    CDV_VrimLatticeSettings s = Straight(2);
    s.m_dRotation = 180.0;
    s.m_bInvert = 1;
    std::unique_ptr<CDV_VrimObject> cut(BuildLattice(s, host.get()));
    ASSERT_TRUE(cut);
    const std::vector<CDV_Box2d> boxes = SubpathBoxes(cut.get());
    ASSERT_EQ(6u, boxes.size());
    EXPECT_NEAR(0.0, boxes[0].minX, 0.011);
    EXPECT_NEAR(0.15 * kUnits, boxes[0].maxX, 0.011);
    EXPECT_NEAR(0.25 * kUnits, boxes[1].minX, 0.011);
    EXPECT_NEAR(0.55 * kUnits, boxes[1].maxX, 0.011);
    EXPECT_NEAR(0.0, boxes[1].minY, 0.011);
    EXPECT_NEAR(kUnits, boxes[1].maxY, 0.011);

    s.m_bInvert = 0;
    std::unique_ptr<CDV_VrimObject> kept(BuildLattice(s, host.get()));
    ASSERT_TRUE(kept);
    const std::vector<CDV_Box2d> bars = SubpathBoxes(kept.get());
    ASSERT_EQ(5u, bars.size());
    EXPECT_NEAR(0.15 * kUnits, bars[0].minX, 0.011);
    EXPECT_NEAR(0.25 * kUnits, bars[0].maxX, 0.011);
}

TEST(ObjectLattice, NoBarSetOrNoHostGivesNothing)
{
    std::unique_ptr<CDV_VrimObject> host(NewRect(0.0, 0.0, 2.0 * kUnits, kUnits));
    EXPECT_EQ(nullptr, BuildLattice(Straight(0), host.get()));
    EXPECT_EQ(nullptr, BuildLattice(CDV_VrimLatticeSettings(), nullptr));
    std::unique_ptr<CDV_VrimObject> both(BuildLattice(CDV_VrimLatticeSettings(), host.get()));
    ASSERT_TRUE(both);
    EXPECT_GT(both->GetOwnPathList().GetSubpathCount(), 6);
}

TEST(ObjectLattice, TinyPitchIsCappedPerSet)
{
    CDV_VrimLatticeSettings s = Straight(1);
    s.m_dLineWidth = 1e-9;
    s.m_dGap = 0.0;
    std::unique_ptr<CDV_VrimObject> set(BuildLatticeHorizontalLines(s, 0.0, 0.0, 24.0, 24.0));
    ASSERT_TRUE(set);
    EXPECT_EQ(CDV_VrimLatticeSettings::kMaxBarsPerSet, set->GetOwnPathList().GetSubpathCount());
}

TEST(ObjectLattice, InstalledHooksCopyAndCompareRecords)
{
    InstallLatticeHooks();
    CDV_VrimLatticeSettings s;
    s.m_dGap = 0.7;
    std::unique_ptr<CDV_VrimLatticeSettings> copy(GetObjectHooks().copyLatticeSettings(s));
    EXPECT_EQ(0.7, copy->m_dGap);
    CDV_VrimSelectionServices& sel = GetSelectionServices();
    EXPECT_FALSE(sel.latticesDiffer(s, *copy));
    CDV_VrimLatticeSettings target;
    EXPECT_TRUE(sel.latticesDiffer(s, target));
    sel.copyLattice(target, s);
    EXPECT_FALSE(sel.latticesDiffer(s, target));
}

}  // namespace object_lattice_test
