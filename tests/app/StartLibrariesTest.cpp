// What the program maps at its start. OpenCV's picture codecs and video capture bring some 130
// libraries with them (GDAL and its formats, the video codecs, GStreamer); the program loads them
// with its module when the scan-and-cut pictures or the camera first need them, not at each start.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "image/opencvio/CDV_OpenCvIo.h"

namespace start_libraries_test {

namespace {

// The mapped files whose names hold one of `names`.
std::set<std::string> MappedOf(const std::vector<std::string>& names)
{
  std::set<std::string> found;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
  {
    const size_t path = line.find('/');
    for (const std::string& name : names)
      if (path != std::string::npos && line.find(name, path) != std::string::npos)
        found.insert(line.substr(path));
  }
  return found;
}

const std::vector<std::string> kLoadedLater = {"libopencv_imgcodecs", "libopencv_videoio", "libgdal"};

// Taken before any test runs, as the program starts.
const std::set<std::string> g_atStart = MappedOf(kLoadedLater);

}  // namespace

TEST(ProgramStart, OpenCvsCodecsAndCaptureAreLoadedOnlyWhenFirstNeeded)
{
  EXPECT_EQ(g_atStart, std::set<std::string>{});
  std::string error;
  ASSERT_TRUE(DV_LoadOpenCvIo(&error)) << error;
  EXPECT_FALSE(MappedOf({"libopencv_imgcodecs"}).empty());
}

}  // namespace start_libraries_test
