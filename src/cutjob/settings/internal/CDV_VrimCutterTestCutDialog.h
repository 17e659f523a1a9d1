// The test-cut window of the cut runner's test-cut step ("CDVNS_VrimCutterTestCutWindowController",
// dialog id 2971): the material control group, in which the user adjusts the tool values, and
// "bCut", which stores them and sends the device's test cut while the window stays open.
//
// The window takes a snapshot of the sub-model's settings record when it is made: cancel puts it
// back (also the values sent with a test cut), OK keeps the newest values, and the window's end
// drops what is left of it. A value the group refuses stops the test cut and keeps the window
// open.
#pragma once

#include <cstdint>

#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimCutUI;
class CDV_VrimCutWorkspace;
class CDV_VrimCutter;
class CDV_VrimCutterSettings;
class CDV_VrimDevice;

inline constexpr const char* kVrimTestCutWindowClass = "CDVNS_VrimCutterTestCutWindowController";
inline constexpr int64_t kVrimTestCutDialogId = 2971;

class CDV_VrimCutterTestCutDialog : public CDV_VrimCutSettingsMaterialControls4, public CDV_Dialog
{
public:
  // The group works on the workspace's current document; the device may be null.
  CDV_VrimCutterTestCutDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimCutter* cutter, CDV_VrimDevice* device);
  // Drops the snapshot (the values stored by "bCut" or OK stay).
  ~CDV_VrimCutterTestCutDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  // The group first; then "bCut", "bDef", cancel and OK.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  bool OnCommand(int64_t id) override { return CDV_VrimCutSettingsMaterialControls4::OnCommand(id); }
  // The close button cancels: the snapshot is put back.
  bool OnClose() override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  void SetCutRunner(CDV_VrimCutUI* runner) { m_pRunner = runner; }
  CDV_VrimCutterSettings* GetSnapshotSettings() const { return m_pSettings; }
  // The number of test cuts sent.
  int64_t GetTestCuts() const { return m_nTestCuts; }

  CDV_ControlButton m_buttonSetDefaults;

private:
  CDV_VrimCutWorkspace* m_pWorkspace;  // not owned
  CDV_VrimCutterSettings* m_pSettings;  // the current record of the cutter; not owned
  CDV_VrimDevice* m_pDevice;           // not owned; may be null
  CDV_VrimCutUI* m_pRunner = nullptr;
  CDV_VrimDocument* m_pTestDocument;
  int64_t m_nTestCuts = 0;
};

// Registers the test-cut window's factory with the cut runner.
void RegisterTestCutDialog();
