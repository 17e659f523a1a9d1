// The pads' pictures are read from the resources folder by each pad that opens: a second pad of
// the same family shows the same face, a pad of another size gets pictures of its own size, and a
// picture replaced on the disk between two openings shows on the next pad.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "JogPadTestSupport.h"
#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "image/CDV_ImagePng.h"

namespace pad_pictures_test {

namespace {

const char* const kSuffixes[] = {"", "_cut", "_cuton", "_ok", "_okon", "_up", "_down", "_left", "_right"};

// An opaque square of one colour as a 32-bit PNG; only the face (no suffix) is drawn, the other
// pictures are fully transparent.
void WritePicture(const std::string& path, int64_t side, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
  CDV_ImagePng image;
  ASSERT_TRUE(image.Create(side, side, 32, nullptr, false));
  for (int64_t y = 0; y < side; ++y)
    for (int64_t x = 0; x < side; ++x)
    {
      uint8_t* pixel = image.GetPixelPtr(x, y);
      pixel[0] = r;
      pixel[1] = g;
      pixel[2] = b;
      pixel[3] = a;
    }
  ASSERT_TRUE(image.SaveFile(CDV_Path(path)));
}

class PadPictures : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_saved = GetResourceFolderPath();
    m_folder = std::filesystem::path(::testing::TempDir()) / ("pad-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    for (const char* suffix : kSuffixes)
      if (suffix[0] != '\0')
        WritePicture(Picture(suffix), 40, 0, 0, 0, 0);
    WritePicture(Picture(""), 40, 0x20, 0x40, 0x80, 255);
    SetResourceFolderPath(m_folder.string());
  }
  void TearDown() override
  {
    SetResourceFolderPath(m_saved);
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
  }
  std::string Picture(const char* suffix) const
  {
    return (m_folder / (std::string("blackcatpad") + suffix + ".png")).string();
  }

  padtest::FakeKeyboard m_Keys;
  std::string m_saved;
  std::filesystem::path m_folder;
};

TEST_F(PadPictures, EachPadShowsThePicturesOnTheDiskAtItsSize)
{
  {
    CDV_VrimControlBladeMoverHpgl pad(nullptr, nullptr, 160);
    pad.Init(DV_FourCC("uDir"), nullptr, 0);
    EXPECT_EQ(pad.GetImage(0).GetWidth(), 160);
    EXPECT_EQ(pad.GetBitmapPixel(80, 80), 0x204080u);
  }
  {
    // The same family again, and at another size.
    CDV_VrimControlBladeMoverHpgl again(nullptr, nullptr, 160);
    again.Init(DV_FourCC("uDir"), nullptr, 0);
    EXPECT_EQ(again.GetBitmapPixel(80, 80), 0x204080u);
    CDV_VrimControlBladeMoverHpgl small(nullptr, nullptr, 100);
    small.Init(DV_FourCC("uDir"), nullptr, 0);
    EXPECT_EQ(small.GetImage(0).GetWidth(), 100);
    EXPECT_EQ(small.GetImage(0).GetHeight(), 100);
    EXPECT_EQ(small.GetBitmapPixel(50, 50), 0x204080u);
  }
  // The face is replaced by one of another colour (the same size on the disk, the time of its
  // change set a second later so that no clock's grain hides it).
  const auto before = std::filesystem::last_write_time(Picture(""));
  const auto bytes = std::filesystem::file_size(Picture(""));
  WritePicture(Picture(""), 40, 0x80, 0x40, 0x20, 255);
  ASSERT_EQ(std::filesystem::file_size(Picture("")), bytes);
  std::filesystem::last_write_time(Picture(""), before + std::chrono::seconds(1));
  CDV_VrimControlBladeMoverHpgl next(nullptr, nullptr, 160);
  next.Init(DV_FourCC("uDir"), nullptr, 0);
  EXPECT_EQ(next.GetBitmapPixel(80, 80), 0x804020u);
  // A picture gone from the disk is gone from the next pad too.
  std::filesystem::remove(Picture(""));
  CDV_VrimControlBladeMoverHpgl bare(nullptr, nullptr, 160);
  bare.Init(DV_FourCC("uDir"), nullptr, 0);
  EXPECT_EQ(bare.GetImage(0).GetWidth(), 0);
}

}  // namespace

}  // namespace pad_pictures_test
