// The Vantor 2 machine of the cut preview: the far-end pieces ("vantor2") with the machine's own
// ends, the mat at the machine's near side and every piece see-through at the drawing opacity as
// it stands. No family's traits choose it: the Vantor families show no machine in the preview.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Vantor2 : public CDV_VrimControlCutPreview_FarEnd
{
public:
  CDV_VrimControlCutPreview_Vantor2();

protected:
  // The pieces stay at (0, 0): the left extent is the left end's width + 2.5, the top extent the
  // beam's height.
  void PlaceForVertical(double rightEdge, double matWidth, double matHeight) override;
  // The turned pieces stay at (0, 0): the left extent is the beam's height before the turn, the
  // top extent the beam's and the right end's widths before the turn - 2.5 - the mat's height.
  void PlaceForHorizontal(const SDV_SizesBeforeTurn& before, double matWidth, double matHeight) override;
};
