// The general pane of the Silhouette cut window: only the family that has sub-models to choose
// from (109) switches its sub-model; for the other Silhouette families the list changes nothing.
// Its test cut opens the test-cut dialog.
#pragma once

#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"

class CDV_VrimCutSettings2Pane_General_Silhouette4 : public CDV_VrimCutSettings2Pane_General4
{
public:
  using CDV_VrimCutSettings2Pane_General4::CDV_VrimCutSettings2Pane_General4;

  void SelectModel(int64_t index) override;
  // The test cut runs in the test-cut dialog, where the blade is placed first.
  void OnTestCut() override;
};
