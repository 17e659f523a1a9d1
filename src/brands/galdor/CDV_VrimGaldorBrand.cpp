#include "brands/galdor/CDV_VrimGaldorBrand.h"

#include "brands/galdor/internal/CDV_VrimCutter_Galdor.h"
#include "brands/galdor/internal/CDV_VrimDeviceGaldor.h"
#include "brands/galdor/machine/CDV_VrimDeviceGaldorCraft.h"
#include "brands/galdor/internal/CDV_VrimRegMarksGaldor.h"
#include "cutters/CDV_VrimEditions.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterGaldorBrand()
{
  // The catalogue: the Galdro and Galdro-DIY families with their traits records.
  const bool catalogue = RegisterGaldorCatalogue();
  // The machine: the two devices and the sensor's mark sets.
  RegisterDeviceClassOf<CDV_VrimDeviceGaldor>(EDV_VrimDeviceClass::Galdor);
  RegisterDeviceClassOf<CDV_VrimDeviceGaldorCraft>(EDV_VrimDeviceClass::GaldorCraft);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanGaldor>(EDV_VrimRegMarksClass::AutoScanGaldor);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanCircleGaldor>(EDV_VrimRegMarksClass::AutoScanCircleGaldor);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanGaldorSheet>(EDV_VrimRegMarksClass::AutoScanGaldorSheet);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanCircleGaldorSheet>(EDV_VrimRegMarksClass::AutoScanCircleGaldorSheet);
  // The edition made for the brand (install descriptor "galdor", brand number 8): the Galdro and
  // Irvani families; its lists keep the Galdro, Galdro-DIY and Irvani codes.
  const bool edition =
      RegisterEdition({"galdor", 8, std::vector<int32_t>{kVrimFamilyGaldro, kVrimFamilyGaldroDiy, kVrimFamilyIrvani},
                       std::vector<std::string>{"galdor", "irvani"}});
  // The labelled mat the Galdro rows show.
  return RegisterMatBrandLabel(kVrimGaldorMatLogo, "Galdor") && edition && catalogue;
}
