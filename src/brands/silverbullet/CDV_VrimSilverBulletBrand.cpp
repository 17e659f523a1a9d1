#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"

#include "brands/silverbullet/CDV_VrimDeviceSilverBullet.h"
#include "brands/silverbullet/CDV_VrimSilverBulletPreviewFrame.h"
#include "brands/silverbullet/CDV_VrimSilverBulletPrintCutWindows.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterSilverBulletBrand()
{
  RegisterDriverModel({9, "Silver Bullet", "InstallFtdiDriver.app", "ftdi_sio"});
  RegisterSilverBulletPrintCutWindows();
  RegisterSilverBulletPreviewFrame();
  RegisterDeviceClassOf<CDV_VrimDeviceSilverBullet>(EDV_VrimDeviceClass::SilverBullet);
  static const SDV_BrandMat mat{
      "Silver Bullet", 0x1B94C6, 0x000000, 0xE6E6E6, 0xB4B4B4, 0x000000, 0x000000, 0x000000, kMarksInchArrowRightCorner,
      0x000000};
  return RegisterMatBrandColours(kVrimSilverBulletMatLogo, mat);
}
