// The Janome device: header and speed block, finish, jogs by origin corner, the start move, the
// four-mark search and read through the installed exchange, the cross, the connection test and
// the pacing base.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/families/CDV_VrimCutter_Janome.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/RecordingFourMarkExchange.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/tessun/CDV_TessunDeviceClasses.h"
#include "devices/tessun/CDV_VrimDeviceJanome.h"
#include "devices/tessun/JanomeFixture.h"

namespace janome_device_tests {

using namespace devtest;

TEST(JanomeDevice, RegisteredUnderItsClassName)
{
  InstallTessunDeviceClasses();
  RunFixture f;
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::Janome, &f.m_Cutter));
  ASSERT_NE(device, nullptr);
  auto* janome = dynamic_cast<CDV_VrimDeviceJanome*>(device.get());
  ASSERT_NE(janome, nullptr);
  EXPECT_EQ(janome->m_nPacketSize, 32);
  EXPECT_FALSE(janome->m_bPortOpen);
}

TEST(JanomeDevice, HeaderAndFixedSpeedBlock)
{
  JanomeFixture t;
  t.device.Initialize();
  EXPECT_EQ(t.device.m_Capture.Taken(), ";:H A L0 ECN U P1;");
  t.Clear();
  t.f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  t.device.Initialize();
  EXPECT_EQ(t.device.m_Capture.Taken(), ";:H A L0 ECN U P1;US500;VS500;");
  EXPECT_EQ(t.device.m_nCutSpeed, 500);
}

TEST(JanomeDevice, PlainHpglPointsAndFinish)
{
  JanomeFixture t;
  t.device.Finish(1);
  EXPECT_TRUE(t.device.m_Capture.m_vWrites.empty());
  t.device.Initialize();
  t.device.MoveTo(10, 10);
  t.device.LineTo(20, 10);
  t.device.Flush();
  t.device.Finish(1);
  EXPECT_EQ(t.device.m_Capture.Taken(), ";:H A L0 ECN U P1;U10,10 D20,10 U0,0;!PG; ");
  EXPECT_FALSE(t.device.m_bHeaderSent);
  t.Clear();
  t.device.m_bHeaderSent = true;
  t.device.Finish(0);
  EXPECT_EQ(t.device.m_Capture.Taken(), "!PG; ");
}

TEST(JanomeDevice, JogsFollowTheOriginCorner)
{
  const struct
  {
    int originKind;
    const char* stream;
  } cases[] = {
      {0, "U1000,750 U1000,1000 U750,1000 U1000,1000 "},
      {2, "U1000,750 U1000,1000 U1250,1000 U1000,1000 "},
  };
  for (const auto& c : cases)
  {
    JanomeFixture t;
    t.f.m_Cutter.m_nOriginKind = c.originKind;
    t.f.m_Cutter.m_Settings.m_nJogNormal = 250;
    t.device.m_bHeaderSent = true;
    t.device.m_nHeadX = 1000;
    t.device.m_nHeadY = 1000;
    t.device.JogYPlus(2);
    t.device.JogYMinus(2);
    t.device.JogXPlus(2);
    t.device.JogXMinus(2);
    EXPECT_EQ(t.device.m_Capture.Taken(), c.stream) << c.originKind;
  }
}

TEST(JanomeDevice, JogSendsTheHeaderFirst)
{
  JanomeFixture t;
  t.f.m_Cutter.m_Settings.m_nJogFine = 10;
  t.f.m_Cutter.m_Settings.m_bAllowNegativeCoords = true;
  t.device.m_nHeadX = 500;
  t.device.m_nHeadY = 500;
  t.device.JogYPlus(0);
  // The header starts from the origin, so the jog goes 10 units below it.
  EXPECT_EQ(t.device.m_Capture.Taken(), ";:H A L0 ECN U P1;U0,-10 ");
}

TEST(JanomeDevice, StartMoveAddsTheLaserOffset)
{
  JanomeFixture t;
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = 40;
  t.device.MoveToStart(100, 200);
  t.device.Flush();
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
  EXPECT_EQ(t.device.m_Capture.Taken(), "U130,240 ");
}

TEST(JanomeDevice, CrossOfHundredUnitArms)
{
  JanomeFixture t;
  t.device.m_nHeadX = 500;
  t.device.m_nHeadY = 300;
  EXPECT_TRUE(t.device.DrawCross());
  EXPECT_EQ(t.device.m_Capture.Taken(), "U400,300 D600,300 U500,200 D500,400 U500,300 ");
  EXPECT_EQ(t.device.m_nCrossX, 500);
  EXPECT_EQ(t.device.m_nCrossY, 300);
}

// The search announces the marks with the standard prefix and the read is the one whose status
// takes what follows the reply's end; without an exchange both fail and nothing is sent.
TEST(JanomeDevice, MarksGoThroughTheInstalledExchangeWithTheReadToTheLastByte)
{
  JanomeFixture t;
  SetFourMarkExchange(nullptr);
  EXPECT_FALSE(t.device.SearchMarks(&t.marks()));
  EXPECT_FALSE(t.device.ReadMarks(&t.marks()));
  EXPECT_TRUE(t.device.m_Capture.m_vWrites.empty());
  RecordingFourMarkExchange exchange;
  SetFourMarkExchange(&exchange);
  EXPECT_TRUE(t.device.SearchMarks(&t.marks()));
  EXPECT_TRUE(t.device.ReadMarks(&t.marks()));
  exchange.m_bResult = false;
  EXPECT_FALSE(t.device.ReadMarks(&t.marks()));
  SetFourMarkExchange(nullptr);
  EXPECT_EQ(exchange.m_vCalls, (std::vector<std::string>{"search :TB;SN1,1;!1:0,0;", "read to the last byte :OZ;",
                                                         "read to the last byte :OZ;"}));
}

TEST(JanomeDevice, ConnectionTestDrawsTheSquareOfMoves)
{
  JanomeFixture t;
  t.device.m_Capture.m_bFind = false;
  EXPECT_FALSE(t.device.TestConnection(&t.f.m_Document));
  EXPECT_EQ(t.device.m_nLastError, 19);
  t.device.m_Capture.m_bFind = true;
  EXPECT_TRUE(t.device.TestConnection(&t.f.m_Document));
  EXPECT_EQ(t.device.m_Capture.Taken(),
            ";:H A L0 ECN U P1;U0,1500 U0,0 U1500,0 U0,0 !PG;");
  EXPECT_EQ(t.f.m_Clock.GetPauseLengths().back(), 1000u);
}

TEST(JanomeDevice, FastSpeedGivesNoNaNPacing)
{
  JanomeFixture t;
  t.device.m_nCutSpeed = 500;
  ASSERT_TRUE(t.device.FindDevice());
  EXPECT_EQ(t.device.m_dPacedGrowth, 0.0);
  EXPECT_FALSE(std::isnan(std::pow(t.device.m_dPacedGrowth, 0.5)));
}

TEST(JanomeDevice, TheCatalogueFamilyMakesItAndItsCornersTurnTheXJog)
{
  InstallTessunDeviceClasses();
  CDV_VrimCutter_Janome cutter;
  std::unique_ptr<CDV_VrimDevice> made(cutter.CreateDevice());
  auto* device = dynamic_cast<CDV_VrimDeviceJanome*>(made.get());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(cutter.DisplayToDeviceSpeed(500), 500);
  // Index 0 ("BL"): origin corner 2, a plus jog moves toward larger x; index 1 ("TL") the other way.
  CapturePort port;
  port.m_bOpen = true;
  device->m_pPort = &port;
  device->m_bHeaderSent = true;
  device->m_nHeadX = 2000;
  device->m_nHeadY = 0;
  cutter.m_nSubModelIndex = 0;
  device->JogXPlus(99);  // an unknown step index moves one unit
  cutter.m_nSubModelIndex = 1;
  device->JogXPlus(99);
  EXPECT_EQ(port.Taken(), "U2001,0 U2000,0 ");
  device->m_pPort = nullptr;
}

}  // namespace janome_device_tests
