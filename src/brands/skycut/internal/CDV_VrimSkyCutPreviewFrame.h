// The SkyCut machine the cut preview draws around the mat: the two ends and the beam at the mat's
// far end, see-through over the job. `RegisterSkyCutPreviewFrame` registers it for the traits'
// frame key `SkyCut`.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_SkyCut : public CDV_VrimControlCutPreview_FarEnd
{
public:
  CDV_VrimControlCutPreview_SkyCut();
};

void RegisterSkyCutPreviewFrame();
