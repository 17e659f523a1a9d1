// The scrollable object preview: content size, margins and zoom fits for objects and pages, the
// zoom steps and their floor, the objects' size, origin and bounds, panning and the drawing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DrawTestPixels.h"
#include "document/CDV_VrimControlObjectPreviewScrollable.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/ObjectTestShapes.h"
#include "foundation/CDV_Color.h"

namespace object_preview_scrollable_test {

namespace {

// The fixture fixes what the expected numbers rest on: 96 units to the inch and a visible area of
// 400 x 300 pixels. Tests add squares first, then hand over the list with SetObjects, which
// computes the fitting zoom.
class ObjectPreviewScrollableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The units per inch are global state, so the old value is kept here and put back in
        // TearDown; otherwise later tests would run with this fixture's scale.
        m_savedUnits = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
        m_scrollView.SetDetachedVisibleSize(400, 300);
        m_preview.AttachScrollView(&m_scrollView);
    }
    void TearDown() override
    {
        m_preview.AttachScrollView(nullptr);
        SetUnitsPerInch(m_savedUnits);
    }

    // A black square of the size at (x, y), all in inches.
    CDV_VrimObject* AddSquare(double x, double y, double w, double h)
    {
        // The factor 96 matches the units set in SetUp, so both must change together.
        CDV_VrimObjectShape* shape = vrimtest::NewRectShape(x * 96, y * 96, w * 96, h * 96);
        shape->SetFillColor(CDV_Color(0.0, 0.0, 0.0));
        shape->SetFillType(1);
        // m_owned keeps the shape alive, while m_objects only lists it for the preview, so a
        // returned pointer is not to be deleted.
        m_owned.emplace_back(shape);
        m_objects.push_back(shape);
        return shape;
    }

    CDV_ControlScrollView m_scrollView;
    CDV_VrimControlObjectPreviewScrollable m_preview;
    std::vector<std::unique_ptr<CDV_VrimObject>> m_owned;
    std::vector<CDV_VrimObject*> m_objects;
    double m_savedUnits = 96.0;
};

TEST_F(ObjectPreviewScrollableTest, WithoutObjectsTheContentIsOneInchWithAQuarterInchMargin)
{
    ASSERT_TRUE(m_preview.SetObjects(nullptr, 0));
    EXPECT_EQ(m_preview.m_dContentWidth, 1.0);
    EXPECT_EQ(m_preview.m_dContentHeight, 1.0);
    EXPECT_EQ(m_preview.GetMargin(), 0.25);
    EXPECT_EQ(m_preview.m_nMarginPixelsX, 24);
    EXPECT_EQ(m_preview.m_rcContent.right, 96);
    // The origin starts at 5 so that reading 0 shows it was written, not left alone.
    double w = 0, h = 0, x = 5, y = 5;
    m_preview.GetObjectsSize(w, h);
    m_preview.GetObjectsOrigin(x, y);
    EXPECT_EQ(w, 1.0);
    EXPECT_EQ(h, 1.0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

TEST_F(ObjectPreviewScrollableTest, ObjectsAreFittedWithTheirMarginAndDrawnFromIt)
{
    // With 0.25 inch on each side the content is 240 x 144 units. The ratios are 400 / 240 = 1.67
    // and 300 / 144 = 2.08, and the smaller one keeps both sides in view.
    AddSquare(1, 1, 2, 1);
    m_preview.SetObjects(&m_objects, 0);
    // 2.5 x 1.5 inches with the margins into 400 x 300 pixels: the width decides.
    EXPECT_DOUBLE_EQ(m_preview.GetZoom(), 400.0 / 240.0);
    int64_t cw = 0, ch = 0;
    m_preview.GetContentSize(cw, ch);
    EXPECT_EQ(cw, 400);
    EXPECT_EQ(ch, 240);
    // The layer has the size of the visible area, not of the content, which is only 240 pixels
    // high.
    EXPECT_EQ(m_preview.GetLayer().GetWidth(), 400);
    EXPECT_EQ(m_preview.GetLayer().GetHeight(), 300);
    // The square's corner sits one margin (40 pixels at this zoom) from the top-left corner.
    const CDV_Point corner = m_preview.ViewFromPath(96, 96);
    EXPECT_DOUBLE_EQ(corner.x, 40.0);
    EXPECT_DOUBLE_EQ(corner.y, 40.0);
    const CDV_Point back = m_preview.PathFromView(40.0, 40.0);
    EXPECT_DOUBLE_EQ(back.x, 96.0);
    EXPECT_DOUBLE_EQ(back.y, 96.0);
    // At this zoom the square covers x 40 to 360 and y 40 to 200, so the first point lies at its
    // centre and the other two in the margin.
    EXPECT_EQ(vrimtest::PixelAt(m_preview.GetLayer(), 200, 120), 0xFF000000u);
    EXPECT_EQ(vrimtest::PixelAt(m_preview.GetLayer(), 30, 30), 0xFFFFFFFFu);
    EXPECT_EQ(vrimtest::PixelAt(m_preview.GetLayer(), 380, 120), 0xFFFFFFFFu);
}

TEST_F(ObjectPreviewScrollableTest, ZoomingOutStopsAtATenthAndZoomingInHasNoLimit)
{
    AddSquare(0, 0, 1, 1);
    m_preview.SetObjects(&m_objects, 0);
    // The fit starts at 300 / 144 = 2.08, so a hundred steps of 0.1 would run far below zero
    // without the floor.
    for (int i = 0; i < 100; ++i)
        m_preview.ZoomPreview(kVrimPreviewZoomOut, 0.1);
    EXPECT_DOUBLE_EQ(m_preview.GetZoom(), 0.1);
    for (int i = 0; i < 50; ++i)
        m_preview.ZoomPreview(kVrimPreviewZoomIn, 0.1);
    // Steps are added, not multiplied: 0.1 + 50 * 0.1 = 5.1. Repeated adding of 0.1 rounds, hence
    // the tolerance.
    EXPECT_NEAR(m_preview.GetZoom(), 5.1, 1e-9);
    m_preview.ZoomPreview(kVrimPreviewZoomOne, 0.1);
    EXPECT_EQ(m_preview.GetZoom(), 1.0);
    int64_t x = -1, y = -1;
    m_preview.GetScrollOffset(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(ObjectPreviewScrollableTest, ThePageModeFitsThePageWithAHalfInchMarginAndAShadow)
{
    AddSquare(0, 0, 1, 1);
    m_preview.SetPageSize(8.5, 11.0);
    m_preview.SetObjects(&m_objects, kVrimPreviewPageMode | kVrimPreviewInchGrid);
    EXPECT_EQ(m_preview.GetMargin(), 0.5);
    EXPECT_EQ(m_preview.m_nMarginPixelsY, 48);
    // 300 / (96 + 1056) less 0.02.
    EXPECT_DOUBLE_EQ(m_preview.GetZoom(), 300.0 / 1152.0 - 0.02);
    const double z = m_preview.GetZoom();
    // The shadow strip right of the page, clear of the grid lines.
    const int shadowX = static_cast<int>(48 * z + 816 * z + 10 * z);
    // The page ends at (48 + 816) * z, about 207.7, and the point 10 units further right falls on
    // pixel 210.
    EXPECT_EQ(vrimtest::PixelAt(m_preview.GetLayer(), shadowX, 140), 0xFF777777u);
    // Inside the page and the grid cells: white; the square at the page's corner: black.
    EXPECT_EQ(vrimtest::PixelAt(m_preview.GetLayer(), static_cast<int>(48 * z + 150 * z), 140), 0xFFFFFFFFu);
    // The square covers 48 to 144 units on both axes, margin included, so 108 lies well inside it.
    EXPECT_EQ(vrimtest::PixelAt(m_preview.GetLayer(), static_cast<int>(48 * z + 60 * z), static_cast<int>(48 * z + 60 * z)),
              0xFF000000u);
}

TEST_F(ObjectPreviewScrollableTest, SizeOriginAndBoundsOfSeveralObjects)
{
    // The squares span x 1 to 3 and 0.5 to 1.5, y 2 to 3 and 3 to 5. Each supplies some of the
    // outer edges, so no single square gives the right answer.
    AddSquare(1, 2, 2, 1);
    AddSquare(0.5, 3, 1, 2);
    m_preview.SetObjects(&m_objects, 0);
    double w = 0, h = 0, x = 0, y = 0;
    m_preview.GetObjectsSize(w, h);
    EXPECT_DOUBLE_EQ(w, 2.5);
    EXPECT_DOUBLE_EQ(h, 3.0);
    m_preview.GetObjectsOrigin(x, y);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 2.0);
    CDV_Box2d box{};
    m_preview.GetObjectsBounds(box);
    EXPECT_DOUBLE_EQ(box.minX, 0.5);
    EXPECT_DOUBLE_EQ(box.minY, 2.0);
    EXPECT_DOUBLE_EQ(box.maxX, 3.0);
    EXPECT_DOUBLE_EQ(box.maxY, 5.0);
}

TEST_F(ObjectPreviewScrollableTest, PanningScrollsByTheMovementWithinTheRange)
{
    AddSquare(0, 0, 4, 4);
    m_preview.SetObjects(&m_objects, 0);
    m_preview.ZoomPreview(kVrimPreviewZoomOne, 0.1);
    int64_t cw = 0, ch = 0;
    m_preview.GetContentSize(cw, ch);
    // The limits below depend on this size: 4.5 inches at zoom 1 leave 432 - 400 = 32 pixels to
    // scroll across and 432 - 300 = 132 down.
    ASSERT_EQ(cw, 432);
    m_preview.BeginPan(100, 100);
    m_preview.PanTo(80, 90);
    int64_t x = 0, y = 0;
    m_preview.GetScrollOffset(x, y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 10);
    // The pointer is now 100 pixels from where the pan began on both axes; x stops at its limit
    // while y still has room.
    m_preview.PanTo(0, 0);
    m_preview.GetScrollOffset(x, y);
    EXPECT_EQ(x, 32);  // 432 - 400
    EXPECT_EQ(y, 100);
}

}  // namespace

}  // namespace object_preview_scrollable_test
