// The Westvale device: the three dialects by sub-model, the finish by group, the TC machine's
// wrapped interactive moves, the cross, the transfer set-up, the "TB25" search or the probe scan
// of the ORVEX3 machines, and the origin of a print-and-cut job.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "WestvaleTestSupport.h"
#include "brands/westvale/internal/CDV_VrimCutter_Westvale.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/westvale/internal/CDV_VrimDeviceWestvale.h"
#include "brands/westvale/internal/CDV_VrimDeviceWestvaleKWCutter.h"
#include "brands/westvale/CDV_VrimWestvaleBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "support/EditionAnswers.h"

namespace westvale_device_tests {

using namespace devtest;

namespace {

// Mark 3 is left out: the distances follow from marks 1, 2 and 4. 7000 - 1000 gives 6000 across,
// 5000 - 1000 gives 4000 down, and these two values reappear in the "TB25" commands expected
// below.
void ExpectedMarks(CDV_VrimRegMarksBase& marks)
{
  // 6000 units wide, 4000 high.
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 7000, 1000);
  marks.SetExpectedMark(4, 7000, 5000);
}

}  // namespace

TEST(WestvaleDevice, ConstructionValues)
{
  // Nothing is configured or sent after the factory call, so the values compared here are those
  // the device has from construction. The cross test below relies on the two offsets of 1500.
  RunFixture f;
  CapturePort port;
  auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceWestvale*>(device.get()), nullptr);
  EXPECT_EQ(device->m_nCrossOffsetX, 1500);
  EXPECT_EQ(device->m_nCrossOffsetY, 1500);
  EXPECT_EQ(device->m_nDialect, 1u);
  EXPECT_EQ(device->m_nPacketSize, 64);
  EXPECT_EQ(device->m_nPacketPauseMs, 10u);
}

// Runs one short job, header to footer, per row. Sub-model 15 shows what the dialect value does: 1
// opens with ";:H A L0 ECN U ", 0 with "IN;PA;", while moves and footer stay alike. For sub-model
// 1 both values give the same stream.
TEST(WestvaleDevice, StreamsBySubModel)
{
  struct Case
  {
    int64_t subModel;
    uint32_t dialect;
    const char* stream;
  };
  // The doubled separators are exact. A move ends with its own blank or semicolon and some footers
  // begin with one, so "D300,200 " plus " U F @ " gives two blanks and "PD300,200;" plus ";PG;"
  // gives two semicolons.
  const Case cases[] = {
      {7, 1, "IN;PA;U100,200;D300,200;@;"},
      {1, 1, ";:H A L0 ECN U U100,200 D300,200  U F @ "},
      {1, 0, ";:H A L0 ECN U U100,200 D300,200  U F @ "},
      {0, 1, "IN;PA;PU;PU100,200;PD300,200;;PG;"},
      {12, 1, "IN;PA;PU;PU100,200;PD300,200;;PG;"},
      {2, 1, ";:H A L0 ECN U PU100,200;PD300,200;!PG;"},
      {9, 1, ";:H A L0 ECN U PU100,200;PD300,200;!PG;"},
      {3, 1, ";:H A L0 ECN U U100,200 D300,200  U F @ "},
      {4, 0, "IN;PA;U100,200 D300,200  U F @ "},
      {15, 1, ";:H A L0 ECN U U100,200 D300,200  U F @ "},
      {15, 0, "IN;PA;U100,200 D300,200  U F @ "},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    ASSERT_NE(device, nullptr);
    // The dialect is 1 after construction, so it has to be overwritten before the header is built;
    // otherwise the rows with dialect 0 would run as 1.
    device->m_nDialect = c.dialect;
    EXPECT_TRUE(device->BuildHeader());
    device->MoveTo(100, 200);
    device->LineTo(300, 200);
    device->AppendFooter();
    // Flushed before the comparison, so that nothing the device still holds back is missing from
    // the captured text.
    device->Flush();
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel << " " << c.dialect;
  }
}

// Flag 1 sends the head to 0,0 before the end command; flag 2 leaves it where it is and, except on
// sub-model 1, keeps its position as the saved one; flag 0 does neither and the saved position
// becomes 0.
TEST(WestvaleDevice, FinishByGroup)
{
  struct Case
  {
    int64_t subModel;
    uint64_t flags;
    const char* stream;
    int64_t savedX;
  };
  // The trailing blank matters. Sub-models 6, 2 and 7 end with "; " for flags 0 and 1, whereas 14
  // and 7 end without the blank for flag 2. Sub-models 0 and 8 have no blank at all.
  const Case cases[] = {
      {0, 1, "PU0,0;PG;", 0},  {0, 2, "PG;", 70},          {8, 0, "PG;", 0},
      {6, 1, "U0,0;!PG; ", 0}, {14, 2, "!PG;", 70},       {2, 0, "!PG; ", 0},
      {7, 1, "U0,0;@; ", 0},   {7, 2, "@;", 70},          {7, 0, "@; ", 0},
      {1, 1, "U0,0 U F @ ", 0}, {1, 2, "U F @ ", 0},      {16, 0, "U F @ ", 0},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    // Set by hand because no job is run here: without a sent header Finish writes nothing, as the
    // next test shows.
    device->m_bHeaderSent = true;
    device->m_nHeadX = 70;
    device->m_nHeadY = 80;
    // The saved position starts at 5, a value no row expects, so both a cleared 0 and a stored 70
    // or 80 prove that Finish wrote it.
    device->m_nSavedX = device->m_nSavedY = 5;
    device->Finish(c.flags);
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel << " " << c.flags;
    EXPECT_EQ(device->m_nSavedX, c.savedX) << c.subModel << " " << c.flags;
    // The two saved coordinates change together: a row that stores X 70 must store Y 80 as well,
    // and a row that clears X clears Y.
    EXPECT_EQ(device->m_nSavedY, c.savedX ? 80 : 0);
    EXPECT_EQ(f.m_Clock.GetPauseLengths(), std::vector<uint64_t>{2000}) << c.subModel << " " << c.flags;
  }
}

// Finish has two quiet paths: no header was sent, or the sub-model is 9. Neither pauses, but both
// still update the saved position.
TEST(WestvaleDevice, FinishWithoutHeaderAndOnTheTC)
{
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = 7;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    // A stale saved position must go even when there is nothing to end: 9 becomes 0 although no
    // byte is written.
    device->m_nSavedX = 9;
    device->Finish(1);
    EXPECT_EQ(port.Taken(), "");
    EXPECT_EQ(device->m_nSavedX, 0);
    EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  }
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = 9;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    device->m_bHeaderSent = true;
    device->m_nHeadX = 70;
    device->m_nHeadY = 80;
    // With flag 2 sub-model 9 sends nothing, unlike the groups above, yet it still records the
    // head's 70 as the saved X.
    device->Finish(2);
    EXPECT_EQ(port.Taken(), "");
    EXPECT_EQ(device->m_nSavedX, 70);
    // Sub-model 9 moves by distances, so the way from 70,80 back to 0,0 is -70,-80. Negative
    // coordinates are therefore allowed before this second finish.
    device->m_bAllowNegative = true;
    device->Finish(1);
    // The write list is compared instead of the joined text, which also fixes the split: header,
    // move and end command go out as three separate writes.
    EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{";:H A L0 ECN U ", "PU-70,-80;", "!PG;"}));
    EXPECT_EQ(device->m_nHeadX, 0);
    EXPECT_EQ(device->m_nHeadY, 0);
    EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  }
}

// Compares the same interactive calls on sub-model 9, which sends distances wrapped in a header
// and an end command, and on sub-model 1, which sends bare absolute positions. In both cases the
// device tracks the head itself.
TEST(WestvaleDevice, JogsAndStartMoves)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nJogNormal = 50;
  f.m_Cutter.m_nSubModelIndex = 9;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
  device->m_nHeadX = 100;
  device->m_nHeadY = 0;
  // The step is the normal jog of 50. From head 100 the command carries the distance, PU50,0,
  // while the tracked head becomes the absolute 150.
  device->JogXPlus(2);
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{";:H A L0 ECN U ", "PU50,0;", "!PG;"}));
  EXPECT_EQ(device->m_nHeadX, 150);
  EXPECT_EQ(device->m_nHeadY, 0);
  // The captured writes are emptied between moves, or the next list would still begin with the
  // three writes of the jog.
  ClearTaken(port);
  // The target is absolute but the command is not: from 150,0 to 150,300 the distance is 0,300.
  device->MoveToStart(150, 300);
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{";:H A L0 ECN U ", "PU0,300;", "!PG;"}));
  EXPECT_EQ(device->m_nHeadY, 300);

  // Every other sub-model moves plainly, without a header first.
  f.m_Cutter.m_nSubModelIndex = 1;
  ClearTaken(port);
  // These continue from the head left by sub-model 9, at 150,300. Y minus 50 gives 150,250, X
  // minus 50 gives 100,250, and the last two calls send their arguments as they are. The same
  // device object follows the changed sub-model, so the index is not fixed at construction.
  device->JogYMinus(2);
  device->JogXMinus(2);
  device->MoveToPosition(10, 20);
  device->MoveToStart(30, 40);
  EXPECT_EQ(port.Taken(), "U150,250 U100,250 U10,20 U30,40 ");
}

// The centre is the head plus the construction offsets: 0 + 1500 and 100 + 1500 give 1500,1600.
// The arms reach 200 to either side, hence 1300 to 1700 and 1400 to 1800.
TEST(WestvaleDevice, CrossByGroup)
{
  struct Case
  {
    int64_t subModel;
    const char* stream;
    int64_t headX;
  };
  // The groups differ in where the head ends: sub-models 6, 7 and 9 return to the starting 0,100,
  // while 1 and 12 stay at the centre. Sub-model 9 wraps the cross like its other moves, but the
  // coordinates inside are absolute.
  const Case cases[] = {
      {1, "U1300,1600 D1700,1600 U1500,1400 D1500,1800 U1500,1600 ", 1500},
      {6, "PU1300,1600;PD1700,1600;PU1500,1400;PD1500,1800;PU0,100;", 0},
      {7, "U1300,1600;D1700,1600;U1500,1400;D1500,1800;U0,100;", 0},
      {9, ";:H A L0 ECN U PU1300,1600;PD1700,1600;PU1500,1400;PD1500,1800;PU0,100;!PG;", 0},
      {12, "PU1300,1600;PD1700,1600;PU1500,1400;PD1500,1800;PU1500,1600;", 1500},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    device->m_nHeadX = 0;
    device->m_nHeadY = 100;
    EXPECT_TRUE(device->DrawCross());
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel;
    // The centre is remembered for all groups, including those whose head has gone back.
    EXPECT_EQ(device->m_nCrossX, 1500);
    EXPECT_EQ(device->m_nCrossY, 1600);
    EXPECT_EQ(device->m_nHeadX, c.headX) << c.subModel;
  }
}

TEST(WestvaleDevice, TransferSetUp)
{
  struct Case
  {
    int64_t subModel;
    bool buffered;
    int64_t packet;
    uint64_t pause;
  };
  for (const Case& c : {Case{0, false, 64, 10}, Case{3, true, 1024, 10}, Case{7, true, 1024, 0}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    // 99 is a value no row expects, so 10 and 0 can come only from ConfigureTransfer and not from
    // the construction value of 10.
    device->m_nPacketPauseMs = 99;
    device->ConfigureTransfer();
    EXPECT_EQ(device->m_bBuffered, c.buffered) << c.subModel;
    EXPECT_EQ(device->m_nPacketSize, c.packet) << c.subModel;
    EXPECT_EQ(device->m_nPacketPauseMs, c.pause) << c.subModel;
  }
}

// The two distances swap with the orientation: horizontal sends the height 4000 before the width
// 6000, vertical the width first. The KW Cutter device uses the opposite order in its "TC25"
// command.
TEST(WestvaleDevice, MachineSearchValueOrder)
{
  struct Case
  {
    int32_t orientation;
    const char* stream;
  };
  for (const Case& c : {Case{kVrimOrientationHorizontal, "TB25,4000,6000;CT1;"},
                        Case{kVrimOrientationVertical, "TB25,6000,4000;CT1;"}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = 6;
    // The home position starts away from zero, so the zeros checked after the search prove that
    // SearchMarks resets it.
    f.m_Cutter.m_Settings.m_nHomeX = 12;
    f.m_Cutter.m_Settings.m_nHomeY = 13;
    ExpectedMarks(f.m_Cutter.m_Settings.m_Marks);
    f.m_Document.m_nOrientation = c.orientation;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    // The orientation is read through the document, so the device needs this pointer before the
    // search.
    device->m_pDocument = &f.m_Document;
    EXPECT_TRUE(device->SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
    EXPECT_EQ(port.Taken(), c.stream);
    EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeX, 0);
    EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeY, 0);
    EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
    // Reading the marks succeeds although the port has no answer to give: for this sub-model the
    // search command is all that is exchanged.
    EXPECT_TRUE(device->ReadMarks(&f.m_Cutter.m_Settings.m_Marks));
  }
}

TEST(WestvaleDevice, Orvex3ScansProbeByProbe)
{
  for (int64_t subModel : {12, 13})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = subModel;
    ExpectedMarks(f.m_Cutter.m_Settings.m_Marks);
    CapturePort port;  // answers nothing
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    // With a silent port the search has to fail instead of reporting marks that were not found.
    EXPECT_FALSE(device->SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
    const std::string taken = port.Taken();
    // rfind with start position 0 can match only at the very beginning, so this checks that the
    // stream opens with "MK".
    EXPECT_EQ(taken.rfind("MK", 0), 0u) << taken;
    EXPECT_EQ(taken.find("TB25"), std::string::npos) << taken;
  }
}

TEST(WestvaleDevice, ScanStepOnlyForLumaTip3)
{
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = 12;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    device->SetUseRegMarks(true);
    RecordingProgress progress;
    // The step reports success without touching progress or port. No document or marks are set up
    // here, which the early return makes possible.
    EXPECT_TRUE(device->ScanRegMarks(&progress));
    EXPECT_TRUE(progress.m_vEvents.empty());
    EXPECT_EQ(port.Taken(), "");
  }
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = 3;
    ExpectedMarks(f.m_Cutter.m_Settings.m_Marks);
    f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    RecordingProgress progress;
    // With marks not in use the step is a success that sends nothing, so a plain cutting job can
    // pass through it.
    EXPECT_TRUE(device->ScanRegMarks(&progress));  // marks not in use
    EXPECT_EQ(port.Taken(), "");
    device->SetUseRegMarks(true);
    EXPECT_TRUE(device->ScanRegMarks(&progress));
    EXPECT_EQ(progress.m_vEvents, (std::vector<std::string>{"status 1298", "cancel on"}));
    EXPECT_EQ(port.Taken(), "TB25,4000,6000;CT1;");
    // A cancelled progress turns the result to false, even though the same call succeeded just
    // before.
    progress.m_bCancelled = true;
    EXPECT_FALSE(device->ScanRegMarks(&progress));
  }
}

TEST(WestvaleDevice, OriginOfAPrintAndCutJob)
{
  // Walks one device through the rules for the origin. The steps share the device, the record and
  // the globals, so their order matters: the first offset is added to the 7 set below, while later
  // steps replace the origin.
  RunFixture f;
  CapturePort port;
  auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetMarkedArea(1.0, 2.0, 9.0, 8.0);
  // Expected and measured positions differ on purpose by uneven amounts: mark 2 by 12.5 and -10,
  // mark 4 by 20 and 30.5. A mixed-up mark or axis therefore shows in the result.
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
  marks.SetMeasuredTR(9012.5, 990.0);
  marks.SetMeasuredBR(9020.0, 7030.5);
  f.m_Cutter.m_Settings.m_nLaserOffsetX = 120;
  f.m_Cutter.m_Settings.m_nLaserOffsetY = 80;
  // The globals differ from the record's 120 and 80, so the result tells which pair was used.
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = 40;
  double height = 0, width = 0;
  f.m_Document.GetMatHeightAndWidth(&height, &width);

  // Not in use: nothing.
  device->m_nOriginX = device->m_nOriginY = 7;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, 7);
  device->SetUseRegMarks(true);

  // Other sub-models: the process-wide laser offset.
  f.m_Cutter.m_nSubModelIndex = 6;
  // The offset is taken from the existing origin: 7 - 30 is -23 and 7 - 40 is -33.
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, 7 - 30);
  EXPECT_EQ(device->m_nOriginY, 7 - 40);

  // ORVEX3, horizontal: the corner of the marked area plus the found-minus-expected mark 2,
  // less the record's laser offset crossed.
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  f.m_Cutter.m_nSubModelIndex = 12;
  double dx = 0, dy = 0;
  // The corner is measured from the mat's right edge: mat width less the area's right side 9, and
  // its top 2, turned from inches into 96ths. The cutter's own conversion is used, so the
  // expectation follows its scale.
  f.m_Cutter.MatToDevice(dx, dy, (width - 9.0) * 96.0, 2.0 * 96.0);
  device->AdjustRegMarksOrigin();
  // The corner loses its fraction before the mark difference is added, and the sum is cut again.
  // With dx = 100.7, -100 + 12.5 is -87.5, cut to -87, less 80 is -167; adding first would give
  // -168. The -23 from the step before no longer counts.
  EXPECT_EQ(device->m_nOriginX, static_cast<int64_t>(12.5 + std::trunc(-dx)) - 80);
  EXPECT_EQ(device->m_nOriginY, static_cast<int64_t>(std::trunc(-dy) - 10.0) - 120);

  // Luma Tip III, horizontal: the corner only.
  f.m_Cutter.m_nSubModelIndex = 3;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, static_cast<int64_t>(-dx));
  EXPECT_EQ(device->m_nOriginY, static_cast<int64_t>(-dy));

  // Vertical: the other corner, axes exchanged, mark 4 for the ORVEX3 SE.
  f.m_Document.m_nOrientation = kVrimOrientationVertical;
  // Vertical jobs take the corner from the mat height less 9 and the width less 8. The results
  // then change places: dy goes into the X origin and dx into Y.
  f.m_Cutter.MatToDevice(dx, dy, (height - 9.0) * 96.0, (width - 8.0) * 96.0);
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, static_cast<int64_t>(-dy));
  EXPECT_EQ(device->m_nOriginY, static_cast<int64_t>(-dx));
  f.m_Cutter.m_nSubModelIndex = 13;
  device->AdjustRegMarksOrigin();
  // Mark 4's differences are exchanged like the axes: its Y difference 30.5 goes to X and its X
  // difference 20 to Y.
  EXPECT_EQ(device->m_nOriginX, static_cast<int64_t>(30.5 + std::trunc(-dy)) - 80);
  EXPECT_EQ(device->m_nOriginY, static_cast<int64_t>(std::trunc(-dx) + 20.0) - 120);

  // ORVEX3 without a mark set: only the crossed laser offset.
  f.m_Cutter.m_Settings.m_bHasMarks = false;
  // The origin is zeroed so that the results show the offsets alone: the record's Y offset 80 in X
  // and its X offset 120 in Y.
  device->m_nOriginX = device->m_nOriginY = 0;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, -80);
  EXPECT_EQ(device->m_nOriginY, -120);
  // The globals outlive this test, so they go back to 0; otherwise a later test in the same
  // process would start with 30 and 40.
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
}

// The catalogue's Westvale family makes the brand's device once the brand registers it, and the
// KW Cutter's class constant the KW Cutter's.
TEST(WestvaleDevice, TheCatalogueFamilyMakesTheBrandsDevice)
{
  // Registrations outlive a test. The table is emptied and only the common classes installed, or a
  // brand registered by an earlier test would make the null check fail.
  ClearDeviceClasses();
  InstallDeviceClasses();
  CDV_VrimCutter_Westvale westvale;
  // The temporary pointer takes ownership, so a device created against expectation would still be
  // deleted.
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(westvale.CreateDevice()), nullptr);
  ASSERT_TRUE(RegisterWestvaleBrand());
  std::unique_ptr<CDV_VrimDevice> device(westvale.CreateDevice());
  ASSERT_NE(device, nullptr);
  // typeid compares the exact class; a dynamic_cast would also accept a class derived from it.
  EXPECT_EQ(typeid(*device), typeid(CDV_VrimDeviceWestvale));
  TestCutter cutter;
  std::unique_ptr<CDV_VrimDevice> kw(CreateDeviceOfClass(EDV_VrimDeviceClass::WestvaleKWCutter, &cutter));
  ASSERT_NE(kw, nullptr);
  EXPECT_EQ(typeid(*kw), typeid(CDV_VrimDeviceWestvaleKWCutter));
  ClearDeviceClasses();
}

// Runs a whole short job and its finish in one stream. The job's own footer comes first, "@;" or "
// U F @ ", then the finish adds the move to 0,0 and a second end command, followed by one pause of
// 2000.
TEST(WestvaleDevice, ShortStreamWithFinish)
{
  struct Case
  {
    int64_t subModel;
    const char* stream;
  };
  for (const Case& c : {Case{7, "IN;PA;U10,10;D20,10;D20,20;@;U0,0;@; "},
                        Case{1, ";:H A L0 ECN U U10,10 D20,10 D20,20  U F @ U0,0 U F @ "}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvale", &f.m_Cutter, port);
    RunShortStream(*device);
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel;
    EXPECT_EQ(f.m_Clock.GetPauseLengths(), std::vector<uint64_t>{2000}) << c.subModel;
  }
}

// An installation for the brand (install descriptor "westvale") is brand 6, which offers every family.
TEST(WestvaleBrand, RegistersItsEdition)
{
  ASSERT_TRUE(RegisterWestvaleBrand());
  EXPECT_EQ(vrimtest::EditionAnswers("westvale"), "brand 6, every family, every code");
}

}  // namespace westvale_device_tests
