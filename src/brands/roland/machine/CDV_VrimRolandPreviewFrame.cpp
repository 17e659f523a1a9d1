/*
 * Sets up a see-through HP-GL beam for the cut preview and registers a function that creates it.
 */
#include "brands/roland/machine/CDV_VrimRolandPreviewFrame.h"

#include "cutters/CDV_VrimFamilyTraits.h"

CDV_VrimControlCutPreview_Roland::CDV_VrimControlCutPreview_Roland()
    : CDV_VrimControlCutPreview_Hpgl("roland", false, false)
{
  m_eOver = OverForm::Translucent;
  m_dBeamOpacity = 0.4;
}

bool CDV_VrimControlCutPreview_Roland::LoadParts(CDV_VrimDocument* document)
{
  return LoadMemberParts(document);
}

void RegisterRolandPreviewFrame()
{
  // Each call makes a new frame; the number passed in is ignored.
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Roland, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Roland;
  });
}
