#include "brands/pelliton/CDV_VrimPellitonBrand.h"

#include "brands/pelliton/internal/CDV_VrimCutter_Pelliton.h"
#include "brands/pelliton/internal/CDV_VrimDevicePelliton.h"
#include "brands/pelliton/internal/CDV_VrimPellitonAutoMarkCalibrateEditDialog.h"
#include "cutters/CDV_VrimEditions.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterPellitonBrand()
{
  // The catalogue: the Pelliton family with its traits record.
  const bool catalogue = RegisterPellitonCatalogue();
  RegisterDriverModel({4, "Pelliton", "InstallCH341Driver.app", "ch341"});
  // The Pelliton edition lists the Pelliton and the Strandel it also sells.
  RegisterEditionDriverModels(kVrimPellitonEdition, {4, 7});
  RegisterDeviceClassOf<CDV_VrimDevicePelliton>(EDV_VrimDeviceClass::Pelliton);
  // The offset editor that sends the offsets to the machine, by the auto-mark key many families name.
  AutoMarkCalibrations().RegisterOf<CDV_VrimPellitonAutoMarkCalibrateEditDialog>(EDV_VrimAutoMarkCalibration::Pelliton);
  // The edition made for the brand (install descriptor "pelliton", brand number 4): the Pelliton,
  // Plotter Generic and Strandel families.
  const bool edition = RegisterEdition(
      {"pelliton", 4, std::nullopt, std::vector<std::string>{"pelliton", "plottergeneric", "strandel"}});
  return RegisterMatBrandLabel(kVrimPellitonMatLogo, "Pelliton") && edition && catalogue;
}
