#include "printcut/brands/CDV_VrimHpglBrandWizards.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "document/CDV_VrimDocument.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

double LaserX()
{
  return static_cast<double>(g_nLaserOffsetX.load());
}

double LaserY()
{
  return static_cast<double>(g_nLaserOffsetY.load());
}

int64_t ModelPosition(CDV_VrimCutter* cutter)
{
  return cutter != nullptr ? cutter->m_nSubModelIndex : 0;
}

}  // namespace

// ------------------------------------------------------------------------------ Rheinstern

CDV_VrimRheinsternPrint2CutDialog::CDV_VrimRheinsternPrint2CutDialog(CDV_VrimCutWorkspace* owner,
                                                                     CDV_VrimDocument* document,
                                                                     CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                                     CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglPrint2CutDialog(owner, document, jobs, device, marks)
{
  SetSpeedRange(1, 9);
  SetPressureRange(1, 6);
}

// ------------------------------------------------------------------------------ Gazelle

void CDV_VrimGazellePrint2CutDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  outX = x + LaserX();
  outY = y - LaserY();
}

void CDV_VrimGazellePrint2CutDialog::EndWizard(int64_t code)
{
  if (m_pCamera != nullptr)
    m_pCamera->StopCamera();
  if (m_pDevice != nullptr) {
    if (IsDeviceJobBegun()) {
      m_pDevice->Finish(1);
      m_bDeviceJob = 0;
    }
    m_pDevice->Close();
  }
  EndDialog(code);
}

// ------------------------------------------------------------------------------ laser right of the blade

CDV_VrimTerrakPrint2CutSpDialog::CDV_VrimTerrakPrint2CutSpDialog(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                                                 CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                                 CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglPrint2CutDialog(owner, document, jobs, device, marks)
{
  m_nCapA = kVrimWizardOptionsKeepAlive;
}

void CDV_VrimTerrakPrint2CutSpDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  outX = x - LaserX();
  outY = y + LaserY();
}

void CDV_VrimSilverBulletPrint2CutSpDialog::ToolToMarkPosition(double x, double y, double& outX, double& outY)
{
  if (ModelPosition(CDV_VrimCutSettingsMaterialControls4::GetCutter()) == 1) {
    outX = x + LaserX();
    outY = y + LaserY();
    return;
  }
  CDV_VrimTerrakPrint2CutSpDialog::ToolToMarkPosition(x, y, outX, outY);
}

CDV_VrimPlotterGenericPrint2CutDialog::CDV_VrimPlotterGenericPrint2CutDialog(CDV_VrimCutWorkspace* owner,
                                                                             CDV_VrimDocument* document,
                                                                             CDV_VrimCutJobList* jobs,
                                                                             CDV_VrimDevice* device,
                                                                             CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglPrint2CutDialog(owner, document, jobs, device, marks)
{
  m_nCapA = kVrimWizardOptionsKeepAlive;
}

// ------------------------------------------------------------------------------ Janome, AmCoZa

int32_t CDV_VrimHpglPrint2CutForwardOnlyDialog::GetMarkType() const
{
  const int32_t type = CDV_VrimHpglPrint2CutDialog::GetMarkType();
  return type == kVrimMarkType3tbr ? kVrimMarkType3t : type;
}

void CDV_VrimJanomePrint2CutDialog::MatToMachine(double x, double y, bool toMat, double& a, double& b)
{
  const double w = DesignToDeviceX(GetPageRotation().m_dWidth * 96.0);
  const double h = DesignToDeviceX(GetPageRotation().m_dHeight * 96.0);
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  const int kind = cutter != nullptr ? cutter->GetOriginKind() : 0;
  const bool vertical = m_pDocument == nullptr || m_pDocument->m_nOrientation == kVrimOrientationVertical;
  if (vertical && kind == 2) {
    a = toMat ? y : w - y;
    b = toMat ? w - x : x;
  } else if (vertical) {
    a = y;
    b = x;
  } else if (kind == 2) {
    a = w - x;
    b = h - y;
  } else {
    a = x;
    b = h - y;
  }
}

void CDV_VrimJanomePrint2CutDialog::SetPage(int page)
{
  if (page != 1 || m_pMarks == nullptr) {
    CDV_VrimHpglPrint2CutDialog::SetPage(page);
    return;
  }
  m_nPage = page;
  ShowHintPage("regmarkTL");
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  const TDV_Print2CutPoint& tl = m_pMarks->m_expected[MarkIndex(kVrimMarkTL)];
  double a = 0.0, b = 0.0;
  MatToMachine(tl.x, tl.y, false, a, b);
  MoveToolTo(a, b);
  m_buttonNext.SetTextFromStringId(kVrimStringNext);
  GetJogPad().SetPadMode(2);
  GetJogPad().EnablePad(true);
}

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
  static const char* const kPages[] = {"intro", "regmarkTL", "regmarkTR", "regmarkBL", "regmarkBR"};
  if (page <= 0 || page > 4 || m_pMarks == nullptr) {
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
  if (page == 1) {
    // The buttons wait while the blade travels.
    m_buttonPrevious.Enable(false);
    m_buttonNext.Enable(false);
    double w = 0.0, h = 0.0;
    if (m_pDocument != nullptr)
      m_pDocument->GetOrientedMatSize(&w, &h);
    const TDV_Print2CutPoint p =
        vertical ? TDV_Print2CutPoint{DesignToDeviceX(96.0 * w) - eBR.x + eTL.x, DesignToDeviceY(96.0 * h) - eBR.y + eTL.y}
                 : TDV_Print2CutPoint{DesignToDeviceX(96.0 * w) - (eBR.x - eTL.x), eTL.y - eTR.y};
    MatToMachine(p.x, p.y, false, a, b);
    if (m_pDevice != nullptr)
      m_pDevice->MoveToPosition(static_cast<int64_t>(a), static_cast<int64_t>(b));
    PauseAfterMove(2000);
    m_buttonNext.SetTextFromStringId(kVrimStringNext);
    pad.EnablePad(true);
    pad.SetPadMode(2);
    m_buttonPrevious.Enable(true);
    m_buttonNext.Enable(true);
    return;
  }
  TDV_Print2CutPoint p;
  if (page == 2)
    p = vertical ? TDV_Print2CutPoint{eTR.x - eTL.x + mTL.x, mTL.y} : TDV_Print2CutPoint{mTL.x, mTL.y - (eTL.y - eTR.y)};
  else
    p = vertical ? TDV_Print2CutPoint{mTR.x, mTR.y - (eTR.y - eBL.y)} : TDV_Print2CutPoint{eBR.x - eTL.x + mTR.x, mTR.y};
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
  const bool ownMarks = GetRegistrationKind() == 2;
  StoreMark(kVrimMarkBR, x, y, ownMarks ? nullptr : m_pLastMarkText);
  if (ownMarks || m_pRegMarks == nullptr || m_pMarks == nullptr)
    return;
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

// ------------------------------------------------------------------------------ factories

namespace {

// The manual wizard of each kind: its class name and how it is made.
using CDV_VrimPrint2CutMaker = CDV_VrimHpglPrint2CutDialog* (*)(CDV_VrimCutWorkspace*, CDV_VrimDocument*,
                                                                CDV_VrimCutJobList*, CDV_VrimDevice*,
                                                                CDV_VrimPrint2CutMarks*);

struct SDV_Print2CutWizard
{
  EDV_VrimPrintCutWizard m_eKind;
  const char* m_pszClass;
  CDV_VrimPrint2CutMaker m_pMake;
};

template <class T>
CDV_VrimHpglPrint2CutDialog* MakePrint2CutDialog(CDV_VrimCutWorkspace* o, CDV_VrimDocument* d, CDV_VrimCutJobList* j,
                                                 CDV_VrimDevice* v, CDV_VrimPrint2CutMarks* m)
{
  return new T(o, d, j, v, m);
}

const SDV_Print2CutWizard* FindPrint2CutWizard(int32_t family)
{
  using W = EDV_VrimPrintCutWizard;
  static const SDV_Print2CutWizard kWizards[] = {
      {W::AmCoZa, "CDV_VrimAmCoZaPrint2CutDialog", MakePrint2CutDialog<CDV_VrimAmCoZaPrint2CutDialog>},
      {W::BlackCat, "CDV_VrimBlackCatPrint2CutSpDialog", MakePrint2CutDialog<CDV_VrimBlackCatPrint2CutSpDialog>},
      {W::Terrak, "CDV_VrimTerrakPrint2CutSpDialog", MakePrint2CutDialog<CDV_VrimTerrakPrint2CutSpDialog>},
      {W::Gazelle, "CDV_VrimGazellePrint2CutDialog", MakePrint2CutDialog<CDV_VrimGazellePrint2CutDialog>},
      {W::Janome, "CDV_VrimJanomePrint2CutDialog", MakePrint2CutDialog<CDV_VrimJanomePrint2CutDialog>},
      {W::Rheinstern, "CDV_VrimRheinsternPrint2CutDialog", MakePrint2CutDialog<CDV_VrimRheinsternPrint2CutDialog>},
      {W::SilverBullet, "CDV_VrimSilverBulletPrint2CutSpDialog",
       MakePrint2CutDialog<CDV_VrimSilverBulletPrint2CutSpDialog>},
      {W::Generic, "CDV_VrimPlotterGenericPrint2CutDialog", MakePrint2CutDialog<CDV_VrimPlotterGenericPrint2CutDialog>},
  };
  const W kind = VrimFamilyPrintCutWizard(family);
  for (const SDV_Print2CutWizard& wizard : kWizards)
    if (wizard.m_eKind == kind)
      return &wizard;
  return nullptr;
}

}  // namespace

const char* GetHpglPrint2CutClassName(int32_t family)
{
  const SDV_Print2CutWizard* wizard = FindPrint2CutWizard(family);
  return wizard != nullptr ? wizard->m_pszClass : nullptr;
}

CDV_VrimHpglPrint2CutDialog* CreateHpglPrint2CutDialog(int32_t family, CDV_VrimCutWorkspace* o, CDV_VrimDocument* d,
                                                       CDV_VrimCutJobList* j, CDV_VrimDevice* v,
                                                       CDV_VrimPrint2CutMarks* m)
{
  const SDV_Print2CutWizard* wizard = FindPrint2CutWizard(family);
  return wizard != nullptr ? wizard->m_pMake(o, d, j, v, m) : nullptr;
}

namespace {

CDV_Dialog* MakeManualWizard(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimHpglPrint2CutDialog* wizard = CreateHpglPrint2CutDialog(
      request.m_nFamily, request.m_pWorkspace, request.m_pDocument, request.m_pJobList, request.m_pDevice,
      request.m_pPrintState);
  if (wizard != nullptr)
    wizard->m_pCutUI = request.m_pRunner;
  return wizard;
}

CDV_Dialog* MakeCalibration(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimHpglCalibrateDialog* dialog = CreateHpglCalibrateDialog(request.m_nFamily, request.m_pWorkspace,
                                                                  request.m_pDevice);
  if (dialog != nullptr)
    dialog->m_pCutUI = request.m_pRunner;
  return dialog;
}

CDV_Dialog* MakeCalibrationEditor(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimHpglCalibrateEditDialog* dialog = CreateHpglCalibrateEditDialog(
      request.m_nFamily, request.m_pWorkspace, request.m_pCutter, request.m_pDevice, request.m_pDocument);
  dialog->m_pCutUI = request.m_pRunner;
  return dialog;
}

}  // namespace

bool InstallHpglBrandDialogs()
{
  RegisterCutWindow(CDV_VrimCutDialogKind::PrintAndCut,
                    {MakeManualWizard, kVrimPrint2CutWindowClass, kVrimPrint2CutDialogId});
  RegisterCutWindow(CDV_VrimCutDialogKind::Calibrate,
                    {MakeCalibration, kVrimHpglCalibrateControllerClass, kVrimHpglCalibrateDialogId});
  RegisterCutWindow(CDV_VrimCutDialogKind::CalibrateEdit,
                    {MakeCalibrationEditor, kVrimHpglCalibrateEditControllerClass, kVrimHpglCalibrateEditDialogId});
  return DeclareHpglCalibrateControllers();
}
