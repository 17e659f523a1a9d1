#include "brands/ecraft/CDV_VrimEcraftBrand.h"

#include "brands/ecraft/internal/CDV_VrimCutter_Craftwell.h"
#include "brands/ecraft/machine/CDV_VrimDeviceEcraft.h"
#include "brands/ecraft/internal/CDV_VrimEcraftCutDialog.h"
#include "brands/ecraft/internal/CDV_VrimEcraftPreviewFrame.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterEcraftBrand()
{
  // The catalogue: the Craftwell eCraft family with its traits record, which the cut window's
  // registration below reads.
  const bool catalogue = RegisterEcraftCatalogue();
  // The machine: its driver, its device and the preview's frame.
  RegisterDriverModel({3, "Craftwell eCraft", "InstallUARTBridgeDriver.app", "cp210x"});
  RegisterDeviceClassOf<CDV_VrimDeviceEcraft>(EDV_VrimDeviceClass::Ecraft);
  // The cut window of every family whose traits name it.
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
  {
    if (GetCutterFamilyTraits(family).m_CutWindow == EDV_VrimCutWindow::Ecraft)
      RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::Cut, {MakeFamilyCutDialog<CDV_VrimCutEcraft2Dialog>});
  }
  RegisterEcraftPreviewFrame();
  // The light blue mat with its blue grid lines, inch arrow and origin triangle.
  static const SDV_BrandMat kEcraftMat{
      "eCraft", 0xC3DAEA, 0x72A2C5, 0xC3DAEA, 0x72A2C5, 0xC3DAEA, 0x72A2C5, 0x72A2C5, kMarksInchArrowOrigin, 0x72A2C5};
  const bool mat = RegisterMatBrandColours(kVrimEcraftMatLogo, kEcraftMat);
  return DeclareNativeControllerClass(kVrimCutPaneGeneralEcraftClass, CDV_ControllerKind::Pane) && mat && catalogue;
}
