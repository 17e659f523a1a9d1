// The Black Cat devices: streams, the "CO" prefixes of the Cougar models, the finish and the speed
// commands (the device from the brands' registration). The four-mark exchange is a fake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "devices/families/RecordingFourMarkExchange.h"
#include "brands/CDV_VrimBrands.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

namespace four_mark_device_tests {

namespace {

using namespace devtest;

// A device by class name, the brand folders' devices registered besides the library's.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeFourMarkDevice(const char* name, CDV_VrimCutter* cutter, CapturePort& port)
{
  // Must come before MakeDevice, which installs the library's classes itself but not the brand
  // folders', so the class name could not be resolved otherwise.
  RegisterVrimBrands();
  return MakeDevice(name, cutter, port);
}

struct StreamCase
{
  const char* className;
  int64_t subModel;
  const char* stream;
};

// Sub-models 0 and 1 carry "PA;" after the header, while 2 and 3 open with "CO" and leave "PA;"
// out. In each row the first "!PG;" belongs to the footer, and "U0,0;!PG; " is what Finish(1)
// adds.
const StreamCase kStreams[] = {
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
  // Finish writes only to an open port, so on a closed one the end of each stream would be absent.
  port.m_bOpen = true;
  auto device = MakeFourMarkDevice(c.className, &f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_nPacketSize, 64);
  RunShortStream(*device);
  EXPECT_EQ(port.Taken(), c.stream);
  EXPECT_FALSE(device->m_bHeaderSent);
  // A second finish right after it sends nothing.
  const std::string before = port.Taken();
  // The finish text goes out only while m_bHeaderSent is set, and Finish(1) has already cleared
  // it.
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
  // The flag is raised again because the finish on the closed port lowered it too; otherwise this
  // one would send nothing even with the port open.
  port.m_bOpen = true;
  device->m_bHeaderSent = true;
  device->Finish(0);
  EXPECT_EQ(port.Taken(), "!PG; ");
}

TEST(FourMarkDevices, CougarProPrefixesItsAnnouncementAndRead)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeFourMarkDevice("CDV_VrimDeviceBlackCatHpgl", &f.m_Cutter, port);
  // The fake takes the place of the exchange the brands' registration installed.
  RecordingFourMarkExchange exchange;
  // Set after the device is made, since making it runs the registration that installs the other
  // exchange.
  SetFourMarkExchange(&exchange);
  for (int64_t subModel : {2, 3})
  {
    // One device serves both rounds, so the prefix has to follow the cutter's index at the time of
    // the call. Both sub-models start their header with "CO", but here only 3 gets "CO TB" and "CO
    // OZ"; 2 keeps ":TB" and ":OZ".
    f.m_Cutter.m_nSubModelIndex = subModel;
    EXPECT_TRUE(device->SearchMarks(nullptr));
    EXPECT_TRUE(device->ReadMarks(nullptr));
  }
  EXPECT_EQ(exchange.m_vCalls, (std::vector<std::string>{"search :TB;SN1,1;!1:0,0;", "read :OZ;",
                                                         "search CO TB;SN1,1;!1:0,0;", "read CO OZ;"}));
  // A failed exchange must come back as the result of ReadMarks.
  exchange.m_bResult = false;
  EXPECT_FALSE(device->ReadMarks(nullptr));
  // The fake is a local object, so the global pointer must let go of it before the test ends.
  SetFourMarkExchange(nullptr);
  // Without the exchange there is no search.
  EXPECT_FALSE(device->SearchMarks(nullptr));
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
  // The number after "US" is also the one kept in m_nCutSpeed: 8 for sub-model 1, 97 for 0 and 3,
  // all from the same fixture document.
  const Case cases[] = {
      {"CDV_VrimDeviceBlackCatHpgl", 1, ";:H A L0 ECN U PA;P1;US8;", 8},
      {"CDV_VrimDeviceBlackCatHpgl", 0, ";:H A L0 ECN U PA;P1;US97;", 97},
      {"CDV_VrimDeviceBlackCatHpgl", 3, "CO;:H A L0 ECN U P1;US97;", 97},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeFourMarkDevice(c.name, &f.m_Cutter, port);
    // Needed before Initialize, which already writes the speed command as the tail of the header.
    device->m_pDocument = &f.m_Document;
    device->Initialize();
    EXPECT_EQ(port.Taken(), c.stream) << c.name;
    EXPECT_EQ(device->m_nCutSpeed, c.speed) << c.name;
  }
}

}  // namespace

}  // namespace four_mark_device_tests
