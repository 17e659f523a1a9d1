// The cut runner end to end: a fake workspace, a cutter whose device is the real HP-GL device on
// the capture port, the real progress window offscreen with a short poll. Sends, file names,
// the colour-job answers, cancel, failed sends, the media prompt and the family table.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>
#include <thread>
#include <utility>
#include <vector>

#include "DeviceTestSupport.h"
#include "RunnerTestSupport.h"
#include "NetworkTestSupport.h"
#include "UiTestSupport.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/network/CDV_LocalNetworkServer.h"
#include "devices/network/CDV_LocalNetworkServers.h"
#include "devices/network/CDV_VrimLocalNetworkReceiver.h"
#include "foundation/CDV_Platform.h"
#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "support/CutWindowClassNames.h"
#include "support/FakeEditingHost.h"
#include "support/TypeName.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "document/ObjectTestShapes.h"
#include "ui/CDV_DialogTimer.h"
#include "support/ScopedFamilyTraits.h"

namespace cut_runner_test {

namespace {

// Two machines of a brand whose cut steps this program does not build, their records registered
// at start-up (here under codes of the test's own): the first with a machine-not-found message of
// its own and a mat that turns, the second with the common message and an origin calibration.
struct UnbuiltRecords
{
  static constexpr int32_t kFirst = vrimtest::kTestFamilyCode + 10;
  static constexpr int32_t kSecond = vrimtest::kTestFamilyCode + 11;
  const vrimtest::ScopedFamilyTraits first{kFirst,
                                           {.m_CutWindow = EDV_VrimCutWindow::None,
                                            .m_RunSteps = kVrimUnbuiltRunSteps,
                                            .m_bTurnsMat = true,
                                            .m_nNotFoundMessageId = 3077}};
  const vrimtest::ScopedFamilyTraits second{kSecond,
                                            {.m_CutWindow = EDV_VrimCutWindow::None,
                                             .m_RunSteps = kVrimUnbuiltRunStepsWithOrigin,
                                             .m_bCalibratesOrigin = true}};
};

using devtest::CapturePort;

std::string Code(int64_t code)
{
  char text[5];
  DV_FourCCToText(code, text);
  return text;
}

// What the devices of a test did, kept beyond their deletion.
struct DeviceSink
{
  std::vector<std::string> writes;        // every write of every device, in order
  std::vector<std::string> outputFiles;   // the output file at each send ("" for none)
  std::vector<bool> snapshotHeld;         // whether the settings snapshot existed at each send
  std::vector<bool> laserAtSend;          // whether the laser trace was on at each send
  std::vector<size_t> objectsAtSend;      // the objects of the job at each send
  int created = 0;
  int deleted = 0;
  int sends = 0;
};

enum class SendMode
{
  Normal,
  WaitForCancel,   // the send runs until the user cancels
  PortFails,       // the port does not open (status 19)
  MediaOnce,       // the first send reports status 4
  Quiet,           // the send succeeds without sending (no mark scan of a print-and-cut run)
  NoPath,          // the send "succeeds" with a build that held no path (header and trailer alone)
};

class RunDevice : public devtest::ScriptedDevice<CDV_VrimDeviceHpgl>
{
public:
  RunDevice(CDV_VrimCutter* cutter, DeviceSink* sink, SendMode mode)
      : devtest::ScriptedDevice<CDV_VrimDeviceHpgl>(cutter), m_pSink(sink), m_Mode(mode)
  {
    m_Script = [](CDV_VrimHpglCommandList& list) {
      devtest::Put(list, devtest::MakePath({{0, 0}, {1016, 0}, {1016, 1016}, {0, 0}}));
    };
    m_Capture.m_bOpenOk = mode != SendMode::PortFails;
  }
  ~RunDevice() override
  {
    for (const std::string& w : m_Capture.m_vWrites)
      m_pSink->writes.push_back(w);
    ++m_pSink->deleted;
  }
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override
  {
    const int send = ++m_pSink->sends;
    m_pSink->outputFiles.push_back(GetOutputFile() ? GetOutputFile()->GetPathString() : std::string());
    m_pSink->snapshotHeld.push_back(run && run->HasSaveState());
    m_pSink->laserAtSend.push_back(IsLaserTrace());
    const auto* job = run ? static_cast<const CDV_VrimCutJob*>(run->m_pRunJob) : nullptr;
    m_pSink->objectsAtSend.push_back(job ? job->m_vObjects.size() : 0);
    if (m_Mode == SendMode::WaitForCancel)
    {
      progress->SetCanCancel(true);
      while (!progress->IsCancelled())
        std::this_thread::yield();
      m_nLastError = 0;
      return false;
    }
    if (m_Mode == SendMode::MediaOnce && send == 1)
    {
      m_nLastError = kVrimStatusMediaProblem;
      return false;
    }
    if (m_Mode == SendMode::Quiet)
      return true;
    if (m_Mode == SendMode::NoPath)
    {
      m_nPathsBuilt = 0;
      return true;
    }
    const bool sent = CDV_VrimDeviceHpgl::SendJob(run, progress);
    // This machine leaves Cancel available to the end of the send.
    progress->SetCanCancel(true);
    return sent;
  }

  DeviceSink* m_pSink;
  SendMode m_Mode;
};

class RunCutter : public devtest::TestCutter
{
public:
  CDV_VrimDevice* CreateDevice() override
  {
    if (!m_bMakeDevices)
      return nullptr;
    ++m_Sink.created;
    return new RunDevice(this, &m_Sink, m_Mode);
  }

  DeviceSink m_Sink;
  SendMode m_Mode = SendMode::Normal;
  bool m_bMakeDevices = true;
};

class FakeWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  FakeWorkspace() { m_pDocument = &m_Document; }
  void PrepareCutJobs(CDV_VrimCutter* cutter, CDV_VrimCutJobList* jobs) override
  {
    CDV_VrimCutWorkspace::PrepareCutJobs(cutter, jobs);
    // The colour groups of the design: each shape of the list in a group of its own.
    jobs->m_colorGroups.ClearGroups();
    for (size_t i = 0; i < m_vGroupShapes.size(); ++i)
    {
      auto* group = new CDV_VrimCutByColor::CUT_COLOR_GROUP;
      group->m_nKind = CDV_VrimCutByColor::kGroupColor;
      group->m_bEnabled = m_vGroupEnabled[i] ? 1 : 0;
      group->m_vObjects.push_back(m_vGroupShapes[i].get());
      group->m_setMembers.insert(m_vGroupShapes[i].get());
      jobs->m_colorGroups.m_vGroups.push_back(group);
    }
  }
  bool BuildCutJobs(CDV_VrimCutJobList* jobs, CDV_VrimPage*, bool saveToFile) override
  {
    ++m_nBuilds;
    m_bLastSaveToFile = saveToFile;
    jobs->DeleteJobs();
    for (const std::string& name : m_vJobNames)
    {
      auto* job = new CDV_VrimCutJob(0);
      job->m_strName.Assign(name.c_str());
      job->m_vObjects.push_back(m_pShape.get());
      jobs->AddJob(job);
    }
    return !m_vJobNames.empty();
  }
  void ShowCutStatus(int64_t family, uint64_t status) override { m_vStatuses.push_back({family, status}); }
  int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId) override
  {
    m_vDialogs.push_back(std::string(windowClass) + " " + std::to_string(dialogId));
    CDV_Dialog::DeleteDialog(dialog);
    if (!m_vDialogAnswers.empty())
    {
      const int64_t answer = m_vDialogAnswers.front();
      m_vDialogAnswers.erase(m_vDialogAnswers.begin());
      return answer;
    }
    return m_nDialogCode;
  }
  // The "show data sent" setting of the workspace (the message after a sent cut).
  bool GetBoolSetting(const char* key) override
  {
    return m_bShowDataSent && key && std::string(key) == kVrimSettingShowDataSent;
  }
  int64_t ShowMessage(int titleId, int textId, uint64_t style) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId) + " " + std::to_string(style));
    return kDV_EndOK;
  }
  int64_t ShowMessageText(int titleId, const std::string& text, uint64_t style) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/\"" + text + "\" " + std::to_string(style));
    return kDV_EndOK;
  }
  int64_t ShowPrompt(int titleId, int textId, uint64_t style, int b1, int b2, int b3) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId) + " " + std::to_string(style) + " " +
                          std::to_string(b1) + "," + std::to_string(b2) + "," + std::to_string(b3));
    if (!m_vPromptAnswers.empty())
    {
      const int64_t answer = m_vPromptAnswers.front();
      m_vPromptAnswers.erase(m_vPromptAnswers.begin());
      return answer;
    }
    return m_nPromptAnswer;
  }
  int64_t RunColourJobWindow(CDV_Dialog* window, const char* windowClass, CDV_VrimCutJob* job, int64_t index,
                             int64_t count) override
  {
    m_strColourWindowClass = windowClass;
    m_strColourWindowType = window != nullptr ? vrimtest::TypeName(typeid(*window)) : "";
    CDV_Dialog::DeleteDialog(window);
    m_vColourJobs.push_back(std::string(job->m_strName.GetBuffer()) + " " + std::to_string(index) + "/" +
                            std::to_string(count));
    if (m_vColourAnswers.empty())
      return kVrimCodeCut;
    const int64_t answer = m_vColourAnswers.front();
    m_vColourAnswers.erase(m_vColourAnswers.begin());
    return answer;
  }
  void OnCutRunEnded() override
  {
    ++m_nRunsEnded;
    CDV_VrimCutWorkspace::OnCutRunEnded();
  }
  bool ConfirmRemoteJob(const char* peer, CDV_VrimCutter* cutter, const CDV_VrimRemoteCommands* commands) override
  {
    m_strPeer = peer;
    // The workspace's own question, or a scripted answer.
    if (m_bAskUser)
      return CDV_VrimCutWorkspace::ConfirmRemoteJob(peer, cutter, commands);
    return m_bConfirmRemote;
  }

  CDV_VrimDocument m_Document{nullptr};
  std::unique_ptr<CDV_VrimObject> m_pShape{vrimtest::NewRect(1, 1, 2, 2)};
  std::vector<std::string> m_vJobNames{" Color #FF0000"};
  std::vector<std::string> m_vMessages;
  bool m_bShowDataSent = false;
  std::vector<std::pair<int64_t, uint64_t>> m_vStatuses;
  std::vector<std::string> m_vDialogs;
  std::vector<std::string> m_vColourJobs;
  std::vector<int64_t> m_vColourAnswers;
  int64_t m_nDialogCode = kDV_EndOK;
  std::vector<int64_t> m_vDialogAnswers;  // answered first, one per window
  int64_t m_nPromptAnswer = kDV_EndOK;
  std::vector<int64_t> m_vPromptAnswers;  // answered first, one per prompt
  std::vector<std::unique_ptr<CDV_VrimObject>> m_vGroupShapes;
  std::vector<bool> m_vGroupEnabled;
  int m_nBuilds = 0;
  int m_nRunsEnded = 0;
  bool m_bLastSaveToFile = false;
  bool m_bConfirmRemote = true;
  bool m_bAskUser = false;
  std::string m_strPeer;
  std::string m_strColourWindowClass;
  std::string m_strColourWindowType;
};

// A dialog that stands for a family's window; the fake workspace answers its code.
class StandInDialog : public CDV_Dialog
{
};

// Presses the tagged button of the progress window once it is shown and enabled.
void PressWhenShown(const char* tag)
{
  auto* timer = new QTimer;
  timer->setInterval(1);
  const std::string letters = tag;
  QObject::connect(timer, &QTimer::timeout, [timer, letters] {
    QAbstractButton* button = runnertest::Button(letters.c_str());
    if (button != nullptr && button->isEnabled())
    {
      timer->stop();
      timer->deleteLater();
      button->click();
    }
  });
  timer->start();
}

class CutRunner : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetSleeper(&m_Clock);
    SetDeviceLogFolder(CDV_Path(m_Dir.Str()));
    SetDialogTimerIntervalMs(25);
    ClearCutWindows();
    m_Cutter.m_nCompanyId = 5;
  }
  void TearDown() override
  {
    m_pRunner.reset();
    ClearCutWindows();
    SetDialogTimerIntervalMs(0);
    SetDeviceLogFolder(CDV_Path());
    SetSleeper(nullptr);
    uitest::Flush();
  }
  CDV_VrimCutUI& Runner()
  {
    if (!m_pRunner)
      m_pRunner = std::make_unique<CDV_VrimCutUI>(&m_Workspace);
    return *m_pRunner;
  }
  static std::string Joined(const std::vector<std::string>& parts)
  {
    std::string out;
    for (const std::string& p : parts)
      out += p;
    return out;
  }

  vrimtest::TempDir m_Dir;
  CDV_VirtualSleeper m_Clock;
  RunCutter m_Cutter;
  FakeWorkspace m_Workspace;
  std::unique_ptr<CDV_VrimCutUI> m_pRunner;
};

const std::string kSquare = "IN;PA;PU;U0,0 D1016,0 D1016,1016 D0,0 U0,0 ";

TEST_F(CutRunner, OneJobIsSentWithoutColourWindowAndTheRunEnds)
{
  EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG));
  EXPECT_TRUE(m_Workspace.m_vColourJobs.empty());
  EXPECT_EQ(m_Cutter.m_Sink.sends, 1);
  // The real device's bytes reached the port.
  EXPECT_EQ(Joined(m_Cutter.m_Sink.writes).rfind(kSquare, 0), 0u) << Joined(m_Cutter.m_Sink.writes);
  // The run is over: device closed and deleted, progress object gone, snapshot restored.
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
  EXPECT_EQ(Runner().GetDevice(), nullptr);
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
  EXPECT_EQ(m_Workspace.m_nRunsEnded, 1);
  ASSERT_EQ(m_Cutter.m_Sink.snapshotHeld.size(), 1u);
  EXPECT_TRUE(m_Cutter.m_Sink.snapshotHeld[0]);
  EXPECT_FALSE(m_Cutter.m_Settings.HasSaveState());
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
  EXPECT_EQ(Runner().GetJobList().GetJobCount(), 0);
}

TEST_F(CutRunner, MatTransformFollowsOrientationAndFamily)
{
  const UnbuiltRecords unbuilt;
  // A brand's record of a machine that feeds the mat the other way round, as the home machines'
  // records with their own cut window do.
  constexpr int32_t kTurningCode = vrimtest::kTestFamilyCode;
  const vrimtest::ScopedFamilyTraits turning(
      kTurningCode,
      {.m_CutWindow = EDV_VrimCutWindow::Ecraft, .m_RunSteps = kVrimCutOnlyRunSteps, .m_bTurnsMat = true});
  struct Case
  {
    int32_t family;
    int32_t orientation;
    int64_t rotation;
  };
  for (const Case& c :
       {Case{5, kVrimOrientationVertical, 90}, Case{5, kVrimOrientationHorizontal, 0},
        Case{kTurningCode, kVrimOrientationVertical, 0}, Case{kTurningCode, kVrimOrientationHorizontal, 90},
        Case{UnbuiltRecords::kFirst, kVrimOrientationHorizontal, 90}})
  {
    m_Cutter.m_nCompanyId = c.family;
    m_Workspace.m_Document.m_nOrientation = c.orientation;
    ResetPageRotation();
    Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
    EXPECT_EQ(GetPageRotation().m_nRotation, c.rotation) << c.family << " " << c.orientation;
  }
  ResetPageRotation();
}

TEST_F(CutRunner, TwoJobsToFileGetNumberedNamesBesideTheChosenFile)
{
  m_Workspace.m_vJobNames = {" Color #FF0000", " Color #00FF00"};
  m_Workspace.m_nDialogCode = kVrimCodeSave;
  RegisterCutWindow(CDV_VrimCutDialogKind::Cut, {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                                                 "CDVNS_VrimCutSettingsWindowController", 2914});
  Runner().SetOutputLocation(CDV_Path(m_Dir.File("design.plt")));
  EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, 0));
  EXPECT_EQ(m_Workspace.m_vDialogs, (std::vector<std::string>{"CDVNS_VrimCutSettingsWindowController 2914"}));
  EXPECT_TRUE(m_Workspace.m_bLastSaveToFile);
  EXPECT_TRUE(m_Workspace.m_vColourJobs.empty());
  const std::vector<std::string> expected = {m_Dir.File("design_J1 Color #FF0000.plt"),
                                             m_Dir.File("design_J2 Color #00FF00.plt")};
  EXPECT_EQ(m_Cutter.m_Sink.outputFiles, expected);
  // The closing message says where the files went: the chosen file's folder.
  ASSERT_EQ(m_Workspace.m_vMessages.size(), 1u);
  EXPECT_EQ(m_Workspace.m_vMessages[0].rfind("3005/\"", 0), 0u) << m_Workspace.m_vMessages[0];
  EXPECT_NE(m_Workspace.m_vMessages[0].find(m_Dir.Str()), std::string::npos) << m_Workspace.m_vMessages[0];
  EXPECT_TRUE(m_Workspace.m_vStatuses.empty());
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, JobNamePartLosesSlashesControlsAndLeadingDots)
{
  EXPECT_EQ(MakeJobFileNamePart(" Color #FF0000"), " Color #FF0000");
  EXPECT_EQ(MakeJobFileNamePart("../../etc/x"), "_.._etc_x");
  EXPECT_EQ(MakeJobFileNamePart("..hidden"), "hidden");
  EXPECT_EQ(MakeJobFileNamePart("a\nb\\c"), "a_b_c");
}

TEST_F(CutRunner, ColourWindowStopEndsTheRunAndOtherCodesSkipOneJob)
{
  m_Workspace.m_vJobNames = {"A", "B", "C"};
  m_Workspace.m_vColourAnswers = {DV_FourCC("skip"), kVrimCodeCut, kVrimCodeStop};
  EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG));
  EXPECT_EQ(m_Workspace.m_vColourJobs, (std::vector<std::string>{"A 1/3", "B 2/3", "C 3/3"}));
  // With no colour-job window registered the runner shows the plain one.
  EXPECT_EQ(m_Workspace.m_strColourWindowClass, kVrimColourJobWindowClass);
  EXPECT_EQ(m_Workspace.m_strColourWindowType, "CDV_VrimCutColorJobDialog");
  EXPECT_EQ(m_Cutter.m_Sink.sends, 1);
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
}

TEST_F(CutRunner, CancelAfterTheSendEndedEndsWithNotAtTheTick)
{
  // A long poll: the press comes before the first tick, after the send has ended.
  SetDialogTimerIntervalMs(400);
  PressWhenShown("not!");
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  EXPECT_EQ(m_Cutter.m_Sink.sends, 1);
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"3005/3000 1025"}));
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
  EXPECT_FALSE(m_Cutter.m_Settings.HasSaveState());
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
}

TEST_F(CutRunner, CancelDuringTheSendStopsTheDeviceAndEndsTheRun)
{
  m_Cutter.m_Mode = SendMode::WaitForCancel;
  PressWhenShown("not!");
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"3005/3000 1025"}));
  EXPECT_TRUE(m_Workspace.m_vStatuses.empty());
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
  EXPECT_EQ(Runner().GetDevice(), nullptr);
  EXPECT_FALSE(m_Cutter.m_Settings.HasSaveState());
}

TEST_F(CutRunner, FailedSendGoesToTheStatusReportAndEndsTheRun)
{
  m_Cutter.m_Mode = SendMode::PortFails;
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  EXPECT_EQ(m_Workspace.m_vStatuses, (std::vector<std::pair<int64_t, uint64_t>>{{5, 19}}));
  EXPECT_EQ(Runner().GetErrorCount(), 1);
  EXPECT_TRUE(m_Cutter.m_Sink.writes.empty());
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
}

// A send that reports success with a build that held no path cut nothing: the run says there is
// nothing to cut (status 22, message 3093) instead of "sent" (3081), and counts the failure.
TEST_F(CutRunner, ASendWithoutAPathSaysSoInsteadOfSent)
{
  m_Workspace.m_bShowDataSent = true;
  // A cut with its path says "sent".
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  ASSERT_EQ(m_Workspace.m_vMessages.size(), 1u);
  EXPECT_EQ(m_Workspace.m_vMessages[0].rfind("3005/3081 ", 0), 0u) << m_Workspace.m_vMessages[0];
  EXPECT_TRUE(m_Workspace.m_vStatuses.empty());
  m_Workspace.m_vMessages.clear();
  m_Cutter.m_Mode = SendMode::NoPath;
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  EXPECT_EQ(m_Workspace.m_vStatuses, (std::vector<std::pair<int64_t, uint64_t>>{{5, 22}}));
  EXPECT_EQ(Runner().GetErrorCount(), 1);
  for (const std::string& message : m_Workspace.m_vMessages)
    EXPECT_EQ(message.find("/3081"), std::string::npos) << message;
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 2);
}

TEST_F(CutRunner, MediaProblemAsksAndConfirmingResendsTheSameJob)
{
  m_Cutter.m_Mode = SendMode::MediaOnce;
  m_Workspace.m_nPromptAnswer = kDV_EndOK;
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"3159/3160 528 1126,0,1125"}));
  EXPECT_EQ(m_Cutter.m_Sink.sends, 2);
  EXPECT_EQ(Joined(m_Cutter.m_Sink.writes).rfind(kSquare, 0), 0u);
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, MediaPromptCancelEndsTheRunAsCancelled)
{
  m_Cutter.m_Mode = SendMode::MediaOnce;
  m_Workspace.m_nPromptAnswer = kDV_EndCancel;
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  EXPECT_EQ(m_Workspace.m_vMessages,
            (std::vector<std::string>{"3159/3160 528 1126,0,1125", "3005/3000 1025"}));
  EXPECT_EQ(m_Cutter.m_Sink.sends, 1);
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, FamiliesWithoutStepsDoNothingAndReportFalse)
{
  for (int32_t family : {27, 29, 40, 41, 47, 106, 143, 0, kVrimFamilyLastCode + 1, -3})
  {
    m_Cutter.m_nCompanyId = family;
    for (uint64_t flags : {uint64_t{0}, uint64_t{CUTRUN_PRINT_AND_CUT}, uint64_t{CUTRUN_SETTINGS_ONLY}})
      EXPECT_FALSE(Runner().StartCutCommand(&m_Cutter, flags)) << family << " " << flags;
    EXPECT_FALSE(Runner().HasBeginStep());
  }
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
  EXPECT_TRUE(m_Workspace.m_vDialogs.empty());
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
  EXPECT_EQ(m_Cutter.m_Sink.sends, 0);
}

TEST_F(CutRunner, ACutOnlyFamilyHasNoPrintStateAndItsSettingsCommandStartsACut)
{
  // A brand's record of a home machine whose run is only the cut, in a window of its own.
  const vrimtest::ScopedFamilyTraits cutOnly(
      vrimtest::kTestFamilyCode, {.m_CutWindow = EDV_VrimCutWindow::Ecraft, .m_RunSteps = kVrimCutOnlyRunSteps});
  m_Cutter.m_nCompanyId = vrimtest::kTestFamilyCode;
  RegisterCutWindow(CDV_VrimCutDialogKind::Cut, {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                                                 "CDVNS_VrimCutSettingsWindowController", 2914});
  m_Workspace.m_nDialogCode = kDV_EndCancel;
  EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, CUTRUN_SETTINGS_ONLY));
  EXPECT_EQ(Runner().GetPrintState(), nullptr);
  EXPECT_EQ(m_Workspace.m_vDialogs, (std::vector<std::string>{"CDVNS_VrimCutSettingsWindowController 2914"}));
  // 'not!' from the cut dialog ends the run.
  EXPECT_EQ(m_Cutter.m_Sink.deleted, m_Cutter.m_Sink.created);
  m_Cutter.m_nCompanyId = 5;
  Runner().InstallFamilyHooks(&m_Cutter);
  EXPECT_NE(Runner().GetPrintState(), nullptr);
}

TEST_F(CutRunner, StepTableFollowsTheFamily)
{
  struct Case
  {
    int32_t family;
    bool settings, testCut, printAndCut, setOrigin;
  };
  // A brand's family registers its record at start-up: a record of the common answers, here under
  // a code of the test's own, takes every step.
  const vrimtest::ScopedFamilyTraits registered(vrimtest::kTestFamilyCode, TDV_VrimFamilyTraits{});
  // The records of the machines that read the marks with their own sensor: only the cut, or the
  // cut after the settings window.
  const UnbuiltRecords unbuilt;
  constexpr int32_t kSensorCode = vrimtest::kTestFamilyCode + 1;
  constexpr int32_t kSensorWithSettingsCode = vrimtest::kTestFamilyCode + 2;
  const vrimtest::ScopedFamilyTraits sensor(kSensorCode, {.m_RunSteps = kVrimSensorRunSteps});
  const vrimtest::ScopedFamilyTraits sensorWithSettings(kSensorWithSettingsCode,
                                                        {.m_RunSteps = kVrimSensorRunStepsWithSettings});
  const Case cases[] = {
      {5, true, true, true, true},
      {42, true, false, false, false},
      {124, true, false, false, false},
      {kSensorCode, false, false, false, false},
      {kSensorWithSettingsCode, true, false, false, false},
      {141, false, false, false, false},
      {vrimtest::kTestFamilyCode, true, true, true, true},
      {UnbuiltRecords::kSecond, true, false, true, false},
  };
  for (const Case& c : cases)
  {
    m_Cutter.m_nCompanyId = c.family;
    Runner().InstallFamilyHooks(&m_Cutter);
    EXPECT_TRUE(Runner().HasBeginStep()) << c.family;
    EXPECT_TRUE(Runner().HasStep(&CDV_VrimCutUI::StepTable::StepCut)) << c.family;
    EXPECT_EQ(Runner().HasStep(&CDV_VrimCutUI::StepTable::StepSettings), c.settings) << c.family;
    EXPECT_EQ(Runner().HasStep(&CDV_VrimCutUI::StepTable::StepTestCut), c.testCut) << c.family;
    EXPECT_EQ(Runner().HasStep(&CDV_VrimCutUI::StepTable::StepPrintAndCut), c.printAndCut) << c.family;
    EXPECT_EQ(Runner().HasStep(&CDV_VrimCutUI::StepTable::StepSetOrigin), c.setOrigin) << c.family;
  }
}

// The cut window each family's record names, by the class the cut-window factory makes for it.
TEST(CutDialogClass, FollowsTheFamilyTable)
{
  // A record that names the cut window of the machines that read the marks with their sensor.
  constexpr int32_t kSensorWindowCode = vrimtest::kTestFamilyCode;
  const vrimtest::ScopedFamilyTraits sensorWindow(kSensorWindowCode, {.m_CutWindow = EDV_VrimCutWindow::Silhouette});
  // A brand's record that names the plain window of its key, as the Gerber rows' record does.
  constexpr int32_t kPlainWindowCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits plainWindow(kPlainWindowCode, {.m_CutWindow = EDV_VrimCutWindow::Roland});
  // A brand's record that names the home machine's window of its binary frames.
  constexpr int32_t kFrameWindowCode = vrimtest::kTestFamilyCode + 2;
  const vrimtest::ScopedFamilyTraits frameWindow(kFrameWindowCode, {.m_CutWindow = EDV_VrimCutWindow::Ecraft});
  const UnbuiltRecords unbuilt;
  for (int32_t family :
       {27, 29, 40, 41, 47, 106, UnbuiltRecords::kFirst, UnbuiltRecords::kSecond, 143, 0, kVrimFamilyLastCode + 1, -1})
    EXPECT_EQ(vrimtest::FamilyCutWindowClassName(family), nullptr) << family;
  const std::pair<int32_t, const char*> cases[] = {{141, "CDV_VrimCutSettings2Dialog"},
                                                   {5, "CDV_VrimCutSettings2Dialog"},
                                                   {42, "CDV_VrimCutRoland2Dialog"},
                                                   {kPlainWindowCode, "CDV_VrimCutRoland2Dialog"},
                                                   {46, "CDV_VrimCutGraphtec2Dialog"},
                                                   {124, "CDV_VrimCutGraphtec2Dialog"},
                                                   {kFrameWindowCode, "CDV_VrimCutEcraft2Dialog"},
                                                   {kSensorWindowCode, "CDV_VrimCutSilhouette2Dialog"},
                                                   {147, "CDV_VrimCutSettings2Dialog"}};
  for (const auto& [family, name] : cases)
    EXPECT_STREQ(vrimtest::FamilyCutWindowClassName(family), name) << family;
}

TEST_F(CutRunner, UnavailableFamiliesSayWhyInsteadOfShowingNothing)
{
  const UnbuiltRecords unbuilt;
  for (int32_t family : {UnbuiltRecords::kFirst, UnbuiltRecords::kSecond})
  {
    m_Workspace.m_vMessages.clear();
    m_Cutter.m_nCompanyId = family;
    EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, 0));
    EXPECT_EQ(m_Workspace.m_vMessages,
              (std::vector<std::string>{family == UnbuiltRecords::kFirst ? "10000/3077 257" : "10000/3107 257"}));
    EXPECT_EQ(Runner().GetDevice(), nullptr);
  }
}

TEST_F(CutRunner, EveryUnbuiltStepSaysWhyAndEndsTheRun)
{
  const UnbuiltRecords unbuilt;
  constexpr int32_t kFirst = UnbuiltRecords::kFirst, kSecond = UnbuiltRecords::kSecond;
  using T = CDV_VrimCutUI::StepTable;
  struct Case
  {
    int32_t family;
    CDV_VrimCutUI::StepEntry step;
    const char* message;
  };
  const Case cases[] = {
      {kFirst, &T::StepCut, "10000/3077 257"},
      {kFirst, &T::StepPrintAndCut, "10000/3077 257"},
      {kFirst, &T::StepCalibrate, "10000/3077 257"},
      {kFirst, &T::StepCalibrateEdit, "10000/3077 257"},
      {kSecond, &T::StepCut, "10000/3107 257"},
      {kSecond, &T::StepPrintAndCut, "10000/3107 257"},
      {kSecond, &T::StepCalibrate, "10000/3107 257"},
      {kSecond, &T::StepCalibrateEdit, "10000/3107 257"},
      {kSecond, &T::StepCalibrateOrigin, "10000/3107 257"},
  };
  for (const Case& c : cases)
  {
    m_Workspace.m_vMessages.clear();
    m_Cutter.m_nCompanyId = c.family;
    Runner().InstallFamilyHooks(&m_Cutter);
    EXPECT_TRUE(Runner().RunStep(c.step)) << c.family;
    EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{c.message})) << c.family;
    EXPECT_EQ(Runner().GetNextJobIndex(), kVrimCutStopIndex + 1) << c.family;
  }
  // The first has no calibrate-origin step: the command shows nothing.
  m_Workspace.m_vMessages.clear();
  m_Cutter.m_nCompanyId = kFirst;
  EXPECT_FALSE(Runner().StartCalibrateOrigin(&m_Cutter));
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
  EXPECT_TRUE(m_Workspace.m_vDialogs.empty());
}

TEST_F(CutRunner, FactoriesHandTheRunToTheRegisteredDialogAndTheCutDialogFollowsTheFamily)
{
  std::vector<std::pair<int32_t, CDV_VrimCutUI*>> requests;
  RegisterCutWindow(CDV_VrimCutDialogKind::Cut, {[&](const CDV_VrimCutDialogRequest& r) -> CDV_Dialog* {
                                                   requests.emplace_back(r.m_nFamily, r.m_pRunner);
                                                   return new StandInDialog;
                                                 },
                                                 "CDVNS_VrimCutSettingsWindowController", 2914});
  RegisterCutWindow(CDV_VrimCutDialogKind::TestCut, {[&](const CDV_VrimCutDialogRequest& r) -> CDV_Dialog* {
                                                       requests.emplace_back(-r.m_nFamily, r.m_pRunner);
                                                       return new StandInDialog;
                                                     },
                                                     "CDVNS_VrimCutterTestCutWindowController", 2971});
  // A brand's family registers its record at start-up: here one of the common answers under a code
  // of the test's own.
  const vrimtest::ScopedFamilyTraits registered(vrimtest::kTestFamilyCode, TDV_VrimFamilyTraits{});
  // And one that names a window of its own kind, which the registered cut window serves too.
  constexpr int32_t kOwnWindowCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits ownWindow(kOwnWindowCode, {.m_CutWindow = EDV_VrimCutWindow::Ecraft});
  const UnbuiltRecords unbuilt;
  const std::pair<int32_t, bool> cases[] = {{5, true},
                                            {kOwnWindowCode, true},
                                            {vrimtest::kTestFamilyCode, true},
                                            {UnbuiltRecords::kFirst, false},
                                            {UnbuiltRecords::kSecond, false},
                                            {47, false}};
  for (const auto& [family, made] : cases)
  {
    requests.clear();
    m_Cutter.m_nCompanyId = family;
    // A calibration command makes the cutter the run's cutter (no calibrate window is registered).
    Runner().StartCalibrate(&m_Cutter);
    CDV_Dialog* dialog = Runner().MakeDialog(CDV_VrimCutDialogKind::Cut);
    EXPECT_EQ(dialog != nullptr, made) << family;
    if (dialog)
      CDV_Dialog::DeleteDialog(dialog);
    if (made)
    {
      EXPECT_EQ(requests, (std::vector<std::pair<int32_t, CDV_VrimCutUI*>>{{family, &Runner()}})) << family;
    }
    else
    {
      EXPECT_TRUE(requests.empty()) << family;
    }
  }
  // A kind without a registered window makes nothing; the test-cut window serves every family.
  EXPECT_EQ(Runner().MakeDialog(CDV_VrimCutDialogKind::Calibrate), nullptr);
  requests.clear();
  CDV_Dialog* test = Runner().MakeDialog(CDV_VrimCutDialogKind::TestCut);
  ASSERT_NE(test, nullptr);
  CDV_Dialog::DeleteDialog(test);
  EXPECT_EQ(requests, (std::vector<std::pair<int32_t, CDV_VrimCutUI*>>{{-47, &Runner()}}));
}

TEST_F(CutRunner, ACutPublishesTheSettingsOffsetsBeforeTheDeviceIsMade)
{
  SetCalibrationOffsetX(5);
  SetCalibrationOffsetY(6);
  SetRunOriginOffsetX(7);
  SetRunOriginOffsetY(8);
  m_Cutter.m_Settings.m_nLaserOffsetX = 120;
  m_Cutter.m_Settings.m_nLaserOffsetY = -40;
  m_Cutter.m_Settings.m_nOriginOffsetX = 254;
  m_Cutter.m_Settings.m_nOriginOffsetY = -508;
  m_Cutter.m_bMakeDevices = false;
  EXPECT_FALSE(Runner().StartCutCommand(&m_Cutter, 0));
  EXPECT_EQ(g_nLaserOffsetX.load(), 120);
  EXPECT_EQ(g_nLaserOffsetY.load(), -40);
  EXPECT_EQ(g_nRunOriginOffsetX.load(), 254);
  EXPECT_EQ(g_nRunOriginOffsetY.load(), -508);
  // A family without steps starts no cut and publishes nothing.
  m_Cutter.m_Settings.m_nLaserOffsetX = 1;
  m_Cutter.m_nCompanyId = 47;
  EXPECT_FALSE(Runner().StartCutCommand(&m_Cutter, 0));
  EXPECT_EQ(g_nLaserOffsetX.load(), 120);
  devtest::TestSettings zero(&m_Cutter);
  PublishOriginOffsets(zero);
  EXPECT_EQ(g_nLaserOffsetX.load(), 0);
  EXPECT_EQ(g_nRunOriginOffsetY.load(), 0);
}

TEST_F(CutRunner, NoDeviceStopsTheCommandSilently)
{
  m_Cutter.m_bMakeDevices = false;
  EXPECT_FALSE(Runner().StartCutCommand(&m_Cutter, 0));
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
}

TEST_F(CutRunner, NetworkJobNeedsConfirmationAndIsRefusedDuringARun)
{
  CDV_VrimRemoteCommands commands;
  commands.m_pCutter = &m_Cutter;
  commands.m_vCommands = {"IN;"};
  m_Workspace.m_bConfirmRemote = false;
  EXPECT_FALSE(Runner().StartRemoteCutJob(&m_Cutter, &commands, CUTRUN_REMOTE, "192.0.2.7"));
  EXPECT_EQ(m_Workspace.m_strPeer, "192.0.2.7");
  EXPECT_EQ(m_Cutter.m_Sink.created, 0);

  m_Workspace.SetProgress(new CDV_VrimProgressDialog(&m_Workspace, nullptr));
  m_Workspace.m_bConfirmRemote = true;
  m_Workspace.m_strPeer.clear();
  EXPECT_FALSE(Runner().StartRemoteCutJob(&m_Cutter, &commands, CUTRUN_REMOTE, "192.0.2.7"));
  EXPECT_TRUE(m_Workspace.m_strPeer.empty());
  EXPECT_EQ(m_Cutter.m_Sink.created, 0);
}

TEST_F(CutRunner, ConfirmedNetworkJobIsSentAndEndsItsOwnRun)
{
  CDV_VrimRemoteCommands commands;
  commands.m_pCutter = &m_Cutter;
  commands.m_vCommands = {"IN;", "PU0,0;"};
  EXPECT_TRUE(Runner().StartRemoteCutJob(&m_Cutter, &commands, CUTRUN_REMOTE, "192.0.2.7"));
  EXPECT_EQ(m_Workspace.m_strPeer, "192.0.2.7");
  EXPECT_EQ(m_Cutter.m_Sink.created, 1);
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
  // The peer's commands reach the port unchanged, and the run says it was sent.
  EXPECT_EQ(Joined(m_Cutter.m_Sink.writes), "IN;PU0,0;");
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"3005/3081 1025"}));
  EXPECT_TRUE(m_Workspace.m_vStatuses.empty());
}

// The main window's road of a cut sent over the local network: the service's receiver on a
// loopback port, the runner's remote entry behind it, the user's question and the cutter's port.
class NetworkCut : public nettest::NetworkFixture
{
protected:
  NetworkCut()
  {
    SetSleeper(&m_Clock);
    SetDeviceLogFolder(CDV_Path(m_Dir.Str()));
    SetDialogTimerIntervalMs(25);
    m_pSavedServices = &GetDesktopServices();
    SetDesktopServices(&m_Alerts);
    m_Cutter.m_strKey = "plotter";
    m_Cutter.m_strDisplayName = "Test Plotter";
    m_Cutter.m_vecSubModelNames.push_back(new CDV_String("P1"));
    m_Cutter.m_nCompanyId = 5;
    AddCutter(GetCutterSelection(kVrimUserCutterList), &m_Cutter);
    m_Settings.SetRequirePassword(false);
    m_Workspace.m_bAskUser = true;
    m_Receiver.SetRemoteCutStarter([this](CDV_VrimCutter* cutter, CDV_VrimRemoteCommands* commands, uint64_t flags,
                                          const char* peer) {
      return m_Runner.StartRemoteCutJob(cutter, commands, flags, peer);
    });
  }
  ~NetworkCut() override
  {
    RemoveCutter(GetCutterSelection(kVrimUserCutterList), &m_Cutter, false);
    SetDesktopServices(m_pSavedServices);
    SetDialogTimerIntervalMs(0);
    SetDeviceLogFolder(CDV_Path());
    SetSleeper(nullptr);
    uitest::Flush();
  }

  // A peer on the loopback address sends one cut session of the blocks, then leaves.
  void SendFromPeer(const std::vector<std::string>& blocks)
  {
    CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerMobile);
    ASSERT_NE(server, nullptr);
    const int client = nettest::ConnectClient(server->GetPort());
    ASSERT_GE(client, 0);
    ASSERT_TRUE(RunMainQueueFor([&] { return server->IsConnected(); }, 3000));
    ASSERT_TRUE(nettest::SendAllBytes(client, nettest::Message("cutjob", nettest::SessionDocument("plotter", blocks, "P1"))));
    RunMainQueueFor([&] { return m_Alerts.GetAlerts().size() > m_nAlertsBefore; }, 3000);
    close(client);
    RunMainQueueFor([&] { return !server->IsConnected(); }, 3000);
  }

  CDV_VirtualSleeper m_Clock;
  CDV_DesktopServices* m_pSavedServices = nullptr;
  CDV_HeadlessDesktopServices m_Alerts;
  size_t m_nAlertsBefore = 0;
  RunCutter m_Cutter;
  FakeWorkspace m_Workspace;
  CDV_VrimCutUI m_Runner{&m_Workspace};
  CDV_LocalNetworkMemorySettings m_Settings;
  CDV_VrimLocalNetworkReceiver m_Receiver{&m_Settings};
};

TEST_F(NetworkCut, AJobFromALoopbackPeerAsksWhoSendsItAndCutsOnlyOnCut)
{
  ASSERT_TRUE(m_Receiver.StartLocalNetworkService(true));

  // Refuse: the question names the peer, the cutter and the job's size; nothing reaches the
  // cutter.
  m_Alerts.SetAlertAnswer(1);
  SendFromPeer({"IN;", "PU0,0;PD100,0;"});
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  const CDV_AlertRequest asked = m_Alerts.GetAlerts()[0];
  EXPECT_EQ(asked.title, "Cut from the Network");
  EXPECT_EQ(asked.message, "127.0.0.1 sends a cut for \"Test Plotter\": 2 command blocks, 17 bytes.\n\nCut it now?");
  EXPECT_TRUE(asked.customButton[0] && asked.customButton[1]);
  EXPECT_EQ(asked.buttonText[0], "Cut");
  EXPECT_EQ(asked.buttonText[1], "Refuse");
  EXPECT_EQ(m_Cutter.m_Sink.created, 0);
  EXPECT_TRUE(m_Cutter.m_Sink.writes.empty());

  // Cut: the peer's commands reach the cutter's port unchanged, and the run ends.
  m_nAlertsBefore = m_Alerts.GetAlerts().size();
  m_Alerts.SetAlertAnswer(0);
  SendFromPeer({"IN;", "PU0,0;PD100,0;"});
  ASSERT_TRUE(RunMainQueueFor([&] { return m_Cutter.m_Sink.deleted == 1; }, 3000));
  EXPECT_EQ(m_Alerts.GetAlerts().size(), 2u);
  EXPECT_EQ(m_Cutter.m_Sink.created, 1);
  std::string written;
  for (const std::string& write : m_Cutter.m_Sink.writes)
    written += write;
  EXPECT_EQ(written, "IN;PU0,0;PD100,0;");
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
}

TEST_F(CutRunner, LaserTraceFromTheCutWindowTracesThenReturnsToTheWindowAtStageOne)
{
  RegisterCutWindow(CDV_VrimCutDialogKind::Cut, {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                                                 "CDVNS_VrimCutSettingsWindowController", 2914});
  m_Cutter.m_Settings.m_nStage = 1;
  m_Workspace.m_vDialogAnswers = {kVrimCodeLaser, kDV_EndCancel};
  EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, 0));
  // The trace was sent with the laser on, then the cut window came back and its Cancel ended
  // the run.
  EXPECT_EQ(m_Cutter.m_Sink.laserAtSend, (std::vector<bool>{true}));
  EXPECT_EQ(m_Workspace.m_vDialogs.size(), 2u);
  EXPECT_EQ(Runner().GetRunFlags(), 0u);
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, LaserTraceAtStageZeroEndsAfterTheTraceAndTheNextCutHasNoLaser)
{
  RegisterCutWindow(CDV_VrimCutDialogKind::Cut, {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                                                 "CDVNS_VrimCutSettingsWindowController", 2914});
  m_Workspace.m_vDialogAnswers = {kVrimCodeLaser};
  Runner().StartCutCommand(&m_Cutter, 0);
  EXPECT_EQ(m_Workspace.m_vDialogs.size(), 1u);
  EXPECT_EQ(Runner().GetRunFlags(), uint64_t{CUTRUN_LASER_TRACE});
  m_Workspace.m_vDialogAnswers = {kDV_EndOK};
  Runner().StartCutCommand(&m_Cutter, 0);
  EXPECT_EQ(m_Cutter.m_Sink.laserAtSend, (std::vector<bool>{true, false}));
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 2);
}

TEST_F(CutRunner, LaserTraceCommandSendsOneJobOfTheEnabledColourGroups)
{
  for (int i = 0; i < 3; ++i)
    m_Workspace.m_vGroupShapes.emplace_back(vrimtest::NewRect(1 + i, 1, 2 + i, 2));
  m_Workspace.m_vGroupEnabled = {true, false, true};
  m_Workspace.m_vJobNames = {"A", "B"};
  EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, CUTRUN_LASER_TRACE));
  // No job building, no colour-job window: one job of the two enabled groups' objects.
  EXPECT_EQ(m_Workspace.m_nBuilds, 0);
  EXPECT_TRUE(m_Workspace.m_vColourJobs.empty());
  EXPECT_EQ(m_Cutter.m_Sink.objectsAtSend, (std::vector<size_t>{2}));
  EXPECT_EQ(m_Cutter.m_Sink.laserAtSend, (std::vector<bool>{true}));
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, PrintAndCutOfTwoSheetsSendsEachSheetThenEnds)
{
  RegisterCutWindow(CDV_VrimCutDialogKind::PrintAndCut,
                    {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                     "CDVNS_VrimHpglPrint2CutWindowController", 2152});
  m_Cutter.m_Mode = SendMode::Quiet;
  for (int32_t family : {45, 50})
  {
    m_Cutter.m_nCompanyId = family;
    m_Cutter.m_Settings.m_nSheetCounter = 1;
    m_Cutter.m_Settings.m_nSheetCount = 2;
    m_Cutter.m_Settings.m_nStage = 2;
    m_Workspace.m_vDialogs.clear();
    const int sendsBefore = m_Cutter.m_Sink.sends;
    const int deletedBefore = m_Cutter.m_Sink.deleted;
    Runner().StartCutCommand(&m_Cutter, CUTRUN_PRINT_AND_CUT);
    EXPECT_EQ(m_Cutter.m_Sink.sends - sendsBefore, 2) << family;
    EXPECT_EQ(m_Workspace.m_vDialogs.size(), 2u) << family;
    EXPECT_EQ(m_Cutter.m_Settings.m_nSheetCounter, 3) << family;
    // Each print-and-cut start sets the stage back to 0.
    EXPECT_EQ(m_Cutter.m_Settings.m_nStage, 0) << family;
    EXPECT_EQ(m_Cutter.m_Sink.deleted - deletedBefore, 1) << family;
  }
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
}

TEST_F(CutRunner, RepeatPromptAfterAPrintAndCutJobSendsItAgainOnTheSecondButton)
{
  RegisterCutWindow(CDV_VrimCutDialogKind::PrintAndCut,
                    {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                     "CDVNS_VrimHpglPrint2CutWindowController", 2152});
  m_Cutter.m_nCompanyId = 82;
  m_Cutter.m_Mode = SendMode::Quiet;
  m_Workspace.m_vPromptAnswers = {kDV_EndCancel, kDV_EndOK};
  Runner().StartCutCommand(&m_Cutter, CUTRUN_PRINT_AND_CUT);
  EXPECT_EQ(m_Cutter.m_Sink.sends, 2);
  EXPECT_EQ(m_Workspace.m_vMessages,
            (std::vector<std::string>{"3005/3081 1026 0,1196,0", "3005/3081 1026 0,1196,0"}));
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, MediaConfirmedDuringALaserTraceTracesAgainWithTheLaser)
{
  m_Cutter.m_Mode = SendMode::MediaOnce;
  m_Workspace.m_nPromptAnswer = kDV_EndOK;
  m_Workspace.m_vGroupShapes.emplace_back(vrimtest::NewRect(1, 1, 2, 2));
  m_Workspace.m_vGroupEnabled = {true};
  Runner().StartCutCommand(&m_Cutter, CUTRUN_LASER_TRACE);
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"3159/3160 528 1126,0,1125"}));
  EXPECT_EQ(m_Cutter.m_Sink.laserAtSend, (std::vector<bool>{true, true}));
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, PrintAndCutChosenInTheCutWindowStartsAtTheFirstSheet)
{
  RegisterCutWindow(CDV_VrimCutDialogKind::Cut, {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                                                 "CDVNS_VrimCutSettingsWindowController", 2914});
  RegisterCutWindow(CDV_VrimCutDialogKind::PrintAndCut,
                    {[](const CDV_VrimCutDialogRequest&) { return new StandInDialog; },
                     "CDVNS_VrimHpglPrint2CutWindowController", 2152});
  m_Cutter.m_Mode = SendMode::Quiet;
  m_Cutter.m_Settings.m_nSheetCounter = 7;
  m_Cutter.m_Settings.m_nStage = 1;
  m_Workspace.m_vDialogAnswers = {kVrimCodePrintAndCut, kDV_EndOK};
  Runner().StartCutCommand(&m_Cutter, 0);
  EXPECT_EQ(m_Workspace.m_vDialogs.size(), 2u);
  EXPECT_EQ(m_Cutter.m_Settings.m_nSheetCounter, 1);
  EXPECT_EQ(m_Cutter.m_Settings.m_nStage, 0);
  EXPECT_EQ(m_Cutter.m_Sink.sends, 1);
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, WithoutPrintAndCutModeFamilyEightyTwoAsksNothing)
{
  m_Cutter.m_nCompanyId = 82;
  Runner().StartCutCommand(&m_Cutter, CUTRUN_NO_CUT_DIALOG);
  EXPECT_EQ(m_Cutter.m_Sink.sends, 1);
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
  EXPECT_EQ(m_Cutter.m_Sink.deleted, 1);
}

TEST_F(CutRunner, AFamilysOwnWindowTakesThePlaceOfTheKindsAndAMissingLayoutIsReported)
{
  std::vector<std::string> made;
  const auto standIn = [&made](const char* name) {
    return [&made, name](const CDV_VrimCutDialogRequest&) -> CDV_Dialog* {
      made.emplace_back(name);
      return new StandInDialog;
    };
  };
  RegisterCutWindow(CDV_VrimCutDialogKind::CutterSettings, {standIn("common"), "CommonLayout", 2948});
  // A brand's family (its record registered at start-up; here one of the common answers under a
  // code of the test's own) has a layout of its own for the common window, another a window and an
  // id of its own in the common layout; family 82 has none.
  constexpr int32_t kOwnLayout = vrimtest::kTestFamilyCode;
  constexpr int32_t kOwnWindow = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits registered(kOwnLayout, TDV_VrimFamilyTraits{});
  const vrimtest::ScopedFamilyTraits ownWindow(kOwnWindow, TDV_VrimFamilyTraits{});
  RegisterFamilyCutWindow(kOwnLayout, CDV_VrimCutDialogKind::CutterSettings, {{}, "OwnLayout"});
  RegisterFamilyCutWindow(kOwnWindow, CDV_VrimCutDialogKind::CutterSettings, {standIn("own"), nullptr, 3001});
  struct Case
  {
    int32_t family;
    std::string window;
    const char* factory;
  };
  const Case cases[] = {{kOwnLayout, "OwnLayout 2948", "common"},
                        {kOwnWindow, "CommonLayout 3001", "own"},
                        {82, "CommonLayout 2948", "common"}};
  for (const Case& c : cases)
  {
    // The cutter's settings command, as the cut settings send it.
    m_Cutter.m_nCompanyId = c.family;
    m_Workspace.m_vDialogs.clear();
    made.clear();
    m_Workspace.m_nDialogCode = -1;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Runner().StartCutCommand(&m_Cutter, CUTRUN_SETTINGS_ONLY)) << c.family;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_Workspace.m_vDialogs, (std::vector<std::string>{c.window})) << c.family;
    EXPECT_EQ(made, (std::vector<std::string>{c.factory})) << c.family;
    const std::string layout = c.window.substr(0, c.window.find(' '));
    EXPECT_NE(said.find("\"" + layout + "\" could not be shown"), std::string::npos) << said;
  }
  // Registered with nothing filled, a family's own window is gone; so is the kind's without a
  // factory.
  RegisterFamilyCutWindow(kOwnLayout, CDV_VrimCutDialogKind::CutterSettings, {});
  EXPECT_EQ(FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, kOwnLayout).m_pszLayout, std::string("CommonLayout"));
  EXPECT_TRUE(IsCutWindowLayout(CDV_VrimCutDialogKind::CutterSettings, "CommonLayout"));
  EXPECT_FALSE(IsCutWindowLayout(CDV_VrimCutDialogKind::CutterSettings, "OwnLayout"));
  EXPECT_FALSE(IsCutWindowLayout(CDV_VrimCutDialogKind::TestCut, "CommonLayout"));
  RegisterCutWindow(CDV_VrimCutDialogKind::CutterSettings, {});
  EXPECT_FALSE(FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, 82).m_Factory);
  EXPECT_TRUE(FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, kOwnWindow).m_Factory);
}

}  // namespace

}  // namespace cut_runner_test
