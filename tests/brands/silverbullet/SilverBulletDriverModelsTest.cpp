// The SilverBullet brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/silverbullet/CDV_VrimSilverBulletBrand.h"

namespace silverbullet_driver_models_test {

TEST(SilverBulletDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterSilverBulletBrand,
                                              {{9, "Silver Bullet", "InstallFtdiDriver.app", "ftdi_sio"}});
}

}  // namespace silverbullet_driver_models_test
