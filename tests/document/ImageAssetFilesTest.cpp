// The files a picture keeps in the assets folder (its import copy, stored copy and thumbnail) are
// written without waiting for the disk each: a page of thousands of pictures imports at the speed
// of its processor time, and the save of the document writes them into the project, flushed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FsyncCount.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "support/TestSupport.h"

namespace image_asset_files_test {

namespace {

// A picture of w x h pixels whose pixel (x, y) is (x, y, seed).
void MakePicture(CDV_Image& picture, int64_t w, int64_t h, uint8_t seed)
{
  ASSERT_TRUE(picture.Create(w, h, 24, nullptr, false));
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
    {
      uint8_t* p = picture.GetPixelPtr(x, y);
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = seed;
    }
}

// The file as PNG: its size and whether pixel (x, y) reads (x, y, seed) everywhere.
bool HoldsPicture(const CDV_Path& file, int64_t w, int64_t h, uint8_t seed)
{
  CDV_ImagePng png;
  if (!png.LoadFile(file) || png.m_nWidth != w || png.m_nHeight != h)
    return false;
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
    {
      const uint8_t* p = png.GetPixelPtr(x, y);
      if (p[0] != static_cast<uint8_t>(x) || p[1] != static_cast<uint8_t>(y) || p[2] != seed)
        return false;
    }
  return true;
}

class ImageAssetFiles : public ::testing::Test
{
protected:
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
};

}  // namespace

// The pictures of a page that a scan turned PDF brings (2,156 letters, each a picture): every one
// has its import copy, stored copy and thumbnail on the disk holding its pixels, and no write of
// them waited for the disk.
TEST_F(ImageAssetFiles, APageOfPicturesIsWrittenWithoutAFlushEach)
{
  constexpr int kPictures = 2156;
  std::vector<std::unique_ptr<CDV_VrimObjectImage>> images;
  const int before = vrimtest::FsyncCalls();
  for (int i = 0; i < kPictures; ++i)
  {
    CDV_Image picture;
    MakePicture(picture, 8, 12, static_cast<uint8_t>(i));
    images.push_back(std::make_unique<CDV_VrimObjectImage>());
    ASSERT_TRUE(images.back()->SetFromImage(picture, 1)) << i;
  }
  EXPECT_EQ(vrimtest::FsyncCalls() - before, 0);
  for (int i = 0; i < kPictures; ++i)
  {
    const CDV_VrimObjectImage& image = *images[static_cast<size_t>(i)];
    const uint8_t seed = static_cast<uint8_t>(i);
    ASSERT_TRUE(HoldsPicture(image.m_pathImport, 8, 12, seed)) << "import copy " << i;
    ASSERT_TRUE(HoldsPicture(image.m_pathStored, 8, 12, seed)) << "stored copy " << i;
    ASSERT_TRUE(HoldsPicture(image.m_pathThumbnail, 8, 12, seed)) << "thumbnail " << i;
  }
}

// An asset file replaces the one of its name whole, leaves no temporary file beside it and does
// not wait for the disk; a file of the user's (written the ordinary way) still waits for the disk,
// its folder too.
TEST_F(ImageAssetFiles, AnAssetFileReplacesTheOldOneWithoutAFlush)
{
  const std::string folder = m_dir.File("assets");
  ASSERT_TRUE(CDV_Path(folder).CreateFolderIfMissing());
  CDV_Path file(folder + "/img_7_1.png");
  ASSERT_TRUE(vrimtest::WriteBytes(file.GetPathString(), "the old picture"));
  const std::string bytes = "the new picture's bytes";
  int before = vrimtest::FsyncCalls();
  ASSERT_TRUE(WriteAssetFile(file, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(vrimtest::FsyncCalls() - before, 0);
  EXPECT_EQ(vrimtest::ReadBytes(file.GetPathString()), bytes);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"img_7_1.png"});

  CDV_Path saved(m_dir.File("design.txt"));
  before = vrimtest::FsyncCalls();
  ASSERT_TRUE(saved.WriteFile(bytes.data(), bytes.size(), true));
  EXPECT_EQ(vrimtest::FsyncCalls() - before, 2);
  EXPECT_EQ(vrimtest::ReadBytes(saved.GetPathString()), bytes);
}

}  // namespace image_asset_files_test
