/*
 * Registers a factory for the SkyCut cut preview; each call ignores its argument and returns a
 * newly allocated preview as a raw pointer.
 */
#include "brands/skycut/internal/CDV_VrimSkyCutPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"

CDV_VrimControlCutPreview_SkyCut::CDV_VrimControlCutPreview_SkyCut() : CDV_VrimControlCutPreview_FarEnd("skycut", 0.3)
{
}

void RegisterSkyCutPreviewFrame()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::SkyCut, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_SkyCut;
  });
}
