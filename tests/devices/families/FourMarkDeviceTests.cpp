// The OmniSign Plus and Black Cat devices: streams, the "CO" prefixes of the Cougar models,
// the finish and the speed commands (the Black Cat device from the brands' registration). The
// four-mark exchange is a fake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "brands/CDV_VrimBrands.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/internal/CDV_VrimDeviceOmniSignPlus.h"
#include "devices/families/internal/CDV_VrimFourMarkExchange.h"

namespace four_mark_device_tests {

namespace {

using namespace devtest;

// A device by class name, the brand folders' devices registered besides the library's.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeFourMarkDevice(const char* name, CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterVrimBrands();
  return MakeDevice(name, cutter, port);
}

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
  auto device = MakeFourMarkDevice(c.className, &f.m_Cutter, port);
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
  auto device = MakeFourMarkDevice("CDV_VrimDeviceBlackCatHpgl", &f.m_Cutter, port);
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
    auto device = MakeFourMarkDevice("CDV_VrimDeviceBlackCatHpgl", &f.m_Cutter, port);
    EXPECT_TRUE(device->SearchMarks(nullptr));
    EXPECT_TRUE(device->ReadMarks(nullptr));
  }
  auto omni = MakeFourMarkDevice("CDV_VrimDeviceOmniSignPlus", &f.m_Cutter, port);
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

TEST(FourMarkDevices, OmniSignCrossWaitsAndSendsTheHeaderAgain)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeFourMarkDevice("CDV_VrimDeviceOmniSignPlus", &f.m_Cutter, port);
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
    auto device = MakeFourMarkDevice(c.name, &f.m_Cutter, port);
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
  auto device = MakeFourMarkDevice("CDV_VrimDeviceOmniSignPlus", &f.m_Cutter, port);
  device->SetSpeedPressure(5, 10, 20, 7);
  EXPECT_TRUE(port.m_vWrites.empty());
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->SetSpeedPressure(5, 10, 20, 7);
  device->SetSpeedPressure(5, 10, 20, 4);
  EXPECT_EQ(port.Taken(), "P1;US5;VS10;!FS20;P1;!FS20;");
}

}  // namespace

}  // namespace four_mark_device_tests
