// The Summa and Mimaki devices: both dialects of the Summa, its sensor block and flex-cut
// action; the Mimaki's set-up, mark search, footer, transfer tuning and blade-offset commands;
// the mark step both share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/hpgl/DeviceTestSupport.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToPazzles.h"
#include "devices/families/internal/CDV_VrimDeviceMimaki.h"
#include "devices/families/internal/CDV_VrimDeviceSumma.h"

namespace summa_mimaki_device_tests {

using namespace devtest;

namespace {

using Summa = ScriptedDevice<CDV_VrimDeviceSumma>;
using Mimaki = ScriptedDevice<CDV_VrimDeviceMimaki>;

const std::string kEsc = "\x1b";

void PlaceMarks(CDV_VrimRegMarksBase& marks)
{
  marks.SetExpectedMark(1, 400, 300);
  marks.SetExpectedMark(2, 8400, 300);
  marks.SetExpectedMark(4, 8400, 10300);
}

// A Summa device whose search fails.
class FailingSumma : public Summa
{
public:
  using Summa::Summa;
  bool SearchMarks(CDV_VrimRegMarksBase*) override
  {
    ++m_nSearches;
    return false;
  }
  int m_nSearches = 0;
};

// A cutter whose current record is a Mimaki record.
class MimakiCutter : public TestCutter
{
public:
  MimakiCutter() : m_Mimaki(this, "CG-60SL") { m_Mimaki.RebuildToolData(); }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Mimaki; }
  CDV_VrimCutterSettings_Mimaki m_Mimaki;
};

}  // namespace

TEST(SummaDevice, DmplDoesNotRepeatAPenUpMoveToTheSamePoint)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 2;
  Summa device(&f.m_Cutter);
  device.MoveTo(100, 200);
  device.MoveTo(100, 200);
  device.MoveTo(100, 300);
  device.LineTo(150, 300);
  device.MoveTo(150, 300);
  EXPECT_EQ(device.m_Capture.Taken(), "U100,200 U100,300 D150,300 U150,300 ");
}

TEST(SummaDevice, HpglRepeatsEveryMove)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 1;
  Summa device(&f.m_Cutter);
  device.MoveTo(100, 200);
  device.MoveTo(100, 200);
  EXPECT_EQ(device.m_Capture.Taken(), "PU100,200;PU100,200;");
}

TEST(SummaDevice, StreamsOfBothDialects)
{
  struct Case
  {
    int32_t language;
    const char* stream;
  };
  for (const Case& c : {Case{1, "IN;PA;PU10,10;PD20,10; PG; PU0,0;PG; PG;"},
                        Case{2, ";:ECN A U U10,10 D20,10 U @  U0,0 U @; U e @"}})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    Summa device(&f.m_Cutter);
    device.m_Capture.m_bOpen = true;
    device.BuildHeader();
    device.MoveTo(10, 10);
    device.LineTo(20, 10);
    device.AppendFooter();
    device.Flush();
    device.Finish(1);
    device.Finish(0);
    EXPECT_EQ(device.m_Capture.Taken(), c.stream) << c.language;
  }
}

TEST(SummaDevice, SpeedPressureAndFlexCutTexts)
{
  struct Case
  {
    int32_t language;
    const char* stream;
  };
  for (const Case& c : {Case{1, "VS30;FS80;P6;"}, Case{2, "V30;BP80;P6 "}})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
    Summa device(&f.m_Cutter);
    device.SetSpeedPressure(5, 30, 80, 6);
    device.SetActionFlexCutSumma();
    device.SetActionFlexCutSumma();
    device.Flush();
    EXPECT_EQ(device.m_Capture.Taken(), c.stream) << c.language;
  }
}

TEST(SummaDevice, SensorBlockByOrientation)
{
  struct Case
  {
    int32_t orientation;
    int32_t markType;
    std::string block;
  };
  const std::string tail = "SET MARKER_X_SIZE=200.SET MARKER_Y_SIZE=200.SET MARKER_X_N=2.LOAD_MARKERS.END.";
  const Case cases[] = {
      {0, 3, kEsc + ";@:SET SPECIAL_LOAD=OPOS.SET MARKER_X_DIS=8000.SET MARKER_Y_DIS=10000." + tail},
      {kVrimOrientationVertical, 3,
       kEsc + ";@:SET SPECIAL_LOAD=OPOS.SET MARKER_X_DIS=10000.SET MARKER_Y_DIS=8000." + tail},
      {0, 12, kEsc + ";@:SET SPECIAL_LOAD=OPOS_XY.SET MARKER_X_DIS=8000.SET MARKER_Y_DIS=10000." + tail},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Document.m_nOrientation = c.orientation;
    CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
    PlaceMarks(marks);
    ASSERT_TRUE(marks.SetSize(5.0));
    marks.SetMarkType(c.markType);
    f.m_Cutter.m_Settings.m_nHomeY = 9;
    Summa device(&f.m_Cutter);
    device.m_pDocument = &f.m_Document;
    ASSERT_TRUE(device.SearchMarks(&marks));
    // One text, written in packets of 64 bytes.
    EXPECT_EQ(device.m_Capture.Taken(), c.block) << c.orientation;
    EXPECT_EQ(device.m_Capture.m_vWrites.front().size(), 64u);
    EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeY, 0);
  }
}

TEST(SummaDevice, MarkStepFollowsTheScanFlagAndFailsWhenTheSearchFails)
{
  RunFixture f;
  FailingSumma device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  RecordingProgress progress;
  // Without the scan flag: no search.
  EXPECT_TRUE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 0);
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 1;
  EXPECT_FALSE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 1);
  EXPECT_EQ(progress.m_vEvents, (std::vector<std::string>{"status 1298", "cancel on"}));
  // A record without a mark set needs no search.
  f.m_Cutter.m_Settings.m_bHasMarks = false;
  EXPECT_TRUE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 1);
}

TEST(SummaDevice, FailedSearchEndsTheRunWithCode28)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 1;
  FailingSumma device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {1016, 0}})); };
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 28u);
}

TEST(SummaDevice, ConnectionTestPatterns)
{
  struct Case
  {
    int32_t language;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {1, {"IN;PA;SP0;", "PU0,100;", "PD0,101;", "PU0,0;", " PG;"}},
      {2, {";:ECN A U0,100 D0,101 U0,0 U e "}},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    Summa device(&f.m_Cutter);
    ASSERT_TRUE(device.TestConnection(&f.m_Document));
    EXPECT_EQ(device.m_Capture.m_vWrites, c.writes);
  }
  RunFixture f;
  Summa missing(&f.m_Cutter);
  missing.m_Capture.m_bOpenOk = false;
  EXPECT_FALSE(missing.TestConnection(&f.m_Document));
  EXPECT_EQ(missing.m_nLastError, 19u);
}

// ---------------------------------------------------------------- Mimaki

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

TEST(SummaMimakiDevices, TheFamiliesMakeThem)
{
  InstallDeviceClasses();
  TestCutter cutter;
  std::unique_ptr<CDV_VrimDevice> summa(CreateDeviceOfClass(EDV_VrimDeviceClass::Summa, &cutter));
  std::unique_ptr<CDV_VrimDevice> mimaki(CreateDeviceOfClass(EDV_VrimDeviceClass::Mimaki, &cutter));
  std::unique_ptr<CDV_VrimDevice> smart(CreateDeviceOfClass(EDV_VrimDeviceClass::VevorSmart, &cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceSumma*>(summa.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceMimaki*>(mimaki.get()), nullptr);
  EXPECT_NE(smart, nullptr);
}

TEST(SummaMimakiDevices, MarkOriginFromTheMarkedAreaAndTheSensorRule)
{
  RunFixture f;
  f.m_Document.SetMatSize(12.0, 24.0);
  f.m_Cutter.m_Settings.m_nMarkMode = 1;  // marks placed by hand
  double left = 0, top = 0, right = 0, bottom = 0;
  f.m_Cutter.m_Settings.m_Marks.GetMarkedArea(left, top, right, bottom);
  double h = 0, w = 0;
  f.m_Document.GetMatHeightAndWidth(&h, &w);
  for (const int32_t orientation : {kVrimOrientationVertical, 0})
  {
    f.m_Document.m_nOrientation = orientation;
    const bool vertical = orientation == kVrimOrientationVertical;
    double px = 0, py = 0;
    f.m_Cutter.MatToDevice(px, py, (vertical ? h : w) * 96.0 - right * 96.0,
                           vertical ? (w - bottom) * 96.0 : top * 96.0);
    Summa summa(&f.m_Cutter);
    summa.m_pDocument = &f.m_Document;
    summa.SetUseRegMarks(true);
    summa.AdjustRegMarksOrigin();
    EXPECT_EQ(summa.m_nOriginX, static_cast<int64_t>(vertical ? -py : -px)) << orientation;
    EXPECT_EQ(summa.m_nOriginY, static_cast<int64_t>(vertical ? -px : -py)) << orientation;
    // The Mimaki places the job by the marks only when its sensor reads them.
    Mimaki mimaki(&f.m_Cutter);
    mimaki.m_pDocument = &f.m_Document;
    mimaki.SetUseRegMarks(true);
    mimaki.m_nOriginX = 17;
    mimaki.AdjustRegMarksOrigin();
    EXPECT_EQ(mimaki.m_nOriginX, 17);
    f.m_Cutter.m_Settings.m_nMarkMode = 2;
    mimaki.AdjustRegMarksOrigin();
    EXPECT_EQ(mimaki.m_nOriginX, summa.m_nOriginX);
    f.m_Cutter.m_Settings.m_nMarkMode = 1;
  }
}

}  // namespace summa_mimaki_device_tests
