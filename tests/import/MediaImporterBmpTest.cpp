// The bitmap loader frame and the BMP loader.
#include <gtest/gtest.h>

#include "foundation/CDV_Path.h"
#include "import/CDV_MediaImporter.h"
#include "import/MediaTestFiles.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"

namespace media_importer_bmp_test {

namespace {

// Two rows of two RGB pixels, top row first. All twelve values differ, so swapped channels, pixels
// or rows would show.
const std::vector<uint8_t> kFourPixels = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};

class MediaImporterBmpTest : public ::testing::Test
{
protected:
  // Returns the path, so it can be used inside a call. Because of that it has to use EXPECT_TRUE:
  // the ASSERT macros work only in functions that return void.
  CDV_Path Write(const std::string& name, const std::string& bytes)
  {
    EXPECT_TRUE(vrimtest::WriteBytes(m_dir.File(name), bytes));
    return CDV_Path(m_dir.File(name));
  }
  // A new fixture is made for each test, so equal file names in different tests do not meet.
  vrimtest::TempDir m_dir;
};

TEST_F(MediaImporterBmpTest, LoadsPixelsTopFirstAndCopiesAt24And32Bits)
{
  CDV_MediaImporterBmp loader;
  const CDV_Path path = Write("a.bmp", mediatest::Bmp24(2, 2, kFourPixels));
  ASSERT_TRUE(loader.CanLoadFile(path));
  ASSERT_TRUE(loader.LoadFile(path));
  int64_t width = 0, height = 0;
  loader.GetSize(width, height);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);

  CDV_Image image;
  ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 24));
  ASSERT_EQ(image.GetBitsPerPixel(), 24);
  // BMP stores rows padded to four bytes, here 6 bytes as 8. The image must hold the 12 bytes
  // without padding.
  EXPECT_EQ(std::vector<uint8_t>(image.GetPixels(), image.GetPixels() + 12), kFourPixels);
  EXPECT_FALSE(image.HasTransparency());
  // 72 is the value for a file that was made without a resolution.
  EXPECT_EQ(image.m_nResolutionX, 72);
  EXPECT_EQ(image.m_nResolutionY, 72);

  // The same image is filled again at another depth, so CopyToImage must replace the earlier
  // format. Each pixel gets an alpha of 255.
  ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 32));
  const std::vector<uint8_t> expected32 = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
  EXPECT_EQ(std::vector<uint8_t>(image.GetPixels(), image.GetPixels() + 16), expected32);

  SDV_MediaInfo info;
  ASSERT_TRUE(loader.GetInfo(info));
  // The tag has its first letter in the lowest byte: 0x42, 0x4D and 0x50 give 0x504D42.
  EXPECT_EQ(info.formatTag, uint32_t('B' | 'M' << 8 | 'P' << 16));
  EXPECT_EQ(info.bitsPerPixel, 24);
}

TEST_F(MediaImporterBmpTest, ARectangleCopiesOnlyItsBlock)
{
  CDV_MediaImporterBmp loader;
  ASSERT_TRUE(loader.LoadFile(Write("a.bmp", mediatest::Bmp24(2, 2, kFourPixels))));
  CDV_Image image;
  // Left, top, right, bottom, with right and bottom exclusive: 2 - 1 gives one column and 2 - 0
  // two rows. A right edge of 3 is refused and not cut to the width of 2.
  const CDV_PixelRect rect{1, 0, 2, 2};
  ASSERT_TRUE(loader.CopyToImage(&image, &rect, 24));
  EXPECT_EQ(image.GetWidth(), 1);
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(std::vector<uint8_t>(image.GetPixels(), image.GetPixels() + 6),
            (std::vector<uint8_t>{40, 50, 60, 100, 110, 120}));
  const CDV_PixelRect outside{1, 0, 3, 2};
  EXPECT_FALSE(loader.CopyToImage(&image, &outside, 24));
}

TEST_F(MediaImporterBmpTest, ResolutionFromPixelsPerMetreAndSecondLoadReplacesTheFirst)
{
  CDV_MediaImporterBmp loader;
  // 11811 x 0.0254 is 299.9994 and 3937 x 0.0254 is 99.9998, so the result must be rounded;
  // cutting off would give 299 and 99.
  ASSERT_TRUE(loader.LoadFile(Write("a.bmp", mediatest::Bmp24(2, 2, kFourPixels, 11811, 3937))));
  int64_t x = 0, y = 0;
  EXPECT_TRUE(loader.GetResolution(x, y));
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 100);
  ASSERT_TRUE(loader.LoadFile(Write("b.bmp", mediatest::Bmp24(1, 1, {1, 2, 3}))));
  int64_t width = 0, height = 0;
  loader.GetSize(width, height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
  // The second file has no resolution of its own, so 72 shows that the 300 and 100 of the first
  // are gone.
  EXPECT_TRUE(loader.GetResolution(x, y));
  EXPECT_EQ(x, 72);
  EXPECT_EQ(y, 72);
}

TEST_F(MediaImporterBmpTest, ResizePixelsResamplesTheBuffer)
{
  CDV_MediaImporterBmp loader;
  loader.ResizePixels(4, 4);  // nothing loaded: nothing happens
  int64_t width = 0, height = 0;
  loader.GetSize(width, height);
  EXPECT_EQ(width, 0);
  // With one value everywhere, averaging neighbours still gives 200, so the check does not depend
  // on the resampling method.
  ASSERT_TRUE(loader.LoadFile(Write("a.bmp", mediatest::Bmp24(2, 2, std::vector<uint8_t>(12, 200)))));
  loader.ResizePixels(4, 3);
  loader.GetSize(width, height);
  EXPECT_EQ(width, 4);
  EXPECT_EQ(height, 3);
  CDV_Image image;
  ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 24));
  EXPECT_EQ(image.GetWidth(), 4);
  // The last byte of the last of 4 x 3 pixels, index 35 of 36.
  EXPECT_EQ(image.GetPixels()[3 * 11 + 2], 200);
}

TEST_F(MediaImporterBmpTest, OtherBytesAreNotClaimed)
{
  CDV_MediaImporterBmp loader;
  // The content decides, not the extension.
  const CDV_Path png = Write("fake.bmp", std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_FALSE(loader.CanLoadFile(png));
  EXPECT_FALSE(loader.LoadFile(png));
  EXPECT_FALSE(loader.HasPixels());
  EXPECT_FALSE(loader.CanLoadFile(Write("short.bmp", "BM")));
  // BM and six more bytes are the least that is claimed; seven bytes in all are too few.
  EXPECT_TRUE(loader.CanLoadMemory(reinterpret_cast<const uint8_t*>("BM123456"), 8));
  EXPECT_FALSE(loader.CanLoadMemory(reinterpret_cast<const uint8_t*>("BM12345"), 7));
  CDV_Image image;
  EXPECT_FALSE(loader.CopyToImage(&image, nullptr, 24));
}

TEST_F(MediaImporterBmpTest, HugeHeaderSizeIsRefusedBeforeDecoding)
{
  // 20000 x 20000 announced: 400 Mpx, above the loaders' cap.
  std::string bytes = mediatest::Bmp24(1, 1, {1, 2, 3});
  // Bytes 18 and 22 begin the width and the height, low byte first: 0x4E20 is 20000. The file
  // still holds a single pixel, so the refusal has to come from the header.
  bytes[18] = char(0x20), bytes[19] = char(0x4E), bytes[20] = 0, bytes[21] = 0;
  bytes[22] = char(0x20), bytes[23] = char(0x4E), bytes[24] = 0, bytes[25] = 0;
  CDV_MediaImporterBmp loader;
  EXPECT_FALSE(loader.LoadFile(Write("huge.bmp", bytes)));
  // This device gives zeros without end, so the loader must give up instead of reading until the
  // end of the file.
  EXPECT_FALSE(loader.LoadFile(CDV_Path("/dev/zero")));
}

}  // namespace

}  // namespace media_importer_bmp_test
