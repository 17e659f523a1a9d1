// The print image effects over image objects: inputs, bounds, settings checks, processing and
// commit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_Path.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "support/TestSupport.h"
#include "trace/CDV_VrimImageFx.h"
#include "image/CDV_Image.h"

namespace image_fx_test {

namespace {

class ImageFxTest : public ::testing::Test
{
protected:
  // Declared before m_cache because that initialiser already asks it for a path, and destroyed
  // after it for the same reason.
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};

  // An image object of w x h pixels at 96 dpi, one design unit a pixel, moved by (x, y)
  // inches, every pixel (value, value, value).
  std::unique_ptr<CDV_VrimObjectImage> MakeImage(int w, int h, uint16_t bpp, uint8_t value,
                                                 double x = 0, double y = 0)
  {
    CDV_Image picture;
    EXPECT_TRUE(picture.Create(w, h, bpp, nullptr, false));
    // Sets every byte, including alpha in a 32-bit picture, which is why the alpha bytes are put
    // back to 255 next. Otherwise a value of 10 would also make the picture almost transparent.
    std::memset(picture.m_pPixels, value, picture.m_nByteSize);
    if (bpp == 32)
      for (int64_t i = 0; i < int64_t(w) * h; ++i)
        picture.m_pPixels[i * 4 + 3] = 255;
    picture.m_nResolutionX = picture.m_nResolutionY = 96;
    auto object = std::make_unique<CDV_VrimObjectImage>();
    EXPECT_TRUE(object->SetFromImage(picture, 1 | 8));
    if (x != 0 || y != 0)
      object->Translate(4, x, y);
    return object;
  }
};

TEST_F(ImageFxTest, GroupOfImageAndShapeGivesOneInput)
{
  // Released from its unique_ptr because the group deletes its children; keeping both owners would
  // free the image twice.
  CDV_VrimObjectImage* image = MakeImage(96, 96, 24, 10, 1, 1).release();
  CDV_VrimObjectGroup group;  // owns both children
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->m_pathList.MoveTo(2, 0, 0);
  // The line runs far beyond the image, so the bounds checked below would grow if the shape were
  // counted as an input.
  shape->m_pathList.LineTo(500, 500);
  group.AddChild(image);
  group.AddChild(shape);
  CDV_VrimImageFxBrightness effect;
  // AddInputs goes into the group and takes the image from it. A record for that image exists from
  // then on, before any processing.
  EXPECT_TRUE(effect.AddInputs({&group}, 1));
  EXPECT_EQ(effect.GetInputCount(), 1u);
  EXPECT_NE(effect.GetResult(image), nullptr);
  double l, t, r, b;
  effect.GetBounds(l, t, r, b);
  // 96 pixels at 96 dpi are one inch, moved by (1, 1), so the image covers 1 to 2 on both axes.
  EXPECT_DOUBLE_EQ(l, 1.0);
  EXPECT_DOUBLE_EQ(t, 1.0);
  EXPECT_DOUBLE_EQ(r, 2.0);
  EXPECT_DOUBLE_EQ(b, 2.0);
}

TEST_F(ImageFxTest, TwoImagesUniteTheirBounds)
{
  std::unique_ptr<CDV_VrimObjectImage> a = MakeImage(96, 96, 24, 10, 1, 1);
  std::unique_ptr<CDV_VrimObjectImage> b = MakeImage(96, 96, 24, 10, 0, 3);
  CDV_VrimImageFxGrayscale effect;
  effect.AddInputs({a.get(), b.get()}, 1);
  double l, t, r, bottom;
  effect.GetBounds(l, t, r, bottom);
  // The images cover (1, 1) to (2, 2) and (0, 3) to (1, 4). Each side of the union comes from the
  // outermost image: left and bottom from the second, top and right from the first.
  EXPECT_DOUBLE_EQ(l, 0.0);
  EXPECT_DOUBLE_EQ(t, 1.0);
  EXPECT_DOUBLE_EQ(r, 2.0);
  EXPECT_DOUBLE_EQ(bottom, 4.0);
}

TEST_F(ImageFxTest, NoImagesNoInputs)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  std::unique_ptr<CDV_VrimObject> owner(shape);
  CDV_VrimImageFxBlackWhite effect;
  effect.AddInputs({shape}, 1);
  EXPECT_EQ(effect.GetInputCount(), 0u);
  // Without inputs there is nothing to do, and both steps report success rather than an error.
  EXPECT_TRUE(effect.Process());
  EXPECT_TRUE(effect.Commit(nullptr));
  // Starting from 9 shows that GetBounds writes zeros when there is no input, and does not just
  // leave its arguments alone.
  double l = 9, t = 9, r = 9, b = 9;
  effect.GetBounds(l, t, r, b);
  EXPECT_EQ(l + t + r + b, 0.0);
}

TEST(ImageFxSettings, CheckingSettersRefuseOutOfRange)
{
  CDV_VrimImageFxBlackWhiteSettings bw;
  EXPECT_FALSE(bw.SetThreshold(256));
  EXPECT_FALSE(bw.SetThreshold(-1));
  // A refused value leaves the setting as it was, here the default 128. Both ends of the range, 0
  // and 255, are accepted.
  EXPECT_EQ(bw.m_nThreshold, 128);
  EXPECT_TRUE(bw.SetThreshold(0));
  EXPECT_TRUE(bw.SetThreshold(255));
  EXPECT_EQ(bw.m_nThreshold, 255);
  EXPECT_EQ(bw.m_nDitherMethod, 0);
  EXPECT_EQ(bw.m_nMatrixSize, 8);
  EXPECT_EQ(bw.m_nPatternKind, 1);

  CDV_VrimImageFxGrayscaleSettings grey;
  // Grey levels run from 2 to 255: a single level could not show a picture, and 256 is already out
  // of range.
  EXPECT_FALSE(grey.SetLevels(1));
  EXPECT_FALSE(grey.SetLevels(256));
  EXPECT_EQ(grey.m_nLevels, 255);
  EXPECT_TRUE(grey.SetLevels(2));

  CDV_VrimImageFxBrightnessSettings bright;
  // Brightness and contrast share the range -100 to 100, both ends included.
  EXPECT_FALSE(bright.SetBrightness(101));
  EXPECT_FALSE(bright.SetBrightness(-101));
  EXPECT_FALSE(bright.SetContrast(101));
  EXPECT_TRUE(bright.SetBrightness(-100));
  EXPECT_TRUE(bright.SetContrast(100));
  EXPECT_EQ(bright.m_nBrightness, -100);
  EXPECT_EQ(bright.m_nContrast, 100);

  CDV_VrimImageFxHalftoneSettings halftone;
  EXPECT_EQ(halftone.m_nType, 0);
  EXPECT_EQ(halftone.m_nMatrixSize, 8);
}

TEST_F(ImageFxTest, BrightnessProcessesAndCommits)
{
  std::unique_ptr<CDV_VrimObjectImage> image = MakeImage(4, 3, 32, 255);
  CDV_VrimImageFxBrightness effect;
  // GetSettings answers the base type; the cast holds because this effect is the brightness one.
  // The settings belong to the effect and have to be changed before Process.
  auto* settings = static_cast<CDV_VrimImageFxBrightnessSettings*>(effect.GetSettings());
  settings->SetBrightness(-90);
  settings->SetContrast(-20);
  effect.AddInputs({image.get()}, 1);
  EXPECT_TRUE(effect.Process());
  EXPECT_TRUE(effect.Process());  // the second run replaces the first
  const CDV_VrimImageFxResult* result = effect.GetResult(image.get());
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->m_pImage);
  ASSERT_TRUE(result->m_pObject);
  EXPECT_EQ(result->m_pImage->m_nBitsPerPixel, 32);
  EXPECT_EQ(result->m_pImage->m_pPixels[0], 137);
  // Alpha stays at 255: the effect changes the colour channels only.
  EXPECT_EQ(result->m_pImage->m_pPixels[3], 255);
  const CDV_Box2d& in = image->GetBounds();
  const CDV_Box2d& shown = result->m_pObject->GetBounds();
  // The result object lies exactly over the input, so showing it does not move the picture.
  EXPECT_NEAR(shown.minX, in.minX, 1e-9);
  EXPECT_NEAR(shown.maxY, in.maxY, 1e-9);

  // The input keeps its picture until the commit.
  CDV_Image before;
  ASSERT_TRUE(image->LoadImageFile(before));
  EXPECT_EQ(before.m_pPixels[0], 255);
  // Taken as a copy, since the commit below changes the image's own path.
  const CDV_Path oldStored = image->m_pathStored;
  ASSERT_TRUE(oldStored.FileExists());
  EXPECT_TRUE(effect.Commit(nullptr));
  // The undo snapshot names the old file: it outlives the change.
  EXPECT_TRUE(oldStored.FileExists());
  // The commit stores the changed picture under a new path instead of overwriting the old file,
  // which is what lets an undo bring the old picture back.
  EXPECT_NE(image->m_pathStored.GetPathString(), oldStored.GetPathString());
  CDV_Image after;
  ASSERT_TRUE(image->LoadImageFile(after));
  EXPECT_EQ(after.m_pPixels[0], 137);
}

// The result picture of the one input of an effect after Process.
const CDV_Image* ResultOf(CDV_VrimImageFx& effect, CDV_VrimObject* input)
{
  // An EXPECT is used because ASSERT macros cannot stand in a function that returns a value. The
  // picture belongs to the effect's record and is replaced by the next Process, so a caller that
  // needs it longer has to copy the bytes.
  EXPECT_TRUE(effect.Process());
  const CDV_VrimImageFxResult* record = effect.GetResult(input);
  return record && record->m_pImage ? record->m_pImage.get() : nullptr;
}

TEST_F(ImageFxTest, OrderedFourByFourRepeatsEveryFourPixels)
{
  std::unique_ptr<CDV_VrimObjectImage> image = MakeImage(16, 16, 24, 100);
  CDV_VrimImageFxBlackWhite effect;
  effect.m_Settings.m_nDitherMethod = 1;
  effect.m_Settings.m_nMatrixSize = 4;
  effect.m_Settings.m_nPatternKind = 1;
  effect.AddInputs({image.get()}, 1);
  const CDV_Image* out = ResultOf(effect, image.get());
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->m_nBitsPerPixel, 24);
  int white = 0;
  bool period4 = true, period2 = true;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
    {
      const uint8_t v = out->GetPixelPtr(x, y)[0];
      ASSERT_TRUE(v == 0 || v == 255);
      white += v == 255;
      // Each pixel is compared with the one at the same place in the top left 4 x 4 tile, and on
      // the next line in the 2 x 2 tile.
      period4 = period4 && v == out->GetPixelPtr(x % 4, y % 4)[0];
      period2 = period2 && v == out->GetPixelPtr(x % 2, y % 2)[0];
    }
  EXPECT_TRUE(period4);
  EXPECT_FALSE(period2);  // a 2 x 2 pattern holds too few levels for grey 100
  // Some but not all of the 256 pixels must be white, as a solid picture would also repeat every
  // four pixels.
  EXPECT_GT(white, 0);
  EXPECT_LT(white, 256);
}

TEST_F(ImageFxTest, HalftoneDefaultGivesADefinedPicture)
{
  std::unique_ptr<CDV_VrimObjectImage> image = MakeImage(16, 16, 32, 128);
  CDV_VrimImageFxHalftone effect;
  effect.AddInputs({image.get()}, 1);
  const CDV_Image* first = ResultOf(effect, image.get());
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->m_nBitsPerPixel, 32);
  // Copied before the second run, which replaces the picture that first points to.
  const std::vector<uint8_t> bytes(first->m_pPixels, first->m_pPixels + first->m_nByteSize);
  int white = 0;
  // 16 x 16 pixels of four bytes each; the first byte stands for the pixel, as the two colours are
  // pure black and white.
  for (int64_t i = 0; i < 256; ++i)
  {
    ASSERT_TRUE(bytes[size_t(i * 4)] == 0 || bytes[size_t(i * 4)] == 255) << i;
    white += bytes[size_t(i * 4)] == 255;
  }
  // Ordered 8 x 8 dithering of mid grey: about half the cells white.
  EXPECT_GE(white, 96);
  // Half of 256 is 128, and the limits allow 32 pixels either way.
  EXPECT_LE(white, 160);
  const CDV_Image* second = ResultOf(effect, image.get());
  ASSERT_NE(second, nullptr);
  // A second run has to give the same bytes, so the output may hold nothing random or left unset.
  EXPECT_EQ(0, std::memcmp(second->m_pPixels, bytes.data(), bytes.size()));
}

TEST_F(ImageFxTest, FailedLoadKeepsNoResultAndCommitLeavesTheObject)
{
  // An image object that was never given a picture, so loading it fails.
  std::unique_ptr<CDV_VrimObjectImage> image = std::make_unique<CDV_VrimObjectImage>();
  CDV_VrimImageFxGrayscale effect;
  effect.AddInputs({image.get()}, 1);
  EXPECT_EQ(effect.GetInputCount(), 1u);
  // A picture that cannot be loaded does not make Process fail. The only sign is a record whose
  // picture and object are both empty, so callers have to check these and not the return value.
  EXPECT_TRUE(effect.Process());
  const CDV_VrimImageFxResult* record = effect.GetResult(image.get());
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->m_pImage);
  EXPECT_FALSE(record->m_pObject);
  // Commit passes over the empty record and still succeeds, leaving the object without a picture
  // as before.
  EXPECT_TRUE(effect.Commit(nullptr));
  CDV_Image none;
  EXPECT_FALSE(image->LoadImageFile(none));
}

}  // namespace

}  // namespace image_fx_test
