// The general pane of the cut settings window (tab 0): the general control group made a child
// page of the window. The pane connects the group's owner operations to the window: the preview
// follows the shown values, the sub-model settings and the runner's test cut end the window with
// their codes, and the jog pad lets go of the port before the group talks to the cutter.
//
// Brand variants derive from it; the window that makes them overrides CreateGeneralPane.
#pragma once

#include <cstdint>

#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimCutSettings2Dialog;
class CDV_VrimDevice;
class CDV_VrimDocument;

class CDV_VrimCutSettings2Pane_General4 : public CDV_Dialog, public CDV_VrimCutSettingsGeneralControls4
{
public:
  CDV_VrimCutSettings2Pane_General4(CDV_VrimCutSettings2Dialog* host, CDV_VrimDocument* document,
                                    CDV_VrimDevice* device);
  ~CDV_VrimCutSettings2Pane_General4() override;

  // ---- operations of both bases: one implementation serves both
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t SetUnits(int64_t unit) override;
  // ---- the toolkit's events, passed to the group
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  int64_t OnMouseDown(int64_t x, int64_t y) override;
  int64_t OnMouseUp(int64_t x, int64_t y) override;

  // ---- the group's owner operations
  void OnValuesShown() override;
  CDV_VrimCutModeTarget* GetPreviewData() override;
  CDV_VrimCutJobList* GetJobList() override;
  void OnCutSelection() override;
  void OnMirrorH() override;
  void OnMirrorV() override;
  void SelectModel(int64_t index) override;
  void ShowModel() override;
  void OnModelSettings() override;
  void OnTestCut() override;
  // The main window's local network cut service window ("mWif").
  bool OnNetworkService() override;
  bool CanShowNetworkService() override;
  bool TestConnection() override;
  void OnModelShown() override;
  void OnTestConnectionRunning(bool running) override;

  // ---- the pane's own
  // Shows the values again (after a preset was edited elsewhere).
  virtual void ShowValues();
  CDV_VrimCutSettings2Dialog* GetHost() const { return m_pHost; }

protected:
  CDV_VrimCutSettings2Dialog* m_pHost;  // not owned
};
