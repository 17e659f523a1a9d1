// The global draw opacity: one value over the dimmed fill factor and the pictures' display
// opacity, clamped to 0..1.
#include <gtest/gtest.h>

#include <cmath>

#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"

namespace draw_opacity_test {

TEST(DrawOpacity, SetsFillAndPictureFactorsClamped)
{
  const double saved = GetGlobalDrawOpacity();
  struct Case
  {
    double in, out;
  };
  for (const Case c : {Case{1.0, 1.0}, Case{0.25, 0.25}, Case{1.5, 1.0}, Case{-2.0, 0.0}, Case{NAN, 0.0}})
  {
    SetGlobalDrawOpacity(c.in);
    EXPECT_EQ(GetGlobalDrawOpacity(), c.out) << c.in;
    EXPECT_EQ(g_dDimAlpha, c.out) << c.in;
    EXPECT_EQ(GetImageDisplayAlpha(), c.out) << c.in;
  }
  SetGlobalDrawOpacity(saved);
}

TEST(DrawOpacity, RenderResolutionUnderItsSecondName)
{
  SetGlobalRenderResolution(300, 150);
  double x = 0, y = 0;
  GetRenderResolution(x, y);
  EXPECT_EQ(x, 300.0);
  EXPECT_EQ(y, 150.0);
  SetGlobalRenderResolution(96, 96);
}

}  // namespace draw_opacity_test
