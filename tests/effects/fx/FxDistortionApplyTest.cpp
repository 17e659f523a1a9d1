// The distortion effects on the frame: their previews with guides, and the effects that gather
// their results in a new group.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/internal/fx/CDV_VrimFxArch.h"
#include "effects/fx/CDV_VrimFxBarrelDistortion.h"
#include "effects/internal/fx/CDV_VrimFxBridgeWarp.h"
#include "effects/internal/fx/CDV_VrimFxBulge.h"
#include "effects/fx/CDV_VrimFxSphericalMap.h"
#include "effects/fx/CDV_VrimFxWave.h"

namespace fx_distortion_apply_test {

namespace {

bool HasPoint(const CDV_VrimPathList& list, double x, double y, double tolerance)
{
    // The tolerance applies to x and y separately, so the accepted area is a square around the
    // point, not a circle.
    for (const CDV_Point& p : fxtest::AllPoints(&list))
        if (std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance)
            return true;
    return false;
}

class FxDistortionTest : public ::testing::Test
{
protected:
    // A shape on the page, selected.
    CDV_VrimObjectShape* Select(CDV_VrimObjectShape* shape, CDV_VrimObject* parent = nullptr)
    {
        (parent ? parent : m_page.GetRoot())->AddChild(shape);
        m_selection.AddToList(shape, false);
        return shape;
    }

    CDV_VrimPage m_page{nullptr};
    // Declared after the page and so destroyed before it, while the page it selects from still
    // exists.
    CDV_VrimSelection m_selection{nullptr};
};

TEST_F(FxDistortionTest, BarrelGathersTheResultsInANewGroupAndDropsEmptiedContainers)
{
    // The holder contains nothing but the input, so taking the input away leaves it empty.
    auto* holder = new CDV_VrimObjectGroup();
    m_page.GetRoot()->AddChild(holder);
    CDV_VrimObjectShape* input = Select(fxtest::NewBox(0.0, 0.0, 192.0, 192.0), holder);
    input->SetName("square");
    CDV_VrimFxBarrelDistortion fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 1));
    ASSERT_TRUE(fx.m_settings.SetStrength(100));
    // Settings have to be in place before Calculate, and both BuildPreview and Apply work from
    // what it computed.
    ASSERT_TRUE(fx.Calculate());

    std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
    ASSERT_EQ(preview->GetChildCount(), 1);
    const CDV_VrimPathList& previewPaths = preview->GetChild(0)->GetOwnPathList();
    EXPECT_TRUE(HasPoint(previewPaths, 96.0, 95.0, 1e-9));  // the top middle, 95 units down
    EXPECT_TRUE(HasPoint(previewPaths, 0.0, 0.0, 1e-9));    // the corners stay
    EXPECT_TRUE(HasPoint(previewPaths, 192.0, 192.0, 1e-9));

    ASSERT_TRUE(fx.Apply());
    // One child means that the new group has arrived and the emptied holder has gone.
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* group = m_page.GetRoot()->GetChild(0);
    EXPECT_STREQ(group->m_strName.GetBuffer(), "<barreldistort>");
    ASSERT_EQ(group->GetChildCount(), 1);
    // The name of the input moves on to its result inside the group, while the group is named
    // after the effect.
    EXPECT_STREQ(group->GetChild(0)->m_strName.GetBuffer(), "square");
    EXPECT_TRUE(HasPoint(group->GetChild(0)->GetOwnPathList(), 96.0, 95.0, 1e-9));
    ASSERT_EQ(fx.GetResults().size(), 1u);
    // The list of results holds the new group, not the shapes in it.
    EXPECT_EQ(fx.GetResults()[0], group);
}

TEST_F(FxDistortionTest, ArchPreviewCarriesTheGuideAndApplyMakesOneUnnamedGroup)
{
    // The middle of this line, (192, 192), is also the bottom middle of its bounds and therefore
    // the anchor of the mapping.
    Select(fxtest::NewLine(96.0, 192.0, 288.0, 192.0));
    CDV_VrimFxArch fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 1));
    ASSERT_TRUE(fx.Calculate());
    // Calculate makes the guide, and the effect holds it until a preview or Apply.
    ASSERT_NE(fx.m_pTemplate, nullptr);
    std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
    ASSERT_EQ(preview->GetChildCount(), 2);
    // The guide has passed to the preview as its second child, so the effect must no longer hold
    // it.
    EXPECT_EQ(fx.m_pTemplate, nullptr);
    EXPECT_EQ(preview->GetChild(1)->m_nFillType, 0);
    EXPECT_EQ(preview->GetChild(0)->m_nFillType, 0);  // the whole preview is unfilled
    // The middle of the line goes to the ellipse's top, 96 units above it.
    EXPECT_TRUE(HasPoint(preview->GetChild(0)->GetOwnPathList(), 192.0, 96.0, 1e-9));

    // Calculated anew because the preview has already taken the guide; Apply is thus tested with a
    // guide present.
    ASSERT_TRUE(fx.Calculate());
    ASSERT_TRUE(fx.Apply());
    EXPECT_EQ(fx.m_pTemplate, nullptr);
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* group = m_page.GetRoot()->GetChild(0);
    EXPECT_TRUE(group->m_strName.IsEmpty());
    // Only the bent line reaches the page; the guide belongs to previews.
    EXPECT_EQ(group->GetChildCount(), 1);
}

TEST_F(FxDistortionTest, BulgeAndBridgePreviewsAppendTheirGuides)
{
    Select(fxtest::NewBox(0.0, 0.0, 96.0, 96.0));
    CDV_VrimFxBulge bulge;
    ASSERT_TRUE(bulge.SetInput(&m_selection, 1));
    // Half an inch is 48 units, so the top middle of the box should rise from (48, 0) to (48,
    // -48).
    bulge.m_settings.SetTopOffset(0.5);
    ASSERT_TRUE(bulge.Calculate());
    std::unique_ptr<CDV_VrimObjectGroup> a(bulge.BuildPreview(0));
    ASSERT_EQ(a->GetChildCount(), 2);
    EXPECT_EQ(a->GetChild(1)->m_nFillType, 0);
    EXPECT_EQ(a->GetChild(1)->GetOwnPathList().GetSubpathCount(), 4);
    EXPECT_TRUE(HasPoint(a->GetChild(0)->GetOwnPathList(), 48.0, -48.0, 1e-6));

    CDV_VrimFxBridgeWarp bridge;
    // The selection can serve a second effect because the bulge was only previewed and the box is
    // still on the page.
    ASSERT_TRUE(bridge.SetInput(&m_selection, 1));
    // Two inches are 192 units, spread evenly about the middle of the box at y = 48. The top goes
    // to 48 - 96 = -48 and the bottom to 48 + 96 = 144.
    ASSERT_TRUE(bridge.m_settings.SetHeight(2.0));
    bridge.m_settings.SetBottomBend(0.0);
    ASSERT_TRUE(bridge.Calculate());
    std::unique_ptr<CDV_VrimObjectGroup> b(bridge.BuildPreview(0));
    ASSERT_EQ(b->GetChildCount(), 2);
    EXPECT_EQ(b->GetChild(1)->m_nFillType, 0);
    EXPECT_TRUE(HasPoint(b->GetChild(0)->GetOwnPathList(), 0.0, -48.0, 1e-9));
    EXPECT_TRUE(HasPoint(b->GetChild(0)->GetOwnPathList(), 96.0, 144.0, 1e-9));
}

TEST_F(FxDistortionTest, WaveReplacesItsInputInPlace)
{
    CDV_VrimObjectShape* line = Select(fxtest::NewLine(0.0, 100.0, 960.0, 100.0));
    // Read before Apply, which puts a result in the place of the input. The result must carry the
    // same id.
    const int64_t id = line->m_nId;
    CDV_VrimFxWave fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 1));
    ASSERT_TRUE(fx.Calculate());
    ASSERT_TRUE(fx.Apply());
    ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* result = m_page.GetRoot()->GetChild(0);
    EXPECT_EQ(result->m_nId, id);
    // The line is 960 units long. A quarter along it moves by 19.2 units, a fifth of an inch, one
    // way, and at three quarters by the same amount the other way.
    EXPECT_TRUE(HasPoint(result->GetOwnPathList(), 240.0, 119.2, 1e-9));
    EXPECT_TRUE(HasPoint(result->GetOwnPathList(), 720.0, 80.8, 1e-9));
}

// Starts each test with a selected box of one inch and a sphere of half an inch radius. In path
// units that is a disc of radius 48 about (48, 48), which touches the sides of the box but not its
// corners.
class FxSphereTest : public FxDistortionTest
{
protected:
    void SetUp() override
    {
        Select(fxtest::NewBox(0.0, 0.0, 96.0, 96.0));
        // A failed ASSERT in SetUp keeps the test body from running, so Result can count on an
        // input being there.
        ASSERT_TRUE(m_fx.SetInput(&m_selection, 1));
        ASSERT_TRUE(m_fx.m_settings.SetRadius(0.5));
    }
    // Reads the result of the only input. Ask again after each Calculate instead of keeping the
    // pointer.
    const CDV_VrimPathList* Result() { return m_fx.GetInputs().begin()->second.m_pResult; }

    // A member of the derived class, so it is destroyed before the selection and the page of the
    // base class.
    CDV_VrimFxSphericalMap m_fx;
};

TEST_F(FxSphereTest, UnturnedSphereKeepsTheCentreAndStaysInsideTheDisc)
{
    CDV_VrimPathList dot;
    dot.MoveTo(0, 48.0, 48.0);
    dot.LineTo(48.5, 48.0);
    dot.EndSubpath(0);
    // The mapper is called directly here, so its counters are cleared by hand before they are
    // checked.
    m_fx.m_mapper.ResetCounters();
    std::unique_ptr<CDV_VrimPathList> out(m_fx.m_mapper.TranslatePathList(&dot, CDV_Box2d{0.0, 0.0, 1.0, 1.0}));
    ASSERT_FALSE(fxtest::AllPoints(out.get()).empty());
    const CDV_Point first = fxtest::AllPoints(out.get()).front();
    // The centre need only be kept to a quarter of a unit; the check does not ask for an exact
    // hit.
    EXPECT_NEAR(first.x, 48.0, 0.25);
    EXPECT_NEAR(first.y, 48.0, 0.25);
    EXPECT_EQ(m_fx.m_mapper.m_nBackCount, 0);

    ASSERT_TRUE(m_fx.Calculate());
    ASSERT_NE(Result(), nullptr);
    ASSERT_EQ(Result()->GetSubpathCount(), 1);
    // The box corners lie about 67.9 units from the centre, so this fails if they are not drawn in
    // to the radius of 48.
    for (const CDV_Point& p : fxtest::AllPoints(Result()))
        EXPECT_LE(std::hypot(p.x - 48.0, p.y - 48.0), 48.0 + 1e-6);
    std::unique_ptr<CDV_VrimObjectGroup> preview(m_fx.BuildPreview(0));
    ASSERT_EQ(preview->GetChildCount(), 2);
    EXPECT_EQ(preview->GetChild(1)->m_nFillType, 0);
}

TEST_F(FxSphereTest, TurnedHalfRoundWithClippingLeavesNothing)
{
    m_fx.m_settings.m_nRotateY = 180;
    ASSERT_TRUE(m_fx.Calculate());
    // A fully clipped shape gives an empty path list, not a null pointer.
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->GetSubpathCount(), 0);
    // After half a turn the whole box is on the far side, so no point may count as front.
    EXPECT_EQ(m_fx.m_mapper.m_nFrontCount, 0);

    // With clipping off the same turn must bring the outline back, which shows that clipping alone
    // emptied the result.
    m_fx.m_settings.m_bClipBack = false;
    ASSERT_TRUE(m_fx.Calculate());
    EXPECT_EQ(Result()->GetSubpathCount(), 1);
}

TEST_F(FxSphereTest, ShapesCrossingTheHorizonEndOnTheOutline)
{
    // 0.4 inch is 38.4 units, the radius used in the checks below.
    ASSERT_TRUE(m_fx.m_settings.SetRadius(0.4));
    m_fx.m_settings.m_nRotateY = 60;
    ASSERT_TRUE(m_fx.Calculate());
    // Points on both sides prove that the shape really crosses the horizon; without them the
    // outline check would say little.
    EXPECT_GT(m_fx.m_mapper.m_nBackCount, 0);
    EXPECT_GT(m_fx.m_mapper.m_nFrontCount, 0);
    ASSERT_NE(Result(), nullptr);
    const std::vector<CDV_Point> points = fxtest::AllPoints(Result());
    ASSERT_FALSE(points.empty());
    int onOutline = 0;
    for (const CDV_Point& p : points) {
        const double r = std::hypot(p.x - 48.0, p.y - 48.0);
        EXPECT_LE(r, 38.4 + 0.5);
        // Counts the points within half a unit of the sphere's outline, where cut shapes are
        // expected to end.
        if (std::fabs(r - 38.4) < 0.5)
            ++onOutline;
    }
    // A closed shape that crosses the horizon has to leave and come back, so a single point on the
    // outline is not enough.
    EXPECT_GT(onOutline, 1);
}

TEST(FxSphereSettings, RadiusMustBePositive)
{
    CDV_VrimFxSphericalMapSettings s;
    EXPECT_FALSE(s.SetRadius(0.0));
    EXPECT_FALSE(s.SetRadius(-1.0));
    EXPECT_EQ(s.m_dRadius, 1.0);
    // Clipping is on by default, and the half-turn test relies on that.
    EXPECT_TRUE(s.m_bClipBack);
    EXPECT_TRUE(s.SetRadius(2.0));
}

}  // namespace

}  // namespace fx_distortion_apply_test
