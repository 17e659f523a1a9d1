// The BlackCat brand's models of the driver window (USB Driver... in the application menu): its
// registration adds them, with their driver numbers, installers and kernel drivers.
#include <gtest/gtest.h>

#include "brands/BrandDriverModelsTestSupport.h"
#include "brands/blackcat/CDV_VrimBlackCatBrand.h"

namespace blackcat_driver_models_test {

TEST(BlackCatDriverModels, TheBrandRegistersItsModels)
{
  brandtest::ExpectBrandRegistersDriverModels(&RegisterBlackCatBrand,
                                              {{1, "BlackCat Cougary/Lynx", "InstallFtdiDriver.app", "ftdi_sio"}});
}

}  // namespace blackcat_driver_models_test
