// The path preview routines: the fit of one or several objects into a rectangle, what an empty
// list draws, the inch and pixel conversions, and the tile overlay's overlap sides per tile.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectTestShapes.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPathPreview.h"
#include "geometry/CDV_VrimPathCommand.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double R = 96.0;

// The object preview's target rectangle for a 200 x 200 surface: a margin of 5 % each side.
DV_RECT Target200()
{
  DV_RECT rect;
  rect.left = 10;
  rect.top = 10;
  rect.right = 190;
  rect.bottom = 190;
  return rect;
}

int WhitePixels(CDV_DrawContext& context)
{
  DV_SURFACEPIXELS pixels;
  if (!context.GetSurfacePixels(pixels))
    return -1;
  int white = 0;
  for (int64_t y = 0; y < pixels.height; ++y)
    for (int64_t x = 0; x < pixels.width; ++x)
    {
      const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
      white += p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
  return white;
}

}  // namespace

TEST(PathPreview, OneObjectFitsCentredInTheTarget)
{
  struct Case
  {
    double w, h;
    double scale;
    int64_t offsetX, offsetY;
  };
  const Case cases[] = {{4.0, 2.0, 0.46875, 0, 45}, {2.0, 4.0, 0.46875, 45, 0}, {1.875, 1.875, 1.0, 0, 0}};
  for (const Case& c : cases)
  {
    std::unique_ptr<CDV_VrimObject> object(vrimtest::NewRectShape(R, 2 * R, c.w * R, c.h * R));
    CDV_VrimPathPreviewParams params;
    InitPathPreviewParams(params);
    AddPathPreviewObject(params, object.get(), false);
    CDV_DrawContext context;
    ASSERT_TRUE(context.Create(200, 200, 1));
    ASSERT_TRUE(DrawPathPreview(params, context, Target200(), 0x5));
    EXPECT_DOUBLE_EQ(params.scale, c.scale) << c.w;
    EXPECT_DOUBLE_EQ(params.xScale, c.scale);
    EXPECT_EQ(params.offsetX, c.offsetX) << c.w;
    EXPECT_EQ(params.offsetY, c.offsetY) << c.w;
    // The object's top-left corner lands on the target's corner plus the centring offset.
    int64_t px = 0, py = 0;
    PathPreviewInchToPixel(params, 1.0, 2.0, px, py);
    EXPECT_EQ(px, 10 + c.offsetX) << c.w;
    EXPECT_EQ(py, 10 + c.offsetY) << c.w;
    double x = 0.0, y = 0.0;
    PathPreviewPixelToInch(params, px, py, x, y);
    EXPECT_NEAR(x, 1.0, 1.0 / (R * c.scale));
    EXPECT_NEAR(y, 2.0, 1.0 / (R * c.scale));
  }
}

TEST(PathPreview, AnEmptyListDrawsNothing)
{
  CDV_VrimPathPreviewParams params;
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(50, 50, 1));
  context.FillAll(0xFFFFFFu);
  double w = -1.0, h = -1.0;
  EXPECT_FALSE(GetPathPreviewSize(params, w, h));
  EXPECT_EQ(w, 0.0);
  EXPECT_FALSE(DrawPathPreview(params, context, Target200(), 0x5));
  EXPECT_EQ(WhitePixels(context), 2500);
  EXPECT_DOUBLE_EQ(params.scale, 1.0);
  DrawObjectsPathPreview(&context, {}, Target200(), 0x5);
  EXPECT_EQ(WhitePixels(context), 2500);
}

TEST(PathPreview, HiddenObjectsStayOutAndGroupsGiveTheirChildren)
{
  std::unique_ptr<CDV_VrimObject> group(new CDV_VrimObject());
  group->m_nKind = kVrimKindGroup;
  CDV_VrimObject* a = vrimtest::NewRectShape(0, 0, R, R);
  CDV_VrimObject* b = vrimtest::NewRectShape(2 * R, 0, R, R);
  group->AddChild(a);
  group->AddChild(b);
  CDV_VrimPathPreviewParams params;
  AddPathPreviewObject(params, group.get(), false);
  EXPECT_EQ(params.objects, (std::vector<CDV_VrimObject*>{a, b}));
  double w = 0.0, h = 0.0;
  ASSERT_TRUE(GetPathPreviewSize(params, w, h));
  EXPECT_DOUBLE_EQ(w, 3.0);
  EXPECT_DOUBLE_EQ(h, 1.0);
  b->SetVisible(false);
  CDV_VrimPathPreviewParams visible;
  AddPathPreviewObject(visible, group.get(), false);
  EXPECT_EQ(visible.objects, (std::vector<CDV_VrimObject*>{a}));
  CDV_VrimPathPreviewParams all;
  AddPathPreviewObject(all, group.get(), true);
  EXPECT_EQ(all.objects.size(), 2u);
  // A clipping group stays whole.
  group->m_nClip = 1;
  CDV_VrimPathPreviewParams clipped;
  AddPathPreviewObject(clipped, group.get(), true);
  EXPECT_EQ(clipped.objects, (std::vector<CDV_VrimObject*>{group.get()}));
}

TEST(PathPreview, ColouredAndSubpathPreviewsFitTheSameWay)
{
  std::unique_ptr<CDV_VrimObject> object(vrimtest::NewRectShape(R, 2 * R, 4 * R, 2 * R));
  CDV_VrimPathPreviewParams params;
  AddPathPreviewObject(params, object.get(), false);
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 1));
  context.FillAll(0xFFFFFFu);
  const CDV_Color grey(0.5, 0.5, 0.5);
  ASSERT_TRUE(DrawPathPreviewColored(params, nullptr, context, Target200(), 0x5, nullptr, &grey));
  EXPECT_DOUBLE_EQ(params.scale, 0.46875);
  EXPECT_EQ(params.offsetY, 45);
  EXPECT_LT(WhitePixels(context), 40000);
  // The subpath preview leaves the axis scales of the last full fit alone.
  CDV_VrimPathPreviewParams sub;
  AddPathPreviewObject(sub, object.get(), false);
  sub.xScale = sub.yScale = 7.0;
  context.FillAll(0xFFFFFFu);
  ASSERT_TRUE(DrawSubpathPreview(sub, object->GetOwnPathList().GetSubpath(0), 0x0000FFu, context, Target200()));
  EXPECT_DOUBLE_EQ(sub.scale, 0.46875);
  EXPECT_DOUBLE_EQ(sub.xScale, 7.0);
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(context.GetSurfacePixels(pixels));
  // The outline's top edge runs along y = 10 + 45 from x = 10 to 190 in red.
  const uint8_t* p = pixels.data + 55 * pixels.stride + 100 * 4;
  EXPECT_GT(p[2], 128);
  EXPECT_LT(p[1], 128);
  CDV_VrimPathPreviewParams empty;
  EXPECT_FALSE(DrawSubpathPreview(empty, nullptr, 0x0000FFu, context, Target200()));
  EXPECT_FALSE(DrawPathPreviewColored(empty, nullptr, context, Target200(), 0x5, nullptr, nullptr));
}

// The path command preview fits to the objects like the subpath preview and draws the command in
// red; no command or no objects draw nothing.
TEST(PathPreview, APathCommandIsDrawnInRedOverTheFit)
{
  std::unique_ptr<CDV_VrimObject> object(vrimtest::NewRectShape(R, 2 * R, 4 * R, 2 * R));
  CDV_VrimPathPreviewParams params;
  AddPathPreviewObject(params, object.get(), false);
  params.xScale = params.yScale = 3.0;
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 1));
  context.FillAll(0xFFFFFFu);
  // The bottom edge of the rectangle, from its bottom-left to its bottom-right corner.
  const CDV_VrimPathCommandLine bottom(R, 4 * R, 5 * R, 4 * R);
  ASSERT_TRUE(DrawPathCommandPreview(params, &bottom, context, Target200()));
  EXPECT_DOUBLE_EQ(params.scale, 0.46875);
  EXPECT_EQ(params.offsetY, 45);
  EXPECT_DOUBLE_EQ(params.xScale, 3.0);
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(context.GetSurfacePixels(pixels));
  // y = 10 + 45 + 2 inches at 0.46875 · 96 = 145: red there, white on the top edge's row.
  const uint8_t* onLine = pixels.data + 144 * pixels.stride + 100 * 4;
  EXPECT_GT(onLine[2], 128);
  EXPECT_LT(onLine[1], 128);
  const uint8_t* topEdge = pixels.data + 55 * pixels.stride + 100 * 4;
  EXPECT_EQ(topEdge[0], 255);
  EXPECT_EQ(topEdge[1], 255);
  // Only the one line is drawn: about 180 pixels long and a few wide with its smoothing.
  const int drawn = 200 * 200 - WhitePixels(context);
  EXPECT_GE(drawn, 180);
  EXPECT_LE(drawn, 4 * 181);
  CDV_VrimPathPreviewParams empty;
  EXPECT_FALSE(DrawPathCommandPreview(empty, &bottom, context, Target200()));
  EXPECT_FALSE(DrawPathCommandPreview(params, nullptr, context, Target200()));
}

// Each tile's overlap lines come from that tile alone: the first tile of the second row of a
// 2 x 2 layout lies on the outer left edge and gets no left line.
TEST(PathPreview, TileOverlapSidesArePerTile)
{
  SDV_VrimPreviewTiles layout;
  layout.tiles = {{0, 0, 100, 100, true}, {100, 0, 200, 100, true}, {0, 100, 100, 200, true}, {100, 100, 200, 200, false}};
  SDV_VrimPreviewTile bounds;
  ASSERT_TRUE(layout.GetBounds(bounds));
  EXPECT_EQ(bounds.right, 200);
  EXPECT_EQ(bounds.bottom, 200);
  const bool expected[4][4] = {// top, bottom, left, right
                               {false, true, false, true},
                               {false, true, true, false},
                               {true, false, false, true},
                               {true, false, true, false}};
  for (size_t i = 0; i < layout.tiles.size(); ++i)
  {
    bool sides[4];
    TileOverlapSides(layout.tiles[i], bounds, sides);
    for (int s = 0; s < 4; ++s)
      EXPECT_EQ(sides[s], expected[i][s]) << i << " " << s;
  }
  // The tile layout replaces the objects' box in the fit.
  std::unique_ptr<CDV_VrimObject> object(vrimtest::NewRectShape(0, 0, R, R));
  CDV_VrimPathPreviewParams params;
  AddPathPreviewObject(params, object.get(), false);
  layout.useHorizontalOverlap = layout.useVerticalOverlap = true;
  layout.horizontalOverlap = layout.verticalOverlap = 0.1;
  params.tiles = &layout;
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 1));
  context.FillAll(0xFFFFFFu);
  ASSERT_TRUE(DrawPathPreview(params, context, Target200(), 0x5));
  EXPECT_DOUBLE_EQ(params.scale, 1.875 / (200.0 / R));
  DrawTileOverlay(params, context);
  EXPECT_LT(WhitePixels(context), 40000);
}
