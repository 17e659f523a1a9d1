/*
 * Checks entries whose preview comes from a companion file, named after the full file name plus
 * ".thumb". The tests write a placeholder for the file itself and a real or broken picture as its
 * companion, load the entry, draw it and read single pixels back. The second argument of
 * SetFromFile decides whether the thumbnail is only located (1) or also loaded into a surface (2
 * or 3). PNG cuts and pictures treat a broken companion differently, which two of the tests show.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "library/entries/internal/CDV_VrimFileEntryPressleaf.h"
#include "EntryTestPixels.h"
#include "support/TestSupport.h"
#include "image/CDV_ImageJpg.h"

namespace file_entry_pressleaf_test {

using namespace vrimtest;
using entrytest::PixelAt;

namespace
{
bool WriteRedPng(const std::string& path, int width, int height)
{
  return WriteBytes(path, entrytest::RedPngBytes(width, height));
}

// Fills a 24-bit buffer with red and saves it as JPEG. Returns false if either the image or the
// file cannot be made.
bool WriteRedJpeg(const std::string& path, int width, int height)
{
  // The cast comes first so that the whole product is computed as size_t, not int. The vector
  // starts at zero, so only one byte in three has to be set.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < pixels.size(); i += 3)
    pixels[i] = 255;
  CDV_ImageJpg image;
  if (!image.Create(width, height, 24, pixels.data(), true))
    return false;
  CDV_JpegSaveOptions options;
  options.Init();
  return CDV_ImageJpg::SaveFile(options, image, CDV_Path(path));
}

// JPEG is lossy, so the colour is tested with a margin: alpha exactly 255, red above 224, green
// and blue below 32. 0xFFFE0000 passes although it is not pure red.
bool IsRedPixel(uint32_t argb)
{
  return (argb >> 24) == 0xFF && ((argb >> 16) & 0xFF) > 0xE0 && ((argb >> 8) & 0xFF) < 0x20 &&
         (argb & 0xFF) < 0x20;
}
}  // namespace

TEST(FileEntryPressleaf, LibraryFolderIsEmptyUntilSet)
{
  EXPECT_EQ(GetPressleafLibraryFolder(), "");
  SetPressleafLibraryFolder("/data/firm");
  EXPECT_EQ(GetPressleafLibraryFolder(), "/data/firm");
  // The folder is a process-wide setting, so it is put back for whatever test runs next.
  SetPressleafLibraryFolder("");
}

TEST(FileEntryPressleaf, CompanionThumbnailIsRequired)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("flower.png"), "cut"));
  ASSERT_TRUE(WriteBytes(dir.File("flower.thumb"), "x"));
  CDV_VrimFileEntryPressleafPngCut entry;
  EXPECT_EQ(entry.m_nKind, 8);
  // flower.thumb does not count, because the extension of the original must stay in the name:
  // flower.png.thumb.
  EXPECT_FALSE(entry.SetFromFile(CDV_Path(dir.File("flower.png")), 1));
  ASSERT_TRUE(WriteRedPng(dir.File("flower.png.thumb"), 20, 10));
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("flower.png")), 1));
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "flower");
  EXPECT_EQ(entry.m_ThumbnailPath.GetPathString(), dir.File("flower.png.thumb"));
  // With 1 the companion is found and its path stored, but no surface is created until it is asked
  // for.
  EXPECT_EQ(entry.m_pSurface, nullptr);
  EXPECT_TRUE(entry.SetFromFile(CDV_Path(dir.File("flower.png")), 2));
  EXPECT_NE(entry.m_pSurface, nullptr);
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_EQ(entry.m_pSurface, nullptr);
  EXPECT_EQ(entry.CreateIcon(32), nullptr);
  entry.SetStyle(2);
  EXPECT_EQ(entry.m_nStyle, 2);
}

TEST(FileEntryPressleaf, PngThumbnailIsFittedAndCentred)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("flower.png"), "cut"));
  ASSERT_TRUE(WriteRedPng(dir.File("flower.png.thumb"), 200, 100));
  CDV_VrimFileEntryPressleafPngCut entry;
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("flower.png")), 1));
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(100, 100, 1));
  // The rectangle's corner is not added: drawn at (0, 25) to (100, 75).
  ASSERT_TRUE(entry.DrawThumbnail(context, DV_RECT{40, 40, 140, 140}, 0));
  // The scale is 100 / 200, giving 100 x 50, and (100 - 50) / 2 = 25 rows stay free above and
  // below. Rows 24 and 75 are the first ones outside.
  EXPECT_EQ(PixelAt(context, 50, 24), 0u);
  EXPECT_EQ(PixelAt(context, 50, 25), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(context, 0, 74), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(context, 99, 50), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(context, 50, 75), 0u);
}

TEST(FileEntryPressleaf, InvalidPngThumbnailDrawsNothing)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("leaf.PNG"), "cut"));
  ASSERT_TRUE(WriteBytes(dir.File("leaf.PNG.thumb"), "not a png"));
  CDV_VrimFileEntryPressleafPngCut entry;
  // The broken companion does not fail the load, even with 3, and drawing reports success while
  // leaving the pixels clear.
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("leaf.PNG")), 3));
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(10, 10, 1));
  EXPECT_TRUE(entry.DrawThumbnail(context, DV_RECT{0, 0, 10, 10}, 0));
  EXPECT_EQ(PixelAt(context, 5, 5), 0u);
}

TEST(FileEntryPressleaf, PictureThumbnail)
{
  TempDir dir;
  ASSERT_TRUE(WriteBytes(dir.File("rose.jpg"), "picture"));
  ASSERT_TRUE(WriteBytes(dir.File("rose.jpg.thumb"), "broken"));
  CDV_VrimFileEntryPressleafImage entry;
  EXPECT_EQ(entry.m_nKind, 9);
  // Locating the companion does not decode it, so broken bytes pass with 1 and fail with 2. Unlike
  // the PNG cut, drawing then fails as well.
  EXPECT_TRUE(entry.SetFromFile(CDV_Path(dir.File("rose.jpg")), 1));
  EXPECT_FALSE(entry.SetFromFile(CDV_Path(dir.File("rose.jpg")), 2));
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(100, 100, 1));
  EXPECT_FALSE(entry.DrawThumbnail(context, DV_RECT{0, 0, 100, 100}, 0));

  ASSERT_TRUE(WriteRedJpeg(dir.File("rose.jpg.thumb"), 200, 100));
  ASSERT_TRUE(entry.SetFromFile(CDV_Path(dir.File("rose.jpg")), 3));
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "rose");
  ASSERT_NE(entry.m_pSurface, nullptr);
  // The surface is the one held by m_Thumbnail, not a second copy, so unloading has to clear the
  // pointer and the image together.
  EXPECT_EQ(entry.m_pSurface, entry.m_Thumbnail.GetSurface());
  ASSERT_TRUE(entry.DrawThumbnail(context, DV_RECT{0, 0, 100, 100}, 0));
  // The picture covers rows 25 to 74; the samples at 20 and 80 keep clear of its edges.
  EXPECT_EQ(PixelAt(context, 50, 20), 0u);
  EXPECT_TRUE(IsRedPixel(PixelAt(context, 50, 50))) << std::hex << PixelAt(context, 50, 50);
  EXPECT_EQ(PixelAt(context, 50, 80), 0u);
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_EQ(entry.m_pSurface, nullptr);
  EXPECT_FALSE(entry.m_Thumbnail.IsValid());
}

}  // namespace file_entry_pressleaf_test
