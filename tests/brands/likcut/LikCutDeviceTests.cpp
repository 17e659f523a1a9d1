/*
 * Drives the LikCut device through its mat loading, ejecting, mark scan, job stream and end-of-cut
 * wait without a machine. Each test queues the replies of the machine on a scripted connection,
 * calls one step of the device, and then checks the commands written, the last error and the time
 * on a simulated clock. Replies end in a semicolon and may arrive split or several at once, so
 * many scripts cut them at awkward places. The sub-model index matters, since model 0 waits for an
 * answer to its eject command and models 1 and 2 do not. Mark tests must search before they read.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "brands/likcut/machine/CDV_VrimDeviceLikCut.h"
#include "brands/likcut/CDV_VrimLikCutBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/handshake/CDV_VrimStatusSink.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace lik_cut_device_tests {

using namespace devtest;

namespace {

// Records what a device reports to its please-wait overlay.
class RecordingSink : public CDV_VrimStatusSink
{
public:
  void Prepare() override { m_vEvents.push_back("prepare"); }
  void SetMessage(int64_t id) override { m_vEvents.push_back("message " + std::to_string(id)); }
  void SetCancelOption(bool can) override
  {
    m_vEvents.push_back(can ? "cancel on" : "cancel off");
    // The cancel takes effect here and not earlier, so a device that polls IsCancelled before
    // offering the button sees false. This lets a test place the cancel in the middle of a wait
    // without threads.
    m_bCancelled = m_bCancelNext;
  }
  bool IsCancelled() override { return m_bCancelled; }
  void SetDisplayOption(uint8_t option) override { m_vEvents.push_back("display " + std::to_string(option)); }

  std::vector<std::string> m_vEvents;
  bool m_bCancelled = false;
  bool m_bCancelNext = false;  // the user presses cancel as soon as the button shows
};

// Bundles the run's surroundings with the device under test, the connection already marked open,
// so a test can call a single step directly.
struct LikCutFixture
{
  explicit LikCutFixture(int64_t model = 0) : device(&f.m_Cutter)
  {
    // The sub-model is set after the device was constructed, so the device has to look it up when
    // a step runs.
    f.m_Cutter.m_nSubModelIndex = model;
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
  }
  // Must stay above the device: members are built in the order of declaration, and the device's
  // constructor takes the address of this one's cutter.
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceLikCut> device;
};

TEST(LikCut, CheckingThenOkLoadsTheMat)
{
  LikCutFixture l;
  RecordingSink sink;
  l.device.SetStatusSink(&sink);
  // "Checking" is a complete reply but no verdict, so the wait goes on to the next read. The
  // single write checked below shows that the load command is not sent again meanwhile.
  l.device.m_Capture.ScriptRead("SSSPAPERERR:Checking;");
  l.device.m_Capture.ScriptRead("SSSPAPERERR:OK;");
  EXPECT_TRUE(l.device.LoadMat());
  ASSERT_EQ(l.device.m_Capture.m_vWrites.size(), 1u);
  EXPECT_EQ(l.device.m_Capture.m_vWrites[0], "SSSSTART:12192,12192;");
  EXPECT_EQ(sink.m_vEvents, (std::vector<std::string>{"prepare", "message 1125"}));
}

TEST(LikCut, SplitPaperReplyIsJudgedWhenItsSemicolonArrives)
{
  LikCutFixture l;
  // The reply arrives in two pieces with an empty read between them. The first piece must be kept
  // across the silence; judged alone, it would match no known answer.
  l.device.m_Capture.ScriptRead("SSSPAPERERR:Leng");
  l.device.m_Capture.ScriptRead("");
  l.device.m_Capture.ScriptRead("th;");
  EXPECT_FALSE(l.device.LoadMat());
  EXPECT_EQ(l.device.m_nLastError, kVrimDevicePaperLength);
  // A refused sheet is pushed out again, so the last command is the eject.
  EXPECT_EQ(l.device.m_Capture.m_vWrites.back(), "SSSUPLOAD;");
}

// A machine that gives no paper report at all did not answer the load: the run says so, with the
// command and the report it waited for, after the family's wait.
TEST(LikCut, NoPaperAnswerSaysTheMachineDidNotAnswer)
{
  LikCutFixture l;
  EXPECT_FALSE(l.device.LoadMat());
  EXPECT_EQ(l.device.m_nLastError, kVrimDeviceNoAnswer);
  EXPECT_EQ(l.device.m_strFailure,
            "The cutter did not answer the mat load \"SSSSTART:12192,12192;\" within 25 s: the program waited for "
            "\"SSSPAPERERR:OK;\", which says that the paper is in. Check that the cutter is switched on and connected, "
            "and that its speed and flow control match the settings.");
  // The simulated clock gives just a loose upper bound; the 25 s themselves are pinned by the
  // message text above.
  EXPECT_LT(l.f.m_Clock.NowMs(), 120000u);
}

TEST(LikCut, LaterModelsEjectWithoutReading)
{
  for (int64_t model : {1, 2})
  {
    LikCutFixture l(model);
    // No reply is queued at this point, so success proves that the eject does not depend on one.
    // The fixed pause of 100 ms stands in for the confirmation.
    EXPECT_TRUE(l.device.UnloadMat());
    EXPECT_EQ(l.device.m_Capture.m_vWrites, std::vector<std::string>{"SSSUPLOAD;"});
    EXPECT_EQ(l.f.m_Clock.GetPauseLengths(), std::vector<uint64_t>{100});
    l.device.m_Capture.ScriptRead("SSSPAPERERR:OK;");
    EXPECT_TRUE(l.device.LoadMat());
    EXPECT_EQ(l.device.m_Capture.m_vWrites.back(), "SSSSTART:12192,12192;");
  }
}

TEST(LikCut, FirstModelWaitsForTheEjectConfirmation)
{
  LikCutFixture l;
  l.device.m_Capture.ScriptRead("SSSUPLOADFINISH;");
  EXPECT_TRUE(l.device.UnloadMat());
  // The text lacks its ending and no more follows, so the unfinished confirmation counts as none
  // and the eject fails.
  l.device.m_Capture.ScriptRead("SSSUPLOAD");
  EXPECT_FALSE(l.device.UnloadMat());
}

TEST(LikCut, ThreeProgressReportsInOneReadEndTheCutEndWait)
{
  LikCutFixture l;
  RecordingProgress progress;
  l.device.m_pProgress = &progress;
  // Three reports in a single read must be counted one by one. Were the read taken as one report,
  // the wait would go on to an empty read and the clock would move.
  l.device.m_Capture.ScriptRead("SSSRATE:10;SSSRATE:55;SSSRATE:100;");
  l.device.WaitForCutEnd();
  EXPECT_EQ(progress.m_vEvents, (std::vector<std::string>{"cancel off", "keep on", "status 1503"}));
  EXPECT_EQ(l.f.m_Clock.NowMs(), 0u);  // no empty read was waited for
}

TEST(LikCut, SplitProgressReportWaitsForItsSemicolon)
{
  LikCutFixture l;
  // Joined, the pieces are two reports, 40 and 100. A cut-off "SSSRATE:10" must not be taken for
  // 10 per cent, and the one pause of 50 ms belongs to the one empty read.
  l.device.m_Capture.ScriptRead("SSSRATE:4");
  l.device.m_Capture.ScriptRead("");
  l.device.m_Capture.ScriptRead("0;SSSRATE:10");
  l.device.m_Capture.ScriptRead("0;");
  l.device.WaitForCutEnd();
  EXPECT_EQ(l.f.m_Clock.GetPauseLengths(), std::vector<uint64_t>{50});
}

TEST(LikCut, SilenceBeforeThreeReportsKeepsWaitingUntilTheUserEndsIt)
{
  LikCutFixture l;
  RecordingProgress progress;
  l.device.m_pProgress = &progress;
  // One report, then two minutes of silence (a long first path on a slow machine); then the
  // user ends the kept-open connection.
  l.device.m_Capture.ScriptRead("SSSRATE:10;");
  // 2400 empty reads at 50 ms each make the 120 s of silence.
  for (int i = 0; i < 2400; ++i)
    l.device.m_Capture.ScriptRead("");
  // Runs when the queue is used up and plays the user who ends the connection; without it nothing
  // would end this wait.
  l.device.m_Capture.m_OnScriptEnd = [&progress] { progress.m_bDone = true; };
  l.device.WaitForCutEnd();
  const std::vector<uint64_t> pauses = l.f.m_Clock.GetPauseLengths();
  // Fatal, because the count below walks 2401 entries from the start: the 2400 queued silences and
  // the one at which the queue ran out.
  ASSERT_GE(pauses.size(), 2401u);
  EXPECT_EQ(std::count(pauses.begin(), pauses.begin() + 2401, 50u), 2401);  // 120 s, no idle limit
  EXPECT_EQ(l.device.m_nLastError, kVrimDeviceOk);
  // Ending the connection unloads the mat.
  ASSERT_FALSE(l.device.m_Capture.m_vWrites.empty());
  EXPECT_EQ(l.device.m_Capture.m_vWrites.back(), "SSSUPLOAD;");
}

TEST(LikCut, DeadConnectionEndsTheCutEndWaitWithAnError)
{
  LikCutFixture l;
  l.device.m_Capture.ScriptRead("SSSRATE:10;");
  l.device.m_Capture.ScriptRead("");
  // The loss is set before the wait begins, yet the queued report is still read first; the loss is
  // noticed at the empty read that follows.
  l.device.m_Capture.m_bLost = true;
  l.device.WaitForCutEnd();
  EXPECT_EQ(l.device.m_nLastError, kVrimDeviceNotFound);
  EXPECT_EQ(l.f.m_Clock.NowMs(), 0u);  // ended at the first empty read after the loss
}

TEST(LikCut, MarkValuesAreStoredByLabel)
{
  LikCutFixture l(1);
  CDV_VrimRegMarksBase& marks = l.f.m_Cutter.m_Settings.m_Marks;
  // Three corners are enough for the scan command expected below. Its x is mirrored, 12192 - 5000
  // = 7192, its y is 2000, and the sizes are 5000 - 1000 = 4000 and 9000 - 2000 = 7000.
  marks.SetExpectedMark(1, 1000, 2000);
  marks.SetExpectedMark(2, 5000, 2000);
  marks.SetExpectedMark(4, 5000, 9000);
  l.device.m_Capture.ScriptRead("SSSPAPERERR:OK;");
  // The reply is awkward on purpose: P1 comes before P0, one value has a space before it, and the
  // text is split over two reads. Storing by position would put the values on the wrong corners.
  l.device.m_Capture.ScriptRead("SCNGRPPST:P1-X1Y0-X= 300,P1-Y0X1-Y=40,P0-X0Y0-X=100,P0-Y0X0-Y=20,");
  l.device.m_Capture.ScriptRead("P2-X0Y1-X=500,P2-Y1X0-Y=60,P3-X1Y1-X=700,P3-Y1X1-Y=80;");
  // The search collects the reply and ReadMarks turns it into positions, so the order is fixed and
  // a failed search ends the test.
  ASSERT_TRUE(l.device.SearchMarks(&marks));
  EXPECT_TRUE(l.device.ReadMarks(&marks));
  EXPECT_NE(l.device.m_Capture.Taken().find("SSSDDDMAKSTRXYWL:7192,2000,4000,7000;"), std::string::npos);
  const double w = 12192;
  // Measured x runs from the other side, so it is taken from the width: P0's 100 becomes 12192 -
  // 100 = 12092. The y values are kept as they come.
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kTR).x, w - 100);
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kTR).y, 20);
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kTL).x, w - 300);
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kTL).y, 40);
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kBR).x, w - 500);
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kBR).y, 60);
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kBL).x, w - 700);
  EXPECT_DOUBLE_EQ(marks.GetMeasured(CDV_VrimRegMarksBase::kBL).y, 80);
}

TEST(LikCut, MarkReplyWithSevenValuesOrErrorFails)
{
  // The first reply lacks P3's y value, so one corner would be incomplete; the second is the
  // machine's own refusal. Both must fail as a whole and not store a partial result.
  for (const char* reply : {"SCNGRPPST:P0-X0Y0-X=1,P0-Y0X0-Y=2,P1-X1Y0-X=3,P1-Y0X1-Y=4,P2-X0Y1-X=5,P2-Y1X0-Y=6,"
                            "P3-X1Y1-X=7;",
                            "Error;"})
  {
    LikCutFixture l(1);
    l.device.m_Capture.ScriptRead("SSSPAPERERR:OK;");
    l.device.m_Capture.ScriptRead(reply);
    EXPECT_FALSE(l.device.SearchMarks(&l.f.m_Cutter.m_Settings.m_Marks));
    EXPECT_FALSE(l.device.ReadMarks(nullptr));
  }
}

TEST(LikCut, CancelledMarkScanUnloadsWithCodeSix)
{
  LikCutFixture l(1);
  RecordingSink sink;
  sink.m_bCancelNext = true;
  l.device.SetStatusSink(&sink);
  l.device.m_Capture.ScriptRead("SSSPAPERERR:OK;");
  // No mark reply is queued: the cancel, raised when the button is offered, is what ends the scan.
  // The sheet is already in by then, so it has to be ejected.
  EXPECT_FALSE(l.device.SearchMarks(&l.f.m_Cutter.m_Settings.m_Marks));
  EXPECT_EQ(l.device.m_nLastError, kVrimDeviceCancelled);
  EXPECT_EQ(l.device.m_Capture.m_vWrites.back(), "SSSUPLOAD;");
  EXPECT_EQ(sink.m_vEvents, (std::vector<std::string>{"display 0", "cancel on", "message 1298"}));
}

TEST(LikCut, SilentMarkScanEndsAtTheScanLimit)
{
  LikCutFixture l(1);
  l.device.m_Capture.ScriptRead("SSSPAPERERR:OK;");
  EXPECT_FALSE(l.device.SearchMarks(&l.f.m_Cutter.m_Settings.m_Marks));
  // The limit is checked from both sides: the scan may not give up early, and may overrun by less
  // than a second.
  EXPECT_GE(l.f.m_Clock.NowMs(), kVrimMarkScanMs);
  EXPECT_LT(l.f.m_Clock.NowMs(), kVrimMarkScanMs + 1000);
}

TEST(LikCut, JobStreamWithTheMatHandshake)
{
  LikCutFixture l;
  RecordingProgress progress;
  l.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {100, 0}, {100, 100}})); };
  // The replies follow the order of the run: eject confirmed, paper in, start, cut at 100 per
  // cent, and the last eject confirmed. Model 0 waits for both ejects, which is why that
  // confirmation appears twice.
  for (const char* reply : {"SSSUPLOADFINISH;", "SSSPAPERERR:OK;", "SSSSTART;", "SSSRATE:100;", "SSSUPLOADFINISH;"})
    l.device.m_Capture.ScriptRead(reply);
  ASSERT_TRUE(l.device.SendJob(l.f.Run(), &progress));
  // The stream holds one path, hence the total of 1: pen up to its first point, pen down to the
  // other two, then pen up back to the origin before the sheet is ejected.
  EXPECT_EQ(l.device.m_Capture.Taken(), "SSSUPLOAD;SSSSTART:12192,12192;SSSDDDTOTALCUT:1;IN;PU0,0;PD100,0;PD100,100;PU0,0;"
                                        "!PG;SSSUPLOAD;");
  const std::vector<int64_t> statuses = progress.Statuses();
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), 1534), statuses.end());
}

TEST(LikCut, PrintAndCutHeaderSendsNoEject)
{
  LikCutFixture l;
  // With marks in use the sheet already lies in the machine from the scan, and an eject here would
  // lose the measured position. The header therefore holds no eject and no load, and the total is
  // 0 because no path was added.
  l.device.SetUseRegMarks(true);
  EXPECT_TRUE(l.device.BuildHeader());
  EXPECT_EQ(l.device.m_Capture.Taken(), "SSSDDDTOTALCUT:0;");
  EXPECT_EQ(l.device.m_strCommands.str(), "IN;");
}

}  // namespace

namespace {

TEST(LikCut, SoftwareSpeedCommands)
{
  LikCutFixture l;
  // With software speed off, the call must write nothing to the machine; the same call after the
  // switch sends three commands.
  l.device.SetSpeedPressure(1, 20, 30, 6);
  EXPECT_TRUE(l.device.m_Capture.m_vWrites.empty());
  l.f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  l.device.SetSpeedPressure(1, 20, 30, 6);
  EXPECT_EQ(l.device.m_Capture.m_vWrites,
            (std::vector<std::string>{"SP150;", "SSSDDDSETXYAZSPDMM:100,10;", "SSSAJTKNFTIP;"}));
  EXPECT_EQ(l.device.m_nPressure, 30);
}

TEST(LikCut, ConnectionTestWithoutTheMachineEndsWithCodeNineteen)
{
  LikCutFixture l;
  l.device.m_Capture.m_bFind = false;
  EXPECT_FALSE(l.device.TestConnection(&l.f.m_Document));
  EXPECT_EQ(l.device.m_nLastError, kVrimDeviceNotFound);
}

}  // namespace

namespace {

TEST(LikCut, EndedConnectionStopsTheCutEndWaitAndEjects)
{
  LikCutFixture l(1);
  RecordingProgress progress;
  // Set before the wait starts, so the device must leave it although the cut stands at 10 per
  // cent. As model 1 needs no eject confirmation, a single write and no further reply are enough.
  progress.m_bDone = true;
  l.device.m_pProgress = &progress;
  l.device.m_Capture.ScriptRead("SSSRATE:10;");
  l.device.WaitForCutEnd();
  EXPECT_EQ(l.device.m_Capture.m_vWrites, std::vector<std::string>{"SSSUPLOAD;"});
}

}  // namespace

// The brand registers the device under the constant the LikCut rows make.
TEST(LikCut, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceLikCut>(EDV_VrimDeviceClass::LikCut, RegisterLikCutBrand, &cutter);
  // Empties the device-class table that the registration filled, so that later tests do not start
  // with this brand's entry.
  ClearDeviceClasses();
}

}  // namespace lik_cut_device_tests
