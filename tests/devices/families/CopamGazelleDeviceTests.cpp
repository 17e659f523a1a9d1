// The Gazelle device (point lists at 1000 units per inch).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/internal/CDV_VrimDeviceGazelle.h"

namespace copam_gazelle_device_tests {

using namespace devtest;

TEST(GazelleDevice, SquareAsOnePointList)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceGazelle", &f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_nPacketSize, 96);
  EXPECT_EQ(device->m_nCrossOffsetX, 1000);
  EXPECT_EQ(device->GetUnitsPerInch(), 1000.0);
  device->Initialize();
  device->MoveTo(0, 0);
  device->LineTo(1000, 0);
  device->LineTo(1000, 1000);
  device->LineTo(0, 1000);
  device->LineTo(0, 0);
  device->MoveTo(50, 50);
  device->Flush();
  EXPECT_EQ(port.Taken(), "IN;LT;SP1;\r\nPU0,0;PD1000,0,1000,1000,0,1000,0,0;PU50,50;");
}

TEST(GazelleDevice, FinishWithoutHeaderAndStart)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceGazelle", &f.m_Cutter, port);
  device->Finish(1);
  EXPECT_EQ(port.Taken(), "PA;PU0,0;PG; ");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  ClearTaken(port);
  device->Finish(0);
  EXPECT_EQ(port.Taken(), "PG; ");
  ClearTaken(port);
  g_nLaserOffsetX = 10;
  g_nLaserOffsetY = 20;
  device->m_bBuffered = true;
  device->MoveToStart(500, 500);
  EXPECT_EQ(port.Taken(), "PU490,520;");
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
}

}  // namespace copam_gazelle_device_tests
