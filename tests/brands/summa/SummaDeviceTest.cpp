// The Summa device: both dialects, its sensor block and flex-cut action, the mark step and the
// origin its sensor rule gives, the connection test, and its registration by the brand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/summa/internal/CDV_VrimDeviceSumma.h"
#include "brands/summa/CDV_VrimSummaBrand.h"
#include "cutters/CDV_VrimCutterList.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace summa_device_test {

using namespace devtest;

namespace {

using Summa = ScriptedDevice<CDV_VrimDeviceSumma>;

// Each test drives a Summa device whose port is a capture and compares the text or the single
// writes that arrive there. The command language in the cutter's settings picks the dialect, 1 for
// HPGL and 2 for DMPL, and is set before the device is built. The mark tests go one level up: they
// replace the search by a failing one and watch how the mark step and the whole job react. The
// last two tests check the job's origin and the brand's registration.
const std::string kEsc = "\x1b";

// A Summa device whose search fails.
class FailingSumma : public Summa
{
public:
  using Summa::Summa;
  // Writes nothing and ignores the marks, so a test sees only what the caller makes of a failed
  // search.
  bool SearchMarks(CDV_VrimRegMarksBase*) override
  {
    ++m_nSearches;
    return false;
  }
  // Tells a skipped search from one that ran, which the result of the mark step alone can't do.
  int m_nSearches = 0;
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
  // The line already ended at 150,300, yet the move is written, because it lifts the pen. A move
  // is dropped only when the pen is up and the point is the same; comparing the points alone would
  // leave the pen down here.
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
  for (const Case& c :
       {Case{1, "IN;PA;PU10,10;PD20,10; PG; PU0,0;PG; PG;"}, Case{2, ";:ECN A U U10,10 D20,10 U @  U0,0 U @; U e @"}})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    Summa device(&f.m_Cutter);
    // The capture is marked open by hand, as this test calls the stream steps one by one and opens
    // nothing itself.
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
    device.SetActionFlexCut();
    // The action is set twice but P6 stands once in either expected text, so a repeat must add
    // nothing.
    device.SetActionFlexCut();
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
  // The vertical orientation swaps the two distances: 8000 by 10000 becomes 10000 by 8000. Mark
  // type 12 changes only the load word, from OPOS to OPOS_XY. The size of 5.0 set below appears as
  // 200 in both size fields, a factor of 40.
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
    // A value other than 0, so that the check after the search proves the search resets it.
    f.m_Cutter.m_Settings.m_nHomeY = 9;
    Summa device(&f.m_Cutter);
    device.m_pDocument = &f.m_Document;
    ASSERT_TRUE(device.SearchMarks(&marks));
    // One text, written in packets of 64 bytes.
    EXPECT_EQ(device.m_Capture.Taken(), c.block) << c.orientation;
    // The block is longer than 64 bytes, so its first write must be a full packet.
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
  // The scan flag is still 1, so it is the missing mark set that prevents the search.
  EXPECT_TRUE(device.ScanRegMarks(&progress));
  EXPECT_EQ(device.m_nSearches, 1);
}

TEST(SummaDevice, FailedSearchEndsTheRunWithCode28)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 1;
  FailingSumma device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  // One short path gives the job something to cut, and the failure must come from the marks and
  // not from an empty job.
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
  // Single writes are compared, not the joined text: HPGL sends the pattern in five writes, DMPL
  // in one. The pen goes down for one unit only, from 0,100 to 0,101, and then returns to the
  // origin.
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
  // The port refuses to open, which must end the test with code 19 and not just a false result.
  missing.m_Capture.m_bOpenOk = false;
  EXPECT_FALSE(missing.TestConnection(&f.m_Document));
  EXPECT_EQ(missing.m_nLastError, 19u);
}

// The Summa places the job by the marked area and the sensor rule whenever marks are used.
TEST(SummaDevice, MarkOriginFromTheMarkedAreaAndTheSensorRule)
{
  RunFixture f;
  // Unequal sides make a mix-up of width and height visible when the orientation changes.
  f.m_Document.SetMatSize(12.0, 24.0);
  f.m_Cutter.m_Settings.m_nMarkMode = 1;  // marks placed by hand
  for (const int32_t orientation : {kVrimOrientationVertical, 0})
  {
    f.m_Document.m_nOrientation = orientation;
    Summa summa(&f.m_Cutter);
    summa.m_pDocument = &f.m_Document;
    summa.SetUseRegMarks(true);
    summa.AdjustRegMarksOrigin();
    EXPECT_EQ(std::make_pair(summa.m_nOriginX, summa.m_nOriginY), SensorRuleOrigin(f)) << orientation;
  }
}

// The brand registers the device under its constant, which the Summa, HP and Houston Instrument
// families make.
TEST(SummaDevice, TheBrandRegistersItForTheFamilies)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceSumma>(EDV_VrimDeviceClass::Summa, RegisterSummaBrand, &cutter);
  // The registration fills tables shared by the whole process, the device classes and the cutter
  // families, so both are emptied for the tests that follow.
  ClearDeviceClasses();
  ClearCutterFamilies();
}

}  // namespace summa_device_test
