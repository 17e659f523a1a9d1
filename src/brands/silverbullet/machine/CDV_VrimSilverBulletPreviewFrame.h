// The Silver Bullet plotter the cut preview draws around the mat: the HP-GL beam over the "sbullet"
// artwork, fed from the far side, see-through over the job. `RegisterSilverBulletPreviewFrame`
// registers it for the traits' frame key `SilverBullet`, which several other families' traits name
// too; another brand's frame key shows it for most of its sub-models.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_SilverBullet : public CDV_VrimControlCutPreview_Hpgl
{
public:
  CDV_VrimControlCutPreview_SilverBullet();
  bool LoadParts(CDV_VrimDocument* document) override;
};

void RegisterSilverBulletPreviewFrame();
