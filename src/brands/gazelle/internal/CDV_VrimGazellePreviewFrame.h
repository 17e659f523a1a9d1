// The Gazelle machine the cut preview draws around the mat: a beam of 14 inches whatever the mat,
// the beam drawn see-through at half opacity and the button panel, which ends 2 inches short of the
// beam's end, at 0.4.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Gazelle : public CDV_VrimControlCutPreview_Hpgl
{
public:
  CDV_VrimControlCutPreview_Gazelle();
  bool LoadParts(CDV_VrimDocument* document) override;
};
