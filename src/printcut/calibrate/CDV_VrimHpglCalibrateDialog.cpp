/*
 * Runs the laser offset calibration as a three-page wizard, and the editor in which the same
 * offset is typed by hand. In the wizard, Next on the intro connects to the cutter, Next on the
 * blade page cuts a cross, and on the laser page the user jogs the laser onto that cross; the
 * distance moved gives the offset. SetPage is the one place where pages change, and it calls the
 * virtual leave and show steps that the protocols' variants override. The editor keeps values in
 * whole device units and converts them only for display. Both write the offset to the cutter's
 * settings and through SetCalibrationOffsetX and SetCalibrationOffsetY.
 */
#include "printcut/calibrate/CDV_VrimHpglCalibrateDialog.h"

#include <cmath>

#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Finish flag: the tool goes home first.
constexpr uint64_t kFinishReturnHome = 0x1;
// The device's last error when the cross is below the reachable area.
constexpr uint64_t kCrossOutOfReachError = 3;
// The order must match the kVrimCalibrate unit constants, because the list position is used
// directly as the unit.
constexpr const char* kUnitNames[] = {"inch", "mm", "HP-GL"};

}  // namespace

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3, and positive and negative offsets
// round alike. The value must fit into int64_t, which callers have to ensure.
int64_t RoundHalfAway(double value)
{
  return static_cast<int64_t>(std::round(value));
}

bool DeclareHpglCalibrateControllers()
{
  bool declared = DeclareNativeControllerClass(kVrimHpglCalibrateControllerClass, CDV_ControllerKind::Window);
  // The call stands before the && so that the second class is declared even when the first one
  // failed.
  return DeclareNativeControllerClass(kVrimHpglCalibrateEditControllerClass, CDV_ControllerKind::Window) && declared;
}

// ------------------------------------------------------------------------------ the wizard

CDV_VrimHpglCalibrateDialog::CDV_VrimHpglCalibrateDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device)
    : CDV_VrimHpglControllerDialogBase(workspace, device)
{
}

bool CDV_VrimHpglCalibrateDialog::AttachControls()
{
  AttachControl(kVrimTagCalibratePrevious, &m_buttonPrevious);
  AttachControl(kVrimTagCalibrateNext, &m_buttonNext);
  AttachHintView();
  return true;
}

bool CDV_VrimHpglCalibrateDialog::InitControls()
{
  SetHintFolder();
  // Set before SetPage, so that no leave step runs for a page that was never shown.
  m_nPage = kVrimCalibrateIntro;
  SetPage(kVrimCalibrateIntro);
  return true;
}

bool CDV_VrimHpglCalibrateDialog::OnInitControls()
{
  // The controls must be attached first, because InitControls shows the intro page and switches
  // its buttons.
  AttachControls();
  return InitControls();
}

int64_t CDV_VrimHpglCalibrateDialog::OnCommand(int64_t id, int64_t* result)
{
  if (id == kVrimTagCalibrateEditValues) {
    OnEditValues();
    return 1;
  }
  if (id == kVrimTagCalibrateNext) {
    OnNext();
    return 1;
  }
  if (id == kVrimTagCalibratePrevious) {
    OnPrevious();
    return 1;
  }
  if (id == kDV_EndCancel) {
    EndCalibration(kDV_EndCancel);
    return 1;
  }
  return CDV_VrimHpglControllerDialogBase::OnCommand(id, result);
}

bool CDV_VrimHpglCalibrateDialog::OnCancel()
{
  // The same way out as the cancel command, so the device is closed here too.
  EndCalibration(kDV_EndCancel);
  return true;
}

void CDV_VrimHpglCalibrateDialog::OnBladePosition(int64_t, int64_t, uint64_t flags)
{
  // The pad's return key acts as Next. On the intro it is ignored, as there Next would open the
  // connection.
  if ((flags & kVrimPadReturn) && m_nPage != kVrimCalibrateIntro)
    OnNext();
}

bool CDV_VrimHpglCalibrateDialog::StartDevice()
{
  BeginDeviceJob();
  return true;
}

void CDV_VrimHpglCalibrateDialog::ShowIntroPage()
{
  ShowIntroHint();
  m_buttonPrevious.Enable(false);
  m_buttonNext.Enable(true);
  m_controlBladeMover.EnablePad(false);
  m_controlBladeMover.SetPadMode(0);
  // The pad stays off until Next has reached the cutter: the readout says why.
  ShowCutterConnected(m_bDeviceStarted);
}

void CDV_VrimHpglCalibrateDialog::ShowMoveBladePage()
{
  StartDevice();
  ShowCutterConnected(true);
  ShowMoveBladeHint();
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  m_buttonNext.SetTextFromStringId(1050);
  m_controlBladeMover.EnablePad(true);
  m_controlBladeMover.SetPadMode(1);
}

void CDV_VrimHpglCalibrateDialog::MoveForLaserPage()
{
  // Variants override this when the tool should stay put or go back to the blade's own spot.
  if (m_pDevice != nullptr)
    m_pDevice->MoveToPosition(m_pDevice->m_nCrossX, m_pDevice->m_nCrossY);
}

void CDV_VrimHpglCalibrateDialog::ShowLaserPageControls(const char* hintPage)
{
  ShowHintPage(hintPage);
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  m_buttonNext.SetTextFromStringId(1052);
}

// The order matters: the job must be open before the tool can move, and the reference is the head
// position after that move. It replaces the one DrawCrossAtBlade took from the cross, so the
// offset is measured from where the tool really stands.
void CDV_VrimHpglCalibrateDialog::ShowMoveLaserPage()
{
  StartDevice();
  MoveForLaserPage();
  if (m_pDevice != nullptr)
    m_referencePosition = {m_pDevice->m_nHeadX, m_pDevice->m_nHeadY};
  ShowLaserPageControls("movelaser");
  m_controlBladeMover.SetPadMode(2);
}

void CDV_VrimHpglCalibrateDialog::StoreOffset(int64_t x, int64_t y)
{
  SetCalibrationOffsetX(x);
  SetCalibrationOffsetY(y);
  // Without settings the offset is still set for the calibration, but not kept with the cutter.
  if (CDV_VrimCutterSettings* settings = GetCurrentSettings()) {
    settings->m_nLaserOffsetX = x;
    settings->m_nLaserOffsetY = y;
  }
}

void CDV_VrimHpglCalibrateDialog::EndJobInPlace()
{
  if (m_pDevice != nullptr && IsDeviceJobBegun()) {
    // Finishes without the home flag, so the tool stays put for the next job. Clearing the job
    // state keeps the job from being finished a second time.
    m_pDevice->Finish(0);
    m_bDeviceJob = 0;
  }
}

void CDV_VrimHpglCalibrateDialog::SetPage(int page)
{
  // The leave steps run while m_nPage still names the old page, and only on a real change; showing
  // the same page again does not end its job.
  if (m_nPage == kVrimCalibrateMoveBlade && page != m_nPage)
    OnLeaveMoveBlade();
  else if (m_nPage == kVrimCalibrateMoveLaser && page != m_nPage)
    OnLeaveMoveLaser();
  m_nPage = page;
  switch (page) {
    case kVrimCalibrateIntro: ShowIntroPage(); break;
    case kVrimCalibrateMoveBlade: ShowMoveBladePage(); break;
    case kVrimCalibrateMoveLaser: ShowMoveLaserPage(); break;
    default: break;
  }
}

void CDV_VrimHpglCalibrateDialog::OnNext()
{
  switch (m_nPage) {
    case kVrimCalibrateIntro:
      StepPage(+1);
      break;
    case kVrimCalibrateMoveBlade:
      // The laser is only measured against a cross that was really cut.
      if (DrawCrossAtBlade())
        StepPage(+1);
      break;
    case kVrimCalibrateMoveLaser:
      // The pad is switched off first, so that no further jog changes the position being measured.
      // The offset must be stored before EndCalibration, which sends the tool home and closes the
      // device.
      m_controlBladeMover.Enable(false);
      StoreLaserOffset();
      EndCalibration(kDV_EndOK);
      break;
    default:
      break;
  }
}

void CDV_VrimHpglCalibrateDialog::OnPrevious()
{
  StepPage(-1);
}

void CDV_VrimHpglCalibrateDialog::OnEditValues()
{
  // The device is released before the dialog ends. The state is cleared ahead of SetPage, because
  // that may run a leave step which would otherwise try to end the job again.
  if (m_pDevice != nullptr) {
    if (m_bDeviceStarted && IsDeviceJobBegun())
      m_pDevice->Finish(kFinishReturnHome);
    m_pDevice->Close();
  }
  m_bDeviceJob = 0;
  m_bDeviceStarted = false;
  SetPage(kVrimCalibrateIntro);
  // The button's own id is the end code, which lets the caller tell this exit from OK and cancel.
  EndDialog(kVrimTagCalibrateEditValues);
}

void CDV_VrimHpglCalibrateDialog::StepPage(int delta)
{
  // Leaving the intro forwards is the only step that connects. If that fails, the page stays at
  // the intro and the user can try again.
  if (m_nPage == kVrimCalibrateIntro && delta > 0) {
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    if (m_pDevice == nullptr || !m_pDevice->Connect(document, nullptr)) {
      ReportDeviceFailure();
      return;
    }
    // Set as soon as the connection stands, since EndCalibration closes the device only when this
    // is true.
    m_bDeviceStarted = true;
    StartDevice();
  }
  // The page is held between intro and laser page, so Previous on the intro shows the intro again.
  int page = m_nPage + delta;
  if (delta > 0 && page > kVrimCalibrateMoveLaser)
    page = kVrimCalibrateMoveLaser;
  if (delta < 0 && page < kVrimCalibrateIntro)
    page = kVrimCalibrateIntro;
  SetPage(page);
}

bool CDV_VrimHpglCalibrateDialog::DrawCrossAtBlade()
{
  if (m_pDevice == nullptr)
    return false;
  // Noted before the cut, so it is the spot the user chose even if cutting the cross moves the
  // head.
  m_bladePosition = {m_pDevice->m_nHeadX, m_pDevice->m_nHeadY};
  if (!m_pDevice->DrawCross()) {
    ReportCrossFailure();
    return false;
  }
  m_referencePosition = {m_pDevice->m_nCrossX, m_pDevice->m_nCrossY};
  return true;
}

void CDV_VrimHpglCalibrateDialog::ReportCrossFailure()
{
  if (m_pDevice != nullptr && m_pDevice->m_nLastError == kCrossOutOfReachError)
    ShowMessage(3084, 3085);
  else
    ShowMessage(3086, 3087);
}

void CDV_VrimHpglCalibrateDialog::StoreLaserOffset()
{
  if (m_pDevice == nullptr)
    return;
  // The movement corrects the present offset, with y counted the other way round. Example:
  // reference (1200, 800), head (1210, 790) and present offset (50, 20) give (60, 30). Both sums
  // are complete before StoreOffset changes anything.
  StoreOffset(m_pDevice->m_nHeadX - m_referencePosition.x + g_nLaserOffsetX.load(),
              m_referencePosition.y - m_pDevice->m_nHeadY + g_nLaserOffsetY.load());
}

void CDV_VrimHpglCalibrateDialog::EndCalibration(int64_t code)
{
  // A device that was never connected is left alone. An open job is finished with the return home
  // before the connection closes.
  if (m_pDevice != nullptr && m_bDeviceStarted) {
    if (IsDeviceJobBegun())
      m_pDevice->Finish(kFinishReturnHome);
    m_pDevice->Close();
  }
  m_bDeviceJob = 0;
  m_bDeviceStarted = false;
  EndDialog(code);
}

void CDV_VrimHpglCalibrateDialog::ShowIntroHint()
{
  ShowHintPage("intro");
}

void CDV_VrimHpglCalibrateDialog::ShowMoveBladeHint()
{
  ShowHintPage("moveblade");
}

void CDV_VrimHpglCalibrateDialog::SetHintFolder()
{
  SetHelpFolder("hpgl", "Calibrate");
}

void CDV_VrimHpglCalibrateDialog::ShowMessage(int titleId, int textId)
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->ShowMessage(titleId, textId, kDV_MessageBoxOK);
  else
    ShowMessageBoxId(GetOwner(), titleId, textId);
}

void CDV_VrimHpglCalibrateDialog::ReportDeviceFailure()
{
  // Without a workspace there is nobody to report to, and without a device no error code to show.
  if (m_pWorkspace == nullptr || m_pDevice == nullptr)
    return;
  CDV_VrimCutter* cutter = m_pDevice->m_pCutter;
  m_pWorkspace->ReportDeviceError(cutter ? cutter->GetCompanyId() : 0, m_pDevice->m_nLastError, GetOwner());
}

// ------------------------------------------------------------------------------ the editor

CDV_VrimHpglCalibrateEditDialog::CDV_VrimHpglCalibrateEditDialog(CDV_VrimCutWorkspace* workspace,
                                                                 CDV_VrimCutter* cutter, CDV_VrimDevice* device,
                                                                 CDV_VrimDocument* document)
    : m_pWorkspace(workspace), m_pCutter(cutter), m_pSettings(cutter ? cutter->GetCurrentSettings() : nullptr),
      m_pDevice(device), m_pDocument(document)
{
  m_hintFolder.SetPath(GetResourceFolderPath() + "/Hints/hpgl/CalibrateEdit");
}

double CDV_VrimHpglCalibrateEditDialog::UnitsPerInchX() const
{
  // The fallback also covers zero and negative settings, so the conversions never divide by zero.
  // 1016 per inch is 40 units per millimetre.
  return m_pSettings && m_pSettings->m_nUnitsPerInchX > 0 ? static_cast<double>(m_pSettings->m_nUnitsPerInchX) : 1016.0;
}

double CDV_VrimHpglCalibrateEditDialog::UnitsPerInchY() const
{
  return m_pSettings && m_pSettings->m_nUnitsPerInchY > 0 ? static_cast<double>(m_pSettings->m_nUnitsPerInchY) : 1016.0;
}

bool CDV_VrimHpglCalibrateEditDialog::AttachControls()
{
  AttachControl(kVrimTagCalibrateUnits, &m_comboUnits);
  AttachControl(kVrimTagCalibrateOffsetX, &m_editX);
  AttachControl(kVrimTagCalibrateOffsetY, &m_editY);
  m_editX.SetDisplayOption(5);
  m_editY.SetDisplayOption(5);
  AttachControl(kVrimTagHelp, &m_controlHelp);
  return true;
}

bool CDV_VrimHpglCalibrateEditDialog::InitControls()
{
  m_comboUnits.ResetContent();
  for (const char* name : kUnitNames)
    m_comboUnits.AddString(name);
  m_comboUnits.SetCurSel(m_nUnit);
  return true;
}

void CDV_VrimHpglCalibrateEditDialog::ShowValues(int64_t x, int64_t y)
{
  // Device units are whole numbers and are shown unconverted.
  if (m_nUnit == kVrimCalibrateDeviceUnits) {
    m_editX.SetInt(x, false);
    m_editY.SetInt(y, false);
    return;
  }
  m_editX.SetDouble(0, 3, false, DeviceToUnitX(x));
  m_editY.SetDouble(0, 3, false, DeviceToUnitY(y));
}

bool CDV_VrimHpglCalibrateEditDialog::ReadValues(int64_t& x, int64_t& y)
{
  double vx = 0.0, vy = 0.0;
  // Refuses unreadable text as well as infinities and NaN, which could not be turned into whole
  // units. On failure x and y keep the caller's values.
  if (!m_editX.GetDouble(vx) || !m_editY.GetDouble(vy) || !std::isfinite(vx) || !std::isfinite(vy))
    return false;
  // Far outside the accepted range the value is kept just outside it, so that it is refused.
  const double limit = 4.0 * kVrimLaserOffsetLimit;
  // Limiting before the conversion matters: a finite entry such as 1e300 would not fit into
  // int64_t.
  x = UnitToDeviceX(std::fmax(-limit * UnitsPerInchX(), std::fmin(limit * UnitsPerInchX(), vx)));
  y = UnitToDeviceY(std::fmax(-limit * UnitsPerInchY(), std::fmin(limit * UnitsPerInchY(), vy)));
  return true;
}

void CDV_VrimHpglCalibrateEditDialog::DataToControls()
{
  if (m_pSettings != nullptr)
    ShowValues(m_pSettings->m_nLaserOffsetX, m_pSettings->m_nLaserOffsetY);
}

bool CDV_VrimHpglCalibrateEditDialog::ControlsToData()
{
  int64_t x = 0, y = 0;
  if (!ReadValues(x, y) || m_pSettings == nullptr)
    return false;
  // The limit applies to device units, whatever unit is on display. Both values are checked before
  // either is stored, so a refused entry leaves the settings as they were.
  if (x < -kVrimLaserOffsetLimit || x > kVrimLaserOffsetLimit) {
    ShowMessage(10001, 3116);
    return false;
  }
  if (y < -kVrimLaserOffsetLimit || y > kVrimLaserOffsetLimit) {
    ShowMessage(10001, 3117);
    return false;
  }
  m_pSettings->m_nLaserOffsetX = x;
  m_pSettings->m_nLaserOffsetY = y;
  SetCalibrationOffsetX(x);
  SetCalibrationOffsetY(y);
  return true;
}

std::string CDV_VrimHpglCalibrateEditDialog::GetHintPageName() const
{
  return VrimFamilyHintPage(m_pCutter ? m_pCutter->GetCompanyId() : 0, "intro", m_hintFolder);
}

bool CDV_VrimHpglCalibrateEditDialog::OnInitDialog()
{
  AttachControls();
  // The unit must be known before InitControls selects it and DataToControls converts by it.
  // Millimetre and centimetre documents both start in millimetres, everything else in inches.
  m_nUnit = kVrimCalibrateInch;
  if (m_pDocument != nullptr &&
      (m_pDocument->m_nMatUnits == kVrimUnitsMillimetres || m_pDocument->m_nMatUnits == kVrimUnitsCentimetres))
    m_nUnit = kVrimCalibrateMillimetre;
  InitControls();
  DataToControls();
  // A language code that is not a plain code never reaches the file name.
  const std::string language = GetInterfaceLanguage();
  if (ResolveLocalizedHtmlFile(GetHintPageName().c_str(), m_hintFolder, m_hintFile,
                               IsHintLanguageCode(language.c_str()) ? language.c_str() : "en"))
    ShowHintFileIn(m_controlHelp, m_hintFile);
  return true;
}

int64_t CDV_VrimHpglCalibrateEditDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kVrimTagCalibrateDefaults) {
    SetDefaults();
    return 1;
  }
  if (id == kVrimTagCalibrateUnits) {
    OnUnitChanged();
    return 1;
  }
  return HandleOkCancel(id);
}

void CDV_VrimHpglCalibrateEditDialog::OnUnitChanged()
{
  int64_t x = 0, y = 0;
  // Must come before m_nUnit changes, because ReadValues converts by the old unit. Example at 1016
  // units per inch: 0.5 inch is read as 508 and shown as 12.7 after switching to mm. Text that
  // cannot be read stays as typed, now under the new unit.
  const bool read = ReadValues(x, y);
  const int64_t unit = m_comboUnits.GetCurSel();
  // A position outside the list, such as no selection, keeps the present unit.
  if (unit >= kVrimCalibrateInch && unit <= kVrimCalibrateDeviceUnits)
    m_nUnit = static_cast<int>(unit);
  if (read)
    ShowValues(x, y);
}

int64_t CDV_VrimHpglCalibrateEditDialog::UnitToDeviceX(double value)
{
  switch (m_nUnit) {
    case kVrimCalibrateInch: return RoundHalfAway(value * UnitsPerInchX());
    // At 1016 units per inch, 12.7 mm is 0.5 inch and gives 508, the same as 0.5 entered in
    // inches.
    case kVrimCalibrateMillimetre: return RoundHalfAway(UnitsPerInchX() * (value / 25.4));
    // Device units only need rounding: 12.5 becomes 13.
    default: return RoundHalfAway(value);
  }
}

int64_t CDV_VrimHpglCalibrateEditDialog::UnitToDeviceY(double value)
{
  switch (m_nUnit) {
    case kVrimCalibrateInch: return RoundHalfAway(value * UnitsPerInchY());
    case kVrimCalibrateMillimetre: return RoundHalfAway(UnitsPerInchY() * (value / 25.4));
    default: return RoundHalfAway(value);
  }
}

double CDV_VrimHpglCalibrateEditDialog::DeviceToUnitX(int64_t value)
{
  switch (m_nUnit) {
    case kVrimCalibrateInch: return static_cast<double>(value) / UnitsPerInchX();
    // The inverse of UnitToDeviceX: 508 / 1016 * 25.4 gives 12.7.
    case kVrimCalibrateMillimetre: return static_cast<double>(value) / UnitsPerInchX() * 25.4;
    default: return static_cast<double>(value);
  }
}

double CDV_VrimHpglCalibrateEditDialog::DeviceToUnitY(int64_t value)
{
  switch (m_nUnit) {
    case kVrimCalibrateInch: return static_cast<double>(value) / UnitsPerInchY();
    case kVrimCalibrateMillimetre: return static_cast<double>(value) / UnitsPerInchY() * 25.4;
    default: return static_cast<double>(value);
  }
}

void CDV_VrimHpglCalibrateEditDialog::SetDefaults()
{
  // Only the fields change; the settings keep their offset until ControlsToData accepts the
  // values.
  if (m_pSettings != nullptr)
    ShowValues(m_pSettings->m_nDefaultLaserOffsetX, m_pSettings->m_nDefaultLaserOffsetY);
}

void CDV_VrimHpglCalibrateEditDialog::ShowMessage(int titleId, int textId)
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->ShowMessage(titleId, textId, kDV_MessageBoxOK);
  else
    ShowMessageBoxId(GetOwner(), titleId, textId);
}
