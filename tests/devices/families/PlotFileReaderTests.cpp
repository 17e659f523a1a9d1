// A plot file of a plain HP-GL family device read by an independent HP-GL reader (hp2xx).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

namespace plot_file_reader_tests {

using namespace devtest;

TEST(PlotFileReader, Hp2xxReadsAFamilyPlotFile)
{
  if (!std::filesystem::exists("/usr/bin/hp2xx"))
    GTEST_SKIP() << "hp2xx is not installed";
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceSignMax> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    Put(list, MakePath({{0, 0}, {1016, 0}, {1016, 1016}, {0, 1016}, {0, 0}}));
  };
  CDV_Path out(f.m_Dir.File("square.txt"));
  device.SetOutputFile(&out);
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  const std::string plot = f.m_Dir.File("square.plt");
  EXPECT_EQ(vrimtest::ReadBytes(plot), "IN;PA;PU;PU0,0;PD1016,0;PD1016,1016;PD0,1016;PD0,0;PU0,0;PG;");
  const std::string eps = f.m_Dir.File("square.eps");
  const std::string report = f.m_Dir.File("report.txt");
  const std::string command = "/usr/bin/hp2xx -m eps -f '" + eps + "' '" + plot + "' > '" + report + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string text = vrimtest::ReadBytes(report);
  EXPECT_NE(text.find("HPGL command(s) ignored: 0"), std::string::npos) << text;
  EXPECT_NE(text.find("Unexpected event(s):  0"), std::string::npos) << text;
  EXPECT_NE(text.find("Coordinate range: (0, 0) ... (1016, 1016)"), std::string::npos) << text;
  EXPECT_NE(vrimtest::ReadBytes(eps).find("%%BoundingBox"), std::string::npos);
}

}  // namespace plot_file_reader_tests
