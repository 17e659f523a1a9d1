// Fixtures of the print-and-cut wizard tests: an HP-GL device that records the wizards' calls
// instead of talking to a machine, a mark set that records what it is handed, a cutter with one
// settings record, a workspace that records messages and failure reports, and a document with
// one page; the windows the cut runner asks to show, recorded, and the laser calibration walked
// through its pages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Sleeper.h"
#include "support/FakeEditingHost.h"
#include "ui/CDV_Dialog.h"

namespace wiztest {

inline std::string Point(double x, double y)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.1f,%.1f", x, y);
  return text;
}

class RecordingMarks : public CDV_VrimRegMarksBase
{
public:
  using CDV_VrimRegMarksBase::CDV_VrimRegMarksBase;
  void SetMeasuredTL(double x, double y) override { m_vCalls.push_back("TL " + Point(x, y)); }
  void SetMeasuredTR(double x, double y) override { m_vCalls.push_back("TR " + Point(x, y)); }
  void SetMeasuredBL(double x, double y) override { m_vCalls.push_back("BL " + Point(x, y)); }
  void SetMeasuredBR(double x, double y) override { m_vCalls.push_back("BR " + Point(x, y)); }
  void ComputeCorrection(CDV_VrimDocument*) override
  {
    m_vCalls.push_back("compute");
    ++m_nComputed;
  }
  std::vector<std::string> m_vCalls;
  int m_nComputed = 0;
};

class WizardCutter : public devtest::TestCutter
{
public:
  WizardCutter() : m_Marks(this) {}
  CDV_VrimRegMarksBase* GetRegMarks() override { return &m_Marks; }
  int32_t GetCompanyId() override { return m_nFamily; }
  RecordingMarks m_Marks;
  int32_t m_nFamily = 12;
};

// The calls a wizard makes on its device, in order.
class RecordingDevice : public CDV_VrimDeviceHpgl
{
public:
  explicit RecordingDevice(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_vCalls.push_back("open");
    return m_bOpens;
  }
  bool BuildHeader() override
  {
    m_vCalls.push_back("begin");
    return true;
  }
  void Flush() override { m_strCommands = ""; }
  void MoveToPosition(int64_t x, int64_t y) override
  {
    m_vCalls.push_back("blade " + std::to_string(x) + "," + std::to_string(y));
    m_nHeadX = x, m_nHeadY = y;
  }
  void MoveToStart(int64_t x, int64_t y) override
  {
    m_vCalls.push_back("laser " + std::to_string(x) + "," + std::to_string(y));
    m_nHeadX = x, m_nHeadY = y;
  }
  void Finish(uint64_t flags) override { m_vCalls.push_back("finish " + std::to_string(flags)); }
  bool Close() override
  {
    m_vCalls.push_back("close");
    return true;
  }
  void SendCommandTerminator() override { m_vCalls.push_back("keepalive"); }
  bool ResetDevice() override
  {
    m_vCalls.push_back("reset");
    return true;
  }
  bool SearchMarks(CDV_VrimRegMarksBase*) override
  {
    m_vCalls.push_back("search");
    m_bSearchReported = m_pProgress != nullptr;
    return m_bFinds;
  }
  bool ReadMarks(CDV_VrimRegMarksBase*) override
  {
    m_vCalls.push_back("read");
    return m_bReads;
  }
  bool m_bOpens = true;
  bool m_bFinds = true;
  bool m_bReads = true;
  bool m_bSearchReported = false;  // the search had a progress object to report to
  std::vector<std::string> m_vCalls;
};

// A cutter whose run makes a recording device (the cut runner's tests).
class DeviceCutter : public WizardCutter
{
public:
  CDV_VrimDevice* CreateDevice() override { return new RecordingDevice(this); }
};

class RecordingWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  int64_t ShowMessage(int titleId, int textId, uint64_t) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId));
    return kDV_EndOK;
  }
  void ReportDeviceError(int32_t company, uint64_t error, void* window) override
  {
    m_vReports.push_back(std::to_string(company) + "/" + std::to_string(error));
    m_pReportWindow = window;
  }
  void ReportPrintAndCutNotFound(const std::string& model, void* window) override
  {
    m_vReports.push_back("print and cut without the " + model);
    m_pReportWindow = window;
  }
  bool PrintDocument(CDV_VrimDocument*) override
  {
    ++m_nPrints;
    return true;
  }
  // Each end told: the window, its code and whether it had ended by then.
  void OnDialogEnded(CDV_Dialog* dialog, int64_t code) override
  {
    m_vEnded.push_back({dialog, code, dialog != nullptr && dialog->IsEnded()});
  }
  struct Ended
  {
    CDV_Dialog* dialog;
    int64_t code;
    bool endedBefore;
  };
  std::vector<Ended> m_vEnded;
  std::vector<std::string> m_vMessages;
  std::vector<std::string> m_vReports;
  void* m_pReportWindow = nullptr;
  int m_nPrints = 0;
};

// A run: cutter, device, document with one page, workspace and run record.
struct WizardRun
{
  WizardRun()
  {
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
    m_Workspace.m_pDocument = &m_Document;
  }
  WizardCutter m_Cutter;
  RecordingDevice m_Device{&m_Cutter};
  CDV_VrimDocument m_Document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
  RecordingWorkspace m_Workspace;
  CDV_VrimPrint2CutMarks m_Record;
};

// A wizard's run with the laser 10 units right of and 20 units above the blade (the calibration
// offsets), set back to zero at the end.
class LaserOffsetRunTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetCalibrationOffsetX(10);
    SetCalibrationOffsetY(20);
  }
  void TearDown() override
  {
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  WizardRun run;
};

// A laser calibration's run: the device's pauses pass on a clock of the test's own, and the
// calibration offsets and the device's cross offsets start at zero and end at zero again.
class CalibrationRunTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetSleeper(&m_Clock);
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
    run.m_Device.m_nCrossOffsetX = 0;
    run.m_Device.m_nCrossOffsetY = 0;
  }
  void TearDown() override
  {
    SetSleeper(nullptr);
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  CDV_VirtualSleeper m_Clock;
  WizardRun run;
};

// Records the windows the cut runner asks the workspace to show instead of showing them: for
// each, what m_Name tells of the window (the test's name for its class), its layout and its id.
class RunnerWindowWorkspace : public RecordingWorkspace
{
public:
  int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId) override
  {
    m_vWindows.push_back((m_Name ? m_Name(dialog) : std::string("window")) + " " + (windowClass ? windowClass : "") +
                         " " + std::to_string(dialogId));
    delete dialog;
    return m_nAnswer;
  }
  std::function<std::string(CDV_Dialog*)> m_Name;
  std::vector<std::string> m_vWindows;
  int64_t m_nAnswer = kDV_EndCancel;
};

// The windows the runner asked the workspace to show, named by `name`, when `open` ran it for a
// cutter of the family with the marks read in the mark mode (1 by hand, 2 by the machine).
inline std::vector<std::string> OpenRunnerWindows(int32_t family, int64_t markMode,
                                                  std::function<std::string(CDV_Dialog*)> name,
                                                  const std::function<void(CDV_VrimCutUI&, CDV_VrimCutter*)>& open)
{
  DeviceCutter cutter;
  cutter.m_nFamily = family;
  cutter.m_Settings.m_nMarkMode = markMode;
  CDV_VrimDocument document{nullptr};
  RunnerWindowWorkspace workspace;
  workspace.m_pDocument = &document;
  workspace.m_Name = std::move(name);
  CDV_VrimCutUI runner(&workspace);
  open(runner, &cutter);
  return workspace.m_vWindows;
}

// The cut window's print-and-cut buttons for a cutter of the family with manual marks: the
// runner's print-and-cut command, then its calibration; the windows it asked the workspace to
// show, named by `name`.
inline std::vector<std::string> OpenPrintCutWindows(int32_t family, std::function<std::string(CDV_Dialog*)> name)
{
  return OpenRunnerWindows(family, 1, std::move(name), [](CDV_VrimCutUI& runner, CDV_VrimCutter* cutter) {
    runner.StartCutCommand(cutter, CUTRUN_PRINT_AND_CUT);
    runner.StartCalibrate(cutter);
  });
}

// The calibration entry for a cutter of the family whose machine reads the marks itself; the
// windows the runner asked the workspace to show, named by `name`.
inline std::vector<std::string> OpenAutoMarkWindows(int32_t family, std::function<std::string(CDV_Dialog*)> name)
{
  return OpenRunnerWindows(family, 2, std::move(name),
                           [](CDV_VrimCutUI& runner, CDV_VrimCutter* cutter) { runner.StartCalibrate(cutter); });
}

// Walks a laser calibration through its pages: the intro, the blade page with the blade at
// (500, 400), the cross, the laser page with the tool moved by (dx, dy), then OK.
template <class Calibration>
void WalkCalibration(Calibration& dialog, RecordingDevice& device, int64_t dx, int64_t dy)
{
  dialog.OnInitControls();
  dialog.OnNext();
  device.m_nHeadX = 500;
  device.m_nHeadY = 400;
  dialog.OnNext();
  device.m_nHeadX += dx;
  device.m_nHeadY += dy;
  dialog.OnNext();
}

// A laser calibration's blade page keeps the machine awake from the intro on, and Next there
// sends the blade back to the spot the head stands at (500, 400).
template <class Calibration>
void ExpectKeepAliveAndTheBladeBackAtItsSpot(Calibration& dialog, RecordingDevice& device)
{
  dialog.OnInitControls();
  dialog.OnNext();
  EXPECT_TRUE(dialog.IsKeepAliveStarted());
  dialog.OnKeepAliveTick();
  device.m_nHeadX = 500;
  device.m_nHeadY = 400;
  device.m_vCalls.clear();
  dialog.OnNext();
  ASSERT_FALSE(device.m_vCalls.empty());
  EXPECT_EQ(device.m_vCalls.back(), "blade 500,400");
}

}  // namespace wiztest
