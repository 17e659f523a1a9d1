// The Zumbra machine the cut preview draws around the mat: a beam 12 inches wide over the mat
// between the two ends, see-through over the job. `RegisterZumbraPreviewFrame` registers it for
// the traits' frame key `Zumbra`, which other families' traits name too.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Zumbra : public CDV_VrimControlCutPreview_NarrowBeam
{
public:
  CDV_VrimControlCutPreview_Zumbra();
};

void RegisterZumbraPreviewFrame();
