/*
 * Lets the user adjust the offset stored in a Zing Orbit in single steps. EnsureConnected opens
 * the device and reads the offset into m_readOffset and m_newOffset; the arrows change only
 * m_newOffset, and the texts show its distance from m_readOffset. Nothing reaches the machine
 * until ControlsToData writes the new offset, and the settings are updated only after that write
 * has succeeded.
 */
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateEditDialog.h"

#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// One offset difference as the two texts of its directions (the negative one first).
void ShowSteps(int64_t delta, CDV_ControlStaticText& negative, CDV_ControlStaticText& positive)
{
  // The distance appears on one side and the other shows zero: a delta of -4 gives 4 *
  // kVrimKnkOrbitStepMm in the negative text and 0.0 mm in the positive one.
  if (delta < 0) {
    negative.SetFormat("%.3f mm", static_cast<double>(-delta) * kVrimKnkOrbitStepMm);
    positive.SetText("0.0 mm", true);
  } else {
    negative.SetText("0.0 mm", true);
    if (delta == 0)
      positive.SetText("0.0 mm", true);
    else
      positive.SetFormat("%.3f mm", static_cast<double>(delta) * kVrimKnkOrbitStepMm);
  }
}

}  // namespace

// Returns null if the settings are not those of an Orbit, so callers have to test the result.
TDV_VrimZeroOffsetValues* CDV_VrimKnkOrbitCalibrateEditDialog::GetZeroOffset() const
{
  auto* orbit = dynamic_cast<CDV_VrimCutterSettings_KnkOrbit*>(m_pSettings);
  return orbit ? &orbit->m_ZeroOffset : nullptr;
}

bool CDV_VrimKnkOrbitCalibrateEditDialog::AttachControls()
{
  CDV_VrimHpglCalibrateEditDialog::AttachControls();
  AttachControl(kVrimTagAdjustment, &m_staticAdjustment);
  AttachControl(kVrimTagAdjustedLeft, &m_staticAdjLeft);
  AttachControl(kVrimTagAdjustedRight, &m_staticAdjRight);
  AttachControl(kVrimTagAdjustedUp, &m_staticAdjUp);
  AttachControl(kVrimTagAdjustedDown, &m_staticAdjDown);
  AttachControl(kVrimTagAdjustLeft, &m_buttonAdjLeft);
  AttachControl(kVrimTagAdjustRight, &m_buttonAdjRight);
  AttachControl(kVrimTagAdjustUp, &m_buttonAdjUp);
  AttachControl(kVrimTagAdjustDown, &m_buttonAdjDown);
  m_buttonAdjLeft.SetImageName("arrow_left.icns");
  m_buttonAdjRight.SetImageName("arrow_right.icns");
  m_buttonAdjUp.SetImageName("arrow_up.icns");
  m_buttonAdjDown.SetImageName("arrow_down.icns");
  return true;
}

bool CDV_VrimKnkOrbitCalibrateEditDialog::InitControls()
{
  CDV_VrimHpglCalibrateEditDialog::InitControls();
  EnsureConnected();
  ShowAdjustmentSteps();
  return true;
}

// Connects on the first call and reads the offset if that has not yet worked; later calls only
// refresh the text. A failed connection is reported and leaves m_bConnected false, so the next
// call tries again.
bool CDV_VrimKnkOrbitCalibrateEditDialog::EnsureConnected()
{
  if (!m_bConnected) {
    if (m_pDevice == nullptr || !m_pDevice->Connect(m_pDocument, nullptr)) {
      ReportDeviceFailure();
      ShowAdjustment();
      return false;
    }
    m_pDevice->SendHeader();
    m_bConnected = true;
  }
  // The machine's offset is read once; the steps the user made since stay.
  TDV_CalibratePoint offset;
  if (!m_bOffsetRead && ReadStoredOffset(offset)) {
    m_bOffsetRead = true;
    m_newOffset = offset;
    m_readOffset = offset;
  }
  ShowAdjustment();
  return true;
}

bool CDV_VrimKnkOrbitCalibrateEditDialog::ReadStoredOffset(TDV_CalibratePoint& offset)
{
  return ReadKnkOrbitStoredOffset(m_pDevice, offset);
}

bool CDV_VrimKnkOrbitCalibrateEditDialog::WriteStoredOffset(const TDV_CalibratePoint& offset)
{
  auto* orbit = dynamic_cast<CDV_VrimDeviceKnkOrbit*>(m_pDevice);
  if (orbit == nullptr || !m_bConnected)
    return false;
  // Cleared first, because an error left from an earlier command would make a good write look
  // failed.
  orbit->m_nLastError = 0;
  return orbit->SetCalibration(offset.x, offset.y) && orbit->m_nLastError == 0;
}

void CDV_VrimKnkOrbitCalibrateEditDialog::ReportDeviceFailure()
{
  if (m_pWorkspace == nullptr)
    return;
  m_pWorkspace->ReportDeviceError(m_pCutter ? m_pCutter->GetCompanyId() : 0, m_pDevice ? m_pDevice->m_nLastError : 0,
                                 GetOwner());
}

void CDV_VrimKnkOrbitCalibrateEditDialog::ShowAdjustment()
{
  if (m_bOffsetRead)
    m_staticAdjustment.SetFormat("%.3f, %.3f mm", static_cast<double>(m_newOffset.x) * kVrimKnkOrbitStepMm,
                                 static_cast<double>(m_newOffset.y) * kVrimKnkOrbitStepMm);
  else
    m_staticAdjustment.SetText("N/A", true);
}

// Negative x is left and negative y is up, matching the step table in OnCommand.
void CDV_VrimKnkOrbitCalibrateEditDialog::ShowAdjustmentSteps()
{
  ShowSteps(m_newOffset.x - m_readOffset.x, m_staticAdjLeft, m_staticAdjRight);
  ShowSteps(m_newOffset.y - m_readOffset.y, m_staticAdjUp, m_staticAdjDown);
}

int64_t CDV_VrimKnkOrbitCalibrateEditDialog::OnCommand(int64_t id, int64_t* result)
{
  struct Step
  {
    int64_t tag;
    int dx, dy;
  };
  static const Step kSteps[] = {{kVrimTagAdjustLeft, -1, 0},
                                {kVrimTagAdjustRight, 1, 0},
                                {kVrimTagAdjustUp, 0, -1},
                                {kVrimTagAdjustDown, 0, 1}};
  for (const Step& step : kSteps) {
    if (id != step.tag)
      continue;
    // Must come before the step is added: the first successful read overwrites m_newOffset and
    // would lose it.
    EnsureConnected();
    m_newOffset.x += step.dx;
    m_newOffset.y += step.dy;
    ShowAdjustmentSteps();
    return 1;
  }
  if (id == kVrimTagApply) {
    // Applying makes the current offset the new base, so the four distances go back to zero. It
    // does not write to the machine.
    m_readOffset = m_newOffset;
    ShowAdjustment();
    ShowAdjustmentSteps();
    return 1;
  }
  return CDV_VrimHpglCalibrateEditDialog::OnCommand(id, result);
}

void CDV_VrimKnkOrbitCalibrateEditDialog::SetDefaults()
{
  // Connecting comes first here too, or a first read would replace the defaults set below.
  // m_readOffset stays, so the texts show the way to the default: from a read x of 12 to a default
  // of 10 is two steps left.
  EnsureConnected();
  if (TDV_VrimZeroOffsetValues* zero = GetZeroOffset())
    m_newOffset = {zero->m_nCalXA, zero->m_nCalYA};
  ShowAdjustment();
  ShowAdjustmentSteps();
}

// Returns false if the machine did not take the offset. On success the general laser offsets are
// set to zero, so that the machine's own offset is the one in use.
bool CDV_VrimKnkOrbitCalibrateEditDialog::ControlsToData()
{
  // The machine first: a write that fails leaves every setting as it was.
  if (!WriteStoredOffset(m_newOffset)) {
    ShowMessage(10000, 3181);
    return false;
  }
  if (m_pSettings != nullptr) {
    m_pSettings->m_nLaserOffsetX = 0;
    m_pSettings->m_nLaserOffsetY = 0;
  }
  SetCalibrationOffsetX(0);
  SetCalibrationOffsetY(0);
  if (TDV_VrimZeroOffsetValues* zero = GetZeroOffset()) {
    zero->m_bCalibrated = true;
    // The XA and YA values are left alone, so SetDefaults can still return to them.
    zero->m_nCalX = m_newOffset.x;
    zero->m_nCalY = m_newOffset.y;
  }
  if (m_pDevice != nullptr)
    m_pDevice->Finish(0);
  // The job is finished, so a later EnsureConnected has to connect again. m_bOffsetRead stays set
  // and the offset is not read a second time.
  m_bConnected = false;
  return true;
}
