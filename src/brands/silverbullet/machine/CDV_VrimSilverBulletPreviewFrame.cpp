#include "brands/silverbullet/machine/CDV_VrimSilverBulletPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"

CDV_VrimControlCutPreview_SilverBullet::CDV_VrimControlCutPreview_SilverBullet()
    : CDV_VrimControlCutPreview_Hpgl("sbullet", false, true)
{
  m_eOver = OverForm::Translucent;
  m_dBeamOpacity = 0.4;
}

bool CDV_VrimControlCutPreview_SilverBullet::LoadParts(CDV_VrimDocument* document)
{
  return LoadMemberParts(document);
}

void RegisterSilverBulletPreviewFrame()
{
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::SilverBullet, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_SilverBullet;
  });
}
