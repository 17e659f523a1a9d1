/*
 * Tests JPEG decoding and encoding, CMYK to RGB conversion, embedded ICC profiles and the EXIF
 * reader. Most inputs are built in memory, with libjpeg or byte by byte, then passed to the
 * loaders, and the pixels or header fields are compared with values found separately. For CMYK the
 * expected pixels come from libjpeg's own decoded inks, so the loss of the compression does not
 * blur the comparison. Written files are read back through libjpeg to look at their density
 * fields.
 */
#include <gtest/gtest.h>

// libjpeg's header needs the standard I/O declarations first.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <lcms2.h>

#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_ColorTransform.h"
#include "image/CDV_ImageJpg.h"
#include "image/JpegTestFiles.h"

namespace image_jpg_test {

namespace {

// A solid w x h JPEG of `components` samples a pixel in the colour space, made with libjpeg.
std::vector<uint8_t> MakeJpeg(int w, int h, int components, J_COLOR_SPACE space,
                              std::vector<uint8_t> pixel, bool adobeMarker = true,
                              const std::vector<uint8_t>& icc = {})
{
  // libjpeg needs the error manager in place before the create call, since creation itself can
  // report errors. The standard manager ends the process on a fatal error, so no return codes are
  // checked here.
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  // With a null pointer and zero size, jpeg_mem_dest allocates the output buffer itself and
  // enlarges it as needed. The pointer and size are final only after jpeg_finish_compress.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = components;
  cinfo.in_color_space = space;
  jpeg_set_defaults(&cinfo);
  // Quality 100 keeps the quantisation steps at their smallest, so a solid colour comes back
  // within the small tolerance of ExpectNear.
  jpeg_set_quality(&cinfo, 100, TRUE);
  // jpeg_set_defaults turns the Adobe marker on for CMYK, so the choice has to be made after it.
  // The samples are stored as given either way; the marker only changes how a reader interprets
  // them.
  if (space == JCS_CMYK)
    cinfo.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
  jpeg_start_compress(&cinfo, TRUE);
  // The profile goes into APP2 markers, which libjpeg accepts only after jpeg_start_compress and
  // before the first scanline.
  if (!icc.empty())
    jpeg_write_icc_profile(&cinfo, icc.data(), static_cast<unsigned>(icc.size()));
  std::vector<uint8_t> row;
  for (int x = 0; x < w; ++x)
    row.insert(row.end(), pixel.begin(), pixel.end());
  while (cinfo.next_scanline < cinfo.image_height)
  {
    // Each pass writes the same row, and jpeg_write_scanlines advances next_scanline, which ends
    // the loop.
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> bytes(out, out + size);
  // jpeg_destroy_compress does not release the memory destination's buffer. It comes from malloc,
  // so it is copied first and then released with free.
  free(out);
  return bytes;
}

std::vector<uint8_t> SrgbProfile()
{
  // The first save, with a null buffer, only reports the size needed; the second fills a buffer of
  // that size.
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::vector<uint8_t> bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

void ExpectNear(const uint8_t* p, int r, int g, int b, int tolerance = 3)
{
  EXPECT_NEAR(p[0], r, tolerance);
  EXPECT_NEAR(p[1], g, tolerance);
  EXPECT_NEAR(p[2], b, tolerance);
}

}  // namespace

TEST(ColorTransform, FallbackConvertsEveryCmykPixel)
{
  CDV_ColorTransform transform;
  // Before CreateTransform succeeds there is nothing to run, so Transform reports failure even
  // with null pointers and a count of 1.
  EXPECT_FALSE(transform.Transform(nullptr, nullptr, 1));
  EXPECT_FALSE(transform.CreateTransform(CDV_ColorTransform::kGrey, CDV_ColorTransform::kRgb));
  // RGB to RGB is refused here because no profile is open; the next test creates the same
  // transform once it has one.
  EXPECT_FALSE(transform.CreateTransform(CDV_ColorTransform::kRgb, CDV_ColorTransform::kRgb));
  ASSERT_TRUE(transform.CreateTransform(CDV_ColorTransform::kCmyk, CDV_ColorTransform::kRgb));
  const uint8_t cmyk[] = {0, 0, 0, 0, 0, 0, 0, 255, 100, 0, 0, 200};
  uint8_t rgb[9] = {};
  ASSERT_TRUE(transform.Transform(cmyk, rgb, 3));
  // Each channel is 255 - ink - black, held at 0. The third pixel gives 255 - 100 - 200 = -45, so
  // 0, then 255 - 0 - 200 = 55 twice.
  const uint8_t expected[] = {255, 255, 255, 0, 0, 0, 0, 55, 55};
  EXPECT_EQ(0, std::memcmp(rgb, expected, 9));
  EXPECT_TRUE(transform.Close());
  // Closing again with nothing left open still counts as success.
  EXPECT_TRUE(transform.Close());
}

TEST(ColorTransform, ProfileDrivesTheConversion)
{
  const std::vector<uint8_t> profile = SrgbProfile();
  CDV_ColorTransform transform;
  // A refused profile must leave the object usable, as the same one opens a real profile next.
  EXPECT_FALSE(transform.OpenProfile(reinterpret_cast<const uint8_t*>("junk"), 4));
  ASSERT_TRUE(transform.OpenProfile(profile.data(), profile.size()));
  CDV_ColorProfileInfo info;
  EXPECT_TRUE(transform.ReadProfileInfo(info));
  EXPECT_FALSE(info.description.empty());
  ASSERT_TRUE(transform.CreateTransform(CDV_ColorTransform::kRgb, CDV_ColorTransform::kRgb));
  const uint8_t in[] = {10, 128, 250, 0, 0, 0};
  uint8_t out[6] = {};
  ASSERT_TRUE(transform.Transform(in, out, 2));
  ExpectNear(out, 10, 128, 250, 2);
  ExpectNear(out + 3, 0, 0, 0, 2);
  // An RGB profile cannot convert CMYK; the formula takes over.
  ASSERT_TRUE(transform.CreateTransform(CDV_ColorTransform::kCmyk, CDV_ColorTransform::kRgb));
  const uint8_t cmyk[] = {100, 0, 0, 200};
  ASSERT_TRUE(transform.Transform(cmyk, out, 1));
  // Tolerance 0: the formula is integer arithmetic and has to match exactly, unlike the profile
  // conversion above, which may round by up to 2.
  ExpectNear(out, 0, 55, 55, 0);
}

TEST(ImageJpg, DecodesGreyRgbAndCmyk)
{
  struct Case
  {
    int components;
    J_COLOR_SPACE space;
    std::vector<uint8_t> stored;
    bool adobe;
    int depth;
    int r, g, b;
  };
  // The same four-component layout appears with and without the Adobe marker. Without it, 100, 0,
  // 0, 200 are plain inks and give 0, 55, 55; with it, 255 means no ink, so four times 255 gives
  // white.
  const Case cases[] = {
      {1, JCS_GRAYSCALE, {90}, true, 24, 90, 90, 90},
      {3, JCS_RGB, {200, 100, 50}, true, 24, 200, 100, 50},
      {4, JCS_CMYK, {100, 0, 0, 200}, false, 32, 0, 55, 55},
      // An Adobe file stores CMYK inverted: all 255 is no ink at all.
      {4, JCS_CMYK, {255, 255, 255, 255}, true, 32, 255, 255, 255},
  };
  for (const Case& c : cases)
  {
    const std::vector<uint8_t> bytes = MakeJpeg(5, 3, c.components, c.space, c.stored, c.adobe);
    CDV_ImageJpg image;
    ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size())) << c.components;
    EXPECT_EQ(image.m_nWidth, 5);
    EXPECT_EQ(image.m_nHeight, 3);
    EXPECT_EQ(image.m_nBitsPerPixel, c.depth);
    // Rows are packed without filler: 15 pixels take 45 bytes at 24 bits and 60 at 32 bits.
    EXPECT_EQ(image.m_nByteSize, 15u * c.depth / 8);
    // The last pixel of the last row is checked, so a wrong row length or a missing row shows up
    // as well as a wrong colour.
    ExpectNear(image.GetPixelPtr(4, 2), c.r, c.g, c.b);
    if (c.depth == 32)
      EXPECT_EQ(image.GetPixelPtr(4, 2)[3], 255);
    // MakeJpeg sets no density, so this is the resolution an image has when the file names none.
    EXPECT_EQ(image.m_nResolutionX, 72);
  }
}

// Seeded CMYK pictures, with and without the Adobe marker: every pixel is the formula applied
// to the inks libjpeg itself decodes from the file.
TEST(ImageJpg, SeededCmykPicturesConvertEveryPixelExactly)
{
  const int w = 19, h = 6;
  // The seed runs on from the first picture into the second, so the two hold different inks.
  uint32_t seed = 77;
  for (const bool adobe : {false, true})
  {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_CMYK);
    // Set after jpeg_set_colorspace, because that call turns the marker on for CMYK and would undo
    // an earlier choice.
    cinfo.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(w * 4);
    while (cinfo.next_scanline < cinfo.image_height)
    {
      for (uint8_t& sample : row)
      {
        // A linear congruential generator whose unsigned product wraps modulo 2^32, which makes
        // the sequence the same on each platform. Bits 16 to 23 are taken because the low bits of
        // such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        sample = static_cast<uint8_t>(seed >> 16);
      }
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const std::vector<uint8_t> bytes(out, out + size);
    free(out);

    // The inks as libjpeg decodes them.
    jpeg_decompress_struct dinfo;
    dinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&dinfo);
    jpeg_mem_src(&dinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&dinfo, TRUE);
    // The output colour space can be changed only between jpeg_read_header, which sets a default,
    // and jpeg_start_decompress, which fixes it.
    dinfo.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&dinfo);
    std::vector<uint8_t> inks(w * h * 4);
    while (dinfo.output_scanline < dinfo.output_height)
    {
      // output_scanline is the index of the next row to be read, so it also gives the place of
      // that row in the buffer: row 2 starts at byte 2 * 19 * 4 = 152.
      JSAMPROW rows[1] = {inks.data() + dinfo.output_scanline * w * 4};
      jpeg_read_scanlines(&dinfo, rows, 1);
    }
    jpeg_finish_decompress(&dinfo);
    jpeg_destroy_decompress(&dinfo);

    CDV_ImageJpg image;
    ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size())) << adobe;
    ASSERT_EQ(image.m_nBitsPerPixel, 32);
    int mismatches = 0;
    for (int i = 0; i < w * h; ++i)
    {
      int ink[4];
      for (int c = 0; c < 4; ++c)
        ink[c] = adobe ? 255 - inks[i * 4 + c] : inks[i * 4 + c];
      // The subtraction is done in int, so it can go below zero before the clamp. Narrowing first
      // would wrap -45 to 211.
      const uint8_t expected[4] = {static_cast<uint8_t>(std::max(0, 255 - ink[0] - ink[3])),
                                   static_cast<uint8_t>(std::max(0, 255 - ink[1] - ink[3])),
                                   static_cast<uint8_t>(std::max(0, 255 - ink[2] - ink[3])), 255};
      // Differing pixels are counted and reported once per picture, which keeps a broken
      // conversion from printing a failure for each of the 114 pixels.
      if (std::memcmp(image.m_pPixels + i * 4, expected, 4) != 0)
        ++mismatches;
    }
    EXPECT_EQ(mismatches, 0) << adobe;
  }
}

namespace {

// The pixels of a CMYK or YCCK JPEG decoded pixel by pixel the long way: the inks as libjpeg
// decodes them, inverted for Adobe files, converted three bytes a pixel through the file's
// profile (or the formula) and widened to R, G, B, 255.
std::vector<uint8_t> CmykPixelsOneByOne(const std::vector<uint8_t>& bytes)
{
  jpeg_decompress_struct dinfo;
  jpeg_error_mgr err;
  dinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&dinfo);
  // Markers are kept only if asked for before the header is read; after jpeg_read_header the
  // profile's APP2 data would already be skipped.
  SetupJpegIccMarkers(&dinfo);
  jpeg_mem_src(&dinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&dinfo, TRUE);
  dinfo.out_color_space = JCS_CMYK;
  jpeg_start_decompress(&dinfo);
  CDV_ColorTransform transform;
  uint8_t* icc = nullptr;
  unsigned iccLength = 0;
  // Without an embedded profile nothing is opened, and CreateTransform then falls back to the
  // formula. Both kinds of file therefore go through the same calls below.
  if (ReadJpegIccProfile(&dinfo, &icc, &iccLength))
    transform.OpenProfile(icc, iccLength);
  free(icc);
  transform.CreateTransform(CDV_ColorTransform::kCmyk, CDV_ColorTransform::kRgb);
  const size_t w = dinfo.output_width;
  std::vector<uint8_t> inks(w * 4), pixels;
  while (dinfo.output_scanline < dinfo.output_height)
  {
    JSAMPROW rows[1] = {inks.data()};
    jpeg_read_scanlines(&dinfo, rows, 1);
    for (size_t x = 0; x < w; ++x)
    {
      uint8_t pixel[4];
      for (int c = 0; c < 4; ++c)
        pixel[c] = dinfo.saw_Adobe_marker ? 255 - inks[x * 4 + c] : inks[x * 4 + c];
      uint8_t rgb[3] = {};
      // One pixel per call, so the result cannot depend on how pixels are grouped or on what
      // neighbours them. That makes it a reference for decoders that convert whole rows.
      transform.Transform(pixel, rgb, 1);
      pixels.insert(pixels.end(), {rgb[0], rgb[1], rgb[2], 255});
    }
  }
  jpeg_finish_decompress(&dinfo);
  jpeg_destroy_decompress(&dinfo);
  return pixels;
}

// Rows drawn from a palette of `count` seeded inks, so that inks repeat within and across rows.
jpeg_test_files::CmykRowPainter PaletteInks(int64_t width, int count, uint32_t seed)
{
  std::vector<uint8_t> palette(static_cast<size_t>(count) * 4);
  for (uint8_t& sample : palette)
  {
    seed = seed * 1103515245u + 12345u;
    sample = static_cast<uint8_t>(seed >> 16);
  }
  // The lambda is mutable and carries its seed from row to row, while the row number is ignored.
  // Rows must therefore be painted in order, and a repeat of the same picture needs a new painter
  // made with the same seed.
  return [width, count, palette, seed](int64_t, uint8_t* row) mutable {
    for (int64_t x = 0; x < width; ++x)
    {
      seed = seed * 1103515245u + 12345u;
      // The modulo is applied before the multiplication, giving the byte offset of a whole ink:
      // with 40 inks, a drawn 85 picks ink 5 at byte 20.
      std::memcpy(row + x * 4, &palette[(seed >> 16) % count * 4], 4);
    }
  };
}

}  // namespace

// CMYK and YCCK pictures, with and without the Adobe marker and an embedded CMYK profile, from
// seeded inks and from a small palette of inks: the decoder's pixels equal the pixel-by-pixel
// conversion byte for byte.
TEST(ImageJpg, CmykAndYcckPicturesMatchThePixelByPixelConversion)
{
  const int64_t w = 61, h = 23;  // 61: rows end between groups of four pixels
  const std::vector<uint8_t> profile = jpeg_test_files::CmykProfile();
  // Guards against an empty or stub profile, with which the profile cases would only repeat the
  // formula cases.
  ASSERT_GT(profile.size(), 1000u);
  int pictures = 0;
  for (const bool ycck : {false, true})
    for (const bool adobe : {false, true})
      for (const bool withProfile : {false, true})
        for (const bool palette : {false, true})
        {
          const std::string what = std::string(ycck ? "YCCK" : "CMYK") + (adobe ? " Adobe" : "") +
                                   (withProfile ? " profile" : "") + (palette ? " palette" : "");
          // The 16 combinations use seeds 1000 to 1015, so a failing one can be rebuilt from its
          // place in the loops.
          const uint32_t seed = 1000u + static_cast<uint32_t>(pictures++);
          const std::vector<uint8_t> bytes = jpeg_test_files::WriteCmykJpeg(
              w, h, ycck, adobe, withProfile ? profile : std::vector<uint8_t>(), 95,
              palette ? PaletteInks(w, 40, seed) : jpeg_test_files::SeededInks(w, seed));
          const std::vector<uint8_t> expected = CmykPixelsOneByOne(bytes);
          ASSERT_EQ(expected.size(), static_cast<size_t>(w * h * 4)) << what;
          CDV_ImageJpg image;
          ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size())) << what;
          ASSERT_EQ(image.m_nBitsPerPixel, 32) << what;
          ASSERT_EQ(image.m_nByteSize, expected.size()) << what;
          int mismatches = 0;
          // The comparison yields 0 or 1, so the sum is the number of differing bytes, the
          // constant fourth ones included.
          for (size_t i = 0; i < expected.size(); ++i)
            mismatches += image.m_pPixels[i] != expected[i];
          EXPECT_EQ(mismatches, 0) << what;
          // The profile changes the colours: the formula would give other pixels.
          if (withProfile)
          {
            CDV_ImageJpg plain;
            // Built with the same seed and flags, so the profile is the only difference between
            // the two files. Equal pixels would mean that the profile had been ignored.
            const std::vector<uint8_t> noProfile = jpeg_test_files::WriteCmykJpeg(
                w, h, ycck, adobe, {}, 95,
                palette ? PaletteInks(w, 40, seed) : jpeg_test_files::SeededInks(w, seed));
            ASSERT_TRUE(plain.LoadFromMemory(noProfile.data(), noProfile.size()));
            EXPECT_NE(0, std::memcmp(plain.m_pPixels, image.m_pPixels, expected.size())) << what;
          }
        }
}

// The four-byte formula against the three-byte one on every black level and a table of inks,
// for counts that end inside and between groups of four, in place too.
TEST(ColorTransform, RgbxFormulaEqualsTheRgbFormula)
{
  // 256 black levels times 10 inks make 2560 pixels. The values 54, 55 and 56 surround the clamp:
  // at black 200 they leave 1, 0 and -1, and the last must become 0.
  std::vector<uint8_t> inks;
  for (int k = 0; k < 256; ++k)
    for (const int c : {0, 1, 54, 55, 56, 127, 128, 200, 254, 255})
      inks.insert(inks.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c),
                               static_cast<uint8_t>((c * 7 + k) & 0xFF), static_cast<uint8_t>(k)});
  const size_t total = inks.size() / 4;
  for (const bool inverted : {false, true})
    for (const size_t count : {total, total - 1, total - 3, size_t(1), size_t(0)})
    {
      std::vector<uint8_t> expected(count * 4);
      for (size_t i = 0; i < count; ++i)
      {
        uint8_t pixel[4];
        for (int c = 0; c < 4; ++c)
          pixel[c] = inverted ? 255 - inks[i * 4 + c] : inks[i * 4 + c];
        CDV_ColorTransform::ConvertCmykToRgb(pixel, &expected[i * 4], 1);
        expected[i * 4 + 3] = 255;
      }
      // One extra pixel filled with 7 sits behind the output, so a write in whole groups of four
      // that runs past the count is noticed.
      std::vector<uint8_t> out(count * 4 + 4, 7);
      CDV_ColorTransform::ConvertCmykToRgbx(inks.data(), out.data(), count, inverted);
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin())) << count;
      EXPECT_EQ(out[count * 4], 7) << count;  // nothing past the last pixel
      std::vector<uint8_t> inPlace(inks.begin(), inks.begin() + count * 4);
      CDV_ColorTransform transform;
      ASSERT_TRUE(transform.CreateCmykToRgbxTransform(inverted));
      // Source and destination are the same buffer, so each ink must be read before its place is
      // overwritten. That works because both sides use four bytes a pixel. A count of 0 must also
      // succeed.
      ASSERT_TRUE(transform.Transform(inPlace.data(), inPlace.data(), count));
      EXPECT_EQ(inPlace, expected) << count;
    }
  // Spot values: (100, 0, 0, 200) is (0, 55, 55); inverted all-255 inks are white.
  const uint8_t cmyk[] = {100, 0, 0, 200, 255, 255, 255, 255};
  uint8_t rgbx[8] = {};
  CDV_ColorTransform::ConvertCmykToRgbx(cmyk, rgbx, 1, false);
  CDV_ColorTransform::ConvertCmykToRgbx(cmyk + 4, rgbx + 4, 1, true);
  const uint8_t expected[] = {0, 55, 55, 255, 255, 255, 255, 255};
  EXPECT_EQ(0, std::memcmp(rgbx, expected, 8));
}

TEST(ImageJpg, RefusesBadDataAndHugeHeadersWithoutPixels)
{
  CDV_ImageJpg image;
  EXPECT_FALSE(image.LoadFromMemory(nullptr, 10));
  // A start-of-image marker followed by bytes that form no valid segment, so the failure comes
  // from libjpeg's parsing and not from the length.
  const uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3, 4};
  EXPECT_FALSE(image.LoadFromMemory(junk, sizeof junk));
  EXPECT_NE(image.m_nLastError, 0);
  EXPECT_EQ(image.m_pPixels, nullptr);

  // A frame header claiming 65,000 x 65,000 pixels is refused before anything is allocated.
  std::vector<uint8_t> bytes = MakeJpeg(1, 1, 3, JCS_RGB, {1, 2, 3});
  size_t sof = 0;
  // Finds the baseline frame header, marker FF C0. Index 0 always holds the start-of-image marker,
  // so sof staying 0 means it was not found.
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0)
    {
      sof = i;
      break;
    }
  ASSERT_NE(sof, 0u);
  // After the marker come two length bytes and one precision byte, so height is at offset 5 and
  // width at 7, high byte first. 0xFDE8 is 65,000, below libjpeg's own limit of 65,500, so the
  // loader has to refuse the size itself.
  bytes[sof + 5] = 0xFD;
  bytes[sof + 6] = 0xE8;
  bytes[sof + 7] = 0xFD;
  bytes[sof + 8] = 0xE8;
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(image.m_pPixels, nullptr);
}

TEST(ImageJpg, TruncatedDataEndsWithEndOfImage)
{
  CDV_Image noise;
  ASSERT_TRUE(noise.Create(64, 64, 24, nullptr, false));
  // Noise compresses badly, so most of the file is pixel data and a cut at half its size falls
  // inside it, not in the headers.
  for (uint64_t i = 0; i < noise.m_nByteSize; ++i)
    noise.m_pPixels[i] = static_cast<uint8_t>(i * 7919 % 251);
  size_t size = 0;
  uint8_t* bytes = EncodeJpegToMemory(noise, 90, &size);
  ASSERT_NE(bytes, nullptr);
  CDV_ImageJpg image;
  // The rows past the cut come out grey rather than from the data read again.
  ASSERT_TRUE(image.LoadFromMemory(bytes, size / 2));
  EXPECT_EQ(image.m_nWidth, 64);
  EXPECT_EQ(image.m_nHeight, 64);
  // 128 is the middle level that a block without any decoded coefficients produces.
  EXPECT_NEAR(image.GetPixelPtr(63, 63)[0], 128, 3);
  // The encoder's buffer is an array released with delete[], unlike the buffers from libjpeg
  // above, which need free.
  delete[] bytes;
}

TEST(ImageJpg, IccProfileIsReadBackFromTheMarkers)
{
  const std::vector<uint8_t> profile = SrgbProfile();
  const std::vector<uint8_t> bytes = MakeJpeg(2, 2, 3, JCS_RGB, {1, 2, 3}, true, profile);
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&cinfo);
  // Has to come before jpeg_read_header, or the profile's markers are dropped and
  // ReadJpegIccProfile finds nothing.
  SetupJpegIccMarkers(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), bytes.size());
  ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
  uint8_t* data = nullptr;
  unsigned length = 0;
  ASSERT_TRUE(ReadJpegIccProfile(&cinfo, &data, &length));
  ASSERT_EQ(length, profile.size());
  EXPECT_EQ(0, std::memcmp(data, profile.data(), length));
  // ReadJpegIccProfile hands over a buffer that the caller releases with free.
  free(data);
  jpeg_destroy_decompress(&cinfo);

  CDV_ImageJpg image;
  EXPECT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
}

TEST(ImageJpg, WritersSetDensityOnlyOffSeventyTwo)
{
  vrimtest::TempDir dir;
  CDV_Image image;
  ASSERT_TRUE(image.Create(4, 4, 32, nullptr, false));
  std::memset(image.m_pPixels, 120, image.m_nByteSize);
  for (int64_t dpi : {72, 300})
  {
    CDV_JpegSaveOptions options;
    options.Init();
    options.m_nResolutionX = options.m_nResolutionY = dpi;
    const std::string path = dir.File("out" + std::to_string(dpi) + ".jpg");
    ASSERT_TRUE(CDV_ImageJpg::SaveFile(options, image, CDV_Path(path)));
    const std::string bytes = vrimtest::ReadBytes(path);
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
    // Unit 0 means that the density fields hold only an aspect ratio; unit 1 means dots per inch.
    // At 72 the encoder's default of 0 stays.
    EXPECT_EQ(cinfo.density_unit, dpi == 72 ? 0 : 1);
    if (dpi != 72)
    {
      EXPECT_EQ(cinfo.X_density, 300);
      EXPECT_EQ(cinfo.Y_density, 300);
    }
    jpeg_destroy_decompress(&cinfo);
  }
  CDV_JpegSaveOptions options;
  options.Init();
  CDV_Image grey;
  ASSERT_TRUE(grey.Create(2, 2, 8, nullptr, false));
  // SaveFile takes the 32-bit image above but refuses 8-bit ones.
  EXPECT_FALSE(CDV_ImageJpg::SaveFile(options, grey, CDV_Path(dir.File("grey.jpg"))));
}

TEST(ImageJpg, EncodesLargeImagesIntoOneBlock)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(300, 200, 24, nullptr, false));
  for (uint64_t i = 0; i < image.m_nByteSize; ++i)
    image.m_pPixels[i] = static_cast<uint8_t>(i * 7919 % 251);  // noise compresses badly
  size_t size = 0;
  uint8_t* bytes = EncodeJpegToMemory(image, 95, &size);
  ASSERT_NE(bytes, nullptr);
  // The raw pixels take 180,000 bytes; the bound makes sure that the encoded result is a large one
  // and not a few short rows.
  EXPECT_GT(size, 16384u);
  CDV_ImageJpg back;
  EXPECT_TRUE(back.LoadFromMemory(bytes, size));
  EXPECT_EQ(back.m_nWidth, 300);
  delete[] bytes;
  CDV_Image rgba;
  ASSERT_TRUE(rgba.Create(2, 2, 32, nullptr, false));
  // Encoding to memory refuses 32-bit images, although SaveFile accepts them.
  EXPECT_EQ(EncodeJpegToMemory(rgba, 80, &size), nullptr);
}

namespace {

// A JPEG head with an EXIF block (little-endian) holding the given first-directory entries:
// tag, type, count, value or offset. Rationals follow the directory.
std::vector<uint8_t> ExifJpeg(const std::vector<std::vector<uint32_t>>& entries,
                              const std::vector<uint32_t>& rationals)
{
  // The TIFF header: "II" for little-endian, the number 42, and 8 as the offset of the first
  // directory, which follows at once. Offsets in the entries count from the start of this header,
  // not of the JPEG.
  std::vector<uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
  auto put16 = [&](uint32_t v) {
    tiff.push_back(v & 0xFF);
    tiff.push_back((v >> 8) & 0xFF);
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  put16(static_cast<uint32_t>(entries.size()));
  for (const auto& e : entries)
  {
    put16(e[0]);
    put16(e[1]);
    put32(e[2]);
    // A 16-bit value such as the orientation sits in the low two bytes of this field, which in
    // little-endian order come first, so writing it as 32 bits is correct.
    put32(e[3]);
  }
  // A next-directory offset of 0 ends the chain.
  put32(0);
  for (uint32_t v : rationals)
    put32(v);
  std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE1};
  // The segment length counts its own two bytes and the six of the "Exif" tag, but not the marker.
  // Two entries and one rational make 46 + 8 = 54. JPEG lengths are stored high byte first,
  // whatever order the TIFF part uses.
  const size_t length = tiff.size() + 8;
  jpeg.push_back(static_cast<uint8_t>(length >> 8));
  jpeg.push_back(static_cast<uint8_t>(length & 0xFF));
  // The explicit length 6 keeps the two zero bytes, at which a plain C string would end.
  for (char c : std::string("Exif\0\0", 6))
    jpeg.push_back(static_cast<uint8_t>(c));
  jpeg.insert(jpeg.end(), tiff.begin(), tiff.end());
  jpeg.push_back(0xFF);
  jpeg.push_back(0xD9);
  return jpeg;
}

}  // namespace

TEST(ExifReader, OrientationAndResolution)
{
  // Directory of n entries starts at 8: 2 + 12 n bytes, then 4 for the next offset.
  const uint32_t dataAt1 = 8 + 2 + 12 * 2 + 4;
  struct Case
  {
    std::vector<std::vector<uint32_t>> entries;
    std::vector<uint32_t> rationals;
    int orientation;
    bool bothResolutions;
    double x;
  };
  // Two entries put the first rational at 8 + 2 + 24 + 4 = 38 and the second at 46. Orientation 9
  // lies outside 1 to 8 and reads as 0, and a zero denominator leaves x untouched. 301 / 2 is
  // expected as 150, so the division drops the fraction.
  const Case cases[] = {
      {{{0x0112, 3, 1, 6}, {0x011A, 5, 1, dataAt1}}, {72, 1}, 6, false, 72.0},
      {{{0x0112, 3, 1, 9}, {0x011A, 5, 1, dataAt1}}, {150, 0}, 0, false, -1.0},
      {{{0x011A, 5, 1, dataAt1}, {0x011B, 5, 1, dataAt1 + 8}}, {300, 2, 301, 2}, 0, true, 150.0},
  };
  for (const Case& c : cases)
  {
    const std::vector<uint8_t> bytes = ExifJpeg(c.entries, c.rationals);
    vrimtest::TempDir dir;
    const std::string path = dir.File("photo.jpg");
    ASSERT_TRUE(vrimtest::WriteBytes(path, std::string(bytes.begin(), bytes.end())));
    CDV_ExifReader reader;
    ASSERT_TRUE(reader.Load(CDV_Path(path)));
    EXPECT_EQ(reader.GetOrientation(), c.orientation);
    // -1 marks a value that the reader did not set. In the first case x becomes 72 although
    // GetResolution returns false, because the vertical resolution is absent.
    double x = -1.0, y = -1.0;
    EXPECT_EQ(reader.GetResolution(x, y), c.bothResolutions);
    EXPECT_EQ(x, c.x);
    if (c.bothResolutions)
      EXPECT_EQ(y, 150.0);
  }
  CDV_ExifReader none;
  // Only the start and end markers: a well-formed frame with no EXIF block, after which the
  // getters must still answer with 0 and false.
  const uint8_t plain[] = {0xFF, 0xD8, 0xFF, 0xD9};
  EXPECT_FALSE(none.LoadFromMemory(plain, sizeof plain));
  EXPECT_EQ(none.GetOrientation(), 0);
  double x = 0, y = 0;
  EXPECT_FALSE(none.GetResolution(x, y));
}

namespace {

// The density fields of a written JPEG's JFIF header: unit, x, y.
std::vector<int> WrittenDensity(const JpegSaveOptions& options, const std::string& path)
{
  // A failure at any step returns an empty list, which cannot equal the three numbers a caller
  // expects, so the calling test fails without further checks.
  CDV_Image image;
  if (!image.Create(3, 3, 24, nullptr, false))
    return {};
  std::memset(image.m_pPixels, 200, image.m_nByteSize);
  if (!CDV_ImageJpg::SaveFile(options, image, CDV_Path(path)))
    return {};
  const std::string bytes = vrimtest::ReadBytes(path);
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::vector<int> out;
  if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK)
    out = {cinfo.density_unit, cinfo.X_density, cinfo.Y_density};
  jpeg_destroy_decompress(&cinfo);
  return out;
}

}  // namespace

TEST(JpegSaveOptions, NewRecordHoldsQualityEightyAndSeventyTwoDpi)
{
  // Init is not called, so the values checked are those a new record has by itself.
  JpegSaveOptions options;
  EXPECT_EQ(options.m_nQuality, 80);
  EXPECT_EQ(options.m_nResolutionX, 72);
  EXPECT_EQ(options.m_nResolutionY, 72);
}

TEST(JpegSaveOptions, DensityIsWrittenOnlyWhenOneResolutionLeavesSeventyTwo)
{
  vrimtest::TempDir dir;
  JpegSaveOptions plain;
  // 80, 72, 72: the encoder's own density stays (no unit, 1 by 1).
  EXPECT_EQ(WrittenDensity(plain, dir.File("plain.jpg")), (std::vector<int>{0, 1, 1}));
  JpegSaveOptions wide;
  wide.m_nResolutionX = 300;
  // One changed resolution is enough for both to be written, so the untouched 72 appears as the
  // vertical density.
  EXPECT_EQ(WrittenDensity(wide, dir.File("wide.jpg")), (std::vector<int>{1, 300, 72}));
}

}  // namespace image_jpg_test
