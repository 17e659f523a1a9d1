/*
 * Adds orbit mode, diameter and motor switch to the general settings pane. DataToControls fills
 * the controls from the orbit record, OnCommand and OnEditEnd write edits back at once, and
 * ControlsToData checks and stores the values again. The record keeps the diameter in inches, so
 * the display factor is applied on the way to the field and divided out on the way back. When the
 * settings are of another type, the record is null and these fields are left unwritten.
 */
#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "foundation/CDV_NumberText.h"

namespace {

// The smallest diameter (inches) an edited value falls back to.
constexpr double kOrbitSmallestDiameter = 0.01;

}  // namespace

// A null host is allowed and gives the base a null document and device.
CDV_VrimCutSettings2Pane_General4_KnkOrbit::CDV_VrimCutSettings2Pane_General4_KnkOrbit(CDV_VrimCutSettings2Dialog* host)
    : CDV_VrimCutSettings2Pane_General4(host, host ? host->GetDocument() : nullptr, host ? host->GetDevice() : nullptr)
{
}

CDV_VrimCutterSettings_KnkOrbit* CDV_VrimCutSettings2Pane_General4_KnkOrbit::GetOrbitSettings() const
{
  return dynamic_cast<CDV_VrimCutterSettings_KnkOrbit*>(GetSettings());
}

bool CDV_VrimCutSettings2Pane_General4_KnkOrbit::AttachControls()
{
  const bool attached = CDV_VrimCutSettings2Pane_General4::AttachControls();
  AttachControl(kVrimTagOrbitMode, &m_comboOrbitMode);
  AttachControl(kVrimTagOrbitDiameterCaption, &m_staticDiameter);
  AttachControl(kVrimTagOrbitDiameter, &m_editDiameter);
  AttachControl(kVrimTagOrbitMotor, &m_checkEnableMotor);
  return attached;
}

bool CDV_VrimCutSettings2Pane_General4_KnkOrbit::InitControls()
{
  // The position in the list is stored directly as m_nOrbitMode, so the order of these three
  // entries must match the mode numbers 0, 1 and 2.
  m_comboOrbitMode.ResetContent();
  m_comboOrbitMode.AddStringId(kVrimStringOrbitNone);
  m_comboOrbitMode.AddString("Orbit");
  m_comboOrbitMode.AddString("Cylinder");
  return CDV_VrimCutSettings2Pane_General4::InitControls();
}

void CDV_VrimCutSettings2Pane_General4_KnkOrbit::ShowRotaryControls(int64_t mode)
{
  // A number outside the list, such as one for no selection, leaves the controls as they are.
  if (mode < 0 || mode > 2)
    return;
  const bool rotary = mode != 0;
  m_staticDiameter.Show(rotary);
  m_editDiameter.Show(rotary);
  m_checkEnableMotor.Show(rotary);
}

void CDV_VrimCutSettings2Pane_General4_KnkOrbit::DataToControls()
{
  CDV_VrimCutSettings2Pane_General4::DataToControls();
  CDV_VrimCutterSettings_KnkOrbit* settings = GetOrbitSettings();
  if (settings == nullptr)
    return;
  m_comboOrbitMode.SetCurSel(settings->m_nOrbitMode);
  ShowRotaryControls(settings->m_nOrbitMode);
  // With a display factor of 25.4, a stored 2 inches is shown as "50.800".
  m_editDiameter.SetText(FormatCLocale("%.3f", settings->m_dDiameter * GetDisplayFactor()).c_str(), false);
  m_checkEnableMotor.SetCheck(settings->m_ZeroOffset.m_bEnableMotor, false);
}

int64_t CDV_VrimCutSettings2Pane_General4_KnkOrbit::OnCommand(int64_t id, int64_t* result)
{
  // The base class is asked first; a command it handles never reaches the orbit controls.
  if (CDV_VrimCutSettings2Pane_General4::OnCommand(id, result))
    return 1;
  CDV_VrimCutterSettings_KnkOrbit* settings = GetOrbitSettings();
  if (id == kVrimTagOrbitMode)
  {
    const int64_t mode = m_comboOrbitMode.GetCurSel();
    // Checked before the cast, so the record never receives a mode outside 0 to 2.
    if (settings != nullptr && mode >= 0 && mode <= 2)
      settings->m_nOrbitMode = static_cast<int32_t>(mode);
    ShowRotaryControls(mode);
    return 1;
  }
  if (id == kVrimTagOrbitMotor)
  {
    if (settings != nullptr)
      settings->m_ZeroOffset.m_bEnableMotor = m_checkEnableMotor.GetCheck() != 0;
    return 1;
  }
  return 0;
}

int64_t CDV_VrimCutSettings2Pane_General4_KnkOrbit::SetUnits(int64_t unit)
{
  const int64_t code = CDV_VrimCutSettings2Pane_General4::SetUnits(unit);
  m_editDiameter.SetUnit(code, false);
  return code;
}

// Returns the base class's answer in each case, even when the diameter was the edited field. Text
// that is not a number leaves the stored diameter unchanged.
bool CDV_VrimCutSettings2Pane_General4_KnkOrbit::OnEditEnd(CDVNS_Control_Impl* field)
{
  const bool handled = CDV_VrimCutSettings2Pane_General4::OnEditEnd(field);
  double value = 0.0;
  CDV_VrimCutterSettings_KnkOrbit* settings = GetOrbitSettings();
  if (field == nullptr || field != m_editDiameter.GetNativePeer() || settings == nullptr ||
      !m_editDiameter.GetDouble(value))
    return handled;
  // With a display factor of 25.4, an entry of 50.8 is stored as 2 inches. Zero or a negative
  // entry becomes 0.01 inches and the field is rewritten as "0.254", so ToRotary has a positive
  // radius to divide by.
  const double inches = value > 0.0 ? value / GetDisplayFactor() : kOrbitSmallestDiameter;
  settings->m_dDiameter = inches;
  m_editDiameter.SetText(FormatCLocale("%.3f", inches * GetDisplayFactor()).c_str(), false);
  return handled;
}

bool CDV_VrimCutSettings2Pane_General4_KnkOrbit::ControlsToData()
{
  if (!CDV_VrimCutSettings2Pane_General4::ControlsToData())
    return false;
  CDV_VrimCutterSettings_KnkOrbit* settings = GetOrbitSettings();
  // With no orbit mode the diameter field is hidden, so its content must not block the dialog.
  if (settings == nullptr || settings->m_nOrbitMode == CDV_VrimCutterSettings_KnkOrbit::kOrbitNone)
    return true;
  double value = 0.0;
  if (m_editDiameter.GetDouble(value))
  {
    // Stricter than OnEditEnd: a diameter of zero or less is refused here rather than replaced,
    // while unreadable text keeps the stored value.
    if (value <= 0.0)
      return false;
    settings->m_dDiameter = value / GetDisplayFactor();
  }
  settings->m_ZeroOffset.m_bEnableMotor = m_checkEnableMotor.GetCheck() != 0;
  return true;
}
