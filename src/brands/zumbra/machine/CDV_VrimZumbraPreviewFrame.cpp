/*
 * Registers a factory for one preview frame kind; each call allocates a new narrow-beam preview
 * and ignores its integer argument.
 */
#include "brands/zumbra/internal/CDV_VrimZumbraPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"

CDV_VrimControlCutPreview_Zumbra::CDV_VrimControlCutPreview_Zumbra() : CDV_VrimControlCutPreview_NarrowBeam("zumbra") {}

void RegisterZumbraPreviewFrame()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Zumbra, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Zumbra;
  });
}
