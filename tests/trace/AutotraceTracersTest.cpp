/*
 * Calls the real tracers on small pictures made in memory. One test checks that a single-colour
 * trace keeps the outline's size in pixels, the other that a layer trace without a palette fails
 * with a code.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "trace/CDV_VrimAutotraceTracers.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"

namespace autotrace_tracers_test {

namespace
{

TEST(AutotraceTracers, SingleColourTraceOfASquareGivesItsOutline)
{
  // 20 x 20 white with a black 10 x 10 square at (5, 5).
  std::vector<uint8_t> pixels(20 * 20, 255);
  for (int y = 5; y < 15; ++y)
    for (int x = 5; x < 15; ++x)
      pixels[y * 20 + x] = 0;
  CDV_Image image;
  ASSERT_TRUE(image.Create(20, 20, 8, pixels.data(), true));
  CDV_TraceOptions options;
  // The crop is set to the whole picture, with right and bottom exclusive.
  options.cropRight = 20;
  options.cropBottom = 20;
  CDV_VrimAutotraceTracers tracers;
  CDV_VrimObject* result = nullptr;
  EXPECT_EQ(tracers.TraceSingle(image, CDV_Path(), options, result), 0);
  ASSERT_NE(result, nullptr);
  const CDV_Box2d& box = result->GetBounds();
  // The width stays 10, the side in pixels: scaling to the resolution is left to the caller.
  EXPECT_NEAR(box.maxX - box.minX, 10.0, 1e-6);
  EXPECT_NEAR(box.maxY - box.minY, 10.0, 1e-6);
  delete result;
}

TEST(AutotraceTracers, ColourLayersWithoutPaletteFail)
{
  std::vector<uint8_t> pixels(4 * 4 * 3, 0);
  CDV_Image image;
  ASSERT_TRUE(image.Create(4, 4, 24, pixels.data(), true));
  CDV_TraceOptions options;
  CDV_VrimAutotraceTracers tracers;
  // Starts as null, so the delete at the end is harmless when the failed trace gives no object.
  CDV_VrimObject* result = nullptr;
  EXPECT_EQ(tracers.TraceLayers(image, CDV_Path(), options, result), 3);
  delete result;
}

}  // namespace

}  // namespace autotrace_tracers_test
