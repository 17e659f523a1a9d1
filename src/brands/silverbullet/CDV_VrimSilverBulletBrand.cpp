#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"

#include "brands/silverbullet/internal/CDV_VrimCutter_SilverBullet.h"
#include "brands/silverbullet/internal/CDV_VrimSilverBulletPrintCutWindows.h"
#include "brands/silverbullet/machine/CDV_VrimDeviceSilverBullet.h"
#include "brands/silverbullet/machine/CDV_VrimSilverBulletPreviewFrame.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterSilverBulletBrand()
{
  // The catalogue: the Silver Bullet family with its traits record.
  const bool catalogue = RegisterSilverBulletCatalogue();
  // The machine: the device the family's rows ask for and the cut preview's Silver Bullet frame.
  RegisterDeviceClassOf<CDV_VrimDeviceSilverBullet>(EDV_VrimDeviceClass::SilverBullet);
  RegisterSilverBulletPreviewFrame();
  // The windows: the driver window's model, the print-and-cut wizard and the calibration.
  RegisterDriverModel({9, "Silver Bullet", "InstallFtdiDriver.app", "ftdi_sio"});
  RegisterSilverBulletPrintCutWindows();
  static const SDV_BrandMat mat{
      "Silver Bullet", 0x1B94C6, 0x000000, 0xE6E6E6, 0xB4B4B4, 0x000000, 0x000000, 0x000000, kMarksInchArrowRightCorner,
      0x000000};
  return RegisterMatBrandColours(kVrimSilverBulletMatLogo, mat) && catalogue;
}
