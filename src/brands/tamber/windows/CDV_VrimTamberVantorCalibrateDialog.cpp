/*
 * Walks the user through a three-page calibration of the laser offset: the intro page readies the
 * machine, the blade page has it draw a cross and notes the head position, and the laser page
 * takes the position again once the laser has been jogged onto that cross. The difference is added
 * to the laser offset in the current settings. The Next button and positions from the jog pad both
 * lead to OnNext. The last page and Cancel leave through EndCalibration, which the Vantor1 dialog
 * extends to finish and close the device.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibrateDialog.h"

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibration.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Indexed by m_nPage, so the order has to match the page numbers that OnNext switches on.
const char* const kTamberCalibratePages[] = {"intro.html", "moveblade.html", "movelaser.html"};
// The settings' cut mode that places jobs by their centre.
constexpr int32_t kTamberCutModeCentre = 2;
// The machine's error when the mat is not loaded.
constexpr uint64_t kTamberErrorNoMat = 3;

}  // namespace

CDV_VrimTamberVantorCalibrateDialog::CDV_VrimTamberVantorCalibrateDialog(CDV_VrimCutWorkspace* owner,
                                                                         CDV_VrimDevice* device,
                                                                         CDV_VrimDocument* document)
    : CDV_VrimTamberVantorControllerDialogBase(owner, device), m_pDocument(document)
{
}

bool CDV_VrimTamberVantorCalibrateDialog::OnInitControls()
{
  m_hintFolder.SetPath(GetResourceFolderPath() + "/Hints/vantor/Calibrate");
  AttachHintView();
  AttachControl(kVrimTagNext, &m_buttonNext);
  AttachControl(kVrimTagPrevious, &m_buttonPrevious);
  AttachControl(kVrimTagLaser, &m_buttonLaser);
  SetPage(0);
  return true;
}

// The number is clamped first, so -1 shows page 0 and 5 shows page 2, and the page table is not
// read past its end. Page 0 returns early with the pad in mode 0; pages 1 and 2 enable the pad and
// use modes 1 and 2.
void CDV_VrimTamberVantorCalibrateDialog::SetPage(int page)
{
  m_nPage = page < 0 ? 0 : (page > 2 ? 2 : page);
  ShowHintFile(kTamberCalibratePages[m_nPage]);
  m_buttonLaser.Show(m_nPage == 2);
  m_buttonPrevious.Enable(m_nPage != 0);
  m_buttonNext.Enable(true);
  if (m_nPage == 0)
  {
    m_bladeMover.SetPadMode(0);
    return;
  }
  // The laser page keeps the Next title: the text the laser page names is taken elsewhere.
  m_buttonNext.SetTextFromStringId(kVrimStringNext);
  m_bladeMover.EnablePad(true);
  m_bladeMover.SetPadMode(m_nPage == 1 ? 1 : 2);
}

void CDV_VrimTamberVantorCalibrateDialog::SwitchLaserOff(bool move)
{
  // The Tamber class takes the move argument; for another device class it is dropped.
  if (auto* tamber = dynamic_cast<CDV_VrimDeviceTamberVantor*>(m_pDevice))
    tamber->LaserOff(move);
  else if (m_pDevice != nullptr)
    m_pDevice->LaserOff();
}

// In centre cut mode the laser is left as it is. Without settings it is switched off, as in the
// other modes.
void CDV_VrimTamberVantorCalibrateDialog::LaserOffUnlessCentred()
{
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if (settings == nullptr || settings->m_nCutMode != kTamberCutModeCentre)
    SwitchLaserOff(false);
}

void CDV_VrimTamberVantorCalibrateDialog::EndCalibration(int64_t code)
{
  EndDialog(code);
}

void CDV_VrimTamberVantorCalibrateDialog::OnNext()
{
  switch (m_nPage)
  {
    case 0:
      // The mat is asked about only after PrepareDevice has succeeded, and a failure of either
      // keeps the intro page.
      if (PrepareDevice() && CheckMatLoaded())
        SetPage(1);
      break;
    case 1:
      if (m_pDevice == nullptr || !m_pDevice->DrawCross())
      {
        const bool noMat = m_pDevice != nullptr && m_pDevice->m_nLastError == kTamberErrorNoMat;
        ShowMessage(noMat ? kVrimStringMatNotLoadedTitle : kVrimStringNoDeviceTitle,
                    noMat ? kVrimStringMatNotLoaded : kVrimStringNoDevice);
      }
      // This is the reference for page 2, so it must be read before the user jogs the laser onto
      // the cross.
      QueryHeadPosition(m_nCrossX, m_nCrossY);
      SetPage(2);
      break;
    case 2:
    {
      // The pad is disabled before the final read, so that no further jog changes the position
      // being measured.
      m_bladeMover.EnablePad(false);
      // Starting from the cross position makes the move zero when no read is made, with the port
      // closed or another device class, and the offset then keeps its value.
      int64_t x = m_nCrossX, y = m_nCrossY;
      QueryHeadPosition(x, y);
      CDV_VrimCutterSettings* settings = GetCurrentSettings();
      if (settings != nullptr)
      {
        ApplyTamberVantorLaserMove(m_nCrossX, m_nCrossY, x, y, settings->m_nLaserOffsetX, settings->m_nLaserOffsetY);
        SetCalibrationOffsetX(settings->m_nLaserOffsetX);
        SetCalibrationOffsetY(settings->m_nLaserOffsetY);
      }
      // Must come before EndCalibration, since the Vantor1 dialog closes the device there.
      LaserOffUnlessCentred();
      EndCalibration(kDV_EndOK);
      break;
    }
    default: break;
  }
}

void CDV_VrimTamberVantorCalibrateDialog::OnPrevious()
{
  if (m_nPage == 0)
    return;
  SetPage(m_nPage - 1);
  // m_nPage is already the new page here, so this is the step back from the laser page to the
  // blade page.
  if (m_nPage == 1)
    SwitchLaserOff(false);
}

// A position from the pad counts as Next on the blade and laser pages. On the intro page it only
// refreshes the readout, which matters because the core's OnInitDialog sends the first position
// through here.
void CDV_VrimTamberVantorCalibrateDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flag)
{
  CDV_VrimTamberVantorControllerDialogBase::OnBladePosition(x, y, flag);
  if (m_nPage == 1 || m_nPage == 2)
    OnNext();
}

int64_t CDV_VrimTamberVantorCalibrateDialog::OnCommand(int64_t id, int64_t* result)
{
  switch (id)
  {
    case kVrimTagNext: OnNext(); return 1;
    case kVrimTagPrevious: OnPrevious(); return 1;
    case kVrimTagLaser:
      if (m_pDevice != nullptr)
        m_pDevice->LaserOn(false);
      return 1;
    case kDV_EndCancel:
      LaserOffUnlessCentred();
      EndCalibration(kDV_EndCancel);
      return 1;
    default: return CDV_VrimTamberVantorControllerDialogBase::OnCommand(id, result);
  }
}

// ---- Vantor1

bool CDV_VrimTamberVantor1CalibrateDialog::PrepareDevice()
{
  return OpenPrint2CutDevice(m_pDevice, m_pDocument, m_pOwner, this);
}

// Runs on success and on cancel alike, so the device that PrepareDevice opened is closed in both
// cases.
void CDV_VrimTamberVantor1CalibrateDialog::EndCalibration(int64_t code)
{
  if (m_pDevice != nullptr)
  {
    m_pDevice->Finish(1);
    m_pDevice->Close();
  }
  EndDialog(code);
}

int64_t CDV_VrimTamberVantor1CalibrateDialog::OnCommand(int64_t id, int64_t* result)
{
  switch (id)
  {
    case kVrimTagLoadMat:
      // The mat can be loaded before Next has called PrepareDevice, so the device is opened here
      // as well.
      if (PrepareDevice() && m_pDevice != nullptr)
        m_pDevice->LoadMat();
      return 1;
    case kVrimTagEditValues:
      if (m_pDevice != nullptr)
      {
        m_pDevice->Finish(1);
        m_pDevice->Close();
      }
      SetPage(0);
      EndCalibration(kVrimEndEditValues);
      return 1;
    default: return CDV_VrimTamberVantorCalibrateDialog::OnCommand(id, result);
  }
}

bool DeclareTamberVantorCalibrateWindow()
{
  return DeclareNativeControllerClass(kVrimTamberVantorCalibrateWindowClass, CDV_ControllerKind::Window);
}
