/*
 * Checks Bitmap's error texts, pixel conversion between channel counts, rotation and flipping on
 * pictures small enough to work out by hand. Misuse goes through a helper that turns a thrown
 * runtime_error into its message, so an expectation compares plain strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "image/internal/Bitmap.h"

namespace bitmap_test {

namespace {

std::string ThrownBy(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const std::runtime_error& e)
  {
    return e.what();
  }
  // An empty string stands for "nothing was thrown", so a missing exception fails the text
  // comparison.
  return "";
}

}  // namespace

TEST(Bitmap, MisuseThrowsFixedTexts)
{
  EXPECT_EQ(ThrownBy([] { Bitmap b(1, 1, 5); }), "Invalid bitmap format");
  EXPECT_EQ(ThrownBy([] { Bitmap b(0, 0, 3); }), "Zero width bitmap");
  EXPECT_EQ(ThrownBy([] { Bitmap b(1, 0, 3); }), "Zero height bitmap");
  Bitmap b(2, 2, 3);
  EXPECT_EQ(ThrownBy([&] { b.GetPixel(2, 0); }), "Pixel coordinate out of bounds");
  Bitmap big(3, 3, 3);
  EXPECT_EQ(ThrownBy([&] { b.CopyRectFromBitmap(big, 0, 0, 0, 0, 0, 0); }),
            "Rectangle doesn't fit within destination bitmap");
  // Columns 2 and 3 are asked for, but the source ends at column 2.
  EXPECT_EQ(ThrownBy([&] { b.CopyRectFromBitmap(big, 2, 2, 0, 0, 2, 2); }),
            "Rectangle doesn't fit within source bitmap");
  EXPECT_EQ(ThrownBy([&] { b.CopyRectFromBitmap(big, 1, 0, 0, 0, 0, 1); }),
            "Can't copy zero height/width rectangle");
  // Both 2 x 2 rectangles contain pixel (1, 1).
  EXPECT_EQ(ThrownBy([&] { big.CopyRectFromBitmap(big, 0, 0, 1, 1, 2, 2); }),
            "Source and destination are the same bitmap, and rects overlap. Not allowed!");
}

TEST(Bitmap, CopiesConvertAndTurns)
{
  const uint8_t rgb[] = {30, 60, 90};
  Bitmap source(1, 1, 3, rgb);
  Bitmap grey(1, 1, 1);
  grey.CopyRectFromBitmap(source, 0, 0, 0, 0, 0, 0);
  // (30 + 60 + 90) / 3 = 60.
  EXPECT_EQ(grey.GetPixel(0, 0)[0], 60);
  Bitmap rgba(1, 1, 4);
  rgba.CopyRectFromBitmap(source, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(rgba.GetPixel(0, 0)), 4),
            std::string("\x1E\x3C\x5A\xFF", 4));

  const uint8_t px[] = {1, 2, 3, 4, 5, 6};  // 3 x 2 grey
  Bitmap turned(3, 2, 1, px);
  turned.RotateCounterClockwise();
  EXPECT_EQ(turned.GetWidth(), 2u);
  EXPECT_EQ(turned.GetHeight(), 3u);
  EXPECT_EQ(turned.GetPixel(0, 0)[0], 3);  // the source's top-right
  // The source rows are 1 2 3 and 4 5 6; turned they read 3 6, 2 5, 1 4.
  EXPECT_EQ(turned.GetPixel(1, 2)[0], 4);
  Bitmap copy(turned);
  copy.FlipVertically();
  EXPECT_EQ(copy.GetPixel(0, 0)[0], 1);
  EXPECT_EQ(turned.GetPixel(0, 0)[0], 3);
}

}  // namespace bitmap_test
