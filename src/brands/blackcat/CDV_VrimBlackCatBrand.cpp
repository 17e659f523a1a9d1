#include "brands/blackcat/CDV_VrimBlackCatBrand.h"

#include "brands/blackcat/internal/CDV_VrimBlackCatPrintCutWindows.h"
#include "brands/blackcat/internal/CDV_VrimCutter_BlackCat.h"
#include "brands/blackcat/internal/CDV_VrimDeviceBlackCatHpgl.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterBlackCatBrand()
{
  // The catalogue: the Black Cat family with its traits record.
  const bool catalogue = RegisterBlackCatCatalogue();
  // The machine: the device the family's rows ask for.
  RegisterDeviceClassOf<CDV_VrimDeviceBlackCatHpgl>(EDV_VrimDeviceClass::BlackCatHpgl);
  // The windows: the driver window's model, the print-and-cut wizard and the calibration.
  RegisterDriverModel({1, "BlackCat Cougary/Lynx", "InstallFtdiDriver.app", "ftdi_sio"});
  RegisterBlackCatPrintCutWindows();
  static const SDV_BrandMat mat{
      "Black Cat", 0xE84710, 0xB33310, 0xE6E6E6, 0xB4B4B4, 0x780000, 0xB33310, 0x780000, kMarksInchArrowRightCorner,
      0x780000};
  return RegisterMatBrandColours(kVrimBlackCatMatLogo, mat) && catalogue;
}
