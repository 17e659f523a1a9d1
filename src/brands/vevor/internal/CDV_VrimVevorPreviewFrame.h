// The Vevor Smart machine the cut preview draws around the mat: a beam 12 inches wide over the mat
// between the two ends, see-through over the job. `RegisterVevorPreviewFrame` registers it for the
// traits' frame key `VevorSmart1`.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_VevorSmart1 : public CDV_VrimControlCutPreview_NarrowBeam
{
public:
  CDV_VrimControlCutPreview_VevorSmart1();
};

void RegisterVevorPreviewFrame();
