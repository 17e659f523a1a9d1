// The OmniSign Plus and Black Cat devices: streams, the "CO" prefixes of the Cougar models,
// the finish, the Black Cat cross and the speed commands. The four-mark exchange is a fake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/internal/CDV_VrimDeviceBlackCatHpgl.h"
#include "devices/families/internal/CDV_VrimDeviceOmniSignPlus.h"
#include "devices/families/internal/CDV_VrimFourMarkExchange.h"

namespace four_mark_device_tests {

namespace {

using namespace devtest;

class RecordingExchange : public CDV_VrimFourMarkExchange
{
public:
  bool Search(CDV_VrimDeviceHpgl&, CDV_VrimRegMarksBase*, const char* prefix) override
  {
    m_vCalls.push_back(std::string("search ") + prefix);
    return m_bResult;
  }
  bool Read(CDV_VrimDeviceHpgl&, CDV_VrimRegMarksBase*, const char* request) override
  {
    m_vCalls.push_back(std::string("read ") + request);
    return m_bResult;
  }
  std::vector<std::string> m_vCalls;
  bool m_bResult = true;
};

struct StreamCase
{
  const char* className;
  int64_t subModel;
  const char* stream;
};

const StreamCase kStreams[] = {
    {"CDV_VrimDeviceOmniSignPlus", 0, ";:H A L0 ECN U PA;U10,10;D20,10;D20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceBlackCatHpgl", 0, ";:H A L0 ECN U PA;U10,10;D20,10;D20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceBlackCatHpgl", 1, ";:H A L0 ECN U PA;U10,10;D20,10;D20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceBlackCatHpgl", 2, "CO;:H A L0 ECN U U10,10;D20,10;D20,20;!PG;U0,0;!PG; "},
    {"CDV_VrimDeviceBlackCatHpgl", 3, "CO;:H A L0 ECN U U10,10;D20,10;D20,20;!PG;U0,0;!PG; "},
};

class FourMarkStream : public ::testing::TestWithParam<StreamCase>
{
};

TEST_P(FourMarkStream, HeaderMovesLinesFooterAndFinish)
{
  const StreamCase& c = GetParam();
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = c.subModel;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice(c.className, &f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_nPacketSize, 64);
  RunShortStream(*device);
  EXPECT_EQ(port.Taken(), c.stream);
  EXPECT_FALSE(device->m_bHeaderSent);
  // A second finish right after it sends nothing.
  const std::string before = port.Taken();
  device->Finish(0);
  EXPECT_EQ(port.Taken(), before);
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, FourMarkStream, ::testing::ValuesIn(kStreams));

TEST(FourMarkDevices, FinishOnAClosedPortClearsTheHeaderFlagOnly)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeDevice("CDV_VrimDeviceBlackCatHpgl", &f.m_Cutter, port);
  device->m_bHeaderSent = true;
  device->Finish(0);
  EXPECT_FALSE(device->m_bHeaderSent);
  EXPECT_TRUE(port.m_vWrites.empty());
  port.m_bOpen = true;
  device->m_bHeaderSent = true;
  device->Finish(0);
  EXPECT_EQ(port.Taken(), "!PG; ");
}

TEST(FourMarkDevices, CougarProPrefixesItsAnnouncementAndRead)
{
  RunFixture f;
  RecordingExchange exchange;
  SetFourMarkExchange(&exchange);
  CapturePort port;
  for (int64_t subModel : {2, 3})
  {
    f.m_Cutter.m_nSubModelIndex = subModel;
    auto device = MakeDevice("CDV_VrimDeviceBlackCatHpgl", &f.m_Cutter, port);
    EXPECT_TRUE(device->SearchMarks(nullptr));
    EXPECT_TRUE(device->ReadMarks(nullptr));
  }
  auto omni = MakeDevice("CDV_VrimDeviceOmniSignPlus", &f.m_Cutter, port);
  EXPECT_TRUE(omni->SearchMarks(nullptr));
  EXPECT_EQ(exchange.m_vCalls,
            (std::vector<std::string>{"search :TB;SN1,1;!1:0,0;", "read :OZ;", "search CO TB;SN1,1;!1:0,0;",
                                      "read CO OZ;", "search :TB;SN1,1;!1:0,0;"}));
  exchange.m_bResult = false;
  EXPECT_FALSE(omni->ReadMarks(nullptr));
  SetFourMarkExchange(nullptr);
  // Without the exchange there is no search.
  EXPECT_FALSE(omni->SearchMarks(nullptr));
}

TEST(FourMarkDevices, BlackCatCrossAroundTheOffsetWithTravelWait)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceBlackCatHpgl", &f.m_Cutter, port);
  device->m_nCutSpeed = 100;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(device->m_nCrossX, 500);
  EXPECT_EQ(device->m_nCrossY, 500);
  EXPECT_EQ(port.Taken(), "U300,500;D700,500;U500,300;D500,700;U0,0;U0,0;!PG;;:H A L0 ECN U PA;");
  // 707.1 units at 100 mm/s: 176 ms of travel and 4000 ms.
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{4176}));
  // Without a speed the pause is bounded.
  device->m_nCutSpeed = 0;
  device->DrawCross();
  EXPECT_EQ(f.m_Clock.GetPauseLengths().back(), 2000u);
}

TEST(FourMarkDevices, OmniSignCrossWaitsAndSendsTheHeaderAgain)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceOmniSignPlus", &f.m_Cutter, port);
  device->m_nHeadX = 3000;
  device->m_nHeadY = 4000;
  device->m_nCutSpeed = 100;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(), "U2800,4000;D3200,4000;U3000,3800;D3000,4200;U3000,4000;U0,0;!PG;;:H A L0 ECN U PA;");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{3250}));
}

TEST(FourMarkDevices, SpeedCommands)
{
  struct Case
  {
    const char* name;
    int64_t subModel;
    const char* stream;
    int64_t speed;
  };
  const Case cases[] = {
      {"CDV_VrimDeviceBlackCatHpgl", 1, ";:H A L0 ECN U PA;P1;US8;", 8},
      {"CDV_VrimDeviceBlackCatHpgl", 0, ";:H A L0 ECN U PA;P1;US97;", 97},
      {"CDV_VrimDeviceBlackCatHpgl", 3, "CO;:H A L0 ECN U P1;US97;", 97},
      {"CDV_VrimDeviceOmniSignPlus", 0, ";:H A L0 ECN U PA;P1;US500;", 500},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeDevice(c.name, &f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    device->Initialize();
    EXPECT_EQ(port.Taken(), c.stream) << c.name;
    EXPECT_EQ(device->m_nCutSpeed, c.speed) << c.name;
  }
}

TEST(FourMarkDevices, OmniSignSpeedAndPressureWithSoftwareSpeedOnly)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceOmniSignPlus", &f.m_Cutter, port);
  device->SetSpeedPressure(5, 10, 20, 7);
  EXPECT_TRUE(port.m_vWrites.empty());
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->SetSpeedPressure(5, 10, 20, 7);
  device->SetSpeedPressure(5, 10, 20, 4);
  EXPECT_EQ(port.Taken(), "P1;US5;VS10;!FS20;P1;!FS20;");
}

TEST(FourMarkDevices, BlackCatLaserStartAndCougarProOrigin)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  g_nLaserOffsetX = 120;
  g_nLaserOffsetY = 80;
  auto device = MakeDevice("CDV_VrimDeviceBlackCatHpgl", &f.m_Cutter, port);
  device->MoveToStart(1000, 1000);
  EXPECT_EQ(port.Taken(), "U1120,920;");
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;

  f.m_Cutter.m_Settings.m_nLaserOffsetX = 30;
  f.m_Cutter.m_Settings.m_nLaserOffsetY = 40;
  device->SetUseRegMarks(true);
  f.m_Cutter.m_nSubModelIndex = 0;
  device->ComputeOrigin();
  const int64_t x = device->m_nOriginX, y = device->m_nOriginY;
  f.m_Cutter.m_nSubModelIndex = 3;
  device->ComputeOrigin();
  EXPECT_EQ(device->m_nOriginX, x + 40);
  EXPECT_EQ(device->m_nOriginY, y - 30);
}

}  // namespace

}  // namespace four_mark_device_tests
