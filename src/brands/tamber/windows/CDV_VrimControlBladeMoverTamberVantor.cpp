/*
 * Turns presses on a jog pad into head moves and reports the head position when the centre is
 * used. Arrow presses pass through Move with a speed chosen from the modifiers, and a release
 * stops the device.
 */
#include "brands/tamber/internal/CDV_VrimControlBladeMoverTamberVantor.h"

#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "ui/CDV_UiTypes.h"

CDV_VrimControlBladeMoverTamberVantor::CDV_VrimControlBladeMoverTamberVantor(CDV_Dialog* owner, CDV_VrimDevice* device,
                                                                             int64_t side)
    : CDV_VrimControlBladeMoverImagePad(owner, device, side, "tamberpad"),
      m_pVantor(dynamic_cast<CDV_VrimDeviceTamberVantor*>(device))
{
}

CDV_VrimControlBladeMoverTamberVantor::~CDV_VrimControlBladeMoverTamberVantor()
{
  InterruptPress();
}

void CDV_VrimControlBladeMoverTamberVantor::Move(int64_t part, bool fast)
{
  if (m_pVantor == nullptr)
    return;
  switch (part)
  {
    case kVrimPadPartUp: m_pVantor->JogDown(fast); break;
    case kVrimPadPartDown: m_pVantor->JogUp(fast); break;
    case kVrimPadPartLeft: m_pVantor->JogLeft(fast); break;
    case kVrimPadPartRight: m_pVantor->JogRight(fast); break;
    default: break;
  }
}

void CDV_VrimControlBladeMoverTamberVantor::PressArrow(int64_t part, bool key, uint64_t flags)
{
  // Shift means fast for both inputs; Command counts just for keys and Control just for the mouse.
  const uint64_t fastBits = key ? (kDV_ModifierShift | kDV_ModifierCommand) : (kDV_ModifierShift | kDV_ModifierControl);
  Move(part, (flags & fastBits) != 0);
}

void CDV_VrimControlBladeMoverTamberVantor::ReleaseArrow(bool key)
{
  if (m_pDevice != nullptr)
    m_pDevice->StopJog();
}

void CDV_VrimControlBladeMoverTamberVantor::OnDoubleClick(int64_t x, int64_t y)
{
  // The range test needs the four arrow constants to lie between kVrimPadPartUp and
  // kVrimPadPartLeft, so that the centre is not taken for an arrow.
  if (!m_bActive || m_nLastPressed < kVrimPadPartUp || m_nLastPressed > kVrimPadPartLeft)
    return;
  // A press still held on another arrow is ended before the new one takes its place.
  if (m_nPressed != m_nLastPressed)
    InterruptPress();
  m_nPressed = m_nLastPressed;
  Refresh();
  Move(m_nPressed, true);
}

void CDV_VrimControlBladeMoverTamberVantor::ReleaseCentre(int64_t x, int64_t y)
{
  int64_t hx = 0, hy = 0;
  // The release must still be over the centre, and a position that cannot be read is not reported.
  if (HitTest(x, y) == kVrimPadPartCentre && m_pVantor != nullptr && m_pVantor->ReadHeadPosition(hx, hy))
    ReportPosition(hx, hy, kVrimPadReportCentre);
}

void CDV_VrimControlBladeMoverTamberVantor::ConfirmCentre()
{
  int64_t hx = 0, hy = 0;
  if (m_bActive && m_nCentreMode != kVrimPadCentreNone && m_pVantor != nullptr && m_pVantor->ReadHeadPosition(hx, hy))
    ReportPosition(hx, hy, kVrimPadReportConfirm);
}
