// Pattern entries: pictures used as patterns with their numbered thumbnail files, and pattern
// content files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/CDV_TempFolder.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"
#include "support/TestSupport.h"
#include "image/CDV_ImageJpg.h"
#include "ui/CDV_DrawContext.h"

namespace pattern_entry_test {

namespace {

// Pictures are JPEG files read by the JPEG decoder; anything else is refused.
class JpegLoader
{
public:
  JpegLoader()
  {
    // The hooks are global, so the whole set is saved before one of them is replaced.
    m_saved = GetDigiHooks();
    GetDigiHooks().loadPatternPicture = [](const CDV_Path& path, CDV_Image& image, int bits, int*, int*) {
      CDV_ImageJpg jpeg;
      if (!jpeg.LoadFile(path))
        return false;
      // At 24 bits the decoded pixels are used. At 32 bits the picture gets the right size but a
      // flat 0x80 in every byte, so tests on that path can check dimensions, not content.
      if (bits == 24)
        return image.Create(jpeg.GetWidth(), jpeg.GetHeight(), 24, jpeg.GetPixels(), true);
      std::vector<uint8_t> px(static_cast<size_t>(jpeg.GetWidth() * jpeg.GetHeight() * 4), 0x80);
      return image.Create(jpeg.GetWidth(), jpeg.GetHeight(), 32, px.data(), true);
    };
  }
  // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
  ~JpegLoader() { GetDigiHooks() = m_saved; }

private:
  CDV_VrimDigiHooks m_saved;
};

std::string WriteJpeg(const std::string& path, int w, int h, uint8_t grey)
{
  // All three channels get the same value, so the order of red and blue cannot affect a result.
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 3), grey);
  CDV_JpegSaveOptions options;
  options.Init();
  EXPECT_TRUE(WriteJpegFile(options, w, h, 24, px.data(), CDV_Path(path)));
  return path;
}

// "Tiles", content id 31, over the picture.
bool WriteTilesPattern(const std::string& picture, const std::string& path)
{
  auto* tag = new CDV_VrimDigiFile_TagContentPattern();
  if (!tag->SetImageFile(CDV_Path(picture))) {
    // Until SetPattern hands the tag to the file, this function owns it and must delete it on
    // failure.
    delete tag;
    return false;
  }
  CDV_VrimDigiPattern file;
  // This id is what GetFileId should report once the file is loaded.
  file.GetContext().m_nContentId = 31;
  auto* header = new CDV_VrimDigiFile_TagHeader();
  header->SetTitle("Tiles");
  file.SetHeader(header);
  file.SetPattern(tag);
  return file.SaveToFile(CDV_Path(path), 0, nullptr);
}

// The thumbnail file's number: "pathumb_<n>.jpg".
int64_t ThumbnailNumber(const CDV_Path& path)
{
  const std::string name = path.GetFileName();
  EXPECT_EQ(name.rfind("pathumb_", 0), 0u) << name;
  // "pathumb_" has 8 characters, and stoll stops at the dot, so "pathumb_12.jpg" gives 12.
  return std::stoll(name.substr(8));
}

// The red byte of a pixel of the surface (B, G, R, A order).
int RedAt(CDV_DrawContext& dc, int x, int y)
{
  // Drawing may still be pending, so it is flushed before the pixels are read.
  dc.Flush();
  // The call reports through this flag whether the buffer is a copy; if so, it has to be deleted
  // here.
  bool isCopy = true;
  uint8_t* data = dc.GetPixelData(isCopy);
  // A row starts at y times the stride, which may be larger than four bytes per pixel. The offset
  // 2 picks red; -1 stands for no data.
  const int value = data ? data[y * dc.GetStride() + x * 4 + 2] : -1;
  if (isCopy)
    delete[] data;
  return value;
}

}  // namespace

TEST(PicturePatternEntry, ThumbnailFilesAreNumberedFittedAndRemovedWithTheEntry)
{
  JpegLoader loader;
  vrimtest::TempDir dir;
  const std::string picture = WriteJpeg(dir.File("wide.jpg"), 400, 200, 0x40);
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("broken.jpg"), "no picture"));

  // Held by pointer so that the test can destroy the entry midway and see its thumbnail file go.
  auto first = std::make_unique<CDV_VrimFileEntryPattern>();
  ASSERT_TRUE(first->SetFromFile(CDV_Path(picture), 3));
  EXPECT_EQ(first->m_nKind, 10);
  const CDV_Path firstThumb = first->m_ThumbnailPath;
  // The counter is shared by all entries of the process, so the test compares with this start and
  // not with a fixed number.
  const int64_t n = ThumbnailNumber(firstThumb);
  std::string folder;
  ASSERT_TRUE(GetProgramTempFolder(folder));
  EXPECT_EQ(firstThumb.GetDirectoryString(), folder);
  CDV_ImageJpg thumb;
  ASSERT_TRUE(thumb.LoadFile(firstThumb));
  // 400 x 200 is scaled by 1/4, so the longer side becomes 100 and the proportions stay.
  EXPECT_EQ(thumb.GetWidth(), 100);
  EXPECT_EQ(thumb.GetHeight(), 50);

  // A picture that fails still takes its number.
  CDV_VrimFileEntryPattern broken;
  EXPECT_FALSE(broken.SetFromFile(CDV_Path(dir.File("broken.jpg")), 3));
  CDV_VrimFileEntryPattern missing;
  EXPECT_FALSE(missing.SetFromFile(CDV_Path(dir.File("none.jpg")), 3));
  CDV_VrimFileEntryPattern third;
  ASSERT_TRUE(third.SetFromFile(CDV_Path(picture), 3));
  // Two entries failed in between, yet the number moved on by 2 and not 3, so just one of those
  // failures used up a number.
  EXPECT_EQ(ThumbnailNumber(third.m_ThumbnailPath), n + 2);

  // With 1 the caller gets an image of its own to delete. With 0 the entry returns its cached
  // image, the same pointer each time, which must not be deleted.
  std::unique_ptr<CDV_Image> image(first->GetImage(1));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 400);
  CDV_Image* cached = first->GetImage(0);
  EXPECT_EQ(first->GetImage(0), cached);

  EXPECT_TRUE(std::filesystem::exists(firstThumb.GetPathString()));
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(firstThumb.GetPathString()));
}

TEST(PicturePatternEntry, SmallThumbnailIsCentredFromTheContextOrigin)
{
  vrimtest::TempDir dir;
  CDV_VrimFileEntryPattern entry;
  // The path is set directly, so drawing is tested without a source picture. The entry deletes
  // this file when it goes; the folder is declared earlier and so outlives it.
  entry.m_ThumbnailPath = CDV_Path(WriteJpeg(dir.File("pathumb_x.jpg"), 60, 40, 0));
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(100, 100, 1));
  dc.FillAll(0x00FFFFFF);
  // The rectangle's corner is not added.
  ASSERT_TRUE(entry.DrawThumbnail(dc, DV_RECT{5, 5, 105, 105}, 0));
  // A 60 x 40 thumbnail centred in 100 x 100 covers x 20 to 79 and y 30 to 69. The pixels tested
  // are its two outer corners and their direct neighbours; adding the rectangle's corner would
  // shift it to 25 and 35. The limits are loose because JPEG does not keep exact values.
  EXPECT_LT(RedAt(dc, 20, 30), 40);
  EXPECT_LT(RedAt(dc, 79, 69), 40);
  EXPECT_GT(RedAt(dc, 19, 30), 200);
  EXPECT_GT(RedAt(dc, 20, 29), 200);
  EXPECT_GT(RedAt(dc, 80, 69), 200);
  EXPECT_GT(RedAt(dc, 79, 70), 200);
}

// The thumbnail shows on every kind of surface the windows draw into (image surfaces and view
// bitmaps), the right way up: a picture dark above and light below stays so.
TEST(PicturePatternEntry, TheThumbnailShowsOnEverySurfaceKindTheRightWayUp)
{
  vrimtest::TempDir dir;
  std::vector<uint8_t> px(static_cast<size_t>(60 * 40 * 3), 0xF0);
  // The first 20 of 40 rows are dark, the rest stay light, so a picture drawn upside down swaps
  // the two checks below.
  std::fill(px.begin(), px.begin() + 60 * 20 * 3, 0x10);
  CDV_JpegSaveOptions options;
  options.Init();
  for (uint32_t kind : {1u, 2u, 6u}) {
    // (The entry removes its thumbnail file when it goes.)
    ASSERT_TRUE(WriteJpegFile(options, 60, 40, 24, px.data(), CDV_Path(dir.File("pathumb_y.jpg"))));
    CDV_VrimFileEntryPattern entry;
    entry.m_ThumbnailPath = CDV_Path(dir.File("pathumb_y.jpg"));
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(100, 100, kind));
    dc.FillAll(0x00808080);
    ASSERT_TRUE(entry.DrawThumbnail(dc, DV_RECT{0, 0, 100, 100}, 0));
    dc.Flush();
    DV_SURFACEPIXELS surface;
    // Reads the surface in place, so there is nothing to delete, but the pointer is valid just
    // while the context lives.
    ASSERT_TRUE(dc.GetSurfacePixels(surface));
    auto red = [&](int x, int y) { return static_cast<int>(surface.data[y * surface.stride + x * 4 + 2]); };
    // The picture lies at (20, 30) .. (80, 70).
    EXPECT_LT(red(50, 35), 0x40) << kind;
    // Row 35 lies 5 rows into the dark half and row 65 lies 15 rows into the light one. Row 10 is
    // above the picture and must keep the grey background.
    EXPECT_GT(red(50, 65), 0xC0) << kind;
    EXPECT_EQ(red(50, 10), 0x80) << kind;
  }
}

// The pattern file "tiles.vrimpat" over a 160 x 80 picture.
class PatternContentEntry : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(WriteTilesPattern(picture, path)); }
  // Members are built in this order: the loader must be in place before a pattern is written, and
  // the folder must exist before the picture and path that use it.
  JpegLoader loader;
  vrimtest::TempDir dir;
  const std::string picture = WriteJpeg(dir.File("tiles.jpg"), 160, 80, 0x80);
  const std::string path = dir.File("tiles.vrimpat");
};

TEST_F(PatternContentEntry, TakesTextsAndThumbnailAndFreesThemOnUnload)
{
  CDV_VrimFileEntryVrimPattern entry;
  // Level 3 loads the preview along with the texts, so the thumbnail is ready at once.
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 3));
  EXPECT_EQ(entry.m_nKind, 11);
  EXPECT_STREQ(entry.m_strTitle.GetBuffer(), "Tiles");
  EXPECT_EQ(entry.m_bReadOnly, 0);
  EXPECT_EQ(entry.GetFileId(), 31);
  CDV_Image* thumb = entry.GetThumbnail(0);
  ASSERT_NE(thumb, nullptr);
  // 160 x 80 is halved to 80 x 40 for a pattern file, a smaller limit than the 100 used for plain
  // pictures.
  EXPECT_EQ(thumb->GetWidth(), 80);
  EXPECT_EQ(thumb->GetHeight(), 40);
  EXPECT_EQ(entry.GetThumbnail(0), thumb);
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(100, 100, 1));
  EXPECT_TRUE(entry.DrawThumbnail(dc, DV_RECT{0, 0, 100, 100}, 0));

  // Unloading frees the content file and the cached thumbnail, so the pointer fetched above must
  // not be used any more. The id falls back to 0, and drawing still reports success.
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_EQ(entry.GetFileId(), 0);
  EXPECT_EQ(entry.m_pThumbnail, nullptr);
  EXPECT_TRUE(entry.DrawThumbnail(dc, DV_RECT{0, 0, 100, 100}, 0));

  CDV_VrimDigiPattern* again = new CDV_VrimDigiPattern();
  ASSERT_TRUE(again->LoadFile(CDV_Path(path), 3));
  // The entry works from the file already in memory; nothing exists at the path given. Its
  // extension becomes "pattern" and is not taken from that path. After success the test no longer
  // owns the file.
  ASSERT_TRUE(entry.SetFromContentFile(again, CDV_Path(dir.File("bundle.vrimbnd"))));
  EXPECT_STREQ(entry.m_strExtension.GetBuffer(), "pattern");
  // A file without a pattern tag is refused.
  EXPECT_FALSE(entry.TakeContentFile(new CDV_VrimDigiPattern()));
}

TEST_F(PatternContentEntry, AnEntryThatLetItsFileGoReadsItAgainAndFillsReadThePicture)
{
  CDV_VrimFileEntryVrimPattern entry;
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 3));
  EXPECT_TRUE(entry.IsPreviewLoaded());
  ASSERT_TRUE(entry.UnloadPreview());
  EXPECT_FALSE(entry.IsPreviewLoaded());
  // The entry remembers its path, so it can read the file again after letting it go; the id 31
  // proves that the content is back.
  ASSERT_TRUE(entry.LoadPreview());
  EXPECT_TRUE(entry.IsPreviewLoaded());
  EXPECT_EQ(entry.GetFileId(), 31);
  // With 1 the thumbnail belongs to the caller, unlike the cached one returned for 0.
  std::unique_ptr<CDV_Image> thumb(entry.GetThumbnail(1));
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(thumb->GetWidth(), 80);
  // A file gone from its place is not read.
  CDV_VrimFileEntryVrimPattern gone;
  ASSERT_TRUE(gone.SetFromContentPath(CDV_Path(path), 3));
  gone.UnloadPreview();
  // Renaming comes after the unload, so LoadPreview has nothing in memory to fall back on and must
  // fail.
  std::filesystem::rename(path, dir.File("moved.vrimpat"));
  EXPECT_FALSE(gone.LoadPreview());
  EXPECT_FALSE(gone.IsPreviewLoaded());

  struct Case
  {
    std::string file;
    bool read;
  };
  // The renamed file is read, its old path fails because nothing is there, and the plain JPEG
  // fails because it is no pattern file, even though the picture loader could decode it.
  for (const Case& c : {Case{dir.File("moved.vrimpat"), true}, Case{path, false}, Case{picture, false}}) {
    CDV_Image out;
    EXPECT_EQ(LoadPatternFilePicture(CDV_Path(c.file), nullptr, out), c.read) << c.file;
    // On failure the output image stays empty, at 0 by 0, so callers never see a half-filled
    // picture.
    EXPECT_EQ(out.GetWidth(), c.read ? 160 : 0) << c.file;
    EXPECT_EQ(out.GetHeight(), c.read ? 80 : 0) << c.file;
  }
}

}  // namespace pattern_entry_test
