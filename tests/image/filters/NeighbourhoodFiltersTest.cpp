// The blur, high-pass, sharpen, median and despeckle filters and the convolution they share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "image/filters/CDV_ImageFilterDespeckle.h"
#include "image/filters/CDV_ImageFilterGaussianBlur.h"
#include "image/filters/CDV_ImageFilterHighPass.h"
#include "image/filters/CDV_ImageFilterMedian2.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageFilter.h"

namespace neighbourhood_filters_test {

namespace {

// Creates a picture with the same value in each byte, including the fourth one at 32 bits. Here
// bpp means bytes per pixel, so it is multiplied by 8 for Create. A failed ASSERT leaves this
// helper but not the calling test.
void MakeUniform(CDV_Image& image, int w, int h, int bpp, uint8_t value)
{
  ASSERT_TRUE(image.Create(w, h, uint16_t(bpp * 8), nullptr, false));
  std::memset(image.m_pPixels, value, image.m_nByteSize);
}

void SetGrey(CDV_Image& image, int x, int y, uint8_t value)
{
  uint8_t* p = image.GetPixelPtr(x, y);
  const int bpp = image.m_nBitsPerPixel / 8;
  // Stops after three bytes, so the fourth byte of a 32-bit pixel keeps its value and tests can
  // set it separately.
  for (int c = 0; c < std::min(bpp, 3); ++c)
    p[c] = value;
}

std::vector<uint8_t> Bytes(const CDV_Image& image)
{
  // Copies the whole buffer, which gives a snapshot that stays valid after the filter has changed
  // the picture in place.
  return std::vector<uint8_t>(image.m_pPixels, image.m_pPixels + image.m_nByteSize);
}

// ------------------------------------------------------------------------------- high pass

TEST(HighPassFilter, UniformPictureComesOutJustAboveMidGrey)
{
  // The truncations and the start of each pass lower the blur of a flat 100 to 96..98, so the
  // result lies a little above mid grey everywhere.
  CDV_Image source;
  MakeUniform(source, 12, 12, 1, 100);
  CDV_ImageFilterHighPass filter;
  EXPECT_EQ(filter.GetRadius(), 4.0);
  CDV_Image out;
  ASSERT_TRUE(filter.Apply(source, out));
  ASSERT_EQ(out.m_nByteSize, 144u);
  for (uint64_t i = 0; i < out.m_nByteSize; ++i)
    EXPECT_TRUE(out.m_pPixels[i] >= 130 && out.m_pPixels[i] <= 132) << i;
  // Result and blur are tied by value - blur + 128: a blur of 96 gives 132, 97 gives 131 and 98
  // gives 130.
  EXPECT_EQ(out.m_pPixels[0], 132);
  EXPECT_EQ(out.m_pPixels[1 * 12 + 0], 131);
  EXPECT_EQ(out.m_pPixels[5 * 12 + 5], 130);
  CDV_Image blurred;
  ASSERT_TRUE(blurred.CopyFrom(source));
  // Runs the blur step alone with the default radius 4.0, so the filter output can be rebuilt from
  // it below.
  CDV_ImageFilterHighPass::BlurInPlace(blurred, 4.0);
  const uint8_t firstRow[12] = {96, 96, 96, 96, 96, 97, 97, 97, 97, 97, 96, 96};
  EXPECT_EQ(0, std::memcmp(blurred.m_pPixels, firstRow, 12));
  // High pass keeps a difference from the blur around 128.
  for (uint64_t i = 0; i < out.m_nByteSize; ++i)
    ASSERT_EQ(out.m_pPixels[i], uint8_t(100 - blurred.m_pPixels[i] + 128));
}

TEST(HighPassFilter, RadiusZeroGivesMidGreyEverywhere)
{
  CDV_Image source;
  MakeUniform(source, 5, 4, 1, 30);
  // One pixel that stands out, at column 2 of row 1. With radius 0 the blur equals the source, so
  // even here the difference is 0 and the result 128.
  source.m_pPixels[7] = 250;
  CDV_ImageFilterHighPass filter;
  filter.SetRadius(0.0);
  CDV_Image out;
  ASSERT_TRUE(filter.Apply(source, out));
  for (uint64_t i = 0; i < out.m_nByteSize; ++i)
    EXPECT_EQ(out.m_pPixels[i], 128);
}

TEST(HighPassFilter, OnlyEightBitSourcesAreTaken)
{
  CDV_Image source;
  MakeUniform(source, 4, 4, 3, 100);
  CDV_Image out;
  CDV_ImageFilterHighPass filter;
  // The refusal must come before the output is created, which is why out is still empty
  // afterwards.
  EXPECT_FALSE(filter.Apply(source, out));
  EXPECT_TRUE(out.IsEmpty());
}

// ---------------------------------------------------------------------------------- blur

TEST(GaussianBlurFilter, RadiusOneWeighsOneTwoOne)
{
  // A single bright pixel spreads as (1, 2, 1) / 4 in each direction, floored per pass.
  CDV_Image image;
  MakeUniform(image, 5, 5, 3, 0);
  // 160 divides evenly by 16, so flooring loses nothing: corners get 160 / 16 = 10, sides 2 x 10
  // and the centre 4 x 10.
  SetGrey(image, 2, 2, 160);
  CDV_ImageFilterGaussianBlur filter;
  filter.SetRadius(1.0);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  const int expected[5][5] = {{0, 0, 0, 0, 0},
                              {0, 10, 20, 10, 0},
                              {0, 20, 40, 20, 0},
                              {0, 10, 20, 10, 0},
                              {0, 0, 0, 0, 0}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(image.GetPixelPtr(x, y)[1], expected[y][x]) << x << "," << y;
}

TEST(GaussianBlurFilter, RadiusBelowOneChangesNothing)
{
  CDV_Image image;
  MakeUniform(image, 4, 4, 3, 0);
  SetGrey(image, 1, 1, 200);
  const std::vector<uint8_t> before = Bytes(image);
  CDV_ImageFilterGaussianBlur filter;
  // Radii under 1 are accepted and report success, but no pixel is moved.
  filter.SetRadius(0.9);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  EXPECT_EQ(Bytes(image), before);
}

TEST(GaussianBlurFilter, FourthByteIsKeptAndEdgesRepeat)
{
  CDV_Image image;
  // With a single row, the vertical pass meets the same repeated pixel above and below and leaves
  // the horizontal result as it is.
  MakeUniform(image, 3, 1, 4, 0);
  // Gives each pixel a different fourth byte, so that blurring or shifting this channel would
  // show.
  for (int x = 0; x < 3; ++x)
    image.GetPixelPtr(x, 0)[3] = uint8_t(50 + x);
  SetGrey(image, 0, 0, 100);
  CDV_ImageFilterGaussianBlur filter;
  filter.SetRadius(1.0);
  filter.ApplyInPlace(image);
  // Column 0 sees (100, 100, 0): 300 / 4 = 75; column 1 (100, 0, 0): 25.
  EXPECT_EQ(image.GetPixelPtr(0, 0)[0], 75);
  EXPECT_EQ(image.GetPixelPtr(1, 0)[0], 25);
  EXPECT_EQ(image.GetPixelPtr(2, 0)[0], 0);
  for (int x = 0; x < 3; ++x)
    EXPECT_EQ(image.GetPixelPtr(x, 0)[3], 50 + x);
}

TEST(GaussianBlurFilter, EightBitPicturesStepOneByte)
{
  CDV_Image image;
  MakeUniform(image, 3, 3, 1, 0);
  // The centre of the 3 x 3 picture. A step of three bytes between neighbours would mix in pixels
  // from other rows.
  image.m_pPixels[4] = 160;
  CDV_ImageFilterGaussianBlur filter;
  filter.SetRadius(1.0);
  filter.ApplyInPlace(image);
  const uint8_t expected[] = {10, 20, 10, 20, 40, 20, 10, 20, 10};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 9));
}

TEST(GaussianBlurFilter, EventCloneAndName)
{
  CDV_ImageFilterGaussianBlur filter;
  EXPECT_EQ(filter.GetName(), "Gaussian Blur");
  EXPECT_EQ(filter.GetRadius(), 5.0);
  filter.SetRadius(3.0);
  std::unique_ptr<CDV_ImageFilter> clone(filter.Clone());
  auto* copy = dynamic_cast<CDV_ImageFilterGaussianBlur*>(clone.get());
  ASSERT_NE(copy, nullptr);
  // This clone keeps the changed radius, unlike a clone that starts from defaults; the second
  // value is at 1.0.
  EXPECT_EQ(copy->GetRadius(), 3.0);
  EXPECT_EQ(copy->GetSecondValue(), 1.0);
}

// -------------------------------------------------------------------------------- medians

TEST(MedianFilter, OnePixelLineVanishesThreePixelLineSurvives)
{
  CDV_Image image;
  MakeUniform(image, 9, 9, 3, 255);
  for (int y = 0; y < 9; ++y)
    SetGrey(image, 4, y, 0);
  CDV_ImageFilterMedian2 filter;
  // Radius 1 means a 3 x 3 window. A line one pixel wide fills at most 3 of its 9 places, so the
  // middle value stays white.
  filter.SetRadius(1);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  for (uint64_t i = 0; i < image.m_nByteSize; ++i)
    ASSERT_EQ(image.m_pPixels[i], 255) << i;

  MakeUniform(image, 9, 9, 3, 255);
  for (int y = 0; y < 9; ++y)
    for (int x = 3; x <= 5; ++x)
      SetGrey(image, x, y, 0);
  const std::vector<uint8_t> before = Bytes(image);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  EXPECT_EQ(Bytes(image), before);
}

// The median of the clamped window, computed by brute force.
uint8_t BruteMedian(const CDV_Image& image, int x, int y, int c, int r)
{
  std::vector<uint8_t> values;
  const int bpp = image.m_nBitsPerPixel / 8;
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
    {
      // Coordinates beyond the border are moved to the nearest edge pixel. The window therefore
      // holds (2r + 1) x (2r + 1) values everywhere, an odd number with a true middle: 49 for
      // radius 3, taken at index 24.
      const int64_t sx = std::clamp<int64_t>(x + i, 0, image.m_nWidth - 1);
      const int64_t sy = std::clamp<int64_t>(y + j, 0, image.m_nHeight - 1);
      // Reads the buffer as rows without padding between them, with c choosing the byte inside the
      // pixel.
      values.push_back(image.m_pPixels[(sy * image.m_nWidth + sx) * bpp + c]);
    }
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

TEST(MedianFilter, MatchesTheClampedWindowMedianIncludingTheFourthByte)
{
  // The fixed seed makes the picture the same in each run, so a failure can be repeated.
  std::mt19937 random(7);
  CDV_Image image;
  ASSERT_TRUE(image.Create(23, 17, 32, nullptr, false));
  for (uint64_t i = 0; i < image.m_nByteSize; ++i)
    image.m_pPixels[i] = uint8_t(random());
  CDV_Image source;
  // The reference needs the original pixels, because the filter overwrites image.
  ASSERT_TRUE(source.CopyFrom(image));
  CDV_ImageFilterMedian2 filter;
  filter.SetRadius(3);
  filter.ApplyInPlace(image);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 23; ++x)
      for (int c = 0; c < 4; ++c)
        ASSERT_EQ(image.GetPixelPtr(x, y)[c], BruteMedian(source, x, y, c, 3)) << x << "," << y;
}

TEST(MedianFilter, StripedRunEqualsOneStripe)
{
  std::mt19937 random(11);
  const int w = 301, h = 20, r = 4;
  std::vector<uint8_t> source(size_t(w * h));
  // Just seven values, 0 to 240 in steps of 40, so windows contain many equal entries and the
  // counting of ties is tested.
  for (uint8_t& v : source)
    v = uint8_t(random() % 7 * 40);
  std::vector<uint8_t> striped(source.size()), whole(source.size());
  // A budget of 40 histograms forces ten stripes; a generous one gives a single stripe.
  ASSERT_TRUE(ConstantTimeMedian(source.data(), striped.data(), w, h, w, w, r, 1, 40 * 544));
  ASSERT_TRUE(ConstantTimeMedian(source.data(), whole.data(), w, h, w, w, r, 1, 1 << 20));
  // Neighbouring stripes need columns from beyond their own edge. An error there would show as a
  // seam that the single-stripe run does not have.
  EXPECT_EQ(striped, whole);
  CDV_Image image;
  ASSERT_TRUE(image.Create(w, h, 8, source.data(), true));
  // Confirms that image holds source in the same row order, since the brute-force check below
  // reads from image.
  EXPECT_EQ(image.GetPixelPtr(150, 10)[0], source[10 * w + 150]);
  // Takes both border columns and two inner ones of row 10, which is enough once the two runs are
  // known to agree.
  for (int x : {0, 37, 150, 300})
    EXPECT_EQ(whole[size_t(10 * w + x)], BruteMedian(image, x, 10, 0, r)) << x;
}

TEST(MedianFilter, PictureSmallerThanTheWindowIsUnchanged)
{
  CDV_Image image;
  MakeUniform(image, 4, 9, 3, 255);
  SetGrey(image, 1, 4, 0);
  const std::vector<uint8_t> before = Bytes(image);
  CDV_ImageFilterMedian2 filter;
  // The window is 5 wide and the picture 4, so the filter leaves it alone and still returns true.
  // Without that rule the speck would disappear.
  filter.SetRadius(2);
  EXPECT_TRUE(filter.ApplyInPlace(image));
  EXPECT_EQ(Bytes(image), before);
  // With radius 0 the window is the pixel itself, so a speck in a large picture survives as well.
  filter.SetRadius(0);
  MakeUniform(image, 9, 9, 3, 255);
  SetGrey(image, 4, 4, 0);
  filter.ApplyInPlace(image);
  EXPECT_EQ(image.GetPixelPtr(4, 4)[0], 0);
}

TEST(SortingMedianFilter, SmallPictureIsRefusedAndSpeckRemoved)
{
  CDV_Image image;
  MakeUniform(image, 4, 4, 3, 200);
  CDV_ImageFilterMedian filter;
  EXPECT_EQ(filter.GetSize(), 20);
  // This filter reports failure for a picture that is too small, whereas the other median returns
  // true and changes nothing.
  EXPECT_FALSE(filter.ApplyInPlace(image));

  MakeUniform(image, 7, 7, 4, 200);
  // A speck in the corner shows that border pixels are filtered too, not just those with a full
  // window.
  SetGrey(image, 0, 0, 10);
  SetGrey(image, 3, 3, 10);
  image.GetPixelPtr(3, 3)[3] = 77;
  EXPECT_TRUE(filter.ApplyInPlace(image));  // 5 x 5 window
  EXPECT_EQ(image.GetPixelPtr(0, 0)[0], 200);
  EXPECT_EQ(image.GetPixelPtr(3, 3)[2], 200);
  // The fourth byte passes through here, while the other median filters it like a colour channel.
  EXPECT_EQ(image.GetPixelPtr(3, 3)[3], 77);
}

TEST(MedianFilter, RadiusHandlersClampTheTypedValueAndServeBothMedians)
{
  CDV_ImageFilterMedian2 exact;
  exact.m_EditBox.SetText("300", false);
  // Calls the handler directly; the command 1002 below reaches the same behaviour through the
  // dispatcher. 300 is cut to the upper limit 100 and the box is rewritten.
  exact.OnRadiusEdited();
  EXPECT_EQ(exact.GetRadius(), 100);
  EXPECT_EQ(exact.m_EditBox.GetIntValue(), 100);
  exact.m_EditBox.SetText("7", false);
  EXPECT_EQ(exact.OnControlCommand(1002), 1);
  EXPECT_EQ(exact.GetRadius(), 7);
  // Without a native peer the slider reads 0, which the box then shows.
  EXPECT_EQ(exact.OnControlCommand(1001), 1);
  EXPECT_EQ(exact.GetRadius(), 0);
  EXPECT_EQ(exact.m_EditBox.GetIntValue(), 0);
  EXPECT_EQ(exact.OnControlCommand(1003), 0);

  CDV_ImageFilterMedian sorting;
  sorting.m_EditBox.SetText("-4", false);
  // The lower limit is 0, so a negative entry ends there.
  sorting.OnRadiusEdited();
  EXPECT_EQ(sorting.GetSize(), 0);
  sorting.m_EditBox.SetText("35", false);
  EXPECT_EQ(sorting.OnControlCommand(1002), 1);
  EXPECT_EQ(sorting.GetSize(), 35);
  // Again there is no native slider, so the size falls from 35 to 0.
  sorting.OnRadiusSlider();
  EXPECT_EQ(sorting.GetSize(), 0);
}

// ------------------------------------------------------------------------------ despeckle

TEST(DespeckleFilter, GreySpeckTurnsWhiteAtLevelOne)
{
  CDV_Image image;
  MakeUniform(image, 6, 5, 3, 255);
  SetGrey(image, 2, 2, 128);
  // Level 0 leaves the lone grey pixel in place, so the change after level 1 must come from that
  // level.
  CDV_ImageFilterDespeckle::DespeckleLevel(image, 0, 1.0);
  EXPECT_EQ(image.GetPixelPtr(2, 2)[0], 128);
  CDV_ImageFilterDespeckle::DespeckleLevel(image, 1, 1.0);
  EXPECT_EQ(image.GetPixelPtr(2, 2)[0], 255);
}

// Shows two limits. The black pixel is alone but 255 away from its surroundings, too far to merge.
// The grey pair has the same distance as a single grey speck, which does disappear, but is one
// pixel larger.
TEST(DespeckleFilter, BlackSpeckAndGreyPairSurviveAllLevels)
{
  CDV_Image image;
  MakeUniform(image, 8, 6, 3, 255);
  SetGrey(image, 1, 1, 0);
  SetGrey(image, 5, 3, 128);
  SetGrey(image, 6, 3, 128);
  CDV_ImageFilterDespeckle filter;
  EXPECT_EQ(filter.GetName(), "Despeckle");
  EXPECT_TRUE(filter.ApplyInPlace(image));
  EXPECT_EQ(image.GetPixelPtr(1, 1)[0], 0);
  EXPECT_EQ(image.GetPixelPtr(5, 3)[0], 128);
  EXPECT_EQ(image.GetPixelPtr(6, 3)[1], 128);
}

TEST(DespeckleFilter, NearestNeighbourLooksBesideEachRunBeforeAboveAndBelow)
{
  // Row 1 starts with a run of two 100s: the 140 just right of the run and the 60s above it are
  // equally near (40); the pixel beside the run is found first and wins. The 140s then merge
  // into the row above (80, nearer than the 250s below).
  CDV_Image image;
  MakeUniform(image, 4, 3, 1, 60);
  const uint8_t row1[4] = {100, 100, 140, 140};
  // Rows are 4 bytes wide here, so offset 4 is the start of row 1 and offset 8 the start of row 2.
  std::memcpy(image.m_pPixels + 4, row1, 4);
  std::memset(image.m_pPixels + 8, 250, 4);
  CDV_ImageFilterDespeckle::DespeckleLevel(image, 2, 1.0);
  // The two runs of row 1 are replaced one after the other: the 100s become 140 and the old 140s
  // become 60. The new 140s are not joined to the run beside them and stay as they are.
  const std::vector<uint8_t> expected = {60, 60, 60, 60, 140, 140, 60, 60, 250, 250, 250, 250};
  EXPECT_EQ(Bytes(image), expected);
}

TEST(DespeckleFilter, OneColourPictureIsLeftUnchanged)
{
  CDV_Image image;
  MakeUniform(image, 3, 2, 3, 77);
  CDV_ImageFilterDespeckle filter;
  // A picture of one colour has no differing neighbour to merge into, and the search has to end
  // without finding one.
  EXPECT_TRUE(filter.ApplyInPlace(image));
  EXPECT_EQ(Bytes(image), std::vector<uint8_t>(18, 77));
}

TEST(DespeckleFilter, EightBitPicturesUseOneByte)
{
  CDV_Image image;
  MakeUniform(image, 5, 5, 1, 255);
  image.m_pPixels[12] = 100;  // distance sqrt(155^2 / 3) = 89.5: merged at level 1
  CDV_ImageFilterDespeckle filter;
  filter.ApplyInPlace(image);
  EXPECT_EQ(image.m_pPixels[12], 255);
}

// -------------------------------------------------------------------------------- sharpen

TEST(SharpenFilter, UniformStaysAndSpeckIsClamped)
{
  CDV_Image image;
  MakeUniform(image, 7, 7, 3, 90);
  CDV_ImageFilterSharpen filter;
  filter.ApplyInPlace(image);
  // The kernel weights add up to 1, so a flat area keeps its value exactly.
  for (uint64_t i = 0; i < image.m_nByteSize; ++i)
    ASSERT_EQ(image.m_pPixels[i], 90);
  MakeUniform(image, 7, 7, 3, 0);
  SetGrey(image, 3, 3, 255);
  filter.ApplyInPlace(image);
  // The centre would reach 255 x 1.517 = 387 and a direct neighbour about -23; both have to be
  // limited to 0..255, since a plain cast to a byte would wrap.
  EXPECT_EQ(image.GetPixelPtr(3, 3)[0], 255);
  EXPECT_EQ(image.GetPixelPtr(2, 3)[0], 0);
  EXPECT_EQ(image.GetPixelPtr(3, 4)[1], 0);
}

TEST(SharpenFilter, CentreWeightFromAnImpulse)
{
  // Grey 100 with one pixel at 110: the centre becomes 100 + 10 x 1.517068 = 115.17 -> 115,
  // a direct neighbour 100 - 10 x 0.0888304 = 99.11 -> 99.
  CDV_Image image;
  MakeUniform(image, 9, 9, 4, 100);
  SetGrey(image, 4, 4, 110);
  image.GetPixelPtr(4, 4)[3] = 7;
  CDV_ImageFilterSharpen filter;
  filter.ApplyInPlace(image);
  EXPECT_EQ(image.GetPixelPtr(4, 4)[0], 115);
  // The fourth byte is neither sharpened nor reset.
  EXPECT_EQ(image.GetPixelPtr(4, 4)[3], 7);
  EXPECT_EQ(image.GetPixelPtr(3, 4)[0], 99);
  // The corner lies outside the reach of the kernel around (4, 4), so the impulse must not show
  // there.
  EXPECT_EQ(image.GetPixelPtr(0, 0)[0], 100);
}

TEST(SharpenFilter, FourPixelWidePictureIsUnchanged)
{
  CDV_Image image;
  // Four columns are too narrow for the kernel; the call still returns true, so success alone does
  // not prove that sharpening took place.
  MakeUniform(image, 4, 8, 3, 20);
  SetGrey(image, 1, 3, 200);
  const std::vector<uint8_t> before = Bytes(image);
  CDV_ImageFilterSharpen filter;
  EXPECT_TRUE(filter.ApplyInPlace(image));
  EXPECT_EQ(Bytes(image), before);
}

}  // namespace

}  // namespace neighbourhood_filters_test
