// The path preview routines: the fit of one or several objects into a rectangle, what an empty
// list draws, the inch and pixel conversions, and the tile overlay's overlap sides per tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "ObjectTestShapes.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPathPreview.h"
#include "geometry/CDV_VrimPathCommand.h"
#include "ui/CDV_DrawContext.h"

#include <cairo.h>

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
  // A plain object marked as a group does not free its children: the test does.
  struct Children
  {
    CDV_VrimObject* group;
    ~Children() { group->RemoveAllChildren(true); }
  } children{group.get()};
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

namespace {

// The picture of the objects drawn one by one with the fit DrawPathPreview found, as Draw gives
// each of them (objects within `dotPixels` as their boxes): the reference for the shared paths.
std::vector<uint8_t> DrawnOneByOne(const CDV_VrimPathPreviewParams& params, uint32_t flags,
                                   double dotPixels = kVrimPreviewDotPixels)
{
  CDV_DrawContext context;
  context.Create(200, 200, 1);
  context.FillAll(0xFFFFFFu);
  const CDV_Color black(0.0, 0.0, 0.0);
  context.m_fUserFactor = params.scale;
  context.Save();
  context.Scale(params.scale, params.scale);
  context.Translate(params.translateX, params.translateY);
  context.SetLineWidth(1.0 / params.scale);
  context.m_fDotPathPixels = dotPixels;
  for (CDV_VrimObject* object : params.objects)
    object->Draw(&context, flags, &black, &black);
  context.Restore();
  DV_SURFACEPIXELS pixels;
  if (!context.GetSurfacePixels(pixels))
    return {};
  return std::vector<uint8_t>(pixels.data, pixels.data + pixels.height * pixels.stride);
}

std::vector<uint8_t> DrawnByPreview(CDV_VrimPathPreviewParams& params, uint32_t flags)
{
  CDV_DrawContext context;
  context.Create(200, 200, 1);
  context.FillAll(0xFFFFFFu);
  if (!DrawPathPreview(params, context, Target200(), flags))
    return {};
  DV_SURFACEPIXELS pixels;
  if (!context.GetSurfacePixels(pixels))
    return {};
  return std::vector<uint8_t>(pixels.data, pixels.data + pixels.height * pixels.stride);
}

int DifferingBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
  if (a.size() != b.size())
    return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i)
    n += a[i] != b[i];
  return n;
}

int64_t Painted(const std::vector<uint8_t>& picture)
{
  int64_t n = 0;
  for (uint8_t byte : picture)
    n += byte != 255;
  return n;
}

// A rounded rectangle, a slanted triangle or an axis-parallel rectangle (units).
CDV_VrimObject* NewPreviewShape(int kind, double x, double y, double w, double h)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& paths = shape->GetOwnPathList();
  if (kind == 0) {
    paths.AddRoundedRectangle(CDV_Box2d{x, y, x + w, y + h}, w / 6, h / 6);
  } else if (kind == 1) {
    paths.MoveTo(0, x, y + h);
    paths.LineTo(x + w * 0.4, y);
    paths.LineTo(x + w, y + h * 0.8);
    paths.EndSubpath(1);
  } else {
    paths.AddRectangle(CDV_Box2d{x, y, x + w, y + h});
  }
  shape->RecomputeBoundsFromPaths();
  return shape;
}

}  // namespace

// Objects drawn alike share cairo paths in the preview; the picture is the one object-by-object
// drawing gives, byte for byte: a dense grid of small outlines (the object previews' case) and
// seeded scenes of overlapping shapes of several colours, opacities, widths, fill rules and cut
// actions, each with the preview's flags and with plain fill and outline.
TEST(PathPreview, SharedPathsDrawTheSamePictureAsObjectByObject)
{
  struct Case
  {
    const char* name;
    int seed;  // 0: the grid
    uint32_t flags;
  };
  const uint32_t kObjectPreview = 0x22205;  // layer-colour outlines of the cut preview
  const uint32_t kFillAndOutline = 0x3;
  const uint32_t kCutPreviewFilled = 0x2003;
  const uint32_t kHairlines = 0x1003;
  const Case cases[] = {
    {"grid, object preview", 0, kObjectPreview}, {"grid, fill and outline", 0, kFillAndOutline},
    {"scene 1, object preview", 1, kObjectPreview}, {"scene 1, fill and outline", 1, kFillAndOutline},
    {"scene 2, fill and outline", 2, kFillAndOutline}, {"scene 2, cut preview filled", 2, kCutPreviewFilled},
    {"scene 3, hairlines", 3, kHairlines}, {"scene 3, fill and outline", 3, kFillAndOutline},
    {"tall triangles beside small ones", -1, kFillAndOutline}, {"tall triangles, outlines", -1, kObjectPreview},
    {"grid of dots, object preview", -2, kObjectPreview}, {"grid of dots, fill and outline", -2, kFillAndOutline},
    {"grid of dots, cut preview filled", -2, kCutPreviewFilled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<CDV_VrimObject>> owned;
    CDV_VrimPathPreviewParams params;
    if (c.seed == -2) {
      // Outlines of about a pixel, drawn as dots, with a few larger ones among them.
      for (int i = 0; i < 1600; ++i) {
        const double x = R * (i % 40) * 0.48, y = R * (i / 40) * 0.48;
        owned.emplace_back(NewPreviewShape(i % 7 == 0 ? 1 : 0, x, y, i % 13 == 0 ? 40.0 : 12.0, 8.0));
      }
    } else if (c.seed < 0) {
      // Long slanted edges in the rows of small shapes that reach none of their pixels.
      for (int i = 0; i < 8; ++i) {
        owned.emplace_back(NewPreviewShape(1, R * 2.5 * i, 0.0, R * 1.1, R * 19.0));
        for (int k = 0; k < 30; ++k)
          owned.emplace_back(NewPreviewShape(1, R * (2.5 * i + 1.5), R * (0.63 * k + 0.05 * i), R * 0.7, R * 0.3));
      }
    } else if (c.seed == 0) {
      for (int i = 0; i < 2500; ++i) {
        const double x = R * (i % 50) * 0.48, y = R * (i / 50) * 0.48;
        owned.emplace_back(NewPreviewShape(0, x, y, 36.0, 24.0));
      }
    } else {
      uint32_t state = static_cast<uint32_t>(c.seed) * 2654435761u;
      const auto next = [&state](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
      };
      const uint32_t colours[3] = {0x2040C0u, 0x10A010u, 0x000000u};
      for (int i = 0; i < 700; ++i) {
        const double w = R * (0.1 + next(300) / 100.0), h = R * (0.1 + next(300) / 100.0);
        // Now and then an axis-parallel rectangle, which is drawn on its own.
        const int kind = next(20) == 0 ? 2 : static_cast<int>(next(2));
        CDV_VrimObject* o = NewPreviewShape(kind, R * next(2000) / 100.0,
                                            R * next(2000) / 100.0, w, h);
        CDV_Color fill, stroke;
        fill.SetFromRgbValue(colours[next(3)]);
        stroke.SetFromRgbValue(colours[next(2) * 2]);
        o->SetFillColor(fill);
        o->SetStrokeColor(stroke);
        o->m_dFillAlpha = next(4) == 0 ? 0.5 : 1.0;
        o->m_dStrokeWidth = (c.seed == 3 ? 1.0 : 1.0 + 6.0 * next(3));
        o->m_nStrokeJoin = static_cast<int32_t>(next(3));
        o->m_nStrokeCap = static_cast<int32_t>(next(3));
        o->m_nFillRule = static_cast<int32_t>(next(2));
        o->m_nCutDrawType = static_cast<int32_t>(next(3));
        owned.emplace_back(o);
      }
    }
    for (const auto& o : owned)
      AddPathPreviewObject(params, o.get(), false);
    const std::vector<uint8_t> shared = DrawnByPreview(params, c.flags);
    const std::vector<uint8_t> oneByOne = DrawnOneByOne(params, c.flags);
    ASSERT_EQ(shared.size(), 200u * 200u * 4u);
    EXPECT_GT(Painted(oneByOne), 10000);
    EXPECT_EQ(DifferingBytes(shared, oneByOne), 0);
  }
}

namespace {

// Differences between two pictures of the same size, per pixel the largest of its colour bytes.
struct PictureDifference
{
  int differing = 0;
  int overSixteen = 0;
  int largest = 0;
  int paintedInSecond = 0;
};

PictureDifference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
  PictureDifference d;
  for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
    int worst = 0;
    for (size_t k = 0; k < 3; ++k)
      worst = std::max(worst, std::abs(a[i + k] - b[i + k]));
    d.differing += worst > 0;
    d.overSixteen += worst > 16;
    d.largest = std::max(d.largest, worst);
    d.paintedInSecond += b[i] != 255 || b[i + 1] != 255 || b[i + 2] != 255;
  }
  return d;
}

// The curves and lines of the context's current path.
std::pair<int, int> CurvesAndLines(CDV_DrawContext& context)
{
  cairo_path_t* path = cairo_copy_path(context.GetCairo());
  int curves = 0, lines = 0;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    curves += path->data[i].header.type == CAIRO_PATH_CURVE_TO;
    lines += path->data[i].header.type == CAIRO_PATH_LINE_TO;
  }
  cairo_path_destroy(path);
  return {curves, lines};
}

}  // namespace

// In the preview an object whose box is within a pixel and a half both ways is drawn as that box
// (its outline, one pixel wide, covers it whole); a larger one keeps its curves. The preview
// leaves the context drawing every path in full.
TEST(PathPreview, ObjectsWithinAPixelAndAHalfAreDrawnAsTheirBoxes)
{
  EXPECT_EQ(kVrimPreviewDotPixels, 1.5);
  struct Case
  {
    double pixels;  // the rounded rectangle's width and height at the preview's scale
    bool dot;
    int curves, lines;
  };
  const Case cases[] = {{1.0, true, 0, 3}, {1.45, true, 0, 3}, {1.55, false, 4, 3}, {6.0, false, 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    std::unique_ptr<CDV_VrimObject> object(NewPreviewShape(0, 0.0, 0.0, 100.0, 100.0));
    CDV_DrawContext context;
    ASSERT_TRUE(context.Create(200, 200, 1));
    context.Scale(c.pixels / 100.0, c.pixels / 100.0);
    context.m_fDotPathPixels = kVrimPreviewDotPixels;
    EXPECT_EQ(object->DrawsAsDot(&context), c.dot);
    cairo_new_path(context.GetCairo());
    object->AddDrawPath(&context);
    EXPECT_EQ(CurvesAndLines(context), std::make_pair(c.curves, c.lines));
    context.m_fDotPathPixels = 0.0;
    EXPECT_FALSE(object->DrawsAsDot(&context));
  }
  std::unique_ptr<CDV_VrimObject> object(NewPreviewShape(0, 0.0, 0.0, 100.0, 100.0));
  CDV_VrimPathPreviewParams params;
  AddPathPreviewObject(params, object.get(), false);
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 1));
  ASSERT_TRUE(DrawPathPreview(params, context, Target200(), 0x22205));
  EXPECT_EQ(context.m_fDotPathPixels, 0.0);
}

// 1,000 rounded outlines of 1.4 by 0.9 pixels (the preview benchmark's first rows): drawn as dots
// the picture stays within an eighth of full scale of the full outlines in every pixel, and
// within a sixteenth in all but a sixth of the painted pixels.
TEST(PathPreview, DotsStayCloseToTheFullOutlines)
{
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  CDV_VrimPathPreviewParams params;
  for (int i = 0; i < 1000; ++i) {
    const double x = R * (i % 100) * 0.48, y = R * (i / 100) * 0.48;
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + 36.0, y + 24.0}, 6.0, 6.0);
    shape->RecomputeBoundsFromPaths();
    owned.emplace_back(shape);
    AddPathPreviewObject(params, owned.back().get(), false);
  }
  const uint32_t kObjectPreview = 0x22205;
  const std::vector<uint8_t> dots = DrawnByPreview(params, kObjectPreview);
  const std::vector<uint8_t> full = DrawnOneByOne(params, kObjectPreview, 0.0);
  ASSERT_EQ(dots.size(), 200u * 200u * 4u);
  const PictureDifference d = Compare(dots, full);
  const int painted = d.paintedInSecond;
  std::cout << d.differing << " of " << painted << " painted pixels differ, " << d.overSixteen
            << " by more than 16, at most by " << d.largest << "\n";
  EXPECT_GT(d.differing, 0);
  EXPECT_LE(d.largest, 32);
  EXPECT_LE(d.overSixteen * 6, painted);
  EXPECT_EQ(DifferingBytes(DrawnOneByOne(params, kObjectPreview), dots), 0);
}
