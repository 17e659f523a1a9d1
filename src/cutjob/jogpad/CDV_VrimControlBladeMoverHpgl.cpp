/*
 * Turns the hooks of the image pad into device steps and owner callbacks. PressArrow looks first
 * at the centre mode, which can divert the arrow to the direction callback, then at the device and
 * its limits, and only then steps the head and reports. The centre hooks never move the head; they
 * report the position held by the device at that moment.
 */
#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"

#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimJogLimits.h"

CDV_VrimControlBladeMoverHpgl::CDV_VrimControlBladeMoverHpgl(CDV_Dialog* owner, CDV_VrimDevice* device, int64_t side)
    : CDV_VrimControlBladeMoverImagePad(owner, device, side, "blackcatpad")
{
}

CDV_VrimControlBladeMoverHpgl::~CDV_VrimControlBladeMoverHpgl() = default;

bool CDV_VrimControlBladeMoverHpgl::AcceptsMousePress(int64_t x, int64_t y)
{
  return m_pfnPressFilter == nullptr || m_pfnPressFilter(m_pPressFilterUser, x, y);
}

bool CDV_VrimControlBladeMoverHpgl::CentreCounts()
{
  // Mode 3 gives the arrows to the owner and a centre press does not count in it, though
  // ConfirmCentre still reports there.
  return m_nCentreMode != kVrimPadCentreNone && m_nCentreMode != kVrimPadCentreDirections;
}

bool CDV_VrimControlBladeMoverHpgl::IsAtLimit(int64_t part)
{
  // The limits are an optional interface: the cast gives null for a null device or one that lacks
  // it, and the arrows then count as unlimited.
  auto* limits = dynamic_cast<CDV_VrimJogLimits*>(m_pDevice);
  if (limits == nullptr)
    return false;
  switch (part)
  {
    case kVrimPadPartUp: return limits->IsAtTopLimit();
    case kVrimPadPartDown: return limits->IsAtBottomLimit();
    case kVrimPadPartLeft: return limits->IsAtLeftLimit();
    case kVrimPadPartRight: return limits->IsAtRightLimit();
    default: return false;
  }
}

void CDV_VrimControlBladeMoverHpgl::PressArrow(int64_t part, bool key, uint64_t flags)
{
  if (m_nCentreMode == kVrimPadCentreDirections)
  {
    // Indexed by part, so the order must follow the kVrimPadPart values: part 4 (left) gives
    // direction 1.
    static const int64_t kDirections[] = {0, kVrimPadDirectionUp, kVrimPadDirectionDown, kVrimPadDirectionRight,
                                          kVrimPadDirectionLeft};
    if (m_pfnDirection != nullptr)
      m_pfnDirection(kDirections[part], 1, m_pDirectionUser);
    // Leaves even when no callback is set, so an arrow press never moves the head in this mode.
    return;
  }
  if (m_pDevice == nullptr || IsAtLimit(part))
    return;
  // The 2 makes Option alone step like a press without modifiers.
  const int64_t mode = StepModeOfFlags(flags, 2);
  uint64_t code = 0;
  // Left and right run along the device's y axis, up and down along its x axis.
  switch (part)
  {
    case kVrimPadPartUp:
      m_pDevice->JogXPlus(mode);
      code = kVrimPadReportUp;
      break;
    case kVrimPadPartDown:
      m_pDevice->JogXMinus(mode);
      code = kVrimPadReportDown;
      break;
    case kVrimPadPartLeft:
      m_pDevice->JogYPlus(mode);
      code = kVrimPadReportLeft;
      break;
    case kVrimPadPartRight:
      m_pDevice->JogYMinus(mode);
      code = kVrimPadReportRight;
      break;
    default: return;
  }
  ReportPosition(m_pDevice->m_nHeadX, m_pDevice->m_nHeadY, code);
}

void CDV_VrimControlBladeMoverHpgl::ReleaseArrow(bool key)
{
  // Each press sends one step; only a mouse release tells the device to stop.
  if (!key && m_pDevice != nullptr)
    m_pDevice->StopJog();
}

void CDV_VrimControlBladeMoverHpgl::PressCentre()
{
  if (m_pDevice != nullptr)
    ReportPosition(m_pDevice->m_nHeadX, m_pDevice->m_nHeadY, kVrimPadReportCentre);
}

void CDV_VrimControlBladeMoverHpgl::ConfirmCentre()
{
  if (m_nCentreMode != kVrimPadCentreNone && m_pDevice != nullptr)
    ReportPosition(m_pDevice->m_nHeadX, m_pDevice->m_nHeadY, kVrimPadReportConfirm);
}
