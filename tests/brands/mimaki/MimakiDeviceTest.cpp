// The Mimaki device: its set-up, mark search, footer, transfer tuning and blade-offset commands,
// the mark origin its sensor rule gives, and its registration by the brand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/mimaki/internal/CDV_VrimDeviceMimaki.h"
#include "brands/mimaki/CDV_VrimMimakiBrand.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "brands/mimaki/internal/CDV_VrimCutterSettings_Mimaki.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace mimaki_device_test {

using namespace devtest;

namespace {

using Mimaki = ScriptedDevice<CDV_VrimDeviceMimaki>;

// A cutter whose current record is a Mimaki record.
class MimakiCutter : public TestCutter
{
public:
  MimakiCutter() : m_Mimaki(this, "CG-60SL") { m_Mimaki.RebuildToolData(); }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Mimaki; }
  CDV_VrimCutterSettings_Mimaki m_Mimaki;
};

}  // namespace

TEST(MimakiDevice, HeaderFooterAndFinish)
{
  RunFixture f;
  Mimaki device(&f.m_Cutter);
  device.m_Capture.m_bOpen = true;
  device.BuildHeader();
  device.MoveTo(10, 10);
  device.LineTo(20, 10);
  device.AppendFooter();
  device.Flush();
  device.Finish(1);
  device.Finish(0);
  EXPECT_EQ(device.m_Capture.Taken(), "IN;IP0,0,1,1;ZB1PU10,10;PD20,10; JE;PU0,0;JE; JE;");
  EXPECT_TRUE(device.HasStatusChannel());
}

TEST(MimakiDevice, MarkJobKeepsTheSearchAsItsHeader)
{
  RunFixture f;
  Mimaki device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  device.m_strCommands = "kept";
  ASSERT_TRUE(device.BuildHeader());
  EXPECT_EQ(device.m_strCommands.str(), "kept");
  device.m_strCommands.clear();
  device.AppendFooter();
  EXPECT_EQ(device.m_strCommands.str(), " JR0,1,1; JE;");
}

TEST(MimakiDevice, MarkSearchByOrientationAndSegment)
{
  struct Case
  {
    int32_t orientation;
    bool segmented;
    const char* text;
  };
  const Case cases[] = {
      {0, false, "IN;IP0,0,1,1;ZB1JS,8000,10000;JD5,3;"},
      {kVrimOrientationVertical, false, "IN;IP0,0,1,1;ZB1JS,10000,8000;JD5,3;"},
      // The segment height replaces the first value whatever the orientation.
      {0, true, "IN;IP0,0,1,1;ZB1JS,2500,10000;JD5,3;"},
      {kVrimOrientationVertical, true, "IN;IP0,0,1,1;ZB1JS,2500,8000;JD5,3;"},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Document.m_nOrientation = c.orientation;
    PlaceMarks(f.m_Cutter.m_Settings.m_Marks);
    Mimaki device(&f.m_Cutter);
    device.m_pDocument = &f.m_Document;
    device.m_bSegmented = c.segmented;
    device.m_dSegmentArea.y0 = 500;
    device.m_dSegmentArea.y1 = 3000;
    ASSERT_TRUE(device.SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
    EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{c.text}));
    // The machine is given 50 pauses of 50 ms for its search.
    EXPECT_EQ(f.m_Clock.GetPauseLengths(), std::vector<uint64_t>(50, 50));
  }
}

TEST(MimakiDevice, TransferTuningWithoutUsbOrPrinterQueue)
{
  RunFixture f;
  Mimaki device(&f.m_Cutter);
  device.m_nPacketSize = 1;
  device.m_nPacketPauseMs = 1;
  device.ConfigureTransfer();
  EXPECT_EQ(device.m_nPacketSize, 64);
  EXPECT_EQ(device.m_nPacketPauseMs, 20u);
}

TEST(MimakiDevice, SpeedAndPressureTexts)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  Mimaki device(&f.m_Cutter);
  device.SetSpeedPressure(5, 40, 90, 6);
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"VS40;ZF90;"}));
}

TEST(MimakiDevice, BladeOffsetCommandKeepsItsMissingSemicolon)
{
  RunFixture f;
  MimakiCutter cutter;
  cutter.m_Mimaki.m_bUseSoftwareSpeed = true;
  CDV_VrimCutterSettingsToolData* tool = cutter.m_Mimaki.GetCutTool(0);
  ASSERT_NE(tool, nullptr);
  tool->m_dBladeOffset = 10.0;  // 0.25 mm
  Mimaki device(&cutter);
  device.SetActionCut();
  device.SetActionScore();
  EXPECT_EQ(device.m_nCutAction, kVrimActionScore);
  // "ZO" with two decimals and no semicolon; the same command is not repeated.
  EXPECT_EQ(device.m_strCommands.str(), "ZO0.25");
  tool->m_dBladeOffset = 0.0;
  device.SetActionCut();
  EXPECT_EQ(device.m_strCommands.str(), "ZO0.25ZO0.00;");
  // Without the software speed only the action changes.
  cutter.m_Mimaki.m_bUseSoftwareSpeed = false;
  tool->m_dBladeOffset = 20.0;
  device.SetActionCut();
  EXPECT_EQ(device.m_nCutAction, kVrimActionCut);
  EXPECT_EQ(device.m_strCommands.str(), "ZO0.25ZO0.00;");
}

TEST(MimakiDevice, ConnectionTestSendsTheFixedRectangle)
{
  RunFixture f;
  Mimaki device(&f.m_Cutter);
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_Capture.Taken(),
            "ZB1;IN;IP0,0,1016,1016SC0,360,0,360;JA0,1;SP1FT1;PUPA2590,1797PDPA2590,2100PDPA2781,2100PDPA2781,"
            "1797PDPA2590,1797;IW;PUPA2923,0PUSP0;;JE;");
}

// The brand registers the device the Mimaki and Liyu rows ask for by its class.
TEST(MimakiDevice, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceMimaki>(EDV_VrimDeviceClass::Mimaki, RegisterMimakiBrand, &cutter);
  ClearDeviceClasses();
}

// The Mimaki places the job by the marks only when its sensor reads them: from the marked area
// and the sensor rule, as the other sensor devices do.
TEST(MimakiDevice, MarkOriginFromTheMarkedAreaOnlyWhenTheSensorReadsTheMarks)
{
  RunFixture f;
  f.m_Document.SetMatSize(12.0, 24.0);
  f.m_Cutter.m_Settings.m_nMarkMode = 1;  // marks placed by hand
  for (const int32_t orientation : {kVrimOrientationVertical, 0})
  {
    f.m_Document.m_nOrientation = orientation;
    Mimaki mimaki(&f.m_Cutter);
    mimaki.m_pDocument = &f.m_Document;
    mimaki.SetUseRegMarks(true);
    mimaki.m_nOriginX = 17;
    mimaki.AdjustRegMarksOrigin();
    EXPECT_EQ(mimaki.m_nOriginX, 17);
    f.m_Cutter.m_Settings.m_nMarkMode = 2;
    mimaki.AdjustRegMarksOrigin();
    EXPECT_EQ(std::make_pair(mimaki.m_nOriginX, mimaki.m_nOriginY), SensorRuleOrigin(f)) << orientation;
    f.m_Cutter.m_Settings.m_nMarkMode = 1;
  }
}

}  // namespace mimaki_device_test
