/*
 * Passes presses, releases and toggles straight to the native button, which alone holds the state,
 * so nothing set before a peer exists is remembered.
 */
#include "ui/CDV_ControlButtonSticky.h"

#include "ui/CDVNS_ControlButton_Impl.h"

CDV_ControlButtonSticky::CDV_ControlButtonSticky() = default;

CDV_ControlButtonSticky::~CDV_ControlButtonSticky() = default;

bool CDV_ControlButtonSticky::SetPressed(bool pressed, bool redraw)
{
  if (m_pNative == nullptr)
    return false;
  static_cast<CDVNS_ControlButton_Impl*>(m_pNative)->SetState(pressed);
  if (redraw)
    Redraw();
  return true;
}

bool CDV_ControlButtonSticky::IsPressed()
{
  return m_pNative != nullptr && static_cast<CDVNS_ControlButton_Impl*>(m_pNative)->GetState();
}

bool CDV_ControlButtonSticky::Toggle()
{
  if (m_pNative == nullptr)
    return false;
  // Unlike SetPressed, this path asks for no redraw.
  static_cast<CDVNS_ControlButton_Impl*>(m_pNative)->ToggleState();
  return true;
}
