// The KNK machines the cut preview draws around the mat: the Zing and the Force stand at the
// mat's far end. `RegisterKnkPreviewFrames` registers them for the KNK families' frame keys (the
// KNK's own key shows the Zing for sub-model 4 and the Silver Bullet's frame for the others).
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_KnkZing : public CDV_VrimControlCutPreview_FarEnd
{
public:
  CDV_VrimControlCutPreview_KnkZing();
};

class CDV_VrimControlCutPreview_KnkForce : public CDV_VrimControlCutPreview_FarEnd
{
public:
  CDV_VrimControlCutPreview_KnkForce();
};

void RegisterKnkPreviewFrames();
