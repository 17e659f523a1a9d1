#include <gtest/gtest.h>

#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "brands/cotek/machine/CDV_VrimDeviceCotek.h"

namespace cotek_device_tests {

using namespace devtest;

namespace {

TEST(Cotek, SquareBetweenHeaderAndFooter)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceCotek> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    Put(list, MakePath({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
  };
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  const std::string sent = device.m_Capture.Taken();
  const std::string square = "PU0,0;PD100,0;PD100,100;PD0,100;PD0,0;";
  EXPECT_EQ(sent.rfind("IN;PA;PU;", 0), 0u) << sent;
  EXPECT_NE(sent.find("IN;PA;PU;" + square), std::string::npos) << sent;
  EXPECT_EQ(sent.substr(sent.size() - 3), "PG;") << sent;
  EXPECT_TRUE(device.HasStatusChannel());
}

TEST(Cotek, OriginMovesOnlyForPrintAndCut)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceCotek> device(&f.m_Cutter);
  g_PrintCutReferencePoint.Set(30, 40);
  device.m_nOriginX = 100;
  device.m_nOriginY = 100;
  device.AdjustRegMarksOrigin();
  EXPECT_EQ(device.m_nOriginX, 100);
  device.SetUseRegMarks(true);
  device.AdjustRegMarksOrigin();
  EXPECT_EQ(device.m_nOriginX, 70);
  EXPECT_EQ(device.m_nOriginY, 60);
  g_PrintCutReferencePoint.Set(0, 0);
}

}  // namespace

}  // namespace cotek_device_tests
