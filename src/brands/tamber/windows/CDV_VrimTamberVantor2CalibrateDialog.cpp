/*
 * Leads the user through two calibrations, page by page: the offset between blade and laser, and
 * the mat's origin. In the first, the device draws a cross, its counters are stored, and the
 * position reached with the laser is compared with them; the second works out the box offset from
 * the position of the laser spot. The second dialog builds on the first and shares its device
 * handling. Leaving goes through EndCalibration, which shuts the device down before the dialog
 * ends.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantor2CalibrateDialog.h"

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibration.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The order here is the page number used in SetPage and OnNext, and the clamps 2 and 4 in the two
// SetPage methods are the last indexes. A new page means changing all of these.
const char* const kVantor2CalibratePages[] = {"intro", "moveblade", "movelaser"};
const char* const kVantor2MatOriginPages[] = {"intro", "calibrate_laser", "unloadmat", "loadmat", "movelaser"};
constexpr uint64_t kVantor2FinishFlag = 0x100;

}  // namespace

CDV_VrimTamberVantor2CalibrateDialog::CDV_VrimTamberVantor2CalibrateDialog(CDV_VrimCutWorkspace* owner,
                                                                           CDV_VrimDevice* device,
                                                                           CDV_VrimDocument* document)
    : CDV_VrimTamberVantor2ControllerDialogBase(owner, device, document), m_pDocument(document)
{
}

bool CDV_VrimTamberVantor2CalibrateDialog::OnInitControls()
{
  m_hintFolder.SetPath(GetResourceFolderPath() + "/Hints/vantor2/Calibrate");
  AttachHintView();
  AttachControl(kVrimTagNext, &m_buttonNext);
  AttachControl(kVrimTagPrevious, &m_buttonPrevious);
  AttachControl(kVrimTagLaser, &m_buttonLaser);
  AttachControl(kVrimTagLoadMat, &m_buttonLoadMat);
  AttachControl(kVrimTagUnloadMat, &m_buttonUnloadMat);
  SetPage(0);
  return true;
}

bool CDV_VrimTamberVantor2CalibrateDialog::OpenDevice()
{
  if (m_pDevice == nullptr)
    return false;
  // An open port is used as it is, so callers can ask for the device before each step.
  return m_pDevice->m_bPortOpen || m_pDevice->Connect(m_pDocument, nullptr);
}

bool CDV_VrimTamberVantor2CalibrateDialog::ReadDeviceCounters(int64_t& x, int64_t& y)
{
  auto* vantor2 = dynamic_cast<CDV_VrimDeviceTamberVantor2*>(m_pDevice);
  // On failure x and y stay untouched, which the laser step in OnNext relies on.
  if (vantor2 == nullptr)
    return false;
  x = vantor2->m_nHeadPosX;
  y = vantor2->m_nHeadPosY;
  return true;
}

void CDV_VrimTamberVantor2CalibrateDialog::SwitchLaserOff(bool move)
{
  // Just this device type takes the move flag; for others it is dropped.
  if (auto* vantor2 = dynamic_cast<CDV_VrimDeviceTamberVantor2*>(m_pDevice))
    vantor2->LaserOff(move);
  else if (m_pDevice != nullptr)
    m_pDevice->LaserOff();
}

void CDV_VrimTamberVantor2CalibrateDialog::SetPage(int page)
{
  m_nPage = page < 0 ? 0 : (page > 2 ? 2 : page);
  ShowHintPage(kVantor2CalibratePages[m_nPage]);
  m_buttonLaser.Show(m_nPage == 2);
  m_buttonPrevious.Enable(m_nPage != 0);
  m_buttonNext.Enable(true);
  m_bladeMover.Show(m_nPage != 0);
  m_bladeMover.EnablePad(m_nPage != 0);
  if (m_nPage == 0)
  {
    // The intro needs no device, so it returns before the port is looked at.
    m_bladeMover.SetPadMode(0);
    return;
  }
  if (m_pDevice != nullptr && m_pDevice->m_bPortOpen)
    m_pDevice->Finish(0);
  m_buttonNext.SetTextFromStringId(kVrimStringNext);
  m_bladeMover.SetPadMode(m_nPage == 1 ? 1 : 2);
}

bool CDV_VrimTamberVantor2CalibrateDialog::OpenAndCheckMat()
{
  if (!OpenDevice())
  {
    m_nDeviceStatus = kStatusFailed;
    ShowDeviceStatus();
    return false;
  }
  // OnMatAnswer accepts an answer just while this is set. It stays set when the check fails, and
  // the page does not change until the answer arrives.
  m_bWaitingForMat = true;
  if (CheckMatLoaded())
  {
    m_bWaitingForMat = false;
    return true;
  }
  // The question's answer moves on (OnMatAnswer).
  ShowDeviceStatus();
  return false;
}

void CDV_VrimTamberVantor2CalibrateDialog::OnMatAnswer(int64_t answer)
{
  if (!m_bWaitingForMat)
    return;
  // Cleared before anything else, so a repeated answer cannot advance the page twice.
  m_bWaitingForMat = false;
  if (answer == kVrimEndLoadMatNow)
  {
    if (OpenDevice() && m_pDevice != nullptr)
      m_pDevice->LoadMat();
  }
  else if (m_pDevice != nullptr)
    m_pDevice->SetMatLoaded(true);
  SetPage(m_nPage + 1);
}

void CDV_VrimTamberVantor2CalibrateDialog::OnNext()
{
  switch (m_nPage)
  {
    case 0:
      if (OpenAndCheckMat())
        SetPage(1);
      break;
    case 1:
      if (m_pDevice == nullptr || !m_pDevice->DrawCross())
      {
        m_nDeviceStatus = kStatusFailed;
        ShowDeviceStatus();
        break;
      }
      // Read right after the cross is drawn, while the counters still stand at it; the laser step
      // measures from here.
      ReadDeviceCounters(m_nCrossX, m_nCrossY);
      SetPage(2);
      break;
    case 2:
    {
      m_bladeMover.EnablePad(false);
      // Starts from the cross, so counters that cannot be read amount to no move at all. With the
      // cross at (1000, 2000) and the laser page ended at (1300, 1900), the two points lie (300,
      // -100) apart.
      int64_t x = m_nCrossX, y = m_nCrossY;
      ReadDeviceCounters(x, y);
      // The move from the cross to the laser spot, not the counters themselves.
      CDV_VrimCutterSettings* settings = GetCurrentSettings();
      if (settings != nullptr)
      {
        ApplyTamberVantorLaserMove(m_nCrossX, m_nCrossY, x, y, settings->m_nLaserOffsetX, settings->m_nLaserOffsetY);
        // Has to follow the call above, because the values passed on are read from the settings it
        // was given.
        SetCalibrationOffsetX(settings->m_nLaserOffsetX);
        SetCalibrationOffsetY(settings->m_nLaserOffsetY);
      }
      EndCalibration(kDV_EndOK);
      break;
    }
    default: break;
  }
}

void CDV_VrimTamberVantor2CalibrateDialog::OnPrevious()
{
  if (m_nPage == 0)
    return;
  SetPage(m_nPage - 1);
  // SetPage has already changed m_nPage, so this tests the page just entered.
  if (m_nPage == 1 && GetLastPage() == 2)
    SwitchLaserOff(false);
}

void CDV_VrimTamberVantor2CalibrateDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flag)
{
  CDV_VrimTamberVantor2ControllerDialogBase::OnBladePosition(x, y, flag);
  // A position reported by the pad counts as pressing Next on the two pages that use the pad.
  if (m_nPage == 1 || m_nPage == 2)
    OnNext();
}

void CDV_VrimTamberVantor2CalibrateDialog::EndCalibration(int64_t code)
{
  if (m_pDevice != nullptr)
  {
    // A machine begun in this run gets its laser off and is finished; a failed open only closes.
    if (m_pDevice->m_bSessionOpen && OpenDevice())
    {
      // The session has to be open for the laser command, and Finish and Close come after it, or
      // the laser could be left on.
      m_pDevice->BeginSession();
      SwitchLaserOff(false);
      m_pDevice->Finish(kVantor2FinishFlag);
    }
    m_pDevice->Close();
  }
  EndDialog(code);
  // Kept as the last statement, so no member is touched once the owner has been told.
  if (m_pOwner != nullptr)
    m_pOwner->OnDialogEnded(this, code);
}

void CDV_VrimTamberVantor2CalibrateDialog::MoveMat(bool load)
{
  CDV_ControlButton& button = load ? m_buttonLoadMat : m_buttonUnloadMat;
  button.Enable(false);
  // The device is opened first, and a null pointer or a failed open skips the move and is shown as
  // a failure.
  const bool moved = OpenDevice() && m_pDevice != nullptr && (load ? m_pDevice->LoadMat() : m_pDevice->UnloadMat());
  if (!moved)
  {
    m_nDeviceStatus = kStatusFailed;
    ShowDeviceStatus();
  }
  if (load)
  {
    button.Enable(true);
    return;
  }
  // After an unload the button stays disabled until OnTimer fires, even if the move failed, which
  // keeps a second unload from following at once. Loading enables its button again immediately.
  m_bUnloadMatWaiting = true;
  SetTimerIntervalMs(kUnloadMatTimer, kUnloadMatWaitMs);
  StartTimer(kUnloadMatTimer);
}

void CDV_VrimTamberVantor2CalibrateDialog::OnTimer(int64_t timerId)
{
  if (timerId != kUnloadMatTimer)
  {
    CDV_VrimTamberVantor2ControllerDialogBase::OnTimer(timerId);
    return;
  }
  KillTimer(kUnloadMatTimer);
  m_bUnloadMatWaiting = false;
  m_buttonUnloadMat.Enable(true);
}

int64_t CDV_VrimTamberVantor2CalibrateDialog::OnCommand(int64_t id, int64_t* result)
{
  switch (id)
  {
    case kVrimTagNext: OnNext(); return 1;
    case kVrimTagPrevious: OnPrevious(); return 1;
    case kVrimTagLaser: return 1;
    case kVrimTagLoadMat: MoveMat(true); return 1;
    case kVrimTagUnloadMat: MoveMat(false); return 1;
    // Both ways out pass through EndCalibration rather than the base class, so the laser and the
    // port are dealt with first.
    case kVrimEndEditValues: EndCalibration(kVrimEndEditValues); return 1;
    case kDV_EndCancel: EndCalibration(kDV_EndCancel); return 1;
    default: return CDV_VrimTamberVantor2ControllerDialogBase::OnCommand(id, result);
  }
}

// ---- mat origin

bool CDV_VrimTamberVantor2CalibrateMatOriginDialog::OnInitControls()
{
  // This class's SetPage uses the button, so it is attached before any page is shown.
  AttachControl(kVrimTagLaserCalibration, &m_buttonLaserCalibration);
  CDV_VrimTamberVantor2CalibrateDialog::OnInitControls();
  // The base call has just set the folder of the other dialog's hints; the page is set again so
  // that the intro comes from this one.
  m_hintFolder.SetPath(GetResourceFolderPath() + "/Hints/vantor2/MatOrigin");
  SetPage(0);
  return true;
}

void CDV_VrimTamberVantor2CalibrateMatOriginDialog::SetPage(int page)
{
  page = page < 0 ? 0 : (page > 4 ? 4 : page);
  // The last page drives the laser and cannot work without a device, so a failed open falls back
  // to page 3. It also ensures that m_pDevice is not null further down.
  if (page == 4 && !OpenDevice())
    page = 3;
  m_nPage = page;
  ShowHintPage(kVantor2MatOriginPages[page]);
  m_buttonNext.Enable(true);
  m_buttonPrevious.Enable(page != 0);
  m_buttonLaserCalibration.Enable(page != 0);
  // Page 2 offers just the unload button; from page 3 on both are enabled.
  m_buttonLoadMat.Enable(page >= 3);
  m_buttonUnloadMat.Enable(page >= 2);
  m_bladeMover.Show(page == 4);
  if (page < 4)
  {
    m_bladeMover.SetPadMode(0);
    if (page == 3)
    {
      m_buttonNext.SetTextFromStringId(kVrimStringNext);
      if (m_pDevice != nullptr && m_pDevice->m_bPortOpen)
        m_pDevice->Finish(kVantor2FinishFlag);
    }
    return;
  }
  m_bladeMover.SetPadMode(2);
  m_buttonNext.SetTextFromStringId(kVrimStringNext);
  m_pDevice->BeginSession();
  m_pDevice->LaserOn(true);
  // The laser spot where the mat's origin is now.
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if (settings != nullptr)
    m_pDevice->MoveToPosition(settings->m_nLaserOffsetX + settings->m_nBoxOffsetX,
                              settings->m_nLaserOffsetY + settings->m_nBoxOffsetY);
}

void CDV_VrimTamberVantor2CalibrateMatOriginDialog::OnNext()
{
  switch (m_nPage)
  {
    case 1:
      // The device is opened here, before the mat pages need it. On failure the owner gets the
      // error, with 0 where cutter or device is null, and the page stays.
      if (!OpenDevice())
      {
        CDV_VrimCutter* cutter = m_pDevice != nullptr ? m_pDevice->m_pCutter : nullptr;
        if (m_pOwner != nullptr)
          m_pOwner->ReportDeviceError(cutter ? cutter->GetCompanyId() : 0, m_pDevice ? m_pDevice->m_nLastError : 0,
                                      this);
        return;
      }
      SetPage(2);
      break;
    case 3:
      m_bladeMover.EnablePad(true);
      SetPage(4);
      break;
    case 4:
    {
      m_bladeMover.EnablePad(false);
      int64_t x = 0, y = 0;
      CDV_VrimCutterSettings* settings = GetCurrentSettings();
      // Without settings or readable counters the stored box offsets stay as they were.
      if (settings != nullptr && ReadDeviceCounters(x, y))
        ComputeTamberVantorMatOrigin(x, y, settings->m_nLaserOffsetX, settings->m_nLaserOffsetY,
                                     settings->m_nBoxOffsetX, settings->m_nBoxOffsetY);
      EndCalibration(kDV_EndOK);
      break;
    }
    default: SetPage(m_nPage + 1); break;
  }
}

void CDV_VrimTamberVantor2CalibrateMatOriginDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flag)
{
  // Calls the common base directly, because the calibrate dialog's handler would also advance on
  // pages 1 and 2, which have no pad here.
  CDV_VrimTamberVantor2ControllerDialogBase::OnBladePosition(x, y, flag);
  if (m_nPage == 4)
    OnNext();
}

int64_t CDV_VrimTamberVantor2CalibrateMatOriginDialog::OnCommand(int64_t id, int64_t* result)
{
  if (id == kVrimTagLaserCalibration)
  {
    // The tag doubles as the end code, so the owner can tell that the laser calibration was asked
    // for.
    EndCalibration(kVrimTagLaserCalibration);
    return 1;
  }
  return CDV_VrimTamberVantor2CalibrateDialog::OnCommand(id, result);
}

bool DeclareTamberVantor2CalibrateWindows()
{
  bool all = DeclareNativeControllerClass(kVrimTamberVantor2CalibrateWindowClass, CDV_ControllerKind::Window);
  // The declaration stands before && so that the second class is declared even if the first
  // failed.
  return DeclareNativeControllerClass(kVrimTamberVantor2MatOriginWindowClass, CDV_ControllerKind::Window) && all;
}
