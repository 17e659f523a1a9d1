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
