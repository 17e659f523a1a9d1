/*
 * Walks the user through measuring the printed registration marks with the machine's laser, then
 * lets the cut run with a correction computed from them. The wizard is a small state machine on
 * m_nPage: SetPage drives the head to where a mark should be, and OnBladePosition stores the
 * confirmed position and chooses the next page. The mark type decides the route: 0 goes through
 * pages 1 and 4, 1 through 1, 2 and 4, 2 through 1, 3 and 4. Expected and measured marks live in
 * the m_pMarks record passed in by the creator. They are kept in the document's frame, so a
 * horizontal mat needs a turn on each way to and from the machine.
 */
#include "printcut/wizards/CDV_VrimTamberVantorPrint2CutDialog.h"

#include <cmath>
#include <cstdio>

#include "cutjob/build/CDV_VrimCutJob.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/tamber/CDV_VrimDeviceTamberVantor.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"
#include "printcut/wizards/CDV_VrimTamberVantorCalibration.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Indexed by page number: 0 is the introduction, 1 to 4 are the marks. The order has to match the
// cases in SetPage and OnBladePosition.
const char* const kTamberMarkPages[] = {"intro.html", "regmarkTL.html", "regmarkTR.html", "regmarkBL.html",
                                        "regmarkBR.html"};
// The first generation's material ranges.
constexpr int64_t kTamberSpeedMax = 9;
constexpr int64_t kTamberPressureMax = 6;

// Drops the fraction towards zero, so 1016.9 gives 1016 and -0.5 gives 0. The value has to fit in
// 64 bits.
int64_t TruncateTamberUnits(double value)
{
  return static_cast<int64_t>(std::trunc(value));
}

}  // namespace

CDV_VrimTamberVantorPrint2CutDialog::CDV_VrimTamberVantorPrint2CutDialog(CDV_VrimCutWorkspace* owner,
                                                                         CDV_VrimDocument* document,
                                                                         CDV_VrimCutJobList* jobs,
                                                                         CDV_VrimDevice* device,
                                                                         CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimTamberVantorControllerDialogBase(owner, device),
      CDV_VrimCutSettingsMaterialControls4(this, document, device ? device->m_pCutter : nullptr),
      m_pMarks(marks),
      m_pJobList(jobs),
      m_pDocument(document)
{
  // Both ranges start at 1, so speed runs from 1 to 9 and pressure from 1 to 6.
  SetSpeedRange(1, kTamberSpeedMax);
  SetPressureRange(1, kTamberPressureMax);
  if (CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter())
    m_pRegMarks = cutter->GetRegMarks();
}

CDV_VrimTamberVantorPrint2CutDialog::~CDV_VrimTamberVantorPrint2CutDialog() = default;

// Without registration marks the type is 0, which gives the short route of top-left and
// bottom-right.
int32_t CDV_VrimTamberVantorPrint2CutDialog::GetMarkType() const
{
  return m_pRegMarks ? m_pRegMarks->GetMarkType() : 0;
}

bool CDV_VrimTamberVantorPrint2CutDialog::IsHorizontal() const
{
  return m_pDocument != nullptr && m_pDocument->m_nOrientation == kVrimOrientationHorizontal;
}

bool CDV_VrimTamberVantorPrint2CutDialog::IsDeviceOpen() const
{
  return m_pDevice != nullptr && m_pDevice->m_bPortOpen;
}

// The mat height is the span used to turn points between the two frames. Without a cutter it falls
// back to 1016 units per inch, so a 12 inch mat gives 12192.
double CDV_VrimTamberVantorPrint2CutDialog::MatHeightInDeviceUnits() const
{
  double w = 0.0, h = 0.0;
  if (m_pDocument != nullptr)
    m_pDocument->GetMatSize(&w, &h);
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  return cutter != nullptr ? cutter->DesignToDeviceY(96.0 * h) : h * 1016.0;
}

bool CDV_VrimTamberVantorPrint2CutDialog::OnInitControls()
{
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  // The marks stay shown while the wizard runs; the calibrate and cancel commands in OnCommand
  // hide them again.
  if (m_pRegMarks != nullptr)
    m_pRegMarks->SetShow(true);
  m_hintFolder.SetPath(GetResourceFolderPath() + "/Hints/vantor/Print2Cut");
  AttachHintView();
  // SetPage and PredictMark read the expected marks, so the copy is made before a page is chosen.
  CopyExpectedMarks(m_pRegMarks, m_pMarks);
  AttachControl(kVrimTagMark1, &m_staticRegMark1);
  AttachControl(kVrimTagMark2, &m_staticRegMark2);
  AttachControl(kVrimTagMark3, &m_staticRegMark3);
  AttachControl(kVrimTagMarkLabel3, &m_staticRegMarkLabel3);
  AttachControl(kVrimTagNext, &m_buttonNext);
  AttachControl(kVrimTagPrevious, &m_buttonPrevious);
  AttachControl(kVrimTagConfirmWithOffset, &m_buttonConfirmWithOffset);
  AttachControl(kVrimTagCalibrate, &m_buttonCalibrate);
  AttachControl(kVrimTagLaser, &m_buttonLaser);
  m_pLastMarkText = &m_staticRegMark3;
  // Type 0 measures two marks, so the third row is hidden and the bottom-right position is shown
  // in the second row. In the other types the second row belongs to top-right or bottom-left.
  if (GetMarkType() == 0)
  {
    m_staticRegMark3.Show(false);
    m_staticRegMarkLabel3.Show(false);
    m_pLastMarkText = &m_staticRegMark2;
  }
  DataToControls();
  // Stored marks are taken up again only while the port is open. Otherwise the wizard starts from
  // the introduction, where OnNext opens the device.
  if (m_pMarks != nullptr && (m_pMarks->m_bMeasured & 0xFF) == 1 && IsDeviceOpen())
  {
    // A further job of a measured run: the stored marks and the last page.
    const double perInch = static_cast<double>(GetCurrentSettings() ? GetCurrentSettings()->m_nUnitsPerInchX : 1016);
    const TDV_Print2CutPoint* m = m_pMarks->m_measured;
    m_staticRegMark1.SetFormat("%.2f, %.2f", m[0].x / perInch, m[0].y / perInch);
    m_pLastMarkText->SetFormat("%.2f, %.2f", m[3].x / perInch, m[3].y / perInch);
    // The page is set directly because SetPage(4) would send the head to the predicted mark, not
    // the stored one. A confirmation from here still runs page 4 of OnBladePosition, which stores
    // the bottom-right mark again.
    m_nPage = 4;
    ShowHintFile(kTamberMarkPages[4]);
    m_buttonPrevious.Enable(true);
    m_buttonNext.Enable(true);
    const TDV_Print2CutPoint& br = m[Print2CutMarkIndex(kVrimMarkBR, IsHorizontal())];
    MoveLaserTo(br.x, br.y);
    if (m_pDevice != nullptr)
      m_pDevice->LaserOn(false);
    m_bladeMover.SetPadMode(1);
    m_buttonNext.SetTextFromStringId(kVrimStringCut);
    return true;
  }
  m_staticRegMark1.SetTextId(kVrimStringToolPosition);
  m_staticRegMark2.SetTextId(kVrimStringToolPosition);
  m_staticRegMark3.SetTextId(kVrimStringToolPosition);
  SetPage(0);
  return true;
}

void CDV_VrimTamberVantorPrint2CutDialog::DataToControls()
{
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
}

// False means the material controls refused their values, and the callers then stay on the page.
// Accepted values are carried into the jobs by rebuilding them; without a job list there is
// nothing to rebuild and the answer is true.
bool CDV_VrimTamberVantorPrint2CutDialog::ControlsToData()
{
  if (!CDV_VrimCutSettingsMaterialControls4::ControlsToData())
    return false;
  if (m_pJobList == nullptr)
    return true;
  return RebuildPrint2CutJobs(m_pJobList, m_pOwner, CDV_VrimCutJobBuildOptions());
}

// OK acts as the Next button and does not close the window. The end code kDV_EndOK is given in
// OnBladePosition, after the last mark is stored.
bool CDV_VrimTamberVantorPrint2CutDialog::OnOK()
{
  OnNext();
  return true;
}

int64_t CDV_VrimTamberVantorPrint2CutDialog::OnStepper(int64_t id, int64_t step)
{
  return CDV_VrimCutSettingsMaterialControls4::OnStepperAction(id, step) ? 1 : 0;
}

// An open port counts as success at once, so each button may call this first. The owner is handed
// on only when the caller wants a report.
bool CDV_VrimTamberVantorPrint2CutDialog::OpenDevice(bool report)
{
  if (IsDeviceOpen())
    return true;
  return OpenPrint2CutDevice(m_pDevice, m_pDocument, report ? m_pOwner : nullptr, this);
}

// A null device or one of another class fails the cast and the text is dropped, so MoveLaserTo
// does nothing for it either.
void CDV_VrimTamberVantorPrint2CutDialog::SendMachineCommand(const std::string& text)
{
  if (auto* tamber = dynamic_cast<CDV_VrimDeviceTamberVantor*>(m_pDevice))
    tamber->SendCommand(text);
}

// The choice of moving the head exists just for this device class; another device gets the plain
// LaserOff and `move` is ignored.
void CDV_VrimTamberVantorPrint2CutDialog::SwitchLaserOff(bool move)
{
  if (auto* tamber = dynamic_cast<CDV_VrimDeviceTamberVantor*>(m_pDevice))
    tamber->LaserOff(move);
  else if (m_pDevice != nullptr)
    m_pDevice->LaserOff();
}

void CDV_VrimTamberVantorPrint2CutDialog::MoveLaserTo(double x, double y)
{
  // Room for the longest case: two 64-bit numbers of up to 20 characters each, the command
  // letters, the separators and the closing null.
  char text[64];
  std::snprintf(text, sizeof text, "!SBP%lld,%lld;", static_cast<long long>(TruncateTamberUnits(x)),
                static_cast<long long>(TruncateTamberUnits(y)));
  SendMachineCommand(text);
}

void CDV_VrimTamberVantorPrint2CutDialog::EndWizard(int64_t code)
{
  EndDialog(code);
}

int64_t CDV_VrimTamberVantorPrint2CutDialog::OnCommand(int64_t id, int64_t* result)
{
  // The material controls see the command first, and one they handle does not reach the wizard's
  // own cases.
  if (CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  switch (id)
  {
    case kVrimTagNext: OnNext(); return 1;
    case kVrimTagPrevious: OnPrevious(); return 1;
    case kVrimTagConfirmWithOffset:
      // The mode has to be set before the press, because SetMarkBottomRight reads it when the
      // position arrives. Refused settings leave both the mode and the head alone.
      if (ControlsToData())
      {
        m_bLaserOffsetMode = true;
        m_bladeMover.PressOk();
      }
      return 1;
    case kVrimTagLaser:
      if (OpenDevice(true) && m_pDevice != nullptr)
        m_pDevice->LaserOn(false);
      return 1;
    case kVrimTagLoadMat:
      if (OpenDevice(true) && m_pDevice != nullptr)
        m_pDevice->LoadMat();
      return 1;
    case kVrimTagPrint:
      if (m_pOwner != nullptr)
        m_pOwner->PrintDocument(m_pDocument);
      return 1;
    case kVrimTagCalibrate:
      // The laser goes off without a move, and the separate end code tells the caller this was not
      // a cancel.
      if (IsDeviceOpen())
        SwitchLaserOff(false);
      if (m_pRegMarks != nullptr)
        m_pRegMarks->SetShow(false);
      EndWizard(kVrimEndCalibrate);
      return 1;
    case kDV_EndCancel:
      // With the port closed there is nothing to switch off or send home, so cancelling from the
      // introduction just hides the marks and ends.
      if (IsDeviceOpen())
      {
        SwitchLaserOff(true);
        SendMachineCommand("!SBP0,0;");
      }
      if (m_pRegMarks != nullptr)
        m_pRegMarks->SetShow(false);
      EndWizard(kDV_EndCancel);
      return 1;
    default: return CDV_VrimTamberVantorControllerDialogBase::OnCommand(id, result);
  }
}

// Shifts the expected mark by the error found at the top-left mark. With top-left expected at
// (1000, 1000) and measured at (1020, 990), a mark expected at (9000, 1000) is predicted at (9020,
// 990). Rotation and scale are not considered, so the result is a starting point for the user to
// adjust. It is in the document's frame, and the caller turns it for the machine.
TDV_Print2CutPoint CDV_VrimTamberVantorPrint2CutDialog::PredictMark(int mark) const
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

// Sets the buttons and, from page 1 on, sends the head to the page's mark and switches the laser
// on. The device must be open by then, which OnNext sees to on page 0. A number outside 0 to 4
// shows the introduction's hint.
void CDV_VrimTamberVantorPrint2CutDialog::SetPage(int page)
{
  m_nPage = page;
  ShowHintFile(kTamberMarkPages[page < 0 || page > 4 ? 0 : page]);
  // The introduction returns before any device call, since the port may still be closed.
  if (page == 0)
  {
    m_buttonLaser.Show(false);
    m_buttonPrevious.Enable(false);
    m_buttonConfirmWithOffset.Enable(false);
    m_buttonNext.Enable(true);
    m_buttonCalibrate.Enable(true);
    m_bladeMover.EnablePad(false);
    m_bladeMover.SetPadMode(0);
    return;
  }
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  m_buttonConfirmWithOffset.Enable(page == 4);
  if (page == 1)
  {
    m_buttonLaser.Show(true);
    m_buttonCalibrate.Enable(false);
    // The expected top-left mark, in the machine's frame for a turned mat.
    TDV_Print2CutPoint p;
    // PredictMark cannot serve here: it builds on the measured top-left mark, which this page is
    // about to obtain.
    if (m_pMarks != nullptr)
      p = m_pMarks->m_expected[Print2CutMarkIndex(kVrimMarkTL, IsHorizontal())];
    if (IsHorizontal())
      p = {MatHeightInDeviceUnits() - p.y, p.x};
    MoveLaserTo(p.x, p.y);
    m_bladeMover.EnablePad(true);
  }
  else
  {
    const int mark = page == 2 ? kVrimMarkTR : (page == 3 ? kVrimMarkBL : kVrimMarkBR);
    TDV_Print2CutPoint p = PredictMark(mark);
    // Reverses the turn made in StoreMark. With a mat height of 12192, a stored (500, 10192)
    // becomes the machine position (2000, 500).
    if (IsHorizontal())
      p = {MatHeightInDeviceUnits() - p.y, p.x};
    MoveLaserTo(p.x, p.y);
  }
  if (m_pDevice != nullptr)
    m_pDevice->LaserOn(false);
  // The button reads "cut" on page 4 because a confirmation there ends the wizard.
  m_buttonNext.SetTextFromStringId(page == 4 ? kVrimStringCut : kVrimStringNext);
  m_bladeMover.SetPadMode(page == 4 ? 1 : 2);
}

void CDV_VrimTamberVantorPrint2CutDialog::OnNext()
{
  // Leaving the introduction needs an open device and a loaded mat. On the other pages the page
  // changes later, in OnBladePosition, and not in this call.
  if (m_nPage == 0)
  {
    if (!OpenDevice(true) || !CheckMatLoaded())
      return;
    SetPage(1);
    return;
  }
  m_bladeMover.PressOk();
}

// Runs the route of the mark type backwards. Pages 2 and 3 are alternatives, so both return to 1,
// and page 4 returns to 1, 2 or 3 for types 0, 1 and 2.
void CDV_VrimTamberVantorPrint2CutDialog::OnPrevious()
{
  const int32_t type = GetMarkType();
  if (m_nPage == 2 || m_nPage == 3)
    SetPage(1);
  else if (m_nPage == 4 && type >= 0 && type <= 2)
    SetPage(type + 1);
  else if (m_nPage > 0)
    SetPage(m_nPage - 1);
}

void CDV_VrimTamberVantorPrint2CutDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flag)
{
  CDV_VrimTamberVantorControllerDialogBase::OnBladePosition(x, y, flag);
  const double dx = static_cast<double>(x), dy = static_cast<double>(y);
  const int32_t type = GetMarkType();
  switch (m_nPage)
  {
    case 1:
      // Stored before the page changes, because SetPage predicts the next mark from this one.
      // Types outside 0 to 2 stay on page 1.
      SetMarkTopLeft(dx, dy);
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
      // Settings are checked before the mark is stored, so refused values leave the wizard on this
      // page with the marks unchanged.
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

// Removes the laser offset from the reported position, shows it in inches and stores it in the
// document's frame. On a horizontal mat 12192 high, a corrected machine position of (2000, 500) is
// stored as (500, 10192). The text keeps the machine's frame, so 2540 units at 1016 per inch reads
// 2.50.
void CDV_VrimTamberVantorPrint2CutDialog::StoreMark(int mark, double x, double y, CDV_ControlStaticText* text)
{
  const double mx = x - static_cast<double>(g_nLaserOffsetX.load());
  const double my = y - static_cast<double>(g_nLaserOffsetY.load());
  double a = mx, b = my;
  if (IsHorizontal())
  {
    a = my;
    b = MatHeightInDeviceUnits() - mx;
  }
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  // Missing settings or a count of zero or less fall back to 1016, which also keeps the division
  // below defined.
  const double ux = settings && settings->m_nUnitsPerInchX > 0 ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
  const double uy = settings && settings->m_nUnitsPerInchY > 0 ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
  if (text != nullptr)
    text->SetFormat("%.2f, %.2f", mx / ux, my / uy);
  if (m_pMarks != nullptr)
    m_pMarks->m_measured[Print2CutMarkIndex(mark, IsHorizontal())] = {a, b};
}

void CDV_VrimTamberVantorPrint2CutDialog::SetMarkTopLeft(double x, double y)
{
  StoreMark(kVrimMarkTL, x, y, &m_staticRegMark1);
}

void CDV_VrimTamberVantorPrint2CutDialog::SetMarkTopRight(double x, double y)
{
  StoreMark(kVrimMarkTR, x, y, &m_staticRegMark2);
}

void CDV_VrimTamberVantorPrint2CutDialog::SetMarkBottomLeft(double x, double y)
{
  StoreMark(kVrimMarkBL, x, y, &m_staticRegMark2);
}

// Completes the measurement: stores the last mark, derives the corner the route skipped, hands all
// four to the registration marks and computes the correction.
void CDV_VrimTamberVantorPrint2CutDialog::SetMarkBottomRight(double x, double y)
{
  StoreMark(kVrimMarkBR, x, y, m_pLastMarkText);
  if (m_pMarks == nullptr)
    return;
  const bool horizontal = IsHorizontal();
  TDV_Print2CutPoint* m = m_pMarks->m_measured;
  // These are references into the shared record, so a corner derived below is stored there as
  // well.
  TDV_Print2CutPoint& tl = m[Print2CutMarkIndex(kVrimMarkTL, horizontal)];
  TDV_Print2CutPoint& tr = m[Print2CutMarkIndex(kVrimMarkTR, horizontal)];
  TDV_Print2CutPoint& bl = m[Print2CutMarkIndex(kVrimMarkBL, horizontal)];
  TDV_Print2CutPoint& br = m[Print2CutMarkIndex(kVrimMarkBR, horizontal)];
  const int32_t type = GetMarkType();
  // The fourth corner of a parallelogram. With top-left (0, 0), top-right (8000, 40) and
  // bottom-right (7960, 6040), bottom-left becomes (-40, 6000).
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
    m_pRegMarks->SetMeasuredTL(m[0].x, m[0].y);
    m_pRegMarks->SetMeasuredTR(m[1].x, m[1].y);
    m_pRegMarks->SetMeasuredBL(m[2].x, m[2].y);
    m_pRegMarks->SetMeasuredBR(m[3].x, m[3].y);
  }
  if (!m_bLaserOffsetMode)
    SwitchLaserOff(false);
  // Runs after all four corners are handed over, and in offset mode too; that mode skips just the
  // laser switch-off and the return of the head.
  if (m_pRegMarks != nullptr)
    m_pRegMarks->ComputeCorrection(m_pDocument);
  if (m_bLaserOffsetMode)
    return;
  // Back to the top-left mark, in the machine's frame for a turned mat.
  TDV_Print2CutPoint back = tl;
  if (horizontal)
    back = {MatHeightInDeviceUnits() - tl.y, tl.x};
  SendMachineCommand("!ASP150,0;");
  MoveLaserTo(back.x, back.y);
}

bool DeclareTamberVantorPrint2CutWindow()
{
  return DeclareNativeControllerClass(kVrimTamberVantorPrint2CutWindowClass, CDV_ControllerKind::Window);
}
