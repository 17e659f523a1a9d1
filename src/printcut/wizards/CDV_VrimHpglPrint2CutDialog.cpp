/*
 * Walks the user by hand over the printed registration marks, records where each one really lies
 * and passes the measured positions to the mark object, which computes the cut correction. Next on
 * the intro page opens the device and begins its job. On a mark page a confirmed position arrives
 * in OnBladePosition, which stores the mark, picks the next page and ends the wizard after the
 * last one. SetPage predicts each next mark from one already measured and drives the tool there,
 * so the order of the pages matters. Measured and expected marks live in the shared mark set, in
 * the mat frame and in device units; MatToMachine converts between that frame and the machine's.
 */
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"

#include <cmath>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"
#include "ui/CDV_MessageBox.h"

namespace {

CDV_VrimPrint2CutCameraFactory& CameraFactory()
{
  // A local static is built on first use, so a factory can be registered during static
  // initialisation of another source file, whatever the order.
  static CDV_VrimPrint2CutCameraFactory factory;
  return factory;
}

// Whether the marker file "camera_disable.txt" lies in the program's "Data" folder.
bool IsCameraDisabled()
{
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  // Without a folder record the marker cannot be looked up, and the camera counts as allowed.
  if (folders == nullptr)
    return false;
  CDV_Path marker;
  marker.SetChildPath("camera_disable.txt", folders->GetFolder(kDV_AppFolderData));
  return marker.FileExists();
}

// Indexed by page number, so the order is fixed: 1 top left, 2 top right, 3 bottom left, 4 bottom
// right. OnBladePosition stores the marks by the same numbers.
const char* const kMarkPages[] = {"intro", "regmarkTL", "regmarkTR", "regmarkBL", "regmarkBR"};

}  // namespace

// Has to run before a wizard is constructed, because the constructor is where the factory is
// asked. An empty factory gives a wizard without camera.
void SetPrint2CutCameraFactory(CDV_VrimPrint2CutCameraFactory factory)
{
  CameraFactory() = std::move(factory);
}

// Accepts the layouts whose page chain in OnBladePosition reaches an end: 3t runs 1, 2, 4 (kind 2
// adds page 3) and 3tbr runs 4, 2, 1. With 3tbr and kind 2, pages 1 and 2 would lead to each other
// for ever. With 3b, page 4 would store nothing and never finish.
bool IsManualMarkTypeSupported(int32_t markType, int registrationKind)
{
  if (markType == kVrimMarkType3t)
    return true;
  return markType == kVrimMarkType3tbr && registrationKind != 2;
}

CDV_VrimHpglPrint2CutDialog::CDV_VrimHpglPrint2CutDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                                         CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                         CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglControllerDialogBase(owner, device),
      CDV_VrimCutSettingsMaterialControls4(this, document, device ? device->m_pCutter : nullptr),
      m_pMarks(marks),
      m_pJobList(jobs)
{
  // The camera is made before it is known whether the cutter has one; OnInitControls deletes it
  // again if the settings say no.
  if (!IsCameraDisabled() && CameraFactory())
    m_pCamera = CameraFactory()(owner, this);
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if (settings != nullptr && settings->m_nKeepAlive == 1)
    m_nCapA |= kVrimWizardKeepAlive;
  if (settings != nullptr && settings->GetMaterialPresetManager() != nullptr)
    settings->GetMaterialPresetManager()->SetListKind(1);
  m_pRegMarks = TakeCutterRanges(*this);
}

CDV_VrimHpglPrint2CutDialog::~CDV_VrimHpglPrint2CutDialog()
{
  // The wizard owns the camera. The pointer is null when none was made or OnInitControls dropped
  // it, and deleting null does nothing.
  delete m_pCamera;
}

// ---- geometry

int32_t CDV_VrimHpglPrint2CutDialog::GetMarkType() const
{
  return m_pRegMarks ? m_pRegMarks->GetMarkType() : 0;
}

int CDV_VrimHpglPrint2CutDialog::GetRegistrationKind() const
{
  CDV_VrimPage* page = m_pDocument ? m_pDocument->GetCurrentPage() : nullptr;
  return page ? page->m_nRegMarkType : 0;
}

// The slot of a mark depends on the document's orientation, so marks addressed by name must go
// through here. The orientation must not change between storing a mark and reading it, or another
// slot is read.
int CDV_VrimHpglPrint2CutDialog::MarkIndex(int mark) const
{
  return Print2CutMarkIndex(mark, m_pDocument != nullptr && m_pDocument->m_nOrientation == kVrimOrientationHorizontal);
}

double CDV_VrimHpglPrint2CutDialog::DesignToDeviceX(double v)
{
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  // Without a cutter 96 design units become 1016 device units, so 48 gives 508.
  return cutter ? cutter->DesignToDeviceX(v) : v / 96.0 * 1016.0;
}

double CDV_VrimHpglPrint2CutDialog::DesignToDeviceY(double v)
{
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  return cutter ? cutter->DesignToDeviceY(v) : v / 96.0 * 1016.0;
}

// Turns a machine position into the mat frame (toMat) or back. With equal scales on both axes the
// two directions undo each other. Example, not horizontal, 1016 units per inch, page 10 by 20:
// machine (1000, 2000) gives a = 20320 - 2000 = 18320 and b = 10160 - 1000 = 9160; back, a = 10160
// - 9160 = 1000 and b = 20320 - 18320 = 2000.
void CDV_VrimHpglPrint2CutDialog::MatToMachine(double x, double y, bool toMat, double& a, double& b)
{
  const double w = GetPageRotation().m_dWidth * 96.0;
  const double h = GetPageRotation().m_dHeight * 96.0;
  const bool horizontal = m_pDocument != nullptr && m_pDocument->m_nOrientation == kVrimOrientationHorizontal;
  // Horizontal only mirrors x and keeps y; the other orientation also swaps the axes, which is why
  // the way back needs width and height exchanged.
  if (horizontal)
  {
    a = (toMat ? DesignToDeviceX(w) : DesignToDeviceY(w)) - x;
    b = y;
  }
  else if (toMat)
  {
    a = DesignToDeviceY(h) - y;
    b = DesignToDeviceX(w) - x;
  }
  else
  {
    a = DesignToDeviceY(w) - y;
    b = DesignToDeviceX(h) - x;
  }
}

// The user aims with the laser, not the tool, so the laser's offset is taken off the reported
// position before it counts as the mark's.
void CDV_VrimHpglPrint2CutDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  outX = x - static_cast<double>(g_nLaserOffsetX.load());
  outY = y - static_cast<double>(g_nLaserOffsetY.load());
}

void CDV_VrimHpglPrint2CutDialog::MoveToolTo(double x, double y)
{
  // Fractions are cut towards zero: 1000.9 moves to 1000 and -3.7 to -3.
  if (m_pDevice != nullptr)
    m_pDevice->MoveToStart(static_cast<int64_t>(std::trunc(x)), static_cast<int64_t>(std::trunc(y)));
}

// ---- marks

void CDV_VrimHpglPrint2CutDialog::StoreMark(int mark, double x, double y, CDV_ControlStaticText* text)
{
  double mx = 0.0, my = 0.0, a = 0.0, b = 0.0;
  ToolToMarkPosition(x, y, mx, my);
  MatToMachine(mx, my, true, a, b);
  if (text != nullptr)
  {
    const double perInch = GetDeviceUnitsPerInch();
    text->SetFormat("%.2f, %.2f", a / perInch, b / perInch);
  }
  if (m_pMarks != nullptr)
    m_pMarks->m_measured[MarkIndex(mark)] = {a, b};
}

void CDV_VrimHpglPrint2CutDialog::SetMarkTopLeft(double x, double y)
{
  // In the 3tbr order the top left mark is confirmed last, so the other two measured marks are in
  // place and the correction can be computed here.
  StoreMark(kVrimMarkTL, x, y, &m_staticRegMark1);
  if (GetMarkType() == kVrimMarkType3tbr)
  {
    DeriveBottomLeft();
    ApplyMarksToCorrection();
  }
}

void CDV_VrimHpglPrint2CutDialog::SetMarkTopRight(double x, double y)
{
  StoreMark(kVrimMarkTR, x, y, &m_staticRegMark2);
}

void CDV_VrimHpglPrint2CutDialog::SetMarkBottomLeft(double x, double y)
{
  // Shares the second text with the top right mark.
  StoreMark(kVrimMarkBL, x, y, &m_staticRegMark2);
  if (GetRegistrationKind() != 2 || m_pRegMarks == nullptr || m_pMarks == nullptr)
    return;
  // For kind 2 this is the last of four measured marks, so all of them are handed over and nothing
  // is derived. The slots are read directly because StoreMark has already placed each mark by
  // orientation.
  const TDV_Print2CutPoint* m = m_pMarks->m_measured;
  m_pRegMarks->SetMeasuredTR(m[1].x, m[1].y);
  m_pRegMarks->SetMeasuredTL(m[0].x, m[0].y);
  m_pRegMarks->SetMeasuredBR(m[3].x, m[3].y);
  m_pRegMarks->SetMeasuredBL(m[2].x, m[2].y);
  m_pRegMarks->ComputeCorrection(m_pDocument);
}

void CDV_VrimHpglPrint2CutDialog::SetMarkBottomRight(double x, double y)
{
  const bool ownMarks = GetRegistrationKind() == 2;
  StoreMark(kVrimMarkBR, x, y, ownMarks ? nullptr : m_pLastMarkText);
  // For these two cases the bottom right is not the last mark; the correction is computed later,
  // by the bottom left or the top left mark.
  if (ownMarks || GetMarkType() == kVrimMarkType3tbr)
    return;
  DeriveBottomLeft();
  ApplyMarksToCorrection();
}

// Completes the parallelogram from three measured marks, which must all be stored already: top
// left (0, 0), top right (100, 2) and bottom right (98, 202) give bottom left (-2, 200). Skew and
// rotation of the print are kept that way.
void CDV_VrimHpglPrint2CutDialog::DeriveBottomLeft()
{
  if (m_pMarks == nullptr)
    return;
  TDV_Print2CutPoint* m = m_pMarks->m_measured;
  const TDV_Print2CutPoint& tl = m[MarkIndex(kVrimMarkTL)];
  const TDV_Print2CutPoint& tr = m[MarkIndex(kVrimMarkTR)];
  const TDV_Print2CutPoint& br = m[MarkIndex(kVrimMarkBR)];
  m[MarkIndex(kVrimMarkBL)] = {tl.x + br.x - tr.x, tl.y + br.y - tr.y};
}

// Hands over the three marks that the type measures: top left and bottom right in every case, with
// top right or bottom left as the third. A derived bottom left of the 3t types stays in the mark
// set. ComputeCorrection comes last, after the positions it needs are set.
void CDV_VrimHpglPrint2CutDialog::ApplyMarksToCorrection()
{
  if (m_pRegMarks == nullptr || m_pMarks == nullptr)
    return;
  const TDV_Print2CutPoint* m = m_pMarks->m_measured;
  const int32_t type = GetMarkType();
  if (type == kVrimMarkType3t || type == kVrimMarkType3tbr)
    m_pRegMarks->SetMeasuredTR(m[1].x, m[1].y);
  if (type == kVrimMarkType3b || type == kVrimMarkType3bbr)
    m_pRegMarks->SetMeasuredBL(m[2].x, m[2].y);
  m_pRegMarks->SetMeasuredTL(m[0].x, m[0].y);
  m_pRegMarks->SetMeasuredBR(m[3].x, m[3].y);
  m_pRegMarks->ComputeCorrection(m_pDocument);
}

// ---- pages

void CDV_VrimHpglPrint2CutDialog::SetHintFolder()
{
  SetHelpFolder("hpgl", "PrintCut");
}

void CDV_VrimHpglPrint2CutDialog::SetPage(int page)
{
  m_nPage = page;
  // The page indexes the table unchecked, so callers must keep to 0 to 4; StepPage clamps for that
  // reason.
  ShowHintPage(kMarkPages[page]);
  CDV_VrimJogPad& pad = GetJogPad();
  if (page == 0)
  {
    m_buttonPrevious.Enable(false);
    m_buttonNext.Enable(true);
    pad.SetPadMode(0);
    pad.EnablePad(false);
    // Until Next has reached the cutter the readout says so, and a press on the pad says why
    // nothing moves.
    ShowConnectionState();
    return;
  }
  ShowConnectionState();
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  const int32_t type = GetMarkType();
  const bool reverse = type == kVrimMarkType3tbr;
  if (page == 4 && reverse)
  {
    // The first mark of the reverse order: from the machine origin.
    if (m_pDevice != nullptr)
      m_pDevice->MoveToPosition(0, 0);
  }
  else if (m_pMarks != nullptr)
  {
    // Adds the expected distance between two marks to the measured position of the one already
    // found. Expected (0, 0) and (5000, 0) with the first measured at (120, -30) predict (5120,
    // -30). The mark predicted from must have been confirmed before, which the page order ensures.
    const TDV_Print2CutPoint* e = m_pMarks->m_expected;
    const TDV_Print2CutPoint* m = m_pMarks->m_measured;
    auto predict = [&](int target, int from) {
      const int t = MarkIndex(target), f = MarkIndex(from);
      return TDV_Print2CutPoint{e[t].x - e[f].x + m[f].x, e[t].y - e[f].y + m[f].y};
    };
    TDV_Print2CutPoint p;
    if (page == 1 && reverse)
      p = predict(kVrimMarkTL, kVrimMarkTR);
    else if (page == 1)
    {
      // For the first mark of the normal order nothing is measured yet, so the position comes from
      // the mat size and the span of the expected marks. Horizontal, a mat 12 inches wide at 1016
      // units per inch and a span of 10000 give x = 12192 - 10000 = 2192.
      double w = 0.0, h = 0.0;
      if (m_pDocument != nullptr)
        m_pDocument->GetMatSize(&w, &h);
      const TDV_Print2CutPoint& tl = e[MarkIndex(kVrimMarkTL)];
      const TDV_Print2CutPoint& tr = e[MarkIndex(kVrimMarkTR)];
      const TDV_Print2CutPoint& br = e[MarkIndex(kVrimMarkBR)];
      const bool horizontal = m_pDocument != nullptr && m_pDocument->m_nOrientation == kVrimOrientationHorizontal;
      if (horizontal)
        p = {DesignToDeviceX(96.0 * w) - (br.x - tl.x), tl.y - tr.y};
      else
        p = {DesignToDeviceY(96.0 * h) - (br.x - tl.x), DesignToDeviceX(96.0 * w) - (br.y - tl.y)};
    }
    else if (page == 2)
      p = reverse ? predict(kVrimMarkTR, kVrimMarkBR) : predict(kVrimMarkTR, kVrimMarkTL);
    else if (page == 3)
      p = predict(kVrimMarkBL, kVrimMarkTL);
    else
      p = predict(kVrimMarkBR, kVrimMarkTL);
    // The prediction is in the mat frame and has to be mapped back before the machine can go
    // there.
    double a = 0.0, b = 0.0;
    MatToMachine(p.x, p.y, false, a, b);
    MoveToolTo(a, b);
  }
  const bool last = (page == 1 && reverse) || (page == 4 && !reverse);
  m_buttonNext.SetTextFromStringId(last ? kVrimStringCut : kVrimStringNext);
  pad.SetPadMode(last ? 1 : 2);
  // The pad is switched on at the first mark of either order and stays on for the following ones;
  // page 0 switches it off.
  if ((page == 1 && !reverse) || (page == 4 && reverse))
    pad.EnablePad(true);
}

namespace {

// Whether the open port proves a machine: a USB device was found by its ids, or the machine sent
// something back. A serial line, a TCP connection or a printer queue opens without any machine;
// a device that reaches its machine without a port object is taken at its word.
bool PortProvesMachine(const CDV_VrimDevice* device)
{
  if (!device || !device->m_pPort)
    return true;
  const TDV_PortReport& report = device->m_pPort->GetReport();
  // Received bytes settle it for every kind of port: a serial line that has sent nothing back
  // proves no machine, after one byte it does.
  if (report.m_nBytesRead > 0)
    return true;
  const bool writeOnly = report.m_bSerialLine || report.m_nSlot == kDV_SlotTcp ||
                         report.m_nSlot == kDV_SlotPrinterQueue || report.m_nSlot == kDV_SlotParallel;
  return !writeOnly;
}

}  // namespace

bool CDV_VrimHpglPrint2CutDialog::OpenDevice()
{
  // The flag is set before the readout is refreshed, since ShowConnectionState goes by it alone.
  m_bCutterConnected = OpenPrint2CutDevice(m_pDevice, m_pDocument, m_pWorkspace, this);
  ShowConnectionState();
  // Why print and cut waits for the cutter (and has no plot-file way round it): in the hint view,
  // from the wizard's own hints or the common ones.
  if (!m_bCutterConnected && !ShowHintPage(kVrimHintNoCutter))
  {
    CDV_Path common;
    common.SetPath(GetResourceFolderPath() + "/Hints/hpgl/PrintCut/" + kVrimHintNoCutter + ".html");
    if (LoadHintFile(common))
      m_strHelpPage = kVrimHintNoCutter;
  }
  return m_bCutterConnected;
}

void CDV_VrimHpglPrint2CutDialog::ShowConnectionState()
{
  CDV_VrimJogPad& pad = GetJogPad();
  if (m_bCutterConnected)
  {
    m_staticPosition.SetNativeText(PortProvesMachine(m_pDevice) ? kVrimTextCutterConnected : kVrimTextLineOpen, true);
    // A pad that was only telling why nothing moves stops doing so.
    if (pad.GetPadMode() == kVrimPadCentreDirections)
    {
      pad.SetPadMode(0);
      pad.EnablePad(false);
    }
    return;
  }
  m_staticPosition.SetNativeText(kVrimTextNoCutterConnected, true);
  // The pad is enabled although nothing can move, so that a press on an arrow reaches
  // OnPadWithoutCutter and is explained.
  pad.SetPadMode(kVrimPadCentreDirections);
  pad.EnablePad(true);
}

void CDV_VrimHpglPrint2CutDialog::OnPadWithoutCutter()
{
  CDV_MessageBox box(GetParentHandle(), kDV_MessageBoxOK | kDV_MessageBoxInformational, nullptr, nullptr);
  box.Show("Print and Cut", "%s", kVrimTextPadWithoutCutter);
}

// Takes the settings first, so that nothing is begun on the device with values the controls
// refuse.
bool CDV_VrimHpglPrint2CutDialog::StartDevice()
{
  const bool taken = ControlsToData();
  if (!taken)
    return false;
  // The user can go back to the intro and press Next again; the job begun the first time is then
  // kept.
  if (!IsDeviceJobBegun())
    BeginDeviceJob();
  if (GetWizardOptions() & kVrimWizardKeepAlive)
    StartKeepAlive();
  return true;
}

void CDV_VrimHpglPrint2CutDialog::OnNext()
{
  const int32_t type = GetMarkType();
  const bool reverse = type == kVrimMarkType3tbr;
  if (m_nPage == 0)
  {
    if (!OpenDevice())
      return;
    StartDevice();
    SetPage(reverse ? 4 : 1);
    return;
  }
  if ((m_nPage == 1 && reverse) || (m_nPage == 4 && !reverse))
  {
    // Refused settings keep the page before the pad is pressed. OnBladePosition checks once more
    // before ending, so one cut can run ControlsToData, and with it the job rebuild, twice.
    if (ControlsToData())
      GetJogPad().PressOk();
    return;
  }
  // Next stores no mark itself: marks are taken in OnBladePosition, from a position flagged
  // kVrimPadReturn.
  GetJogPad().PressOk();
}

// Follows the mark order backwards: 4, 2, 1, 0 for 3t and 1, 2, 4, 0 for 3tbr. On the intro page
// it does nothing.
void CDV_VrimHpglPrint2CutDialog::OnPrevious()
{
  const int32_t type = GetMarkType();
  const bool reverse = type == kVrimMarkType3tbr;
  switch (m_nPage)
  {
    case 1:
      if (reverse)
        SetPage(2);
      else
        StepPage(-1);
      break;
    case 2:
    case 3:
      SetPage(reverse ? 4 : 1);
      break;
    case 4:
      if (type == kVrimMarkType3t)
        SetPage(2);
      else if (type == kVrimMarkType3b)
        SetPage(3);
      else if (reverse)
        SetPage(0);
      break;
    default:
      break;
  }
}

void CDV_VrimHpglPrint2CutDialog::StepPage(int delta)
{
  // Leaving the intro needs an open device, just as in OnNext; without one the page stays.
  if (m_nPage == 0)
  {
    if (!OpenDevice())
      return;
    StartDevice();
  }
  int page = m_nPage + delta;
  page = page < 0 ? 0 : (page > 4 ? 4 : page);
  SetPage(page);
}

void CDV_VrimHpglPrint2CutDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flags)
{
  // Plain movements of the tool are ignored; only a confirmed position on a mark page counts.
  if ((flags & kVrimPadReturn) == 0 || m_nPage < 1 || m_nPage > 4)
    return;
  const int32_t type = GetMarkType();
  const bool ownMarks = GetRegistrationKind() == 2;
  const double dx = static_cast<double>(x), dy = static_cast<double>(y);
  switch (m_nPage)
  {
    case 1:
      SetMarkTopLeft(dx, dy);
      if (ownMarks)
        SetPage(2);
      else if (type == kVrimMarkType3tbr)
      {
        // The mark and the correction are already stored here. If the settings are refused the
        // page stays, and confirming again overwrites them.
        if (ControlsToData())
          EndWizard(kDV_EndOK);
      }
      else if (type == kVrimMarkType3b)
        SetPage(3);
      else if (type == kVrimMarkType3t)
        SetPage(2);
      break;
    case 2:
      SetMarkTopRight(dx, dy);
      // 3t goes on to the bottom right, 3tbr to the top left, its last mark; any other type stays
      // on this page.
      SetPage(type == kVrimMarkType3t ? 4 : (type == kVrimMarkType3tbr ? 1 : 2));
      break;
    case 3:
      if (ownMarks)
      {
        // Checked before the mark is stored, so refused settings leave the marks and the
        // correction as they were.
        if (ControlsToData())
        {
          SetMarkBottomLeft(dx, dy);
          EndWizard(kDV_EndOK);
        }
      }
      else
      {
        SetMarkBottomLeft(dx, dy);
        SetPage(4);
      }
      break;
    case 4:
      if (ownMarks)
      {
        SetMarkBottomRight(dx, dy);
        SetPage(3);
      }
      else if (type == kVrimMarkType3tbr)
      {
        SetMarkBottomRight(dx, dy);
        SetPage(2);
      }
      else if (type == kVrimMarkType3t && ControlsToData())
      {
        SetMarkBottomRight(dx, dy);
        EndWizard(kDV_EndOK);
      }
      break;
    default:
      break;
  }
}

// ---- ending

void CDV_VrimHpglPrint2CutDialog::EndWizard(int64_t code)
{
  if (m_pCamera != nullptr)
    m_pCamera->StopCamera();
  if (code != kDV_EndOK && m_pDevice != nullptr)
  {
    if (IsDeviceJobBegun())
    {
      m_pDevice->Finish(1);
      m_bDeviceJob = 0;
    }
    m_pDevice->Close();
    m_bCutterConnected = false;
  }
  EndDialog(code);
}

// Settings are taken over before the wizard closes, but a refusal does not stop the calibration.
// The end code is not OK, so EndWizard also closes the device.
void CDV_VrimHpglPrint2CutDialog::OnCalibrateLaser()
{
  ControlsToData();
  EndWizard(kVrimEndCalibrate);
}

void CDV_VrimHpglPrint2CutDialog::OnPrint()
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->PrintDocument(m_pDocument);
}

void CDV_VrimHpglPrint2CutDialog::OnSoftwareSpeedCheck()
{
  // While software speed is ticked the speed and pressure fields are off, the same rule that
  // DataToControls applies on opening.
  EnableSpeedPressure(m_checkUseSoftwareSpeedPressure.GetCheck() == 0);
}

bool CDV_VrimHpglPrint2CutDialog::OnOK()
{
  OnNext();
  return true;
}

void CDV_VrimHpglPrint2CutDialog::OnKeepAliveTick()
{
  // Sends the terminator alone, with no command before it. The ticks are started in StartDevice if
  // the constructor found the setting switched on.
  if (m_pDevice != nullptr)
    m_pDevice->SendCommandTerminator();
}

// ---- dialog

void CDV_VrimHpglPrint2CutDialog::ShowMessage(int textId)
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->ShowMessage(kVrimStringTitleWizard, textId, kVrimStyleError);
}

void CDV_VrimHpglPrint2CutDialog::DataToControls()
{
  if (GetWizardOptions() & kVrimCapA_Material)
    CDV_VrimCutSettingsMaterialControls4::DataToControls();
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if ((GetWizardOptions() & kVrimWizardSoftwareSpeed) && settings != nullptr)
  {
    m_checkUseSoftwareSpeedPressure.SetCheck(settings->m_bUseSoftwareSpeed);
    EnableSpeedPressure(!settings->m_bUseSoftwareSpeed);
  }
}

// Order matters: the settings are written first and the jobs rebuilt from them last. False means
// the material values were refused or the rebuild failed, and callers then do not end with OK.
// Without a job list only the settings are taken.
bool CDV_VrimHpglPrint2CutDialog::ControlsToData()
{
  if (!CDV_VrimCutSettingsMaterialControls4::ControlsToData())
    return false;
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if ((GetWizardOptions() & kVrimWizardSoftwareSpeed) && settings != nullptr)
    settings->m_bUseSoftwareSpeed = m_checkUseSoftwareSpeedPressure.GetCheck() != 0;
  if (m_pJobList == nullptr)
    return true;
  // One job for all materials, without material presets.
  return RebuildPrint2CutJobs(m_pJobList, m_pWorkspace, CDV_VrimCutJobBuildOptions());
}

int64_t CDV_VrimHpglPrint2CutDialog::OnCommand(int64_t id, int64_t* result)
{
  // The material controls get each command first; what they handle never reaches the wizard's own
  // buttons.
  if ((GetWizardOptions() & kVrimCapA_Material) && CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  switch (id)
  {
    case kVrimTagCalibrate:
      OnCalibrateLaser();
      return 1;
    case kVrimTagNext:
      OnNext();
      return 1;
    case kVrimTagPrint:
      OnPrint();
      return 1;
    case kVrimTagPrevious:
      OnPrevious();
      return 1;
    case kVrimTagSoftwareSpeed:
      OnSoftwareSpeedCheck();
      return 1;
    case kDV_EndCancel:
      // Cancelling hides the marks again that OnInitControls made visible; EndWizard itself does
      // not touch them.
      if (m_pRegMarks != nullptr)
        m_pRegMarks->SetShow(false);
      EndWizard(kDV_EndCancel);
      return 1;
    default:
      return CDV_VrimHpglControllerDialogBase::OnCommand(id, result);
  }
}

int64_t CDV_VrimHpglPrint2CutDialog::OnStepper(int64_t id, int64_t step)
{
  return CDV_VrimCutSettingsMaterialControls4::OnStepperAction(id, step) ? 1 : 0;
}

int64_t CDV_VrimHpglPrint2CutDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  return CDV_VrimCutSettingsMaterialControls4::OnEditEnd(edited) ? 1 : 0;
}

bool CDV_VrimHpglPrint2CutDialog::OnInitControls()
{
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  CDV_VrimCutterSettings* settings = GetCurrentSettings();
  if (m_pCamera != nullptr)
  {
    if (settings != nullptr && settings->HasCamera())
    {
      AttachControl(kVrimTagCamera, m_pCamera);
      m_pCamera->Show(true);
      m_pCamera->SetCameraName(settings->GetCameraName().GetBuffer());
      m_pCamera->StartCamera();
    }
    else
    {
      delete m_pCamera;
      m_pCamera = nullptr;
    }
  }
  if (GetWizardOptions() & kVrimWizardSoftwareSpeed)
  {
    AttachControl(kVrimTagSoftwareSpeed, &m_checkUseSoftwareSpeedPressure);
    m_checkUseSoftwareSpeedPressure.Show(true);
  }
  if (m_pRegMarks != nullptr)
    m_pRegMarks->SetShow(true);
  SetHintFolder();
  AttachHintView();
  // Must come before the first mark page, because SetPage predicts from the expected positions.
  CopyExpectedMarks(m_pRegMarks, m_pMarks);
  AttachControl(kVrimTagMark1, &m_staticRegMark1);
  AttachControl(kVrimTagMark2, &m_staticRegMark2);
  AttachControl(kVrimTagMark3, &m_staticRegMark3);
  AttachControl(kVrimTagPrevious, &m_buttonPrevious);
  AttachControl(kVrimTagNext, &m_buttonNext);
  AttachControl(kVrimTagPrint, &m_buttonPrint);
  // Set before any mark can be confirmed; SetMarkBottomRight writes its text through this pointer.
  m_pLastMarkText = &m_staticRegMark3;
  DataToControls();

  // Mark layouts whose last confirmation would end nothing are refused at once.
  if (!IsManualMarkTypeSupported(GetMarkType(), GetRegistrationKind()))
  {
    ShowMessage(kVrimStringMarkTypeRefused);
    EndWizard(kDV_EndCancel);
    return true;
  }

  // While no cutter is connected the pad's arrows report here instead of moving anything.
  GetJogPad().SetDirectionCallback(
      [](int64_t, int64_t, void* user) { static_cast<CDV_VrimHpglPrint2CutDialog*>(user)->OnPadWithoutCutter(); },
      this);
  // Only the low byte counts and it must be exactly 1: 0x0101 is taken as measured, 2 is not.
  // Unmeasured runs start at the intro.
  if (m_pMarks == nullptr || (m_pMarks->m_bMeasured & 0xFF) != 1)
  {
    m_staticRegMark1.SetNativeText(kVrimTextMarkNotMeasured, true);
    m_staticRegMark2.SetNativeText(kVrimTextMarkNotMeasured, true);
    m_staticRegMark3.SetNativeText(kVrimTextMarkNotMeasured, true);
    SetPage(0);
    return true;
  }
  // A further job of a measured run: the run's device is still open.
  m_bCutterConnected = true;
  ShowConnectionState();
  // A further job of a measured run: the stored marks are shown and the last page opens.
  const double perInch = GetDeviceUnitsPerInch();
  const TDV_Print2CutPoint* m = m_pMarks->m_measured;
  m_staticRegMark1.SetFormat("%.2f, %.2f", m[0].x / perInch, m[0].y / perInch);
  if (GetMarkType() == kVrimMarkType3t)
    m_staticRegMark2.SetFormat("%.2f, %.2f", m[1].x / perInch, m[1].y / perInch);
  else if (GetMarkType() == kVrimMarkType3b)
    m_staticRegMark2.SetFormat("%.2f, %.2f", m[2].x / perInch, m[2].y / perInch);
  m_staticRegMark3.SetFormat("%.2f, %.2f", m[3].x / perInch, m[3].y / perInch);
  // The page is set by hand, not through SetPage, which would send the tool to a predicted
  // position or, for 3tbr, to the origin instead of the stored mark.
  m_nPage = 4;
  ShowHintPage(kMarkPages[4]);
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  // The stored mark is in the mark set's frame: mapped to the machine like every prediction.
  double a = 0.0, b = 0.0;
  MatToMachine(m[MarkIndex(kVrimMarkBR)].x, m[MarkIndex(kVrimMarkBR)].y, false, a, b);
  MoveToolTo(a, b);
  GetJogPad().SetPadMode(1);
  m_buttonNext.SetTextFromStringId(kVrimStringCut);
  return true;
}
