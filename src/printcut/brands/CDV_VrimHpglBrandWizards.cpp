/*
 * Picks the manual print-and-cut wizard and the laser calibration for a cutter's family, and holds
 * the few wizard steps in which the protocols differ. A family code is first turned into a traits
 * key, and the key is then looked up in one of two registries that are shared by the whole
 * program. InstallHpglBrandDialogs fills them with the protocols' classes and gives the cut runner
 * three factory functions. A factory runs when a window is requested, builds the dialog from the
 * request and hands it the runner, so a class has to be registered before its window is first
 * asked for.
 */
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
#include "ui/CDV_UiPeerRegistry.h"

double HpglWizardLaserX()
{
  // Read at each call and not cached, so a newly stored offset counts from the next use.
  return static_cast<double>(g_nLaserOffsetX.load());
}

double HpglWizardLaserY()
{
  return static_cast<double>(g_nLaserOffsetY.load());
}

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

// ------------------------------------------------------------------------------ generic

CDV_VrimPlotterGenericPrint2CutDialog::CDV_VrimPlotterGenericPrint2CutDialog(CDV_VrimCutWorkspace* owner,
                                                                             CDV_VrimDocument* document,
                                                                             CDV_VrimCutJobList* jobs,
                                                                             CDV_VrimDevice* device,
                                                                             CDV_VrimPrint2CutMarks* marks)
    : CDV_VrimHpglPrint2CutDialog(owner, document, jobs, device, marks)
{
  // Assigned after the base constructor has run, so it replaces whatever value the base left
  // there.
  m_nCapA = kVrimWizardOptionsKeepAlive;
}

// ------------------------------------------------------------------------------ Janome

int32_t CDV_VrimHpglPrint2CutForwardOnlyDialog::GetMarkType() const
{
  const int32_t type = CDV_VrimHpglPrint2CutDialog::GetMarkType();
  // Only this one layout is mapped; the other types pass through as the base reports them.
  return type == kVrimMarkType3tbr ? kVrimMarkType3t : type;
}

// Only the vertical mat with origin kind 2 needs toMat, because its mapping is a quarter turn. The
// other three are their own inverse: swapping twice or mirroring twice gives the point back.
// Example for the quarter turn with w = 1000: (300, 200) goes to the mat as (200, 700), and back
// as (1000 - 700, 200) = (300, 200). A change to one direction must be matched in the other.
void CDV_VrimJanomePrint2CutDialog::MatToMachine(double x, double y, bool toMat, double& a, double& b)
{
  const double w = DesignToDeviceX(GetPageRotation().m_dWidth * 96.0);
  const double h = DesignToDeviceX(GetPageRotation().m_dHeight * 96.0);
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  // Without a cutter the kind is 0, and without a document the mat counts as vertical, so the
  // point is then simply swapped.
  const int kind = cutter != nullptr ? cutter->GetOriginKind() : 0;
  const bool vertical = m_pDocument == nullptr || m_pDocument->m_nOrientation == kVrimOrientationVertical;
  if (vertical && kind == 2)
  {
    a = toMat ? y : w - y;
    b = toMat ? w - x : x;
  }
  else if (vertical)
  {
    a = y;
    b = x;
  }
  else if (kind == 2)
  {
    a = w - x;
    b = h - y;
  }
  else
  {
    a = x;
    b = h - y;
  }
}

void CDV_VrimJanomePrint2CutDialog::SetPage(int page)
{
  // Page 1 needs the expected marks for its target, so without them it is left to the base like
  // the other pages.
  if (page != 1 || m_pMarks == nullptr)
  {
    CDV_VrimHpglPrint2CutDialog::SetPage(page);
    return;
  }
  // The base is not called on this path, so page number, hint, buttons and jog pad all have to be
  // set here.
  m_nPage = page;
  ShowHintPage("regmarkTL");
  m_buttonPrevious.Enable(true);
  m_buttonNext.Enable(true);
  const TDV_Print2CutPoint& tl = m_pMarks->m_expected[MarkIndex(kVrimMarkTL)];
  double a = 0.0, b = 0.0;
  // The expected mark is in mat coordinates; toMat = false turns it into the machine position that
  // the tool is sent to.
  MatToMachine(tl.x, tl.y, false, a, b);
  MoveToolTo(a, b);
  m_buttonNext.SetTextFromStringId(kVrimStringNext);
  GetJogPad().SetPadMode(2);
  GetJogPad().EnablePad(true);
}

// ------------------------------------------------------------------------------ the registries

TDV_VrimHpglPrint2CutWizards& HpglPrint2CutWizards()
{
  // Built at the first call, so a brand may register its classes from any place in the start-up
  // order without finding the registry unconstructed.
  static TDV_VrimHpglPrint2CutWizards registry;
  return registry;
}

TDV_VrimHpglCalibrations& HpglCalibrations()
{
  static TDV_VrimHpglCalibrations registry;
  return registry;
}

const char* GetHpglPrint2CutClassName(int32_t family)
{
  return HpglPrint2CutWizards().ClassName(VrimFamilyPrintCutWizard(family));
}

CDV_VrimHpglPrint2CutDialog* CreateHpglPrint2CutDialog(int32_t family, CDV_VrimCutWorkspace* o, CDV_VrimDocument* d,
                                                       CDV_VrimCutJobList* j, CDV_VrimDevice* v,
                                                       CDV_VrimPrint2CutMarks* m)
{
  // The key comes from the family's traits, so families that share a key share the wizard class.
  return HpglPrint2CutWizards().Make(VrimFamilyPrintCutWizard(family), o, d, j, v, m);
}

const char* GetHpglCalibrateClassName(int32_t family)
{
  return HpglCalibrations().ClassName(VrimFamilyPrintCutCalibration(family));
}

CDV_VrimHpglCalibrateDialog* CreateHpglCalibrateDialog(int32_t family, CDV_VrimCutWorkspace* w, CDV_VrimDevice* d)
{
  return HpglCalibrations().Make(VrimFamilyPrintCutCalibration(family), w, d);
}

namespace {

CDV_Dialog* MakeManualWizard(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimHpglPrint2CutDialog* wizard =
      CreateHpglPrint2CutDialog(request.m_nFamily, request.m_pWorkspace, request.m_pDocument, request.m_pJobList,
                                request.m_pDevice, request.m_pPrintState);
  // A family without a registered wizard gives null, which is passed on to the runner as it is.
  if (wizard != nullptr)
    wizard->m_pCutUI = request.m_pRunner;
  return wizard;
}

CDV_Dialog* MakeCalibration(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimHpglCalibrateDialog* dialog =
      CreateHpglCalibrateDialog(request.m_nFamily, request.m_pWorkspace, request.m_pDevice);
  if (dialog != nullptr)
    dialog->m_pCutUI = request.m_pRunner;
  return dialog;
}

CDV_Dialog* MakeCalibrationEditor(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimHpglCalibrateEditDialog* dialog = CreateHpglCalibrateEditDialog(
      request.m_nFamily, request.m_pWorkspace, request.m_pCutter, request.m_pDevice, request.m_pDocument);
  // No null test here: CreateHpglCalibrateEditDialog makes an editor for any family.
  dialog->m_pCutUI = request.m_pRunner;
  return dialog;
}

}  // namespace

// The factories look up the key only when a window is requested, so brands can still add their
// classes to the registries after this call. The result covers the window classes declared at the
// end, not the registrations before them.
bool InstallHpglBrandDialogs()
{
  // The protocols' windows, which other brands' windows build on; a brand registers its own.
  using W = EDV_VrimPrintCutWizard;
  TDV_VrimHpglPrint2CutWizards& wizards = HpglPrint2CutWizards();
  wizards.RegisterOf<CDV_VrimJanomePrint2CutDialog>(W::Janome);
  wizards.RegisterOf<CDV_VrimRheinsternPrint2CutDialog>(W::Rheinstern);
  wizards.RegisterOf<CDV_VrimPlotterGenericPrint2CutDialog>(W::Generic);
  using C = EDV_VrimPrintCutCalibration;
  TDV_VrimHpglCalibrations& calibrations = HpglCalibrations();
  calibrations.RegisterOf<CDV_VrimJanomeCalibrateDialog>(C::Janome);
  calibrations.RegisterOf<CDV_VrimRheinsternCalibrateDialog>(C::Rheinstern);
  calibrations.RegisterOf<CDV_VrimPlotterGenericCalibrateDialog>(C::Generic);
  RegisterCutWindow(CDV_VrimCutDialogKind::PrintAndCut,
                    {MakeManualWizard, kVrimPrint2CutWindowClass, kVrimPrint2CutDialogId});
  RegisterCutWindow(CDV_VrimCutDialogKind::Calibrate,
                    {MakeCalibration, kVrimHpglCalibrateControllerClass, kVrimHpglCalibrateDialogId});
  RegisterCutWindow(CDV_VrimCutDialogKind::CalibrateEdit,
                    {MakeCalibrationEditor, kVrimHpglCalibrateEditControllerClass, kVrimHpglCalibrateEditDialogId});
  return DeclareHpglCalibrateControllers();
}
