#include "brands/pelliton/CDV_VrimPellitonBrand.h"

#include "brands/pelliton/CDV_VrimDevicePelliton.h"
#include "cutters/CDV_VrimEditions.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

bool RegisterPellitonBrand()
{
  RegisterDeviceClassOf<CDV_VrimDevicePelliton>(EDV_VrimDeviceClass::Pelliton);
  // The edition made for the brand (install descriptor "pelliton", brand number 4): the Pelliton,
  // Plotter Generic and Strandel families.
  const bool edition = RegisterEdition(
      {"pelliton", 4, std::nullopt, std::vector<std::string>{"pelliton", "plottergeneric", "strandel"}});
  return RegisterMatBrandLabel(kVrimPellitonMatLogo, "Pelliton") && edition;
}
