// The brand mats drawn at zoom 1, pixel by pixel at fixed places of the mat layer: the background,
// the body, the cutting area, the grid, the feed arrow, the corner mark and the brand text's first
// and last strokes (and the body where a shorter label ends).
#include <gtest/gtest.h>

#include "workspace/MatViewTestSupport.h"

namespace mat_brand_pixels_test {

namespace {

using namespace mattest;

TEST(MatBrandPixels, EachBrandMatAtItsPlaces)
{
  ExpectMatPixels({
      // The SkyCut mat: its own background, teal body, a white arrow and no brand text.
      {96, false, 5, 5, 0xEAEAEA},
      {96, false, 36, 300, 0x54C4CF},
      {96, false, 178, 300, 0xE6E6E6},
      {96, false, 658, 46, 0xFFFFFF},
      {96, false, 40, 40, 0x54C4CF},
      {96, false, 35, 32, 0x54C4CF},
      // The Westvale mat: grey body under a lighter grid than the labelled mat's, its label.
      {102, false, 36, 300, 0x646464},
      {102, false, 178, 300, 0xF0F0F0},
      {102, false, 658, 46, 0x1E1E1E},
      {102, false, 34, 32, 0x1E1E1E},
      {102, false, 113, 39, 0x1E1E1E},
  });
}

}  // namespace

}  // namespace mat_brand_pixels_test
