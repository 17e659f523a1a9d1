#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"

#include "brands/silhouette/CDV_VrimDeviceSilhouetteCameo.h"
#include "brands/silhouette/CDV_VrimDeviceSilhouetteCurio.h"
#include "brands/silhouette/CDV_VrimDeviceSilhouetteDirect.h"
#include "brands/silhouette/CDV_VrimRegMarksSilhouette.h"
#include "brands/silhouette/CDV_VrimSilhouetteCalibrateEditDialog.h"
#include "brands/silhouette/CDV_VrimSilhouetteCutDialog.h"
#include "brands/silhouette/CDV_VrimSilhouettePreviewFrames.h"
#include "brands/silhouette/CDV_VrimSilhouettePrint2CutDialog.h"
#include "brands/silhouette/CDV_VrimSilhouetteTestCutDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace {

void RegisterSilhouetteDevices()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouette>(EDV_VrimDeviceClass::Silhouette);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo>(EDV_VrimDeviceClass::SilhouetteCameo);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait>(EDV_VrimDeviceClass::SilhouettePortrait);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo3>(EDV_VrimDeviceClass::SilhouetteCameo3);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo4>(EDV_VrimDeviceClass::SilhouetteCameo4);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCameo5>(EDV_VrimDeviceClass::SilhouetteCameo5);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait2>(EDV_VrimDeviceClass::SilhouettePortrait2);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait3>(EDV_VrimDeviceClass::SilhouettePortrait3);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouettePortrait4>(EDV_VrimDeviceClass::SilhouettePortrait4);
  RegisterDeviceClassOf<CDV_VrimDeviceSilhouetteCurio>(EDV_VrimDeviceClass::SilhouetteCurio);
}

// The machines' mat: grey with dark grey marks and the block arrow, the brand text the chosen
// machine's name from its catalogue row ("Silhouette" with no cutter chosen).
SDV_BrandMat SilhouetteMat()
{
  SDV_BrandMat mat{"Silhouette", 0xDCDCDC, 0x505050, 0xE6E6E6,         0xB4B4B4,
                   0x505050,     0x505050, 0x505050, kMarksBlockArrow, 0x505050};
  mat.labelFromCutter = true;
  return mat;
}

CDV_Dialog* MakePrint2CutWizard(const CDV_VrimCutDialogRequest& request)
{
  auto* wizard = new CDV_VrimSilhouettePrint2CutSpDialog(request.m_pWorkspace, request.m_pDocument, request.m_pJobList,
                                                         request.m_pDevice, request.m_pPrintState);
  wizard->m_pCutUI = request.m_pRunner;
  return wizard;
}

}  // namespace

bool RegisterSilhouetteNotFoundWindow()
{
  return RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Silhouette,
                                      kVrimCutterNotFoundSilhouetteController) &&
         DeclareNativeControllerClass(kVrimCutterNotFoundSilhouetteController, CDV_ControllerKind::Window);
}

bool RegisterSilhouetteBrand()
{
  RegisterSilhouetteDevices();
  // The printed mark set the families' records ask for.
  RegisterRegMarksClassOf<CDV_VrimRegMarksSilhouette>(EDV_VrimRegMarksClass::Silhouette);
  // The cut window of every family whose traits name it, and the print and cut of every family
  // whose traits name the brand's: the machines read the printed marks with their own sensor, and
  // the offsets editor shows in the offsets editors' layout.
  const SDV_VrimCutWindow wizard{MakePrint2CutWizard, kVrimSilhouettePrint2CutWindowClass, kVrimPrint2CutDialogId};
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
  {
    const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(family);
    if (traits.m_CutWindow == EDV_VrimCutWindow::Silhouette)
      RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::Cut, {MakeFamilyCutDialog<CDV_VrimCutSilhouette2Dialog>});
    if (traits.m_AutoPrintCutWindow == EDV_VrimAutoPrintCutWindow::Silhouette)
    {
      RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::AutoPrintAndCut, wizard);
      RegisterSilhouetteCalibrateEditWindow(family);
    }
  }
  // The machines the cut preview draws for the brand's frame keys.
  RegisterSilhouettePreviewFrames();
  // The mat of every machine's logo number.
  static const SDV_BrandMat mat = SilhouetteMat();
  bool declared = RegisterSilhouetteNotFoundWindow();
  for (int32_t matLogo : kVrimSilhouetteMatLogos)
    declared = RegisterMatBrandColours(matLogo, mat) && declared;
  for (const char* name : {kVrimSilhouettePrint2CutWindowClass, kVrimSilhouetteTestCutWindowClass})
    declared = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && declared;
  return declared;
}
