/*
 * Supplies the pictures of the machine in the cut preview. RegisterSilhouettePreviewFrames enters
 * one factory per frame kind, and it has to run before a preview asks for one of these frames.
 * Each factory call makes a new object.
 */
#include "brands/silhouette/internal/CDV_VrimSilhouettePreviewFrames.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/CDV_VrimDocument.h"

CDV_VrimControlCutPreview_Portrait::CDV_VrimControlCutPreview_Portrait()
    : CDV_VrimControlCutPreview_Beam("portrait", false, false)
{
}

CDV_VrimControlCutPreview_SD::CDV_VrimControlCutPreview_SD() : CDV_VrimControlCutPreview_Beam("sd", false, false) {}

CDV_VrimControlCutPreview_Cameo::CDV_VrimControlCutPreview_Cameo()
    : CDV_VrimControlCutPreview_Beam("cameo", false, false)
{
}

// The machine width follows the sub-model of the current cutter: 0, 1 and 2 give 12, 15 and 24.
// With no cutter, or a sub-model outside that range, the mat height passed in is returned, so the
// table is never read past its end.
double CDV_VrimControlCutPreview_Cameo::GetMachineWidthFor(double matHeight)
{
  static const double kWidths[] = {12.0, 15.0, 24.0};
  if (CDV_VrimCutter* cutter = GetCurrentCutter())
  {
    const int64_t subModel = cutter->GetCurrentSubModel();
    if (subModel >= 0 && subModel <= 2)
      return kWidths[subModel];
  }
  return matHeight;
}

void RegisterSilhouettePreviewFrames()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::SilhouetteBySubModel,
                          [](int64_t subModel) -> CDV_VrimControlCutPreview_Cutter* {
                            if (subModel == 0)
                              return new CDV_VrimControlCutPreview_SD;
                            if (subModel == 1)
                              return new CDV_VrimControlCutPreview_Cameo;
                            if (subModel == 2)
                              return new CDV_VrimControlCutPreview_Portrait;
                            // A sub-model without a frame of its own gives null, which the code
                            // asking for the frame must expect.
                            return nullptr;
                          });
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Cameo, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Cameo;
  });
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Portrait, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Portrait;
  });
}
