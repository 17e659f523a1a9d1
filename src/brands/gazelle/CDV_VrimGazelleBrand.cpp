/*
 * Collects the parts of the brand into the shared registries, keyed by the constants that the
 * family row and its traits record name. Only the catalogue and the mat report success, so the
 * result covers those two alone.
 */
#include "brands/gazelle/CDV_VrimGazelleBrand.h"

#include "brands/gazelle/internal/CDV_VrimCutter_Gazelle.h"
#include "brands/gazelle/internal/CDV_VrimDeviceGazelle.h"
#include "brands/gazelle/internal/CDV_VrimGazellePreviewFrame.h"
#include "brands/gazelle/internal/CDV_VrimGazellePrintCutWindows.h"
#include "brands/gazelle/internal/CDV_VrimRegMarksGazelle.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterGazelleBrand()
{
  // The catalogue: the Boss Kut family with its traits record.
  const bool catalogue = RegisterGazelleCatalogue();
  RegisterDriverModel({2, "Bosskut Gazelle", "GazelleDriver_Install.app", "usb"});
  RegisterGazellePrintCutWindows();
  RegisterDeviceClassOf<CDV_VrimDeviceGazelle>(EDV_VrimDeviceClass::Gazelle);
  RegisterRegMarksClassOf<CDV_VrimRegMarksGazelle>(EDV_VrimRegMarksClass::Gazelle);
  // The key argument is ignored, and each call returns a newly allocated frame.
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Gazelle, [](int64_t) -> CDV_VrimControlCutPreview_Cutter* {
    return new CDV_VrimControlCutPreview_Gazelle;
  });
  static const SDV_BrandMat mat{
      "Gazelle", 0xCD4261, 0xFFFFFF, 0xE6E6E6, 0xB4B4B4, 0x780000, 0xFFFFFF, 0x780000, kMarksInchArrowRightCorner,
      0x780000};
  // The mat call stands left of the && so that it runs even when the catalogue result is false.
  return RegisterMatBrandColours(kVrimGazelleMatLogo, mat) && catalogue;
}
