// The base of the Silhouette dialogs that drive the connected machine by hand: the Silhouette jog
// pad bound to 'uDir', whose reports reach OnPadReport, and the workspace and device of the run.
#pragma once

#include <cstdint>

#include "brands/silhouette/internal/CDV_VrimControlBladeMoverSilhouette.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimCutWorkspace;
class CDV_VrimDevice;

class CDV_VrimSilhouetteControllerDialogBase : public CDV_Dialog
{
public:
  CDV_VrimSilhouetteControllerDialogBase(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device);

  // Binds the pad, then EnablePadConfirm.
  bool OnInitDialog() override;
  // 'ok  ' confirms, 'not!' cancels.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  virtual void OnPadReport(int64_t* x, int64_t* y, uint64_t flags);
  virtual bool EnablePadConfirm() { return true; }
  virtual bool Confirm();
  virtual bool EndCancelled();

  CDV_VrimControlBladeMoverSilhouette& GetJogPad() { return m_controlBladeMover; }

  CDV_VrimCutWorkspace* m_pWorkspace;
  CDV_VrimDevice* m_pDevice;

protected:
  CDV_VrimControlBladeMoverSilhouette m_controlBladeMover;
};
