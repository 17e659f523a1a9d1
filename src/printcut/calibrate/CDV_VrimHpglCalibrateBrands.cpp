/*
 * Holds the steps of the laser offset calibration that differ between protocols: how a job is kept
 * alive or ended between pages, where the tool stands when the laser page opens, and how the
 * offset is worked out from the head position. The page sequence stays in the base dialog, which
 * calls these overrides as the user moves on. Each variant ends its measurement in StoreOffset,
 * which saves the result.
 */
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"

#include <cstdlib>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"

int64_t GetCalibrationModelPosition(CDV_VrimDevice* device)
{
  // Also 0 without a device or cutter, so 0 alone does not prove that a model was found.
  return device != nullptr && device->m_pCutter != nullptr ? device->m_pCutter->m_nSubModelIndex : 0;
}

// ------------------------------------------------------------------------------ blade back

CDV_VrimBladeBackCalibrateDialog::CDV_VrimBladeBackCalibrateDialog(CDV_VrimCutWorkspace* workspace,
                                                                   CDV_VrimDevice* device, bool keepAlive,
                                                                   bool absolute)
    : CDV_VrimHpglCalibrateDialog(workspace, device), m_bKeepAlive(keepAlive), m_bAbsolute(absolute)
{
}

bool CDV_VrimBladeBackCalibrateDialog::StartDevice()
{
  CDV_VrimHpglCalibrateDialog::StartDevice();
  // The device is started first, since the ticks send to it.
  if (m_bKeepAlive)
    StartKeepAlive();
  return true;
}

void CDV_VrimBladeBackCalibrateDialog::OnKeepAliveTick()
{
  if (m_bKeepAlive && m_pDevice != nullptr)
    m_pDevice->SendCommandTerminator();
}

void CDV_VrimBladeBackCalibrateDialog::MoveForLaserPage()
{
  // This is the head position noted just before the cross was cut; the base then reads the head
  // again as the reference for the offset.
  if (m_pDevice != nullptr)
    m_pDevice->MoveToPosition(m_bladePosition.x, m_bladePosition.y);
}

void CDV_VrimBladeBackCalibrateDialog::StoreLaserOffset()
{
  if (m_pDevice == nullptr)
    return;
  // Example for x: head 1500, cross offset 100 and reference 1430 give -30, or 30 when absolute
  // values are asked for.
  int64_t x = m_pDevice->m_nHeadX - m_pDevice->m_nCrossOffsetX - m_referencePosition.x;
  int64_t y = m_pDevice->m_nHeadY - m_pDevice->m_nCrossOffsetY - m_referencePosition.y;
  if (m_bAbsolute) {
    x = std::llabs(x);
    y = std::llabs(y);
  }
  StoreOffset(x, y);
}

// ------------------------------------------------------------------------------ Rheinstern

void CDV_VrimRheinsternCalibrateDialog::OnLeaveMoveBlade()
{
  // The tool stays where it is, and the laser page's StartDevice then begins the next job from
  // there.
  EndJobInPlace();
}

void CDV_VrimRheinsternCalibrateDialog::OnLeaveMoveLaser()
{
  // Reached on going back from the laser page; finishing the wizard goes through EndCalibration
  // instead.
  EndJobInPlace();
}

void CDV_VrimRheinsternCalibrateDialog::StoreLaserOffset()
{
  // No reference is subtracted: a head at (120, -40) is stored as (120, -40).
  if (m_pDevice != nullptr)
    StoreOffset(m_pDevice->m_nHeadX, m_pDevice->m_nHeadY);
}

// ------------------------------------------------------------------------------ Janome

void CDV_VrimJanomeCalibrateDialog::PauseAfterJob(uint64_t milliseconds)
{
  CDV_VrimDevice::SleepMs(milliseconds);
}

bool CDV_VrimJanomeCalibrateDialog::DrawCrossAtBlade()
{
  if (!CDV_VrimHpglCalibrateDialog::DrawCrossAtBlade())
    return false;
  // Has to be read before the job ends, because the next job counts from a new zero. Example: a
  // cross that leaves the head at (400, 250) and another at (100, 0) in the following job add up
  // to (500, 250).
  m_shift.x += m_pDevice->m_nHeadX;
  m_shift.y += m_pDevice->m_nHeadY;
  EndJobInPlace();
  PauseAfterJob(1000);
  return true;
}

void CDV_VrimJanomeCalibrateDialog::StoreLaserOffset()
{
  // The reference was read in the same job, so the difference is the way from blade to laser,
  // whatever the job's zero is.
  if (m_pDevice != nullptr)
    StoreOffset(m_pDevice->m_nHeadX - m_referencePosition.x,
                m_pDevice->m_nHeadY - m_referencePosition.y);
}

void CDV_VrimJanomeCalibrateDialog::EndCalibration(int64_t code)
{
  if (m_pDevice != nullptr && m_bDeviceStarted) {
    if (IsDeviceJobBegun()) {
      // Takes back the summed shifts: with (500, 250) the tool moves to (-500, -250), the start of
      // the first job. Finish gets 0, as the return has already been made by this move.
      m_pDevice->MoveToPosition(-m_shift.x, -m_shift.y);
      m_pDevice->Finish(0);
    }
    m_pDevice->Close();
  }
  m_bDeviceJob = 0;
  m_bDeviceStarted = false;
  EndDialog(code);
}

// ------------------------------------------------------------------------------ the editor

CDV_VrimHpglCalibrateEditDialog* CreateHpglCalibrateEditDialog(int32_t family, CDV_VrimCutWorkspace* workspace,
                                                               CDV_VrimCutter* cutter, CDV_VrimDevice* device,
                                                               CDV_VrimDocument* document)
{
  // Never null, which MakeCalibrationEditor relies on.
  return new CDV_VrimHpglCalibrateEditDialog(workspace, cutter, device, document);
}
