/*
 * Sets the frame's fixed options once in the constructor, while LoadParts returns the result of
 * LoadMemberParts unchanged.
 */
#include "brands/gazelle/internal/CDV_VrimGazellePreviewFrame.h"

CDV_VrimControlCutPreview_Gazelle::CDV_VrimControlCutPreview_Gazelle()
    : CDV_VrimControlCutPreview_Hpgl("gazelle", false, true)
{
  m_bFixedBeam = true;
  m_dButtonsGap = 2.0;
  m_eOver = OverForm::HalfBeamFaintButtons;
}

bool CDV_VrimControlCutPreview_Gazelle::LoadParts(CDV_VrimDocument* document)
{
  return LoadMemberParts(document);
}
