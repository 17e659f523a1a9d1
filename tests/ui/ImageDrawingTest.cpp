#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>

#include "image/CDV_Image.h"
#include "ui/internal/CDV_BitmapCanvas.h"
#include "ui/internal/CDV_ImageDrawing.h"

namespace image_drawing_test {

namespace {

// A 1 x 2 RGBA bitmap: a half-transparent red pixel above an opaque blue one.
void MakeColumn(CDV_Image& image)
{
  ASSERT_TRUE(image.Create(1, 2, 32, nullptr, false));
  const uint8_t px[] = {200, 0, 0, 128, 0, 0, 255, 255};
  std::memcpy(image.m_pPixels, px, 8);
}

}  // namespace

TEST(ImageDrawing, CopiesArePremultipliedAndFlipDropsAlpha)
{
  CDV_Image image;
  MakeColumn(image);
  const CDV_CGImageRef plain = CreateCGImage(image, false);
  ASSERT_NE(plain, nullptr);
  ASSERT_TRUE(plain->HasAlpha());
  const uint8_t* d = plain->GetData();
  // B, G, R, A with red 200 x 128 / 255 = 100.
  EXPECT_EQ(d[2], 100);
  EXPECT_EQ(d[3], 128);

  const CDV_CGImageRef flipped = CreateCGImage(image, true);
  ASSERT_NE(flipped, nullptr);
  EXPECT_FALSE(flipped->HasAlpha());
  const uint8_t* f = flipped->GetData();
  EXPECT_EQ(f[0], 255);  // the blue pixel now comes first
  EXPECT_EQ(f[flipped->GetStride() + 2], 200);  // red at full strength: alpha ignored

  auto context = CreateArgbContext(image);
  ASSERT_NE(context, nullptr);
  cairo_surface_t* surface = cairo_get_target(context->GetCairo());
  EXPECT_EQ(cairo_image_surface_get_format(surface), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(cairo_image_surface_get_data(surface)[2], 100);

  CDV_Image grey;
  ASSERT_TRUE(grey.Create(1, 1, 8, nullptr, false));
  EXPECT_EQ(CreateBitmapContext(grey, false), nullptr);
  EXPECT_EQ(CreateArgbContext(grey), nullptr);
}

TEST(ImageDrawing, DrawsUprightOrFlippedIntoTheCanvas)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(1, 2, 24, nullptr, false));
  const uint8_t px[] = {255, 0, 0, 0, 0, 255};
  std::memcpy(image.m_pPixels, px, 6);
  for (bool flip : {false, true})
  {
    CDV_BitmapCanvas canvas;
    ASSERT_TRUE(canvas.Create(3, 4, 32));
    DrawToContext(image, canvas, 1, 1, flip);
    canvas.GetBitmapContext()->Flush();
    const uint8_t* top = canvas.GetPixelBuffer() + 1 * canvas.GetRowBytes() + 4;
    const uint8_t* below = canvas.GetPixelBuffer() + 2 * canvas.GetRowBytes() + 4;
    // Memory order B, G, R: red shows in byte 2, blue in byte 0.
    EXPECT_EQ(top[flip ? 0 : 2], 255) << flip;
    EXPECT_EQ(below[flip ? 2 : 0], 255) << flip;
    const uint8_t* outside = canvas.GetPixelBuffer();
    EXPECT_EQ(outside[0] | outside[1] | outside[2], 0);
  }
}

}  // namespace image_drawing_test
