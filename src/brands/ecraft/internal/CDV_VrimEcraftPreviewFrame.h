// The Ecraft machine the cut preview draws around the mat: the machine below the mat, which the
// preview draws turned, its beam and blade see-through over the job. `RegisterEcraftPreviewFrame`
// registers it for the Ecraft frame key.
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Ecraft : public CDV_VrimControlCutPreview_Pieces
{
public:
  CDV_VrimControlCutPreview_Ecraft();
  // The beam stretched to 12 inches between the ends, the blade under the beam's right end, the
  // whole placed above the mat; a horizontal document turns the five pieces.
  bool Layout(CDV_VrimDocument* document, double matHeight, double matWidth) override;
};

void RegisterEcraftPreviewFrame();
