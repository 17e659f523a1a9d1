/*
 * Jogs the device from a pad, by mouse or keyboard, and reports the position relative to the
 * origin. Keys connect the device on demand: BeforeKey opens it while no jog has been counted,
 * OnKeyDown counts handled arrow keys, and EndJogging clears the count so that the next key
 * connects again. The pad also rebuilds its bitmap when its size changes.
 */
#include "brands/tamber/internal/CDV_VrimControlBladeMoverTamberVantor2.h"

#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"

CDV_VrimControlBladeMoverTamberVantor2::CDV_VrimControlBladeMoverTamberVantor2(CDV_Dialog* owner,
                                                                               CDV_VrimDevice* device,
                                                                               CDV_VrimDocument* document, int64_t side)
    : CDV_VrimControlBladeMoverImagePad(owner, device, side, "tamberpad"),
      m_pVantor2(dynamic_cast<CDV_VrimDeviceTamberVantor2*>(device)),
      m_pDocument(document)
{
}

CDV_VrimControlBladeMoverTamberVantor2::~CDV_VrimControlBladeMoverTamberVantor2() = default;

void CDV_VrimControlBladeMoverTamberVantor2::PressWithModifiers(int64_t x, int64_t y, uint64_t flags)
{
  // The flags must be stored before the mouse handler runs, so that it works with those of this
  // press.
  m_nModifiers = flags;
  OnMouseDown(x, y);
}

void CDV_VrimControlBladeMoverTamberVantor2::Refresh()
{
  // Brings the bitmap to the current size before the base class redraws.
  OnResize();
  CDV_VrimControlBladeMoverImagePad::Refresh();
}

void CDV_VrimControlBladeMoverTamberVantor2::OnResize()
{
  int64_t width = 0, height = 0;
  GetClientSize(width, height);
  // An empty area would give a useless bitmap, and an unchanged size needs no new one or reloaded
  // images.
  if (width <= 0 || height <= 0 || (width == m_nPadWidth && height == m_nPadHeight))
    return;
  m_nPadWidth = width;
  m_nPadHeight = height;
  m_Bitmap.Create(width, height, 7);
  LoadImages();
}

bool CDV_VrimControlBladeMoverTamberVantor2::EnsureConnected()
{
  if (m_pDevice == nullptr || !m_pDevice->Connect(m_pDocument, nullptr))
    return false;
  // The header goes out once.
  m_pDevice->Initialize();
  return true;
}

bool CDV_VrimControlBladeMoverTamberVantor2::BeforeKey()
{
  return m_nJogCount != 0 || EnsureConnected();
}

bool CDV_VrimControlBladeMoverTamberVantor2::OnKeyDown(uint32_t character, uint64_t flags)
{
  const bool handled = CDV_VrimControlBladeMoverImagePad::OnKeyDown(character, flags);
  // Counted after the base class has handled the key, so the first arrow still finds a count of 0
  // in BeforeKey and connects. Other keys leave the count alone.
  if (handled && ArrowOfKey(character) != kVrimPadPartNone)
    ++m_nJogCount;
  return handled;
}

void CDV_VrimControlBladeMoverTamberVantor2::PressArrow(int64_t part, bool key, uint64_t flags)
{
  if (m_pDevice == nullptr)
    return;
  // The modifiers become a step mode; the pad's vertical arrows then move along the device's X
  // axis and the horizontal ones along Y.
  const int64_t mode = StepModeOfFlags(flags, 4);
  switch (part)
  {
    case kVrimPadPartUp: m_pDevice->JogXPlus(mode); break;
    case kVrimPadPartDown: m_pDevice->JogXMinus(mode); break;
    case kVrimPadPartLeft: m_pDevice->JogYPlus(mode); break;
    case kVrimPadPartRight: m_pDevice->JogYMinus(mode); break;
    default: break;
  }
}

void CDV_VrimControlBladeMoverTamberVantor2::PressCentre()
{
  if (m_pDevice != nullptr)
    m_pDevice->m_bPenUp = false;
  ConfirmCentre();
}

void CDV_VrimControlBladeMoverTamberVantor2::ConfirmCentre()
{
  if (!m_bActive || m_nCentreMode == kVrimPadCentreNone || m_pVantor2 == nullptr)
    return;
  int64_t x = 0, y = 0;
  m_pVantor2->GetPositionFromOrigin(x, y);
  ReportPosition(x, y, kVrimPadReportConfirm);
}

void CDV_VrimControlBladeMoverTamberVantor2::EndJogging(bool finish)
{
  m_nJogCount = 0;
  if (finish && m_pDevice != nullptr)
    m_pDevice->Finish(0);
}
