// The Roland plotter the cut preview draws around the mat: the HP-GL beam of whole feet and an inch
// between the two ends, see-through over the job. `RegisterRolandPreviewFrame` registers it for the
// traits' frame key `Roland`, which the Gerber rows' traits name too.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Roland : public CDV_VrimControlCutPreview_Hpgl
{
public:
  CDV_VrimControlCutPreview_Roland();
  bool LoadParts(CDV_VrimDocument* document) override;
};

void RegisterRolandPreviewFrame();
