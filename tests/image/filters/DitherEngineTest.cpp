/*
 * Drives the dithering engine directly, pixel by pixel, without a filter or a picture. The
 * settings come first; Configure or BeginRun then turns them into a pattern set or an error
 * kernel, and BeginRun also fixes the method that the run really uses. In a diffusion run the
 * caller takes a pixel's value with the carried error added, then hands back that pixel's own
 * error to be spread. An ordered run instead asks for each cell whether it is on at a given grey.
 */
#include "image/filters/internal/CDV_ImageFilterDitherBase.h"

#include <gtest/gtest.h>

namespace dither_engine_test {

namespace {

TEST(DitherEngineTest, DefaultsAndConfigureLoadsTheSetOrKernel)
{
  CDV_ImageFilterDitherBase engine;
  EXPECT_EQ(engine.GetMethod(), kDitherNone);
  EXPECT_EQ(engine.GetPatternKind(), kDitherPatternBayer);
  EXPECT_EQ(engine.GetMatrixSize(), 8);
  EXPECT_EQ(engine.GetPatternLevelCount(), 5);
  // Settings alone load nothing: the default kind and size have no pattern set until the engine is
  // configured.
  EXPECT_EQ(engine.GetPatternSet(), nullptr);

  engine.SetMethod(kDitherOrdered);
  engine.SetPatternKind(kDitherPattern45Degree);
  engine.SetMatrixSize(4);
  engine.Configure();
  ASSERT_NE(engine.GetPatternSet(), nullptr);
  EXPECT_EQ(engine.GetPatternLevelCount(), 9);

  engine.SetMethod(kDitherFloydSteinberg);
  engine.Configure();
  const ErrorKernel& k = engine.GetKernel();
  EXPECT_EQ(k.left, -1);
  EXPECT_EQ(k.right, 1);
  EXPECT_EQ(k.rows, 1);
  // Row 0 of the weights begins at the pixel to the right, while the lower rows begin at column
  // `left`. So weights[0][0] is the 7/16 for the right neighbour, and weights[1][0] to
  // weights[1][2] are 3/16, 5/16 and 1/16 for below left, below and below right.
  EXPECT_DOUBLE_EQ(k.weights[0][0], 0.4375);
  EXPECT_DOUBLE_EQ(k.weights[1][0], 0.1875);
  EXPECT_DOUBLE_EQ(k.weights[1][1], 0.3125);
  EXPECT_DOUBLE_EQ(k.weights[1][2], 0.0625);

  engine.SetMethod(kDitherStucki);
  engine.Configure();
  EXPECT_EQ(engine.GetKernel().rows, 2);
  EXPECT_DOUBLE_EQ(engine.GetKernel().weights[0][0], 8.0 / 42.0);
  // Column 2 of a lower row is straight below the pixel, because this kernel reaches two columns
  // to the left.
  EXPECT_DOUBLE_EQ(engine.GetKernel().weights[2][2], 4.0 / 42.0);
}

TEST(DitherEngineTest, FloydOnOnePixelWideSpreadsOnlyFiveSixteenthsDown)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMethod(kDitherFloydSteinberg);
  ASSERT_TRUE(engine.BeginRun(1, 3));
  EXPECT_EQ(engine.GetRunMethod(), kDitherFloydSteinberg);
  EXPECT_EQ(engine.TakeDiffusedValue(100, 0, 0), 100);
  engine.DiffuseError(0, 0, 160);
  // 160 x 5/16 = 50. The other 11/16 would fall outside the single column and are lost, not given
  // to the pixel below.
  EXPECT_EQ(engine.TakeDiffusedValue(0, 0, 1), 50);
  engine.DiffuseError(0, 1, -32);
  // Negative errors spread the same way: -32 x 5/16 = -10, and 20 - 10 = 10.
  EXPECT_EQ(engine.TakeDiffusedValue(20, 0, 2), 10);
  engine.EndRun();
}

TEST(DitherEngineTest, FloydSpreadsRightAndBelowInsideThePicture)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMethod(kDitherFloydSteinberg);
  ASSERT_TRUE(engine.BeginRun(3, 2));
  engine.TakeDiffusedValue(0, 1, 0);
  engine.DiffuseError(1, 0, 160);
  // The four shares of 160 are 70 to the right and 30, 50 and 10 below; from a middle column
  // nothing is lost.
  EXPECT_EQ(engine.TakeDiffusedValue(0, 2, 0), 70);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 0, 1), 30);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 1, 1), 50);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 2, 1), 10);
}

TEST(DitherEngineTest, JarvisAtTheLeftEdgeDropsOutsideColumns)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMethod(kDitherJarvisJudiceNinke);
  ASSERT_TRUE(engine.BeginRun(4, 3));
  engine.TakeDiffusedValue(0, 0, 0);
  // The kernel's divisor is 48, so with an error of 48 each share equals its numerator.
  engine.DiffuseError(0, 0, 48);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 1, 0), 7);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 2, 0), 5);
  // The kernel reaches two columns to the right, so column 3 gets nothing.
  EXPECT_EQ(engine.TakeDiffusedValue(0, 3, 0), 0);
  // Straight below gets 7. The shares 3 and 5 to its left belong to columns -2 and -1 and must not
  // wrap into another row.
  EXPECT_EQ(engine.TakeDiffusedValue(0, 0, 1), 7);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 1, 1), 5);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 2, 1), 3);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 3, 1), 0);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 0, 2), 5);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 1, 2), 3);
  EXPECT_EQ(engine.TakeDiffusedValue(0, 2, 2), 1);
}

TEST(DitherEngineTest, LastRowAndColumnSpreadNothingOutside)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMethod(kDitherFloydSteinberg);
  ASSERT_TRUE(engine.BeginRun(2, 2));
  for (int64_t x = 0; x < 2; ++x)
    EXPECT_EQ(engine.TakeDiffusedValue(0, x, 0), 0);
  // The result is clamped to 0 to 255, even where no error was carried.
  EXPECT_EQ(engine.TakeDiffusedValue(300, 0, 1), 255);
  EXPECT_EQ(engine.TakeDiffusedValue(-4, 1, 1), 0);
  engine.DiffuseError(1, 1, 100);  // nothing lies right of or below the last pixel
  // Asking for the same pixel again shows that the error of 100 was not kept anywhere.
  EXPECT_EQ(engine.TakeDiffusedValue(0, 1, 1), 0);
}

TEST(DitherEngineTest, OrderedLevelsFromGrey)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMethod(kDitherOrdered);
  engine.SetPatternKind(kDitherPatternBayer);
  engine.SetMatrixSize(2);
  ASSERT_TRUE(engine.BeginRun(2, 2));
  EXPECT_EQ(engine.GetRunMethod(), kDitherOrdered);
  for (int64_t y = 0; y < 2; ++y)
    for (int64_t x = 0; x < 2; ++x)
    {
      // Grey 0 leaves each cell off and grey 255 turns each one on, whatever its threshold.
      EXPECT_FALSE(engine.IsOrderedOn(0, x, y));
      EXPECT_TRUE(engine.IsOrderedOn(255, x, y));
    }
  // Grey 128 is level 2 of 5: the cells with thresholds 1 and 2.
  EXPECT_TRUE(engine.IsOrderedOn(128, 0, 0));
  EXPECT_FALSE(engine.IsOrderedOn(128, 1, 0));
  EXPECT_FALSE(engine.IsOrderedOn(128, 0, 1));
  EXPECT_TRUE(engine.IsOrderedOn(128, 1, 1));
  // Positions repeat with the matrix size, so (3, 3) uses the same cell as (1, 1).
  EXPECT_TRUE(engine.IsOrderedOn(128, 3, 3));
}

TEST(DitherEngineTest, KindAndSizeWithoutSetRunPlain)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMethod(kDitherOrdered);
  engine.SetPatternKind(kDitherPattern45Degree);
  engine.SetMatrixSize(2);
  ASSERT_TRUE(engine.BeginRun(4, 4));
  // The 45 degree kind has no 2 x 2 set. BeginRun still succeeds, and the run falls back to no
  // dithering.
  EXPECT_EQ(engine.GetRunMethod(), kDitherNone);
  // A set selected earlier does not carry over to settings that name none.
  engine.SetMatrixSize(4);
  ASSERT_TRUE(engine.BeginRun(4, 4));
  EXPECT_EQ(engine.GetRunMethod(), kDitherOrdered);
  engine.SetMatrixSize(3);
  ASSERT_TRUE(engine.BeginRun(4, 4));
  EXPECT_EQ(engine.GetRunMethod(), kDitherNone);
  // An unknown method number is treated in the same way as a missing set.
  engine.SetMethod(9);
  ASSERT_TRUE(engine.BeginRun(4, 4));
  EXPECT_EQ(engine.GetRunMethod(), kDitherNone);
}

TEST(DitherEngineTest, NoDitheringConfiguresNothing)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMatrixSize(4);
  ASSERT_TRUE(engine.BeginRun(4, 4));
  EXPECT_EQ(engine.GetRunMethod(), kDitherNone);
  // With no method chosen the matrix size has no effect, and neither a set nor a kernel is loaded.
  EXPECT_EQ(engine.GetPatternSet(), nullptr);
  EXPECT_EQ(engine.GetKernel().rows, 0);
  // Without error rows the value is only clamped.
  EXPECT_EQ(engine.TakeDiffusedValue(300, 0, 0), 255);
  EXPECT_EQ(engine.TakeDiffusedValue(77, 1, 0), 77);
}

TEST(DitherEngineTest, ErrorRowsBeyondTheLimitAreRefused)
{
  CDV_ImageFilterDitherBase engine;
  engine.SetMethod(kDitherStucki);
  // A width of 2 to the power of 40 needs error rows beyond the limit. The refusal does not spoil
  // the engine, which starts a small run next.
  EXPECT_FALSE(engine.BeginRun(int64_t(1) << 40, 2));
  EXPECT_TRUE(engine.BeginRun(16, 2));
}

}  // namespace

}  // namespace dither_engine_test
