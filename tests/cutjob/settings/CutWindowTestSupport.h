// Fixtures of the cut settings window tests: a cutter whose device is the real HP-GL device on the
// capture port, a workspace whose document has one page and whose messages are recorded, a
// runner that records its cut window's end codes, and a helper that acts inside a modal window.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "UiTestSupport.h"
#include "cutjob/runner/RunnerTestSupport.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "support/FakeEditingHost.h"
#include "document/CDV_VrimPage.h"
#include "document/ObjectTestShapes.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "ui/CDV_DialogTimer.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace cuttest {

inline std::string Code(int64_t code)
{
  char text[5];
  DV_FourCCToText(code, text);
  return text;
}

// The tagged controls of the innermost modal window (shared with the runner's window tests).
using runnertest::Button;
using runnertest::Tagged;

// Runs `action` once, inside the first modal window of the class, from a timer (a window of
// another class left open half a minute instead fails the test: uitest::WhenWindowShown).
inline void WhenShown(const char* windowClass, std::function<void()> action)
{
  uitest::WhenWindowShown(windowClass, std::move(action), 1);
}

// The HP-GL device of the run: its real command building, the capture port.
class CaptureDevice : public CDV_VrimDeviceHpgl
{
public:
  CaptureDevice(CDV_VrimCutter* cutter, std::vector<std::string>* sink) : m_pSink(sink)
  {
    m_pCutter = cutter;
    m_pPort = &m_Capture;
  }
  ~CaptureDevice() override
  {
    CDV_VrimDeviceHpgl::Close();
    m_pPort = nullptr;
    if (m_pSink)
      for (const std::string& w : m_Capture.m_vWrites)
        m_pSink->push_back(w);
  }
  devtest::CapturePort m_Capture;
  std::vector<std::string>* m_pSink;
};

// A cutter of the plain HP-GL family kind with a settings record the test shapes.
class CaptureCutter : public devtest::TestCutter
{
public:
  CaptureCutter()
  {
    m_nCompanyId = 5;
    m_vecSubModelNames.push_back(new CDV_String("Model"));
  }
  CDV_VrimDevice* CreateDevice() override
  {
    ++m_nDevices;
    return new CaptureDevice(this, &m_vWrites);
  }
  std::string Taken() const
  {
    std::string all;
    for (const std::string& w : m_vWrites)
      all += w;
    return all;
  }
  std::vector<std::string> m_vWrites;
  int m_nDevices = 0;
};

// The workspace of the runner: its document has one page, and every message is recorded (and
// answered with m_nAnswer).
class CutWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  CutWorkspace()
  {
    m_pDocument = &m_Document;
    m_Document.AddPage(new CDV_VrimPage(&m_Document));
    m_Document.m_nOrientation = kVrimOrientationHorizontal;
  }
  int64_t ShowMessage(int titleId, int textId, uint64_t style) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId) + " " + std::to_string(style));
    return m_nAnswer;
  }
  int64_t ShowMessageText(int titleId, const std::string& text, uint64_t style) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/\"" + text + "\" " + std::to_string(style));
    return m_nAnswer;
  }
  // Adds a rectangle (inches) to the page.
  void AddRect(double left, double top, double width, double height)
  {
    m_Document.GetCurrentPage()->AddObject(vrimtest::NewRect(left, top, width, height), 0, nullptr);
  }

  CDV_VrimDocument m_Document{nullptr};
  std::vector<std::string> m_vMessages;
  int64_t m_nAnswer = kDV_EndOK;
};

// A runner that records the end codes of its cut window.
class RecordingRunner : public CDV_VrimCutUI
{
public:
  using CDV_VrimCutUI::CDV_VrimCutUI;
  bool OnCutDialogClosed(int64_t code) override
  {
    m_vCodes.push_back(code);
    return m_bPassOn ? CDV_VrimCutUI::OnCutDialogClosed(code) : CDV_VrimCutUI::OnCutDialogClosed(kDV_EndCancel);
  }
  std::vector<int64_t> m_vCodes;
  bool m_bPassOn = false;
};

// The window over a workspace with a one-inch square, a device of the cutter and the virtual clock.
class CutWindowFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(InstallCutSettingsWindows());
    RegisterObjectPreviewPeers();
    SetSleeper(&m_Clock);
    SetDeviceLogFolder(CDV_Path(m_Dir.Str()));
    SetDialogTimerIntervalMs(25);
    ClearCutWindows();
    RegisterCutSettingsDialogs();
    m_Workspace.AddRect(1, 1, 1, 1);
  }
  void TearDown() override
  {
    m_pDevice.reset();
    ClearCutWindows();
    SetDialogTimerIntervalMs(0);
    SetDeviceLogFolder(CDV_Path());
    SetSleeper(nullptr);
    uitest::Flush();
  }
  // A window over the fixture's workspace, with a device of the cutter and the page's objects.
  template <class Dialog = CDV_VrimCutSettings2Dialog>
  std::unique_ptr<Dialog> MakeWindow(CDV_VrimCutter& cutter)
  {
    m_pDevice.reset(cutter.CreateDevice());
    m_Workspace.PrepareCutJobs(&cutter, &m_Jobs);
    return std::make_unique<Dialog>(&m_Workspace, &m_Workspace.m_Document, &m_Jobs, m_pDevice.get());
  }
  // The runner's request of a family's cut step over the fixture's workspace, with a device of the
  // fixture's cutter (given the family's code) and the page's objects.
  CDV_VrimCutDialogRequest FamilyCutRequest(int32_t family)
  {
    m_Cutter.m_nCompanyId = family;
    m_pDevice.reset(m_Cutter.CreateDevice());
    m_Workspace.PrepareCutJobs(&m_Cutter, &m_Jobs);
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = family;
    request.m_pWorkspace = &m_Workspace;
    request.m_pDocument = &m_Workspace.m_Document;
    request.m_pJobList = &m_Jobs;
    request.m_pDevice = m_pDevice.get();
    return request;
  }
  int64_t Run(CDV_Dialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunModal(
        [&] { return dialog.DoModal(GetAppInstance(), kVrimCutSettingsWindowClass, nullptr, kVrimCutSettingsDialogId, nullptr); },
        action);
  }
  // What the window's general pane shows: its view controller's class and, for the tag of one of
  // its lists, the list's entry count and first entry; the window is then cancelled.
  struct PaneShown
  {
    int64_t m_nCode = 0;
    std::string m_strController;
    int m_nEntries = -1;
    std::string m_strFirst;
  };
  PaneShown ShowGeneralPane(CDV_VrimCutSettings2Dialog& window, const char* listTag)
  {
    PaneShown shown;
    shown.m_nCode = Run(window, [&] {
      if (CDV_Dialog* pane = window.GetGeneralPane())
        if (CDVNS_ControllerBase* native = pane->GetNativeControllerOf())
          shown.m_strController = native->GetClassName().toStdString();
      if (listTag != nullptr)
        if (auto* list = qobject_cast<QComboBox*>(Tagged(listTag)))
        {
          shown.m_nEntries = list->count();
          shown.m_strFirst = list->itemText(0).toStdString();
        }
      Button("not!")->click();
    });
    return shown;
  }

  vrimtest::TempDir m_Dir;
  CDV_VirtualSleeper m_Clock;
  CaptureCutter m_Cutter;
  CutWorkspace m_Workspace;
  CDV_VrimCutJobList m_Jobs;
  std::unique_ptr<CDV_VrimDevice> m_pDevice;
};

}  // namespace cuttest
