// A camera for the wizard tests: a node "ENDOSCOPE HDCAM" that plays three PNG frames of the
// fixture's picture from a folder of its own, through a swapped camera system that is put back
// afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include "printcut/camera/CDVNS_WebCamera.h"

namespace wiztest {

class FileCameraTest : public testing::Test
{
protected:
  // The picture every frame shows; 64 x 48 grey unless a fixture draws its own.
  virtual cv::Mat MakeFrame() const { return cv::Mat(48, 64, CV_8UC3, cv::Scalar(128, 128, 128)); }

  void SetUp() override
  {
    m_root = std::filesystem::temp_directory_path() / ("vrim_file_camera_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "sys" / "video0");
    std::ofstream(m_root / "sys" / "video0" / "name", std::ios::binary) << "ENDOSCOPE HDCAM\n";
    const cv::Mat frame = MakeFrame();
    for (int i = 0; i < 3; ++i)
    {
      char name[32];
      std::snprintf(name, sizeof name, "frame_%03d.png", i);
      ASSERT_TRUE(cv::imwrite((m_root / name).string(), frame));
    }
    CDV_WebCameraSystem system;
    system.sysfsRoot = (m_root / "sys").string();
    system.deviceRoot = "/fake/dev";
    system.isCaptureDevice = [](const std::string&) { return true; };
    const std::string pattern = (m_root / "frame_%03d.png").string();
    system.open = [pattern](cv::VideoCapture& capture, const std::string&) {
      return capture.open(pattern, cv::CAP_IMAGES);
    };
    SetWebCameraSystem(system);
  }
  void TearDown() override
  {
    SetWebCameraSystem(CDV_WebCameraSystem());
    std::filesystem::remove_all(m_root);
  }

  std::filesystem::path m_root;
};

}  // namespace wiztest
