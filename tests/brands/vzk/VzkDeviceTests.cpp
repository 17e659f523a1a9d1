// The Vzk device and the Vzk i-Drell device on the capture port: the command stream of a cut,
// the escape block and pen rules per model, the after-cut moves, the tests, the media-size reply,
// the mark commands and the segmented job file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "devices/hpgl/DeviceTestSupport.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkIDrell.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexIV.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTirrelIICr.h"
#include "brands/vzk/machine/CDV_VrimDeviceVzk.h"
#include "brands/vzk/internal/CDV_VrimDeviceVzkIDrell.h"

namespace vzk_device_tests {

using namespace devtest;

namespace {

// The tests compare the exact text that the two devices produce for a cutter, its record and, in
// the mark tests, a set of registration marks. Commands gather in m_strCommands and reach the
// capture port when they are flushed, so a test reads whichever of the two holds the text at that
// point; Taken also empties what the port has collected. Tests that call single device steps and
// read the port clear m_bBuffered first, while whole jobs go through SendJob. The cutter's
// sub-model index and the record's fields are set before the call, because they decide which
// commands appear.
const std::string kOn = "\x1b.H1:";
// The hex escape ends at the dot. A digit or a letter from A to F directly after 1b would be read
// as part of the number.
const std::string kOff = "\x1b.H0:";
const std::string kR99 = "\x1b.R99:";

// The test cutter with a real Vzk record (or another record given) as its current settings.
template <class Record>
class RecordCutter : public TestCutter
{
public:
  // The record is given the cutter while the cutter is still being built, so just the TestCutter
  // part is complete at that point. The tool data is rebuilt in the body, once the record exists.
  RecordCutter(const char* model) : m_Record(this, model)
  {
    m_Record.RebuildToolData();
    // Default for these tests: the stream ends with a move to the origin and no page end. Tests of
    // other endings overwrite it.
    m_Record.m_nAfterCut = 1;
  }
  // Hands out the member itself, so a change a test makes to m_Record is what the device reads
  // next.
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Record; }
  Record m_Record;
};

using VzkCutter = RecordCutter<CDV_VrimCutterSettings_VzkKarvexIV>;

class VzkUnderTest : public ScriptedDevice<CDV_VrimDeviceVzk>
{
public:
  using ScriptedDevice::ScriptedDevice;
};

class IDrellUnderTest : public ScriptedDevice<CDV_VrimDeviceVzkIDrell>
{
public:
  using ScriptedDevice::ScriptedDevice;
};

// A run over the fixture's run record with the device's cutter being `cutter`.
struct VzkRun
{
  explicit VzkRun(int64_t subModel) : cutter("Karvex IV"), device(&cutter)
  {
    cutter.m_nSubModelIndex = subModel;
    // Stands in for a document's path: one cut action and one line from 10,10 to 20,10.
    device.m_Script = [](CDV_VrimHpglCommandList& list) {
      Put(list, new CDV_VrimHpglCommandCutActionCut);
      Put(list, MakePath({{10, 10}, {20, 10}}));
    };
    // Speed goes out times 3 and pressure times 5, so 4 and 6 appear as VS12 and FS30 in the
    // expected streams.
    device.m_nCutSpeed = 4;
    device.m_nPressure = 6;
  }
  std::string Send()
  {
    // A non-fatal check, because the fatal ones of GoogleTest need a function that returns void.
    EXPECT_TRUE(device.SendJob(f.Run(), nullptr));
    return device.m_Capture.Taken();
  }
  // The order matters: the device takes the cutter's address, so the cutter is built before it and
  // destroyed after it.
  RunFixture f;
  VzkCutter cutter;
  VzkUnderTest device;
};

}  // namespace

TEST(VzkDevice, OneToolStreamWithSoftwareSpeed)
{
  VzkRun run(14);
  // The speeds of the tool go out with its first path, after the pen of the cut action.
  EXPECT_EQ(run.Send(), kOn + "IN;PA;AS0.2;TO0.250;AB;SP0;TO0.250;VS12;FS30;PU10,10;PD20,10;PU0,0;" + kOff);
}

// The two abilities are independent: sub-model 20 has the escape block but no flex pen, while 18
// and 3 have neither.
TEST(VzkDevice, EscapeBlockAndFlexPenPerModel)
{
  const struct
  {
    int64_t subModel;
    bool escape;
    bool flexPen;
  } cases[] = {{14, true, true}, {15, true, true}, {18, false, false}, {20, true, false},
               {21, true, true}, {26, true, true}, {27, true, true},   {3, false, false}};
  for (const auto& c : cases)
  {
    RunFixture f;
    VzkCutter cutter("Karvex IV");
    cutter.m_nSubModelIndex = c.subModel;
    VzkUnderTest device(&cutter);
    device.m_bBuffered = false;
    device.m_strCommands.clear();
    device.AppendEscapeOn();
    device.AppendEscapeOff();
    EXPECT_EQ(device.m_strCommands.str(), c.escape ? kOn + kOff : "") << c.subModel;
    device.m_strCommands.clear();
    device.SetActionFlexCutGcc();
    // The second call repeats the same pen choice and must add nothing, so SP2 is expected once.
    device.SetActionFlexCutGcc();
    EXPECT_EQ(device.m_strCommands.str(), c.flexPen ? "SP2;" : "") << c.subModel;
  }
}

TEST(VzkDevice, PlainToolModeDropsAbAndOnModel18ThePageEnd)
{
  VzkRun run(18);
  // With this tool mode the header has no AB. After-cut action 0 ends with PU alone here, where
  // sub-model 14 in its default mode sends PU;PG; for the same action. Sub-model 18 also has no
  // escape block around the stream.
  run.cutter.m_Record.m_nToolMode = 1;
  run.cutter.m_Record.m_nToolModeEx = 0;
  run.cutter.m_Record.m_nAfterCut = 0;
  const std::string sent = run.Send();
  EXPECT_EQ(sent, "IN;PA;AS0.2;TO0.250;SP0;TO0.250;VS12;FS30;PU10,10;PD20,10;PU;");
}

TEST(VzkDevice, AfterCutActions)
{
  // Action 0 lifts the pen where it stands and ends the page, 1 returns to the origin without a
  // page end, and 3 does both.
  const struct
  {
    int32_t action;
    const char* tail;
  } cases[] = {{0, "PU;PG;"}, {1, "PU0,0;"}, {3, "PU0,0;PG;"}};
  for (const auto& c : cases)
  {
    VzkRun run(14);
    run.cutter.m_Record.m_nAfterCut = c.action;
    const std::string sent = run.Send();
    const std::string expected = std::string("PD20,10;") + c.tail + kOff;
    // Must stop the test when the stream is too short: the unsigned subtraction below would wrap
    // to a huge position.
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(sent.substr(sent.size() - expected.size()), expected) << c.action;
  }
}

TEST(VzkDevice, AdvanceAndCutOff)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 20;
  cutter.m_Record.m_dAfterCutAdvance = 1.0;
  VzkUnderTest device(&cutter);
  device.m_bBuffered = false;
  device.m_nMaxX = 500;
  // An advance of 1.0 counts as 96.0 document units. It is converted with the Y scale but added to
  // the largest X, 500, because the sheet moves on along X. The cutter's own conversion is used,
  // so the test does not fix the scale.
  const int64_t advance = 500 + static_cast<int64_t>(cutter.DocumentToDeviceY(96.0));
  cutter.m_Record.m_nAfterCut = 4;
  device.AfterCut();
  EXPECT_EQ(device.m_Capture.Taken(), "PU" + std::to_string(advance) + ",0;ZT;" + kOff);
}

TEST(VzkDevice, CutActionsAndTwoToolModel)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 14;
  VzkUnderTest device(&cutter);
  // The device stays buffered here, so the text gathers in m_strCommands until the test clears it.
  // Each expected string therefore holds what was added since the last clear.
  device.SetActionDraw();
  EXPECT_EQ(device.m_strCommands.str(), "SP0;TO0.000;");  // the draw tool's offset index 0
  device.m_strCommands.clear();
  device.SetActionCut();  // after a draw: no pen command
  EXPECT_EQ(device.m_strCommands.str(), "");
  device.SetActionCreasing();
  EXPECT_EQ(device.m_strCommands.str(), "SP1;TO0.000;");
  device.m_strCommands.clear();
  // Unlike the cut after a draw, this one follows pen 1, so pen 0 and the blade offset are sent
  // again.
  device.SetActionCut();
  EXPECT_EQ(device.m_strCommands.str(), "SP0;TO0.250;");

  RecordCutter<CDV_VrimCutterSettings_VzkTirrelIICr> cr("RX II-CR");
  cr.m_nSubModelIndex = 27;
  VzkUnderTest two(&cr);
  two.m_bBuffered = false;
  // On this record the cut action sends no pen itself; pen, quality and offset come with the tool
  // data applied below.
  two.SetActionCut();
  EXPECT_EQ(two.m_strCommands.str(), "");
  CDV_VrimCutterSettingsToolData* second = cr.m_Record.GetCutTool(1);
  ASSERT_NE(second, nullptr);
  // The three indices become SP1, AS4.2 and TO0.275 in the stream.
  second->m_nToolIndex = 1;
  second->m_nQualityIndex = 4;
  second->m_nBladeOffsetIndex = 3;
  two.ApplyToolData(second);
  // Applying the same tool again sends nothing, so the three commands are expected once.
  two.ApplyToolData(second);
  EXPECT_EQ(two.m_Capture.Taken(), "SP1;AS4.2;TO0.275;");
}

TEST(VzkDevice, SpeedAndPressureOnlyWithSoftwareSpeed)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  VzkUnderTest device(&cutter);
  device.m_bBuffered = false;
  // The last argument decides whether anything goes out: with 1 nothing is sent, with 7 both
  // values are.
  device.SetSpeedPressure(9, 4, 6, 1);
  EXPECT_EQ(device.m_Capture.Taken(), "");
  device.SetSpeedPressure(9, 4, 6, 7);
  EXPECT_EQ(device.m_Capture.Taken(), "VS12;FS30;");
  cutter.m_Record.m_bUseSoftwareSpeed = false;
  device.SetSpeedPressure(9, 5, 5, 7);
  EXPECT_EQ(device.m_Capture.Taken(), "VS12;FS30;");
}

TEST(VzkDevice, JogsRunTheOtherWay)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 3;
  VzkUnderTest device(&cutter);
  device.m_bBuffered = false;
  // The head starts at 0 and a plus jog takes it to minus one step, so positions below zero have
  // to be allowed.
  device.m_bAllowNegative = true;
  // The first jog also sends the header. The Y jog is mirrored in the same way: minus raises the
  // head position by one step.
  device.JogXPlus(4);
  const int64_t step = device.GetJogStep(4);
  EXPECT_EQ(device.m_Capture.Taken(), "IN;PA;SP0;VS15;PU" + std::to_string(-step) + ",0;");
  EXPECT_EQ(device.m_nHeadX, -step);
  device.JogYMinus(4);
  EXPECT_EQ(device.m_nHeadY, step);
}

TEST(VzkDevice, TestConnectionSendsTheBuiltInPatternEvenWithADesktopFile)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 14;
  // A file of that name on the desktop must not steer the machine.
  vrimtest::ScopedEnv home("HOME", f.m_Dir.Str());
  // The desktop folder can be set in the user's configuration, so that is redirected along with
  // HOME; otherwise the lookup could leave the temporary directory.
  vrimtest::ScopedEnv config("XDG_CONFIG_HOME", f.m_Dir.Str() + "/config");
  std::filesystem::create_directories(f.m_Dir.Str() + "/Desktop");
  ASSERT_TRUE(vrimtest::WriteBytes(f.m_Dir.Str() + "/Desktop/vzktest.txt", "PD9999,9999;"));
  CDV_Path onDesktop;
  ASSERT_TRUE(onDesktop.SetOnDesktop("vzktest.txt"));
  // Proves that the file lies where the desktop lookup finds it. Without this the test would pass
  // even if the device did read such a file.
  ASSERT_TRUE(onDesktop.FileExists());
  VzkUnderTest device(&cutter);
  device.m_bBuffered = false;
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_Capture.Taken(), kOn + "IN;VS10;PA;PU0,500;PU500,500;PU0,0;PG;" + kOff);
  // With no port to be found the test fails before sending and leaves error 19.
  device.m_Capture.m_bFind = false;
  EXPECT_FALSE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_nLastError, 19u);
}

TEST(VzkDevice, TestCutPattern)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 18;
  CDV_VrimCutterSettingsToolData* tool = cutter.m_Record.GetCutTool(0);
  tool->m_nSpeed = 5;
  tool->m_nPressure = 10;
  tool->m_nQualityIndex = 1;
  VzkUnderTest device(&cutter);
  device.m_bBuffered = false;
  device.m_pDocument = &f.m_Document;
  ASSERT_TRUE(device.TestCut());
  // A cross through the centre 200,200 with arms of 114 units, hence 86 and 314, then a square of
  // 400 units. Speed 5 gives VS15, pressure 10 gives FS50 and quality index 1 gives AS0.7. The
  // page end is sent on sub-model 18 here, unlike after its job in plain tool mode.
  EXPECT_EQ(device.m_Capture.Taken(),
            "IN;PA;SP0;AS0.7;TO0.250;VS15;FS50;"
            "PU86,200;PD314,200;PU200,86;PD200,314;PU0,0;PD0,400;PD400,400;PD400,0;PD0,0;PU;PG;");
}

TEST(VzkDevice, MediaLimitsReply)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  VzkUnderTest device(&cutter);
  device.m_bBuffered = false;
  double first = -1, second = -1;
  EXPECT_FALSE(device.QueryMediaLimits(first, second));  // port not open
  device.m_bPortOpen = true;
  // The reply's last number goes to the first result and the third to the second, both divided by
  // 1016: 10160 gives 10 and 15240 gives 15.
  device.m_Capture.ScriptRead("0,0,15240,10160\r");
  ASSERT_TRUE(device.QueryMediaLimits(first, second));
  EXPECT_DOUBLE_EQ(first, 10.0);
  EXPECT_DOUBLE_EQ(second, 15.0);
  // A single query is expected although two calls were made: the one with the closed port wrote
  // nothing.
  EXPECT_EQ(device.m_Capture.Taken(), "OH;");
  // The space inside the last number makes the reply unreadable. The call fails and leaves the
  // caller's value at -1.
  device.m_Capture.ScriptRead("0, 0,152 40\r");
  first = second = -1;
  EXPECT_FALSE(device.QueryMediaLimits(first, second));
  EXPECT_EQ(first, -1);
  device.m_Capture.ScriptRead("", false);
  EXPECT_FALSE(device.QueryMediaLimits(first, second));
}

// ---------------------------------------------------------------- marks and segmented jobs

namespace {

// Marks 1 (100, 200), 2 (8100, 200) and 4 (8100, 6200): 8000 across, 6000 down; 5 mm marks
// (200 machine units); segments every 100 mm along X and 250 mm along Y.
void LayOut(CDV_VrimRegMarksBase& marks)
{
  marks.SetExpectedMark(1, 100, 200);
  marks.SetExpectedMark(2, 8100, 200);
  marks.SetExpectedMark(3, 100, 6200);
  marks.SetExpectedMark(4, 8100, 6200);
  // One millimetre is 40 machine units, so the mark size becomes 200 and the spacings 4000 and
  // 10000 in the expected commands. A failed check here leaves this helper but does not stop the
  // test that called it.
  ASSERT_TRUE(marks.SetSize(5.0));
  ASSERT_TRUE(marks.SetSegmentX(100.0));
  ASSERT_TRUE(marks.SetSegmentY(250.0));
}

const std::string kEsc = "\x1b";

}  // namespace

TEST(VzkMarks, SearchWithoutSegmentMarks)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 14;
  VzkUnderTest device(&cutter);
  device.m_pDocument = &f.m_Document;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  // Set beforehand so that the search has something to clear; a search without segment scan must
  // switch it off.
  device.m_bSegmented = true;
  CDV_VrimRegMarksBase marks(&cutter);
  LayOut(marks);
  ASSERT_TRUE(device.SearchMarks(&marks));
  // The 200 is the mark size; 8000 and 6000 are the distances between the marks, 8100 - 100 and
  // 6200 - 200, not their positions.
  EXPECT_EQ(device.m_strCommands.str(), kOn + kEsc + ".D4;0;0;200:" + kEsc + ".D1;8000;6000:");
  EXPECT_FALSE(device.m_bSegmented);
  EXPECT_EQ(f.m_Document.m_bSegmentScan, 0);
}

TEST(VzkMarks, SegmentMarksAndVerticalDocumentsSwapTheDistances)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 18;  // no escape block
  VzkUnderTest device(&cutter);
  device.m_pDocument = &f.m_Document;
  f.m_Document.m_nOrientation = kVrimOrientationVertical;
  CDV_VrimRegMarksBase marks(&cutter);
  LayOut(marks);
  // Using segments along Y alone is enough to add the D2 command, which then carries both
  // spacings.
  marks.SetUseSegmentsY(true);
  ASSERT_TRUE(device.SearchMarks(&marks));
  // Spacings keep their order (Y, then X); the distances swap.
  EXPECT_EQ(device.m_strCommands.str(),
            kEsc + ".D2;6000;8000;10000;4000:" + kEsc + ".D4;0;0;200:" + kEsc + ".D1;6000;8000:");
}

TEST(VzkMarks, SegmentedSearchAnnouncesTheBands)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  cutter.m_nSubModelIndex = 14;
  VzkUnderTest device(&cutter);
  device.m_pDocument = &f.m_Document;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  CDV_VrimRegMarksBase marks(&cutter);
  LayOut(marks);
  marks.SetSegmentScan(true);
  // The entries may be null because just their number matters here.
  marks.m_vSegmentMarksY1.assign(2, nullptr);  // two segment marks: three segments
  // The height of 25000 with a spacing of 10000 gives two full bands and a half one, matching the
  // three segments. Work starts at the far end, so the first band's lower edge is 25000 - 10000 =
  // 15000.
  device.m_dMarkArea = {0.0, 0.0, 8000.0, 25000.0};
  ASSERT_TRUE(device.SearchMarks(&marks));
  EXPECT_EQ(f.m_Document.m_bSegmentScan, 1);
  EXPECT_EQ(device.m_strCommands.str(), kOn + kEsc + ".S0;0:" + kEsc + ".D17;0:" + kEsc + ".D4;0;0;200:" + kEsc +
                                            ".D10;8000;6000;10000;4000;3;0;1;0:\n");
  EXPECT_EQ(device.m_nTileCount, 3);
  EXPECT_DOUBLE_EQ(device.m_dTileStep, 10000.0);
  EXPECT_DOUBLE_EQ(device.m_dSegmentStepY, 10000.0);
  EXPECT_DOUBLE_EQ(device.m_dSegmentStepX, 6000.0);
  EXPECT_DOUBLE_EQ(device.m_dSegmentArea.y0, 15000.0);
  EXPECT_DOUBLE_EQ(device.m_dTileBottom, 15000.0);
  EXPECT_TRUE(device.m_bTiled);
  EXPECT_FALSE(device.m_bSegmentTiles);
}

TEST(VzkMarks, ShortTilesCutASegmentInSubBands)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  VzkUnderTest device(&cutter);
  device.m_pDocument = &f.m_Document;
  CDV_VrimRegMarksBase marks(&cutter);
  LayOut(marks);
  ASSERT_TRUE(marks.SetSegmentY(25.0));  // 1000 machine units
  marks.SetSegmentScan(true);
  f.m_Document.m_bTiling = f.m_Document.m_bTilingEnabled = true;
  // The tile length is in inches. A segment of 1000 units takes three tiles of 300 and has 100
  // left over, so four sub-bands are needed.
  f.m_Document.m_dTileLength = 300.0 / 1016.0;  // 300 machine units
  ASSERT_TRUE(device.SearchMarks(&marks));
  EXPECT_TRUE(device.m_bSegmentTiles);
  EXPECT_EQ(device.m_nSegmentTileCount, 4);
  EXPECT_NEAR(device.m_dSegmentTileLength, 300.0, 1e-9);
}

TEST(VzkMarks, SegmentedFileLines)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  VzkUnderTest device(&cutter);
  device.m_pDocument = &f.m_Document;
  device.m_nTileCount = 2;
  device.m_dSegmentStepY = 1000.0;
  device.m_dSegmentStepX = 800.0;
  // The area is 1500 high, from 100 to 1600, and a step is 1000. The first segment runs from 0 to
  // 1000 and the second is cut short at 1500 instead of 2000.
  device.m_dMarkArea = {0.0, 100.0, 800.0, 1600.0};
  device.m_nOriginX = 7;
  device.m_nOriginY = 5;
  double band[4] = {0, 0, 10, 10};
  // Without the segment-scan flag nothing is written.
  device.BeginSegment(0, band);
  device.EndSegment(0, band);
  EXPECT_EQ(device.m_strCommands.str(), "");
  f.m_Document.m_bSegmentScan = 1;
  device.BeginSegment(0, band);
  device.EndSegment(0, band);
  device.BeginSegment(1, band);
  device.EndSegment(1, band);
  // The file start, with the segment count, comes before segment index 0 and the file end after
  // the last index, so segments must be written in order. The numbers in the text count from 1.
  EXPECT_EQ(device.m_strCommands.str(),
            "\n@SEGMENTEDFILESTART2;\n\n@SEGMENTSTART1;\nAL5,1,0,0,0,0,1000,800;\n\nPU;SP0;\nAL5,2;\n@SEGMENTEND1;\n"
            "\n@SEGMENTSTART2;\nAL5,2,0,1,1000,0,1500,800;\n\nPU;SP0;\nAL5,2;\n@SEGMENTEND2;\n\n@SEGMENTEDFILEEND;\n");
  // The band moved twice by the origin: y into x, x into y.
  EXPECT_EQ(band[0], 10.0);
  EXPECT_EQ(band[1], 14.0);
}

TEST(VzkMarks, TilingAsksTheMarkSetOfTheJob)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  VzkUnderTest device(&cutter);
  device.m_pDocument = &f.m_Document;
  f.m_Document.m_bTiling = f.m_Document.m_bTilingEnabled = true;
  CDV_VrimRegMarksBase marks(&cutter);
  // The previous search left the flag set; this job's set is read whole: tiling is laid out.
  f.m_Document.m_bSegmentScan = 1;
  // The 9 is a marker: if it is still there afterwards, the call left the existing count alone.
  device.m_nTileCount = 9;
  EXPECT_NE(device.ComputeTiling(&marks), 9);
  // And the other way round.
  f.m_Document.m_bSegmentScan = 0;
  // When the set asks for segment scan, the bands come from the mark search, so this call must not
  // replace their count.
  marks.SetSegmentScan(true);
  device.m_nTileCount = 9;
  EXPECT_EQ(device.ComputeTiling(&marks), 9);
}

TEST(VzkMarks, OriginOfAMarkJob)
{
  RunFixture f;
  struct MarkedRecord : CDV_VrimCutterSettings_VzkKarvexIV
  {
    using CDV_VrimCutterSettings_VzkKarvexIV::CDV_VrimCutterSettings_VzkKarvexIV;
    // Gives the device the set the test fills in, in place of the one the record would have.
    CDV_VrimRegMarksBase* GetRegMarks() override { return &m_Set; }
    CDV_VrimRegMarksBase m_Set;
  };
  RecordCutter<MarkedRecord> cutter("Karvex IV");
  cutter.m_Record.m_Set.SetMarkedArea(1.0, 2.0, 9.0, 7.0);
  VzkUnderTest device(&cutter);
  device.m_pDocument = &f.m_Document;
  double matH = 0, matW = 0;
  f.m_Document.GetMatHeightAndWidth(&matH, &matW);
  device.AdjustRegMarksOrigin();  // without marks nothing moves
  EXPECT_EQ(device.m_nOriginX, 0);
  device.SetUseRegMarks(true);
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  device.AdjustRegMarksOrigin();
  // On a horizontal document X is measured from the mat's far edge to the area's right side: with
  // a mat 12 wide, (12 - 9) * 1016 = 3048, so the origin is -3048. Y is the area's top, 2 * 1016.
  EXPECT_EQ(device.m_nOriginX, -static_cast<int64_t>(std::llround((matW - 9.0) * 1016.0)));
  EXPECT_EQ(device.m_nOriginY, -2032);
  f.m_Document.m_nOrientation = kVrimOrientationVertical;
  // The origin is worked out afresh and does not add to the earlier one. A vertical document swaps
  // the axes: X now uses the area's bottom, 7, and Y its right side, 9, against the mat's height.
  device.AdjustRegMarksOrigin();
  EXPECT_EQ(device.m_nOriginX, -static_cast<int64_t>(std::llround((matW - 7.0) * 1016.0)));
  EXPECT_EQ(device.m_nOriginY, -static_cast<int64_t>(std::llround((matH - 9.0) * 1016.0)));
}

// ---------------------------------------------------------------- i-Drell

namespace {

using IDrellCutter = RecordCutter<CDV_VrimCutterSettings_VzkIDrell>;

}  // namespace

TEST(VzkIDrell, JobWithoutMarks)
{
  RunFixture f;
  IDrellCutter cutter("i-Drell");
  cutter.m_Record.m_nAfterCut = 4;  // moves nowhere, still the page end
  IDrellUnderTest device(&cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    Put(list, new CDV_VrimHpglCommandCutActionCut);
    Put(list, MakePath({{10, 10}, {20, 10}}));
  };
  device.m_nCutSpeed = 4;
  device.m_nPressure = 6;
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  // Unlike the other device, this one opens with the R99 command, has no closing escape, and puts
  // the quality after the pen.
  EXPECT_EQ(device.m_Capture.Taken(), kR99 + "IN;PA;AB;SP0;AS0.2;TO0.250;VS12;FS30;PU10,10;PD20,10;PG;");
}

TEST(VzkIDrell, MarkCommandsPrecedeTheHeader)
{
  RunFixture f;
  IDrellCutter cutter("i-Drell");
  IDrellUnderTest device(&cutter);
  device.m_bBuffered = false;
  device.m_pDocument = &f.m_Document;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  CDV_VrimRegMarksBase marks(&cutter);
  LayOut(marks);
  marks.SetSegmentScan(true);  // not consulted
  device.m_bSegmented = true;
  ASSERT_TRUE(device.SearchMarks(&marks));
  EXPECT_FALSE(device.m_bSegmented);
  // The marks already opened the stream with R99, and the header that follows must not bring a
  // second one.
  device.SetUseRegMarks(true);
  ASSERT_TRUE(device.BuildHeader());
  // Both parts are still waiting in m_strCommands; the flush sends them in the order they were
  // added.
  device.Flush();
  EXPECT_EQ(device.m_Capture.Taken(), kR99 + kEsc + ".D4;0;0;200:" + kEsc + ".D1;8000;6000:IN;PA;AB;");
}

TEST(VzkIDrell, CalibrationSheetSearchKeepsItsColon)
{
  RunFixture f;
  IDrellCutter cutter("i-Drell");
  IDrellUnderTest device(&cutter);
  CDV_VrimRegMarksBase marks(&cutter);
  LayOut(marks);
  // The sheet's size and distances are fixed: 400 and 11311 are sent instead of the 200, 8000 and
  // 6000 of the layout. This path also leaves m_bSegmented as it was.
  marks.m_bCalibrationSheet = true;
  device.m_bSegmented = true;
  ASSERT_TRUE(device.SearchMarks(&marks));
  // The fixed sheet's command ends with ':' where the others end with ';'.
  EXPECT_EQ(device.m_strCommands.str(), "PU400,400:" + kEsc + ".D4;0;0;400:" + kEsc + ".D1;11311;11311:");
  EXPECT_TRUE(device.m_bSegmented);
}

TEST(VzkIDrell, TestCutRepeatsThePattern)
{
  RunFixture f;
  IDrellCutter cutter("i-Drell");
  CDV_VrimCutterSettingsToolData* tool = cutter.m_Record.GetCutTool(0);
  // All passes of the cross come before those of the square. A square ends at 0,0, where the next
  // one starts, so no pen lift is needed between them.
  tool->m_nPasses = 3;
  tool->m_nSpeed = 2;
  tool->m_nPressure = 4;
  IDrellUnderTest device(&cutter);
  device.m_bBuffered = false;
  ASSERT_TRUE(device.TestCut());
  const std::string cross = "PU86,200;PD314,200;PU200,86;PD200,314;";
  const std::string square = "PD0,400;PD400,400;PD400,0;PD0,0;";
  EXPECT_EQ(device.m_Capture.Taken(),
            kR99 + "IN;PA;SP0;AS0.2;TO0.250;VS6;FS20;" + cross + cross + cross + "PU0,0;" + square + square + square +
                "PU;PG;");
}

TEST(VzkIDrell, TestConnectionAndCutActionsWithoutSoftwareSpeed)
{
  RunFixture f;
  IDrellCutter cutter("i-Drell");
  cutter.m_Record.m_bUseSoftwareSpeed = false;
  IDrellUnderTest device(&cutter);
  device.m_bBuffered = false;
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_Capture.Taken(), kR99 + "IN;PA;AB;SP0;PU0,500;PU0,0;PG;");
  device.m_strCommands.clear();
  device.SetActionCut();
  EXPECT_EQ(device.m_strCommands.str(), "SP0;");
  // The buffer is not cleared before this call, so the unchanged text shows that the draw action
  // added no command.
  device.SetActionDraw();
  EXPECT_EQ(device.m_strCommands.str(), "SP0;");
  TDV_DeviceRect limits;
  EXPECT_FALSE(device.QueryMediaLimits(limits));
}

namespace {

// A transport on which everything succeeds: writes report their full length, so no caller sees a
// short write, and reads deliver nothing.
class IdleTransport : public CDV_Device
{
public:
  bool FindAndOpen(int64_t, int64_t, const char*) override { return true; }
  bool Open(const TDV_LineSettings&) override { return true; }
  bool Close() override { return true; }
  bool Write(const void*, uint64_t length, uint64_t& written) override
  {
    written = length;
    return true;
  }
  bool Read(void*, uint64_t, uint64_t& received) override
  {
    received = 0;
    return true;
  }
};

}  // namespace

TEST(VzkDevice, PacketSizeByTransport)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  VzkUnderTest device(&cutter);
  EXPECT_EQ(device.m_nPacketSize, 32u);
  device.ConfigureTransfer();
  EXPECT_EQ(device.m_nPacketSize, 65536u);
  IdleTransport printer;
  device.m_Capture.m_pSlots[kDV_SlotAirPrint] = &printer;
  device.ConfigureTransfer();
  // The slot points at a local object that is destroyed before the device, so it is emptied as
  // soon as the size has been chosen.
  device.m_Capture.m_pSlots[kDV_SlotAirPrint] = nullptr;
  EXPECT_EQ(device.m_nPacketSize, 32u);
  IDrellUnderTest idrell(&cutter);
  EXPECT_EQ(idrell.m_nPacketSize, 64u);
  idrell.ConfigureTransfer();
  EXPECT_EQ(idrell.m_nPacketSize, 65536u);
}

TEST(VzkDevice, FinishEndsTheSessionOnce)
{
  RunFixture f;
  VzkCutter cutter("Karvex IV");
  VzkUnderTest device(&cutter);
  device.m_bBuffered = false;
  device.Finish(1);  // no session: nothing
  EXPECT_EQ(device.m_Capture.Taken(), "");
  // Set by hand in place of a real header; together with the open port it makes Finish see a
  // running session.
  device.m_bHeaderSent = true;
  ASSERT_TRUE(device.m_Capture.Open(TDV_LineSettings()));
  device.Finish(1);
  // The first call ended the session, so this one adds nothing and the closing commands appear
  // once.
  device.Finish(1);
  EXPECT_EQ(device.m_Capture.Taken(), "PU0,0;NR;");
  IDrellCutter idrell("i-Drell");
  IDrellUnderTest other(&idrell);
  other.m_bBuffered = false;
  other.Initialize();
  EXPECT_EQ(other.m_Capture.Taken(), kR99 + "IN;PA;SP0;VS15;");
  EXPECT_TRUE(other.m_bHeaderSent);
}

}  // namespace vzk_device_tests
