#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"

#include "brands/silverbullet/CDV_VrimDeviceSilverBullet.h"
#include "brands/silverbullet/CDV_VrimSilverBulletPrintCutWindows.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

bool RegisterSilverBulletBrand()
{
  RegisterSilverBulletPrintCutWindows();
  RegisterDeviceClassOf<CDV_VrimDeviceSilverBullet>(EDV_VrimDeviceClass::SilverBullet);
  static const SDV_BrandMat mat{
      "Silver Bullet", 0x1B94C6, 0x000000, 0xE6E6E6, 0xB4B4B4, 0x000000, 0x000000, 0x000000, kMarksInchArrowRightCorner,
      0x000000};
  return RegisterMatBrandColours(kVrimSilverBulletMatLogo, mat);
}
