// The Vantor 2 Brix: mat loading and unloading, the mat state that outlives the device object,
// and laser offsets that follow the loaded mat.
#include <gtest/gtest.h>

#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2Brix.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/hpgl/DeviceTestSupport.h"

namespace vantor2_brix_device_tests {

using namespace devtest;

namespace {

template <class Device>
struct TessunFixture
{
  TessunFixture() : device(&f.m_Cutter)
  {
    g_bBrixMatLoaded = false;
    g_nBrixMatLoadY = g_nBrixMatOffsetX = g_nBrixMatOffsetY = 0;
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
    f.m_Document.SetMatSize(12.0, 12.0);
  }
  ~TessunFixture()
  {
    g_bBrixMatLoaded = false;
    g_nBrixMatLoadY = g_nBrixMatOffsetX = g_nBrixMatOffsetY = 0;
  }
  // A fresh connection for the next mat command.
  void Reconnect()
  {
    device.m_Capture.m_vWrites.clear();
    device.m_Capture.m_vTaken.clear();
    device.m_Capture.m_bOpen = true;
    device.m_bPortOpen = true;
  }
  RunFixture f;
  ScriptedDevice<Device> device;
};

using BrixFixture = TessunFixture<CDV_VrimDeviceTamberVantor2Brix>;

TEST(Brix, LoadAndUnloadOnATwelveInchMat)
{
  BrixFixture b;
  b.device.m_bPortOpen = true;
  EXPECT_TRUE(b.device.LoadMat());
  EXPECT_EQ(b.device.m_Capture.Taken(), ";:H A L0 ECN U PU-320,13312; !PG;");
  EXPECT_EQ(b.device.m_nMatOffsetX, 12103);
  EXPECT_EQ(b.device.m_nMatOffsetY, 12288);
  EXPECT_EQ(g_nBrixMatOffsetX.load(), 12103);
  EXPECT_EQ(g_nBrixMatOffsetY.load(), 12288);
  EXPECT_TRUE(b.device.IsMatLoaded());
  // The load ended with Close.
  EXPECT_FALSE(b.device.m_bPortOpen);
  EXPECT_FALSE(b.device.UnloadMat());
  b.Reconnect();
  EXPECT_TRUE(b.device.ToggleMat());
  EXPECT_EQ(b.device.m_Capture.Taken(), ";:H A L0 ECN U PU13312,-13312; !PG;");
  EXPECT_FALSE(b.device.IsMatLoaded());
  EXPECT_EQ(g_nBrixMatOffsetX.load(), 0);
  // The device keeps its own copy of the offsets.
  EXPECT_EQ(b.device.m_nMatOffsetX, 12103);
}

TEST(Brix, UnloadWithoutALoadMovesToYZero)
{
  BrixFixture b;
  b.device.m_bPortOpen = true;
  EXPECT_TRUE(b.device.UnloadMat());
  EXPECT_EQ(b.device.m_Capture.Taken(), ";:H A L0 ECN U PU13312,0; !PG;");
}

TEST(Brix, MatStateOutlivesTheDeviceObject)
{
  {
    BrixFixture b;
    b.device.m_bPortOpen = true;
    ASSERT_TRUE(b.device.LoadMat());
    // A new device object of the same process: the run subtracts the loaded mat's offsets.
    ScriptedDevice<CDV_VrimDeviceTamberVantor2Brix> later(&b.f.m_Cutter);
    later.m_Capture.m_bOpen = true;
    later.m_bPortOpen = true;
    later.m_nCutSpeed = 5;
    later.m_nPressure = 60;
    later.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{12203, 12388}, {12303, 12388}})); };
    ASSERT_TRUE(later.SendJob(b.f.Run(), nullptr));
    EXPECT_TRUE(later.m_bMatLoaded);
    EXPECT_EQ(later.m_nMatOffsetX, 12103);
    const std::string taken = later.m_Capture.Taken();
    EXPECT_EQ(taken.rfind(";:H A L0 ECN U ", 0), 0u) << taken;
    EXPECT_NE(taken.find("U100,100;D200,100;"), std::string::npos) << taken;
    // The run always ends at the mat's home.
    EXPECT_EQ(taken.substr(taken.size() - 11), "PU0,0; !PG;") << taken;
  }
  EXPECT_FALSE(g_bBrixMatLoaded.load());
}

TEST(Brix, LaserOffsetsFollowTheMatOffsets)
{
  BrixFixture b;
  b.device.m_nMatOffsetX = 1000;
  b.device.m_nMatOffsetY = 2000;
  b.device.m_nOriginX = 77;  // the job origin never moves the points
  b.f.m_Cutter.m_Settings.m_nLaserOffsetX = 15;
  b.f.m_Cutter.m_Settings.m_nLaserOffsetY = 25;
  int64_t x = 1500, y = 2500;
  b.device.ApplyOffsets(x, y);
  EXPECT_EQ(x, 500);
  EXPECT_EQ(y, 500);
  b.device.m_bHonourBlackout = true;
  x = 1500, y = 2500;
  b.device.ApplyOffsets(x, y);
  EXPECT_EQ(x, 515);
  EXPECT_EQ(y, 525);
}

}  // namespace

}  // namespace vantor2_brix_device_tests
