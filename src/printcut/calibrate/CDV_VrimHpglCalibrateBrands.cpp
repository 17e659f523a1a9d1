#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"

#include <cstdlib>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

int64_t GetCalibrationModelPosition(CDV_VrimDevice* device)
{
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
  if (m_pDevice != nullptr)
    m_pDevice->MoveToPosition(m_bladePosition.x, m_bladePosition.y);
}

void CDV_VrimBladeBackCalibrateDialog::StoreLaserOffset()
{
  if (m_pDevice == nullptr)
    return;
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
  EndJobInPlace();
}

void CDV_VrimRheinsternCalibrateDialog::OnLeaveMoveLaser()
{
  EndJobInPlace();
}

void CDV_VrimRheinsternCalibrateDialog::StoreLaserOffset()
{
  if (m_pDevice != nullptr)
    StoreOffset(m_pDevice->m_nHeadX, m_pDevice->m_nHeadY);
}

// ------------------------------------------------------------------------------ Westvale

void CDV_VrimWestvaleCalibrateDialog::ShowIntroHint()
{
  ShowHintPage(GetCalibrationModelPosition(m_pDevice) == 9 ? "intro_westvaletc" : "intro");
}

void CDV_VrimWestvaleCalibrateDialog::OnLeaveMoveBlade()
{
  const int64_t position = GetCalibrationModelPosition(m_pDevice);
  if (position != 8 && !(position >= 10 && position <= 13))
    EndJobInPlace();
}

void CDV_VrimWestvaleCalibrateDialog::OnLeaveMoveLaser()
{
  EndJobInPlace();
}

void CDV_VrimWestvaleCalibrateDialog::StoreLaserOffset()
{
  if (m_pDevice == nullptr)
    return;
  const int64_t px = m_pDevice->m_nHeadX, py = m_pDevice->m_nHeadY;
  const int64_t cx = m_pDevice->m_nCrossOffsetX, cy = m_pDevice->m_nCrossOffsetY;
  const int64_t rx = m_referencePosition.x, ry = m_referencePosition.y;
  int64_t x = 0, y = 0;
  switch (GetCalibrationModelPosition(m_pDevice)) {
    case 1: x = px, y = py; break;
    case 2:
    case 6: x = px - cx - rx, y = py - cy - ry; break;
    case 9: x = px - cx, y = py - cy; break;
    case 10:
    case 11: x = px - rx, y = py - ry; break;
    default: x = px - cx - rx + g_nLaserOffsetX.load(), y = py - cy - ry + g_nLaserOffsetY.load(); break;
  }
  StoreOffset(x, y);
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
  m_shift.x += m_pDevice->m_nHeadX;
  m_shift.y += m_pDevice->m_nHeadY;
  EndJobInPlace();
  PauseAfterJob(1000);
  return true;
}

void CDV_VrimJanomeCalibrateDialog::StoreLaserOffset()
{
  if (m_pDevice != nullptr)
    StoreOffset(m_pDevice->m_nHeadX - m_referencePosition.x,
                m_pDevice->m_nHeadY - m_referencePosition.y);
}

void CDV_VrimJanomeCalibrateDialog::EndCalibration(int64_t code)
{
  if (m_pDevice != nullptr && m_bDeviceStarted) {
    if (IsDeviceJobBegun()) {
      m_pDevice->MoveToPosition(-m_shift.x, -m_shift.y);
      m_pDevice->Finish(0);
    }
    m_pDevice->Close();
  }
  m_bDeviceJob = 0;
  m_bDeviceStarted = false;
  EndDialog(code);
}

// ------------------------------------------------------------------------------ factories

namespace {

// The calibration window of each kind: its class name and how it is made.
struct SDV_CalibrateWindow
{
  EDV_VrimPrintCutCalibration m_eKind;
  const char* m_pszClass;
  CDV_VrimHpglCalibrateDialog* (*m_pMake)(CDV_VrimCutWorkspace*, CDV_VrimDevice*);
};

template <class T>
CDV_VrimHpglCalibrateDialog* MakeCalibrateDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device)
{
  return new T(workspace, device);
}

const SDV_CalibrateWindow* FindCalibrateWindow(int32_t family)
{
  using C = EDV_VrimPrintCutCalibration;
  static const SDV_CalibrateWindow kWindows[] = {
      {C::AmCoZa, "CDV_VrimAmCoZaCalibrateDialog", MakeCalibrateDialog<CDV_VrimAmCoZaCalibrateDialog>},
      {C::BlackCat, "CDV_VrimBlackCatCalibrateDialog", MakeCalibrateDialog<CDV_VrimBlackCatCalibrateDialog>},
      {C::Gazelle, "CDV_VrimGazelleCalibrateDialog", MakeCalibrateDialog<CDV_VrimGazelleCalibrateDialog>},
      {C::Terrak, "CDV_VrimTerrakCalibrateDialog", MakeCalibrateDialog<CDV_VrimTerrakCalibrateDialog>},
      {C::Janome, "CDV_VrimJanomeCalibrateDialog", MakeCalibrateDialog<CDV_VrimJanomeCalibrateDialog>},
      {C::Rheinstern, "CDV_VrimRheinsternCalibrateDialog", MakeCalibrateDialog<CDV_VrimRheinsternCalibrateDialog>},
      {C::SilverBullet, "CDV_VrimSilverBulletCalibrateDialog",
       MakeCalibrateDialog<CDV_VrimSilverBulletCalibrateDialog>},
      {C::Westvale, "CDV_VrimWestvaleCalibrateDialog", MakeCalibrateDialog<CDV_VrimWestvaleCalibrateDialog>},
      {C::Generic, "CDV_VrimPlotterGenericCalibrateDialog", MakeCalibrateDialog<CDV_VrimPlotterGenericCalibrateDialog>},
  };
  const C kind = VrimFamilyPrintCutCalibration(family);
  for (const SDV_CalibrateWindow& window : kWindows)
    if (window.m_eKind == kind)
      return &window;
  return nullptr;
}

}  // namespace

const char* GetHpglCalibrateClassName(int32_t family)
{
  const SDV_CalibrateWindow* window = FindCalibrateWindow(family);
  return window != nullptr ? window->m_pszClass : nullptr;
}

CDV_VrimHpglCalibrateDialog* CreateHpglCalibrateDialog(int32_t family, CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
{
  const SDV_CalibrateWindow* window = FindCalibrateWindow(family);
  return window != nullptr ? window->m_pMake(w, d) : nullptr;
}

CDV_VrimHpglCalibrateEditDialog* CreateHpglCalibrateEditDialog(int32_t family, CDV_VrimCutWorkspace* workspace,
                                                               CDV_VrimCutter* cutter, CDV_VrimDevice* device,
                                                               CDV_VrimDocument* document)
{
  return new CDV_VrimHpglCalibrateEditDialog(workspace, cutter, device, document);
}
