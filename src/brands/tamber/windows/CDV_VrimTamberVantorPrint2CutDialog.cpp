/*
 * Runs the print-and-cut wizard, which locates printed registration marks with the laser and has
 * the cut corrected for them. One template serves both controller bases, and IsVantor2Wizard picks
 * the steps that differ. Page 0 checks device and mat; after that SetPage sends the laser to where
 * a mark should be, the user jogs it into place, and OnBladePosition stores the mark and moves on.
 * The mark type decides which pages are visited. Page 4 takes the bottom-right mark, derives the
 * missing corner of a three-mark run, starts the correction and ends the dialog.
 */
#include "brands/tamber/internal/CDV_VrimTamberVantorPrint2CutDialog.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorCalibration.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Indexed by page number: pages 1 to 4 are the marks TL, TR, BL and BR, an order that SetPage and
// OnBladePosition rely on.
const char* const kTamberMarkPages[] = {"intro", "regmarkTL", "regmarkTR", "regmarkBL", "regmarkBR"};
constexpr uint64_t kTamberFinishFlag = 0x100;

// Decided at compile time from the base class. A plain if on it still compiles both branches for
// both bases, so a branch that calls a method of one base alone needs if constexpr.
template <class Base>
constexpr bool IsVantor2Wizard()
{
  return std::is_base_of_v<CDV_VrimTamberVantor2ControllerDialogBase, Base>;
}
// The first generation's material ranges.
constexpr int64_t kTamberSpeedMax = 9;
constexpr int64_t kTamberPressureMax = 6;

// Drops the fraction towards zero: 10.9 becomes 10 and -2.7 becomes -2.
int64_t TruncateTamberUnits(double value)
{
  return static_cast<int64_t>(std::trunc(value));
}

}  // namespace

template <class Base>
TDV_VrimTamberVantorPrint2CutWizard<Base>::TDV_VrimTamberVantorPrint2CutWizard(CDV_VrimCutWorkspace* owner,
                                                                         CDV_VrimDocument* document,
                                                                         CDV_VrimCutJobList* jobs,
                                                                         CDV_VrimDevice* device,
                                                                         CDV_VrimPrint2CutMarks* marks)
    : Base(owner, device, document),
      CDV_VrimCutSettingsMaterialControls4(this, document, device ? device->m_pCutter : nullptr),
      m_pMarks(marks),
      m_pJobList(jobs),
      m_pDocument(document)
{
  SetSpeedRange(1, kTamberSpeedMax);
  SetPressureRange(1, kTamberPressureMax);
  // The marks object belongs to the cutter's data. When there is none, GetMarkType answers 0 and
  // the wizard runs with two marks.
  if (CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter())
    m_pRegMarks = cutter->GetRegMarks();
}

template <class Base>
TDV_VrimTamberVantorPrint2CutWizard<Base>::~TDV_VrimTamberVantorPrint2CutWizard() = default;

template <class Base>
int32_t TDV_VrimTamberVantorPrint2CutWizard<Base>::GetMarkType() const
{
  return m_pRegMarks ? m_pRegMarks->GetMarkType() : 0;
}

template <class Base>
bool TDV_VrimTamberVantorPrint2CutWizard<Base>::IsHorizontal() const
{
  return m_pDocument != nullptr && m_pDocument->m_nOrientation == kVrimOrientationHorizontal;
}

template <class Base>
bool TDV_VrimTamberVantorPrint2CutWizard<Base>::IsDeviceOpen() const
{
  return this->m_pDevice != nullptr && this->m_pDevice->m_bPortOpen;
}

// Needed to turn coordinates on a horizontal mat. The height is scaled by 96 for the cutter's own
// conversion; without a cutter 1016 units per inch are assumed, so a height of 12 gives 12192.
// Without a document the height counts as 0.
template <class Base>
double TDV_VrimTamberVantorPrint2CutWizard<Base>::MatHeightInDeviceUnits() const
{
  double w = 0.0, h = 0.0;
  if (m_pDocument != nullptr)
    m_pDocument->GetMatSize(&w, &h);
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  return cutter != nullptr ? cutter->DesignToDeviceY(96.0 * h) : h * 1016.0;
}

// The order matters: the option list is filled before ShowFirstTool selects in it, and the
// expected marks are copied before a page is shown, since SetPage aims the laser by them.
template <class Base>
bool TDV_VrimTamberVantorPrint2CutWizard<Base>::OnInitControls()
{
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  FillOptionLists();
  if (m_pRegMarks != nullptr)
    m_pRegMarks->SetShow(true);
  this->m_hintFolder.SetPath(GetResourceFolderPath() +
                             (IsVantor2Wizard<Base>() ? "/Hints/vantor2/Print2Cut" : "/Hints/vantor/Print2Cut"));
  this->AttachHintView();
  CopyExpectedMarks(m_pRegMarks, m_pMarks);
  this->AttachControl(kVrimTagMark1, &m_staticRegMark1);
  this->AttachControl(kVrimTagMark2, &m_staticRegMark2);
  this->AttachControl(kVrimTagMark3, &m_staticRegMark3);
  this->AttachControl(kVrimTagMarkLabel3, &m_staticRegMarkLabel3);
  this->AttachControl(kVrimTagNext, &m_buttonNext);
  this->AttachControl(kVrimTagPrevious, &m_buttonPrevious);
  this->AttachControl(kVrimTagConfirmWithOffset, &m_buttonConfirmWithOffset);
  this->AttachControl(kVrimTagCalibrate, &m_buttonCalibrate);
  this->AttachControl(kVrimTagLaser, &m_buttonLaser);
  // The row for the bottom-right mark. Types 1 and 2 use the second row for their middle mark;
  // type 0 has no middle mark, so the second row takes the last one and the third is hidden.
  m_pLastMarkText = &m_staticRegMark3;
  if (GetMarkType() == 0)
  {
    m_staticRegMark3.Show(false);
    m_staticRegMarkLabel3.Show(false);
    m_pLastMarkText = &m_staticRegMark2;
  }
  DataToControls();
  if (GetGeneration() != 0)
    ShowFirstTool();
  // The Vantor2 wizard may open the device for this, while the other needs the port to be open
  // already. If that fails, the wizard starts at page 0 like a new run.
  if (m_pMarks != nullptr && (m_pMarks->m_bMeasured & 0xFF) == 1 && (IsVantor2Wizard<Base>() ? OpenDevice(false) : IsDeviceOpen()))
  {
    // A further job of a measured run: the stored marks and the last page.
    const double perInch = static_cast<double>(this->GetCurrentSettings() ? this->GetCurrentSettings()->m_nUnitsPerInchX : 1016);
    const TDV_Print2CutPoint* m = m_pMarks->m_measured;
    m_staticRegMark1.SetFormat("%.2f, %.2f", m[0].x / perInch, m[0].y / perInch);
    m_pLastMarkText->SetFormat("%.2f, %.2f", m[3].x / perInch, m[3].y / perInch);
    // The page is set up by hand here, because SetPage would aim by PredictMark instead of using
    // the stored bottom-right mark.
    m_nPage = 4;
    ShowPageHint(4);
    m_buttonPrevious.Enable(true);
    m_buttonNext.Enable(true);
    const TDV_Print2CutPoint& br = m[Print2CutMarkIndex(kVrimMarkBR, IsHorizontal())];
    MoveLaserTo(br.x, br.y);
    if (this->m_pDevice != nullptr)
      this->m_pDevice->LaserOn(false);
    this->GetJogPad().SetPadMode(1);
    m_buttonNext.SetTextFromStringId(kVrimStringCut);
    return true;
  }
  m_staticRegMark1.SetTextId(kVrimStringToolPosition);
  m_staticRegMark2.SetTextId(kVrimStringToolPosition);
  m_staticRegMark3.SetTextId(kVrimStringToolPosition);
  SetPage(0);
  return true;
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::DataToControls()
{
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
}

// The jobs are rebuilt after the controls have been read, so that they match the new material
// values. Refused values stop before that; without a job list there is nothing to rebuild and the
// result is still true.
template <class Base>
bool TDV_VrimTamberVantorPrint2CutWizard<Base>::ControlsToData()
{
  if (!CDV_VrimCutSettingsMaterialControls4::ControlsToData())
    return false;
  if (m_pJobList == nullptr)
    return true;
  return RebuildPrint2CutJobs(m_pJobList, this->m_pOwner, CDV_VrimCutJobBuildOptions());
}

// OK acts as Next and does not end the dialog as the core's OnOK does. EndWizard does that once
// page 4 has been confirmed.
template <class Base>
bool TDV_VrimTamberVantorPrint2CutWizard<Base>::OnOK()
{
  OnNext();
  return true;
}

template <class Base>
int64_t TDV_VrimTamberVantorPrint2CutWizard<Base>::OnStepper(int64_t id, int64_t step)
{
  return CDV_VrimCutSettingsMaterialControls4::OnStepperAction(id, step) ? 1 : 0;
}

// A port that is already open is used as it is. With report false no owner is passed on, as for
// the attempts made in SetPage and EndWizard.
template <class Base>
bool TDV_VrimTamberVantorPrint2CutWizard<Base>::OpenDevice(bool report)
{
  if (IsDeviceOpen())
    return true;
  return OpenPrint2CutDevice(this->m_pDevice, m_pDocument, report ? this->m_pOwner : nullptr, this);
}

// Sends nothing when the device is of another class.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::SendMachineCommand(const std::string& text)
{
  if (auto* tamber = dynamic_cast<CDV_VrimDeviceTamberVantor*>(this->m_pDevice))
    tamber->SendCommand(text);
}

// The two Tamber classes take the move argument; a general device gets the plain LaserOff and the
// argument is lost.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::SwitchLaserOff(bool move)
{
  if (auto* tamber = dynamic_cast<CDV_VrimDeviceTamberVantor*>(this->m_pDevice))
    tamber->LaserOff(move);
  else if (auto* vantor2 = dynamic_cast<CDV_VrimDeviceTamberVantor2*>(this->m_pDevice))
    vantor2->LaserOff(move);
  else if (this->m_pDevice != nullptr)
    this->m_pDevice->LaserOff();
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::MoveLaserTo(double x, double y)
{
  if (IsVantor2Wizard<Base>())
  {
    if (this->m_pDevice != nullptr)
      this->m_pDevice->MoveToStart(TruncateTamberUnits(x), TruncateTamberUnits(y));
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "!SBP%lld,%lld;", static_cast<long long>(TruncateTamberUnits(x)),
                static_cast<long long>(TruncateTamberUnits(y)));
  SendMachineCommand(text);
}

// For Vantor2, an end other than kDV_EndOK shuts the machine down: if a session was begun, a new
// one is opened to switch the laser off and finish, and then the device is closed. With kDV_EndOK
// it stays open. The first generation's device is not touched here, whatever the code.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::EndWizard(int64_t code)
{
  if (IsVantor2Wizard<Base>() && this->m_pDevice != nullptr)
  {
    if (code != kDV_EndOK && m_bBegun && OpenDevice(false))
    {
      this->m_pDevice->BeginSession();
      SwitchLaserOff(false);
      this->m_pDevice->Finish(kTamberFinishFlag);
    }
    if (code != kDV_EndOK)
      this->m_pDevice->Close();
  }
  this->EndDialog(code);
}

template <class Base>
int64_t TDV_VrimTamberVantorPrint2CutWizard<Base>::OnCommand(int64_t id, int64_t* result)
{
  if (CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  switch (id)
  {
    case kVrimTagNext: OnNext(); return 1;
    case kVrimTagPrevious: OnPrevious(); return 1;
    case kVrimTagConfirmWithOffset:
      // The values must be accepted before the mode is set. The mode makes SetMarkBottomRight
      // leave out switching the laser off and the way back to the top-left mark.
      if (ControlsToData())
      {
        m_bLaserOffsetMode = true;
        this->GetJogPad().PressOk();
      }
      return 1;
    case kVrimTagLaser:
      if (OpenDevice(true) && this->m_pDevice != nullptr)
        this->m_pDevice->LaserOn(false);
      return 1;
    case kVrimTagLoadMat:
      // The mat can be loaded from the intro page, before Next has opened the device.
      if (OpenDevice(true) && this->m_pDevice != nullptr)
        this->m_pDevice->LoadMat();
      return 1;
    case kVrimTagUnloadMat:
      if (IsVantor2Wizard<Base>() && OpenDevice(true) && this->m_pDevice != nullptr)
        this->m_pDevice->UnloadMat();
      return 1;
    case kVrimTagPrint:
      if (this->m_pOwner != nullptr)
        this->m_pOwner->PrintDocument(m_pDocument);
      return 1;
    case kVrimTagCalibrate:
      if (IsDeviceOpen())
        SwitchLaserOff(false);
      // OnInitControls turned the marks on. They are hidden again when the user leaves for
      // calibration or cancels, but not after a confirmed run.
      if (m_pRegMarks != nullptr)
        m_pRegMarks->SetShow(false);
      EndWizard(kVrimEndCalibrate);
      return 1;
    case kDV_EndCancel:
      // These commands need the open port, so they come before EndWizard, which may close it.
      if (IsDeviceOpen())
      {
        SwitchLaserOff(true);
        SendMachineCommand("!SBP0,0;");
      }
      if (m_pRegMarks != nullptr)
        m_pRegMarks->SetShow(false);
      EndWizard(kDV_EndCancel);
      return 1;
    default: return Base::OnCommand(id, result);
  }
}

// Shifts the expected position by the error found at the top-left mark and ignores rotation and
// scale. With TL expected at (1000, 1000) and measured at (1020, 985), a mark expected at (9000,
// 7000) is predicted at (9020, 6985).
template <class Base>
TDV_Print2CutPoint TDV_VrimTamberVantorPrint2CutWizard<Base>::PredictMark(int mark) const
{
  if (m_pMarks == nullptr)
    return {};
  const bool horizontal = IsHorizontal();
  const TDV_Print2CutPoint* e = m_pMarks->m_expected;
  const TDV_Print2CutPoint* m = m_pMarks->m_measured;
  const int t = Print2CutMarkIndex(mark, horizontal);
  const int tl = Print2CutMarkIndex(kVrimMarkTL, horizontal);
  return {e[t].x - e[tl].x + m[tl].x, e[t].y - e[tl].y + m[tl].y};
}

// Shows a page and readies the machine for it. For Vantor2, each entry to page 1 begins a session,
// also when the user comes back to it. Pages 2 to 4 need the top-left mark to be measured, because
// PredictMark builds on it.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::SetPage(int page)
{
  m_nPage = page;
  ShowPageHint(page);
  // Returning to the intro page winds up a session begun earlier, with the laser switched off
  // before Finish.
  if (page == 0 && IsVantor2Wizard<Base>() && m_bBegun && OpenDevice(false))
  {
    SwitchLaserOff(false);
    this->m_pDevice->Finish(kTamberFinishFlag);
    this->m_pDevice->Finish(0);
  }
  if (page == 1 && IsVantor2Wizard<Base>())
  {
    // If the device cannot be opened, the wizard shows the intro page instead. The nested call
    // takes the page 0 path, so it goes no deeper.
    if (!OpenDevice(false))
    {
      SetPage(0);
      return;
    }
    this->m_pDevice->BeginSession();
    // Tells page 0 and EndWizard that there is a session to wind up.
    m_bBegun = true;
  }
  if (page == 0)
  {
    m_buttonLaser.Show(false);
    m_buttonPrevious.Enable(false);
    m_buttonConfirmWithOffset.Enable(false);
    m_buttonNext.Enable(true);
    m_buttonCalibrate.Enable(true);
    this->GetJogPad().EnablePad(false);
    this->GetJogPad().SetPadMode(0);
    return;
  }
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  // The offset mode is read only when the bottom-right mark is stored, so its button is enabled on
  // that page alone.
  m_buttonConfirmWithOffset.Enable(page == 4);
  if (page == 1)
  {
    m_buttonLaser.Show(true);
    m_buttonCalibrate.Enable(false);
    // The expected top-left mark, in the machine's frame for a turned mat.
    TDV_Print2CutPoint p;
    if (m_pMarks != nullptr)
      p = m_pMarks->m_expected[Print2CutMarkIndex(kVrimMarkTL, IsHorizontal())];
    // Marks are kept in the document's frame. This undoes the turn made in StoreMark.
    if (IsHorizontal())
      p = {MatHeightInDeviceUnits() - p.y, p.x};
    MoveLaserTo(p.x, p.y);
    this->GetJogPad().EnablePad(true);
  }
  else
  {
    const int mark = page == 2 ? kVrimMarkTR : (page == 3 ? kVrimMarkBL : kVrimMarkBR);
    TDV_Print2CutPoint p = PredictMark(mark);
    if (IsHorizontal())
      p = {MatHeightInDeviceUnits() - p.y, p.x};
    MoveLaserTo(p.x, p.y);
  }
  // The move is ordered first, then the laser is switched on for the jogging.
  if (this->m_pDevice != nullptr)
    this->m_pDevice->LaserOn(false);
  m_buttonNext.SetTextFromStringId(page == 4 ? kVrimStringCut : kVrimStringNext);
  this->GetJogPad().SetPadMode(page == 4 ? 1 : 2);
}

// Only the intro page advances here. On the mark pages this presses the pad's OK, and
// OnBladePosition stores the mark and changes the page.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::OnNext()
{
  if (m_nPage == 0)
  {
    if (!OpenDevice(true) || !CheckIntroMat())
      return;
    SetPage(1);
    return;
  }
  // A plain Next confirms without the offset mode, so a mode that is still set is cleared.
  if (IsVantor2Wizard<Base>() && m_nPage == 4)
    m_bLaserOffsetMode = false;
  this->GetJogPad().PressOk();
}

// Follows the path of OnBladePosition backwards: from page 4, type 0 returns to page 1, type 1 to
// page 2 and type 2 to page 3.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::OnPrevious()
{
  const int32_t type = GetMarkType();
  if (m_nPage == 2 || m_nPage == 3)
    SetPage(1);
  else if (m_nPage == 4 && type >= 0 && type <= 2)
    SetPage(type + 1);
  else if (m_nPage > 0)
    SetPage(m_nPage - 1);
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::OnBladePosition(int64_t x, int64_t y, uint64_t flag)
{
  Base::OnBladePosition(x, y, flag);
  const double dx = static_cast<double>(x), dy = static_cast<double>(y);
  const int32_t type = GetMarkType();
  switch (m_nPage)
  {
    case 1:
      SetMarkTopLeft(dx, dy);
      // Type 0 goes straight to the bottom-right mark, type 1 measures the top-right mark first
      // and type 2 the bottom-left one. With another type the wizard stays on page 1.
      if (type >= 0 && type <= 2)
        SetPage(type == 0 ? 4 : type + 1);
      break;
    case 2:
      SetMarkTopRight(dx, dy);
      SetPage(4);
      break;
    case 3:
      SetMarkBottomLeft(dx, dy);
      SetPage(4);
      break;
    case 4:
      // Read before the mark is stored: refused material values keep the wizard on this page, and
      // the mark can be confirmed again.
      if (!ControlsToData())
        break;
      // A mark confirmed with the offset mode keeps the head where it is.
      SetMarkBottomRight(dx, dy);
      m_bLaserOffsetMode = false;
      EndWizard(kDV_EndOK);
      break;
    default: break;
  }
}

// Turns a head position into a mark. The laser offset is taken off first; on a horizontal mat the
// result is then turned into the document's frame. With a mat height of 12192, (2000, 3000) is
// stored as (3000, 10192), and the reverse in SetPage gives 12192 - 10192 = 2000 and 3000 again.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::StoreMark(int mark, double x, double y, CDV_ControlStaticText* text)
{
  double lx = 0.0, ly = 0.0;
  GetLaserOffset(lx, ly);
  const double mx = x - lx;
  const double my = y - ly;
  double a = mx, b = my;
  if (IsHorizontal())
  {
    a = my;
    b = MatHeightInDeviceUnits() - mx;
  }
  CDV_VrimCutterSettings* settings = this->GetCurrentSettings();
  const double ux = settings && settings->m_nUnitsPerInchX > 0 ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
  const double uy = IsVantor2Wizard<Base>()
                        ? ux
                        : (settings && settings->m_nUnitsPerInchY > 0 ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0);
  // The text shows the position in the machine's frame and in inches, not the turned values that
  // are stored.
  if (text != nullptr)
    text->SetFormat("%.2f, %.2f", mx / ux, my / uy);
  if (m_pMarks != nullptr)
    m_pMarks->m_measured[Print2CutMarkIndex(mark, IsHorizontal())] = {a, b};
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::SetMarkTopLeft(double x, double y)
{
  StoreMark(kVrimMarkTL, x, y, &m_staticRegMark1);
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::SetMarkTopRight(double x, double y)
{
  StoreMark(kVrimMarkTR, x, y, &m_staticRegMark2);
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::SetMarkBottomLeft(double x, double y)
{
  StoreMark(kVrimMarkBL, x, y, &m_staticRegMark2);
}

// The order matters: the missing corner is derived from the other three, the four corners go to
// the registration marks, and only then is the correction computed.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::SetMarkBottomRight(double x, double y)
{
  StoreMark(kVrimMarkBR, x, y, m_pLastMarkText);
  if (m_pMarks == nullptr)
    return;
  const bool horizontal = IsHorizontal();
  TDV_Print2CutPoint* m = m_pMarks->m_measured;
  TDV_Print2CutPoint& tl = m[Print2CutMarkIndex(kVrimMarkTL, horizontal)];
  TDV_Print2CutPoint& tr = m[Print2CutMarkIndex(kVrimMarkTR, horizontal)];
  TDV_Print2CutPoint& bl = m[Print2CutMarkIndex(kVrimMarkBL, horizontal)];
  TDV_Print2CutPoint& br = m[Print2CutMarkIndex(kVrimMarkBR, horizontal)];
  const int32_t type = GetMarkType();
  // Completes a parallelogram: tl (0, 0), tr (100, 2) and br (98, 52) give bl (-2, 50). Type 2
  // derives tr in the same way, and type 0 derives nothing.
  if (type == 1)
    bl = {br.x + tl.x - tr.x, br.y + tl.y - tr.y};
  else if (type == 2)
  {
    const double tlp[2] = {tl.x, tl.y}, blp[2] = {bl.x, bl.y}, brp[2] = {br.x, br.y};
    double trp[2] = {0.0, 0.0};
    DeriveTamberVantorTopRight(tlp, blp, brp, trp);
    tr = {trp[0], trp[1]};
  }
  if (m_pRegMarks != nullptr)
  {
    // The slots are passed on in their stored order; Print2CutMarkIndex has already arranged them
    // for the mat's orientation.
    m_pRegMarks->SetMeasuredTL(m[0].x, m[0].y);
    m_pRegMarks->SetMeasuredTR(m[1].x, m[1].y);
    m_pRegMarks->SetMeasuredBL(m[2].x, m[2].y);
    m_pRegMarks->SetMeasuredBR(m[3].x, m[3].y);
  }
  if (!m_bLaserOffsetMode)
    SwitchLaserOff(false);
  if (m_pRegMarks != nullptr)
    m_pRegMarks->ComputeCorrection(m_pDocument);
  if (m_bLaserOffsetMode)
    return;
  // Back to the top-left mark, in the machine's frame for a turned mat.
  TDV_Print2CutPoint back = tl;
  if (horizontal)
    back = {MatHeightInDeviceUnits() - tl.y, tl.x};
  if (IsVantor2Wizard<Base>())
  {
    this->m_pDevice->MoveToPosition(TruncateTamberUnits(back.x), TruncateTamberUnits(back.y));
    return;
  }
  SendMachineCommand("!ASP150,0;");
  MoveLaserTo(back.x, back.y);
}

// A page outside 0 to 4 shows the intro hint. Vantor2 looks its page up by the bare name, while
// the first generation needs the full file name.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::ShowPageHint(int page)
{
  page = page < 0 || page > 4 ? 0 : page;
  if constexpr (IsVantor2Wizard<Base>())
    this->ShowHintPage(kTamberMarkPages[page]);
  else
    this->ShowHintFile((std::string(kTamberMarkPages[page]) + ".html").c_str());
}

// Vantor2 takes the offset from its current settings. The first generation, and a Vantor2 without
// settings, use the two global values.
template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::GetLaserOffset(double& x, double& y) const
{
  CDV_VrimCutterSettings* settings = this->GetCurrentSettings();
  if (IsVantor2Wizard<Base>() && settings != nullptr)
  {
    x = static_cast<double>(settings->m_nLaserOffsetX);
    y = static_cast<double>(settings->m_nLaserOffsetY);
    return;
  }
  x = static_cast<double>(g_nLaserOffsetX.load());
  y = static_cast<double>(g_nLaserOffsetY.load());
}

template <class Base>
bool TDV_VrimTamberVantorPrint2CutWizard<Base>::CheckIntroMat()
{
  if constexpr (IsVantor2Wizard<Base>())
  {
    // Set before the check, because ShowDeviceStatus calls OnMatAnswer before it returns, and
    // OnMatAnswer ignores an answer while this is false.
    m_bWaitingForMat = true;
    if (this->CheckMatLoaded())
    {
      m_bWaitingForMat = false;
      return true;
    }
    // The mat question's answer goes on (OnMatAnswer).
    this->ShowDeviceStatus();
    // False even when the answer has already moved the wizard to page 1; with true, OnNext would
    // set that page a second time and begin another session.
    return false;
  }
  else
    return this->CheckMatLoaded();
}

template <class Base>
int TDV_VrimTamberVantorPrint2CutWizard<Base>::GetGeneration() const
{
  return IsVantor2Wizard<Base>() ? 2 : 0;
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::FillOptionLists()
{
  this->AttachControl(kVrimTagDrawOrCut, &m_listDrawOrCut);
  if (GetGeneration() == 1)
  {
    for (int id : {1204, 1061, 1060})
      m_listDrawOrCut.AddStringId(id);
    return;
  }
  // The order fixes the indexes that ShowFirstTool selects: 0 Ignore, 1 Draw, 2 Cut.
  for (const char* text : {"Ignore", "Draw", "Cut"})
    m_listDrawOrCut.AddString(text);
}

template <class Base>
void TDV_VrimTamberVantorPrint2CutWizard<Base>::ShowFirstTool()
{
  CDV_VrimCutterSettings* settings = this->GetCurrentSettings();
  CDV_VrimCutterSettingsToolData* tool = settings != nullptr ? settings->GetTool(0) : nullptr;
  if (tool == nullptr)
    return;
  // m_bForceDefaults wins when both flags are set.
  m_listDrawOrCut.SetCurSel(tool->m_bForceDefaults ? 2 : (tool->m_bBladePrompt ? 1 : 0));
}

// The member definitions stand in this source file, so a base class used with the wizard elsewhere
// needs its instantiation here, or linking fails.
template class TDV_VrimTamberVantorPrint2CutWizard<CDV_VrimTamberVantorControllerDialogBase>;
template class TDV_VrimTamberVantorPrint2CutWizard<CDV_VrimTamberVantor2ControllerDialogBase>;

// Carries on from the mat question that CheckIntroMat raised. The waiting flag is cleared first,
// so one question is answered once. When the user says that the mat is in place, the device is
// told so instead of loading it.
void CDV_VrimTamberVantor2Print2CutDialog::OnMatAnswer(int64_t answer)
{
  if (!m_bWaitingForMat)
    return;
  m_bWaitingForMat = false;
  if (answer == kVrimEndLoadMatNow)
  {
    // If the device does not open, no mat is loaded; SetPage(1) then tries once more and falls
    // back to the intro page.
    if (OpenDevice(false) && m_pDevice != nullptr)
      m_pDevice->LoadMat();
  }
  else if (m_pDevice != nullptr)
    m_pDevice->SetMatLoaded(true);
  SetPage(1);
}

bool DeclareTamberVantorPrint2CutWindow()
{
  return DeclareNativeControllerClass(kVrimTamberVantorPrint2CutWindowClass, CDV_ControllerKind::Window);
}
