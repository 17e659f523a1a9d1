#include "trace/filters/CDV_ImageFilterWithControls.h"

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

int64_t CDV_ImageFilterWithControls::OnControlCommand(int64_t commandId)
{
  if (commandId == kCommandEditChanged)
  {
    int64_t value = m_EditBox.GetIntValue();
    if (value < m_nMinimum || value > m_nMaximum)
    {
      value = value < m_nMinimum ? m_nMinimum : m_nMaximum;
      m_EditBox.SetInt(value, false);
    }
    SetControlValue(value);
    m_Slider.SetPos(GetControlValue(), true);
    return 1;
  }
  if (commandId == kCommandSliderMoved)
  {
    SetControlValue(m_Slider.GetPos());
    m_EditBox.SetInt(GetControlValue(), false);
    return 1;
  }
  return 0;
}
