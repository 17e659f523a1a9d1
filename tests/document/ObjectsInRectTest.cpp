// Fitting several objects into a rectangle: the common box, the centred uniform fit and the
// drawing clipped to the rectangle.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectsInRect.h"
#include "document/ObjectTestShapes.h"
#include "ui/CDV_DrawContext.h"

namespace objects_in_rect_test {

TEST(ObjectsInRect, UnionSkipsNullAndEmptyBoxes)
{
  std::unique_ptr<CDV_VrimObject> a(vrimtest::NewRect(1, 1, 1, 1));
  std::unique_ptr<CDV_VrimObject> b(vrimtest::NewRect(4, 2, 2, 3));
  std::unique_ptr<CDV_VrimObject> empty(new CDV_VrimObject());
  CDV_Box2d box;
  EXPECT_FALSE(GetObjectsUnionBounds({nullptr, empty.get()}, box));
  ASSERT_TRUE(GetObjectsUnionBounds({a.get(), nullptr, empty.get(), b.get()}, box));
  const double k = g_dUnitsPerInch;
  EXPECT_DOUBLE_EQ(box.minX, 1 * k);
  EXPECT_DOUBLE_EQ(box.minY, 1 * k);
  EXPECT_DOUBLE_EQ(box.maxX, 6 * k);
  EXPECT_DOUBLE_EQ(box.maxY, 5 * k);
}

TEST(ObjectsInRect, FitsCentred)
{
  struct Case
  {
    CDV_Box2d box;
    double left, top, width, height;
    double scale, x, y;
  };
  const Case cases[] = {
      {{0, 0, 2, 1}, 10, 10, 100, 100, 50, 10, 35},     // wide: centred vertically
      {{10, 20, 11, 24}, 0, 0, 100, 100, 25, -212.5, -500},  // tall: centred horizontally
  };
  for (const Case& c : cases) {
    double scale = 0, x = 0, y = 0;
    ASSERT_TRUE(FitBoxToRect(c.box, c.left, c.top, c.width, c.height, scale, x, y));
    EXPECT_DOUBLE_EQ(scale, c.scale);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
  double scale = 0, x = 0, y = 0;
  EXPECT_FALSE(FitBoxToRect(CDV_Box2d{0, 0, 1, 1}, 0, 0, 0, 10, scale, x, y));
}

TEST(ObjectsInRect, DrawsInsideTheRectangleOnly)
{
  std::unique_ptr<CDV_VrimObject> a(vrimtest::NewRect(0, 0, 1, 1));
  a->m_nStrokeType = 1;
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(60, 60, 1));
  ctx.FillAll(0xFFFFFF);
  DrawObjectsInRect({a.get()}, &ctx, DV_RECT{10, 10, 50, 50});
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(ctx.GetSurfacePixels(pixels));
  auto at = [&](int x, int y) {
    uint32_t v = 0;
    std::memcpy(&v, pixels.data + y * pixels.stride + x * 4, 4);
    return v & 0xFFFFFF;
  };
  // Outside the rectangle nothing changes; the square's edges lie on the rectangle's border.
  EXPECT_EQ(at(5, 30), 0xFFFFFFu);
  EXPECT_EQ(at(55, 30), 0xFFFFFFu);
  bool inked = false;
  for (int y = 10; y < 50 && !inked; ++y)
    inked = at(10, y) != 0xFFFFFFu;
  EXPECT_TRUE(inked);
  DrawObjectsInRect({a.get()}, nullptr, DV_RECT{10, 10, 50, 50});  // no context: nothing
}

}  // namespace objects_in_rect_test
