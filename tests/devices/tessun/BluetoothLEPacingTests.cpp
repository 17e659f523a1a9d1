#include <gtest/gtest.h>

#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/tessun/CDV_VrimBluetoothLEPacing.h"
#include "devices/tessun/CDV_VrimDeviceTessun.h"
#include "foundation/CDV_VrimAppFolders.h"

namespace bluetooth_le_pacing_tests {

using namespace devtest;

namespace {

TEST(BluetoothLEPacing, FileTextGivesChunkAndPauseWithinBounds)
{
  const struct
  {
    const char* text;
    bool ok;
    uint64_t chunk, pause;
  } cases[] = {
      {"64", true, 64, 0},        {"64;10;", true, 64, 10},  {" 48 ; 30 ;\n", true, 48, 30},
      {"512;1000", true, 512, 1000}, {"1;0;", true, 1, 0},
      {"0;5;", false, 7, 9},      {"513;5;", false, 7, 9},   {"32;1001;", false, 7, 9},
      {"abc", false, 7, 9},       {"", false, 7, 9},         {"32;x;", false, 7, 9},
      {"-5;10;", false, 7, 9},    {"99999999999;1;", false, 7, 9},
  };
  for (const auto& c : cases)
  {
    uint64_t chunk = 7, pause = 9;
    EXPECT_EQ(ParseBluetoothLEPacing(c.text, chunk, pause), c.ok) << c.text;
    EXPECT_EQ(chunk, c.chunk) << c.text;
    EXPECT_EQ(pause, c.pause) << c.text;
  }
}

class LEPort : public CapturePort
{
public:
  bool HasBluetoothLE() override { return m_bLE; }
  bool m_bLE = true;
};

struct PacingFixture
{
  PacingFixture() : device(&f.m_Cutter)
  {
    device.m_pPort = &port;
    auto* folders = new CDV_VrimAppFolders;
    folders->GetFolder(kDV_AppFolderUserRoot) = CDV_Path(dir.Str());
    RegisterAppFolders(folders, this);
  }
  ~PacingFixture()
  {
    device.m_pPort = &device.m_Capture;
    ResetAppFoldersForTesting();
  }
  void WriteFile(const std::string& text)
  {
    CDV_Path file;
    file.SetChildPath("BLE.txt", CDV_Path(dir.Str()));
    ASSERT_TRUE(file.WriteFile(text.data(), text.size(), true));
  }
  RunFixture f;
  vrimtest::TempDir dir;
  LEPort port;
  ScriptedDevice<CDV_VrimDeviceTessun> device;
};

TEST(BluetoothLEPacing, PortOpenedReadsTheFileOnlyForBluetoothLE)
{
  {
    PacingFixture p;
    p.device.m_nPacedChunk = 33;
    p.device.m_nPacedPauseMs = 44;
    p.device.OnPortOpened();  // no file: values as they were
    EXPECT_TRUE(p.device.m_bPacedWrite);
    EXPECT_EQ(p.device.m_nPacedChunk, 33u);
    EXPECT_EQ(p.device.m_nPacedPauseMs, 44u);
    p.WriteFile("64");
    p.device.OnPortOpened();
    EXPECT_EQ(p.device.m_nPacedChunk, 64u);
    EXPECT_EQ(p.device.m_nPacedPauseMs, 0u);
    p.WriteFile("0;5;");
    p.device.OnPortOpened();
    EXPECT_EQ(p.device.m_nPacedChunk, 20u);
    EXPECT_EQ(p.device.m_nPacedPauseMs, 20u);
  }
  {
    PacingFixture p;
    p.port.m_bLE = false;
    p.WriteFile("64;5;");
    p.device.m_bPacedWrite = true;
    p.device.OnPortOpened();
    EXPECT_FALSE(p.device.m_bPacedWrite);
    EXPECT_EQ(p.device.m_nPacedChunk, 20u);
  }
}

}  // namespace

}  // namespace bluetooth_le_pacing_tests
