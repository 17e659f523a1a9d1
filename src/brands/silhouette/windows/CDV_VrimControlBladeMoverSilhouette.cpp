/*
 * Turns presses on the jog pad into jog commands of a Silhouette device and reports the head
 * position back to the owner. An arrow starts a movement when pressed, and its release stops it.
 */
#include "brands/silhouette/internal/CDV_VrimControlBladeMoverSilhouette.h"

#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"

CDV_VrimControlBladeMoverSilhouette::CDV_VrimControlBladeMoverSilhouette(CDV_Dialog* owner, CDV_VrimDevice* device,
                                                                         int64_t side)
    : CDV_VrimControlBladeMoverImagePad(owner, device, side, "blackcatpad"),
      m_pSilhouette(dynamic_cast<CDV_VrimDeviceSilhouette*>(device))
{
}

CDV_VrimControlBladeMoverSilhouette::~CDV_VrimControlBladeMoverSilhouette()
{
  // Done here and not left to the base destructor, where virtual calls would no longer reach this
  // class's overrides.
  InterruptPress();
}

void CDV_VrimControlBladeMoverSilhouette::PressArrow(int64_t part, bool key, uint64_t flags)
{
  if (m_pSilhouette == nullptr)
    return;
  switch (part)
  {
    case kVrimPadPartUp: m_pSilhouette->MoveUp(); break;
    case kVrimPadPartDown: m_pSilhouette->MoveDown(); break;
    case kVrimPadPartLeft: m_pSilhouette->MoveLeft(); break;
    case kVrimPadPartRight: m_pSilhouette->MoveRight(); break;
    default: break;
  }
}

void CDV_VrimControlBladeMoverSilhouette::ReleaseArrow(bool key)
{
  if (m_pDevice != nullptr)
    m_pDevice->StopJog();
}

void CDV_VrimControlBladeMoverSilhouette::PressCentre()
{
  if (m_pDevice != nullptr)
    ReportPosition(m_pDevice->m_nHeadX, m_pDevice->m_nHeadY, kVrimPadReportCentre);
}

void CDV_VrimControlBladeMoverSilhouette::ConfirmCentre()
{
  if (m_nCentreMode != kVrimPadCentreNone && m_pDevice != nullptr)
    ReportPosition(m_pDevice->m_nHeadX, m_pDevice->m_nHeadY, kVrimPadReportConfirm);
}
