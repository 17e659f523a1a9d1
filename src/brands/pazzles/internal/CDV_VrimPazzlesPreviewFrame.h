// The Pazzles machine the cut preview draws around the mat: the two ends, the beam over the mat
// with the button panel at its right end and the blade carriage below it, the bottom plate under
// the mat. `RegisterPazzlesPreviewFrame` registers it for the traits' frame key `Pazzles`.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Pazzles : public CDV_VrimControlCutPreview_Beam
{
public:
  CDV_VrimControlCutPreview_Pazzles();
  bool Layout(CDV_VrimDocument* document, double matHeight, double matWidth) override;
};

void RegisterPazzlesPreviewFrame();
