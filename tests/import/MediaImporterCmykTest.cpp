// CMYK JPEG files through the JPEG loader.
#include <gtest/gtest.h>

// libjpeg's header needs the standard I/O declarations first.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "foundation/CDV_Path.h"
#include "import/CDV_MediaImporterFormats.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"

namespace media_importer_cmyk_test {

namespace {

// A solid 3 x 2 CMYK JPEG holding `stored` in every pixel, with or without the Adobe marker.
std::string CmykJpeg(const std::vector<uint8_t>& stored, bool adobe)
{
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = 3;
  cinfo.image_height = 2;
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 100, TRUE);
  cinfo.write_Adobe_marker = adobe ? TRUE : FALSE;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < 3; ++x)
    row.insert(row.end(), stored.begin(), stored.end());
  while (cinfo.next_scanline < cinfo.image_height)
  {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  free(out);
  return bytes;
}

}  // namespace

TEST(MediaImporterCmyk, AnAdobeCmykJpegIsInvertedBackBeforeConversion)
{
  vrimtest::TempDir dir;
  // Cyan 100, black 200 (no profile: red 0, green and blue 55). Adobe files store 255 - value.
  const struct
  {
    const char* name;
    std::vector<uint8_t> stored;
    bool adobe;
  } cases[] = {
      {"adobe.jpg", {155, 255, 255, 55}, true},
      {"plain.jpg", {100, 0, 0, 200}, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string bytes = CmykJpeg(c.stored, c.adobe);
    // The Adobe application segment is there only when asked for.
    EXPECT_EQ(bytes.find("Adobe") != std::string::npos, c.adobe);
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File(c.name), bytes));
    CDV_MediaImporterJpg loader;
    const CDV_Path path(dir.File(c.name));
    ASSERT_TRUE(loader.CanLoadFile(path));
    ASSERT_TRUE(loader.LoadFile(path));
    int64_t width = 0, height = 0;
    loader.GetSize(width, height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    CDV_Image image;
    ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 32));
    ASSERT_EQ(image.m_nBitsPerPixel, 32);
    for (int64_t y = 0; y < 2; ++y)
      for (int64_t x = 0; x < 3; ++x)
      {
        const uint8_t* p = image.GetPixelPtr(x, y);
        EXPECT_NEAR(p[0], 0, 3);
        EXPECT_NEAR(p[1], 55, 3);
        EXPECT_NEAR(p[2], 55, 3);
        EXPECT_EQ(p[3], 255);
      }
  }
}

}  // namespace media_importer_cmyk_test
