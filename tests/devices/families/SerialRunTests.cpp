// One run of a family device through the real serial transport into a pseudo-terminal.
#include <gtest/gtest.h>

#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "devices/transport/TransportTestSupport.h"

namespace serial_run_tests {

using namespace devtest;

TEST(SerialRun, GoldenBytesReachTheMachineEnd)
{
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  RunFixture f;
  f.m_Cutter.m_Settings.m_nLastConnection = kVrimLastSerial;
  CDV_VrimDevicePort& record = f.m_Cutter.m_Settings.m_Ports[kVrimPortSlotSerial];
  record.m_nType = kVrimPortSerial;
  record.m_Path.Assign(pty.SlavePath().c_str());
  InstallDeviceClasses();
  // The family's own port object: its search takes the saved serial connection.
  struct Device : ScriptedDevice<CDV_VrimDeviceSignMax>
  {
    using ScriptedDevice::ScriptedDevice;
  } device(&f.m_Cutter);
  device.m_pPort = &device.m_Port;
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    Put(list, MakePath({{0, 0}, {1016, 0}, {1016, 1016}, {0, 1016}, {0, 0}}));
  };
  RecordingProgress progress;
  progress.m_bDone = true;  // the user ends the kept connection at once
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  const std::string expected = "IN;PA;PU;PU0,0;PD1016,0;PD1016,1016;PD0,1016;PD0,0;PU0,0;PG;";
  EXPECT_EQ(pty.ReadMaster(expected.size()), expected);
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003, 1503}));
  EXPECT_FALSE(device.m_Port.HasTransport());
}

}  // namespace serial_run_tests
