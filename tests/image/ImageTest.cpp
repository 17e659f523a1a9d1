/*
 * Checks CDV_Image, the bitmap resampler beneath its resizing and the sharpen filter on small
 * pictures whose results can be worked out by hand. Most tests create an image, fill its pixel
 * buffer directly, run one operation and then read fields or bytes back. The resampler is also
 * compared with a slow reference calculation in this file, which shares its weight tables. Images
 * own their pixel buffers, while ResampleBitmap hands its caller a block that must be released
 * with delete[].
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/CDV_FileTypeRegistration.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageFilter.h"
#include "image/internal/CDV_ResampleBitmap.h"

namespace image_test {

TEST(Image, NewImageIsEmptyAt72Dpi)
{
  CDV_Image image;
  EXPECT_EQ(image.m_nWidth, 0);
  EXPECT_EQ(image.m_nHeight, 0);
  EXPECT_EQ(image.m_nBitsPerPixel, 0);
  EXPECT_EQ(image.m_pPixels, nullptr);
  EXPECT_EQ(image.m_nResolutionX, 72);
  EXPECT_EQ(image.m_nResolutionY, 72);
}

// The last argument of Create decides what happens to the given pixels: true copies them, false
// takes over the block itself. The stack array therefore has to be copied.
TEST(Image, CreateCopiesOrAdoptsAndRefusesAbsurdSizes)
{
  uint8_t source[6] = {1, 2, 3, 4, 5, 6};
  CDV_Image copied;
  ASSERT_TRUE(copied.Create(2, 1, 24, source, true));
  EXPECT_NE(copied.m_pPixels, source);
  EXPECT_EQ(copied.m_nByteSize, 6u);
  EXPECT_EQ(copied.GetRowBytes(), 6);
  EXPECT_EQ(0, std::memcmp(copied.m_pPixels, source, 6));

  // 2 x 1 pixels of 4 bytes need exactly these 8 bytes. The block must come from new[] and must
  // not be deleted here, as the image takes it over.
  auto* block = new uint8_t[8]{};
  CDV_Image adopted;
  ASSERT_TRUE(adopted.Create(2, 1, 32, block, false));
  EXPECT_EQ(adopted.m_pPixels, block);  // freed by the image

  CDV_Image huge;
  // 2^20 x 2^20 pixels of 4 bytes would be 2^42 bytes. The refusal must leave the image without a
  // buffer.
  EXPECT_FALSE(huge.Create(1 << 20, 1 << 20, 32, nullptr, false));
  EXPECT_EQ(huge.m_pPixels, nullptr);
  EXPECT_FALSE(huge.Create(-1, 5, 32, nullptr, false));
}

// Each 3-byte pixel gains a fourth byte of 255, so the result is opaque.
TEST(Image, Create32ExpandsRgb)
{
  const uint8_t rgb[6] = {10, 20, 30, 40, 50, 60};
  CDV_Image image;
  ASSERT_TRUE(image.Create32(2, 1, 24, rgb));
  const uint8_t expected[8] = {10, 20, 30, 255, 40, 50, 60, 255};
  EXPECT_EQ(0, std::memcmp(image.m_pPixels, expected, 8));
}

TEST(Image, ResizeKeepsAspectAndIgnoresSameSize)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(400, 200, 24, nullptr, false));
  image.Fill(0x00336699);
  uint8_t* before = image.m_pPixels;
  // A request for the present size must leave the very same buffer in place, so pointers into it
  // stay valid.
  image.Resize(400, 200, false);
  EXPECT_EQ(image.m_pPixels, before);
  // The box is 100 x 100 and the picture 400 x 200. The smaller ratio, 100 / 400, applies to both
  // sides and gives 100 x 50.
  image.Resize(100, 100, true);
  EXPECT_EQ(image.m_nWidth, 100);
  EXPECT_EQ(image.m_nHeight, 50);
  EXPECT_EQ(image.m_nByteSize, 100u * 50u * 3u);
  uint32_t colour = 0;
  ASSERT_TRUE(image.GetPixelColor(50, 25, colour));
  EXPECT_EQ(colour, 0xFF336699u);  // a flat picture stays flat
  // Columns run from 0 to 99, so 100 is the first one outside.
  EXPECT_FALSE(image.GetPixelColor(100, 0, colour));

  CDV_Image empty;
  empty.Resize(10, 10, false);
  EXPECT_EQ(empty.m_nWidth, 0);
}

TEST(Image, CopyFromTakesSizeResolutionAndPixels)
{
  CDV_Image a;
  ASSERT_TRUE(a.Create(3, 2, 32, nullptr, false));
  a.Fill(0x00010203);
  a.m_nResolutionX = 300;
  a.m_nResolutionY = 150;
  CDV_Image b;
  ASSERT_TRUE(b.CopyFrom(a));
  EXPECT_EQ(b.m_nWidth, 3);
  EXPECT_EQ(b.m_nHeight, 2);
  EXPECT_EQ(b.m_nResolutionX, 300);
  EXPECT_EQ(b.m_nResolutionY, 150);
  // The copy needs a buffer of its own; a shared one would be freed by both images.
  EXPECT_NE(b.m_pPixels, a.m_pPixels);
  EXPECT_EQ(0, std::memcmp(a.m_pPixels, b.m_pPixels, a.m_nByteSize));
}

// ------------------------------------------------------------------------------ resampling

struct ResampleCase
{
  std::vector<uint8_t> row;
  int64_t newWidth;
  std::vector<uint8_t> expected;
};

TEST(ResampleBitmap, TentFilterRows)
{
  // Output pixel i lies at source position i / scale. In the first row the scale is 2, so the
  // positions are 0, 0.5, 1 and 1.5. In the second the scale is 0.5 and the tent is twice as wide:
  // position 2 gives 100 x 0.25 + 200 x 0.5 + 100 x 0.25 = 150. Position 0 has no left neighbour,
  // and the remaining weights are brought back to a sum of 1: 0 x 2/3 + 100 x 1/3 = 33.
  const ResampleCase cases[] = {
      {{0, 100}, 4, {0, 50, 100, 100}},
      {{0, 100, 200, 100}, 2, {33, 150}},
      {{77}, 5, {77, 77, 77, 77, 77}},
  };
  for (const auto& c : cases)
  {
    const CDV_PixelRect from{0, 0, static_cast<int64_t>(c.row.size()), 1};
    const CDV_PixelRect to{0, 0, c.newWidth, 1};
    uint8_t* out = ResampleBitmap(c.row.data(), from, to, 8);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(out, out + c.newWidth), c.expected);
    delete[] out;
  }
}

namespace {

// The tent filter summed tap by tap over the whole window, pass after pass, as the plain reading
// of the algorithm gives it: the reference the resampler must match to the bit.
std::vector<uint8_t> ReferenceResample(const std::vector<uint8_t>& source, int64_t w, int64_t h, int64_t w2,
                                       int64_t h2, int bpp)
{
  // Adding 0.5 before the cut rounds to the nearest. Both passes round, so the second works on
  // whole bytes; keeping fractions between them could change the last bit of a result.
  auto round = [](double sum) { return static_cast<uint8_t>(static_cast<int64_t>(sum + 0.5) & 0xFF); };
  // The first pass changes the width alone, so the picture between the passes has the new width
  // and the old height.
  std::vector<uint8_t> inter(static_cast<size_t>(w2 * h * bpp));
  // The weights come from the resampler's own builder. The comparison therefore tests how they are
  // applied, while the hand-worked rows above test the weights themselves.
  ResampleWeightTable* across = BuildResampleWeights(w2, w, static_cast<double>(w2) / w);
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w2; ++x)
      for (int c = 0; c < bpp; ++c)
      {
        const ResampleWeightEntry& e = across->entries[x];
        double sum = 0.0;
        // last is included in the window, and weights[0] belongs to source pixel first, hence the
        // subtraction.
        for (int64_t l = e.first; l <= e.last; ++l)
          sum += e.weights[l - e.first] * source[static_cast<size_t>((y * w + l) * bpp + c)];
        // An axis whose size does not change is copied without filtering.
        inter[static_cast<size_t>((y * w2 + x) * bpp + c)] = w2 == w ? source[static_cast<size_t>((y * w + x) * bpp + c)] : round(sum);
      }
  FreeResampleWeights(across);
  std::vector<uint8_t> result(static_cast<size_t>(w2 * h2 * bpp));
  ResampleWeightTable* down = BuildResampleWeights(h2, h, static_cast<double>(h2) / h);
  // Bytes in the same column belong to the same channel, so this pass can treat a row as w2 x bpp
  // independent bytes.
  for (int64_t y = 0; y < h2; ++y)
    for (int64_t i = 0; i < w2 * bpp; ++i)
    {
      const ResampleWeightEntry& e = down->entries[y];
      double sum = 0.0;
      for (int64_t l = e.first; l <= e.last; ++l)
        sum += e.weights[l - e.first] * inter[static_cast<size_t>(l * w2 * bpp + i)];
      result[static_cast<size_t>(y * w2 * bpp + i)] = h2 == h ? inter[static_cast<size_t>(y * w2 * bpp + i)] : round(sum);
    }
  FreeResampleWeights(down);
  return result;
}

}  // namespace

TEST(ResampleBitmap, SeededPicturesMatchThePlainTentFilterExactly)
{
  // The sizes cover shrinking, growing, one side growing while the other shrinks, an unchanged
  // width (30), an unchanged height (20), a single pixel, and changes by just one pixel.
  const struct
  {
    int64_t w, h, w2, h2;
  } sizes[] = {{64, 64, 16, 16}, {37, 23, 10, 7}, {5, 4, 17, 9}, {30, 11, 30, 4},
               {12, 20, 5, 20},  {100, 3, 33, 8}, {1, 1, 6, 2},  {40, 40, 39, 41}};
  uint32_t seed = 2024;
  for (const int bits : {8, 24, 32})
    for (const auto& size : sizes)
    {
      const int bpp = bits / 8;
      std::vector<uint8_t> source(static_cast<size_t>(size.w * size.h * bpp));
      for (uint8_t& byte : source)
      {
        // The top byte is used because the low bits of such a generator repeat after short
        // periods.
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
      }
      const std::vector<uint8_t> expected = ReferenceResample(source, size.w, size.h, size.w2, size.h2, bpp);
      const CDV_PixelRect from{0, 0, size.w, size.h};
      const CDV_PixelRect to{0, 0, size.w2, size.h2};
      uint8_t* out = ResampleBitmap(source.data(), from, to, bits);
      ASSERT_NE(out, nullptr);
      const std::vector<uint8_t> got(out, out + expected.size());
      delete[] out;
      EXPECT_EQ(got, expected) << bits << " bits, " << size.w << "x" << size.h << " -> " << size.w2 << "x"
                               << size.h2;
    }
}

// Null also means that there was nothing to do, so a caller must compare the sizes before it
// treats null as a failure.
TEST(ResampleBitmap, SameSizeGivesNull)
{
  const uint8_t px[4] = {1, 2, 3, 4};
  const CDV_PixelRect r{0, 0, 1, 1};
  EXPECT_EQ(ResampleBitmap(px, r, r, 32), nullptr);
}

TEST(ResampleBitmap, ColumnsAndAlphaAreFilteredAlike)
{
  // Two rows of one 32-bit pixel: opaque red above transparent black, tripled in height.
  const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 0, 0};
  const CDV_PixelRect from{0, 0, 1, 2};
  // The height goes from 2 to 4, a scale of 2, while the width stays at 1.
  const CDV_PixelRect to{0, 0, 1, 4};
  uint8_t* out = ResampleBitmap(px, from, to, 32);
  ASSERT_NE(out, nullptr);
  // Rows at source positions 0, 0.5, 1, 1.5.
  EXPECT_EQ(out[0], 255);
  EXPECT_EQ(out[3], 255);
  // Halfway between the rows the sum is 255 x 0.5 = 127.5, which rounds to 128. Alpha gets the
  // same value as red, so colour is not weighted by alpha.
  EXPECT_EQ(out[4], 128);
  EXPECT_EQ(out[7], 128);
  EXPECT_EQ(out[11], 0);
  EXPECT_EQ(out[15], 0);
  delete[] out;
}

// ------------------------------------------------------------------------------ sharpen

TEST(ImageFilterSharpen, FlatPictureAndNarrowPictureUnchanged)
{
  // Width 8 shows that a flat picture stays as it is. Width 4 shows that a picture too narrow for
  // the filter is left alone, and that this still counts as success.
  for (int64_t width : {4, 8})
  {
    CDV_Image image;
    ASSERT_TRUE(image.Create(width, 6, 24, nullptr, false));
    image.Fill(0x00406080);
    if (width == 4)
      image.m_pPixels[5] = 200;  // k = 4 is even: nothing happens even to a detail
    std::vector<uint8_t> before(image.m_pPixels, image.m_pPixels + image.m_nByteSize);
    CDV_ImageFilterSharpen sharpen;
    EXPECT_TRUE(sharpen.ApplyInPlace(image));
    EXPECT_EQ(std::vector<uint8_t>(image.m_pPixels, image.m_pPixels + image.m_nByteSize), before)
        << "width " << width;
  }
}

// Sharpening pushes the dot above 255 and its black neighbours below 0. Both must stop at the
// limit, since a wrapped byte would turn a neighbour bright. The checks read a different colour
// byte at each place.
TEST(ImageFilterSharpen, WhiteDotClampsAndKeepsAlpha)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(7, 7, 32, nullptr, false));
  std::memset(image.m_pPixels, 0, image.m_nByteSize);
  for (int64_t i = 0; i < 49; ++i)
    image.m_pPixels[i * 4 + 3] = 77;
  uint8_t* centre = image.GetPixelPtr(3, 3);
  centre[0] = centre[1] = centre[2] = 255;
  CDV_ImageFilterSharpen sharpen;
  EXPECT_EQ(sharpen.GetName(), "Sharpen");
  ASSERT_TRUE(sharpen.ApplyInPlace(image));
  EXPECT_EQ(image.GetPixelPtr(3, 3)[0], 255);
  EXPECT_EQ(image.GetPixelPtr(2, 3)[1], 0);
  EXPECT_EQ(image.GetPixelPtr(3, 4)[2], 0);
  EXPECT_EQ(image.GetPixelPtr(3, 3)[3], 77);
  EXPECT_EQ(image.GetPixelPtr(0, 0)[3], 77);
}

TEST(ImageFilterSharpen, EdgeIsSteepened)
{
  // Left half grey 100, right half grey 160: sharpening pushes the two sides apart.
  CDV_Image image;
  ASSERT_TRUE(image.Create(10, 5, 24, nullptr, false));
  for (int64_t y = 0; y < 5; ++y)
    for (int64_t x = 0; x < 10; ++x)
      std::memset(image.GetPixelPtr(x, y), x < 5 ? 100 : 160, 3);
  CDV_ImageFilterSharpen sharpen;
  sharpen.ApplyInPlace(image);
  // Columns 4 and 5 touch the edge and overshoot their own grey, one downwards and one upwards.
  // Columns 0 and 9 lie too far away to change.
  EXPECT_LT(image.GetPixelPtr(4, 2)[0], 100);
  EXPECT_GT(image.GetPixelPtr(5, 2)[0], 160);
  EXPECT_EQ(image.GetPixelPtr(0, 2)[0], 100);
  EXPECT_EQ(image.GetPixelPtr(9, 2)[0], 160);
}

namespace {

// A w x h image of the depth whose pixel k has every colour byte k + 1 and alpha `alpha`.
void MakeNumbered(CDV_Image& image, int64_t w, int64_t h, uint16_t depth, uint8_t alpha = 255)
{
  // ASSERT_TRUE works only in a function returning void, so the image is passed by reference. A
  // failure leaves this helper but does not stop the calling test.
  ASSERT_TRUE(image.Create(w, h, depth, nullptr, false));
  const int bpp = depth / 8;
  for (int64_t k = 0; k < w * h; ++k)
    for (int c = 0; c < bpp; ++c)
      image.m_pPixels[k * bpp + c] = (c == 3) ? alpha : static_cast<uint8_t>(k + 1);
}

}  // namespace

TEST(ImageOperations, ResizeKeepsAspectAndAcceptsSmoothFlag)
{
  CDV_Image image;
  MakeNumbered(image, 400, 200, 24);
  image.Resize(100, 100, true, true);
  EXPECT_EQ(image.m_nWidth, 100);
  EXPECT_EQ(image.m_nHeight, 50);
  EXPECT_EQ(image.m_nByteSize, 100u * 50 * 3);

  CDV_Image other;
  MakeNumbered(other, 40, 20, 32);
  CDV_Image into;
  // 40 x 20 fitted into 10 x 10 gives 10 x 5 in the target, and the source keeps its size. Asking
  // for the source's own size returns false.
  EXPECT_TRUE(other.ResizeInto(into, 10, 10, true));
  EXPECT_EQ(into.m_nWidth, 10);
  EXPECT_EQ(into.m_nHeight, 5);
  EXPECT_EQ(other.m_nWidth, 40);
  EXPECT_FALSE(other.ResizeInto(into, 40, 20, false));
  // The other side follows in proportion: 40 x 20 becomes 20 x 10 here, and then 10 x 5 for height
  // 5.
  other.ResizeToWidth(20, true);
  EXPECT_EQ(other.m_nHeight, 10);
  other.ResizeToHeight(5, true);
  EXPECT_EQ(other.m_nWidth, 10);
}

TEST(ImageOperations, RotateQuarterTurnsAndHalfTurn)
{
  CDV_Image image;
  MakeNumbered(image, 3, 2, 24);  // 1 2 3 / 4 5 6
  image.Rotate(90);
  ASSERT_EQ(image.m_nWidth, 2);
  ASSERT_EQ(image.m_nHeight, 3);
  // A positive angle turns clockwise: the left column, read from the bottom up as 4, 1, becomes
  // the top row. Stepping by 3 bytes also requires rows without padding.
  const uint8_t clockwise[] = {4, 1, 5, 2, 6, 3};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(image.m_pPixels[k * 3], clockwise[k]) << k;
  image.Rotate(-90);
  const uint8_t back[] = {1, 2, 3, 4, 5, 6};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(image.m_pPixels[k * 3], back[k]) << k;
  image.Rotate(180);
  EXPECT_EQ(image.m_pPixels[0], 6);
  EXPECT_EQ(image.m_pPixels[15], 1);
  image.Rotate(45);  // not a quarter turn: unchanged
  EXPECT_EQ(image.m_pPixels[0], 6);
}

// The rows 1 2 3 / 4 5 6 become 4 5 6 / 1 2 3 and then 6 5 4 / 3 2 1. Byte 12 starts the fourth
// pixel, which is 3. Whole pixels move, so alpha travels with the colour.
TEST(ImageOperations, FlipsReverseRowsAndColumns)
{
  CDV_Image image;
  MakeNumbered(image, 3, 2, 32, 9);
  image.FlipVertical();
  EXPECT_EQ(image.m_pPixels[0], 4);
  EXPECT_EQ(image.m_pPixels[3], 9);
  image.FlipHorizontal();
  EXPECT_EQ(image.m_pPixels[0], 6);
  EXPECT_EQ(image.m_pPixels[4], 5);
  EXPECT_EQ(image.m_pPixels[12], 3);
}

TEST(ImageOperations, RotateByAngleClearsUnreachedPixels)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(5, 5, 24, nullptr, false));
  std::memset(image.m_pPixels, 200, image.m_nByteSize);
  // The size stays 5 x 5. A corner lies 2.83 pixels from the centre (2, 2); turned by 45 degrees
  // it falls on an axis beyond the 2 pixels available, so nothing fills it. The centre stays where
  // it is.
  image.RotateByAngle(45);
  EXPECT_EQ(image.m_nWidth, 5);
  EXPECT_EQ(image.m_pPixels[0], 0);  // the corner is reached by no source pixel
  EXPECT_EQ(image.GetPixelPtr(2, 2)[0], 200);
  image.RotateByAngle(90);
  EXPECT_EQ(image.m_nByteSize, 75u);
}

TEST(ImageOperations, AlphaMaskFollowsThreshold)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(2, 1, 32, nullptr, false));
  const uint8_t px[] = {1, 2, 3, 200, 4, 5, 6, 100};
  std::memcpy(image.m_pPixels, px, 8);
  CDV_Image mask;
  image.MakeAlphaMask(8, mask, nullptr, 100);
  ASSERT_EQ(mask.m_nByteSize, 2u);
  // The mask is inverted alpha: 255 - 200 = 55. The second pixel's alpha of 100 equals the
  // threshold, which does not count as above it, so the result is 255 and not 155.
  EXPECT_EQ(mask.m_pPixels[0], 55);
  EXPECT_EQ(mask.m_pPixels[1], 255);
  image.MakeAlphaMask(32, mask, nullptr, 100);
  EXPECT_EQ(mask.m_pPixels[3], 55);
  EXPECT_EQ(mask.m_pPixels[6], 255);

  CDV_Image rgb;
  MakeNumbered(rgb, 2, 2, 24);
  // A picture without alpha counts as opaque, which gives 0 in the inverted mask.
  rgb.MakeAlphaMask(24, mask, nullptr, 100);
  for (uint64_t i = 0; i < mask.m_nByteSize; ++i)
    EXPECT_EQ(mask.m_pPixels[i], 0);
  EXPECT_EQ(rgb.m_pPixels[0], 1);
  const int64_t rect[] = {1, 1, 5, 5};  // clipped to the image
  // The target is used again and must take the new size: from (1, 1) just one pixel of the 2 x 2
  // picture is left.
  rgb.MakeAlphaMask(8, mask, rect, 0);
  EXPECT_EQ(mask.m_nWidth, 1);
  EXPECT_EQ(mask.m_nHeight, 1);
}

TEST(ImageOperations, BlendChangesOnlyTheOverlap)
{
  CDV_Image dest;
  ASSERT_TRUE(dest.Create(4, 4, 32, nullptr, false));
  std::memset(dest.m_pPixels, 0, dest.m_nByteSize);
  CDV_Image source;
  ASSERT_TRUE(source.Create(4, 4, 24, nullptr, false));
  std::memset(source.m_pPixels, 255, source.m_nByteSize);
  // Half the source lies left of and above the destination.
  dest.BlendImage(source, -2, -2, 2, 2, 1.0);
  for (int64_t y = 0; y < 4; ++y)
    for (int64_t x = 0; x < 4; ++x)
    {
      const bool inside = x < 2 && y < 2;
      EXPECT_EQ(dest.GetPixelPtr(x, y)[0], inside ? 255 : 0) << x << "," << y;
      // The destination's alpha remains 0 even where the colour was replaced.
      EXPECT_EQ(dest.GetPixelPtr(x, y)[3], 0);
    }
  // Half opacity: (0 x 128 + 255 x 127) / 255 = 127.
  std::memset(dest.m_pPixels, 0, dest.m_nByteSize);
  dest.BlendImage(source, 3, 3, 7, 7, 0.5);
  EXPECT_EQ(dest.GetPixelPtr(3, 3)[0], 127);
  EXPECT_EQ(dest.GetPixelPtr(2, 3)[0], 0);
}

TEST(ImageOperations, BlitRgbClipsToDestination)
{
  CDV_Image dest;
  ASSERT_TRUE(dest.Create(3, 3, 24, nullptr, false));
  std::memset(dest.m_pPixels, 0, dest.m_nByteSize);
  CDV_Image source;
  MakeNumbered(source, 2, 2, 24);
  // The image the method is called on is the source. At (2, 2) just its first pixel fits; at (-1,
  // -1) just its last one, numbered 4, lands on (0, 0).
  source.BlitRgb(dest, 2, 2);
  EXPECT_EQ(dest.GetPixelPtr(2, 2)[0], 1);
  EXPECT_EQ(dest.GetPixelPtr(1, 2)[0], 0);
  source.BlitRgb(dest, -1, -1);
  EXPECT_EQ(dest.GetPixelPtr(0, 0)[0], 4);
}

TEST(ImageOperations, PaletteAlphaSizeAndMove)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(2, 1, 8, nullptr, false));
  image.m_pPixels[0] = 1;
  image.m_pPixels[1] = 7;
  auto* palette = new CDV_ImagePalette{{1, 2, 3, 0}, {10, 20, 30, 0}};
  image.SetPalette(palette);
  EXPECT_EQ(image.GetPaletteSize(), 2);
  uint32_t color = 0;
  int64_t index = -1;
  EXPECT_TRUE(image.GetPixelColor(0, 0, color, &index));
  // Red sits in the lowest byte: 10, 20, 30 are 0x0A, 0x14, 0x1E. The top byte is 0xFF although
  // the palette entry ends in 0.
  EXPECT_EQ(color, 0xFF1E140Au);
  EXPECT_EQ(index, 1);
  // Index 7 lies outside the two palette entries, so the call fails but still sets the colour to
  // opaque black.
  EXPECT_FALSE(image.GetPixelColor(1, 0, color));
  EXPECT_EQ(color, 0xFF000000u);

  CDV_Image rgba;
  MakeNumbered(rgba, 2, 2, 32, 0);
  EXPECT_TRUE(rgba.GetPixelColor(0, 0, color));
  // GetPixelColor reports 255 even for a pixel with alpha 0; the stored alpha has to be read with
  // GetAlphaAt.
  EXPECT_EQ(color >> 24, 255u);
  EXPECT_EQ(rgba.GetAlphaAt(0, 0), 0);
  rgba.SetAlpha(0.5);
  // 0.5 x 255 = 127.5 is cut down to 127.
  EXPECT_EQ(rgba.GetAlphaAt(1, 1), 127);
  rgba.SetSize(1, 1);
  EXPECT_EQ(rgba.m_nByteSize, 4u);
  rgba.SetSize(3, 3);
  EXPECT_EQ(rgba.m_nByteSize, 36u);
  CDV_Image moved;
  // The buffer leaves the source, whose pointer is then null, so the two images never free the
  // same block.
  EXPECT_TRUE(rgba.MovePixelsTo(moved));
  EXPECT_EQ(moved.m_nWidth, 3);
  EXPECT_EQ(rgba.m_pPixels, nullptr);
}

TEST(ImageOperations, ResamplerRefusesOtherDepthsAndEmptySizes)
{
  // Eight bytes are enough for 2 x 2 pixels at 16 bits as well, so the first call is refused for
  // its depth and not for a short buffer.
  uint8_t source[8] = {};
  const CDV_PixelRect from{0, 0, 2, 2};
  const CDV_PixelRect to{0, 0, 4, 4};
  EXPECT_EQ(ResampleBitmap(source, from, to, 16), nullptr);
  EXPECT_EQ(ResampleBitmap(source, from, CDV_PixelRect{0, 0, 0, 4}, 8), nullptr);
  uint8_t* grey = ResampleBitmap(source, from, to, 8);
  ASSERT_NE(grey, nullptr);
  delete[] grey;
}

}  // namespace image_test
