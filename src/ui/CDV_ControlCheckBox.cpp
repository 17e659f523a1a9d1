/*
 * Carries a three-way state to and from the native button; SetCheck maps its flag onto
 * SetCheckState, where a state is narrowed to a known value before it is sent.
 */
#include "ui/CDV_ControlCheckBox.h"

#include "ui/CDVNS_ControlButton_Impl.h"

CDV_ControlCheckBox::CDV_ControlCheckBox() = default;

CDV_ControlCheckBox::~CDV_ControlCheckBox() = default;

bool CDV_ControlCheckBox::SetCheck(bool checked, bool redraw)
{
  return SetCheckState(checked ? kDV_ButtonStateOn : kDV_ButtonStateOff, redraw);
}

int64_t CDV_ControlCheckBox::GetCheck()
{
  if (m_pNative == nullptr)
    return kDV_ButtonStateOff;
  return static_cast<CDVNS_ControlButton_Impl*>(m_pNative)->GetStateValue();
}

bool CDV_ControlCheckBox::SetCheckState(int64_t state, bool redraw)
{
  if (m_pNative == nullptr)
    return false;
  // Off and mixed pass unchanged; 7 or -1 becomes on, so the peer gets no fourth value.
  if (state != kDV_ButtonStateOff && state != kDV_ButtonStateMixed)
    state = kDV_ButtonStateOn;
  static_cast<CDVNS_ControlButton_Impl*>(m_pNative)->SetStateValue(state);
  if (redraw)
    Redraw();
  return true;
}
