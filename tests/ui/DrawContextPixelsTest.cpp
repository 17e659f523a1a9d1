// Pixel exchange of the drawing context: graphics-context bridge, copies, bitmaps, PNG files,
// thumbnails and text lines.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FontInfo.h"
#include "ui/CDV_Icon.h"

namespace draw_context_pixels_test {

namespace {

const uint8_t* SurfacePixel(CDV_DrawContext& dc, int x, int y)
{
  dc.Flush();
  DV_SURFACEPIXELS px;
  EXPECT_TRUE(dc.GetSurfacePixels(px));
  return px.data + y * px.stride + x * 4;
}

// Writes one stored pixel (b, g, r, a) into a 32-bit surface.
void PutPixel(CDV_DrawContext& dc, int x, int y, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
  dc.Flush();
  bool isCopy = true;
  uint8_t* data = dc.GetPixelData(isCopy);
  ASSERT_NE(data, nullptr);
  uint8_t* p = data + y * dc.GetStride() + x * 4;
  p[0] = b;
  p[1] = g;
  p[2] = r;
  p[3] = a;
  dc.MarkDirty();
}

std::unique_ptr<CDV_ImagePng> LoadPng(const std::string& path)
{
  auto png = std::make_unique<CDV_ImagePng>();
  EXPECT_TRUE(png->LoadFile(CDV_Path(path))) << path;
  return png;
}

}  // namespace

TEST(DrawContextPixels, CreateImageUndoesPremultiplication)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(3, 1, 1));
  PutPixel(dc, 0, 0, 64, 32, 16, 128);
  PutPixel(dc, 1, 0, 0, 0, 0, 0);
  PutPixel(dc, 2, 0, 10, 20, 30, 255);
  std::unique_ptr<CDV_Image> image(dc.CreateImage());
  ASSERT_EQ(image->m_nWidth, 3);
  ASSERT_EQ(image->m_nBitsPerPixel, 32);
  const uint8_t expected[12] = {31, 63, 127, 128, 0, 0, 0, 0, 30, 20, 10, 255};
  EXPECT_EQ(0, std::memcmp(image->m_pPixels, expected, 12));

  CDV_Image copy;
  EXPECT_TRUE(dc.CopyToImage(copy));
  const uint8_t straight[4] = {16, 32, 64, 128};  // as stored, not undone
  EXPECT_EQ(0, std::memcmp(copy.m_pPixels, straight, 4));

  CDV_Image mask;
  EXPECT_TRUE(dc.CreateMaskImage(mask));
  ASSERT_EQ(mask.m_nBitsPerPixel, 8);
  EXPECT_EQ(mask.m_pPixels[0], 0);
  EXPECT_EQ(mask.m_pPixels[1], 255);
}

TEST(DrawContextPixels, OnlyThirtyTwoBitImageSurfacesGiveBitmaps)
{
  for (uint32_t kind : {2u, 5u, 6u, 7u})
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(4, 4, kind));
    std::unique_ptr<CDV_Image> image(dc.CreateImage());
    EXPECT_EQ(image->m_nWidth, 0) << kind;
  }
  CDV_DrawContext view;
  ASSERT_TRUE(view.Create(4, 4, 2));
  bool isCopy = true;
  EXPECT_EQ(view.GetPixelData(isCopy), nullptr);
  EXPECT_EQ(view.GetStride(), 0);
}

TEST(DrawContextPixels, DrawImageClipsAndFlips)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(4, 4, 1));
  // A 24-bit 5 x 5 image whose pixel (x, y) is (x, y, 200).
  CDV_Image image;
  ASSERT_TRUE(image.Create(5, 5, 24, nullptr, false));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
    {
      uint8_t* p = image.GetPixelPtr(x, y);
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 200;
    }
  dc.DrawImage(image, -3, -3, false);
  const uint8_t* p = SurfacePixel(dc, 1, 1);  // image pixel (4, 4)
  EXPECT_EQ(p[2], 4);
  EXPECT_EQ(p[1], 4);
  EXPECT_EQ(p[0], 200);
  EXPECT_EQ(p[3], 255);
  EXPECT_EQ(SurfacePixel(dc, 2, 2)[3], 0);  // outside the image's part

  dc.Clear();
  dc.DrawImage(image, 4, 0, false);  // beyond the right edge
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(SurfacePixel(dc, x, y)[3], 0);

  // Bottom-up: the image's second stored row lands on row y of a 2-row image.
  CDV_Image two;
  ASSERT_TRUE(two.Create(1, 2, 32, nullptr, false));
  const uint8_t rows[8] = {10, 0, 0, 255, 20, 0, 0, 255};
  std::memcpy(two.m_pPixels, rows, 8);
  dc.DrawImage(two, 0, 1, true);
  EXPECT_EQ(SurfacePixel(dc, 0, 1)[2], 20);
  EXPECT_EQ(SurfacePixel(dc, 0, 2)[2], 10);

  // 32-bit pixels are premultiplied on the way in.
  CDV_Image half;
  ASSERT_TRUE(half.Create(1, 1, 32, nullptr, false));
  const uint8_t px[4] = {200, 100, 50, 128};
  std::memcpy(half.m_pPixels, px, 4);
  dc.DrawImage(half, 3, 3, false);
  p = SurfacePixel(dc, 3, 3);
  EXPECT_EQ(p[2], 200 * 128 / 255);
  EXPECT_EQ(p[0], 50 * 128 / 255);

  // Source rectangles partly outside the image are cut to it.
  dc.Clear();
  dc.DrawImageRect(image, DV_RECT{3, 3, 9, 9}, 0, 0, false);
  EXPECT_EQ(SurfacePixel(dc, 1, 1)[2], 4);
  EXPECT_EQ(SurfacePixel(dc, 2, 2)[3], 0);
}

TEST(DrawContextPixels, BlitRectWithNullRectanglesCopiesEverything)
{
  CDV_DrawContext a, b;
  ASSERT_TRUE(a.Create(5, 5, 1));
  ASSERT_TRUE(b.Create(5, 5, 1));
  a.FillRect(DV_RECT{1, 1, 3, 4}, 0x0000FFu);
  a.BlitRect(nullptr, b, nullptr);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(SurfacePixel(b, x, y)[3], SurfacePixel(a, x, y)[3]) << x << "," << y;
  EXPECT_EQ(cairo_pattern_get_type(cairo_get_source(b.GetCairo())), CAIRO_PATTERN_TYPE_SOLID);

  // BlitTo: the 2 x 2 block at (1, 1) lands at (3, 0).
  CDV_DrawContext c;
  ASSERT_TRUE(c.Create(5, 5, 1));
  a.BlitTo(c, 3, 0, 1, 1, 2, 2);
  EXPECT_EQ(SurfacePixel(c, 3, 0)[2], 255);
  EXPECT_EQ(SurfacePixel(c, 4, 1)[2], 255);
  EXPECT_EQ(SurfacePixel(c, 2, 0)[3], 0);
  EXPECT_EQ(SurfacePixel(c, 3, 2)[3], 0);
}

TEST(DrawContextPixels, DrawToCGContextPutsTheTopRowAtTheTop)
{
  CDV_DrawContext view;  // the target: 50 x 300
  ASSERT_TRUE(view.Create(50, 300, 2));
  view.FillAll(0x00FF00);
  CDV_DrawContext bitmap;  // 100 pixels high
  ASSERT_TRUE(bitmap.Create(20, 100, 2));
  bitmap.FillAll(0x0000FF);
  bitmap.DrawToCGContext(view.GetCGContext(), 50, 300);
  view.MarkDirty();
  EXPECT_EQ(SurfacePixel(view, 5, 0)[2], 255);
  EXPECT_EQ(SurfacePixel(view, 5, 99)[2], 255);
  EXPECT_EQ(SurfacePixel(view, 5, 100)[1], 255);  // below the bitmap: untouched
  EXPECT_EQ(SurfacePixel(view, 25, 0)[1], 255);   // right of it as well

  // Without a graphics context nothing is drawn.
  CDV_DrawContext plain;
  ASSERT_TRUE(plain.Create(20, 20, 1));
  EXPECT_EQ(plain.CreateCGImage(), nullptr);
  bitmap.DrawToCGContext(static_cast<CDV_CGContext*>(nullptr), 10, 10);

  // A rectangle of the bitmap scaled into the target.
  view.FillAll(0x00FF00);
  bitmap.FillRect(DV_RECT{0, 0, 10, 10}, 0xFF0000u);
  bitmap.DrawRectToCGContext(DV_RECT{0, 0, 10, 10}, view.GetCGContext(), DV_RECT{10, 10, 40, 40});
  view.MarkDirty();
  EXPECT_EQ(SurfacePixel(view, 12, 12)[0], 255);
  EXPECT_EQ(SurfacePixel(view, 38, 38)[0], 255);
  EXPECT_EQ(SurfacePixel(view, 41, 41)[1], 255);
}

TEST(DrawContextPixels, DrawIconThroughTheGraphicsContext)
{
  std::unique_ptr<CDV_Icon> icon(CDV_Icon::CreateColorSwatchIcon(0x0000FF, 16));
  ASSERT_TRUE(icon);
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(10, 10, 2));
  dc.FillAll(0xFFFFFF);
  dc.DrawIcon(*icon, 2, 2, 4, 4);
  EXPECT_EQ(SurfacePixel(dc, 2, 2)[1], 0);
  EXPECT_EQ(SurfacePixel(dc, 5, 5)[2], 255);
  EXPECT_EQ(SurfacePixel(dc, 6, 6)[1], 255);  // outside: still white
}

TEST(DrawContextPixels, SavePngOfEveryKindWritesWholePixels)
{
  vrimtest::TempDir dir;
  struct Case
  {
    uint32_t kind;
    int bits;      // depth of the loaded PNG
    uint8_t red;   // red sample of the first pixel
  };
  for (const Case& c : {Case{1, 32, 255}, Case{2, 32, 255}, Case{6, 32, 255}, Case{7, 32, 255},
                        Case{8, 32, 255}})
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(5, 3, c.kind));
    dc.FillAll(0x0000FF);
    const std::string path = dir.File("k" + std::to_string(c.kind) + ".png");
    ASSERT_TRUE(dc.SavePng(CDV_Path(path))) << c.kind;
    auto png = LoadPng(path);
    ASSERT_EQ(png->m_nWidth, 5);
    ASSERT_EQ(png->m_nHeight, 3);
    EXPECT_EQ(png->m_nBitsPerPixel, c.bits);
    for (int i = 0; i < 15; ++i)
    {
      EXPECT_EQ(png->m_pPixels[i * 4], c.red) << c.kind << " pixel " << i;
      EXPECT_EQ(png->m_pPixels[i * 4 + 1], 0) << c.kind;
      EXPECT_EQ(png->m_pPixels[i * 4 + 3], 255) << c.kind;
    }
    EXPECT_EQ(png->m_nResolutionX, 96);
  }

  // Alpha only: each row is written without the surface's row padding (stride 8 for width 5).
  CDV_DrawContext mask;
  ASSERT_TRUE(mask.Create(5, 2, 5));
  mask.PaintColor(0x000000u, 0.5);
  const std::string path = dir.File("a8.png");
  ASSERT_TRUE(mask.SavePng(CDV_Path(path)));
  auto png = LoadPng(path);
  ASSERT_EQ(png->m_nBitsPerPixel, 24);
  for (int i = 0; i < 10; ++i)
    EXPECT_NEAR(png->m_pPixels[i * 3], 128, 1) << i;

  // Premultiplied pixels are undone and the resolution is written.
  CDV_DrawContext half;
  ASSERT_TRUE(half.Create(1, 1, 1));
  PutPixel(half, 0, 0, 64, 32, 16, 128);
  half.m_fResolutionX = half.m_fResolutionY = 300.0;
  ASSERT_TRUE(half.SavePng(CDV_Path(dir.File("half.png"))));
  png = LoadPng(dir.File("half.png"));
  const uint8_t expected[4] = {31, 63, 127, 128};
  EXPECT_EQ(0, std::memcmp(png->m_pPixels, expected, 4));
  EXPECT_EQ(png->m_nResolutionX, 300);

  CDV_DrawContext none;
  EXPECT_FALSE(none.SavePng(CDV_Path(dir.File("none.png"))));
}

TEST(DrawContextPixels, ThumbnailsFitTheBox)
{
  vrimtest::TempDir dir;
  struct Case
  {
    int64_t w, h, expectW, expectH;
  };
  const Case cases[] = {
      {480, 240, 240, 120}, {300, 600, 120, 240}, {100, 50, 240, 120},
      {240, 100, 240, 100},  // already fits with the full width: unchanged
      {240, 480, 120, 240},  // full width but too high: fitted as well
  };
  for (const Case& c : cases)
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(c.w, c.h, 1));
    dc.FillAll(0x336699);
    const std::string path = dir.File("t.png");
    ASSERT_TRUE(dc.SaveThumbnailPng(CDV_Path(path), 240, 240));
    auto png = LoadPng(path);
    EXPECT_EQ(png->m_nWidth, c.expectW) << c.w << "x" << c.h;
    EXPECT_EQ(png->m_nHeight, c.expectH) << c.w << "x" << c.h;
  }
  CDV_DrawContext none;
  EXPECT_FALSE(none.SaveThumbnailPng(CDV_Path(dir.File("n.png")), 240, 240));
}

TEST(DrawContextPixels, ScaledThumbnailsAreSharpenedAndUnscaledOnesAreNot)
{
  vrimtest::TempDir dir;
  // Left half grey 100, right half grey 160.
  auto render = [](CDV_DrawContext& dc, int64_t w, int64_t h) {
    ASSERT_TRUE(dc.Create(w, h, 1));
    dc.FillAll(0x646464);
    dc.FillRect(DV_RECT{w / 2, 0, w, h}, 0xA0A0A0u);
  };
  CDV_DrawContext small;
  render(small, 100, 50);
  ASSERT_TRUE(small.SaveThumbnailPng(CDV_Path(dir.File("s.png")), 240, 240));
  auto png = LoadPng(dir.File("s.png"));
  ASSERT_EQ(png->m_nWidth, 240);
  // Sharpening overshoots on both sides of the edge (near x = 120).
  int darkest = 255, brightest = 0;
  for (int x = 110; x < 130; ++x)
  {
    darkest = std::min<int>(darkest, png->GetPixelPtr(x, 60)[0]);
    brightest = std::max<int>(brightest, png->GetPixelPtr(x, 60)[0]);
  }
  EXPECT_LT(darkest, 100);
  EXPECT_GT(brightest, 160);
  EXPECT_EQ(png->GetPixelPtr(5, 60)[0], 100);  // flat areas stay as they were
  EXPECT_EQ(png->GetPixelPtr(235, 60)[0], 160);

  CDV_DrawContext exact;
  render(exact, 240, 100);
  ASSERT_TRUE(exact.SaveThumbnailPng(CDV_Path(dir.File("e.png")), 240, 240));
  png = LoadPng(dir.File("e.png"));
  EXPECT_EQ(png->GetPixelPtr(119, 50)[0], 100);
  EXPECT_EQ(png->GetPixelPtr(120, 50)[0], 160);
}

TEST(DrawContextPixels, TextLinesAndMeasures)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(200, 60, 2));
  int64_t w = -1, h = -1;
  EXPECT_FALSE(dc.MeasureText(CDV_String("Hello"), w, h));
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);

  CDV_FontInfo font;
  font.SetSize(20);
  dc.SetTextFont(font);
  ASSERT_TRUE(dc.MeasureText(CDV_String(""), w, h));
  EXPECT_GE(w, 0);
  EXPECT_GE(h, 0);
  int64_t wide = 0, high = 0, narrow = 0, unused = 0;
  ASSERT_TRUE(dc.MeasureText(CDV_String("HHHH"), wide, high));
  ASSERT_TRUE(dc.MeasureText(CDV_String("HH"), narrow, unused));
  EXPECT_GT(wide, narrow);
  double inkW = 0, inkH = 0;
  DV_MeasureTextInk(*dc.GetTextFont(), "HHHH", inkW, inkH);
  EXPECT_EQ(wide, static_cast<int64_t>(inkW + 1));
  EXPECT_EQ(high, static_cast<int64_t>(inkH + 1));
  EXPECT_GT(high, 5);

  // The line is drawn black with its baseline at y = 40: the ink of "HHHH" ends there.
  dc.FillAll(0xFFFFFF);
  dc.DrawTextLine(CDV_String("HHHH"), 10, 40);
  dc.MarkDirty();
  int top = 1000, bottom = -1, left = 1000, right = -1;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (SurfacePixel(dc, x, y)[0] < 128)
      {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_EQ(bottom, 39);
  // Anti-aliased edges: the pixels more than half covered span the ink within 2 pixels.
  EXPECT_NEAR(bottom - top + 1, high - 1, 2);
  EXPECT_NEAR(right - left + 1, wide - 1, 2);
  EXPECT_GE(left, 10);

  // Image kinds have no graphics context: nothing is drawn.
  CDV_DrawContext plain;
  ASSERT_TRUE(plain.Create(50, 50, 1));
  plain.DrawTextLine(CDV_String("HH"), 5, 30);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      ASSERT_EQ(SurfacePixel(plain, x, y)[3], 0);
}

// A context over another surface's pixels draws into them, clipped to some of its rows, and
// leaves the rows outside the clip as they were.
TEST(DrawContextOverPixels, DrawsIntoTheOtherSurfacesRows)
{
  CDV_DrawContext whole;
  ASSERT_TRUE(whole.Create(8, 6, 2));
  whole.FillAll(0x00FFFFFFu);
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(whole.GetSurfacePixels(pixels));
  {
    CDV_DrawContext band;
    ASSERT_TRUE(band.CreateOverPixels(pixels, 2));
    EXPECT_EQ(band.GetWidth(), 8);
    EXPECT_EQ(band.GetHeight(), 6);
    EXPECT_EQ(band.GetBitDepth(), 24);
    EXPECT_NE(band.GetCGContext(), nullptr);
    band.ClipRect(0, 2, 8, 2);
    band.FillRect(DV_RECT{0, 0, 8, 6}, 0x000000FFu);  // red
    band.Flush();
  }
  whole.MarkDirty();
  for (int y = 0; y < 6; ++y) {
    const uint8_t* p = SurfacePixel(whole, 3, y);
    const bool inside = y == 2 || y == 3;
    EXPECT_EQ(p[2], 0xFF) << y;
    EXPECT_EQ(p[1], inside ? 0x00 : 0xFF) << y;
    EXPECT_EQ(p[0], inside ? 0x00 : 0xFF) << y;
  }
}

TEST(DrawContextOverPixels, RefusesMissingPixelsAndUnknownFormats)
{
  uint8_t data[4 * 4 * 4] = {};
  CDV_DrawContext band;
  EXPECT_FALSE(band.CreateOverPixels(DV_SURFACEPIXELS{}, 1));
  EXPECT_FALSE(band.IsValid());
  EXPECT_FALSE(band.CreateOverPixels(DV_SURFACEPIXELS{data, 4, 4, 16, 0}, 1));
  EXPECT_FALSE(band.IsValid());
  EXPECT_FALSE(band.CreateOverPixels(DV_SURFACEPIXELS{data, 0, 4, 16, kDV_PixelsARGB32}, 1));
  ASSERT_TRUE(band.CreateOverPixels(DV_SURFACEPIXELS{data, 4, 4, 16, kDV_PixelsARGB32}, 1));
  EXPECT_EQ(band.GetBitDepth(), 32);
  EXPECT_EQ(band.GetCGContext(), nullptr);
  band.FillAll(0x00FF0000u);  // blue, opaque
  band.Flush();
  EXPECT_EQ(data[0], 0xFF);
  EXPECT_EQ(data[2], 0x00);
  EXPECT_EQ(data[3], 0xFF);
}

}  // namespace draw_context_pixels_test
