// The KNK device over the Terrak dialect: the stream of each sub-model, the finish, software
// speed and pressure, the laser pointer, the four-mark exchange, the cross waits, the connection
// test and a whole run (the test program's start registers the brand's devices).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/knk/internal/CDV_VrimDeviceKnk.h"
#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"
#include "devices/families/FamilyTestSupport.h"

namespace knk_device_tests {

namespace {

using namespace devtest;

// One row gives the sub-model index, whether software speed is on, and the complete text the port
// must receive for the same short job.
struct KnkStreamCase
{
  int64_t subModel;
  bool softwareSpeed;
  const char* stream;
};

// Sub-model 3 differs most, with PU and PD for the moves and @; after them, where the others use U
// and D and !PG;. Sub-models 4 and 5 put SLN; before the moves and SLF; after them. The two rows
// of sub-model 5 differ just in P1;US17;VS17;, the block that software speed adds. Index 9 gives
// the same stream as 0, which pins the fallback for an index without a row of its own.
const KnkStreamCase kKnkStreams[] = {
    {0, false, ";:H A L0 ECN U PA;U10,10;D20,10;D20,20; !PG;U0,0; !PG;"},
    {1, true, ";:H A L0 ECN U PA;P1;US500;VS500;U10,10;D20,10;D20,20; !PG;U0,0; !PG;"},
    {2, false, "MX;PN1;PA;SLF;U10,10;D20,10;D20,20; !PG;U0,0; !PG;"},
    {3, true, "IN;PA;P1;US500;VS500;PU10,10;PD20,10;PD20,20;@;PU0,0;@;"},
    {4, true, "ZG;PN1;PA;SLF;P1;US11;VS11;SLN;U10,10;D20,10;D20,20; !PG;SLF;U0,0; !PG;"},
    {5, true, "ZG;PN1;PA;SLF;P1;US17;VS17;SLN;U10,10;D20,10;D20,20; !PG;SLF;U0,0; !PG;"},
    {5, false, "ZG;PN1;PA;SLF;SLN;U10,10;D20,10;D20,20; !PG;SLF;U0,0; !PG;"},
    {9, false, ";:H A L0 ECN U PA;U10,10;D20,10;D20,20; !PG;U0,0; !PG;"},
};

class KnkStream : public ::testing::TestWithParam<KnkStreamCase>
{
};

TEST_P(KnkStream, HeaderSpeedsMovesFooterAndFinish)
{
  const KnkStreamCase& c = GetParam();
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = c.subModel;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = c.softwareSpeed;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceKnk", &f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  device->m_pDocument = &f.m_Document;
  EXPECT_EQ(device->m_nPacketSize, 64);
  RunShortStream(*device);
  // The text is compared as one string, so this check says nothing about how it was split into
  // writes; the Finish test below covers that.
  EXPECT_EQ(port.Taken(), c.stream);
}

INSTANTIATE_TEST_SUITE_P(SubModels, KnkStream, ::testing::ValuesIn(kKnkStreams));

TEST(KnkDevice, FinishStoresTheHomeAndSendsOneWrite)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 4;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceKnk", &f.m_Cutter, port);
  // No header was built here, so the flag is set by hand. Finish depends on it: once it is
  // cleared, the second call writes nothing and the count stays at one.
  device->m_bHeaderSent = true;
  device->m_nHeadX = 1234;
  device->m_nHeadY = 567;
  // 0x201 combines 0x200 and 1. The head's place, 1234,567, must be stored as the home although
  // the same call sends the head to 0,0.
  device->Finish(0x201);
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"SLF;U0,0; !PG;"}));
  EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeX, 1234);
  EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeY, 567);
  EXPECT_FALSE(device->m_bHeaderSent);
  device->Finish(0x201);
  EXPECT_EQ(port.m_vWrites.size(), 1u);
}

TEST(KnkDevice, SpeedPressureLaserAndMarks)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDevice("CDV_VrimDeviceKnk", &f.m_Cutter, port);
  device->SetSpeedPressure(5, 10, 20, 6);
  EXPECT_TRUE(port.m_vWrites.empty());
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->SetSpeedPressure(5, 10, 20, 6);
  f.m_Cutter.m_nSubModelIndex = 3;
  // This call must add no write: of the three speed calls, one shows up in the list below.
  device->SetSpeedPressure(5, 10, 20, 7);
  // On sub-model 3 both laser calls report success but send nothing; on sub-model 5 they send SLN;
  // and SLF;.
  EXPECT_TRUE(device->LaserOn(false));
  EXPECT_TRUE(device->LaserOff());
  f.m_Cutter.m_nSubModelIndex = 5;
  EXPECT_TRUE(device->LaserOn(false));
  EXPECT_TRUE(device->LaserOff());
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"P1;VS10;!FS20;", "SLN;", "SLF;"}));
  // The Terrak exchange for every sub-model.
  InstallTerrakFourMarkExchange();
  f.m_Cutter.m_nSubModelIndex = 3;
  EXPECT_TRUE(device->SearchMarks(nullptr));
  EXPECT_EQ(port.m_vWrites.back(), ":TB;SN1,1;!1:0,0;!2:0,0;!3:0,0;!4:0,0;");
  // The exchange is installed by a free function, not on the device, so it is taken out again
  // before other tests run.
  SetFourMarkExchange(nullptr);
}

TEST(KnkDevice, CrossWaitsLongerAndRestoresTheSpeeds)
{
  struct Case
  {
    int64_t subModel;
    const char* stream;
  };
  // The cross reaches 200 units to either side of the head, so 3000 gives 2800 and 3200. After the
  // return to 0,0 the sub-model's header is sent again, and for 0 and 5 the speeds follow although
  // software speed was not switched on.
  const Case cases[] = {
      {0, "U2800,4000;D3200,4000;U3000,3800;D3000,4200;U3000,4000;U0,0; !PG;;:H A L0 ECN U PA;US500;VS500;"},
      {3, "PU2800,4000;PD3200,4000;PU3000,3800;PD3000,4200;PU3000,4000;PU0,0;@;IN;PA;"},
      {5, "U2800,4000;D3200,4000;U3000,3800;D3000,4200;U3000,4000;U0,0; !PG;ZG;PN1;PA;SLF;US17;VS17;SLN;"},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeDevice("CDV_VrimDeviceKnk", &f.m_Cutter, port);
    // 3000 and 4000 put the head exactly 5000 units from the origin, which is 125 mm and keeps the
    // expected pause a whole number.
    device->m_nHeadX = 3000;
    device->m_nHeadY = 4000;
    EXPECT_TRUE(device->DrawCross());
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel;
    // 5000 units of 1016 per inch, times 1.2, at 300 mm/s: 500 ms and 4000.
    EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{4500})) << c.subModel;
  }
}

TEST(KnkDevice, ConnectionTest)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 3;
  CapturePort port;
  auto device = MakeDevice("CDV_VrimDeviceKnk", &f.m_Cutter, port);
  port.m_bFind = false;
  EXPECT_FALSE(device->TestConnection(&f.m_Document));
  EXPECT_EQ(device->m_nLastError, 19);
  port.m_bFind = true;
  EXPECT_TRUE(device->TestConnection(&f.m_Document));
  // This is all the port was given, so the failed attempt before it wrote nothing. The test move
  // goes 500 units out and back.
  EXPECT_EQ(port.Taken(), "IN;PA;US14;PU0,500;PU0,0;@;");
  EXPECT_EQ(f.m_Clock.GetPauseLengths().back(), 1000u);
}

TEST(KnkDevice, RunOfAZingAirJob)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 5;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  ScriptedDevice<CDV_VrimDeviceKnk> device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {1016, 0}})); };
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  // The run's header and footer by the sub-model; the speed block belongs to Initialize.
  EXPECT_EQ(device.m_Capture.Taken(), "ZG;PN1;PA;SLF;U0,0;D1016,0;U0,0; !PG;");
}

}  // namespace

}  // namespace knk_device_tests
