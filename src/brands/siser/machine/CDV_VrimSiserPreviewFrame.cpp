/*
 * Sizes the Siser preview frame from its drawn pieces and registers a factory that makes a new
 * frame for each request.
 */
#include "brands/siser/internal/CDV_VrimSiserPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"

CDV_VrimControlCutPreview_Siser::CDV_VrimControlCutPreview_Siser() : CDV_VrimControlCutPreview_FarEnd("siser", 0.2) {}

double CDV_VrimControlCutPreview_Siser::GetVerticalLeftExtent(double, double)
{
  return Width(kPieceLeft);
}

double CDV_VrimControlCutPreview_Siser::GetHorizontalTopExtent(double, double matHeight)
{
  // With a right end 3 high, a bottom plate 2 high and a mat of 4, the extent is 1.
  return Height(kPieceRight) + Height(kPieceBottom) - matHeight;
}

void RegisterSiserPreviewFrame()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Siser, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Siser;
  });
}
