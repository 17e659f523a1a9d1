// The Silhouette machines the cut preview draws around the mat: the SD, the CAMEO, whose beam
// widens with the sub-model, and the Portrait, each a beam over the mat.
// `RegisterSilhouettePreviewFrames` registers them for the Silhouette families' frame keys (the
// first families' key shows the SD, the CAMEO or the Portrait by sub-model 0, 1 or 2, and no
// frame for the others).
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Portrait : public CDV_VrimControlCutPreview_Beam
{
public:
  CDV_VrimControlCutPreview_Portrait();
};

class CDV_VrimControlCutPreview_SD : public CDV_VrimControlCutPreview_Beam
{
public:
  CDV_VrimControlCutPreview_SD();
};

class CDV_VrimControlCutPreview_Cameo : public CDV_VrimControlCutPreview_Beam
{
public:
  CDV_VrimControlCutPreview_Cameo();
  // 12, 15 or 24 for the current cutter's sub-models 0, 1, 2; otherwise the mat height.
  double GetMachineWidthFor(double matHeight) override;
  double GetReferenceWidth(double machineWidth) override { return machineWidth + 2.0; }
  double GetBeamStretch(double machineWidth) override { return machineWidth / 12.0; }
};

void RegisterSilhouettePreviewFrames();
