// The Vzk machines the cut preview draws around the mat: the VZK plotters' beam, the i-Drell's
// and the engraver's work area. `RegisterVzkPreviewFrames` registers the Vzk frame key (the
// i-Drell for sub-model 25, the VZK for the others).
#pragma once

#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

class CDV_VrimControlCutPreview_Vzk : public CDV_VrimControlCutPreview_Hpgl
{
public:
  CDV_VrimControlCutPreview_Vzk();
  bool LoadParts(CDV_VrimDocument* document) override;
};

class CDV_VrimControlCutPreview_IDrell : public CDV_VrimControlCutPreview_Beam
{
public:
  CDV_VrimControlCutPreview_IDrell();
  double GetReferenceWidth(double) override { return 14.0; }
  double GetVerticalLeftExtent(double rightEdge, double machineWidth) override;
};

// The engraver: a work area of the cutter's scale pair framed by the two ends, the beam above it
// and a button panel on the right end. No family selects it.
class CDV_VrimControlCutPreview_VzkEngraver : public CDV_VrimControlCutPreview_Pieces
{
public:
  CDV_VrimControlCutPreview_VzkEngraver();
  bool Layout(CDV_VrimDocument* document, double matHeight, double matWidth) override;
  // Lays the pieces out again for the document the last Layout kept (nothing without one).
  void FitToWorkArea() override;

private:
  // Sizes and places the loaded pieces around the work area.
  void PlaceEngraverPieces(CDV_VrimDocument* document);
};

void RegisterVzkPreviewFrames();
