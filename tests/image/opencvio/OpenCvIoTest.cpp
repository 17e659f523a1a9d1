#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"
#include "image/opencvio/CDV_OpenCvIo.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"

namespace opencv_io_tests {

namespace {

// Three by two pixels of six colours, in OpenCV's blue, green, red order.
cv::Mat SixColours()
{
  cv::Mat picture(2, 3, CV_8UC3);
  const uint8_t bgr[6][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {10, 20, 30}, {200, 150, 100}, {255, 255, 255}};
  for (int i = 0; i < 6; ++i)
    std::memcpy(picture.ptr<uint8_t>(i / 3) + (i % 3) * 3, bgr[i], 3);
  return picture;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The folder the child run of DISABLED_WithoutTheModuleEveryUseFailsAndTheLogSaysWhy logs into.
constexpr const char* kChildLogVariable = "VRIM_TEST_OPENCV_IO_LOG";

}  // namespace

TEST(OpenCvIo, TheModuleIsLookedForBesideTheProgramThenInTheInstalledFolder)
{
  EXPECT_TRUE(GetOpenCvIoModulePaths("").empty());
  const std::vector<std::string> paths = GetOpenCvIoModulePaths("/opt/vrim/bin");
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], "/opt/vrim/bin/vrim-opencv-io.so");
  // An installed program's module lies in a folder of its own under the library folder.
  EXPECT_EQ(paths[1].rfind("/opt/vrim/lib", 0), 0u) << paths[1];
  EXPECT_NE(paths[1].find("/vrim/modules/vrim-opencv-io.so"), std::string::npos) << paths[1];
  EXPECT_EQ(paths[1].find(".."), std::string::npos) << paths[1];
}

// A PNG of the picture, read back by the program's own PNG reader: the same six colours.
TEST(OpenCvIo, APngHoldsThePixelsExactly)
{
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(DV_EncodeImage(".png", SixColours(), bytes));
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("\x89PNG\r\n\x1a\n", 8));
  CDV_ImagePng png;
  ASSERT_TRUE(png.LoadFromMemory(bytes.data(), bytes.size(), 24));
  ASSERT_EQ(png.GetWidth(), 3);
  ASSERT_EQ(png.GetHeight(), 2);
  const uint8_t rgb[6][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {30, 20, 10}, {100, 150, 200}, {255, 255, 255}};
  for (int i = 0; i < 6; ++i)
  {
    const uint8_t* pixel = png.GetPixelPtr(i % 3, i / 3);
    EXPECT_EQ(std::vector<int>(pixel, pixel + 3), std::vector<int>(rgb[i], rgb[i] + 3)) << i;
  }
}

// A JPEG of an even colour, read back by the program's JPEG reader: the colour within the
// rounding of the compression.
TEST(OpenCvIo, AJpegHoldsTheColourWithinItsRounding)
{
  const cv::Mat picture(16, 24, CV_8UC3, cv::Scalar(40, 120, 200));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(DV_EncodeImage(".jpg", picture, bytes));
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);
  EXPECT_EQ(bytes[2], 0xFF);
  CDV_ImageJpg jpeg;
  ASSERT_TRUE(jpeg.LoadFromMemory(bytes.data(), bytes.size()));
  ASSERT_EQ(jpeg.GetWidth(), 24);
  ASSERT_EQ(jpeg.GetHeight(), 16);
  const uint8_t* pixel = jpeg.GetPixelPtr(11, 7);
  EXPECT_NEAR(pixel[0], 200, 3);
  EXPECT_NEAR(pixel[1], 120, 3);
  EXPECT_NEAR(pixel[2], 40, 3);
}

// A format OpenCV has no encoder for is its error, as cv::imencode reports it.
TEST(OpenCvIo, AFormatWithoutAnEncoderIsOpenCvsError)
{
  std::vector<uint8_t> bytes;
  EXPECT_THROW(DV_EncodeImage(".nosuchformat", SixColours(), bytes), cv::Exception);
  EXPECT_FALSE(DV_EncodeImage(nullptr, SixColours(), bytes));
}

// The capture the module makes plays a numbered sequence of pictures, as a camera delivers
// frames; a file that is not there does not open.
TEST(OpenCvIo, TheCaptureReadsFramesThroughTheModule)
{
  vrimtest::TempDir dir;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(DV_EncodeImage(".png", SixColours(), bytes));
  WriteBytes(dir.File("frame0.png"), bytes);
  WriteBytes(dir.File("frame1.png"), bytes);

  std::unique_ptr<cv::VideoCapture> capture = DV_NewVideoCapture();
  ASSERT_TRUE(capture);
  EXPECT_FALSE(capture->isOpened());
  EXPECT_FALSE(capture->open(dir.File("missing%d.png"), cv::CAP_IMAGES));
  ASSERT_TRUE(capture->open(dir.File("frame%d.png"), cv::CAP_IMAGES));
  cv::Mat frame;
  ASSERT_TRUE(capture->read(frame));
  ASSERT_EQ(frame.type(), CV_8UC3);
  EXPECT_EQ(cv::norm(frame, SixColours(), cv::NORM_INF), 0.0);
  ASSERT_TRUE(capture->read(frame));
  EXPECT_FALSE(capture->read(frame));
}

// Run only as the child of the next test, from a copy of this program in a folder without the
// module: every use fails, and the program log says once why.
TEST(OpenCvIo, DISABLED_WithoutTheModuleEveryUseFailsAndTheLogSaysWhy)
{
  const char* folder = std::getenv(kChildLogVariable);
  ASSERT_NE(folder, nullptr);
  CDV_ProgramLog log(folder, "child", false);
  SetProgramLog(&log);
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(DV_EncodeImage(".png", SixColours(), bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(DV_NewVideoCapture());
  std::string error;
  EXPECT_FALSE(DV_LoadOpenCvIo(&error));
  SetProgramLog(nullptr);
  std::ofstream(std::string(folder) + "/error.txt") << error;
}

TEST(OpenCvIo, AProgramWithoutTheModuleRunsAndItsLogNamesThePathsTriedAndWhy)
{
  vrimtest::TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.File("bin"));
  fs::create_directories(dir.File("log"));
  const std::string copy = dir.File("bin/test-without-module");
  fs::copy_file(fs::read_symlink("/proc/self/exe"), copy);
  // The child runs the one test: googletest's shard variables would make it run none.
  ASSERT_EQ(vrimtest::RunCommand({copy, "--gtest_also_run_disabled_tests",
                                  "--gtest_filter=OpenCvIo.DISABLED_WithoutTheModuleEveryUseFailsAndTheLogSaysWhy"},
                                 {std::string(kChildLogVariable) + "=" + dir.File("log")},
                                 {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS"}),
            0);
  const std::string error = vrimtest::ReadBytes(dir.File("log/error.txt"));
  const std::string missing = ": cannot open shared object file: No such file or directory";
  EXPECT_EQ(error, dir.File("bin/vrim-opencv-io.so") + missing + "; " +
                       fs::path(dir.File("lib/vrim/modules/vrim-opencv-io.so")).lexically_normal().string() + missing);
  std::string logged;
  for (const auto& entry : fs::directory_iterator(dir.File("log")))
    if (entry.path().filename() != "error.txt")
      logged += vrimtest::ReadBytes(entry.path().string());
  // One line for the three uses, whatever the time stamp before it.
  const std::string line = "Picture codecs and camera unavailable: " + error + "\n";
  ASSERT_GE(logged.size(), line.size()) << logged;
  EXPECT_EQ(logged.substr(logged.size() - line.size()), line) << logged;
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
}

}  // namespace opencv_io_tests
