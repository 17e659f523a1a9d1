#include "brands/vevor/internal/CDV_VrimVevorPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"

CDV_VrimControlCutPreview_VevorSmart1::CDV_VrimControlCutPreview_VevorSmart1()
    : CDV_VrimControlCutPreview_NarrowBeam("vevorsmart1")
{
}

void RegisterVevorPreviewFrame()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::VevorSmart1, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_VevorSmart1;
  });
}
