// The control groups' tests: a host window over a layout with every tag of the two groups, a
// cutter with one or two sub-models whose capability words the test sets, a device whose
// connection test the test releases, and a port enumerator that lists what the test gives it.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "ui/CDV_Dialog.h"

namespace grouptest {

inline constexpr const char* kHostWindowClass = "CDVNS_TestCutGroupsWindowController";

// Writes the host layout (every tag of the groups, with OK and Cancel) and declares its class.
void InstallHostLayout(uitest::LayoutFolder& folder);

class TestSettings : public CDV_VrimCutterSettings
{
public:
  TestSettings(CDV_VrimCutter* cutter, const char* model);
  void FillQualityList(CDV_ControlDropList* list) override;
};

class TestCutter : public CDV_VrimCutter
{
public:
  // One sub-model per name.
  explicit TestCutter(const std::vector<std::string>& models = {"Model A"});
  ~TestCutter() override;
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return GetSettingsAt(size_t(m_nSubModelIndex)); }
  int32_t GetCompanyId() override { return m_nCompanyId; }
  CDV_VrimUsbIdList* CreateUsbIdList() override;

  TestSettings& Settings(size_t index = 0) { return *m_vecOwned[index]; }
  // The USB ids the cutter names (none: no filter).
  std::vector<std::pair<int64_t, int64_t>> m_UsbIds;

private:
  std::vector<std::unique_ptr<TestSettings>> m_vecOwned;
};

// A device whose connection test waits until the test releases it, or until the test's Cancel.
class BlockingDevice : public CDV_VrimDevice
{
public:
  explicit BlockingDevice(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
  bool TestConnection(CDV_VrimDocument* document) override;
  void Release();
  int Calls();
  // The last test ended on Cancel, not released.
  bool SawCancel();

private:
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_bReleased = false;
  bool m_bSawCancel = false;
  int m_nCalls = 0;
};

// Lists copies of the records the test gives it, for the kinds asked.
class FakeEnumerator : public CDV_VrimPortEnumerator
{
public:
  FakeEnumerator();
  ~FakeEnumerator() override;
  bool ListPorts(CDV_VrimDevicePortList& list, uint32_t kind) override;
  void AddSerial(const char* path, const char* name);
  void AddPrinter(const char* queue);

  std::vector<CDV_VrimDevicePort> m_Serial;
  std::vector<CDV_VrimDevicePort> m_Printers;
  std::vector<uint32_t> m_Kinds;  // the kinds asked, in order
};

// The window that hosts the general group (and with it the material group).
class HostDialog : public CDV_Dialog, public CDV_VrimCutSettingsGeneralControls4
{
public:
  HostDialog(CDV_VrimDocument* document, CDV_VrimDevice* device);
  bool OnInitDialog() override;
  bool AttachControls() override { return CDV_VrimCutSettingsGeneralControls4::AttachControls(); }
  bool InitControls() override { return CDV_VrimCutSettingsGeneralControls4::InitControls(); }
  void DataToControls() override { CDV_VrimCutSettingsGeneralControls4::DataToControls(); }
  bool ControlsToData() override { return CDV_VrimCutSettingsGeneralControls4::ControlsToData(); }
  int64_t OnCommand(int64_t id, int64_t* result) override;
  CDV_VrimCutModeTarget* GetPreviewData() override { return m_pPreview; }
  CDV_VrimCutJobList* GetJobList() override { return m_pJobs; }
  void SelectModel(int64_t index) override;
  void OnTestConnectionRunning(bool running) override { m_Running.push_back(running); }
  void SetUpdating(bool on) { m_bUpdating = on ? 1 : 0; }

  std::vector<bool> m_Running;
  CDV_VrimCutModeTarget* m_pPreview = nullptr;
  CDV_VrimCutJobList* m_pJobs = nullptr;
};

// Records the cut modes it is told.
class PreviewRecorder : public CDV_VrimCutModeTarget
{
public:
  void SetPreviewCutMode(int64_t mode) override { m_Modes.push_back(mode); }
  std::vector<int64_t> m_Modes;
};

// Whether the control's widget is shown (not hidden) in its window.
bool Shown(CDV_Control& control);
bool Enabled(CDV_Control& control);
// The text a label shows.
std::string LabelText(CDV_Control& control);
// The entries of a drop list.
std::vector<std::string> Entries(CDV_ControlDropList& list);

}  // namespace grouptest
