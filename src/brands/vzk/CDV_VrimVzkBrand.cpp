#include "brands/vzk/CDV_VrimVzkBrand.h"

#include "brands/vzk/CDV_VrimVzkAutoPrint2CutDialog.h"
#include "brands/vzk/CDV_VrimRegMarks_AutoScanVzk.h"
#include "brands/vzk/CDV_VrimVzkIScanDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

CDV_Dialog* MakeSheetScanWindow(const CDV_VrimCutDialogRequest& request)
{
  return new CDV_VrimVzkIScanDialog(request.m_pWorkspace, request.m_pDocument);
}

CDV_VrimHpglAutoPrint2CutDialog* MakeAutoWizard(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                                CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                CDV_VrimPrint2CutMarks* marks)
{
  return new CDV_VrimVzkAutoPrint2CutDialog(owner, document, jobs, device, marks);
}

}  // namespace

bool RegisterVzkBrand()
{
  // The auto-scan mark sets the Vzk records ask for, and the kin's records that reuse them.
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVzk>(EDV_VrimRegMarksClass::AutoScanVzk);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVzk2>(EDV_VrimRegMarksClass::AutoScanVzk2);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVzkIDrell>(EDV_VrimRegMarksClass::AutoScanVzkIDrell);
  // The automatic print-and-cut wizard of every family whose traits name it (the Vzk cutters and
  // the kin that speak their dialect).
  RegisterAutoPrint2CutWindow(EDV_VrimAutoPrintCutWindow::Vzk, "CDV_VrimVzkAutoPrint2CutDialog", MakeAutoWizard);
  RegisterFamilyCutWindow(kVrimFamilyVzk, CDV_VrimCutDialogKind::SheetScan,
                          {MakeSheetScanWindow, kVrimVzkIScanWindowClass, kVrimVzkIScanDialogId});
  return DeclareNativeControllerClass(kVrimVzkIScanWindowClass, CDV_ControllerKind::Window);
}
