// The Tessun device: the dialect's header, cross and finish, the pacing base of a fast speed and
// the start move corrected by the laser offset.
#include <gtest/gtest.h>

#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/tessun/CDV_VrimDeviceTessun.h"

namespace tessun_device_tests {

using namespace devtest;

namespace {

template <class Device>
struct TessunFixture
{
  TessunFixture() : device(&f.m_Cutter)
  {
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
    f.m_Document.SetMatSize(12.0, 12.0);
  }
  RunFixture f;
  ScriptedDevice<Device> device;
};

TEST(Tessun, DialectHeaderCrossAndFinish)
{
  TessunFixture<CDV_VrimDeviceTessun> t;
  EXPECT_TRUE(t.device.BuildHeader());
  EXPECT_EQ(t.device.m_strCommands.str(), ";:H A L0 ECN U P1;");
  t.device.m_strCommands.clear();
  t.device.m_nHeadX = 500;
  t.device.m_nHeadY = 300;
  EXPECT_TRUE(t.device.DrawCross());
  EXPECT_EQ(t.device.m_Capture.Taken(), "U400,300;D600,300;U500,200;D500,400;U500,300;");
  EXPECT_EQ(t.device.m_nCrossX, 500);
  EXPECT_EQ(t.device.m_nCrossY, 300);

  const struct
  {
    uint64_t flags;
    const char* text;
  } cases[] = {{1, "U0,0;!PG; "}, {0, "!PG; "}, {2, "!PG; "}};
  for (const auto& c : cases)
  {
    t.device.m_Capture.m_vWrites.clear();
    t.device.m_Capture.m_vTaken.clear();
    t.device.m_strCommands = "pending";
    t.device.m_bHeaderSent = true;
    t.device.Finish(c.flags);
    EXPECT_EQ(t.device.m_Capture.Taken(), c.text);
    EXPECT_FALSE(t.device.m_bHeaderSent);
  }
  // Without a header sent, nothing.
  t.device.m_Capture.m_vWrites.clear();
  t.device.Finish(1);
  EXPECT_TRUE(t.device.m_Capture.m_vWrites.empty());
}

TEST(Tessun, FastSpeedGivesNoNegativePacingBase)
{
  TessunFixture<CDV_VrimDeviceTessun> t;
  const struct
  {
    int64_t speed;
    double growth;
  } cases[] = {{10, 1.0}, {19, 0.0}, {500, 0.0}, {1, 2.0}};
  for (const auto& c : cases)
  {
    t.device.m_nCutSpeed = c.speed;
    EXPECT_TRUE(t.device.FindDevice());
    EXPECT_DOUBLE_EQ(t.device.m_dPacedGrowth, c.growth) << c.speed;
  }
}

TEST(Tessun, StartMoveCorrectedByTheLaserOffset)
{
  TessunFixture<CDV_VrimDeviceTessun> t;
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = -40;
  t.device.MoveToStart(100, 200);
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
  EXPECT_EQ(t.device.m_Capture.Taken(), "U130,240;");
}

}  // namespace

}  // namespace tessun_device_tests
