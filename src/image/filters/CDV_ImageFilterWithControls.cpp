/*
 * Keeps an edit box and a slider in step with one filter value. A command id selects a handler,
 * which passes the new value to SetControlValue and then sets the other control from
 * GetControlValue, so that control shows what the filter really stored.
 */
#include "image/filters/internal/CDV_ImageFilterWithControls.h"

CDV_ImageFilterWithControls::CDV_ImageFilterWithControls(int64_t minimum, int64_t maximum)
    : m_nMinimum(minimum), m_nMaximum(maximum)
{
}

CDV_ImageFilterWithControls::~CDV_ImageFilterWithControls() = default;

bool CDV_ImageFilterWithControls::DetachControls()
{
  m_Label.ReleaseNative();
  m_EditBox.ReleaseNative();
  m_Slider.ReleaseNative();
  return true;
}

void CDV_ImageFilterWithControls::OnValueEdited()
{
  int64_t value = m_EditBox.GetIntValue();
  // The text is rewritten only when out of range: with limits 1 and 100, typing 250 stores and
  // shows 100.
  if (value < m_nMinimum || value > m_nMaximum)
  {
    value = value < m_nMinimum ? m_nMinimum : m_nMaximum;
    m_EditBox.SetInt(value, false);
  }
  SetControlValue(value);
  m_Slider.SetPos(GetControlValue(), true);
}

void CDV_ImageFilterWithControls::OnValueSlider()
{
  SetControlValue(m_Slider.GetPos());
  m_EditBox.SetInt(GetControlValue(), false);
}

int64_t CDV_ImageFilterWithControls::OnControlCommand(int64_t commandId)
{
  if (commandId == kCommandEditChanged)
  {
    OnValueEdited();
    return 1;
  }
  if (commandId == kCommandSliderMoved)
  {
    OnValueSlider();
    return 1;
  }
  return 0;
}

// The ids and answers match the base version, but the work goes to the radius handlers, so the
// clamping in OnValueEdited is not reached from here.
int64_t CDV_ImageFilterRadiusControls::OnControlCommand(int64_t commandId)
{
  if (commandId == kCommandEditChanged)
  {
    OnRadiusEdited();
    return 1;
  }
  if (commandId == kCommandSliderMoved)
  {
    OnRadiusSlider();
    return 1;
  }
  return 0;
}
