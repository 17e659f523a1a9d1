// The protocols' variants of the laser offset calibration, which brands' calibrations build on
// (the print-and-cut brands library registers them by the traits' calibration key), and the
// factory of the editor.
#pragma once

#include <cstdint>

#include "printcut/calibrate/CDV_VrimHpglCalibrateDialog.h"

// The sub-model's position in its family's model list.
int64_t GetCalibrationModelPosition(CDV_VrimDevice* device);

// Keep-alive while the device is held, the blade back at its spot for the laser page, and the
// offset = current − cross offset − reference (absolute values per coordinate when asked).
class CDV_VrimBladeBackCalibrateDialog : public CDV_VrimHpglCalibrateDialog
{
public:
  CDV_VrimBladeBackCalibrateDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device, bool keepAlive,
                                   bool absolute);
  bool StartDevice() override;
  void OnKeepAliveTick() override;
  // The blade back where the cross was cut.
  void MoveForLaserPage() override;
  void StoreLaserOffset() override;

private:
  bool m_bKeepAlive;
  bool m_bAbsolute;
};

class CDV_VrimPlotterGenericCalibrateDialog : public CDV_VrimBladeBackCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimPlotterGenericCalibrateDialog";
  CDV_VrimPlotterGenericCalibrateDialog(CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
      : CDV_VrimBladeBackCalibrateDialog(w, d, true, false)
  {
  }
};

// Each page leaves the job ended; the laser page takes the reference where the tool is, and the
// offset is the device position itself (a brand's calibration builds on it too).
class CDV_VrimRheinsternCalibrateDialog : public CDV_VrimHpglCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimRheinsternCalibrateDialog";
  using CDV_VrimHpglCalibrateDialog::CDV_VrimHpglCalibrateDialog;
  void OnLeaveMoveBlade() override;
  void OnLeaveMoveLaser() override;
  // The reference is taken where the tool is.
  void MoveForLaserPage() override {}
  void StoreLaserOffset() override;
};

// Janome machines count positions from the start of each job: the shifts of the jobs are summed
// so that the blade ends where the first job began.
class CDV_VrimJanomeCalibrateDialog : public CDV_VrimHpglCalibrateDialog
{
public:
  static constexpr const char* kClassName = "CDV_VrimJanomeCalibrateDialog";
  using CDV_VrimHpglCalibrateDialog::CDV_VrimHpglCalibrateDialog;
  bool DrawCrossAtBlade() override;
  // The reference is taken where the tool is, in the new job.
  void MoveForLaserPage() override {}
  void StoreLaserOffset() override;
  void EndCalibration(int64_t code) override;

  TDV_CalibratePoint m_shift;

protected:
  // The wait after the job was ended (tests replace it).
  virtual void PauseAfterJob(uint64_t milliseconds);
};

// The HP-GL laser offset editor (a brand with an editor of its own registers it with the runner
// for its codes).
CDV_VrimHpglCalibrateEditDialog* CreateHpglCalibrateEditDialog(int32_t family, CDV_VrimCutWorkspace* workspace,
                                                               CDV_VrimCutter* cutter, CDV_VrimDevice* device,
                                                               CDV_VrimDocument* document);
