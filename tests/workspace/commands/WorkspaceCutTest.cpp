#include <QtWidgets/QAbstractButton>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/ObjectTestShapes.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_MessageBox.h"
#include "ui/native/CDVNS_Controllers.h"
#include "support/ScopedFamilyTraits.h"

namespace workspace_cut_test {

using namespace cmdtest;

namespace {

class WorkspaceCut : public CommandTest
{
};

TEST_F(WorkspaceCut, CutCommandsWithoutACutterOpenTheCutterManagerAndSendNothing)
{
  for (int64_t code : {DV_FourCC("zUvo"), DV_FourCC("mP2c"), DV_FourCC("mClz"), DV_FourCC("mCtS")})
  {
    m_vWindows.clear();
    EXPECT_TRUE(m_Workspace.OnCommand(code));
    EXPECT_EQ(m_vWindows, (std::vector<std::string>{"CDVNS_VrimCutterManagerWindowController 2941"})) << code;
    EXPECT_TRUE(m_pRunner->m_vCalls.empty()) << code;
  }
  EXPECT_FALSE(m_Workspace.OnCutDesign());
}

TEST_F(WorkspaceCut, CutCommandsHandTheCurrentCutterAndTheirCommandToTheRunner)
{
  FakeCutter cutter(12);
  SetCurrent(&cutter);
  for (const char* code : {"zUvo", "mP2c", "mClz", "mCtS"})
    EXPECT_TRUE(m_Workspace.OnCommand(CodeOf(code))) << code;
  EXPECT_EQ(m_pRunner->m_vCalls, (std::vector<std::string>{"cut 12 0", "cut 12 1", "cut 12 2", "cut 12 2048"}));
  EXPECT_TRUE(m_vWindows.empty());
  EXPECT_TRUE(m_Workspace.OnCutDesign());
  EXPECT_FALSE(m_Workspace.OnCutterSettings());  // answers 0 either way
}

TEST_F(WorkspaceCut, CalibrateNeedsACutterAndCalibrateOriginOnlyAFamilyThatCalibratesItsOrigin)
{
  EXPECT_FALSE(m_Workspace.OnCalibrate());
  EXPECT_FALSE(m_Workspace.OnCalibrateOrigin());
  EXPECT_TRUE(m_vWindows.empty());  // no cutter manager for these two
  EXPECT_TRUE(m_pRunner->m_vCalls.empty());

  // A brand's two machines (their records registered at start-up; here under codes of the test's
  // own): the first without an origin calibration, the second with one.
  constexpr int32_t kFirstCode = vrimtest::kTestFamilyCode, kSecondCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits first(kFirstCode, {});
  const vrimtest::ScopedFamilyTraits second(kSecondCode, {.m_bCalibratesOrigin = true});
  FakeCutter firstCutter(kFirstCode);
  SetCurrent(&firstCutter);
  EXPECT_FALSE(m_Workspace.OnCalibrateOrigin());
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Calibrate Origin|This option is for the Tamber vantor2 only"}));
  EXPECT_TRUE(m_Workspace.OnCalibrate());

  FakeCutter secondCutter(kSecondCode);
  SetCurrent(&secondCutter);
  EXPECT_TRUE(m_Workspace.OnCalibrateOrigin());
  EXPECT_EQ(m_pRunner->m_vCalls, (std::vector<std::string>{"calibrate 9201", "origin 9202"}));
  EXPECT_EQ(m_Alerts.GetAlerts().size(), 1u);
}

// Calibrate Origin asks the family's record alone: a code no family uses runs it once its record
// says so, and gets the notice again without the record.
TEST_F(WorkspaceCut, CalibrateOriginRunsForAFamilyWhoseRecordSaysSo)
{
  constexpr int32_t kSampleCode = 9102;
  ASSERT_TRUE(RegisterCutterFamily(kSampleCode, {.m_bCalibratesOrigin = true}));
  FakeCutter sample(kSampleCode);
  SetCurrent(&sample);
  EXPECT_TRUE(m_Workspace.OnCalibrateOrigin());
  UnregisterCutterFamily(kSampleCode);
  EXPECT_FALSE(m_Workspace.OnCalibrateOrigin());
  EXPECT_EQ(m_pRunner->m_vCalls, (std::vector<std::string>{"origin 9102"}));
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Calibrate Origin|This option is for the Tamber vantor2 only"}));
}

TEST_F(WorkspaceCut, DeviceErrorsShowTheirMessages)
{
  struct Case
  {
    int64_t error;
    int text;  // 0: nothing shown
  };
  const Case cases[] = {{0, 0},     {1, 3002},  {2, 3004},  {3, 3003},  {4, 3083},  {12, 3002}, {17, 3073},
                        {20, 3082}, {21, 3083}, {22, 3093}, {26, 3153}, {27, 3083}, {30, 3204}, {31, 3083},
                        {32, 3238}, {33, 3083}};
  for (const Case& c : cases)
  {
    SDV_DeviceErrorMessage message = GetDeviceErrorMessage(c.error);
    EXPECT_EQ(message.textId, c.text) << c.error;
    const size_t before = m_Alerts.GetAlerts().size();
    m_Workspace.ReportDeviceError(5, c.error, nullptr);
    const std::vector<CDV_AlertRequest> alerts = m_Alerts.GetAlerts();
    if (c.text == 0)
    {
      EXPECT_EQ(alerts.size(), before) << c.error;
      continue;
    }
    ASSERT_EQ(alerts.size(), before + 1) << c.error;
    ASSERT_FALSE(Text(c.text).empty());
    EXPECT_EQ(alerts.back().title, Text(10000)) << c.error;
    EXPECT_EQ(alerts.back().message, Text(c.text)) << c.error;
    EXPECT_EQ(alerts.back().style, kDV_MessageBoxErrorStyle) << c.error;
  }
  // Error 6 is the cancelled notice; 18 and 19 are the not-found windows.
  m_Workspace.ReportDeviceError(5, 6, nullptr);
  EXPECT_EQ(m_Alerts.GetAlerts().back().message, Text(3000));
  EXPECT_EQ(m_Alerts.GetAlerts().back().style, 1025u);
  m_Workspace.ReportDeviceError(107, 19, nullptr);
  EXPECT_EQ(m_Workspace.m_vNotFound, (std::vector<int32_t>{107}));
}

TEST_F(WorkspaceCut, NotFoundWindowFollowsTheFamilyAndTheConnection)
{
  struct Case
  {
    int32_t family;
    bool tcp;
    const char* windowClass;
  };
  // A family whose traits name a not-found kind of their own, whose layout its brand registers:
  // here the network window's layout stands for it, shown for a cutter on USB.
  ASSERT_TRUE(
      RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Silhouette, kVrimCutterNotFoundTcpWindowClass));
  constexpr int32_t kOwnKindCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits ownKind(kOwnKindCode,
                                             {.m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Silhouette});
  // A brand's family whose record names the network window (registered at start-up; here under a
  // code of the test's own).
  const vrimtest::ScopedFamilyTraits network(vrimtest::kTestFamilyCode,
                                             {.m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Network});
  const Case cases[] = {{kOwnKindCode, false, kVrimCutterNotFoundTcpWindowClass},
                        {vrimtest::kTestFamilyCode, false, kVrimCutterNotFoundTcpWindowClass},
                        {12, true, kVrimCutterNotFoundTcpWindowClass},
                        {12, false, kDV_CutterNotFoundController}};
  CDV_VrimWorkspaceDialog5 workspace;  // the real not-found windows
  for (const Case& c : cases)
  {
    FakeCutter cutter(c.family);
    cutter.m_Settings.m_nLastConnection = c.tcp ? kVrimLastTcp : kVrimLastUsb;
    SetCurrent(&cutter);
    std::string shown;
    const int64_t code = uitest::RunModal(
        [&] {
          workspace.ReportDeviceError(c.family, 19, nullptr);
          return int64_t(0);
        },
        [&] {
          if (CDVNS_WindowController* window = uitest::ModalController())
          {
            shown = window->windowNibName().toStdString();
            for (QAbstractButton* button : uitest::ModalWindow()->findChildren<QAbstractButton*>())
              if (button->property("tag").toLongLong() == kDV_EndOK)
                button->click();
          }
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(shown, c.windowClass) << c.family;
    uitest::Flush();
    SetCurrent(nullptr);
  }
  RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Silhouette, nullptr);
}

TEST_F(WorkspaceCut, MatTasksRunTheDeviceOnAThreadAndReportItsErrors)
{
  FakeCutter cutter(12);
  SetCurrent(&cutter);
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mMTl")));
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mMTu")));
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mMTt")));
  EXPECT_EQ(cutter.m_vLog, (std::vector<std::string>{"load", "unload", "toggle"}));
  EXPECT_EQ(cutter.m_nDevicesMade, 3);
  EXPECT_FALSE(m_Workspace.IsMatDeviceBusy());
  EXPECT_TRUE(m_Alerts.GetAlerts().empty());

  // A port that does not open is reported as error 19 (the not-found window).
  cutter.m_bConnect = false;
  EXPECT_TRUE(m_Workspace.OnToggleMat());
  EXPECT_EQ(m_Workspace.m_vNotFound, (std::vector<int32_t>{12}));
  // A refused mat operation shows its error's message.
  cutter.m_bConnect = true;
  cutter.m_nMatError = 21;
  EXPECT_TRUE(m_Workspace.OnLoadUnloadMat(1));
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, Text(3083));
  EXPECT_EQ(cutter.m_vLog.back(), "load");
}

TEST_F(WorkspaceCut, ToggleWhileATaskHoldsTheDeviceDoesNothing)
{
  FakeCutter cutter(12);
  SetCurrent(&cutter);
  int nested = -1;
  // While the first task talks to its device, the main thread (still serving its queue behind
  // the please-wait window) gets a second toggle.
  cutter.m_onConnect = [&] {
    GetMainQueue().PostSync([&] { nested = m_Workspace.OnCommand(DV_FourCC("mMTt")) && m_Workspace.IsMatDeviceBusy(); });
  };
  EXPECT_TRUE(m_Workspace.OnToggleMat());
  EXPECT_EQ(nested, 1);  // taken as a command, nothing started
  EXPECT_EQ(cutter.m_nDevicesMade, 1);
  EXPECT_EQ(cutter.m_vLog, (std::vector<std::string>{"toggle"}));
}

TEST_F(WorkspaceCut, MatTaskWithoutACutterOpensTheCutterManager)
{
  EXPECT_FALSE(m_Workspace.OnToggleMat());
  EXPECT_EQ(m_vWindows, (std::vector<std::string>{"CDVNS_VrimCutterManagerWindowController 2941"}));
}

TEST_F(WorkspaceCut, RunnerWindowsGoThroughTheWorkspace)
{
  CDV_VrimCutWorkspace* host = m_Workspace.GetCutHost();
  std::vector<std::string> shown;
  // The cut settings' windows, as start-up registers them with the runner.
  RegisterCutSettingsDialogs();
  // Test cuts have a window only for a family whose record makes the test cut a window of its
  // own (a brand registers such a record); others end with code 0 unshown.
  constexpr int32_t kNoTestCutCode = vrimtest::kTestFamilyCode, kTestCutCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits noTestCut(kNoTestCutCode, {});
  const vrimtest::ScopedFamilyTraits testCut(kTestCutCode, {.m_bTestCutEndsCutWindow = true});
  FakeCutter plain(kNoTestCutCode);
  SetCurrent(&plain);
  auto* runner = new CDV_VrimCutUI(host);
  m_Workspace.SetCutRunner(runner);
  runner->StartCalibrate(&plain);  // the runner now holds the cutter of the run
  EXPECT_EQ(host->RunCutDialog(new RecordedWindow(&shown), "CDVNS_VrimCutterTestCutWindowController", 2971), 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(host->RunCutDialog(nullptr, "CDVNS_VrimCutSettingsWindowController", 2914), 0);
  EXPECT_EQ(host->RunCutDialog(new RecordedWindow(&shown), "CDVNS_VrimCutSettingsWindowController", 2914), kDV_EndOK);
  EXPECT_EQ(shown, (std::vector<std::string>{"CDVNS_VrimCutSettingsWindowController 2914"}));
  FakeCutter withTestCut(kTestCutCode);
  SetCurrent(&withTestCut);
  runner->StartCalibrate(&withTestCut);
  EXPECT_EQ(host->RunCutDialog(new RecordedWindow(&shown), "CDVNS_VrimCutterTestCutWindowController", 2971), kDV_EndOK);
  EXPECT_EQ(shown.back(), "CDVNS_VrimCutterTestCutWindowController 2971");
  // A failed send's status is the device error report.
  host->ShowCutStatus(kNoTestCutCode, 21);
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, Text(3083));
  host->ShowCutStatus(kNoTestCutCode, 0);
  EXPECT_EQ(m_Alerts.GetAlerts().size(), 1u);
  ClearCutWindows();
}

// A record of the run kept on an object.
struct RunData : CDV_VrimObjectExtension
{
  CDV_VrimObjectExtension* Copy() const override { return new RunData; }
};

TEST_F(WorkspaceCut, EndOfARunDropsTheProgressAndThePagesRunData)
{
  CDV_VrimDocument* document = AddDocument(1);
  CDV_VrimObject* shape = vrimtest::NewRect(1, 1, 2, 2);
  document->GetCurrentPage()->GetRoot()->AddChild(shape);
  shape->SetExtension(new RunData);
  CDV_VrimCutWorkspace* host = m_Workspace.GetCutHost();
  host->SetProgress(new CDV_VrimProgressDialog(host, m_pRunner));
  ASSERT_NE(host->GetProgress(), nullptr);
  host->OnCutRunEnded();
  EXPECT_EQ(host->GetProgress(), nullptr);
  EXPECT_EQ(shape->GetExtension(), nullptr);
}

TEST_F(WorkspaceCut, SettingsWindowRedrawsTheMatWhenMarksAreShown)
{
  CDV_VrimCutWorkspace* host = m_Workspace.GetCutHost();
  std::vector<std::string> shown;
  RegisterCutSettingsDialogs();
  // A family's own layout of the settings window, registered for its code as a brand does (a code
  // of the test's own).
  constexpr int32_t kOwnLayoutFamily = 9103;
  RegisterFamilyCutWindow(kOwnLayoutFamily, CDV_VrimCutDialogKind::CutterSettings,
                          {{}, "CDVNS_TestCutterSettingsWindowController_Own"});
  const bool kept = ApplicationSettings().GetBool("doc_show_reg_marks");
  for (const char* layout :
       {"CDVNS_VrimCutterSettingsWindowController", "CDVNS_TestCutterSettingsWindowController_Own"})
    for (bool marks : {false, true})
    {
      ApplicationSettings().SetBool("doc_show_reg_marks", marks);
      m_Workspace.m_vRedraws.clear();
      EXPECT_EQ(host->RunCutDialog(new RecordedWindow(&shown), layout, 2948), kDV_EndOK);
      EXPECT_EQ(m_Workspace.m_vRedraws, marks ? std::vector<int64_t>{0} : std::vector<int64_t>{}) << layout << marks;
      // Other windows never redraw.
      host->RunCutDialog(new RecordedWindow(&shown), "CDVNS_VrimHpglCalibrateWindowController", 2155);
      EXPECT_EQ(m_Workspace.m_vRedraws.size(), marks ? 1u : 0u) << layout;
    }
  ApplicationSettings().SetBool("doc_show_reg_marks", kept);
  EXPECT_EQ(shown.size(), 8u);
  ClearCutWindows();
}

}  // namespace

}  // namespace workspace_cut_test
