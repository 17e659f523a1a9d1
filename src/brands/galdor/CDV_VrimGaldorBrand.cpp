#include "brands/galdor/CDV_VrimGaldorBrand.h"

#include "brands/galdor/CDV_VrimDeviceGaldor.h"
#include "brands/galdor/CDV_VrimDeviceGaldorCraft.h"
#include "brands/galdor/CDV_VrimRegMarksGaldor.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

bool RegisterGaldorBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceGaldor>(EDV_VrimDeviceClass::Galdor);
  RegisterDeviceClassOf<CDV_VrimDeviceGaldorCraft>(EDV_VrimDeviceClass::GaldorCraft);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanGaldor>(EDV_VrimRegMarksClass::AutoScanGaldor);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanCircleGaldor>(EDV_VrimRegMarksClass::AutoScanCircleGaldor);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanGaldorSheet>(EDV_VrimRegMarksClass::AutoScanGaldorSheet);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanCircleGaldorSheet>(EDV_VrimRegMarksClass::AutoScanCircleGaldorSheet);
  // The labelled mat the Galdro rows show.
  return RegisterMatBrandLabel(kVrimGaldorMatLogo, "Galdor");
}
