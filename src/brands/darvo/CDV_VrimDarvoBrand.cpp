#include "brands/darvo/CDV_VrimDarvoBrand.h"

#include "brands/darvo/internal/CDV_VrimCutter_Darvo.h"
#include "brands/darvo/internal/CDV_VrimDeviceDarvo.h"
#include "cutters/CDV_VrimEditions.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterDarvoBrand()
{
  // The catalogue: the Darvo family with its traits record.
  const bool catalogue = RegisterDarvoCatalogue();
  // The machine: the device the family's row asks for.
  RegisterDeviceClassOf<CDV_VrimDeviceDarvo>(EDV_VrimDeviceClass::Darvo);
  // The edition made for the brand (install descriptor "darvo", brand number 2): the Darvo and
  // Morvik families.
  const bool edition = RegisterEdition({"darvo", 2, std::nullopt, std::vector<std::string>{"darvo", "morvik"}});
  return RegisterMatBrandLabel(kVrimDarvoMatLogo, "Darvo") && edition && catalogue;
}
