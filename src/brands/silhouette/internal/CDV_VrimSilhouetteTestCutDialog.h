// The Silhouette test-cut dialog: the user places the blade with the jog pad and the machine
// cuts its test figure there. Any report of the pad, or the window's OK button, cuts at once.
#pragma once

#include "brands/silhouette/internal/CDV_VrimSilhouetteControllerDialog.h"

inline constexpr const char* kVrimSilhouetteTestCutWindowClass = "CDVNS_VrimSilhouetteTestCutWindowController";
inline constexpr int64_t kVrimSilhouetteTestCutDialogId = 2936;

class CDV_VrimSilhouetteTestCutDialog : public CDV_VrimSilhouetteControllerDialogBase
{
public:
  using CDV_VrimSilhouetteControllerDialogBase::CDV_VrimSilhouetteControllerDialogBase;

  void OnPadReport(int64_t* x, int64_t* y, uint64_t flags) override;
  // The pad's own OK button reports to the callback.
  bool EnablePadConfirm() override;
  // The device cuts its test figure, then the dialog ends with 'ok  '.
  bool Confirm() override;
};

// The test cut of the Silhouette cut window: connects the device when its port is closed (when
// the machine is not found or its port does not open, the Silhouette cutter-not-found window is
// shown and nothing else happens: the answer is 'not!'), runs the test-cut dialog modally over
// `parent` and closes the device's port afterwards. Answers the dialog's end code.
int64_t RunSilhouetteTestCut(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device, void* parent);
