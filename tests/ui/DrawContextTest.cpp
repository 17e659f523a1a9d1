// The drawing context: surface kinds and their creation, state, paths, fills, gradients and
// cairo text.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_Point.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FontInfo.h"

namespace draw_context_test {

namespace {

// Pixel (x, y) of a 32-bit surface as stored: blue, green, red, alpha.
struct Bgra
{
  int b, g, r, a;
};

Bgra PixelAt(CDV_DrawContext& dc, int x, int y)
{
  dc.Flush();
  DV_SURFACEPIXELS px;
  EXPECT_TRUE(dc.GetSurfacePixels(px));
  const uint8_t* p = px.data + y * px.stride + x * 4;
  return Bgra{p[0], p[1], p[2], p[3]};
}

int AlphaAt(CDV_DrawContext& dc, int x, int y)
{
  return PixelAt(dc, x, y).a;
}

// A gradient record with the fields the drawing context reads.
struct TestStop
{
  float m_fOffset;
  CDV_Color m_color;
  float m_fOpacity;
};

struct TestGradient
{
  TestGradient(uint32_t from, uint32_t to, float opacity)
  {
    for (int i = 0; i < 2; ++i)
    {
      auto* stop = new TestStop{static_cast<float>(i), CDV_Color(), opacity};
      stop->m_color.SetFromRgbValue(i == 0 ? from : to);
      m_vStops.push_back(stop);
    }
  }
  TestGradient(const TestGradient&) = delete;
  TestGradient& operator=(const TestGradient&) = delete;
  ~TestGradient()
  {
    for (TestStop* stop : m_vStops)
      delete stop;
  }
  std::vector<TestStop*> m_vStops;
  int32_t m_nKind = 0;
  CDV_Point m_ptDraw[2];
  CDV_Point m_ptDrawRadius[2];
};

// The lighter record, whose Update runs before its points are read.
struct TestUpdatingGradient : TestGradient
{
  using TestGradient::TestGradient;
  void Update()
  {
    ++updates;
    m_nKind = 1;
    m_ptDraw[0] = m_ptDraw[1] = CDV_Point(20, 20);
    m_ptDrawRadius[0] = CDV_Point(20, 20);
    m_ptDrawRadius[1] = CDV_Point(40, 20);
  }
  int updates = 0;
};

}  // namespace

TEST(DrawContext, ConstructedEmpty)
{
  CDV_DrawContext dc;
  EXPECT_FALSE(dc.IsValid());
  EXPECT_EQ(dc.GetKind(), 0);
  EXPECT_EQ(dc.GetSaveDepth(), 0);
  EXPECT_EQ(dc.m_fResolutionX, 96.0);
  EXPECT_EQ(dc.m_fResolutionY, 96.0);
  EXPECT_EQ(dc.m_fUserFactor, 1.0);
  EXPECT_EQ(dc.m_nReserved, 1);
  dc.MoveTo(1, 1);  // ignored without a surface
  dc.Fill(0);
}

TEST(DrawContext, CreateClampsEachSide)
{
  struct Case
  {
    int64_t w, h, expectW, expectH;
  };
  for (const Case& c : {Case{0, -5, 1, 1}, Case{40000, 10, 32767, 10}, Case{1, 2, 1, 2}})
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(c.w, c.h, 1));
    EXPECT_TRUE(dc.IsValid());
    EXPECT_EQ(dc.GetRect(), (DV_RECT{0, 0, c.expectW, c.expectH}));
    EXPECT_EQ(cairo_image_surface_get_width(dc.GetSurface()), c.expectW);
    EXPECT_EQ(cairo_image_surface_get_height(dc.GetSurface()), c.expectH);
  }
}

TEST(DrawContext, KindTableGivesFormatsAndDepths)
{
  struct Case
  {
    uint32_t kind;
    cairo_format_t format;
    int64_t depth;
    bool graphicsContext;
  };
  const Case cases[] = {
      {1, CAIRO_FORMAT_ARGB32, 32, false}, {2, CAIRO_FORMAT_RGB24, 24, true},
      {5, CAIRO_FORMAT_A8, 8, false},      {6, CAIRO_FORMAT_ARGB32, 32, true},
      {7, CAIRO_FORMAT_RGB24, 24, true},   {8, CAIRO_FORMAT_ARGB32, 32, false},
  };
  for (const Case& c : cases)
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(8, 4, c.kind)) << c.kind;
    EXPECT_EQ(cairo_image_surface_get_format(dc.GetSurface()), c.format) << c.kind;
    EXPECT_EQ(dc.GetBitDepth(), c.depth) << c.kind;
    EXPECT_EQ(dc.GetCGContext() != nullptr, c.graphicsContext) << c.kind;
    EXPECT_EQ(cairo_get_fill_rule(dc.GetCairo()), CAIRO_FILL_RULE_EVEN_ODD);
  }
  // Kind 6 over a caller's graphics context records 24 bits and uses that context.
  CDV_DrawContext target;
  ASSERT_TRUE(target.Create(8, 4, 2));
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(8, 4, 6, target.GetCGContext()));
  EXPECT_EQ(dc.GetBitDepth(), 24);
  EXPECT_EQ(dc.GetCGContext(), target.GetCGContext());
}

TEST(DrawContext, InertKindsDrawNothing)
{
  for (uint32_t kind : {3u, 4u})
  {
    CDV_DrawContext dc;
    EXPECT_TRUE(dc.Create(10, 10, kind));
    EXPECT_FALSE(dc.IsValid());
    EXPECT_EQ(dc.GetBitDepth(), 24);
    EXPECT_NE(dc.GetCairo(), nullptr);
    dc.FillAll(0x0000FF);
    dc.AddRect(0, 0, 5, 5);
    dc.Fill(0);
    bool isCopy = true;
    EXPECT_EQ(dc.GetPixelData(isCopy), nullptr);
    EXPECT_FALSE(isCopy);
  }
}

TEST(DrawContext, KindOutsideTableFailsAtNewSizeAndKeepsAtSameSize)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(10, 10, 1));
  EXPECT_TRUE(dc.Create(10, 10, 9));  // the size of the existing surface: kept
  EXPECT_TRUE(dc.IsValid());
  EXPECT_EQ(dc.GetKind(), 9);

  EXPECT_FALSE(dc.Create(20, 20, 9));
  EXPECT_FALSE(dc.IsValid());
  EXPECT_EQ(dc.GetKind(), 9);
  EXPECT_EQ(dc.GetRect(), (DV_RECT{0, 0, 20, 20}));
  EXPECT_EQ(dc.GetBitDepth(), 24);
}

TEST(DrawContext, SameSizeKeepsSurfaceForKindsOfTheSamePixels)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(6, 6, 1));
  dc.FillAll(0x0000FF);
  cairo_surface_t* surface = dc.GetSurface();
  ASSERT_TRUE(dc.Create(6, 6, 5));
  EXPECT_EQ(dc.GetSurface(), surface);
  EXPECT_EQ(dc.GetBitDepth(), 32);
  EXPECT_EQ(dc.GetKind(), 5);
  EXPECT_EQ(PixelAt(dc, 3, 3).r, 255);  // contents kept
}

TEST(DrawContext, SameSizeWithAnotherSortOfPixelsIsMadeAnew)
{
  // An image surface re-created as the canvas kind gets the canvas bitmap that kind reads.
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(6, 4, 1));
  ASSERT_TRUE(dc.Create(6, 4, 7));
  EXPECT_EQ(dc.GetBitDepth(), 24);
  bool isCopy = true;
  uint8_t* data = dc.GetPixelData(isCopy);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data, dc.GetPixelBuffer());
  EXPECT_EQ(dc.GetStride(), 24);
  dc.FillAll(0x00FF00);
  dc.Flush();
  EXPECT_EQ(data[1], 255);

  // A view bitmap re-created as an image kind becomes a 32-bit image surface.
  ASSERT_TRUE(dc.Create(6, 4, 2));
  ASSERT_TRUE(dc.Create(6, 4, 1));
  EXPECT_EQ(dc.GetBitDepth(), 32);
  EXPECT_EQ(cairo_image_surface_get_format(dc.GetSurface()), CAIRO_FORMAT_ARGB32);
}

TEST(DrawContext, SurfaceThatCannotBeMadeIsReportedAndInvalid)
{
  for (uint32_t kind : {1u, 2u, 6u, 7u, 8u})
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(4, 4, 1));
    EXPECT_FALSE(dc.Create(32767, 32767, kind)) << kind;
    EXPECT_FALSE(dc.IsValid()) << kind;
    EXPECT_EQ(dc.GetCairo(), nullptr);
    bool isCopy = false;
    EXPECT_EQ(dc.GetPixelData(isCopy), nullptr);
    // Drawing and pixel writes do nothing instead of writing through a null pointer.
    dc.FillAll(0xFFFFFF);
    CDV_Image image;
    ASSERT_TRUE(image.Create(2, 2, 24, nullptr, false));
    dc.DrawImage(image, 0, 0, false);
    std::unique_ptr<CDV_Image> copy(dc.CreateImage());
    EXPECT_EQ(copy->m_nWidth, 0);
    // A later request of a sane size works again.
    EXPECT_TRUE(dc.Create(32767, 2, kind));
    EXPECT_TRUE(dc.IsValid());
  }
}

TEST(DrawContext, FillRules)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(20, 20, 1));
  // Even-odd after Create: the inner rectangle is a hole.
  dc.SetColor(0x0000FF);
  dc.AddRect(0, 0, 20, 20);
  dc.AddRect(5, 5, 10, 10);
  dc.Fill(0);
  EXPECT_EQ(AlphaAt(dc, 10, 10), 0);
  EXPECT_EQ(AlphaAt(dc, 2, 2), 255);

  // Non-zero winding with both rectangles drawn the same way round: no hole.
  dc.Clear();
  dc.SetFillRule(0);
  dc.AddRect(0, 0, 20, 20);
  dc.AddRect(5, 5, 10, 10);
  dc.Fill(0);
  EXPECT_EQ(AlphaAt(dc, 10, 10), 255);

  // An unknown rule changes nothing.
  dc.SetFillRule(2);
  EXPECT_EQ(cairo_get_fill_rule(dc.GetCairo()), CAIRO_FILL_RULE_WINDING);
  dc.SetFillRule(1);
  dc.SetFillRule(7);
  EXPECT_EQ(cairo_get_fill_rule(dc.GetCairo()), CAIRO_FILL_RULE_EVEN_ODD);
}

TEST(DrawContext, LineStyles)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(10, 10, 1));
  cairo_t* cr = dc.GetCairo();
  dc.SetLineStyle(1);
  ASSERT_EQ(cairo_get_dash_count(cr), 2);
  double dashes[2] = {0, 0};
  cairo_get_dash(cr, dashes, nullptr);
  EXPECT_EQ(dashes[0], 2.0);
  EXPECT_EQ(dashes[1], 2.0);
  dc.SetLineStyle(5);
  EXPECT_EQ(cairo_get_dash_count(cr), 2);
  dc.SetLineStyle(0);
  EXPECT_EQ(cairo_get_dash_count(cr), 0);
  dc.SetLineStyle(5);
  EXPECT_EQ(cairo_get_dash_count(cr), 0);
  dc.DashedLineTo(3, 3, 4.0);
  cairo_get_dash(cr, dashes, nullptr);
  EXPECT_EQ(dashes[0], 4.0);
}

TEST(DrawContext, RotateTurnsXAxisDownward)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(10, 10, 1));
  dc.Rotate(90);
  double x = 10, y = 0;
  cairo_user_to_device(dc.GetCairo(), &x, &y);
  EXPECT_NEAR(x, 0.0, 1e-9);
  EXPECT_NEAR(y, 10.0, 1e-9);
}

TEST(DrawContext, SaveDepthCounts)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(10, 10, 1));
  dc.Save();
  EXPECT_TRUE(dc.PushClip(false));
  EXPECT_EQ(dc.GetSaveDepth(), 2);
  dc.Clear();
  dc.ReplaceAll(0x123456, 0.5);
  dc.FillRectAlpha(DV_RECT{0, 0, 2, 2}, 0x000000FFu, 0.5);
  EXPECT_EQ(dc.GetSaveDepth(), 2);
  dc.Restore();
  dc.Restore();
  EXPECT_EQ(dc.GetSaveDepth(), 0);
}

TEST(DrawContext, ColoursAndPenColour)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(4, 4, 1));
  dc.SetColor(0x00FF8000);  // red 0, green 0x80, blue 0xFF
  EXPECT_DOUBLE_EQ(dc.m_penColor.fBlue, 1.0);
  EXPECT_DOUBLE_EQ(dc.m_penColor.fGreen, 128 / 255.0);
  dc.AddRect(0, 0, 4, 4);
  dc.Fill(0);
  const Bgra p = PixelAt(dc, 1, 1);
  EXPECT_EQ(p.b, 255);
  EXPECT_EQ(p.g, 128);
  EXPECT_EQ(p.r, 0);

  CDV_Color green;
  green.SetFromRgbValue(0x0000FF00);
  dc.SetColorAlpha(green, 0.5);  // the pen colour stays
  EXPECT_DOUBLE_EQ(dc.m_penColor.fBlue, 1.0);
  dc.SetGray(255);
  EXPECT_DOUBLE_EQ(dc.m_penColor.fBlue, 1.0);
  dc.ReplaceAll(0x000000FF, 0.5);
  const Bgra q = PixelAt(dc, 0, 0);
  EXPECT_NEAR(q.a, 128, 1);
  EXPECT_NEAR(q.r, 128, 1);  // premultiplied red at half alpha
}

TEST(DrawContext, GradientStopAlphaFromLuminanceOrOpacity)
{
  struct Case
  {
    int flags;
    double expectedAlpha;  // the stop's alpha times the opacity argument
  };
  for (const Case& c : {Case{2, 1.0 * 0.5}, Case{0, 0.3 * 0.5}, Case{3, 1.0 * 0.5}})
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(20, 10, 1));
    TestGradient gradient(0xFFFFFF, 0xFFFFFF, 0.3f);
    gradient.m_ptDraw[1] = CDV_Point(20, 0);
    dc.AddRect(0, 0, 20, 10);
    const int64_t depth = dc.GetSaveDepth();
    dc.FillGradient(gradient, c.flags, 0.5);
    EXPECT_EQ(dc.GetSaveDepth(), depth);
    EXPECT_NEAR(AlphaAt(dc, 10, 5), c.expectedAlpha * 255, 1.0) << c.flags;
    EXPECT_EQ(cairo_has_current_point(dc.GetCairo()) != 0, (c.flags & 1) != 0) << c.flags;
  }
}

TEST(DrawContext, RadialGradientUsesDrawnRadiusPoints)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(40, 40, 1));
  TestUpdatingGradient gradient(0x000000, 0xFFFFFF, 1.0f);  // radial once updated
  dc.AddRect(0, 0, 40, 40);
  dc.FillGradient(gradient, 0, 1.0);
  EXPECT_EQ(gradient.updates, 1);
  EXPECT_LT(PixelAt(dc, 20, 20).r, 20);   // centre: black
  EXPECT_GT(PixelAt(dc, 39, 20).r, 235);  // on the end circle: white
  EXPECT_NEAR(PixelAt(dc, 30, 20).r, 128, 14);
}

TEST(DrawContext, DrawTextInRectAlignsOnBottomEdge)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(120, 30, 1));
  CDV_FontInfo font;
  font.SetSize(14);
  dc.SetFont(font);
  cairo_text_extents_t extents{};
  cairo_text_extents(dc.GetCairo(), "HHH", &extents);
  ASSERT_GT(extents.width, 10.0);
  dc.SetColor(0x000000);
  dc.DrawTextInRect("HHH", DV_RECT{10, 0, 110, 20}, 1);
  EXPECT_EQ(dc.GetSaveDepth(), 0);
  // Ink bounds of what was drawn.
  int left = 1000, right = -1, bottom = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x)
      if (AlphaAt(dc, x, y) > 128)
      {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  const double start = 10 + 100 * 0.5 - 0.5 * extents.width;
  EXPECT_NEAR(left, start + extents.x_bearing, 1.5);
  EXPECT_NEAR(right + 1, start + extents.x_bearing + extents.width, 1.5);
  EXPECT_EQ(bottom, 19);  // "H" sits on the baseline y = 20
}

TEST(DrawContext, InvalidUtf8TextKeepsTheContextUsable)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(40, 20, 1));
  dc.DrawTextInRect("bad \xFF\xFE text", DV_RECT{0, 0, 40, 18}, 0);
  dc.DrawText(CDV_String("more \xC0"), 2, 10);
  EXPECT_EQ(cairo_status(dc.GetCairo()), CAIRO_STATUS_SUCCESS);
}

TEST(DrawContext, RoundRectAndTriangleOutlines)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(40, 40, 1));
  dc.FillRoundRect(DV_RECT{0, 0, 40, 40}, 0x0000FFu, 10);
  EXPECT_EQ(AlphaAt(dc, 20, 20), 255);
  EXPECT_EQ(AlphaAt(dc, 0, 0), 0);     // the corner is cut
  EXPECT_EQ(AlphaAt(dc, 20, 0), 255);  // the top edge is straight

  dc.Clear();
  dc.AddTriangle(DV_RECT{0, 0, 40, 40}, 0);  // apex at the middle of the left edge
  dc.Fill(0);
  EXPECT_EQ(AlphaAt(dc, 38, 2), 255);
  EXPECT_EQ(AlphaAt(dc, 2, 2), 0);
  dc.AddTriangle(DV_RECT{0, 0, 40, 40}, 1);  // no such direction: nothing added
  EXPECT_FALSE(cairo_has_current_point(dc.GetCairo()));
}

TEST(DrawContext, SunkenFrameColours)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(20, 20, 1));
  dc.FillAll(0x00FF00);  // green background shows where nothing was drawn
  dc.DrawSunkenFrame(DV_RECT{2, 2, 17, 17});
  // The dark and the black line share the top-left corner area; the half-pixel lines at
  // x + 1.5 cover pixel column 3 exactly.
  const Bgra black = PixelAt(dc, 3, 10);
  EXPECT_EQ(black.r, 0);
  EXPECT_EQ(black.g, 0);
  const Bgra light = PixelAt(dc, 15, 10);  // x = r - 1.5 = 15.5 covers column 15
  EXPECT_EQ(light.r, 195);
  EXPECT_EQ(light.g, 195);
}

}  // namespace draw_context_test
