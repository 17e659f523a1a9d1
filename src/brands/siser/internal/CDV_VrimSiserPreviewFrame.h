// The Siser machine the cut preview draws around the mat: the two ends and the beam at the mat's
// far end, the beam and the bottom plate dropped 0.2 inch below the ends' top, see-through over the
// job. `RegisterSiserPreviewFrame` registers it for the traits' frame key `Siser`.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Siser : public CDV_VrimControlCutPreview_FarEnd
{
public:
  CDV_VrimControlCutPreview_Siser();

protected:
  double GetBeamDrop() const override { return 0.2; }
  // A vertical document's mat starts at the left end's right edge.
  double GetVerticalLeftExtent(double rightEdge, double matHeight) override;
  // A horizontal document's mat ends where the turned right end and bottom plate end.
  double GetHorizontalTopExtent(double leftWidthBefore, double matHeight) override;
};

void RegisterSiserPreviewFrame();
