/*
 * Registers factories that create the cut preview for KNK machines, two by a fixed frame kind and
 * one that picks by sub-model. The two classes here just hand a name and the value 0.3 to the
 * shared far-end preview.
 */
#include "brands/knk/internal/CDV_VrimKnkPreviewFrames.h"

#include "brands/silverbullet/machine/CDV_VrimSilverBulletPreviewFrame.h"
#include "cutters/CDV_VrimFamilyTraits.h"

CDV_VrimControlCutPreview_KnkZing::CDV_VrimControlCutPreview_KnkZing() : CDV_VrimControlCutPreview_FarEnd("zing", 0.3)
{
}

CDV_VrimControlCutPreview_KnkForce::CDV_VrimControlCutPreview_KnkForce()
    : CDV_VrimControlCutPreview_FarEnd("knkforce", 0.3)
{
}

void RegisterKnkPreviewFrames()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::KnkBySubModel,
                          [](int64_t subModel) -> CDV_VrimControlCutPreview_Cutter* {
                            // Sub-model 4 gets the Zing preview; any other number falls through to
                            // the Silver Bullet one.
                            if (subModel == 4)
                              return new CDV_VrimControlCutPreview_KnkZing;
                            return new CDV_VrimControlCutPreview_SilverBullet;
                          });
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::KnkForce, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_KnkForce;
  });
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::KnkZing, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_KnkZing;
  });
}
