/*
 * Leads the user through print-and-cut on the KNK Force and registers a manual and an automatic
 * wizard. SetPage drives the head or camera to a mark; OnBladePosition keeps the reported head
 * position and, on a confirmed one, stores the mark and picks the next page. A head page stores
 * the position, and its picture page adds the cross-hair's offset. The manual form passes four
 * marks to ComputeCorrection, while the automatic form measures the bottom-right one and has the
 * device search for the marks. Leaving the intro page opens the device, and EndWizard closes it
 * unless the result is OK.
 */
#include "brands/knk/internal/CDV_VrimKnkForcePrint2CutDialog.h"

#include <cmath>
#include <thread>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Platform.h"
#include "brands/knk/internal/CDV_VrimKnkForceAutoScanProgressDialog.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"
#include "image/CDV_ImageJpg.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The pad hands back the user pointer given in OnInitControls. A void pointer must be cast to the
// type it was made from, so register it from this class.
void KnkForcePadDirection(int64_t direction, int64_t count, void* user)
{
  static_cast<CDV_VrimKnkForcePrint2CutDialog*>(user)->NudgeCrossHair(direction, static_cast<double>(count));
}

// Drops the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12.
int64_t KnkForceTruncateUnits(double value)
{
  return static_cast<int64_t>(std::trunc(value));
}

}  // namespace

CDV_VrimKnkForcePrint2CutDialog::CDV_VrimKnkForcePrint2CutDialog(CDV_VrimCutWorkspace* owner,
                                                                 CDV_VrimDocument* document, CDV_VrimCutJobList* jobs,
                                                                 CDV_VrimDevice* device, CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglControllerDialogBase(owner, device), m_pMarks(marks), m_pJobList(jobs), m_pDocument(document)
{
  // The mark set belongs to the device's cutter and is only borrowed here. Without a device or
  // cutter the wizard still opens, so later uses of m_pRegMarks test for null.
  CDV_VrimCutter* cutter = device != nullptr ? device->m_pCutter : nullptr;
  if (cutter != nullptr)
    m_pRegMarks = cutter->GetRegMarks();
}

CDV_VrimKnkForcePrint2CutDialog::~CDV_VrimKnkForcePrint2CutDialog() = default;

// Bottom-left has no picture page, because its mark is taken from the head position alone. An
// unlisted page shows the intro hint.
const char* CDV_VrimKnkForcePrint2CutDialog::PageName(int page)
{
  switch (page)
  {
    case kPageTL: return "regmarkTL";
    case kPageTL2: return "regmarkTL2";
    case kPageTR: return "regmarkTR";
    case kPageTR2: return "regmarkTR2";
    case kPageBL: return "regmarkBL";
    case kPageBR: return "regmarkBR";
    case kPageBR2: return "regmarkBR2";
    default: return "intro";
  }
}

int32_t CDV_VrimKnkForcePrint2CutDialog::GetMarkType() const
{
  return m_pRegMarks ? m_pRegMarks->GetMarkType() : 0;
}

// Returns 0 without a document or page. OnBladePosition treats kind 2 as a page with its own four
// marks, where no corner is derived from the others.
int CDV_VrimKnkForcePrint2CutDialog::GetRegistrationKind() const
{
  CDV_VrimPage* page = m_pDocument ? m_pDocument->GetCurrentPage() : nullptr;
  return page ? page->m_nRegMarkType : 0;
}

bool CDV_VrimKnkForcePrint2CutDialog::OnInitControls()
{
  if (m_pRegMarks != nullptr)
    m_pRegMarks->SetShow(true);
  SetHelpFolder("knkforce", "PrintCut");
  AttachHintView();
  // Has to run before StartPage, since the pages aim at the expected marks.
  CopyExpectedMarks(m_pRegMarks, m_pMarks);
  AttachControl(kVrimTagPrevious, &m_buttonPrevious);
  AttachControl(kVrimTagNext, &m_buttonNext);
  AttachControl(kVrimTagPrint, &m_buttonPrint);
  AttachControl(kVrimTagCamera, &m_camera);
  AttachControl(kVrimTagCameraStatus, &m_staticCamera);
  AttachControl(kVrimTagCameraBar, &m_barCamera);
  m_staticCamera.Show(false);
  m_barCamera.Show(false);
  // In mode 3 the pad's arrows move the cross-hair.
  GetJogPad().SetDirectionCallback(KnkForcePadDirection, this);
  DataToControls();
  StartPage();
  return true;
}

void CDV_VrimKnkForcePrint2CutDialog::StartPage()
{
  // Only the low byte of m_bMeasured is tested. Without an earlier measurement the wizard starts
  // at the intro page.
  if (m_pMarks == nullptr || (m_pMarks->m_bMeasured & 0xFF) != 1)
  {
    SetPage(kPageIntro);
    return;
  }
  // A further job of a measured run: the camera over the recorded bottom-right mark.
  m_nPage = kPageBR;
  ShowHintPage(PageName(kPageBR));
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  MoveCameraTo(m_pMarks->m_measured[kVrimMarkBR]);
  GetJogPad().SetPadMode(1);
  m_buttonNext.SetTextFromStringId(kVrimStringCut);
}

bool CDV_VrimKnkForcePrint2CutDialog::ControlsToData()
{
  // No job list means nothing to rebuild, which counts as success so that the wizard can go on.
  if (m_pJobList == nullptr)
    return true;
  return RebuildPrint2CutJobs(m_pJobList, m_pWorkspace, CDV_VrimCutJobBuildOptions());
}

int64_t CDV_VrimKnkForcePrint2CutDialog::OnCommand(int64_t id, int64_t* result)
{
  switch (id)
  {
    case kVrimTagCalibrate:
      ControlsToData();
      EndWizard(kVrimEndCalibrate);
      return 1;
    case kVrimTagNext:
      OnNext();
      return 1;
    case kVrimTagPrint:
      if (m_pWorkspace != nullptr)
        m_pWorkspace->PrintDocument(m_pDocument);
      return 1;
    case kVrimTagPrevious:
      OnPrevious();
      return 1;
    case kDV_EndCancel:
      // Takes back the SetShow(true) of OnInitControls, so a cancelled wizard leaves the marks
      // hidden.
      if (m_pRegMarks != nullptr)
        m_pRegMarks->SetShow(false);
      EndWizard(kDV_EndCancel);
      return 1;
    default:
      return CDV_VrimHpglControllerDialogBase::OnCommand(id, result);
  }
}

bool CDV_VrimKnkForcePrint2CutDialog::OnOK()
{
  OnNext();
  return true;
}

// Ends the dialog with the given code. With kDV_EndOK the device stays open and its job keeps
// running for whoever opened the wizard. With other codes, calibration included, a started job is
// finished before the device is closed, and the start flags are cleared.
void CDV_VrimKnkForcePrint2CutDialog::EndWizard(int64_t code)
{
  if (code != kDV_EndOK && m_pDevice != nullptr)
  {
    if (m_bDeviceStarted)
    {
      m_pDevice->Finish(1);
      m_bDeviceStarted = false;
      m_bDeviceJob = 0;
    }
    m_pDevice->Close();
  }
  EndDialog(code);
}

bool CDV_VrimKnkForcePrint2CutDialog::StartDevice()
{
  if (!ControlsToData())
    return false;
  // The jobs are rebuilt on each call, but the device job begins only once until EndWizard clears
  // the flag.
  if (!m_bDeviceStarted)
  {
    BeginDeviceJob();
    m_bDeviceStarted = true;
  }
  return true;
}

// Converts between mark and machine coordinates, with one formula for both directions. On a
// horizontal page x is mirrored within the page width and y stays; otherwise both pass through.
// Mirroring twice gives the start value back: with m_dWidth 8 and no cutter the width is 8 * 1016
// = 8128 units, so x 1000 becomes 7128, and 7128 becomes 1000 again.
void CDV_VrimKnkForcePrint2CutDialog::MarkToDevice(double& outX, double& outY, bool toDevice, double x, double y)
{
  (void)toDevice;
  outX = x;
  outY = y;
  const bool turned = m_pDocument != nullptr && m_pDocument->m_nOrientation == kVrimOrientationHorizontal;
  if (!turned)
    return;
  const double width = GetPageRotation().m_dWidth * 96.0;
  CDV_VrimCutter* cutter = m_pDevice != nullptr ? m_pDevice->m_pCutter : nullptr;
  outX = (cutter != nullptr ? cutter->DesignToDeviceX(width) : width / 96.0 * 1016.0) - x;
}

void CDV_VrimKnkForcePrint2CutDialog::NudgeCrossHair(int64_t direction, double step)
{
  m_camera.Nudge(static_cast<int>(direction), step);
}

// Takes a camera picture on a worker thread while a modal wait window keeps the user informed. The
// old picture is removed first, so after a failure HasPicture is false and OnNext tries again.
// Returns false if the device is not a KNK Force or no picture came.
bool CDV_VrimKnkForcePrint2CutDialog::CaptureImage()
{
  m_camera.SetPicture(nullptr);
  auto* camera = dynamic_cast<CDV_VrimDeviceKnkForce*>(m_pDevice);
  if (camera == nullptr)
    return false;
  CDV_PleaseWaitOptions options;
  options.owner = GetParentHandle();
  std::unique_ptr<CDV_PleaseWaitHud> window(GetDesktopServices().CreatePleaseWaitHud(options));
  std::unique_ptr<CDV_ImageJpg> picture;
  CDV_PleaseWaitHud* hud = window.get();
  std::thread worker([camera, hud, &picture] {
    picture.reset(CaptureKnkForceCamera(*camera));
    if (hud != nullptr)
      hud->Close();
  });
  if (hud != nullptr)
    hud->ShowModal();  // returns at once when the worker closed it first
  // The worker writes to the local picture and uses the wait window, so it must have ended before
  // the picture is read or either object goes out of scope. This also covers the case without a
  // window.
  worker.join();
  if (!picture)
    return false;
  m_camera.SetPicture(picture.get());
  return m_camera.GetPicture().HasPicture();
}

// Tells where to look for a mark. A measured mark is returned as it was measured; the others are
// the expected position shifted by the error found at top-left. With top-left expected at (100,
// 100) and measured at (110, 95), a top-right mark expected at (900, 100) is looked for at (910,
// 95).
TDV_Print2CutPoint CDV_VrimKnkForcePrint2CutDialog::PredictMark(int mark) const
{
  if (m_pMarks == nullptr)
    return {};
  // Indexed by the kVrimMark constants, so the order here must match theirs.
  const bool measured[] = {m_bTLMeasured, m_bTRMeasured, m_bBLMeasured, m_bBRMeasured};
  if (measured[mark])
    return m_pMarks->m_measured[mark];
  const TDV_Print2CutPoint& e = m_pMarks->m_expected[mark];
  if (!m_bTLMeasured || mark == kVrimMarkTL)
    return e;
  const TDV_Print2CutPoint& eTL = m_pMarks->m_expected[kVrimMarkTL];
  const TDV_Print2CutPoint& mTL = m_pMarks->m_measured[kVrimMarkTL];
  return {e.x - eTL.x + mTL.x, e.y - eTL.y + mTL.y};
}

void CDV_VrimKnkForcePrint2CutDialog::MoveHeadTo(const TDV_Print2CutPoint& point)
{
  double x = 0.0, y = 0.0;
  MarkToDevice(x, y, true, point.x, point.y);
  if (auto* knk = dynamic_cast<CDV_VrimDeviceKnkForce*>(m_pDevice))
    knk->MoveHeadTo(KnkForceTruncateUnits(x), KnkForceTruncateUnits(y));
}

void CDV_VrimKnkForcePrint2CutDialog::MoveCameraTo(const TDV_Print2CutPoint& point)
{
  double x = 0.0, y = 0.0;
  MarkToDevice(x, y, true, point.x, point.y);
  if (auto* knk = dynamic_cast<CDV_VrimDeviceKnkForce*>(m_pDevice))
    knk->MoveCameraTo(KnkForceTruncateUnits(x), KnkForceTruncateUnits(y));
}

// Shows a page and moves the machine for it. m_nPage is set before any movement, so a position
// reported meanwhile is judged against the new page.
void CDV_VrimKnkForcePrint2CutDialog::SetPage(int page)
{
  m_nPage = page;
  ShowHintPage(PageName(page));
  CDV_VrimJogPad& pad = GetJogPad();
  if (page == kPageIntro)
  {
    m_buttonPrevious.Enable(false);
    m_buttonNext.Enable(true);
    pad.SetPadMode(0);
    pad.EnablePad(false);
    return;
  }
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  switch (page)
  {
    case kPageTL:
    case kPageTR:
    case kPageBR:
    {
      // A picture of another mark must not be left to confirm this one.
      m_camera.SetPicture(nullptr);
      const int mark = page == kPageTL ? kVrimMarkTL : (page == kPageTR ? kVrimMarkTR : kVrimMarkBR);
      MoveHeadTo(PredictMark(mark));
      m_buttonNext.SetTextFromStringId(kVrimStringNext);
      pad.EnablePad(true);
      pad.SetPadMode(page == kPageBR ? 1 : 2);
      break;
    }
    case kPageTL2:
    case kPageTR2:
    case kPageBR2:
    {
      pad.SetPadMode(3);
      double x = 0.0, y = 0.0;
      // Aims the camera at the spot where the head was last reported. MoveCameraTo mirrors x on a
      // horizontal page, so the head position is mirrored once beforehand and the two cancel out.
      MarkToDevice(x, y, false, static_cast<double>(m_nHeadX), static_cast<double>(m_nHeadY));
      MoveCameraTo({x, y});
      CaptureImage();
      if (page == kPageBR2)
        m_buttonNext.SetTextFromStringId(kVrimStringCut);
      break;
    }
    case kPageBL:
      MoveCameraTo(PredictMark(kVrimMarkBL));
      pad.SetPadMode(2);
      m_buttonNext.SetTextFromStringId(kVrimStringNext);
      break;
    default:
      break;
  }
}

void CDV_VrimKnkForcePrint2CutDialog::OnNext()
{
  if (m_nPage == kPageIntro)
  {
    StepPage(+1);
    return;
  }
  // A picture page without its picture takes it again.
  if (IsPicturePage() && !m_camera.GetPicture().HasPicture())
  {
    CaptureImage();
    return;
  }
  // The page does not change here. OnBladePosition moves on when a position arrives with
  // kVrimPadReturn.
  GetJogPad().PressOk();
}

void CDV_VrimKnkForcePrint2CutDialog::OnPrevious()
{
  switch (m_nPage)
  {
    case kPageTL2: SetPage(kPageTL); break;
    case kPageTR: SetPage(kPageTL2); break;
    case kPageTR2: SetPage(kPageTR); break;
    case kPageBR: SetPage(kPageTR2); break;
    case kPageBR2: SetPage(kPageBR); break;
    default: StepPage(-1); break;
  }
}

void CDV_VrimKnkForcePrint2CutDialog::StepPage(int delta)
{
  // The device is opened only when leaving the intro page; if that fails, the wizard stays there.
  if (m_nPage == kPageIntro)
  {
    if (!OpenPrint2CutDevice(m_pDevice, m_pDocument, m_pWorkspace, this))
      return;
    StartDevice();
  }
  int page = m_nPage + delta;
  page = page < kPageIntro ? kPageIntro : (page > kPageBR ? kPageBR : page);
  SetPage(page);
}

// Stores the last reported head position as the measured mark, in mark coordinates. This replaces
// an earlier value, so a mark that is measured again starts without its old cross-hair offset.
void CDV_VrimKnkForcePrint2CutDialog::StoreHeadAs(int mark)
{
  if (m_pMarks == nullptr)
    return;
  double x = 0.0, y = 0.0;
  MarkToDevice(x, y, false, static_cast<double>(m_nHeadX), static_cast<double>(m_nHeadY));
  m_pMarks->m_measured[mark] = {x, y};
}

// Refines a mark that StoreHeadAs has stored, by the distance the cross-hair was moved in the
// picture. It adds to the stored value, so it relies on StoreHeadAs having run for the same mark.
// Returns false and changes nothing if the camera view has no offset to give.
bool CDV_VrimKnkForcePrint2CutDialog::AddCrossOffset(int mark)
{
  double dx = 0.0, dy = 0.0;
  if (!m_camera.GetCrossOffsetInDeviceUnits(dx, dy))
    return false;
  if (m_pMarks != nullptr)
  {
    m_pMarks->m_measured[mark].x += dx;
    m_pMarks->m_measured[mark].y += dy;
  }
  return true;
}

// Passes the four corners on before ComputeCorrection, which works on the mark set they are stored
// in.
void CDV_VrimKnkForcePrint2CutDialog::ApplyMeasuredMarks()
{
  if (m_pRegMarks == nullptr || m_pMarks == nullptr)
    return;
  const TDV_Print2CutPoint* m = m_pMarks->m_measured;
  m_pRegMarks->SetMeasuredTL(m[kVrimMarkTL].x, m[kVrimMarkTL].y);
  m_pRegMarks->SetMeasuredTR(m[kVrimMarkTR].x, m[kVrimMarkTR].y);
  m_pRegMarks->SetMeasuredBR(m[kVrimMarkBR].x, m[kVrimMarkBR].y);
  m_pRegMarks->SetMeasuredBL(m[kVrimMarkBL].x, m[kVrimMarkBL].y);
  m_pRegMarks->ComputeCorrection(m_pDocument);
}

// Keeps each reported position, and acts on it only if the pad's confirm flag is set. Own marks go
// TL, TR, BR, BL. Type 3t goes TL, TR, BR and derives BL; type 3b goes TL, BL, BR and derives TR.
// TL, TR and BR each have a picture page after the head page.
void CDV_VrimKnkForcePrint2CutDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flags)
{
  CDV_VrimHpglControllerDialogBase::OnBladePosition(x, y, flags);
  // Stored before the checks below, because StoreHeadAs and the picture pages read these fields.
  m_nHeadX = x;
  m_nHeadY = y;
  if ((flags & kVrimPadReturn) == 0 || m_pMarks == nullptr)
    return;
  // A picture page confirms only against the picture shown on it.
  if (IsPicturePage() && !m_camera.GetPicture().HasPicture())
    return;
  const bool ownMarks = GetRegistrationKind() == 2;
  const int32_t type = GetMarkType();
  TDV_Print2CutPoint* m = m_pMarks->m_measured;
  switch (m_nPage)
  {
    case kPageTL:
      StoreHeadAs(kVrimMarkTL);
      SetPage(kPageTL2);
      break;
    case kPageTL2:
      AddCrossOffset(kVrimMarkTL);
      m_bTLMeasured = true;
      if (ownMarks || type == kVrimMarkType3t)
        SetPage(kPageTR);
      else if (type == kVrimMarkType3b)
        SetPage(kPageBL);
      break;
    case kPageTR:
      StoreHeadAs(kVrimMarkTR);
      SetPage(kPageTR2);
      break;
    case kPageTR2:
      AddCrossOffset(kVrimMarkTR);
      m_bTRMeasured = true;
      SetPage(kPageBR);
      break;
    case kPageBL:
      StoreHeadAs(kVrimMarkBL);
      m_bBLMeasured = true;
      if (!ownMarks)
      {
        SetPage(kPageBR);
        break;
      }
      // With own marks bottom-left is the last mark, so the correction is computed here with all
      // four measured.
      if (ControlsToData())
      {
        ApplyMeasuredMarks();
        EndWizard(kDV_EndOK);
      }
      break;
    case kPageBR:
      StoreHeadAs(kVrimMarkBR);
      // With TL (0, 0), TR (100, 2) and BR (98, 202), BL becomes (98 - 100 + 0, 202 - 2 + 0) =
      // (-2, 200).
      if (!ownMarks)
      {
        // The fourth corner of the parallelogram the three measured marks span.
        if (!m_bBLMeasured)
          m[kVrimMarkBL] = {m[kVrimMarkBR].x - m[kVrimMarkTR].x + m[kVrimMarkTL].x,
                            m[kVrimMarkBR].y - m[kVrimMarkTR].y + m[kVrimMarkTL].y};
        else if (!m_bTRMeasured)
          m[kVrimMarkTR] = {m[kVrimMarkTL].x - m[kVrimMarkBL].x + m[kVrimMarkBR].x,
                            m[kVrimMarkTL].y - m[kVrimMarkBL].y + m[kVrimMarkBR].y};
      }
      SetPage(kPageBR2);
      break;
    case kPageBR2:
      AddCrossOffset(kVrimMarkBR);
      m_bBRMeasured = true;
      // The cross-hair offset has just moved BR, so the corner derived from it on the previous
      // page is worked out again before the marks are applied.
      if (!ownMarks && m_bBLMeasured && !m_bTRMeasured)
        m[kVrimMarkTR] = {m[kVrimMarkTL].x - m[kVrimMarkBL].x + m[kVrimMarkBR].x,
                          m[kVrimMarkTL].y - m[kVrimMarkBL].y + m[kVrimMarkBR].y};
      else if (!ownMarks && !m_bBLMeasured)
        m[kVrimMarkBL] = {m[kVrimMarkBR].x - m[kVrimMarkTR].x + m[kVrimMarkTL].x,
                          m[kVrimMarkBR].y - m[kVrimMarkTR].y + m[kVrimMarkTL].y};
      ApplyMeasuredMarks();
      // Own marks still lack bottom-left, whose page applies the marks once more.
      if (ownMarks)
        SetPage(kPageBL);
      else if (ControlsToData())
        EndWizard(kDV_EndOK);
      break;
    default:
      break;
  }
}

void CDV_VrimKnkForcePrint2CutDialog::ShowMessage(int textId)
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->ShowMessage(kVrimStringTitleWizard, textId, kVrimStyleError);
}

// ---- automatic form

void CDV_VrimKnkForceAutoPrint2CutDialog::StartPage()
{
  SetPage(kPageIntro);
}

// This form has its own page numbers: 1 puts the head over the bottom-right mark and 2 shows the
// camera picture of it. Next on page 2 starts the scan.
void CDV_VrimKnkForceAutoPrint2CutDialog::SetPage(int page)
{
  m_nPage = page;
  const char* names[] = {"intro", "regmarkBR", "regmarkBR2"};
  ShowHintPage(names[page < 0 || page > 2 ? 0 : page]);
  CDV_VrimJogPad& pad = GetJogPad();
  m_buttonPrevious.Enable(page != kPageIntro);
  m_buttonNext.Enable(true);
  if (page == kPageIntro)
  {
    pad.SetPadMode(0);
    pad.EnablePad(false);
  }
  else if (page == 1)
  {
    m_camera.SetPicture(nullptr);
    MoveHeadTo(m_pMarks != nullptr ? m_pMarks->m_expected[kVrimMarkBR] : TDV_Print2CutPoint{});
    pad.EnablePad(true);
    pad.SetPadMode(2);
    m_buttonNext.SetTextFromStringId(kVrimStringNext);
  }
  else
  {
    pad.SetPadMode(3);
    double x = 0.0, y = 0.0;
    MarkToDevice(x, y, false, static_cast<double>(m_nHeadX), static_cast<double>(m_nHeadY));
    MoveCameraTo({x, y});
    CaptureImage();
    m_buttonNext.SetTextFromStringId(kVrimStringKnkForceScan);
  }
}

void CDV_VrimKnkForceAutoPrint2CutDialog::OnNext()
{
  if (m_nPage == kPageIntro)
  {
    StepPage(+1);
    return;
  }
  if (m_nPage == 2 && !m_camera.GetPicture().HasPicture())
  {
    CaptureImage();
    return;
  }
  GetJogPad().PressOk();
}

void CDV_VrimKnkForceAutoPrint2CutDialog::OnPrevious()
{
  if (m_nPage == kPageIntro)
    return;
  SetPage(m_nPage - 1);
}

void CDV_VrimKnkForceAutoPrint2CutDialog::OnBladePosition(int64_t x, int64_t y, uint64_t flags)
{
  CDV_VrimHpglControllerDialogBase::OnBladePosition(x, y, flags);
  m_nHeadX = x;
  m_nHeadY = y;
  if ((flags & kVrimPadReturn) == 0 || m_pMarks == nullptr)
    return;
  if (m_nPage == 1)
  {
    StoreHeadAs(kVrimMarkBR);
    SetPage(2);
    return;
  }
  // The jobs are rebuilt before the offset is added, so a failed rebuild leaves the stored mark
  // unchanged.
  if (m_nPage != 2 || !m_camera.GetPicture().HasPicture() || !ControlsToData())
    return;
  AddCrossOffset(kVrimMarkBR);
  m_bBRMeasured = true;
  if (m_pRegMarks != nullptr)
  {
    const TDV_Print2CutPoint& br = m_pMarks->m_measured[kVrimMarkBR];
    m_pRegMarks->SetMeasuredBR(br.x, br.y);
  }
  if (RunMarkScan())
    EndWizard(kDV_EndOK);
  else
    ShowMessage(kVrimStringMarksNotFound);
}

// Starts the mark search on the window's worker thread, with the window as the device's progress
// display. Without a device the search counts as not found, and SetFinished is still called.
void CDV_VrimKnkForceAutoPrint2CutDialog::StartScan(CDV_VrimHpglAutoScanProgressDialog* window)
{
  window->SetStatus(kVrimStringKnkForceScanning);
  m_bFound = false;
  CDV_VrimDevice* device = m_pDevice;
  CDV_VrimRegMarksBase* marks = m_pRegMarks;
  window->StartWorkerThread([this, window, device, marks] {
    if (device != nullptr)
      device->SetProgress(window);
    m_bFound = device != nullptr && device->SearchMarks(marks);
    window->SetFinished(true);
  });
}

// Runs the scan behind a modal window and returns its result. The worker uses the window and
// writes m_bFound, so it is joined before the result is read and the local window is destroyed.
bool CDV_VrimKnkForceAutoPrint2CutDialog::RunMarkScan()
{
  CDV_VrimKnkForceAutoScanProgressDialog window(this);
  CDV_VrimProgress* previous = m_pDevice ? m_pDevice->m_pProgress : nullptr;
  window.DoModal(GetAppInstance(), kVrimAutoScanWindowClass, GetParentHandle(), kVrimAutoScanDialogId, nullptr);
  window.JoinWorker();
  // The device must not keep a pointer to the local window, so its former progress display is put
  // back.
  if (m_pDevice != nullptr)
    m_pDevice->SetProgress(previous);
  return m_bFound;
}

// ---- registration

namespace {

// Creates the wizard on the heap and returns it to the caller. The request's print state serves as
// the wizard's marks.
CDV_Dialog* MakeKnkForceWizard(const CDV_VrimCutDialogRequest& request, bool automatic)
{
  CDV_VrimKnkForcePrint2CutDialog* wizard =
      automatic ? new CDV_VrimKnkForceAutoPrint2CutDialog(request.m_pWorkspace, request.m_pDocument,
                                                           request.m_pJobList, request.m_pDevice, request.m_pPrintState)
                : new CDV_VrimKnkForcePrint2CutDialog(request.m_pWorkspace, request.m_pDocument, request.m_pJobList,
                                                      request.m_pDevice, request.m_pPrintState);
  wizard->m_pCutUI = request.m_pRunner;
  return wizard;
}

}  // namespace

// Both kinds share one window class and dialog id and differ only in the controller created. The
// result tells only whether the window class could be declared.
bool InstallKnkForcePrint2CutWizards()
{
  RegisterFamilyCutWindow(kVrimFamilyKnkForce, CDV_VrimCutDialogKind::PrintAndCut,
                          {[](const CDV_VrimCutDialogRequest& request) { return MakeKnkForceWizard(request, false); },
                           kVrimKnkForcePrint2CutWindowClass, kVrimPrint2CutDialogId});
  RegisterFamilyCutWindow(kVrimFamilyKnkForce, CDV_VrimCutDialogKind::AutoPrintAndCut,
                          {[](const CDV_VrimCutDialogRequest& request) { return MakeKnkForceWizard(request, true); },
                           kVrimKnkForcePrint2CutWindowClass, kVrimPrint2CutDialogId});
  return DeclareNativeControllerClass(kVrimKnkForcePrint2CutWindowClass, CDV_ControllerKind::Window);
}
