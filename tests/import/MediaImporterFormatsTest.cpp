// The JPEG, PNG and TIFF loaders and their registration.
#include <gtest/gtest.h>

#include <cstring>

#include <tiffio.h>

#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_MediaImporterFormats.h"
#include "import/CDV_VrimImporters.h"
#include "import/MediaTestFiles.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageJpg.h"

namespace media_importer_formats_test {

namespace {

class MediaImporterFormatsTest : public ::testing::Test
{
protected:
  CDV_Path Write(const std::string& name, const std::string& bytes)
  {
    EXPECT_TRUE(vrimtest::WriteBytes(m_dir.File(name), bytes));
    return CDV_Path(m_dir.File(name));
  }
  // A grey 4 x 2 JPEG written by the codec at the resolution (72 writes no density).
  std::string Jpeg(int64_t resolution)
  {
    std::vector<uint8_t> pixels(4 * 2 * 3, 128);
    CDV_JpegSaveOptions options;
    options.Init();
    options.m_nResolutionX = options.m_nResolutionY = resolution;
    const CDV_Path path(m_dir.File("codec.jpg"));
    EXPECT_TRUE(WriteJpegFile(options, 4, 2, 24, pixels.data(), path));
    return vrimtest::ReadBytes(m_dir.File("codec.jpg"));
  }
  vrimtest::TempDir m_dir;
};

// An EXIF segment holding only the orientation.
std::string ExifOrientation(uint16_t orientation)
{
  std::string tiff = std::string("II\x2A\x00\x08\x00\x00\x00", 8);
  mediatest::Put16(tiff, 1);
  mediatest::Put16(tiff, 0x0112);
  mediatest::Put16(tiff, 3);
  mediatest::Put32(tiff, 1);
  mediatest::Put16(tiff, orientation);
  mediatest::Put16(tiff, 0);
  mediatest::Put32(tiff, 0);
  std::string body = std::string("Exif\0\0", 6) + tiff;
  std::string segment("\xFF\xE1", 2);
  segment.push_back(static_cast<char>((body.size() + 2) >> 8));
  segment.push_back(static_cast<char>((body.size() + 2) & 0xFF));
  return segment + body;
}

TEST_F(MediaImporterFormatsTest, JpegDensityPerCentimetreIsAbout300Dpi)
{
  std::string bytes = Jpeg(300);
  ASSERT_EQ(bytes.substr(6, 5), std::string("JFIF\0", 5));
  bytes[13] = 2;  // dots per centimetre
  bytes[14] = 0, bytes[15] = 118, bytes[16] = 0, bytes[17] = 118;
  CDV_MediaImporterJpg loader;
  const CDV_Path path = Write("cm.jpg", bytes);
  ASSERT_TRUE(loader.CanLoadFile(path));
  ASSERT_TRUE(loader.LoadFile(path));
  int64_t x = 0, y = 0;
  EXPECT_TRUE(loader.GetResolution(x, y));
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 300);
  EXPECT_EQ(loader.m_nResolutionSource, 2);
  CDV_Image image;
  ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 24));
  EXPECT_EQ(image.m_nResolutionX, 300);
}

TEST_F(MediaImporterFormatsTest, JpegWithoutDensityOrExifIs72AndFalse)
{
  CDV_MediaImporterJpg loader;
  ASSERT_TRUE(loader.LoadFile(Write("plain.jpg", Jpeg(72))));
  int64_t x = 0, y = 0;
  EXPECT_FALSE(loader.GetResolution(x, y));
  EXPECT_EQ(x, 72);
  EXPECT_EQ(y, 72);
  EXPECT_EQ(loader.GetBitsPerPixel(), 24);
}

TEST_F(MediaImporterFormatsTest, ExifOrientationSixSwapsTheSides)
{
  const std::string plain = Jpeg(72);
  const std::string rotated = plain.substr(0, 2) + ExifOrientation(6) + plain.substr(2);
  CDV_MediaImporterJpg loader;
  ASSERT_TRUE(loader.LoadFile(Write("turned.jpg", rotated)));
  int64_t width = 0, height = 0;
  loader.GetSize(width, height);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 4);
  EXPECT_EQ(loader.m_nOrientation, 6);
}

TEST_F(MediaImporterFormatsTest, BrokenJpegIsRefused)
{
  std::string bytes = Jpeg(72);
  CDV_MediaImporterJpg loader;
  EXPECT_FALSE(loader.CanLoadFile(Write("cut.jpg", bytes.substr(0, 20))));
  EXPECT_FALSE(loader.LoadFile(Write("cut.jpg", bytes.substr(0, 20))));
  EXPECT_FALSE(loader.HasPixels());
}

TEST_F(MediaImporterFormatsTest, TransparentPngPixelIsWhiteWithAlphaZero)
{
  const std::vector<uint8_t> rgba = {10, 20, 30, 0, 40, 50, 60, 255};
  CDV_MediaImporterPng loader;
  const CDV_Path path = Write("a.png", mediatest::PngRgba(2, 1, rgba));
  ASSERT_TRUE(loader.CanLoadFile(path));
  ASSERT_TRUE(loader.LoadFile(path));
  CDV_Image image;
  ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 32));
  EXPECT_TRUE(image.HasTransparency());
  EXPECT_EQ(std::vector<uint8_t>(image.GetPixels(), image.GetPixels() + 8),
            (std::vector<uint8_t>{255, 255, 255, 0, 40, 50, 60, 255}));
  EXPECT_EQ(loader.m_AlphaMask, (std::vector<uint8_t>{0, 255}));
  EXPECT_EQ(image.m_nResolutionX, 72);
  ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 24));
  EXPECT_EQ(std::vector<uint8_t>(image.GetPixels(), image.GetPixels() + 6),
            (std::vector<uint8_t>{255, 255, 255, 40, 50, 60}));
}

TEST_F(MediaImporterFormatsTest, PngAnnouncingTooManyPixelsIsRefusedBeforeDecoding)
{
  // IHDR width and height 20000 x 20000 (400 Mpx), and the largest sides a header can state,
  // whose product does not fit 64 bits; the chunk's check sum left as it was.
  for (const std::string side : {std::string("\x00\x00\x4E\x20", 4), std::string("\xFF\xFF\xFF\xFF", 4)})
  {
    std::string bytes = mediatest::PngRgba(1, 1, {1, 2, 3, 255});
    bytes.replace(16, 4, side);
    bytes.replace(20, 4, side);
    CDV_MediaImporterPng loader;
    EXPECT_FALSE(loader.LoadFile(Write("huge.png", bytes)));
    EXPECT_TRUE(loader.m_FileBytes.empty());
  }
}

TEST_F(MediaImporterFormatsTest, PngResolutionOnlyFromPixelsPerMetre)
{
  const std::vector<uint8_t> rgba = {1, 2, 3, 255};
  const struct
  {
    int unit;
    uint32_t value;
    int64_t expected;
  } cases[] = {{1, 11811, 300}, {0, 5, 72}, {-1, 0, 72}};
  for (const auto& c : cases)
  {
    CDV_MediaImporterPng loader;
    ASSERT_TRUE(loader.LoadFile(Write("r.png", mediatest::PngRgba(1, 1, rgba, c.unit, c.value, c.value))));
    int64_t x = 0, y = 0;
    EXPECT_TRUE(loader.GetResolution(x, y));
    EXPECT_EQ(x, c.expected) << c.unit;
    EXPECT_EQ(y, c.expected) << c.unit;
  }
}

// A 2 x 1 RGB TIFF written through libtiff with the given resolution unit.
void WriteTiff(const std::string& file, uint32_t width, uint16_t unit)
{
  TIFF* tif = TIFFOpen(file.c_str(), "w");
  ASSERT_NE(tif, nullptr);
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 1u);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, unit);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, 150.0f);
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, 150.0f);
  uint8_t row[6] = {1, 2, 3, 4, 5, 6};
  if (width > 0)
    TIFFWriteScanline(tif, row, 0, 0);
  TIFFClose(tif);
}

TEST_F(MediaImporterFormatsTest, TiffResolutionCountsOnlyInInches)
{
  const struct
  {
    uint16_t unit;
    int64_t expected;
  } cases[] = {{RESUNIT_INCH, 150}, {RESUNIT_CENTIMETER, 72}};
  for (const auto& c : cases)
  {
    const std::string file = m_dir.File("a.tif");
    WriteTiff(file, 2, c.unit);
    CDV_MediaImporterTiff loader;
    ASSERT_TRUE(loader.CanLoadFile(CDV_Path(file)));
    ASSERT_TRUE(loader.LoadFile(CDV_Path(file)));
    CDV_Image image;
    ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 32));
    EXPECT_EQ(image.m_nResolutionX, c.expected);
    EXPECT_EQ(std::vector<uint8_t>(image.GetPixels(), image.GetPixels() + 8),
              (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
  }
}

TEST_F(MediaImporterFormatsTest, TiffWithoutSizeIsFalse)
{
  std::string bytes = std::string("II\x2A\x00\x08\x00\x00\x00", 8);
  mediatest::Put16(bytes, 0);  // an empty directory: no width, no height
  mediatest::Put32(bytes, 0);
  CDV_MediaImporterTiff loader;
  EXPECT_FALSE(loader.LoadFile(Write("empty.tif", bytes)));
  EXPECT_FALSE(loader.HasPixels());
}

// A 1 x 1 grey TIFF made by hand whose horizontal resolution is the double `xDpi` and whose
// vertical resolution is 150 / 1, both in inches.
std::string TiffWithDoubleResolution(double xDpi)
{
  std::string bytes = std::string("II\x2A\x00\x08\x00\x00\x00", 8);
  const uint32_t data = 8 + 2 + 11 * 12 + 4;  // after the directory: the double, the rational, the pixel
  const uint32_t entries[11][4] = {
      {256, 3, 1, 1},        {257, 3, 1, 1},        {258, 3, 1, 8},         {262, 3, 1, 1},
      {273, 4, 1, data + 16}, {277, 3, 1, 1},       {278, 3, 1, 1},         {279, 4, 1, 1},
      {282, 12, 1, data},     {283, 5, 1, data + 8}, {296, 3, 1, RESUNIT_INCH},
  };
  mediatest::Put16(bytes, 11);
  for (const auto& e : entries)
  {
    mediatest::Put16(bytes, e[0]);
    mediatest::Put16(bytes, e[1]);
    mediatest::Put32(bytes, e[2]);
    mediatest::Put32(bytes, e[3]);
  }
  mediatest::Put32(bytes, 0);
  char raw[8];
  std::memcpy(raw, &xDpi, 8);
  bytes.append(raw, 8);
  mediatest::Put32(bytes, 150);
  mediatest::Put32(bytes, 1);
  bytes.push_back('\x80');
  return bytes;
}

TEST_F(MediaImporterFormatsTest, TiffResolutionBeyondAnyScannerCountsAsNone)
{
  const struct
  {
    double xDpi;
    int64_t expectedX, expectedY;
  } cases[] = {{300.0, 300, 150}, {1e300, 72, 72}, {-5.0, 72, 72}, {2e6, 72, 72}};
  for (const auto& c : cases)
  {
    CDV_MediaImporterTiff loader;
    ASSERT_TRUE(loader.LoadFile(Write("res.tif", TiffWithDoubleResolution(c.xDpi)))) << c.xDpi;
    CDV_Image image;
    ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 32)) << c.xDpi;
    EXPECT_EQ(image.m_nResolutionX, c.expectedX) << c.xDpi;
    EXPECT_EQ(image.m_nResolutionY, c.expectedY) << c.xDpi;
  }
}

TEST_F(MediaImporterFormatsTest, RegistrySkipsALoaderThatRefusesTheContents)
{
  InstallVrimImporters();
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  ASSERT_NE(registration, nullptr);
  const std::vector<uint8_t> rgba = {1, 2, 3, 255};
  const CDV_Path path = Write("really-a-png.bmp", mediatest::PngRgba(1, 1, rgba));
  std::unique_ptr<CDV_FileImporter> loader(registration->FindImporterForFile(path));
  ASSERT_NE(loader, nullptr);
  EXPECT_NE(dynamic_cast<CDV_MediaImporterPng*>(loader.get()), nullptr);
  EXPECT_EQ(registration->DetectType(rgba.data(), 0), "*.dat");

  // The image service of the object model decodes through the registration.
  CDV_Image image;
  ASSERT_TRUE(GetImageHooks().decodeImageFile);
  ASSERT_TRUE(GetImageHooks().decodeImageFile(path, image));
  EXPECT_EQ(image.GetBitsPerPixel(), 32);
  EXPECT_EQ(image.GetWidth(), 1);
}

}  // namespace

}  // namespace media_importer_formats_test
