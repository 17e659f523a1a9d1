/*
 * Walks the operator through the registration marks page by page: SetPage moves the tool to where
 * the next mark should be, and the SetMark methods store where it was really found. Measured marks
 * feed the later predictions, so top left must be stored before page 2 opens and top right before
 * pages 3 and 4. Storing the bottom right mark ends the sequence by handing the measurements over
 * for the cut correction.
 */
#include "brands/amcoza/internal/CDV_VrimAmCoZaPrintCutWindows.h"

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"

void CDV_VrimAmCoZaPrint2CutDialog::SetHintFolder()
{
  SetHelpFolder("amcoza", "PrintCut_VSmart");
}

void CDV_VrimAmCoZaPrint2CutDialog::PauseAfterMove(uint64_t milliseconds)
{
  CDV_VrimDevice::SleepMs(milliseconds);
}

void CDV_VrimAmCoZaPrint2CutDialog::SetPage(int page)
{
  // Entry 0 only keeps the index equal to the page number, because page 0 goes to the base class.
  static const char* const kPages[] = {"intro", "regmarkTL", "regmarkTR", "regmarkBL", "regmarkBR"};
  if (page <= 0 || page > 4 || m_pMarks == nullptr)
  {
    CDV_VrimHpglPrint2CutDialog::SetPage(page);
    return;
  }
  m_nPage = page;
  ShowHintPage(kPages[page]);
  const TDV_Print2CutPoint* e = m_pMarks->m_expected;
  const TDV_Print2CutPoint* m = m_pMarks->m_measured;
  const TDV_Print2CutPoint& eTL = e[MarkIndex(kVrimMarkTL)];
  const TDV_Print2CutPoint& eTR = e[MarkIndex(kVrimMarkTR)];
  const TDV_Print2CutPoint& eBL = e[MarkIndex(kVrimMarkBL)];
  const TDV_Print2CutPoint& eBR = e[MarkIndex(kVrimMarkBR)];
  const TDV_Print2CutPoint& mTL = m[MarkIndex(kVrimMarkTL)];
  const TDV_Print2CutPoint& mTR = m[MarkIndex(kVrimMarkTR)];
  const bool vertical = m_pDocument == nullptr || m_pDocument->m_nOrientation == kVrimOrientationVertical;
  CDV_VrimJogPad& pad = GetJogPad();
  double a = 0.0, b = 0.0;
  if (page == 1)
  {
    // The buttons wait while the blade travels.
    m_buttonPrevious.Enable(false);
    m_buttonNext.Enable(false);
    double w = 0.0, h = 0.0;
    if (m_pDocument != nullptr)
      m_pDocument->GetOrientedMatSize(&w, &h);
    // The first guess puts the expected bottom right mark on the mat's far corner. Upright, with
    // that corner at device x 1000, eBR.x 900 and eTL.x 100, the tool goes to x 200. Without a
    // document the mat size stays 0 and the upright form is used.
    const TDV_Print2CutPoint p =
        vertical
            ? TDV_Print2CutPoint{DesignToDeviceX(96.0 * w) - eBR.x + eTL.x, DesignToDeviceY(96.0 * h) - eBR.y + eTL.y}
            : TDV_Print2CutPoint{DesignToDeviceX(96.0 * w) - (eBR.x - eTL.x), eTL.y - eTR.y};
    MatToMachine(p.x, p.y, false, a, b);
    if (m_pDevice != nullptr)
      m_pDevice->MoveToPosition(static_cast<int64_t>(a), static_cast<int64_t>(b));
    // A fixed two seconds, whatever the distance; it also passes when there is no device.
    PauseAfterMove(2000);
    m_buttonNext.SetTextFromStringId(kVrimStringNext);
    pad.EnablePad(true);
    pad.SetPadMode(2);
    m_buttonPrevious.Enable(true);
    m_buttonNext.Enable(true);
    return;
  }
  TDV_Print2CutPoint p;
  // Expected distances are added to measured positions, so the shift already found carries over:
  // with eTL.x 100, eTR.x 900 and mTL.x 130, an upright page 2 goes to x 930 and keeps mTL.y.
  // Pages 3 and 4 share one target, reckoned from the measured top right.
  if (page == 2)
    p = vertical ? TDV_Print2CutPoint{eTR.x - eTL.x + mTL.x, mTL.y}
                 : TDV_Print2CutPoint{mTL.x, mTL.y - (eTL.y - eTR.y)};
  else
    p = vertical ? TDV_Print2CutPoint{mTR.x, mTR.y - (eTR.y - eBL.y)}
                 : TDV_Print2CutPoint{eBR.x - eTL.x + mTR.x, mTR.y};
  MatToMachine(p.x, p.y, false, a, b);
  MoveToolTo(a, b);
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  m_buttonNext.SetTextFromStringId(page == 4 ? kVrimStringCut : kVrimStringNext);
  pad.SetPadMode(page == 4 ? 1 : 2);
}

void CDV_VrimAmCoZaPrint2CutDialog::SetMarkTopLeft(double x, double y)
{
  StoreMark(kVrimMarkTL, x, y, &m_staticRegMark1);
}

void CDV_VrimAmCoZaPrint2CutDialog::SetMarkBottomRight(double x, double y)
{
  // Kind 2 stores the mark without a text control and stops there, so no correction is computed
  // here.
  const bool ownMarks = GetRegistrationKind() == 2;
  StoreMark(kVrimMarkBR, x, y, ownMarks ? nullptr : m_pLastMarkText);
  if (ownMarks || m_pRegMarks == nullptr || m_pMarks == nullptr)
    return;
  // Runs once the bottom right is stored and before m[2] is read. The array order is top left, top
  // right, bottom left, bottom right. ComputeCorrection comes last so that it works on the
  // measured marks; types other than the two tested pass on only top left and bottom right.
  DeriveBottomLeft();
  const TDV_Print2CutPoint* m = m_pMarks->m_measured;
  const int32_t type = GetMarkType();
  if (type == kVrimMarkType3t)
    m_pRegMarks->SetMeasuredTR(m[1].x, m[1].y);
  else if (type == kVrimMarkType3b)
    m_pRegMarks->SetMeasuredBL(m[2].x, m[2].y);
  m_pRegMarks->SetMeasuredTL(m[0].x, m[0].y);
  m_pRegMarks->SetMeasuredBR(m[3].x, m[3].y);
  m_pRegMarks->ComputeCorrection(m_pDocument);
}

void RegisterAmCoZaPrintCutWindows()
{
  HpglPrint2CutWizards().RegisterOf<CDV_VrimAmCoZaPrint2CutDialog>(EDV_VrimPrintCutWizard::AmCoZa);
  HpglCalibrations().RegisterOf<CDV_VrimAmCoZaCalibrateDialog>(EDV_VrimPrintCutCalibration::AmCoZa);
}
