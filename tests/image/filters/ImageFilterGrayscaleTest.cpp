/*
 * Checks the grayscale filter from its level table up to whole pictures. A pixel is first reduced
 * to one grey by the selected mode, then mapped to the allowed levels directly or through a dither
 * method, and finally written in the depth of the destination. The tests fill the destination with
 * a known byte beforehand, so they can tell a written pixel from an untouched one even where Apply
 * reports success. The rest covers rectangles, refused input, the in-place path and cloning.
 */
#include "image/filters/CDV_ImageFilterGrayscale.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "FilterTestImages.h"

namespace image_filter_grayscale_test {

namespace {

// Collects the distinct outputs of a freshly built table. The set drops repeats, so its size is
// the number of usable greys. When stored is given, it receives the level count the filter really
// holds after the build.
std::set<int> TableLevels(int64_t levels, int64_t* stored = nullptr)
{
  CDV_ImageFilterGrayscale filter;
  filter.SetLevels(levels);
  filter.BuildLevelTable();
  if (stored)
    *stored = filter.GetLevels();
  std::set<int> values;
  for (int i = 0; i < 256; ++i)
    values.insert(filter.GetLevelTable()[i]);
  return values;
}

TEST(ImageFilterGrayscaleTest, LevelTables)
{
  // The step is 255 / (levels - 1) in whole numbers. Five levels give 63, so the brightest is 4 x
  // 63 = 252 and pure white is not reached; four levels give 85 and end exactly at 255.
  EXPECT_EQ(TableLevels(5), (std::set<int>{0, 63, 126, 189, 252}));
  EXPECT_EQ(TableLevels(4), (std::set<int>{0, 85, 170, 255}));
  EXPECT_EQ(TableLevels(2), (std::set<int>{0, 255}));
  // 256 different outputs for 256 inputs mean that no two greys are merged at the highest level
  // count.
  EXPECT_EQ(TableLevels(255).size(), 256u);
  CDV_ImageFilterGrayscale two;
  two.SetLevels(2);
  two.BuildLevelTable();
  // With two levels the switch lies between 127 and 128, the middle of the range.
  EXPECT_EQ(two.GetLevelTable()[127], 0);
  EXPECT_EQ(two.GetLevelTable()[128], 255);
  int64_t stored = 0;
  // Requests outside 2..255 are pulled to the nearest limit: 1 becomes 2 and 300 becomes 255.
  TableLevels(1, &stored);
  EXPECT_EQ(stored, 2);
  TableLevels(300, &stored);
  EXPECT_EQ(stored, 255);
}

struct ModeCase
{
  int32_t mode;
  uint8_t r, g, b;
  uint8_t grey;
};

class GrayscaleModeTest : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(GrayscaleModeTest, GreyOfOnePixelIntoEveryDestinationDepth)
{
  const ModeCase& c = GetParam();
  CDV_Image source;
  MakeTestImage(source, 1, 1, 24, {c.r, c.g, c.b});
  for (uint16_t bits : {8, 24, 32})
  {
    CDV_ImageFilterGrayscale filter;
    filter.SetMode(c.mode);
    CDV_Image destination;
    MakeFilledImage(destination, 1, 1, bits, 7);
    ASSERT_TRUE(filter.Apply(source, destination, nullptr));
    // All colour bytes carry the same grey. A 32-bit destination also gets its fourth byte set to
    // 255, replacing the 7 it was filled with.
    std::vector<uint8_t> expected(bits / 8, c.grey);
    if (bits == 32)
      expected[3] = 255;
    EXPECT_EQ(ImageBytes(destination), expected) << "mode " << c.mode << " depth " << bits;
  }
}

// The average of 10, 20 and 31 is 61 / 3, cut to 20. Desaturation takes the middle of the largest
// and smallest channel, 255 / 2 = 127. Luma weighs blue at about 0.114, so 255 gives 29, while
// white must still come out as 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrayscaleModeTest,
    ::testing::Values(ModeCase{kGrayAverage, 10, 20, 31, 20}, ModeCase{kGrayMax, 10, 200, 31, 200},
                      ModeCase{kGrayMin, 10, 200, 31, 10},
                      ModeCase{kGrayDesaturation, 255, 0, 0, 127},
                      ModeCase{kGrayLuma, 0, 0, 255, 29}, ModeCase{kGrayLuma, 255, 255, 255, 255},
                      ModeCase{kGrayRed, 1, 2, 3, 1}, ModeCase{kGrayGreen, 1, 2, 3, 2},
                      ModeCase{kGrayBlue, 1, 2, 3, 3}));

TEST(ImageFilterGrayscaleTest, ModeOutsideRangeFailsAndWritesNothing)
{
  CDV_Image source, destination;
  MakeTestImage(source, 1, 1, 24, {1, 2, 3});
  MakeFilledImage(destination, 1, 1, 8, 7);
  CDV_ImageFilterGrayscale filter;
  // 8 names no mode, so Apply must fail before it touches the destination.
  filter.SetMode(8);
  EXPECT_FALSE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), std::vector<uint8_t>{7});
}

TEST(ImageFilterGrayscaleTest, EightBitSourceWithColourModeIsLeftAlone)
{
  CDV_Image source, destination;
  MakeTestImage(source, 2, 1, 8, {50, 60});
  MakeFilledImage(destination, 2, 1, 8, 7);
  CDV_ImageFilterGrayscale filter;
  filter.SetMode(kGrayMax);
  // Success here does not mean that pixels were written: the bytes keep their 7. In average mode
  // the same source is copied through.
  EXPECT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{7, 7}));
  filter.SetMode(kGrayAverage);
  EXPECT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{50, 60}));
}

TEST(ImageFilterGrayscaleTest, LevelsApplyAndDiffusionAtFullLevelsChangesNothing)
{
  CDV_Image source;
  MakeTestImage(source, 4, 1, 24, {0, 0, 0, 40, 40, 40, 100, 100, 100, 250, 250, 250});
  CDV_ImageFilterGrayscale five;
  five.SetLevels(5);
  CDV_Image destination;
  MakeFilledImage(destination, 4, 1, 8, 7);
  ASSERT_TRUE(five.Apply(source, destination, nullptr));
  // A grey goes to the nearest of 0, 63, 126, 189 and 252: 40 is 23 away from 63 but 40 away from
  // 0, and 100 is closer to 126 than to 63.
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{0, 63, 126, 252}));

  CDV_ImageFilterGrayscale full;
  // The level count stays at its default, where a grey maps to itself. The rounding error is then
  // zero and diffusion has nothing to pass on.
  full.SetMethod(kDitherStucki);
  ASSERT_TRUE(full.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{0, 40, 100, 250}));
}

TEST(ImageFilterGrayscaleTest, OrderedGivesTwoValuesWhateverTheLevels)
{
  CDV_Image source, destination;
  MakeFilledImage(source, 2, 2, 24, 128);
  MakeFilledImage(destination, 2, 2, 8, 7);
  CDV_ImageFilterGrayscale filter;
  filter.SetLevels(5);
  filter.SetMethod(kDitherOrdered);
  filter.SetMatrixSize(2);
  filter.SetPatternKind(kDitherPatternBayer);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  // The flat 128 is split by the 2 x 2 pattern into the lowest and highest of the five levels. The
  // levels between them do not appear, and the bright value is 252 rather than 255.
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{252, 0, 0, 252}));
}

TEST(ImageFilterGrayscaleTest, OrderedWithoutPatternSetUsesTheLevels)
{
  CDV_Image source, destination;
  MakeTestImage(source, 2, 1, 8, {40, 100});
  MakeFilledImage(destination, 2, 1, 8, 7);
  CDV_ImageFilterGrayscale filter;
  filter.SetLevels(5);
  filter.SetMethod(kDitherOrdered);
  // This kind has no pattern of size 2, so the filter falls back to plain level mapping: 40
  // becomes 63 and 100 becomes 126.
  filter.SetPatternKind(kDitherPattern45Degree);
  filter.SetMatrixSize(2);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{63, 126}));
}

TEST(ImageFilterGrayscaleTest, DiffusionToTwoLevelsKeepsTheMeanGrey)
{
  CDV_Image source, destination;
  MakeFilledImage(source, 32, 32, 24, 64);
  MakeFilledImage(destination, 32, 32, 8, 7);
  CDV_ImageFilterGrayscale filter;
  filter.SetLevels(2);
  filter.SetMethod(kDitherFloydSteinberg);
  ASSERT_TRUE(filter.Apply(source, destination, nullptr));
  int white = 0;
  for (uint8_t v : ImageBytes(destination))
  {
    ASSERT_TRUE(v == 0 || v == 255);
    white += v == 255;
  }
  // A grey of 64 is about a quarter of 255, so about 256 of the 1024 pixels should be white. The
  // margin of 20 allows for error lost at the borders.
  EXPECT_NEAR(white, 1024 / 4, 20);
}

TEST(ImageFilterGrayscaleTest, RectangleIsWrittenRowAfterRow)
{
  CDV_Image source, destination;
  MakeTestImage(source, 3, 2, 8, {1, 2, 3, 4, 5, 6});
  MakeFilledImage(destination, 2, 2, 8, 0);
  CDV_ImageFilterGrayscale filter;
  // The members are left, top, right and bottom, with right and bottom excluded. Columns 1 and 2
  // of both rows are taken and land at the origin of the 2 x 2 destination.
  const FilterRect rect{1, 0, 3, 2};
  ASSERT_TRUE(filter.Apply(source, destination, &rect));
  EXPECT_EQ(ImageBytes(destination), (std::vector<uint8_t>{2, 3, 5, 6}));
}

TEST(ImageFilterGrayscaleTest, TooSmallDestinationIsRefused)
{
  CDV_Image source, destination;
  MakeFilledImage(source, 4, 4, 24, 9);
  MakeFilledImage(destination, 2, 2, 24, 7);
  CDV_ImageFilterGrayscale filter;
  EXPECT_FALSE(filter.Apply(source, destination, nullptr));
  EXPECT_EQ(ImageBytes(destination), std::vector<uint8_t>(12, 7));
}

TEST(ImageFilterGrayscaleTest, InPlaceWeightsAndCloneDefaults)
{
  CDV_Image image;
  MakeTestImage(image, 1, 1, 32, {90, 0, 0, 17});
  CDV_ImageFilterGrayscale filter;
  filter.SetMode(kGrayLuma);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  // 30 is 90 / 3, although luma mode is set and would give about 27. The in-place path also keeps
  // the fourth byte, unlike Apply, which writes 255.
  EXPECT_EQ(ImageBytes(image), (std::vector<uint8_t>{30, 30, 30, 17}));
  std::unique_ptr<CDV_ImageFilter> clone(filter.Clone());
  auto* copy = dynamic_cast<CDV_ImageFilterGrayscale*>(clone.get());
  ASSERT_NE(copy, nullptr);
  // The clone starts from the default mode and does not inherit the luma setting.
  EXPECT_EQ(copy->GetMode(), kGrayAverage);
  EXPECT_EQ(copy->GetName(), "Grayscale");
}

}  // namespace

}  // namespace image_filter_grayscale_test
