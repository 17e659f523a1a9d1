/*
 * Lets the user jog the tool to a new origin and ends the device job according to how the dialog
 * was left. InitControls fills the read-outs from the settings, and ConnectDevice then calls this
 * class's BeginDeviceJob, which may also reset the machine's origin. Pad reports overwrite the
 * read-outs, and Return on the pad confirms just as the OK button does. Both OK and cancel pass
 * through EndDeviceJob, whose code decides the flags given to Finish.
 */
#include "cutjob/devicedialogs/CDV_VrimHpglSetOriginDialog.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "document/CDV_VrimDocument.h"

bool CDV_VrimHpglSetOriginDialog::AttachControls()
{
  AttachControl(kVrimTagSetOriginX, &m_staticX);
  AttachControl(kVrimTagSetOriginY, &m_staticY);
  AttachControl(kVrimTagResetOrigin, &m_buttonReset);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kVrimTagHelp, &m_controlHelp);
  return true;
}

bool CDV_VrimHpglSetOriginDialog::InitControls()
{
  SetHelpFolder("hpgl", "SetOrigin");
  if (CDV_VrimCutterSettings* settings = GetCurrentSettings())
  {
    m_staticX.SetFormat("%.3f", settings->m_dSetOriginX);
    m_staticY.SetFormat("%.3f", settings->m_dSetOriginY);
    if (HasOriginResetFlag(settings))
      m_buttonReset.Show(true);
  }
  ShowIntroPage();
  return ConnectDevice(&m_buttonOk);
}

int64_t CDV_VrimHpglSetOriginDialog::OnCommand(int64_t id, int64_t* result)
{
  if (id != kVrimTagResetOrigin)
    return CDV_VrimHpglControllerDialogBase::OnCommand(id, result);
  RequestOriginReset();
  return 1;
}

void CDV_VrimHpglSetOriginDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flags)
{
  auto* hpgl = dynamic_cast<CDV_VrimDeviceHpgl*>(m_pDevice);
  const double perInchX = hpgl ? hpgl->GetUnitsPerInch() : 1016.0;
  const double perInchY = hpgl ? hpgl->GetUnitsPerInch() : 1016.0;
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
  // Without a document the position is shown in inches. A unit not handled below keeps factor 1
  // and no name, so it shows plain inch figures.
  const int32_t units = document ? document->m_nMatUnits : kVrimUnitsInches;
  double factor = 1.0;
  const char* name = "";
  if (units == kVrimUnitsInches)
    name = "inch";
  else if (units == kVrimUnitsMillimetres)
    factor = 25.4, name = "mm";
  else if (units == kVrimUnitsCentimetres)
    factor = 2.54, name = "cm";
  // The device's first coordinate runs along the mat's Y read-out.
  m_staticY.SetFormat("%.2f %s", static_cast<double>(x) / perInchX * factor, name);
  // With millimetres and 1016 units an inch, a y of 508 becomes 508 / 1016 * 25.4 and reads "12.70
  // mm".
  m_staticX.SetFormat("%.2f %s", static_cast<double>(y) / perInchY * factor, name);
  if (flags & kVrimPadReturn)
    OnOK();
}

bool CDV_VrimHpglSetOriginDialog::OnInitControls()
{
  AttachControls();
  return InitControls();
}

bool CDV_VrimHpglSetOriginDialog::OnOK()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  // The X offset is subtracted and the Y offset added: a head at (1000, 500) with offsets (40, 20)
  // moves to (960, 520). The move has to come before EndDeviceJob, which closes the device.
  if (settings != nullptr && HasLaserOriginFlag(settings) && m_pDevice != nullptr)
    m_pDevice->MoveToPosition(m_pDevice->m_nHeadX - settings->m_nLaserOffsetX,
                              settings->m_nLaserOffsetY + m_pDevice->m_nHeadY);
  EndDeviceJob(kDV_EndOK);
  return true;
}

bool CDV_VrimHpglSetOriginDialog::BeginDeviceJob()
{
  // The base also returns true when a job is already running, so without this test a repeated call
  // would reset the origin again.
  if (m_bDeviceJob)
    return true;
  CDV_VrimHpglControllerDialogBase::BeginDeviceJob();
  if (HasOriginResetFlag(GetCurrentSettings()))
    RequestOriginReset();
  return true;
}

bool CDV_VrimHpglSetOriginDialog::RequestOriginReset()
{
  // A device that does not implement the reset interface, or a null one, answers false and is sent
  // nothing.
  auto* device = dynamic_cast<CDV_VrimOriginResetDevice*>(m_pDevice);
  return device != nullptr && device->ResetOrigin();
}

void CDV_VrimHpglSetOriginDialog::EndDeviceJob(int64_t code)
{
  if (m_bDeviceJob && m_pDevice != nullptr)
  {
    // Cancelling finishes with flags 1. Confirming uses 0 for the companies
    // VrimFamilySetOriginKeepsHome names and 0x200 for the others; a missing cutter counts as
    // company 0.
    uint64_t flags = 1;
    if (code == kDV_EndOK)
    {
      CDV_VrimCutter* cutter = m_pDevice->m_pCutter;
      const int32_t company = cutter ? cutter->GetCompanyId() : 0;
      flags = VrimFamilySetOriginKeepsHome(company) ? 0 : 0x200;
    }
    m_pDevice->Finish(flags);
    m_bDeviceJob = 0;
  }
  // The wait stands between Finish and Close, and it also runs when no job was begun.
  PauseBeforeClose(1000);
  if (m_pDevice != nullptr)
    m_pDevice->Close();
  EndDialog(code);
  if (m_pRunner != nullptr)
    m_pRunner->OnSetOriginClosed(code);
}

bool CDV_VrimHpglSetOriginDialog::ShowIntroPage()
{
  return ShowHintPage("intro");
}
